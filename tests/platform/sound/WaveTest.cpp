/*
 * Feeds ParseWave sound, damaged and foreign byte blocks and checks what it accepts and which
 * samples it exposes. Most inputs come from WaveBytes; where the chunk order or the format body
 * matters, a test lays the chunks out by hand. The parser is expected to forgive wrong lengths but
 * to refuse formats it cannot play. The content hash used to recognise captured sounds is checked
 * at the end.
 */
#include "platform/sound/Wave.h"

#include <gtest/gtest.h>

#include <memory>

#include "WaveBytes.h"

namespace {

std::optional<Wave> Parse(const std::vector<std::uint8_t>& bytes) { return ParseWave(bytes); }

TEST(Wave, ReadsFormatAndLength)
{
    WaveBytes w = WaveBytes::Tone(250);
    std::vector<std::uint8_t> bytes = w.Build();
    auto wave = Parse(bytes);
    ASSERT_TRUE(wave);
    EXPECT_EQ(wave->channels, 1);
    EXPECT_EQ(wave->sampleRate, 8000);
    EXPECT_EQ(wave->bitsPerSample, 8);
    // The samples are a view into the caller's bytes, not a copy, so the bytes must outlive them.
    // They start after the 12-byte RIFF header, the 24-byte format chunk and the 8-byte data
    // header.
    EXPECT_EQ(wave->samples.data(), bytes.data() + 44);
    EXPECT_EQ(wave->samples.size(), 2000u);
    EXPECT_DOUBLE_EQ(wave->Seconds(), 0.25);

    WaveBytes stereo;
    stereo.channels = 2;
    stereo.bits = 16;
    stereo.rate = 22050;
    // 88,203 bytes at 4 a frame: 22,050 whole frames, and the 3 bytes left over count neither as a
    // frame nor as time.
    stereo.samples.assign(22050 * 4 + 3, 0);  // one second and a partial frame
    auto s = Parse(stereo.Build());
    ASSERT_TRUE(s);
    EXPECT_EQ(s->Frames(), 22050u);
    EXPECT_DOUBLE_EQ(s->Seconds(), 1.0);
}

TEST(Wave, WrongLengthsPlayTheBytesPresent)
{
    WaveBytes w = WaveBytes::Tone(100);  // 800 bytes
    struct Case {
        const char* what;
        // -1 keeps the true length. 0xFFFFFFFF is positive in 64 bits, so it really reaches the
        // header. A zero data length yields all 800 bytes present, while a short nonzero one is
        // obeyed.
        std::int64_t dataLength, riffLength;
        std::size_t expected;
    } cases[] = {
        {"data length past the end", 100000, -1, 800},
        {"data length unknown", 0xFFFFFFFF, 0xFFFFFFFF, 800},
        {"data length zero", 0, 0, 800},
        {"data length short", 400, -1, 400},
        {"riff length zero", -1, 0, 800},
        {"riff length huge", -1, 0x7FFFF000, 800},
    };
    for (const Case& c : cases) {
        auto wave = Parse(w.Build(c.dataLength, c.riffLength));
        ASSERT_TRUE(wave) << c.what;
        EXPECT_EQ(wave->samples.size(), c.expected) << c.what;
    }
    // Cut off in the middle of the samples: what is there plays.
    std::vector<std::uint8_t> cut = w.Build();
    // The header still claims 800 bytes.
    cut.resize(44 + 123);
    auto wave = Parse(cut);
    ASSERT_TRUE(wave);
    EXPECT_EQ(wave->samples.size(), 123u);
}

TEST(Wave, RejectsWhatIsNotPlayablePcm)
{
    // Changes one thing in a good wave before it is built, so each refusal has a single cause.
    auto with = [](auto change) {
        WaveBytes w = WaveBytes::Tone(10);
        change(w);
        return w.Build();
    };
    std::vector<std::uint8_t> good = WaveBytes::Tone(10).Build();
    std::vector<std::uint8_t> notRiff = good;
    notRiff[0] = 'X';
    std::vector<std::uint8_t> notWave = good;
    notWave[8] = 'A';
    // 36 bytes end just after the format chunk; the 30 below end ten bytes into its 16-byte body.
    std::vector<std::uint8_t> noData(good.begin(), good.begin() + 36);
    std::vector<std::uint8_t> cutFormat(good.begin(), good.begin() + 30);
    std::vector<std::uint8_t> text = {'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd', '!', '!'};
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
    } cases[] = {
        {"empty", {}},
        {"text", text},
        {"RIFF header only", std::vector<std::uint8_t>(good.begin(), good.begin() + 12)},
        {"not RIFF", notRiff},
        {"RIFF but not WAVE", notWave},
        {"no data chunk", noData},
        {"format chunk cut short", cutFormat},
        {"compressed", with([](WaveBytes& w) { w.tag = 2; })},
        {"24-bit", with([](WaveBytes& w) { w.bits = 24; })},
        {"three channels", with([](WaveBytes& w) { w.channels = 3; })},
        {"no channels", with([](WaveBytes& w) { w.channels = 0; })},
        {"rate zero", with([](WaveBytes& w) { w.rate = 0; })},
        // A damaged rate: the second of 8,000 samples would last over two hours.
        {"rate 1 Hz", with([](WaveBytes& w) { w.rate = 1; })},
        {"rate below 1000 Hz", with([](WaveBytes& w) { w.rate = 999; })},
        {"rate above 768 kHz", with([](WaveBytes& w) { w.rate = 768001; })},
    };
    for (const Case& c : cases)
        EXPECT_FALSE(Parse(c.bytes)) << c.what;
    // Both limits are themselves allowed; their neighbours 999 and 768001 are refused above.
    for (std::uint32_t rate : {1000u, 768000u}) {
        std::vector<std::uint8_t> edge = with([rate](WaveBytes& w) { w.rate = rate; });
        EXPECT_TRUE(Parse(edge)) << rate;
    }
}

