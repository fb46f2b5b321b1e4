/*
 * Controls form a parent tree for display, separate from the owner tree that TComponent keeps.
 * Most setters follow one path: return if nothing changes, store the value, pass it on to layout
 * or children, then call Invalidate, which climbs to the root form and asks the application to
 * repaint it. A size change runs Resize, which in a TWinControl realigns the children through
 * their own SetBounds. Fonts and colours flow down to children that still follow their parent.
 * Within controls_, graphic controls stand before windowed ones and the last entry is topmost.
 */
#include "platform/ui/Control.h"

#include <algorithm>

#include "platform/render/Draw.h"
#include "platform/ui/Application.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Form.h"
#include "platform/ui/PaintContext.h"
#include "platform/ui/Screen.h"

// ---------------------------------------------------------------- TControl

TControl::TControl(TComponent* AOwner) : TComponent(AOwner), font_(std::make_unique<TFont>())
{
    if (Screen)
        font_->SetPixelsPerInch(Screen->GetPixelsPerInch());
    font_->OnChange = [this] { fontChangedInternal(); };
}

TControl::~TControl()
{
    BeginDestruction();
    // The font must not call back into a control that is half destroyed.
    font_->OnChange = nullptr;
    // The application is told while parent_ is still set, so the control can still be traced to
    // its form.
    if (Application)
        Application->ControlDestroying(this);
    if (parent_) {
        parent_->Invalidate();   // where it was drawn
        parent_->removeControl(this);
        parent_ = nullptr;
    }
}

void TControl::SetParent(TWinControl* parent)
{
    if (parent == parent_)
        return;
    // Meeting this control on the way up from the new parent would mean a loop, and walks to the
    // root, as in Invalidate, would never end. It throws before anything has changed.
    for (const TControl* p = parent; p; p = p->parent_)
        if (p == this)
            throw Exception("A control cannot be its own parent");
    if (parent_) {
        if (Application)
            Application->ControlHidden(this);
        parent_->Invalidate();   // where it was drawn
        parent_->removeControl(this);
    }
    // The link is set before the steps below, because taking the parent's font, colour or area
    // reads parent_.
    parent_ = parent;
    if (parent_) {
        parent_->insertControl(this);
        if (parentFont_)
            takeParentFont();
        if (parentColor_)
            takeParentColor();
        // Passing the old bounds looks idle, but for alClient SetBounds replaces them with the new
        // parent's area.
        if (align_ != alNone)
            SetBounds(left_, top_, width_, height_);
    }
    Invalidate();
}

void TControl::SetBounds(int left, int top, int width, int height)
{
    // A client-aligned control ignores the bounds asked for and fills what the parent offers.
    if (align_ == alClient && parent_) {
        TRect r = parent_->AlignRect();
        left = r.Left;
        top = r.Top;
        width = r.Width();
        height = r.Height();
    }
    if (width < 0)
        width = 0;
    if (height < 0)
        height = 0;
    // An unchanged rectangle stops here, which also ends the chain of parents and children
    // resizing each other once the sizes have settled.
    if (left == left_ && top == top_ && width == width_ && height == height_)
        return;
    bool resized = width != width_ || height != height_;
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    Invalidate();
    if (resized)
        Resize();
    if (parent_ && parent_->autoSize_)
        parent_->AdjustSize();
}

void TControl::Resize()
{
    Fire(OnResize, this);
}

void TControl::SetVisible(bool v)
{
    if (v == visible_)
        return;
    visible_ = v;
    if (!v && Application)
        Application->ControlHidden(this);
    VisibleChanged();
    Invalidate();
    if (parent_ && parent_->autoSize_)
        parent_->AdjustSize();
}

void TControl::SetEnabled(bool v)
{
    if (v == enabled_)
        return;
    enabled_ = v;
    if (!v && Application)
        Application->ControlHidden(this);
    EnabledChanged();
    Invalidate();
}

void TControl::SetColor(TColor v)
{
    // Setting a colour ends following the parent, even if the colour is the same as before.
    parentColor_ = false;
    if (v == color_)
        return;
    color_ = v;
    if (auto* w = dynamic_cast<TWinControl*>(this))
        w->colorChangedForChildren();
    Invalidate();
}

void TControl::SetParentColor(bool v)
{
    parentColor_ = v;
    if (v)
        takeParentColor();
}

void TControl::takeParentColor()
{
    // Equal colours end the cascade here, so the children below are not visited either.
    if (!parent_ || color_ == parent_->color_)
        return;
    color_ = parent_->color_;
    if (auto* w = dynamic_cast<TWinControl*>(this))
        w->colorChangedForChildren();
    Invalidate();
}

