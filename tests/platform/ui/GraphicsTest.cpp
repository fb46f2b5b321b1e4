// Memory streams, bitmaps, JPEG images, pictures, image scaling and the canvas.

#include "UiFixture.h"

#include <cstdio>
#include <cstring>
#include <utility>
#include <vector>

#include <unistd.h>

#include "tests/support/JpegBytes.h"

namespace {

// Appends the low 16 bits of x, low byte first, whatever the host's byte order: 24 is written as
// 0x18, 0x00.
void put16(std::vector<uint8_t>& v, int x) { v.push_back(uint8_t(x)); v.push_back(uint8_t(x >> 8)); }
void put32(std::vector<uint8_t>& v, uint32_t x) { for (int i = 0; i < 4; ++i) v.push_back(uint8_t(x >> (8 * i))); }

// A 24-bit Windows bitmap, bottom row first, rows padded to four bytes.
std::vector<uint8_t> MakeBmp(int w, int h, TColor (*colour)(int x, int y))
{
    // Rounds a row of three-byte pixels up to a multiple of four: width 4 gives 12 bytes and no
    // padding, width 5 gives 15 rounded to 16, so one zero byte follows the pixels.
    int row = (w * 3 + 3) / 4 * 4;
    std::vector<uint8_t> v;
    v.push_back('B');
    v.push_back('M');
    // The file header takes 14 bytes and the info header 40, so the pixels start at 54; a 4 x 4
    // picture is 54 + 48 = 102 bytes.
    put32(v, uint32_t(54 + row * h));
    put32(v, 0);
    put32(v, 54);
    put32(v, 40);
    // Width lands at byte 18 and height at byte 22. The tests below overwrite those offsets
    // directly, so the order and sizes of the writes above must not change.
    put32(v, uint32_t(w));
    put32(v, uint32_t(h));
    put16(v, 1);
    put16(v, 24);
    put32(v, 0);
    put32(v, uint32_t(row * h));
    put32(v, 2835);
    put32(v, 2835);
    put32(v, 0);
    put32(v, 0);
    // A positive height in the header means bottom row first, hence y counts down.
    for (int y = h - 1; y >= 0; --y) {
        for (int x = 0; x < w; ++x) {
            TColor c = colour(x, y);
            // A 24-bit bitmap stores each pixel as blue, green, red.
            v.push_back(uint8_t(GetBValue(c)));
            v.push_back(uint8_t(GetGValue(c)));
            v.push_back(uint8_t(GetRValue(c)));
        }
        for (int p = w * 3; p < row; ++p)
            v.push_back(0);
    }
    return v;
}

// For a 4 x 4 picture: each 2 x 2 corner has its own colour, so a decoder that flips or mirrors
// the rows gives a wrong corner.
TColor Quadrants(int x, int y) { return x < 2 ? (y < 2 ? clRed : clBlue) : (y < 2 ? clLime : clWhite); }

// Encodes at quality 95 through a callback that fills one line of RGB at a time. With noisy set,
// pseudo-random bytes replace the colour; they compress badly, which leaves plenty of scan data
// after the header. The seed is fixed, so each run encodes the same picture, and it is captured by
// reference, so the noise carries on from line to line.
std::vector<uint8_t> MakeJpeg(int w, int h, TColor c, bool noisy = false)
{
    unsigned seed = 1;
    std::string bytes = EncodeJpeg(w, h, 95, [w, c, noisy, &seed](int, unsigned char* line) {
        for (int x = 0; x < w; ++x) {
            line[size_t(x) * 3] = uint8_t(GetRValue(c));
            line[size_t(x) * 3 + 1] = uint8_t(GetGValue(c));
            line[size_t(x) * 3 + 2] = uint8_t(GetBValue(c));
        }
        if (noisy)
            for (int i = 0; i < w * 3; ++i)
                line[i] = uint8_t((seed = seed * 1103515245u + 12345u) >> 24);
    });
    return std::vector<uint8_t>(bytes.begin(), bytes.end());
}

// Fills the stream's memory directly instead of writing to it, so the position stays at the start
// and the stream can be loaded from at once.
std::unique_ptr<TMemoryStream> StreamOf(const std::vector<uint8_t>& bytes)
{
    auto ms = std::make_unique<TMemoryStream>();
    ms->SetSize(int64_t(bytes.size()));
    // An empty stream has null Memory, and memcpy must not be given a null pointer even for zero
    // bytes.
    if (!bytes.empty())
        std::memcpy(ms->Memory, bytes.data(), bytes.size());
    return ms;
}

// JPEG is lossy, so colours are compared channel by channel: with the default tolerance 194
// matches 200, and 193 does not.
bool Near(TColor a, TColor b, int tolerance = 6)
{
    return std::abs(GetRValue(a) - GetRValue(b)) <= tolerance && std::abs(GetGValue(a) - GetGValue(b)) <= tolerance &&
           std::abs(GetBValue(a) - GetBValue(b)) <= tolerance;
}

// Captures what is written to standard error while it lives.
class StderrCapture {
public:
    StderrCapture()
    {
        // Text buffered before the capture must go to the real standard error, so it is flushed
        // before descriptor 2 is redirected. Redirecting the descriptor, not just the FILE, also
        // catches code that writes to it directly.
        std::fflush(stderr);
        saved_ = dup(2);
        file_ = std::tmpfile();
        dup2(fileno(file_), 2);
    }
    // Ends the capture and returns what was written. Call it once: it restores descriptor 2 and
    // closes both the saved descriptor and the temporary file.
    std::string Text()
    {
        // Flushed while descriptor 2 still leads to the temporary file; after the dup2 the
        // buffered text would go to the real standard error and be lost to the caller.
        std::fflush(stderr);
        dup2(saved_, 2);
        close(saved_);
        // Descriptor 2 shared its file offset with file_, so the offset stands after the captured
        // text and has to go back to the start.
        std::rewind(file_);
        std::string s;
        char buf[256];
        std::size_t n;
        while ((n = std::fread(buf, 1, sizeof buf, file_)) > 0)
            s.append(buf, n);
        std::fclose(file_);
        return s;
    }

private:
    int saved_ = -1;
    std::FILE* file_ = nullptr;
};

} // namespace

