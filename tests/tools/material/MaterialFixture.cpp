/*
 * Gives each test a scratch folder of its own and runs the tool's command lines inside the test
 * process, catching the status and both output streams. A test first writes a scenario and media
 * into the source folder, then builds an archive from it, then reads entries or a report back. The
 * media come from external programs, and a failure of one fails the test.
 */
#include "tests/tools/material/MaterialFixture.h"

#include <fstream>
#include <random>
#include <sstream>

#include "content/ResourceNames.h"
#include "platform/text/Cp1250.h"
#include "resdat/ResDatFile.h"
#include "tools/material/Check.h"
#include "tools/material/Commands.h"
#include "tools/material/Spawn.h"

void MaterialTest::SetUp()
{
    // The random number keeps tests that run at the same time apart. The Polish folder name puts
    // letters outside ASCII into every source path.
    std::random_device random;
    dir_ = fs::temp_directory_path() / ("material-test-" + std::to_string(random()));
    source_ = dir_ / "źródło";
    cache_ = dir_ / "cache";
    fs::create_directories(source_);
}

void MaterialTest::TearDown()
{
    // With an error code remove_all does not throw for a file system error, so a folder that
    // cannot be removed does not fail the test.
    std::error_code ec;
    fs::remove_all(dir_, ec);
}

MaterialRun MaterialTest::Run(std::vector<std::string> args)
{
    std::ostringstream out, err;
    // The fixture creates nothing at this default sample path, so a command that needs the sample
    // must get --base.
    int status = RunMaterial(args, (dir_ / "no-sample-here").string(), out, err);
    return {status, out.str(), err.str()};
}

MaterialRun MaterialTest::Build(const std::string& out, const fs::path& cache)
{
    // Builds of one test share cache_ unless another folder is passed, so a second build finds it
    // warm.
    return Run({"build", source_.string(), (dir_ / out).string(), "--cache", (cache.empty() ? cache_ : cache).string(),
                "--base", KWZ_SAMPLE_DAT, "--jobs", "4"});
}

void MaterialTest::WriteScenario(const std::vector<std::pair<int, std::vector<std::string>>>& items, int blocks)
{
    std::string text = "# scenariusz testu\n";
    for (int b = 0; b < blocks; ++b) {
        // Indices 17 to 27 are headed ZESTAWY and the rest POZIOM, with the number one higher: 17
        // gives "ZESTAWY 18". Empty blocks get a heading too, as the module wants exactly 44.
        text += (b < 17 || b >= 28 ? "POZIOM " : "ZESTAWY ") + std::to_string(b + 1) + "\n";
        for (const auto& [block, lines] : items)
            if (block == b)
                for (const std::string& l : lines)
                    text += l + "\n";
    }
    Bytes("kwz_Nomiga.txt", text);
}

std::string MaterialTest::Tool(const std::vector<std::string>& argv)
{
    ProgramRun r = RunProgram(argv);
    EXPECT_EQ(r.status, 0) << argv[0] << ": " << r.errors;
    return r.output;
}

void MaterialTest::Png(const std::string& rel)
{
    fs::create_directories((source_ / rel).parent_path());
    // The png: prefix fixes the format whatever the file is called, so a test can put a PNG under
    // a .jpg name.
    Tool({"convert", "-size", "320x240", "xc:#2080c0", "png:" + (source_ / rel).string()});
}

void MaterialTest::PhoneJpeg(const std::string& rel)
{
    fs::path p = source_ / rel;
    fs::create_directories(p.parent_path());
    Tool({"convert", "-size", "200x200", "xc:red", "-size", "200x200", "xc:blue", "+append", "-quality", "95",
          "jpeg:" + p.string()});
    // With -n the orientation is taken as the raw number 6, not as a description.
    Tool({"exiftool", "-q", "-overwrite_original", "-n", "-Orientation=6", "-GPSLatitude=52.2297", "-GPSLatitudeRef=N",
          "-GPSLongitude=21.0122", "-GPSLongitudeRef=E", "-Make=Telefon", p.string()});
}

void MaterialTest::Mp3(const std::string& rel)
{
    fs::path p = source_ / rel;
    fs::create_directories(p.parent_path());
    fs::path wav = dir_ / "tone.wav";
    // Half a second of silence, 0.6 of tone and 0.8 of silence make 1.9 seconds.
    Tool({"sox", "-R", "-n", "-r", "44100", "-c", "2", "-b", "16", wav.string(), "synth", "0.6", "sine", "440", "gain",
          "-14", "pad", "0.5", "0.8"});
    Tool({"ffmpeg", "-nostdin", "-loglevel", "error", "-y", "-i", wav.string(), "-fflags", "+bitexact", p.string()});
}

void MaterialTest::Bytes(const std::string& rel, const std::string& bytes)
{
    fs::path p = source_ / rel;
    fs::create_directories(p.parent_path());
    // The temporary stream closes at the end of the statement, so the file is complete when the
    // next command reads it.
    std::ofstream(p, std::ios::binary) << bytes;
}

std::string MaterialTest::Slurp(const fs::path& p)
{
    // A file that cannot be opened reads as an empty string, not as an error.
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string MaterialTest::Entry(const fs::path& archive, const std::string& utf8Name)
{
    RESDATFILE reader(Utf8ToAnsi(archive.string()));
    int i = reader.FindEntry(Utf8ToAnsi(utf8Name));
    if (i < 0)
        return {};
    std::vector<char> bytes = reader.ReadEntry(i);
    return {bytes.begin(), bytes.end()};
}

std::string MissingReport(const fs::path& archive, std::vector<CPoziom<CCwNomiga>>* levels)
{
    RESDATFILE reader(Utf8ToAnsi(archive.string()));
    std::vector<CPoziom<CCwNomiga>> own;
    auto& l = levels ? *levels : own;
    // The reader's status is checked first, so the scenario is not loaded from an archive that
    // failed to open.
    if (reader.status != 0 || !material::LoadArchiveScenario(reader, l))
        return "no scenario";
    return AnsiToUtf8(MissingResourcesReport(reader, l));
}
