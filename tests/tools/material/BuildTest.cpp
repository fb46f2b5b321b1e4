// Building a therapist's folder: a PNG, a phone's JPEG turned by its EXIF orientation and
// carrying a GPS position, an MP3 and recordings left out; and the faults that stop a build.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>

#include "tests/tools/material/MaterialFixture.h"

namespace {


class BuildTest : public MaterialTest {
protected:
    void Folder()
    {
        WriteScenario({{0, {"1 |kot_mruczy kot kot", "2 |pies_szczeka pies pies"}}});
        Png("zdjęcia/kot.png");
        PhoneJpeg("zdjęcia/Pies.JPG");
        Mp3("nagrania/kot.mp3");
    }
    std::string Exif(const std::string& jpeg)
    {
        fs::path p = dir_ / "probe.jpg";
        std::ofstream(p, std::ios::binary) << jpeg;
        return Tool({"exiftool", "-s", "-EXIF:all", "-GPS:all", "-XMP:all", "-IPTC:all", "-ICC_Profile:all",
                     "-Orientation", "-Make", p.string()});
    }
    std::string Pixel(const std::string& jpeg, int x, int y)
    {
        fs::path p = dir_ / "probe.jpg";
        std::ofstream(p, std::ios::binary) << jpeg;
        return Tool({"convert", "jpeg:" + p.string(), "-format",
                     "%[fx:p{" + std::to_string(x) + "," + std::to_string(y) + "}.r>0.5?1:0]%[fx:p{" + std::to_string(x) +
                         "," + std::to_string(y) + "}.b>0.5?1:0] %w %h %[interlace]",
                     "info:"});
    }
};

// The level of a wave's samples (16-bit PCM after a 44-byte header), in dB of full scale.
double RmsDb(const std::string& wave)
{
    double sum = 0;
    std::size_t n = (wave.size() - 44) / 2;
    for (std::size_t i = 0; i < n; ++i) {
        auto lo = static_cast<unsigned char>(wave[44 + 2 * i]), hi = static_cast<unsigned char>(wave[45 + 2 * i]);
        double v = static_cast<std::int16_t>(lo | (hi << 8)) / 32768.0;
        sum += v * v;
    }
    return 10 * std::log10(sum / static_cast<double>(n));
}

TEST_F(BuildTest, PhoneFolderBuildsAnArchiveTheModuleLoadsWithNothingMissing)
{
    Folder();
    MaterialRun run = Build();
    ASSERT_EQ(run.status, 0) << run.err;
    fs::path out = dir_ / "out.dat";

    std::vector<CPoziom<CCwNomiga>> levels;
    EXPECT_EQ(MissingReport(out, &levels), "");
    ASSERT_EQ(levels.size(), 44u);
    EXPECT_EQ(levels[0].Size(), 2);

    // Upright: the left (red) half of the sideways picture is now its top; no metadata is left,
    // and the JPEG is baseline.
    std::string photo = Entry(out, "fot\\pies.jpg");
    ASSERT_FALSE(photo.empty());
    EXPECT_EQ(Pixel(photo, 100, 20), "10 200 400 None");
    EXPECT_EQ(Pixel(photo, 100, 380), "01 200 400 None");
    EXPECT_EQ(Exif(photo), "");
    EXPECT_EQ(photo.find("Exif"), std::string::npos);
    EXPECT_EQ(Pixel(Entry(out, "fot\\kot.jpg"), 5, 5).substr(3), "320 240 None");

    // The MP3 is a 16-bit mono PCM wave at 22,050 Hz, its silence trimmed to less than the
    // half second on either side of the 0.6 s tone (0.1 s kept before it, 0.2 s after).
    std::string wave = Entry(out, "wav\\kot.wav");
    ASSERT_GT(wave.size(), 44u);
    EXPECT_EQ(wave.substr(0, 4), "RIFF");
    EXPECT_EQ(wave.substr(20, 16), std::string("\x01\x00\x01\x00\x22\x56\x00\x00\x44\xac\x00\x00\x02\x00\x10\x00", 16));
    double seconds = (wave.size() - 44) / 44100.0;
    EXPECT_GT(seconds, 0.6);
    EXPECT_LT(seconds, 0.95);

    // The recordings the folder lacks are synthesized, and the summary names them.
    for (const char* said : {"block 1, item 2: pies.wav", "block 1, item 1: kot mruczy.wav", "pies szczeka.wav"})
        EXPECT_NE(run.out.find(said), std::string::npos) << said << "\n" << run.out;
    EXPECT_EQ(run.out.find("kot.wav"), std::string::npos) << run.out;
    EXPECT_FALSE(Entry(out, "wav\\pies szczeka.wav").empty());
    // The training form's own entries come from the sample.
    EXPECT_EQ(Entry(out, "std\\clock_0_00.bmp"), Entry(KWZ_SAMPLE_DAT, "std\\clock_0_00.bmp"));
    EXPECT_FALSE(fs::exists(dir_ / "out.dat.part"));
}

TEST_F(BuildTest, EveryCommonPhoneFormatBecomesAJpegOrAWave)
{
    WriteScenario({{0, {"1 kot kot", "2 pies pies", "3 koń koń", "4 mysz mysz"}}});
    fs::path png = dir_ / "p.png", wav = dir_ / "t.wav";
    Tool({"convert", "-size", "300x200", "xc:#20a040", "png:" + png.string()});
    Tool({"convert", "png:" + png.string(), "webp:" + (source_ / "kot.webp").string()});
    // heif-enc mistakes the colours of a one-colour PNG; a JPEG it encodes faithfully. The JPEG's
    // EXIF orientation goes into the HEIC's metadata, but a HEIC is turned by its own rotation
    // (none here), so the picture stays as it is.
    Tool({"convert", "png:" + png.string(), "-quality", "98", "jpeg:" + (dir_ / "p.jpg").string()});
    Tool({"exiftool", "-q", "-overwrite_original", "-n", "-Orientation=6", (dir_ / "p.jpg").string()});
    Tool({"heif-enc", "-q", "95", "-o", (source_ / "pies.heic").string(), (dir_ / "p.jpg").string()});
    // A progressive JPEG larger than needed, its name spelled with a combining accent ("kon" and
    // U+0301), as some systems write file names.
    Tool({"convert", "-size", "2000x1500", "xc:#20a040", "-interlace", "JPEG",
          "jpeg:" + (source_ / "kon\xCC\x81.jpeg").string()});
    Tool({"convert", "-size", "300x200", "xc:#20a040", "-depth", "8", "-type", "Grayscale", "png:" + (source_ / "mysz.png").string()});
    // Four volumes, from loud to very quiet.
    const std::pair<const char*, const char*> recordings[] = {
        {"kot.ogg", "-3"}, {"pies.m4a", "-12"}, {"koń.flac", "-22"}, {"mysz.wav", "-34"}};
    for (const auto& [r, gain] : recordings) {
        Tool({"sox", "-n", "-r", "48000", "-c", "2", wav.string(), "synth", "0.5", "sine", "500", "gain", gain});
        Tool({"ffmpeg", "-nostdin", "-loglevel", "error", "-y", "-i", wav.string(), (source_ / r).string()});
    }
    MaterialRun run = Build();
    ASSERT_EQ(run.status, 0) << run.err;
    fs::path out = dir_ / "out.dat";
    EXPECT_EQ(MissingReport(out), "");
    // Colour and baseline, and a photograph larger than the training needs made smaller.
    for (const char* word : {"kot", "pies", "mysz"})
        EXPECT_EQ(Pixel(Entry(out, std::string("fot\\") + word + ".jpg"), 5, 5), "00 300 200 None") << word;
    EXPECT_EQ(Pixel(Entry(out, "fot\\koń.jpg"), 5, 5), "00 1024 768 None");
    // Every recording a 16-bit mono wave at 22,050 Hz, all four at one loudness: a 500 Hz tone
    // at -20 LUFS is about -19.3 dB RMS, a little less with the silence kept around it.
    std::vector<double> levels;
    for (const char* word : {"kot", "pies", "koń", "mysz"}) {
        std::string wave = Entry(out, std::string("wav\\") + word + ".wav");
        ASSERT_GT(wave.size(), 44u) << word;
        EXPECT_EQ(wave.substr(20, 16), std::string("\x01\x00\x01\x00\x22\x56\x00\x00\x44\xac\x00\x00\x02\x00\x10\x00", 16))
            << word;
        levels.push_back(RmsDb(wave));
        EXPECT_NEAR(levels.back(), -20, 1) << word;
    }
    EXPECT_LT(*std::max_element(levels.begin(), levels.end()) - *std::min_element(levels.begin(), levels.end()), 0.5);
}

TEST_F(BuildTest, SameSourcesGiveTheSameBytesAndASecondBuildReusesEveryConversion)
{
    Folder();
    ASSERT_EQ(Build("a.dat").status, 0);
    MaterialRun again = Build("b.dat");
    ASSERT_EQ(again.status, 0) << again.err;
    EXPECT_NE(again.out.find(" 0 converted now"), std::string::npos) << again.out;
    MaterialRun fresh = Build("c.dat", dir_ / "other-cache");
    ASSERT_EQ(fresh.status, 0) << fresh.err;
    std::string a = Slurp(dir_ / "a.dat");
    EXPECT_EQ(a, Slurp(dir_ / "b.dat"));
    EXPECT_EQ(a, Slurp(dir_ / "c.dat"));
    // Progress on standard error.
    EXPECT_NE(fresh.err.find("item 1"), std::string::npos) << fresh.err;
}

TEST_F(BuildTest, FilesOfTheTrainingFormInTheFolderReplaceTheSamples)
{
    Folder();
    Mp3("nagrania/_ping_dobrze.mp3");
    ASSERT_EQ(Build().status, 0);
    EXPECT_NE(Entry(dir_ / "out.dat", "_ping_dobrze.wav"), Entry(KWZ_SAMPLE_DAT, "_ping_dobrze.wav"));
    EXPECT_EQ(Entry(dir_ / "out.dat", "_ping_zle.wav"), Entry(KWZ_SAMPLE_DAT, "_ping_zle.wav"));
}

// Each case spoils the good folder one way: the build names the file and what is wrong, and
// writes nothing.
struct Fault {
    const char* what;
    void (*spoil)(MaterialTest&);
    const char* message;
};
void PrintTo(const Fault& f, std::ostream* os) { *os << f.what; }

class BuildFaultTest : public BuildTest, public ::testing::WithParamInterface<Fault> {};

TEST_P(BuildFaultTest, NamesTheFaultAndWritesNoArchive)
{
    Folder();
    GetParam().spoil(*this);
    fs::path out = dir_ / "out.dat";
    MaterialRun run = Build();
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find(GetParam().message), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("nothing written to"), std::string::npos) << run.err;
    EXPECT_FALSE(fs::exists(out));
    EXPECT_FALSE(fs::exists(dir_ / "out.dat.part"));
}

