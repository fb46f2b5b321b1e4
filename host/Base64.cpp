/*
 * Three bytes become four characters of six bits each and back, with the last group padded by "="
 * when bytes are missing.
 */
#include "host/Base64.h"

namespace {
constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

int ValueOf(char c)
{
    if (c >= 'A' && c <= 'Z')
        return c - 'A';
    if (c >= 'a' && c <= 'z')
        return c - 'a' + 26;
    if (c >= '0' && c <= '9')
        return c - '0' + 52;
    return c == '+' ? 62 : c == '/' ? 63 : -1;
}
} // namespace

// The one byte "M" (0x4D) makes the group 0x4D0000, whose top sextets are 19 and 16, so the text
// is "TQ==".
std::string Base64(std::string_view bytes)
{
    std::string text;
    text.reserve((bytes.size() + 2) / 3 * 4);
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        std::size_t n = bytes.size() - i < 3 ? bytes.size() - i : 3;
        unsigned group = static_cast<unsigned char>(bytes[i]) << 16;
        if (n > 1)
            group |= static_cast<unsigned char>(bytes[i + 1]) << 8;
        if (n > 2)
            group |= static_cast<unsigned char>(bytes[i + 2]);
        text += kAlphabet[(group >> 18) & 63];
        text += kAlphabet[(group >> 12) & 63];
        text += n > 1 ? kAlphabet[(group >> 6) & 63] : '=';
        text += n > 2 ? kAlphabet[group & 63] : '=';
    }
    return text;
}

// On false, `bytes` may still hold the groups decoded before the bad one.
bool OfBase64(std::string_view text, std::string& bytes)
{
    bytes.clear();
    if (text.size() % 4)
        return false;
    bytes.reserve(text.size() / 4 * 3);
    for (std::size_t i = 0; i < text.size(); i += 4) {
        bool last = i + 4 == text.size();
        // Only the last group may be padded; an "=" in an earlier one gets -1 from ValueOf and
        // fails.
        int pad = last ? (text[i + 3] == '=') + (text[i + 2] == '=') : 0;
        // Refuses "=" followed by another character, as in "TQ=x".
        if (pad == 1 && text[i + 2] == '=')
            return false;
        unsigned group = 0;
        for (int k = 0; k < 4; ++k) {
            // Padding counts as zero bits, so the shifts below stay the same for every group.
            int v = k >= 4 - pad ? 0 : ValueOf(text[i + k]);
            if (v < 0)
                return false;
            group = group << 6 | static_cast<unsigned>(v);
        }
        bytes += static_cast<char>(group >> 16);
        if (pad < 2)
            bytes += static_cast<char>(group >> 8 & 255);
        if (pad < 1)
            bytes += static_cast<char>(group & 255);
    }
    return true;
}
