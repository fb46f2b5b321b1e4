// Every entry of the built sample archive decoded the way the module decodes it: photographs
// through the archive's JPEG loader, bitmaps through its bitmap loader, recordings played through
// the archive into the headless sound device. Also the interface bitmaps the widgets ask for by
// name, and the scenario text's bytes.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "platform/sound/CaptureSoundDevice.h"
#include "platform/sound/PlaySound.h"
#include "platform/sys/Clock.h"
#include "platform/text/Cp1250.h"
#include "platform/text/Exception.h"
#include "platform/ui/Application.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/Image.h"
#include "platform/ui/Jpeg.h"
#include "resdat/ResDatFile.h"
#include "widgets/CGlosnik.h"
#include "widgets/ClockFace.h"
#include "widgets/ColorNames.h"
#include "tests/support/InstalledUi.h"

namespace {

class SampleDecodeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ui_.emplace(app, nullptr, InstalledUi::Parts{.sound = &device, .clock = &clock});
        ASSERT_EQ(archive.status, 0);
    }
    void TearDown() override
    {
        PlaySoundA(nullptr, nullptr, 0);
        ui_.reset();
    }

    // Cut-off files that the decoders accept without a word: a JPEG without its end-of-image
    // marker, a wave whose RIFF length promises more (or less) than the entry holds.
    static bool EndsWithEoi(const std::vector<char>& b)
    {
        return b.size() >= 2 && static_cast<unsigned char>(b[b.size() - 2]) == 0xFF &&
               static_cast<unsigned char>(b.back()) == 0xD9;
    }
    static bool RiffLengthMatches(const std::vector<char>& b)
    {
        if (b.size() < 8)
            return false;
        std::uint32_t n = 0;
        for (int i = 7; i >= 4; --i)
            n = (n << 8) | static_cast<unsigned char>(b[i]);
        return n == b.size() - 8;
    }

    // A picture that an item or the interface can show: some pixels, not absurdly many.
    static bool SensibleSize(const TImage& image)
    {
        int w = image.Picture->Width, h = image.Picture->Height;
        return !image.Picture->Empty() && w >= 8 && h >= 8 && w <= 2048 && h <= 2048;
    }

    TApplication app;
    VirtualClock clock;
    CaptureSoundDevice device;
    std::optional<InstalledUi> ui_;
    TImage image{nullptr};
    RESDATFILE archive{Utf8ToAnsi(KWZ_SAMPLE_DAT)};
};

