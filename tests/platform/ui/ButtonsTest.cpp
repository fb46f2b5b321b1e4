// Check boxes, radio buttons, radio groups, combo boxes and buttons: which changes run events.

#include "UiFixture.h"

namespace {

// Gives each test a visible, borderless 400 x 300 form at the screen origin. With no frame and no
// offset, a position on the form is also a screen position, so scripted clicks can use the same
// numbers as SetBounds.
class ButtonsTest : public UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        form = new TForm(Application);
        form->BorderStyle = bsNone;
        form->SetBounds(0, 0, 400, 300);
        form->Show();
    }
    // Every control made here is owned by the form, even one placed inside a panel or group. Only
    // the parent differs, and it is the form when none is given.
    template <class T>
    T* Make(int left, int top, TWinControl* parent = nullptr)
    {
        auto* c = new T(form);
        c->Parent = parent ? parent : form;
        // Only the position changes; the size the constructor chose is passed back.
        c->SetBounds(left, top, c->GetWidth(), c->GetHeight());
        return c;
    }
    TForm* form = nullptr;
};

} // namespace

TEST_F(ButtonsTest, CheckBoxRunsItsClickHandlerExactlyWhenTheStateChanges)
{
    auto* ck = Make<TCheckBox>(10, 10);
    int clicks = 0;
    ck->OnClick = [&](TObject* s) {
        EXPECT_EQ(s, ck);
        ++clicks;
    };
    ck->Checked = false;            // no change
    EXPECT_EQ(clicks, 0);
    ck->Checked = true;
    ck->Checked = true;
    EXPECT_EQ(clicks, 1);
    ck->Checked = false;
    EXPECT_EQ(clicks, 2);

    // A user's click toggles and runs the handler once, as the change does.
    auto& b = UseBackend();
    // Click only queues input. The box reacts when Drain plays the script, so checks on it have to
    // come after Drain.
    b.Click(ck);
    Drain();
    EXPECT_TRUE(ck->Checked);
    EXPECT_EQ(clicks, 3);
    // A disabled check box takes no clicks.
    ck->Enabled = false;
    b.Click(ck);
    Drain();
    EXPECT_TRUE(ck->Checked);
    EXPECT_EQ(clicks, 3);
}

TEST_F(ButtonsTest, HandlersThatChangeOtherBoxesSettleWithoutLooping)
{
    // Three hint boxes of which at most one is ticked, as the settings page keeps them.
    TCheckBox* boxes[3] = {Make<TCheckBox>(10, 10), Make<TCheckBox>(10, 30), Make<TCheckBox>(10, 50)};
    int runs = 0;
    // Each handler keeps its own ck by value, because the loop variable is gone when it runs.
    // Unticking another box runs that box's handler inside this one, but it finds itself unticked
    // and goes no further, which ends the recursion.
    for (TCheckBox* ck : boxes)
        ck->OnClick = [&, ck](TObject*) {
            ++runs;
            if (ck->Checked)
                for (TCheckBox* other : boxes)
                    if (other != ck)
                        other->Checked = false;
        };
    boxes[0]->Checked = true;
    boxes[1]->Checked = true;       // unticks 0: two runs
    EXPECT_FALSE(boxes[0]->Checked);
    EXPECT_TRUE(boxes[1]->Checked);
    // One run for ticking 0, one for ticking 1 and one nested run for unticking 0. Box 2 was never
    // ticked, so setting it to false runs nothing.
    EXPECT_EQ(runs, 3);
}

