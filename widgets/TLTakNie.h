#pragma once
// TLTakNie: a framed answer label, a text over a cream box with a green border. Its size, place
// and font follow its parent's size. The text is green when it is "TAK" and red otherwise.

#include "platform/ui/Component.h"
#include "platform/ui/Label.h"
#include "platform/ui/Shape.h"

// The green of an affirmative answer label (red 23, green 198, blue 19).
inline constexpr TColor kAnswerYesColor = 0x13C617;

class TLTakNie : public TLabel {
public:
    TLTakNie(TComponent* AOwner, const AnsiString& text);
    ~TLTakNie() override;

    // Box and label settings, the font colour, the label in front, then FitToParent.
    void Setup();
    // Size from the parent's size, then FitFont and Position.
    void FitToParent();
    // top trunc(parent height - height x topFactor), left trunc(parent width - width x leftFactor).
    void Position();
    // Every change of place or size, however it is made, moves the box with the label.
    void SetBounds(int left, int top, int width, int height) override;
    // Shows or hides the label and its box together.
    void SetShown(bool shown);
    void SetLeftFactor(float f) { leftFactor = f; }
    // The largest font size, from height / 2 + 2 down, whose text leaves 7 pixels each side.
    void FitFont();

    ComponentRef<TShape> box;
    float topFactor = 1.5f;
    float leftFactor = 1.5f;
    float widthFactor = 0.1f;
    float heightFactor = 1.0f / 12.0f;
};
