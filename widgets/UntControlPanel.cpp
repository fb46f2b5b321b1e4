/*
 * Builds the bar's child controls for one layout and keeps them placed as the bar changes size.
 * SetLayout empties the bar, creates the icons, buttons and status panel, and leaves references to
 * them in the members; Resize then runs the place methods over those same references. Showing a
 * verdict hides the other children without deleting them, and RestoreControls brings them back
 * according to their Tag. Because SetLayout deletes the old controls, click handlers, frame
 * widths, colours and hidden marks given to them must be given again after each call.
 */
#include "widgets/UntControlPanel.h"

#include <algorithm>
#include <vector>

#include "platform/text/Cp1250.h"
#include "platform/ui/Canvas.h"
#include "widgets/BarGeometry.h"
#include "widgets/CClock.h"
#include "widgets/CGlosnik.h"
#include "widgets/FontFit.h"

using namespace widgets;

namespace {

// The bar's colour: red 133, green 170, blue 211.
constexpr TColor kBarColor = 0xD3AA85;

// The bar's controls, in the order of ControlKind.
const BarControlInfo kBarControls[kControlKinds] = {
    {"PDobrze", "DOBRZE", clGreen},
    {"PZle", "ŹLE"_a, clRed},
    {"PMinalCzas", "MINĄŁ CZAS"_a, clBlue},
    {nullptr, nullptr, clBlack},
    {"PDalej", "DALEJ", clBlue},
};

// Serves as index into both kBarControls and the buttons array, so the table's rows must stay in
// the numeric order of ControlKind.
std::size_t Slot(ControlKind kind) { return static_cast<std::size_t>(kind); }

struct VerdictInfo {
    const char* text;
    TColor color;
};
// Indexed by the number of the VerdictKind, so a new kind needs its row at the same position.
const VerdictInfo kVerdicts[] = {
    {"DOBRZE", clGreen},
    {"ŹLE"_a, clRed},
    {"MINĄŁ CZAS"_a, clBlack},
    {"PROSZĘ POPRAWIĆ"_a, clBlack},
    {"PRAWIDŁOWE WYKONANIE"_a, clBlack},
    {" ", clBlack},
};
// The longest verdict text sets the one font size of all verdicts.
const char* const kLongestVerdict = "PROSZĘ POPRAWIĆ"_a;

} // namespace

// The index is not checked: the kind must be one of the named ones. For Speaker the name and
// caption in the returned entry are null.
const BarControlInfo& BarControlOf(ControlKind kind) { return kBarControls[Slot(kind)]; }

// --- ControlButton ---

ControlButton::ControlButton(TComponent* AOwner) : TSpeedButton(AOwner)
{
    SetColor(clBtnFace);
    SetBounds(0, 0, 100, 20);
}

ControlButton::~ControlButton() = default;

void ControlButton::SetFrameWidth(int v)
{
    frameWidth_ = v;
    Invalidate();
}

void ControlButton::SetFrameColor(TColor v)
{
    frameColor_ = v;
    Invalidate();
}

// Caption size, colour and style come from the canvas font, not from the control's own font, which
// is why the methods that style buttons set the canvas font too.
void ControlButton::Paint()
{
    TCanvas* c = GetCanvas();
    const int w = GetWidth(), h = GetHeight();
    c->GetBrush()->SetStyle(bsSolid);
    c->GetBrush()->SetColor(GetColor());
    c->FillRect(Rect(3, 3, w - 3, h - 3));
    AnsiString caption = GetText();
    TSize t = c->TextExtent(caption);
    c->TextOut((w - t.cx) / 2, (h - t.cy) / 2, caption);
    c->GetPen()->SetColor(frameColor_);
    c->GetPen()->SetWidth(frameWidth_);
    c->GetPen()->SetStyle(psSolid);
    // With a clear brush Rectangle draws only the outline; a solid one would paint over the
    // caption just written.
    c->GetBrush()->SetStyle(bsClear);
    // The pen is centred on the line it follows, so the rectangle moves in by half its width to
    // keep a thick frame inside the control: a width of 5 gives an inset of 2, a width of 1 gives
    // 0.
    const int f = frameWidth_ / 2;
    c->Rectangle(f, f, w - f, h - f);
}

