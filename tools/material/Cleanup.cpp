#include "tools/material/Cleanup.h"

#include <signal.h>
#include <sys/stat.h>
#include <stdlib.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <mutex>
#include <set>
#include <system_error>
#include <thread>

namespace material {

namespace {

struct Registry {
    std::mutex lock;
    std::set<fs::path> paths;
    std::set<pid_t> children;
    bool ending = false;
};

Registry& registry()
{
    static Registry r;
    return r;
}

const int kSignals[] = {SIGINT, SIGTERM, SIGHUP};

// The signals are taken by this one thread (every other has them blocked), so the cleaning up
// runs as ordinary code, not in a signal handler.
void waitForSignal(sigset_t set)
{
    int signal = 0;
    while (sigwait(&set, &signal) != 0) {
    }
    Registry& r = registry();
    {
        std::lock_guard g(r.lock);
        r.ending = true;
        for (pid_t child : r.children)
            kill(child, SIGKILL);
    }
    // The workers may still be starting a child or writing a file; the registry refuses new
    // children from now on, and whatever was written is gone with its folder.
    // Each is moved out of the way first, so nothing can be written to it by name any more,
    // then removed until nothing of it is left.
    std::lock_guard g(r.lock);
    for (const fs::path& p : r.paths) {
        std::error_code ec;
        fs::path going = fs::path(p) += ".removing";
        fs::rename(p, going, ec);
        const fs::path& gone = ec ? p : going;
        for (int attempt = 0; attempt < 100; ++attempt) {
            fs::remove_all(gone, ec);
            if (!fs::exists(gone, ec))
                break;
        }
    }
    _exit(128 + signal);
}

// What a file made with the program's usual rights would get: 0666 less the umask, which
// mkstemps does not apply (it makes the file for its owner alone).
mode_t usualMode(mode_t full)
{
    static const mode_t mask = [] {
        mode_t m = umask(0);
        umask(m);
        return m;
    }();
    return full & ~mask;
}

fs::path besideTemplate(const fs::path& final, std::string& pattern)
{
    fs::path dir = final.parent_path().empty() ? fs::path(".") : final.parent_path();
    pattern = (dir / (final.filename().string() + ".XXXXXX")).string();
    return dir;
}

} // namespace

void CleanUpOnSignals()
{
    sigset_t set;
    sigemptyset(&set);
    for (int s : kSignals)
        sigaddset(&set, s);
    pthread_sigmask(SIG_BLOCK, &set, nullptr);
    std::thread(waitForSignal, set).detach();
}

void RemoveOnSignal(const fs::path& path)
{
    std::lock_guard g(registry().lock);
    registry().paths.insert(path);
}

void KeepOnSignal(const fs::path& path)
{
    std::lock_guard g(registry().lock);
    registry().paths.erase(path);
}

bool StopOnSignal(pid_t child)
{
    std::lock_guard g(registry().lock);
    if (registry().ending) {
        kill(child, SIGKILL);
        return false;
    }
    registry().children.insert(child);
    return true;
}

void ChildEnded(pid_t child)
{
    std::lock_guard g(registry().lock);
    registry().children.erase(child);
}

fs::path TemporaryFileBeside(const fs::path& final)
{
    std::string pattern;
    besideTemplate(final, pattern);
    pattern += ".part";
    // Made and registered under the lock the cleaning up takes: a signal finds it registered.
    std::lock_guard g(registry().lock);
    int fd = mkstemps(pattern.data(), 5);
    if (fd < 0)
        throw MaterialError("cannot write beside '" + final.string() + "': " + std::strerror(errno) +
                            " (is the folder there, and yours to write?)");
    fchmod(fd, usualMode(0666));
    close(fd);
    registry().paths.insert(pattern);
    return pattern;
}

fs::path TemporaryFolderBeside(const fs::path& final)
{
    std::string pattern;
    besideTemplate(final, pattern);
    std::lock_guard g(registry().lock);
    if (!mkdtemp(pattern.data()))
        throw MaterialError("cannot write beside '" + final.string() + "': " + std::strerror(errno) +
                            " (is the folder there, and yours to write?)");
    registry().paths.insert(pattern);
    return pattern;
}

Temporary::~Temporary()
{
    if (kept_ || path_.empty())
        return;
    std::error_code ec;
    fs::remove_all(path_, ec);
    KeepOnSignal(path_);
}

void Temporary::Kept()
{
    kept_ = true;
    KeepOnSignal(path_);
}

} // namespace material
