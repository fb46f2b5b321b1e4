/*
 * Maps single bytes and whole strings between small and capital letters through two 256-entry
 * tables. The tables are computed at compile time, so the functions work even while other static
 * objects are still being constructed. The character functions index a table directly, while the
 * string functions pass theirs to one shared loop that edits a copy.
 */
#include "platform/text/Casing.h"

#include <array>

namespace {

// Capital/small pairs of Windows-1250 above ASCII.
constexpr unsigned char kPairs[][2] = {
    {0x8A, 0x9A}, {0x8C, 0x9C}, {0x8D, 0x9D}, {0x8E, 0x9E}, {0x8F, 0x9F}, // Š Ś Ť Ž Ź
    {0xA3, 0xB3}, {0xA5, 0xB9}, {0xAA, 0xBA}, {0xAF, 0xBF}, {0xBC, 0xBE}, // Ł Ą Ş Ż Ľ
};

struct Tables {
    std::array<unsigned char, 256> lower{}, upper{};
    constexpr Tables()
    {
        // Start from the identity, so that a byte without a pair maps to itself.
        for (int i = 0; i < 256; ++i)
            lower[i] = upper[i] = static_cast<unsigned char>(i);
        for (int c = 'A'; c <= 'Z'; ++c) {
            lower[c] = static_cast<unsigned char>(c + 32);
            upper[c + 32] = static_cast<unsigned char>(c);
        }
        for (auto& p : kPairs) {
            lower[p[0]] = p[1];
            upper[p[1]] = p[0];
        }
        // 0xC0..0xDE pair with 0xE0..0xFE, except the multiplication and division signs.
        for (int c = 0xC0; c <= 0xDE; ++c) {
            if (c == 0xD7)
                continue;
            lower[c] = static_cast<unsigned char>(c + 32);
            upper[c + 32] = static_cast<unsigned char>(c);
        }
    }
};

constexpr Tables kTables;

AnsiString mapped(const AnsiString& s, const std::array<unsigned char, 256>& table)
{
    // The copy shares its buffer until the first SetAt, so a text already in the wanted case comes
    // back without a new buffer.
    AnsiString r = s;
    for (int i = 1; i <= r.Length(); ++i) {
        char c = r.data()[i - 1];
        char m = static_cast<char>(table[static_cast<unsigned char>(c)]);
        if (m != c)
            r.SetAt(i, m);
    }
    return r;
}

} // namespace

char AnsiLowerChar(char c) noexcept { return static_cast<char>(kTables.lower[static_cast<unsigned char>(c)]); }
char AnsiUpperChar(char c) noexcept { return static_cast<char>(kTables.upper[static_cast<unsigned char>(c)]); }
AnsiString AnsiLowerCase(const AnsiString& s) { return mapped(s, kTables.lower); }
AnsiString AnsiUpperCase(const AnsiString& s) { return mapped(s, kTables.upper); }

bool IsAnsiLetter(char c) noexcept
{
    // The unsigned cast keeps bytes from 0x80 up from becoming negative indexes where char is
    // signed. ß (0xDF) maps to itself in both tables and so needs its own test.
    auto u = static_cast<unsigned char>(c);
    return kTables.lower[u] != u || kTables.upper[u] != u || u == 0xDF;
}