TEST(MemoryStreamTest, SizedMemoryIsFilledInPlaceAndReadsStopAtTheEnd)
{
    TMemoryStream ms;
    ms.Size = 4;
    EXPECT_EQ(ms.Position, 0);
    std::memcpy(ms.Memory, "abcd", 4);
    char buf[8] = {};
    // Eight bytes are asked for and four exist, so the read is short; the zeros left in buf end
    // the string.
    EXPECT_EQ(ms.Read(buf, 8), 4);
    EXPECT_EQ(std::string(buf), "abcd");
    EXPECT_EQ(ms.Read(buf, 8), 0);
    // Two back from the end of four bytes is position 2, the 'c'.
    ms.Seek(-2, soFromEnd);
    EXPECT_EQ(ms.Read(buf, 1), 1);
    EXPECT_EQ(buf[0], 'c');
    // One byte is left here. Read would return a short count, while ReadBuffer must raise when it
    // cannot deliver everything.
    EXPECT_THROW(ms.ReadBuffer(buf, 5), Exception);
    ms.SetSize(0);
    EXPECT_EQ(ms.Memory, nullptr);
}

TEST(BitmapTest, DecodesAWindowsBitmapTopRowFirst)
{
    auto ms = StreamOf(MakeBmp(4, 4, Quadrants));
    TBitmap bmp;
    bmp.LoadFromStream(*ms);
    ASSERT_EQ(bmp.Width, 4);
    ASSERT_EQ(bmp.Height, 4);
    EXPECT_EQ(bmp.Pixels().colorAt(0, 0), clRed);
    EXPECT_EQ(bmp.Pixels().colorAt(0, 3), clBlue);
    EXPECT_EQ(bmp.Pixels().colorAt(3, 0), clLime);
    EXPECT_EQ(bmp.Pixels().colorAt(3, 3), clWhite);
}

TEST(BitmapTest, DamagedBytesRaiseWithoutReadingPastThem)
{
    std::vector<uint8_t> good = MakeBmp(4, 4, Quadrants);
    // Of the 102 good bytes, 30 end inside the info header, and 60 hold both headers but just 6 of
    // the 48 pixel bytes.
    std::vector<std::vector<uint8_t>> cases = {
        {},                                                  // nothing
        {'B', 'M'},                                          // a header cut short
        std::vector<uint8_t>(good.begin(), good.begin() + 30),
        std::vector<uint8_t>(good.begin(), good.begin() + 60), // pixels missing
        std::vector<uint8_t>(100, 0x5A),                     // not a bitmap at all
    };
    std::vector<uint8_t> huge = good;
    // The three low bytes of the width become 0x7F7F7F, which is 8355711 pixels, while the file
    // keeps its 48 bytes of pixels.
    huge[18] = huge[19] = huge[20] = 0x7F;                   // an absurd width
    cases.push_back(huge);
    for (std::size_t i = 0; i < cases.size(); ++i) {
        // Each case lives in a buffer of exactly its size, so a read past it shows under ASan.
        auto ms = StreamOf(cases[i]);
        TBitmap bmp;
        EXPECT_THROW(bmp.LoadFromStream(*ms), Exception) << "case " << i;
    }
}

