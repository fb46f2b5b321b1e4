/*
 * Loads a shared library with dlopen, finds its symbols and unloads it, all through the one
 * handle_.
 */
#include "platform/sys/SharedLibrary.h"

#include <dlfcn.h>

bool SharedLibrary::Open(const std::string& path, std::string& error)
{
    Close();
    handle_ = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle_) {
        const char* why = dlerror();
        error = why ? why : ("cannot load " + path);
    }
    return handle_ != nullptr;
}

void* SharedLibrary::Find(const char* name) const
{
    if (!handle_)
        return nullptr;
    dlerror();
    return dlsym(handle_, name);
}

void SharedLibrary::Close()
{
    if (handle_)
        dlclose(handle_);
    // Cleared so that the destructor's Close after an explicit one does not unload the library
    // again.
    handle_ = nullptr;
}
