#pragma once
// TMyImage: the image view of the task's photograph, a square inside a green frame, centred
// across its parent and sized in proportion to it. When the task's picture names a colour, the
// view shows a plain field of that colour instead.

#include "platform/ui/Component.h"
#include "platform/ui/Image.h"
#include "platform/ui/Property.h"
#include "platform/ui/Shape.h"
#include "resdat/ResDatFile.h"

class TMyImage : public TWinControl {
public:
    explicit TMyImage(TComponent* AOwner);
    ~TMyImage() override;

    // Frame 8 thick filling the control, picture settings, the default proportions,
    // FitToParent, picture Tag 0.
    void init();
    // Frame thickness parent width / 128, side trunc(parent width x widthProportion), then
    // PlaceInParent.
    void FitToParent();
    // top trunc(parent height x topProportion), left (parent width - width) / 2.
    void PlaceInParent();
    // Every change of place or size, however it is made: the control stays square (a new width
    // sets the height with it) and the picture fills the inside of the frame.
    void SetBounds(int left, int top, int width, int height) override;
    void setWidthProportion(float p) { widthProportion = p; }
    void setTopProportion(float p) { topProportion = p; }
    void setParent(TWinControl* parent) { SetParent(parent); }

    // Both loaders clear the view first: what cannot be shown leaves the empty frame, never
    // the picture or colour field shown before.
    // Shows a picture file from disk (the kind by its extension): true when shown. A colour
    // name shows the colour and gives false; so does a missing or undecodable file.
    bool LoadFromFile(const AnsiString& fileName);
    // Shows a JPEG entry of the archive, or the colour field its name stands for; says which,
    // or why nothing is shown (a missing entry, bytes that do not decode: the picture then
    // stays hidden).
    LoadResult ShowPhoto(const AnsiString& name, RESDATFILE& archive);
    // The same as a number: 1 when a picture is shown, 0 otherwise (a colour field included).
    int LoadJpgFromResDat(const AnsiString& name, RESDATFILE& archive) { return ShowPhoto(name, archive).Shown() ? 1 : 0; }
    // Shows the colour field when the name stands for a colour; true if it does.
    bool changeColor(const AnsiString& name);
    // Clears the view: the frame's fill goes back to the control's colour, the picture hides.
    void Free();
    // The picture was clicked: its Tag becomes 1.
    void OnImageClick(TObject* Sender);

    ComponentRef<TImage> picture;
    ComponentRef<TShape> frame;
    float topProportion = 0.125f;
    float widthProportion = 1.0f / 3.0f;

private:
    int penWidth() const;
    void placePicture();
};
