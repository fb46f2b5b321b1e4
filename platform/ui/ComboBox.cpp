/*
 * Selection, text and the open list are kept in step here. SetItemIndex stores the index and
 * writes the matching text, while TextChanged goes the other way and finds the index for a text;
 * settingText_ stops the two from calling each other in a circle. User picks from the list or the
 * arrow keys meet in UserSelect, which alone runs the selection events. The List methods take
 * screen coordinates and work on topIndex_ and hotIndex_, leaving the selection alone until an
 * item is picked.
 */
#include "platform/ui/ComboBox.h"

#include <algorithm>

#include "platform/render/Draw.h"
#include "platform/render/Looks.h"
#include "platform/ui/Application.h"
#include "platform/ui/PaintContext.h"
#include "platform/ui/Screen.h"
#include "platform/ui/TextMetrics.h"

TComboBox::TComboBox(TComponent* AOwner) : TWinControl(AOwner), items_(std::make_unique<TStrings>())
{
    SetColor(clWindow);
    SetBounds(0, 0, 145, 21);
    TabStop = true;
    items_->OnChange = [this] { itemsChanged(); };
}

TComboBox::~TComboBox()
{
    // The list is destroyed after this body, so its callback into the combo box is cut first.
    items_->OnChange = nullptr;
}

void TComboBox::itemsChanged()
{
    // If the list shrank past the selection (index 4 with 3 items left), nothing stays selected.
    // Otherwise a csDropDownList reads its text again, since another item may now stand at that
    // index.
    if (itemIndex_ >= items_->GetCount())
        SetItemIndex(-1);
    else if (itemIndex_ >= 0 && Style == csDropDownList)
        SetItemIndex(itemIndex_);
    Invalidate();
}

void TComboBox::SetItemIndex(int v)
{
    if (v < -1 || v >= items_->GetCount())
        v = -1;
    itemIndex_ = v;
    // The flag tells TextChanged that the index is already right. Without it, a second item with
    // the same text could take over the selection, and styles other than csDropDownList would run
    // OnChange.
    settingText_ = true;
    SetText(v >= 0 ? items_->Get(v) : AnsiString());
    settingText_ = false;
    Invalidate();
}

void TComboBox::TextChanged()
{
    // Text set from code selects the item of that text (none when there is no such item).
    if (!settingText_) {
        int i = items_->IndexOf(GetText());
        itemIndex_ = i;
        // A csDropDownList cannot show text that is no item, so the text is emptied, again under
        // the flag.
        if (Style == csDropDownList && i < 0 && !GetText().IsEmpty()) {
            settingText_ = true;
            SetText(AnsiString());
            settingText_ = false;
        }
        if (Style != csDropDownList)
            Fire(OnChange, this);
    }
}

void TComboBox::UserSelect(int index)
{
    if (index < 0 || index >= items_->GetCount())
        return;
    // The index is set before any event, so handlers see the new selection. Click may free the
    // combo box, hence the check before the second event.
    ComponentRef<TComboBox> self(this);
    SetItemIndex(index);
    Click();
    if (!self)
        return;
    if (OnSelect)
        Fire(OnSelect, this);
    else
        Fire(OnChange, this);
}

int TComboBox::ItemHeight() const
{
    // At least 1, because itemAt divides by it.
    return std::max(1, LineHeightOf(*GetFont()));
}

int TComboBox::VisibleItems() const
{
    int n = items_->GetCount();
    // With DropDownCount 8, 3 items give 3 rows and 20 give 8; an empty list still opens one row
    // high.
    int count = std::clamp(DropDownCount, 1, std::max(1, n));
    return std::min(count, std::max(1, n));
}

TRect TComboBox::DropDownRect() const
{
    TRect box = ScreenBounds();
    // The 2 extra pixels are the top and bottom frame lines: 8 rows of 13 make 106.
    int h = VisibleItems() * ItemHeight() + 2;
    int screenH = Screen ? Screen->GetHeight() : 768;
    // The list opens upwards only if it does not fit below and does fit above. On a 768 high
    // screen, a box from 740 to 761 with a 106 high list puts the list at 634 to 740.
    if (box.Bottom + h > screenH && box.Top - h >= 0)
        return Rect(box.Left, box.Top - h, box.Right, box.Top);
    return Rect(box.Left, box.Bottom, box.Right, box.Bottom + h);
}

void TComboBox::scrollTo(int index)
{
    int visible = VisibleItems();
    int n = items_->GetCount();
    // Scrolls no further than needed: with 8 rows visible from item 0, index 10 moves the top to
    // 3. The clamp then keeps the last page full.
    if (index < topIndex_)
        topIndex_ = index;
    else if (index >= topIndex_ + visible)
        topIndex_ = index - visible + 1;
    topIndex_ = std::clamp(topIndex_, 0, std::max(0, n - visible));
}

void TComboBox::SetDroppedDown(bool v)
{
    if (v == droppedDown_)
        return;
    // Only opening is refused for a hidden or disabled box; closing must still work then.
    if (v && (!Showing() || !EnabledInTree()))
        return;
    droppedDown_ = v;
    if (v) {
        hotIndex_ = itemIndex_;
        topIndex_ = 0;
        if (itemIndex_ >= 0)
            scrollTo(itemIndex_);
        if (Application)
            Application->SetDroppedDown(this);
        Fire(OnDropDown, this);
    } else {
        // Another combo box may have registered itself meanwhile, and its entry must stay.
        if (Application && Application->DroppedDownCombo() == this)
            Application->SetDroppedDown(nullptr);
        Fire(OnCloseUp, this);
    }
    Invalidate();
}

