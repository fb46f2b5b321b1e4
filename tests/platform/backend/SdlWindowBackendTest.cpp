// The window backend on a real X display. CTest runs this under xvfb-run; without a display
// every test is skipped with the reason. What the display really did is read from the X server
// itself (the window's attributes), not from what SDL reports.
#include "platform/backend/SdlWindowBackend.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <thread>
#include <optional>

#include "platform/backend/DisplayDpi.h"
#include "platform/render/Painter.h"
#include "platform/render/Surface.h"
#include "platform/sys/TimeUnits.h"
#include "platform/text/Cp1250.h"
#include "platform/text/Exception.h"
#include "platform/ui/Application.h"
#include "platform/ui/Button.h"
#include "platform/ui/Form.h"
#include "platform/ui/Screen.h"
#include "ServerGeometry.h"
#include "tests/support/InstalledUi.h"

namespace {

class SdlWindowBackendTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!std::getenv("DISPLAY"))
            GTEST_SKIP() << "no X display: the window backend is tested under xvfb-run (package xvfb)";
        // One connection to the display for all the tests: the video subsystem stays up
        // between windows instead of reconnecting for each.
        SDL_SetMainReady();
        static const bool video = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
        ASSERT_TRUE(video) << SDL_GetError();
        window = std::make_unique<SdlWindowBackend>();
        ui.emplace(app, &screen, InstalledUi::Parts{.backend = window.get()});
        InstallPainter(app, screen);
    }
    void TearDown() override
    {
        ui->FreeComponents();
        ui.reset();
    }
    void Push(SDL_Event e)
    {
        e.common.timestamp = SDL_GetTicks();
        ASSERT_EQ(SDL_PushEvent(&e), 1);
    }
    // The next event the application sees; a past deadline never waits.
    BackendEvent Next() { return window->NextEvent(Now() - 1.0); }
    void Drain()
    {
        while (Next().kind != EventKind::None) {
        }
    }
    TForm* Dialog(int clientWidth, int clientHeight)
    {
        auto* form = new TForm(&app);
        form->BorderStyle = bsSingle;
        form->Position = poScreenCenter;
        form->Caption = "Okno próbne"_a;
        form->ClientWidth = clientWidth;
        form->ClientHeight = clientHeight;
        return form;
    }

    TApplication app;
    TScreen screen;
    std::unique_ptr<SdlWindowBackend> window;
    std::optional<InstalledUi> ui;
};

TEST_F(SdlWindowBackendTest, TheScreenIsTheDisplay)
{
    SDL_Rect usable;
    ASSERT_EQ(SDL_GetDisplayUsableBounds(0, &usable), 0);
    EXPECT_EQ(screen.GetWidth(), usable.w);
    EXPECT_EQ(screen.GetHeight(), usable.h);
    EXPECT_EQ(screen.GetPixelsPerInch(), 96) << "the test's server says 96 pixels per inch";
}

TEST_F(SdlWindowBackendTest, PixelsPerInchAreWhatTheXServerSays)
{
    // SDL finds no monitor size on this server; the X server's own figures count.
    EXPECT_EQ(std::lround(XScreenDpi()), 96) << "the server's screen size says 96 (Xvfb -dpi 96)";
    struct Case {
        const char* resources;
        int ppi;
    };
    for (Case c : {Case{"Xft.dpi:\t144\n", 144}, Case{"Xft.antialias:\t1\nXft.dpi:\t120.4\n", 120},
                   Case{"Xft.dpi:\t72\n", 96}, Case{"Xft.dpi:\tduzo\n", 96}}) {
        ASSERT_TRUE(SetServerResources(c.resources));
        EXPECT_EQ(SdlWindowBackend().PixelsPerInch(), c.ppi) << c.resources;
    }
    ASSERT_TRUE(SetServerResources(nullptr));
    EXPECT_EQ(SdlWindowBackend().PixelsPerInch(), 96);
}

