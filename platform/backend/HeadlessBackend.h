#pragma once
// HeadlessBackend: the screen of scripted runs and tests. No display and no sound card: input
// is fed by the caller, time is the clock in use, which must be a virtual clock (UseClock; the
// backend holds none of its own and moves that one), and the frames the event loop presents are
// kept for screenshots. With the real clock in use, NextEvent raises Exception.
//
// Input is a queue of events and ticks, taken in order. When the event loop waits for the next
// event and the queue is empty, the feeder is asked for more; a script runner feeds one line at
// a time this way, so each line acts on whatever modal loop is waiting at that moment. A poll
// (a deadline already reached, as when due timers are pending or messages are processed from
// inside a handler) takes only what is queued and never asks the feeder. A tick is
// one virtual second: while it is at the front, every wait whose deadline falls within that second
// moves the clock to its deadline and returns at once (the timer fires), and once the waits reach
// past it the clock stands at the end of the second and the next item follows. With nothing fed,
// a wait with a deadline runs the clock to it; a wait without one ends the run with Quit.
// Queued input comes before timers whose deadlines have passed.

#include <deque>
#include <functional>
#include <string>

#include "platform/render/Surface.h"
#include "platform/ui/Backend.h"

class HeadlessBackend final : public Backend {
public:
    static constexpr int kDefaultWidth = 1024;
    static constexpr int kDefaultHeight = 768;

    explicit HeadlessBackend(int width = kDefaultWidth, int height = kDefaultHeight);

    BackendEvent NextEvent(double deadline) override;
    // Keeps the frame for screenshots: its pixels, swapped for those of the frame before when
    // the size is the same (no copy of the whole screen a frame).
    void Present(raster::Surface& frame) override;
    int ScreenWidth() const override { return width_; }
    int ScreenHeight() const override { return height_; }
    void SetFullScreen(bool on) override { fullScreen_ = on; }
    void SetCursor(int cursor) override { cursor_ = cursor; }
    void SetTextInput(bool on) override { textInput_ = on; }

    // Input, in the order it is to arrive.
    void Push(const BackendEvent& event);
    void PushKey(int key, TShiftState shift = 0);  // pressed and released
    // Typed characters (Windows-1250), and how many more were typed that it cannot hold.
    void PushText(const AnsiString& text, int lost = 0);
    void PushMouseMove(int x, int y, TShiftState shift = 0);
    void PushMouseDown(int x, int y, TMouseButton button = mbLeft, TShiftState shift = 0);
    void PushMouseUp(int x, int y, TMouseButton button = mbLeft, TShiftState shift = 0);
    void PushClick(int x, int y, TMouseButton button = mbLeft);  // move, press and release
    void PushResize(int width, int height);        // the screen takes the size when it arrives
    void PushTicks(int count = 1);
    void PushQuit();
    bool QueueEmpty() const { return queue_.empty(); }
    void ClearQueue() { queue_.clear(); }

    // Asked for input when the loop waits with an empty queue; it pushes some, or nothing when
    // it has none.
    std::function<void(HeadlessBackend&)> Feeder;

    // The last frame presented (an empty surface before the first), and how many there were.
    const raster::Surface& Frame() const { return frame_; }
    int FramesPresented() const { return frames_; }
    // The screen as a PNG file: the last frame, or a black screen before the first.
    bool WriteScreenshot(const std::string& path, std::string* error = nullptr) const;

    bool FullScreen() const { return fullScreen_; }
    int Cursor() const { return cursor_; }
    bool TextInput() const { return textInput_; }
    // The pointer's last position, as the mouse events left it.
    int PointerX() const { return pointerX_; }
    int PointerY() const { return pointerY_; }

private:
    struct Item {
        bool tick = false;
        BackendEvent event;
        double end = -1;  // a tick's end on the clock, fixed when it reaches the front
    };

    int width_, height_;
    std::deque<Item> queue_;
    raster::Surface frame_;
    int frames_ = 0;
    bool fullScreen_ = false;
    int cursor_ = 0;
    bool textInput_ = false;
    int pointerX_ = 0, pointerY_ = 0;
};