void TControl::ParentColorChanged()
{
    if (parentColor_)
        takeParentColor();
}

void TControl::SetParentFont(bool v)
{
    parentFont_ = v;
    if (v)
        takeParentFont();
}

void TControl::takeParentFont()
{
    if (!parent_)
        return;
    // The flag tells fontChangedInternal that this change comes from the parent. Without it,
    // taking the parent's font would switch parentFont_ off. It is also reset on an exception, or
    // a later font of the control's own would pass for an inherited one.
    applyingParentFont_ = true;
    try {
        if (!font_->SameAs(*parent_->font_) || font_->GetSize() != parent_->font_->GetSize())
            font_->Assign(*parent_->font_);
    } catch (...) {
        applyingParentFont_ = false;
        throw;
    }
    applyingParentFont_ = false;
}

void TControl::ParentFontChanged()
{
    if (parentFont_)
        takeParentFont();
}

// Runs on each change of font_. A change made directly to the font ends following the parent;
// FontChanged then lets a TWinControl pass the font on to its children.
void TControl::fontChangedInternal()
{
    if (!applyingParentFont_)
        parentFont_ = false;
    FontChanged();
    if (autoSize_)
        AdjustSize();
    Invalidate();
}

void TControl::SetText(AnsiString v)
{
    if (v == text_)
        return;
    text_ = std::move(v);
    if (autoSize_)
        AdjustSize();
    Invalidate();
    // Last, so that overrides see the stored text and the adjusted size. An override may call
    // SetText again, as TComboBox does.
    TextChanged();
}

bool TControl::GetShowHint() const
{
    // The question climbs until a control has its own setting or has no parent.
    if (parentShowHint_ && parent_)
        return parent_->GetShowHint();
    return showHint_;
}

void TControl::SetShowHint(bool v)
{
    showHint_ = v;
    parentShowHint_ = false;
}

void TControl::SetAlign(TAlign v)
{
    if (v == align_)
        return;
    align_ = v;
    // Setting the same bounds again applies the new alignment at once; without a parent this waits
    // for SetParent.
    if (parent_)
        SetBounds(left_, top_, width_, height_);
}

void TControl::SetAutoSize(bool v)
{
    if (v == autoSize_)
        return;
    autoSize_ = v;
    if (v)
        AdjustSize();
}

void TControl::BringToFront()
{
    if (!parent_) {
        if (topLevel_ && Screen)
            Screen->BringFormToFront(static_cast<TForm*>(this));
        Invalidate();
        return;
    }
    // Moves the control only within its own group. From g1, g2, w1, w2 (g graphic, w windowed),
    // raising g1 gives g2, g1, w1, w2, and raising w1 gives g1, g2, w2, w1.
    auto& list = parent_->controls_;
    auto it = std::find(list.begin(), list.end(), this);
    if (it == list.end())
        return;
    list.erase(it);
    if (windowed_) {
        list.push_back(this);
    } else {
        auto firstWindowed = std::find_if(list.begin(), list.end(), [](TControl* c) { return c->windowed_; });
        list.insert(firstWindowed, this);
    }
    Invalidate();
}

void TControl::SendToBack()
{
    if (!parent_)
        return;
    auto& list = parent_->controls_;
    auto it = std::find(list.begin(), list.end(), this);
    if (it == list.end())
        return;
    list.erase(it);
    if (windowed_) {
        // Looked up after the erase, which makes earlier iterators invalid. The lowest place for a
        // windowed control is just above the graphic ones: g1, w1, w2 becomes g1, w2, w1.
        auto firstWindowed = std::find_if(list.begin(), list.end(), [](TControl* c) { return c->windowed_; });
        list.insert(firstWindowed, this);
    } else {
        list.insert(list.begin(), this);
    }
    Invalidate();
}

void TControl::Invalidate() const
{
    if (!Application)
        return;
    // Only a form can be repainted, so the walk goes to the root. A tree that is not on a form
    // asks for nothing.
    const TControl* root = this;
    while (root->parent_)
        root = root->parent_;
    // A form on its way out is no form any more by the time its children go: what it covered
    // is painted again, whatever that is.
    if (root->Destroying())
        Application->Invalidate();
    else if (root->topLevel_)
        Application->Invalidate(static_cast<TForm*>(const_cast<TControl*>(root)));
}

