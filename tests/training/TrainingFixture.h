#pragma once
// A whole training run headless: an application folder with a small archive (scenario text,
// photographs, a recording for every name, the feedback sounds), the headless backend on a
// virtual clock, the capture sound device, and the training form shown modally. A script of
// steps is fed to the modal loop: each step may push input (keys, clicks, ticks) or only look at
// the form; the loop asks for the next step whenever its queue has run dry.

#include <gtest/gtest.h>

#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "content/Mytime.h"
#include "content/ResourceNames.h"
#include "content/ScenarioBlocks.h"
#include "content/ScenarioText.h"
#include "content/Scenario.h"
#include "platform/backend/HeadlessBackend.h"
#include "platform/sound/CaptureSoundDevice.h"
#include "platform/sys/AppFolder.h"
#include "platform/sys/Clock.h"
#include "platform/text/Cp1250.h"
#include "platform/ui/Application.h"
#include "platform/ui/Screen.h"
#include "tests/platform/sound/WaveBytes.h"
#include "tests/resdat/MediaBytes.h"
#include "tests/support/SavedEnv.h"
#include "tests/support/TempFolder.h"
#include "tools/resdat/ArchiveWriter.h"
#include "training/NomigaFormMain.h"
#include "training/TaskRules.h"
#include "training/Widgets.h"
#include "tests/support/InstalledUi.h"

namespace trainingtest {

// The blocks of a scenario text, in file order; each line is UTF-8.
using Blocks = std::vector<std::vector<std::string>>;

// Forty-four blocks of `items` items each, every line in the format of its block.
inline Blocks DefaultBlocks(int items = 3)
{
    static const char* const words[] = {"kot", "pies", "dom", "ser", "nos", "lew", "sok", "but", "koń", "mysz"};
    Blocks blocks;
    for (int b = 0; b < kScenarioBlocks; ++b) {
        std::vector<std::string> lines;
        for (int i = 0; i < items; ++i) {
            std::string name = words[(b + i) % 10];
            std::string pic = name + std::to_string(b);
            std::string n = std::to_string(i + 1) + " ";
            switch (ItemLineFormatOf(b)) {
            case ItemLineFormat::Naming:
                lines.push_back(n + (b >= 11 && b <= 13 ? "duży " + name : "|" + name + "_mruczy " + name) + " " + pic);
                break;
            case ItemLineFormat::Text:
                lines.push_back(n + name + " szczeka " + pic);
                break;
            case ItemLineFormat::PrefixedText:
                lines.push_back(n + "*" + name + " jak_" + name + " *" + pic);
                break;
            case ItemLineFormat::Declension:
                lines.push_back(n + "Widzę " + name + "a (" + pic + ")");
                break;
            }
        }
        blocks.push_back(lines);
    }
    return blocks;
}

inline std::string ScenarioText(const Blocks& blocks)
{
    std::string text;
    for (std::size_t b = 0; b < blocks.size(); ++b) {
        text += "POZIOM " + std::to_string(b + 1) + "\n";
        for (const std::string& line : blocks[b])
            text += line + "\n";
    }
    return Utf8ToAnsi(text).str();
}

// Lengths of the sounds, in seconds: the feedback sounds hold the loop for these.
inline constexpr double kPingSeconds = 0.5;
inline constexpr double kTimeOutSeconds = 1.5;
inline constexpr double kInstructionSeconds = 2.0;
inline constexpr double kRecordingSeconds = 0.25;

// The single line of the results a test looks at.
struct Captured {
    TRN_RESULTS record{};
    std::string props;
    int calls = 0;
};
inline Captured gCaptured;
inline void CaptureResults(TRN_RESULTS* results)
{
    const TRN_RESULTS& r = *results;
    gCaptured.record = r;
    gCaptured.record.Props = AnsiString();
    gCaptured.record.Script = AnsiString();
    gCaptured.props = r.Props.str();
    gCaptured.calls += 1;
}

class TrainingTest : public ::testing::Test {
protected:
    using Step = std::function<void()>;

    void SetUp() override
    {
        std::filesystem::create_directories(App());
        std::filesystem::create_directories(tmp_.Path() / "appdata" / "Vostrel" / "Orvanta");
        SetEnvUtf8("APPDATA", Utf8OfPath(tmp_.Path() / "appdata").c_str());
        SetApplicationFolder(Utf8ToAnsi(App().string()));
        ui_.emplace(app, &screen, InstalledUi::Parts{.backend = &backend, .sound = &sound, .clock = &clock_});
        sound.OnSound = [this](const CapturedSound& s) { heard.push_back(NameOfSound(s)); };
        backend.Feeder = [this](HeadlessBackend&) { feed(); };
        gCaptured = Captured{};
    }
    void TearDown() override
    {
        delete form;
        form = nullptr;
        ui_.reset();
        SetApplicationFolder(AnsiString());
        savedAppData_.Restore();
    }

