#pragma once
// A shared library loaded at run time (dlopen; LoadLibrary on Windows) and its symbols found by
// name: the module; libpq, which only a clinic's server needs and which on Linux brings some
// twenty libraries (TLS, Kerberos, LDAP) whose loading every start would pay for; on Linux SDL2
// and libX11, which only a window, the sound device or the microphone needs, and SDL2 brings
// some fifty (sound servers, Wayland, X, D-Bus).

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
    // Finds the function of that name into `slot`; `missing`, when still empty, takes the name
    // of one the library lacks.
    template <class Function>
    void Bind(Function*& slot, const char* name, std::string& missing) const
    {
        slot = reinterpret_cast<Function*>(Find(name));
        if (!slot && missing.empty())
            missing = name;
    }
    // Opens the library for a table of its functions, which `bindAll(missing)` binds (Bind);
    // false with the reason ("cannot load <path>: <why>", "<path> has no <function>") when the
    // library or one of the functions is missing, the library then closed.
    template <class BindAll>
    bool OpenTable(const std::string& path, std::string& problem, BindAll&& bindAll)
    {
        if (!Open(path, problem)) {
            problem = "cannot load " + path + ": " + problem;
            return false;
        }
        std::string missing;
        bindAll(missing);
        if (missing.empty())
            return true;
        problem = path + " has no " + missing;
        Close();
        return false;
    }
    // Unloads it.
    void Close();
    bool IsOpen() const { return handle_ != nullptr; }

private:
    void* handle_ = nullptr;
};
