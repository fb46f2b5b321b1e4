// The numeric edits of the page as the user leaves them: refused texts with their messages and
// the text restored, accepted ones as typed, and the coupling of the two thresholds.

#include <string>

#include "settings/ParList.h"
#include "tests/settings/PageFixture.h"

namespace {

// Types into the page's numeric edits, moves the focus away and checks what leaving the edit did.
// A refused text adds one error dialog and the edit returns to its earlier text; an accepted one
// adds no dialog. The two thresholds are checked together with the band text in PoziomAktualny,
// because a change to one can move the other and rewrites the band. The form has to be shown
// before typing and clicking; the last test needs no display and calls the enter and exit handlers
// itself.
class ValidationTest : public PageTest {
protected:
    // The base builds the page first; only then is there a form to show.
    void SetUp() override
    {
        PageTest::SetUp();
        ShowFormAtOrigin();
    }
    // The text of the last dialog, and how many there were.
    std::string LastDialog() const { return Application->Dialogs.empty() ? "" : Application->Dialogs.back().Text.str(); }
    size_t Dialogs() const { return Application->Dialogs.size(); }
    // Somewhere to click that takes the focus and has no rule of its own.
    TControl* Elsewhere() const { return Ed("PoziomAktualny"); }

    // The message quotes the text without its outer spaces: " 4 5 " is reported as "4 5", the
    // inner space kept.
    static std::string Invalid(const std::string& t)
    {
        return "Nieprawidłowa wartość: "_a + t + ".\nMusi być wprowadzona wartość numeryczna dodatnia."_a;
    }
    static std::string OutOfRange(const std::string& t, const std::string& range)
    {
        return "Wartość poza zakresem: "_a + t + ".\nDopuszczalny zakres to: " + range + ".";
    }
};

} // namespace

TEST_F(ValidationTest, RefusedTextsShowTheirMessageAndComeBack)
{
    // 4294967326 is 2^32 + 30, so cut to 32 bits it would become 30 and pass the 5 - 60 range. The
    // twenty nines do not fit in 64 bits either.
    struct Case {
        const char* edit;
        const char* typed;
        std::string message;
    } cases[] = {
        {"CzasTreningu", "", Invalid("")},
        {"CzasTreningu", "4a", Invalid("4a")},
        {"CzasTreningu", "-5", Invalid("-5")},
        {"CzasTreningu", "3:", Invalid("3:")},
        {"CzasTreningu", " 4 5 ", Invalid("4 5")},
        {"CzasTreningu", "61", OutOfRange("61", "5 - 60")},
        {"CzasTreningu", "4", OutOfRange("4", "5 - 60")},
        {"Poziom", "34", OutOfRange("34", "1 - 33")},
        {"Poziom", "0", OutOfRange("0", "1 - 33")},
        {"PoziomWyzszy", "14", OutOfRange("14", "15 - 100")},
        {"PoziomNizszy", "86", OutOfRange("86", "0 - 85")},
        // Past what 32 bits hold: out of range, not a number of another value.
        {"CzasTreningu", "4294967326", OutOfRange("4294967326", "5 - 60")},
        {"Poziom", "99999999999999999999", OutOfRange("99999999999999999999", "1 - 33")},
    };
    // The cases share one page without a rebuild, which works because each refusal puts the
    // earlier text back.
    for (const Case& c : cases) {
        TEdit* edit = Ed(c.edit);
        AnsiString before = edit->GetText();
        size_t n = Dialogs();
        TypeAndLeave(edit, c.typed, Elsewhere());
        // Fatal on failure, since back() on an empty list would be undefined.
        ASSERT_EQ(Dialogs(), n + 1) << c.edit << " '" << c.typed << "'";
        const DialogRecord& d = Application->Dialogs.back();
        EXPECT_EQ(d.Text.str(), c.message);
        EXPECT_EQ(d.Type, mtError);
        EXPECT_EQ(d.Buttons, TMsgDlgButtons{mbCancel});
        // The fixture has a backend, so the dialog really appears and is closed with its only
        // button; compare the last test, where Shown is false.
        EXPECT_TRUE(d.Shown);
        EXPECT_EQ(d.Result, mrCancel);
        EXPECT_EQ(edit->GetText(), before) << c.edit << " '" << c.typed << "'";
    }
    EXPECT_EQ(Ed("PoziomWyzszy")->GetText(), "80");
    EXPECT_EQ(Ed("PoziomNizszy")->GetText(), "60");
    // A band worked out anew from 60 and 80 would read 61-79, as the coupling cases show, so 60-80
    // proves that the refused 14 and 86 did not touch it.
    EXPECT_EQ(Ed("PoziomAktualny")->GetText(), "60-80");
}

