// Timers on the virtual clock.

#include "UiFixture.h"

namespace {

class TimerTest : public UiTest {
protected:
    void SetUp() override
    {
        // The base SetUp has to run first: it installs the application that UseBackend and the
        // form below reach through Application.
        UiTest::SetUp();
        b = &UseBackend();
        start = clock.Now();
        form = new TForm(Application);
    }
    ScriptedBackend* b = nullptr;
    double start = 0;
    TForm* form = nullptr;
};

} // namespace

// The script is empty, so each wait moves the clock straight to the next deadline and ten minutes
// pass without real waiting. The third tick comes at 3.0 and its handler runs the clock on to 3.4;
// the fourth is still expected at 4.0, not 4.4.
TEST_F(TimerTest, OneSecondTimerTicksOnItsGridWithoutDrift)
{
    auto* t = new TTimer(form);
    t->Interval = 1000;
    std::vector<double> at;
    int ticks = 0;
    t->OnTimer = [&](TObject*) {
        at.push_back(SecondsSince(start));
        ++ticks;
        if (ticks == 3)
            clock.AdvanceMilliseconds(400);   // a slow handler (a synchronous sound)
    };
    // The capture h takes the counting handler before the assignment replaces it, so the new
    // handler can call it and then test the updated count.
    t->OnTimer = [&, h = t->OnTimer](TObject* s) {
        h(s);
        if (ticks == 600)
            form->ModalResult = mrOk;
    };
    form->ShowModal();
    ASSERT_EQ(at.size(), 600u);
    EXPECT_NEAR(at[0], 1.0, 1e-6);
    EXPECT_NEAR(at[3], 4.0, 1e-6);       // the slow tick did not push the grid
    EXPECT_NEAR(at[599], 600.0, 1e-4);   // ten minutes later, still on the second
}

// The first tick at 1.0 leaves the clock at 4.5, past the grid points 2, 3 and 4. They collapse
// into one tick at 4.5, and the next comes at 5.0.
TEST_F(TimerTest, TicksMissedWhileBusyAreNotMadeUp)
{
    auto* t = new TTimer(form);
    t->Interval = 1000;
    std::vector<double> at;
    t->OnTimer = [&](TObject*) {
        at.push_back(SecondsSince(start));
        if (at.size() == 1)
            clock.AdvanceSeconds(3.5);         // busy across three ticks
        if (at.size() == 3)
            form->ModalResult = mrOk;
    };
    form->ShowModal();
    ASSERT_EQ(at.size(), 3u);
    EXPECT_NEAR(at[1], 4.5, 1e-6);      // one late tick at once
    EXPECT_NEAR(at[2], 5.0, 1e-6);      // then the grid again
}

TEST_F(TimerTest, StartingAndStoppingInsideTheHandlerBehaves)
{
    auto* t = new TTimer(form);
    t->Interval = 1000;
    auto* other = new TTimer(form);
    other->Enabled = false;
    other->Interval = 500;
    std::vector<std::string> log;
    t->OnTimer = [&](TObject*) {
        // Times are logged in tenths of a second; adding 0.5 before the cut to int rounds, so
        // 1.4999999 still gives 15.
        log.push_back("t " + std::to_string(int(SecondsSince(start) * 10 + 0.5)));
        t->Enabled = false;                // stop itself, start the other
        other->Enabled = true;
        if (log.size() == 4)
            form->ModalResult = mrOk;
    };
    other->OnTimer = [&](TObject*) {
        log.push_back("o " + std::to_string(int(SecondsSince(start) * 10 + 0.5)));
        // The third entry, at 2.0, hands control back to t, which ticks a full interval later, at
        // 3.0.
        if (log.size() == 3) {
            other->Enabled = false;
            t->Enabled = true;             // restarts from now
        }
    };
    form->ShowModal();
    EXPECT_EQ(log, (std::vector<std::string>{"t 10", "o 15", "o 20", "t 30"}));
    EXPECT_FALSE(t->Running());
}

TEST_F(TimerTest, FreeingATimerInsideItsHandlerIsSafe)
{
    auto* t = new TTimer(form);
    t->Interval = 100;
    int ticks = 0;
    t->OnTimer = [&](TObject* s) {
        ++ticks;
        delete s;
        form->ModalResult = mrOk;
    };
    form->ShowModal();
    EXPECT_EQ(ticks, 1);
    // Deleting the timer must also take it off its owner's list, or the form would later free it
    // again.
    EXPECT_EQ(form->ComponentCount, 0);
}

TEST_F(TimerTest, TimersCreatedDisabledDoNotRun)
{
    auto* t = new TTimer(form);
    t->Enabled = false;
    int ticks = 0;
    t->OnTimer = [&](TObject*) { ++ticks; };
    b->Then([&] { clock.AdvanceSeconds(5); });
    Drain();
    EXPECT_EQ(ticks, 0);
    // No Interval is set, so the single tick relies on a default of at most one second counted
    // from this moment.
    t->Enabled = true;
    clock.AdvanceSeconds(1);
    Drain();
    EXPECT_EQ(ticks, 1);
}
