/*
 * Runs a program found through PATH, without a shell, and returns its exit status with what it
 * wrote to both streams. The child is started on two pipes, the streams are read to their end, and
 * only then is it waited for; waiting first could hang on a child blocked by a full pipe.
 * RunProgram keeps its own state in locals, as Sheet.cpp calls it from several threads.
 */
#include "tools/material/Spawn.h"

#include <fcntl.h>
#include <signal.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

#include "tools/material/Cleanup.h"

extern char** environ;

namespace {

// End 0 is read and end 1 written. A closed end becomes -1, so closing again does nothing and the
// destructor covers the early returns.
struct Pipe {
    int fd[2] = {-1, -1};
    // Close-on-exec keeps a child started by another thread from inheriting the ends, which would
    // delay the end of file here. The copies made by dup2 lose the flag.
    bool open() { return pipe2(fd, O_CLOEXEC) == 0; }
    void close(int i)
    {
        if (fd[i] >= 0)
            ::close(fd[i]);
        fd[i] = -1;
    }
    ~Pipe()
    {
        close(0);
        close(1);
    }
};

} // namespace

ProgramRun RunProgram(const std::vector<std::string>& argv)
{
    ProgramRun run;
    if (argv.empty())
        return run;
    Pipe out, err;
    if (!out.open() || !err.open())
        return run;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, out.fd[1], 1);
    posix_spawn_file_actions_adddup2(&actions, err.fd[1], 2);
    std::vector<char*> args;
    for (const std::string& a : argv)
        args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    // The child takes signals as programs do, although this program's threads block them.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t none;
    sigemptyset(&none);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK);
    pid_t pid = 0;
    int rc = posix_spawnp(&pid, args[0], &actions, &attributes, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    if (rc == 0)
        material::StopOnSignal(pid);
    // While the parent held a writing end, read would never report the end and the loop below
    // would not finish.
    out.close(1);
    err.close(1);
    if (rc != 0) {
        run.errors = "cannot start " + argv[0];
        return run;
    }
    // Both streams are read as they come, so that a program filling one never blocks.
    pollfd fds[2] = {{out.fd[0], POLLIN, 0}, {err.fd[0], POLLIN, 0}};
    std::string* into[2] = {&run.output, &run.errors};
    int open = 2;
    char buf[65536];
    while (open > 0) {
        if (poll(fds, 2, -1) < 0) {
            if (errno == EINTR)
                continue;
            break;
        }
        for (int i = 0; i < 2; ++i) {
            if (fds[i].fd < 0 || !(fds[i].revents & (POLLIN | POLLHUP | POLLERR)))
                continue;
            ssize_t n = read(fds[i].fd, buf, sizeof buf);
            if (n > 0) {
                into[i]->append(buf, static_cast<std::size_t>(n));
            } else if (n == 0 || errno != EINTR) {
                // poll ignores a negative descriptor, so the finished stream drops out while the
                // other is still read.
                fds[i].fd = -1;
                --open;
            }
        }
    }
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    material::ChildEnded(pid);
    if (WIFEXITED(status))
        run.status = WEXITSTATUS(status);
    else if (WIFSIGNALED(status))
        run.status = 128 + WTERMSIG(status);
    // posix_spawnp reports a program missing from PATH as exit status 127 of the child.
    if (run.status == 127 && run.errors.empty())
        run.errors = "cannot start " + argv[0];
    return run;
}

std::string FirstLineOf(const std::vector<std::string>& argv)
{
    ProgramRun run = RunProgram(argv);
    if (run.status != 0)
        return {};
    return run.output.substr(0, run.output.find('\n'));
}