INSTANTIATE_TEST_SUITE_P(
    Faults, BuildFaultTest,
    ::testing::Values(
        Fault{"DamagedPhoto",
              [](MaterialTest& folder) {
                  std::string jpeg = MaterialTest::Slurp(folder.source_ / "zdjęcia/Pies.JPG");
                  folder.Bytes("zdjęcia/Pies.JPG", jpeg.substr(0, jpeg.size() / 2));
              },
              "Pies.JPG': not a readable photograph"},
        Fault{"UndecodableRecording",
              [](MaterialTest& folder) {
                  fs::remove(folder.source_ / "nagrania/kot.mp3");
                  folder.Bytes("nagrania/kot.wav", std::string("RIFF\x00\x10\x00\x00WAVEfmt \x10\x00\x00\x00\x77\x77", 22) +
                                                   std::string(3000, 'x'));
              },
              "kot.wav': not a recording that can be decoded"},
        Fault{"SilentRecording",
              [](MaterialTest& folder) {
                  MaterialTest::Tool({"sox", "-n", "-r", "22050", (folder.source_ / "nagrania/pies.wav").string(), "trim",
                                      "0", "1"});
              },
              "pies.wav': no sound in it"},
        Fault{"UnknownBlock",
              [](MaterialTest& folder) { folder.WriteScenario({{0, {"1 |kot_mruczy kot kot", "2 pies pies"}}}, 45); },
              "45 blocks (POZIOM or ZESTAWY lines); the module uses exactly 44"},
        Fault{"LineTheModuleSkips",
              [](MaterialTest& folder) { folder.WriteScenario({{0, {"1 |kot_mruczy kot kot", "2 pies"}}}); },
              "kwz_Nomiga.txt:4: the module would skip this line (fewer words"},
        Fault{"LineWithoutWindows1250",
              [](MaterialTest& folder) { folder.WriteScenario({{0, {"1 |kot_mruczy kot kot", "2 пёс pies"}}}); },
              "kwz_Nomiga.txt:4: 'п' has no Windows-1250 form"},
        Fault{"AssociationTooLongToJoin",
              [](MaterialTest& folder) {
                  folder.WriteScenario({{0, {"1 |kot_mruczy kot kot", "2 pies pies"}},
                                   {14, {"1 pies szczekanieprzezcałąnocdługo pies"}}});
              },
              "block 15, item 1: 'szczekanieprzezcałąnocdługo' is too long for this block"},
        Fault{"NamesEqualAfterLowerCasing", [](MaterialTest& folder) { folder.Png("inne/KOT.png"); },
              "have names equal after lower-casing"},
        Fault{"PhotoThatIsText", [](MaterialTest& folder) { folder.Bytes("zdjęcia/Pies.JPG", "zdjęcie psa\n"); },
              "Pies.JPG' is not a photograph: it is a text file, which this tool does not read; save it as JPEG"},
        Fault{"RecordingThatIsAPicture", [](MaterialTest& folder) { folder.Png("nagrania/kot.mp3"); },
              "kot.mp3' is not a recording: it is a PNG picture; save it as WAV"},
        Fault{"LongRecording",
              [](MaterialTest& folder) {
                  MaterialTest::Tool({"sox", "-n", "-r", "22050", "-b", "16", (folder.source_ / "nagrania/pies.wav").string(),
                                      "synth", "11", "sine", "300", "gain", "-10"});
              },
              "pies.wav': 11.2 s long, more than a word (at most 10 s): cut it to the word, or build with --allow-long"},
        Fault{"MissingPhoto", [](MaterialTest& folder) { fs::remove(folder.source_ / "zdjęcia/kot.png"); },
              "block 1, item 1: no photograph 'kot'"},
        Fault{"NoScenario", [](MaterialTest& folder) { fs::remove(folder.source_ / "kwz_Nomiga.txt"); },
              "cannot read the scenario"}),
    [](const auto& test) { return std::string(test.param.what); });

// Slips that still give a sound archive are warned about, and the build goes on: a file with an
// emoji in its name (skipped), two items alike in a block, a word whose letters came decomposed.
TEST_F(BuildTest, SlipsAreWarnedAboutAndTheBuildGoesOn)
{
    WriteScenario({{0, {"1 |kot_mruczy kot kot", "2 |pies_szczeka pies pies", "3 kot kot", "4 z\xCC\x87o\xCC\x81\xC5\x82w z\xCC\x87o\xCC\x81\xC5\x82w"}}});
    Png("zdjęcia/kot.png");
    Png("zdjęcia/pies.png");
    Png("zdjęcia/żółw.png");
    Png("zdjęcia/\xF0\x9F\x98\x80.png");
    MaterialRun run = Build();
    ASSERT_EQ(run.status, 0) << run.err;
    for (const char* said : {"\xF0\x9F\x98\x80.png': skipped, its name has characters with no Windows-1250 form",
                             "block 1, items 1 and 3 are both 'kot' with the same photograph"})
        EXPECT_NE(run.err.find(said), std::string::npos) << said << "\n" << run.err;
    EXPECT_FALSE(Entry(dir_ / "out.dat", "fot\\żółw.jpg").empty());
}

} // namespace
