/*
 * Carries a top-level form through placing, showing, focusing and closing, and computes its client
 * area from the frame and title bar. Show and Hide both go through SetVisible, which keeps the
 * screen, the backend's window and the focus in step before the events run. Close asks DoClose for
 * an action and carries it out, except on a modal form, where it only sets the result. Event
 * handlers may free the form or move the focus, so weak references are checked after calls that
 * can run them. Screen, Application and the backend may each be absent.
 */
#include "platform/ui/Form.h"

#include <algorithm>

#include "platform/text/Exception.h"
#include "platform/ui/Application.h"
#include "platform/ui/Button.h"
#include "platform/ui/Screen.h"

TForm::TForm(TComponent* AOwner) : TWinControl(AOwner), PixelsPerInch(Screen ? Screen->GetPixelsPerInch() : 96)
{
    topLevel_ = true;
    // The base versions are called so that the form's own SetVisible and SetBounds, with their
    // events and window handling, do not run during construction.
    TControl::SetVisible(false);
    TControl::SetBounds(0, 0, 320, 240);
    SetParentFont(false);
    if (Screen)
        Screen->AddForm(this);
}

TForm::~TForm()
{
    BeginDestruction();
    if (Application)
        Application->FormDestroying(this);
    if (Screen)
        Screen->RemoveForm(this);
}

void TForm::SetBorderStyle(TBorderStyle v)
{
    if (v == borderStyle_)
        return;
    borderStyle_ = v;
    // The frame and title bar take part in the outer size, so an auto-sized form is measured again
    // before its children are laid out in the new client area.
    if (GetAutoSize())
        AdjustSize();
    Realign();
    Invalidate();
}

int TForm::FrameWidth() const
{
    return borderStyle_ == bsNone ? 0 : kFrame;
}

int TForm::CaptionHeight() const
{
    switch (borderStyle_) {
    case bsNone:
        return 0;
    case bsToolWindow:
    case bsSizeToolWin:
        return kToolCaption;
    default:
        return kCaption;
    }
}

TRect TForm::CloseBoxRect() const
{
    int fw = FrameWidth(), cap = CaptionHeight();
    if (cap <= 0)
        return {};
    // For a form 320 wide with frame 3 and caption 20, side is 16 and the right edge 317: the box
    // starts at 299, 5, is 18 by 15, and ends at the inner edge of the frame.
    int side = cap - 4;
    int right = GetWidth() - fw;
    return Bounds(right - side - 2, fw + 2, side + 2, side - 1);
}

TPoint TForm::ClientOffset() const
{
    int bw = GetBorderWidth();
    return {FrameWidth() + bw, FrameWidth() + CaptionHeight() + bw};
}

int TForm::GetClientWidth() const
{
    return std::max(0, GetWidth() - 2 * FrameWidth() - 2 * GetBorderWidth());
}

int TForm::GetClientHeight() const
{
    // A height of 240 with frame 3, caption 20 and no border width leaves 214. A form smaller than
    // its frame reports 0, not a negative size.
    return std::max(0, GetHeight() - 2 * FrameWidth() - CaptionHeight() - 2 * GetBorderWidth());
}

void TForm::SetBounds(int left, int top, int width, int height)
{
    // An auto-sized form keeps the size its children give it.
    if (GetAutoSize())
        sizeForChildren(width, height);
    TWinControl::SetBounds(left, top, width, height);
}

void TForm::AdjustSize()
{
    // The current size is only a starting value; with AutoSize on, SetBounds replaces it with the
    // size the children need.
    SetBounds(GetLeft(), GetTop(), GetWidth(), GetHeight());
}

void TForm::SetAutoSize(bool v)
{
    TControl::SetAutoSize(v);
}

void TForm::SetWindowState(TWindowState v)
{
    if (v == windowState_)
        return;
    TWindowState old = windowState_;
    // The new state is stored before the bounds change, so a resize handler already reads it.
    windowState_ = v;
    int oldW = GetWidth(), oldH = GetHeight();
    if (v == wsMaximized) {
        // The bounds must be saved before the screen's size is taken, as they are what wsNormal
        // restores.
        normalBounds_ = BoundsRect();
        int sw = Screen ? Screen->GetWidth() : GetWidth();
        int sh = Screen ? Screen->GetHeight() : GetHeight();
        TWinControl::SetBounds(0, 0, sw, sh);
    } else if (v == wsNormal && old == wsMaximized) {
        TWinControl::SetBounds(normalBounds_.Left, normalBounds_.Top, normalBounds_.Width(), normalBounds_.Height());
    }
    // A change of the window state always reports a resize, also when the size stayed.
    if (v != wsMinimized && GetWidth() == oldW && GetHeight() == oldH)
        Resize();
    if (GetVisible() && Application && Application->GetBackend()) {
        Application->GetBackend()->SetFullScreen(v == wsMaximized);
        syncWindow();
    }
    Invalidate();
}

