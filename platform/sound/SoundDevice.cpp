#include "platform/sound/SoundDevice.h"

namespace {
// Until the application object carries the device, the process holds it here.
SoundDevice* gDevice = nullptr;
} // namespace

SoundDevice* SoundDeviceInUse() { return gDevice; }
void UseSoundDevice(SoundDevice* device) { gDevice = device; }
