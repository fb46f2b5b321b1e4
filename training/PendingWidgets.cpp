// TEMPORARY stand-ins for the widgets library (see PendingWidgets.h).

#include "training/PendingWidgets.h"

#include "platform/text/Cp1250.h"
#include "platform/text/Numbers.h"
#include "platform/ui/Application.h"
#include "platform/ui/Button.h"
#include "platform/ui/Form.h"
#include "platform/ui/GroupBox.h"
#include "platform/ui/RadioButton.h"
#include "platform/ui/Screen.h"
#include "widgets/ViewGeometry.h"

namespace {
// Indexed by the button kind that SetLayout and SetClickHandler use. Entry 3 is blank because kind
// 3 means the speaker picture, which is no button. ShowButton finds a button by these names.
const char* const kButtonNames[5] = {"PDobrze", "PZle", "PMinalCzas", "", "PDalej"};
const char* const kButtonCaptions[5] = {"DOBRZE", "ŹLE"_a, "MINĄŁ CZAS"_a, "", "DALEJ"};
const char* const kVerdicts[6] = {"DOBRZE", "ŹLE"_a, "MINĄŁ CZAS"_a, "PROSZĘ POPRAWIĆ"_a, "PRAWIDŁOWE WYKONANIE"_a, " "};
} // namespace

ControlPanel::ControlPanel(TComponent* AOwner, const AnsiString& archivePath) : TPanel(AOwner), archive(archivePath)
{
    Color = static_cast<TColor>(0xD3AA85);
    Caption = "";
}

ControlPanel::~ControlPanel() { clearLayout(); }

// Deletes the direct children, a verdict label included, then clears the pointers that would
// otherwise dangle. The info labels are owned by infoPanel and go with it, so their pointers are
// cleared too.
void ControlPanel::clearLayout()
{
    // Ends only because deleting a control takes it off the panel's list.
    while (GetControlCount() > 0)
        delete GetControl(GetControlCount() - 1);
    buttons.fill(nullptr);
    speakerPicture = nullptr;
    clock = nullptr;
    verdictLabel = nullptr;
    infoPanel = nullptr;
    infoLabels.fill(nullptr);
}

void ControlPanel::SetInfoMode(int mode)
{
    // Mode -1 counts as 1, and 0 means no info panel. SetLayout reads these values when it builds
    // the bar, so a change shows only after the next SetLayout.
    infoMode = mode == -1 ? 1 : mode;
    infoEnabled = infoMode != 0;
}

// Rebuilds the bar from nothing: click handlers, colours, info texts and a verdict on the old
// controls are lost and have to be set again. Positions come from the width and height at this
// moment, so the bar needs its size before the call.
void ControlPanel::SetLayout(int layout, bool showSpeaker, bool showClock, int, bool, bool)
{
    clearLayout();
    int W = GetWidth(), H = GetHeight();
    auto button = [&](int kind, int left, int width) {
        auto* b = new TSpeedButton(this);
        b->Name = kButtonNames[kind];
        b->Caption = kButtonCaptions[kind];
        b->Parent = this;
        b->SetBounds(left, H / 16, width, H - H / 8);
        b->Font->Name = "Arial";
        b->Font->Size = H / 5 > 1 ? H / 5 : 1;
        buttons[static_cast<std::size_t>(kind)] = b;
    };
    // Layout 11 puts button 2 in the middle and stacks 0 above 1 to its right; other layouts have
    // button 4 alone. With W = 1400 and H = 160 the middle button spans 600 to 800 across, and the
    // pair starts at 814, one from 10 to 77 down and the other from 87 to 154.
    if (layout == 11) {
        button(2, W / 2 - W / 14, W / 7);
        button(0, W / 2 + W / 14 + W / 100, W / 8);
        button(1, W / 2 + W / 14 + W / 100, W / 8);
        buttons[0]->SetBounds(buttons[0]->GetLeft(), H / 16, W / 8, H * 42 / 100);
        buttons[1]->SetBounds(buttons[1]->GetLeft(), H / 8 + H * 42 / 100, W / 8, H * 42 / 100);
    } else {
        button(4, W / 2 - W / 14, W / 7);
    }
    // The right edge of the next icon. With W = 1400 and H = 160 the clock spans 1262 to 1390 and
    // moves the edge to 1230 for the speaker; without a clock the speaker takes that place.
    int x = W - 10;
    if (showClock) {
        clock = new TPanel(this);
        clock->Parent = this;
        clock->Caption = "";
        clock->Color = clWhite;
        clock->SetBounds(x - H * 8 / 10, H / 10, H * 8 / 10, H * 8 / 10);
        x -= H;
    }
    if (showSpeaker) {
        speakerPicture = new TImage(this);
        speakerPicture->Parent = this;
        speakerPicture->Stretch = true;
        speakerPicture->SetBounds(x - H * 8 / 10, H / 10, H * 8 / 10, H * 8 / 10);
        archive.LoadBmp("std\\_głośnik.bmp"_a, speakerPicture);
    }
    if (infoEnabled) {
        infoPanel = new TPanel(this);
        infoPanel->Name = "PanelInfo";
        infoPanel->Parent = this;
        infoPanel->Caption = "";
        infoPanel->Color = static_cast<TColor>(0xD1A883);
        infoPanel->SetBounds(8, 8, W / 6, H - 16);
        for (int line = 1; line <= 7; ++line) {
            auto* l = new TLabel(infoPanel);
            l->Parent = infoPanel;
            l->Caption = "";
            l->Font->Name = "Arial";
            l->Font->Size = line == 7 ? 24 : 7;
            l->SetBounds(4, line == 7 ? 4 : (line - 1) * (H - 16) / 7, W / 6 - 8, (H - 16) / 7);
            l->Visible = infoMode == 2 ? line != 7 : line == 7;
            infoLabels[static_cast<std::size_t>(line)] = l;
        }
    }
}

