#include "platform/render/Painter.h"

#include <algorithm>
#include <cstring>
#include <exception>

#include "platform/render/Draw.h"
#include "platform/render/ImageCache.h"
#include "platform/render/Looks.h"
#include "platform/render/PaintText.h"
#include "platform/render/TextEngine.h"
#include "platform/ui/Application.h"
#include "platform/ui/Button.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Form.h"
#include "platform/ui/GroupBox.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Picture.h"
#include "platform/ui/RadioButton.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Shape.h"
#include "platform/ui/SpeedButton.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/TextMetrics.h"
#include "platform/ui/UpDown.h"

using RRect = raster::Rect; // the global Rect() makes the controls' rectangles
using raster::Surface;
using raster::SurfaceScope;
namespace looks = raster::looks;

namespace {

RRect R(const TRect& r) { return {r.Left, r.Top, r.Right, r.Bottom}; }
RRect Local(const TControl& c) { return {0, 0, c.GetWidth(), c.GetHeight()}; }

paint::HAlign HOf(TAlignment a)
{
    return a == taCenter ? paint::HAlign::Center : a == taRightJustify ? paint::HAlign::Right : paint::HAlign::Left;
}

} // namespace

struct ScreenPainter::Impl {
    TApplication& app;
    TScreen& screen;
    ImageCache images;

    raster::TextEngine& te() { return screen.TextEngine(); }
    // The focus shows (caret, selection, focus frame) only on the form that takes the input.
    bool hasFocus(const TWinControl& c) const { return c.Focused() && c.ParentForm() == app.ActiveForm(); }

    // --- one control, in its own coordinates ---
    void tree(Surface& s, TControl& c);
    void self(Surface& s, TControl& c);

    void panel(Surface& s, TPanel& p, bool enabled);
    void label(Surface& s, TLabel& l, bool enabled);
    void edit(Surface& s, TEdit& e, bool enabled);
    void upDown(Surface& s, TUpDown& u, bool enabled);
    void combo(Surface& s, TComboBox& c, bool enabled);
    void checkBox(Surface& s, TCheckBox& c, bool enabled);
    void radio(Surface& s, TRadioButton& r, bool enabled);
    void groupBox(Surface& s, TGroupBox& g, bool enabled);
    void button(Surface& s, TButton& b, bool enabled);
    void shape(Surface& s, TShape& sh);
    void image(Surface& s, TImage& im);
    void ownerDrawn(Surface& s, TGraphicControl& g);
    // Caption beside a check or radio mark; returns nothing, draws the focus frame when focused.
    void markCaption(Surface& s, TWinControl& c, const RRect& area, bool enabled);

    // --- above the forms ---
    void dropList(Surface& s, TComboBox& c);
    void hint(Surface& s, const HintState& h);
    void formFrame(Surface& s, TForm& f, bool active);
};

void ScreenPainter::Impl::tree(Surface& s, TControl& c)
{
    self(s, c);
    if (!c.IsWindowed())
        return;
    auto& w = static_cast<TWinControl&>(c);
    TPoint o = w.ClientOffset();
    SurfaceScope client(s, RRect::XYWH(o.x, o.y, w.GetClientWidth(), w.GetClientHeight()));
    if (s.clip().empty())
        return;
    for (int i = 0; i < w.GetControlCount(); ++i) {
        TControl* child = w.GetControl(i);
        if (!child || !child->GetVisible())
            continue;
        SurfaceScope scope(s, R(child->BoundsRect()));
        if (!s.clip().empty())
            tree(s, *child);
    }
}