TEST(BitmapTest, AClaimedSizeOutOfRangeIsRefusedBeforeThePixelsAreRead)
{
    // The reader allocates the whole picture from the header first: 30000 x 30000 would take
    // 2.7 GB for a file of a few hundred bytes. The size is refused before that.
    std::vector<uint8_t> good = MakeBmp(4, 4, Quadrants);
    // Patches width and height into a good file, low byte first. A negative height, which marks a
    // top-down bitmap, goes through uint32_t as two's complement: -4 is stored as FC FF FF FF.
    auto withSize = [&](int32_t w, int32_t h) {
        std::vector<uint8_t> v = good;
        for (int i = 0; i < 4; ++i) {
            v[18 + i] = uint8_t(uint32_t(w) >> (8 * i));
            v[22 + i] = uint8_t(uint32_t(h) >> (8 * i));
        }
        return v;
    };
    // The oldest format: a 12-byte header with 16-bit sizes.
    std::vector<uint8_t> core = {'B', 'M', 0, 0, 0, 0, 0, 0, 0, 0, 26, 0, 0, 0, 12, 0, 0, 0,
                                 0xFF, 0xFF, 0xFF, 0xFF, 1, 0, 24, 0, 1, 2, 3};
    // The negative height shows that the magnitude is checked, not the signed value. 70000 x 1
    // needs only about 210 KB, so a limit on memory alone would let it through. The 16-bit header
    // claims 65535 both ways.
    std::vector<std::vector<uint8_t>> cases = {withSize(30000, 30000), withSize(30000, -30000),
                                               withSize(70000, 1), core};
    for (std::size_t i = 0; i < cases.size(); ++i) {
        auto ms = StreamOf(cases[i]);
        TBitmap bmp;
        // The message is compared as well, because a failure for another reason, such as missing
        // pixels, would also raise an Exception.
        try {
            bmp.LoadFromStream(*ms);
            ADD_FAILURE() << "case " << i << " loaded";
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message.str(), "Image size is out of range") << "case " << i;
        }
    }
    // A top-down bitmap of a sane size still loads.
    auto ms = StreamOf(withSize(4, -4));
    TBitmap bmp;
    bmp.LoadFromStream(*ms);
    EXPECT_EQ(bmp.Pixels().colorAt(0, 0), clBlue);
}

TEST(JpegTest, DecodesAPhotograph)
{
    auto ms = StreamOf(MakeJpeg(40, 30, RGB(200, 40, 60)));
    TJPEGImage jpg;
    jpg.LoadFromStream(*ms);
    ASSERT_EQ(jpg.Width, 40);
    ASSERT_EQ(jpg.Height, 30);
    EXPECT_TRUE(Near(jpg.Pixels().colorAt(20, 15), RGB(200, 40, 60)));
}

TEST(JpegTest, CmykIsReadAsAdobeStoresIt)
{
    // Adobe's CMYK is stored inverted: each of C, M, Y times K gives R, G, B. Four columns:
    // red, white, a mid grey from K alone, black.
    const unsigned char columns[4][4] = {{255, 0, 0, 255}, {255, 255, 255, 255}, {255, 255, 255, 128}, {0, 0, 0, 0}};
    std::string bytes = EncodeJpeg(
        32, 8, 100,
        [&](int, unsigned char* row) {
            // Each column is eight pixels wide, the side of a JPEG block, so blocks hold a single
            // colour and the edges between columns do not blur. The third column gives 255 * 128 /
            // 255 = 128 in each channel.
            for (int x = 0; x < 32; ++x)
                std::copy(columns[x / 8], columns[x / 8] + 4, row + x * 4);
        },
        JCS_CMYK);
    auto ms = StreamOf(std::vector<uint8_t>(bytes.begin(), bytes.end()));
    TJPEGImage jpg;
    jpg.LoadFromStream(*ms);
    ASSERT_EQ(jpg.Width, 32);
    const TColor expected[4] = {RGB(255, 0, 0), RGB(255, 255, 255), RGB(128, 128, 128), RGB(0, 0, 0)};
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(Near(jpg.Pixels().colorAt(i * 8 + 4, 4), expected[i])) << "column " << i;
}

