/*
 * Computes the boxes of the picture-area widgets and the pause summary from the parent's size and
 * a few factors, keeping no state, so the same size gives the same box.
 */
#include "widgets/ViewGeometry.h"

#include "widgets/Proportion.h"

namespace widgets {

Box SpeakerBox(int PW, int PH, float sizeFactor, float topFactor, float leftFactor)
{
    Box b;
    b.width = b.height = Scale(PW, sizeFactor);
    b.top = Scale(PH, topFactor);
    b.left = Scale(PW, leftFactor);
    return b;
}

ImageViewGeometry ImageViewFor(int PW, int PH, float widthProportion, float topProportion)
{
    ImageViewGeometry g;
    g.frame = PW / 128;
    int side = Scale(PW, widthProportion);
    g.view.width = g.view.height = side;
    g.view.top = Scale(PH, topProportion);
    g.view.left = (PW - side) / 2;
    // With PW 1024 and the default proportion, the frame is 8, the side 341 and the picture 325
    // square at (8, 8).
    g.picture = {g.frame, g.frame, side - 2 * g.frame, side - 2 * g.frame};
    return g;
}

Box AnswerLabelBox(int PW, int PH, float leftFactor, float topFactor, float widthFactor, float heightFactor)
{
    Box b;
    b.width = Scale(PW, widthFactor);
    b.height = Scale(PH, heightFactor);
    // The factor counts box heights up from the bottom edge: PH 600 gives height 50 and top 600 -
    // 75 = 525.
    b.top = Trunc(PH - b.height * static_cast<double>(topFactor));
    b.left = Trunc(PW - b.width * static_cast<double>(leftFactor));
    return b;
}

Box MessageLineBox(int PW, int PH)
{
    Box b;
    b.left = 0;
    b.width = PW;
    b.height = PH / 6;
    b.top = (PH - b.height) / 2;
    return b;
}

Box SummaryPanelBox(int SW, int SH)
{
    return {(SW - kSummaryWidth) / 2, Trunc(SH - kSummaryHeight - SH * 0.13), kSummaryWidth, kSummaryHeight};
}

} // namespace widgets