    std::filesystem::path App() const { return tmp_.Path() / "app"; }

    // --- the archive ---
    void AddWave(const AnsiString& name, double seconds)
    {
        WaveBytes w;
        // Every sound gets a length of its own, so that what was heard can be told by its size.
        std::size_t samples = static_cast<std::size_t>(seconds * w.rate) + waveSizes_.size();
        w.samples.assign(samples, 128);
        std::vector<std::uint8_t> bytes = w.Build();
        waveSizes_[bytes.size()] = AnsiToUtf8(name);
        members_.push_back(MemoryMember(name, std::string(bytes.begin(), bytes.end())));
    }
    // The scenario, a photograph under "fot\" for every item, a recording under "wav\" for every
    // recording the items name (their combined and declension forms too), and the prompts.
    void WriteArchive(const Blocks& blocks, bool photos = true)
    {
        std::string text = ScenarioText(blocks);
        members_.push_back(MemoryMember("kwz_Nomiga.txt", text));
        ScenarioTextReader::Levels levels;
        ScenarioTextReader reader(levels);
        std::istringstream in(text);
        reader.Read(in);
        std::map<std::string, bool> names;
        std::string jpeg = mediabytes::Jpeg(64, 48);
        for (std::size_t b = 0; b < levels.size(); ++b) {
            for (CCwNomiga& item : levels[b].items) {
                if (photos)
                    names["fot\\" + item.picture.str() + ".jpg"] = true;
                item.PreparePicturePath();
                BuildRecordings(item);
                for (const AnsiString& r : item.recordings) {
                    AnsiString plain = RecordingLookupName(r);
                    names[RecordingAlternative(plain).str()] = false;
                    names[training::DeclensionPath(plain, "w:\\").str()] = false;
                }
                names[RecordingAlternative(training::CombinedRecording(item.RecordingAt(0), item.RecordingAt(1))).str()] = false;
                names[RecordingAlternative(training::CombinedRecording(item.RecordingAt(1), item.RecordingAt(0))).str()] = false;
            }
        }
        for (const auto& [name, photo] : names) {
            if (photo)
                members_.push_back(MemoryMember(AnsiString(name), jpeg));
            else
                AddWave(AnsiString(name), kRecordingSeconds);
        }
        AddWave("_ping_dobrze.wav", kPingSeconds);
        AddWave("_ping_zle.wav", kPingSeconds);
        AddWave("minął czas.wav"_a, kTimeOutSeconds);
        AddWave("Proszę powiedzieć, kto lub co to jest.wav"_a, kInstructionSeconds);
        members_.push_back(MemoryMember("std\\_głośnik.bmp"_a, mediabytes::Bmp(16, 16)));
        std::ofstream(App() / "kwz_Nomiga.dat", std::ios::binary) << ArchiveBytes(members_);
    }

    std::string NameOfSound(const CapturedSound& s) const
    {
        auto it = waveSizes_.find(s.bytes);
        return it == waveSizes_.end() ? "?" : it->second;
    }

    // --- the form ---
    TNomigaFormMain* MakeForm()
    {
        app.CreateForm(form);
        form->hostCallback = CaptureResults;
        return form;
    }
    // The settings a training starts with (there is no settings page in these runs).
    CThisProperties& Settings() { return form->scenario.settings; }
    // Naming with the answer time limited to `reactionSeconds`, supervised or not; a test sets
    // the rest on what this returns.
    CThisProperties& TimedNaming(bool supervised, int reactionSeconds)
    {
        CThisProperties& s = Settings();
        s.supervised = supervised;
        s.naming = true;
        s.reactionTime = reactionSeconds;
        s.reactionTimeOn = true;
        return s;
    }
    // Supervised naming with two minutes to answer and no feedback sounds.
    CThisProperties& QuietSupervisedNaming()
    {
        CThisProperties& s = TimedNaming(true, 120);
        s.auditoryFeedback = false;
        return s;
    }

    // Shows the form modally and feeds it the script; true when the form closed by itself
    // before the script ran out.
    bool Run(std::deque<Step> script)
    {
        script_ = std::move(script);
        ranOut_ = false;
        form->ShowModal();
        EXPECT_FALSE(ranOut_) << "the script ran out before the form closed";
        return !ranOut_;
    }