void ControlPanel::SetCursorAll(TCursor cursor)
{
    Cursor = cursor;
    for (int i = 0; i < GetControlCount(); ++i)
        GetControl(i)->Cursor = cursor;
}

// Does nothing for a line outside 1 to 7 or when the layout has no info panel, so a caller need
// not check first.
void ControlPanel::SetInfoText(int line, const AnsiString& text)
{
    if (line >= 1 && line <= 7 && infoLabels[static_cast<std::size_t>(line)])
        infoLabels[static_cast<std::size_t>(line)]->Caption = text;
}

void ControlPanel::SetButtonTextColor(TColor colour)
{
    for (TSpeedButton* b : buttons)
        if (b)
            b->Font->Color = colour;
}

void ControlPanel::SetButtonColor(TColor colour)
{
    for (TSpeedButton* b : buttons)
        if (b)
            b->Color = colour;
}

void ControlPanel::SetFrameWidth(int) {}

// Returns the button that took the handler, or null when the layout lacks it. Kind 3 returns null
// even when the speaker picture took the handler.
TControl* ControlPanel::SetClickHandler(int kind, TNotifyEvent handler)
{
    if (kind == 3) {
        if (speakerPicture)
            speakerPicture->OnClick = handler;
        return nullptr;
    }
    if (kind < 0 || kind > 4 || !buttons[static_cast<std::size_t>(kind)])
        return nullptr;
    buttons[static_cast<std::size_t>(kind)]->OnClick = handler;
    return buttons[static_cast<std::size_t>(kind)];
}

void ControlPanel::HideSpeaker()
{
    if (speakerPicture) {
        speakerPicture->Hide();
        // Tag 1 marks a control hidden on purpose, which RestoreControls(false) leaves hidden.
        speakerPicture->Tag = 1;
    }
}

void ControlPanel::ShowSpeaker()
{
    if (speakerPicture) {
        speakerPicture->Show();
        speakerPicture->Tag = 0;
    }
}

void ControlPanel::HideClock()
{
    if (clock) {
        clock->Hide();
        clock->Tag = 1;
    }
}

void ControlPanel::ShowClock()
{
    if (clock) {
        clock->Show();
        clock->Tag = 0;
    }
}

void ControlPanel::ShowButton(bool visible, const AnsiString& name)
{
    for (TSpeedButton* b : buttons)
        if (b && b->GetName() == name) {
            b->Visible = visible;
            b->Tag = visible ? 0 : 1;
        }
}

// Hides the children without touching Tag, so that RestoreControls(false) can later tell them from
// those hidden on purpose.
void ControlPanel::ShowVerdict(int kind)
{
    // A leftover label would stay a child with Tag 0 and come back with the next RestoreControls.
    RemoveVerdict();
    for (int i = 0; i < GetControlCount(); ++i)
        GetControl(i)->Hide();
    verdictLabel = new TLabel(this);
    verdictLabel->Parent = this;
    verdictLabel->Font->Name = "Arial";
    verdictLabel->Font->Size = GetHeight() / 3 > 1 ? GetHeight() / 3 : 1;
    verdictLabel->Font->Style = TFontStyles() << fsBold;
    verdictLabel->Caption = kVerdicts[kind < 0 || kind > 5 ? 5 : kind];
    verdictLabel->Font->Color = kind == 0 ? clGreen : kind == 1 ? clRed : clBlack;
    verdictLabel->Visible = kind != 5;
    verdictLabel->SetBounds((GetWidth() - verdictLabel->GetWidth()) / 2, (GetHeight() - verdictLabel->GetHeight()) / 2,
                            verdictLabel->GetWidth(), verdictLabel->GetHeight());
}

void ControlPanel::RemoveVerdict()
{
    delete verdictLabel;
    verdictLabel = nullptr;
}

