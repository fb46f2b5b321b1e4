/*
 * Runs the user interface as one loop: take an event from the backend, turn it into calls on forms
 * and controls, tick the timers, update the hint, and paint what changed on the next pass.
 * Handlers only mark changes, through paintAll_ or Invalidate; painting comes before the next
 * wait. RunModal runs the same loop nested inside whatever handler called it, so forms and
 * controls can be freed while an event is still being handled. That is why components are held in
 * ComponentRef guards and read again after a handler returns.
 */
#include "platform/ui/Application.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/render/Surface.h"
#include "platform/sys/AppFolder.h"
#include "platform/sys/Clock.h"
#include "platform/ui/Button.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Form.h"
#include "platform/ui/Screen.h"
#include "platform/ui/TextMetrics.h"
#include "platform/ui/Timer.h"
#include "platform/sys/TimeUnits.h"

TApplication* Application = nullptr;

namespace {
// Loses std::min to a finite deadline, so nextDeadline still holds it when no timer or hint is
// pending.
constexpr double kNever = std::numeric_limits<double>::infinity();

TShiftState buttonBit(TMouseButton b)
{
    return b == mbLeft ? ssLeft : b == mbRight ? ssRight : ssMiddle;
}

// The short part of a hint ("short|long" gives "short").
AnsiString shortHint(const AnsiString& hint)
{
    // Pos counts from 1 and gives 0 when there is no bar. "Save|Saves the file" has its bar at 5,
    // so characters 1 to 4 remain. A hint that starts with the bar gives an empty text, and then
    // no hint appears.
    int bar = hint.Pos("|");
    return bar > 0 ? hint.SubString(1, bar - 1) : hint;
}
} // namespace

TApplication::TApplication(TComponent* AOwner)
    : TComponent(AOwner), hintFont_(std::make_unique<TFont>())
{
}

TApplication::~TApplication()
{
    BeginDestruction();
    // Forms and everything else the application owns go while it is still the application.
    while (GetComponentCount() > 0)
        delete GetComponent(GetComponentCount() - 1);
    // The global is cleared only when it still points here, so destroying a second application
    // leaves the current one in place.
    if (Application == this)
        Application = nullptr;
}

void TApplication::noteCreatedForm(TForm* form)
{
    // CreateForm calls this after the constructor has returned, so a form that a constructor
    // itself makes with CreateForm is noted first. Once the main form is destroyed, the next one
    // created takes its place.
    if (!MainForm)
        MainForm = form;
}

// ---------------------------------------------------------------- backend, clock, painting

void TApplication::SetBackend(Backend* backend)
{
    // Null is allowed: it ends the loop in Run, and HandleMessage then only fires timers that are
    // due.
    backend_ = backend;
    if (backend_ && Screen) {
        Screen->SetPixelsPerInch(backend_->PixelsPerInch());
        Screen->SetSize(backend_->ScreenWidth(), backend_->ScreenHeight());
    }
    // A new backend has been given no frame yet, so everything counts as changed.
    paintAll_ = true;
}

Clock& TApplication::GetClock() const
{
    return ClockInUse();
}

double TApplication::Now() const
{
    return GetClock().Now();
}

AnsiString TApplication::HomeFolder() const
{
    return ApplicationFolder();
}

void TApplication::Invalidate(TForm* form)
{
    // With a full repaint pending, a single form adds nothing to it.
    if (!form || paintAll_)
        return;
    for (const auto& f : changedForms_)
        if (f.get() == form)
            return;
    // Held as a guard, so a form freed before the next paint simply drops out: NeedsPaint and
    // PaintNow skip it.
    changedForms_.emplace_back(form);
}

bool TApplication::NeedsPaint() const
{
    if (paintAll_)
        return true;
    for (const auto& f : changedForms_)
        if (f.get())
            return true;
    return false;
}

bool TApplication::PaintsForm(const TForm& form) const
{
    // Outside the FormsPainter call choosing_ is false and the answer is true for every form.
    return !choosing_ || std::find(painting_.begin(), painting_.end(), &form) != painting_.end();
}

