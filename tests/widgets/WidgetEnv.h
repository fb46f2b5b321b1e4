#pragma once
// What the widget tests run in: an application and a screen on a headless backend, a
// borderless form filling the screen for the widgets to lie on, and the sample archive.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/backend/HeadlessBackend.h"
#include "platform/render/Painter.h"
#include "platform/text/Cp1250.h"
#include "platform/ui/Application.h"
#include "platform/ui/Form.h"
#include "platform/ui/Screen.h"
#include "resdat/ResDatFile.h"

class WidgetEnv : public ::testing::Test {
protected:
    explicit WidgetEnv(int width = 1024, int height = 768) : backend(width, height) {}

    void SetUp() override
    {
        Application = &app;
        Screen = &screen;
        app.SetBackend(&backend);
        app.Sound = nullptr;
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
        app.SetBackend(nullptr);
        Screen = nullptr;
        Application = nullptr;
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

    HeadlessBackend backend;
    TApplication app;
    TScreen screen;
    TForm* form = nullptr;
};
