/*
 * Drives the control bar and its buttons, clock, speaker picture, status panel and verdict label,
 * mostly on a bar of 1024 x 100 at the bottom of the form. SetLayout replaces the children with
 * those of the chosen layout, and the later calls act on whatever it built, looking buttons up by
 * ControlKind and getting null for a kind that is not there. ShowVerdict hides the children behind
 * one label and RestoreControls brings them back, guided by a mark on each control that the form
 * itself had hidden.
 */
#include <gtest/gtest.h>

#include "platform/render/Surface.h"
#include "platform/ui/Canvas.h"
#include "tests/widgets/WidgetEnv.h"
#include "widgets/CClock.h"
#include "widgets/UntControlPanel.h"

namespace {

class ControlPanelTest : public WidgetEnv {
protected:
    // Makes a bar owned by the form and aligned with its bottom edge. Without an archive argument
    // it uses the sample archive; tests for absent bitmaps pass their own.
    ControlPanel* Bar(int w, int h, RESDATFILE* archive = nullptr)
    {
        auto* bar = new ControlPanel(form, archive ? archive : &sampleArchive);
        bar->SetParent(form);
        bar->SetBounds(0, form->GetHeight() - h, w, h);
        return bar;
    }
    static TRect BoundsOf(const TControl* c) { return c->BoundsRect(); }
    // Names the visible direct children in the order of the control list, which the expected
    // vectors rely on. Controls without a name appear under their class, so the speaker picture
    // reads "TImage" and the clock "CClock".
    static std::vector<std::string> VisibleChildren(const ControlPanel* bar)
    {
        std::vector<std::string> names;
        for (int i = 0; i < bar->GetControlCount(); ++i) {
            TControl* c = bar->GetControl(i);
            if (c->GetVisible())
                names.push_back(c->GetName().IsEmpty() ? c->ClassName().str() : c->GetName().str());
        }
        return names;
    }
};

TEST_F(ControlPanelTest, NewBarHasTheVisualConstantsAndNoControls)
{
    ControlPanel* bar = Bar(1024, 100);
    EXPECT_EQ(bar->ClassName(), "ControlPanel");
    EXPECT_EQ(bar->GetColor(), RGB(133, 170, 211));
    EXPECT_EQ(bar->GetBevelInner(), bvRaised);
    EXPECT_EQ(bar->GetBevelOuter(), bvSpace);
    EXPECT_EQ(bar->GetBevelWidth(), 1);
    EXPECT_EQ(bar->GetControlCount(), 0);
    EXPECT_EQ(bar->infoMode, 1);
    EXPECT_TRUE(bar->infoEnabled);
    EXPECT_FALSE(bar->verdictBold);
    EXPECT_EQ(bar->archive, &sampleArchive);

    auto* b = new ControlButton(form);
    EXPECT_EQ(b->ClassName(), "ControlButton");
    EXPECT_EQ(b->GetColor(), clBtnFace);
    EXPECT_EQ(b->GetWidth(), 100);
    EXPECT_EQ(b->GetHeight(), 20);
    EXPECT_EQ(b->FrameWidth(), 1);
    EXPECT_EQ(b->FrameColor(), clBlack);
}

TEST_F(ControlPanelTest, SupervisedLayoutWithBothIcons)
{
    ControlPanel* bar = Bar(1024, 100);
    // The first two flags ask for the speaker and the clock, and the number is the width of the
    // icon area in percent of the bar.
    bar->SetLayout(widgets::BarLayout::Supervised, {true, true, 80, true, true});
    ASSERT_TRUE(bar->clock);
    ASSERT_TRUE(bar->speakerPicture);
    // The area is 819 wide and 3 percent of it, 24.57, is left free at the right: trunc(1024 -
    // 24.57) = 999, and 999 - 89 = 910. The speaker ends the same distance before the clock:
    // trunc(910 - 24.57) = 885, and 885 - 89 = 796.
    EXPECT_EQ(BoundsOf(bar->clock.get()), Bounds(910, 5, 89, 89));
    EXPECT_EQ(BoundsOf(bar->speakerPicture.get()), Bounds(796, 5, 89, 89));
    EXPECT_FALSE(bar->speakerPicture->GetPicture()->Empty());
    EXPECT_TRUE(bar->speakerPicture->GetStretch());
    EXPECT_EQ(bar->clock->clockState, 60);
    EXPECT_EQ(bar->clock->archive, bar->archive);

    ControlButton* correct = bar->Button(ControlKind::Correct);
    ControlButton* wrong = bar->Button(ControlKind::Wrong);
    ControlButton* timeUp = bar->Button(ControlKind::TimeUp);
    ASSERT_TRUE(correct && wrong && timeUp);
    EXPECT_EQ(bar->Button(ControlKind::Next), nullptr);
    EXPECT_EQ(correct->GetName(), "PDobrze");
    EXPECT_EQ(correct->GetText(), "DOBRZE");
    EXPECT_EQ(wrong->GetName(), "PZle");
    EXPECT_EQ(wrong->GetText(), "ŹLE"_a);
    EXPECT_EQ(timeUp->GetName(), "PMinalCzas");
    EXPECT_EQ(timeUp->GetText(), "MINĄŁ CZAS"_a);
    // This button spans the two judging buttons beside it: 42 + 6 + 42 = 90. Its right edge is 439
    // + 146 = 585, ten pixels before them.
    EXPECT_EQ(BoundsOf(timeUp), Bounds(439, 6, 146, 90));
    EXPECT_EQ(BoundsOf(correct), Bounds(595, 6, 128, 42));
    EXPECT_EQ(BoundsOf(wrong), Bounds(595, 54, 128, 42));
    EXPECT_EQ(correct->GetColor(), clLime);

    // Captions fitted together on the canvas: the longest caption (with its ".") reaches a
    // limit, and one point less it is inside both.
    TFont* f = timeUp->GetCanvas()->GetFont();
    EXPECT_TRUE(f->Bold());
    EXPECT_EQ(f->GetName(), "Arial");
    EXPECT_EQ(timeUp->GetFont()->GetSize(), 1) << "only the canvas font grows";
    // The limits 128 and 42 are the size of a judging button, although this button is larger,
    // because the three captions are fitted together.
    TSize at = timeUp->GetCanvas()->TextExtent("MINĄŁ CZAS."_a);
    EXPECT_FALSE(at.cx < 128 && at.cy < 42);
    // Saved before the SetSize below, since f is the button's live canvas font and not a copy.
    int size = f->GetSize();
    EXPECT_GT(size, 5);
    // One point more is allowed because the captions grow in turn: in the pass where the longest
    // one reaches its limit, the others can still gain a point.
    EXPECT_LE(correct->GetCanvas()->GetFont()->GetSize(), size + 1);
    EXPECT_GE(correct->GetCanvas()->GetFont()->GetSize(), size);
    f->SetSize(size - 1);
    TSize below = timeUp->GetCanvas()->TextExtent("MINĄŁ CZAS."_a);
    EXPECT_TRUE(below.cx < 128 && below.cy < 42);

    // The status panel at the left end, in front of the rest.
    ASSERT_TRUE(bar->infoPanel);
    EXPECT_EQ(bar->infoPanel->GetName(), "PanelInfo");
    EXPECT_EQ(BoundsOf(bar->infoPanel.get()), Bounds(8, 8, 170, 84));
}

TEST_F(ControlPanelTest, IndependentLayout)
{
    ControlPanel* bar = Bar(1024, 100);
    bar->SetLayout(widgets::BarLayout::Independent, {false, true, 30, false, false});
    // The single button of this layout stands at the same left edge and with the same width as the
    // "PMinalCzas" button of the supervised one.
    ControlButton* next = bar->Button(ControlKind::Next);
    ASSERT_TRUE(next);
    EXPECT_EQ(next->GetName(), "PDalej");
    EXPECT_EQ(next->GetText(), "DALEJ");
    EXPECT_EQ(BoundsOf(next), Bounds(439, 6, 146, 88));
    EXPECT_FALSE(next->GetCanvas()->GetFont()->Bold());
    EXPECT_EQ(bar->Button(ControlKind::Correct), nullptr);
    EXPECT_FALSE(bar->speakerPicture);
    ASSERT_TRUE(bar->clock);
    // Area 307 at 717: x = trunc(1024 - 9.21) = 1014, size min(89, (297 - 36.84) / 2) = 89.
    EXPECT_EQ(BoundsOf(bar->clock.get()), Bounds(925, 5, 89, 89));
}

TEST_F(ControlPanelTest, IconAreaBelowTenPercentAndNoIcons)
{
    ControlPanel* bar = Bar(1024, 100);
    bar->SetLayout(widgets::BarLayout::Supervised, {false, true, 5, true, true});
    // Shares below 10 percent are raised to 10. The area is then 102 wide with a margin of 3.06,
    // so the clock ends at trunc(1020.94) = 1020 and starts at 1020 - 42 = 978. Its size is now
    // limited by the width of the area and no longer by the height of the bar.
    EXPECT_EQ(bar->iconAreaPercent, 10);
    ASSERT_TRUE(bar->clock);
    EXPECT_EQ(BoundsOf(bar->clock.get()), Bounds(978, 5, 42, 42));

    bar->SetLayout(widgets::BarLayout::Supervised, {false, false, 60, true, true});
    EXPECT_FALSE(bar->clock);
    EXPECT_FALSE(bar->speakerPicture);
    // Nothing stands right of the judging buttons.
    for (int i = 0; i < bar->GetControlCount(); ++i)
        EXPECT_LE(bar->GetControl(i)->BoundsRect().Right, 595 + 128) << bar->GetControl(i)->GetName().str();
    // The operations addressed to the missing icons do nothing.
    bar->HideClock();
    bar->ShowSpeaker();
    bar->SetClockFraction(0.5f);
    EXPECT_EQ(bar->SetClickHandler(ControlKind::Speaker, [](TObject*) {}), nullptr);
}

TEST_F(ControlPanelTest, OtherLayoutNumbersLeaveTheBarEmpty)
{
    ControlPanel* bar = Bar(1024, 100);
    bar->SetLayout(widgets::BarLayout::Supervised, {true, true, 80, true, true});
    // A value outside the known layouts still clears the previous one, so the bar ends up empty
    // instead of keeping the old buttons. The member pointers have to be reset along with the
    // controls, as later calls test them.
    bar->SetLayout(static_cast<widgets::BarLayout>(5), {true, true, 80, true, true});
    EXPECT_EQ(bar->GetControlCount(), 0);
    EXPECT_EQ(bar->Button(ControlKind::TimeUp), nullptr);
    EXPECT_FALSE(bar->clock);
    EXPECT_FALSE(bar->infoPanel);
}

TEST_F(ControlPanelTest, VerdictAloneThenRestoreKeepsWhatTheFormHid)
{
    ControlPanel* bar = Bar(1024, 100);
    bar->SetLayout(widgets::BarLayout::Supervised, {true, true, 80, true, true});
    // Hiding through these calls also marks the control as hidden by the form.
    // RestoreControls(false) goes by that mark, because after ShowVerdict the visible flag alone
    // can't tell who hid a control.
    bar->ShowButton(ControlKind::TimeUp, false);
    bar->HideClock();

    bar->ShowVerdict(VerdictKind::Correct);
    ASSERT_TRUE(bar->verdictLabel);
    TLabel* v = bar->verdictLabel.get();
    // The other children are hidden but not freed, and the new label is the one child left
    // visible.
    EXPECT_EQ(VisibleChildren(bar), std::vector<std::string>{"TLabel"});
    EXPECT_EQ(v->GetText(), "DOBRZE");
    EXPECT_EQ(v->GetFont()->GetColor(), clGreen);
    EXPECT_TRUE(v->GetFont()->Bold());
    EXPECT_EQ(v->GetLeft(), (1024 - v->GetWidth()) / 2);
    EXPECT_EQ(v->GetTop(), (100 - v->GetHeight()) / 2);
    // One font size for every verdict: the largest at which "PROSZĘ POPRAWIĆ" stays below
    // 593 x 58 (the size after it, when the loop stopped, is taken off).
    int size = v->GetFont()->GetSize();
    // Reading the width right after changing the text relies on the label sizing itself to its
    // text, so the label serves as its own measuring tool here.
    v->SetText("PROSZĘ POPRAWIĆ"_a);
    EXPECT_TRUE(v->GetWidth() < 593 && v->GetHeight() < 58);
    v->GetFont()->SetSize(size + 1);
    EXPECT_FALSE(v->GetWidth() < 593 && v->GetHeight() < 58);

    // A second verdict without a restore in between frees the first label, so v must not be used
    // from here on. The controls are already hidden at this point, and that must not be mistaken
    // for hiding by the form.
    bar->ShowVerdict(VerdictKind::Wrong);
    EXPECT_EQ(bar->verdictLabel->GetText(), "ŹLE"_a);
    EXPECT_EQ(bar->verdictLabel->GetFont()->GetColor(), clRed);
    EXPECT_EQ(bar->verdictLabel->GetFont()->GetSize(), size);
    int labels = 0;
    for (int i = 0; i < bar->GetControlCount(); ++i)
        labels += bar->GetControl(i)->ClassName() == "TLabel";
    EXPECT_EQ(labels, 1) << "the previous verdict label is freed";

    // With false, marked controls stay hidden: the "PMinalCzas" button and the clock are absent
    // from the list below.
    bar->RestoreControls(false);
    EXPECT_FALSE(bar->verdictLabel);
    EXPECT_EQ(VisibleChildren(bar), (std::vector<std::string>{"TImage", "PDobrze", "PZle", "PanelInfo"}));

    // This kind still creates a label but leaves it invisible, and the controls are hidden as for
    // other verdicts, so the bar looks blank.
    bar->ShowVerdict(VerdictKind::None);
    ASSERT_TRUE(bar->verdictLabel);
    EXPECT_FALSE(bar->verdictLabel->GetVisible());
    EXPECT_TRUE(VisibleChildren(bar).empty());

    // With true, marked controls come back as well and their marks are cleared, so a later verdict
    // and restore starts afresh.
    bar->RestoreControls(true);
    EXPECT_EQ(VisibleChildren(bar),
              (std::vector<std::string>{"TImage", "PMinalCzas", "PDobrze", "PZle", "CClock", "PanelInfo"}));
    for (int i = 0; i < bar->GetControlCount(); ++i)
        EXPECT_FALSE(ControlPanel::HiddenByForm(bar->GetControl(i)));
}

TEST_F(ControlPanelTest, VerdictTexts)
{
    ControlPanel* bar = Bar(1024, 100);
    bar->SetLayout(widgets::BarLayout::Independent, {false, false, 20, false, false});
    // These three kinds share black and a plain font, unlike the bold green of Correct. Each call
    // replaces the label of the one before, so no restore is needed between them.
    struct {
        VerdictKind kind;
        const char* text;
        TColor color;
    } cases[] = {{VerdictKind::TimeUp, "MINĄŁ CZAS"_a, clBlack}, {VerdictKind::CorrectIt, "PROSZĘ POPRAWIĆ"_a, clBlack},
                 {VerdictKind::WellDone, "PRAWIDŁOWE WYKONANIE"_a, clBlack}};
    for (auto c : cases) {
        bar->ShowVerdict(c.kind);
        ASSERT_TRUE(bar->verdictLabel);
        EXPECT_EQ(bar->verdictLabel->GetText(), c.text);
        EXPECT_EQ(bar->verdictLabel->GetFont()->GetColor(), c.color);
        EXPECT_FALSE(bar->verdictLabel->GetFont()->Bold());
        EXPECT_TRUE(bar->verdictLabel->GetVisible());
    }
    // A number that names no kind changes nothing.
    TLabel* before = bar->verdictLabel.get();
    // An unknown kind must be turned away before the old label is freed; the unchanged pointer
    // shows that it was.
    bar->ShowVerdict(static_cast<VerdictKind>(6));
    EXPECT_EQ(bar->verdictLabel.get(), before);
}

TEST_F(ControlPanelTest, ShowButtonSpeakerAndClockMarks)
{
    ControlPanel* bar = Bar(1024, 100);
    bar->SetLayout(widgets::BarLayout::Supervised, {true, true, 80, true, true});
    // Visibility and mark change together: false hides and marks, true shows and unmarks. The
    // speaker and clock calls below follow the same rule.
    bar->ShowButton(ControlKind::Correct, false);
    EXPECT_FALSE(bar->Button(ControlKind::Correct)->GetVisible());
    EXPECT_TRUE(ControlPanel::HiddenByForm(bar->Button(ControlKind::Correct)));
    bar->ShowButton(ControlKind::Correct, true);
    EXPECT_TRUE(bar->Button(ControlKind::Correct)->GetVisible());
    EXPECT_FALSE(ControlPanel::HiddenByForm(bar->Button(ControlKind::Correct)));
    bar->ShowButton(ControlKind::Next, false);   // not in this layout: nothing happens
    bar->HideSpeaker();
    EXPECT_FALSE(bar->speakerPicture->GetVisible());
    EXPECT_TRUE(ControlPanel::HiddenByForm(bar->speakerPicture.get()));
    bar->ShowSpeaker();
    EXPECT_FALSE(ControlPanel::HiddenByForm(bar->speakerPicture.get()));
    bar->HideClock();
    EXPECT_TRUE(ControlPanel::HiddenByForm(bar->clock.get()));
    bar->ShowClock();
    EXPECT_TRUE(bar->clock->GetVisible());
    EXPECT_FALSE(ControlPanel::HiddenByForm(bar->clock.get()));
    bar->SetClockFraction(0.5f);
    EXPECT_EQ(bar->clock->clockState, 30);
}

TEST_F(ControlPanelTest, ColoursFrameWidthAndCursors)
{
    ControlPanel* bar = Bar(1024, 100);
    bar->SetLayout(widgets::BarLayout::Supervised, {true, true, 80, true, true});
    bar->SetButtonTextColors();
    // The colour has to reach both the control's font and the font of its canvas, which are
    // separate objects. The caption is drawn with the canvas font, so setting just the first would
    // not show.
    EXPECT_EQ(bar->Button(ControlKind::Correct)->GetFont()->GetColor(), clGreen);
    EXPECT_EQ(bar->Button(ControlKind::Wrong)->GetFont()->GetColor(), clRed);
    EXPECT_EQ(bar->Button(ControlKind::TimeUp)->GetFont()->GetColor(), clBlue);
    EXPECT_EQ(bar->Button(ControlKind::Correct)->GetCanvas()->GetFont()->GetColor(), clGreen);
    EXPECT_EQ(bar->Button(ControlKind::TimeUp)->GetCanvas()->GetFont()->GetColor(), clBlue);
    bar->SetButtonColor(clWhite);
    bar->SetFrameWidth(3);
    for (ControlKind k : {ControlKind::Correct, ControlKind::Wrong, ControlKind::TimeUp}) {
        EXPECT_EQ(bar->Button(k)->GetColor(), clWhite);
        EXPECT_EQ(bar->Button(k)->FrameWidth(), 3);
    }
    bar->SetCursorAll(crNone);
    EXPECT_EQ(bar->Cursor, crNone);
    for (int i = 0; i < bar->GetControlCount(); ++i)
        EXPECT_EQ(bar->GetControl(i)->Cursor, crNone);
    EXPECT_EQ(bar->InfoLabel(0)->Cursor, crDefault) << "only the direct children";

    // The supervised bar has no Next button, so its colour needs a bar with the other layout.
    ControlPanel* independent = Bar(1024, 100);
    independent->SetLayout(widgets::BarLayout::Independent, {false, false, 20, true, true});
    independent->SetButtonTextColors();
    EXPECT_EQ(independent->Button(ControlKind::Next)->GetFont()->GetColor(), clBlue);
}

TEST_F(ControlPanelTest, PressedButtonTurnsYellowThenWhite)
{
    ControlPanel* bar = Bar(1024, 100);
    bar->SetLayout(widgets::BarLayout::Supervised, {false, false, 60, true, true});
    ControlButton* b = bar->Button(ControlKind::Wrong);
    // Starting from a colour used nowhere else shows that the release sets white and does not
    // bring back the colour from before the press.
    b->SetColor(clFuchsia);
    b->MouseDown(mbLeft, 0, 5, 5);
    EXPECT_EQ(b->GetColor(), clYellow);
    b->MouseUp(mbLeft, 0, 5, 5);
    EXPECT_EQ(b->GetColor(), clWhite);
}

TEST_F(ControlPanelTest, ClickHandlersByKind)
{
    ControlPanel* bar = Bar(1024, 100);
    bar->SetLayout(widgets::BarLayout::Supervised, {true, true, 80, true, true});
    std::vector<int> calls;
    // Each handler keeps its own number by value and shares the one list by reference, so the list
    // tells which handlers ran and in what order.
    auto handler = [&](int k) { return [&calls, k](TObject*) { calls.push_back(k); }; };
    EXPECT_EQ(bar->SetClickHandler(ControlKind::Correct, handler(0)), bar->Button(ControlKind::Correct));
    EXPECT_EQ(bar->SetClickHandler(ControlKind::Wrong, handler(1)), bar->Button(ControlKind::Wrong));
    EXPECT_EQ(bar->SetClickHandler(ControlKind::TimeUp, handler(2)), bar->Button(ControlKind::TimeUp));
    // Null does not mean that the handler was dropped: the speaker is a picture and not a
    // ControlButton, and the click on it further down does record its 3. For Next, which this
    // layout lacks, and for the unknown kind 9 there is nothing to attach to.
    EXPECT_EQ(bar->SetClickHandler(ControlKind::Speaker, handler(3)), nullptr);
    EXPECT_EQ(bar->SetClickHandler(ControlKind::Next, handler(4)), nullptr);
    EXPECT_EQ(bar->SetClickHandler(static_cast<ControlKind>(9), handler(9)), nullptr);

    // Clicks through the application, at the controls' places on the screen.
    bar->SetButtonColor(clWhite);
    form->Show();
    // The clicks go in another order than the handlers were set, so the expected 1, 3, 0, 2 shows
    // that each click is matched by its place on the screen.
    for (TControl* c : std::vector<TControl*>{bar->Button(ControlKind::Wrong), bar->speakerPicture.get(),
                                             bar->Button(ControlKind::Correct), bar->Button(ControlKind::TimeUp)}) {
        TRect r = c->ScreenBounds();
        backend.PushClick((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
    }
    // The clicks are merely queued until this call; it delivers them all, press and release, which
    // is also why the button is white again afterwards.
    app.ProcessMessages();
    EXPECT_EQ(calls, (std::vector<int>{1, 3, 0, 2}));
    EXPECT_EQ(bar->Button(ControlKind::Wrong)->GetColor(), clWhite);
}

TEST_F(ControlPanelTest, ButtonPaintsFillCaptionAndFrame)
{
    auto* b = new ControlButton(form);
    b->SetBounds(0, 0, 60, 30);
    b->SetColor(clWhite);
    b->SetFrameColor(clRed);
    b->SetFrameWidth(1);
    // An empty caption keeps text out of the way, so that the pixels below show nothing but frame,
    // fill and the blue surface.
    b->SetText("");
    raster::Surface s(60, 30, clBlue);
    b->PaintTo(s);
    EXPECT_EQ(s.colorAt(0, 0), clRed);      // the frame on the outer edge
    EXPECT_EQ(s.colorAt(59, 29), clRed);
    EXPECT_EQ(s.colorAt(1, 1), clBlue);     // between frame and fill: what lies below
    EXPECT_EQ(s.colorAt(3, 3), clWhite);    // the fill from (3, 3)
    EXPECT_EQ(s.colorAt(56, 26), clWhite);
    EXPECT_EQ(s.colorAt(57, 27), clBlue);   // to (width - 3, height - 3)

    // A frame of three pixels covers columns 0 to 2 and so closes the gap seen above: the fill
    // begins at column 3 in both cases.
    b->SetFrameWidth(3);
    b->SetText("X");
    b->GetCanvas()->GetFont()->SetName("Arial");
    b->GetCanvas()->GetFont()->SetSize(14);
    b->GetCanvas()->GetFont()->SetColor(clBlack);
    raster::Surface t(60, 30, clBlue);
    b->PaintTo(t);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(t.colorAt(i, 15), clRed) << i;   // three pixels of frame at the left edge
    EXPECT_EQ(t.colorAt(3, 15), clWhite);
    // Counts dark pixels in a window of 16 x 14 around the middle of the button. The window lies
    // inside the white fill, so low red values there can come just from the black letter; asking
    // for more than ten leaves room for smoothed edges.
    int dark = 0;
    for (int y = 8; y < 22; ++y)
        for (int x = 22; x < 38; ++x)
            dark += GetRValue(t.colorAt(x, y)) < 100;
    EXPECT_GT(dark, 10) << "the caption in the middle";
}

TEST_F(ControlPanelTest, MissingArchiveLeavesIconsEmpty)
{
    ControlPanel* bar = Bar(1024, 100, &missingArchive);
    // A failed open shows in the status and not as an exception. The controls are still created,
    // and the clock gets the same place as with a full archive.
    EXPECT_EQ(bar->archive->status, -1);
    bar->SetLayout(widgets::BarLayout::Supervised, {true, true, 80, true, true});
    ASSERT_TRUE(bar->speakerPicture);
    EXPECT_TRUE(bar->speakerPicture->GetPicture()->Empty());
    ASSERT_TRUE(bar->clock);
    for (int i = 0; i < 8; ++i)
        EXPECT_TRUE(bar->clock->Tile(i)->GetPicture()->Empty());
    EXPECT_EQ(BoundsOf(bar->clock.get()), Bounds(910, 5, 89, 89));
}

TEST_F(ControlPanelTest, ABarWithoutASizeStillBuilds)
{
    ControlPanel* bar = Bar(0, 0);
    bar->SetInfoMode(2);
    bar->SetLayout(widgets::BarLayout::Supervised, {true, true, 80, true, true});
    ASSERT_TRUE(bar->clock);
    EXPECT_EQ(bar->clock->GetWidth(), 0);
    // With a limit of 0 no text fits, so the captions stop growing at their first size, 1.
    EXPECT_EQ(bar->Button(ControlKind::Correct)->GetCanvas()->GetFont()->GetSize(), 1);
    bar->ShowVerdict(VerdictKind::Correct);
    ASSERT_TRUE(bar->verdictLabel);
    // The verdict takes one point off the first size that does not fit: 1 - 1 = 0.
    EXPECT_EQ(bar->verdictLabel->GetFont()->GetSize(), 0);
    bar->RestoreControls(true);
    bar->SetBounds(0, 668, 1024, 100);
    // Building again after the resize gives the usual positions, so nothing from the empty bar is
    // carried over.
    bar->SetLayout(widgets::BarLayout::Supervised, {true, true, 80, true, true});
    EXPECT_EQ(BoundsOf(bar->clock.get()), Bounds(910, 5, 89, 89));
}

TEST_F(ControlPanelTest, ClearingAndFreeingTheBarFreesEverything)
{
    ControlPanel* bar = Bar(1024, 100);
    bar->SetLayout(widgets::BarLayout::Supervised, {true, true, 80, true, true});
    // The tiles belong to the clock's owner, here the bar, so they count too: three buttons, the
    // speaker, the clock and its eight tiles already make 13.
    int before = bar->GetComponentCount();
    EXPECT_GT(before, 10);  // buttons, speaker, clock and its tiles, status panel
    bar->ClearLayout();
    EXPECT_EQ(bar->GetControlCount(), 0);
    // Zero components, and not just zero controls, shows that the tiles went along with the clock.
    EXPECT_EQ(bar->GetComponentCount(), 0);
    EXPECT_FALSE(bar->clock);
    bar->SetLayout(widgets::BarLayout::Independent, {true, true, 40, true, true});
    // Deleted with a layout in place, so the bar itself has to release its children and leave the
    // form's control list.
    delete bar;
    EXPECT_EQ(form->GetControlCount(), 0);
}

} // namespace
