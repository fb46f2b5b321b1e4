/*
 * Plays a parsed script into the headless backend, as input arriving from a user. On each call
 * Feed works through commands until one has put something into the backend's queue, then returns
 * so that the program can react before the next step. expand turns a command into one or more
 * steps only when its turn comes, so controls are looked up on the form that is active then. A
 * failed step ends the script through fail, and finish closes a training still running before it
 * asks the program to quit.
 */
#include "host/ScriptRunner.h"

#include <cstdio>
#include <cstdlib>

#include "host/Session.h"
#include "host/SettingsWindow.h"
#include "platform/backend/ControlDump.h"
#include "platform/backend/HeadlessBackend.h"
#include "platform/sys/Termination.h"
#include "platform/text/Cp1250.h"
#include "platform/ui/Application.h"
#include "platform/ui/Button.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Form.h"
#include "platform/ui/Screen.h"
#include "platform/ui/UpDown.h"

namespace {

// Escape is pressed again after this many ticks when a training does not close.
constexpr int kEscapeEvery = 30;
// A training that has not closed after this many ticks past the script's end is given up.
constexpr int kEndTicksLimit = 3000;

// Lists a control before its children, starting with the form itself, so of two controls with the
// same name the outer one is found first.
void Collect(TControl* c, std::vector<TControl*>& out)
{
    out.push_back(c);
    if (auto* w = dynamic_cast<TWinControl*>(c))
        for (int i = 0; i < w->GetControlCount(); ++i)
            Collect(w->GetControl(i), out);
}

// Drops every ampersand, so a button captioned "&Zapisz" is found as "Zapisz".
AnsiString WithoutAccel(const AnsiString& caption)
{
    std::string s;
    for (char ch : caption.view())
        if (ch != '&')
            s += ch;
    return AnsiString(s.c_str());
}

} // namespace

ScriptRunner::ScriptRunner(HostSession& session, std::vector<ScriptCommand> commands, std::string scriptName)
    : session_(session), commands_(std::move(commands)), scriptName_(std::move(scriptName))
{
}

// Reports the command and abandons the rest of the script: remaining steps and ticks are dropped,
// and stopping_ sends Feed on to finish. A status set earlier is kept, so the first cause decides
// the exit status.
void ScriptRunner::fail(const ScriptCommand& c, const std::string& message)
{
    std::fprintf(stderr, "orvanta: %s:%d: %s (%s)\n", scriptName_.c_str(), c.line, message.c_str(), c.source.c_str());
    if (status_ == 0)
        status_ = 2;
    stopping_ = true;
    steps_.clear();
    ticksLeft_ = 0;
}

// Looks for the exact name first, then the name with the module's id in front, then a button's
// caption, and takes the first match that is shown and enabled. On failure it returns null and
// puts the reason into why.
TControl* ScriptRunner::findControl(const std::string& name, std::string& why)
{
    TForm* form = session_.App().ActiveForm();
    if (!form) {
        why = "no form takes the input";
        return nullptr;
    }
    AnsiString wanted = Utf8ToAnsi(name);
    AnsiString prefixed = Utf8ToAnsi(session_.ModuleId() + name);
    std::vector<TControl*> all;
    Collect(form, all);
    TControl* hidden = nullptr;
    // Besides testing the control, this remembers the first match that cannot be used, so the
    // message can say hidden or disabled instead of claiming there is no such control.
    auto usable = [&](TControl* c) {
        if (c->Showing() && c->EnabledInTree())
            return true;
        if (!hidden)
            hidden = c;
        return false;
    };
    for (const AnsiString& n : {wanted, prefixed})
        for (TControl* c : all)
            if (SameText(c->GetName(), n) && usable(c))
                return c;
    // A button by its caption (as a dialog's buttons are known).
    for (TControl* c : all)
        if (dynamic_cast<TButton*>(c) && SameText(WithoutAccel(c->GetText()), wanted) && usable(c))
            return c;
    AnsiString formName = form->GetName();
    // The remembered control failed one of the two tests, so if it is showing, it must be
    // disabled.
    if (hidden)
        why = "\"" + name + "\" on " + AnsiToUtf8(formName) + " is " + (hidden->Showing() ? "disabled" : "hidden");
    else
        why = "no control \"" + name + "\" on " + AnsiToUtf8(formName);
    return nullptr;
}

