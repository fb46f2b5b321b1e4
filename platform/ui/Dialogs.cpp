/*
 * Builds modal message boxes with Polish button captions and reports which button ended them.
 * MessageDlg and ShowMessage both go through RunMessageDialog, which turns the requested button
 * set into a list, logs the dialog in Application->Dialogs, lays out a temporary form and runs it
 * modally. Without an Application or a backend no form is made and the default button's result is
 * returned at once. The log entry is added before the form is shown and gets its result
 * afterwards.
 */
#include "platform/ui/Dialogs.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "platform/text/Cp1250.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/Button.h"
#include "platform/ui/Form.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Screen.h"

namespace {

// The result doubles as the button's ModalResult and as the value the dialog returns.
struct ButtonInfo {
    TMsgDlgBtn button;
    const char* caption;
    int result;
};

// Table order is the left-to-right order of the buttons and also decides the fallback default. The
// OK entry must stay at index 2, which RunMessageDialog uses when no button was requested.
const ButtonInfo kButtons[] = {
    {mbYes, "&Tak", mrYes},
    {mbNo, "&Nie", mrNo},
    {mbOK, "OK", mrOk},
    {mbCancel, "Anuluj", mrCancel},
    {mbAbort, "&Przerwij", mrAbort},
    {mbRetry, "&Ponów"_a, mrRetry},
    {mbIgnore, "&Ignoruj", mrIgnore},
    {mbAll, "&Wszystkie", mrAll},
    {mbNoToAll, "N&ie dla wszystkich", mrNoToAll},
    {mbYesToAll, "T&ak dla wszystkich", mrYesToAll},
    {mbHelp, "Pomoc", mrNone},
};

// Used only when the caller gives no caption; mtCustom takes the default branch and gets the
// application title.
AnsiString captionOf(TMsgDlgType type)
{
    switch (type) {
    case mtWarning:
        return "Ostrzeżenie"_a;
    case mtError:
        return "Błąd"_a;
    case mtInformation:
        return "Informacja";
    case mtConfirmation:
        return "Potwierdzenie";
    default:
        return Application ? Application->Title : AnsiString();
    }
}

// The result of the button Enter gives: OK, else Yes, else the first one.
int defaultResult(const std::vector<const ButtonInfo*>& buttons)
{
    // Two passes, so that OK wins over Yes wherever they stand. With Retry and Cancel neither is
    // found, and Cancel is returned because it comes first in kButtons.
    for (const ButtonInfo* b : buttons)
        if (b->button == mbOK)
            return b->result;
    for (const ButtonInfo* b : buttons)
        if (b->button == mbYes)
            return b->result;
    return buttons.empty() ? mrOk : buttons.front()->result;
}

// The icon of a dialog type: a disc in the type's colour with its sign, smooth-edged.
void paintIcon(raster::Surface& s, TMsgDlgType type)
{
    const int n = 32;
    TColor disc = type == mtError ? RGB(204, 0, 0) : type == mtWarning ? RGB(230, 180, 0) : RGB(30, 80, 200);
    s.resize(n, n, clBtnFace);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            // Distances run from pixel centres to the icon's middle at (16, 16), hence the 0.5.
            double dx = x + 0.5 - n / 2.0, dy = y + 0.5 - n / 2.0;
            double d = std::sqrt(dx * dx + dy * dy);
            // Coverage is full up to a radius of 14.5 and falls to zero at 15.5, which smooths the
            // rim. Pixel (1, 16) has d of about 14.51, so ia becomes 253.
            double a = std::clamp(15.5 - d, 0.0, 1.0);
            TColor c = disc;
            bool sign = false;
            if (type == mtError) {
                // A white cross.
                double u = std::fabs(dx - dy) / std::sqrt(2.0), v = std::fabs(dx + dy) / std::sqrt(2.0);
                // u and v are the distances to the two diagonals, so each arm is 4.4 pixels thick;
                // the limit on d cuts the arms off inside the disc.
                sign = (u < 2.2 || v < 2.2) && d < 10;
            } else if (type == mtWarning || type == mtInformation || type == mtConfirmation) {
                // The bar covers columns 14 to 17 and rows 7 to 18, the dot rows 21 to 24.
                // Information flips this, with the dot on top.
                bool bar = std::fabs(dx) < 2.0 && dy > -9 && dy < 3;
                bool dot = std::fabs(dx) < 2.0 && dy > 5 && dy < 9;
                if (type == mtInformation) {
                    bar = std::fabs(dx) < 2.0 && dy > -2 && dy < 9;
                    dot = std::fabs(dx) < 2.0 && dy > -9 && dy < -5;
                }
                sign = bar || dot;
            }
            if (sign)
                c = clWhite;
            raster::Pixel& p = s.at(x, y);
            int ia = int(a * 255 + 0.5);
            TColor bg = raster::ColorOf(p);
            // Adding 127 before dividing by 255 rounds to the nearest value instead of down.
            int r = (GetRValue(c) * ia + GetRValue(bg) * (255 - ia) + 127) / 255;
            int g = (GetGValue(c) * ia + GetGValue(bg) * (255 - ia) + 127) / 255;
            int b = (GetBValue(c) * ia + GetBValue(bg) * (255 - ia) + 127) / 255;
            p = raster::ToPixel(RGB(r, g, b));
        }
}

} // namespace

