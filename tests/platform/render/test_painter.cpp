// The painter on small forms: what lands where, checked pixel by pixel.

#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "platform/render/Draw.h"
#include "platform/render/Painter.h"
#include "platform/render/TextEngine.h"
#include "platform/text/Cp1250.h"
#include "platform/text/Exception.h"
#include "platform/ui/Application.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Form.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/PaintContext.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Picture.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Shape.h"
#include "platform/ui/SpeedButton.h"
#include "tests/support/InstalledUi.h"

using raster::Surface;

namespace {

class PainterTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The parts are installed before any form exists, and the screen gets its size first
        // because Paint takes the size of its surface from it.
        ui.emplace(app, &screen, InstalledUi::Parts{});
        screen.SetSize(200, 150);
        form = new TForm(&app);
        form->SetBorderStyle(bsNone);
        form->SetBounds(0, 0, 200, 150);
        form->SetColor(clWhite);
        form->Show();
    }
    // Runs in the reverse order of SetUp: the form goes while the installed parts are still there,
    // and the parts go before app and screen, which are members and so outlive this call.
    void TearDown() override
    {
        delete form;
        ui.reset();
    }
    // Each call has a new painter and an empty surface, so nothing is carried over from one call
    // to the next. Tests of repeated painting keep a ScreenPainter of their own instead.
    Surface Paint()
    {
        Surface s;
        ScreenPainter(app, screen).Paint(s);
        return s;
    }
    // The form is passed to the constructor whichever control becomes the parent. The bounds are
    // relative to the parent: a child at (30, 0) in a panel at (10, 10) starts at (40, 10) on the
    // screen.
    template <class T>
    T* Add(int l, int t, int w, int h, TWinControl* parent = nullptr)
    {
        T* c = new T(form);
        c->SetParent(parent ? parent : form);
        c->SetBounds(l, t, w, h);
        return c;
    }
    // Pixels of a colour inside a rectangle.
    static int Count(const Surface& s, const raster::Rect& r, TColor c)
    {
        // Right and bottom are exclusive, so an empty rectangle gives 0 and a wholly matching one
        // gives width times height. The colour must match exactly; a blended pixel does not count.
        int n = 0;
        for (int y = r.top; y < r.bottom; ++y)
            for (int x = r.left; x < r.right; ++x)
                n += s.colorAt(x, y) == c;
        return n;
    }
    // Dark pixels (text ink, marks) inside a rectangle.
    static int Dark(const Surface& s, const raster::Rect& r)
    {
        int n = 0;
        for (int y = r.top; y < r.bottom; ++y)
            for (int x = r.left; x < r.right; ++x) {
                TColor c = s.colorAt(x, y);
                // The three channels must add up to less than 240, an average under 80. Black
                // gives 0 and counts; a middle grey of 128 gives 384 and does not.
                n += GetRValue(c) + GetGValue(c) + GetBValue(c) < 3 * 80;
            }
        return n;
    }
    // Pixels that are not the background colour inside a rectangle.
    static int Ink(const Surface& s, const raster::Rect& r, TColor bg)
    {
        // Everything that differs from the background at all counts, the faint edges of smoothed
        // text included.
        return r.width() * r.height() - Count(s, r, bg);
    }

    TApplication app;
    TScreen screen;
    std::optional<InstalledUi> ui;
    TForm* form = nullptr;
};

// A bitmap of two colours: left half red, right half blue.
void TwoColours(TBitmap& b, int w, int h)
{
    // The size comes first, since the loop writes straight into the pixels. The halves meet at w /
    // 2: with a width of 4, columns 0 and 1 are red, 2 and 3 blue.
    b.SetWidth(w);
    b.SetHeight(h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            b.Pixels().at(x, y) = raster::ToPixel(x < w / 2 ? clRed : clBlue);
}

} // namespace

