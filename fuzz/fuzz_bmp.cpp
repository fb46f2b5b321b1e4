// Windows bitmaps on arbitrary bytes: the input is a bitmap entry of an archive, loaded into an
// image control by name as the buttons, clock and speaker load theirs (LoadBmp: 1 when it loaded,
// 0 when the bytes are not a bitmap, nothing raised), then painted the ways image controls show
// pictures.

#include <cstdint>
#include <string>

#include "fuzz/FuzzSupport.h"
#include "fuzz/PictureView.h"
#include "resdat/ResDatFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static fuzz::MemoryFile file;
    fuzz::TheWorld();
    file.Set(fuzz::ArchiveOf({{"std\\clock_0_00.bmp", std::string(reinterpret_cast<const char*>(data), size)}}));
    RESDATFILE reader(file.Path());

    TImage image(nullptr);
    int result = reader.LoadBmp("STD\\Clock_0_00.bmp", &image);
    fuzz::Check(result == 0 || result == 1, "LoadBmp of an entry that is there");
    fuzz::Show(result ? "loaded %d x %d" : "not loaded", image.Picture->GetWidth(), image.Picture->GetHeight());
    if (result == 1)
        fuzz::PaintImage(image);
    return 0;
}