void TApplication::PaintNow()
{
    // The marks can be dropped without loss, since SetBackend asks for a full repaint when a
    // backend arrives.
    if (!backend_) {
        paintAll_ = false;
        changedForms_.clear();
        return;
    }
    if (backend_->WindowPerForm()) {
        // The forms that changed and show: a form that a form above it covers whole keeps its
        // change for when it shows again.
        const std::vector<TForm*> shown = Screen ? Screen->ZOrder() : std::vector<TForm*>{};
        std::vector<ComponentRef<TForm>> waiting;
        painting_.clear();
        for (std::size_t i = 0; i < shown.size(); ++i) {
            TForm* f = shown[i];
            bool changed = paintAll_ || std::any_of(changedForms_.begin(), changedForms_.end(),
                                                    [f](const ComponentRef<TForm>& r) { return r.get() == f; });
            if (!changed)
                continue;
            const TRect b = f->ScreenBounds();
            bool covered = false;
            // Forms later in the list lie above. Each is tested alone: a form at
            // (100,100)-(300,200) is covered by one at (0,0)-(400,300), but two forms that hide
            // one half each do not cover it, and it is painted.
            for (std::size_t j = i + 1; j < shown.size() && !covered; ++j) {
                const TRect a = shown[j]->ScreenBounds();
                covered = a.Left <= b.Left && a.Top <= b.Top && a.Right >= b.Right && a.Bottom >= b.Bottom;
            }
            if (covered)
                waiting.emplace_back(f);
            else
                painting_.push_back(f);
        }
        // The marks are replaced before the painter runs, here and in the one-screen case below,
        // so an Invalidate made while painting counts for the next frame instead of being wiped.
        paintAll_ = false;
        // Covered forms stay marked, so NeedsPaint stays true and each later pass tests them
        // again. A changed form that is not in the z-order loses its mark here.
        changedForms_ = std::move(waiting);
        if (FormsPainter && !painting_.empty()) {
            // Limits PaintsForm to the chosen forms for the length of this call. It is reset on
            // the exception path too, or later painting outside PaintNow would still be limited.
            choosing_ = true;
            try {
                FormsPainter([this](TForm& form, const raster::Surface& frame) { backend_->PresentForm(form, frame); });
            } catch (...) {
                choosing_ = false;
                throw;
            }
            choosing_ = false;
        }
        painting_.clear();
        return;
    }
    paintAll_ = false;
    changedForms_.clear();
    if (!Painter)
        return;
    int w = Screen ? Screen->GetWidth() : backend_->ScreenWidth();
    int h = Screen ? Screen->GetHeight() : backend_->ScreenHeight();
    // Not filled: the painter paints every pixel of the frame.
    if (!frame_)
        frame_ = std::make_unique<raster::Surface>();
    // The frame is kept between paints and resized only when the size differs.
    if (frame_->width() != w || frame_->height() != h)
        frame_->resizeForOverwrite(w, h);
    // The surface outlives this paint, so a clip left on it would cut the next frame; the reset
    // after the painter hands Present an unclipped surface.
    frame_->resetClip();
    Painter(*frame_);
    frame_->resetClip();
    backend_->Present(*frame_);
}

// ---------------------------------------------------------------- the loop

void TApplication::Run()
{
    if (MainForm && !MainForm->GetVisible())
        MainForm->Show();
    // The flag is tested between messages, so Terminate lets the current event finish first.
    while (!terminated_ && backend_)
        HandleMessage();
}

void TApplication::Terminate()
{
    terminated_ = true;
}

double TApplication::nextDeadline() const
{
    double d = kNever;
    // A timer whose handler is running is left out, because fireDueTimers will not tick it. If its
    // overdue time counted, a nested loop would get a deadline already past on every pass and
    // never really wait.
    for (const auto& t : timers_)
        if (TTimer* timer = t.get())
            if (timer->Running() && !timer->InHandler())
                d = std::min(d, timer->NextDeadline());
    if (hintDue_ > 0)
        d = std::min(d, hintDue_);
    if (hint_.Visible && hintEnds_ > 0)
        d = std::min(d, hintEnds_);
    return d;
}

void TApplication::handleException(const std::exception& e)
{
    if (OnException) {
        // The handler is copied first, so one that replaces or clears OnException does not destroy
        // the function it is running in.
        auto handler = OnException;
        handler(e);
        return;
    }
    ShowException(e);
}

void TApplication::HandleMessage()
{
    FreeReleased();
    if (!backend_) {
        // Nothing to wait on: only timers that are already due.
        try {
            fireDueTimers();
        } catch (const std::exception& e) {
            handleException(e);
        }
        return;
    }
    // Painting stands outside the try below: what a painter throws goes to the caller, not to
    // OnException.
    if (NeedsPaint())
        PaintNow();
    // The wait ends at the nearest timer or hint time, so those are served even when no event
    // comes.
    BackendEvent e = backend_->NextEvent(nextDeadline());
    try {
        if (e.kind != EventKind::None)
            Dispatch(e);
        // An exception from Dispatch skips the timers for this pass only; they stay due and fire
        // on the next one.
        fireDueTimers();
        updateHint();
    } catch (const std::exception& ex) {
        handleException(ex);
    }
    FreeReleased();
}

