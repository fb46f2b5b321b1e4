#pragma once
// A shared library loaded at run time (dlopen; LoadLibrary on Windows) and its symbols found by
// name: the module, and libpq, which only a clinic's server needs and which on Linux brings
// some twenty libraries (TLS, Kerberos, LDAP) whose loading every start would pay for.

#include <string>

class SharedLibrary {
public:
    SharedLibrary() = default;
    ~SharedLibrary() { Close(); }
    SharedLibrary(const SharedLibrary&) = delete;
    SharedLibrary& operator=(const SharedLibrary&) = delete;

    // Loads the library (a path, or on Linux also a bare name the dynamic linker looks up).
    // False with the reason when it cannot be loaded. RTLD_LOCAL: its symbols stay its own.
    bool Open(const std::string& path, std::string& error);
    // The symbol's address; null when the library has none of that name.
    void* Find(const char* name) const;
    // Unloads it.
    void Close();
    bool IsOpen() const { return handle_ != nullptr; }

private:
    void* handle_ = nullptr;
};
