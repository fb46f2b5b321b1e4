/*
 * Builds the whole gallery in the form's constructor, from fixed pixel positions. Two small
 * helpers create each control, hand it to its owner and put it on its parent, and the constructor
 * then sets the state that control is to show. Backgrounds are made before what lies on them,
 * since siblings are painted in the order of their creation. The photograph and the speaker icon
 * are drawn in code, so no picture files are needed. Two controls are also kept in members,
 * because the caller sets the focus and opens the list only once the form is shown.
 */
#include "tools/gallery/GalleryForm.h"

#include <cmath>

#include "platform/text/Cp1250.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Edit.h"
#include "platform/ui/GroupBox.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Picture.h"
#include "platform/ui/RadioButton.h"
#include "platform/ui/RadioGroup.h"
#include "platform/ui/Shape.h"
#include "platform/ui/SpeedButton.h"
#include "platform/ui/UpDown.h"

namespace {

// A flat button that draws itself entirely: fill inside a margin, caption centred, thick frame.
class TFramedButton : public TSpeedButton {
public:
    using TSpeedButton::TSpeedButton;
    TColor Fill = clLime;
    int FrameWidth = 3;
    // Draws with the canvas's own font, so whoever creates the button must set that font and not
    // the control's. The brush is cleared after the fill: otherwise the caption would get a
    // background box and the closing Rectangle would paint over both fill and caption.
    void Paint() override
    {
        TCanvas* c = GetCanvas();
        c->GetBrush()->SetColor(Fill);
        c->GetBrush()->SetStyle(bsSolid);
        // The margin of 3 is fixed and equals the default FrameWidth, so fill and frame meet
        // exactly. A thinner frame would leave a gap between them, and a thicker one would cover
        // the edge of the fill.
        c->FillRect(Rect(3, 3, GetWidth() - 3, GetHeight() - 3));
        c->GetBrush()->SetStyle(bsClear);
        TSize t = c->TextExtent(GetText());
        c->TextOut((GetWidth() - t.cx) / 2, (GetHeight() - t.cy) / 2, GetText());
        c->GetPen()->SetColor(clBlack);
        c->GetPen()->SetWidth(FrameWidth);
        // The pen is centred on its path, so the path moves in by half the width. For a width of
        // 3, f is 1 and the line covers pixels 0 to 2, just inside the control.
        int f = FrameWidth / 2;
        c->Rectangle(f, f, GetWidth() - f, GetHeight() - f);
    }
};

// The owner frees the control, so callers must not delete the returned pointer. The parent decides
// where it is shown, and the bounds are relative to it. T needs a constructor that takes only the
// owner.
template <class T>
T* Make(TComponent* owner, TWinControl* parent, int l, int t, int w, int h)
{
    T* c = new T(owner);
    c->SetParent(parent);
    c->SetBounds(l, t, w, h);
    return c;
}

// Sets a position but no size: the label sizes itself to its caption, which callers rely on when
// they read GetWidth to centre a title. The text must already be in the ANSI code page, so callers
// convert Polish letters first.
TLabel* AddLabel(TComponent* owner, TWinControl* parent, int l, int t, const char* text)
{
    TLabel* lb = new TLabel(owner);
    lb->SetParent(parent);
    lb->SetLeft(l);
    lb->SetTop(t);
    lb->SetTransparent(true);
    lb->Caption = text;
    return lb;
}

// A photograph stand-in: sky, sun, hills, a house; enough detail to judge the scaling.
void DrawPhoto(TBitmap& b, int w, int h)
{
    b.SetWidth(w);
    b.SetHeight(h);
    // Taken after both sizes are set, so that the surface has its final dimensions when the loop
    // writes to it.
    raster::Surface& s = b.Pixels();
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Runs from 0 at the top to just under 1 at the bottom and drives the sky's gradient.
            // Halfway down, at 0.5, the colour is RGB(140, 185, 235).
            double fy = static_cast<double>(y) / h;
            TColor c = RGB(90 + static_cast<int>(100 * fy), 150 + static_cast<int>(70 * fy), 235);
            // The skyline as a share of the height, one and a half waves across the width, between
            // 0.54 and 0.70. As y grows downwards, a larger fy lies below it and is ground. The
            // remainders there add at most 29 to red and 39 to green, a fine texture that stays
            // within a byte.
            double hill = 0.62 + 0.08 * std::sin(x * 6.28 / w * 1.5);
            if (fy > hill)
                c = RGB(60 + (x * 7 + y * 3) % 30, 140 + (x + y) % 40, 50);
            // Distance from the sun's centre, compared as squares to avoid a root. At 320 x 240
            // the centre is (240, 52.8) and the radius 24, so the disc ends at about 77, well
            // above the highest hill at about 130.
            double dx = x - w * 0.75, dy = y - h * 0.22;
            if (dx * dx + dy * dy < (h * 0.1) * (h * 0.1))
                c = RGB(255, 220, 60);
            s.at(x, y) = raster::ToPixel(c);
        }
    // The house comes after the pixel loop, which writes every pixel and would wipe it out. At 320
    // x 240 the wall is (64, 120) to (144, 192) and the window (84, 140) to (110, 166).
    TCanvas* c = b.GetCanvas();
    c->GetBrush()->SetColor(RGB(200, 60, 40));
    c->GetPen()->SetColor(clBlack);
    c->Rectangle(w / 5, h / 2, w / 5 + w / 4, h * 4 / 5);
    c->GetBrush()->SetColor(RGB(250, 240, 200));
    c->Rectangle(w / 5 + w / 16, h / 2 + h / 12, w / 5 + w / 16 + w / 12, h / 2 + h / 12 + h / 9);
}

} // namespace

