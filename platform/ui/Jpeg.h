#pragma once
// TJPEGImage: a JPEG photograph decoded with libjpeg. A decoding error raises Exception with
// libjpeg's message; its warnings (damaged but still decodable data) are silent, and the part
// of the picture that could be decoded is kept.

#include "platform/ui/Graphic.h"

class TJPEGImage : public TGraphic {
public:
    void LoadFromStream(TStream& stream) override;
    std::unique_ptr<TGraphic> Clone() const override;
};

// Decodes JPEG bytes into `out`; raises Exception on error.
void DecodeJpeg(const unsigned char* bytes, std::size_t size, raster::Surface& out);
