/*
 * Supplies the surroundings of the fuzz targets: archive bytes behind a path, one shared set of
 * platform objects, a scratch folder, and output and abort helpers. A target builds bytes with
 * ArchiveOf, puts them into a MemoryFile and hands its Path to the reader. The world and the
 * scratch folder are made on first use and shared by later inputs of the process, so state left in
 * them carries over until something resets it.
 */
#include "fuzz/FuzzSupport.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "platform/sound/CaptureSoundDevice.h"
#include "platform/sys/Clock.h"
#include "platform/ui/Application.h"
#include "platform/ui/Screen.h"
#include "tests/support/InstalledUi.h"
#include "tools/resdat/ArchiveWriter.h"

namespace fuzz {

MemoryFile::MemoryFile()
{
    fd_ = ::memfd_create("kwz-fuzz", MFD_CLOEXEC);
    if (fd_ < 0)
        Fail("memfd_create failed");
    // The path names the open descriptor, so it serves this process only, and only while this
    // object lives.
    path_ = AnsiString(("/proc/self/fd/" + std::to_string(fd_)).c_str());
}

MemoryFile::~MemoryFile()
{
    if (fd_ >= 0)
        ::close(fd_);
}

void MemoryFile::Set(const void* bytes, std::size_t size)
{
    // Cut to zero first, or the tail of a longer earlier input would stay behind a shorter one.
    if (::ftruncate(fd_, 0) != 0)
        Fail("ftruncate failed");
    const char* p = static_cast<const char*>(bytes);
    std::size_t done = 0;
    while (done < size) {
        // pwrite may take fewer bytes than asked, so the loop goes on from done; a size of zero
        // leaves the file empty.
        ssize_t n = ::pwrite(fd_, p + done, size - done, static_cast<off_t>(done));
        if (n <= 0)
            Fail("pwrite failed");
        done += static_cast<std::size_t>(n);
    }
}

std::string ArchiveOf(const std::vector<std::pair<std::string, std::string>>& members)
{
    std::vector<ArchiveMember> m;
    m.reserve(members.size());
    for (const auto& [name, bytes] : members)
        m.push_back(MemoryMember(AnsiString(std::string_view(name)), bytes));
    return ArchiveBytes(m);
}

namespace {

// Installed as the platform's globals as the tests install theirs, for the life of the process.
struct WorldObjects {
    VirtualClock clock;
    TApplication app;
    TScreen screen;
    CaptureSoundDevice sound;
    // Declared last because it uses the four members above, and members are constructed in
    // declaration order.
    InstalledUi ui{app, &screen, {.sound = &sound, .clock = &clock}};
};

} // namespace

World& TheWorld()
{
    // Never destroyed: the targets may still hold controls when the process ends.
    static WorldObjects* objects = new WorldObjects;
    static World world{objects->clock, objects->app, objects->screen, objects->sound};
    return world;
}

void World::Reset()
{
    sound.Stop();
    sound.Clear();
    clock.Set(VirtualClock::kDefaultStart);
}

const std::string& ScratchFolder()
{
    // Never destroyed, so that the clean-up at exit still finds it.
    static const std::string* folder = [] {
        // Memory-backed where the system has it: the scenario target writes its log there.
        std::error_code ec;
        std::filesystem::path base = "/dev/shm";
        if (!std::filesystem::is_directory(base, ec))
            base = std::filesystem::temp_directory_path(ec);
        if (ec)
            base = "/tmp";
        std::filesystem::path p = base / ("kwz-fuzz-" + std::to_string(::getpid()));
        // Clears a folder left under the same process number, since the scenario target's
        // create_symlink would fail on an existing link. An error here is ignored, while
        // create_directories throws.
        std::filesystem::remove_all(p, ec);
        std::filesystem::create_directories(p);
        return new std::string(p.string());
    }();
    static const bool cleanUp = [] {
        std::atexit([] {
            std::error_code ec;
            std::filesystem::remove_all(*folder, ec);
        });
        return true;
    }();
    (void)cleanUp;
    return *folder;
}

void Show(const char* format, ...)
{
    // Read once per process, so later changes to the environment have no effect.
    static const bool show = std::getenv("KWZ_FUZZ_SHOW") != nullptr;
    if (!show)
        return;
    std::va_list args;
    va_start(args, format);
    std::vfprintf(stderr, format, args);
    va_end(args);
    std::fputc('\n', stderr);
}

void Fail(const char* what)
{
    std::fprintf(stderr, "fuzz check failed: %s\n", what);
    // abort skips the atexit handlers, so the scratch folder remains after a failed check.
    std::abort();
}

} // namespace fuzz