void ScreenPainter::Impl::self(Surface& s, TControl& c)
{
    const bool enabled = c.EnabledInTree();
    // Most derived classes first.
    if (auto* g = dynamic_cast<TGraphicControl*>(&c)) {
        if (g->OwnerDrawn()) {
            ownerDrawn(s, *g);
            return;
        }
        if (auto* l = dynamic_cast<TLabel*>(g))
            label(s, *l, enabled);
        else if (auto* sh = dynamic_cast<TShape*>(g))
            shape(s, *sh);
        else if (auto* im = dynamic_cast<TImage*>(g))
            image(s, *im);
        ownerDrawn(s, *g); // a paint handler of a class built on them draws over the standard look
        return;
    }
    if (dynamic_cast<TForm*>(&c))
        return; // the form's frame and background are drawn by PaintForm
    if (auto* p = dynamic_cast<TPanel*>(&c))
        panel(s, *p, enabled);
    else if (auto* e = dynamic_cast<TEdit*>(&c))
        edit(s, *e, enabled);
    else if (auto* u = dynamic_cast<TUpDown*>(&c))
        upDown(s, *u, enabled);
    else if (auto* cb = dynamic_cast<TComboBox*>(&c))
        combo(s, *cb, enabled);
    else if (auto* ck = dynamic_cast<TCheckBox*>(&c))
        checkBox(s, *ck, enabled);
    else if (auto* rb = dynamic_cast<TRadioButton*>(&c))
        radio(s, *rb, enabled);
    else if (auto* gb = dynamic_cast<TGroupBox*>(&c))
        groupBox(s, *gb, enabled);
    else if (auto* b = dynamic_cast<TButton*>(&c))
        button(s, *b, enabled);
    else
        raster::FillRect(s, Local(c), c.GetColor()); // any other windowed control: its colour
}

void ScreenPainter::Impl::panel(Surface& s, TPanel& p, bool enabled)
{
    raster::FillRect(s, Local(p), p.GetColor());
    TPoint o = p.ClientOffset();
    RRect r = RRect::XYWH(o.x, o.y, p.GetClientWidth(), p.GetClientHeight());
    if (p.BorderStyle == bsSingle) {
        raster::FrameRect(s, r, clWindowFrame);
        r = r.deflate(1);
    }
    auto bevel = [&](TBevelCut cut) {
        if (cut == bvRaised || cut == bvLowered)
            r = raster::Bevel(s, r, cut == bvRaised, p.GetBevelWidth());
        else if (cut == bvSpace)
            r = r.deflate(p.GetBevelWidth());
    };
    bevel(p.GetBevelOuter());
    bevel(p.GetBevelInner());
    AnsiString caption = p.GetText();
    if (!caption.IsEmpty()) {
        SurfaceScope inside(s, r);
        RRect text{2, 0, r.width() - 2, r.height()};
        paint::Lines(s, te(), *p.GetFont(), text, SplitLines(caption), HOf(p.Alignment), paint::VAlign::Center,
                     enabled, p.GetFont()->GetColor());
    }
}

void ScreenPainter::Impl::label(Surface& s, TLabel& l, bool enabled)
{
    if (!l.GetTransparent())
        raster::FillRect(s, Local(l), l.GetColor());
    paint::VAlign v = l.GetLayout() == tlCenter   ? paint::VAlign::Center
                      : l.GetLayout() == tlBottom ? paint::VAlign::Bottom
                                                  : paint::VAlign::Top;
    paint::Lines(s, te(), *l.GetFont(), Local(l), l.Lines(), HOf(l.GetAlignment()), v, enabled,
                 l.GetFont()->GetColor());
}

void ScreenPainter::Impl::edit(Surface& s, TEdit& e, bool enabled)
{
    RRect in = Local(e);
    if (e.GetBorderStyle() == bsSingle)
        in = looks::FieldFrame(s, in, e.GetColor(), !e.Ctl3D);
    else
        raster::FillRect(s, in, e.GetColor());
    SurfaceScope scope(s, in);
    raster::FontSpec f = FontSpecOf(*e.GetFont());
    if (f.pixelHeight <= 0)
        return;
    const std::string_view text = e.GetText().view();
    const int margin = 1, lh = te().Metrics(f).height;
    const int y = 1;
    auto xOf = [&](int chars) {
        chars = std::clamp(chars, 0, static_cast<int>(text.size()));
        return te().Extent(f, text.substr(0, static_cast<std::size_t>(chars))).cx;
    };
    const bool focused = hasFocus(e) && enabled;
    // Scroll so that the caret stays inside the field.
    int caretX = xOf(e.CaretPos());
    int shift = std::max(0, caretX - (in.width() - 2 * margin - 1));
    int x = margin - shift;
    TColor ink = enabled ? e.GetFont()->GetColor() : clGrayText;
    te().Draw(s, x, y, f, text, ink);
    if (focused && e.GetSelLength() > 0) {
        int a = xOf(e.GetSelStart()), b = xOf(e.GetSelStart() + e.GetSelLength());
        RRect sel{x + a, y, x + b, y + lh};
        raster::FillRect(s, sel, clHighlight);
        SurfaceScope selScope(s, sel);
        te().Draw(s, -a, 0, f, text, clHighlightText);
    }
    if (focused && e.GetSelLength() == 0)
        raster::VLine(s, x + caretX, y, y + lh, clWindowText);
}

