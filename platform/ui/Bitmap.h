#pragma once
// TBitmap: a Windows bitmap (the BMP file format, read by our own reader, BmpReader.h), or a
// blank picture of a given size to draw on through its canvas.

#include <memory>

#include "platform/ui/Graphic.h"

class TBitmap : public TGraphic {
public:
    TBitmap();
    ~TBitmap() override;

    // Raises Exception naming what is wrong when the bytes are not a bitmap the reader takes.
    void LoadFromStream(TStream& stream) override;
    std::unique_ptr<TGraphic> Clone() const override;
    void SetWidth(int w) override;
    void SetHeight(int h) override;

    TCanvas* GetCanvas() const;
    // Draws on the bitmap's pixels.
    ReadOnlyProperty<TBitmap, TCanvas*, &TBitmap::GetCanvas> Canvas{this};

private:
    std::unique_ptr<TCanvas> canvas_;
};