TEST_F(PainterTest, FormFillsTheScreenAndPanelsGetTheirBevels)
{
    // The panel covers 10 to 49 across and 10 to 39 down. With a bevel width of 2 the outer bevel
    // takes columns 10, 11, 48 and 49, the inner one 12, 13, 46 and 47, and the face begins at 14.
    TPanel* p = Add<TPanel>(10, 10, 40, 30);
    p->SetColor(clSilver);
    p->SetBevelOuter(bvRaised);
    p->SetBevelInner(bvLowered);
    p->SetBevelWidth(2);
    Surface s = Paint();
    ASSERT_EQ(s.width(), 200);
    EXPECT_EQ(s.colorAt(0, 0), clWhite);
    // Outer raised: light top-left, shadow bottom-right; inner lowered: the reverse.
    EXPECT_EQ(s.colorAt(10, 10), clBtnHighlight);
    // The second column of the outer bevel, which shows that the width is 2 and not 1; column 12
    // is then the first of the inner one.
    EXPECT_EQ(s.colorAt(11, 20), clBtnHighlight);
    EXPECT_EQ(s.colorAt(49, 39), clBtnShadow);
    EXPECT_EQ(s.colorAt(12, 20), clBtnShadow);
    EXPECT_EQ(s.colorAt(46, 36), clBtnHighlight);
    EXPECT_EQ(s.colorAt(30, 25), clSilver);
    // Column 50 is the first one past the panel, so the form shows there.
    EXPECT_EQ(s.colorAt(50, 25), clWhite);
}

TEST_F(PainterTest, HiddenControlsAndChildrenOutsideTheirParentAreNotDrawn)
{
    TPanel* p = Add<TPanel>(10, 10, 40, 30);
    p->SetBevelOuter(bvNone);
    p->SetColor(clYellow);
    TPanel* child = Add<TPanel>(30, 0, 40, 10, p); // sticks out to the right of its parent
    child->SetBevelOuter(bvNone);
    child->SetColor(clRed);
    TPanel* hidden = Add<TPanel>(100, 100, 20, 20);
    hidden->SetColor(clBlue);
    hidden->SetVisible(false);
    Surface s = Paint();
    // The child runs from 40 to 79 on the screen but its parent ends at 49, so column 45 belongs
    // to both and column 55 only to the child.
    EXPECT_EQ(s.colorAt(45, 12), clRed);
    EXPECT_EQ(s.colorAt(55, 12), clWhite); // clipped to the parent
    EXPECT_EQ(Count(s, {100, 100, 120, 120}, clBlue), 0);
}

TEST_F(PainterTest, LabelTextStaysInItsAlignedPlace)
{
    TLabel* l = Add<TLabel>(0, 0, 0, 0);
    l->GetFont()->SetName("Arial");
    l->GetFont()->SetHeight(20);
    l->GetFont()->SetColor(clBlack);
    // Automatic sizing is turned off before the bounds are set, so that the caption set below does
    // not refit the label; the alignment needs the full 160 pixels.
    l->SetAutoSize(false);
    l->SetBounds(20, 20, 160, 40);
    l->SetAlignment(taRightJustify);
    l->SetLayout(tlCenter);
    // Without a background of its own the label leaves the form's white showing, so every pixel
    // that is not white is text.
    l->SetTransparent(true);
    l->Caption = "ŹLE"_a;
    Surface s = Paint();
    // Measured with the same face, height and style as the label's font, so the text must lie
    // wholly in the last w columns before 180. The two checks below split the label at that
    // column.
    int w = screen.TextEngine().Extent({"Arial", 20, 0}, "ŹLE"_a).cx;
    EXPECT_GT(Ink(s, {180 - w, 20, 180, 60}, clWhite), 40);
    EXPECT_EQ(Ink(s, {20, 20, 180 - w, 60}, clWhite), 0);
    EXPECT_EQ(Ink(s, {0, 0, 200, 20}, clWhite), 0);
}

TEST_F(PainterTest, DisabledControlsAreGreyed)
{
    // Makes two check boxes that differ only in their row and in being enabled, so a difference in
    // the pixels comes from the disabled state.
    auto make = [&](int top, bool enabled) {
        TCheckBox* c = Add<TCheckBox>(10, top, 150, 17);
        c->SetColor(clWhite);
        c->GetFont()->SetColor(clBlack);
        c->Caption = "klawiatura";
        c->SetChecked(true);
        c->SetEnabled(enabled);
    };
    make(10, true);
    make(40, false);
    Surface s = Paint();
    // Enabled: dark caption ink and a black tick; disabled: neither.
    EXPECT_GT(Dark(s, {27, 10, 160, 27}), 5);
    // The mark is looked for in the first 13 columns of the control and the caption from column 17
    // on, so the ink of one is not counted for the other.
    EXPECT_GT(Count(s, {10, 10, 23, 27}, clBlack), 5);
    EXPECT_EQ(Dark(s, {27, 40, 160, 57}), 0);
    // Together with the check before it this says that the caption is still drawn, only in lighter
    // colours, and not left out.
    EXPECT_GT(Ink(s, {27, 40, 160, 57}, clWhite), 5);
    EXPECT_EQ(Count(s, {10, 40, 23, 57}, clBlack), 0);
    EXPECT_GT(Count(s, {10, 40, 23, 57}, clGrayText), 5);
}

