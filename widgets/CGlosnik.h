#pragma once
// CGlosnik: the loudspeaker button on the picture area; a click asks for the task's recording
// again. A square panel showing the speaker bitmap of the resource archive, sized and placed in
// proportion to its parent. It reads the bitmap through the archive reader it is handed (the
// scenario's), which outlives it.

#include "platform/ui/Component.h"
#include "platform/ui/Image.h"
#include "platform/ui/Panel.h"
#include "resdat/ResDatFile.h"

#include "platform/text/Cp1250.h"

// The speaker bitmap in the resource archive.
inline constexpr const char* kSpeakerBitmapName = "std\\_głośnik.bmp"_a;

class CGlosnik : public TPanel {
public:
    // Without a reader (null) or without the bitmap the picture stays empty.
    CGlosnik(TComponent* AOwner, RESDATFILE* archive);
    ~CGlosnik() override;

    // Panel and picture settings, the bitmap, the factors, then Place.
    void Setup();
    // SetSide(0), then MoveToFactors.
    void Place();
    // Width and height := side, or trunc(parent width x sizeFactor) when side is 0.
    void SetSide(int side);
    // top := trunc(parent height x topFactor); left := trunc(parent width x leftFactor).
    void MoveToFactors();

    RESDATFILE* archive = nullptr;  // not owned
    ComponentRef<TImage> speakerImage;  // owned by the button's owner, fills the panel
    float topFactor = 0.5f;
    float leftFactor = 0.8f;
    float sizeFactor = 1.0f / 15.0f;
};