TGalleryForm::TGalleryForm(TComponent* owner) : TForm(owner)
{
    Caption = "Galeria kontrolek: Rzeczowniki - wyrazka"_a;
    // Leaves 8 pixels free on every side of the gallery's 1024 x 768 screen: 8 + 1008 = 1016 and 8
    // + 752 = 760.
    SetBounds(8, 8, 1008, 752);
    GetFont()->SetName("MS Sans Serif");
    GetFont()->SetHeight(11);

    // --- a settings page: page panel, groups of a shape and an underlined title ---
    TPanel* page = Make<TPanel>(this, this, 8, 8, 430, 330);
    page->SetColor(14264716);
    page->SetBevelOuter(bvNone);
    page->SetBevelInner(bvLowered);
    page->GetFont()->SetName("Arial");
    page->GetFont()->SetSize(9);

    TPanel* basic = Make<TPanel>(this, page, 10, 10, 200, 177);
    basic->SetBevelOuter(bvNone);
    basic->SetParentColor(true);
    // Fills the panel as the group's background. It has to be made before the title label, which
    // would otherwise be painted under it.
    TShape* back = Make<TShape>(this, basic, 0, 0, 200, 177);
    back->GetBrush()->SetColor(clSkyBlue);
    TLabel* title = AddLabel(this, basic, 0, 2, "Ustawienia podstawowe");
    title->GetFont()->SetStyle(TFontStyles{fsUnderline});
    // Centred only now, because the label's width depends on the caption and font set before.
    title->SetLeft((200 - title->GetWidth()) / 2);
    const char* rows[] = {"poziom", "czas treningu", "czas reakcji", "liczba poprawek"};
    for (int i = 0; i < 4; ++i) {
        // Rows are 24 apart: the tops are 29, 53, 77 and 101. The edit is 24 high against the
        // check box's 17, so it starts 4 higher to keep their middles level.
        int top = (i + 1) * 24 + 5;
        TCheckBox* ck = Make<TCheckBox>(this, basic, 16, top, 133, 17);
        ck->SetColor(clSkyBlue);
        ck->Caption = rows[i];
        ck->SetChecked(i != 2);
        TEdit* e = Make<TEdit>(this, basic, 153, top - 4, 25, 24);
        e->SetColor(clInfoBk);
        e->Ctl3D = false;
        TUpDown* ud = Make<TUpDown>(this, basic, 178, top - 4, 17, 24);
        ud->SetMin(1);
        ud->SetMax(99);
        ud->SetAssociate(e);
        // The edit gets no text of its own. The associated up-down writes its position there, so
        // the rows show 5, 10, 15 and 20.
        ud->SetPosition(5 * (i + 1));
        // The row left unticked above, shown with its number greyed out.
        if (i == 2) {
            e->SetEnabled(false);
            ud->SetEnabled(false);
        }
    }
    // Continues the grid as a fifth row: its top would be 125, and the list at 121 has the same
    // offset of 4 as the edits.
    AddLabel(this, basic, 16, 5 * 24 + 6, "panel informacji")->SetColor(clSkyBlue);
    TComboBox* info = Make<TComboBox>(this, basic, 116, 5 * 24 + 1, 80, 24);
    info->SetColor(clInfoBk);
    info->Style = csDropDownList;
    for (const char* s : {"brak", "poziom", "wszystko"})
        info->GetItems()->Add(s);
    info->SetItemIndex(1);

    TPanel* mode = Make<TPanel>(this, page, 220, 10, 200, 75);
    mode->SetBevelOuter(bvNone);
    TShape* modeBack = Make<TShape>(this, mode, 0, 0, 200, 75);
    modeBack->GetBrush()->SetColor(clSkyBlue);
    TLabel* modeTitle = AddLabel(this, mode, 0, 2, "Tryb pracy");
    modeTitle->GetFont()->SetStyle(TFontStyles{fsUnderline});
    modeTitle->SetLeft((200 - modeTitle->GetWidth()) / 2);
    TRadioButton* r1 = Make<TRadioButton>(this, mode, 25, 27, 140, 17);
    r1->Caption = "nadzorowany";
    r1->SetColor(clSkyBlue);
    r1->SetChecked(true);
    TRadioButton* r2 = Make<TRadioButton>(this, mode, 25, 48, 140, 17);
    r2->Caption = "samodzielny";
    r2->SetColor(clSkyBlue);

    TPanel* hints = Make<TPanel>(this, page, 220, 95, 200, 91);
    hints->SetBevelOuter(bvNone);
    TShape* hintsBack = Make<TShape>(this, hints, 0, 0, 200, 91);
    hintsBack->GetBrush()->SetColor(clSkyBlue);
    TLabel* hintsTitle = AddLabel(this, hints, 0, 2, "Podpowiedzi");
    hintsTitle->GetFont()->SetStyle(TFontStyles{fsUnderline});
    hintsTitle->SetLeft((200 - hintsTitle->GetWidth()) / 2);
    const char* hintRows[] = {"pierwsza litera", "pierwsza sylaba", "podpis (wyłączony)"};
    for (int i = 0; i < 3; ++i) {
        TCheckBox* ck = Make<TCheckBox>(this, hints, 25, 22 + i * 20, 160, 17);
        ck->SetColor(clSkyBlue);
        // The row texts are UTF-8 in the source while captions hold ANSI text, hence the
        // conversion.
        ck->Caption = AnsiString(Utf8ToAnsi(hintRows[i]));
        ck->SetChecked(i == 0);
        if (i == 2)
            ck->SetEnabled(false);
    }

    TPanel* material = Make<TPanel>(this, page, 10, 197, 200, 86);
    material->SetBevelOuter(bvNone);
    TShape* matBack = Make<TShape>(this, material, 0, 0, 200, 86);
    matBack->GetBrush()->SetColor(clSkyBlue);
    TLabel* matTitle = AddLabel(this, material, 0, 2, "Materiał ćwiczeniowy"_a);
    matTitle->GetFont()->SetStyle(TFontStyles{fsUnderline});
    matTitle->SetLeft((200 - matTitle->GetWidth()) / 2);
    TCheckBox* sets = Make<TCheckBox>(this, material, 12, 26, 160, 17);
    sets->SetColor(clSkyBlue);
    sets->Caption = "Zestawy";
    // Kept in the member so that the caller can drop the list down after the form is shown, and
    // close it again before the dialog's screenshot.
    OpenCombo = Make<TComboBox>(this, material, 30, 50, 158, 24);
    OpenCombo->SetColor(clInfoBk);
    OpenCombo->Style = csDropDownList;
    for (const char* s : {"Zwierzęta", "Owoce i warzywa", "Pojazdy", "Ubrania", "Meble", "Zawody", "Kolory",
                          "Części ciała", "Narzędzia", "Rośliny"})
        OpenCombo->GetItems()->Add(Utf8ToAnsi(s));
    OpenCombo->SetItemIndex(0);

    TPanel* thresholds = Make<TPanel>(this, page, 220, 196, 200, 120);
    thresholds->SetBevelOuter(bvNone);
    TShape* thrBack = Make<TShape>(this, thresholds, 0, 0, 200, 120);
    thrBack->GetBrush()->SetColor(clSkyBlue);
    TLabel* thrTitle = AddLabel(this, thresholds, 0, 2, "Progi poziomu trudności"_a);
    thrTitle->GetFont()->SetStyle(TFontStyles{fsUnderline});
    thrTitle->SetLeft((200 - thrTitle->GetWidth()) / 2);
    const char* thr[] = {"wyższy", "niższy", "aktualny"};
    const char* val[] = {"80", "60", "60-80"};
    for (int i = 0; i < 3; ++i) {
        int top = 35 + i * 26;
        AddLabel(this, thresholds, 37, top, AnsiString(Utf8ToAnsi(thr[i])).c_str());
        // The last row shows a range and has no up-down, so its edit is 42 wide and takes up that
        // space too: 25 + 17 = 42, ending at 153 like the up-downs above.
        TEdit* e = Make<TEdit>(this, thresholds, 111, top - 5, i == 2 ? 42 : 25, 24);
        e->SetColor(clInfoBk);
        e->Ctl3D = false;
        e->Text = val[i];
        if (i == 2)
            e->SetReadOnly(true);
        else
            Make<TUpDown>(this, thresholds, 136, top - 5, 17, 24);
        AddLabel(this, thresholds, 168, top, "%");
    }

    // --- standard controls on the form's own colour ---
    TGroupBox* box = Make<TGroupBox>(this, this, 450, 8, 250, 150);
    box->Caption = "Kontrolki standardowe";
    TLabel* editCaption = AddLabel(this, box, 12, 22, "Pole edycji (fokus):");
    (void)editCaption;
    FocusedEdit = Make<TEdit>(this, box, 12, 38, 110, 21);
    // The caller selects three characters from position 2, here \"osz\", so a replacement text
    // needs at least five characters.
    FocusedEdit->Text = "Proszę"_a;
    TEdit* sunken = Make<TEdit>(this, box, 130, 38, 108, 21);
    sunken->Text = "tylko do odczytu";
    sunken->SetReadOnly(true);
    TEdit* off = Make<TEdit>(this, box, 12, 66, 110, 21);
    off->Text = "wyłączone"_a;
    off->SetEnabled(false);
    TComboBox* normal = Make<TComboBox>(this, box, 130, 66, 108, 21);
    normal->Style = csDropDownList;
    for (const char* s : {"wolne", "normalne", "szybkie"})
        normal->GetItems()->Add(s);
    normal->SetItemIndex(1);
    TCheckBox* grey = Make<TCheckBox>(this, box, 12, 96, 110, 17);
    grey->Caption = "wyłączony"_a;
    grey->SetChecked(true);
    grey->SetEnabled(false);
    TRadioButton* rOff = Make<TRadioButton>(this, box, 130, 96, 110, 17);
    rOff->Caption = "wyłączony"_a;
    rOff->SetEnabled(false);
    TUpDown* horiz = Make<TUpDown>(this, box, 12, 120, 34, 17);
    horiz->Orientation = udHorizontal;
    AddLabel(this, box, 52, 122, "strzałki poziome"_a);

    TRadioGroup* group = Make<TRadioGroup>(this, this, 710, 8, 140, 150);
    group->Caption = "Grupa wyboru";
    for (const char* s : {"jeden", "dwa", "trzy", "cztery"})
        group->GetItems()->Add(s);
    group->SetItemIndex(2);

    TButton* apply = Make<TButton>(this, this, 860, 16, 80, 25);
    apply->Caption = "&Zastosuj";
    apply->Default = true;
    apply->ModalResult = 1;
    TButton* cancel = Make<TButton>(this, this, 860, 48, 80, 25);
    cancel->Caption = "&Anuluj";
    cancel->Cancel = true;
    TButton* disabled = Make<TButton>(this, this, 860, 80, 80, 25);
    disabled->Caption = "Wyłączony"_a;
    disabled->SetEnabled(false);
    TSpeedButton* flat = Make<TSpeedButton>(this, this, 860, 112, 80, 25);
    flat->Flat = true;
    flat->Caption = "Płaski"_a;
    TSpeedButton* down = Make<TSpeedButton>(this, this, 860, 140, 80, 25);
    down->Caption = "Wciśnięty"_a;
    // A speed button stays down only as a member of a group, so the non-zero GroupIndex must be
    // set before SetDown.
    down->GroupIndex = 1;
    down->SetDown(true);

    // --- panels, shapes and labels ---
    TPanel* raised = Make<TPanel>(this, this, 450, 170, 120, 50);
    raised->Caption = "wypukły"_a;
    TPanel* lowered = Make<TPanel>(this, this, 580, 170, 120, 50);
    lowered->SetBevelOuter(bvLowered);
    lowered->Caption = "wklęsły"_a;
    TPanel* both = Make<TPanel>(this, this, 710, 170, 140, 50);
    // The outer bevel keeps its raised default. With bevels 2 wide and a border of 3 between them,
    // the edge takes 2 + 3 + 2 = 7 pixels on each side.
    both->SetBevelInner(bvLowered);
    both->SetBevelWidth(2);
    both->SetBorderWidth(3);
    both->Caption = "dwa fazowania";
    TShape* frame = Make<TShape>(this, this, 860, 170, 80, 50);
    frame->GetPen()->SetColor(clGreen);
    frame->GetPen()->SetWidth(3);
    frame->GetBrush()->SetColor(clCream);
    TShape* ellipse = Make<TShape>(this, this, 945, 170, 50, 50);
    ellipse->SetShape(stCircle);
    ellipse->GetBrush()->SetColor(clYellow);
    ellipse->GetPen()->SetColor(clRed);
    ellipse->GetPen()->SetWidth(2);

    // --- the training look: control bar with owner-drawn buttons, big captions, photo ---
    TPanel* stage = Make<TPanel>(this, this, 8, 345, 990, 370);
    stage->SetBevelOuter(bvNone);
    stage->SetColor(clWhite);

    TBitmap photo;
    DrawPhoto(photo, 320, 240);
    const char* modes[] = {"rozciągnięty", "proporcjonalny", "wyśrodkowany"};
    for (int i = 0; i < 3; ++i) {
        TShape* green = Make<TShape>(this, stage, 10 + i * 190, 10, 180, 150);
        green->GetPen()->SetColor(clGreen);
        green->GetPen()->SetWidth(4);
        // Inset by the green frame's pen width of 4 on each side: 180 - 8 = 172 and 150 - 8 = 142.
        TImage* im = Make<TImage>(this, stage, 14 + i * 190, 14, 172, 142);
        im->GetPicture()->SetGraphic(&photo);
        // One 320 x 240 picture in a 172 x 142 box, three ways. Stretched, it fills the box and is
        // distorted. Proportional, it shrinks to 172 x 129 and is centred. Centred only, it keeps
        // its size and just the middle shows.
        im->SetStretch(i == 0);
        im->SetProportional(i == 1);
        im->SetCenter(i >= 1);
        TLabel* l = AddLabel(this, stage, 10 + i * 190, 162, AnsiString(Utf8ToAnsi(modes[i])).c_str());
        l->GetFont()->SetName("Arial");
        l->GetFont()->SetSize(10);
    }
    TLabel* big = AddLabel(this, stage, 590, 20, "DOBRZE");
    big->GetFont()->SetName("Arial");
    big->GetFont()->SetSize(48);
    big->GetFont()->SetStyle(TFontStyles{fsBold});
    big->GetFont()->SetColor(clGreen);
    TLabel* wrong = AddLabel(this, stage, 590, 90, "ŹLE!"_a);
    wrong->GetFont()->SetName("Arial");
    wrong->GetFont()->SetSize(48);
    wrong->GetFont()->SetStyle(TFontStyles{fsBold});
    wrong->GetFont()->SetColor(RGB(224, 32, 0));
    TLabel* centred = Make<TLabel>(this, stage, 590, 160, 390, 26);
    // Without this the label would shrink to its caption, and the centring in the 390 x 26 box
    // would have no room to act.
    centred->SetAutoSize(false);
    centred->SetTransparent(true);
    centred->SetAlignment(taCenter);
    centred->SetLayout(tlCenter);
    centred->GetFont()->SetName("Arial");
    centred->GetFont()->SetSize(14);
    centred->Caption = "Proszę powiedzieć, kto lub co to jest."_a;

    TPanel* bar = Make<TPanel>(this, stage, 0, 200, 990, 170);
    bar->SetColor(0xD3AA85);
    bar->SetBevelInner(bvRaised);
    bar->SetBevelOuter(bvSpace);
    const char* names[] = {"DOBRZE", "ŹLE", "MINĄŁ CZAS", "DALEJ"};
    TColor inks[] = {clGreen, clRed, clBlue, clBlue};
    TColor fills[] = {clWhite, clWhite, clYellow, clLime};
    for (int i = 0; i < 4; ++i) {
        auto* b = Make<TFramedButton>(this, bar, 170 + i * 170, 14, 160, 70);
        b->Caption = AnsiString(Utf8ToAnsi(names[i]));
        b->Fill = fills[i];
        // Set on the canvas, since Paint measures and draws the caption with that font.
        b->GetCanvas()->GetFont()->SetName("Arial");
        // The third caption is the longest, and all four buttons are 160 wide, so it gets a
        // smaller size.
        b->GetCanvas()->GetFont()->SetSize(i == 2 ? 16 : 22);
        b->GetCanvas()->GetFont()->SetStyle(TFontStyles{fsBold});
        b->GetCanvas()->GetFont()->SetColor(inks[i]);
    }
    TPanel* status = Make<TPanel>(this, bar, 8, 8, 150, 154);
    status->SetColor(0xD1A883);
    status->SetBevelOuter(bvNone);
    status->SetBevelInner(bvLowered);
    const char* lines[] = {"Poziom: 3", "Czas: 02:15", "Dobrze: 7", "Źle: 2"};
    for (int i = 0; i < 4; ++i) {
        TLabel* l = AddLabel(this, status, 8, 8 + i * 22, AnsiString(Utf8ToAnsi(lines[i])).c_str());
        l->GetFont()->SetName("Arial");
        l->GetFont()->SetSize(11);
        l->GetFont()->SetStyle(TFontStyles{fsBold});
    }
    TLabel* verdict = Make<TLabel>(this, bar, 170, 92, 680, 70);
    verdict->SetAutoSize(false);
    verdict->SetTransparent(true);
    verdict->SetAlignment(taCenter);
    verdict->SetLayout(tlCenter);
    verdict->GetFont()->SetName("Arial");
    verdict->GetFont()->SetSize(36);
    verdict->GetFont()->SetStyle(TFontStyles{fsBold});
    verdict->Caption = "PROSZĘ POPRAWIĆ"_a;
    // A stretched icon with a transparent colour, as the speaker on the bar.
    TBitmap icon;
    icon.SetWidth(16);
    icon.SetHeight(16);
    icon.Pixels().clear(clFuchsia);
    TCanvas* ic = icon.GetCanvas();
    ic->GetBrush()->SetColor(clBlack);
    ic->GetPen()->SetColor(clBlack);
    ic->Rectangle(2, 5, 6, 11);
    ic->MoveTo(6, 5);
    ic->LineTo(10, 1);
    ic->MoveTo(6, 10);
    ic->LineTo(10, 14);
    // Also covers (10, 1) and (10, 14), the end points that LineTo itself leaves undrawn.
    ic->Rectangle(9, 1, 11, 15);
    // A transparent bitmap takes its see-through colour from the bottom left pixel, which is (0,
    // 15) in a 16-row icon. It must hold the background's fuchsia, so no drawing may reach that
    // corner.
    icon.Pixels().at(0, 15) = raster::ToPixel(clFuchsia);
    icon.Transparent = true;
    TImage* speaker = Make<TImage>(this, bar, 880, 40, 90, 90);
    speaker->GetPicture()->SetGraphic(&icon);
    // Icon and box are both square, so the 16 x 16 picture grows to the full 90 x 90 undistorted.
    speaker->SetStretch(true);
    speaker->SetProportional(true);
}
