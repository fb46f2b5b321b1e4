#pragma once
// TApplication: the event loop and everything the user interface shares. It owns (through its
// components) the forms created with CreateForm, holds the backend that events come from and
// frames go to, the painter, the sound device slot, the record of message dialogs, the hint,
// the pointer capture and the stack of modal forms. Its loop and timers run on the process's
// one clock (GetClock).
//
// All of that lives here and in TScreen, never in other globals: a module linked with its own
// copy of this library works on the host's objects once it has been handed `Application` and
// `Screen`.

#include <functional>
#include <memory>
#include <vector>

#include "platform/text/Exception.h"
#include "platform/ui/Backend.h"
#include "platform/ui/Component.h"
#include "platform/ui/Control.h"
#include "platform/ui/Types.h"

class Clock;
class SoundDevice;
class TaskJournal;
class TForm;
class TTimer;
class TComboBox;
namespace raster {
class Surface;
}

enum TMsgDlgType { mtWarning, mtError, mtInformation, mtConfirmation, mtCustom };
enum TMsgDlgBtn { mbYes, mbNo, mbOK, mbCancel, mbAbort, mbRetry, mbIgnore, mbAll, mbNoToAll, mbYesToAll, mbHelp };
using TMsgDlgButtons = Set<TMsgDlgBtn>;

// One message dialog as it was shown: what the host or a test reads back.
struct DialogRecord {
    AnsiString Caption;
    AnsiString Text;
    TMsgDlgType Type = mtCustom;
    TMsgDlgButtons Buttons;
    int Result = 0;          // the modal result it closed with (0 while it is open)
    bool Shown = false;      // false: there was no backend, it closed at once with its default
};

// The hint shown now.
struct HintState {
    bool Visible = false;
    AnsiString Text;         // lines separated by "\n"
    TRect Bounds;            // on the screen
    TColor Color = clInfoBk;
};

class TApplication : public TComponent {
public:
    explicit TApplication(TComponent* AOwner = nullptr);
    ~TApplication() override;

    // Creates a form of class T owned by the application and stores it in `reference`; the
    // first form created becomes the main form.
    template <class T>
    void CreateForm(T*& reference)
    {
        reference = nullptr;
        T* form = new T(this);
        reference = form;
        noteCreatedForm(form);
    }
    template <class T>
    void CreateForm(T** reference) { CreateForm(*reference); }

    // --- the event loop ---
    // Runs until Terminate (or the backend quits) or the main form is closed.
    void Run();
    // Handles every event that is already waiting and every timer that is due, without waiting.
    void ProcessMessages();
    // Waits for one event (or the next timer or hint time) and handles it.
    void HandleMessage();
    void Terminate();
    bool Terminated() const { return terminated_; }

    // --- exceptions and message boxes ---
    // Shows the exception's message in an error dialog.
    void ShowException(const Exception* e);
    void ShowException(const std::exception& e);
    // A message box: `flags` as MB_OK, MB_OKCANCEL ... with MB_ICONERROR ... ; returns IDOK ...
    int MessageBox(const AnsiString& text, const AnsiString& caption, unsigned flags = 0);

    TForm* MainForm = nullptr;
    AnsiString Title;
    bool ShowHint = true;
    int HintPause = 500;         // ms the pointer rests before a hint appears
    int HintHidePause = 2500;    // ms a hint stays
    TColor HintColor = clInfoBk;

    // --- what the application works with ---
    Backend* GetBackend() const { return backend_; }
    // Installs the backend (not owned); the screen takes its size and pixels per inch.
    void SetBackend(Backend* backend);
    // The clock the event loop and timers run on: the process's clock in use (platform/sys/
    // Clock.h), as the copy of the platform that created the application has it. Virtual, so
    // that a module linked with its own copy of the platform reaches the host's clock through
    // the host's object (and adopts it for its own Now() when it is handed the application).
    virtual Clock& GetClock() const;
    double Now() const;
    // The program's folder, where its content lies: ApplicationFolder() as the copy of the
    // platform that created the application has it (the host may have set it). Virtual, so that
    // a module linked with its own copy of the platform reads the host's setting through the
    // host's object and adopts it (SetApplicationFolder) when it is handed the application.
    virtual AnsiString HomeFolder() const;
    // The journal the trainings report their tasks to (platform/ui/TaskJournal.h), or null:
    // installed by the program (not owned). Virtual, so that a module linked with its own copy
    // of the platform reaches the program's journal through the program's object.
    virtual TaskJournal* GetTaskJournal() const { return taskJournal_; }
    void SetTaskJournal(TaskJournal* journal) { taskJournal_ = journal; }
    // Paints the whole screen into the frame (installed by whoever links the painter).
    std::function<void(raster::Surface& frame)> Painter;
    // For a backend with a window per form: paints every shown top-level form into a frame of
    // its own (its client area) and hands each, bottom to top, to `present`.
    using FramePresenter = std::function<void(TForm& form, const raster::Surface& frame)>;
    std::function<void(const FramePresenter& present)> FormsPainter;
    SoundDevice* Sound = nullptr;  // the sound device of the application, if any

    // Handles an exception that escaped an event handler; without one it is shown (ShowException).
    std::function<void(const std::exception& e)> OnException;
    // The font hints are shown in.
    TFont* HintFont() const { return hintFont_.get(); }

