// Screenshots of the widgets as the training form uses them, drawn with the sample archive's
// bitmaps and photographs and written as PNGs under the build folder (widgets_screens/), to be
// looked at. Each test also checks a few pixels that show the widget is really there.

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/backend/Png.h"
#include "platform/render/Draw.h"
#include "platform/sys/AppFolder.h"
#include "platform/text/DateTime.h"
#include "platform/ui/Panel.h"
#include "tests/support/TempFolder.h"
#include "tests/widgets/WidgetEnv.h"
#include "widgets/CClock.h"
#include "widgets/CGlosnik.h"
#include "widgets/InfoPanel.h"
#include "widgets/TLInfo.h"
#include "widgets/TLTakNie.h"
#include "widgets/TMyImage.h"
#include "widgets/UntControlPanel.h"

namespace {

// Builds on the widget environment with helpers that paint the screen, save part of it as a
// picture and count pixels. The size is a constructor argument so that a derived fixture can run
// the same helpers on another screen.
class ScreensTest : public WidgetEnv {
protected:
    explicit ScreensTest(int width = 1024, int height = 768) : WidgetEnv(width, height) {}
    void SetUp() override
    {
        WidgetEnv::SetUp();
        // Creates missing parent folders too and accepts a folder that is already there, so
        // repeated runs need no cleanup.
        std::filesystem::create_directories(KWZ_SCREENS_DIR);
    }

    // Paints the whole screen as it stands at the moment of the call, so a test must show its form
    // and set all texts before it.
    raster::Surface Shot()
    {
        ScreenPainter painter(app, screen);
        raster::Surface frame;
        painter.Paint(frame);
        return frame;
    }
    // Writes the part `r` of the screen, enlarged `zoom` times, and returns that part unscaled.
    raster::Surface Save(const std::string& name, const TRect& r, int zoom = 1)
    {
        raster::Surface frame = Shot();
        raster::Surface part(r.Width(), r.Height());
        // Both rectangles have the same size, so this is a plain pixel-for-pixel copy. `r` is in
        // screen coordinates, which is why callers pass ScreenBounds and not BoundsRect.
        raster::Blit(part, {0, 0, r.Width(), r.Height()}, frame, {r.Left, r.Top, r.Right, r.Bottom},
                     raster::Filter::Nearest);
        // Just the written file is enlarged. Pixel counts are made on the unscaled part, so their
        // thresholds don't depend on the zoom.
        raster::Surface out = zoom == 1 ? part : raster::Scaled(part, part.width() * zoom, part.height() * zoom,
                                                                 raster::Filter::Nearest);
        std::string path = std::string(KWZ_SCREENS_DIR) + "/" + name + ".png";
        std::string error;
        // A failed write is reported as a test failure, yet the part is still returned and the
        // pixel checks go on.
        EXPECT_TRUE(WritePng(path, out.width(), out.height(), out.bytes(), out.pitch(), &error)) << error;
        return part;
    }
    // Counts exact matches. Pixels blended at the edges of text or shapes are left out, so the
    // thresholds in the tests are rough bounds and not full areas.
    static int Count(const raster::Surface& s, TColor c)
    {
        int n = 0;
        for (int y = 0; y < s.height(); ++y)
            for (int x = 0; x < s.width(); ++x)
                n += s.colorAt(x, y) == c;
        return n;
    }

