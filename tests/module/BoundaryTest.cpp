// What the entry points do with exceptions: shown to the user, never passed on.
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>

#include "module/Boundary.h"
#include "platform/ui/Application.h"
#include "platform/ui/Screen.h"
#include "tests/support/InstalledUi.h"

namespace {

// Installs an application and a screen for each test, so that dialogs can be read from
// app.Dialogs.
class BoundaryTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Built here, once app and screen exist, and taken down before them.
        ui_.emplace(app, &screen, InstalledUi::Parts{});
        app.Title = "Orvanta";
    }
    void TearDown() override { ui_.reset(); }
    TApplication app;  // without a backend every dialog is only recorded
    TScreen screen;
    std::optional<InstalledUi> ui_;
};

TEST_F(BoundaryTest, ExceptionsAreShownAndStopHere)
{
    // Only the platform's own exceptions bring their text to the user. The "internal" of a
    // std::runtime_error, a thrown int and a failed allocation all give a dialog with empty text.
    // The display picks the dialog type: mtError for ExceptionDisplay, mtCustom for MessageBox.
    struct Case {
        std::function<void()> body;
        ErrorDisplay display;
        const char* text;
        TMsgDlgType type;
    } cases[] = {
        {[] { throw Exception("Brak pliku."); }, ErrorDisplay::ExceptionDisplay, "Brak pliku.", mtError},
        {[] { throw EConvertError("'x' nie jest liczbą"); }, ErrorDisplay::ExceptionDisplay, "'x' nie jest liczbą", mtError},
        {[] { throw std::runtime_error("internal"); }, ErrorDisplay::ExceptionDisplay, "", mtError},
        {[] { throw 42; }, ErrorDisplay::ExceptionDisplay, "", mtError},
        {[] { throw Exception("Błąd treningu."); }, ErrorDisplay::MessageBox, "Błąd treningu.", mtCustom},
        {[] { throw std::bad_alloc(); }, ErrorDisplay::MessageBox, "", mtCustom},
    };
    for (const Case& c : cases) {
        // Cleared for each case, so the count below means exactly one dialog per failure.
        app.Dialogs.clear();
        EXPECT_FALSE(RunGuarded(c.body, c.display));
        ASSERT_EQ(app.Dialogs.size(), 1u) << c.text;
        EXPECT_EQ(app.Dialogs[0].Text, AnsiString(c.text));
        EXPECT_EQ(app.Dialogs[0].Type, c.type) << c.text;
        EXPECT_EQ(app.Dialogs[0].Caption, AnsiString("Orvanta"));
    }
}

// The result tells the caller whether the body ran to its end.
TEST_F(BoundaryTest, NothingIsShownWhenNothingIsRaised)
{
    bool ran = false;
    EXPECT_TRUE(RunGuarded([&] { ran = true; }, ErrorDisplay::ExceptionDisplay));
    EXPECT_TRUE(ran);
    EXPECT_TRUE(app.Dialogs.empty());
}

TEST_F(BoundaryTest, WithoutAnApplicationTheFailureIsStillReported)
{
    // With no application there is nowhere to show a dialog, so the false result is all the caller
    // gets.
    Application = nullptr;
    EXPECT_FALSE(RunGuarded([] { throw Exception("x"); }, ErrorDisplay::MessageBox));
}

} // namespace