void TApplication::ProcessMessages()
{
    FreeReleased();
    if (backend_) {
        if (NeedsPaint())
            PaintNow();
        // Bounded, so that a backend that never runs dry cannot keep us here.
        for (int i = 0; i < 10000 && !terminated_; ++i) {
            // The current time as deadline means that nothing is waited for.
            BackendEvent e = backend_->NextEvent(Now());
            if (e.kind == EventKind::None)
                break;
            // Each event has its own try, so one that throws does not keep the rest of the queue
            // from being handled.
            try {
                Dispatch(e);
            } catch (const std::exception& ex) {
                handleException(ex);
            }
        }
    }
    try {
        fireDueTimers();
        updateHint();
    } catch (const std::exception& ex) {
        handleException(ex);
    }
    FreeReleased();
}

void TApplication::TimerStarted(TTimer* t)
{
    timers_.emplace_back(t);
}

void TApplication::TimerStopped(TTimer* t)
{
    // Entries whose timer no longer exists are swept out along with the stopped one.
    timers_.erase(std::remove_if(timers_.begin(), timers_.end(),
                                 [t](const ComponentRef<TTimer>& r) { return !r.get() || r.get() == t; }),
                  timers_.end());
}

void TApplication::fireDueTimers()
{
    // Each timer that is due ticks once, earliest deadline first.
    std::vector<TTimer*> fired;
    // The list is searched afresh after every tick, because a handler may start, stop or free
    // timers. With deadlines 3 and 5 and the time at 6, the first round ticks 3 and the second
    // ticks 5.
    for (;;) {
        double now = Now();
        TTimer* next = nullptr;
        double best = kNever;
        for (const auto& r : timers_) {
            TTimer* t = r.get();
            if (!t || !t->Running() || t->InHandler())
                continue;
            // Without this a timer with a very short interval could be due again at once and keep
            // the loop here for good. The pointers in fired are only compared, never followed, so
            // a freed timer does no harm.
            if (std::find(fired.begin(), fired.end(), t) != fired.end())
                continue;
            double d = t->NextDeadline();
            // The strict comparison lets the timer that stands earlier in the list win a tie.
            if (d <= now && d < best) {
                best = d;
                next = t;
            }
        }
        if (!next)
            break;
        fired.push_back(next);
        next->Tick(now);
        if (terminated_)
            break;
    }
}

// ---------------------------------------------------------------- modal forms

TForm* TApplication::ActiveModalForm() const
{
    // The innermost form is at the back; entries whose form is gone are passed over.
    for (auto it = modalStack_.rbegin(); it != modalStack_.rend(); ++it)
        if (TForm* f = it->get())
            return f;
    return nullptr;
}

TForm* TApplication::ActiveForm() const
{
    if (TForm* m = ActiveModalForm())
        return m;
    return Screen ? Screen->ActiveForm() : nullptr;
}

