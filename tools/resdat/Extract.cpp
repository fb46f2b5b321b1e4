#include "tools/resdat/Extract.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <system_error>

#include "platform/sys/Files.h"
#include "platform/text/Casing.h"
#include "platform/text/Cp1250.h"
#include "resdat/ResDatFile.h"
#include "tools/resdat/OpenArchive.h"

namespace fs = std::filesystem;

std::optional<std::vector<std::string>> SafeEntryPath(const AnsiString& name, std::string& why)
{
    std::string_view s = name.view();
    if (s.empty()) {
        why = "the name is empty";
        return std::nullopt;
    }
    if (s.front() == '\\' || s.front() == '/') {
        why = "the name is absolute";
        return std::nullopt;
    }
    if (s.size() >= 2 && s[1] == ':') {
        why = "the name starts with a drive";
        return std::nullopt;
    }
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        std::size_t sep = s.find_first_of("\\/", start);
        std::string_view part = s.substr(start, sep == std::string_view::npos ? sep : sep - start);
        if (part.empty()) {
            why = "the name has an empty component";
            return std::nullopt;
        }
        if (part == "." || part == "..") {
            why = "the name has a \"" + std::string(part) + "\" component";
            return std::nullopt;
        }
        parts.push_back(AnsiToUtf8(part));
        if (sep == std::string_view::npos)
            break;
        start = sep + 1;
    }
    return parts;
}

namespace {

// Creates the folders of `parts` (all but the last) below `root` and returns the file's path.
// Refuses to pass through anything that is not a real folder, a symbolic link in particular,
// so that nothing is written outside `root`.
std::optional<fs::path> prepare(const fs::path& root, const std::vector<std::string>& parts, std::string& why)
{
    fs::path path = root;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        path /= Utf8Path(parts[i]);
        std::error_code ec;
        fs::file_status st = fs::symlink_status(path, ec);
        bool last = i + 1 == parts.size();
        if (fs::is_symlink(st)) {
            why = "'" + Utf8OfPath(path) + "' is a symbolic link";
            return std::nullopt;
        }
        if (last) {
            if (fs::exists(st) && !fs::is_regular_file(st)) {
                why = "'" + Utf8OfPath(path) + "' exists and is not a file";
                return std::nullopt;
            }
            // A fresh file, so that a hard link to a file elsewhere is never written through.
            if (fs::exists(st) && !fs::remove(path, ec)) {
                why = "cannot replace '" + Utf8OfPath(path) + "': " + ErrorText(ec);
                return std::nullopt;
            }
        } else if (!fs::exists(st)) {
            if (!fs::create_directory(path, ec) && ec) {
                why = "cannot create '" + Utf8OfPath(path) + "': " + ErrorText(ec);
                return std::nullopt;
            }
        } else if (!fs::is_directory(st)) {
            why = "'" + Utf8OfPath(path) + "' exists and is not a folder";
            return std::nullopt;
        }
    }
    return path;
}

// The files written so far and the entries they hold. Two entries can come to the same file:
// names that differ only in bytes without a Windows-1250 character (both become "?"), in
// "\" against "/", or in letter case on a file system that ignores it. The second of them is
// refused, so that no file written is overwritten.
class WrittenFiles {
public:
    // The name of the entry whose file `path` is, if one was written there.
    std::optional<AnsiString> OwnerOf(const fs::path& path) const
    {
        if (auto it = byPath_.find(path); it != byPath_.end())
            return it->second;
        // Only the file system knows whether it folds letter case as we do; it is asked about
        // the one file written under the same name in our casing.
        auto it = byFolded_.find(folded(path));
        std::error_code ec;
        if (it != byFolded_.end() && fs::equivalent(path, it->second, ec))
            return byPath_.at(it->second);
        return std::nullopt;
    }
    void Add(const fs::path& path, const AnsiString& entry)
    {
        byPath_[path] = entry;
        byFolded_.emplace(folded(path), path);
    }

private:
    static std::string folded(const fs::path& path) { return AnsiLowerCase(Utf8ToAnsi(Utf8OfPath(path))).str(); }

    std::map<fs::path, AnsiString> byPath_;
    std::map<std::string, fs::path> byFolded_;
};

} // namespace

int ExtractCommand(const std::string& archive, const std::string& dir, std::ostream& err)
{
    auto reader = OpenArchive(archive, err);
    if (!reader)
        return kExitArchiveUnreadable;
    fs::path root = Utf8Path(dir);
    std::error_code ec;
    fs::create_directories(root, ec);
    if (!fs::is_directory(root, ec)) {
        err << "resdat: extract: cannot create the folder '" << dir << "'\n";
        return 1;
    }
    int status = 0;
    WrittenFiles written;
    for (std::size_t i = 0; i < reader->entries.size(); ++i) {
        const AnsiString& name = reader->entries[i].name;
        std::string why;
        auto parts = SafeEntryPath(name, why);
        if (!parts) {
            err << "resdat: extract: refused '" << AnsiToUtf8(name) << "': " << why << '\n';
            status = 1;
            continue;
        }
        fs::path target = root;
        for (const std::string& part : *parts)
            target /= Utf8Path(part);
        if (std::optional<AnsiString> owner = written.OwnerOf(target)) {
            err << "resdat: extract: refused '" << AnsiToUtf8(name) << "': its file '" << Utf8OfPath(target)
                << "' holds the entry '" << AnsiToUtf8(*owner) << "' already\n";
            status = 1;
            continue;
        }
        auto path = prepare(root, *parts, why);
        if (!path) {
            err << "resdat: extract: refused '" << AnsiToUtf8(name) << "': " << why << '\n';
            status = 1;
            continue;
        }
        std::vector<char> bytes = reader->ReadEntry(static_cast<int>(i));
        std::ofstream out(*path, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        out.close();
        if (!out) {
            err << "resdat: extract: cannot write '" << Utf8OfPath(*path) << "'\n";
            status = 1;
        }
        written.Add(*path, name);
    }
    return status;
}
