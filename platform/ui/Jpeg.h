#pragma once
// TJPEGImage: a JPEG photograph decoded with libjpeg. A decoding error raises Exception with
// libjpeg's message; its warnings (damaged but still decodable data) are silent, and the part
// of the picture that could be decoded is kept.

#include <memory>
#include <vector>

#include "platform/ui/Graphic.h"

// The box a picture will be drawn in (0 x 0: anywhere), filled or fitted keeping the aspect.
struct JpegView {
    int width = 0, height = 0;
    bool keepAspect = false;
};

class TJPEGImage : public TGraphic {
public:
    void LoadFromStream(TStream& stream) override;
    std::unique_ptr<TGraphic> Clone() const override;

    // Where the picture will be drawn, told before it is loaded: a box of width x height that
    // it fills, or fits into keeping its aspect (0 x 0: anywhere). A photograph drawn at most
    // half its size each way is decoded at half its size (libjpeg-turbo's fast DCT scaling),
    // keeping its own size as its Width and Height; it is decoded again at its own size when
    // it is drawn larger than that after all.
    void SetLargestShownSize(int width, int height, bool keepAspect = false);
    const raster::Surface& PixelsFor(int width, int height) override;

private:
    std::shared_ptr<const std::vector<unsigned char>> bytes_;   // kept while pixels_ is reduced
    JpegView view_;
};

// The picture's own size and the size it was decoded at.
struct JpegSizes {
    int ownWidth = 0, ownHeight = 0;
    bool reduced = false;   // decoded at half its size
};

// Decodes JPEG bytes into `out`; raises Exception on error. When the view shows the picture at
// most half its own size each way, at half its size.
JpegSizes DecodeJpeg(const unsigned char* bytes, std::size_t size, raster::Surface& out, JpegView view = {});