void TForm::ScreenResized()
{
    // A form with a window of its own follows its window (WindowResized), not the screen.
    if (windowState_ == wsMaximized && Screen && !hasWindow())
        TWinControl::SetBounds(0, 0, Screen->GetWidth(), Screen->GetHeight());
}

bool TForm::hasWindow() const
{
    return !GetParent() && Application && Application->GetBackend() && Application->GetBackend()->WindowPerForm();
}

void TForm::syncWindow()
{
    if (!hasWindow())
        return;
    Backend* backend = Application->GetBackend();
    if (!GetVisible()) {
        backend->HideForm(*this);
        return;
    }
    WindowSize size = backend->ShowForm(*this);
    // The window decides how large a maximised form really is, so the form takes the size that
    // ShowForm reported; an empty size is ignored.
    if (windowState_ == wsMaximized && size.width > 0 && size.height > 0)
        WindowResized(size.width, size.height);
}

void TForm::WindowResized(int clientWidth, int clientHeight)
{
    if (clientWidth <= 0 || clientHeight <= 0)
        return;
    // The difference between outer and client size is the frame: with a frame of 3 and no border
    // width, a client width of 800 makes the form 806 wide.
    int w = clientWidth + GetWidth() - GetClientWidth();
    int h = clientHeight + GetHeight() - GetClientHeight();
    if (w == GetWidth() && h == GetHeight())
        return;
    if (windowState_ == wsMaximized)
        TWinControl::SetBounds(0, 0, w, h);
    else
        TWinControl::SetBounds(GetLeft(), GetTop(), w, h);
}

void TForm::SetActiveControl(TWinControl* c)
{
    if (c == activeControl_.get())
        return;
    // A control of another form is refused, while null is accepted and clears the focus.
    if (c && c->ParentForm() != this)
        return;
    // Exit and enter handlers may free either control. A freed one reads as null through its
    // reference, so it is not called afterwards.
    ComponentRef<TWinControl> old = activeControl_;
    ComponentRef<TWinControl> next(c);
    if (TWinControl* o = old.get()) {
        // The old control is told first; its handler may move the focus itself.
        o->DoExit();
        // If the exit handler has moved the focus elsewhere, its choice stands and this request is
        // dropped.
        if (activeControl_.get() != old.get())
            return;
    }
    // The new control is recorded before DoEnter, so its enter handler already finds it active.
    activeControl_ = next;
    if (Application && Application->GetBackend())
        Application->GetBackend()->SetTextInput(next.get() != nullptr);
    if (TWinControl* n = next.get())
        n->DoEnter();
    Invalidate();
}

void TForm::focusFirst()
{
    // A focus set earlier, for example by code before the form was shown, is kept as long as that
    // control can still take it.
    if (TWinControl* a = activeControl_.get())
        if (a->CanFocus())
            return;
    // Clearing the reference directly means SetActiveControl finds no old control and runs no
    // DoExit on one that cannot hold the focus.
    activeControl_.reset();
    std::vector<TWinControl*> order;
    FocusOrder(order);
    for (TWinControl* w : order)
        if (w->TabStop && w->CanFocus()) {
            SetActiveControl(w);
            return;
        }
}

void TForm::SelectNext(bool forward)
{
    std::vector<TWinControl*> order;
    FocusOrder(order);
    std::vector<TWinControl*> candidates;
    for (TWinControl* w : order)
        if (w->TabStop && w->CanFocus())
            candidates.push_back(w);
    if (candidates.empty())
        return;
    TWinControl* current = activeControl_.get();
    auto it = std::find(candidates.begin(), candidates.end(), current);
    std::size_t index;
    // When the focused control is not among the candidates, or there is none, Tab order starts at
    // the first going forward and at the last going back.
    if (it == candidates.end())
        index = forward ? 0 : candidates.size() - 1;
    else {
        std::size_t i = static_cast<std::size_t>(it - candidates.begin());
        // The size is added before 1 is taken off because the index is unsigned: going back from 0
        // of 3 gives (0 + 3 - 1) % 3 = 2.
        index = forward ? (i + 1) % candidates.size() : (i + candidates.size() - 1) % candidates.size();
    }
    SetActiveControl(candidates[index]);
}

