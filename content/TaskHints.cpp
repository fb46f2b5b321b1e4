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

// The parts of a hint that opens a phrase: its first letter (FirstLetter) or all of it
// (FirstSyllable), then "..." when it shows anything.
std::vector<AnsiString> openingParts(HintKind kind, const AnsiString& g)
{
    AnsiString shown = kind == HintKind::FirstLetter ? FirstLetterOf(g) : g;
    return {shown, shown.IsEmpty() ? AnsiString() : AnsiString("...")};
}

} // namespace

AnsiString CThisCwiczenie::CaptionHint(HintKind kind) const
{
    AnsiString name = item.NameAt(0);
    switch (kind) {
    case HintKind::None:
        return "  ";
    case HintKind::FirstLetter:
        return withBlanks(FirstLetterOf(name), name.Length() - 1);
    case HintKind::FirstSyllable: {
        AnsiString hint = FirstSyllableHint(name);
        return withBlanks(hint, name.Length() - hint.Length());
    }
    case HintKind::WholeName:
        return name;
    default:
        return {};
    }
}

std::vector<AnsiString> CThisCwiczenie::GapPhraseParts(HintKind kind, int i) const
{
    if (kind == HintKind::None)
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
        case HintKind::FirstLetter:
            return {FirstLetterOf(before), "...", " " + FirstLetterOf(after), "..."};
        case HintKind::FirstSyllable:
            return {before, "...", " " + after, "..."};
        default:
            return {before, b - f > 0 ? p.SubString(f, b - f) : AnsiString(), " " + after,
                    from(p, c + b - f - 4)};
        }
    }

    if (kind == HintKind::FirstLetter || kind == HintKind::FirstSyllable)
        return openingParts(kind, g);
    return {g, from(p, c + 1)};
}

std::vector<AnsiString> CThisCwiczenie::OpenPhraseParts(int i) const
{
    std::vector<AnsiString> parts = GapPhraseParts(HintKind::WholeName, i);
    // The pieces at odd positions hold what the gap form leaves out: the hidden word where the
    // gap opens the phrase, or where it closes it, or the letters hidden without a gap.
    for (std::size_t k = 1; k < parts.size(); k += 2)
        if (!parts[k].IsEmpty())
            parts[k] = "...";
    return parts;
}

std::vector<AnsiString> CThisCwiczenie::TextParts(HintKind kind, int i) const
{
    if (kind == HintKind::None)
        return {};
    AnsiString g = item.GapPhraseAt(i);
    AnsiString t = item.TextAt(i);
    if (kind == HintKind::FirstLetter || kind == HintKind::FirstSyllable)
        return openingParts(kind, g);
    return {g, from(t, g.Length() + 1)};
}
