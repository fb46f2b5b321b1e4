#pragma once
// The file-system operations the host uses for what it keeps about patients (names, page
// states, histories, reports): health data, so every folder and file it makes is the user's
// alone whatever the umask (0700 and 0600 on POSIX), every replacement is atomic, and appends of
// two programs at once never mix their lines. Also the one place that hands a file to the
// desktop (the report to the default browser).
//
// One interface with one implementation a platform: PrivateFiles.cpp is the POSIX one,
// PrivateFilesWin.cpp the Windows one. Paths are UTF-8. Every operation that can fail returns
// false and says why in `error`.

#include <string>
#include <string_view>
#include <vector>

namespace privatefiles {

// Creates the folder and every missing folder above it, each readable by the user alone. An
// existing folder on the way is left as it is, except the last one, which is made private.
bool MakePrivateFolder(const std::string& path, std::string& error);
// Creates the folder (whose parent must exist) readable by the user alone; false when it exists
// already (`exists` then true), so that two programs can never both claim the same name.
bool CreatePrivateFolderOnce(const std::string& path, bool& exists, std::string& error);
// Replaces the file's contents at once: a temporary file beside it, written, flushed to the
// disc, then renamed over the file. Readers see the old contents or the new, never a part.
bool ReplacePrivateFile(const std::string& path, std::string_view bytes, std::string& error);
// Appends `line` and a line end with one write under an exclusive lock, then flushes it to the
// disc; creates the file when it is missing. Lines of programs appending at once never mix.
bool AppendPrivateLine(const std::string& path, std::string_view line, std::string& error);
// Reads a whole file. False when it cannot be read (`missing` tells whether it does not exist).
bool ReadWholeFile(const std::string& path, std::string& bytes, bool& missing, std::string& error);
// Renames a file to a new name beside it (a damaged file kept for a look), never overwriting:
// `stem.damaged-N` with the first free N. The new path is returned in `kept`.
bool KeepAside(const std::string& path, std::string& kept, std::string& error);
// The names of the folders directly in `path` (none when it does not exist), sorted.
std::vector<std::string> ListFolders(const std::string& path);
// Opens the file with the desktop's default program for it (xdg-open), without waiting for it
// and without a shell. `pid` is the program started, which OpeningStatus watches (0 when the
// system has opened the file itself and is done, as on Windows).
bool OpenWithDesktop(const std::string& path, long& pid, std::string& error);
// -1 while the program started by OpenWithDesktop runs; once it has ended its exit status (128
// and the signal when a signal ended it), and it is gone then: nothing is left of it to reap.
int OpeningStatus(long pid);

} // namespace privatefiles
