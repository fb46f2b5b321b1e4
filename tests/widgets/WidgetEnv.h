#pragma once
// What the widget tests run in: an application and a screen on a headless backend, a
// borderless form filling the screen for the widgets to lie on, and the sample archive.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "module/abi.h"
#include "platform/backend/HeadlessBackend.h"
#include "platform/render/Painter.h"
#include "platform/text/Cp1250.h"
#include "platform/text/DateTime.h"
#include "platform/ui/Application.h"
#include "platform/ui/Form.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Screen.h"
#include "resdat/ResDatFile.h"
#include "tests/support/InstalledUi.h"

class WidgetEnv : public ::testing::Test {
protected:
    explicit WidgetEnv(int width = 1024, int height = 768) : backend(width, height) {}

    void SetUp() override
    {
        ui.emplace(app, &screen, InstalledUi::Parts{.backend = &backend});
        InstallPainter(app, screen);
        form = new TForm(&app);
        form->SetName("FormWidgets");
        form->SetBorderStyle(bsNone);
        form->SetBounds(0, 0, screen.GetWidth(), screen.GetHeight());
        form->SetColor(clWhite);
    }
    void TearDown() override
    {
        delete form;
        ui.reset();
    }

    // A borderless panel over the whole form, as the picture area the widgets lie on.
    TPanel* NewArea()
    {
        auto* area = new TPanel(form);
        area->SetParent(form);
        area->SetBounds(0, 0, 1024, 768);
        area->SetBevelOuter(bvNone);
        return area;
    }

    // The sample archive, built with the project.
    static AnsiString SampleArchive() { return Utf8ToAnsi(KWZ_SAMPLE_DAT); }
    static std::string EntryBytes(const char* name)
    {
        RESDATFILE r(SampleArchive());
        int i = r.FindEntry(name);
        if (i < 0)
            return {};
        std::vector<char> b = r.ReadEntry(i);
        return std::string(b.begin(), b.end());
    }
    // A training paused after 12 min 5 s of work, started 2026-12-31 09:15:30, gone from level
    // 3 to 5 with 4 auditory presentations and 2 corrections, and those answer counts.
    static TRN_RESULTS PausedTraining(int correct, int incorrect, int late)
    {
        TRN_RESULTS r{};
        r.StartTime = EncodeDate(2026, 12, 31) + EncodeTime(9, 15, 30, 0);
        r.CzasPracy = EncodeTime(0, 12, 5, 0);
        r.LevelStart = 3;
        r.LevelStop = 5;
        r.Correct = correct;
        r.Incorrect = incorrect;
        r.TimeExp = late;
        r.Presentations = 4;
        r.Corrections = 2;
        return r;
    }

    // The sample archive's reader, and one of an archive that does not exist, for the widgets
    // handed a reader.
    RESDATFILE sampleArchive{SampleArchive()};
    RESDATFILE missingArchive{AnsiString("/nonexistent/kwz_Nomiga.dat")};
    HeadlessBackend backend;
    TApplication app;
    TScreen screen;
    std::optional<InstalledUi> ui;
    TForm* form = nullptr;
};
