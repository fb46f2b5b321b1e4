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
    if (auto* w = dynamic_cast<TWinControl*>(AOwner))
        SetParent(w);
    picture->BringToFront();
    init();
}

TMyImage::~TMyImage() { BeginDestruction(); }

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
    resize();
    if (picture)
        picture->Tag = 0;
}

void TMyImage::resize()
{
    TWinControl* parent = GetParent();
    if (!parent)
        return;
    widgets::ImageViewGeometry g =
        widgets::ImageViewFor(parent->GetWidth(), parent->GetHeight(), widthProportion, topProportion);
    if (frame)
        frame->GetPen()->SetWidth(g.frame);
    setWidth(g.view.width);  // the height with it
    setPosition();
}

void TMyImage::setPosition()
{
    TWinControl* parent = GetParent();
    if (!parent)
        return;
    widgets::ImageViewGeometry g =
        widgets::ImageViewFor(parent->GetWidth(), parent->GetHeight(), widthProportion, topProportion);
    setTop(g.view.top);
    setLeft((parent->GetWidth() - getWidth()) / 2);
}

void TMyImage::setTop(int v)
{
    TControl::SetTop(v);
    if (picture)
        picture->SetTop(penWidth());
}

void TMyImage::setLeft(int v)
{
    TControl::SetLeft(v);
    if (picture)
        picture->SetLeft(penWidth());
}

void TMyImage::setWidth(int v)
{
    TControl::SetWidth(v);
    if (picture)
        picture->SetWidth(std::max(0, v - 2 * penWidth()));
    setHeight(v);
}

void TMyImage::setHeight(int v)
{
    TControl::SetHeight(v);
    if (picture)
        picture->SetHeight(std::max(0, v - 2 * penWidth()));
}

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
    Free();
    // A colour is recognised by the last component of the path, whatever the system's folder
    // separator is.
    AnsiString colourKey = fileName;
    for (int i = 1; i <= colourKey.Length(); ++i)
        if (colourKey[i] == PathDelim)
            colourKey.SetAt(i, '\\');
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

int TMyImage::LoadJpgFromResDat(const AnsiString& name, RESDATFILE& archive)
{
    TImage* p = picture.get();
    if (!p)
        return 0;
    Free();  // nothing of the picture shown before stays, a colour field neither
    if (changeColor(name))
        return 0;
    int index = archive.FindEntry(name);
    if (index < 0)
        return 0;
    try {
        archive.LoadJpgEntry(index, p);
        p->BringToFront();
    } catch (...) {
        return 0;
    }
    p->Show();
    return 1;
}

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
