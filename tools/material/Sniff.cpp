/*
 * Tells a file's format from its leading bytes, and walks the container of a picture to find a
 * colour profile without decoding it. SniffMedia returns at the first signature that fits and
 * judges whether the content is text only when none does. The small readers answer false or 0
 * beyond the end, so short input needs few length tests of its own. HasColourProfile relies on the
 * format it is given and does not check it.
 */
#include "tools/material/Sniff.h"

#include <cstdint>

namespace material {

namespace {

bool at(std::string_view bytes, std::size_t offset, std::string_view magic)
{
    // The length is tested first because substr throws when the offset lies past the end.
    return bytes.size() >= offset + magic.size() && bytes.substr(offset, magic.size()) == magic;
}

unsigned byte(std::string_view bytes, std::size_t i)
{
    // Without the cast, a byte such as 0xFF could be negative as a char and become a huge unsigned
    // number.
    return i < bytes.size() ? static_cast<unsigned char>(bytes[i]) : 0u;
}

std::uint32_t bigEndian32(std::string_view b, std::size_t i)
{
    return byte(b, i) << 24 | byte(b, i + 1) << 16 | byte(b, i + 2) << 8 | byte(b, i + 3);
}

} // namespace

Sniffed SniffMedia(std::string_view b)
{
    using F = MediaFormat;
    const auto photo = MediaKind::Photo, recording = MediaKind::Recording;
    if (at(b, 0, "\xFF\xD8\xFF"))
        return {F::Jpeg, photo, "a JPEG picture", "jpeg"};
    if (at(b, 0, "\x89PNG\r\n\x1A\n"))
        return {F::Png, photo, "a PNG picture", "png"};
    if (at(b, 0, "RIFF") && at(b, 8, "WEBP"))
        return {F::Webp, photo, "a WebP picture", "webp"};
    if (at(b, 0, "RIFF") && at(b, 8, "WAVE"))
        return {F::Wave, recording, "a WAV recording", "wav"};
    if (at(b, 0, "BM"))
        return {F::Bmp, MediaKind::Bitmap, "a Windows bitmap", "bmp"};
    if (at(b, 4, "ftyp")) {
        // The match above proves at least 8 bytes, so substr cannot throw; a file that ends there
        // has an empty brand and counts as MP4.
        std::string_view brand = b.substr(8, 4);
        for (std::string_view heif : {"heic", "heix", "hevc", "hevx", "heim", "heis", "mif1", "msf1"})
            if (brand == heif)
                return {F::Heic, photo, "a HEIC picture", "heic"};
        return {F::Mp4, recording, "an MP4 (M4A) recording", "mov"};
    }
    if (at(b, 0, "OggS"))
        return {F::Ogg, recording, "an Ogg recording", "ogg"};
    if (at(b, 0, "fLaC"))
        return {F::Flac, recording, "a FLAC recording", "flac"};
    // The mask keeps the sync bits and the layer: 0xFB & 0xE6 is 0xE2, layer III, while the 0xF1
    // of an AAC stream gives 0xE0 and goes on to the next test.
    if (at(b, 0, "ID3") || (byte(b, 0) == 0xFF && (byte(b, 1) & 0xE6) == 0xE2))
        return {F::Mp3, recording, "an MP3 recording", "mp3"};
    if (byte(b, 0) == 0xFF && (byte(b, 1) & 0xF6) == 0xF0)
        return {F::Aac, recording, "an AAC recording", "aac"};
    if (at(b, 0, "GIF8"))
        return {F::Gif, std::nullopt, "a GIF picture", ""};
    // "MM\0*" needs its length spelled out, or the view would end at the zero byte and match "MM"
    // alone.
    if (at(b, 0, "II*\0") || at(b, 0, std::string_view("MM\0*", 4)))
        return {F::Tiff, std::nullopt, "a TIFF picture", ""};
    if (at(b, 0, "%PDF"))
        return {F::Pdf, std::nullopt, "a PDF document", ""};
    if (at(b, 0, "PK\x03\x04"))
        return {F::Zip, std::nullopt, "a ZIP archive (a document or a packed folder)", ""};
    // Has to precede the text test, which finds nothing to object to in an empty file.
    if (b.empty())
        return {F::Unknown, std::nullopt, "an empty file", ""};
    bool text = true;
    // Control characters other than 0x09 to 0x0D rule text out. Bytes from 0x80 up are allowed, so
    // both UTF-8 and Windows-1250 pass.
    for (std::size_t i = 0; i < b.size() && i < 512; ++i)
        if (byte(b, i) < 0x09 || (byte(b, i) > 0x0D && byte(b, i) < 0x20))
            text = false;
    if (text)
        return {F::Text, std::nullopt, "a text file", ""};
    return {F::Unknown, std::nullopt, "of no kind this tool reads", ""};
}

bool HasColourProfile(std::string_view b, MediaFormat format)
{
    switch (format) {
    case MediaFormat::Jpeg:
        // Marker segments up to the start of the scan; the profile rides in APP2.
        for (std::size_t i = 2; i + 4 <= b.size() && byte(b, i) == 0xFF;) {
            unsigned marker = byte(b, i + 1);
            if (marker == 0xDA || marker == 0xD9)
                break;
            std::size_t length = byte(b, i + 2) << 8 | byte(b, i + 3);
            if (marker == 0xE2 && at(b, i + 4, std::string_view("ICC_PROFILE\0", 12)))
                return true;
            // The length counts its own two bytes, so less than 2 is malformed and ends the walk.
            // A length of 16 moves on by 18, marker included.
            if (length < 2)
                break;
            i += 2 + length;
        }
        return false;
    case MediaFormat::Png:
        for (std::size_t i = 8; i + 8 <= b.size();) {
            std::uint32_t length = bigEndian32(b, i);
            if (at(b, i + 4, "iCCP"))
                return true;
            if (at(b, i + 4, "IDAT"))
                break;
            // A chunk is its data plus 12 bytes of length, type and checksum: a header chunk of 13
            // takes the walk from 8 to 33. iCCP has to precede IDAT, which is why the walk may
            // stop there.
            i += 12 + std::size_t(length);
        }
        return false;
    // Byte 20 follows the 12 bytes of the RIFF header and the 8 of the chunk's own.
    case MediaFormat::Webp:
        // The extended header's flags say whether an ICCP chunk follows.
        return at(b, 12, "VP8X") && (byte(b, 20) & 0x20) != 0;
    default:
        return false;
    }
}

} // namespace material
