#pragma once
// The resource archive reader. An archive is one file: a signed 32-bit entry count at offset 0,
// then the directory (entries back to back), then the data anywhere in the file. One directory
// entry, all integers 32-bit little-endian:
//
//   +0       4 bytes   not interpreted (skipped)
//   +4       n bytes   name, Windows-1250, up to the first zero byte
//   +4+n     1 byte    zero terminator
//   +5+n     4 bytes   data offset from the start of the file (unsigned)
//   +9+n     4 bytes   data size (signed)
//   +13+n    4 bytes   type; only the lowest byte counts
//
// so an entry takes n + 17 bytes. The header and directory lie within the first 256 KiB.
// Names are keys (backslash-separated paths that refer to nothing on disk) and are matched
// without regard to letter case: both the stored names and the names asked for are lower-cased.
//
// A reader opens its file once, keeps it open for its whole life and reads an entry's bytes on
// demand with one seek and one read. Damaged directories never make it read past the bytes it
// read: parsing stops at the first entry that does not fit, keeping the entries before it.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/sys/BinaryFile.h"
#include "platform/text/AnsiString.h"
#include "resdat/LoadResult.h"

// Type codes of an entry (the lowest byte of its type field).
enum : std::uint8_t {
    kResTypeText = 1,
    kResTypeJpeg = 2,
    kResTypeWave = 3,
    kResTypeBitmap = 4,
    kResTypeUnknown = 255,  // not stated: derived from the name's extension when read
};

// The header and the whole directory lie within this many bytes from the start of the file.
inline constexpr std::size_t kResDirectoryLimit = 262144;
// Bytes a directory entry takes besides its name.
inline constexpr std::size_t kResEntryOverhead = 17;

// One directory entry in memory.
struct FILEENTRY {
    AnsiString name;     // the stored name, lower-cased
    std::int32_t size;   // data size as stored (may be negative in a damaged archive)
    std::uint32_t offset;
    std::uint8_t type;   // after the derivation from the extension
};

// The directory: sorted ascending by name once read.
using RESDATFILEHDR = std::vector<FILEENTRY>;

// The type given by the extension of a lower-cased name (".txt" 1, ".jpg"/".jpeg" 2, ".wav" 3,
// ".bmp" 4), or 255 when it has none of them. The extension is taken from the last dot of the
// name's file part (after the last "\", "/" or ":") and compared case-sensitively.
std::uint8_t ResTypeFromName(const AnsiString& lowerName);

// Parses a directory from the first `count` bytes of an archive, appending to `out` in file
// order (unsorted). Stops at the first entry that does not lie wholly within the bytes.
void ParseResDirectory(const char* bytes, std::size_t count, RESDATFILEHDR& out);

class TImage;
class TMemoryStream;

class RESDATFILE {
public:
    // Opens the archive at `path` (Windows-1250) and reads its directory. `status` tells the
    // outcome: 0 open, -1 when the file could not be opened. Never throws for a bad file.
    explicit RESDATFILE(const AnsiString& path);
    ~RESDATFILE();
    RESDATFILE(const RESDATFILE&) = delete;
    RESDATFILE& operator=(const RESDATFILE&) = delete;

    // Index of the entry in `entries` whose name equals `name` after lower-casing, or -1.
    // 0 is a valid index.
    int FindEntry(const AnsiString& name) const;

    // The number of bytes an entry's read asks for: its size, 0 when the size is negative or
    // the index is out of range.
    std::size_t EntrySize(int index) const noexcept;
    // How many of those bytes the file holds (less than EntrySize when the data range runs past
    // the end of the file).
    std::size_t EntryBytesPresent(int index) const noexcept;
    // Seeks to the entry's data and reads up to min(EntrySize, capacity) bytes into `buffer` in
    // one read. Returns the number of bytes read (0 for a failed reader or a bad index).
    std::size_t ReadEntry(int index, void* buffer, std::size_t capacity);
    // The entry's bytes that the file holds.
    std::vector<char> ReadEntry(int index);

    // Sets the stream's size to the bytes of the entry that the file holds and reads them into
    // its memory in one read; the position stays at 0.
    void ReadEntry(int index, TMemoryStream& stream);

    // Media (Media.cpp). An index is one that FindEntry returned. Nothing is raised: a picture
    // that does not decode is a result (LoadResult), with the decoder's message.
    //
    // Decodes a JPEG entry into a new JPEG graphic of the image's picture (left empty when the
    // bytes do not decode).
    LoadResult DecodeJpgEntry(int index, TImage* image);
    // Decodes a bitmap entry into a new bitmap of the image's picture.
    LoadResult DecodeBmpEntry(int index, TImage* image);
    // A bitmap by name; Missing when there is no such entry.
    LoadResult DecodeBmp(const AnsiString& name, TImage* image);

    // The same as numbers: 1 when the JPEG entry decoded, 0 when it did not or there is no image.
    int LoadJpgEntry(int index, TImage* image) { return DecodeJpgEntry(index, image).Shown() ? 1 : 0; }
    // True when the bitmap entry loaded.
    bool LoadBmpEntry(int index, TImage* image) { return DecodeBmpEntry(index, image).Shown(); }
    // A bitmap by name: -1 when there is no such entry (or file), else 1 when it loaded and 0
    // when it did not. With `fromPlainFile` the name is a file on disk and the picture kind
    // follows its extension.
    int LoadBmp(const AnsiString& name, TImage* image, bool fromPlainFile = false);
    // Stops the sound playing, reads the entry into the sound buffer and plays it from there
    // with SND_MEMORY added to `flags` (SND_SYNC or SND_ASYNC). The system's result: non-zero
    // when it started (synchronous: when it has been heard), 0 when the bytes cannot be played.
    int PlayWavEntry(int index, unsigned flags);
    // A sound by name: -1 when there is no such entry, else PlayWavEntry's result. With
    // `fromPlainFile` the name is a wave file on disk, played as it is: -1 when it cannot be.
    int PlayWav(const AnsiString& name, unsigned flags, bool fromPlainFile = false);

    // The sound buffer, or null for a failed reader.
    TMemoryStream* SoundBuffer() noexcept { return soundBuffer.get(); }

    AnsiString fileName;                  // the path the reader was constructed with
    RESDATFILEHDR entries;                // sorted by name
    std::unique_ptr<BinaryFile> file;     // absent when opening failed
    int status = 0;                       // 0 open, -1 failed
    // The bytes of the last sound played, present only when status is 0. The system may play
    // from them while the module goes on, so they change only after the sound was stopped.
    std::unique_ptr<TMemoryStream> soundBuffer;

private:
    bool playedSound_ = false;  // a sound has been played from soundBuffer

    // Reads the first 256 KiB of the open file and fills `hdr` with the sorted directory.
    void ReadDirectory(RESDATFILEHDR& hdr);
};
