#pragma once
// What a file really holds, told by its first bytes rather than by its name: a PNG saved as
// .jpg or an MP4 saved as .aac is decoded as what it is, and a file that is no photograph or
// recording at all is named as what it is.

#include <optional>
#include <string>
#include <string_view>

#include "tools/material/Material.h"

namespace material {

enum class MediaFormat {
    Jpeg, Png, Webp, Heic, Bmp,          // photographs and bitmaps the tools read
    Wave, Mp3, Ogg, Flac, Mp4, Aac,      // recordings the tools read (Mp4: M4A and other MP4)
    Gif, Tiff, Pdf, Zip, Text, Unknown,  // none of them
};

struct Sniffed {
    MediaFormat format = MediaFormat::Unknown;
    std::optional<MediaKind> kind;  // the kind it can become; none for the formats that are neither
    const char* name = "";          // in words: "a PNG picture", "an MP4 (M4A) recording"
    const char* decoder = "";       // what reads it: ImageMagick's coder or ffmpeg's demuxer
};

Sniffed SniffMedia(std::string_view bytes);

// Whether a JPEG, PNG or WebP holds an embedded ICC colour profile.
bool HasColourProfile(std::string_view bytes, MediaFormat format);

} // namespace material
