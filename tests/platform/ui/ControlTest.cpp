// Child order, bounds, parent font and colour, alignment, hints.

#include "UiFixture.h"

using ControlTest = UiTest;

TEST_F(ControlTest, WindowedParentListsGraphicChildrenFirstEachInCreationOrder)
{
    TForm form(nullptr);
    auto* panel = new TPanel(&form);
    panel->Parent = &form;
    auto* edit = new TEdit(&form);
    edit->Parent = panel;
    auto* label1 = new TLabel(&form);
    label1->Parent = panel;
    auto* check = new TCheckBox(&form);
    check->Parent = panel;
    auto* shape = new TShape(&form);
    shape->Parent = panel;
    auto* label2 = new TLabel(&form);
    label2->Parent = panel;

    // The children were created in mixed order: edit, label1, check, shape, label2. The labels and
    // the shape are graphic and come first; the edit and the check box are windowed and follow.
    std::vector<TControl*> expected = {label1, shape, label2, edit, check};
    ASSERT_EQ(panel->ControlCount, 5);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(panel->Controls[i], expected[static_cast<std::size_t>(i)]) << i;

    // BringToFront moves a control to the end of its own group only.
    label1->BringToFront();
    edit->BringToFront();
    // label1 goes behind label2 but stays ahead of the windowed group, and edit goes behind check.
    expected = {shape, label2, label1, check, edit};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(panel->Controls[i], expected[static_cast<std::size_t>(i)]) << i;
    // A new parent takes the shape out of the panel's list. In the form's list it comes before the
    // panel, which is windowed, although the panel was there first.
    shape->Parent = &form;
    EXPECT_EQ(panel->ControlCount, 4);
    EXPECT_EQ(form.Controls[0], shape);
}

TEST_F(ControlTest, ChildrenFollowTheParentFontAndColourUntilTheyHaveTheirOwn)
{
    TForm form(nullptr);
    auto* panel = new TPanel(&form);
    panel->Parent = &form;
    panel->Font->Name = "Arial";
    panel->Font->Size = 9;
    auto* label = new TLabel(&form);
    label->Parent = panel;
    auto* own = new TLabel(&form);
    own->Parent = panel;
    // Setting one property detaches the whole font. The label keeps the name it had inherited,
    // Arial, but the panel's later change to 12 no longer reaches it.
    own->Font->Size = 20;                       // its own font from now on
    EXPECT_EQ(label->Font->Name, "Arial");
    EXPECT_EQ(label->Font->Size, 9);

    panel->Font->Size = 12;
    EXPECT_EQ(label->Font->Size, 12);
    EXPECT_TRUE(label->ParentFont);
    EXPECT_EQ(own->Font->Size, 20);
    EXPECT_FALSE(own->ParentFont);
    EXPECT_EQ(own->Font->Name, "Arial");

    // A label shows its parent's colour by default; a check box keeps its own.
    auto* check = new TCheckBox(&form);
    check->Parent = panel;
    panel->Color = clSkyBlue;
    EXPECT_EQ(label->Color, clSkyBlue);
    EXPECT_NE(check->Color, clSkyBlue);
    // The parent's colour is taken at once, without waiting for the panel to change again.
    check->ParentColor = true;
    EXPECT_EQ(check->Color, clSkyBlue);
}

TEST_F(ControlTest, FontSizeAndPixelHeightFollowEachOther)
{
    TFont f;
    f.Size = 8;
    EXPECT_EQ(f.Height, 11);                    // round(8 x 96 / 72)
    f.Height = 45;
    // The other way round, 45 x 72 / 96 = 33.75, rounded to 34.
    EXPECT_EQ(f.Size, 34);
    // The size set next is converted at this resolution: 7 x 120 / 72 = 11.67, rounded to 12.
    f.PixelsPerInch = 120;
    f.Size = 7;
    EXPECT_EQ(f.Height, 12);
}

