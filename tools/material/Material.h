#pragma once
// What the material tool's pieces share: the kinds of media in a therapist's folder, the key by
// which a file in the folder is matched with an entry of the archive, and the error type.

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/text/AnsiString.h"

namespace material {

namespace fs = std::filesystem;

// A fault in the user's input or in a conversion; the message names the file and what is wrong.
class MaterialError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class MediaKind { Photo, Recording, Bitmap };

// The kind of a file by its extension (any case, with the dot): photographs .jpg .jpeg .png
// .webp .heic .heif, recordings .wav .mp3 .ogg .oga .opus .m4a .aac .flac, bitmaps .bmp.
std::optional<MediaKind> KindOfExtension(std::string_view ext);

// UTF-8 text in its composed form (NFC): a letter typed as a base letter and a combining mark
// (as a Mac writes file names and some keyboards type) becomes the one letter it stands for.
// Bytes that are not UTF-8 are returned as they are.
std::string Nfc(std::string_view utf8);

// The key that matches a file with the entry it becomes: its name without the extension (UTF-8,
// in NFC), lower-cased in Windows-1250, "_" read as a blank (the scenario's own way of writing
// one). Empty when the name has no Windows-1250 form.
std::string MediaKey(std::string_view utf8Name);
// The same for a Windows-1250 name.
std::string MediaKey(const AnsiString& name);

// The scenario text's file in a source folder and its entry in the archive.
inline constexpr char kScenarioFile[] = "kwz_Nomiga.txt";

// Converts `text` (UTF-8, composed to NFC first) or throws naming `what` when a character has
// no Windows-1250 form.
AnsiString ToAnsi(std::string_view text, const std::string& what);

} // namespace material
