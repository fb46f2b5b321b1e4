/*
 * Logs each sound's size, hash and length to the trace, then has the wrapped device play it and
 * returns that device's answer.
 */
#include "host/TracingSound.h"

#include <cstdio>

#include "host/Trace.h"

bool TracingSoundDevice::Play(const Wave& wave, std::span<const std::uint8_t> file, bool synchronous)
{
    trace_.Write("sound", [&](JsonWriter& json) {
        // Sixteen hex digits of the 64-bit hash and the closing NUL.
        char hash[17];
        std::snprintf(hash, sizeof hash, "%016llx", static_cast<unsigned long long>(Fnv1a64(file)));
        json.Member("bytes", static_cast<unsigned long long>(file.size()))
            .Member("hash", hash)
            .Member("seconds", wave.Seconds())
            .Member("synchronous", synchronous);
    });
    return inner_.Play(wave, file, synchronous);
}
