// The window backend on a real X display. CTest runs this under xvfb-run; without a display
// every test is skipped with the reason.
#include "platform/backend/SdlWindowBackend.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/render/Painter.h"
#include "platform/render/Surface.h"
#include "platform/ui/Application.h"
#include "platform/ui/Button.h"
#include "platform/ui/Form.h"
#include "platform/ui/Screen.h"
#include "platform/text/Cp1250.h"
#include "platform/text/Exception.h"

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
        window = std::make_unique<SdlWindowBackend>("Test", 200, 150);
    }
    void Push(SDL_Event e)
    {
        e.common.timestamp = SDL_GetTicks();
        ASSERT_EQ(SDL_PushEvent(&e), 1);
    }
    // The next event the application sees; a past deadline never waits.
    BackendEvent Next() { return window->NextEvent(window->GetClock().Now() - 1.0); }
    std::unique_ptr<SdlWindowBackend> window;
};

TEST_F(SdlWindowBackendTest, ShowsTheFramePixelForPixel)
{
    EXPECT_EQ(window->ScreenWidth(), 200);
    EXPECT_EQ(window->ScreenHeight(), 150);
    raster::Surface frame(200, 150, clBtnFace);
    for (int y = 0; y < 50; ++y)
        for (int x = 0; x < 100; ++x)
            frame.at(x, y) = raster::ToPixel(clRed);
    frame.at(199, 149) = raster::ToPixel(RGB(10, 20, 30));
    window->Present(frame);
    raster::Surface shown;
    ASSERT_TRUE(window->ReadScreen(shown));
    ASSERT_EQ(shown.width(), 200);
    ASSERT_EQ(shown.height(), 150);
    EXPECT_EQ(shown.colorAt(0, 0), clRed);
    EXPECT_EQ(shown.colorAt(99, 49), clRed);
    EXPECT_EQ(shown.colorAt(100, 49), clBtnFace);
    EXPECT_EQ(shown.colorAt(199, 149), RGB(10, 20, 30));
}

TEST_F(SdlWindowBackendTest, InputBecomesVirtualKeysTextAndMouseEvents)
{
    while (Next().kind != EventKind::None) {
    }  // whatever the window manager sent on opening
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.windowID = SDL_GetWindowID(window->Window());
    e.key.keysym.sym = SDLK_KP_MULTIPLY;
    e.key.keysym.scancode = SDL_SCANCODE_KP_MULTIPLY;
    e.key.keysym.mod = KMOD_LSHIFT;
    Push(e);
    SDL_Event t{};
    t.type = SDL_TEXTINPUT;
    t.text.windowID = e.key.windowID;
    SDL_strlcpy(t.text.text, "ą", sizeof t.text.text);
    Push(t);
    SDL_Event m{};
    m.type = SDL_MOUSEBUTTONDOWN;
    m.button.windowID = e.key.windowID;
    m.button.button = SDL_BUTTON_RIGHT;
    m.button.x = 12;
    m.button.y = 34;
    Push(m);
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
    EXPECT_EQ(down.x, 12);
    EXPECT_EQ(down.y, 34);
    EXPECT_EQ(Next().kind, EventKind::Quit);
    EXPECT_EQ(Next().kind, EventKind::None);
}

TEST_F(SdlWindowBackendTest, FullScreenForAMaximisedForm)
{
    window->SetFullScreen(true);
    EXPECT_TRUE(window->FullScreen());
    SDL_DisplayMode mode;
    ASSERT_EQ(SDL_GetDesktopDisplayMode(0, &mode), 0);
    // The new size arrives as a resize event once the display server has applied it: the one
    // wait of these tests on real time, a round trip to the X server, bounded to ten seconds.
    BackendEvent e;
    for (int i = 0; i < 200 && e.kind != EventKind::Resize; ++i)
        e = window->NextEvent(window->GetClock().Now() + 0.05 / 86400.0);
    ASSERT_EQ(e.kind, EventKind::Resize);
    EXPECT_EQ(e.width, mode.w);
    EXPECT_EQ(e.height, mode.h);
    EXPECT_EQ(window->ScreenWidth(), mode.w);
    window->SetFullScreen(false);
    EXPECT_FALSE(window->FullScreen());
}

// The application's own loop on the window: its frame reaches the window, and a click on a
// button (hit-tested by the application) ends the modal form.
TEST_F(SdlWindowBackendTest, AModalFormInTheWindow)
{
    TApplication app;
    TScreen screen;
    Application = &app;
    Screen = &screen;
    app.SetBackend(window.get());
    InstallPainter(app, screen);
    auto* form = new TForm(&app);
    form->BorderStyle = bsNone;
    form->SetBounds(0, 0, 200, 150);
    form->Color = clGreen;
    auto* ok = new TButton(form);
    ok->Parent = form;
    ok->SetBounds(50, 50, 80, 30);
    ok->ModalResult = mrOk;

    while (Next().kind != EventKind::None) {
    }
    Uint32 id = SDL_GetWindowID(window->Window());
    for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
        SDL_Event m{};
        m.type = type;
        m.button.windowID = id;
        m.button.button = SDL_BUTTON_LEFT;
        m.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        m.button.x = 90;
        m.button.y = 65;
        Push(m);
    }
    SDL_Event q{};
    q.type = SDL_QUIT;  // ends the loop should the click go astray
    Push(q);
    EXPECT_EQ(form->ShowModal(), mrOk);

    raster::Surface shown;
    ASSERT_TRUE(window->ReadScreen(shown));
    EXPECT_EQ(shown.colorAt(5, 5), clGreen);
    delete form;
    app.SetBackend(nullptr);
    Screen = nullptr;
    Application = nullptr;
}

} // namespace