TEST_F(ButtonsTest, RadioButtonBecomingCheckedUnchecksItsSiblingsAndClicksOnlyThen)
{
    auto* group = Make<TGroupBox>(0, 0);
    auto* a = Make<TRadioButton>(5, 20, group);
    auto* b = Make<TRadioButton>(5, 40, group);
    auto* elsewhere = Make<TRadioButton>(200, 20);
    elsewhere->Checked = true;
    int clicksA = 0, clicksB = 0;
    a->OnClick = [&](TObject*) { ++clicksA; };
    b->OnClick = [&](TObject*) { ++clicksB; };

    a->Checked = true;
    EXPECT_EQ(clicksA, 1);
    b->Checked = true;
    EXPECT_FALSE(a->Checked);
    EXPECT_EQ(clicksA, 1);          // being unchecked runs nothing
    EXPECT_EQ(clicksB, 1);
    EXPECT_TRUE(elsewhere->Checked); // another parent, another group

    auto& be = UseBackend();
    be.Click(b);                    // already checked: nothing happens
    be.Click(a);
    Drain();
    // Neither the click on the checked b nor its later unchecking by a counts, so clicksB stays at
    // 1.
    EXPECT_EQ(clicksB, 1);
    EXPECT_EQ(clicksA, 2);
    EXPECT_TRUE(a->Checked);
    EXPECT_FALSE(b->Checked);
}

TEST_F(ButtonsTest, RadioGroupItemIndexChecksItsButton)
{
    auto* rg = Make<TRadioGroup>(0, 0);
    rg->Items->Add("wolne");
    rg->Items->Add("normalne");
    // Adding items selects none of them.
    EXPECT_EQ(rg->ItemIndex, -1);
    rg->ItemIndex = 1;
    // The index and the buttons show one selection from two sides: index 1 checks button 1, and
    // checking button 0 below moves the index to 0.
    EXPECT_TRUE(rg->Button(1)->Checked);
    rg->Button(0)->Checked = true;
    EXPECT_EQ(rg->ItemIndex, 0);
    EXPECT_FALSE(rg->Button(1)->Checked);
    // The group's buttons have a class name of their own, so code comparing ClassName with
    // "TRadioButton" does not match them.
    EXPECT_EQ(rg->Button(0)->ClassName(), "TGroupButton");
}

TEST_F(ButtonsTest, ComboBoxSelectionEventsComeOnlyFromTheUser)
{
    auto* cb = Make<TComboBox>(10, 10);
    cb->Style = csDropDownList;
    for (const char* s : {"wolne", "normalne", "szybkie"})
        cb->Items->Add(s);
    int selects = 0, changes = 0;
    cb->OnSelect = [&](TObject*) { ++selects; };
    cb->OnChange = [&](TObject*) { ++changes; };

    cb->ItemIndex = 1;
    EXPECT_EQ(cb->Text, "normalne");
    // In this style the text has to be one of the items. Assigning it selects the matching item,
    // and a text that matches none clears the selection and reads back empty.
    cb->Text = "szybkie";
    EXPECT_EQ(cb->ItemIndex, 2);
    cb->Text = "no such item";
    EXPECT_EQ(cb->ItemIndex, -1);
    EXPECT_EQ(cb->Text, "");
    EXPECT_EQ(selects + changes, 0);

    // The user opens the list and picks the first item.
    auto& b = UseBackend();
    b.Click(cb);
    b.Then([&] {
        ASSERT_TRUE(cb->DroppedDown);
        EXPECT_EQ(Application->DroppedDownCombo(), cb);
    });
    // Read before Drain has opened the list, so DropDownRect must already tell where it will open.
    // The click then lands one pixel plus half an item height below its top, inside the first row.
    TRect list = cb->DropDownRect();
    b.Click(list.Left + 10, list.Top + 1 + cb->ItemHeight() / 2);
    Drain();
    EXPECT_FALSE(cb->DroppedDown);
    EXPECT_EQ(cb->ItemIndex, 0);
    EXPECT_EQ(selects, 1);
    EXPECT_EQ(changes, 0);          // OnChange stands in only when there is no OnSelect

    // With the focus on it, the arrow keys pick too.
    cb->OnSelect = nullptr;
    // The index is 0 and the list is closed, so Down picks item 1. With OnSelect cleared, OnChange
    // gets the event.
    b.Key(vk::Down);
    Drain();
    EXPECT_EQ(cb->ItemIndex, 1);
    EXPECT_EQ(changes, 1);
}

