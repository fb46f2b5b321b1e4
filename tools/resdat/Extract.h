#pragma once
// Extracting a resource archive into a folder.

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/text/AnsiString.h"

// The components of an entry's name as UTF-8 folder and file names below the target folder,
// split at "\" and "/". Empty (with `why` set) when the name would leave the folder or cannot
// be a path: empty, absolute, with a drive letter, or with an empty, "." or ".." component.
std::optional<std::vector<std::string>> SafeEntryPath(const AnsiString& name, std::string& why);

// `resdat extract ARCHIVE DIR`; returns the exit status.
int ExtractCommand(const std::string& archive, const std::string& dir, std::ostream& err);
