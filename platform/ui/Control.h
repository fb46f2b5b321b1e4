#pragma once
// TControl: a visible element with bounds in its parent's client area, colour, font, caption,
// hint, cursor and mouse events. TWinControl: a control that has children and can take the
// keyboard focus.
//
// Child order: a windowed parent lists its non-windowed children (labels, shapes, images, speed
// buttons) first and then its windowed ones, each group in creation order; BringToFront and
// SendToBack move a control within its group. That order is also the painting order, bottom to
// top, and hit-testing looks at it from the end.
//
// Ownership and parentage are separate: the owner destroys a component, and a windowed control
// also destroys its child controls when it is destroyed (they leave their owners first).

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/render/Color.h"
#include "platform/ui/Backend.h"
#include "platform/ui/Component.h"
#include "platform/ui/Font.h"
#include "platform/ui/Types.h"

class TWinControl;
class TForm;
struct PaintContext;

using WORD = std::uint16_t;

// Modal results: what ended a modal display of a form.
using TModalResult = int;
constexpr TModalResult mrNone = 0;
constexpr TModalResult mrOk = 1;
constexpr TModalResult mrCancel = 2;
constexpr TModalResult mrAbort = 3;
constexpr TModalResult mrRetry = 4;
constexpr TModalResult mrIgnore = 5;
constexpr TModalResult mrYes = 6;
constexpr TModalResult mrNo = 7;
constexpr TModalResult mrAll = 8;
constexpr TModalResult mrNoToAll = 9;
constexpr TModalResult mrYesToAll = 10;

enum TAlign { alNone, alTop, alBottom, alLeft, alRight, alClient };
enum TAlignment { taLeftJustify, taRightJustify, taCenter };
enum TBorderStyle { bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow, bsSizeToolWin };

// Mouse cursors: crDefault lets the control under the pointer decide; crNone hides the pointer.
using TCursor = int;
constexpr TCursor crDefault = 0;
constexpr TCursor crNone = -1;
constexpr TCursor crArrow = -2;
constexpr TCursor crCross = -3;
constexpr TCursor crIBeam = -4;
constexpr TCursor crSizeAll = -22;
constexpr TCursor crHourGlass = -11;
constexpr TCursor crNo = -18;
constexpr TCursor crHandPoint = -21;

using TMouseEvent = std::function<void(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y)>;
using TMouseMoveEvent = std::function<void(TObject* Sender, TShiftState Shift, int X, int Y)>;
using TKeyEvent = std::function<void(TObject* Sender, WORD& Key, TShiftState Shift)>;
using TKeyPressEvent = std::function<void(TObject* Sender, char& Key)>;

class TControl : public TComponent {
public:
    explicit TControl(TComponent* AOwner);
    ~TControl() override;

    // --- accessors behind the properties ---
    TWinControl* GetParent() const { return parent_; }
    virtual void SetParent(TWinControl* parent);
    int GetLeft() const { return left_; }
    void SetLeft(int v) { SetBounds(v, top_, width_, height_); }
    int GetTop() const { return top_; }
    void SetTop(int v) { SetBounds(left_, v, width_, height_); }
    int GetWidth() const { return width_; }
    void SetWidth(int v) { SetBounds(left_, top_, v, height_); }
    int GetHeight() const { return height_; }
    void SetHeight(int v) { SetBounds(left_, top_, width_, v); }
    virtual int GetClientWidth() const { return width_; }
    virtual int GetClientHeight() const { return height_; }
    void SetClientWidth(int v) { SetWidth(v + (width_ - GetClientWidth())); }
    void SetClientHeight(int v) { SetHeight(v + (height_ - GetClientHeight())); }
    bool GetVisible() const { return visible_; }
    virtual void SetVisible(bool v);
    bool GetEnabled() const { return enabled_; }
    virtual void SetEnabled(bool v);
    TColor GetColor() const { return color_; }
    void SetColor(TColor v);
    bool GetParentColor() const { return parentColor_; }
    void SetParentColor(bool v);
    TFont* GetFont() const { return font_.get(); }
    void SetFont(TFont* f) { if (f) font_->Assign(*f); }
    bool GetParentFont() const { return parentFont_; }
    void SetParentFont(bool v);
    AnsiString GetText() const { return text_; }
    void SetText(AnsiString v);
    bool GetShowHint() const;
    void SetShowHint(bool v);
    bool GetParentShowHint() const { return parentShowHint_; }
    void SetParentShowHint(bool v) { parentShowHint_ = v; }
    TAlign GetAlign() const { return align_; }
    void SetAlign(TAlign v);
    bool GetAutoSize() const { return autoSize_; }
    virtual void SetAutoSize(bool v);

