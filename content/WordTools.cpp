/*
 * Turns raw scenario text into letter hints, syllable hints and phrases with gaps. Characters pass
 * one by one through addChar, which keeps, drops or converts each, and LetterAt and Joined read
 * the resulting letters vector. Syllables take another path: the text is upper-cased, cut into
 * units of a fixed table and measured by where its vowels stand. FirstSyllableHint uses both paths
 * and falls back to the first letter when the syllable is as long as the text.
 */
#include "content/WordTools.h"

#include <array>
#include <string>
#include <string_view>

#include "platform/text/Casing.h"
#include "platform/text/Cp1250.h"

namespace {

// Pairs of letters read as one letter, lower case.
const std::array<std::string_view, 7> kDigraphs = {
    "cz", "sz", "rz", "ch", "dz", "dź"_a, "dż"_a,
};

// Units of the syllable table, upper case.
struct Unit {
    std::string_view text;
    bool vowel;
};

// Row order does not matter, because unitAt compares whole texts and tries the longer length
// first.
const Unit kUnits[] = {
    {"A", true}, {"E", true}, {"I", true}, {"O", true}, {"U", true}, {"Y", true},
    {"Ą"_a, true}, {"Ę"_a, true}, {"Ó"_a, true},
    {"IA", true}, {"IE", true}, {"IO", true}, {"IU", true},
    {"IĄ"_a, true}, {"IĘ"_a, true}, {"IÓ"_a, true}, {"AU", true},
    {"B", false}, {"C", false}, {"D", false}, {"F", false}, {"G", false}, {"H", false},
    {"J", false}, {"K", false}, {"L", false}, {"Ł"_a, false}, {"M", false}, {"N", false},
    {"P", false}, {"R", false}, {"S", false}, {"T", false}, {"W", false}, {"Z", false},
    {"Ć"_a, false}, {"Ń"_a, false}, {"Ś"_a, false}, {"Ż"_a, false}, {"Ź"_a, false},
    {"CZ", false}, {"DZ", false}, {"DŻ"_a, false}, {"DŹ"_a, false},
    {"CH", false}, {"SZ", false}, {"RZ", false},
};
static_assert(sizeof(kUnits) / sizeof(kUnits[0]) == 47);

// The unit that starts at pos of the upper-cased text; a two-character unit wins over a
// one-character one. Null when none matches.
const Unit* unitAt(std::string_view upper, std::size_t pos)
{
    // Length two goes first so that "SZ" is one consonant and not S and Z, which would change the
    // consonant count in FirstSyllableOf. At the last character only length one still fits.
    for (std::size_t len : {std::size_t{2}, std::size_t{1}}) {
        if (pos + len > upper.size())
            continue;
        std::string_view piece = upper.substr(pos, len);
        for (const Unit& u : kUnits)
            if (u.text == piece)
                return &u;
    }
    return nullptr;
}

} // namespace

CLiterowanyWyraz::CLiterowanyWyraz(const AnsiString& text)
{
    for (char c : text.view())
        addChar(c);
    // A snapshot: characters added later through AddCharacter change letters but not this field.
    word = Joined();
}

void CLiterowanyWyraz::AddCharacter(const AnsiString& c)
{
    if (c.IsEmpty())
        return;
    // Only a single character goes through the filter of addChar; a longer text is stored whole as
    // one entry.
    if (c.Length() == 1)
        addChar(c.view()[0]);
    else
        letters.push_back(c);
}

void CLiterowanyWyraz::addChar(char c)
{
    switch (c) {
    case '\0':
        return;
    case '.':
    case '!':
    case '?':
        mark = AnsiString(c);
        return;
    case ',':
    case '(':
    case ')':
    case '/':
    case '|':
        return;
    case '_':
        letters.push_back(AnsiString(' '));
        return;
    default:
        letters.push_back(AnsiString(c));
    }
}

AnsiString CLiterowanyWyraz::LetterAt(int i) const
{
    if (i < 0 || static_cast<std::size_t>(i) >= letters.size())
        return {};
    const AnsiString& here = letters[static_cast<std::size_t>(i)];
    if (static_cast<std::size_t>(i) + 1 < letters.size()) {
        const AnsiString& next = letters[static_cast<std::size_t>(i) + 1];
        // The pair is compared in lower case but returned as written, so "Szum" gives "Sz" at 0.
        // Position 1 then gives "z", since positions count stored letters and not digraphs.
        AnsiString pair = AnsiLowerCase(here) + AnsiLowerCase(next);
        for (std::string_view d : kDigraphs)
            if (pair.view() == d)
                return here + next;
    }
    return here;
}

AnsiString CLiterowanyWyraz::Joined() const
{
    std::string out;
    for (const AnsiString& l : letters)
        out += l.view();
    return AnsiString(std::string_view(out));
}

AnsiString FirstLetterOf(const AnsiString& text) { return CLiterowanyWyraz(text).LetterAt(0); }

AnsiString GapForm(const AnsiString& text)
{
    CLiterowanyWyraz w;
    bool visible = true;
    for (char c : text.view()) {
        if (c == '_') {
            // The gap itself; the "_" then adds the third blank after it.
            w.letters.push_back(AnsiString("...  "));
            visible = true;
            w.AddCharacter(AnsiString(c));
        } else if (c == '|') {
            // Hides what follows until the next underscore, or to the end of the text when none
            // comes. "Mam |kota_." becomes "Mam ", three dots and three blanks; the full stop goes
            // to mark.
            visible = false;
        } else if (visible) {
            w.AddCharacter(AnsiString(c));
        }
    }
    return w.Joined();
}

AnsiString FirstSyllableOf(const AnsiString& text)
{
    std::string_view t = text.view();
    while (!t.empty() && (t.back() == '.' || t.back() == '!' || t.back() == ',' || t.back() == '?'))
        t.remove_suffix(1);
    // Kept in a named variable because upper is a view into it.
    AnsiString upperText = AnsiUpperCase(AnsiString(t));
    std::string_view upper = upperText.view();

    std::vector<const Unit*> units;
    for (std::size_t pos = 0; pos < upper.size();) {
        const Unit* u = unitAt(upper, pos);
        // A character outside the table, such as a blank or a hyphen, ends the run, so only the
        // part before it counts.
        if (!u)
            break;
        units.push_back(u);
        pos += u->text.size();
    }

    // Up to and including the first vowel; one consonant more when at least two stand before
    // the next vowel; the whole run when no second vowel follows.
    std::size_t taken = units.size();
    std::size_t first = 0;
    while (first < units.size() && !units[first]->vowel)
        ++first;
    if (first < units.size()) {
        std::size_t next = first + 1;
        while (next < units.size() && !units[next]->vowel)
            ++next;
        // LAMPA has its vowels at units 1 and 4; the distance 3 exceeds 2, so three units, "LAM",
        // are taken. In MAMA the distance is 2 and "MA" is taken.
        if (next < units.size())
            taken = next - first > 2 ? first + 2 : first + 1;
    }

    std::string out;
    for (std::size_t k = 0; k < taken; ++k)
        out += units[k]->text;
    return AnsiString(std::string_view(out));
}

AnsiString FirstSyllableHint(const AnsiString& text)
{
    AnsiString syllable = FirstSyllableOf(text);
    // Equal lengths mean the syllable covers the whole text: "kot" gives "k", while "mama" gives
    // "ma".
    if (syllable.Length() == text.Length())
        return AnsiLowerCase(FirstLetterOf(text));
    return AnsiLowerCase(syllable);
}
