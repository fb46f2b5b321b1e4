// The training form: its resource, construction, showing, resizing and closing; the picture
// area, the message lines and the sounds as the rules of the training use them.

#include "training/NomigaFormMain.h"

#include <algorithm>

#include "log/Log.h"
#include "platform/sys/AppFolder.h"
#include "platform/sys/Clock.h"
#include "platform/sys/Files.h"
#include "platform/text/Cp1250.h"
#include "platform/text/DateTime.h"
#include "platform/text/Numbers.h"
#include "platform/sound/PlaySound.h"
#include "platform/ui/Screen.h"
#include "training/TaskRules.h"
#include "training/Texts.h"
#include "training/Widgets.h"

using namespace training;

namespace {
// Colours of the form's resource (Windows colour values).
constexpr TColor kFormColour = static_cast<TColor>(10801789);   // red 125, green 210, blue 164
// Same byte order as above: 23 + 198 * 256 + 19 * 65536 = 1295895.
constexpr TColor kVerdictColour = static_cast<TColor>(1295895); // red 23, green 198, blue 19
// The share of the control bar kept for its icons, by layout, and for each icon shown.
constexpr int kIconAreaIndependent = 20;
constexpr int kIconAreaSupervised = 60;
constexpr int kIconAreaPerIcon = 10;
} // namespace

// The resource controls are built before the scenario is loaded, so even a failed load leaves a
// form that can be shown and then closed.
TNomigaFormMain::TNomigaFormMain(TComponent* AOwner) : TForm(AOwner)
{
    buildFormResource();
    leftLabels.clear();
    rightLabels.clear();
    scenarioLoadFailed_ = false;

    if (!scenario.LoadScenario()) {
        scenarioLoadFailed_ = true;
        // Leaves the photograph, the message lines and the other task widgets null; FormShow and
        // FormResize test the flag before they would use them.
        return;
    }
    buildTaskWidgets();

    TimerSec->Enabled = false;
    scenario.random.SeedFromClock();
    scenario.CheckResources();
}

TNomigaFormMain::~TNomigaFormMain()
{
    BeginDestruction();
    // No tick may reach the rules while the parts they show things on are being taken down.
    TimerSec->Enabled = false;
    // The clocks, the speaker, the control bar and the photograph read through the scenario's
    // archive, which goes before the form's components do.
    delete controlBar;
    controlBar = nullptr;
    // After a failed load these pointers are null, and deleting null does nothing.
    delete hiddenClock;
    delete photo;
}

void TNomigaFormMain::buildFormResource()
{
    Name = "NomigaFormMain";
    BorderStyle = bsNone;
    SetBounds(0, 0, 800, 600);
    Color = kFormColour;
    Font->Name = "Arial";
    Font->Height = 11;
    Position = poScreenCenter;
    // The keys go to the form whatever control has the focus.
    KeyPreview = true;
    OnShow = [this](TObject* s) { FormShow(s); };
    OnResize = [this](TObject* s) { FormResize(s); };
    OnKeyDown = [this](TObject* s, WORD& k, TShiftState sh) { FormKeyDown(s, k, sh); };
    OnKeyUp = [this](TObject* s, WORD& k, TShiftState sh) { FormKeyUp(s, k, sh); };
    OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };

    PCenter = new TPanel(this);
    PCenter->Name = "PCenter";
    PCenter->Parent = this;
    PCenter->BevelOuter = bvNone;
    PCenter->Color = kFormColour;
    PCenter->Caption = "";
    // The bottom eighth is left for the control bar, as in FormResize: 600 - 600 / 8 = 525.
    PCenter->SetBounds(0, 0, 800, 525);

    LDobrzeZle = new TLabel(this);
    LDobrzeZle->Name = "LDobrzeZle";
    LDobrzeZle->Parent = PCenter;
    LDobrzeZle->Alignment = taCenter;
    LDobrzeZle->Transparent = true;
    LDobrzeZle->Font->Name = "Arial";
    LDobrzeZle->Font->Height = 45;
    LDobrzeZle->Font->Color = kVerdictColour;
    LDobrzeZle->Caption = "";
    // Only ShowVerdict brings it up; relayoutTask checks this flag before centring it again.
    LDobrzeZle->Visible = false;

    TimerSec = new TTimer(this);
    TimerSec->Name = "TimerSec";
    TimerSec->Enabled = false;
    TimerSec->Interval = 1000;
    TimerSec->OnTimer = [this](TObject* s) { TimerSecTimer(s); };
}

