// JPEG photographs on arbitrary bytes: the input is a picture entry of an archive, loaded into an
// image control as the task picture is (LoadJpgEntry, which gives 0 for bytes libjpeg cannot
// decode and raises nothing), then painted the ways image controls show pictures.

#include <cstdint>
#include <string>

#include "fuzz/FuzzSupport.h"
#include "fuzz/PictureView.h"
#include "resdat/ResDatFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static fuzz::MemoryFile file;
    fuzz::TheWorld();
    file.Set(fuzz::ArchiveOf({{"v:\\kot.jpg", std::string(reinterpret_cast<const char*>(data), size)}}));
    RESDATFILE reader(file.Path());
    int index = reader.FindEntry("V:\\KOT.JPG");
    fuzz::Check(index == 0, "the picture entry is missing");

    TImage image(nullptr);
    if (!reader.LoadJpgEntry(index, &image)) {
        // Bytes that are not a photograph: the image view leaves the picture hidden.
        fuzz::Show("not loaded");
        return 0;
    }
    fuzz::Show("loaded %d x %d", image.Picture->GetWidth(), image.Picture->GetHeight());
    fuzz::PaintImage(image);

    // As the task's view loads it: fitted into a small view, so a picture of at least twice the
    // view's size each way is decoded at half its size; the same bytes decode there too, and
    // again at their own size when drawn larger after all.
    TImage view(nullptr);
    view.SetBounds(0, 0, 40, 30);
    view.Proportional = true;
    view.Center = true;
    fuzz::Check(reader.LoadJpgEntry(index, &view) == 1, "a picture that decodes did not for a small view");
    TGraphic* g = view.Picture->GetGraphic();
    fuzz::Check(g->GetWidth() == image.Picture->GetWidth() && g->GetHeight() == image.Picture->GetHeight(),
                "the picture's own size for a small view");
    fuzz::PaintImage(view);
    const raster::Surface& full = g->PixelsFor(g->GetWidth(), g->GetHeight());
    fuzz::Check(full.width() == g->GetWidth() && full.height() == g->GetHeight(), "decoded again at its own size");
    return 0;
}
