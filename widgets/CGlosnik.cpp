/*
 * Shows a picture on a square panel whose side and position follow the parent's size. Construction
 * creates the image, attaches the panel to a windowed owner and then runs Setup, which ends by
 * placing the panel. Nothing here reacts to a resized parent; Place has to be called again.
 */
#include "widgets/CGlosnik.h"

#include "platform/text/Cp1250.h"
#include "widgets/ViewGeometry.h"

CGlosnik::CGlosnik(TComponent* AOwner, RESDATFILE* reader) : TPanel(AOwner), archive(reader)
{
    speakerImage = new TImage(AOwner ? AOwner : this);
    if (auto* w = dynamic_cast<TWinControl*>(AOwner))
        SetParent(w);
    Setup();
}

CGlosnik::~CGlosnik()
{
    BeginDestruction();
    // The picture lies on the panel and goes with it (the parent frees its children).
}

void CGlosnik::Setup()
{
    SetParentColor(true);
    SetBevelOuter(bvNone);
    SetText(AnsiString());
    if (TImage* image = speakerImage.get()) {
        image->SetParent(this);
        image->SetAlign(alClient);
        image->SetStretch(true);
        image->SetProportional(true);
        image->OnClick = OnClick;
        // A missing archive or bitmap leaves the picture empty.
        if (archive)
            archive->LoadBmp(kSpeakerBitmapName, image, false);
    }
    // Set before Place, which reads them. Setup overwrites changed factors, so after changing one
    // call Place alone.
    sizeFactor = widgets::kSpeakerSizeFactor;
    topFactor = widgets::kSpeakerTopFactor;
    leftFactor = widgets::kSpeakerLeftFactor;
    Place();
}

void CGlosnik::Place()
{
    SetSide(0);
    MoveToFactors();
}

void CGlosnik::SetSide(int side)
{
    if (side == 0) {
        // Without a parent there is nothing to measure, so the panel keeps its bounds; an explicit
        // side works without one.
        if (!GetParent())
            return;
        side = widgets::SpeakerBox(GetParent()->GetWidth(), GetParent()->GetHeight(), sizeFactor).width;
    }
    SetBounds(GetLeft(), GetTop(), side, side);
}

void CGlosnik::MoveToFactors()
{
    if (!GetParent())
        return;
    widgets::Box b = widgets::SpeakerBox(GetParent()->GetWidth(), GetParent()->GetHeight(), sizeFactor, topFactor,
                                         leftFactor);
    // Only the position comes from the box; the size stays as SetSide left it.
    SetBounds(b.left, b.top, GetWidth(), GetHeight());
}
