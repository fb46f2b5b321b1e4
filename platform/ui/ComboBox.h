#pragma once
// TComboBox: a drop-down list of Items with the selected one shown (csDropDownList: the user can
// only pick an item). Setting ItemIndex or Text from code changes the selection silently; a
// user's pick (from the open list, or with the arrow keys) runs OnClick and OnSelect (OnChange
// when there is no OnSelect), as the platform's selection event does.

#include <memory>

#include "platform/ui/Control.h"
#include "platform/ui/Strings.h"

enum TComboBoxStyle { csDropDown, csSimple, csDropDownList, csOwnerDrawFixed, csOwnerDrawVariable };

class TComboBox : public TWinControl {
public:
    explicit TComboBox(TComponent* AOwner);
    ~TComboBox() override;
    void PaintOn(PaintContext& pc) override;

    TStrings* GetItems() const { return items_.get(); }
    void SetItems(TStrings* s) { if (s) items_->Assign(*s); }
    int GetItemIndex() const { return itemIndex_; }
    void SetItemIndex(int v);
    bool GetDroppedDown() const { return droppedDown_; }
    void SetDroppedDown(bool v);

    Property<TComboBox, TStrings*, &TComboBox::GetItems, &TComboBox::SetItems> Items{this};
    Property<TComboBox, int, &TComboBox::GetItemIndex, &TComboBox::SetItemIndex> ItemIndex{this};
    Property<TComboBox, bool, &TComboBox::GetDroppedDown, &TComboBox::SetDroppedDown> DroppedDown{this};

    TComboBoxStyle Style = csDropDown;
    int DropDownCount = 8;
    bool Ctl3D = true;
    TNotifyEvent OnChange;
    TNotifyEvent OnSelect;
    TNotifyEvent OnDropDown;
    TNotifyEvent OnCloseUp;

    // --- the open list ---
    int ItemHeight() const;
    // How many items the open list shows at once, and the first one shown.
    int VisibleItems() const;
    int TopIndex() const { return topIndex_; }
    // The item under the pointer (or picked with the keys) while the list is open.
    int HotIndex() const { return hotIndex_; }
    // The open list's rectangle on the screen (below the box, or above when it does not fit).
    TRect DropDownRect() const;
    // Whether the list has more items than it shows (it then has a scroll bar on the right).
    bool HasScrollBar() const { return items_->GetCount() > VisibleItems(); }
    static constexpr int kScrollBarWidth = 16;

    // The user picked an item: the selection events run.
    void UserSelect(int index);
    // Input to the open list (screen coordinates); true when the list took it.
    bool ListMouseDown(int x, int y);
    bool ListMouseUp(int x, int y);
    void ListMouseMove(int x, int y);
    void ListKey(WORD key);

    bool AcceptsFocus() const override { return true; }
    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
    void UserClick() override {}
    void KeyDown(WORD& key, TShiftState shift) override;

protected:
    void TextChanged() override;

private:
    void itemsChanged();
    void scrollTo(int index);
    int itemAt(int x, int y) const;
    std::unique_ptr<TStrings> items_;
    int itemIndex_ = -1;
    bool droppedDown_ = false;
    int topIndex_ = 0;
    int hotIndex_ = -1;
    bool settingText_ = false;
};
