/*
 * Shows a picture, or a plain colour field in its place, inside a frame sized from the parent.
 * Both loading methods first call Free to clear the view, then try the name as a colour, and only
 * after that turn to a file or an archive entry. Sizing runs from FitToParent through SetBounds to
 * placePicture, which fits the picture inside the frame's pen. A click is remembered as 1 in the
 * picture's Tag.
 */
#include "widgets/TMyImage.h"

#include <algorithm>

#include "platform/sys/Files.h"
#include "widgets/ColorNames.h"
#include "widgets/ViewGeometry.h"

TMyImage::TMyImage(TComponent* AOwner) : TWinControl(AOwner)
{
    frame = new TShape(this);
    frame->SetParent(this);
    picture = new TImage(this);
    picture->SetParent(this);
    picture->OnClick = [this](TObject* sender) { OnImageClick(sender); };
    // The parent has to be known before init runs, because FitToParent returns at once without
    // one.
    if (auto* w = dynamic_cast<TWinControl*>(AOwner))
        SetParent(w);
    picture->BringToFront();
    init();
}

TMyImage::~TMyImage() { BeginDestruction(); }

// Without a frame the width is 0, and the picture may then fill the whole view.
int TMyImage::penWidth() const { return frame ? frame->GetPen()->GetWidth() : 0; }

void TMyImage::init()
{
    if (TShape* f = frame.get()) {
        f->SetAlign(alClient);
        f->GetPen()->SetWidth(8);
        f->GetPen()->SetColor(clGreen);
        f->GetBrush()->SetColor(GetColor());
    }
    if (TImage* p = picture.get()) {
        p->SetProportional(true);
        p->SetCenter(true);
        p->SetStretch(false);
        p->SetAutoSize(false);
    }
    topProportion = widgets::kImageTopProportion;
    widthProportion = widgets::kImageWidthProportion;
    FitToParent();
    if (picture)
        picture->Tag = 0;
}

void TMyImage::FitToParent()
{
    TWinControl* parent = GetParent();
    if (!parent)
        return;
    widgets::ImageViewGeometry g =
        widgets::ImageViewFor(parent->GetWidth(), parent->GetHeight(), widthProportion, topProportion);
    // Set before the width, because the resize below calls placePicture, which insets the picture
    // by this pen width.
    if (frame)
        frame->GetPen()->SetWidth(g.frame);
    SetWidth(g.view.width);  // the height with it
    PlaceInParent();
}

void TMyImage::PlaceInParent()
{
    TWinControl* parent = GetParent();
    if (!parent)
        return;
    widgets::ImageViewGeometry g =
        widgets::ImageViewFor(parent->GetWidth(), parent->GetHeight(), widthProportion, topProportion);
    SetTop(g.view.top);
    // Centred by the view's current width, not the computed one: a view 300 wide in a parent 800
    // wide gets the left edge 250.
    SetLeft((parent->GetWidth() - GetWidth()) / 2);
}

void TMyImage::SetBounds(int left, int top, int width, int height)
{
    // A new width also decides the height: asking for 200 x 50 on a view 100 wide gives 200 x 200.
    // With the width unchanged, the height is taken as given.
    if (width != GetWidth())
        height = width;
    TWinControl::SetBounds(left, top, width, height);
    placePicture();
}

void TMyImage::placePicture()
{
    if (TImage* p = picture.get()) {
        const int pen = penWidth();
        // A view of 200 x 200 with a pen of 8 leaves 184 x 184 at (8, 8). A view narrower than two
        // pens gives 0 instead of a negative size.
        p->SetBounds(pen, pen, std::max(0, GetWidth() - 2 * pen), std::max(0, GetHeight() - 2 * pen));
    }
}

// True means that the name was a colour and no picture should be looked for. The fill shows
// because the callers have already hidden the picture through Free.
bool TMyImage::changeColor(const AnsiString& name)
{
    std::optional<TColor> c = widgets::ColorForPictureName(name);
    if (!c)
        return false;
    if (frame)
        frame->GetBrush()->SetColor(*c);
    return true;
}

bool TMyImage::LoadFromFile(const AnsiString& fileName)
{
    TImage* p = picture.get();
    if (!p)
        return false;
    // Cleared before anything can fail, so a failed load does not leave the previous picture on
    // view.
    Free();
    // A colour is recognised by the last component of the path, whatever the system's folder
    // separator is.
    AnsiString colourKey = fileName;
    for (int i = 1; i <= colourKey.Length(); ++i)
        if (colourKey[i] == PathDelim)
            colourKey.SetAt(i, '\\');
    // A colour name returns false as well, though the frame is now filled with it; true is kept
    // for a picture that was loaded.
    if (changeColor(colourKey) || !FileExists(fileName))
        return false;
    try {
        p->GetPicture()->LoadFromFile(fileName);
    } catch (...) {
        // A damaged or unknown file leaves the view as a frame without a picture.
        return false;
    }
    p->BringToFront();
    p->Show();
    return true;
}

LoadResult TMyImage::ShowPhoto(const AnsiString& name, RESDATFILE& archive)
{
    TImage* p = picture.get();
    if (!p)
        return {LoadOutcome::Missing, "no picture control"};
    Free();  // nothing of the picture shown before stays, a colour field neither
    if (changeColor(name))
        return {LoadOutcome::ColourField, {}};
    int index = archive.FindEntry(name);
    if (index < 0)
        return {LoadOutcome::Missing, {}};
    LoadResult r = archive.DecodeJpgEntry(index, p);
    // A failed decode leaves before Show, so the picture stays hidden as Free left it.
    if (!r.Shown())
        return r;
    p->BringToFront();
    p->Show();
    return r;
}

// Empties the view without destroying anything: the frame's fill returns to the control's own
// colour and the picture control is only hidden. The click mark in Tag is left alone.
void TMyImage::Free()
{
    if (frame)
        frame->GetBrush()->SetColor(GetColor());
    if (picture)
        picture->Hide();
}

void TMyImage::OnImageClick(TObject*)
{
    if (picture)
        picture->Tag = 1;
}
