/*
 * Converts text between UTF-8 and Windows-1250 at run time, one character at a time, on top of the
 * constexpr helpers that also convert the literals. Each loop over UTF-8 relies on DecodeUtf8 to
 * advance the index, by at least one byte even on malformed input, so it ends.
 */
#include "platform/text/Cp1250.h"

AnsiString Utf8ToAnsi(std::string_view utf8)
{
    std::string out;
    out.reserve(utf8.size());
    std::size_t i = 0;
    while (i < utf8.size()) {
        // Malformed input decodes to U+FFFD, which has no byte, so it becomes "?" as well.
        int b = cp1250::ByteOf(cp1250::DecodeUtf8(utf8, i));
        out.push_back(b < 0 ? '?' : static_cast<char>(b));
    }
    return AnsiString(std::string_view(out));
}

std::string AnsiToUtf8(std::string_view ansi)
{
    std::string out;
    out.reserve(ansi.size() + ansi.size() / 4);
    for (char c : ansi) {
        char32_t cp = cp1250::CodePointOf(static_cast<unsigned char>(c));
        // CodePointOf gives 0 for an unassigned byte; only a real NUL byte may stay 0.
        if (cp == 0 && c != '\0')
            cp = U'?';
        if (cp < 0x80) {
            out.push_back(static_cast<char>(cp));
        } else if (cp < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else {
            // Three bytes are enough, because the table holds nothing above U+FFFF: 0x20AC becomes
            // E2 82 AC.
            out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        }
    }
    return out;
}

AnsiString TypedToAnsi(std::string_view utf8, int& lost)
{
    std::string bytes;
    lost = 0;
    std::size_t i = 0;
    while (i < utf8.size()) {
        char32_t cp = cp1250::DecodeUtf8(utf8, i);
        int b = cp1250::ByteOf(cp);
        // Control characters and malformed sequences are dropped without being counted.
        if (b < 0 && cp >= 0x20 && cp != 0xFFFD)
            ++lost;
        else if (b >= 0x20 && b != 0x7F)
            bytes.push_back(static_cast<char>(b));
    }
    return AnsiString(std::string_view(bytes));
}

bool IsRepresentable(std::string_view utf8)
{
    std::size_t i = 0;
    while (i < utf8.size()) {
        char32_t cp = cp1250::DecodeUtf8(utf8, i);
        if (cp == 0xFFFD || cp1250::ByteOf(cp) < 0)
            return false;
    }
    return true;
}
