// Caption and phrase pieces of the current task, made from its item with the word tools.

#include <string>

#include "content/AktualneCw.h"
#include "content/WordTools.h"

namespace {

// s from the 1-based position pos to its end; empty when pos lies past the end.
AnsiString from(const AnsiString& s, int pos) { return s.SubString(pos < 1 ? 1 : pos, s.Length()); }

// The hint followed by " _" for each letter it does not show.
AnsiString withBlanks(const AnsiString& shown, int hidden)
{
    std::string out(shown.view());
    for (int k = 0; k < hidden; ++k)
        out += " _";
    return AnsiString(std::string_view(out));
}

// 1-based position of the first "..." that starts no later than 4 characters before the end
// (so that at least the gap's blanks follow it); 0 when there is none.
int gapPosition(const AnsiString& g)
{
    int c = g.Length();
    int f = g.Pos("...");
    return f >= 1 && f <= c - 4 ? f : 0;
}

// The parts of a hint that opens a phrase: its first letter (kind 1) or all of it (kind 2), then
// "..." when it shows anything.
std::vector<AnsiString> openingParts(int kind, const AnsiString& g)
{
    AnsiString shown = kind == 1 ? FirstLetterOf(g) : g;
    return {shown, shown.IsEmpty() ? AnsiString() : AnsiString("...")};
}

} // namespace

AnsiString CThisCwiczenie::CaptionHint(int kind) const
{
    AnsiString name = item.NameAt(0);
    switch (kind) {
    case 0:
        return "  ";
    case 1:
        return withBlanks(FirstLetterOf(name), name.Length() - 1);
    case 2: {
        AnsiString hint = FirstSyllableHint(name);
        return withBlanks(hint, name.Length() - hint.Length());
    }
    case 3:
        return name;
    default:
        return {};
    }
}

std::vector<AnsiString> CThisCwiczenie::GapPhraseParts(int kind, int i) const
{
    if (kind == 0)
        return {};
    AnsiString g = item.GapPhraseAt(i);
    AnsiString p = item.PhraseAt(i);
    int c = g.Length();

    if (int f = gapPosition(g)) {
        // The hidden word runs in the display phrase from f up to its first blank b (just past
        // its end when it has none).
        int b = p.Pos(" ");
        if (b == 0)
            b = p.Length() + 1;
        AnsiString before = g.SubString(1, f - 1);
        AnsiString after = from(g, f + 6);
        switch (kind) {
        case 1:
            return {FirstLetterOf(before), "...", " " + FirstLetterOf(after), "..."};
        case 2:
            return {before, "...", " " + after, "..."};
        default:
            return {before, b - f > 0 ? p.SubString(f, b - f) : AnsiString(), " " + after,
                    from(p, c + b - f - 4)};
        }
    }

    if (kind == 1 || kind == 2)
        return openingParts(kind, g);
    return {g, from(p, c + 1)};
}

std::vector<AnsiString> CThisCwiczenie::OpenPhraseParts(int i) const
{
    std::vector<AnsiString> parts = GapPhraseParts(3, i);
    // The pieces at odd positions hold what the gap form leaves out: the hidden word where the
    // gap opens the phrase, or where it closes it, or the letters hidden without a gap.
    for (std::size_t k = 1; k < parts.size(); k += 2)
        if (!parts[k].IsEmpty())
            parts[k] = "...";
    return parts;
}

std::vector<AnsiString> CThisCwiczenie::TextParts(int kind, int i) const
{
    if (kind == 0)
        return {};
    AnsiString g = item.GapPhraseAt(i);
    AnsiString t = item.TextAt(i);
    if (kind == 1 || kind == 2)
        return openingParts(kind, g);
    return {g, from(t, g.Length() + 1)};
}