// Runs once, after the scenario has loaded. The widgets are reused by every training, unlike the
// control bar, which FormShow builds anew.
void TNomigaFormMain::buildTaskWidgets()
{
    pauseSummary = new InfoPanel(this);
    pauseSummary->Parent = this;
    pauseSummary->Hide();

    captionLabel = new TLabel(this);
    captionLabel->Name = "captionLabel";
    captionLabel->Parent = PCenter;
    captionLabel->Transparent = true;
    captionLabel->Alignment = taCenter;
    captionLabel->Layout = tlCenter;
    captionLabel->AutoSize = true;
    captionLabel->Caption = "";

    photo = new TMyImage(this);
    photo->Parent = PCenter;

    messageLine1 = new TLInfo(this);
    messageLine1->Name = "messageLine1";
    messageLine1->Caption = "";
    messageLine2 = new TLInfo(this);
    messageLine2->Name = "messageLine2";
    messageLine2->Caption = "";

    // The picture area's own clock, speaker and yes/no labels stay hidden throughout: the
    // control bar's serve instead.
    hiddenClock = new CClock(PCenter, &scenario.archive);
    hiddenClock->Hide();
    hiddenSpeaker = new CGlosnik(PCenter, &scenario.archive);
    auto speakerClick = [this](TObject* x) { SpeakerClick(x); };
    hiddenSpeaker->OnClick = speakerClick;
    // The icon is a control of its own, so it is given the same handler as the speaker around it.
    if (TImage* image = hiddenSpeaker->speakerImage.get())
        image->OnClick = speakerClick;
    hiddenSpeaker->Hide();
    hiddenTimeUp = new TLTakNie(PCenter, "MINĄŁ CZAS"_a);
    hiddenTimeUp->OnClick = [this](TObject* x) { LMinalCzasClick(x); };
    hiddenTimeUp->SetLeftFactor(2.8f);
    hiddenYes = new TLTakNie(PCenter, "DOBRZE");
    hiddenYes->OnClick = [this](TObject* x) { LTakClick(x); };
    hiddenYes->SetLeftFactor(2.8f);
    hiddenNo = new TLTakNie(PCenter, "ŹLE"_a);
    hiddenNo->OnClick = [this](TObject* x) { LNieClick(x); };
    for (TLTakNie* l : {hiddenTimeUp, hiddenYes, hiddenNo})
        l->SetShown(false);
}