TEST_F(PainterTest, ImageModes)
{
    TBitmap pic;
    // At 40 x 20 in an 80 x 80 image the two directions scale by different factors, 2 and 4, so a
    // stretch that keeps the proportions differs from one that does not. Centring gives (80 - 40)
    // / 2 = 20 across and (80 - 20) / 2 = 30 down.
    TwoColours(pic, 40, 20);
    struct Case {
        bool stretch, proportional, center;
        raster::Rect red, blue, empty; // inside the 80 x 80 image at (0, 0)
    } cases[] = {
        // Stretched: the left half red, the right half blue, all the way down.
        {true, false, false, {0, 0, 40, 80}, {40, 0, 80, 80}, {0, 0, 0, 0}},
        // Proportional and stretched: 80 x 40, centred vertically.
        {true, true, true, {0, 20, 40, 60}, {40, 20, 80, 60}, {0, 0, 80, 20}},
        // Centred at its own size.
        {false, false, true, {20, 30, 40, 50}, {40, 30, 60, 50}, {0, 0, 80, 30}},
        // Own size at the top-left.
        {false, false, false, {0, 0, 20, 20}, {20, 0, 40, 20}, {40, 0, 80, 80}},
    };
    for (const Case& c : cases) {
        TImage* im = Add<TImage>(0, 0, 80, 80);
        im->GetPicture()->SetGraphic(&pic);
        im->SetStretch(c.stretch);
        im->SetProportional(c.proportional);
        im->SetCenter(c.center);
        Surface s = Paint();
        // One pixel is taken off every side because smooth scaling blends red and blue where the
        // halves meet. The stretched red half is thus checked from 1 to 38 instead of 0 to 39.
        auto inner = [](raster::Rect r) { return r.empty() ? r : r.deflate(1); }; // smooth edges
        raster::Rect red = inner(c.red), blue = inner(c.blue);
        // Every pixel of the area has to match, so a picture that is shifted or too small fails as
        // well as one in the wrong colour.
        EXPECT_EQ(Count(s, red, clRed), red.width() * red.height()) << c.stretch << c.proportional << c.center;
        EXPECT_EQ(Count(s, blue, clBlue), blue.width() * blue.height()) << c.stretch << c.proportional << c.center;
        EXPECT_EQ(Count(s, c.empty, clWhite), c.empty.width() * c.empty.height());
        // The image must go before the next case: it lies at the same place, and its pixels would
        // show where the next one expects the white form.
        delete im;
    }
}

TEST_F(PainterTest, SmoothScalingBlendsWhereNearestWouldNot)
{
    TBitmap pic;
    // Four columns become forty, ten for each. The centres of the two middle source columns fall
    // near 15 and 25, and the blends lie between them; nearest scaling would give none.
    TwoColours(pic, 4, 4);
    TImage* im = Add<TImage>(0, 0, 40, 40);
    im->GetPicture()->SetGraphic(&pic);
    im->SetStretch(true);
    Surface s = Paint();
    // Across the middle the colour goes from red to blue through blends.
    int blends = 0;
    for (int x = 0; x < 40; ++x) {
        TColor c = s.colorAt(x, 20);
        blends += c != clRed && c != clBlue;
    }
    EXPECT_GE(blends, 4);
    // The outermost pixels lie beyond the centres of the outer source columns, with no second
    // colour to blend in, so they stay pure.
    EXPECT_EQ(s.colorAt(0, 20), clRed);
    EXPECT_EQ(s.colorAt(39, 20), clBlue);
}

namespace {
class TOwnerDrawn : public TSpeedButton {
public:
    using TSpeedButton::TSpeedButton;
    int painted = 0;
    // Fills the whole control, then frames it. A pen of 3 centred on a rectangle set in by 1
    // covers exactly the outer three pixels on each side.
    void Paint() override
    {
        ++painted;
        TCanvas* c = GetCanvas();
        c->GetBrush()->SetColor(clLime);
        c->FillRect(Rect(0, 0, GetWidth(), GetHeight()));
        c->GetPen()->SetColor(clBlack);
        c->GetPen()->SetWidth(3);
        // With a clear brush Rectangle draws only its outline; otherwise it would fill the inside
        // again.
        c->GetBrush()->SetStyle(bsClear);
        c->Rectangle(1, 1, GetWidth() - 1, GetHeight() - 1);
    }
};
} // namespace

