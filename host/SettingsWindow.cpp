#include "host/SettingsWindow.h"

#include "platform/text/Cp1250.h"

namespace {
constexpr int kMargin = 12;
constexpr int kBottomMargin = 4;
constexpr int kTitleHeight = 26;
constexpr int kSummaryHeight = 48;
constexpr int kButtonHeight = 27;
constexpr int kNoteRowHeight = 21;
constexpr int kRecordingRowHeight = 16;

// One of the window's buttons, its click calling `action` (one of the window's On... slots, read
// at the click: the host fills them in after the window is made).
TButton* MakeButton(THostSettingsWindow* window, const char* name, const AnsiString& caption,
                    std::function<void()> THostSettingsWindow::*action)
{
    auto* button = new TButton(window);
    button->Name = name;
    button->Parent = window;
    button->Caption = caption;
    button->OnClick = [window, action](TObject*) {
        if (window->*action)
            (window->*action)();
    };
    return button;
}
} // namespace

THostSettingsWindow::THostSettingsWindow(TComponent* owner, const AnsiString& title) : TForm(owner)
{
    Name = "OrvantaSettings";
    Caption = AnsiString("Orvanta: ") + title;
    BorderStyle = bsSingle;
    Position = poScreenCenter;
    Color = clBtnFace;
    Font->Name = "MS Sans Serif";
    // The window is laid out in pixels, as the page is: on a finer screen its texts keep the
    // height they have at 96 pixels per inch.
    Font->Size = DesignFontSize(8, PixelsPerInch);
    ClientWidth = kPageWidth + 2 * kMargin;
    // The recording's row under the patient line takes what the page's gap and the bottom margin
    // gave up: the window stays 538 pixels high, as on an 800 x 600 screen with a taskbar.
    int pageTop = kMargin + kTitleHeight + kRecordingRowHeight;
    int summaryTop = pageTop + kPageHeight + 4;
    int buttonsTop = summaryTop + kSummaryHeight + 6;
    ClientHeight = buttonsTop + kButtonHeight + kBottomMargin;

    LTytul = new TLabel(this);
    LTytul->Name = "LTytul";
    LTytul->Parent = this;
    LTytul->Font->Name = "Arial";
    LTytul->Font->Size = DesignFontSize(14, PixelsPerInch);
    LTytul->Font->Style = TFontStyles{fsBold};
    LTytul->Caption = title;
    LTytul->Left = kMargin;
    LTytul->Top = kMargin;


    PStrona = new TPanel(this);
    PStrona->Name = "PStrona";
    PStrona->Parent = this;
    PStrona->BevelOuter = bvLowered;
    PStrona->Caption = "Brak strony ustawień modułu."_a;
    PStrona->SetBounds(kMargin, pageTop, kPageWidth, kPageHeight);

    LPodsumowanie = new TLabel(this);
    LPodsumowanie->Name = "LPodsumowanie";
    LPodsumowanie->Parent = this;
    LPodsumowanie->AutoSize = false;
    LPodsumowanie->WordWrap = true;
    LPodsumowanie->Font->Name = "Arial";
    LPodsumowanie->Font->Size = DesignFontSize(9, PixelsPerInch);
    LPodsumowanie->SetBounds(kMargin, summaryTop, kPageWidth, kSummaryHeight);
    LPodsumowanie->Caption = "Ustaw ćwiczenie i rozpocznij trening."_a;

    BZakoncz = new TButton(this);
    BZakoncz->Name = "BZakoncz";
    BZakoncz->Parent = this;
    BZakoncz->Caption = "Zakończ"_a;
    BZakoncz->SetBounds(kMargin + kPageWidth - 100, buttonsTop, 100, kButtonHeight);
    BZakoncz->OnClick = [this](TObject*) { Close(); };

    BRozpocznij = MakeButton(this, "BRozpocznij", "Rozpocznij trening", &THostSettingsWindow::OnStartTraining);
    BRozpocznij->SetBounds(kMargin + kPageWidth - 100 - 8 - 150, buttonsTop, 150, kButtonHeight);

    BPostepy = MakeButton(this, "BPostepy", "Postępy"_a, &THostSettingsWindow::OnProgress);
    BPostepy->SetBounds(kMargin, buttonsTop, 84, kButtonHeight);
    // What a therapist does with the chosen patient: rename, delete (after a confirmation).
    BZmienPacjenta = MakeButton(this, "BZmienPacjenta", "Zmień..."_a, &THostSettingsWindow::OnRenamePatient);
    BZmienPacjenta->SetBounds(BPostepy->Left + BPostepy->Width + 6, buttonsTop, 70, kButtonHeight);
    BUsunPacjenta = MakeButton(this, "BUsunPacjenta", "Usuń..."_a, &THostSettingsWindow::OnDeletePatient);
    BUsunPacjenta->SetBounds(BZmienPacjenta->Left + BZmienPacjenta->Width + 6, buttonsTop, 60, kButtonHeight);

    LDane = new TLabel(this);
    LDane->Name = "LDane";
    LDane->Parent = this;
    LDane->AutoSize = false;
    LDane->WordWrap = true;
    LDane->Layout = tlCenter;
    LDane->ShowHint = true;
    int placeLeft = BUsunPacjenta->Left + BUsunPacjenta->Width + 8;
    LDane->SetBounds(placeLeft, buttonsTop, BRozpocznij->Left - 8 - placeLeft, kButtonHeight);

    // The window starts with the focus on "Rozpocznij trening": Enter or Space right after the
    // start starts a training, never ends the program.
    ActiveControl = BRozpocznij;

    // The patient line, at the right of the title row; after the buttons in the Tab order.
    BNowyPacjent = MakeButton(this, "BNowyPacjent", "Nowy pacjent...", &THostSettingsWindow::OnNewPatient);
    BNowyPacjent->SetBounds(kMargin + kPageWidth - 110, kMargin, 110, 25);
    CBPacjent = new TComboBox(this);
    CBPacjent->Name = "CBPacjent";
    CBPacjent->Parent = this;
    CBPacjent->Style = csDropDownList;
    CBPacjent->DropDownCount = 12;
    CBPacjent->SetBounds(BNowyPacjent->Left - 6 - 190, kMargin + 2, 190, 21);
    CBPacjent->OnSelect = [this](TObject*) {
        if (OnPatientPicked)
            OnPatientPicked(CBPacjent->ItemIndex);
    };
    LPacjent = new TLabel(this);
    LPacjent->Name = "LPacjent";
    LPacjent->Parent = this;
    LPacjent->Caption = "Pacjent:";
    LPacjent->SetBounds(CBPacjent->Left - 6 - 48, kMargin + 5, 48, 16);
    if (LTytul->Left + LTytul->Width > LPacjent->Left - 8) {
        LTytul->AutoSize = false;
        LTytul->Width = LPacjent->Left - 8 - LTytul->Left;
    }

    buildNoteRow();
    buildRecordingRow(kMargin + kTitleHeight);
}