TEST_F(SdlWindowBackendTest, AFormIsAWindowOfItsClientSizeShowingItsFramePixelForPixel)
{
    TForm* form = Dialog(200, 150);
    form->Color = clBtnFace;
    auto* ok = new TButton(form);
    ok->Parent = form;
    ok->SetBounds(0, 0, 100, 50);
    form->Show();
    app.PaintNow();
    ServerGeometry g = GeometryOf(window->WindowOf(*form));
    EXPECT_TRUE(g.viewable);
    EXPECT_EQ(g.width, 200);
    EXPECT_EQ(g.height, 150);
    // Centred on the display by the window's own placement (no window manager here).
    SDL_Rect b = window->DisplayBounds();
    EXPECT_NEAR(g.x, b.x + (b.w - 200) / 2, 1);
    EXPECT_NEAR(g.y, b.y + (b.h - 150) / 2, 1);
    char title[64];
    SDL_strlcpy(title, SDL_GetWindowTitle(window->WindowOf(*form)), sizeof title);
    EXPECT_STREQ(title, "Okno próbne");

    raster::Surface shown;
    ASSERT_TRUE(window->ReadWindow(*form, shown));
    ASSERT_EQ(shown.width(), 200);
    ASSERT_EQ(shown.height(), 150);
    // The client area only, from its top-left: no title bar or frame of ours.
    raster::Surface own(200, 150);
    app.FormsPainter([&](TForm& f, const raster::Surface& frame) {
        if (&f == form)
            own = frame;
    });
    EXPECT_EQ(shown.pixels(), own.pixels());
    EXPECT_EQ(shown.colorAt(199, 149), clBtnFace);

    form->Hide();
    EXPECT_EQ(window->WindowOf(*form), nullptr);
    EXPECT_EQ(window->WindowCount(), 0u);
    // A form destroyed while shown: its window goes before the next wait for input.
    form->Show();
    app.PaintNow();
    EXPECT_EQ(window->WindowCount(), 1u);
    delete form;
    Next();
    EXPECT_EQ(window->WindowCount(), 0u);
}

TEST_F(SdlWindowBackendTest, AMaximisedFormIsFullScreenAtTheSizeTheXWindowReallyHas)
{
    TForm* settings = Dialog(300, 200);
    settings->Show();
    app.PaintNow();  // a window of the form's own size opens with its first frame
    auto* training = new TForm(&app);
    training->BorderStyle = bsNone;
    int resizes = 0;
    training->OnResize = [&](TObject*) { ++resizes; };
    training->WindowState = wsMaximized;
    training->Show();
    SDL_Rect b = window->DisplayBounds();
    ServerGeometry g = GeometryOf(window->WindowOf(*training));
    EXPECT_TRUE(g.viewable);
    EXPECT_EQ(g.x, b.x);
    EXPECT_EQ(g.y, b.y);
    EXPECT_EQ(g.width, b.w);
    EXPECT_EQ(g.height, b.h);
    // The form was laid out at that size before it was shown, not later.
    EXPECT_EQ(training->GetWidth(), g.width);
    EXPECT_EQ(training->GetHeight(), g.height);
    EXPECT_GE(resizes, 1);

    // Hidden, it leaves no full-screen window behind; the settings window is as it was.
    training->Hide();
    EXPECT_EQ(window->WindowOf(*training), nullptr);
    ServerGeometry s = GeometryOf(window->WindowOf(*settings));
    EXPECT_TRUE(s.viewable);
    EXPECT_EQ(s.width, 300);
    EXPECT_EQ(s.height, 200);
}

TEST_F(SdlWindowBackendTest, InputBecomesVirtualKeysTextAndMouseEventsOnTheFormsScreenPoints)
{
    TForm* form = Dialog(200, 150);
    form->Show();
    app.PaintNow();
    Drain();  // whatever the display sent on opening
    const Uint32 id = SDL_GetWindowID(window->WindowOf(*form));
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.windowID = id;
    e.key.keysym.sym = SDLK_KP_MULTIPLY;
    e.key.keysym.scancode = SDL_SCANCODE_KP_MULTIPLY;
    e.key.keysym.mod = KMOD_LSHIFT;
    Push(e);
    SDL_Event t{};
    t.type = SDL_TEXTINPUT;
    t.text.windowID = id;
    SDL_strlcpy(t.text.text, "ą", sizeof t.text.text);
    Push(t);
    SDL_Event m{};
    m.type = SDL_MOUSEBUTTONDOWN;
    m.button.windowID = id;
    m.button.button = SDL_BUTTON_RIGHT;
    m.button.x = 12;
    m.button.y = 34;
    Push(m);
    SDL_Event c{};
    c.type = SDL_WINDOWEVENT;
    c.window.windowID = id;
    c.window.event = SDL_WINDOWEVENT_CLOSE;
    Push(c);
    SDL_Event q{};
    q.type = SDL_QUIT;
    Push(q);

    BackendEvent k = Next();
    EXPECT_EQ(k.kind, EventKind::KeyDown);
    EXPECT_EQ(k.key, vk::Multiply);
    EXPECT_EQ(k.shift, ssShift);
    BackendEvent text = Next();
    EXPECT_EQ(text.kind, EventKind::TextInput);
    EXPECT_EQ(text.text, AnsiString("ą"_a));
    BackendEvent down = Next();
    EXPECT_EQ(down.kind, EventKind::MouseDown);
    EXPECT_EQ(down.button, mbRight);
    EXPECT_EQ(down.form, form);
    TPoint client = form->ClientToScreen({0, 0});
    EXPECT_EQ(down.x, client.x + 12);
    EXPECT_EQ(down.y, client.y + 34);
    BackendEvent close = Next();
    EXPECT_EQ(close.kind, EventKind::Close);
    EXPECT_EQ(close.form, form);
    EXPECT_EQ(Next().kind, EventKind::Quit);
    EXPECT_EQ(Next().kind, EventKind::None);
}

