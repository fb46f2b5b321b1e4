#pragma once
// Turning a therapist's files into entries the module plays and shows, with the Debian tools
// made for each job, and a cache of the results keyed by the bytes converted:
//
//   photograph  JPEG, PNG, WebP (ImageMagick), HEIC (heif-convert first): turned upright by its
//               EXIF orientation, fitted into kPhotoBox, every metadata field stripped, saved as
//               a baseline JPEG; an embedded colour profile is applied first (to sRGB)
//   recording   WAV (sox, or read as it is when it is already mono 16-bit at kSampleRate), MP3,
//               OGG, M4A ... (ffmpeg) decoded in one run of one tool, then trimmed and levelled
//               here (Levelling.h): a 16-bit PCM wave, mono, kSampleRate
//   bitmap      a 24-bit Windows bitmap (ImageMagick)
//   speech      words said by espeak-ng's Polish voice, then treated as a recording
//
// Each file is read by what its bytes are (Sniff.h), whatever its name says. The cache is keyed
// by everything that decides the result: the bytes, the decoder they go to, the version of the
// conversions and of every tool. A file this converter made, given to it again, is taken as it
// is (the cache knows it), so material copied out of a built archive is never converted twice.

#include <mutex>
#include <string>
#include <vector>

#include "tools/material/Levelling.h"
#include "tools/material/Material.h"

namespace material {

// The largest photograph: the picture view of the training screen is a third of the screen's
// width, so this serves screens up to 3072 pixels wide without enlarging the picture.
inline constexpr int kPhotoMaxWidth = 1024;
inline constexpr int kPhotoMaxHeight = 768;
inline constexpr int kJpegQuality = 90;
// A recording longer than this (after trimming) is no single word, and is refused unless the
// build allows long ones.
inline constexpr double kLongestRecording = 10.0;

struct Converted {
    fs::path file;                   // in the cache
    std::vector<std::string> notes;  // warnings about the source, kept with the conversion
};

class Converter {
public:
    // `cache`: the folder of converted files (created when missing). `scratch`: a folder for
    // the work files of conversions. `allowLong`: recordings longer than kLongestRecording pass.
    Converter(fs::path cache, fs::path scratch, bool allowLong = false);

    // The converted file in the cache: found there or made now. Throws MaterialError naming
    // `source`, what is wrong and what to do. Safe to call from several threads at once.
    Converted Convert(const fs::path& source, MediaKind kind);
    Converted Speak(const std::string& wordsUtf8);

    // Conversions made (not found in the cache) so far.
    int Made() const { return made_; }

private:
    fs::path cached(const std::string& what, const std::string& bytes, const char* ext);
    fs::path work();
    Converted store(const fs::path& made, const fs::path& at, const char* ext, const std::string& what,
                    const std::vector<std::string>& notes);
    Converted found(const fs::path& at, const fs::path& shown, MediaKind kind);
    void photo(const fs::path& in, const std::string& decoder, const fs::path& out, const fs::path& dir,
               const fs::path& shown);
    std::vector<std::string> recording(const fs::path& in, const std::string& decoder, const fs::path& out,
                                       const fs::path& shown);
    void bitmap(const fs::path& in, const fs::path& out, const fs::path& shown);

    fs::path cache_, scratch_;
    bool allowLong_ = false;
    std::mutex mutex_;
    std::string versions_;
    int jobs_ = 0;
    int made_ = 0;
};

} // namespace material
