#pragma once
// Writes resource archives: the entry count, the directory, then the data of every member in
// directory order. The output depends only on the members: the skipped first field of every
// directory entry holds a fixed value and nothing records a time.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/text/AnsiString.h"

struct ArchiveMember {
    AnsiString name;               // Windows-1250, stored as it stands
    std::uint8_t type = 255;
    std::uint32_t size = 0;        // bytes of data
    std::filesystem::path source;  // the file the data comes from; empty: `bytes` hold them
    std::string bytes;
};

// The value written to the skipped first field of every directory entry.
inline constexpr std::uint32_t kArchiveSkippedField = 0;

// Bytes of the header plus the directory for these names.
std::uint64_t ArchiveDirectorySize(const std::vector<ArchiveMember>& members);

// The header and directory, with the data offsets of members laid out one after another
// directly behind the directory.
std::string ArchiveDirectoryBytes(const std::vector<ArchiveMember>& members);

// Writes the whole archive. `progress` (may be empty) is called after each member's data with
// the number written so far. Throws std::runtime_error when a source cannot be read or no
// longer has the size recorded, or when writing fails.
void WriteArchive(std::ostream& out, const std::vector<ArchiveMember>& members,
                  const std::function<void(std::size_t)>& progress = {});

// A member whose data are held in memory, typed by its name's extension.
ArchiveMember MemoryMember(const AnsiString& name, std::string bytes);
// The whole archive of in-memory members, in the order given.
std::string ArchiveBytes(const std::vector<ArchiveMember>& members);