// Ends a verdict: false brings back the controls with Tag 0, true brings back every child and
// clears its mark.
void ControlPanel::RestoreControls(bool all)
{
    RemoveVerdict();
    for (int i = 0; i < GetControlCount(); ++i) {
        TControl* c = GetControl(i);
        if (all) {
            c->Show();
            c->Tag = 0;
        } else if (c->Tag == 0) {
            c->Show();
        }
    }
}

void ControlPanel::SetClockFraction(float fraction) { clockFraction = fraction; }

// Returns 1 to 3 for the button checked when the dialog closes, however it is closed, or 0 when
// none is, as when current lies outside 1 to 3 and nothing is picked.
int PaceDialog(TComponent* owner, int current)
{
    TForm dialog(owner);
    dialog.Caption = "Przyspieszenie";
    dialog.BorderStyle = bsDialog;
    dialog.Position = poScreenCenter;
    dialog.SetBounds(0, 0, 200, 185);
    const char* captions[3] = {"wolne (domyślne)"_a, "normalne", "szybkie"};
    TRadioButton* radio[3];
    for (int i = 0; i < 3; ++i) {
        radio[i] = new TRadioButton(&dialog);
        radio[i]->Parent = &dialog;
        radio[i]->Caption = captions[i];
        radio[i]->SetBounds(36, 46 + 20 * i, 120, 17);
        radio[i]->Checked = i + 1 == current;
    }
    auto* ok = new TButton(&dialog);
    ok->Parent = &dialog;
    ok->Caption = "OK";
    ok->SetBounds(100, 120, 82, 30);
    ok->Default = true;
    ok->ModalResult = mrOk;
    dialog.ShowModal();
    for (int i = 0; i < 3; ++i)
        if (radio[i]->Checked)
            return i + 1;
    return 0;
}

InfoPanel::InfoPanel(TComponent* AOwner) : TPanel(AOwner)
{
    if (auto* w = dynamic_cast<TWinControl*>(AOwner))
        Parent = w;
    int sw = Screen ? Screen->GetWidth() : 1024, sh = Screen ? Screen->GetHeight() : 768;
    widgets::Box b = widgets::SummaryPanelBox(sw, sh);
    SetBounds(b.left, b.top, b.width, b.height);
    Caption = "";
    text = new TLabel(this);
    text->Parent = this;
    text->SetBounds(8, 8, 440, 200);
}

void InfoPanel::ShowSummary(const TRN_RESULTS& results, double)
{
    shown = results;
    text->Caption = "Trening - podsumowanie " + IntToStr(results.Correct) + "/" + IntToStr(results.Total);
    Show();
}

TMyImage::TMyImage(TComponent* AOwner) : TWinControl(AOwner)
{
    frame = new TShape(this);
    frame->Parent = this;
    frame->Pen->Color = clGreen;
    picture = new TImage(this);
    picture->Parent = this;
    picture->Proportional = true;
    picture->Center = true;
    if (auto* w = dynamic_cast<TWinControl*>(AOwner))
        Parent = w;
}

// Takes its measures from the parent's client area, so it must be called again when that changes;
// without a parent nothing moves. The frame fills the view, and the picture is placed relative to
// the view.
void TMyImage::resize()
{
    if (!GetParent())
        return;
    widgets::ImageViewGeometry g = widgets::ImageViewFor(GetParent()->GetClientWidth(), GetParent()->GetClientHeight());
    SetBounds(g.view.left, g.view.top, g.view.width, g.view.height);
    frame->SetBounds(0, 0, g.view.width, g.view.height);
    frame->Pen->Width = g.frame;
    picture->SetBounds(g.picture.left, g.picture.top, g.picture.width, g.picture.height);
}

int TMyImage::LoadJpgFromResDat(const AnsiString& name, RESDATFILE& archive)
{
    // Hidden first, so that a missing entry or a failed decode does not leave the previous picture
    // on the screen.
    picture->Hide();
    int index = archive.FindEntry(name);
    if (index < 0)
        return 0;
    try {
        archive.LoadJpgEntry(index, picture);
    } catch (...) {
        return 0;
    }
    picture->Show();
    return 1;
}

TLInfo::TLInfo(TComponent* AOwner) : TLabel(AOwner)
{
    if (auto* w = dynamic_cast<TWinControl*>(AOwner))
        Parent = w;
    AutoSize = false;
    Transparent = true;
    Alignment = taCenter;
    Layout = tlCenter;
}

void TLInfo::Fit()
{
    if (!GetParent())
        return;
    // A band one sixth of the parent's height, in its middle: a height of 600 gives 100, from 250
    // to 350.
    int h = GetParent()->GetClientHeight() / 6;
    SetBounds(0, (GetParent()->GetClientHeight() - h) / 2, GetParent()->GetClientWidth(), h);
}
