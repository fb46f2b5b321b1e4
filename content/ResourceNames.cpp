#include "content/ResourceNames.h"

#include <string>

#include "content/ScenarioBlocks.h"
#include "platform/text/Numbers.h"
#include "resdat/ResDatFile.h"

namespace {

const char kDeclensionFolder[] = "wav\\_odmiana_rzeczownikow\\";

AnsiString withoutSuffixes(AnsiString name)
{
    for (const char* suffix : {"#1", "#2", "#3"})
        name = ReplaceAll(name, suffix, "");
    return name;
}

// Collects the report lines of one check.
class Report {
public:
    explicit Report(const RESDATFILE& archive) : archive_(archive) {}

    void At(int block, int item)
    {
        block_ = block;
        item_ = item;
    }
    // Looks up `name`; when it is missing, its alternative; reports the alternative when that
    // is missing too.
    void WithAlternative(const AnsiString& name, AnsiString (*alternative)(const AnsiString&))
    {
        if (archive_.FindEntry(name) >= 0)
            return;
        Single(alternative(name));
    }
    // Looks up `name` alone and reports it when missing.
    void Single(const AnsiString& name)
    {
        if (archive_.FindEntry(name) >= 0)
            return;
        text_ += "\nPoziom: ";
        text_ += IntToStr(block_ + 1).view();
        text_ += '\t';
        text_ += IntToStr(item_ + 1).view();
        text_ += ":\t";
        text_ += name.view();
    }
    // A recording with its alternative, looked up without its numbering suffix.
    void Recording(const AnsiString& name) { WithAlternative(RecordingLookupName(name), RecordingAlternative); }

    AnsiString Text() const { return AnsiString(std::string_view(text_)); }

private:
    const RESDATFILE& archive_;
    int block_ = 0, item_ = 0;
    // Grown in place: a damaged archive can make the report of a long scenario thousands of
    // lines long, and copying the whole text for every line took minutes.
    std::string text_;
};

// Phrases 0 to n - 1 joined with blanks, trimmed.
AnsiString joinedPhrases(const CCwNomiga& item, int n)
{
    AnsiString joined;
    for (int k = 0; k < n; ++k)
        joined += (k ? " " : "") + item.PhraseAt(k);
    return joined.Trim();
}

// Recording k as a folder-qualified name without its ".wav".
AnsiString bareRecording(const CCwNomiga& item, int k)
{
    return ReplaceAll(ReplaceAll(item.RecordingAt(k), "wav\\", "w:\\"), ".wav", "");
}

// The one recording in which recordings 0 and 1 are spoken together, or the empty text for
// blocks without one: names blocks 11 to 13 and the last naming set have recording 1 first,
// text blocks recording 0 first.
AnsiString combinedRecording(const CCwNomiga& item, int block)
{
    AnsiString first, second;
    ItemLineFormat format = ItemLineFormatOf(block);
    if ((block >= 11 && block <= 13) || block == kLastNamingSetBlock) {
        first = bareRecording(item, 1);
        second = bareRecording(item, 0);
    } else if (format == ItemLineFormat::Text || format == ItemLineFormat::PrefixedText) {
        first = bareRecording(item, 0);
        second = bareRecording(item, 1);
    } else {
        return AnsiString();
    }
    AnsiString name = first + " " + second + ".wav";
    name = ReplaceAll(ReplaceAll(name, " w:\\", " "), " wav\\", " ");
    return withoutSuffixes(name);
}

} // namespace

AnsiString ReplaceAll(const AnsiString& text, std::string_view what, std::string_view with)
{
    std::string_view in = text.view();
    if (what.empty() || in.find(what) == std::string_view::npos)
        return text;
    std::string out;
    std::size_t from = 0;
    for (std::size_t at; (at = in.find(what, from)) != std::string_view::npos; from = at + what.size()) {
        out.append(in.substr(from, at - from));
        out.append(with);
    }
    out.append(in.substr(from));
    return AnsiString(std::string_view(out));
}

AnsiString PhotoAlternative(const AnsiString& name) { return ReplaceAll(name, "v:\\", "fot\\"); }

AnsiString RecordingAlternative(const AnsiString& name) { return ReplaceAll(name, "w:\\", "wav\\"); }

AnsiString RecordingLookupName(const AnsiString& name) { return withoutSuffixes(ReplaceAll(name, "wav\\", "w:\\")); }

AnsiString MissingResourcesReport(const RESDATFILE& archive, const std::vector<CPoziom<CCwNomiga>>& levels)
{
    Report report(archive);
    int blocks = static_cast<int>(levels.size());
    for (int b = 0; b < blocks; ++b)
        for (int i = 0; i < levels[b].Size(); ++i) {
            report.At(b, i);
            report.WithAlternative(levels[b].ItemAt(i).picture, PhotoAlternative);
        }

    for (int b = 0; b < blocks; ++b)
        for (int i = 0; i < levels[b].Size(); ++i) {
            const CCwNomiga& item = levels[b].ItemAt(i);
            int n = item.PartsCount();
            report.At(b, i);
            if (ItemLineFormatOf(b) == ItemLineFormat::Declension) {
                report.Single(ReplaceAll(item.RecordingAt(0), "w:\\", kDeclensionFolder));
                report.Single(kDeclensionFolder + ReplaceAll(joinedPhrases(item, n), " ", "_") + ".wav");
                continue;
            }
            for (int k = 0; k < n; ++k) {
                report.Recording(item.RecordingAt(k));
                if (!item.PhraseAt(k).IsEmpty())
                    report.Recording("w:\\" + item.PhraseAt(k) + ".wav");
                if (!item.TextAt(k).IsEmpty())
                    report.Recording("w:\\" + item.TextAt(k) + ".wav");
            }
            AnsiString combined = combinedRecording(item, b);
            if (!combined.IsEmpty())
                report.Recording(combined);
        }
    return report.Text();
}