// The application's own loop on the windows: a click in the dialog's window hits the button
// drawn there, although the dialog overlaps the window below it on the screen; the close button
// of a title bar closes the modal form that takes the input, and only that one.
TEST_F(SdlWindowBackendTest, ClicksAndClosesReachTheFormWhoseWindowTheyCameTo)
{
    TForm* owner = Dialog(400, 300);
    auto* under = new TButton(owner);
    under->Parent = owner;
    under->SetBounds(0, 0, 400, 300);
    int underClicks = 0;
    under->OnClick = [&](TObject*) { ++underClicks; };
    owner->Show();
    app.PaintNow();
    TForm* dialog = Dialog(200, 150);
    auto* ok = new TButton(dialog);
    ok->Parent = dialog;
    ok->SetBounds(50, 50, 80, 30);
    ok->ModalResult = mrOk;
    Drain();
    auto click = [&](TForm* form, int x, int y) {
        for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
            SDL_Event m{};
            m.type = type;
            m.button.windowID = SDL_GetWindowID(window->WindowOf(*form));
            m.button.button = SDL_BUTTON_LEFT;
            m.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
            m.button.x = x;
            m.button.y = y;
            Push(m);
        }
    };
    int step = 0;
    dialog->OnShow = [&](TObject*) {
        app.PaintNow();
        // The owner's window under the modal dialog: refused. Its close button: refused too.
        click(owner, 60, 60);
        SDL_Event c{};
        c.type = SDL_WINDOWEVENT;
        c.window.windowID = SDL_GetWindowID(window->WindowOf(*owner));
        c.window.event = SDL_WINDOWEVENT_CLOSE;
        Push(c);
        click(dialog, 90, 65);
        SDL_Event q{};
        q.type = SDL_QUIT;  // ends the loop should the click go astray
        Push(q);
        ++step;
    };
    EXPECT_EQ(dialog->ShowModal(), mrOk);
    EXPECT_EQ(step, 1);
    EXPECT_EQ(underClicks, 0);
    EXPECT_TRUE(owner->GetVisible());
    EXPECT_EQ(window->WindowOf(*dialog), nullptr);
    Drain();  // the quit that was not needed

    dialog->OnShow = [&](TObject*) {
        app.PaintNow();
        SDL_Event c{};
        c.type = SDL_WINDOWEVENT;
        c.window.windowID = SDL_GetWindowID(window->WindowOf(*dialog));
        c.window.event = SDL_WINDOWEVENT_CLOSE;
        Push(c);
    };
    EXPECT_EQ(dialog->ShowModal(), mrCancel);
    EXPECT_FALSE(app.Terminated());
}

// SDL's own threads (sound devices coming and going, timers) put events into its queue while
// the program waits for input. SDL's blocking wait on X11 answers each by waking itself with a
// message to its newest window through a second connection to the display; a dialog's window
// destroyed meanwhile on the first connection made Xlib end the program. The window backend's
// waits arm no such message: dialogs open and close around them while another thread keeps
// putting events in, and every wait ends with the event that thread put in for it.
TEST_F(SdlWindowBackendTest, WaitsSurviveDialogsClosingWhileAnotherThreadPutsEventsIn)
{
    std::atomic<bool> stop{false};
    std::atomic<int> keys{0};
    std::thread other([&] {
        for (int n = 0; !stop; ++n) {
            SDL_Event e{};
            e.type = SDL_USEREVENT;
            if (n % 64 == 0) {
                e.type = SDL_KEYDOWN;
                e.key.keysym.sym = SDLK_a;
                e.key.keysym.scancode = SDL_SCANCODE_A;
            }
            if (SDL_PushEvent(&e) == 1 && e.type == SDL_KEYDOWN)
                ++keys;
            std::this_thread::yield();
        }
    });
    int got = 0;
    for (int i = 0; i < 150; ++i) {
        TForm* dialog = Dialog(160, 90);
        dialog->Show();
        app.PaintNow();  // its window opens with its first frame
        ASSERT_NE(window->WindowOf(*dialog), nullptr);
        // A deadline that the virtual clock never reaches: the wait ends with an event.
        got += window->NextEvent(Now() + 0.002 / kSecondsPerDay).kind == EventKind::KeyDown;
        dialog->Hide();
        delete dialog;
        got += window->NextEvent(Now() + 0.002 / kSecondsPerDay).kind == EventKind::KeyDown;
    }
    stop = true;
    other.join();
    EXPECT_EQ(got, 300);
    EXPECT_GE(keys.load(), got);
}

} // namespace