// Pushes a click only at a point where the program's own hit test finds the target, as a click on
// a covered control would land on whatever lies over it. Returns false with nothing pushed when no
// tried point will do.
bool ScriptRunner::clickOn(HeadlessBackend& b, TControl* c)
{
    TRect r = c->ScreenBounds();
    TApplication& app = session_.App();
    // At least one pixel each way, so a control of no size still gives points to test.
    int w = std::max(1, r.Width()), h = std::max(1, r.Height());
    // The middle first, then a grid over the control: the first point whose click reaches the
    // control itself, else one that reaches a control inside it.
    std::vector<std::pair<int, int>> points{{r.Left + w / 2, r.Top + h / 2}};
    // Seven by seven points at eighths of the size: a control 80 wide is tried at offsets 10, 20
    // and so on to 70.
    for (int gy = 1; gy < 8; ++gy)
        for (int gx = 1; gx < 8; ++gx)
            points.push_back({r.Left + w * gx / 8, r.Top + h * gy / 8});
    // Points into the vector above, which does not grow any more, so the pointer stays valid.
    const std::pair<int, int>* inside = nullptr;
    for (const auto& p : points) {
        if (p.first < 0 || p.second < 0 || p.first >= b.ScreenWidth() || p.second >= b.ScreenHeight())
            continue;
        TControl* hit = app.ControlAt(p.first, p.second);
        if (hit == c) {
            b.PushClick(p.first, p.second);
            return true;
        }
        // Kept only as a fallback: a later point that reaches the control itself still wins over
        // one that lands on a child.
        if (hit && hit->IsWithin(c) && !inside)
            inside = &p;
    }
    if (inside) {
        b.PushClick(inside->first, inside->second);
        return true;
    }
    return false;
}

// Finds the control and checks its type. A null result means the script has already been failed
// with a message, so callers just return false. When nothing was found at all, the reason given by
// findControl is kept.
template <class T>
T* ScriptRunner::findFor(const ScriptCommand& c, const char* kind)
{
    std::string why;
    TControl* target = findControl(c.name, why);
    auto* wanted = dynamic_cast<T*>(target);
    if (target && !wanted)
        why = "\"" + c.name + "\" is not " + kind;
    if (!wanted)
        fail(c, why);
    return wanted;
}

bool ScriptRunner::clickFor(HeadlessBackend& b, const ScriptCommand& c, TControl* target)
{
    if (clickOn(b, target))
        return true;
    fail(c, "\"" + c.name + "\" is covered by another control");
    return false;
}