const char* const THostSettingsWindow::kRecordingSentence =
    "Głos od początku odpowiedzi do oceny (do 30 s), zapisywany z treningiem w danych pacjenta.";

// Whether the chosen patient's answers are recorded: the box under the patient line, and beside
// it what it records and where the recordings are kept.
void THostSettingsWindow::buildRecordingRow(int top)
{
    CkNagrywajOdpowiedzi = new TCheckBox(this);
    CkNagrywajOdpowiedzi->Name = "CkNagrywajOdpowiedzi";
    CkNagrywajOdpowiedzi->Parent = this;
    CkNagrywajOdpowiedzi->Caption = "Nagrywaj odpowiedzi";
    CkNagrywajOdpowiedzi->SetBounds(kMargin, top - 2, 142, 17);
    CkNagrywajOdpowiedzi->OnClick = [this](TObject*) {
        if (!showingRecord_ && OnRecordAnswers)
            OnRecordAnswers(CkNagrywajOdpowiedzi->Checked);
    };
    LNagrywanie = new TLabel(this);
    LNagrywanie->Name = "LNagrywanie";
    LNagrywanie->Parent = this;
    LNagrywanie->AutoSize = false;
    LNagrywanie->ShowHint = true;
    const int left = kMargin + 148;
    LNagrywanie->SetBounds(left, top, kMargin + kPageWidth - left, kRecordingRowHeight - 2);
    SetRecordingNote(Utf8ToAnsi(kRecordingSentence), false);
    ShowRecordAnswers(false, false);
}

