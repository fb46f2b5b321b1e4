// The status panel of the control bar: six captioned lines (module, working time, time left,
// level, correct and wrong answers) or one large level number, as the information mode says.

#include "platform/text/Cp1250.h"
#include "platform/ui/Screen.h"
#include "widgets/BarGeometry.h"
#include "widgets/FontFit.h"
#include "widgets/UntControlPanel.h"

using namespace widgets;

namespace {

// The status panel's colour: red 131, green 168, blue 209.
constexpr TColor kStatusPanelColor = 0xD1A883;

// What sets one status line apart: the component names of its two labels, the left edge of its
// value and the value's colour.
struct LineInfo {
    const char* captionName;
    const char* valueName;
    int valueLeft;
    TColor valueColor;
};
const LineInfo kLines[kInfoLines] = {
    {"LabelNazwa", "LabelModuleName", 60, clBlue},
    {"LabelCzasMiniony", "LabelTimeExpired", 100, clBlue},
    {"LabelCzasPozostaly", "LabelTimeLeft", 100, clBlue},
    {"LabelPoziomTrudn", "LabelLevel", 136, clBlue},
    {"LabelPoprawne", "LabelCorrect", 136, clGreen},
    {"LabelBledne", "LabelFailed", 136, clRed},
    {nullptr, "LabelLevelNumber", 4, clBlue},
};
constexpr int kLevelNumber = kInfoLabels - 1;

// The text that the line font is fitted to.
constexpr const char* kFontProbeText = "Orvanta - panel kontrolny";

void LineFont(TLabel* l, int size, bool bold, TColor color)
{
    TFont* f = l->GetFont();
    f->SetName("Arial");
    f->SetSize(size);
    f->SetStyle(bold ? TFontStyles{fsBold} : TFontStyles{});
    f->SetColor(color);
}

// The font of a value label, whose width the panel gives: its height becomes the font's.
void lineHeightFont(TLabel* l, int size, bool bold, TColor color)
{
    // Auto-sizing is on just while the font changes, so that the label takes up the new height.
    // Switched off again, it no longer fights the width that the caller sets next.
    l->SetAutoSize(true);
    LineFont(l, size, bold, color);
    l->SetAutoSize(false);
}

} // namespace

TLabel* ControlPanel::InfoLabel(int index) const
{
    // An index out of range gives null, which lets SetInfoText use -1 for a line it does not know.
    return index >= 0 && index < kInfoLabels ? infoLabels[static_cast<std::size_t>(index)].get() : nullptr;
}

void ControlPanel::SetInfoMode(int mode)
{
    // Mode -1 is stored as 1; other values are kept as given, and anything but 0 enables the
    // information. The labels' visibility is not touched here but in ApplyInfoMode.
    if (mode == -1)
        mode = 1;
    infoMode = mode;
    infoEnabled = mode != 0;
}

void ControlPanel::SetInfoText(InfoLine which, const AnsiString& text)
{
    const int line = static_cast<int>(which);
    int index = line >= 1 && line <= 6 ? 2 * (line - 1) + 1 : line == 7 ? kLevelNumber : -1;
    if (TLabel* l = InfoLabel(index))
        l->SetText(text);
}

// Has to run before AddInfoLine, which does nothing while infoPanel is unset. The width of an
// eighth of the bar is provisional; StatusPanelBox supplies the final one at the end.
void ControlPanel::BuildInfoPanel()
{
    const int W = GetWidth(), H = GetHeight();
    auto* p = new TPanel(this);
    p->SetName("PanelInfo");
    p->SetParent(this);
    p->SetText(AnsiString());
    p->GetFont()->SetName("Arial");
    p->SetColor(kStatusPanelColor);
    p->SetBounds(8, 8, W / 8, H - 16);
    p->SetBevelInner(bvLowered);
    p->SetBevelOuter(bvNone);
    p->SetBevelWidth(1);
    p->Show();
    p->BringToFront();
    Box box = StatusPanelBox(W, H);
    p->SetWidth(box.width);
    infoPanel = p;
}

// Lays the panel out again for the bar's current size. The panel's bounds come first because each
// line reads the panel's width and height; lines whose labels were not created are passed over.
void ControlPanel::placeInfoPanel()
{
    TPanel* p = infoPanel.get();
    if (!p)
        return;
    const int W = GetWidth(), H = GetHeight();
    p->SetBounds(8, 8, StatusPanelBox(W, H).width, H - 16);
    for (int line = 1; line <= kInfoLines; ++line)
        placeInfoLine(line);
}