TEST(Wave, SkipsOtherChunksAndTakesDataBeforeFormat)
{
    WaveBytes w = WaveBytes::Tone(10);
    std::vector<std::uint8_t> f = w.Format();
    std::vector<std::uint8_t> bytes;
    WaveBytes::PutId(bytes, "RIFF");
    WaveBytes::Put32(bytes, 0);
    WaveBytes::PutId(bytes, "WAVE");
    WaveBytes::PutId(bytes, "LIST");  // odd length: padded to even
    // The length says 3 and the padding byte is not counted in it. A reader that forgot to skip it
    // would look for the next id one byte too early and miss the data.
    WaveBytes::Put32(bytes, 3);
    bytes.insert(bytes.end(), {'a', 'b', 'c', 0});
    WaveBytes::PutId(bytes, "data");
    WaveBytes::Put32(bytes, static_cast<std::uint32_t>(w.samples.size()));
    bytes.insert(bytes.end(), w.samples.begin(), w.samples.end());
    // The format comes last, so the parser cannot judge the samples until it has gone on past
    // them.
    WaveBytes::PutId(bytes, "fmt ");
    WaveBytes::Put32(bytes, static_cast<std::uint32_t>(f.size()));
    bytes.insert(bytes.end(), f.begin(), f.end());
    auto wave = Parse(bytes);
    ASSERT_TRUE(wave);
    EXPECT_EQ(wave->samples.size(), 80u);
    EXPECT_EQ(wave->sampleRate, 8000);
}

TEST(Wave, ExtensibleFormatWithPcmInside)
{
    WaveBytes w = WaveBytes::Tone(10);
    std::vector<std::uint8_t> f = w.Format();
    // The two bytes make the tag 0xFFFE, which says that the real format stands in the extension.
    // The additions below bring the body from 16 to 40 bytes.
    f[0] = 0xFE;
    f[1] = 0xFF;
    WaveBytes::Put16(f, 22);      // extension size
    WaveBytes::Put16(f, 8);       // valid bits
    WaveBytes::Put32(f, 4);       // channel mask
    WaveBytes::Put16(f, 1);       // sub-format: PCM, then the rest of its identifier
    f.insert(f.end(), 14, 0);
    std::vector<std::uint8_t> bytes;
    WaveBytes::PutId(bytes, "RIFF");
    WaveBytes::Put32(bytes, 0);
    WaveBytes::PutId(bytes, "WAVE");
    WaveBytes::PutId(bytes, "fmt ");
    WaveBytes::Put32(bytes, static_cast<std::uint32_t>(f.size()));
    bytes.insert(bytes.end(), f.begin(), f.end());
    WaveBytes::PutId(bytes, "data");
    WaveBytes::Put32(bytes, 80);
    bytes.insert(bytes.end(), w.samples.begin(), w.samples.end());
    ASSERT_TRUE(Parse(bytes));
    // The format body starts at 20 and the sub-format lies 24 into it (16 + 2 + 2 + 4). Nothing
    // else changes, so the refusal shows that the inner format is read.
    bytes[20 + 24] = 3;  // floating-point samples inside
    EXPECT_FALSE(Parse(bytes));
}

// Every prefix of a wave, each in a block of exactly its size, so that a read past the end is
// caught by the address sanitizer.
TEST(Wave, NeverReadsPastTheBytes)
{
    std::vector<std::uint8_t> good = WaveBytes::Tone(2).Build();
    for (std::size_t n = 0; n <= good.size(); ++n) {
        // The empty prefix gets a block of one byte, but the parser is told its length is zero.
        std::unique_ptr<std::uint8_t[]> block(new std::uint8_t[n ? n : 1]);
        std::copy(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(n), block.get());
        auto wave = ParseWave({block.get(), n});
        if (wave) {
            EXPECT_GE(wave->samples.data(), block.get());
            EXPECT_LE(wave->samples.data() + wave->samples.size(), block.get() + n);
        }
        // At 44 the header is complete with no samples behind it, and that still parses; any
        // shorter prefix lacks part of a header.
        EXPECT_EQ(static_cast<bool>(wave), n >= 44) << n;
    }
}

TEST(Wave, ContentHashIsFnv1a64)
{
    // With no bytes to mix in, the hash stays at its starting value. The two results below also
    // depend on the order of steps: FNV-1a applies the XOR before the multiplication.
    EXPECT_EQ(Fnv1a64({}), 0xcbf29ce484222325ull);
    const std::uint8_t a[] = {'a'};
    EXPECT_EQ(Fnv1a64(a), 0xaf63dc4c8601ec8cull);
    const std::uint8_t foobar[] = {'f', 'o', 'o', 'b', 'a', 'r'};
    EXPECT_EQ(Fnv1a64(foobar), 0x85944171f73967e8ull);
}

} // namespace