void ScreenPainter::Impl::upDown(Surface& s, TUpDown& u, bool enabled)
{
    int pressed = u.PressedArrow();
    bool horizontal = u.Orientation == udHorizontal;
    // Stacked: the upper button steps up (next); side by side: the right one does.
    bool firstPressed = horizontal ? pressed == btPrev : pressed == btNext;
    bool secondPressed = horizontal ? pressed == btNext : pressed == btPrev;
    looks::SpinButtons(s, Local(u), firstPressed, secondPressed, enabled, horizontal);
}

void ScreenPainter::Impl::combo(Surface& s, TComboBox& c, bool enabled)
{
    RRect in = looks::FieldFrame(s, Local(c), c.GetColor(), !c.Ctl3D);
    RRect textArea = looks::ComboButton(s, in, c.GetDroppedDown(), enabled);
    AnsiString text = c.GetText();
    int idx = c.GetItemIndex();
    if (c.Style == csDropDownList && idx >= 0 && idx < c.GetItems()->GetCount())
        text = c.GetItems()->Get(idx);
    raster::FontSpec f = FontSpecOf(*c.GetFont());
    if (f.pixelHeight <= 0)
        return;
    const int lh = te().Metrics(f).height;
    RRect field{textArea.left + 1, textArea.top + 1, textArea.right - 1, textArea.bottom - 1};
    SurfaceScope scope(s, field);
    const int y = (field.height() - lh) / 2;
    const bool focused = hasFocus(c) && enabled && !c.GetDroppedDown();
    TColor ink = enabled ? c.GetFont()->GetColor() : clGrayText;
    if (focused && c.Style == csDropDownList) {
        raster::FillRect(s, {0, 0, field.width(), field.height()}, clHighlight);
        looks::FocusRect(s, {0, 0, field.width(), field.height()}, clHighlightText);
        ink = clHighlightText;
    }
    te().Draw(s, 2, y, f, text.view(), ink);
}

void ScreenPainter::Impl::markCaption(Surface& s, TWinControl& c, const RRect& area, bool enabled)
{
    AnsiString caption = StripAccelChar(c.GetText());
    const TFont& font = *c.GetFont();
    raster::FontSpec f = FontSpecOf(font);
    if (f.pixelHeight <= 0)
        return;
    raster::TextSize ext = te().Extent(f, caption.view());
    int y = area.top + (area.height() - ext.cy) / 2;
    SurfaceScope scope(s, area);
    paint::Line(s, te(), f, 0, y - area.top, caption, font.GetColor(), enabled);
    if (hasFocus(c) && !caption.IsEmpty())
        looks::FocusRect(s, {-1, y - area.top, std::min(ext.cx + 1, area.width()), y - area.top + ext.cy});
}

void ScreenPainter::Impl::checkBox(Surface& s, TCheckBox& c, bool enabled)
{
    raster::FillRect(s, Local(c), c.GetColor());
    const int box = TCheckBox::kBoxSize;
    const int top = (c.GetHeight() - box) / 2;
    bool left = c.Alignment == taRightJustify;
    int bx = left ? 0 : c.GetWidth() - box;
    RRect mark = RRect::XYWH(bx, top, box, box);
    looks::CheckMark(s, mark, c.GetState() != cbUnchecked, enabled && c.GetState() != cbGrayed);
    RRect area = left ? RRect{box + looks::kMarkGap, 0, c.GetWidth(), c.GetHeight()}
                     : RRect{0, 0, bx - looks::kMarkGap, c.GetHeight()};
    markCaption(s, c, area, enabled);
}