TEST_F(ButtonsTest, ButtonEndsAModalFormWithItsResult)
{
    auto& b = UseBackend();
    TForm dialog(nullptr);
    dialog.SetBounds(0, 0, 200, 120);
    auto* ok = new TButton(&dialog);
    ok->Parent = &dialog;
    ok->ModalResult = mrOk;
    int clicks = 0;
    ok->OnClick = [&](TObject*) {
        EXPECT_EQ(dialog.ModalResult, mrOk);   // set before the handler runs
        ++clicks;
    };
    b.Then([&] {});
    // Queued before ShowModal, which returns only once the form has closed; the script is played
    // inside its loop.
    b.Click(ok);
    EXPECT_EQ(dialog.ShowModal(), mrOk);
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(dialog.Visible);
}

TEST_F(ButtonsTest, ControlFreedInsideItsOwnHandlerIsSafe)
{
    auto& b = UseBackend();
    auto* btn = Make<TSpeedButton>(10, 10);
    btn->SetBounds(10, 10, 80, 30);
    bool ran = false;
    // The handler still writes ran after the delete, so whoever calls it has to keep the closure
    // alive until it returns and must not touch the button afterwards.
    btn->OnClick = [&](TObject* sender) {
        delete sender;
        ran = true;
    };
    // A release runs OnMouseUp before OnClick, so the button goes in the second of two handlers.
    btn->OnMouseUp = [](TObject*, TMouseButton, TShiftState, int, int) {};
    b.Click(btn);
    Drain();
    EXPECT_TRUE(ran);
    // The freed button has left both lists: the form's children and its owned components.
    EXPECT_EQ(form->ControlCount, 0);
    EXPECT_EQ(form->ComponentCount, 0);

    // A panel freed by a click on its child, the child being inside it.
    auto* panel = Make<TPanel>(0, 100);
    auto* inner = Make<TButton>(5, 5, panel);
    // The form owns inner, yet inner is freed along with its parent, while its own click is still
    // running.
    inner->OnClick = [&](TObject*) { delete panel; };
    b.Click(inner);
    Drain();
    EXPECT_EQ(form->ControlCount, 0);
    // No pointer to the freed button may remain as the control that holds the mouse.
    EXPECT_EQ(Application->Captured(), nullptr);
}

TEST_F(ButtonsTest, PressAndReleaseRunMouseEventsInControlCoordinates)
{
    auto& b = UseBackend();
    auto* btn = Make<TSpeedButton>(100, 50);
    btn->SetBounds(100, 50, 60, 20);
    std::vector<std::string> log;
    btn->OnMouseDown = [&](TObject*, TMouseButton, TShiftState, int x, int y) {
        log.push_back("down " + std::to_string(x) + "," + std::to_string(y));
    };
    btn->OnMouseUp = [&](TObject*, TMouseButton, TShiftState, int x, int y) {
        log.push_back("up " + std::to_string(x) + "," + std::to_string(y));
    };
    btn->OnClick = [&](TObject*) { log.push_back("click"); };
    // Screen 110,55 less the button's corner 100,50 gives 10,5 in the log.
    b.Click(110, 55);
    // Released outside: no click.
    BackendEvent d = Ev(EventKind::MouseDown);
    d.x = 110;
    d.y = 55;
    b.Event(d);
    BackendEvent u = Ev(EventKind::MouseUp);
    // Far outside the 60 x 20 button, but the button that took the press still gets the release,
    // as 300 - 100 = 200 and 200 - 50 = 150.
    u.x = 300;
    u.y = 200;
    b.Event(u);
    Drain();
    std::vector<std::string> expected = {"down 10,5", "up 10,5", "click", "down 10,5", "up 200,150"};
    EXPECT_EQ(log, expected);
}