void ControlPanel::AddInfoLine(InfoLine which, const AnsiString& caption)
{
    const int line = static_cast<int>(which);
    TPanel* p = infoPanel.get();
    if (!p || line < 1 || line > kInfoLines)
        return;
    const LineInfo& info = kLines[line - 1];
    if (line <= 6) {
        auto* cap = new TLabel(p);
        cap->SetName(info.captionName);
        cap->SetParent(p);
        cap->SetText(caption);
        auto* value = new TLabel(p);
        value->SetName(info.valueName);
        value->SetParent(p);
        value->SetText(AnsiString());
        value->SetAutoSize(false);
        infoLabels[static_cast<std::size_t>(2 * (line - 1))] = cap;
        infoLabels[static_cast<std::size_t>(2 * (line - 1) + 1)] = value;
    } else {
        // The large level number: four times the line size, bold, centred across the panel.
        auto* number = new TLabel(p);
        number->SetName(info.valueName);
        number->SetParent(p);
        number->SetText(AnsiString());
        number->SetAutoSize(false);
        number->SetAlignment(taCenter);
        infoLabels[kLevelNumber] = number;
    }
    // The slots must be filled by now, as placeInfoLine finds the labels through them.
    placeInfoLine(line);
}

// Works in two stages: a hidden probe label finds the largest font size, from the row's starting
// size down, that is no higher than a sixth of the panel, and then the line's own labels get that
// font and their places. A panel 150 high allows 25 pixels.
void ControlPanel::placeInfoLine(int line)
{
    TPanel* p = infoPanel.get();
    if (!p || line < 1 || line > kInfoLines)
        return;
    // The bar's parent is the training form, which fills the screen.
    const int PH = GetParent() ? GetParent()->GetHeight() : (Screen ? Screen->GetHeight() : GetHeight());
    const int CH = GetClientHeight();
    const int IH = p->GetHeight();
    const int IW = p->GetWidth();
    StatusLineStyle style = StatusLineRow(line, PH, CH, IH);

    auto* probe = new TLabel(p);
    probe->SetName("LabelTestCzcionki");
    probe->SetVisible(false);
    probe->SetParent(p);
    probe->GetFont()->SetName("Arial");
    probe->GetFont()->SetSize(style.fontSize);
    probe->SetText(kFontProbeText);
    // The probe keeps the default auto-sizing, so each SetSize changes the height that is read
    // back. The function holds a bare pointer to it, so the probe may be deleted only after the
    // fit has returned.
    int size = FitStatusLineSize(
        [probe](int points) {
            probe->GetFont()->SetSize(points);
            return raster::TextSize{probe->GetWidth(), probe->GetHeight()};
        },
        style.fontSize, IH / 6);
    delete probe;

    const LineInfo& info = kLines[line - 1];
    if (line <= 6) {
        TLabel* cap = infoLabels[static_cast<std::size_t>(2 * (line - 1))].get();
        TLabel* value = infoLabels[static_cast<std::size_t>(2 * (line - 1) + 1)].get();
        if (!cap || !value)
            return;
        LineFont(cap, size, style.bold, clWindowText);
        // The caption sizes itself to its text, so its own width and height are passed back and
        // only its place changes.
        cap->SetBounds(8, style.top, cap->GetWidth(), cap->GetHeight());
        lineHeightFont(value, size, style.bold, info.valueColor);
        // The value reaches to 2 pixels before the panel's right edge: with a panel 200 wide and a
        // left edge of 136 it is 62 wide.
        value->SetBounds(info.valueLeft, style.top, IW - info.valueLeft - 2, value->GetHeight());
        return;
    }
    TLabel* number = infoLabels[kLevelNumber].get();
    if (!number)
        return;
    lineHeightFont(number, 4 * size, true, info.valueColor);
    // Read after the font is set, since the height follows from it. A number 60 high in a panel
    // 300 high gets the top 150 - 30 = 120.
    const int h = number->GetHeight();
    number->SetBounds(info.valueLeft, IH / 2 - h / 2, IW - 8, h);
}

// Mode 0 hides every label, 1 shows the large number alone and 2 the captioned lines alone.
// Nothing changes until all labels exist, nor for a mode outside 0 to 2; -1 is not translated here
// as it is in SetInfoMode.
void ControlPanel::ApplyInfoMode(int mode)
{
    for (auto& l : infoLabels)
        if (!l)
            return;
    if (mode < 0 || mode > 2)
        return;
    for (int i = 0; i < kLevelNumber; ++i)
        infoLabels[static_cast<std::size_t>(i)]->SetVisible(mode == 2);
    infoLabels[kLevelNumber]->SetVisible(mode == 1);
}