TRect TControl::ScreenBounds() const
{
    // A control without a parent has its bounds in screen coordinates already.
    if (!parent_)
        return BoundsRect();
    // Each level adds its position and client offset. A form at (100, 50) with offset (4, 24) puts
    // a child at (10, 10) on the screen at (114, 84).
    TPoint p = parent_->ClientToScreen({left_, top_});
    return Bounds(p.x, p.y, width_, height_);
}

TPoint TControl::ClientToScreen(TPoint p) const
{
    TRect b = ScreenBounds();
    TPoint o = ClientOffset();
    return {b.Left + o.x + p.x, b.Top + o.y + p.y};
}

TPoint TControl::ScreenToClient(TPoint p) const
{
    // Finds where the client origin lies on the screen and subtracts it, so this stays the exact
    // reverse of ClientToScreen.
    TPoint zero = ClientToScreen({0, 0});
    return {p.x - zero.x, p.y - zero.y};
}

bool TControl::Showing() const
{
    if (!visible_)
        return false;
    // Each parent must be visible too, and the root must be a top-level form; a control on a loose
    // panel is not showing.
    if (parent_)
        return parent_->Showing();
    return topLevel_;
}

bool TControl::EnabledInTree() const
{
    for (const TControl* c = this; c; c = c->parent_)
        if (!c->enabled_)
            return false;
    return true;
}

bool TControl::IsWithin(const TControl* ancestor) const
{
    // The walk starts with the control itself, so a control counts as within itself.
    for (const TControl* c = this; c; c = c->parent_)
        if (c == ancestor)
            return true;
    return false;
}

TForm* TControl::ParentForm() const
{
    const TControl* c = this;
    while (c->parent_)
        c = c->parent_;
    return c->topLevel_ ? static_cast<TForm*>(const_cast<TControl*>(c)) : nullptr;
}

void TControl::Click()
{
    Fire(OnClick, this);
}

void TControl::MouseDown(TMouseButton button, TShiftState shift, int x, int y)
{
    Fire(OnMouseDown, this, button, shift, x, y);
}

void TControl::MouseMove(TShiftState shift, int x, int y)
{
    Fire(OnMouseMove, this, shift, x, y);
}

void TControl::MouseUp(TMouseButton button, TShiftState shift, int x, int y)
{
    Fire(OnMouseUp, this, button, shift, x, y);
}

// ---------------------------------------------------------------- TWinControl

TWinControl::TWinControl(TComponent* AOwner) : TControl(AOwner)
{
    // Set in the constructor, before the control can get a parent, because insertControl sorts by
    // it.
    windowed_ = true;
}

// The loop ends because each child's destructor calls removeControl on this parent, which shortens
// controls_. This has to happen while the list still exists, before the members are destroyed.
TWinControl::~TWinControl()
{
    BeginDestruction();
    // Child controls go with their parent, the topmost first; each leaves its owner itself.
    while (!controls_.empty())
        delete controls_.back();
}

TControl* TWinControl::GetControl(int index) const
{
    if (index < 0 || index >= static_cast<int>(controls_.size()))
        throw Exception("Control index out of bounds (" + AnsiString(std::to_string(index)) + ")");
    return controls_[static_cast<std::size_t>(index)];
}

void TWinControl::insertControl(TControl* c)
{
    // Windowed controls go on top; a graphic control goes above the other graphic ones but below
    // the first windowed one.
    if (c->windowed_) {
        controls_.push_back(c);
    } else {
        auto firstWindowed = std::find_if(controls_.begin(), controls_.end(), [](TControl* x) { return x->windowed_; });
        controls_.insert(firstWindowed, c);
    }
}

void TWinControl::removeControl(TControl* c)
{
    auto it = std::find(controls_.begin(), controls_.end(), c);
    if (it != controls_.end())
        controls_.erase(it);
}

void TWinControl::SetBorderWidth(int v)
{
    if (v < 0)
        v = 0;
    if (v == borderWidth_)
        return;
    borderWidth_ = v;
    // The outer size stays the same, so Resize does not run; the client area has changed, so
    // aligned children are placed here.
    Realign();
    Invalidate();
}

int TWinControl::GetClientWidth() const
{
    // Width 100 with a border of 5 leaves 90; a border of 60 gives 0, not -20.
    return std::max(0, GetWidth() - 2 * borderWidth_);
}

int TWinControl::GetClientHeight() const
{
    return std::max(0, GetHeight() - 2 * borderWidth_);
}