TEST_F(ValidationTest, AcceptedTextsStayAsTyped)
{
    struct Case {
        const char* edit;
        const char* typed;
        const char* stays;
        // The number the up-down holds, which drops the leading zeros that the edit keeps: "045"
        // stays as text while the position is 45.
        int position;
    } cases[] = {
        {"CzasTreningu", " 45 ", "45", 45},
        {"CzasTreningu", "045", "045", 45},
        {"CzasTreningu", "60", "60", 60},
        {"CzasTreningu", "5", "5", 5},
        {"Poziom", "007", "007", 7},
        {"LiczbaPoprawek", "3", "3", 3},
    };
    // Reaction time and corrections need their rows switched on to be typed into.
    ClickOn(Ck("CzasReakcji"));
    form->ELiczbaPoprawek->Enabled = true;
    for (const Case& c : cases) {
        size_t n = Dialogs();
        TypeAndLeave(Ed(c.edit), c.typed, Elsewhere());
        EXPECT_EQ(Dialogs(), n) << c.typed << ": " << LastDialog();
        EXPECT_EQ(Ed(c.edit)->GetText(), c.stays) << c.typed;
        EXPECT_EQ(Ud(c.edit)->Position(), c.position) << c.typed;
    }
    // The parameter text keeps the edit as typed and the up-down's number.
    TypeAndLeave(Ed("CzasTreningu"), "045", Elsewhere());
    std::string props = PageParametersText(Page()).str();
    EXPECT_NE(props.find("NomigaECzasTreningu=045; "), std::string::npos);
    EXPECT_NE(props.find("NomigaUDCzasTreningu=45; "), std::string::npos);

    TypeAndLeave(Ed("CzasReakcji"), "120", Elsewhere());
    EXPECT_EQ(Ed("CzasReakcji")->GetText(), "120");
    TypeAndLeave(Ed("CzasReakcji"), "121", Elsewhere());
    EXPECT_EQ(LastDialog(), OutOfRange("121", "10 - 120"));
    // Back to 120, the last accepted text, not to the one the page started with.
    EXPECT_EQ(Ed("CzasReakcji")->GetText(), "120");
}