void ScreenPainter::Impl::radio(Surface& s, TRadioButton& r, bool enabled)
{
    raster::FillRect(s, Local(r), r.GetColor());
    const int d = TRadioButton::kCircleSize;
    const int top = (r.GetHeight() - d) / 2;
    bool left = r.Alignment == taRightJustify;
    int bx = left ? 0 : r.GetWidth() - d;
    looks::RadioMark(s, RRect::XYWH(bx, top, d, d), r.GetChecked(), enabled);
    // The caption stands where a check box's would, so that mixed columns line up.
    const int cell = TCheckBox::kBoxSize;
    RRect area = left ? RRect{cell + looks::kMarkGap, 0, r.GetWidth(), r.GetHeight()}
                     : RRect{0, 0, bx - looks::kMarkGap, r.GetHeight()};
    markCaption(s, r, area, enabled);
}

void ScreenPainter::Impl::groupBox(Surface& s, TGroupBox& g, bool enabled)
{
    raster::FillRect(s, Local(g), g.GetColor());
    AnsiString caption = StripAccelChar(g.GetText());
    raster::FontSpec f = FontSpecOf(*g.GetFont());
    int h = f.pixelHeight > 0 ? te().Metrics(f).height : 0;
    int w = caption.IsEmpty() || f.pixelHeight <= 0 ? 0 : te().Extent(f, caption.view()).cx;
    const int x = 8;
    looks::GroupFrame(s, Local(g), h, w ? x - 2 : 0, w ? x + w + 2 : 0, g.GetColor());
    if (w)
        paint::Line(s, te(), f, x, 0, caption, g.GetFont()->GetColor(), enabled);
}

void ScreenPainter::Impl::button(Surface& s, TButton& b, bool enabled)
{
    TForm* form = b.ParentForm();
    TWinControl* focus = form ? form->GetActiveControl() : nullptr;
    // The default button carries the dark frame unless another button has the focus.
    bool focusedButton = focus && dynamic_cast<TButton*>(focus);
    bool framed = enabled && (hasFocus(b) || (b.Default && !focusedButton));
    RRect in = looks::PushButton(s, Local(b), b.GetColor(), b.Pressed(), framed);
    AnsiString caption = StripAccelChar(b.GetText());
    paint::Lines(s, te(), *b.GetFont(), in, SplitLines(caption), paint::HAlign::Center, paint::VAlign::Center, enabled,
                 b.GetFont()->GetColor());
    if (hasFocus(b))
        looks::FocusRect(s, in.deflate(2));
}

void ScreenPainter::Impl::shape(Surface& s, TShape& sh)
{
    RRect r = R(sh.ShapeRect());
    TColor pen = sh.GetPen()->LineColor();
    int pw = sh.GetPen()->GetWidth();
    TColor brush = sh.GetBrush()->FillColor();
    switch (sh.GetShape()) {
    case stEllipse:
    case stCircle:
        raster::Ellipse(s, r.inflate(pw / 2), pen, pw, brush);
        break;
    default:
        raster::Rectangle(s, r, pen, pw, brush);
        break;
    }
}

void ScreenPainter::Impl::image(Surface& s, TImage& im)
{
    TPicture* pic = im.GetPicture();
    TGraphic* g = pic ? pic->GetGraphic() : nullptr;
    if (!g || g->GetEmpty())
        return;
    RRect dst = R(im.DestRect());
    const Surface& src = g->PixelsFor(dst.width(), dst.height());
    if (im.GetTransparent() || g->Transparent) {
        raster::BlitKeyed(s, dst, src, src.bounds(), g->TransparentColor());
        return;
    }
    if (dst.width() == src.width() && dst.height() == src.height()) {
        raster::Blit(s, dst.left, dst.top, src);
        return;
    }
    raster::Blit(s, dst.left, dst.top, images.Scaled(g->Identity(), g->ChangeCount(), src, dst.width(), dst.height()));
}

void ScreenPainter::Impl::ownerDrawn(Surface& s, TGraphicControl& g)
{
    // A paint handler that fails must not take the whole frame with it.
    try {
        g.PaintTo(s);
    } catch (const std::exception&) {
    }
}

