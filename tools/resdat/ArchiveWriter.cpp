/*
 * Lays out an archive as a count, a directory and then the data, and streams it member by member.
 * Data offsets are computed from the recorded sizes before any data are read, so WriteArchive
 * throws as soon as a member's real size differs: every later offset would be wrong. Members come
 * either from files, copied in chunks, or from memory.
 */
#include "tools/resdat/ArchiveWriter.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "platform/text/Casing.h"
#include "platform/sys/Files.h"
#include "platform/text/Cp1250.h"
#include "resdat/ResDatFile.h"

namespace {

// Lowest byte first, whatever the byte order of the machine: 0x01020304 is written as 04 03 02 01.
void putU32(std::string& out, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

} // namespace

std::uint64_t ArchiveDirectorySize(const std::vector<ArchiveMember>& members)
{
    // The 4 is the entry count. The overhead per entry must match what ArchiveDirectoryBytes puts
    // around a name: four 32-bit fields and a terminating zero, 17 bytes.
    std::uint64_t size = 4;
    for (const auto& m : members)
        size += static_cast<std::uint64_t>(m.name.Length()) + kResEntryOverhead;
    return size;
}

std::string ArchiveDirectoryBytes(const std::vector<ArchiveMember>& members)
{
    std::string out;
    out.reserve(static_cast<std::size_t>(ArchiveDirectorySize(members)));
    putU32(out, static_cast<std::uint32_t>(members.size()));
    // The first member's data start right behind the directory. With "a.txt" of 10 bytes and
    // "b.txt", the directory takes 4 + 22 + 22 = 48 bytes, so the offsets are 48 and 58.
    std::uint64_t offset = ArchiveDirectorySize(members);
    for (const auto& m : members) {
        putU32(out, kArchiveSkippedField);
        out.append(m.name.view());
        out.push_back('\0');
        putU32(out, static_cast<std::uint32_t>(offset));
        putU32(out, m.size);
        putU32(out, m.type);
        offset += m.size;
    }
    return out;
}

void WriteArchive(std::ostream& out, const std::vector<ArchiveMember>& members,
                  const std::function<void(std::size_t)>& progress)
{
    std::string dir = ArchiveDirectoryBytes(members);
    out.write(dir.data(), static_cast<std::streamsize>(dir.size()));
    std::vector<char> chunk(1 << 16);
    std::size_t done = 0;
    for (const auto& m : members) {
        if (m.source.empty()) {
            if (m.bytes.size() != m.size)
                throw std::runtime_error("member '" + AnsiToUtf8(m.name) + "' has the wrong size");
            out.write(m.bytes.data(), static_cast<std::streamsize>(m.bytes.size()));
        } else {
            std::ifstream in(m.source, std::ios::binary);
            if (!in)
                throw std::runtime_error("cannot read '" + Utf8OfPath(m.source) + "'");
            // The recorded size, not the file's present end, decides how much is copied; a short
            // read means that the file shrank.
            std::uint64_t left = m.size;
            while (left > 0) {
                auto want = static_cast<std::streamsize>(std::min<std::uint64_t>(left, chunk.size()));
                in.read(chunk.data(), want);
                if (in.gcount() != want)
                    throw std::runtime_error("'" + Utf8OfPath(m.source) + "' changed while it was packed");
                out.write(chunk.data(), want);
                left -= static_cast<std::uint64_t>(want);
            }
            // Bytes left after the recorded size mean that the file grew, which is refused just
            // like a shorter one.
            if (in.peek() != std::char_traits<char>::eof())
                throw std::runtime_error("'" + Utf8OfPath(m.source) + "' changed while it was packed");
        }
        if (!out)
            throw std::runtime_error("writing the archive failed");
        if (progress)
            progress(++done);
    }
    // Flushing brings out errors still held back by buffering, so a full disk is reported here and
    // not lost when the stream closes.
    out.flush();
    if (!out)
        throw std::runtime_error("writing the archive failed");
}

ArchiveMember MemoryMember(const AnsiString& name, std::string bytes)
{
    ArchiveMember m;
    m.name = name;
    m.type = ResTypeFromName(AnsiLowerCase(name));
    // The size is taken before the bytes are moved away. The source path stays empty, which is
    // what makes WriteArchive use the bytes.
    m.size = static_cast<std::uint32_t>(bytes.size());
    m.bytes = std::move(bytes);
    return m;
}

std::string ArchiveBytes(const std::vector<ArchiveMember>& members)
{
    std::ostringstream out(std::ios::binary);
    WriteArchive(out, members);
    return std::move(out).str();
}
