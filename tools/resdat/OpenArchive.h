#pragma once
// Opening an archive named on the command line (UTF-8) with the module's reader.

#include <memory>
#include <ostream>
#include <string>

#include "resdat/ResDatFile.h"

// Exit status of a command whose archive is missing or unreadable.
inline constexpr int kExitArchiveUnreadable = 2;

// The open reader, or null after one line on `err` naming the file.
std::unique_ptr<RESDATFILE> OpenArchive(const std::string& path, std::ostream& err);
