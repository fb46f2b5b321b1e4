/*
 * Reduces a picture name to a bare word and looks that word up in a small fixed table of Polish
 * colour names.
 */
#include "widgets/ColorNames.h"

#include "platform/text/Cp1250.h"

namespace widgets {

namespace {
struct NamedColor {
    const char* name;
    TColor color;
};

const NamedColor kColors[] = {
    {"zielony"_a, RGB(88, 191, 13)},
    {"czarny"_a, RGB(0, 0, 0)},
    {"czerwony"_a, RGB(230, 0, 0)},
    {"biały"_a, RGB(255, 255, 255)},
    {"żółty"_a, RGB(255, 255, 0)},
    {"szary"_a, RGB(192, 192, 192)},
    {"popielaty"_a, RGB(210, 210, 210)},
    {"brązowy"_a, RGB(149, 82, 0)},
    {"pomarańczowy"_a, RGB(255, 152, 26)},
};
} // namespace

std::optional<TColor> ColorForPictureName(const AnsiString& name)
{
    AnsiString s = name;
    // Pos counts from 1 and gives 0 when nothing is found. Each pass drops at least the backslash,
    // so the loop ends: "a\b\szary.jpg" becomes "b\szary.jpg", then "szary.jpg", and the step
    // below leaves "szary".
    for (int p = s.Pos("\\"); p > 0; p = s.Pos("\\"))
        s = s.SubString(p + 1, s.Length() - p);
    if (int p = s.Pos(".jpg"); p > 0)
        s = s.SubString(1, p - 1);
    for (const NamedColor& c : kColors)
        if (s == c.name)
            return c.color;
    return std::nullopt;
}

} // namespace widgets
