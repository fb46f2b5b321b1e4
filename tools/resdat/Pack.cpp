/*
 * Packs a folder into an archive in two stages. CollectMembers walks the folder, turns paths into
 * entry names, sorts them and checks every limit of the format using sizes alone; PackCommand then
 * streams the data into a temporary file and renames it over the archive. A failure in either
 * stage is thrown as an exception, and PackCommand turns it into one message and status 1, leaving
 * an earlier archive untouched.
 */
#include "tools/resdat/Pack.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <limits>
#include <stdexcept>
#include <system_error>

#include "platform/text/Casing.h"
#include "platform/sys/Files.h"
#include "platform/text/Cp1250.h"
#include "resdat/ResDatFile.h"

namespace fs = std::filesystem;

namespace {

// Keeps the lower-cased name beside the member, so that sorting and the duplicate check use it
// while the archive stores the name in its own letter case.
struct Keyed {
    AnsiString key;  // lower-cased name, the reader's sort key
    ArchiveMember member;
};

bool sameFile(const fs::path& a, const fs::path& b)
{
    // Compares the files themselves and not their spelling, so "a/../x.dat" matches "x.dat". An
    // archive that does not exist yet gives an error, which counts as different.
    std::error_code ec;
    return !b.empty() && fs::equivalent(a, b, ec);
}

} // namespace

std::vector<ArchiveMember> CollectMembers(const fs::path& dir, const fs::path& skip)
{
    std::error_code ec;
    if (!fs::is_directory(dir, ec))
        throw std::runtime_error("'" + Utf8OfPath(dir) + "' is not a folder");

    std::vector<Keyed> files;
    fs::recursive_directory_iterator it(dir, ec), end;
    if (ec)
        throw std::runtime_error("cannot list '" + Utf8OfPath(dir) + "': " + ErrorText(ec));
    for (; it != end; it.increment(ec)) {
        if (ec)
            throw std::runtime_error("cannot list '" + Utf8OfPath(dir) + "': " + ErrorText(ec));
        const fs::path& path = it->path();
        // Folders get no entry of their own, so empty ones leave no trace. The archive being
        // replaced is left out, or packing into the same folder would store the old archive in the
        // new one.
        if (!fs::is_regular_file(path, ec) || sameFile(path, skip))
            continue;
        std::string rel;
        // Joins the components with backslashes whatever the platform's separator: "photos/a.jpg"
        // below the folder becomes "photos\a.jpg".
        for (const auto& part : path.lexically_relative(dir)) {
            std::string s = Utf8OfPath(part);
            if (s.find('\\') != std::string::npos)
                throw std::runtime_error("cannot store '" + Utf8OfPath(path) +
                                         "': a backslash in a file name would read as a folder");
            if (!rel.empty())
                rel += '\\';
            rel += s;
        }
        if (!IsRepresentable(rel))
            throw std::runtime_error("cannot store '" + Utf8OfPath(path) +
                                     "': its name has characters outside Windows-1250");
        std::uintmax_t size = fs::file_size(path, ec);
        if (ec)
            throw std::runtime_error("cannot read '" + Utf8OfPath(path) + "': " + ErrorText(ec));
        // The largest size accepted is 2147483647 bytes, so the later cast to 32 bits cannot lose
        // anything.
        if (size > static_cast<std::uintmax_t>(std::numeric_limits<std::int32_t>::max()))
            throw std::runtime_error("cannot store '" + Utf8OfPath(path) + "': larger than 2 GiB");
        Keyed k;
        k.member.name = Utf8ToAnsi(rel);
        k.key = AnsiLowerCase(k.member.name);
        k.member.type = ResTypeFromName(k.key);
        k.member.size = static_cast<std::uint32_t>(size);
        k.member.source = path;
        files.push_back(std::move(k));
    }

    // Sorting by the reader's key fixes the order of the directory, whatever order the file system
    // lists files in. It also makes equal keys neighbours, so comparing each with the one before
    // finds every clash, such as "A.txt" and "a.txt".
    std::sort(files.begin(), files.end(), [](const Keyed& a, const Keyed& b) { return a.key < b.key; });
    for (std::size_t i = 1; i < files.size(); ++i)
        if (files[i].key == files[i - 1].key)
            throw std::runtime_error("'" + Utf8OfPath(files[i - 1].member.source) + "' and '" +
                                     Utf8OfPath(files[i].member.source) +
                                     "' have names equal after lower-casing");

    std::vector<ArchiveMember> members;
    members.reserve(files.size());
    for (auto& k : files)
        members.push_back(std::move(k.member));

    std::uint64_t dirSize = ArchiveDirectorySize(members);
    if (dirSize > kResDirectoryLimit)
        throw std::runtime_error("the directory of " + std::to_string(members.size()) + " entries would take " +
                                 std::to_string(dirSize) + " bytes, more than the " +
                                 std::to_string(kResDirectoryLimit) + " an archive allows");
    // Adds up the sizes in the same way as the offsets are laid out. A total of exactly 2^32
    // passes, since its last byte is at 2^32 - 1.
    std::uint64_t dataEnd = dirSize;
    for (const auto& m : members)
        dataEnd += m.size;
    if (dataEnd > (std::uint64_t{1} << 32))
        throw std::runtime_error("the data would reach beyond 4 GiB, which 32-bit offsets cannot address");
    return members;
}

int PackCommand(const std::string& archive, const std::string& dir, std::ostream& err)
{
    fs::path out = Utf8Path(archive);
    fs::path tmp = out;
    // The temporary file stands beside the archive, so the rename stays on one file system.
    tmp += ".resdat-tmp";
    try {
        // Collecting comes before the temporary file is opened, so this run's own temporary file
        // is not listed when the archive lies inside the folder.
        std::vector<ArchiveMember> members = CollectMembers(Utf8Path(dir), out);
        bool report = members.size() >= kPackProgressThreshold;
        {
            std::ofstream file(tmp, std::ios::binary | std::ios::trunc);
            if (!file)
                throw std::runtime_error("cannot write '" + Utf8OfPath(tmp) + "'");
            WriteArchive(file, members, [&](std::size_t done) {
                // Small folders stay silent. Larger ones report at each multiple of the threshold
                // and once at the end.
                if (report && (done % kPackProgressThreshold == 0 || done == members.size()))
                    err << "resdat: packed " << done << " of " << members.size() << " files\n" << std::flush;
            });
        }
        std::error_code ec;
        // The inner block has closed the file by now, so a complete archive takes the place of the
        // old one.
        fs::rename(tmp, out, ec);
        if (ec)
            throw std::runtime_error("cannot write '" + archive + "': " + ErrorText(ec));
        return 0;
    } catch (const std::exception& e) {
        std::error_code ec;
        // The error code is ignored: when collecting failed there may be no temporary file to
        // remove.
        fs::remove(tmp, ec);
        err << "resdat: pack: " << e.what() << '\n';
        return 1;
    }
}
