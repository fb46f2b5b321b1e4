#include "host/SettingsWindow.h"

#include "platform/text/Cp1250.h"

namespace {
constexpr int kMargin = 12;
constexpr int kTitleHeight = 30;
constexpr int kSummaryHeight = 48;
constexpr int kButtonHeight = 27;
constexpr int kNoteRowHeight = 21;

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
    int pageTop = kMargin + kTitleHeight;
    int summaryTop = pageTop + kPageHeight + 8;
    int buttonsTop = summaryTop + kSummaryHeight + 6;
    ClientHeight = buttonsTop + kButtonHeight + kMargin;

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
    BPostepy->SetBounds(kMargin, buttonsTop, 100, kButtonHeight);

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
}

// The therapist's note: a label, the one-line edit and its button, in a row at the foot of the
// summary's band, hidden until a training has been kept.
void THostSettingsWindow::buildNoteRow()
{
    LUwagi = new TLabel(this);
    LUwagi->Name = "LUwagi";
    LUwagi->Parent = this;
    LUwagi->Caption = "Uwagi do treningu:";
    // The edit before its button: Tab from the note goes on to "Zapisz uwagi".
    EUwagi = new TEdit(this);
    EUwagi->Name = "EUwagi";
    EUwagi->Parent = this;
    EUwagi->MaxLength = kNoteLength;
    EUwagi->OnChange = [this](TObject*) {
        if (BZapiszUwagi)
            BZapiszUwagi->Caption = "Zapisz uwagi";
    };
    BZapiszUwagi = MakeButton(this, "BZapiszUwagi", "Zapisz uwagi", &THostSettingsWindow::OnSaveNote);
    placeNoteRow(LPodsumowanie->Top + kSummaryHeight - kNoteRowHeight + 4, kNoteRowHeight);
    ShowNoteRow(false);
}

void THostSettingsWindow::placeNoteRow(int top, int height)
{
    LUwagi->SetBounds(kMargin, top + (height - 16) / 2 + 2, 96, 16);
    BZapiszUwagi->SetBounds(kMargin + kPageWidth - 100, top, 100, height);
    int left = LUwagi->Left + LUwagi->Width + 6;
    EUwagi->SetBounds(left, top, BZapiszUwagi->Left - 8 - left, height);
}

void THostSettingsWindow::NoteSaved() { BZapiszUwagi->Caption = "Zapisano"; }

void THostSettingsWindow::ShowNoteRow(bool shown)
{
    for (TControl* c : std::initializer_list<TControl*>{LUwagi, EUwagi, BZapiszUwagi})
        c->Visible = shown;
    EUwagi->SetText(AnsiString());
    BZapiszUwagi->Caption = "Zapisz uwagi";
    // The summary keeps the lines above the row (in the smaller layout it has a row of its own).
    if (!compact_)
        LPodsumowanie->Height = shown ? EUwagi->Top - LPodsumowanie->Top - 2 : kSummaryHeight;
    fitSummary();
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

void THostSettingsWindow::UseCompactLayout()
{
    constexpr int kCompactMargin = 4;
    compact_ = true;
    const int shift = kMargin - kCompactMargin;
    for (TControl* c : {static_cast<TControl*>(LTytul), static_cast<TControl*>(LPacjent),
                        static_cast<TControl*>(CBPacjent), static_cast<TControl*>(BNowyPacjent)})
        c->Top = c->GetTop() - shift;
    BNowyPacjent->Height = 23;
    // Before the page is embedded: it takes the place of PStrona.
    const int pageTop = kCompactMargin + kTitleHeight - 6;
    PStrona->Top = pageTop;
    // One row between the page and the buttons, for the note; the summary goes between
    // "Postępy" and "Rozpocznij trening", which are narrower here to give it two lines.
    constexpr int kCompactNoteRowHeight = 20;
    const int noteTop = pageTop + kPageHeight + 1;
    placeNoteRow(noteTop, kCompactNoteRowHeight);
    const int buttonsTop = noteTop + kCompactNoteRowHeight + 1;
    BZakoncz->SetBounds(kMargin + kPageWidth - 80, buttonsTop, 80, kButtonHeight);
    BRozpocznij->SetBounds(BZakoncz->Left - 6 - 120, buttonsTop, 120, kButtonHeight);
    BPostepy->SetBounds(kMargin, buttonsTop, 80, kButtonHeight);
    const int summaryLeft = BPostepy->Left + BPostepy->Width + 8;
    LPodsumowanie->SetBounds(summaryLeft, buttonsTop, BRozpocznij->Left - 8 - summaryLeft, kButtonHeight);
    LPodsumowanie->Layout = tlCenter;
    fitSummary();
    ClientHeight = buttonsTop + kButtonHeight + kCompactMargin;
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

void THostSettingsWindow::SetSummary(const AnsiString& text, bool warning)
{
    LPodsumowanie->Font->Color = warning ? clMaroon : clWindowText;
    LPodsumowanie->Caption = text;
    fitSummary();
}