// Prepares one training in a fixed order: the rules are opened, the bar is built, the scenario is
// reset, the rules start, the form takes its full size, the bar is set up, and the first task
// begins. It runs again for each showing, so whatever belongs to one training is renewed here.
void TNomigaFormMain::FormShow(TObject*)
{
    rules_.Open(journal);
    if (scenarioLoadFailed_) {
        rules_.CloseUnloaded();
        return;
    }
    // The bar must exist before the form is maximised below, because FormResize returns at once
    // without it. It stays hidden until its layout, texts and handlers are set.
    controlBar = new ControlPanel(this, &scenario.archive);
    controlBar->Parent = this;
    controlBar->Hide();

    scenario.PropertiesFromForm();
    scenario.TrainingReset();

    PCenter->Show();
    rules_.Start();
    // Going to maximised changes the size and so brings FormResize by itself. A form still
    // maximised from an earlier training would not change, and the new bar would be left without
    // bounds, hence the direct call.
    if (WindowState == wsMaximized)
        FormResize(this);
    else
        WindowState = wsMaximized;

    const CThisProperties& s = scenario.settings;
    bool speaker = s.repetition || s.auditoryAssociation;
    bool clock = s.reactionTimeOn;
    widgets::BarLayout layout = supervised() ? widgets::BarLayout::Supervised : widgets::BarLayout::Independent;
    BarOptions options;
    options.speaker = speaker;
    options.clock = clock;
    // Each icon in use adds its share: supervised work with speaker and clock gives 60 + 10 * 2 =
    // 80, independent work with neither gives 20.
    options.iconPercent = (layout == widgets::BarLayout::Independent ? kIconAreaIndependent : kIconAreaSupervised) +
                          kIconAreaPerIcon * (speaker + clock);
    controlBar->SetInfoMode(s.infoPanel);
    controlBar->SetLayout(layout, options);
    controlBar->SetCursorAll(Cursor);
    controlBar->SetInfoText(InfoLine::Module, kBarTitle);
    controlBar->SetButtonTextColors();
    controlBar->SetButtonColor(clWhite);
    controlBar->SetFrameWidth(3);
    controlBar->SetClickHandler(ControlKind::Correct, [this](TObject* x) { LTakClick(x); });
    controlBar->SetClickHandler(ControlKind::Wrong, [this](TObject* x) { LNieClick(x); });
    controlBar->SetClickHandler(ControlKind::TimeUp, [this](TObject* x) { LMinalCzasClick(x); });
    controlBar->SetClickHandler(ControlKind::Speaker, [this](TObject* x) { SpeakerClick(x); });
    // Next shares the handler of Correct, so the rules receive ClickCorrect for both buttons.
    controlBar->SetClickHandler(ControlKind::Next, [this](TObject* x) { LTakClick(x); });
    controlBar->ShowButton(ControlKind::TimeUp, false);
    controlBar->ShowButton(ControlKind::Correct, false);
    controlBar->ShowButton(ControlKind::Wrong, false);
    controlBar->HideClock();
    controlBar->Show();
    if (s.touchInput)
        hideCursorForTouch();

    // Starts the record afresh, so a picture that cannot be shown is logged again in each
    // training.
    photosLogged_.clear();
    // With the timer already running, neither the instruction nor a first task is given here.
    if (TimerSec->Enabled)
        return;

    sizeMessageLines();
    showMessage(kInstruction1, kInstruction2);
    if (!rules_.StartFirstTask()) {
        // Nothing to give at all: the end message stays until Escape closes the form.
        TimerSec->Enabled = false;
        controlBar->HideClock();
    }
}

void TNomigaFormMain::hideCursorForTouch()
{
    // The second test keeps a repeated call from saving crNone as the cursor to restore.
    if (!Screen || cursorHidden_)
        return;
    cursorBeforeTouch_ = Screen->Cursor;
    Screen->Cursor = crNone;
    cursorHidden_ = true;
}

void TNomigaFormMain::FormResize(TObject*)
{
    // Until the bar is built there is nothing to lay out, and after a failed load the widgets used
    // below do not exist.
    if (scenarioLoadFailed_ || !controlBar)
        return;
    int cw = GetClientWidth(), ch = GetClientHeight();
    // The bar takes the bottom eighth: at a height of 1080 it is 135 high and starts at 945, and
    // the picture area gets the 945 above it.
    controlBar->SetBounds(0, ch - ch / 8, cw, ch / 8);
    PCenter->SetBounds(0, 0, GetWidth(), ch - ch / 8);
    // The photograph is fitted before relayoutTask, which places the caption, the rows and the
    // verdict by its position and size.
    photo->FitToParent();
    hiddenSpeaker->Place();
    for (TLTakNie* l : {hiddenTimeUp, hiddenYes, hiddenNo})
        l->FitToParent();
    Font->Size = MessageFontSize(cw, ch);
    sizeMessageLines();
    relayoutTask();
    scenario.lastItemIndex = -1;
}

