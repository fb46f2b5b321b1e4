#pragma once
// A fresh folder under the system's temporary folder, removed with everything in it when the
// object goes. Tests use it for every file they write.

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/text/AnsiString.h"
#include "platform/text/Cp1250.h"

class TempFolder {
public:
    TempFolder()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "kwz-test-XXXXXX").string();
        if (!mkdtemp(pattern.data()))
            throw std::runtime_error("cannot create a temporary folder");
        path_ = pattern;
    }
    ~TempFolder()
    {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    // The folder as a file-system path and as the system's Windows-1250 text.
    const std::filesystem::path& Path() const { return path_; }
    AnsiString Ansi() const { return Utf8ToAnsi(path_.string()); }

private:
    std::filesystem::path path_;
};
