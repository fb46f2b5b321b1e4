/*
 * Plays a queue of scripted events and ticks to the event loop while moving a virtual clock in
 * place of real waiting. The Push methods append to the queue, and NextEvent takes from its front,
 * calling Feeder when a real wait finds it empty. Termination is checked before anything queued.
 * Present keeps the latest frame, which WriteScreenshot saves.
 */
#include "platform/backend/HeadlessBackend.h"

#include <cmath>
#include <utility>

#include "platform/backend/Png.h"
#include "platform/sys/Clock.h"
#include "platform/sys/Termination.h"
#include "platform/sys/TimeUnits.h"

namespace {
// Deadlines are sums of date-time doubles; this much (under a tenth of a millisecond) is noise.
constexpr double kSlack = 1e-9;

BackendEvent Event(EventKind kind)
{
    BackendEvent e;
    e.kind = kind;
    return e;
}

BackendEvent Mouse(EventKind kind, int x, int y, TMouseButton button, TShiftState shift)
{
    BackendEvent e = Event(kind);
    e.x = x;
    e.y = y;
    e.button = button;
    e.shift = shift;
    return e;
}
} // namespace

// Each side falls back by itself: 800 by 0 becomes 800 by 768.
HeadlessBackend::HeadlessBackend(int width, int height)
    : width_(width > 0 ? width : kDefaultWidth),
      height_(height > 0 ? height : kDefaultHeight)
{
}

// Each pass of the loop either returns or uses up one tick, after which the same deadline is tried
// against the next item.
BackendEvent HeadlessBackend::NextEvent(double deadline)
{
    VirtualClock& clock = VirtualClockInUse();
    for (;;) {
        // The program asked to end comes before anything queued, and stops the feeding.
        if (TerminationRequested())
            return Event(EventKind::Quit);
        // Only a wait asks for more: a poll (a deadline already reached) takes what is queued.
        if (queue_.empty() && Feeder && deadline > clock.Now()) {
            Feeder(*this);
            // The feeder may itself have led to the request to end; what it pushed must then not
            // be delivered.
            if (TerminationRequested())
                return Event(EventKind::Quit);
        }
        if (queue_.empty()) {
            // Tested before the clock is set, which would otherwise be moved to infinity.
            if (std::isinf(deadline))
                return Event(EventKind::Quit);
            if (deadline > clock.Now())
                clock.Set(deadline);
            return {};
        }
        Item& front = queue_.front();
        if (!front.tick) {
            // Moved out first, since pop_front destroys the item that front refers to.
            BackendEvent event = std::move(front.event);
            queue_.pop_front();
            // Size and pointer change on delivery, not when pushed, so the accessors agree with
            // what the loop has seen so far.
            if (event.kind == EventKind::Resize) {
                width_ = event.width;
                height_ = event.height;
            }
            if (event.kind == EventKind::MouseDown || event.kind == EventKind::MouseUp ||
                event.kind == EventKind::MouseMove) {
                pointerX_ = event.x;
                pointerY_ = event.y;
            }
            return event;
        }
        // Fixed once, on first sight at the front. If that is at 10 s, the end is 11 s: waits
        // until 10.4 s and 11 s return and leave the tick in place, while a wait until 11.5 s sets
        // the clock to 11 s, drops the tick and goes on.
        if (front.end < 0)
            front.end = clock.Now() + kOneSecond;
        // Without the slack, a deadline meant for the very end but rounded a hair above it would
        // use up the tick.
        if (deadline <= front.end + kSlack) {
            if (deadline > clock.Now())
                clock.Set(deadline);
            return {};
        }
        // The slack may have let the clock pass the end already; it is not turned back.
        if (front.end > clock.Now())
            clock.Set(front.end);
        queue_.pop_front();
    }
}

void HeadlessBackend::Present(raster::Surface& frame)
{
    // The frame's pixels are taken, not copied; the application gets the previous frame's
    // buffer back (empty the first time), to paint anew.
    std::swap(frame_, frame);
    frame_.resetClip();
    ++frames_;
}

void HeadlessBackend::Push(const BackendEvent& event) { queue_.push_back(Item{.event = event}); }

// Push copies the event, so the same one can be changed and queued again as the release.
void HeadlessBackend::PushKey(int key, TShiftState shift)
{
    BackendEvent e = Event(EventKind::KeyDown);
    e.key = key;
    e.shift = shift;
    Push(e);
    e.kind = EventKind::KeyUp;
    Push(e);
}

void HeadlessBackend::PushText(const AnsiString& text, int lost)
{
    BackendEvent e = Event(EventKind::TextInput);
    e.text = text;
    e.lost = lost;
    Push(e);
}

void HeadlessBackend::PushMouseMove(int x, int y, TShiftState shift) { Push(Mouse(EventKind::MouseMove, x, y, mbLeft, shift)); }

void HeadlessBackend::PushMouseDown(int x, int y, TMouseButton button, TShiftState shift)
{
    Push(Mouse(EventKind::MouseDown, x, y, button, shift));
}

void HeadlessBackend::PushMouseUp(int x, int y, TMouseButton button, TShiftState shift)
{
    Push(Mouse(EventKind::MouseUp, x, y, button, shift));
}

// The press carries the button's held flag; the move before it and the release after it carry
// none.
void HeadlessBackend::PushClick(int x, int y, TMouseButton button)
{
    TShiftState held = button == mbLeft ? ssLeft : button == mbRight ? ssRight : ssMiddle;
    PushMouseMove(x, y);
    PushMouseDown(x, y, button, held);
    PushMouseUp(x, y, button);
}

void HeadlessBackend::PushResize(int width, int height)
{
    // A size without area queues nothing.
    if (width <= 0 || height <= 0)
        return;
    BackendEvent e = Event(EventKind::Resize);
    e.width = width;
    e.height = height;
    Push(e);
}

// Each tick is an item of its own whose end is still open, so three ticks reached at 10 s end at
// 11, 12 and 13 s.
void HeadlessBackend::PushTicks(int count)
{
    Item tick;
    tick.tick = true;
    for (int i = 0; i < count; ++i)
        queue_.push_back(tick);
}

void HeadlessBackend::PushQuit() { Push(Event(EventKind::Quit)); }

bool HeadlessBackend::WriteScreenshot(const std::string& path, std::string* error) const
{
    // Before the first Present there are no pixels to save, so a black surface of the current size
    // stands in.
    if (frame_.empty()) {
        raster::Surface black(width_, height_, clBlack);
        return WritePng(path, black.width(), black.height(), black.bytes(), black.pitch(), error);
    }
    return WritePng(path, frame_.width(), frame_.height(), frame_.bytes(), frame_.pitch(), error);
}
