#include "tools/material/Material.h"

#include <array>

#include "platform/text/Casing.h"
#include "platform/text/Cp1250.h"

namespace material {

std::optional<MediaKind> KindOfExtension(std::string_view ext)
{
    std::string e;
    for (char c : ext)
        e += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    for (const char* p : {".jpg", ".jpeg", ".png", ".webp", ".heic", ".heif"})
        if (e == p)
            return MediaKind::Photo;
    for (const char* r : {".wav", ".mp3", ".ogg", ".oga", ".opus", ".m4a", ".aac", ".flac"})
        if (e == r)
            return MediaKind::Recording;
    if (e == ".bmp")
        return MediaKind::Bitmap;
    return std::nullopt;
}

std::string MediaKey(const AnsiString& name)
{
    std::string key = AnsiLowerCase(name).str();
    for (char& c : key)
        if (c == '_')
            c = ' ';
    return AnsiToUtf8(key);
}

namespace {

// The Polish letters written as a base letter and a combining mark, as some systems spell file
// names (decomposed Unicode), in their one-character form.
std::string composedPolish(std::string_view s)
{
    struct Pair {
        char base;
        const char* mark;   // UTF-8 of the combining mark
        const char* letter; // UTF-8 of the composed letter
    };
    static const Pair pairs[] = {
        {'a', "\xCC\xA8", "ą"}, {'e', "\xCC\xA8", "ę"}, {'c', "\xCC\x81", "ć"}, {'n', "\xCC\x81", "ń"},
        {'o', "\xCC\x81", "ó"}, {'s', "\xCC\x81", "ś"}, {'z', "\xCC\x81", "ź"}, {'z', "\xCC\x87", "ż"},
        {'A', "\xCC\xA8", "Ą"}, {'E', "\xCC\xA8", "Ę"}, {'C', "\xCC\x81", "Ć"}, {'N', "\xCC\x81", "Ń"},
        {'O', "\xCC\x81", "Ó"}, {'S', "\xCC\x81", "Ś"}, {'Z', "\xCC\x81", "Ź"}, {'Z', "\xCC\x87", "Ż"},
    };
    std::string out;
    for (std::size_t i = 0; i < s.size(); ++i) {
        bool composed = false;
        for (const Pair& p : pairs)
            if (s[i] == p.base && s.substr(i + 1, 2) == p.mark) {
                out += p.letter;
                i += 2;
                composed = true;
                break;
            }
        if (!composed)
            out += s[i];
    }
    return out;
}

} // namespace

std::string MediaKey(std::string_view utf8Name)
{
    std::string name = composedPolish(utf8Name);
    if (!IsRepresentable(name))
        return {};
    return MediaKey(Utf8ToAnsi(name));
}

AnsiString ToAnsi(std::string_view from, const std::string& what)
{
    std::size_t i = 0;
    while (i < from.size()) {
        std::size_t at = i;
        char32_t cp = cp1250::DecodeUtf8(from, i);
        if (cp == 0xFFFD)
            throw MaterialError(what + ": not UTF-8 text");
        if (cp1250::ByteOf(cp) < 0)
            throw MaterialError(what + ": '" + std::string(from.substr(at, i - at)) +
                                "' has no Windows-1250 form");
    }
    return Utf8ToAnsi(from);
}

} // namespace material
