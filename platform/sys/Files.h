#pragma once
// Files and folders on disk. Paths are Windows-1250 text inside the system and are converted to
// the file system's own form (UTF-8 names here) only in these functions. Folders are joined with
// the native separator (PathDelim); names inside the resource archive keep their backslashes and
// are never treated as paths.

#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "platform/text/AnsiString.h"

#ifdef _WIN32
inline constexpr char PathDelim = '\\';
#else
inline constexpr char PathDelim = '/';
#endif

// `folder` + PathDelim + `name`, with no doubled separator; an empty folder gives `name`.
AnsiString JoinPath(const AnsiString& folder, const AnsiString& name);
// The path in UTF-8, the encoding of the system's names on POSIX systems (Windows gets UTF-16
// from it, in the wide functions).
std::string NativePath(const AnsiString& path);

bool FolderExists(const AnsiString& path);
bool FileExists(const AnsiString& path);
// Creates one folder; its parent must exist. True when the folder was created.
bool CreateFolder(const AnsiString& path);
// Deletes one file. True when it was deleted.
bool RemoveFile(const AnsiString& path);
// Appends the bytes to the file (creating it) and closes it before returning.
bool AppendToFile(const AnsiString& path, std::string_view bytes);

struct TFileEntry {
    AnsiString Name;        // the name alone, without the folder
    double LastWriteTime;   // local date-time value
};

// The ordinary files of `folder` whose names match `mask` ("*" any run, "?" one character,
// letters compared without regard to case), sorted by name. Folders, hidden files (names
// starting with ".") and names that have no Windows-1250 form are left out.
std::vector<TFileEntry> ListFiles(const AnsiString& folder, const AnsiString& mask);
// Sets a file's last-write time from a local date-time value (to the millisecond).
bool SetFileLastWriteTime(const AnsiString& path, double localTime);

// Opens a file with the C library's modes ("rb", "wb", "ab" ...); null when it cannot.
std::FILE* OpenFile(const AnsiString& path, const char* mode);
// The same for a path in UTF-8 (file names of a command line, the host's own folders).
std::FILE* OpenUtf8File(const std::string& path, const char* mode);
// A UTF-8 path as a path of the standard library, and back (on Windows the library's narrow
// strings are in the ANSI code page, which cannot hold every name).
std::filesystem::path Utf8Path(std::string_view path);
std::string Utf8OfPath(const std::filesystem::path& path);
// What an error code says, in UTF-8 (on Windows the system's own messages come in the ANSI
// code page, in the user's language, and would reach a UTF-8 log or console as stray bytes).
std::string ErrorText(const std::error_code& code);

// True when `name` matches `mask` as ListFiles matches.
bool MatchesMask(const AnsiString& name, const AnsiString& mask);
