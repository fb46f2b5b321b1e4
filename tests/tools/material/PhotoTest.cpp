// Photographs as phones and printers make them: colours in a profile of their own come out as
// a colour-managed conversion shows them, and a file is read by what it is, whatever its name.

#include <gtest/gtest.h>

#include <fstream>

#include "tests/tools/material/MaterialFixture.h"
#include "tools/material/Sniff.h"
#include "tools/material/Spawn.h"

namespace {

constexpr char kSrgb[] = "/usr/share/color/icc/colord/sRGB.icc";

class PhotoTest : public MaterialTest {
protected:
    // RMSE of two pictures, as a share of full scale (ImageMagick's compare).
    double Rmse(const fs::path& a, const fs::path& b)
    {
        ProgramRun r = RunProgram({"compare", "-metric", "RMSE", a.string(), b.string(), "null:"});
        std::size_t open = r.errors.find('(');
        EXPECT_NE(open, std::string::npos) << r.errors;
        return open == std::string::npos ? 1 : std::stod(r.errors.substr(open + 1));
    }
};

TEST_F(PhotoTest, ColourProfilesAreAppliedBeforeTheyAreStripped)
{
    // The blue of the complaint and a spread of other colours, in a wide-gamut RGB profile (as
    // a phone's Display P3) and in a printer's CMYK.
    fs::path colours = dir_ / "colours.png";
    Tool({"convert", "-size", "80x60", "xc:rgb(62,88,164)", "-size", "80x60", "gradient:#e03020-#20c060", "+append",
          "png:" + colours.string()});
    const std::pair<const char*, const char*> profiles[] = {
        {"szeroki", "/usr/share/color/icc/colord/WideGamutRGB.icc"},
        {"druk", "/usr/share/color/icc/ghostscript/default_cmyk.icc"},
    };
    std::vector<std::string> lines;
    for (const auto& [word, profile] : profiles) {
        Tool({"convert", "png:" + colours.string(), "-profile", kSrgb, "-profile", profile, "-quality", "97",
              "jpeg:" + (source_ / (std::string(word) + ".jpg")).string()});
        lines.push_back(std::to_string(lines.size() + 1) + " " + word + " " + word);
    }
    WriteScenario({{0, lines}});
    ASSERT_EQ(Build().status, 0);
    for (const auto& [word, profile] : profiles) {
        fs::path ours = dir_ / (std::string(word) + "-ours.jpg"), reference = dir_ / (std::string(word) + "-ref.png");
        std::ofstream(ours, std::ios::binary) << Entry(dir_ / "out.dat", std::string("fot\\") + word + ".jpg");
        Tool({"convert", (source_ / (std::string(word) + ".jpg")).string(), "-profile", kSrgb, "png:" + reference.string()});
        EXPECT_LT(Rmse(ours, reference), 0.02) << word;
        EXPECT_EQ(Tool({"identify", "-format", "%[colorspace] %[profiles]", ours.string()}), "sRGB ") << word;
    }
    // The profile is found in a JPEG, a PNG and a WebP; a file cut anywhere is read no further
    // than it goes (the sanitizer build would see it).
    fs::path png = dir_ / "p.png", webp = dir_ / "p.webp";
    Tool({"convert", (source_ / "szeroki.jpg").string(), "png:" + png.string()});
    Tool({"convert", (source_ / "szeroki.jpg").string(), "webp:" + webp.string()});
    for (const fs::path& p : {source_ / "szeroki.jpg", source_ / "druk.jpg", png, webp}) {
        std::string bytes = Slurp(p);
        material::MediaFormat format = material::SniffMedia(bytes).format;
        EXPECT_TRUE(material::HasColourProfile(bytes, format)) << p;
        for (std::size_t cut = 0; cut < bytes.size(); cut += 7)
            material::HasColourProfile(std::string_view(bytes).substr(0, cut), material::SniffMedia(bytes.substr(0, cut)).format);
    }
    EXPECT_FALSE(material::HasColourProfile(Slurp(source_ / "szeroki.jpg").substr(0, 2), material::MediaFormat::Jpeg));
}

TEST_F(PhotoTest, AFileIsReadByWhatItIsWithAColdCacheAndAWarmOne)
{
    WriteScenario({{0, {"1 kot kot"}}});
    Png("zdjęcia/kot.jpg");  // a PNG under a JPEG's name
    fs::path tone = dir_ / "t.wav";
    fs::create_directories(source_ / "nagrania");
    Tool({"sox", "-n", "-r", "44100", tone.string(), "synth", "0.5", "sine", "500", "gain", "-6"});
    Tool({"ffmpeg", "-nostdin", "-loglevel", "error", "-y", "-i", tone.string(), "-f", "mp4",
          (source_ / "nagrania/kot.aac").string()});  // an M4A under an AAC's name
    for (int run = 0; run < 2; ++run) {
        MaterialRun built = Build();
        ASSERT_EQ(built.status, 0) << run << ": " << built.err;
        EXPECT_NE(Entry(dir_ / "out.dat", "wav\\kot.wav").size(), 0u);
    }
}

} // namespace