void ScreenPainter::Impl::dropList(Surface& s, TComboBox& c)
{
    RRect r = R(c.DropDownRect());
    SurfaceScope scope(s, r);
    RRect local{0, 0, r.width(), r.height()};
    raster::FillRect(s, local, c.GetColor());
    raster::FrameRect(s, local, clWindowFrame);
    raster::FontSpec f = FontSpecOf(*c.GetFont());
    const int ih = c.ItemHeight();
    const int n = c.GetItems()->GetCount();
    int width = r.width() - 2 - (c.HasScrollBar() ? TComboBox::kScrollBarWidth : 0);
    for (int k = 0; k < c.VisibleItems(); ++k) {
        int i = c.TopIndex() + k;
        if (i >= n)
            break;
        RRect row = RRect::XYWH(1, 1 + k * ih, width, ih);
        bool hot = i == (c.HotIndex() >= 0 ? c.HotIndex() : c.GetItemIndex());
        if (hot)
            raster::FillRect(s, row, clHighlight);
        SurfaceScope rs(s, row);
        if (f.pixelHeight > 0)
            te().Draw(s, 2, 0, f, c.GetItems()->Get(i).view(), hot ? clHighlightText : c.GetFont()->GetColor());
    }
    if (c.HasScrollBar()) {
        // A scroll bar: arrows at both ends and a thumb in proportion to the part shown.
        RRect bar{width + 1, 1, r.width() - 1, r.height() - 1};
        raster::FillRect(s, bar, clScrollBar);
        const int bw = bar.width();
        RRect up = RRect::XYWH(bar.left, bar.top, bw, bw), down = RRect::XYWH(bar.left, bar.bottom - bw, bw, bw);
        for (auto [b, dir] : {std::pair{up, looks::Arrow::Up}, std::pair{down, looks::Arrow::Down}}) {
            raster::FillRect(s, b, clBtnFace);
            looks::ArrowHead(s, raster::DrawEdge(s, b, raster::Edge::Raised), dir, 4, clBtnText);
        }
        int track = down.top - up.bottom;
        int thumb = std::max(8, track * c.VisibleItems() / std::max(1, n));
        int range = std::max(1, n - c.VisibleItems());
        int ty = up.bottom + (track - thumb) * c.TopIndex() / range;
        RRect t = RRect::XYWH(bar.left, ty, bw, thumb);
        raster::FillRect(s, t, clBtnFace);
        raster::DrawEdge(s, t, raster::Edge::Raised);
    }
}

void ScreenPainter::Impl::hint(Surface& s, const HintState& h)
{
    RRect r = R(h.Bounds);
    SurfaceScope scope(s, r);
    RRect local{0, 0, r.width(), r.height()};
    raster::FillRect(s, local, h.Color);
    raster::FrameRect(s, local, clInfoText);
    // The application sized the box as the text's extent plus 3 pixels left and right and 2
    // above and below.
    paint::Lines(s, te(), *app.HintFont(), {3, 2, local.right - 3, local.bottom - 2}, SplitLines(h.Text),
                 paint::HAlign::Left, paint::VAlign::Top, true, clInfoText);
}

void ScreenPainter::Impl::formFrame(Surface& s, TForm& f, bool active)
{
    const int fw = f.FrameWidth(), cap = f.CaptionHeight();
    RRect whole = Local(f);
    if (fw > 0) {
        raster::FillRect(s, whole, clBtnFace);
        raster::DrawEdge(s, whole, raster::Edge::Raised);
    }
    if (cap > 0) {
        RRect bar{fw, fw, f.GetWidth() - fw, fw + cap - 1};
        raster::FillRect(s, bar, active ? clActiveCaption : clInactiveCaption);
        // The close box at the right end of the title bar.
        int side = cap - 4;
        RRect close = RRect::XYWH(bar.right - side - 2, bar.top + 2, side + 2, side - 1);
        looks::PushButton(s, close, clBtnFace, false, false);
        int cx = close.left + close.width() / 2, cy = close.top + close.height() / 2;
        int k = std::max(2, side / 4);
        raster::Line(s, {cx - k, cy - k}, {cx + k + 1, cy + k + 1}, clBtnText, 2);
        raster::Line(s, {cx + k, cy - k}, {cx - k - 1, cy + k + 1}, clBtnText, 2);
        raster::FontSpec tf{"Arial", std::max(8, cap - 8), raster::kBold};
        SurfaceScope title(s, {bar.left + 4, bar.top, close.left - 2, bar.bottom});
        int h = te().Metrics(tf).height;
        te().Draw(s, 0, (bar.height() - h) / 2, tf, f.GetText().view(), active ? clCaptionText : clInactiveCaptionText);
    }
    // Inside the frame: the form's colour, border width included.
    raster::FillRect(s, {fw, fw + cap, f.GetWidth() - fw, f.GetHeight() - fw}, f.GetColor());
}

