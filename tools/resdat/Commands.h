#pragma once
// The resdat command line:
//   resdat pack ARCHIVE DIR      every file below DIR becomes an entry
//   resdat list ARCHIVE          index, type, size, offset, name per entry, in sorted order
//   resdat find ARCHIVE NAME     the index of NAME, or -1
//   resdat cat ARCHIVE NAME      the entry's bytes on standard output
//   resdat extract ARCHIVE DIR   every entry as a file below DIR
// Exit statuses: 0 success; 1 not found, refused or failed; 2 a missing or unreadable archive,
// or a command line that is not understood.

#include <ostream>
#include <string>
#include <vector>

// Runs the command line `args` (without the program name); returns the exit status.
int RunResdat(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
