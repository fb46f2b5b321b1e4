#pragma once
// TPicture: holds one graphic (a bitmap or a JPEG image) for an image control. Assigning a
// graphic copies it; Bitmap gives the bitmap, putting an empty one in first when the picture
// holds something else; LoadFromFile picks the kind by the file's extension.

#include <functional>
#include <memory>

#include "platform/ui/Graphic.h"

class TBitmap;

class TPicture : public TPersistent {
public:
    TPicture();
    ~TPicture() override;

    TGraphic* GetGraphic() const { return graphic_.get(); }
    // Copies `g` (null empties the picture).
    void SetGraphic(TGraphic* g);
    TBitmap* GetBitmap() const;
    int GetWidth() const { return graphic_ ? graphic_->GetWidth() : 0; }
    int GetHeight() const { return graphic_ ? graphic_->GetHeight() : 0; }

    Property<TPicture, TGraphic*, &TPicture::GetGraphic, &TPicture::SetGraphic> Graphic{this};
    ReadOnlyProperty<TPicture, int, &TPicture::GetWidth> Width{this};
    ReadOnlyProperty<TPicture, int, &TPicture::GetHeight> Height{this};

    // The bitmap held (an empty one is put in when the picture holds another kind).
    ReadOnlyProperty<TPicture, TBitmap*, &TPicture::GetBitmap> Bitmap{this};

    // Takes ownership of a graphic.
    void SetGraphic(std::unique_ptr<TGraphic> g);
    void Assign(const TPicture* source);
    void Assign(const TGraphic* source) { SetGraphic(const_cast<TGraphic*>(source)); }
    // ".bmp" gives a bitmap, ".jpg" and ".jpeg" a JPEG image (letter case ignored); anything
    // else, or bytes that do not decode, raises Exception.
    void LoadFromFile(const AnsiString& fileName);
    bool Empty() const { return !graphic_ || graphic_->GetEmpty(); }

    // Run after the picture or its graphic changed.
    std::function<void()> OnChange;

private:
    void attach() const;
    mutable std::unique_ptr<TGraphic> graphic_;
};