ScreenPainter::ScreenPainter(TApplication& app, TScreen& screen) : impl_(new Impl{app, screen, {}}) {}
ScreenPainter::~ScreenPainter() = default;

void ScreenPainter::Paint(Surface& frame)
{
    const int w = impl_->screen.GetWidth(), h = impl_->screen.GetHeight();
    if (frame.width() != w || frame.height() != h)
        frame.resize(w, h, Desktop);
    frame.resetClip();
    std::vector<TForm*> forms = impl_->screen.ZOrder();
    // The desktop shows only where no form covers the whole screen.
    bool covered = false;
    for (TForm* f : forms) {
        TRect b = f->ScreenBounds();
        covered |= b.Left <= 0 && b.Top <= 0 && b.Right >= w && b.Bottom >= h;
    }
    if (!covered)
        raster::FillRect(frame, frame.bounds(), Desktop);
    impl_->images.BeginFrame();
    for (TForm* f : forms)
        PaintForm(frame, *f);
    frame.resetClip();
    if (TComboBox* c = impl_->app.DroppedDownCombo(); c && c->Showing())
        impl_->dropList(frame, *c);
    if (const HintState& hs = impl_->app.Hint(); hs.Visible)
        impl_->hint(frame, hs);
    impl_->images.EndFrame();
}

void ScreenPainter::PaintWindows(const std::function<void(TForm&, const Surface&)>& present)
{
    impl_->images.BeginFrame();
    TForm* active = impl_->app.ActiveForm();
    TComboBox* open = impl_->app.DroppedDownCombo();
    const HintState& hs = impl_->app.Hint();
    for (TForm* f : impl_->screen.ZOrder()) {
        if (!impl_->app.PaintsForm(*f))
            continue;   // unchanged, or covered
        // The client area only: the window manager draws the window's frame and title bar. The
        // surface's origin puts the form's client origin at the frame's top-left, so the form is
        // painted at its screen place as on the one screen.
        const int w = std::max(1, f->GetClientWidth()), h = std::max(1, f->GetClientHeight());
        if (windowFrame_.width() != w || windowFrame_.height() != h)
            windowFrame_.resize(w, h, f->GetColor());
        windowFrame_.resetClip();
        TPoint client = f->ClientToScreen({0, 0});
        windowFrame_.setOrigin({-client.x, -client.y});
        PaintForm(windowFrame_, *f);
        windowFrame_.resetClip();
        windowFrame_.setOrigin({-client.x, -client.y});
        if (open && open->Showing() && open->ParentForm() == f)
            impl_->dropList(windowFrame_, *open);
        if (hs.Visible && f == active)
            impl_->hint(windowFrame_, hs);
        windowFrame_.resetClip();
        present(*f, windowFrame_);
    }
    impl_->images.EndFrame();
}

void ScreenPainter::PaintForm(Surface& frame, TForm& form)
{
    TRect b = form.ScreenBounds();
    SurfaceScope scope(frame, R(b));
    if (frame.clip().empty())
        return;
    impl_->formFrame(frame, form, &form == impl_->app.ActiveForm());
    impl_->tree(frame, form);
}

void ScreenPainter::PaintControl(Surface& s, TControl& c)
{
    if (auto* f = dynamic_cast<TForm*>(&c))
        impl_->formFrame(s, *f, true);
    impl_->tree(s, c);
}

void ScreenPainter::PaintHint(Surface& frame, const HintState& hint)
{
    frame.resetClip();
    impl_->hint(frame, hint);
}

void InstallPainter(TApplication& app, TScreen& screen)
{
    auto painter = std::make_shared<ScreenPainter>(app, screen);
    app.Painter = [painter](Surface& frame) { painter->Paint(frame); };
    app.FormsPainter = [painter](const TApplication::FramePresenter& present) { painter->PaintWindows(present); };
}
