/*
 * Keeps a text label and a separate shape behind it together as one answer field. Setup styles
 * both and calls FitToParent, which sets the size, then the font, then the place; the font depends
 * on the label's size and the place on its width and height. The SetBounds override passes each
 * move on to the box.
 */
#include "widgets/TLTakNie.h"

#include "widgets/FontFit.h"
#include "widgets/Proportion.h"
#include "widgets/ViewGeometry.h"

TLTakNie::TLTakNie(TComponent* AOwner, const AnsiString& text) : TLabel(AOwner)
{
    SetText(text);
    box = new TShape(AOwner ? AOwner : this);
    if (auto* w = dynamic_cast<TWinControl*>(AOwner)) {
        SetParent(w);
        box->SetParent(w);
    }
    // The factors must be in place before Setup, which already lays the label out with them.
    topFactor = widgets::kAnswerTopFactor;
    leftFactor = widgets::kAnswerLeftFactor;
    widthFactor = widgets::kAnswerWidthFactor;
    heightFactor = widgets::kAnswerHeightFactor;
    Setup();
}

TLTakNie::~TLTakNie()
{
    BeginDestruction();
    // The box belongs to the label's owner but has no use without the label.
    delete box.get();
}

void TLTakNie::Setup()
{
    if (TShape* b = box.get()) {
        b->GetPen()->SetWidth(3);
        b->GetPen()->SetColor(clGreen);
        b->GetBrush()->SetColor(clCream);
    }
    SetAutoSize(false);
    SetTransparent(true);
    SetAlignment(taCenter);
    SetLayout(tlCenter);
    // The colour is chosen from the text at this moment, so a text changed later keeps the old
    // colour until Setup runs again.
    GetFont()->SetColor(GetText() == "TAK" ? kAnswerYesColor : clRed);
    // The box has a fill of its own and would cover the text if it lay in front.
    BringToFront();
    FitToParent();
}

void TLTakNie::FitToParent()
{
    TWinControl* parent = GetParent();
    if (!parent)
        return;
    widgets::Box b = widgets::AnswerLabelBox(parent->GetWidth(), parent->GetHeight(), leftFactor, topFactor,
                                             widthFactor, heightFactor);
    SetWidth(b.width);
    SetHeight(b.height);
    FitFont();
    Position();
}

void TLTakNie::Position()
{
    TWinControl* parent = GetParent();
    if (!parent)
        return;
    // The place follows the label's current size.
    SetTop(widgets::Trunc(parent->GetHeight() - GetHeight() * static_cast<double>(topFactor)));
    SetLeft(widgets::Trunc(parent->GetWidth() - GetWidth() * static_cast<double>(leftFactor)));
}

void TLTakNie::SetBounds(int left, int top, int width, int height)
{
    TLabel::SetBounds(left, top, width, height);
    // The box does not exist yet when the constructor sets the text, so a resize at that point
    // must skip it. The box takes the label's resulting bounds, not the arguments.
    if (TShape* b = box.get())
        b->SetBounds(GetLeft(), GetTop(), GetWidth(), GetHeight());
}

void TLTakNie::SetShown(bool shown)
{
    SetVisible(shown);
    if (box)
        box->SetVisible(shown);
}

void TLTakNie::FitFont()
{
    GetFont()->SetSize(widgets::AnswerLabelStartSize(GetHeight()));
    // A temporary label sized to the text measures it, as the label itself does not size.
    auto* probe = new TLabel(GetOwner());
    probe->GetFont()->Assign(*GetFont());
    probe->SetText(GetText());
    // With 7 pixels kept free on each side, a label 100 wide has 86 for its text.
    int room = widgets::AnswerLabelTextRoom(GetWidth());
    int size = widgets::FitFramedLabelSize(
        [probe](int points) {
            probe->GetFont()->SetSize(points);
            return raster::TextSize{probe->GetWidth(), probe->GetHeight()};
        },
        GetFont()->GetSize(), room);
    GetFont()->SetSize(size);
    delete probe;
}