// --- ControlPanel ---

ControlPanel::ControlPanel(TComponent* AOwner, RESDATFILE* reader) : TPanel(AOwner), archive(reader)
{
    SetColor(kBarColor);
    SetBevelInner(bvRaised);
    SetBevelOuter(bvSpace);
    SetBevelWidth(1);
    SetText(AnsiString());
    GetFont()->SetName("Arial");
    ClearLayout();
}

ControlPanel::~ControlPanel()
{
    ClearLayout();
    BeginDestruction();
}

ControlButton* ControlPanel::Button(ControlKind kind) const
{
    return Slot(kind) < buttons.size() ? buttons[Slot(kind)].get() : nullptr;
}

// The loop ends only because a deleted child leaves the parent's control list. The references are
// reset afterwards, so that the other methods find nothing and do nothing. layout_ is left as it
// was; SetLayout resets it itself.
void ControlPanel::ClearLayout()
{
    while (GetControlCount() > 0)
        delete GetControl(GetControlCount() - 1);
    for (auto& b : buttons)
        b.reset();
    speakerPicture.reset();
    clock.reset();
    verdictLabel.reset();
    infoPanel.reset();
    for (auto& l : infoLabels)
        l.reset();
}

void ControlPanel::SetLayout(BarLayout layout, const BarOptions& options)
{
    ClearLayout();
    // While layout_ is None, Resize places nothing. An unsupported layout returns with this value,
    // though the options above it have already emptied into their fields by then.
    layout_ = BarLayout::None;
    iconAreaPercent = std::max(options.iconPercent, kMinIconAreaPercent);
    verdictBold = options.verdictBold;
    buttonsBold = options.buttonsBold;
    if (layout != BarLayout::Independent && layout != BarLayout::Supervised)
        return;
    // Must be set before building, since both the icon row and placeButtons choose their geometry
    // by layout_.
    layout_ = layout;
    buildIconRow(options.speaker, options.clock);
    if (layout == BarLayout::Independent)
        buildIndependent();
    else
        buildSupervised();
    if (infoEnabled) {
        static const char* const captions[kInfoLines] = {
            "Moduł:"_a, "Czas pracy:", "Czas do końca:"_a, "Poziom trudności:"_a,
            "Odp. poprawne:", "Odp. błędne:"_a, "",
        };
        BuildInfoPanel();
        for (int line = 1; line <= kInfoLines; ++line)
            AddInfoLine(static_cast<InfoLine>(line), captions[line - 1]);
        ApplyInfoMode(infoMode);
    }
}

// Uses the same LayoutIconRow call as placeIconRow, so an icon is built where a later resize to
// the same size would put it.
void ControlPanel::buildIconRow(bool showSpeaker, bool showClock)
{
    IconRow row = LayoutIconRow(layout_, GetWidth(), GetHeight(), iconAreaPercent, showSpeaker, showClock);
    const int s = row.iconSize;
    if (showClock) {
        auto* c = new CClock(this, archive);
        c->SetParent(this);
        c->SetSize(s);
        c->SetBounds(row.clockLeft, row.top, s, s);
        clock = c;
    }
    if (showSpeaker) {
        auto* p = new TImage(this);
        p->SetStretch(true);
        p->SetParent(this);
        p->SetBounds(row.speakerLeft, row.top, s, s);
        // A missing archive or bitmap leaves the icon empty.
        if (archive)
            archive->LoadBmp(kSpeakerBitmapName, p, false);
        speakerPicture = p;
    }
}

