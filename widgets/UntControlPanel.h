#pragma once
// The control bar of the training form: ControlPanel, a strip that carries the judging or
// navigation buttons (ControlButton), the speaker icon, the answer-time clock, the status lines
// at its left end and, after an answer, a large verdict text alone. It lays itself out in
// proportion to the size the form gives it and fits its fonts to the room. The bar knows
// nothing of the exercise: the form says which layout to build, what to show or hide, and which
// of its handlers a click calls.
//
// Each child control carries a mark in its Tag: hidden by order of the form (kHiddenByForm), or
// free to be shown again by RestoreControls (kFreeToShow).

#include <array>

#include "platform/ui/Component.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Property.h"
#include "platform/ui/SpeedButton.h"
#include "resdat/ResDatFile.h"
#include "widgets/BarGeometry.h"

class CClock;

// A flat button that draws itself entirely: a fill, the caption centred in the canvas font,
// and a frame. It has no pressed or hover look of its own.
class ControlButton : public TSpeedButton {
public:
    explicit ControlButton(TComponent* AOwner);
    ~ControlButton() override;

    int GetFrameWidth() const { return frameWidth_; }
    void SetFrameWidth(int v);
    TColor GetFrameColor() const { return frameColor_; }
    void SetFrameColor(TColor v);

    Property<ControlButton, int, &ControlButton::GetFrameWidth, &ControlButton::SetFrameWidth> FrameWidth{this};
    Property<ControlButton, TColor, &ControlButton::GetFrameColor, &ControlButton::SetFrameColor> FrameColor{this};

    void Paint() override;

private:
    int frameWidth_ = 1;
    TColor frameColor_ = clBlack;
};

// The bar's controls, by which the training form addresses them. BarControlOf gives each its
// control name, caption and caption colour, from the bar's one table of them.
enum class ControlKind {
    Correct = 0,   // "PDobrze"
    Wrong = 1,     // "PZle"
    TimeUp = 2,    // "PMinalCzas"
    Speaker = 3,   // the speaker icon (a picture, not a button)
    Next = 4,      // "PDalej"
};
inline constexpr int kControlKinds = 5;

struct BarControlInfo {
    const char* name;     // the control's name; null for the speaker icon
    const char* caption;  // Windows-1250
    TColor textColor;
};
const BarControlInfo& BarControlOf(ControlKind kind);

// The verdict texts of ShowVerdict.
enum class VerdictKind {
    Correct = 0,    // "DOBRZE", green
    Wrong = 1,      // "ŹLE", red
    TimeUp = 2,     // "MINĄŁ CZAS"
    CorrectIt = 3,  // "PROSZĘ POPRAWIĆ"
    WellDone = 4,   // "PRAWIDŁOWE WYKONANIE"
    None = 5,       // clears the verdict
};

// The lines of the status panel: six captioned lines and the large level number.
enum class InfoLine {
    Module = 1,       // "Moduł:"
    WorkTime = 2,     // "Czas pracy:"
    TimeLeft = 3,     // "Czas do końca:"
    Level = 4,        // "Poziom trudności:"
    Correct = 5,      // "Odp. poprawne:"
    Wrong = 6,        // "Odp. błędne:"
    LevelNumber = 7,  // the large level number
};
inline constexpr int kInfoLines = 7;
inline constexpr int kInfoLabels = 13;

// What a layout shows besides its buttons, and how its texts are drawn.
struct BarOptions {
    bool speaker = false;      // the speaker icon in the icon area
    bool clock = false;        // the answer-time clock in the icon area
    int iconPercent = 10;      // the share of the bar's width for the icon area (at least 10)
    bool verdictBold = true;   // the verdict text in bold
    bool buttonsBold = true;   // the button captions in bold
};

class ControlPanel : public TPanel {
public:
    // Reads its icons through `archive` (the scenario's reader, which outlives the bar); starts
    // with an empty layout, information mode 1.
    ControlPanel(TComponent* AOwner, RESDATFILE* archive);
    ~ControlPanel() override;

