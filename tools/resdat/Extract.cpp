#include "tools/resdat/Extract.h"

#include <filesystem>
#include <fstream>
#include <system_error>

#include "platform/sys/Files.h"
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
                why = "cannot replace '" + Utf8OfPath(path) + "': " + ec.message();
                return std::nullopt;
            }
        } else if (!fs::exists(st)) {
            if (!fs::create_directory(path, ec) && ec) {
                why = "cannot create '" + Utf8OfPath(path) + "': " + ec.message();
                return std::nullopt;
            }
        } else if (!fs::is_directory(st)) {
            why = "'" + Utf8OfPath(path) + "' exists and is not a folder";
            return std::nullopt;
        }
    }
    return path;
}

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
    for (std::size_t i = 0; i < reader->entries.size(); ++i) {
        const AnsiString& name = reader->entries[i].name;
        std::string why;
        auto parts = SafeEntryPath(name, why);
        if (!parts) {
            err << "resdat: extract: refused '" << AnsiToUtf8(name) << "': " << why << '\n';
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
    }
    return status;
}
