#pragma once
// An environment variable as it was when the object was made, for fixtures that point it
// elsewhere during a test and put it back afterwards.

#include <optional>
#include <string>

#include "platform/sys/Environment.h"

class SavedEnv {
public:
    explicit SavedEnv(const char* name) : name_(name)
    {
        std::string v = GetEnvUtf8(name);
        if (!v.empty())
            value_ = v;
    }
    // Sets the variable back to its saved value, or unsets it when it was not set.
    void Restore() const { SetEnvUtf8(name_, value_ ? value_->c_str() : nullptr); }

private:
    const char* name_;
    std::optional<std::string> value_;
};
