/*
 * Drives the modal pace dialog from inside its own message loop and checks its layout and the pace
 * it returns. PaceDialog blocks until the dialog closes, so each test passes a callback that the
 * backend's feeder runs once the loop is active; the callback inspects the dialog and queues
 * clicks or keys. Every callback must cause the dialog to close, or the loop would not end. The
 * returned pace follows the checked radio button, whichever way the dialog is closed.
 */
#include <gtest/gtest.h>

#include <functional>

#include "platform/ui/Button.h"
#include "platform/ui/GroupBox.h"
#include "platform/ui/Label.h"
#include "platform/ui/RadioButton.h"
#include "tests/widgets/WidgetEnv.h"
#include "widgets/UntControlPanel.h"

namespace {

class PaceDialogTest : public WidgetEnv {
protected:
    // Runs the dialog; `act` is called once inside its modal loop, with the dialog.
    int Run(int current, std::function<void(TForm&)> act)
    {
        form->Show();
        auto* bar = new ControlPanel(form, &sampleArchive);
        bar->SetParent(form);
        bool acted = false;
        // The loop can call the feeder repeatedly. The flag is set before `act` runs, so a later
        // or nested call returns at once and no input is queued twice.
        backend.Feeder = [&](HeadlessBackend&) {
            if (acted)
                return;
            acted = true;
            TForm* dialog = app.ActiveModalForm();
            // ASSERT macros need a function returning void. The lambda is one, while Run itself
            // returns a value.
            ASSERT_NE(dialog, nullptr);
            act(*dialog);
        };
        int pace = PaceDialog(bar, current);
        // The feeder refers to `acted` and `act` by reference, so it has to be removed before Run
        // returns and those go out of scope.
        backend.Feeder = nullptr;
        EXPECT_TRUE(acted);
        // The bar owns the dialog while it is open, so an empty component list means it was
        // destroyed.
        EXPECT_EQ(bar->GetComponentCount(), 0) << "the dialog is freed";
        return pace;
    }
    void Click(TForm& dialog, const char* name)
    {
        auto* c = dynamic_cast<TControl*>(dialog.FindComponent(name));
        ASSERT_NE(c, nullptr) << name;
        TRect r = c->ScreenBounds();
        // Aims 6 pixels inside the left edge at half height. The click is just queued, so several
        // calls in one callback are handled in order after it returns.
        backend.PushClick(r.Left + 6, (r.Top + r.Bottom) / 2);
    }
};

TEST_F(PaceDialogTest, LooksAsDesigned)
{
    Run(2, [&](TForm& d) {
        EXPECT_EQ(d.GetText(), "Przyspieszenie");
        EXPECT_EQ(d.GetWidth(), 200);
        EXPECT_EQ(d.GetHeight(), 185);
        EXPECT_EQ(d.GetBorderStyle(), bsDialog);
        // Centred on a screen 1024 wide: (1024 - 200) / 2 = 412.
        EXPECT_EQ(d.GetLeft(), (1024 - 200) / 2);
        auto* label = dynamic_cast<TLabel*>(d.FindComponent("LTempo"));
        ASSERT_TRUE(label);
        EXPECT_EQ(label->GetText(), "Określ tempo zadania:"_a);
        EXPECT_EQ(label->BoundsRect(), Bounds(8, 8, 177, 20));
        auto* group = dynamic_cast<TGroupBox*>(d.FindComponent("GBTempo"));
        ASSERT_TRUE(group);
        EXPECT_EQ(group->BoundsRect(), Bounds(8, 28, 176, 85));
        EXPECT_EQ(group->GetText(), "Tempo");
        const char* names[] = {"RBWolne", "RBNormalne", "RBSzybkie"};
        const char* texts[] = {"wolne (domyślne)"_a, "normalne", "szybkie"};
        for (int i = 0; i < 3; ++i) {
            auto* r = dynamic_cast<TRadioButton*>(d.FindComponent(names[i]));
            ASSERT_TRUE(r);
            EXPECT_EQ(r->GetParent(), group);
            EXPECT_EQ(r->GetLeft(), 28);
            // Relative to the group box, the buttons stand 20 apart: 18, 38 and 58.
            EXPECT_EQ(r->GetTop(), 18 + 20 * i);
            EXPECT_EQ(r->GetText(), texts[i]);
            // Pace 2 was passed in, which is the second button, index 1.
            EXPECT_EQ(r->GetChecked(), i == 1);
        }
        auto* ok = dynamic_cast<TButton*>(d.FindComponent("BOK"));
        ASSERT_TRUE(ok);
        EXPECT_EQ(ok->BoundsRect(), Bounds(100, 120, 82, 30));
        EXPECT_TRUE(ok->Default);
        // Enter presses the default button and so ends the loop after the checks.
        backend.PushKey(vk::Return);
    });
}

TEST_F(PaceDialogTest, TheChoiceCountsHoweverTheDialogCloses)
{
    // Escape after choosing "szybkie".
    EXPECT_EQ(Run(1, [&](TForm& d) {
                  // Escape does not discard the choice: the queued click changes the pace from 1
                  // to 3 before the key closes the dialog.
                  Click(d, "RBSzybkie");
                  backend.PushKey(vk::Escape);
              }),
              3);
    // "OK" after choosing "normalne".
    EXPECT_EQ(Run(3, [&](TForm& d) {
                  Click(d, "RBNormalne");
                  Click(d, "BOK");
              }),
              2);
    // Enter keeps the current pace.
    EXPECT_EQ(Run(3, [&](TForm&) { backend.PushKey(vk::Return); }), 3);
    // The close box.
    EXPECT_EQ(Run(2, [&](TForm& d) { d.Close(); }), 2);
}

TEST_F(PaceDialogTest, NeverZero)
{
    // A current pace outside 1 to 3 checks nothing; with nothing chosen the pace is 1.
    EXPECT_EQ(Run(0, [&](TForm&) { backend.PushKey(vk::Escape); }), 1);
    EXPECT_EQ(Run(7, [&](TForm&) { backend.PushKey(vk::Return); }), 1);
    // An invalid starting pace does not block a later choice: nothing is checked at first, then
    // the click makes it 3.
    EXPECT_EQ(Run(-1, [&](TForm& d) {
                  Click(d, "RBSzybkie");
                  backend.PushKey(vk::Escape);
              }),
              3);
}

} // namespace
