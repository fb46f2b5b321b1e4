/*
 * Looks the device up afresh on each call, caching nothing.
 */
#include "platform/sound/SoundDevice.h"

#include "platform/ui/Application.h"

SoundDevice* SoundDeviceInUse() { return Application ? Application->Sound : nullptr; }
