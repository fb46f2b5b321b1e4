// What does not depend on the operating system: joining, masks, appending. The rest is in
// FilesPosix.cpp and FilesWin.cpp.

#include "platform/sys/Files.h"

#include "platform/text/Casing.h"
#include "platform/text/Cp1250.h"

namespace {

bool MatchFrom(std::string_view name, std::string_view mask)
{
    // Iterative wildcard match with backtracking to the last "*".
    std::size_t n = 0, m = 0, star = std::string_view::npos, resume = 0;
    while (n < name.size()) {
        if (m < mask.size() && (mask[m] == '?' || AnsiLowerChar(mask[m]) == AnsiLowerChar(name[n]))) {
            ++n;
            ++m;
        } else if (m < mask.size() && mask[m] == '*') {
            star = m++;
            resume = n;
        } else if (star != std::string_view::npos) {
            m = star + 1;
            n = ++resume;
        } else {
            return false;
        }
    }
    while (m < mask.size() && mask[m] == '*')
        ++m;
    return m == mask.size();
}

} // namespace

AnsiString JoinPath(const AnsiString& folder, const AnsiString& name)
{
    if (folder.IsEmpty())
        return name;
    if (folder[folder.Length()] == PathDelim)
        return folder + name;
    return folder + PathDelim + name;
}

std::string NativePath(const AnsiString& path) { return AnsiToUtf8(path); }

bool AppendToFile(const AnsiString& path, std::string_view bytes)
{
    std::FILE* f = OpenFile(path, "ab");  // null for the empty path
    if (!f)
        return false;
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    return std::fclose(f) == 0 && ok;
}

bool MatchesMask(const AnsiString& name, const AnsiString& mask) { return MatchFrom(name.view(), mask.view()); }
