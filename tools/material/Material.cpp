/*
 * Brings names and text into forms that can be compared and written as Windows-1250. Both MediaKey
 * overloads end in the same lower-cased form, so a source file's name and an archive entry's name
 * can be compared as plain strings. Nfc runs before any conversion here, because a letter with a
 * separate combining mark would otherwise not match its single Windows-1250 character.
 */
#include "tools/material/Material.h"

#include <uninorm.h>

#include <cstdlib>

#include "platform/text/Casing.h"
#include "platform/text/Cp1250.h"

namespace material {

std::optional<MediaKind> KindOfExtension(std::string_view ext)
{
    std::string e;
    // Only A to Z are folded, so the result does not depend on the locale.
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

// Works on Windows-1250 bytes, one per character, and returns UTF-8: "Duży_Kot" gives "duży kot".
std::string MediaKey(const AnsiString& name)
{
    std::string key = AnsiLowerCase(name).str();
    for (char& c : key)
        if (c == '_')
            c = ' ';
    return AnsiToUtf8(key);
}

std::string Nfc(std::string_view utf8)
{
    std::size_t length = 0;
    uint8_t* composed = u8_normalize(UNINORM_NFC, reinterpret_cast<const uint8_t*>(utf8.data()), utf8.size(), nullptr,
                                     &length);
    if (!composed)
        return std::string(utf8);  // not UTF-8: left for the checks to name
    std::string out(reinterpret_cast<const char*>(composed), length);
    // With no result buffer passed in, u8_normalize allocates one with malloc, and the caller has
    // to free it.
    std::free(composed);
    return out;
}

std::string MediaKey(std::string_view utf8Name)
{
    std::string name = Nfc(utf8Name);
    if (!IsRepresentable(name))
        return {};
    return MediaKey(Utf8ToAnsi(name));
}

AnsiString ToAnsi(std::string_view text, const std::string& what)
{
    std::string composed = Nfc(text);
    std::string_view from = composed;
    std::size_t i = 0;
    while (i < from.size()) {
        std::size_t at = i;
        // DecodeUtf8 moves i past the character, so at to i spans exactly the bytes the message
        // quotes.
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