int TComboBox::itemAt(int x, int y) const
{
    TRect r = DropDownRect();
    if (!r.Contains(x, y))
        return -1;
    // The 1 skips the top frame line. With the list at y 100, rows of 13 and topIndex_ 3, y 127
    // gives 3 + 26 / 13 = item 5.
    int i = topIndex_ + (y - r.Top - 1) / ItemHeight();
    return (i >= 0 && i < items_->GetCount()) ? i : -1;
}

// A press only scrolls or is swallowed; the pick waits for the release in ListMouseUp.
bool TComboBox::ListMouseDown(int x, int y)
{
    TRect r = DropDownRect();
    if (!r.Contains(x, y))
        return false;
    if (HasScrollBar() && x >= r.Right - kScrollBarWidth) {
        // The scroll bar pages up (upper half) or down (lower half).
        int visible = VisibleItems();
        int n = items_->GetCount();
        // With 20 items, 8 visible and the top at 8, a lower-half press asks for 16 but stops at
        // 12, the last full page.
        if (y < r.Top + r.Height() / 2)
            topIndex_ = std::max(0, topIndex_ - visible);
        else
            topIndex_ = std::min(std::max(0, n - visible), topIndex_ + visible);
        Invalidate();
    }
    return true;
}

bool TComboBox::ListMouseUp(int x, int y)
{
    TRect r = DropDownRect();
    if (!r.Contains(x, y))
        return false;
    if (HasScrollBar() && x >= r.Right - kScrollBarWidth)
        return true;
    int i = itemAt(x, y);
    if (i >= 0) {
        // The list closes before the pick, so OnCloseUp runs ahead of the selection events and may
        // free the combo box.
        ComponentRef<TComboBox> self(this);
        SetDroppedDown(false);
        if (self)
            UserSelect(i);
    }
    return true;
}

void TComboBox::ListMouseMove(int x, int y)
{
    int i = itemAt(x, y);
    if (i >= 0 && i != hotIndex_) {
        hotIndex_ = i;
        Invalidate();
    }
}

// Up and Down move only the highlight, without wrapping round. Return picks it; Escape and F4
// close the list and leave the selection as it was.
void TComboBox::ListKey(WORD key)
{
    int n = items_->GetCount();
    switch (key) {
    case vk::Up:
        if (hotIndex_ > 0)
            --hotIndex_;
        else if (hotIndex_ < 0 && n > 0)
            hotIndex_ = 0;
        scrollTo(std::max(hotIndex_, 0));
        break;
    case vk::Down:
        if (hotIndex_ < n - 1)
            ++hotIndex_;
        scrollTo(std::max(hotIndex_, 0));
        break;
    case vk::Return: {
        int pick = hotIndex_;
        ComponentRef<TComboBox> self(this);
        SetDroppedDown(false);
        if (self && pick >= 0)
            UserSelect(pick);
        return;
    }
    case vk::Escape:
    case vk::F1 + 3:   // F4
        SetDroppedDown(false);
        return;
    default:
        break;
    }
    Invalidate();
}

void TComboBox::MouseDown(TMouseButton button, TShiftState shift, int x, int y)
{
    ComponentRef<TComboBox> self(this);
    TWinControl::MouseDown(button, shift, x, y);
    if (self && button == mbLeft)
        SetDroppedDown(!droppedDown_);
}

void TComboBox::KeyDown(WORD& key, TShiftState shift)
{
    ComponentRef<TComboBox> self(this);
    TWinControl::KeyDown(key, shift);
    // A handler can swallow the key by setting it to 0.
    if (!self || key == 0)
        return;
    int n = items_->GetCount();
    if ((key == vk::Down && (shift & ssAlt)) || key == vk::F1 + 3) {
        SetDroppedDown(true);
        return;
    }
    // From no selection (-1), Up and Down both lead to item 0. At either end next equals the
    // current index, so no event runs.
    int next = itemIndex_;
    switch (key) {
    case vk::Up:
    case vk::Left:
        next = std::max(0, itemIndex_ - 1);
        break;
    case vk::Down:
    case vk::Right:
        next = std::min(n - 1, itemIndex_ + 1);
        break;
    case vk::Home:
        next = 0;
        break;
    case vk::End:
        next = n - 1;
        break;
    default:
        return;
    }
    if (n > 0 && next != itemIndex_)
        UserSelect(next);
}

void TComboBox::PaintOn(PaintContext& pc)
{
    raster::Surface& s = pc.surface;
    const bool enabled = EnabledInTree();
    raster::Rect in = raster::looks::FieldFrame(s, PaintContext::Local(*this), GetColor(), !Ctl3D);
    raster::Rect textArea = raster::looks::ComboButton(s, in, GetDroppedDown(), enabled);
    AnsiString text = GetText();
    int idx = GetItemIndex();
    if (Style == csDropDownList && idx >= 0 && idx < GetItems()->GetCount())
        text = GetItems()->Get(idx);
    raster::FontSpec f = FontSpecOf(*GetFont());
    if (f.pixelHeight <= 0)
        return;
    const int lh = pc.text.Metrics(f).height;
    raster::Rect field{textArea.left + 1, textArea.top + 1, textArea.right - 1, textArea.bottom - 1};
    // From here on coordinates count from the field's own corner, which is why the rectangles
    // below start at 0, 0.
    raster::SurfaceScope scope(s, field);
    const int y = (field.height() - lh) / 2;
    const bool focused = pc.HasFocus(*this) && enabled && !GetDroppedDown();
    TColor ink = enabled ? GetFont()->GetColor() : clGrayText;
    if (focused && Style == csDropDownList) {
        raster::FillRect(s, {0, 0, field.width(), field.height()}, clHighlight);
        raster::looks::FocusRect(s, {0, 0, field.width(), field.height()}, clHighlightText);
        ink = clHighlightText;
    }
    pc.text.Draw(s, 2, y, f, text.view(), ink);
}
