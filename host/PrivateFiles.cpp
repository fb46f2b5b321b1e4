// The POSIX implementation of the private files: modes set explicitly after creation (the
// umask can only take bits away, and a umask that took the owner's bits would leave files the
// host cannot use), fsync before a rename and after an append, flock around appends.

#include "host/PrivateFiles.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <spawn.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace fs = std::filesystem;

namespace privatefiles {

namespace {

constexpr mode_t kFolderMode = 0700;
constexpr mode_t kFileMode = 0600;

bool Fail(std::string& error, const std::string& what, const std::string& path)
{
    error = what + " " + path + ": " + std::strerror(errno);
    return false;
}

// Writes all of `bytes`, going on after short writes and interruptions.
bool WriteAll(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// Flushes the folder's entries, so that a rename or a new file survives a power cut.
void SyncFolder(const std::string& folder)
{
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

bool MakeOne(const std::string& path, std::string& error)
{
    if (::mkdir(path.c_str(), kFolderMode) != 0 && errno != EEXIST)
        return Fail(error, "cannot create the folder", path);
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) {
        error = "not a folder: " + path;
        return false;
    }
    return true;
}

} // namespace

bool MakePrivateFolder(const std::string& path, std::string& error)
{
    fs::path p = fs::path(path).lexically_normal();
    fs::path built;
    for (const fs::path& part : p) {
        built /= part;
        if (part == "/" || part.empty())
            continue;
        if (!MakeOne(built.string(), error))
            return false;
    }
    if (::chmod(p.c_str(), kFolderMode) != 0)
        return Fail(error, "cannot make private", p.string());
    return true;
}

bool CreatePrivateFolderOnce(const std::string& path, bool& exists, std::string& error)
{
    exists = false;
    if (::mkdir(path.c_str(), kFolderMode) != 0) {
        exists = errno == EEXIST;
        return Fail(error, "cannot create the folder", path);
    }
    if (::chmod(path.c_str(), kFolderMode) != 0)
        return Fail(error, "cannot make private", path);
    return true;
}

bool ReplacePrivateFile(const std::string& path, std::string_view bytes, std::string& error)
{
    std::string folder = fs::path(path).parent_path().string();
    static std::atomic<unsigned> serial{0};
    std::string temp = path + ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(++serial);
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, kFileMode);
    if (fd < 0)
        return Fail(error, "cannot write", temp);
    bool ok = ::fchmod(fd, kFileMode) == 0 && WriteAll(fd, bytes) && ::fsync(fd) == 0;
    int saved = errno;
    ok = ::close(fd) == 0 && ok;
    if (!ok || ::rename(temp.c_str(), path.c_str()) != 0) {
        if (ok)
            saved = errno;
        ::unlink(temp.c_str());
        errno = saved;
        return Fail(error, "cannot write", path);
    }
    SyncFolder(folder);
    return true;
}

bool AppendPrivateLine(const std::string& path, std::string_view line, std::string& error)
{
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC | O_NOFOLLOW, kFileMode);
    if (fd < 0)
        return Fail(error, "cannot write", path);
    std::string bytes(line);
    bytes += '\n';
    bool ok = ::fchmod(fd, kFileMode) == 0;
    // The lock keeps another host's append out for the moment of the write; O_APPEND puts each
    // line at the file's end as it is then.
    while (ok && ::flock(fd, LOCK_EX) != 0)
        ok = errno == EINTR;
    ok = ok && WriteAll(fd, bytes) && ::fdatasync(fd) == 0;
    int saved = errno;
    ::flock(fd, LOCK_UN);
    ::close(fd);
    errno = saved;
    if (!ok)
        return Fail(error, "cannot write", path);
    return true;
}

bool ReadWholeFile(const std::string& path, std::string& bytes, bool& missing, std::string& error)
{
    missing = false;
    bytes.clear();
    // Never through a planted link, and never waiting on a FIFO or a device: only a regular
    // file is read.
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0) {
        missing = errno == ENOENT;
        return Fail(error, "cannot read", path);
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        error = "not a regular file: " + path;
        return false;
    }
    char buf[65536];
    for (;;) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            int saved = errno;
            ::close(fd);
            errno = saved;
            return Fail(error, "cannot read", path);
        }
        if (n == 0)
            break;
        bytes.append(buf, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return true;
}

bool KeepAside(const std::string& path, std::string& kept, std::string& error)
{
    for (int n = 1; n < 1000; ++n) {
        std::string candidate = path + ".damaged-" + std::to_string(n);
        // link + unlink: never overwrites a copy kept earlier, even with two hosts at once.
        if (::link(path.c_str(), candidate.c_str()) == 0) {
            ::unlink(path.c_str());
            SyncFolder(fs::path(path).parent_path().string());
            kept = candidate;
            return true;
        }
        if (errno == EEXIST)
            continue;
        // A file system without hard links: renamed, when the name is still free.
        if (::access(candidate.c_str(), F_OK) != 0 && errno == ENOENT) {
            if (::rename(path.c_str(), candidate.c_str()) != 0)
                return Fail(error, "cannot keep", path);
            SyncFolder(fs::path(path).parent_path().string());
            kept = candidate;
            return true;
        }
    }
    error = "too many damaged copies beside " + path;
    return false;
}

std::vector<std::string> ListFolders(const std::string& path)
{
    std::vector<std::string> names;
    std::error_code ec;
    for (fs::directory_iterator it(path, ec), end; !ec && it != end; it.increment(ec))
        if (it->is_directory(ec) && !it->is_symlink(ec))
            names.push_back(it->path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

bool OpenWithDesktop(const std::string& path, long& pid, std::string& error)
{
    std::string program = "xdg-open";
    std::vector<char*> argv{program.data(), const_cast<char*>(path.c_str()), nullptr};
    pid_t started = 0;
    int rc = ::posix_spawnp(&started, program.c_str(), nullptr, nullptr, argv.data(), environ);
    if (rc != 0) {
        errno = rc;
        return Fail(error, "cannot start xdg-open for", path);
    }
    pid = started;
    return true;
}

int OpeningStatus(long pid)
{
    if (pid <= 0)
        return 0;
    int status = 0;
    pid_t r = ::waitpid(static_cast<pid_t>(pid), &status, WNOHANG);
    if (r == 0)
        return -1;
    if (r < 0)
        return 0;   // not ours, or already reaped: nothing more to learn of it
    if (WIFEXITED(status))
        return WEXITSTATUS(status);
    return WIFSIGNALED(status) ? 128 + WTERMSIG(status) : 0;
}

} // namespace privatefiles