    // Message dialogs shown so far, oldest first.
    std::vector<DialogRecord> Dialogs;
    const HintState& Hint() const { return hint_; }
    // The combo box whose list is open, or null.
    TComboBox* DroppedDownCombo() const { return droppedDown_.get(); }

    // --- modal forms ---
    // The modal form that takes the input now (the innermost), or null.
    TForm* ActiveModalForm() const;
    int ModalLevel() const { return static_cast<int>(modalStack_.size()); }
    // The form that gets the keys: the innermost modal form, else the top visible form.
    TForm* ActiveForm() const;

    // --- painting ---
    // Frames are painted only when something in them changed. Everything shown is painted
    // again (a form shown or hidden, the hint, an open list, the screen's size) ...
    void Invalidate() { paintAll_ = true; }
    // ... or only the form of a control that changed (null: nothing shown changed).
    void Invalidate(TForm* form);
    bool NeedsPaint() const;
    // Paints with the painter and presents the frames that changed, if there is a backend and
    // a painter: the whole screen of a one-screen backend; with a window per form, the windows
    // of the forms that changed, except those that a form above covers whole (painted once
    // they show again).
    void PaintNow();
    // Whether a painter of every form's window paints this one: during PaintNow only those
    // that changed and show, at any other time all.
    bool PaintsForm(const TForm& form) const;

    // --- handling one event (the loop calls it; tests may too) ---
    void Dispatch(const BackendEvent& e);
    // The deepest visible, enabled control at a screen point, or null; with `window`, only
    // within that form (the pointer is in its window, whatever lies above it on the screen).
    TControl* ControlAt(int x, int y, TForm* window = nullptr) const;
    TPoint PointerPos() const { return pointer_; }
    TControl* Captured() const { return capture_.get(); }
    TControl* Hovered() const { return hover_.get(); }

    // --- used by the platform's own classes ---
    void ControlDestroying(TControl* c);
    // A control was hidden or disabled: focus, capture, hover and hint leave it and its children.
    void ControlHidden(TControl* c);
    void FormDestroying(TForm* f);
    void TimerStarted(TTimer* t);
    void TimerStopped(TTimer* t);
    void SetDroppedDown(TComboBox* combo);
    // The screen cursor changed: the backend is told the cursor now in force.
    void CursorChanged() { updateCursor(); }
    TModalResult RunModal(TForm* form);
    // Frees forms released with TForm::Release.
    void FreeReleased();
    void ReleaseForm(TForm* f);

private:
    void noteCreatedForm(TForm* form);
    double nextDeadline() const;
    void fireDueTimers();
    void updateHint();
    void hideHint();
    void updateCursor();
    void mouseDown(const BackendEvent& e);
    void mouseUp(const BackendEvent& e);
    void mouseMove(const BackendEvent& e);
    void keyDown(const BackendEvent& e);
    void keyUp(const BackendEvent& e);
    void textInput(const BackendEvent& e);
    void keyPress(TForm* form, char c);
    bool formAccepts(TForm* f) const;
    void handleException(const std::exception& e);
    AnsiString hintTextFor(TControl* c) const;

    std::unique_ptr<TFont> hintFont_;
    std::unique_ptr<raster::Surface> frame_;
    Backend* backend_ = nullptr;
    TaskJournal* taskJournal_ = nullptr;
    bool terminated_ = false;
    bool paintAll_ = true;
    std::vector<ComponentRef<TForm>> changedForms_;   // besides everything, when paintAll_
    std::vector<const TForm*> painting_;              // the forms PaintNow paints now
    bool choosing_ = false;                           // PaintNow has chosen them
    std::vector<ComponentRef<TForm>> modalStack_;
    std::vector<ComponentRef<TForm>> released_;
    std::vector<ComponentRef<TTimer>> timers_;
    ComponentRef<TControl> capture_;
    ComponentRef<TForm> closeBoxPressed_;
    ComponentRef<TControl> hover_;
    ComponentRef<TComboBox> droppedDown_;
    TPoint pointer_{-1, -1};
    TShiftState buttons_ = 0;
    HintState hint_;
    ComponentRef<TControl> hintControl_;
    double hintDue_ = 0;         // when the hint appears (0: none pending)
    double hintEnds_ = 0;        // when the visible hint goes
    TCursor cursor_ = crDefault;
    // Counts modal loops: an event sequence that ran one meanwhile (a dialog from a focus
    // change) stops.
    int modalRuns_ = 0;
};

// Message box flags and results.
constexpr unsigned MB_OK = 0x0;
constexpr unsigned MB_OKCANCEL = 0x1;
constexpr unsigned MB_ABORTRETRYIGNORE = 0x2;
constexpr unsigned MB_YESNOCANCEL = 0x3;
constexpr unsigned MB_YESNO = 0x4;
constexpr unsigned MB_RETRYCANCEL = 0x5;
constexpr unsigned MB_ICONERROR = 0x10;
constexpr unsigned MB_ICONQUESTION = 0x20;
constexpr unsigned MB_ICONWARNING = 0x30;
constexpr unsigned MB_ICONINFORMATION = 0x40;
constexpr int IDOK = 1, IDCANCEL = 2, IDABORT = 3, IDRETRY = 4, IDIGNORE = 5, IDYES = 6, IDNO = 7;

// The application and screen of the program (or, in a module, the host's once handed over).
extern TApplication* Application;