TModalResult TApplication::RunModal(TForm* form)
{
    // Tested before any state changes, so a throw here leaves nothing to undo.
    if (!backend_)
        throw Exception("There is no window to show a modal form in");
    ComponentRef<TForm> ref(form);
    // Whatever the pointer was doing belongs to the window below.
    capture_.reset();
    SetDroppedDown(nullptr);
    hideHint();
    form->ModalResult = mrNone;
    ++form->modalDepth_;
    modalStack_.push_back(ref);
    // Only ever goes up, which lets mouseDown notice a dialog that has opened and closed again in
    // the meantime.
    ++modalRuns_;
    // Stands when the form is freed during its own modal run, since there is then no ModalResult
    // left to read.
    TModalResult result = mrCancel;
    // Undoes the modal state on both the normal and the exception path. The form may be gone by
    // then; its emptied stack entry is removed all the same.
    auto leave = [&] {
        modalStack_.erase(std::remove_if(modalStack_.begin(), modalStack_.end(),
                                         [&](const ComponentRef<TForm>& r) { return !r.get() || r.get() == ref.get(); }),
                          modalStack_.end());
        if (TForm* f = ref.get()) {
            --f->modalDepth_;
            if (f->GetVisible())
                f->Hide();
        }
        paintAll_ = true;
    };
    try {
        form->Show();
        for (;;) {
            // Read through the guard on every turn, because the message just handled may have
            // freed the form.
            TForm* f = ref.get();
            if (!f)
                break;
            // Terminate thus unwinds nested modal loops one after another, each ending as
            // cancelled unless it already has a result.
            if (terminated_ && f->ModalResult == mrNone)
                f->ModalResult = mrCancel;
            if (f->ModalResult != mrNone) {
                // The close handlers may free the form, change ModalResult or refuse with caNone.
                // A refusal clears the result and the loop goes on, except after Terminate, when
                // it is overruled.
                TCloseAction action = f->DoClose();
                f = ref.get();
                if (!f)
                    break;
                if (action == caNone && !terminated_) {
                    f->ModalResult = mrNone;
                    continue;
                }
                result = f->ModalResult;
                // Only queued here, because leave still has to lower modalDepth_ and hide the
                // form.
                if (action == caFree)
                    ReleaseForm(f);
                break;
            }
            if (!f->GetVisible()) {
                // Hidden from code without a result: the modal display ends as cancelled.
                f->ModalResult = mrCancel;
                continue;
            }
            HandleMessage();
        }
    } catch (...) {
        leave();
        throw;
    }
    leave();
    return result;
}

void TApplication::ReleaseForm(TForm* f)
{
    // The deletion waits for the next FreeReleased, so a handler can release its own form and
    // still return through it, provided it handles no messages in between.
    released_.emplace_back(f);
}

void TApplication::FreeReleased()
{
    while (!released_.empty()) {
        ComponentRef<TForm> r = released_.back();
        // Taken off before the delete, whose destructor may release further forms; the loop then
        // picks those up. A form queued twice is deleted once, as its second guard is empty by
        // then.
        released_.pop_back();
        if (TForm* f = r.get())
            if (!f->Modal())
                delete f;
    }
}

// ---------------------------------------------------------------- notifications

void TApplication::ControlDestroying(TControl* c)
{
    if (capture_.get() == c)
        capture_.reset();
    if (hover_.get() == c)
        hover_.reset();
    // A hint that is still waiting to appear is cancelled as well as one that is shown.
    if (hintControl_.get() == c) {
        hintControl_.reset();
        hideHint();
        hintDue_ = 0;
    }
    if (droppedDown_.get() == c)
        droppedDown_.reset();
}

void TApplication::ControlHidden(TControl* c)
{
    // The captured control may be a descendant of the one that was hidden, so IsWithin is asked
    // and not equality.
    if (TControl* cap = capture_.get())
        if (cap->IsWithin(c))
            capture_.reset();
    if (TControl* h = hintControl_.get())
        if (h->IsWithin(c)) {
            hideHint();
            hintDue_ = 0;
        }
    if (TComboBox* d = droppedDown_.get())
        if (d->IsWithin(c))
            d->SetDroppedDown(false);
    // The focus leaves a control that can no longer have it (without exit events).
    if (TForm* f = c->ParentForm())
        if (TWinControl* a = f->GetActiveControl())
            if (a->IsWithin(c))
                f->activeControl_.reset();
}

void TApplication::FormDestroying(TForm* f)
{
    // MainForm is a plain pointer and has to be cleared by hand, unlike the guarded references.
    if (MainForm == f)
        MainForm = nullptr;
    modalStack_.erase(std::remove_if(modalStack_.begin(), modalStack_.end(),
                                     [f](const ComponentRef<TForm>& r) { return !r.get() || r.get() == f; }),
                      modalStack_.end());
}

void TApplication::SetDroppedDown(TComboBox* combo)
{
    TComboBox* old = droppedDown_.get();
    if (old == combo)
        return;
    // Set before the old combo is told to close: if that one calls back here with the same
    // argument, the test above ends the recursion.
    droppedDown_ = combo;
    if (old)
        old->SetDroppedDown(false);
    paintAll_ = true;
}

// ---------------------------------------------------------------- events