    // The control bar as the training form sets it up, at the bottom eighth of the screen.
    ControlPanel* TrainingBar(widgets::BarLayout layout, int infoMode, bool speaker, bool clock)
    {
        auto* bar = new ControlPanel(form, &sampleArchive);
        bar->SetParent(form);
        // On a 768-high client area the bar is 96 high and starts at 672.
        int h = form->GetClientHeight() / 8;
        bar->SetBounds(0, form->GetClientHeight() - h, form->GetClientWidth(), h);
        // The mode is set before SetLayout, because the layout step decides from it whether to
        // build the status panel.
        bar->SetInfoMode(infoMode);
        // Each icon adds 10 to a base of 60 or 20: with both icons 60 + 10 + 10 = 80 for
        // Supervised and 20 + 10 + 10 = 40 for Independent.
        int percent = (layout == widgets::BarLayout::Independent ? 20 : 60) + 10 * (speaker ? 1 : 0) + 10 * (clock ? 1 : 0);
        bar->SetLayout(layout, {speaker, clock, percent, true, true});
        bar->SetInfoText(InfoLine::Module, "Rzeczowniki, wyr.");
        bar->SetButtonTextColors();
        bar->SetButtonColor(clWhite);
        bar->SetFrameWidth(3);
        bar->SetInfoText(InfoLine::WorkTime, "00:04:17");
        bar->SetInfoText(InfoLine::TimeLeft, "00:10:43");
        bar->SetInfoText(InfoLine::Level, "3");
        bar->SetInfoText(InfoLine::LevelNumber, "3");
        bar->SetInfoText(InfoLine::Correct, "7");
        bar->SetInfoText(InfoLine::Wrong, "2");
        bar->SetClockFraction(0.75f);
        // Shown last, once the bar has its layout and texts, so the first screenshot already has
        // everything.
        form->Show();
        return bar;
    }
};

TEST_F(ScreensTest, BarSupervisedWithBothIconsAndAllLines)
{
    ControlPanel* bar = TrainingBar(widgets::BarLayout::Supervised, 2, true, true);
    raster::Surface s = Save("bar_layout11_lines", bar->ScreenBounds());
    EXPECT_GT(Count(s, RGB(131, 168, 209)), 1000) << "the status panel";
    EXPECT_GT(Count(s, clWhite), 3000) << "the white buttons";
    EXPECT_GT(Count(s, clRed), 100) << "the red frames";
}

TEST_F(ScreensTest, BarIndependentWithBothIconsAndTheLevelNumber)
{
    ControlPanel* bar = TrainingBar(widgets::BarLayout::Independent, 1, true, true);
    raster::Surface s = Save("bar_layout2_level", bar->ScreenBounds());
    EXPECT_GT(Count(s, clWhite), 3000);
}

// Repeats the bar pictures at 1280 by 1024, where an eighth of the height is 128 instead of 96.
class WideScreensTest : public ScreensTest {
protected:
    WideScreensTest() : ScreensTest(1280, 1024) {}
};

TEST_F(WideScreensTest, BarLayoutsAtAWiderScreen)
{
    ControlPanel* bar = TrainingBar(widgets::BarLayout::Supervised, 2, true, true);
    Save("bar_layout11_lines_1280", bar->ScreenBounds());
    // The second bar takes the same place on the same form, so the first has to go before it is
    // built.
    delete bar;
    bar = TrainingBar(widgets::BarLayout::Independent, 1, true, true);
    Save("bar_layout2_level_1280", bar->ScreenBounds());
}

TEST_F(ScreensTest, Verdicts)
{
    ControlPanel* bar = TrainingBar(widgets::BarLayout::Supervised, 2, true, true);
    bar->ShowVerdict(VerdictKind::Correct);
    raster::Surface good = Save("verdict_dobrze", bar->ScreenBounds());
    EXPECT_GT(Count(good, clGreen), 500);
    // One verdict replaces another directly; the controls need not be restored in between.
    bar->ShowVerdict(VerdictKind::Wrong);
    raster::Surface bad = Save("verdict_zle", bar->ScreenBounds());
    EXPECT_GT(Count(bad, clRed), 300);
    EXPECT_LT(Count(bad, clWhite), 1200) << "the buttons are hidden (the bevel's highlight is white)";
    bar->ShowVerdict(VerdictKind::CorrectIt);
    Save("verdict_popraw", bar->ScreenBounds());
    // Ends the verdict display before the last picture. The time-up button is then hidden
    // separately.
    bar->RestoreControls(false);
    bar->ShowButton(ControlKind::TimeUp, false);
    Save("bar_after_verdict", bar->ScreenBounds());
}

TEST_F(ScreensTest, SummaryPanel)
{
    auto* p = new InfoPanel(form);
    p->SetParent(form);
    // These counts make 20 answers, so the percentages are whole without any cutting: 60, 25 and
    // 15.
    TRN_RESULTS r = PausedTraining(12, 5, 3);
    p->ShowSummary(r, EncodeTime(0, 15, 0, 0));
    form->Show();
    TRect b = p->ScreenBounds();
    // Leaves a margin of 8 pixels around the panel to show its border against the form. The file
    // is twice as large, the returned part is not.
    raster::Surface s = Save("summary", Rect(b.Left - 8, b.Top - 8, b.Right + 8, b.Bottom + 8), 2);
    EXPECT_GT(Count(s, clBtnFace), 20000);
}

TEST_F(ScreensTest, PaceDialog)
{
    form->Show();
    auto* bar = new ControlPanel(form, &sampleArchive);
    bar->SetParent(form);
    bool shot = false;
    // PaceDialog does not return while the dialog is open, so the picture has to be taken from the
    // feeder, inside the modal loop.
    backend.Feeder = [&](HeadlessBackend& b) {
        if (shot)
            return;
        shot = true;
        TForm* d = app.ActiveModalForm();
        ASSERT_NE(d, nullptr);
        TRect r = d->ScreenBounds();
        Save("pace_dialog", Rect(r.Left - 10, r.Top - 10, r.Right + 10, r.Bottom + 10), 2);
        // Closes the dialog after the shot; without it the call below would not return. Escape
        // keeps the pace of 2.
        b.PushKey(vk::Escape);
    };
    EXPECT_EQ(PaceDialog(bar, 2), 2);
    EXPECT_TRUE(shot);
}

TEST_F(ScreensTest, ClockStates)
{
    RESDATFILE archive(SampleArchive());
    const int side = 128, gap = 16;
    std::vector<CClock*> clocks;
    // The clock state is counted in sixtieths, so 45 is set as the fraction 45 / 60 = 0.75 and
    // must be read back as exactly 45.
    int states[] = {60, 45, 30, 15, 0};
    for (int i = 0; i < 5; ++i) {
        auto* c = new CClock(form, &archive);
        c->SetSize(side);
        // Clocks stand 128 + 16 = 144 apart, at 16, 160, 304, 448 and 592.
        c->SetBounds(gap + i * (side + gap), gap, side, side);
        c->SetFraction(states[i] / 60.0f);
        ASSERT_EQ(c->clockState, states[i]);
        clocks.push_back(c);
    }
    form->SetColor(RGB(133, 170, 211));
    form->Show();
    // The strip covers five clocks with a gap on every side: 5 * 144 + 16 = 736 wide and 128 + 32
    // = 160 high.
    Save("clock_states", Rect(0, 0, 5 * (side + gap) + gap, side + 2 * gap));
    for (int i = 0; i < 5; ++i) {
        TRect r = clocks[i]->ScreenBounds();
        raster::Surface s = Save("clock_" + std::to_string(states[i]), r);
        // The full face is mostly red, the empty one has none of that red.
        int red = 0;
        for (int y = 0; y < s.height(); ++y)
            for (int x = 0; x < s.width(); ++x) {
                TColor c = s.colorAt(x, y);
                // The face has many shades, so a range of red is counted here instead of one exact
                // colour.
                red += GetRValue(c) > 180 && GetGValue(c) < 90 && GetBValue(c) < 90;
            }
        // Of 16384 pixels the full clock needs more than 4096 red ones and the empty clock fewer
        // than 327. The states between are saved for viewing without a count.
        if (states[i] == 60) {
            EXPECT_GT(red, side * side / 4);
        } else if (states[i] == 0) {
            EXPECT_LT(red, side * side / 50);
        }
    }
}

TEST_F(ScreensTest, PictureAreaWithPhotoLabelsAndSpeaker)
{
    TempFolder tmp;
    LinkFile(KWZ_SAMPLE_DAT, tmp.Path() / "kwz_Nomiga.dat");
    // Points the application folder at a temporary one that holds the sample archive under the
    // name linked above.
    SetApplicationFolder(tmp.Ansi());
    RESDATFILE archive(SampleArchive());

    auto* area = new TPanel(form);
    area->SetParent(form);
    area->SetBevelOuter(bvNone);
    area->SetColor(clWhite);
    // Leaves the bottom 96 pixels free for the control bar, which TrainingBar puts there.
    area->SetBounds(0, 0, 1024, 768 - 96);
    auto* view = new TMyImage(area);
    view->SetColor(clWhite);
    view->init();
    ASSERT_EQ(view->LoadJpgFromResDat("fot\\ananas.jpg", archive), 1);
    auto* caption = new TLInfo(area);
    caption->GetFont()->SetName("Arial");
    caption->GetFont()->SetSize(40);
    caption->GetFont()->SetColor(clNavy);
    caption->SetText("ANANAS");
    caption->Fit();
    // Must follow Fit, which places the line at mid-height. The caption goes 10 pixels below the
    // picture: 84 + 341 + 10 = 435.
    caption->SetTop(view->GetTop() + view->GetHeight() + 10);
    auto* timeUp = new TLTakNie(area, "MINĄŁ CZAS"_a);
    timeUp->SetLeftFactor(2.8f);
    timeUp->FitToParent();
    auto* yes = new TLTakNie(area, "TAK");
    auto* no = new TLTakNie(area, "ŹLE"_a);
    no->SetLeftFactor(4.1f);
    no->FitToParent();
    (void)yes;
    auto* speaker = new CGlosnik(area, &sampleArchive);
    speaker->SetTop(view->GetTop());
    // Also shows the form, so the area built above becomes visible for the screenshot.
    TrainingBar(widgets::BarLayout::Supervised, 2, true, true);
    raster::Surface s = Save("picture_area", Rect(0, 0, 1024, 768));
    // Four sides of the frame, 8 wide and about 333 long without counting corners twice, give some
    // 10600 pixels; 9600 leaves room for differences in drawing.
    EXPECT_GT(Count(s, clGreen), 4 * 8 * 300) << "the frame, 8 wide";
    // Three pixels in lies within the left side of the frame, and 170 is half of its height of
    // 341.
    EXPECT_EQ(s.colorAt(view->GetLeft() + 3, view->GetTop() + 170), clGreen);

    // A colour name instead of a photograph.
    view->Free();
    EXPECT_EQ(view->LoadJpgFromResDat("kolory\\pomarańczowy.jpg"_a, archive), 0);
    caption->SetText("POMARAŃCZOWY"_a);
    raster::Surface c = Save("picture_area_colour", Rect(0, 0, 1024, 768 - 96));
    // The middle of the view now shows the frame's brush, which proves that the earlier photograph
    // no longer covers it.
    EXPECT_EQ(c.colorAt(512, view->GetTop() + 170), RGB(255, 152, 26));
    // The application folder is set outside the fixture and would outlast this test, so it is
    // changed back before `tmp` goes out of scope.
    SetApplicationFolder(AnsiString());
}

} // namespace