    // The marks a child control carries in its Tag.
    static constexpr int kFreeToShow = 0;
    static constexpr int kHiddenByForm = 1;
    // The control was hidden by order of the form and stays hidden when the controls are restored.
    static bool HiddenByForm(const TControl* control) { return control->Tag == kHiddenByForm; }

    // Clears the layout and builds layout 2 (independent work: "DALEJ") or 11 (supervised
    // work: "MINĄŁ CZAS", "DOBRZE", "ŹLE"), with the speaker and the clock in the icon area at
    // the right end, and the status panel when the information mode is not 0. Other layout
    // numbers leave the bar empty.
    void SetLayout(widgets::BarLayout layout, const BarOptions& options);
    // Frees every child control, the last first, and forgets them.
    void ClearLayout();
    // Hides everything and shows the verdict text of that kind alone, centred.
    void ShowVerdict(VerdictKind kind);
    void RemoveVerdict();
    // Removes the verdict; shows every control (all: and frees it to be shown) or those not
    // hidden by the form.
    void RestoreControls(bool all);
    // Makes the handler the click event of that kind's control; returns the button, or null for
    // the speaker, and for kinds the layout lacks.
    ControlButton* SetClickHandler(ControlKind kind, TNotifyEvent handler);
    void HideSpeaker();
    void ShowSpeaker();
    void HideClock();
    void ShowClock();
    // Shows or hides the button of that kind, when the layout has it; shown it is free to be
    // shown again, hidden it is hidden by the form. The speaker and the clock are marked alike.
    void ShowButton(ControlKind kind, bool visible);
    void SetButtonColor(TColor color);
    // Every button's caption in its colour: "PDobrze" green, "PZle" red, "PMinalCzas" and
    // "PDalej" blue.
    void SetButtonTextColors();
    void SetFrameWidth(int width);
    void SetClockFraction(float fraction);
    // The bar's cursor and that of each of its direct children.
    void SetCursorAll(TCursor cursor);

    // Status lines. -1 counts as 1; 0 builds no status panel at the next SetLayout, 1 shows the
    // large level number only, 2 the six captioned lines.
    void SetInfoMode(int mode);
    // The value of a line; a line the panel does not have is ignored.
    void SetInfoText(InfoLine line, const AnsiString& text);
    void BuildInfoPanel();
    void AddInfoLine(InfoLine line, const AnsiString& caption);
    void ApplyInfoMode(int mode);

    // Fits the canvas fonts of up to four buttons together under the two limits.
    void FitButtonFonts(ControlButton* const* list, int count, int widthLimit, int heightLimit);

    // The button of that kind, or null (the speaker, or a kind the layout lacks).
    ControlButton* Button(ControlKind kind) const;
    TLabel* InfoLabel(int index) const;

    bool verdictBold = false;
    bool buttonsBold = false;
    float marginFactor = 0.06f;
    RESDATFILE* archive = nullptr;  // not owned; null leaves the icons empty
    std::array<ComponentRef<ControlButton>, kControlKinds> buttons;
    ComponentRef<TImage> speakerPicture;
    ComponentRef<CClock> clock;
    ComponentRef<TLabel> verdictLabel;
    int iconAreaPercent = 10;
    bool infoEnabled = true;
    int infoMode = 1;
    ComponentRef<TPanel> infoPanel;
    std::array<ComponentRef<TLabel>, kInfoLabels> infoLabels;

protected:
    // A new size lays the bar's controls out again, as SetLayout would have built them at it.
    void Resize() override;

private:
    ControlButton* makeButton(ControlKind kind);
    void buildIconRow(bool showSpeaker, bool showClock);
    // The places and fonts of what the layout built, for the bar's size.
    void placeIconRow();
    void placeButtons();
    void placeVerdict();
    void placeInfoPanel();
    void placeInfoLine(int line);
    widgets::BarLayout layout_ = widgets::BarLayout::None;  // the layout built
    void buildIndependent();
    void buildSupervised();
};

// The pace of the task, chosen in a small modal dialog: 1 slow, 2 normal, 3 fast. However the
// dialog is closed, the choice counts. Never 0: with a current pace outside 1 to 3 and nothing
// chosen, 1.
int PaceDialog(TComponent* owner, int current);
