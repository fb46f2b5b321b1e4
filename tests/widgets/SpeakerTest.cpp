/*
 * Tests a speaker button made of a panel and a picture that fills it. The panel takes its place
 * and size from the parent's size, and the picture gets its bitmap from the archive reader passed
 * to the constructor. Because the picture covers the panel, it receives the clicks and needs the
 * handler itself.
 */
#include <gtest/gtest.h>

#include "platform/ui/Panel.h"
#include "tests/widgets/WidgetEnv.h"
#include "widgets/CGlosnik.h"

namespace {

// The speaker button reads its bitmap through the reader it is handed.
class SpeakerTest : public WidgetEnv {
protected:
    void SetUp() override
    {
        WidgetEnv::SetUp();
        area = NewArea();
    }
    TPanel* area = nullptr;
};

TEST_F(SpeakerTest, PlacedAndSizedByItsParent)
{
    auto* speaker = new CGlosnik(area, &sampleArchive);
    EXPECT_EQ(speaker->ClassName(), "CGlosnik");
    EXPECT_EQ(speaker->GetParent(), area);
    // Left is 0.8 * 1024 = 819, top is half of 768, and the side is 1024 / 15 = 68.
    EXPECT_EQ(speaker->BoundsRect(), Bounds(819, 384, 68, 68));
    EXPECT_EQ(speaker->archive, &sampleArchive);
    ASSERT_TRUE(speaker->speakerImage);
    TImage* image = speaker->speakerImage.get();
    EXPECT_EQ(image->GetParent(), speaker);
    // The area owns the picture, while the speaker panel is its parent and displays it.
    EXPECT_EQ(image->GetOwner(), area);
    EXPECT_EQ(image->GetAlign(), alClient);
    EXPECT_TRUE(image->GetProportional());
    EXPECT_FALSE(image->GetPicture()->Empty());
    EXPECT_EQ(image->BoundsRect(), Bounds(0, 0, 68, 68));
    EXPECT_TRUE(speaker->GetParentColor());
    EXPECT_EQ(speaker->GetBevelOuter(), bvNone);

    area->SetBounds(0, 0, 1280, 884);
    // A resized parent takes effect on this call: left 0.8 * 1280 = 1024, top 884 / 2 = 442, side
    // 1280 / 15 = 85. The side follows the width, not the height.
    speaker->Place();
    EXPECT_EQ(speaker->BoundsRect(), Bounds(1024, 442, 85, 85));
    speaker->SetSide(40);
    EXPECT_EQ(speaker->GetWidth(), 40);
    EXPECT_EQ(speaker->GetHeight(), 40);
}

TEST_F(SpeakerTest, AClickOnThePictureReachesTheHandler)
{
    auto* speaker = new CGlosnik(area, &sampleArchive);
    int clicks = 0;
    // As the training form sets it: on the panel and on its picture.
    speaker->OnClick = [&](TObject*) { ++clicks; };
    speaker->speakerImage->OnClick = speaker->OnClick;
    form->Show();
    EXPECT_EQ(app.ControlAt(819 + 34, 384 + 34), speaker->speakerImage.get()) << "the picture covers the panel";
    backend.PushClick(819 + 34, 384 + 34);
    app.ProcessMessages();
    // Both controls carry the same handler, but a click goes to the topmost one and so counts
    // once.
    EXPECT_EQ(clicks, 1);
}

TEST_F(SpeakerTest, WithoutAnArchiveThePictureStaysEmpty)
{
    auto* speaker = new CGlosnik(area, &missingArchive);
    // A missing bitmap is not an error: the picture control still exists, keeps its size and takes
    // clicks.
    EXPECT_TRUE(speaker->speakerImage->GetPicture()->Empty());
    EXPECT_EQ(speaker->BoundsRect(), Bounds(819, 384, 68, 68));
    int clicks = 0;
    speaker->speakerImage->OnClick = [&](TObject*) { ++clicks; };
    form->Show();
    // The point lies inside the button, which spans 819 to 887 across and 384 to 452 down.
    backend.PushClick(830, 400);
    app.ProcessMessages();
    EXPECT_EQ(clicks, 1);
}

} // namespace
