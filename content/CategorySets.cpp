#include "content/CategorySets.h"

#include "platform/text/Numbers.h"

namespace {
// Sets 1 to 11 by their subject; the sets after them are the parts of the declension material.
constexpr const char* kSubjectSets[] = {"Ludzie", "Owoce i warzywa", "Jedzenie", "Dom", "Klimat",
                                        "Rosliny i zwierzeta", "Ubrania", "Transport", "Przedmioty rozne",
                                        "Okreslenia (cz.1)", "Okreslenia (cz.2)"};
constexpr int kSubjectSetCount = static_cast<int>(sizeof kSubjectSets / sizeof kSubjectSets[0]);
} // namespace

AnsiString CategorySetName(int category)
{
    if (category < 1 || category > kCategorySets)
        return AnsiString();
    if (category <= kSubjectSetCount)
        return kSubjectSets[category - 1];
    return "Odmiana rzecz. (cz." + IntToStr(category - kSubjectSetCount) + ")";
}