    // --- properties ---
    Property<TControl, TWinControl*, &TControl::GetParent, &TControl::SetParent> Parent{this};
    Property<TControl, int, &TControl::GetLeft, &TControl::SetLeft> Left{this};
    Property<TControl, int, &TControl::GetTop, &TControl::SetTop> Top{this};
    Property<TControl, int, &TControl::GetWidth, &TControl::SetWidth> Width{this};
    Property<TControl, int, &TControl::GetHeight, &TControl::SetHeight> Height{this};
    Property<TControl, int, &TControl::GetClientWidth, &TControl::SetClientWidth> ClientWidth{this};
    Property<TControl, int, &TControl::GetClientHeight, &TControl::SetClientHeight> ClientHeight{this};
    Property<TControl, bool, &TControl::GetVisible, &TControl::SetVisible> Visible{this};
    Property<TControl, bool, &TControl::GetEnabled, &TControl::SetEnabled> Enabled{this};
    Property<TControl, TColor, &TControl::GetColor, &TControl::SetColor> Color{this};
    Property<TControl, bool, &TControl::GetParentColor, &TControl::SetParentColor> ParentColor{this};
    Property<TControl, TFont*, &TControl::GetFont, &TControl::SetFont> Font{this};
    Property<TControl, bool, &TControl::GetParentFont, &TControl::SetParentFont> ParentFont{this};
    // Caption and Text are the same text (a label's or button's caption, an edit's contents).
    Property<TControl, AnsiString, &TControl::GetText, &TControl::SetText> Caption{this};
    Property<TControl, AnsiString, &TControl::GetText, &TControl::SetText> Text{this};
    // Whether the hint appears; follows the parent's setting while ParentShowHint is set.
    Property<TControl, bool, &TControl::GetShowHint, &TControl::SetShowHint> ShowHint{this};
    Property<TControl, bool, &TControl::GetParentShowHint, &TControl::SetParentShowHint> ParentShowHint{this};
    Property<TControl, TAlign, &TControl::GetAlign, &TControl::SetAlign> Align{this};
    Property<TControl, bool, &TControl::GetAutoSize, &TControl::SetAutoSize> AutoSize{this};

    AnsiString Hint;                 // tooltip text; "\n" breaks lines
    TCursor Cursor = crDefault;
    TNotifyEvent OnClick;
    TNotifyEvent OnDblClick;
    TNotifyEvent OnResize;
    TMouseEvent OnMouseDown;
    TMouseEvent OnMouseUp;
    TMouseMoveEvent OnMouseMove;

    // --- operations ---
    virtual void SetBounds(int left, int top, int width, int height);
    void Show() { SetVisible(true); }
    void Hide() { SetVisible(false); }
    void BringToFront();
    void SendToBack();
    // Asks for the screen to be painted again (the whole screen is painted at once).
    void Invalidate() const;
    void Repaint() const { Invalidate(); }
    void Refresh() const { Invalidate(); }
    void Update() const {}

    TRect BoundsRect() const { return Bounds(left_, top_, width_, height_); }
    TRect ClientRect() const { return Rect(0, 0, GetClientWidth(), GetClientHeight()); }
    // Where the client area's top-left lies inside the control's own rectangle (a form's frame
    // and title bar, a border width).
    virtual TPoint ClientOffset() const { return {0, 0}; }
    // Client coordinates to screen coordinates and back.
    TPoint ClientToScreen(TPoint p) const;
    TPoint ScreenToClient(TPoint p) const;
    // The control's outer rectangle on the screen.
    TRect ScreenBounds() const;
    // Visible itself and every parent up to a shown form.
    bool Showing() const;
    // Enabled itself and every parent.
    bool EnabledInTree() const;
    // The form the control is on (itself for a form), or null.
    TForm* ParentForm() const;
    bool IsWindowed() const { return windowed_; }
    // True when `ancestor` is this control or one of its parents.
    bool IsWithin(const TControl* ancestor) const;

    // Runs OnClick.
    virtual void Click();

    // --- input from the application (coordinates in the control's client area) ---
    virtual void MouseDown(TMouseButton button, TShiftState shift, int x, int y);
    virtual void MouseMove(TShiftState shift, int x, int y);
    virtual void MouseUp(TMouseButton button, TShiftState shift, int x, int y);
    // The pointer has left the control.
    virtual void MouseLeave() {}
    // A left button press and release inside the control: a click by the user. Check boxes
    // toggle, radio buttons get checked, buttons end their modal form.
    virtual void UserClick() { Click(); }

    // Draws the control itself, not its children, with its standard look. A plain control
    // draws nothing, any windowed control without a look of its own is a field of its colour,
    // a graphic control runs its own Paint; a form's frame is the painter's.
    virtual void PaintOn(PaintContext& pc);
    // True when PaintOn covers every pixel of the control's bounds with an opaque colour (a class
    // that paints itself otherwise says so): the painter leaves out what lies wholly under it.
    virtual bool PaintsOpaque() const { return false; }

protected:
    // Hooks for the classes built on TControl.
    virtual void Resize();                 // after a size change; runs OnResize
    virtual void TextChanged() {}          // after Caption/Text changed
    virtual void FontChanged() {}          // after the font changed
    virtual void VisibleChanged() {}
    virtual void EnabledChanged() {}
    // Recomputes the size of an auto-sized control (labels to their text).
    virtual void AdjustSize() {}
    // Called by TWinControl when the parent's font or colour changes.
    void ParentFontChanged();
    void ParentColorChanged();
    // The parent's font and colour (for a control without a parent: the defaults).
    void takeParentFont();
    void takeParentColor();

