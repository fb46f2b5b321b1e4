#pragma once
// TForm: a top-level window. It is shown modelessly (Show) or modally (ShowModal: a nested event
// loop that runs until the form is closed or gets a modal result), may be maximised to fill the
// screen, and receives the keys when no control of it has the focus (or first, with KeyPreview).
//
// Closing: Close() on a modal form sets the modal result mrCancel; the modal loop then runs
// OnClose (whose action caNone keeps the form open) and hides the form. Close() on a modeless
// form runs OnClose at once and hides (caHide) or frees (caFree) it.

#include "platform/ui/Control.h"

enum TWindowState { wsNormal, wsMinimized, wsMaximized };
enum TPosition {
    poDesigned, poDefault, poDefaultPosOnly, poDefaultSizeOnly,
    poScreenCenter, poDesktopCenter, poMainFormCenter, poOwnerFormCenter
};
enum TCloseAction { caNone, caHide, caFree, caMinimize };


using TCloseEvent = std::function<void(TObject* Sender, TCloseAction& Action)>;
using TCloseQueryEvent = std::function<void(TObject* Sender, bool& CanClose)>;

class TButton;

class TForm : public TWinControl {
public:
    explicit TForm(TComponent* AOwner);
    ~TForm() override;
    void PaintOn(PaintContext& pc) override;

    TBorderStyle GetBorderStyle() const { return borderStyle_; }
    void SetBorderStyle(TBorderStyle v);
    TWindowState GetWindowState() const { return windowState_; }
    void SetWindowState(TWindowState v);
    TWinControl* GetActiveControl() const { return activeControl_.get(); }
    void SetActiveControl(TWinControl* c);

    Property<TForm, TBorderStyle, &TForm::GetBorderStyle, &TForm::SetBorderStyle> BorderStyle{this};
    // wsMaximized fills the screen (and runs OnResize); wsNormal brings the earlier bounds back.
    Property<TForm, TWindowState, &TForm::GetWindowState, &TForm::SetWindowState> WindowState{this};
    // The focused control of the form.
    Property<TForm, TWinControl*, &TForm::GetActiveControl, &TForm::SetActiveControl> ActiveControl{this};

    TPosition Position = poDesigned;   // where the form is placed when it is shown
    bool KeyPreview = false;           // the form sees keys before its focused control
    int PixelsPerInch;                 // the screen's when the form was created
    // Set while the form is shown modally: a non-zero value ends the modal loop.
    TModalResult ModalResult = mrNone;

    TNotifyEvent OnShow;
    TNotifyEvent OnHide;
    TNotifyEvent OnActivate;
    TNotifyEvent OnDeactivate;
    TCloseEvent OnClose;
    TCloseQueryEvent OnCloseQuery;

    // Shows the form and runs a nested event loop until it closes; returns the modal result.
    virtual TModalResult ShowModal();
    void Show();
    void Hide() { SetVisible(false); }
    void Close();
    // Frees the form once the event being handled is done.
    void Release();
    bool Modal() const { return modalDepth_ > 0; }

    // The frame and title bar around the client area (none for bsNone).
    int FrameWidth() const;
    int CaptionHeight() const;
    // The close box at the right end of the title bar, in the form's own coordinates (empty
    // for a form without a title bar); a click on it closes the form.
    TRect CloseBoxRect() const;
    TPoint ClientOffset() const override;
    int GetClientWidth() const override;
    int GetClientHeight() const override;
    void SetVisible(bool v) override;
    void SetBounds(int left, int top, int width, int height) override;
    void SetAutoSize(bool v) override;

    // The button that Enter clicks (Default) and the one that Escape clicks (Cancel), if any.
    TButton* DefaultButton() const;
    TButton* CancelButton() const;

    // Moves the focus to the next (or previous) control that takes it, in tab order.
    void SelectNext(bool forward = true);
    // The screen changed size: a maximised form follows it (unless it has a window of its own).
    void ScreenResized();
    // The form's own window (a backend with a window per form) has this client size now: the
    // form takes it (a maximised one at the screen's origin), running OnResize when it changed.
    void WindowResized(int clientWidth, int clientHeight);

    // Frame and title bar sizes of the bordered styles.
    static constexpr int kFrame = 3;
    static constexpr int kCaption = 20;
    static constexpr int kToolCaption = 16;

protected:
    void AdjustSize() override;
    virtual void DoShow();
    virtual void DoHide();
    // Runs OnCloseQuery and OnClose; returns the action chosen.
    TCloseAction DoClose();

private:
    friend class TApplication;
    void placeForShow();
    void focusFirst();
    // A top-level form on a backend with a window per form.
    bool hasWindow() const;
    // Tells the backend the form's state: its window opens, follows or closes.
    void syncWindow();

    TBorderStyle borderStyle_ = bsSizeable;
    TWindowState windowState_ = wsNormal;
    TRect normalBounds_{};
    ComponentRef<TWinControl> activeControl_;
    int modalDepth_ = 0;
    bool shownOnce_ = false;
    bool closing_ = false;
};