void THostSettingsWindow::ShowRecordAnswers(bool enabled, bool on)
{
    showingRecord_ = true;
    CkNagrywajOdpowiedzi->Checked = on;
    showingRecord_ = false;
    CkNagrywajOdpowiedzi->Enabled = enabled;
}

void THostSettingsWindow::SetRecordingNote(const AnsiString& text, bool warning, const AnsiString& why)
{
    LNagrywanie->Font->Color = warning ? clMaroon : clWindowText;
    LNagrywanie->Caption = text;
    LNagrywanie->Hint = why;
    if (compact_) {
        CkNagrywajOdpowiedzi->Font->Color = warning ? clMaroon : clWindowText;
        CkNagrywajOdpowiedzi->Hint = why.IsEmpty() ? text : text + " (" + why + ")";
    }
}

// The therapist's note: a label, the one-line edit and its button, in a row at the foot of the
// summary's band, hidden until a training has been kept.
void THostSettingsWindow::buildNoteRow()
{
    const int top = LPodsumowanie->Top + kSummaryHeight - kNoteRowHeight + 4;
    LUwagi = new TLabel(this);
    LUwagi->Name = "LUwagi";
    LUwagi->Parent = this;
    LUwagi->Caption = "Uwagi do treningu:";
    LUwagi->SetBounds(kMargin, top + 4, 96, 16);
    // The edit before its button: Tab from the note goes on to "Zapisz uwagi".
    EUwagi = new TEdit(this);
    EUwagi->Name = "EUwagi";
    EUwagi->Parent = this;
    EUwagi->MaxLength = kNoteLength;
    BZapiszUwagi = MakeButton(this, "BZapiszUwagi", "Zapisz uwagi", &THostSettingsWindow::OnSaveNote);
    BZapiszUwagi->SetBounds(kMargin + kPageWidth - 100, top, 100, kNoteRowHeight);
    int left = LUwagi->Left + LUwagi->Width + 6;
    EUwagi->SetBounds(left, top, BZapiszUwagi->Left - 8 - left, kNoteRowHeight);
    EUwagi->OnChange = [this](TObject*) { BZapiszUwagi->Caption = "Zapisz uwagi"; };
    ShowNoteRow(false);
}

void THostSettingsWindow::NoteSaved() { BZapiszUwagi->Caption = "Zapisano"; }

void THostSettingsWindow::ShowNoteRow(bool shown)
{
    for (TControl* c : std::initializer_list<TControl*>{LUwagi, EUwagi, BZapiszUwagi})
        c->Visible = shown;
    EUwagi->SetText(AnsiString());
    BZapiszUwagi->Caption = "Zapisz uwagi";
    if (compact_) {
        // The row takes the summary's place; the summary is the row's hint meanwhile.
        LPodsumowanie->Visible = !shown;
        return;
    }
    // The summary keeps the lines above the row.
    LPodsumowanie->Height = shown ? EUwagi->Top - LPodsumowanie->Top - 2 : kSummaryHeight;
    fitSummary();
}

