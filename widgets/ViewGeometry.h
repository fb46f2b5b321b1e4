#pragma once
// Geometry of the widgets on the training form's picture area and of the pause summary: each
// sizes and places itself in proportion to its parent (PW x PH), so that a resize of the form
// only has to call their resize operations.

#include "widgets/BarGeometry.h"

namespace widgets {

// The speaker button: side trunc(PW x sizeFactor), top trunc(PH x topFactor), left
// trunc(PW x leftFactor).
inline constexpr float kSpeakerSizeFactor = 1.0f / 15.0f;
inline constexpr float kSpeakerTopFactor = 0.5f;
inline constexpr float kSpeakerLeftFactor = 0.8f;
Box SpeakerBox(int PW, int PH, float sizeFactor = kSpeakerSizeFactor, float topFactor = kSpeakerTopFactor,
               float leftFactor = kSpeakerLeftFactor);

// The image view: a square of side trunc(PW x widthProportion) at top trunc(PH x
// topProportion), centred across; its frame is PW / 128 thick and the picture lies inside the
// frame.
inline constexpr float kImageTopProportion = 0.125f;
inline constexpr float kImageWidthProportion = 1.0f / 3.0f;
struct ImageViewGeometry {
    Box view;      // in the parent
    int frame = 0; // pen width of the frame
    Box picture;   // inside the view
};
ImageViewGeometry ImageViewFor(int PW, int PH, float widthProportion = kImageWidthProportion,
                               float topProportion = kImageTopProportion);

// A framed answer label: width trunc(PW x widthFactor), height trunc(PH x heightFactor), top
// trunc(PH - height x topFactor), left trunc(PW - width x leftFactor).
inline constexpr float kAnswerTopFactor = 1.5f;
inline constexpr float kAnswerLeftFactor = 1.5f;
inline constexpr float kAnswerWidthFactor = 0.1f;
inline constexpr float kAnswerHeightFactor = 1.0f / 12.0f;
Box AnswerLabelBox(int PW, int PH, float leftFactor = kAnswerLeftFactor, float topFactor = kAnswerTopFactor,
                   float widthFactor = kAnswerWidthFactor, float heightFactor = kAnswerHeightFactor);
// The size its font is fitted from: height / 2 + 2; the text must end up at most width - 14 wide.
inline int AnswerLabelStartSize(int height) { return height / 2 + 2; }
inline int AnswerLabelTextRoom(int width) { return width - 14; }

// A message line: the full width, a sixth of the height, centred vertically.
Box MessageLineBox(int PW, int PH);

// The pause summary: 457 x 230, centred across the screen, its top at
// trunc(SH - 230 - SH x 0.13).
inline constexpr int kSummaryWidth = 457;
inline constexpr int kSummaryHeight = 230;
Box SummaryPanelBox(int SW, int SH);

} // namespace widgets
