#pragma once
// Windows-1250 <-> Unicode. The module's texts are Windows-1250 bytes; UTF-8 exists only at the
// edges (source literals, font rendering, terminal and JSON output, command-line file names).
//
// "Proszę"_a is a `const char*` to the Windows-1250 bytes of a UTF-8 source literal, converted at
// compile time; a character the code page cannot hold is a compile error.

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/text/AnsiString.h"

namespace cp1250 {

// Unicode code points of the bytes 0x80..0xFF; 0 marks the five unassigned bytes.
inline constexpr char32_t kHigh[128] = {
    0x20AC, 0x0000, 0x201A, 0x0000, 0x201E, 0x2026, 0x2020, 0x2021, 0x0000, 0x2030, 0x0160, 0x2039, 0x015A, 0x0164, 0x017D, 0x0179,
    0x0000, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x0000, 0x2122, 0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A,
    0x00A0, 0x02C7, 0x02D8, 0x0141, 0x00A4, 0x0104, 0x00A6, 0x00A7, 0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B,
    0x00B0, 0x00B1, 0x02DB, 0x0142, 0x00B4, 0x00B5, 0x00B6, 0x00B7, 0x00B8, 0x0105, 0x015F, 0x00BB, 0x013D, 0x02DD, 0x013E, 0x017C,
    0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7, 0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E,
    0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7, 0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF,
    0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7, 0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F,
    0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7, 0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9,
};

// The byte for a code point, or -1 when the code page has none.
constexpr int ByteOf(char32_t cp)
{
    if (cp < 0x80)
        return static_cast<int>(cp);
    for (int i = 0; i < 128; ++i)
        if (kHigh[i] == cp && cp != 0)
            return 0x80 + i;
    return -1;
}

// The code point of a byte (0 for the five unassigned bytes).
constexpr char32_t CodePointOf(unsigned char b) { return b < 0x80 ? b : kHigh[b - 0x80]; }

// Decodes one UTF-8 sequence at s[i]; advances i. Malformed input yields U+FFFD.
constexpr char32_t DecodeUtf8(std::string_view s, std::size_t& i)
{
    auto b = static_cast<unsigned char>(s[i++]);
    if (b < 0x80)
        return b;
    int extra = b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : b >= 0xC0 ? 1 : -1;
    if (extra < 0)
        return 0xFFFD;
    char32_t cp = b & (0x3F >> extra);
    for (int k = 0; k < extra; ++k) {
        if (i >= s.size() || (static_cast<unsigned char>(s[i]) & 0xC0) != 0x80)
            return 0xFFFD;
        cp = (cp << 6) | (static_cast<unsigned char>(s[i++]) & 0x3F);
    }
    return cp;
}

template <std::size_t N>
struct Utf8Literal {
    char chars[N]{};
    constexpr Utf8Literal(const char (&s)[N])
    {
        for (std::size_t i = 0; i < N; ++i)
            chars[i] = s[i];
    }
};

template <std::size_t N>
struct Converted {
    char chars[N]{};
};

template <Utf8Literal S>
consteval auto Convert()
{
    constexpr std::size_t n = sizeof(S.chars);
    Converted<n> out;
    std::string_view in(S.chars, n - 1);
    std::size_t i = 0, o = 0;
    while (i < in.size()) {
        int b = ByteOf(DecodeUtf8(in, i));
        if (b < 0)
            throw "character not representable in Windows-1250";
        out.chars[o++] = static_cast<char>(b);
    }
    return out;
}

template <Utf8Literal S>
inline constexpr auto kConverted = Convert<S>();

} // namespace cp1250

template <cp1250::Utf8Literal S>
constexpr const char* operator""_a()
{
    return cp1250::kConverted<S>.chars;
}

// Run-time conversions at the edges. A character the code page has no byte for becomes "?".
AnsiString Utf8ToAnsi(std::string_view utf8);
std::string AnsiToUtf8(std::string_view ansi);
inline std::string AnsiToUtf8(const AnsiString& s) { return AnsiToUtf8(s.view()); }
// True when every character of the UTF-8 text has a Windows-1250 byte.
bool IsRepresentable(std::string_view utf8);
// Typed UTF-8 text in Windows-1250: control characters are left out, and so are characters the
// code page has no byte for, which `lost` counts (an edit cannot hold them: its owner may say so).
AnsiString TypedToAnsi(std::string_view utf8, int& lost);
