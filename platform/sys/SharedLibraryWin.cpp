#include "platform/sys/SharedLibrary.h"

#include <windows.h>

#include "platform/sys/WinText.h"

bool SharedLibrary::Open(const std::string& path, std::string& error)
{
    Close();
    // The wide name (a Polish user name in the path), and the library's own folder first for
    // the DLLs it needs.
    handle_ = reinterpret_cast<void*>(LoadLibraryExW(WideFromUtf8(path).c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH));
    if (!handle_)
        error = "cannot load " + path + " (error " + std::to_string(GetLastError()) + ")";
    return handle_ != nullptr;
}

void* SharedLibrary::Find(const char* name) const
{
    return handle_ ? reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(handle_), name)) : nullptr;
}

void SharedLibrary::Close()
{
    if (handle_)
        FreeLibrary(static_cast<HMODULE>(handle_));
    handle_ = nullptr;
}
