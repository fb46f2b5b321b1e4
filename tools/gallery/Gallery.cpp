// gallery: builds one of every control on a form, paints the screen and writes it as a PNG, so
// that the look of every control can be checked by eye.
//   gallery [out.png]      (default: gallery.png)

#include <cstdio>
#include <string>

#include "platform/backend/HeadlessBackend.h"
#include "platform/backend/Png.h"
#include "platform/render/Painter.h"
#include "platform/text/Cp1250.h"
#include "platform/ui/Application.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Screen.h"
#include "platform/ui/TextMetrics.h"
#include "tools/gallery/GalleryForm.h"

int main(int argc, char** argv)
{
    std::string out = argc > 1 ? argv[1] : "gallery.png";
    TApplication app;
    TScreen screen;
    Application = &app;
    Screen = &screen;
    HeadlessBackend backend(1024, 768);
    app.SetBackend(&backend);

    TGalleryForm* form = nullptr;
    app.CreateForm(form);
    form->Show();
    form->FocusedEdit->SetFocus();
    form->FocusedEdit->SetSelStart(2);
    form->FocusedEdit->SetSelLength(3);
    form->OpenCombo->SetDroppedDown(true);

    ScreenPainter painter(app, screen);
    raster::Surface frame;
    painter.Paint(frame);
    HintState hint;
    hint.Visible = true;
    hint.Text = "Procent poprawnych odpowiedzi koniecznych\ndo klasyfikacji na poziom wyższy."_a;
    TSize ext = MultiLineExtent(*app.HintFont(), SplitLines(hint.Text));
    hint.Bounds = Bounds(260, 300, ext.cx + 6, ext.cy + 4); // as the application sizes it
    painter.PaintHint(frame, hint);

    std::string error;
    if (!WritePng(out, frame.width(), frame.height(), frame.bytes(), frame.pitch(), &error)) {
        std::fprintf(stderr, "gallery: %s\n", error.c_str());
        return 1;
    }
    std::printf("%s\n", out.c_str());
    return 0;
}