    bool windowed_ = false;
    bool topLevel_ = false;          // a form: showing without a parent
    bool applyingParentFont_ = false;

private:
    friend class TWinControl;
    void fontChangedInternal();

    TWinControl* parent_ = nullptr;
    int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
    bool visible_ = true;
    bool enabled_ = true;
    TColor color_ = clBtnFace;
    bool parentColor_ = false;
    std::unique_ptr<TFont> font_;
    bool parentFont_ = true;
    AnsiString text_;
    bool showHint_ = false;
    bool parentShowHint_ = true;
    TAlign align_ = alNone;
    bool autoSize_ = false;
};

class TWinControl : public TControl {
public:
    explicit TWinControl(TComponent* AOwner);
    ~TWinControl() override;

    int GetControlCount() const { return static_cast<int>(controls_.size()); }
    TControl* GetControl(int index) const;
    int GetBorderWidth() const { return borderWidth_; }
    void SetBorderWidth(int v);

    ReadOnlyProperty<TWinControl, int, &TWinControl::GetControlCount> ControlCount{this};
    IndexedProperty<TWinControl, TControl*, &TWinControl::GetControl> Controls{this};
    // A frame of that many pixels inside the control, outside its client area.
    Property<TWinControl, int, &TWinControl::GetBorderWidth, &TWinControl::SetBorderWidth> BorderWidth{this};

    bool TabStop = false;            // Tab moves the focus here
    TNotifyEvent OnEnter;            // the control got the focus
    TNotifyEvent OnExit;             // the control lost the focus
    TKeyEvent OnKeyDown;
    TKeyEvent OnKeyUp;
    TKeyPressEvent OnKeyPress;

    int GetClientWidth() const override;
    int GetClientHeight() const override;
    TPoint ClientOffset() const override { return {borderWidth_, borderWidth_}; }

    // The keyboard focus.
    void SetFocus();
    bool Focused() const;
    // Showing, enabled in the tree, and a control that takes the focus at all.
    virtual bool CanFocus() const;
    // Whether this kind of control takes the focus (edits, buttons, check boxes ...).
    virtual bool AcceptsFocus() const { return false; }

    // The windowed descendants that take the focus, in tab order (children in their order,
    // each followed by its own descendants).
    void FocusOrder(std::vector<TWinControl*>& out) const;
    // A direct child of that name, or null.
    TControl* FindChildControl(const AnsiString& name) const;
    // Lays out the aligned children in the client area.
    void Realign();
    // The area aligned children share (the client area; panels leave their bevels out).
    virtual TRect AlignRect() const { return ClientRect(); }

    // --- keyboard input from the application, to the focused control ---
    // Each runs the event first; a handler that sets Key to 0 takes the key away.
    virtual void KeyDown(WORD& key, TShiftState shift);
    virtual void KeyUp(WORD& key, TShiftState shift);
    virtual void KeyPress(char& key);
    // Characters typed to the control that the code page cannot hold were left out.
    virtual void TypedCharactersLost(int /*count*/) {}
    // Focus changes: run OnEnter / OnExit.
    virtual void DoEnter();
    virtual void DoExit();

    void PaintOn(PaintContext& pc) override;

protected:
    void Resize() override;
    void FontChanged() override;
    void VisibleChanged() override;
    void EnabledChanged() override;
    void colorChangedForChildren();
    // The outer size whose client area holds every visible child; false (and the size left
    // alone) when no child is visible.
    bool sizeForChildren(int& width, int& height) const;

private:
    friend class TControl;
    void insertControl(TControl* c);
    void removeControl(TControl* c);

    std::vector<TControl*> controls_;
    int borderWidth_ = 0;
};

// Base of the controls without a window of their own that paint through a canvas.
class TCanvas;
class TGraphicControl : public TControl {
public:
    explicit TGraphicControl(TComponent* AOwner);
    ~TGraphicControl() override;
    TCanvas* GetCanvas() const { return canvas_.get(); }
    ReadOnlyProperty<TGraphicControl, TCanvas*, &TGraphicControl::GetCanvas> Canvas{this};

    // Paints the control with its own canvas onto `target`, whose origin and clip the painter
    // has set to the control's rectangle.
    void PaintTo(raster::Surface& target);
    // What the control draws, in its own coordinates. The default draws nothing.
    virtual void Paint() {}
    // Whether the painter leaves the control entirely to Paint().
    virtual bool OwnerDrawn() const { return false; }
    // Runs Paint() with the control's canvas on the context's surface.
    void PaintOn(PaintContext& pc) override;

private:
    std::unique_ptr<TCanvas> canvas_;
};
