// A full training screen painted by the software painter: 1920 x 1080, a control bar of panels,
// owner-drawn buttons and labels, big captions, and a photograph scaled into its framed view.

#include <benchmark/benchmark.h>

#include "platform/render/Painter.h"
#include "platform/text/Cp1250.h"
#include "platform/ui/Application.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Form.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Picture.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Shape.h"
#include "platform/ui/SpeedButton.h"
#include "tests/support/InstalledUi.h"

namespace {

// Times repeated paints of one form holding labels, panels, buttons and a picture. Each benchmark
// builds the form once and paints it once before its loop, so construction and the first paint
// stay out of the measurement, and the later frames go into the same surface. One benchmark leaves
// the widgets untouched while the other swaps the picture before each paint, so comparing them
// shows what a changed picture costs.
class TBarButton : public TSpeedButton {
public:
    using TSpeedButton::TSpeedButton;
    void Paint() override
    {
        TCanvas* c = GetCanvas();
        c->GetBrush()->SetColor(clWhite);
        c->FillRect(Rect(3, 3, GetWidth() - 3, GetHeight() - 3));
        // The clear brush must follow the fill: with a solid one, Rectangle below would paint its
        // interior over the caption.
        c->GetBrush()->SetStyle(bsClear);
        TSize t = c->TextExtent(GetText());
        c->TextOut((GetWidth() - t.cx) / 2, (GetHeight() - t.cy) / 2, GetText());
        // A 3-pixel pen centred on x = 1 covers columns 0 to 2, so the outline meets the fill that
        // starts at 3.
        c->GetPen()->SetWidth(3);
        c->Rectangle(1, 1, GetWidth() - 1, GetHeight() - 1);
    }
};

// Red rises with x and green with y, while the seed alters only blue. For w = 1024, x = 512 gives
// red 512 * 255 / 1024 = 127.
void Photo(TBitmap& b, int w, int h, int seed)
{
    b.SetWidth(w);
    b.SetHeight(h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            b.Pixels().at(x, y) = raster::ToPixel(RGB(x * 255 / w, y * 255 / h, (x ^ y ^ seed) & 0xFF));
}

struct TrainingScreen {
    TApplication app;
    TScreen screen;
    InstalledUi ui{app, &screen, {}};
    TForm* form = nullptr;
    TImage* image = nullptr;
    TBitmap photos[2];

    TrainingScreen()
    {
        screen.SetSize(1920, 1080);
        form = new TForm(&app);
        form->SetBorderStyle(bsNone);
        form->SetColor(clWhite);
        form->SetWindowState(wsMaximized);
        form->Show();
        const int W = 1920, H = 1080;
        // The framed photograph view: a third of the width, an eighth from the top.
        TShape* frame = add<TShape>(form, (W - 640) / 2, H / 8, 640, 640);
        frame->GetPen()->SetColor(clGreen);
        frame->GetPen()->SetWidth(W / 128);
        // The frame's pen is 1920 / 128 = 15 pixels wide; an inset of 15 on each side leaves 640 -
        // 30 = 610 for the picture.
        image = add<TImage>(form, (W - 640) / 2 + 15, H / 8 + 15, 610, 610);
        image->SetProportional(true);
        image->SetStretch(true);
        image->SetCenter(true);
        Photo(photos[0], 1024, 768, 0);
        Photo(photos[1], 1024, 768, 77);
        image->GetPicture()->SetGraphic(&photos[0]);
        for (int i = 0; i < 3; ++i) {
            TLabel* l = add<TLabel>(form, 20, 200 + i * 120, 0, 0);
            l->GetFont()->SetName("Arial");
            l->GetFont()->SetSize(48);
            l->GetFont()->SetStyle(TFontStyles{fsBold});
            l->SetTransparent(true);
            l->Caption = i == 0 ? "DOBRZE" : i == 1 ? "ŹLE!"_a : "kot";
        }
        // This band covers y = 450 to 630 and crosses the photograph, so its transparency lets the
        // picture show behind the text.
        TLabel* info = add<TLabel>(form, 0, H / 2 - 90, W, 180);
        info->SetAutoSize(false);
        info->SetTransparent(true);
        info->SetAlignment(taCenter);
        info->SetLayout(tlCenter);
        info->GetFont()->SetName("Arial");
        info->GetFont()->SetSize(40);
        info->Caption = "Proszę powiedzieć, kto lub co to jest."_a;
        // The control bar: raised panel, status panel with seven lines, four buttons.
        TPanel* bar = add<TPanel>(form, 0, H - 180, W, 180);
        bar->SetColor(0xD3AA85);
        bar->SetBevelInner(bvRaised);
        bar->SetBevelOuter(bvSpace);
        // Its position is relative to the bar: 8 + 164 + 8 fills the bar's height of 180.
        TPanel* status = add<TPanel>(bar, 8, 8, W / 8, 164);
        status->SetColor(0xD1A883);
        status->SetBevelOuter(bvNone);
        status->SetBevelInner(bvLowered);
        for (int i = 0; i < 7; ++i) {
            TLabel* l = add<TLabel>(status, 8, 4 + i * 22, 0, 0);
            l->GetFont()->SetName("Arial");
            l->GetFont()->SetSize(12);
            l->Caption = "Poziom: 12";
        }
        const char* names[] = {"DOBRZE", "ŹLE", "MINĄŁ CZAS", "DALEJ"};
        // Left edges fall at 400, 680, 960 and 1240, leaving gaps of 20 pixels.
        for (int i = 0; i < 4; ++i) {
            auto* b = add<TBarButton>(bar, 400 + i * 280, 12, 260, 150);
            b->Caption = Utf8ToAnsi(names[i]);
            // Paint measures and writes with the canvas, so the font is set there.
            b->GetCanvas()->GetFont()->SetName("Arial");
            b->GetCanvas()->GetFont()->SetSize(36);
            b->GetCanvas()->GetFont()->SetStyle(TFontStyles{fsBold});
        }
    }
    ~TrainingScreen()
    {
        // Runs before the members are destroyed, so the form goes while the application, screen
        // and photos still exist.
        delete form;
    }
    // The form owns every control whatever its parent, so it must exist before the first call.
    template <class T>
    T* add(TWinControl* parent, int l, int t, int w, int h)
    {
        T* c = new T(form);
        c->SetParent(parent);
        c->SetBounds(l, t, w, h);
        return c;
    }
};

// The same screen painted again (the scaled photograph comes from the painter's cache).
void BM_PaintTrainingScreen(benchmark::State& state)
{
    TrainingScreen ts;
    ScreenPainter painter(ts.app, ts.screen);
    raster::Surface frame;
    painter.Paint(frame);
    for (auto _ : state)
        painter.Paint(frame);
}
BENCHMARK(BM_PaintTrainingScreen)->Unit(benchmark::kMillisecond);

// A new photograph in every frame: it is scaled each time.
void BM_PaintTrainingScreenNewPhoto(benchmark::State& state)
{
    TrainingScreen ts;
    ScreenPainter painter(ts.app, ts.screen);
    raster::Surface frame;
    painter.Paint(frame);
    int i = 0;
    for (auto _ : state) {
        // The increment comes first: photos[0] was painted before the loop, so the first timed
        // frame takes photos[1] and each frame differs from the last.
        ts.image->GetPicture()->SetGraphic(&ts.photos[++i % 2]);
        painter.Paint(frame);
    }
}
BENCHMARK(BM_PaintTrainingScreenNewPhoto)->Unit(benchmark::kMillisecond);

} // namespace
