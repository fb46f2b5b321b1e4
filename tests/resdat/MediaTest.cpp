/*
 * Checks how pictures and sounds get from an archive, or from a plain file, to a TImage and the
 * sound device. Each test builds an archive from in-memory bytes, opens a RESDATFILE on it and
 * looks at the return codes together with what the image or the device then holds. Time is
 * virtual, so the length of a sound is read off the clock and not waited for. The last test swaps
 * in a device that borrows the reader's memory, to check when the reader stops a sound relative to
 * changing its buffer.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/render/Surface.h"
#include "platform/sound/CaptureSoundDevice.h"
#include "platform/sound/PlaySound.h"
#include "platform/sys/Clock.h"
#include "platform/text/Exception.h"
#include "platform/ui/Application.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/Image.h"
#include "platform/ui/Jpeg.h"
#include "platform/ui/MemoryStream.h"
#include "resdat/ResDatFile.h"
#include "tests/platform/sound/WaveBytes.h"
#include "tests/resdat/MediaBytes.h"
#include "tests/resdat/RawArchive.h"
#include "tests/support/InstalledUi.h"

using rawarchive::Archive;
using rawarchive::Directory;

namespace {

std::string str(const std::vector<std::uint8_t>& v) { return std::string(v.begin(), v.end()); }

class MediaTest : public rawarchive::ScratchTest {
protected:
    void SetUp() override
    {
        ScratchTest::SetUp();
        ui_.emplace(app, nullptr, InstalledUi::Parts{.sound = &device, .clock = &clock});
    }
    void TearDown() override
    {
        // The reader goes first, while the application and its sound device are still installed,
        // because destroying it stops a sound that plays from its buffer. The scratch folder with
        // the archive goes last.
        reader_.reset();
        ui_.reset();
        ScratchTest::TearDown();
    }
    // Replaces the fixture's reader, so a reference from an earlier call is dead after the next
    // one.
    RESDATFILE& Open(const std::string& bytes)
    {
        reader_ = std::make_unique<RESDATFILE>(AnsiString(Write("a.dat", bytes).string().c_str()));
        return *reader_;
    }
    // The clock counts in days; the factor 86400 turns the difference into seconds.
    double Elapsed() const { return (clock.Now() - VirtualClock::kDefaultStart) * 86400.0; }

    TApplication app;
    VirtualClock clock;
    CaptureSoundDevice device;
    std::optional<InstalledUi> ui_;
    TImage image{nullptr};
    std::unique_ptr<RESDATFILE> reader_;

    const std::string jpeg = mediabytes::Jpeg(16, 8);
    const std::string bmp = mediabytes::Bmp(4, 2);
    // The names give the playing time: half a second and a quarter of a second, which the clock
    // checks below rely on.
    const std::string half = str(WaveBytes::Tone(500).Build());
    const std::string quarter = str(WaveBytes::Tone(250, 180).Build());
};

// Red on the left, blue on the right (JPEG colours within a tolerance).
void expectHalves(const TGraphic* g, int width, int height, int tolerance)
{
    // A failed ASSERT leaves just this helper, not the calling test, but it does keep the null
    // graphic from being used below.
    ASSERT_NE(g, nullptr);
    ASSERT_EQ(g->GetWidth(), width);
    ASSERT_EQ(g->GetHeight(), height);
    // Samples lie away from the colour border: for the 4 by 2 bitmap they are (1, 1) and (3, 1),
    // with the border at column 2.
    TColor left = g->Pixels().colorAt(1, height / 2), right = g->Pixels().colorAt(width - 1, height / 2);
    EXPECT_NEAR(GetRValue(left), 255, tolerance);
    EXPECT_NEAR(GetBValue(left), 0, tolerance);
    EXPECT_NEAR(GetRValue(right), 0, tolerance);
    EXPECT_NEAR(GetBValue(right), 255, tolerance);
}

TEST_F(MediaTest, JpegEntryLoadsIntoTheImage)
{
    // The damaged entry keeps the first 40 bytes of a real JPEG, so it starts correctly and breaks
    // off into filler.
    RESDATFILE& r = Open(Archive({{"v:\\kot.jpg"}, {"v:\\zly.jpg"}, {"v:\\pusty.jpg"}},
                                 {jpeg, jpeg.substr(0, 40) + std::string(200, '\x55'), ""}));
    EXPECT_EQ(r.LoadJpgEntry(r.FindEntry("V:\\KOT.JPG"), &image), 1);
    EXPECT_NE(dynamic_cast<TJPEGImage*>(image.Picture->GetGraphic()), nullptr);
    expectHalves(image.Picture->GetGraphic(), 16, 8, 40);

    // Damaged or empty bytes give 0 and raise nothing; the picture is left without the old
    // photograph.
    for (const char* name : {"v:\\zly.jpg", "v:\\pusty.jpg"}) {
        // On the first pass the image still shows the good photograph, so an empty picture proves
        // that the failed load cleared it.
        EXPECT_EQ(r.LoadJpgEntry(r.FindEntry(name), &image), 0) << name;
        EXPECT_TRUE(image.Picture->Empty()) << name;
    }
}

TEST_F(MediaTest, BitmapEntryLoadsOrGivesFalse)
{
    RESDATFILE& r = Open(Archive({{"std\\_g\xB3o\x9C" "nik.bmp"}, {"std\\zly.bmp"}, {"std\\jpeg.bmp"}},
                                 {bmp, "BM" + std::string(60, '\x7F'), jpeg}));
    // The stored name has small Windows-1250 letters, B3 and 9C, and the request has their
    // capitals, A3 and 8C; matching therefore has to fold case beyond ASCII.
    EXPECT_TRUE(r.LoadBmpEntry(r.FindEntry("STD\\_G\xA3O\x8CNIK.BMP"), &image));
    EXPECT_NE(dynamic_cast<TBitmap*>(image.Picture->GetGraphic()), nullptr);
    // Bitmap pixels are stored without loss, so the colours must match exactly.
    expectHalves(image.Picture->GetGraphic(), 4, 2, 0);

    // The second entry is a sound JPEG under a bitmap name: an archive load as a bitmap does not
    // switch decoders by content.
    for (const char* name : {"std\\zly.bmp", "std\\jpeg.bmp"}) {
        // Starts as true so that the false checked below can come only from the call.
        bool loaded = true;
        EXPECT_NO_THROW(loaded = r.LoadBmpEntry(r.FindEntry(name), &image)) << name;
        EXPECT_FALSE(loaded) << name;
    }

    // By name: -1 when absent, 1 or 0 otherwise.
    EXPECT_EQ(r.LoadBmp("std\\brak.bmp", &image), -1);
    EXPECT_EQ(r.LoadBmp("std\\zly.bmp", &image), 0);
    EXPECT_EQ(r.LoadBmp("std\\_g\xB3o\x9Cnik.bmp", &image), 1);
    EXPECT_EQ(image.Picture->Width, 4);
}

TEST_F(MediaTest, ALoadSaysWhatItFoundWithTheDecodersMessage)
{
    RESDATFILE& r = Open(Archive({{"v:\\kot.jpg"}, {"v:\\zly.jpg"}, {"std\\zly.bmp"}, {"std\\dobry.bmp"}},
                                 {jpeg, std::string(300, '\x55'), "BM" + std::string(60, '\x7F'), bmp}));
    struct Case {
        LoadResult result;
        LoadOutcome outcome;
        const char* messageStart;
    };
    // The loads run in list order on one image, each replacing the last. The checks afterwards use
    // the stored results and not the picture. A null image gives Missing although the entry
    // exists.
    const Case cases[] = {
        {r.DecodeJpgEntry(r.FindEntry("v:\\kot.jpg"), &image), LoadOutcome::Shown, ""},
        {r.DecodeJpgEntry(r.FindEntry("v:\\zly.jpg"), &image), LoadOutcome::Undecodable, "JPEG error: "},
        {r.DecodeJpgEntry(r.FindEntry("v:\\kot.jpg"), nullptr), LoadOutcome::Missing, "no image"},
        {r.DecodeBmp("std\\dobry.bmp", &image), LoadOutcome::Shown, ""},
        {r.DecodeBmp("std\\zly.bmp", &image), LoadOutcome::Undecodable, ""},
        {r.DecodeBmp("std\\brak.bmp", &image), LoadOutcome::Missing, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.messageStart);
        EXPECT_EQ(c.result.outcome, c.outcome);
        EXPECT_EQ(c.result.Shown(), c.outcome == LoadOutcome::Shown);
        // A picture that does not decode says why, in the decoder's words.
        if (c.outcome == LoadOutcome::Undecodable) {
            EXPECT_FALSE(c.result.message.IsEmpty());
        }
        // An empty messageStart means the start of the message is not checked. Pos counts from 1,
        // so 1 means the message begins with that text.
        if (*c.messageStart) {
            EXPECT_EQ(c.result.message.Pos(c.messageStart), 1) << c.result.message.c_str();
        }
    }
}

TEST_F(MediaTest, BitmapFromAPlainFile)
{
    RESDATFILE& r = Open(Archive({{"a.bmp"}}, {bmp}));
    // Widths tell the sources apart: 6 for this file, 16 for the JPEG and 4 for the bitmap inside
    // the archive.
    std::string bmpFile = Write("plik.bmp", mediabytes::Bmp(6, 2)).string();
    std::string jpgFile = Write("plik.jpg", jpeg).string();
    std::string badFile = Write("zly.bmp", "not a bitmap").string();
    EXPECT_EQ(r.LoadBmp(bmpFile.c_str(), &image, true), 1);
    EXPECT_EQ(image.Picture->Width, 6);
    EXPECT_EQ(r.LoadBmp(jpgFile.c_str(), &image, true), 1);  // the kind follows the extension
    EXPECT_EQ(image.Picture->Width, 16);
    EXPECT_EQ(r.LoadBmp(badFile.c_str(), &image, true), 0);
    EXPECT_EQ(r.LoadBmp((dir_ / "brak.bmp").string().c_str(), &image, true), -1);
    EXPECT_EQ(r.LoadBmp("a.bmp", &image, true), -1);  // an entry name is no file
}

TEST_F(MediaTest, FailedArchiveReportsEveryEntryMissing)
{
    // A reader whose archive could not be opened still answers calls, with the same -1 as for an
    // absent name.
    RESDATFILE r((dir_ / "brak.dat").string().c_str());
    ASSERT_EQ(r.status, -1);
    EXPECT_EQ(r.LoadBmp("a.bmp", &image), -1);
    EXPECT_EQ(r.PlayWav("a.wav", SND_ASYNC), -1);
    EXPECT_TRUE(device.Sounds().empty());
}

TEST_F(MediaTest, WaveEntriesPlayAndEachCutsOffThePrevious)
{
    RESDATFILE& r = Open(Archive({{"w:\\kot.wav"}, {"w:\\pies.wav"}, {"w:\\zly.wav"}, {"w:\\pusty.wav"}},
                                 {half, quarter, "RIFF....WAVEjunk", ""}));
    EXPECT_NE(r.PlayWav("W:\\KOT.WAV", SND_ASYNC), 0);
    EXPECT_EQ(Elapsed(), 0.0);  // an asynchronous sound returns at once
    EXPECT_TRUE(device.Playing());
    clock.AdvanceMilliseconds(100);
    EXPECT_NE(r.PlayWav("w:\\pies.wav", SND_ASYNC), 0);
    ASSERT_EQ(device.Sounds().size(), 2u);
    EXPECT_EQ(device.Sounds()[0].bytes, half.size());
    EXPECT_TRUE(device.Sounds()[0].cutOff);
    // The first sound had run for the 0.1 seconds advanced above when the second one replaced it.
    EXPECT_NEAR(device.Sounds()[0].heardSeconds, 0.1, 1e-6);
    EXPECT_EQ(device.Sounds()[1].hash, Fnv1a64(std::vector<std::uint8_t>(quarter.begin(), quarter.end())));
    EXPECT_FALSE(device.Sounds()[1].synchronous);

    // A synchronous sound returns after it has been heard in full.
    EXPECT_NE(r.PlayWav("w:\\kot.wav", SND_SYNC), 0);
    // The second sound is cut off at 0.1 without the clock moving, then the half-second sound
    // plays through: 0.1 + 0.5 = 0.6.
    EXPECT_NEAR(Elapsed(), 0.6, 1e-6);
    EXPECT_TRUE(device.Sounds()[1].cutOff);
    EXPECT_FALSE(device.Sounds()[2].cutOff);
    EXPECT_TRUE(device.Sounds()[2].synchronous);

    // Not a wave, empty, absent.
    EXPECT_EQ(r.PlayWav("w:\\zly.wav", SND_ASYNC), 0);
    EXPECT_EQ(r.PlayWav("w:\\pusty.wav", SND_ASYNC), 0);
    EXPECT_EQ(r.PlayWav("w:\\brak.wav", SND_ASYNC), -1);
    // Still the three sounds from above: a failed request never reaches the device as a sound.
    EXPECT_EQ(device.Sounds().size(), 3u);
}

TEST_F(MediaTest, WaveFromAPlainFile)
{
    RESDATFILE& r = Open(Archive({{"a.wav"}}, {half}));
    std::string file = Utf8OfPath(Write("d\xC5\xBAwi\xC4\x99k.wav", quarter));  // a UTF-8 file name
    EXPECT_NE(r.PlayWav(file.c_str(), SND_SYNC, true), 0);
    EXPECT_NEAR(Elapsed(), 0.25, 1e-6);
    EXPECT_EQ(r.PlayWav((dir_ / "brak.wav").string().c_str(), SND_ASYNC, true), -1);
    // With the file flag set, the name is looked up on disk, so an entry of the open archive does
    // not count.
    EXPECT_EQ(r.PlayWav("a.wav", SND_ASYNC, true), -1);
}

// A sound device that plays straight from the caller's bytes, as the system does, and checks
// at every stop that those bytes are still the ones it started with.
class FromMemoryDevice final : public SoundDevice {
public:
    bool Play(const Wave&, std::span<const std::uint8_t> file, bool synchronous) override
    {
        // Stopping first compares the previous sound with its copy before both are replaced. If
        // the reader had already overwritten the buffer for the new sound, the comparison fails
        // here.
        Stop();
        // A synchronous sound is over when Play returns, so its bytes need no watching.
        if (!synchronous) {
            // The span only borrows the caller's memory, while copy_ keeps the bytes as they were
            // at the start.
            playing_ = file;
            copy_.assign(file.begin(), file.end());
        }
        return true;
    }
    void Stop() override
    {
        if (!playing_.empty()) {
            EXPECT_EQ(0, std::memcmp(playing_.data(), copy_.data(), copy_.size())) << "changed while playing";
        }
        playing_ = {};
        ++stops;
    }
    bool Playing() const override { return !playing_.empty(); }
    int stops = 0;

private:
    std::span<const std::uint8_t> playing_;
    std::vector<std::uint8_t> copy_;
};

TEST_F(MediaTest, SoundBufferIsNeverChangedOrFreedWhilePlaying)
{
    FromMemoryDevice fromMemory;
    // The device is local to this test, so the application's pointer is set back at the end,
    // before the device goes out of scope.
    app.Sound = &fromMemory;
    std::string longer = str(WaveBytes::Tone(2000).Build());
    {
        RESDATFILE& r = Open(Archive({{"a.wav"}, {"b.wav"}, {"c.wav"}}, {half, longer, quarter}));
        // Each new sound is read into the same buffer: a larger one moves it, a smaller one
        // rewrites it in place.
        for (const char* name : {"a.wav", "b.wav", "c.wav", "a.wav"})
            EXPECT_NE(r.PlayWav(name, SND_ASYNC), 0) << name;
        EXPECT_TRUE(fromMemory.Playing());
        // Taken after the last Play, so a higher count below can come only from destroying the
        // reader.
        int before = fromMemory.stops;
        reader_.reset();  // the reader goes while "a.wav" still plays from its buffer
        EXPECT_GT(fromMemory.stops, before);
        EXPECT_FALSE(fromMemory.Playing());
    }
    app.Sound = &device;
}

} // namespace
