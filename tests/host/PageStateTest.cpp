// Putting a saved page state back into the settings page, from its first state to the saved one
// and back: the page must end as the user left it, values and the enabled states its rules give,
// and refuse what it would refuse a user, without an error box.
#include <functional>
#include <map>

#include "host/PageState.h"
#include "tests/settings/PageFixture.h"

namespace {

// The state as its parameter text, for messages that show what differs.
std::string Text(const PageState& state)
{
    std::string s;
    for (const auto& [name, value] : state)
        s += AnsiToUtf8(name) + "=" + AnsiToUtf8(value) + "; ";
    return s;
}

class PageStateTest : public PageTest {
protected:
    // Every control's enabled state by name: where the page's rules ended.
    static std::map<std::string, bool> Enabled(const TWinControl* w, std::map<std::string, bool> out = {})
    {
        for (int i = 0; i < w->GetControlCount(); ++i) {
            const TControl* c = w->GetControl(i);
            out[c->GetName().str()] = c->GetEnabled();
            if (auto* inner = dynamic_cast<const TWinControl*>(c))
                out = Enabled(inner, out);
        }
        return out;
    }
    void Steps(TUpDown* ud, int n)
    {
        for (int i = 0; i < n; ++i)
            ud->Step(n > 0 ? btNext : btPrev);
    }
};

TEST_F(PageStateTest, RestoredPageEndsAsTheUserLeftIt)
{
    struct Case {
        const char* what;
        std::function<void()> user;
    };
    const Case cases[] = {
        {"a level above 11 forces the association", [this] { Steps(Ud("Poziom"), 14); }},
        {"category sets, an inflection set",
         [this] {
             Ck("Zestawy")->UserClick();
             Cb("Kategoria")->UserSelect(12);
         }},
        {"a level, then sets: the level kept while disabled",
         [this] {
             Steps(Ud("Poziom"), 4);
             Ck("Zestawy")->UserClick();
             Cb("Kategoria")->UserSelect(3);
         }},
        {"repetition with three repetitions",
         [this] {
             Rb("Powtarzanie")->UserClick();
             Cb("LiczbaPowt")->UserSelect(2);
         }},
        {"thresholds pushed apart",
         [this] {
             TypeAndLeave(Ed("PoziomNizszy"), "70", Ck("Litera"));
             TypeAndLeave(Ed("PoziomWyzszy"), "95", Ck("Litera"));
         }},
        {"hints, reaction time, independent work, pace",
         [this] {
             Ck("Sylaba")->UserClick();
             Ck("CzasReakcji")->UserClick();
             TypeAndLeave(Ed("CzasReakcji"), "45", Ck("Litera"));
             Rb("Samodzielny")->UserClick();
             Cb("Szybkosc")->UserSelect(2);
             Ck("Klawiatura")->UserClick();
         }},
    };
    ShowFormAtOrigin();
    PageState defaults = ReadPageState(Page());
    auto defaultEnabled = Enabled(Page());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RestorePageState(Page(), defaults);
        ASSERT_EQ(Text(ReadPageState(Page())), Text(defaults));
        ASSERT_EQ(Enabled(Page()), defaultEnabled);
        c.user();
        PageState saved = ReadPageState(Page());
        auto savedEnabled = Enabled(Page());
        ASSERT_NE(Text(saved), Text(defaults));

        // Back to the defaults, as for a patient without a saved page, then the saved one.
        RestorePageState(Page(), defaults);
        EXPECT_EQ(Text(ReadPageState(Page())), Text(defaults));
        EXPECT_EQ(Enabled(Page()), defaultEnabled);
        RestoreResult r = RestorePageState(Page(), saved);
        EXPECT_TRUE(r.unknown.empty());
        EXPECT_TRUE(r.refused.empty()) << r.refused.front().str();
        EXPECT_EQ(Text(ReadPageState(Page())), Text(saved));
        EXPECT_EQ(Enabled(Page()), savedEnabled);
    }
    EXPECT_TRUE(Application->Dialogs.empty());
}

TEST_F(PageStateTest, WhatThePageWouldRefuseKeepsItsValueWithoutAnErrorBox)
{
    PageState before = ReadPageState(Page());
    PageState saved = {{"NomigaCBSzybkosc", "bardzo szybkie"},  // no such item
                       {"NomigaCBKategoria", "Owoce i warzywa"},  // disabled without sets
                       {"NomigaECzasTreningu", "abc"},
                       {"NomigaEPoziom", "99"},                   // beyond its up-down
                       {"NomigaNowaKontrolka", "1"},              // a later version's
                       {"NomigaUDPoziomWyzszy", "-5"}};
    RestoreResult r = RestorePageState(Page(), saved);
    ASSERT_EQ(r.unknown.size(), 1u);
    EXPECT_EQ(r.unknown[0], "NomigaNowaKontrolka");
    EXPECT_EQ(r.refused.size(), 5u);
    EXPECT_EQ(Text(ReadPageState(Page())), Text(before));
    EXPECT_TRUE(Application->Dialogs.empty());
}

TEST_F(PageStateTest, PageInWords)
{
    Ck("Zestawy")->UserClick();
    auto groups = DescribePage(Page());
    std::map<std::string, std::vector<std::string>> byTitle;
    for (const auto& g : groups)
        byTitle[g.title] = g.items;
    using Items = std::vector<std::string>;
    EXPECT_EQ(byTitle["Materiał ćwiczeniowy"], (Items{"Zestawy: tak", "Materiał ćwiczeniowy: Ludzie"}));
    EXPECT_EQ(byTitle["Tryb pracy"], (Items{"nadzorowany"}));
    EXPECT_EQ(byTitle["Ustawienia podstawowe"][0], "Poziom trudności: nie (1)");
    EXPECT_EQ(byTitle["Ustawienia podstawowe"][2], "Czas reakcji [s]: nie (30)");
    EXPECT_EQ(byTitle["Progi poziomu trudności"], (Items{"wyższy: 80", "niższy: 60", "aktualny: 60-80"}));
    for (const auto& g : groups)
        for (const std::string& item : g.items)
            EXPECT_EQ(item.find("Nomiga"), std::string::npos) << item;
}

} // namespace