// The button is stored in its kind's slot, where Button and the styling loops look for it. It
// still has no final place or font size; placeButtons gives it both.
ControlButton* ControlPanel::makeButton(ControlKind kind)
{
    auto* b = new ControlButton(this);
    b->SetParent(this);
    b->SetName(BarControlOf(kind).name);
    b->SetText(BarControlOf(kind).caption);
    b->GetFont()->SetName("Arial");
    b->GetCanvas()->GetFont()->SetName("Arial");
    b->SetColor(clLime);
    // The only press feedback: yellow while pressed, white once released.
    b->OnMouseDown = [](TObject* sender, TMouseButton, TShiftState, int, int) {
        if (auto* c = dynamic_cast<TControl*>(sender))
            c->SetColor(clYellow);
    };
    // The release sets white rather than the earlier colour, so a fill given by SetButtonColor
    // lasts only until the button is first pressed.
    b->OnMouseUp = [](TObject* sender, TMouseButton, TShiftState, int, int) {
        if (auto* c = dynamic_cast<TControl*>(sender))
            c->SetColor(clWhite);
    };
    buttons[Slot(kind)] = b;
    return b;
}

// The first SetBounds keeps the button's initial height; placeButtons then fits the caption and
// sets the full box.
void ControlPanel::buildIndependent()
{
    Box box = NextButtonBox(GetWidth(), GetHeight());
    ControlButton* next = makeButton(ControlKind::Next);
    next->SetBounds(box.left, box.top, box.width, next->GetHeight());
    placeButtons();
}

// All three buttons must exist before placeButtons runs, because it returns early if one is
// missing. The bounds set here are provisional and are replaced there.
void ControlPanel::buildSupervised()
{
    JudgingBoxes j = JudgingButtonBoxes(GetWidth(), GetHeight());
    ControlButton* timeUp = makeButton(ControlKind::TimeUp);
    timeUp->SetBounds(j.timeUp.left, j.timeUp.top, j.timeUp.width, timeUp->GetHeight());
    ControlButton* correct = makeButton(ControlKind::Correct);
    correct->SetBounds(j.correct.left, j.correct.top, j.correct.width, correct->GetHeight());
    ControlButton* wrong = makeButton(ControlKind::Wrong);
    wrong->SetBounds(j.wrong.left, wrong->GetTop(), j.wrong.width, wrong->GetHeight());
    placeButtons();
}

void ControlPanel::placeButtons()
{
    const int W = GetWidth(), H = GetHeight();
    FitLimits limits = ButtonCaptionLimits(W, H);
    if (layout_ == BarLayout::Independent) {
        if (ControlButton* next = Button(ControlKind::Next)) {
            Box box = NextButtonBox(W, H);
            FitButtonFonts(&next, 1, limits.width, limits.height);
            next->SetBounds(box.left, box.top, box.width, box.height);
        }
        return;
    }
    ControlButton* correct = Button(ControlKind::Correct);
    ControlButton* wrong = Button(ControlKind::Wrong);
    ControlButton* timeUp = Button(ControlKind::TimeUp);
    if (!correct || !wrong || !timeUp)
        return;
    JudgingBoxes j = JudgingButtonBoxes(W, H);
    ControlButton* fitted[] = {correct, wrong, timeUp};
    // The three captions go through one fitting call, under common limits, instead of being fitted
    // one by one.
    FitButtonFonts(fitted, 3, limits.width, limits.height);
    correct->SetBounds(j.correct.left, j.correct.top, j.correct.width, j.correct.height);
    wrong->SetBounds(j.wrong.left, j.wrong.top, j.wrong.width, j.wrong.height);
    timeUp->SetBounds(j.timeUp.left, j.timeUp.top, j.timeUp.width, j.timeUp.height);
}

// Whether an icon exists, not whether it is visible, decides the row, so an icon hidden by the
// form keeps its place.
void ControlPanel::placeIconRow()
{
    CClock* c = clock.get();
    TImage* p = speakerPicture.get();
    IconRow row = LayoutIconRow(layout_, GetWidth(), GetHeight(), iconAreaPercent, p != nullptr, c != nullptr);
    const int s = row.iconSize;
    if (c) {
        c->SetSize(s);
        c->SetBounds(row.clockLeft, row.top, s, s);
    }
    if (p)
        p->SetBounds(row.speakerLeft, row.top, s, s);
}