void TApplication::Dispatch(const BackendEvent& e)
{
    switch (e.kind) {
    case EventKind::None:
        break;
    case EventKind::KeyDown:
        keyDown(e);
        break;
    case EventKind::KeyUp:
        keyUp(e);
        break;
    case EventKind::MouseDown:
        mouseDown(e);
        break;
    case EventKind::MouseUp:
        mouseUp(e);
        break;
    case EventKind::MouseMove:
        mouseMove(e);
        break;
    case EventKind::TextInput:
        textInput(e);
        break;
    case EventKind::Resize:
        // With a form the event gives the size of that form's window, without one the size of the
        // whole screen.
        if (e.form)
            e.form->WindowResized(e.width, e.height);
        else if (Screen)
            Screen->SetSize(e.width, e.height);
        paintAll_ = true;
        break;
    case EventKind::Close:
        // The close button of a window's title bar: what the form's own close does, for the
        // form that takes the input (a form under a modal one ignores it, as it does clicks).
        if (e.form && formAccepts(e.form) && e.form->Showing())
            e.form->Close();
        break;
    case EventKind::Quit:
        Terminate();
        break;
    }
}

bool TApplication::formAccepts(TForm* f) const
{
    // Only the innermost modal form passes, so a non-modal form opened on top of it gets no clicks
    // either.
    TForm* modal = ActiveModalForm();
    return !modal || f == modal;
}

namespace {
TControl* deepest(TControl* c, int x, int y)
{
    auto* w = dynamic_cast<TWinControl*>(c);
    if (!w)
        return c;
    // A point on the control but outside its client area, such as a form's title bar, belongs to
    // the control itself. With the client origin at x 10 and a width of 200, x from 10 to 209 is
    // inside and 210 is not.
    TPoint origin = w->ClientToScreen({0, 0});
    if (x < origin.x || y < origin.y || x >= origin.x + w->GetClientWidth() || y >= origin.y + w->GetClientHeight())
        return c;
    // Where children overlap, the one with the highest index wins. Hidden and disabled children
    // are passed over, so the point falls to a sibling below or to the container.
    for (int i = w->GetControlCount() - 1; i >= 0; --i) {
        TControl* child = w->GetControl(i);
        if (!child->GetVisible() || !child->GetEnabled())
            continue;
        if (child->ScreenBounds().Contains(x, y))
            return deepest(child, x, y);
    }
    return c;
}
} // namespace

TControl* TApplication::ControlAt(int x, int y, TForm* window) const
{
    if (!Screen)
        return nullptr;
    if (window) {
        if (!window->GetVisible() || !window->ScreenBounds().Contains(x, y))
            return nullptr;
        if (!formAccepts(window) || !window->GetEnabled())
            return nullptr;
        return deepest(window, x, y);
    }
    std::vector<TForm*> forms = Screen->ZOrder();
    for (auto it = forms.rbegin(); it != forms.rend(); ++it) {
        TForm* f = *it;
        if (!f->ScreenBounds().Contains(x, y))
            continue;
        // A form that may not take input still blocks the point: nothing is hit, rather than a
        // form lying underneath.
        if (!formAccepts(f) || !f->GetEnabled())
            return nullptr;
        return deepest(f, x, y);
    }
    return nullptr;
}

void TApplication::mouseDown(const BackendEvent& e)
{
    pointer_ = {e.x, e.y};
    // Kept here so that moves and releases can report the buttons held down, whatever e.shift
    // contains.
    buttons_ |= buttonBit(e.button);
    hideHint();
    hintDue_ = 0;
    if (TComboBox* open = droppedDown_.get()) {
        if ((!e.form || open->ParentForm() == e.form) && open->ListMouseDown(e.x, e.y))
            return;
        // A press outside the open list closes it; the press itself goes nowhere else.
        open->SetDroppedDown(false);
        return;
    }
    // The pressed control is guarded before the focus change, whose handlers may free it.
    ComponentRef<TControl> ref(ControlAt(e.x, e.y, e.form));
    TControl* target = ref.get();
    if (!target)
        return;
    if (TForm* form = target->ParentForm())
        if (Screen && form != Screen->ActiveForm() && !ActiveModalForm())
            Screen->BringFormToFront(form);
    if (auto* f = dynamic_cast<TForm*>(target)) {
        // The target is the form itself only when no child was hit. The close box is in form
        // coordinates: with the form at (100,50), a press at (285,60) is tested as (185,10). The
        // form closes on release, and only if that is inside the box too.
        TRect box = f->CloseBoxRect();
        TRect b = f->ScreenBounds();
        if (e.button == mbLeft && box.Contains(e.x - b.Left, e.y - b.Top)) {
            closeBoxPressed_ = f;
            return;
        }
    }
    // A count is compared, because a dialog opened by the focus change is already closed again
    // when SetFocus returns and ActiveModalForm would show no trace of it.
    int runs = modalRuns_;
    if (e.button == mbLeft)
        if (auto* w = dynamic_cast<TWinControl*>(target))
            if (w->CanFocus())
                w->SetFocus();
    // A focus change that opened a dialog (or freed the control) ends the press here.
    if (!ref || modalRuns_ != runs)
        return;
    // Set before the handler runs, so that later moves and the release reach this control even
    // when the pointer has left it. A handler that opens a modal form has the capture taken away
    // by RunModal.
    capture_ = target;
    TPoint p = target->ScreenToClient(pointer_);
    target->MouseDown(e.button, e.shift | buttons_, p.x, p.y);
    paintAll_ = true;
}

