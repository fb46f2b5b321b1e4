// gallery: builds one of every control on a form, paints the screen and writes it as a PNG, so
// that the look of every control can be checked by eye.
// A second screenshot shows the standard error dialog over the form.
//   gallery [out.png]      (default: gallery.png; the dialog goes to out-dialog.png)

#include <cstdio>
#include <string>

#include "platform/backend/HeadlessBackend.h"
#include "platform/backend/Png.h"
#include "platform/render/Painter.h"
#include "platform/text/Cp1250.h"
#include "platform/ui/Application.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Screen.h"
#include "platform/ui/TextMetrics.h"
#include "tests/support/InstalledUi.h"
#include "tools/gallery/GalleryForm.h"

int main(int argc, char** argv)
{
    std::string out = argc > 1 ? argv[1] : "gallery.png";
    // The platform's globals as the tests install them: a virtual clock, the application, the
    // screen and the headless backend, for as long as the gallery runs.
    HeadlessBackend backend(1024, 768);
    TApplication app;
    TScreen screen;
    InstalledUi ui{app, &screen, {.backend = &backend}};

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

    // The error dialog, shown modally: the screenshot is taken when the dialog's loop first asks
    // for input, and Enter closes it.
    form->OpenCombo->SetDroppedDown(false);
    std::string dialogOut = out.size() > 4 && out.compare(out.size() - 4, 4, ".png") == 0
                                ? out.substr(0, out.size() - 4) + "-dialog.png"
                                : out + "-dialog.png";
    InstallPainter(app, screen);
    bool shot = false, written = false;
    backend.Feeder = [&](HeadlessBackend& b) {
        if (shot)
            return;
        shot = true;
        written = b.WriteScreenshot(dialogOut, &error);
        b.PushKey(vk::Return);
    };
    MessageDlg("Nie można otworzyć pliku kwz_Nomiga.dat."_a, mtError, TMsgDlgButtons{mbOK}, 0);
    if (!written) {
        std::fprintf(stderr, "gallery: %s\n", error.c_str());
        return 1;
    }
    std::printf("%s\n", dialogOut.c_str());
    return 0;
}
