/*
 * Turns a list of strings into radio buttons and keeps itemIndex_ in step with the checked one. A
 * change to the list discards the buttons and builds new ones, then arrange() lays them out. User
 * clicks arrive through buttonClicked, while changes from code go through SetItemIndex; updating_
 * mutes the buttons' own click events during the latter and during a rebuild.
 */
#include "platform/ui/RadioGroup.h"

#include <algorithm>

TRadioGroup::TRadioGroup(TComponent* AOwner) : TGroupBox(AOwner), items_(std::make_unique<TStrings>())
{
    items_->OnChange = [this] { rebuild(); };
}

TRadioGroup::~TRadioGroup()
{
    // These callbacks capture this, and the buttons are not deleted here, so they are cut off
    // before the members go away.
    items_->OnChange = nullptr;
    for (TGroupButton* b : buttons_)
        b->OnClick = nullptr;
}

TRadioButton* TRadioGroup::Button(int index) const
{
    if (index < 0 || index >= static_cast<int>(buttons_.size()))
        return nullptr;
    return buttons_[static_cast<std::size_t>(index)];
}

void TRadioGroup::rebuild()
{
    updating_ = true;
    // Pointers obtained from Button() are invalid after any change of the items.
    for (TGroupButton* b : buttons_)
        delete b;
    buttons_.clear();
    for (int i = 0; i < items_->GetCount(); ++i) {
        auto* b = new TGroupButton(this);
        b->Caption = items_->Get(i);
        b->SetParent(this);
        b->OnClick = [this, b](TObject*) { buttonClicked(b); };
        buttons_.push_back(b);
    }
    // The selection survives by position, not by text: index 3 stays 3 while there are at least
    // four items, otherwise it becomes -1.
    if (itemIndex_ >= static_cast<int>(buttons_.size()))
        itemIndex_ = -1;
    if (itemIndex_ >= 0)
        buttons_[static_cast<std::size_t>(itemIndex_)]->SetChecked(true);
    updating_ = false;
    arrange();
}

void TRadioGroup::arrange()
{
    if (buttons_.empty())
        return;
    TRect r = AlignRect();
    int cols = std::max(1, columns_);
    // Rounds up and fills column by column: 5 buttons in 2 columns need (5 + 1) / 2 = 3 rows, so
    // index 4 lands in column 1, row 1.
    int rows = (static_cast<int>(buttons_.size()) + cols - 1) / cols;
    int colWidth = (r.Width() - 8) / cols;
    int rowHeight = std::max(1, (r.Height() - 4) / rows);
    for (std::size_t i = 0; i < buttons_.size(); ++i) {
        int col = static_cast<int>(i) / rows;
        int row = static_cast<int>(i) % rows;
        buttons_[i]->SetBounds(r.Left + 6 + col * colWidth, r.Top + row * rowHeight + (rowHeight - 17) / 2,
                               colWidth, 17);
    }
}

void TRadioGroup::buttonClicked(TRadioButton* b)
{
    if (updating_)
        return;
    auto it = std::find(buttons_.begin(), buttons_.end(), b);
    if (it == buttons_.end())
        return;
    itemIndex_ = static_cast<int>(it - buttons_.begin());
    Click();
}

void TRadioGroup::SetItemIndex(int v)
{
    if (v < -1)
        v = -1;
    // Too large an index selects the last item, or gives -1 when there are no buttons.
    if (v >= static_cast<int>(buttons_.size()))
        v = static_cast<int>(buttons_.size()) - 1;
    if (v == itemIndex_)
        return;
    updating_ = true;
    // Needed for a move to -1, where no newly checked button would clear the old one.
    if (itemIndex_ >= 0)
        buttons_[static_cast<std::size_t>(itemIndex_)]->SetChecked(false);
    itemIndex_ = v;
    if (v >= 0)
        buttons_[static_cast<std::size_t>(v)]->SetChecked(true);
    updating_ = false;
    Click();
}

void TRadioGroup::SetColumns(int v)
{
    columns_ = std::clamp(v, 1, 16);
    arrange();
}

void TRadioGroup::Resize()
{
    arrange();
    TGroupBox::Resize();
}

void TRadioGroup::FontChanged()
{
    TGroupBox::FontChanged();
    arrange();
}
