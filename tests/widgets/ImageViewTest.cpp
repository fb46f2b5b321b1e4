/*
 * Exercises a square picture view inside a coloured frame: its geometry on a 1024 by 768 area,
 * loading photographs from an archive or a disk file, and the colour field shown in place of some
 * names. Each test builds the view on a fresh area from the fixture and then reads its frame and
 * picture back directly. The load calls report 1 or true for a displayed photograph, so a colour
 * field and a failure look alike there, and ShowPhoto is what separates them. Clicks are simulated
 * through the backend queue and take effect when messages are processed.
 */
#include <gtest/gtest.h>

#include "platform/ui/Panel.h"
#include "tests/support/TempFolder.h"
#include "tests/widgets/WidgetEnv.h"
#include "tools/resdat/ArchiveWriter.h"
#include "widgets/TMyImage.h"

namespace {

class ImageViewTest : public WidgetEnv {
protected:
    // The base SetUp runs first, since NewArea is a helper of the same environment. White is set
    // so that the area has a known colour.
    void SetUp() override
    {
        WidgetEnv::SetUp();
        area = NewArea();
        area->SetColor(clWhite);
    }
    TPanel* area = nullptr;
    // googletest builds a new fixture object for each test, so every test starts with its own
    // reader.
    RESDATFILE archive{SampleArchive()};
};

TEST_F(ImageViewTest, SquareInAGreenFrameCentredAcross)
{
    auto* view = new TMyImage(area);
    EXPECT_EQ(view->ClassName(), "TMyImage");
    EXPECT_EQ(view->GetParent(), area);
    // On the 1024 by 768 area the side is 341, a third of the width, the top is 96 = 0.125 * 768,
    // and the left edge is (1024 - 341) / 2 = 341.
    EXPECT_EQ(view->BoundsRect(), Bounds(341, 96, 341, 341));
    EXPECT_EQ(view->GetTop(), 96);
    EXPECT_EQ(view->GetLeft(), 341);
    EXPECT_EQ(view->Width(), 341);
    EXPECT_EQ(view->frame->GetPen()->GetWidth(), 8);
    EXPECT_EQ(view->frame->GetPen()->GetColor(), clGreen);
    EXPECT_EQ(view->frame->BoundsRect(), Bounds(0, 0, 341, 341));
    // The picture is inset by the pen width on each side: 341 - 2 * 8 = 325. A wider pen must
    // shrink the picture, or the photograph would cover the frame.
    EXPECT_EQ(view->picture->BoundsRect(), Bounds(8, 8, 325, 325));
    EXPECT_TRUE(view->picture->GetProportional());
    EXPECT_TRUE(view->picture->GetCenter());
    EXPECT_FALSE(view->picture->GetStretch());
    EXPECT_EQ(view->picture->Tag, 0);
    EXPECT_EQ(view->topProportion, 0.125f);

    // Published position and size go through the operations: the picture stays inset.
    view->Width = 200;
    // Setting the width alone changes the height too, because the view stays square. The inset is
    // still 8, so the picture is 200 - 16 = 184.
    EXPECT_EQ(view->GetHeight(), 200);
    EXPECT_EQ(view->picture->BoundsRect(), Bounds(8, 8, 184, 184));
    view->Top = 10;
    EXPECT_EQ(view->GetTop(), 10);

    view->setWidthProportion(0.5f);
    view->setTopProportion(0.25f);
    area->SetBounds(0, 0, 1280, 896);
    // New proportions and a resized parent are applied by this call. Side 0.5 * 1280 = 640, top
    // 0.25 * 896 = 224, left (1280 - 640) / 2 = 320. The pen grows from 8 to 10 in step with the
    // parent's width (1024 / 128, 1280 / 128), and the picture becomes 640 - 20 = 620.
    view->FitToParent();
    EXPECT_EQ(view->BoundsRect(), Bounds(320, 224, 640, 640));
    EXPECT_EQ(view->frame->GetPen()->GetWidth(), 10);
    EXPECT_EQ(view->picture->BoundsRect(), Bounds(10, 10, 620, 620));
}

TEST_F(ImageViewTest, PhotographFromTheArchive)
{
    auto* view = new TMyImage(area);
    EXPECT_EQ(view->LoadJpgFromResDat("fot\\ananas.jpg", archive), 1);
    EXPECT_TRUE(view->picture->GetVisible());
    EXPECT_EQ(view->picture->GetPicture()->GetWidth(), 640);
    // The previous load left a picture visible, so this shows that a missing entry hides the old
    // photograph instead of leaving it under the new name.
    EXPECT_EQ(view->LoadJpgFromResDat("fot\\nie_ma_takiego.jpg", archive), 0);
    EXPECT_FALSE(view->picture->GetVisible());
}

TEST_F(ImageViewTest, ColourNamesShowAFieldAndRespectCase)
{
    auto* view = new TMyImage(area);
    // White becomes the brush colour the frame falls back to once a colour field is cleared.
    view->SetColor(clWhite);
    view->init();
    // The result is 0 although something is shown, because 1 stands for a photograph. Callers
    // can't read 0 as an error.
    EXPECT_EQ(view->LoadJpgFromResDat("kolory\\czerwony.jpg", archive), 0);
    EXPECT_EQ(view->frame->GetBrush()->GetColor(), RGB(230, 0, 0));
    EXPECT_FALSE(view->picture->GetVisible());
    EXPECT_TRUE(view->changeColor("czerwony"));
    EXPECT_FALSE(view->changeColor("Czerwony.jpg"));
    // The path needs no existing file: the base name without folder and extension picks the
    // colour, the field is painted, and the result is still false.
    EXPECT_FALSE(view->LoadFromFile("x\\zielony.jpg"));
    EXPECT_EQ(view->frame->GetBrush()->GetColor(), RGB(88, 191, 13));
    // A capital C is no colour: the name is looked up, missing here, and the colour field shown
    // before gives way to the empty frame.
    EXPECT_EQ(view->LoadJpgFromResDat("kolory\\Czerwony.jpg", archive), 0);
    EXPECT_EQ(view->frame->GetBrush()->GetColor(), clWhite);

    // Unlike the VCL method of that name, Free here does not destroy the object. The pointer stays
    // valid, as the checks after it rely on.
    view->Free();
    EXPECT_EQ(view->frame->GetBrush()->GetColor(), clWhite);
    EXPECT_FALSE(view->picture->GetVisible());
    EXPECT_EQ(view->GetParent(), area) << "Free clears the view only";
}

TEST_F(ImageViewTest, DamagedPicturesLeaveTheFrameOnly)
{
    TempFolder tmp;
    std::string jpeg = EntryBytes("fot\\ananas.jpg");
    // Guards the cut that follows: with more than 1000 bytes, keeping 200 is certain to lose most
    // of the image.
    ASSERT_GT(jpeg.size(), 1000u);
    std::string cut = jpeg.substr(0, 200);
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before the reader below uses it.
    std::ofstream((tmp.Path() / "a.dat").string(), std::ios::binary)
        << ArchiveBytes({MemoryMember("fot\\zepsuty.jpg", "\xFF\xD8 garbage"), MemoryMember("fot\\ucięty.jpg"_a, cut),
                         MemoryMember("fot\\dobry.jpg", jpeg)});
    RESDATFILE damaged(Utf8ToAnsi((tmp.Path() / "a.dat").string()));
    auto* view = new TMyImage(area);
    EXPECT_EQ(view->LoadJpgFromResDat("fot\\zepsuty.jpg", damaged), 0);
    EXPECT_FALSE(view->picture->GetVisible());
    // This entry starts as a real JPEG and breaks off after 200 bytes, whereas the one before has
    // just the two-byte start marker followed by text. Both must count as failures, not as partly
    // drawn pictures.
    EXPECT_EQ(view->LoadJpgFromResDat("fot\\ucięty.jpg"_a, damaged), 0);
    EXPECT_FALSE(view->picture->GetVisible());
    // Archive entries are found regardless of case, in contrast to colour names, which must match
    // exactly.
    EXPECT_EQ(view->LoadJpgFromResDat("FOT\\DOBRY.JPG", damaged), 1);
    EXPECT_TRUE(view->picture->GetVisible());

    // What the view found, which the number 0 does not tell apart.
    const std::pair<AnsiString, LoadOutcome> found[] = {
        {"fot\\dobry.jpg", LoadOutcome::Shown},
        {"kolory\\czerwony.jpg", LoadOutcome::ColourField},
        {"fot\\brak.jpg", LoadOutcome::Missing},
        {"fot\\zepsuty.jpg", LoadOutcome::Undecodable},
    };
    // The good photograph comes first, so the picture is visible when the colour field is
    // requested and has to be hidden by it.
    for (const auto& [name, outcome] : found) {
        LoadResult r = view->ShowPhoto(name, damaged);
        EXPECT_EQ(r.outcome, outcome) << name.c_str();
        // A colour field is not a failure even though the numeric result for it is 0.
        EXPECT_EQ(r.Failed(), outcome == LoadOutcome::Missing || outcome == LoadOutcome::Undecodable) << name.c_str();
        EXPECT_EQ(view->picture->GetVisible(), outcome == LoadOutcome::Shown) << name.c_str();
    }
    // Pos counts from 1 and gives 0 when nothing is found, so 1 means the message begins with this
    // prefix.
    EXPECT_EQ(view->ShowPhoto("fot\\zepsuty.jpg", damaged).message.Pos("JPEG error: "), 1);
}

TEST_F(ImageViewTest, PictureFromAFile)
{
    TempFolder tmp;
    std::string jpeg = EntryBytes("fot\\ananas.jpg");
    std::ofstream((tmp.Path() / "ananas.jpg").string(), std::ios::binary) << jpeg;
    std::ofstream((tmp.Path() / "zepsuty.jpg").string(), std::ios::binary) << "garbage";
    // Holds a valid photograph on purpose: when loading it gives false, the reason is the colour
    // name and not a decoding error.
    std::ofstream((tmp.Path() / "czerwony.jpg").string(), std::ios::binary) << jpeg;
    auto* view = new TMyImage(area);
    EXPECT_TRUE(view->LoadFromFile(Utf8ToAnsi((tmp.Path() / "ananas.jpg").string())));
    EXPECT_TRUE(view->picture->GetVisible());
    EXPECT_EQ(view->picture->GetPicture()->GetWidth(), 640);
    EXPECT_FALSE(view->LoadFromFile(Utf8ToAnsi((tmp.Path() / "brak.jpg").string())));
    EXPECT_FALSE(view->picture->GetVisible());
    EXPECT_FALSE(view->LoadFromFile(Utf8ToAnsi((tmp.Path() / "zepsuty.jpg").string())));
    EXPECT_FALSE(view->picture->GetVisible());
    // An existing file whose name is a colour shows the colour.
    EXPECT_FALSE(view->LoadFromFile(Utf8ToAnsi((tmp.Path() / "czerwony.jpg").string())));
    EXPECT_EQ(view->frame->GetBrush()->GetColor(), RGB(230, 0, 0));
}

TEST_F(ImageViewTest, AClickMarksThePicture)
{
    auto* view = new TMyImage(area);
    ASSERT_EQ(view->LoadJpgFromResDat("fot\\ananas.jpg", archive), 1);
    form->Show();
    // The point is the middle of the view: 341 + 170 = 511 across and 96 + 170 = 266 down. The
    // form has to be shown first for the click to find the picture.
    backend.PushClick(512, 266);
    // PushClick queues the event; the click handler that sets Tag to 1 runs while messages are
    // processed.
    app.ProcessMessages();
    EXPECT_EQ(view->picture->Tag, 1);
    // The mark survives until init puts Tag back to 0.
    view->init();
    EXPECT_EQ(view->picture->Tag, 0);
}

} // namespace