    // --- steps ---
    Step Ticks(int n = 1)
    {
        return [this, n] { backend.PushTicks(n); };
    }
    Step Key(int key)
    {
        return [this, key] { backend.PushKey(key); };
    }
    Step Check(std::function<void()> check) { return check; }
    // Ticks one second at a time until `done` holds, at most `limit` ticks.
    Step TickUntil(std::function<bool()> done, int limit = 200)
    {
        return [this, done, limit] {
            if (done())
                return;
            if (limit <= 0) {
                ADD_FAILURE() << "the awaited moment never came";
                return;
            }
            script_.push_front(TickUntil(done, limit - 1));
            backend.PushTicks(1);
        };
    }
    // The window's close as a window manager asks for it (Alt+F4, the title bar's button).
    Step CloseWindow()
    {
        return [this] {
            BackendEvent e;
            e.kind = EventKind::Close;
            e.form = form;
            backend.Push(e);
        };
    }
    // The program asked to end (what the host makes of SIGTERM).
    Step Quit()
    {
        return [this] { backend.PushQuit(); };
    }
    // Ends the training with Escape and lets it close.
    void EndWithEscape(std::deque<Step>& script)
    {
        script.push_back(Key(vk::Escape));
        script.push_back(TickUntil([] { return false; }, 10));
    }
    // A click at the middle of a control of the control bar.
    Step ClickBar(const char* name)
    {
        return [this, name] {
            TControl* c = BarControl(name);
            ASSERT_NE(c, nullptr) << name;
            TRect r = c->ScreenBounds();
            backend.PushClick((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
        };
    }

    // --- what the form shows ---
    TaskState State() const { return form->scenario.currentTask.state; }
    int Countdown() const { return form->scenario.currentTask.countdown; }
    TControl* BarControl(const char* name) const
    {
        return form->controlBar ? form->controlBar->FindChildControl(name) : nullptr;
    }
    bool BarShows(const char* name) const
    {
        TControl* c = BarControl(name);
        return c && c->Visible;
    }
    // The verdict text the bar shows, or empty.
    std::string BarVerdict() const
    {
        if (!form->controlBar)
            return {};
        for (int i = 0; i < form->controlBar->GetControlCount(); ++i) {
            auto* l = dynamic_cast<TLabel*>(form->controlBar->GetControl(i));
            if (l && l->Visible && !l->GetText().IsEmpty() && l->GetText() != " ")
                return AnsiToUtf8(l->GetText());
        }
        return {};
    }
    std::string Line1() const { return AnsiToUtf8(form->messageLine1->GetText()); }
    std::string Line2() const { return AnsiToUtf8(form->messageLine2->GetText()); }
    std::string Caption() const { return AnsiToUtf8(form->captionLabel->GetText()); }
    double SecondsNow() const { return (clock_.Now() - VirtualClock::kDefaultStart) * 86400.0; }

    // Today's log lines (UTF-8), without their time stamps.
    std::vector<std::string> LogLines() const
    {
        std::ifstream in(tmp_.Path() / "appdata" / "Vostrel" / "Orvanta" / "Log" / "kwz_Nomiga" / "2026-12-31.log",
                         std::ios::binary);
        std::vector<std::string> out;
        std::string line;
        while (std::getline(in, line)) {
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            std::size_t at = line.find(" > ");
            out.push_back(AnsiToUtf8(at == std::string::npos ? line : line.substr(at + 3)));
        }
        return out;
    }
    // The log lines that begin with `prefix`.
    std::vector<std::string> LogLinesStarting(const std::string& prefix) const
    {
        std::vector<std::string> out;
        for (const std::string& l : LogLines())
            if (l.rfind(prefix, 0) == 0)
                out.push_back(l);
        return out;
    }
    // How often a sound was heard.
    int Heard(const std::string& name) const
    {
        int n = 0;
        for (const std::string& h : heard)
            n += h == name;
        return n;
    }

    // Whether every hearing of a sound held the loop (played synchronously).
    bool HeardSynchronously(const std::string& name) const
    {
        bool any = false;
        for (const CapturedSound& c : sound.Sounds())
            if (NameOfSound(c) == name) {
                any = true;
                if (!c.synchronous)
                    return false;
            }
        return any;
    }

    TempFolder tmp_;
    VirtualClock clock_;
    HeadlessBackend backend{1024, 768};
    CaptureSoundDevice sound;
    TApplication app;
    TScreen screen;
    std::optional<InstalledUi> ui_;
    TNomigaFormMain* form = nullptr;
    std::vector<std::string> heard;

private:
    void feed()
    {
        while (!script_.empty() && backend.QueueEmpty()) {
            Step s = script_.front();
            script_.pop_front();
            s();
        }
        if (backend.QueueEmpty()) {
            ranOut_ = true;
            backend.PushQuit();
        }
    }

    std::deque<Step> script_;
    bool ranOut_ = false;
    std::vector<ArchiveMember> members_;
    std::map<std::size_t, std::string> waveSizes_;
    SavedEnv savedAppData_{"APPDATA"};
};

// Runs on the given blocks in quiet supervised naming, from a 0-based level.
class QuietTrainingTest : public TrainingTest {
protected:
    void Prepare(const Blocks& blocks, int level = 0)
    {
        WriteArchive(blocks);
        MakeForm();
        QuietSupervisedNaming().level = level;
    }
};

} // namespace trainingtest