void TApplication::mouseUp(const BackendEvent& e)
{
    pointer_ = {e.x, e.y};
    // Cleared first, so the shift state given to MouseUp no longer contains the button just
    // released unless e.shift does.
    buttons_ &= ~buttonBit(e.button);
    if (TComboBox* open = droppedDown_.get())
        if ((!e.form || open->ParentForm() == e.form) && open->ListMouseUp(e.x, e.y))
            return;
    if (TForm* f = closeBoxPressed_.get()) {
        closeBoxPressed_.reset();
        TRect b = f->ScreenBounds();
        if (e.button == mbLeft && f->CloseBoxRect().Contains(e.x - b.Left, e.y - b.Top) && f->Showing())
            f->Close();
        return;
    }
    // A copy, because the capture is given up before the handlers run while the click below still
    // needs its target.
    ComponentRef<TControl> c = capture_;
    // A left release ends the capture at once; another button ends it only when none is held. With
    // left and right down, releasing right keeps the capture, and the left release that follows
    // can still click.
    if (e.button == mbLeft || !(buttons_ & (ssLeft | ssRight | ssMiddle)))
        capture_.reset();
    TControl* target = c.get();
    if (!target)
        return;
    TPoint p = target->ScreenToClient(pointer_);
    target->MouseUp(e.button, e.shift | buttons_, p.x, p.y);
    // Read again, since the MouseUp handler may have freed the control. The click then needs the
    // release to be over a control that is still showing and enabled, so sliding off a button
    // cancels it.
    target = c.get();
    if (target && e.button == mbLeft && target->ScreenBounds().Contains(e.x, e.y) && target->Showing() &&
        target->EnabledInTree())
        target->UserClick();
    paintAll_ = true;
}

void TApplication::mouseMove(const BackendEvent& e)
{
    pointer_ = {e.x, e.y};
    if (TComboBox* open = droppedDown_.get())
        if (!e.form || open->ParentForm() == e.form)
            open->ListMouseMove(e.x, e.y);
    // The control under the pointer is guarded before the old one's leave, which may free it.
    ComponentRef<TControl> under(ControlAt(e.x, e.y, e.form));
    if (under.get() != hover_.get()) {
        if (TControl* old = hover_.get())
            old->MouseLeave();
        hover_ = under;
        // The hint follows the control under the pointer.
        hideHint();
        hintControl_ = under;
        hintDue_ = 0;
        // Clock times are in days: a HintPause of 500 ms becomes 500 / 86,400,000, about 0.0000058
        // day.
        if (TControl* u = under.get(); u && !hintTextFor(u).IsEmpty())
            hintDue_ = Now() + HintPause / kMillisecondsPerDay;
    }
    updateCursor();
    // While a control has the capture it gets the moves, even though hover, hint and cursor follow
    // what lies under the pointer.
    TControl* target = capture_ ? capture_.get() : under.get();
    if (target) {
        TPoint p = target->ScreenToClient(pointer_);
        target->MouseMove(e.shift | buttons_, p.x, p.y);
    }
}

// The first control upwards with a Hint settles the matter: if its GetShowHint is false the result
// is empty, and no parent further up is asked.
AnsiString TApplication::hintTextFor(TControl* c) const
{
    if (!ShowHint)
        return AnsiString();
    // The control's own hint, else the nearest parent's that has one.
    for (TControl* x = c; x; x = x->GetParent())
        if (!x->Hint.IsEmpty())
            return x->GetShowHint() ? shortHint(x->Hint) : AnsiString();
    return AnsiString();
}

