// The module library as a host sees it: loaded with dlopen, driven only through its exported
// entry points, on a headless application of the test's own copy of the platform.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <optional>
#include <vector>

#include "host/ModuleLibrary.h"
#include "platform/backend/HeadlessBackend.h"
#include "platform/sys/AppFolder.h"
#include "platform/ui/Application.h"
#include "platform/ui/Control.h"
#include "platform/ui/Form.h"
#include "platform/ui/Screen.h"
#include "tests/support/InstalledUi.h"
#include "tests/support/SavedEnv.h"
#include "tests/support/TempFolder.h"

namespace {

// Global because the callback gets the record and no context of the caller's.
std::vector<TRN_RESULTS> gRecords;
void Collect(TRN_RESULTS* r)
{
    // The record is copied during the call. The two texts are cleared, so a kept record does not
    // point at text that may be gone later.
    TRN_RESULTS copy = *r;
    copy.Props = copy.Script = nullptr;
    gRecords.push_back(copy);
}

class ModuleTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The list outlives each test, so records of an earlier one are dropped first.
        gRecords.clear();
        SetEnvUtf8("APPDATA", appdata.Utf8().c_str());
        std::string error;
        // A failed assertion here skips the test's body, but TearDown still runs.
        ASSERT_TRUE(lib.Open(KWZ_MODULE_PATH, error)) << error;
    }
    void TearDown() override
    {
        // The application goes while the module's code is still there.
        if (app) {
            // The forms go first, then the installed parts, the application and the screen, and
            // the library last: destroying a form runs code that lies in the library.
            lib.FinalizeScriptForms();
            ui.reset();
            app.reset();
            screen.reset();
        }
        lib.Close();
        SetApplicationFolder(AnsiString());
        savedAppData.Restore();
    }
    // Called only by the tests that need forms; without it app stays null and TearDown just closes
    // the library.
    void MakeApplication()
    {
        app = std::make_unique<TApplication>();
        screen = std::make_unique<TScreen>();
        // The backend and the clock are members of the fixture declared before ui, so they outlive
        // it.
        ui.emplace(*app, screen.get(), InstalledUi::Parts{.backend = &backend, .clock = &clock});
    }

    SavedEnv savedAppData{"APPDATA"};
    TempFolder appdata;
    TempFolder home;
    ModuleLibrary lib;
    VirtualClock clock;
    HeadlessBackend backend;
    std::unique_ptr<TApplication> app;
    std::unique_ptr<TScreen> screen;
    std::optional<InstalledUi> ui;
};

TEST_F(ModuleTest, BeforeInitialisationOnlyTheDescriptionIsThere)
{
    SCRIPT_INIT info;
    // A filler other than zero, so that a byte the module leaves unwritten shows up in the loop
    // below.
    std::memset(&info, 0xCC, sizeof info);
    EXPECT_EQ(lib.GetScriptInfo(&info), &info);
    const char* bytes = reinterpret_cast<const char*>(&info);
    for (std::size_t i = 0; i < sizeof info; ++i) {
        // The texts take 7, 21 and 6 bytes from offsets 0, 50 and 130. Every other byte,
        // terminators and padding included, has to be zero.
        bool text = (i < 7) || (i >= 50 && i < 50 + 21) || (i >= 130 && i < 136);
        if (!text) {
            EXPECT_EQ(bytes[i], 0) << "byte " << i;
        }
    }
    EXPECT_STREQ(info.shortName, "Wyrazka");
    EXPECT_STREQ(info.title, "Rzeczowniki - Wyrazka");
    EXPECT_STREQ(info.scriptId, "Nomiga");
    EXPECT_EQ(lib.GetScriptInfo(nullptr), nullptr);

    EXPECT_EQ(lib.GetPanelAddress(), nullptr);
    EXPECT_EQ(lib.GetPropFormAddress(), nullptr);
    EXPECT_EQ(lib.GetExerFormAddress(), nullptr);
    EXPECT_EQ(*lib.NomigaPanelForm, nullptr);
    EXPECT_EQ(*lib.NomigaFormMain, nullptr);
    EXPECT_EQ(lib.ShowExerForm(1, 2), -1);
    // The callback may be set before the forms exist, unlike a training, which is refused with -1.
    EXPECT_EQ(lib.SetCallbackFunction(&Collect), 0);
    lib.FinalizeScriptForms();
    EXPECT_TRUE(gRecords.empty());
}

TEST_F(ModuleTest, WithoutTheArchiveTheFormsExistAndATrainingStillReports)
{
    MakeApplication();
    SetApplicationFolder(home.Ansi());  // no kwz_Nomiga.dat there
    // A result of -1 reports the archive that could not be read; it does not mean that the forms
    // are missing.
    EXPECT_EQ(lib.InitializeScriptForms(app.get(), screen.get()), -1);
    ASSERT_NE(lib.GetExerFormAddress(), nullptr);
    ASSERT_NE(lib.GetPropFormAddress(), nullptr);
    EXPECT_EQ(lib.GetExerFormAddress(), *lib.NomigaFormMain);
    EXPECT_EQ(lib.GetPropFormAddress(), *lib.NomigaPanelForm);
    auto* panel = static_cast<TControl*>(lib.GetPanelAddress());
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->GetName(), AnsiString("Panel_Nomiga"));
    EXPECT_EQ(panel->GetOwner(), static_cast<TComponent*>(lib.GetPropFormAddress()));
    // The forms are the host application's.
    EXPECT_EQ(static_cast<TComponent*>(lib.GetExerFormAddress())->GetOwner(), app.get());

    EXPECT_EQ(lib.SetCallbackFunction(&Collect), 0);
    // The module's copy of the platform reads the host's clock object itself: a move of it after
    // the hand-over is what the module's time says.
    clock.AdvanceDays(1.5);
    EXPECT_EQ(lib.ShowExerForm(-7, 123456), 0);  // the form closes itself at once
    // Even a training that ends at once calls the callback, exactly once, with the two host values
    // passed through unchanged.
    ASSERT_EQ(gRecords.size(), 1u);
    const TRN_RESULTS& r = gRecords[0];
    EXPECT_EQ(r.HostValue1, -7);
    EXPECT_EQ(r.HostValue2, 123456);
    EXPECT_EQ(r.Total, 0);
    // With no task done the lowest level keeps its starting value of 100, and the percentage is 0
    // rather than a division by zero.
    EXPECT_EQ(r.LevelStart, 100);
    EXPECT_EQ(r.Percent, 0.0);
    // The time is counted in days, so the start lies 36 hours after the clock's default.
    EXPECT_DOUBLE_EQ(r.StartTime, VirtualClock::kDefaultStart + 1.5);

    lib.FinalizeScriptForms();
    // After finalizing, the addresses are null again and a training is refused, the same state as
    // before initialisation.
    EXPECT_EQ(lib.GetPanelAddress(), nullptr);
    EXPECT_EQ(*lib.NomigaPanelForm, nullptr);
    EXPECT_EQ(*lib.NomigaFormMain, nullptr);
    lib.FinalizeScriptForms();  // finds nothing and does nothing
    EXPECT_EQ(lib.ShowExerForm(0, 0), -1);
}

TEST_F(ModuleTest, TheArchiveIsLookedForInTheHostsFolder)
{
    MakeApplication();
    // Has to come before the initialisation, which looks for the archive in this folder.
    SetApplicationFolder(AnsiString(KWZ_SAMPLE_FOLDER));
    EXPECT_EQ(lib.InitializeScriptForms(app.get(), screen.get()), 0);
}

} // namespace
