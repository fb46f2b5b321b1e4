#pragma once
// Packing a folder into a resource archive.

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "tools/resdat/ArchiveWriter.h"

// Folders with at least this many files report their progress on standard error.
inline constexpr std::size_t kPackProgressThreshold = 1000;

// The members for every file below `dir`: named by the path relative to `dir` with "\"
// separators in Windows-1250, typed by extension, sorted as the reader sorts them. `skip` (may
// be empty) is a file left out, the archive being written. Throws std::runtime_error with a
// message naming the file or the rule that fails: a name not convertible to Windows-1250 or
// holding a backslash, two names equal after lower-casing, a directory over 256 KiB, data
// beyond what 32-bit offsets and sizes address.
std::vector<ArchiveMember> CollectMembers(const std::filesystem::path& dir,
                                          const std::filesystem::path& skip = {});

// `resdat pack ARCHIVE DIR`; returns the exit status.
int PackCommand(const std::string& archive, const std::string& dir, std::ostream& err);
