#pragma once
// Turning a therapist's files into entries the module plays and shows, with the Debian tools
// made for each job, and a cache of the results keyed by the bytes converted:
//
//   photograph  JPEG, PNG, WebP (ImageMagick), HEIC (heif-convert first): turned upright by its
//               EXIF orientation, fitted into kPhotoBox, every metadata field stripped, saved as
//               a baseline JPEG
//   recording   WAV, MP3, OGG, M4A ... decoded by ffmpeg, silence at both ends trimmed by sox,
//               brought to one loudness (EBU R128, measured by ffmpeg) by a single gain that
//               keeps the peaks below -1 dBTP: a 16-bit PCM wave, mono, kSampleRate
//   bitmap      a 24-bit Windows bitmap (ImageMagick)
//   speech      words said by espeak-ng's Polish voice, then treated as a recording
//
// A file this converter made, given to it again, is taken as it is (the cache knows it), so
// material copied out of a built archive is never converted twice.

#include <mutex>
#include <string>

#include "tools/material/Material.h"

namespace material {

// The largest photograph: the picture view of the training screen is a third of the screen's
// width, so this serves screens up to 3072 pixels wide without enlarging the picture.
inline constexpr int kPhotoMaxWidth = 1024;
inline constexpr int kPhotoMaxHeight = 768;
inline constexpr int kSampleRate = 22050;
inline constexpr int kJpegQuality = 90;

class Converter {
public:
    // `cache`: the folder of converted files (created when missing). `scratch`: a folder for
    // the work files of conversions.
    Converter(fs::path cache, fs::path scratch);

    // The converted file in the cache: found there or made now. Throws MaterialError naming
    // `source` and what went wrong. Safe to call from several threads at once.
    fs::path Convert(const fs::path& source, MediaKind kind);
    fs::path Speak(const std::string& wordsUtf8);

    // Conversions made (not found in the cache) so far.
    int Made() const { return made_; }

private:
    fs::path cached(const std::string& what, const std::string& bytes, const char* ext);
    fs::path work();
    fs::path store(const fs::path& made, const fs::path& at, const char* ext, const std::string& what);
    void photo(const fs::path& in, const std::string& ext, const fs::path& out, const fs::path& dir, const fs::path& shown);
    void recording(const fs::path& in, const std::string& ext, const fs::path& out, const fs::path& shown);
    void bitmap(const fs::path& in, const fs::path& out, const fs::path& shown);

    fs::path cache_, scratch_;
    std::mutex mutex_;
    std::string versions_;
    int jobs_ = 0;
    int made_ = 0;
};

} // namespace material
