// The word tools on arbitrary tokens. The input is cut at line feeds into up to eight tokens
// (any bytes but the line feed, NUL included). Every token goes through the spelled word, the
// first letter and syllable and the gap form; then the tokens make items, once as the scenario
// loader makes them (phrase and gap phrase from the same token) and once paired at random (a
// gap phrase that does not belong to its phrase), and every caption and phrase piece of every
// hint kind and position is built from them.

#include <cstdint>
#include <string_view>
#include <vector>

#include "content/AktualneCw.h"
#include "content/WordTools.h"
#include "fuzz/FuzzSupport.h"
#include "platform/text/AnsiString.h"

namespace {

void spell(const AnsiString& token)
{
    CLiterowanyWyraz w(token);
    fuzz::Check(w.word == w.Joined(), "word and joined letters differ");
    fuzz::Check(w.mark == "." || w.mark == "!" || w.mark == "?", "sentence mark");
    const int n = static_cast<int>(w.letters.size());
    for (int i = -1; i <= n + 1; ++i) {
        AnsiString letter = w.LetterAt(i);
        fuzz::Check((i >= 0 && i < n) || letter.IsEmpty(), "a letter outside the word");
    }
    FirstLetterOf(token);
    GapForm(token);
    AnsiString syllable = FirstSyllableOf(token);
    fuzz::Check(syllable.Length() <= token.Length(), "syllable longer than its word");
    FirstSyllableHint(token);
}

void showEvery(const CCwNomiga& item)
{
    CThisCwiczenie task;
    task.SetItem(item);
    // Every kind, and numbers that name none.
    for (int k = -1; k <= 4; ++k) {
        const auto kind = static_cast<HintKind>(k);
        task.CaptionHint(kind);
        for (int i = -1; i <= task.partsCount + 1; ++i) {
            std::size_t parts = task.GapPhraseParts(kind, i).size();
            fuzz::Check(parts == 0 || parts == 2 || parts == 4, "gap phrase pieces");
            task.TextParts(kind, i);
        }
    }
    // The association row of an open naming task: the pieces of the whole phrase, in the
    // count the row lays out.
    for (int i = -1; i <= task.partsCount + 1; ++i)
        fuzz::Check(task.OpenPhraseParts(i).size() == task.GapPhraseParts(HintKind::FirstSyllable, i).size(), "open phrase pieces");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::string_view input(reinterpret_cast<const char*>(data), size);
    std::vector<AnsiString> tokens;
    while (tokens.size() < 8) {
        std::size_t end = input.find('\n');
        tokens.emplace_back(input.substr(0, end));
        if (end == std::string_view::npos)
            break;
        input.remove_prefix(end + 1);
    }
    for (const AnsiString& t : tokens)
        spell(t);

    // As the loader makes them: the first token the name, the others phrases and texts.
    CCwNomiga loaded;
    loaded.AddName(tokens[0]);
    for (std::size_t i = 1; i < tokens.size(); ++i) {
        loaded.AddPhrase(CLiterowanyWyraz(tokens[i]).word);
        loaded.AddGapPhrase(GapForm(tokens[i]));
        loaded.AddText(CLiterowanyWyraz(tokens[i]).word);
    }
    showEvery(loaded);

    // Paired at random: gap phrases, phrases and texts from different tokens.
    CCwNomiga mixed;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        const AnsiString& t = tokens[i];
        switch (i % 4) {
        case 0: mixed.AddName(t); break;
        case 1: mixed.AddGapPhrase(t); break;
        case 2: mixed.AddPhrase(t); break;
        default: mixed.AddText(t); break;
        }
    }
    showEvery(mixed);
    return 0;
}