TEST_F(ControlTest, ClientAlignedChildFillsItsParentAndFollowsResizes)
{
    TForm form(nullptr);
    auto* panel = new TPanel(&form);
    panel->Parent = &form;
    panel->SetBounds(10, 10, 100, 60);
    // The bevel is switched off first so that the aligned area is the whole panel.
    panel->BevelOuter = bvNone;
    auto* image = new TImage(&form);
    image->Parent = panel;
    image->Align = alClient;
    EXPECT_EQ(image->BoundsRect(), Rect(0, 0, 100, 60));
    panel->Width = 200;
    EXPECT_EQ(image->Width, 200);
    panel->BevelOuter = bvRaised;               // bevels are left out of the aligned area
    // The bevel takes one pixel from each side of 200 x 60, and the image is realigned without the
    // panel being resized. Rect takes corners, not a width and height.
    EXPECT_EQ(image->BoundsRect(), Rect(1, 1, 199, 59));
}

TEST_F(ControlTest, ScreenPositionsGoThroughTheParentsAndTheFormFrame)
{
    TForm form(nullptr);
    form.BorderStyle = bsNone;
    form.SetBounds(100, 50, 400, 300);
    auto* panel = new TPanel(&form);
    panel->Parent = &form;
    panel->SetBounds(10, 20, 200, 100);
    auto* label = new TLabel(&form);
    label->Parent = panel;
    label->SetBounds(5, 6, 30, 13);
    // Each level adds its offset: 100 + 10 + 5 = 115 and 50 + 20 + 6 = 76.
    EXPECT_EQ(label->ScreenBounds(), Bounds(115, 76, 30, 13));
    form.BorderStyle = bsDialog;
    // The frame pushes the client area right and down, and the caption pushes it further down. The
    // form keeps its outer width of 400, so the client width loses the frame on both sides.
    EXPECT_EQ(label->ScreenBounds(), Bounds(115 + TForm::kFrame, 76 + TForm::kFrame + TForm::kCaption, 30, 13));
    EXPECT_EQ(form.ClientWidth, 400 - 2 * TForm::kFrame);
}

TEST_F(ControlTest, ShowHintFollowsTheParentUnlessSetOnTheControl)
{
    TForm form(nullptr);
    auto* panel = new TPanel(&form);
    panel->Parent = &form;
    auto* edit = new TEdit(&form);
    edit->Parent = panel;
    EXPECT_FALSE(edit->ShowHint);
    // Reaches the edit through the panel, as neither has a value of its own yet.
    form.ShowHint = true;
    EXPECT_TRUE(edit->ShowHint);
    // From here the edit has its own value and stops following, while the panel still follows the
    // form.
    edit->ShowHint = false;
    EXPECT_FALSE(edit->ShowHint);
    EXPECT_TRUE(panel->ShowHint);
}

TEST_F(ControlTest, AutoSizedLabelTakesItsTextExtent)
{
    TForm form(nullptr);
    auto* label = new TLabel(&form);
    label->Parent = &form;
    label->Font->Name = "Arial";
    label->Font->Size = 12;
    label->Caption = "Poziom trudności";
    TSize one = TextExtentOf(*label->Font, label->Caption);
    EXPECT_EQ(label->Width, one.cx);
    EXPECT_EQ(label->Height, one.cy);
    // Guards the two checks above, which would also pass if every extent came out as zero.
    EXPECT_GT(one.cx, 50);

    // A bigger font makes it bigger; two lines make it twice as high.
    int w = label->Width;
    label->Font->Size = 24;
    EXPECT_GT(label->Width, w);
    label->Caption = "a\nb";
    EXPECT_EQ(label->Height, 2 * LineHeightOf(*label->Font));

    // A right-aligned label keeps its right edge; a fixed one keeps its size.
    label->Caption = "x";
    label->Alignment = taRightJustify;
    // With right alignment the growing label has to move its Left, so the sum is compared and not
    // Left alone.
    int right = label->Left + label->Width;
    label->Caption = "xxxxxxxx";
    EXPECT_EQ(label->Left + label->Width, right);
    // Has to go off before the width is set, since an auto-sized label would take the width of its
    // next caption.
    label->AutoSize = false;
    label->Width = 7;
    label->Caption = "a much longer text";
    EXPECT_EQ(label->Width, 7);
}