int RunMessageDialog(const AnsiString& caption, const AnsiString& text, TMsgDlgType type, TMsgDlgButtons buttons)
{
    std::vector<const ButtonInfo*> list;
    for (const ButtonInfo& b : kButtons)
        if (buttons.Contains(b.button))
            list.push_back(&b);
    if (list.empty())
        list.push_back(&kButtons[2]);   // OK

    AnsiString shownCaption = caption.IsEmpty() ? captionOf(type) : caption;
    if (!Application)
        return defaultResult(list);
    // Kept as an index because dialogs opened during ShowModal may append records, which could
    // invalidate a reference.
    std::size_t index = Application->Dialogs.size();
    DialogRecord record;
    record.Caption = shownCaption;
    record.Text = text;
    record.Type = type;
    record.Buttons = buttons;
    Application->Dialogs.push_back(record);
    if (!Application->GetBackend()) {
        int r = defaultResult(list);
        Application->Dialogs[index].Result = r;
        return r;
    }

    // The form is the dialog's own; it is freed when the dialog closes.
    std::unique_ptr<TForm> form = std::make_unique<TForm>(nullptr);
    form->Name = "MessageDialog";
    form->BorderStyle = bsDialog;
    form->Position = poScreenCenter;
    form->Caption = shownCaption;
    // Set before the label is created, since its size, read below for the layout, depends on the
    // font.
    form->Font->Name = "MS Sans Serif";
    form->Font->Size = 8;

    const int margin = 12, gap = 6, bw = 75, bh = 25;
    int x = margin;
    if (type != mtCustom) {
        // The form owns the controls created here and destroys them with itself.
        auto* icon = new TImage(form.get());
        icon->Name = "Image";
        icon->Parent = form.get();
        icon->SetBounds(margin, margin, 32, 32);
        auto bmp = std::make_unique<TBitmap>();
        paintIcon(bmp->Pixels(), type);
        icon->Picture->SetGraphic(std::move(bmp));
        x = margin + 32 + margin;
    }
    auto* message = new TLabel(form.get());
    message->Name = "Message";
    message->Parent = form.get();
    // Keeps an ampersand in the message visible instead of making it an accelerator mark.
    message->ShowAccelChar = false;
    message->Caption = text;
    int textTop = margin;
    // Centres a text shorter than the icon on it: a height of 13 gives 12 + 19 / 2 = 21.
    if (type != mtCustom && message->GetHeight() < 32)
        textTop = margin + (32 - message->GetHeight()) / 2;
    message->SetBounds(x, textTop, message->GetWidth(), message->GetHeight());

    int contentBottom = std::max(message->GetTop() + message->GetHeight(), type != mtCustom ? margin + 32 : 0);
    int buttonsWidth = static_cast<int>(list.size()) * bw + (static_cast<int>(list.size()) - 1) * gap;
    // Wide enough for both the text and the button row. Two buttons need 2 * 75 + 6 = 156, plus
    // margins 180.
    int clientW = std::max(message->GetLeft() + message->GetWidth() + margin, buttonsWidth + 2 * margin);
    clientW = std::max(clientW, 180);
    int buttonTop = contentBottom + margin + 4;
    form->ClientWidth = clientW;
    form->ClientHeight = buttonTop + bh + margin;

    int bx = (clientW - buttonsWidth) / 2;
    int defaultR = defaultResult(list);
    bool single = list.size() == 1;
    bool hasCancel = buttons.Contains(mbCancel) || buttons.Contains(mbNo);
    for (const ButtonInfo* info : list) {
        auto* b = new TButton(form.get());
        b->Parent = form.get();
        b->Caption = info->caption;
        b->SetBounds(bx, buttonTop, bw, bh);
        b->ModalResult = info->result;
        // Results in kButtons are distinct, so exactly one button matches.
        b->Default = info->result == defaultR;
        // Escape closes with Cancel (or No); a single button takes both keys.
        b->Cancel = single || (hasCancel && (info->button == (buttons.Contains(mbCancel) ? mbCancel : mbNo)));
        if (b->Default)
            form->ActiveControl = b;
        bx += bw + gap;
    }

    int result = form->ShowModal();
    // Checked again because code run during the modal loop may have changed the application or its
    // log.
    if (Application && index < Application->Dialogs.size()) {
        Application->Dialogs[index].Result = result;
        Application->Dialogs[index].Shown = true;
    }
    return result;
}

int MessageDlg(const AnsiString& Msg, TMsgDlgType DlgType, TMsgDlgButtons Buttons, int /*HelpCtx*/)
{
    return RunMessageDialog(AnsiString(), Msg, DlgType, Buttons);
}

void ShowMessage(const AnsiString& Msg)
{
    // mtCustom leaves the icon out, so the text starts at the left margin.
    RunMessageDialog(Application ? Application->Title : AnsiString(), Msg, mtCustom, TMsgDlgButtons{mbOK});
}
