#include "tools/resdat/OpenArchive.h"

#include "platform/text/Cp1250.h"

std::unique_ptr<RESDATFILE> OpenArchive(const std::string& path, std::ostream& err)
{
    // The reader takes Windows-1250 paths; a path the code page cannot spell cannot be opened.
    if (!IsRepresentable(path)) {
        err << "resdat: cannot open the archive '" << path << "': the path has characters outside Windows-1250\n";
        return nullptr;
    }
    auto reader = std::make_unique<RESDATFILE>(Utf8ToAnsi(path));
    if (reader->status != 0) {
        err << "resdat: cannot open the archive '" << path << "'\n";
        return nullptr;
    }
    return reader;
}
