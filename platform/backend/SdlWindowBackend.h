#pragma once
// SdlWindowBackend: the real screen. One SDL2 window is the screen the forms are laid out on;
// it goes full screen while a maximised form is shown. Its input arrives as virtual-key codes,
// Windows-1250 text and mouse events in window pixels; the frames the application paints are
// shown as they are, one window pixel for one frame pixel.

#include <SDL.h>

#include <array>

#include "platform/sys/Clock.h"
#include "platform/ui/Backend.h"

class SdlWindowBackend final : public Backend {
public:
    static constexpr int kDefaultWidth = 1024;
    static constexpr int kDefaultHeight = 768;

    // Opens the window; raises Exception when there is no display to open it on.
    explicit SdlWindowBackend(const AnsiString& title, int width = kDefaultWidth, int height = kDefaultHeight);
    ~SdlWindowBackend() override;
    SdlWindowBackend(const SdlWindowBackend&) = delete;
    SdlWindowBackend& operator=(const SdlWindowBackend&) = delete;

    BackendEvent NextEvent(double deadline) override;
    void Present(const raster::Surface& frame) override;
    int ScreenWidth() const override { return width_; }
    int ScreenHeight() const override { return height_; }
    Clock& GetClock() override { return clock_; }
    void SetFullScreen(bool on) override;
    void SetCursor(int cursor) override;
    void SetTextInput(bool on) override;

    void SetTitle(const AnsiString& title);
    bool FullScreen() const { return fullScreen_; }
    SDL_Window* Window() const { return window_; }

    // Draws the last frame again and reads the window's pixels back (RGBA), as they are shown.
    bool ReadScreen(raster::Surface& out);

private:
    // The event for an SDL event, or kind None for one the application does not see.
    BackendEvent translate(const SDL_Event& e);
    void redraw();

    RealClock clock_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    int textureWidth_ = 0, textureHeight_ = 0;
    int width_, height_;
    bool fullScreen_ = false;
    std::array<SDL_Cursor*, SDL_NUM_SYSTEM_CURSORS> cursors_{};
};
