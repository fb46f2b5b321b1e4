/*
 * Reads a training's settings groups as text, picking out single values by group title and
 * caption, and turns them into thresholds, set names and a list of differences between two
 * trainings. The lookups go through Group and SettingValue, and a missing group or value travels
 * on as an empty optional. For levels and category sets the tasks are weighed against the settings
 * page, whichever knows better. SettingsChanged puts these readings of two trainings side by side.
 * Nothing is stored between calls.
 */
#include "host/SettingsChanges.h"

#include <charconv>

namespace {

// Titles and captions are matched byte for byte against the training's settings, so a changed
// spelling here makes lookups find nothing, without an error.
const char* kBasic = "Ustawienia podstawowe";
const char* kLevel = "Poziom trudności";
const char* kMode = "Tryb pracy";
const char* kHints = "Podpowiedzi";
const char* kMaterial = "Materiał ćwiczeniowy";
const char* kSets = "Zestawy";
const char* kThresholds = "Progi poziomu trudności";
const char* kOff = "nie (";  // a switched-off setting's value: "nie (4)"

std::optional<int> Number(std::string_view text)
{
    // The prefix is 5 bytes and the closing bracket one more: "nie (4)" has 7, so substr(5, 1)
    // leaves "4". "nie ()" stays as it is and fails below.
    if (text.rfind(kOff, 0) == 0 && text.size() > 6 && text.back() == ')')
        text = text.substr(5, text.size() - 6);
    int value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be a number that fits an int: "3 a", an empty text or an overflow gives
    // none.
    if (ec != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

// The pointer leads into training.settings and holds only while that vector lives unchanged.
const SettingsGroup* Group(const TrainingRow& training, std::string_view title)
{
    for (const SettingsGroup& g : training.settings)
        if (g.title == title)
            return &g;
    return nullptr;
}

// The group's items joined, e.g. the work mode ("nadzorowany").
std::optional<std::string> Items(const TrainingRow& training, std::string_view title)
{
    const SettingsGroup* g = Group(training, title);
    if (!g)
        return std::nullopt;
    std::string all;
    for (const std::string& item : g->items)
        all += (all.empty() ? "" : ", ") + item;
    // A group without items gives an empty string, which Compare treats as a value, unlike a
    // missing group.
    return all;
}

// The hints switched on ("pierwsza litera"), or "brak".
std::optional<std::string> Hints(const TrainingRow& training)
{
    const SettingsGroup* g = Group(training, kHints);
    if (!g)
        return std::nullopt;
    std::string on;
    const std::string_view yes = ": tak";
    for (const std::string& item : g->items)
        if (item.size() > yes.size() && item.compare(item.size() - yes.size(), yes.size(), yes) == 0)
            on += (on.empty() ? "" : ", ") + item.substr(0, item.size() - yes.size());
    return on.empty() ? "brak" : on;
}

// The level the training's page ended on (where the next training starts unless it is set by
// hand), or without its settings the level of its last task.
std::optional<int> EndLevel(const TrainingRow& training)
{
    // A level that is present but not a number gives none; the last task's level is not tried
    // then.
    if (std::optional<std::string> level = SettingValue(training, kBasic, kLevel))
        return Number(*level);
    if (training.HasTasks())
        return training.levelStop;
    return std::nullopt;
}

void Compare(std::vector<std::string>& changes, const char* what, const std::optional<std::string>& before,
             const std::optional<std::string>& after)
{
    // A value missing on either side is unknown, not changed, so it adds no line.
    if (before && after && *before != *after)
        changes.push_back(std::string(what) + ": " + *before + " → " + *after);
}

} // namespace

std::optional<std::string> SettingValue(const TrainingRow& training, std::string_view group, std::string_view caption)
{
    const SettingsGroup* g = Group(training, group);
    if (!g)
        return std::nullopt;
    // The ": " right after the caption keeps a longer caption with the same beginning from
    // matching. An item with nothing after it counts as absent.
    for (const std::string& item : g->items)
        if (item.size() > caption.size() + 2 && item.compare(0, caption.size(), caption) == 0 &&
            item.compare(caption.size(), 2, ": ") == 0)
            return item.substr(caption.size() + 2);
    return std::nullopt;
}

std::optional<Thresholds> ThresholdsOf(const TrainingRow& training)
{
    std::optional<std::string> up = SettingValue(training, kThresholds, "wyższy");
    std::optional<std::string> down = SettingValue(training, kThresholds, "niższy");
    if (!up || !down)
        return std::nullopt;
    std::optional<int> u = Number(*up), d = Number(*down);
    // Both thresholds must be whole per cents from 0 to 100, or neither is returned.
    if (!u || !d || *u < 0 || *u > 100 || *d < 0 || *d > 100)
        return std::nullopt;
    return Thresholds{*u, *d};
}

bool InSets(const TrainingRow& training)
{
    for (const TaskRow& task : training.tasks)
        if (task.categorySet > 0)
            return true;
    // Recorded tasks outweigh the page: it is asked only when there are none.
    if (!training.tasks.empty())
        return false;
    return SettingValue(training, kMaterial, kSets) == "tak";
}

std::string SetsOf(const TrainingRow& training)
{
    std::string sets, last;
    bool any = false;
    for (const TaskRow& task : training.tasks) {
        if (task.categorySet <= 0)
            continue;
        std::string name = task.setName.empty() ? "zestaw " + std::to_string(task.categorySet) : task.setName;
        // Only repeats in a row are merged: sets A, A, B, A give "A → B → A". Tasks without a set
        // are skipped and do not break a run.
        if (any && name == last)
            continue;
        sets += (any ? " → " : "") + name;
        last = name;
        any = true;
    }
    if (!training.tasks.empty() || !InSets(training))
        return sets;
    // The group and the setting inside it bear the same title, hence the constant twice.
    return SettingValue(training, kMaterial, kMaterial).value_or("");
}

std::vector<std::string> SettingsChanged(const TrainingRow& before, const TrainingRow& after)
{
    std::vector<std::string> changes;
    // The level a training started at is its first task's; the page carries over the level the
    // training before ended on, so a difference was set by hand. Category-set work has no level.
    std::optional<int> ended = EndLevel(before);
    // Ending on 3 and starting the next training at 5 gives "3 → 5"; without tasks in the later
    // training there is no starting level to compare.
    if (ended && !InSets(before) && !InSets(after) && !after.tasks.empty() && after.tasks.front().level > 0 &&
        after.tasks.front().level != *ended)
        changes.push_back("poziom ustawiony ręcznie: " + std::to_string(*ended) + " → " +
                          std::to_string(after.tasks.front().level));
    Compare(changes, "tryb pracy", Items(before, kMode), Items(after, kMode));
    Compare(changes, "podpowiedzi", Hints(before), Hints(after));
    // This compares the setting of set work itself; a move from one set to another is not listed.
    Compare(changes, "zestawy", SettingValue(before, kMaterial, kSets), SettingValue(after, kMaterial, kSets));
    return changes;
}
