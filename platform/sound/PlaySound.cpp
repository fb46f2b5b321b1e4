#include "platform/sound/PlaySound.h"

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "platform/sound/SoundDevice.h"
#include "platform/sys/Files.h"
#include "platform/text/Cp1250.h"

namespace {

// Longer files are refused rather than read whole: no sound of the system comes near this.
constexpr std::streamoff kLargestFile = 64 << 20;

bool ReadFile(const std::filesystem::path& path, std::vector<std::uint8_t>& bytes)
{
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in)
        return false;
    std::streamoff length = in.tellg();
    if (length < 0 || length > kLargestFile)
        return false;
    bytes.resize(static_cast<std::size_t>(length));
    in.seekg(0);
    return length == 0 || in.read(reinterpret_cast<char*>(bytes.data()), length).good();
}

// A name from the system's texts is Windows-1250; the file system's names are UTF-8.
bool ReadNamedFile(const char* name, std::vector<std::uint8_t>& bytes)
{
    if (ReadFile(Utf8Path(name), bytes))
        return true;
    std::string utf8 = AnsiToUtf8(std::string_view(name));
    return utf8 != name && ReadFile(Utf8Path(utf8), bytes);
}

int Play(std::span<const std::uint8_t> bytes, unsigned flags)
{
    SoundDevice* device = SoundDeviceInUse();
    if (!device)
        return 0;
    if ((flags & SND_NOSTOP) && device->Playing())
        return 0;
    device->Stop();
    if (flags & SND_LOOP)
        return 0;
    std::optional<Wave> wave = ParseWave(bytes);
    if (!wave)
        return 0;
    return device->Play(*wave, bytes, (flags & SND_ASYNC) == 0) ? 1 : 0;
}

int Stop()
{
    if (SoundDevice* device = SoundDeviceInUse())
        device->Stop();
    return 1;
}

int PlayFile(const char* name, unsigned flags)
{
    std::vector<std::uint8_t> bytes;
    if (!ReadNamedFile(name, bytes)) {
        // A sound that cannot be read still cuts off the one playing.
        if (!(flags & SND_NOSTOP))
            Stop();
        return 0;
    }
    return Play(bytes, flags);
}

} // namespace

int PlaySoundA(const void* sound, void* /*module*/, unsigned flags, std::size_t size)
{
    if (!sound || (flags & SND_PURGE))
        return Stop();
    if (flags & SND_MEMORY)
        return Play({static_cast<const std::uint8_t*>(sound), size}, flags);
    return PlayFile(static_cast<const char*>(sound), flags);
}

int sndPlaySoundA(const char* file, unsigned flags)
{
    if (!file)
        return Stop();
    if (flags & SND_MEMORY)
        return 0;  // a wave in memory needs its size: PlaySoundA
    return PlayFile(file, flags);
}