// Controls hidden behind a verdict are placed as well, so they are already right for the new size
// when RestoreControls shows them.
void ControlPanel::Resize()
{
    TPanel::Resize();
    if (layout_ == BarLayout::None)
        return;
    placeIconRow();
    placeButtons();
    placeInfoPanel();
    placeVerdict();
}

// Finds the sizes by measuring each caption in its button's canvas font, through callbacks that
// FitCaptionSizes calls with trial point sizes. Only the canvas font receives the result; the
// control's own font stays at size 1. A count outside 0 to 4 is clamped. Bold is added when
// buttonsBold is set, but not taken away when it is clear.
void ControlPanel::FitButtonFonts(ControlButton* const* list, int count, int widthLimit, int heightLimit)
{
    count = std::clamp(count, 0, 4);
    std::vector<MeasureAt> captions;
    for (int i = 0; i < count; ++i) {
        ControlButton* b = list[i];
        TFont* canvasFont = b->GetCanvas()->GetFont();
        canvasFont->SetSize(1);
        b->GetFont()->SetSize(1);
        if (buttonsBold) {
            canvasFont->SetStyle(canvasFont->GetStyle() << fsBold);
            b->GetFont()->SetStyle(b->GetFont()->GetStyle() << fsBold);
        }
        // The extra full stop leaves a little room beside the text: "DALEJ" is measured as
        // "DALEJ.".
        AnsiString measured = b->GetText() + ".";
        captions.push_back([b, measured](int points) {
            TCanvas* c = b->GetCanvas();
            c->GetFont()->SetSize(points);
            TSize e = c->TextExtent(measured);
            return raster::TextSize{e.cx, e.cy};
        });
    }
    std::vector<int> sizes = FitCaptionSizes(captions, widthLimit, heightLimit);
    // Measuring leaves the canvas at whichever size was tried last, so the chosen size has to be
    // set explicitly.
    for (int i = 0; i < count; ++i)
        list[i]->GetCanvas()->GetFont()->SetSize(sizes[static_cast<std::size_t>(i)]);
}

// Leaves the other controls hidden; RestoreControls is what shows them again.
void ControlPanel::RemoveVerdict()
{
    if (TLabel* l = verdictLabel.get()) {
        l->Hide();
        delete l;
    }
    verdictLabel.reset();
}

void ControlPanel::ShowVerdict(VerdictKind kind)
{
    // A number cast to the kind that names none of them changes nothing.
    if (static_cast<std::size_t>(kind) >= std::size(kVerdicts))
        return;
    RemoveVerdict();
    // Hide leaves the Tag alone, so RestoreControls can still tell the controls the form had
    // hidden from those hidden only for the verdict.
    for (int i = 0; i < GetControlCount(); ++i)
        GetControl(i)->Hide();
    auto* l = new TLabel(this);
    // Kept invisible until placeVerdict has sized and centred it, so it does not appear first at
    // size 1 in the corner.
    l->SetVisible(false);
    l->SetParent(this);
    l->GetFont()->SetName("Arial");
    l->GetFont()->SetSize(1);
    if (verdictBold)
        l->GetFont()->SetStyle(TFontStyles{fsBold});
    const VerdictInfo& v = kVerdicts[static_cast<std::size_t>(kind)];
    l->SetText(v.text);
    l->GetFont()->SetColor(v.color);
    verdictLabel = l;
    placeVerdict();
    // For None the label exists but stays invisible, and with the other controls hidden the bar is
    // blank.
    if (kind != VerdictKind::None)
        l->Show();
}

void ControlPanel::placeVerdict()
{
    TLabel* l = verdictLabel.get();
    if (!l)
        return;
    // The size that fits the longest verdict, whichever is shown, centred.
    const int W = GetWidth(), H = GetHeight();
    AnsiString text = l->GetText();
    // Sizes are tried on this fixed text and the real one is put back afterwards, so every verdict
    // gets the same font size at a given bar size. The measuring relies on the label resizing
    // itself to its text and font.
    l->SetText(kLongestVerdict);
    FitLimits limits = VerdictLimits(W, H);
    int size = FitVerdictSize(
        [l](int points) {
            l->GetFont()->SetSize(points);
            return raster::TextSize{l->GetWidth(), l->GetHeight()};
        },
        limits.width, limits.height);
    l->GetFont()->SetSize(size);
    l->SetText(text);
    l->SetBounds((W - l->GetWidth()) / 2, (H - l->GetHeight()) / 2, l->GetWidth(), l->GetHeight());
}