void TForm::placeForShow()
{
    if (!Screen || GetParent())
        return;
    if (GetAutoSize())
        AdjustSize();
    // A maximised form fills the screen whatever its Position says.
    if (windowState_ == wsMaximized) {
        TWinControl::SetBounds(0, 0, Screen->GetWidth(), Screen->GetHeight());
        return;
    }
    switch (Position) {
    case poScreenCenter:
    case poDesktopCenter:
    case poMainFormCenter:
    case poOwnerFormCenter:
        // All four centred positions use the screen: a form of 320 by 240 on 1024 by 768 lands at
        // 352, 264.
        SetBounds((Screen->GetWidth() - GetWidth()) / 2, (Screen->GetHeight() - GetHeight()) / 2, GetWidth(), GetHeight());
        break;
    case poDefault:
    case poDefaultPosOnly:
        // The default place is given on the first showing only, so a form moved and hidden comes
        // back where it was.
        if (!shownOnce_)
            SetBounds(24, 24, GetWidth(), GetHeight());
        break;
    default:
        break;
    }
}

void TForm::SetVisible(bool v)
{
    if (v == GetVisible()) {
        // Showing a visible form again only raises it; neither OnShow nor OnActivate runs.
        if (v && Screen)
            Screen->BringFormToFront(this);
        return;
    }
    if (v) {
        // The form is placed while still hidden, so it first appears at its final position.
        placeForShow();
        shownOnce_ = true;
        TWinControl::SetVisible(true);
        if (Screen)
            Screen->BringFormToFront(this);
        if (windowState_ == wsMaximized && Application && Application->GetBackend())
            Application->GetBackend()->SetFullScreen(true);
        // From here on the backend and the event handlers may free the form, so self is tested
        // before each further step. The focus is set before DoShow, which lets an OnShow handler
        // move it.
        ComponentRef<TForm> self(this);
        syncWindow();
        if (!self)
            return;
        focusFirst();
        if (!self)
            return;
        DoShow();
        if (self)
            Fire(OnActivate, this);
    } else {
        TWinControl::SetVisible(false);
        syncWindow();
        DoHide();
    }
}

void TForm::Show()
{
    SetVisible(true);
}

void TForm::DoShow()
{
    Fire(OnShow, this);
}

void TForm::DoHide()
{
    Fire(OnHide, this);
}

TCloseAction TForm::DoClose()
{
    bool canClose = true;
    // A handler that clears canClose stops the close before OnClose runs. Without handlers the
    // action stays caHide.
    Fire(OnCloseQuery, this, canClose);
    if (!canClose)
        return caNone;
    TCloseAction action = caHide;
    Fire(OnClose, this, action);
    return action;
}

void TForm::Close()
{
    if (Modal()) {
        ModalResult = mrCancel;
        return;
    }
    // A handler that calls Close again while the close is under way returns here instead of
    // starting the events over.
    if (closing_)
        return;
    closing_ = true;
    ComponentRef<TForm> self(this);
    TCloseAction action = caHide;
    try {
        action = DoClose();
    } catch (...) {
        // Without this reset a handler that throws would leave the form refusing every later
        // modeless Close. A freed form must not be written to.
        if (self)
            closing_ = false;
        throw;
    }
    if (!self)
        return;
    closing_ = false;
    switch (action) {
    case caNone:
        return;
    case caHide:
        Hide();
        break;
    case caFree:
        Release();
        break;
    case caMinimize:
        SetWindowState(wsMinimized);
        break;
    }
    // caNone has returned above, so a main form that refuses to close keeps the application
    // running. After caFree the form still exists here, since Release defers the freeing.
    if (Application && Application->MainForm == this)
        Application->Terminate();
}

void TForm::Release()
{
    Hide();
    if (Application)
        Application->ReleaseForm(this);
}

TModalResult TForm::ShowModal()
{
    // RunModal is given only a form that is hidden and not already in a modal loop.
    if (GetVisible() || Modal())
        throw Exception("Cannot make a visible window modal");
    if (!Application)
        throw Exception("There is no application to show a modal form in");
    return Application->RunModal(this);
}

namespace {
TButton* findButton(const TWinControl* w, bool wantDefault)
{
    for (int i = 0; i < w->GetControlCount(); ++i) {
        TControl* c = w->GetControl(i);
        // A hidden or disabled container is skipped with all its children, so Enter and Escape
        // cannot reach a button the user could not click. The search goes depth first, and the
        // first match wins.
        if (!c->GetVisible() || !c->GetEnabled())
            continue;
        if (auto* b = dynamic_cast<TButton*>(c))
            if (wantDefault ? b->GetDefault() : b->GetCancel())
                return b;
        if (auto* child = dynamic_cast<TWinControl*>(c))
            if (TButton* b = findButton(child, wantDefault))
                return b;
    }
    return nullptr;
}
} // namespace

TButton* TForm::DefaultButton() const
{
    return findButton(this, true);
}

TButton* TForm::CancelButton() const
{
    return findButton(this, false);
}

void TForm::PaintOn(PaintContext&)
{
    // The frame, the title bar and the background are the painter's (a form on one screen, or
    // a window's client area).
}