TEST(JpegTest, DecodingErrorsRaiseAndWarningsStaySilent)
{
    // Noise makes the scan data long, so that a cut at two thirds of the file falls in it and not
    // in the header.
    std::vector<uint8_t> good = MakeJpeg(64, 64, RGB(10, 120, 200), true);
    // Starts before the first load, so that anything printed for the errors or for the later
    // warning is caught by the check at the end.
    StderrCapture err;
    std::vector<std::vector<uint8_t>> bad = {
        {},
        {0xFF, 0xD8},                                        // the start marker only
        std::vector<uint8_t>(200, 0x00),                     // not a JPEG
        std::vector<uint8_t>(good.begin(), good.begin() + 20),
    };
    for (std::size_t i = 0; i < bad.size(); ++i) {
        auto ms = StreamOf(bad[i]);
        TJPEGImage jpg;
        EXPECT_THROW(jpg.LoadFromStream(*ms), Exception) << "case " << i;
    }
    // Data cut off after the header decodes what is there (libjpeg warns, quietly).
    std::vector<uint8_t> truncated(good.begin(), good.begin() + static_cast<long>(good.size() * 2 / 3));
    auto ms = StreamOf(truncated);
    TJPEGImage jpg;
    EXPECT_NO_THROW(jpg.LoadFromStream(*ms));
    EXPECT_EQ(jpg.Width, 64);
    EXPECT_EQ(err.Text(), "");
}

TEST(JpegTest, APhotographShownAtMostHalfItsSizeIsDecodedAtHalfUntilDrawnLarger)
{
    struct Case {
        int shownW, shownH;
        bool keepAspect;
        int decodedW, decodedH;   // 64 x 48 photograph
    };
    // Half of 64 x 48 is 32 x 24, and both shown sides must fit in it: 33 x 24 and 32 x 25 each
    // need the full size. With the aspect kept, the fitted size counts: 40 x 24 scales by
    // min(40/64, 24/48) = 0.5 and can use the half, while 33 x 25 scales by about 0.516 and
    // cannot. 0 x 0 sets no limit.
    const Case cases[] = {
        {0, 0, false, 64, 48},  {32, 24, false, 32, 24}, {20, 24, false, 32, 24},
        {33, 24, false, 64, 48}, {32, 25, false, 64, 48},
        // Fitted into a square keeping its aspect: 32 x 32 shows it at 32 x 24.
        {32, 32, true, 32, 24}, {40, 24, true, 32, 24}, {33, 25, true, 64, 48},
    };
    for (const Case& c : cases) {
        auto ms = StreamOf(MakeJpeg(64, 48, RGB(200, 40, 60)));
        TJPEGImage jpg;
        // Set before loading, since it decides the size at which the load decodes.
        jpg.SetLargestShownSize(c.shownW, c.shownH, c.keepAspect);
        jpg.LoadFromStream(*ms);
        // Width and Height go on telling the photograph's own size even when fewer pixels were
        // decoded, so layout does not depend on the shortcut.
        EXPECT_EQ(jpg.Width, 64) << c.shownW << "x" << c.shownH;
        EXPECT_EQ(jpg.Height, 48);
        // std::as_const picks the const overload of Pixels, whose surface still has the size
        // chosen at loading.
        const raster::Surface& decoded = std::as_const(jpg).Pixels();
        EXPECT_EQ(decoded.width(), c.decodedW) << c.shownW << "x" << c.shownH;
        EXPECT_EQ(decoded.height(), c.decodedH) << c.shownW << "x" << c.shownH;
        EXPECT_TRUE(Near(decoded.colorAt(c.decodedW / 2, c.decodedH / 2), RGB(200, 40, 60)));
    }
    // Drawn larger after all: decoded at its own size, as a change of its pixels.
    auto ms = StreamOf(MakeJpeg(64, 48, RGB(200, 40, 60)));
    TJPEGImage jpg;
    jpg.SetLargestShownSize(30, 20);
    jpg.LoadFromStream(*ms);
    // 30 x 20 fits in the half, so the load decoded 32 x 24. Asking for 40 x 30 exceeds that and
    // brings the full decode, which must raise the count so that a holder of the old pixels can
    // notice.
    const auto changes = jpg.ChangeCount();
    EXPECT_EQ(jpg.PixelsFor(40, 30).width(), 64);
    EXPECT_EQ(jpg.Pixels().height(), 48);
    EXPECT_GT(jpg.ChangeCount(), changes);
    EXPECT_EQ(jpg.Clone()->Width, 64);
}

