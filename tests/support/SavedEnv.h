#pragma once
// An environment variable as it was when the object was made, for fixtures that point it
// elsewhere during a test and put it back afterwards.

#include <cstdlib>
#include <optional>
#include <string>

class SavedEnv {
public:
    explicit SavedEnv(const char* name) : name_(name)
    {
        if (const char* v = std::getenv(name))
            value_ = v;
    }
    // Sets the variable back to its saved value, or unsets it when it was not set.
    void Restore() const
    {
        if (value_)
            setenv(name_, value_->c_str(), 1);
        else
            unsetenv(name_);
    }

private:
    const char* name_;
    std::optional<std::string> value_;
};
