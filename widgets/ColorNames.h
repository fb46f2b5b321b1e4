#pragma once
// The colour names a picture name may stand for: a task whose picture is "czerwony" (with or
// without folders and ".jpg") shows a red field instead of a photograph.

#include <optional>

#include "platform/render/Color.h"
#include "platform/text/AnsiString.h"

namespace widgets {

// The colour the picture name stands for, or none. The name is cut to what follows its first
// backslash until no backslash is left, then to what precedes its first ".jpg" (small letters),
// and compared exactly, letter case included, with the colour names.
std::optional<TColor> ColorForPictureName(const AnsiString& name);

} // namespace widgets
