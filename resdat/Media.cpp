// Pictures and sounds from the archive: each load reads the entry's bytes straight into one
// memory stream and hands them to the platform's decoder or to the system's sound call.

#include <memory>
#include <type_traits>

#include "platform/sound/PlaySound.h"
#include "platform/sys/Files.h"
#include "platform/text/Exception.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/Image.h"
#include "platform/ui/Jpeg.h"
#include "platform/ui/MemoryStream.h"
#include "resdat/ResDatFile.h"

void RESDATFILE::ReadEntry(int index, TMemoryStream& stream)
{
    // Sized to what the file holds, so that a damaged size never allocates more than the file.
    std::size_t want = EntryBytesPresent(index);
    stream.SetSize(static_cast<int64_t>(want));
    std::size_t got = want ? ReadEntry(index, stream.Bytes(), want) : 0;
    if (got < want)
        stream.SetSize(static_cast<int64_t>(got));
    stream.Position = 0;
}

namespace {
// Reads the entry and decodes it into a new graphic of the image's picture; the decoder's error
// is the result, the one place where a picture that does not decode is caught.
template <class Graphic>
LoadResult decodeEntry(RESDATFILE& archive, int index, TImage* image)
{
    if (!image)
        return {LoadOutcome::Missing, "no image to load into"};
    TMemoryStream stream;
    archive.ReadEntry(index, stream);
    TPicture* picture = image->Picture;
    auto graphic = std::make_unique<Graphic>();
    // A view that fills itself with the photograph, or fits it in keeping its aspect, never
    // shows it larger than the view: the decoder may take a smaller scale.
    if constexpr (std::is_same_v<Graphic, TJPEGImage>) {
        if (image->GetStretch() || image->GetProportional())
            graphic->SetLargestShownSize(image->GetClientWidth(), image->GetClientHeight(), image->GetProportional());
    }
    picture->SetGraphic(std::move(graphic));
    try {
        picture->GetGraphic()->LoadFromStream(stream);
    } catch (const std::exception& e) {
        auto* pe = dynamic_cast<const Exception*>(&e);
        return {LoadOutcome::Undecodable, pe ? pe->Message : AnsiString(e.what())};
    }
    return {LoadOutcome::Shown, {}};
}
} // namespace

LoadResult RESDATFILE::DecodeJpgEntry(int index, TImage* image) { return decodeEntry<TJPEGImage>(*this, index, image); }

LoadResult RESDATFILE::DecodeBmpEntry(int index, TImage* image) { return decodeEntry<TBitmap>(*this, index, image); }

LoadResult RESDATFILE::DecodeBmp(const AnsiString& name, TImage* image)
{
    int index = FindEntry(name);
    if (index < 0)
        return {LoadOutcome::Missing, {}};
    return DecodeBmpEntry(index, image);
}

int RESDATFILE::LoadBmp(const AnsiString& name, TImage* image, bool fromPlainFile)
{
    if (fromPlainFile) {
        if (!FileExists(name))
            return -1;
        if (!image)
            return 0;
        try {
            image->Picture->LoadFromFile(name);
            return 1;
        } catch (const std::exception&) {
            return 0;  // not a picture the loader can read
        }
    }
    int index = FindEntry(name);
    if (index < 0)
        return -1;
    return LoadBmpEntry(index, image) ? 1 : 0;
}

int RESDATFILE::PlayWavEntry(int index, unsigned flags)
{
    // Stopping first also frees the buffer from the sound that may still be playing from it.
    PlaySoundA(nullptr, nullptr, 0);
    if (!soundBuffer)
        return 0;
    ReadEntry(index, *soundBuffer);
    int64_t size = soundBuffer->Size;
    if (size == 0)
        return 0;  // nothing to play
    playedSound_ = true;
    return PlaySoundA(soundBuffer->Memory, nullptr, flags | SND_MEMORY, static_cast<std::size_t>(size));
}

int RESDATFILE::PlayWav(const AnsiString& name, unsigned flags, bool fromPlainFile)
{
    if (fromPlainFile) {
        int result = sndPlaySoundA(name.c_str(), flags);
        return result ? result : -1;
    }
    int index = FindEntry(name);
    if (index < 0)
        return -1;
    return PlayWavEntry(index, flags);
}
