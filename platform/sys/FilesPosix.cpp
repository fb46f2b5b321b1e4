// Files and folders on POSIX systems: names in UTF-8.

#include "platform/sys/Files.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/sys/TimeUnits.h"
#include "platform/text/Cp1250.h"

namespace {

constexpr double kDaysTo1970 = 25569.0;

// A local date-time value from a moment of the system clock.
double LocalDateTime(const timespec& t)
{
    std::tm local{};
    localtime_r(&t.tv_sec, &local);
    // tm_gmtoff, set by localtime_r for this very moment, is the zone's seconds east of UTC,
    // daylight saving included. One hour into 1970 UTC, two hours east, 3600 + 7200 s gives
    // 25569.125.
    double seconds = static_cast<double>(t.tv_sec + local.tm_gmtoff);
    return kDaysTo1970 + seconds / kSecondsPerDay + static_cast<double>(t.tv_nsec) / (kSecondsPerDay * 1e9);
}

} // namespace

bool FolderExists(const AnsiString& path)
{
    struct stat st {};
    // stat follows symbolic links, so a link to a folder counts as a folder and a dangling link as
    // nothing.
    return !path.IsEmpty() && stat(NativePath(path).c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool FileExists(const AnsiString& path)
{
    struct stat st {};
    return !path.IsEmpty() && stat(NativePath(path).c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool CreateFolder(const AnsiString& path)
{
    // The process's umask takes its bits off 0777. A folder that already exists gives false, as
    // does a missing parent.
    return !path.IsEmpty() && mkdir(NativePath(path).c_str(), 0777) == 0;
}

bool RemoveFile(const AnsiString& path)
{
    return !path.IsEmpty() && unlink(NativePath(path).c_str()) == 0;
}

std::vector<TFileEntry> ListFiles(const AnsiString& folder, const AnsiString& mask)
{
    std::vector<TFileEntry> out;
    std::string dirPath = NativePath(folder);
    DIR* dir = opendir(dirPath.c_str());
    if (!dir)
        return out;
    while (dirent* e = readdir(dir)) {
        std::string_view utf8Name(e->d_name);
        // This drops `.` and `..` along with the hidden names.
        if (utf8Name.empty() || utf8Name[0] == '.')
            continue;
        // A name without a Windows-1250 form could not be named back to the system.
        if (!IsRepresentable(utf8Name))
            continue;
        AnsiString name = Utf8ToAnsi(utf8Name);
        if (!MatchesMask(name, mask))
            continue;
        struct stat st {};
        // Flags of 0 follow a link, so a link to a regular file is listed, with the time of its
        // target.
        if (fstatat(dirfd(dir), e->d_name, &st, 0) != 0 || !S_ISREG(st.st_mode))
            continue;
        out.push_back({name, LocalDateTime(st.st_mtim)});
    }
    closedir(dir);
    // readdir gives the names in no set order.
    std::sort(out.begin(), out.end(), [](const TFileEntry& a, const TFileEntry& b) { return a.Name < b.Name; });
    return out;
}

bool SetFileLastWriteTime(const AnsiString& path, double localTime)
{
    // Local milliseconds since 1970 -> broken-down local time -> the system's moment.
    long long ms = std::llround((localTime - kDaysTo1970) * kMillisecondsPerDay);
    // Rounds down, not toward zero, because tv_nsec must not be negative: -1500 ms gives -2 s and
    // a rest of 500 ms, where plain division would give -1 s and -500 ms.
    long long secs = ms >= 0 ? ms / 1000 : -((-ms + 999) / 1000);
    long long rest = ms - secs * 1000;
    std::time_t asUtc = static_cast<std::time_t>(secs);
    std::tm tm{};
    // gmtime_r only splits the local seconds into fields, with no zone shift. mktime then reads
    // those fields as local time, and -1 in tm_isdst makes it work out daylight saving for that
    // date.
    gmtime_r(&asUtc, &tm);
    tm.tm_isdst = -1;
    std::time_t moment = mktime(&tm);
    timespec times[2];
    times[0].tv_sec = 0;
    // The access time stays as it is.
    times[0].tv_nsec = UTIME_OMIT;
    times[1].tv_sec = moment;
    times[1].tv_nsec = static_cast<long>(rest * 1'000'000);
    return utimensat(AT_FDCWD, NativePath(path).c_str(), times, 0) == 0;
}

std::FILE* OpenFile(const AnsiString& path, const char* mode)
{
    return path.IsEmpty() ? nullptr : std::fopen(NativePath(path).c_str(), mode);
}

std::FILE* OpenUtf8File(const std::string& path, const char* mode)
{
    return path.empty() ? nullptr : std::fopen(path.c_str(), mode);
}

std::filesystem::path Utf8Path(std::string_view path) { return std::filesystem::path(path); }

std::string Utf8OfPath(const std::filesystem::path& path) { return path.string(); }

std::string ErrorText(const std::error_code& code) { return code.message(); }
