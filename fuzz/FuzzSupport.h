#pragma once
// What the fuzz targets share: an in-memory file that the archive reader opens by path, archives
// made of in-memory members, and the headless surroundings (virtual clock, an application with
// the capture sound device, a screen) that media loading and playing expect.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/text/AnsiString.h"

class CaptureSoundDevice;
class TApplication;
class TScreen;
class VirtualClock;

namespace fuzz {

// An anonymous file in memory (memfd), rewritten for every input and opened by the reader
// through /proc/self/fd like any regular file: the reader runs unchanged, with no disk behind it.
class MemoryFile {
public:
    MemoryFile();
    ~MemoryFile();
    MemoryFile(const MemoryFile&) = delete;
    MemoryFile& operator=(const MemoryFile&) = delete;

    // Replaces the file's bytes.
    void Set(const void* bytes, std::size_t size);
    void Set(std::string_view bytes) { Set(bytes.data(), bytes.size()); }
    // The path that opens it (Windows-1250 text, plain ASCII here).
    const AnsiString& Path() const { return path_; }

private:
    int fd_ = -1;
    AnsiString path_;
};

// A valid archive of the given (name, bytes) members, data laid out behind the directory.
std::string ArchiveOf(const std::vector<std::pair<std::string, std::string>>& members);

// The headless world, made once per process: the virtual clock in use, an application with a
// capture sound device and a screen. `Reset` puts the clock back and forgets captured sounds.
struct World {
    VirtualClock& clock;
    TApplication& app;
    TScreen& screen;
    CaptureSoundDevice& sound;
    void Reset();
};
World& TheWorld();

// A scratch folder of this process under the system's temporary folder, removed at exit.
const std::string& ScratchFolder();

// With KWZ_FUZZ_SHOW set in the environment, prints one line of what an input did (for looking
// at a corpus: ./fuzz_bmp corpus/bmp/*); otherwise nothing.
void Show(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Stops the run with a message when an invariant the target checks does not hold: libFuzzer
// reports the abort with the input that caused it.
[[noreturn]] void Fail(const char* what);
inline void Check(bool ok, const char* what)
{
    if (!ok)
        Fail(what);
}

} // namespace fuzz