TEST_F(PainterTest, OwnerDrawnControlsPaintInTheirOwnCoordinates)
{
    auto* b = Add<TOwnerDrawn>(50, 40, 30, 20);
    Surface s = Paint();
    // One pass over the screen calls Paint once.
    EXPECT_EQ(b->painted, 1);
    EXPECT_EQ(s.colorAt(50, 40), clBlack);
    // For a control at (50, 40) the frame covers columns 50 to 52 and rows 40 to 42, so (52, 42)
    // is its last corner pixel and (53, 43) the first of the fill.
    EXPECT_EQ(s.colorAt(52, 42), clBlack);
    EXPECT_EQ(s.colorAt(53, 43), clLime);
    EXPECT_EQ(s.colorAt(79, 59), clBlack);
    EXPECT_EQ(s.colorAt(80, 60), clWhite);
    EXPECT_EQ(s.colorAt(49, 39), clWhite);
}

namespace {
// A kind of control the painter has never heard of: it draws itself.
class TCross : public TWinControl {
public:
    using TWinControl::TWinControl;
    // The surface is already in the control's own coordinates: the line at half of a height of 20
    // is row 10 here and row 20 on the screen for a control at (10, 10).
    void PaintOn(PaintContext& pc) override
    {
        raster::FillRect(pc.surface, PaintContext::Local(*this), clYellow);
        raster::HLine(pc.surface, 0, GetWidth(), GetHeight() / 2, clNavy);
    }
};
class TFailing : public TSpeedButton {
public:
    using TSpeedButton::TSpeedButton;
    // Draws a small square before it throws, so that the test can tell a control that was cut
    // short from one that never started.
    void Paint() override
    {
        GetCanvas()->GetBrush()->SetColor(clLime);
        GetCanvas()->FillRect(Rect(0, 0, 4, 4));
        throw Exception("no ink");
    }
};
} // namespace

TEST_F(PainterTest, AControlOfANewKindPaintsItselfAndAFailingOneIsReportedOnce)
{
    Add<TCross>(10, 10, 40, 20);
    auto* failing = Add<TFailing>(60, 10, 30, 20);
    failing->Name = "Zepsuty";
    // Added last, so it is painted after the failing control and shows that the pass went on.
    Add<TPanel>(100, 10, 30, 20)->SetColor(clRed);
    // The same painter makes both passes. Each pass makes the control throw again, yet the
    // captured text must hold a single message, so a painter per pass would not test this.
    ScreenPainter painter(app, screen);
    Surface s;
    testing::internal::CaptureStderr();
    painter.Paint(s);
    painter.Paint(s);
    std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(s.colorAt(12, 12), clYellow);
    EXPECT_EQ(s.colorAt(12, 20), clNavy);
    EXPECT_EQ(s.colorAt(61, 11), clLime) << "what it drew before it failed stays";
    EXPECT_EQ(s.colorAt(110, 15), clRed) << "the controls after it are painted";
    EXPECT_EQ(said, "painting TFailing \"Zepsuty\" failed: no ink\n");
}

TEST_F(PainterTest, ShapeOutlineStaysInsideTheControl)
{
    TShape* sh = Add<TShape>(20, 20, 50, 40);
    sh->GetPen()->SetColor(clGreen);
    sh->GetPen()->SetWidth(8);
    sh->GetBrush()->SetColor(clCream);
    Surface s = Paint();
    // The pen of 8 lies wholly inside the bounds: full bands of 50 x 8 pixels at rows 20 to 27 and
    // 52 to 59. Centred on the edge, half of it would fall outside.
    EXPECT_EQ(Count(s, {20, 20, 70, 28}, clGreen), 50 * 8);
    EXPECT_EQ(Count(s, {20, 52, 70, 60}, clGreen), 50 * 8);
    EXPECT_EQ(s.colorAt(45, 40), clCream);
    EXPECT_EQ(s.colorAt(19, 40), clWhite);
    EXPECT_EQ(s.colorAt(70, 40), clWhite);
}

