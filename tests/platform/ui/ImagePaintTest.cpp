// The scaling modes of an image as they reach the screen.

#include "UiFixture.h"

#include "platform/render/Painter.h"

using ImagePaintTest = UiTest;

TEST_F(ImagePaintTest, PicturesArePaintedWhereTheirModesPlaceThem)
{
    struct Case {
        bool stretch, proportional, center;
        TRect red;              // where the 20 x 20 red picture lands in the 100 x 50 image
    };
    // The picture is square, so keeping its aspect in 100 x 50 scales it by min(5, 2.5) = 2.5 to
    // 50 x 50; centring then leaves (100 - 50) / 2 = 25 on the left.
    const Case cases[] = {
        {false, false, false, Rect(0, 0, 20, 20)},
        {false, false, true, Bounds(40, 15, 20, 20)},
        {true, false, false, Rect(0, 0, 100, 50)},
        {true, true, true, Bounds(25, 0, 50, 50)},
        {true, true, false, Rect(0, 0, 50, 50)},
    };
    // Without a border and placed at 0, 0, the form's coordinates are also those of the frame, and
    // its white shows wherever the picture does not reach.
    TForm form(nullptr);
    form.BorderStyle = bsNone;
    form.Color = clWhite;
    form.SetBounds(0, 0, 200, 100);
    auto* image = new TImage(&form);
    image->Parent = &form;
    image->SetBounds(50, 30, 100, 50);
    image->Picture->Bitmap->Width = 20;
    image->Picture->Bitmap->Height = 20;
    TCanvas* c = image->Picture->Bitmap->Canvas;
    c->Brush->Color = clRed;
    c->FillRect(Rect(0, 0, 20, 20));
    form.Show();
    // One painter serves all cases, so each change of mode must show in the next frame.
    ScreenPainter painter(*Application, *Screen);
    for (const Case& k : cases) {
        image->Stretch = k.stretch;
        image->Proportional = k.proportional;
        image->Center = k.center;
        raster::Surface frame;
        painter.Paint(frame);
        // Sample just inside and just outside each edge of the expected rectangle.
        TRect r = k.red;
        auto at = [&](int x, int y) { return frame.colorAt(50 + x, 30 + y); };
        EXPECT_EQ(at(r.Left + 1, r.Top + 1), clRed);
        EXPECT_EQ(at(r.Right - 2, r.Bottom - 2), clRed);
        // An edge that meets the image's own border has no outside to sample within the image. For
        // the 50 x 50 centred case the right edge is 75 and is checked at 76, while the bottom, at
        // 50, is skipped.
        if (r.Right < 100) {
            EXPECT_EQ(at(r.Right + 1, r.Top + 1), clWhite);
        }
        if (r.Bottom < 50) {
            EXPECT_EQ(at(r.Left + 1, r.Bottom + 1), clWhite);
        }
        if (r.Left > 0) {
            EXPECT_EQ(at(r.Left - 2, r.Top + 1), clWhite);
        }
    }
}
