#pragma once
// The application folder: the folder of the running program's executable file, without a
// trailing separator. A host may set it for its process (its home folder); until then it is
// worked out from the operating system.
//
// The setting lives in this copy of the platform library; a module linked with its own copy
// sees the executable's folder, which is the host's as they share the process.

#include <string>

#include "platform/text/AnsiString.h"

AnsiString ApplicationFolder();
// Sets the folder for this process; the empty text goes back to the executable's folder.
void SetApplicationFolder(const AnsiString& folder);
// The executable's folder, whatever the host set (where the program's own files are shipped).
AnsiString ProgramFolder();
// Windows: the system's font folder (%WINDIR%\Fonts) in UTF-8; empty elsewhere.
std::string SystemFontFolder();