TEST_F(PainterTest, FocusedEditShowsItsCaretAfterTheText)
{
    TEdit* e = Add<TEdit>(10, 10, 100, 21);
    e->GetFont()->SetName("Arial");
    e->GetFont()->SetHeight(13);
    e->Text = "80";
    e->SetFocus();
    // The text is set first, so that position 2 is the place after its last character. A length of
    // 0 leaves a caret and no selection.
    e->SetSelStart(2);
    e->SetSelLength(0);
    Surface s = Paint();
    int w = screen.TextEngine().Extent({"Arial", 13, 0}, "80").cx;
    // Sunken edges of 2 pixels, a 1-pixel margin: the caret column is at 10 + 2 + 1 + w.
    int x = 13 + w;
    // The column is 15 rows high and at least 12 must be in the text colour, which leaves room for
    // a caret a little shorter than the line.
    EXPECT_GE(Count(s, {x, 13, x + 1, 28}, clWindowText), 12);
    // Nothing in the text colour may follow the caret. The area starts two columns on, which
    // allows for a caret 2 pixels wide, and stops at 108, before the sunken edge.
    EXPECT_EQ(Count(s, {x + 2, 13, 108, 28}, clWindowText), 0);
}

TEST_F(PainterTest, OpenComboListLiesAboveTheForms)
{
    TComboBox* c = Add<TComboBox>(10, 10, 100, 21);
    c->Style = csDropDownList;
    for (const char* s : {"wolne", "normalne", "szybkie"})
        c->GetItems()->Add(s);
    c->SetItemIndex(1);
    // The panel starts right under the combo box and is added after it, so it would cover the list
    // if the list were painted in its owner's place among the controls.
    TPanel* below = Add<TPanel>(10, 31, 100, 60);
    below->SetColor(clRed);
    c->SetDroppedDown(true);
    Surface s = Paint();
    TRect r = c->DropDownRect();
    EXPECT_EQ(s.colorAt(r.Left, r.Top + 5), clWindowFrame);
    // The chosen item is highlighted; the panel under the list does not show through it.
    int y = r.Top + 1 + c->ItemHeight() + c->ItemHeight() / 2;
    // Taken near the right edge, away from the item's text, where only the row's background is
    // expected.
    EXPECT_EQ(s.colorAt(r.Right - 4, y), clHighlight);
    EXPECT_EQ(Count(s, {r.Left + 1, r.Top + 1, r.Right - 1, r.Bottom - 1}, clRed), 0);
}

TEST_F(PainterTest, ScaledPicturesAreRepaintedWhenTheirPixelsChange)
{
    TBitmap pic;
    TwoColours(pic, 4, 4);
    TImage* im = Add<TImage>(0, 0, 40, 40);
    im->GetPicture()->SetGraphic(&pic);
    im->SetStretch(true);
    // One painter is kept for all the passes, so a scaled copy it may hold from an earlier pass
    // has to be found out of date.
    ScreenPainter painter(app, screen);
    Surface s;
    painter.Paint(s);
    EXPECT_EQ(s.colorAt(2, 2), clRed);
    // A canvas taken before the picture was first shown and drawn on later.
    TCanvas* canvas = im->GetPicture()->GetBitmap()->GetCanvas();
    TBitmap yellow;
    yellow.SetWidth(4);
    yellow.SetHeight(4);
    yellow.Pixels().clear(clYellow);
    struct Change {
        const char* what;
        std::function<void()> make;
        TColor shown;
    };
    // The changes run in this order on one picture, and each leaves a colour different from the
    // one before, so a stale copy shows up as the previous colour.
    const Change changes[] = {
        {"pixels written in place", [&] { im->GetPicture()->GetGraphic()->Pixels().clear(clGreen); }, clGreen},
        {"drawn on through the canvas",
         [&] {
             canvas->GetBrush()->SetColor(clBlue);
             canvas->FillRect(Rect(0, 0, 4, 4));
         },
         clBlue},
        // The old picture is gone before the new one is made: it may take the same memory.
        {"a new picture of the same size",
         [&] {
             im->GetPicture()->SetGraphic(static_cast<TGraphic*>(nullptr));
             im->GetPicture()->SetGraphic(&yellow);
         },
         clYellow},
    };
    for (const Change& c : changes) {
        c.make();
        painter.Paint(s);
        EXPECT_EQ(s.colorAt(2, 2), c.shown) << c.what;
        // The second point is near the opposite corner, which was blue at first, so the whole
        // picture has to be renewed and not just a part.
        EXPECT_EQ(s.colorAt(37, 37), c.shown) << c.what;
    }
}