// The thresholds stay at least 15 apart, and the one not typed into gives way: upper 70 against
// lower 60 pulls the lower to 55, lower 70 against upper 80 pushes the upper to 85. With 90 and 60
// the gap is wide enough and nothing else moves. The ranges 15 - 100 and 0 - 85 leave room for
// this at both ends.
TEST_F(ValidationTest, ThresholdCoupling)
{
    struct Case {
        const char* upper;   // starting texts
        const char* lower;
        const char* edit;    // typed into
        const char* typed;
        const char* newUpper;
        const char* newLower;
        // The levels strictly between the thresholds, lower + 1 to upper - 1: 55 and 70 give
        // 56-69.
        const char* band;
    } cases[] = {
        {"80", "60", "PoziomWyzszy", "70", "70", "55", "56-69"},
        {"80", "60", "PoziomNizszy", "70", "85", "70", "71-84"},
        {"80", "60", "PoziomWyzszy", "90", "90", "60", "61-89"},
        {"80", "60", "PoziomNizszy", "50", "80", "50", "51-79"},
        {"80", "60", "PoziomWyzszy", "15", "15", "0", "1-14"},
        {"80", "60", "PoziomNizszy", "85", "100", "85", "86-99"},
        // The rewritten thresholds lose leading zeros.
        {"80", "60", "PoziomWyzszy", "075", "75", "60", "61-74"},
    };
    for (const Case& c : cases) {
        // Both texts are set for each case, as the one before may have moved either threshold.
        Ed("PoziomWyzszy")->Text = c.upper;
        Ed("PoziomNizszy")->Text = c.lower;
        TypeAndLeave(Ed(c.edit), c.typed, Elsewhere());
        EXPECT_EQ(Ed("PoziomWyzszy")->GetText(), c.newUpper) << c.edit << " " << c.typed;
        EXPECT_EQ(Ed("PoziomNizszy")->GetText(), c.newLower) << c.edit << " " << c.typed;
        EXPECT_EQ(Ed("PoziomAktualny")->GetText(), c.band) << c.edit << " " << c.typed;
    }
    EXPECT_TRUE(Application->Dialogs.empty()) << LastDialog();
}

// An arrow moves its threshold by one under the same gap of 15: from 75 and 60, exactly 15 apart,
// one step down gives 74 and takes the lower to 59. At the end of a range (100 up, 0 down) both
// numbers stay.
TEST_F(ValidationTest, ThresholdArrows)
{
    struct Arrow {
        const char* upper;
        const char* lower;
        const char* upDown;
        bool up;
        const char* newUpper;
        const char* newLower;
        const char* band;
    } cases[] = {
        {"75", "60", "PoziomWyzszy", false, "74", "59", "60-73"},
        {"80", "60", "PoziomWyzszy", true, "81", "60", "61-80"},
        {"80", "65", "PoziomNizszy", true, "81", "66", "67-80"},
        {"80", "60", "PoziomNizszy", false, "80", "59", "60-79"},
        {"100", "85", "PoziomWyzszy", true, "100", "85", "86-99"},
        {"15", "0", "PoziomNizszy", false, "15", "0", "1-14"},
    };
    for (const Arrow& c : cases) {
        Ed("PoziomWyzszy")->Text = c.upper;
        Ed("PoziomNizszy")->Text = c.lower;
        TUpDown* ud = Ud(c.upDown);
        // Three pixels from the top edge falls on the up arrow, three from the bottom edge on the
        // down arrow.
        ClickOn(ud, ud->GetWidth() / 2, c.up ? 3 : ud->GetHeight() - 3);
        EXPECT_EQ(Ed("PoziomWyzszy")->GetText(), c.newUpper) << c.upDown << " " << c.upper << "/" << c.lower;
        EXPECT_EQ(Ed("PoziomNizszy")->GetText(), c.newLower) << c.upDown << " " << c.upper << "/" << c.lower;
        EXPECT_EQ(Ed("PoziomAktualny")->GetText(), c.band) << c.upDown << " " << c.upper << "/" << c.lower;
    }
}

TEST_F(ValidationTest, WithoutADisplayTheMessageIsRecordedAndClosedAtOnce)
{
    // A page used with no backend at all (nothing to show a dialog on).
    Application->SetBackend(nullptr);
    // Has to come before the text changes: the exit handler restores what the edit held on entry,
    // here 30.
    form->OnNumberEnter(Ed("CzasTreningu"));
    Ed("CzasTreningu")->Text = "x";
    form->OnNumberExit(Ed("CzasTreningu"));
    ASSERT_EQ(Dialogs(), 1u);
    // Recorded but never displayed, and the old text comes back all the same.
    EXPECT_FALSE(Application->Dialogs[0].Shown);
    EXPECT_EQ(LastDialog(), Invalid("x"));
    EXPECT_EQ(Ed("CzasTreningu")->GetText(), "30");
}