// The verdict goes first, so the loop meets only the lasting controls. After HideClock the clock's
// Tag is 1: a call with false leaves it hidden, while a call with true shows it and sets the Tag
// to 0, so later calls with false show it too.
void ControlPanel::RestoreControls(bool all)
{
    RemoveVerdict();
    for (int i = 0; i < GetControlCount(); ++i) {
        TControl* c = GetControl(i);
        if (all) {
            c->Show();
            c->Tag = kFreeToShow;
        } else if (c->Tag == kFreeToShow) {
            c->Show();
        }
    }
}

// The speaker is a picture outside the buttons array and is handled apart. Null is returned for it
// even when the handler was set, so null does not by itself mean failure. If the control does not
// exist, the handler is dropped, not kept for a later layout.
ControlButton* ControlPanel::SetClickHandler(ControlKind kind, TNotifyEvent handler)
{
    if (kind == ControlKind::Speaker) {
        if (TImage* p = speakerPicture.get())
            p->OnClick = std::move(handler);
        return nullptr;
    }
    ControlButton* b = Button(kind);
    if (b)
        b->OnClick = std::move(handler);
    return b;
}

// The mark matters as much as hiding: without it the next RestoreControls(false) would show the
// icon again.
void ControlPanel::HideSpeaker()
{
    if (TImage* p = speakerPicture.get()) {
        p->Hide();
        p->Tag = kHiddenByForm;
    }
}

// Takes effect at once, even while a verdict is on display.
void ControlPanel::ShowSpeaker()
{
    if (TImage* p = speakerPicture.get()) {
        p->Show();
        p->Tag = kFreeToShow;
    }
}

void ControlPanel::HideClock()
{
    if (CClock* c = clock.get()) {
        c->Hide();
        c->Tag = kHiddenByForm;
    }
}

void ControlPanel::ShowClock()
{
    if (CClock* c = clock.get()) {
        c->Show();
        c->Tag = kFreeToShow;
    }
}

// Does nothing for a kind the layout lacks, and the wish is not remembered for the next layout.
void ControlPanel::ShowButton(ControlKind kind, bool visible)
{
    if (ControlButton* b = Button(kind)) {
        b->SetVisible(visible);
        b->Tag = visible ? kFreeToShow : kHiddenByForm;
    }
}

void ControlPanel::SetButtonColor(TColor color)
{
    for (auto& ref : buttons)
        if (ControlButton* b = ref.get())
            b->SetColor(color);
    Invalidate();
}

// Sets both fonts, as Paint writes with the canvas font. The speaker's slot is null and is
// skipped.
void ControlPanel::SetButtonTextColors()
{
    for (int i = 0; i < kControlKinds; ++i) {
        ControlButton* b = buttons[static_cast<std::size_t>(i)].get();
        if (!b)
            continue;
        TColor c = kBarControls[i].textColor;
        b->GetFont()->SetColor(c);
        b->GetCanvas()->GetFont()->SetColor(c);
    }
    Invalidate();
}

// Reaches only buttons that exist now; those of a later layout start again with a frame of 1.
void ControlPanel::SetFrameWidth(int width)
{
    for (auto& ref : buttons)
        if (ControlButton* b = ref.get())
            b->SetFrameWidth(width);
    Invalidate();
}

void ControlPanel::SetClockFraction(float fraction)
{
    if (CClock* c = clock.get())
        c->SetFraction(fraction);
}

// Children created afterwards, such as the next verdict label, are not reached by this loop.
void ControlPanel::SetCursorAll(TCursor cursor)
{
    Cursor = cursor;
    for (int i = 0; i < GetControlCount(); ++i)
        GetControl(i)->Cursor = cursor;
}