// A step returns true when Feed should hand control back to the program and false when it may go
// straight on. Steps run after this method has returned, so they capture the command by value.
void ScriptRunner::expand(const ScriptCommand& c)
{
    auto click = [this, c](HeadlessBackend& b) {
        TControl* target = findFor<TControl>(c, "a control");
        return target && clickFor(b, c, target);
    };

    switch (c.op) {
    case ScriptOp::Start:
        steps_.push_back([this, c](HeadlessBackend& b) {
            // Checked when the step runs, since an earlier command may have opened a dialog or
            // started a training.
            if (session_.TrainingRunning() || session_.App().ActiveForm() != session_.Window()) {
                fail(c, "a training starts from the settings window only");
                return false;
            }
            // The values have to be in place before the click is handled, because that click is
            // what starts the training.
            session_.SetStartValues(c.first, c.second);
            if (!clickOn(b, session_.Window()->BRozpocznij)) {
                fail(c, "the start button is covered");
                return false;
            }
            return true;
        });
        break;
    case ScriptOp::Tick:
        // No step is needed: Feed hands these ticks out one at a time.
        ticksLeft_ = c.count;
        break;
    case ScriptOp::Key:
        steps_.push_back([c](HeadlessBackend& b) {
            b.PushKey(c.key);
            return true;
        });
        break;
    case ScriptOp::Click:
        steps_.push_back(click);
        break;
    case ScriptOp::Type:
        // Typing takes two steps, because the edit gets the focus only once the program has
        // handled the click. The second step runs on a later call of Feed and checks that the
        // focus arrived.
        steps_.push_back([this, c](HeadlessBackend& b) {
            TEdit* edit = findFor<TEdit>(c, "an edit");
            return edit && clickFor(b, c, edit);
        });
        steps_.push_back([this, c](HeadlessBackend& b) {
            auto* edit = dynamic_cast<TEdit*>(session_.App().ActiveForm() ? session_.App().ActiveForm()->GetActiveControl() : nullptr);
            if (!edit || (!SameText(edit->GetName(), Utf8ToAnsi(c.name)) && !SameText(edit->GetName(), Utf8ToAnsi(session_.ModuleId() + c.name)))) {
                fail(c, "\"" + c.name + "\" did not take the focus");
                return false;
            }
            // With everything selected, the typed text replaces the old one. An empty text types
            // nothing, so Delete has to remove the selection instead.
            edit->SelectAll();
            if (c.text.empty())
                b.PushKey(vk::Delete);
            else {
                int lost = 0;
                AnsiString typed = TypedToAnsi(c.text, lost);
                b.PushText(typed, lost);
            }
            b.PushKey(vk::Tab);
            return true;
        });
        break;
    case ScriptOp::Select:
        steps_.push_back([this, c](HeadlessBackend& b) {
            TComboBox* combo = findFor<TComboBox>(c, "a combo box");
            if (!combo)
                return false;
            // Checked before the click, so an index past the end fails without opening the list.
            if (c.index >= combo->Items()->GetCount()) {
                fail(c, "\"" + c.name + "\" has " + std::to_string(combo->Items()->GetCount()) + " items");
                return false;
            }
            return clickFor(b, c, combo);
        });
        // The list opens only when the click has been handled, so picking the item is left to a
        // second step.
        steps_.push_back([this, c](HeadlessBackend& b) {
            TComboBox* combo = session_.App().DroppedDownCombo();
            if (!combo) {
                fail(c, "the list of \"" + c.name + "\" did not open");
                return false;
            }
            int top = combo->TopIndex(), visible = combo->VisibleItems();
            if (c.index >= top && c.index < top + visible) {
                // The item is in sight: clicked, as the user picks it.
                TRect list = combo->DropDownRect();
                // The scroll bar is left out of the width, so the click lands in the middle of the
                // items themselves.
                int right = list.Right - (combo->HasScrollBar() ? TComboBox::kScrollBarWidth : 0);
                int x = (list.Left + right) / 2;
                // The middle of the item's line: with top 2, index 4 and items 16 high, y is
                // list.Top + 1 + 32 + 8.
                int y = list.Top + 1 + (c.index - top) * combo->ItemHeight() + combo->ItemHeight() / 2;
                b.PushClick(x, y);
            } else {
                // Out of sight: walked to with the arrow keys and taken with Enter.
                int hot = combo->HotIndex();
                // With no item highlighted, the first Down is counted as reaching item 0.
                if (hot < 0) {
                    b.PushKey(vk::Down);
                    hot = 0;
                }
                // At most one of the two loops runs. From item 2 to item 5 it pushes three Downs,
                // and the Enter after them takes the item.
                for (; hot < c.index; ++hot)
                    b.PushKey(vk::Down);
                for (; hot > c.index; --hot)
                    b.PushKey(vk::Up);
                b.PushKey(vk::Return);
            }
            return true;
        });
        break;
    case ScriptOp::UpDown:
        steps_.push_back([this, c](HeadlessBackend& b) {
            TUpDown* ud = findFor<TUpDown>(c, "an up-down");
            if (!ud)
                return false;
            TRect r = ud->ScreenBounds();
            int x, y;
            // The click goes to the middle of one half. On a vertical control 40 high, up is at 10
            // and down at 30; on a horizontal one the right half is up.
            if (ud->Orientation == udVertical) {
                x = r.Left + r.Width() / 2;
                y = c.up ? r.Top + r.Height() / 4 : r.Top + r.Height() * 3 / 4;
            } else {
                y = r.Top + r.Height() / 2;
                x = c.up ? r.Left + r.Width() * 3 / 4 : r.Left + r.Width() / 4;
            }
            TControl* hit = session_.App().ControlAt(x, y);
            // Only this one point is tried, unlike in clickOn, because another point could fall on
            // the opposite arrow.
            if (hit != ud) {
                fail(c, "the arrow of \"" + c.name + "\" is covered by another control");
                return false;
            }
            b.PushClick(x, y);
            return true;
        });
        break;
    case ScriptOp::Shot:
        // Returns false even on success, since nothing was queued: Feed goes on with the next
        // command at once. The same holds for the dump.
        steps_.push_back([this, c](HeadlessBackend& b) {
            std::string error;
            if (!b.WriteScreenshot(c.file, &error)) {
                fail(c, "cannot write the screenshot: " + error);
                return false;
            }
            session_.GetTrace().Write("shot", [&](JsonWriter& json) { json.Key("file").Utf8(c.file); });
            return false;
        });
        break;
    case ScriptOp::Close:
        steps_.push_back([this, c](HeadlessBackend& b) {
            TForm* form = session_.App().ActiveForm();
            if (!form) {
                fail(c, "no form takes the input");
                return false;
            }
            // The event names the form that is active now, so a dialog open over a window is the
            // one asked to close.
            BackendEvent close;
            close.kind = EventKind::Close;
            close.form = form;
            b.Push(close);
            return true;
        });
        break;
    case ScriptOp::Terminate:
        // Nothing is queued: the backend answers the request with Quit at once.
        steps_.push_back([](HeadlessBackend&) {
            RequestTermination();
            return true;
        });
        break;
    case ScriptOp::Dump:
        steps_.push_back([this, c](HeadlessBackend&) {
            std::string error;
            if (!Screen || !WriteControlDump(c.file, *Screen, &error)) {
                fail(c, "cannot write the dump: " + error);
                return false;
            }
            session_.GetTrace().Write("dump", [&](JsonWriter& json) { json.Key("file").Utf8(c.file); });
            return false;
        });
        break;
    }
}

