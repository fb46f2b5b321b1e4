// JPEG photographs on arbitrary bytes: the input is a picture entry of an archive, loaded into an
// image control as the task picture is (LoadJpgEntry, which raises on bytes libjpeg cannot
// decode), then painted the ways image controls show pictures.

#include <cstdint>
#include <string>

#include "fuzz/FuzzSupport.h"
#include "fuzz/PictureView.h"
#include "platform/text/Exception.h"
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
    try {
        fuzz::Check(reader.LoadJpgEntry(index, &image) == 1, "LoadJpgEntry result");
    } catch (const Exception& e) {
        // Bytes that are not a photograph: the image view leaves the picture hidden.
        fuzz::Show("not loaded: %s", e.Message.c_str());
        return 0;
    }
    fuzz::Show("loaded %d x %d", image.Picture->GetWidth(), image.Picture->GetHeight());
    fuzz::PaintImage(image);
    return 0;
}
