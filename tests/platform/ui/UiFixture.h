#pragma once
// A small world for the user-interface tests: an application, a screen and a virtual clock of
// their own, installed as the platform's globals, and a scripted backend. The script is a queue
// of steps; each call for the next event takes one step (an event, or an action run at that
// moment that yields no event). With the script empty the clock in use moves to the deadline and
// no event is returned; with no deadline either, the backend reports Quit, so a loop waiting for
// nothing ends instead of hanging.

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <memory>
#include <optional>

#include "platform/render/Surface.h"
#include "platform/sys/Clock.h"
#include "platform/text/Cp1250.h"
#include "platform/ui/Ui.h"
#include "tests/support/InstalledUi.h"

inline BackendEvent Ev(EventKind kind)
{
    BackendEvent e;
    e.kind = kind;
    return e;
}

class ScriptedBackend : public Backend {
public:
    BackendEvent NextEvent(double deadline) override
    {
        // A runaway loop in a test ends instead of hanging the run.
        if (++calls > 5000000)
            return Ev(EventKind::Quit);
        // One step per call: an action runs in its own turn of the loop.
        if (!script.empty()) {
            auto step = std::move(script.front());
            script.pop_front();
            return step();
        }
        if (deadline == std::numeric_limits<double>::infinity())
            return Ev(EventKind::Quit);
        VirtualClock& clock = VirtualClockInUse();
        if (deadline > clock.Now())
            clock.Set(deadline);
        return BackendEvent{};
    }
    void Present(raster::Surface&) override { ++frames; }
    int ScreenWidth() const override { return width; }
    int ScreenHeight() const override { return height; }
    int PixelsPerInch() const override { return ppi; }
    void SetFullScreen(bool on) override { fullScreen = on; }
    void SetCursor(int c) override { cursor = c; }

    // --- building the script ---
    void Then(std::function<void()> action)
    {
        script.push_back([a = std::move(action)] {
            a();
            return BackendEvent{};
        });
    }
    void Event(BackendEvent e)
    {
        script.push_back([e] { return e; });
    }
    void Key(int key, TShiftState shift = 0)
    {
        BackendEvent d = Ev(EventKind::KeyDown);
        d.key = key;
        d.shift = shift;
        Event(d);
        BackendEvent u = Ev(EventKind::KeyUp);
        u.key = key;
        u.shift = shift;
        Event(u);
    }
    void Type(const AnsiString& text)
    {
        BackendEvent e = Ev(EventKind::TextInput);
        e.text = text;
        Event(e);
    }
    void Click(int x, int y)
    {
        BackendEvent m = Ev(EventKind::MouseMove);
        m.x = x;
        m.y = y;
        Event(m);
        BackendEvent d = Ev(EventKind::MouseDown);
        d.x = x;
        d.y = y;
        Event(d);
        BackendEvent u = Ev(EventKind::MouseUp);
        u.x = x;
        u.y = y;
        Event(u);
    }
    // A click in the middle of a control.
    void Click(const TControl* c)
    {
        TRect r = c->ScreenBounds();
        Click(r.Left + r.Width() / 2, r.Top + r.Height() / 2);
    }

    std::deque<std::function<BackendEvent()>> script;
    int width = 1024, height = 768, ppi = 96;
    int calls = 0, frames = 0;
    bool fullScreen = false;
    int cursor = crDefault;
};

class UiTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        screen = std::make_unique<TScreen>();
        app = std::make_unique<TApplication>();
        ui.emplace(*app, screen.get(), InstalledUi::Parts{.clock = &clock});
    }
    void TearDown() override
    {
        ui->FreeComponents();
        ui.reset();
        app.reset();
        screen.reset();
    }
    // Installs the scripted backend (modal forms and dialogs need one).
    ScriptedBackend& UseBackend()
    {
        backend = std::make_unique<ScriptedBackend>();
        Application->SetBackend(backend.get());
        return *backend;
    }
    // Handles everything the script holds now, without waiting for anything else.
    void Drain()
    {
        while (backend && !backend->script.empty())
            Application->ProcessMessages();
        Application->ProcessMessages();
    }
    double SecondsSince(double start) const { return (clock.Now() - start) * 86400.0; }

    VirtualClock clock;
    std::unique_ptr<ScriptedBackend> backend;
    std::unique_ptr<TScreen> screen;
    std::unique_ptr<TApplication> app;
    std::optional<InstalledUi> ui;
};
