// The description the module hands out: short name, title and identifier, each NUL-padded to
// its field's width.
#include <cstring>

#include "module/Exports.h"

namespace {
const SCRIPT_INIT kScriptInit = {"Wyrazka", "Rzeczowniki - Wyrazka", "Nomiga"};
} // namespace

extern "C" SCRIPT_INIT* GetScriptInfo(SCRIPT_INIT* info)
{
    if (info)
        std::memcpy(info, &kScriptInit, sizeof(SCRIPT_INIT));
    return info;
}