void TApplication::updateHint()
{
    double now = Now();
    if (hint_.Visible && hintEnds_ > 0 && now >= hintEnds_) {
        hideHint();
        return;
    }
    if (hintDue_ > 0 && now >= hintDue_) {
        // Cleared before the checks, so a hint that cannot be shown now is dropped and not tried
        // again on every pass.
        hintDue_ = 0;
        TControl* c = hintControl_.get();
        if (!c || !c->Showing())
            return;
        // Asked again, as the text may have changed since the pointer arrived.
        AnsiString text = hintTextFor(c);
        if (text.IsEmpty())
            return;
        std::vector<AnsiString> lines = SplitLines(text);
        TSize s = MultiLineExtent(*hintFont_, lines);
        int w = s.cx + 6, h = s.cy + 4;
        int x = pointer_.x, y = pointer_.y + 20;
        if (Screen) {
            // The inner max keeps the upper limit from going below 0, which std::clamp requires
            // when the hint is wider than the screen. On a height of 600 with the pointer at y 590
            // and h 17, y starts as 610 and would end at 627, so the hint moves above the pointer,
            // to 569.
            x = std::clamp(x, 0, std::max(0, Screen->GetWidth() - w));
            if (y + h > Screen->GetHeight())
                y = std::max(0, pointer_.y - h - 4);
        }
        hint_.Visible = true;
        hint_.Text = text;
        hint_.Bounds = Bounds(x, y, w, h);
        hint_.Color = HintColor;
        hintEnds_ = now + HintHidePause / kMillisecondsPerDay;
        paintAll_ = true;
    }
}

void TApplication::hideHint()
{
    // Called for every key and press, so a repaint is asked for only if a hint was showing. The
    // pending time in hintDue_ is left to the callers.
    if (hint_.Visible) {
        hint_.Visible = false;
        paintAll_ = true;
    }
    hintEnds_ = 0;
}

void TApplication::updateCursor()
{
    // A screen cursor other than the default overrides the controls; otherwise the nearest control
    // upwards from the hovered one that sets a cursor decides.
    TCursor c = Screen ? Screen->GetCursor() : crDefault;
    if (c == crDefault)
        for (TControl* x = hover_.get(); x; x = x->GetParent())
            if (x->Cursor != crDefault) {
                c = x->Cursor;
                break;
            }
    if (c != cursor_) {
        cursor_ = c;
        if (backend_)
            backend_->SetCursor(c);
    }
}

namespace {
// The control of the form that takes its keys: the focused one, when it can still have the focus.
TWinControl* keyTarget(TForm& form)
{
    TWinControl* focus = form.GetActiveControl();
    return focus && focus->CanFocus() ? focus : nullptr;
}
} // namespace

// Every handler below may free the form, its focused control or both. Each is guarded before the
// first handler runs and read through its guard afterwards, never through a pointer taken earlier.

void TApplication::keyDown(const BackendEvent& e)
{
    hideHint();
    hintDue_ = 0;
    // An open list takes every key, so neither the form nor the dialog keys below see it.
    if (TComboBox* open = droppedDown_.get()) {
        open->ListKey(static_cast<WORD>(e.key));
        return;
    }
    ComponentRef<TForm> form(ActiveForm());
    if (!form)
        return;
    ComponentRef<TWinControl> focus(keyTarget(*form.get()));
    WORD key = static_cast<WORD>(e.key);
    TShiftState shift = e.shift;

    // Dialog keys come first: Tab moves the focus, Enter clicks the focused or the default
    // button, Escape the cancel button.
    if (key == vk::Tab) {
        form->SelectNext(!(shift & ssShift));
        return;
    }
    // A focused button goes before the default one. If neither can be clicked, Enter travels on as
    // an ordinary key and ends as a '\r' character.
    if (key == vk::Return) {
        auto* b = dynamic_cast<TButton*>(focus.get());
        if (!b)
            b = form->DefaultButton();
        if (b && b->CanFocus()) {
            b->UserClick();
            return;
        }
    }
    if (key == vk::Escape) {
        TButton* b = form->CancelButton();
        // Unlike Enter's button, this one need not be able to take the focus; showing and enabled
        // is enough.
        if (b && b->Showing() && b->EnabledInTree()) {
            b->UserClick();
            return;
        }
    }

    // With KeyPreview the form sees the key first and may take it away (key 0); without it, the
    // form has the key only when no control of it has the focus.
    bool previewed = form->KeyPreview;
    if (previewed) {
        form->KeyDown(key, shift);
        if (key == 0 || !form)
            return;
    }
    // This is the focus from before the preview: a preview handler that moves it does not redirect
    // the key-down, though the character below goes to the new focus.
    if (TWinControl* f = focus.get()) {
        f->KeyDown(key, shift);
        if (key == 0 || !form)
            return;
    } else if (!previewed) {
        form->KeyDown(key, shift);
        if (key == 0 || !form)
            return;
    }
    // Other keys give no character here; typed text arrives as TextInput events. A handler that
    // set the key to 0 has already ended this method, so the character goes with the key.
    char c = key == vk::Return ? '\r' : key == vk::Escape ? '\x1b' : key == vk::Back ? '\b' : 0;
    if (c)
        keyPress(form.get(), c);
}

