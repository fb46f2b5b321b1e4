#include "host/Patients.h"

#include <vector>

#include "host/UnicodeNfc.h"
#include "platform/text/Casing.h"
#include "platform/text/Cp1250.h"

namespace {

// The letter a Windows-1250 byte sorts as: a rank in the Polish alphabet (a ą b c ć ... z ź ż)
// with the accents of other languages on their base letter; 0 for a byte that is no letter.
// `accent` tells apart letters of one rank (ä from a).
int LetterRank(unsigned char lower, int& accent)
{
    static const char* const kAlphabet[] = {
        "a\xe1\xe2\xe3\xe4",  "\xb9",   "b",     "c\xe7",   "\xe6",       "d\xef\xf0", "e\xe9\xeb\xec",
        "\xea",               "f",      "g",     "h",       "i\xed\xee",  "j",         "k",
        "l\xbe\xe5",          "\xb3",   "m",     "n\xf2",   "\xf1",       "o\xf4\xf5\xf6", "\xf3",
        "p",                  "q",      "r\xe0\xf8", "s\x9a\xba", "\x9c", "t\x9d\xfe", "u\xf9\xfa\xfb\xfc",
        "v",                  "w",      "x",     "y\xfd",   "z\x9e",      "\x9f",      "\xbf",
    };
    int rank = 1;
    for (const char* letters : kAlphabet) {
        for (int k = 0; letters[k]; ++k)
            if (static_cast<unsigned char>(letters[k]) == lower) {
                accent = k;
                return rank;
            }
        ++rank;
    }
    accent = 0;
    return 0;
}

// The sort keys of a name: first the letters' ranks (blanks, then other signs, then digits, then
// letters), then the accents, then the letter case.
struct SortKey {
    std::vector<int> primary, accents, cases;
};

SortKey KeyOf(const std::string& utf8)
{
    SortKey key;
    AnsiString ansi = Utf8ToAnsi(utf8);
    for (char ch : ansi.view()) {
        auto b = static_cast<unsigned char>(ch);
        auto lower = static_cast<unsigned char>(AnsiLowerChar(ch));
        int accent = 0;
        int rank = LetterRank(lower, accent);
        int weight;
        if (rank > 0)
            weight = 1000 + rank;
        else if (b >= '0' && b <= '9')
            weight = 500 + (b - '0');
        else if (b == ' ')
            weight = 1;
        else
            weight = 10 + b;
        key.primary.push_back(weight);
        key.accents.push_back(accent);
        key.cases.push_back(lower != b ? 1 : 0);
    }
    return key;
}

// A blank of any kind: what a name's words are separated by, however it was typed or pasted.
bool IsBlank(char32_t cp)
{
    return cp == ' ' || cp == '\t' || cp == 0xA0 || cp == 0x1680 || (cp >= 0x2000 && cp <= 0x200A) || cp == 0x202F ||
           cp == 0x205F || cp == 0x3000;
}

// A character that shows nothing (or only sometimes): two names that differ by one look the same.
bool IsInvisible(char32_t cp)
{
    return cp == 0xAD || cp == 0x34F || cp == 0x61C || cp == 0x115F || cp == 0x1160 || cp == 0x17B4 ||
           cp == 0x17B5 || (cp >= 0x180B && cp <= 0x180F) || (cp >= 0x200B && cp <= 0x200F) ||
           (cp >= 0x202A && cp <= 0x202E) || (cp >= 0x2060 && cp <= 0x206F) || cp == 0x3164 ||
           (cp >= 0xFE00 && cp <= 0xFE0F) || cp == 0xFEFF || cp == 0xFFA0 || (cp >= 0xFFF0 && cp <= 0xFFFB);
}

void AppendUtf8(std::string& out, char32_t cp)
{
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

} // namespace

bool PolishLess(const std::string& a, const std::string& b)
{
    SortKey ka = KeyOf(a), kb = KeyOf(b);
    if (ka.primary != kb.primary)
        return ka.primary < kb.primary;
    if (ka.accents != kb.accents)
        return ka.accents < kb.accents;
    if (ka.cases != kb.cases)
        return ka.cases < kb.cases;
    return a < b;
}

bool CheckName(const std::string& typed, std::string& shown, std::string& error)
{
    shown.clear();
    std::string nfc;
    if (!ToNfc(typed, nfc)) {
        error = kNotShownReason;
        return false;
    }
    // Blanks of every kind as one space, none at either end.
    int length = 0;
    bool blank = false;
    for (std::size_t i = 0; i < nfc.size();) {
        char32_t cp = cp1250::DecodeUtf8(nfc, i);
        if (IsBlank(cp)) {
            blank = !shown.empty();
            continue;
        }
        if (cp < 0x20 || (cp >= 0x7F && cp < 0xA0) || cp == 0x2028 || cp == 0x2029) {
            error = "Imię i nazwisko nie może zawierać znaków sterujących.";
            return false;
        }
        if (IsInvisible(cp)) {
            error = "Imię i nazwisko zawiera niewidoczne znaki (na przykład miękki dywiz); wpisz je jeszcze raz.";
            return false;
        }
        if (blank) {
            shown += ' ';
            ++length;
            blank = false;
        }
        AppendUtf8(shown, cp);
        ++length;
    }
    if (shown.empty()) {
        error = "Podaj imię i nazwisko pacjenta.";
        return false;
    }
    if (!IsRepresentable(shown)) {
        error = kNotShownReason;
        return false;
    }
    if (length > kMaxNameLength) {
        error = "Imię i nazwisko może mieć najwyżej " + std::to_string(kMaxNameLength) + " znaków.";
        return false;
    }
    // The window's own entries of the patients' list are in parentheses ("(bez pacjenta)") or
    // end in an ellipsis ("Nowy pacjent..."): a patient's name looks like neither.
    std::string key = NameKey(shown);
    bool bracketed = key.front() == '(' && key.back() == ')';
    bool ellipsis = key.size() >= 3 && (key.ends_with("...") || key.ends_with("\xE2\x80\xA6"));
    if (bracketed || ellipsis || key == "bez pacjenta" || key == "nowy pacjent") {
        error = "„" + shown + "” wygląda jak pozycja listy pacjentów; podaj imię i nazwisko.";
        return false;
    }
    return true;
}

std::string NameKey(const std::string& shown)
{
    return AnsiToUtf8(AnsiLowerCase(Utf8ToAnsi(shown)));
}