void TNomigaFormMain::relayoutTask()
{
    // The task on screen is laid out again from the new size, as if it had started at it: the
    // caption and the row labels in the font for the size, under the photograph, the row
    // spread out again (a revealed answer is the caption alone, centred), and the verdict
    // centred above the photograph.
    const int size = CaptionFontSize(GetClientWidth(), GetClientHeight());
    // The gap under the photograph is a twelfth of its height: top 100 and height 480 put the row
    // at 620.
    const int rowTop = photo->GetTop() + photo->GetHeight() + photo->GetHeight() / 12;
    captionLabel->Font->Size = size;
    for (auto* labels : {&leftLabels, &rightLabels})
        for (TLabel* l : *labels) {
            l->Font->Size = size;
            l->Top = rowTop;
        }
    // Runs before the declension case below, whose own left edge would otherwise be overwritten.
    placeCaption();
    if (scenario.currentTask.state != TaskState::Revealed) {
        const LevelKind kind = levelKind();
        // The caption starts half the photograph's width to the right of the form's middle: with a
        // form 1920 wide and a photograph of 600, at 1260.
        if (kind == LevelKind::Declension)
            captionLabel->Left = GetClientWidth() / 2 + photo->GetWidth() / 2;
        layoutRows(kind);
    }
    // A hidden verdict needs no move, as ShowVerdict centres it whenever it appears.
    if (LDobrzeZle->Visible) {
        int top = std::max((photo->GetTop() - LDobrzeZle->GetHeight()) / 2, 0);
        LDobrzeZle->SetBounds((GetWidth() - LDobrzeZle->GetWidth()) / 2, top, LDobrzeZle->GetWidth(),
                              LDobrzeZle->GetHeight());
    }
}

// The top is set last, so it holds whatever Fit does to the line after the font has changed.
void TNomigaFormMain::sizeMessageLine(TLInfo* line, int top)
{
    line->Font->Size = MessageFontSize(GetClientWidth(), GetClientHeight());
    line->Fit();
    line->Top = top;
}

void TNomigaFormMain::sizeMessageLines()
{
    // The two lines lie 80 pixels apart around a third of the height: 320 and 400 at a height of
    // 1080.
    int ch = GetClientHeight();
    sizeMessageLine(messageLine1, ch / 3 - 40);
    sizeMessageLine(messageLine2, ch / 3 + 40);
}

// Changes the texts only and leaves the lines where they were last placed; an empty string clears
// a line.
void TNomigaFormMain::showMessage(const AnsiString& line1, const AnsiString& line2)
{
    messageLine1->Caption = line1;
    messageLine2->Caption = line2;
}

AnsiString TNomigaFormMain::MessageText() const { return messageLine1->GetText(); }

void TNomigaFormMain::ShowPicture(bool shown)
{
    if (shown)
        PCenter->Show();
    else
        PCenter->Hide();
}

void TNomigaFormMain::Play(const char* name, unsigned flags) { scenario.archive.PlayWav(name, flags); }

void TNomigaFormMain::FormClose(TObject*, TCloseAction&)
{
    // Stopped first, so that no tick arrives while the training is being closed.
    TimerSec->Enabled = false;
    // The rules get the host's callback while the bar still exists; it is deleted only after they
    // return.
    rules_.Closing(hostCallback);
    delete controlBar;
    // BarShown and FormResize read null as "no bar", and the next FormShow builds a new one.
    controlBar = nullptr;
    // Puts back the cursor saved by hideCursorForTouch; clearing the flag lets the next training
    // save it again.
    if (cursorHidden_ && Screen) {
        Screen->Cursor = cursorBeforeTouch_;
        cursorHidden_ = false;
    }
}

void TNomigaFormMain::FormKeyUp(TObject*, WORD&, TShiftState)
{
    // Every key acts when it goes down.
}

// Worked out at each call rather than stored, so it follows a change of level or category at once.
LevelKind TNomigaFormMain::levelKind() const
{
    return LevelKindOf(scenario.setsMode, scenario.settings.level, scenario.category);
}

HintKind TNomigaFormMain::hintKind() const { return HintKindOf(scenario.settings); }