void TApplication::keyUp(const BackendEvent& e)
{
    if (droppedDown_)
        return;
    ComponentRef<TForm> form(ActiveForm());
    if (!form)
        return;
    WORD key = static_cast<WORD>(e.key);
    bool previewed = form->KeyPreview;
    if (previewed) {
        form->KeyUp(key, e.shift);
        if (key == 0 || !form)
            return;
    }
    // The focus as the preview left it.
    if (TWinControl* focus = keyTarget(*form.get()))
        focus->KeyUp(key, e.shift);
    else if (!previewed)
        form->KeyUp(key, e.shift);
}

void TApplication::keyPress(TForm* target, char c)
{
    ComponentRef<TForm> form(target);
    if (!form)
        return;
    bool previewed = form->KeyPreview;
    if (previewed) {
        // The handler can take the character away by setting it to 0, just as KeyDown does with a
        // key.
        form->KeyPress(c);
        if (c == 0 || !form)
            return;
    }
    // The focus as the preview left it.
    if (TWinControl* focus = keyTarget(*form.get()))
        focus->KeyPress(c);
    else if (!previewed)
        form->KeyPress(c);
}

void TApplication::textInput(const BackendEvent& e)
{
    if (droppedDown_)
        return;
    std::string_view v = e.text.view();
    for (char ch : v) {
        // Asked anew for every character, because a handler may close the form or change which one
        // is active; the rest of the text then goes to the form active by then.
        TForm* form = ActiveForm();
        if (!form)
            return;
        keyPress(form, ch);
    }
    // Reported after the characters that did arrive, to the focus as their handlers left it.
    if (e.lost > 0)
        if (TForm* form = ActiveForm())
            if (TWinControl* focus = form->GetActiveControl(); focus && focus->CanFocus())
                focus->TypedCharactersLost(e.lost);
}

// ---------------------------------------------------------------- exceptions and boxes

void TApplication::ShowException(const Exception* e)
{
    MessageBox(e ? e->Message : AnsiString(), Title, MB_OK | MB_ICONERROR);
}

void TApplication::ShowException(const std::exception& e)
{
    // The library's own exceptions carry an AnsiString Message; others offer only what().
    if (auto* pe = dynamic_cast<const Exception*>(&e))
        ShowException(pe);
    else
        MessageBox(AnsiString(e.what()), Title, MB_OK | MB_ICONERROR);
}

int TApplication::MessageBox(const AnsiString& text, const AnsiString& caption, unsigned flags)
{
    TMsgDlgType type = mtCustom;
    // The icon is a number in the second hex digit and not a set of bits: 0x30 is a warning, not
    // error plus question. For MB_YESNO | MB_ICONERROR, which is 0x14, this switch sees 0x10 and
    // the one below 0x04. Values not listed give mtCustom and a single OK button.
    switch (flags & 0xF0) {
    case MB_ICONERROR:
        type = mtError;
        break;
    case MB_ICONQUESTION:
        type = mtConfirmation;
        break;
    case MB_ICONWARNING:
        type = mtWarning;
        break;
    case MB_ICONINFORMATION:
        type = mtInformation;
        break;
    default:
        break;
    }
    TMsgDlgButtons buttons;
    switch (flags & 0x0F) {
    case MB_OKCANCEL:
        buttons = {mbOK, mbCancel};
        break;
    case MB_ABORTRETRYIGNORE:
        buttons = {mbAbort, mbRetry, mbIgnore};
        break;
    case MB_YESNOCANCEL:
        buttons = {mbYes, mbNo, mbCancel};
        break;
    case MB_YESNO:
        buttons = {mbYes, mbNo};
        break;
    case MB_RETRYCANCEL:
        buttons = {mbRetry, mbCancel};
        break;
    default:
        buttons = {mbOK};
        break;
    }
    return RunMessageDialog(caption, text, type, buttons);
}