// Called again on each Feed after the script's end until no training is running; only then is the
// quit pushed.
void ScriptRunner::finish(HeadlessBackend& b)
{
    if (session_.TrainingRunning()) {
        // Status 3 means that the script ran out with a training still open. An earlier failure
        // keeps its own status.
        if (status_ == 0)
            status_ = 3;
        // _Exit ends the process without destructors and without flushing streams, which is why
        // stdout is flushed by hand before it.
        if (endTicks_ > kEndTicksLimit) {
            std::fprintf(stderr, "orvanta: the training did not close after the script ended\n");
            std::fflush(stdout);
            std::_Exit(2);
        }
        // A count of 0, 30, 60 and so on presses Escape, and the counts between give one tick
        // each, so the training has 29 ticks to close before the next press.
        if (endTicks_ % kEscapeEvery == 0)
            b.PushKey(vk::Escape);
        else
            b.PushTicks(1);
        ++endTicks_;
        return;
    }
    b.PushQuit();
}

void ScriptRunner::Feed(HeadlessBackend& b)
{
    session_.NoteDialogs();
    for (;;) {
        if (!steps_.empty()) {
            // Taken out of the queue before it runs, because a failing step calls fail, which
            // clears steps_ and would destroy the step while it is running.
            Step step = std::move(steps_.front());
            steps_.pop_front();
            if (step(b))
                return;
            continue;
        }
        if (ticksLeft_ > 0) {
            // One tick a wait, so that whatever a tick opens (a dialog, the end of a training)
            // takes the following ones.
            --ticksLeft_;
            b.PushTicks(1);
            return;
        }
        // Reached only with no steps and no ticks left, so a command is expanded after the one
        // before it is completely done.
        if (!stopping_ && next_ < commands_.size()) {
            expand(commands_[next_++]);
            continue;
        }
        // Set here too, so that later calls go straight to finish.
        stopping_ = true;
        finish(b);
        return;
    }
}
