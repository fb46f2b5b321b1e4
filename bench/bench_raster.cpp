// Text fitting and raw drawing: the costs under every painted frame.

#include <benchmark/benchmark.h>

#include "platform/render/Draw.h"
#include "platform/render/TextEngine.h"
#include "platform/text/Cp1250.h"

using namespace raster;

namespace {

// A caption fitted the way the widgets do it: one point at a time, 50 sizes, measuring at each.
void BM_FitFont50Sizes(benchmark::State& state)
{
    TextEngine engine;
    const char* text = "PROSZĘ POPRAWIĆ"_a;
    for (int pt = 1; pt <= 50; ++pt) // open the 50 faces once: the cost measured is the cached one
        engine.Extent({"Arial", PixelHeightForPoints(pt, 96), kBold}, text);
    for (auto _ : state) {
        int best = 0;
        for (int pt = 1; pt <= 50; ++pt) {
            TextSize sz = engine.Extent({"Arial", PixelHeightForPoints(pt, 96), kBold}, text);
            if (sz.cx < 900 && sz.cy < 120)
                best = pt;
        }
        benchmark::DoNotOptimize(best);
    }
}
BENCHMARK(BM_FitFont50Sizes)->Unit(benchmark::kMicrosecond);

// The first fitting of a caption, faces not yet open.
void BM_FitFont50SizesCold(benchmark::State& state)
{
    for (auto _ : state) {
        TextEngine engine;
        for (int pt = 1; pt <= 50; ++pt)
            benchmark::DoNotOptimize(engine.Extent({"Arial", PixelHeightForPoints(pt, 96), 0}, "DOBRZE"));
    }
}
BENCHMARK(BM_FitFont50SizesCold)->Unit(benchmark::kMillisecond);

Surface Photo(int w, int h)
{
    Surface s(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            s.at(x, y) = ToPixel(RGB(x * 255 / w, y * 255 / h, (x ^ y) & 0xFF));
    return s;
}

// A 640 x 480 photograph scaled into a 1000 x 1000 view, smooth (enlarging) and reduced.
void BM_ScalePhotoUp(benchmark::State& state)
{
    Surface photo = Photo(640, 480);
    Surface screen(1920, 1080, clWhite);
    for (auto _ : state)
        Blit(screen, Rect::XYWH(460, 100, 1000, 750), photo, photo.bounds(), Filter::Smooth);
}
BENCHMARK(BM_ScalePhotoUp)->Unit(benchmark::kMillisecond);

void BM_ScalePhotoDown(benchmark::State& state)
{
    Surface photo = Photo(2048, 1536);
    Surface screen(1920, 1080, clWhite);
    for (auto _ : state)
        Blit(screen, Rect::XYWH(460, 100, 600, 450), photo, photo.bounds(), Filter::Smooth);
}
BENCHMARK(BM_ScalePhotoDown)->Unit(benchmark::kMillisecond);

// The task's photograph as the painter's cache scales it for the view of a 1920 x 1080 screen.
void BM_ScaleTaskPhoto(benchmark::State& state)
{
    Surface photo = Photo(1024, 768);
    for (auto _ : state)
        benchmark::DoNotOptimize(Scaled(photo, 610, 458, Filter::Smooth).pixels().data());
}
BENCHMARK(BM_ScaleTaskPhoto)->Unit(benchmark::kMillisecond);

void BM_DrawTextLine(benchmark::State& state)
{
    TextEngine engine;
    Surface screen(1920, 1080, clWhite);
    FontSpec f{"Arial", static_cast<int>(state.range(0)), kBold};
    for (auto _ : state)
        engine.Draw(screen, 10, 10, f, "PRAWIDŁOWE WYKONANIE"_a, clBlack);
}
BENCHMARK(BM_DrawTextLine)->Arg(13)->Arg(64)->Arg(160)->Unit(benchmark::kMicrosecond);

} // namespace

namespace {
void BM_FillScreen(benchmark::State& state)
{
    Surface screen(1920, 1080, clWhite);
    for (auto _ : state)
        FillRect(screen, screen.bounds(), clBtnFace);
}
BENCHMARK(BM_FillScreen)->Unit(benchmark::kMillisecond);

void BM_ScalePhotoNearest(benchmark::State& state)
{
    Surface photo = Photo(640, 480);
    Surface screen(1920, 1080, clWhite);
    for (auto _ : state)
        Blit(screen, Rect::XYWH(460, 100, 1000, 750), photo, photo.bounds(), Filter::Nearest);
}
BENCHMARK(BM_ScalePhotoNearest)->Unit(benchmark::kMillisecond);
} // namespace
