// Recordings as people make them: a word said quietly keeps its soft first and last sounds,
// and clipped, noisy, very quiet and overlong recordings are told apart from good ones.

#include <gtest/gtest.h>

#include <optional>

#include "tests/tools/material/MaterialFixture.h"
#include "tools/material/Convert.h"
#include "tools/material/Scratch.h"
#include "tools/material/Spawn.h"

namespace {

using material::Converter;

class RecordingTest : public MaterialTest {
protected:
    // A word said by espeak-ng, at `peakDb` dBFS, with `pad` seconds of silence on both sides.
    fs::path Word(const std::string& name, double peakDb, double pad = 0.5)
    {
        fs::path said = dir_ / "said.wav", out = source_ / (name + ".wav");
        Tool({"espeak-ng", "-v", "pl", "-w", said.string(), "breloczek"});
        Tool({"sox", said.string(), out.string(), "norm", std::to_string(peakDb), "pad", std::to_string(pad),
              std::to_string(pad)});
        return out;
    }
    fs::path Sox(const std::string& name, const std::vector<std::string>& effects)
    {
        fs::path out = source_ / (name + ".wav");
        std::vector<std::string> argv = {"sox", "-R", "-n", "-r", "44100", "-b", "16", out.string()};
        argv.insert(argv.end(), effects.begin(), effects.end());
        Tool(argv);
        return out;
    }
    // sox's figure `what` ("Length s", "RMS lev dB") of a wave.
    static double Stat(const fs::path& wave, const std::string& what, const std::vector<std::string>& effects = {})
    {
        std::vector<std::string> argv = {"sox", wave.string(), "-n"};
        argv.insert(argv.end(), effects.begin(), effects.end());
        argv.push_back("stats");
        ProgramRun r = RunProgram(argv);
        std::size_t at = r.errors.find(what);
        EXPECT_NE(at, std::string::npos) << r.errors;
        return at == std::string::npos ? 0 : std::stod(r.errors.substr(r.errors.find_first_not_of(' ', at + what.size())));
    }
    void SetUp() override
    {
        MaterialTest::SetUp();
        converter_.emplace(cache_, scratch_.path());
    }
    material::Scratch scratch_;
    std::optional<Converter> converter_;  // once SetUp has named the cache
};

// The spoken part of a levelled recording: what lies above -60 dBFS (both are at one loudness).
const std::vector<std::string> kSpoken = {"silence", "1", "0.002", "-60d", "reverse", "silence", "1", "0.002", "-60d", "reverse"};

TEST_F(RecordingTest, AQuietWordKeepsItsWholeSpokenPart)
{
    fs::path full = converter_->Convert(Word("pełny", -1), material::MediaKind::Recording).file;
    double spoken = Stat(full, "Length s", kSpoken);
    EXPECT_GT(spoken, 0.5);
    for (double peak : {-20.0, -45.0}) {
        material::Converted quiet = converter_->Convert(Word("cichy" + std::to_string(int(peak)), peak), material::MediaKind::Recording);
        double kept = Stat(quiet.file, "Length s", kSpoken);
        EXPECT_GE(kept, 0.95 * spoken) << peak << " dBFS: " << kept << " s of " << spoken << " s";
        EXPECT_NEAR(Stat(quiet.file, "RMS lev dB"), Stat(full, "RMS lev dB"), 1.0) << peak;
        // The margin around the word is the recording's own, within bounds.
        EXPECT_LT(Stat(quiet.file, "Length s"), spoken + 0.45) << peak;
        EXPECT_EQ(quiet.notes.empty(), peak > material::kQuietPeak) << peak;
    }
}

TEST_F(RecordingTest, ClippedNoisyQuietAndLongRecordingsAreToldApart)
{
    struct Case {
        const char* name;
        std::vector<std::string> effects;
        const char* note;  // "" for none
    } cases[] = {
        {"czysty", {"synth", "0.6", "sine", "440", "gain", "-12", "pad", "0.4", "0.4"}, ""},
        {"przesterowany", {"synth", "0.6", "sine", "440", "gain", "+8", "pad", "0.4", "0.4"}, "clipped ("},
        {"cichy", {"synth", "0.6", "sine", "440", "gain", "-50", "pad", "0.4", "0.4"}, "very quiet (peak -50 dBFS)"},
    };
    for (const Case& c : cases) {
        material::Converted made = converter_->Convert(Sox(c.name, c.effects), material::MediaKind::Recording);
        std::string notes;
        for (const std::string& n : made.notes)
            notes += n + "\n";
        if (*c.note)
            EXPECT_NE(notes.find(c.note), std::string::npos) << c.name << ": " << notes;
        else
            EXPECT_EQ(notes, "") << c.name;
    }
    // Room noise 17 dB under a tone that stops and starts.
    fs::path tone = dir_ / "tone.wav", noise = dir_ / "noise.wav";
    Tool({"sox", "-R", "-n", "-r", "22050", "-b", "16", tone.string(), "synth", "0.6", "sine", "440", "gain", "-10", "pad", "0.5", "0.5"});
    Tool({"sox", "-R", "-n", "-r", "22050", "-b", "16", noise.string(), "synth", "1.6", "whitenoise", "gain", "-22"});
    fs::path noisy = source_ / "hałas.wav";
    Tool({"sox", "-m", tone.string(), noise.string(), noisy.string()});
    material::Converted made = converter_->Convert(noisy, material::MediaKind::Recording);
    ASSERT_EQ(made.notes.size(), 1u);
    EXPECT_NE(made.notes[0].find("noisy (the word only "), std::string::npos) << made.notes[0];

    // Eleven seconds: no word. Refused, unless long recordings are allowed.
    fs::path story = Sox("opowieść", {"synth", "11", "sine", "300", "gain", "-10"});
    EXPECT_THROW(converter_->Convert(story, material::MediaKind::Recording), material::MaterialError);
    Converter allowing(cache_, scratch_.path(), true);
    EXPECT_GT(Stat(allowing.Convert(story, material::MediaKind::Recording).file, "Length s"), 10.9);
}

} // namespace
