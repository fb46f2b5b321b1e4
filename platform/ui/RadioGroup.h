#pragma once
// TRadioGroup: a group box whose Items become radio buttons, one column or several; ItemIndex
// is the checked one (-1: none). Its buttons are its own (class TGroupButton). A change of the
// checked item runs the group's OnClick.

#include <memory>
#include <vector>

#include "platform/ui/GroupBox.h"
#include "platform/ui/RadioButton.h"
#include "platform/ui/Strings.h"

class TGroupButton : public TRadioButton {
public:
    using TRadioButton::TRadioButton;
};

class TRadioGroup : public TGroupBox {
public:
    explicit TRadioGroup(TComponent* AOwner);
    ~TRadioGroup() override;

    TStrings* GetItems() const { return items_.get(); }
    void SetItems(TStrings* s) { if (s) items_->Assign(*s); }
    int GetItemIndex() const { return itemIndex_; }
    void SetItemIndex(int v);
    int GetColumns() const { return columns_; }
    void SetColumns(int v);

    Property<TRadioGroup, TStrings*, &TRadioGroup::GetItems, &TRadioGroup::SetItems> Items{this};
    Property<TRadioGroup, int, &TRadioGroup::GetItemIndex, &TRadioGroup::SetItemIndex> ItemIndex{this};
    Property<TRadioGroup, int, &TRadioGroup::GetColumns, &TRadioGroup::SetColumns> Columns{this};

    // The radio button of each item.
    TRadioButton* Button(int index) const;

protected:
    void Resize() override;
    void FontChanged() override;

private:
    void rebuild();
    void arrange();
    void buttonClicked(TRadioButton* b);
    std::unique_ptr<TStrings> items_;
    std::vector<TGroupButton*> buttons_;
    int itemIndex_ = -1;
    int columns_ = 1;
    bool updating_ = false;
};