TEST(JpegTest, PictureTakesTheGraphicAndTellsItsImage)
{
    auto ms = StreamOf(MakeJpeg(16, 8, clWhite));
    TImage image(nullptr);
    image.AutoSize = true;
    auto jpg = std::make_unique<TJPEGImage>();
    jpg->LoadFromStream(*ms);
    // The picture takes ownership and jpg is null afterwards. With AutoSize on, the image takes
    // the graphic's size at once, here and again when the bitmap is loaded below.
    image.Picture->SetGraphic(std::move(jpg));
    EXPECT_EQ(image.Width, 16);
    EXPECT_EQ(image.Height, 8);
    // Bitmap replaces a graphic of another kind with an empty bitmap.
    auto bm = StreamOf(MakeBmp(4, 4, Quadrants));
    image.Picture->Bitmap->LoadFromStream(*bm);
    EXPECT_NE(dynamic_cast<TBitmap*>(image.Picture->Graphic()), nullptr);
    EXPECT_EQ(image.Width, 4);
    EXPECT_THROW(image.Picture->LoadFromFile("picture.gif"), Exception);
}

TEST(ImageTest, ScalingModesPlaceThePicture)
{
    struct Case {
        int pw, ph;             // picture
        bool stretch, proportional, center;
        TRect expected;         // in a 100 x 50 control
    };
    // Centring halves the space left: (100 - 20) / 2 = 40 and (50 - 10) / 2 = 20. Keeping the
    // aspect takes the smaller ratio: 20 x 20 scales by min(5, 2.5) to 50 x 50, and 400 x 100 by
    // 0.25 to 100 x 25, whose top is 25 / 2 = 12, rounded down.
    const Case cases[] = {
        {20, 10, false, false, false, Rect(0, 0, 20, 10)},    // own size, top-left
        {20, 10, false, false, true, Bounds(40, 20, 20, 10)}, // centred
        {20, 10, true, false, false, Rect(0, 0, 100, 50)},    // stretched to the control
        {20, 20, true, true, true, Bounds(25, 0, 50, 50)},    // aspect kept, centred
        {40, 10, true, true, false, Rect(0, 0, 100, 25)},     // wide picture: full width
        {20, 10, false, true, false, Rect(0, 0, 20, 10)},     // small: proportional alone keeps it
        {400, 100, false, true, true, Bounds(0, 12, 100, 25)},// large: proportional shrinks it
    };
    for (const Case& c : cases) {
        // A new image for each case, so no mode or size carries over from the one before.
        TImage image(nullptr);
        image.SetBounds(0, 0, 100, 50);
        image.Picture->Bitmap->Width = c.pw;
        image.Picture->Bitmap->Height = c.ph;
        image.Stretch = c.stretch;
        image.Proportional = c.proportional;
        image.Center = c.center;
        EXPECT_EQ(image.DestRect(), c.expected) << c.pw << "x" << c.ph << " " << c.stretch << c.proportional << c.center;
    }
}

TEST_F(UiTest, CanvasDrawsOnABitmapAndMeasuresText)
{
    TBitmap bmp;
    bmp.Width = 60;
    bmp.Height = 30;
    TCanvas* c = bmp.Canvas;
    c->Brush->Color = clLime;
    c->FillRect(Rect(0, 0, 60, 30));
    c->Pen->Color = clRed;
    c->Pen->Width = 3;
    c->Brush->Style = bsClear;
    c->Rectangle(1, 1, 59, 29);
    EXPECT_EQ(bmp.Pixels().colorAt(30, 15), clLime);   // clear brush: the inside stays
    EXPECT_EQ(bmp.Pixels().colorAt(1, 15), clRed);
    c->Font->Name = "Arial";
    c->Font->Size = 10;
    TSize e = c->TextExtent("DOBRZE.");
    // The exact width depends on the font found, so it has just a lower bound; the height must be
    // the font's line height, whatever the letters.
    EXPECT_GT(e.cx, 30);
    EXPECT_EQ(e.cy, LineHeightOf(*c->Font));
    c->Font->Color = clBlack;
    c->TextOut(2, 2, "A");
    bool dark = false;
    for (int y = 2; y < 2 + e.cy; ++y)
        for (int x = 2; x < 12; ++x)
            dark = dark || GetRValue(bmp.Pixels().colorAt(x, y)) < 100;
    EXPECT_TRUE(dark);
}
