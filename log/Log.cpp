#include "log/Log.h"

#include <string>

#include "platform/sys/AppFolder.h"
#include "platform/sys/Clock.h"
#include "platform/sys/Environment.h"
#include "platform/sys/Files.h"
#include "platform/text/Casing.h"
#include "platform/text/DateTime.h"

namespace {

constexpr double kKeepDays = 92.0;

AnsiString LogFolder(const AnsiString& tag) { return JoinPath(JoinPath(LogRoot(), "Log"), tag); }

// Today's file: the short date with every "/" as "-", so no date format makes a sub-folder.
AnsiString TodaysFile(const AnsiString& tag, double now)
{
    AnsiString date = DateToStr(now);
    for (int i = 1; i <= date.Length(); ++i)
        if (date[i] == '/')
            date.SetAt(i, '-');
    return JoinPath(LogFolder(tag), date + ".log");
}

// Every occurrence of `what` (not empty) replaced by `with`, scanning left to right once;
// with `ignoreCase` the comparison uses the code page's casing.
std::string ReplaceAll(std::string_view text, std::string_view what, std::string_view with, bool ignoreCase)
{
    std::string hay(text), needle(what);
    if (ignoreCase) {
        for (char& c : hay)
            c = AnsiLowerChar(c);
        for (char& c : needle)
            c = AnsiLowerChar(c);
    }
    std::string out;
    std::size_t from = 0;
    for (std::size_t at; (at = hay.find(needle, from)) != std::string::npos; from = at + needle.size()) {
        out.append(text.substr(from, at - from));
        out.append(with);
    }
    out.append(text.substr(from));
    return out;
}

} // namespace

AnsiString LogRoot()
{
    AnsiString appData = GetEnvVar("APPDATA");
    if (appData.IsEmpty())
        return ApplicationFolder();
    // Taken whole, however long: cutting a long value short would put the log somewhere else.
    return JoinPath(JoinPath(appData, "Vostrel"), "Orvanta");
}

void PrepareLogFolder(const AnsiString& tag)
{
    AnsiString all = JoinPath(LogRoot(), "Log");
    if (!FolderExists(all))
        CreateFolder(all);
    AnsiString mine = JoinPath(all, tag);
    if (!FolderExists(mine))
        CreateFolder(mine);
}

void RemoveOldLogs(const AnsiString& tag)
{
    AnsiString folder = LogFolder(tag);
    double today = Date();
    for (const TFileEntry& f : ListFiles(folder, "*.log"))
        if (today - f.LastWriteTime > kKeepDays)
            RemoveFile(JoinPath(folder, f.Name));
}

void WriteLog(const AnsiString& tag, const AnsiString& text)
{
    AnsiString folder = LogFolder(tag);
    if (!FolderExists(folder))
        return;
    // One reading of the clock gives both the file's date and the line's time.
    double now = Now();
    // The text ends at its first NUL byte, as a C string would.
    std::string body = ReplaceAll(text.c_str(), "; ", ";", false);
    if (tag.Length() > 4)
        body = ReplaceAll(body, tag.view().substr(4), "", true);
    // The file is written as text: every line end is CR LF on disk, also those inside the text.
    std::string line = std::string(TimeToStr(now).view()) + " > " + body + "\n";
    line = ReplaceAll(line, "\n", "\r\n", false);
    AppendToFile(TodaysFile(tag, now), line);
}
