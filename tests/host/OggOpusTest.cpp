// The recorded answers' files: what goes in comes back out (by correlation, as a lossy codec
// allows), at the length it had, at about 24 kbit/s; a damaged file is refused, never read past.
#include "host/OggOpus.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

std::vector<std::int16_t> Tone(double hz, double seconds, int rate)
{
    std::vector<std::int16_t> s(static_cast<std::size_t>(seconds * rate));
    for (std::size_t i = 0; i < s.size(); ++i)
        s[i] = static_cast<std::int16_t>(8000 * std::sin(2 * std::numbers::pi * hz * static_cast<double>(i) / rate));
    return s;
}

// The normalised correlation of the decoded samples with a tone of `hz`, over the middle of
// the sound (the codec's onset and end are left aside).
double Correlation(const std::vector<std::int16_t>& got, double hz)
{
    double best = 0;
    for (int phase = 0; phase < 48; phase += 4) {
        double sxy = 0, sxx = 0, syy = 0;
        for (std::size_t i = got.size() / 4; i < got.size() * 3 / 4; ++i) {
            double y = std::sin(2 * std::numbers::pi * hz * static_cast<double>(i + phase) / 48000);
            sxy += got[i] * y;
            sxx += double(got[i]) * got[i];
            syy += y * y;
        }
        if (sxx > 0)
            best = std::max(best, sxy / std::sqrt(sxx * syy));
    }
    return best;
}

TEST(OggOpus, ATakeComesBackAsItWentInAtItsLength)
{
    struct Case { int rate; double seconds; };
    for (Case c : {Case{48000, 2.0}, Case{44100, 1.5}, Case{16000, 0.7}, Case{22050, 3.0}}) {
        SCOPED_TRACE(c.rate);
        std::string error;
        std::string file = EncodeOggOpus(Tone(440, c.seconds, c.rate), c.rate, error);
        ASSERT_FALSE(file.empty()) << error;
        EXPECT_EQ(file.compare(0, 4, "OggS"), 0);
        // About 24 kbit/s, with the headers' pages on top.
        EXPECT_LT(static_cast<double>(file.size()), c.seconds * 24000 / 8 * 1.3 + 400);

        DecodedOpus decoded;
        ASSERT_TRUE(DecodeOggOpus(std::span(reinterpret_cast<const std::uint8_t*>(file.data()), file.size()), decoded, error))
            << error;
        EXPECT_EQ(decoded.inputRate, c.rate);
        EXPECT_NEAR(static_cast<double>(decoded.samples.size()), c.seconds * 48000, 48) << "within a millisecond";
        EXPECT_GT(Correlation(decoded.samples, 440), 0.9);
        EXPECT_LT(Correlation(decoded.samples, 1000), 0.2);
    }
}

TEST(OggOpus, AnEmptyTakeIsAValidSilentFile)
{
    std::string error;
    std::string file = EncodeOggOpus({}, 48000, error);
    ASSERT_FALSE(file.empty()) << error;
    DecodedOpus decoded;
    ASSERT_TRUE(DecodeOggOpus(std::span(reinterpret_cast<const std::uint8_t*>(file.data()), file.size()), decoded, error));
    EXPECT_TRUE(decoded.samples.empty());
}

TEST(OggOpus, DamagedFilesAreRefused)
{
    std::string error;
    std::string file = EncodeOggOpus(Tone(440, 1.0, 48000), 48000, error);
    std::vector<std::string> damaged = {"", "OggS", std::string(300, 'x'), file.substr(0, 40)};
    std::string flipped = file;
    flipped[30] ^= 0x55;  // inside the first page: its checksum no longer holds
    damaged.push_back(flipped);
    for (const std::string& bytes : damaged) {
        DecodedOpus decoded;
        EXPECT_FALSE(DecodeOggOpus(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()), decoded, error))
            << bytes.size();
        EXPECT_NE(error, "");
    }
    // Cut in the middle: what is whole is kept.
    DecodedOpus decoded;
    std::string cut = file.substr(0, file.size() / 2);
    EXPECT_TRUE(DecodeOggOpus(std::span(reinterpret_cast<const std::uint8_t*>(cut.data()), cut.size()), decoded, error));
    EXPECT_LT(decoded.samples.size(), 48000u);
}

} // namespace