// The summary's lines must fit its band: its font is lowered one point at a time from 9 (the
// height at 96 pixels per inch) to the largest size at which they do, to 7 at the least.
void THostSettingsWindow::fitSummary()
{
    for (int points = 9; points >= 7; --points) {
        LPodsumowanie->Font->Size = DesignFontSize(points, PixelsPerInch);
        if (LPodsumowanie->TextSize().cy <= LPodsumowanie->GetHeight())
            break;
    }
}

void THostSettingsWindow::EmbedPage(TControl* page)
{
    if (!page)
        return;
    page->Parent = this;
    page->SetBounds(PStrona->Left, PStrona->Top, page->GetWidth(), page->GetHeight());
    PStrona->Visible = false;
    page->Visible = true;
}

void THostSettingsWindow::SetRecordsPlace(const AnsiString& text, const AnsiString& hint, bool warning)
{
    LDane->Font->Color = warning ? clMaroon : clWindowText;
    LDane->Caption = text;
    LDane->Hint = hint;
}

void THostSettingsWindow::UseCompactLayout()
{
    constexpr int kCompactMargin = 4;
    const int shift = kMargin - kCompactMargin;
    for (TControl* c : {static_cast<TControl*>(LTytul), static_cast<TControl*>(LPacjent),
                        static_cast<TControl*>(CBPacjent), static_cast<TControl*>(BNowyPacjent)})
        c->Top = c->GetTop() - shift;
    // Before the page is embedded: it takes the place of PStrona.
    const int pageTop = kCompactMargin + kTitleHeight;
    PStrona->Top = pageTop;
    // One row under the page: the summary's line, or after a training the note's row in its
    // place (the summary then is the row's hint), so that the window still fits 640 x 480.
    constexpr int kCompactRowHeight = 20;
    const int summaryTop = pageTop + kPageHeight + 2;
    LPodsumowanie->SetBounds(kMargin, summaryTop, kPageWidth, kCompactRowHeight);
    LPodsumowanie->Layout = tlCenter;
    LUwagi->SetBounds(kMargin, summaryTop + (kCompactRowHeight - 16) / 2 + 2, 96, 16);
    BZapiszUwagi->SetBounds(kMargin + kPageWidth - 100, summaryTop, 100, kCompactRowHeight);
    const int noteLeft = LUwagi->Left + LUwagi->Width + 6;
    EUwagi->SetBounds(noteLeft, summaryTop, BZapiszUwagi->Left - 8 - noteLeft, kCompactRowHeight);
    const int buttonsTop = summaryTop + kCompactRowHeight + 2;
    for (TControl* c : {static_cast<TControl*>(BPostepy), static_cast<TControl*>(BZmienPacjenta),
                        static_cast<TControl*>(BUsunPacjenta), static_cast<TControl*>(LDane),
                        static_cast<TControl*>(BRozpocznij), static_cast<TControl*>(BZakoncz)})
        c->Top = buttonsTop;
    ClientHeight = buttonsTop + kButtonHeight + kCompactMargin;
    // The recording's box takes the title's place (the window's caption names the module), and
    // its line becomes the box's hint.
    LTytul->Visible = false;
    LNagrywanie->Visible = false;
    CkNagrywajOdpowiedzi->SetBounds(kCompactMargin, LPacjent->GetTop() - 1, 142, 17);
    CkNagrywajOdpowiedzi->ShowHint = true;
    compact_ = true;
    SetRecordingNote(LNagrywanie->Caption(), LNagrywanie->Font->Color == clMaroon, LNagrywanie->Hint);
}

void THostSettingsWindow::SetSummary(const AnsiString& text, bool warning)
{
    LPodsumowanie->Font->Color = warning ? clMaroon : clWindowText;
    LPodsumowanie->Caption = text;
    for (TControl* c : std::initializer_list<TControl*>{LUwagi, EUwagi, BZapiszUwagi}) {
        c->Hint = compact_ ? text : AnsiString();
        c->ShowHint = compact_;
    }
    fitSummary();
}
