// Pictures and sounds from the archive: each load reads the entry's bytes straight into one
// memory stream and hands them to the platform's decoder or to the system's sound call.

#include <memory>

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

int RESDATFILE::LoadJpgEntry(int index, TImage* image)
{
    if (!image)
        return 0;
    TMemoryStream stream;
    ReadEntry(index, stream);
    TPicture* picture = image->Picture;
    auto jpeg = std::make_unique<TJPEGImage>();
    // A view that fills itself with the photograph, or fits it in keeping its aspect, never
    // shows it larger than the view.
    if (image->GetStretch() || image->GetProportional())
        jpeg->SetLargestShownSize(image->GetClientWidth(), image->GetClientHeight(), image->GetProportional());
    picture->SetGraphic(std::move(jpeg));
    // The decoder's error is this call's result: the one place where a photograph that does
    // not decode is caught.
    try {
        picture->GetGraphic()->LoadFromStream(stream);
    } catch (const Exception&) {
        return 0;
    }
    return 1;
}

bool RESDATFILE::LoadBmpEntry(int index, TImage* image)
{
    if (!image)
        return false;
    TMemoryStream stream;
    ReadEntry(index, stream);
    try {
        TPicture* picture = image->Picture;
        picture->SetGraphic(std::make_unique<TBitmap>());
        picture->GetGraphic()->LoadFromStream(stream);
        return true;
    } catch (...) {
        return false;
    }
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
        } catch (...) {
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
