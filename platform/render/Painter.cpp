#include "platform/render/Painter.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <exception>
#include <vector>

#include "platform/render/Draw.h"
#include "platform/render/ImageCache.h"
#include "platform/render/Looks.h"
#include "platform/render/TextEngine.h"
#include "platform/ui/Application.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Form.h"
#include "platform/ui/PaintContext.h"
#include "platform/ui/PaintText.h"
#include "platform/ui/Screen.h"
#include "platform/ui/TextMetrics.h"

using RRect = raster::Rect; // the global Rect() makes the controls' rectangles
using raster::Surface;
using raster::SurfaceScope;
namespace looks = raster::looks;

namespace {

RRect R(const TRect& r) { return {r.Left, r.Top, r.Right, r.Bottom}; }
RRect Local(const TControl& c) { return {0, 0, c.GetWidth(), c.GetHeight()}; }

// Whether the rectangles together cover all of `r`.
bool Covers(const std::vector<RRect>& rects, const RRect& r)
{
    std::vector<RRect> left{r}, next;
    for (const RRect& c : rects) {
        next.clear();
        for (const RRect& p : left) {
            RRect in = p.intersect(c);
            if (in.empty()) {
                next.push_back(p);
                continue;
            }
            if (p.top < in.top)
                next.push_back({p.left, p.top, p.right, in.top});
            if (in.bottom < p.bottom)
                next.push_back({p.left, in.bottom, p.right, p.bottom});
            if (p.left < in.left)
                next.push_back({p.left, in.top, in.left, in.bottom});
            if (in.right < p.right)
                next.push_back({in.right, in.top, p.right, in.bottom});
        }
        left.swap(next);
        if (left.empty())
            return true;
    }
    return left.empty();
}

// The parts of the client area of `w` that its visible opaque children from index `from` on
// paint over (children are clipped to the client area), in client coordinates.
std::vector<RRect> OpaqueChildren(const TWinControl& w, int from)
{
    std::vector<RRect> rects;
    const RRect client{0, 0, w.GetClientWidth(), w.GetClientHeight()};
    for (int i = from; i < w.GetControlCount(); ++i)
        if (const TControl* c = w.GetControl(i); c && c->GetVisible() && c->PaintsOpaque())
            if (RRect r = R(c->BoundsRect()).intersect(client); !r.empty())
                rects.push_back(r);
    return rects;
}

} // namespace

struct ScreenPainter::Impl {
    TApplication& app;
    TScreen& screen;
    ImageCache images;

    // The controls whose paint failed, each reported once.
    std::vector<ComponentRef<TControl>> failed;
    bool firstFailure(TControl& c)
    {
        std::erase_if(failed, [](const ComponentRef<TControl>& r) { return !r; });
        if (std::any_of(failed.begin(), failed.end(), [&c](const ComponentRef<TControl>& r) { return r == &c; }))
            return false;
        failed.emplace_back(&c);
        return true;
    }

    raster::TextEngine& te() { return screen.TextEngine(); }

    // --- one control, in its own coordinates ---
    void tree(Surface& s, TControl& c);
    void self(Surface& s, TControl& c);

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
    const RRect clientArea{0, 0, w.GetClientWidth(), w.GetClientHeight()};
    for (int i = 0; i < w.GetControlCount(); ++i) {
        TControl* child = w.GetControl(i);
        if (!child || !child->GetVisible())
            continue;
        // A child wholly under opaque ones painted after it would not show.
        if (RRect shown = R(child->BoundsRect()).intersect(clientArea);
            shown.empty() || Covers(OpaqueChildren(w, i + 1), shown))
            continue;
        SurfaceScope scope(s, R(child->BoundsRect()));
        if (!s.clip().empty())
            tree(s, *child);
    }
}

void ScreenPainter::Impl::self(Surface& s, TControl& c)
{
    PaintContext pc{s, te(), app.ActiveForm(), images};
    // A paint handler that fails must not take the whole frame with it; it is reported once
    // for each control, not in every frame.
    try {
        c.PaintOn(pc);
    } catch (const std::exception& e) {
        if (firstFailure(c))
            std::fprintf(stderr, "painting %s \"%s\" failed: %s\n", c.ClassName().c_str(), c.GetName().c_str(),
                         e.what());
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
    // Inside the frame: the form's colour, border width included, unless opaque children cover
    // all of it.
    const RRect inside{fw, fw + cap, f.GetWidth() - fw, f.GetHeight() - fw};
    const TPoint o = f.ClientOffset();
    if (!Covers(OpaqueChildren(f, 0), inside.offset(-o.x, -o.y)))
        raster::FillRect(s, inside, f.GetColor());
}

ScreenPainter::ScreenPainter(TApplication& app, TScreen& screen) : impl_(new Impl{app, screen, {}, {}}) {}
ScreenPainter::~ScreenPainter() = default;

void ScreenPainter::Paint(Surface& frame)
{
    const int w = impl_->screen.GetWidth(), h = impl_->screen.GetHeight();
    if (frame.width() != w || frame.height() != h)
        frame.resizeForOverwrite(w, h);
    frame.resetClip();
    std::vector<TForm*> forms = impl_->screen.ZOrder();
    // The desktop shows only where no form covers the whole screen. Either way every pixel of
    // the frame is painted anew (a form paints all of its bounds, in its frame's colour or its
    // own), so what the frame held before never shows (the backend may have taken its pixels).
    bool covered = false;
    for (TForm* f : forms) {
        TRect b = f->ScreenBounds();
        covered |= b.Left <= 0 && b.Top <= 0 && b.Right >= w && b.Bottom >= h &&
                   (f->FrameWidth() > 0 || f->GetColor() != clNone);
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
        // painted at its screen place as on the one screen. A window that frames itself shows
        // the whole form, our frame and title bar included.
        Backend* backend = impl_->app.GetBackend();
        const bool framed = backend && backend->FramesItself(*f);
        const int w = std::max(1, framed ? f->GetWidth() : f->GetClientWidth());
        const int h = std::max(1, framed ? f->GetHeight() : f->GetClientHeight());
        if (windowFrame_.width() != w || windowFrame_.height() != h)
            windowFrame_.resize(w, h, f->GetColor());
        windowFrame_.resetClip();
        TPoint client = framed ? TPoint{f->GetLeft(), f->GetTop()} : f->ClientToScreen({0, 0});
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
