#pragma once
// A fresh folder under the system's temporary folder, removed with everything in it when the
// object goes. Tests use it for every file they write.

#include <cstdlib>
#include <filesystem>
#include <random>
#include <stdexcept>
#include <string>

#include "platform/sys/Files.h"
#include "platform/text/AnsiString.h"
#include "platform/text/Cp1250.h"

class TempFolder {
public:
    TempFolder()
    {
#ifdef _WIN32
        // No mkdtemp: a random name, created only when it is not there yet.
        std::random_device random;
        std::error_code ec;
        for (int attempt = 0; attempt < 100 && path_.empty(); ++attempt) {
            auto candidate = std::filesystem::temp_directory_path() / ("kwz-test-" + std::to_string(random()));
            if (std::filesystem::create_directory(candidate, ec))
                path_ = candidate;
        }
        if (path_.empty())
            throw std::runtime_error("cannot create a temporary folder");
#else
        std::string pattern = (std::filesystem::temp_directory_path() / "kwz-test-XXXXXX").string();
        if (!mkdtemp(pattern.data()))
            throw std::runtime_error("cannot create a temporary folder");
        path_ = pattern;
#endif
    }
    ~TempFolder()
    {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    // The folder as a file-system path, in UTF-8 and as the system's Windows-1250 text.
    const std::filesystem::path& Path() const { return path_; }
    std::string Utf8() const { return Utf8OfPath(path_); }
    AnsiString Ansi() const { return Utf8ToAnsi(Utf8()); }

private:
    std::filesystem::path path_;
};

// Puts a file at `link` that reads as `target` (a large fixture, the sample archive): a symbolic
// link, or on Windows, which gives them only to administrators, a hard link or else a copy.
inline void LinkFile(const std::filesystem::path& target, const std::filesystem::path& link)
{
#ifdef _WIN32
    std::error_code ec;
    std::filesystem::create_hard_link(target, link, ec);
    if (ec)
        std::filesystem::copy_file(target, link);
#else
    std::filesystem::create_symlink(target, link);
#endif
}
