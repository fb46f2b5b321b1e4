#pragma once
// What a run made and must not leave behind: its work folders and the temporary files beside
// its outputs. On Ctrl-C, SIGTERM or SIGHUP the media tools it started are stopped and all of
// it is removed before the program ends, so an interrupted build leaves the previous archive
// and everything else as they were. Also the temporary files of our own, made beside their
// final place and renamed onto it when complete.

#include <sys/types.h>

#include "tools/material/Material.h"

namespace material {

// From then on the three signals end the program cleanly; called once by the program before
// it starts any thread (the test runner, which calls commands in its own process, does not).
void CleanUpOnSignals();

// Paths removed (with what is in them) when a signal ends the program.
void RemoveOnSignal(const fs::path& path);
void KeepOnSignal(const fs::path& path);

// Children stopped when a signal ends the program. False when it is already ending: the child
// is then stopped at once.
bool StopOnSignal(pid_t child);
void ChildEnded(pid_t child);

// A new file or folder of our own beside `final` ("kwz_Nomiga.dat.XXXXXX.part"), made here so
// that no other run has it, and removed on a signal. The file gets the usual rights (0666 less
// the umask); the folder is for its owner alone. Throws MaterialError when it cannot be made.
fs::path TemporaryFileBeside(const fs::path& final);
fs::path TemporaryFolderBeside(const fs::path& final);

// A temporary path that is removed when it goes out of scope, unless it was kept.
class Temporary {
public:
    explicit Temporary(fs::path path) : path_(std::move(path)) {}
    ~Temporary();
    Temporary(const Temporary&) = delete;
    Temporary& operator=(const Temporary&) = delete;
    const fs::path& path() const { return path_; }
    // It has been renamed into its place: nothing to remove any more.
    void Kept();

private:
    fs::path path_;
    bool kept_ = false;
};

} // namespace material
