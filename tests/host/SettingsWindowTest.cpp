// The host's settings window laid out around the module's page, in its usual and its smaller
// layout, before a training and after one (the note's row shown, summaries of one to three
// lines): every shown control inside the window, none over another, the summary's lines within
// their band, the buttons in the bottom row.
#include <string>
#include <vector>

#include "host/SettingsWindow.h"
#include "tests/settings/PageFixture.h"

namespace {

std::string Where(const TControl* c)
{
    return c->GetName().str() + " (" + std::to_string(c->GetLeft()) + "," + std::to_string(c->GetTop()) + " " +
           std::to_string(c->GetWidth()) + "x" + std::to_string(c->GetHeight()) + ")";
}

bool Overlap(const TControl* a, const TControl* b)
{
    return a->GetLeft() < b->GetLeft() + b->GetWidth() && b->GetLeft() < a->GetLeft() + a->GetWidth() &&
           a->GetTop() < b->GetTop() + b->GetHeight() && b->GetTop() < a->GetTop() + a->GetHeight();
}

class SettingsWindowTest : public PageTest {};

TEST_F(SettingsWindowTest, EveryControlInsideTheWindowAndApartFromTheOthers)
{
    const std::string result = "Ostatni trening: dobrze 12 z 24 (po czasie 3), poziom od 11 do 12, czas pracy 0:30:00, "
                               "wynik 40. Przerwany przed końcem.";
    struct Case {
        bool compact;
        bool note;
        std::string summary;
        int height;  // the window's client height
    };
    const Case cases[] = {
        {false, false, "Ustaw ćwiczenie i rozpocznij trening.", 538},
        {false, true, result, 538},
        {false, false, result + "\nMateriał ćwiczenia nie został wczytany.", 538},
        {false, true, result + "\nNie udało się zapisać ustawień pacjenta.", 538},
        {true, false, "Ustaw ćwiczenie i rozpocznij trening.", 480},
        {true, true, result, 480},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.compact ? "smaller layout, " : "usual layout, ") + std::string(c.note ? "note, " : "") +
                     c.summary);
        auto* window = new THostSettingsWindow(Application, "Rzeczowniki - Wyrazka");
        if (c.compact)
            window->UseCompactLayout();
        window->EmbedPage(Page());
        window->SetSummary(Utf8ToAnsi(c.summary));
        window->ShowNoteRow(c.note);
        EXPECT_EQ(window->ClientHeight(), c.height);

        std::vector<TControl*> shown;
        for (int i = 0; i < window->GetControlCount(); ++i)
            if (window->GetControl(i)->GetVisible())
                shown.push_back(window->GetControl(i));
        for (std::size_t i = 0; i < shown.size(); ++i) {
            const TControl* a = shown[i];
            EXPECT_TRUE(a->GetLeft() >= 0 && a->GetTop() >= 0 && a->GetLeft() + a->GetWidth() <= window->ClientWidth() &&
                        a->GetTop() + a->GetHeight() <= window->ClientHeight())
                << Where(a) << " outside the window";
            for (std::size_t j = i + 1; j < shown.size(); ++j)
                EXPECT_FALSE(Overlap(a, shown[j])) << Where(a) << " over " << Where(shown[j]);
        }
        TLabel* summary = window->LPodsumowanie;
        if (summary->GetVisible()) {
            EXPECT_GT(summary->TextSize().cy, 0);
            EXPECT_LE(summary->TextSize().cy, summary->GetHeight()) << summary->Lines().size() << " lines";
        } else {
            // The smaller layout's note row stands in the summary's place, the summary its hint.
            EXPECT_TRUE(c.compact && c.note);
            EXPECT_EQ(window->EUwagi->Hint, Utf8ToAnsi(c.summary));
        }
        EXPECT_EQ(window->EUwagi->GetVisible(), c.note);
        for (TButton* b : {window->BPostepy, window->BRozpocznij, window->BZakoncz})
            EXPECT_EQ(b->GetTop() + b->GetHeight(), window->ClientHeight() - 4) << Where(b);
        // The page goes back to its own form before the window is freed.
        Page()->Parent = form;
        delete window;
    }
}

} // namespace