TEST_F(SampleDecodeTest, EveryPictureBitmapAndRecordingDecodes)
{
    int jpegs = 0, bitmaps = 0, waves = 0, texts = 0;
    for (int i = 0; i < static_cast<int>(archive.entries.size()); ++i) {
        const FILEENTRY& e = archive.entries[i];
        const std::string name = AnsiToUtf8(e.name);
        SCOPED_TRACE(name);
        ASSERT_EQ(archive.EntryBytesPresent(i), archive.EntrySize(i));
        ASSERT_GT(archive.EntrySize(i), 0u);
        switch (e.type) {
        case kResTypeJpeg: {
            ++jpegs;
            EXPECT_TRUE(EndsWithEoi(archive.ReadEntry(i)));
            try {
                EXPECT_EQ(archive.LoadJpgEntry(i, &image), 1);
            } catch (const Exception& x) {
                ADD_FAILURE() << "does not decode: " << x.Message.c_str();
                continue;
            }
            ASSERT_NE(dynamic_cast<TJPEGImage*>(image.Picture->GetGraphic()), nullptr);
            EXPECT_TRUE(SensibleSize(image)) << image.Picture->Width << "x" << image.Picture->Height;
            // A photograph shows something; only colour names stand for a plain field.
            const auto& px = image.Picture->GetGraphic()->Pixels().pixels();
            if (!widgets::ColorForPictureName(e.name)) {
                EXPECT_NE(std::adjacent_find(px.begin(), px.end(), std::not_equal_to<>()), px.end())
                    << "one flat colour";
            }
            break;
        }
        case kResTypeBitmap:
            ++bitmaps;
            EXPECT_TRUE(archive.LoadBmpEntry(i, &image));
            EXPECT_NE(dynamic_cast<TBitmap*>(image.Picture->GetGraphic()), nullptr);
            EXPECT_TRUE(SensibleSize(image)) << image.Picture->Width << "x" << image.Picture->Height;
            break;
        case kResTypeWave: {
            ++waves;
            EXPECT_TRUE(RiffLengthMatches(archive.ReadEntry(i)));
            std::size_t before = device.Sounds().size();
            EXPECT_NE(archive.PlayWavEntry(i, SND_ASYNC), 0) << "not a playable wave";
            if (device.Sounds().size() != before + 1)
                continue;
            const CapturedSound& s = device.Sounds().back();
            EXPECT_EQ(s.bytes, archive.EntrySize(i));
            EXPECT_GT(s.seconds, 0.0);
            EXPECT_LT(s.seconds, 30.0);
            break;
        }
        case kResTypeText:
            ++texts;
            break;
        default:
            ADD_FAILURE() << "entry of type " << int(e.type);
        }
    }
    EXPECT_EQ(jpegs + bitmaps + waves + texts, static_cast<int>(archive.entries.size()));
    EXPECT_GT(jpegs, 100);
    EXPECT_GT(bitmaps, 8);
    EXPECT_GT(waves, 500);
    EXPECT_EQ(texts, 1);
}

// The speaker and every tile of every clock state load by the names the widgets ask for; each
// tile keeps one size through all states, so the face does not shift as it empties.
TEST_F(SampleDecodeTest, SpeakerAndClockBitmapsLoadByName)
{
    EXPECT_EQ(archive.LoadBmp(kSpeakerBitmapName, &image), 1);
    EXPECT_TRUE(SensibleSize(image));

    for (int tile = 0; tile < widgets::kClockTiles; ++tile) {
        ASSERT_EQ(archive.LoadBmp(widgets::ClockTileName(tile, widgets::kClockFullState), &image), 1);
        const int w = image.Picture->Width, h = image.Picture->Height;
        EXPECT_TRUE(SensibleSize(image)) << "tile " << tile;
        for (int state = 0; state <= widgets::kClockFullState; ++state) {
            AnsiString name = widgets::ClockTileName(tile, state);
            SCOPED_TRACE(name.c_str());
            ASSERT_EQ(archive.LoadBmp(name, &image), 1);
            EXPECT_EQ(image.Picture->Width, w);
            EXPECT_EQ(image.Picture->Height, h);
        }
    }
}

// The scenario holds only bytes Windows-1250 assigns (no controls but TAB, CR and LF) and reads
// back as exactly the UTF-8 text it was made from.
TEST_F(SampleDecodeTest, ScenarioTextIsCleanWindows1250)
{
    int i = archive.FindEntry(AnsiString("kwz_Nomiga.txt"));
    ASSERT_GE(i, 0);
    auto bytes = archive.ReadEntry(i);
    for (std::size_t at = 0; at < bytes.size(); ++at) {
        auto b = static_cast<unsigned char>(bytes[at]);
        bool ok = b >= 0x20 ? cp1250::CodePointOf(b) != 0 && b != 0x7F : b == '\t' || b == '\r' || b == '\n';
        ASSERT_TRUE(ok) << "byte 0x" << std::hex << int(b) << " at " << std::dec << at;
    }
    std::ifstream in(KWZ_SAMPLE_SOURCE_SCENARIO, std::ios::binary);
    ASSERT_TRUE(in);
    std::string source{std::istreambuf_iterator<char>(in), {}};
    EXPECT_EQ(AnsiToUtf8(std::string_view(bytes.data(), bytes.size())), source);
}

} // namespace