// Measures the farthest right and bottom edges of the visible children and adds the border back:
// edges at 80 and 120 with a border of 5 give a width of 130. With no visible child it returns
// false and leaves width and height untouched.
bool TWinControl::sizeForChildren(int& width, int& height) const
{
    int w = 0, h = 0;
    bool any = false;
    for (TControl* c : controls_) {
        if (!c->GetVisible())
            continue;
        any = true;
        w = std::max(w, c->GetLeft() + c->GetWidth());
        h = std::max(h, c->GetTop() + c->GetHeight());
    }
    if (any) {
        width = w + (GetWidth() - GetClientWidth());
        height = h + (GetHeight() - GetClientHeight());
    }
    return any;
}

void TWinControl::Resize()
{
    // Children are placed first, so the OnResize handler finds them at their new bounds.
    Realign();
    TControl::Resize();
}

void TWinControl::Realign()
{
    // Copy: a child's resize handler may add or remove controls.
    std::vector<TControl*> children = controls_;
    for (TControl* c : children)
        if (c->align_ != alNone && std::find(controls_.begin(), controls_.end(), c) != controls_.end())
            c->SetBounds(c->left_, c->top_, c->width_, c->height_);
}

void TWinControl::FontChanged()
{
    std::vector<TControl*> children = controls_;
    for (TControl* c : children)
        c->ParentFontChanged();
}

void TWinControl::colorChangedForChildren()
{
    std::vector<TControl*> children = controls_;
    // Only children that still follow the parent colour react, and those pass it on in turn.
    for (TControl* c : children)
        c->ParentColorChanged();
}

void TWinControl::VisibleChanged() {}
void TWinControl::EnabledChanged() {}

void TWinControl::SetFocus()
{
    TForm* form = ParentForm();
    // Outside a form, or while hidden or disabled, the request is silently dropped.
    if (!form || !CanFocus())
        return;
    form->SetActiveControl(this);
}

bool TWinControl::Focused() const
{
    TForm* form = ParentForm();
    return form && form->GetActiveControl() == this;
}

bool TWinControl::CanFocus() const
{
    return AcceptsFocus() && Showing() && EnabledInTree();
}

// Lists a control before its own children, in the order of controls_, and appends to out without
// clearing it. Hidden and disabled controls are included, so check CanFocus before using an entry.
void TWinControl::FocusOrder(std::vector<TWinControl*>& out) const
{
    for (TControl* c : controls_) {
        if (!c->windowed_)
            continue;
        auto* w = static_cast<TWinControl*>(c);
        if (w->AcceptsFocus())
            out.push_back(w);
        w->FocusOrder(out);
    }
}

TControl* TWinControl::FindChildControl(const AnsiString& name) const
{
    // Searches direct children only, unlike FindComponent, which searches owned components.
    for (TControl* c : controls_)
        if (SameText(c->GetName(), name))
            return c;
    return nullptr;
}

void TWinControl::KeyDown(WORD& key, TShiftState shift)
{
    Fire(OnKeyDown, this, key, shift);
}

void TWinControl::KeyUp(WORD& key, TShiftState shift)
{
    Fire(OnKeyUp, this, key, shift);
}

void TWinControl::KeyPress(char& key)
{
    Fire(OnKeyPress, this, key);
}

void TWinControl::DoEnter()
{
    // Repainting is asked for first, since the look may depend on focus and the handler may free
    // the control.
    Invalidate();
    Fire(OnEnter, this);
}

void TWinControl::DoExit()
{
    Invalidate();
    Fire(OnExit, this);
}

// ---------------------------------------------------------------- TGraphicControl

TGraphicControl::TGraphicControl(TComponent* AOwner) : TControl(AOwner), canvas_(std::make_unique<TCanvas>())
{
}

TGraphicControl::~TGraphicControl() = default;

void TControl::PaintOn(PaintContext&) {}

void TWinControl::PaintOn(PaintContext& pc)
{
    raster::FillRect(pc.surface, PaintContext::Local(*this), GetColor());
}

void TGraphicControl::PaintOn(PaintContext& pc)
{
    PaintTo(pc.surface);
}

void TGraphicControl::PaintTo(raster::Surface& target)
{
    // The canvas has a target only while Paint runs. It is cleared on an exception too, or the
    // canvas would keep pointing at a surface that may be gone; drawing at other times does
    // nothing.
    canvas_->SetTarget(&target);
    try {
        Paint();
    } catch (...) {
        canvas_->SetTarget(nullptr);
        throw;
    }
    canvas_->SetTarget(nullptr);
}
