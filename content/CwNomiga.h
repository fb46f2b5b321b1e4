#pragma once
// One exercise item (the content of one task) and one level (an ordered list of items).
// Both are plain value types: they own their texts and lists and copy deeply.

#include <cstddef>
#include <vector>

#include "platform/text/AnsiString.h"
#include "platform/text/Exception.h"

class CCwNomiga {
public:
    AnsiString picture;                   // picture name, then its resource path "v:\<name>.jpg"
    std::vector<AnsiString> texts;        // extra display texts
    std::vector<AnsiString> phrases;      // answer phrases in display form
    std::vector<AnsiString> names;        // accepted names; element 0 makes caption and hints
    std::vector<AnsiString> gapPhrases;   // answer phrases with the part to say shown as "..."
    std::vector<AnsiString> recordings;   // resource paths of the recordings

    CCwNomiga() = default;
    CCwNomiga(const CCwNomiga& other) { *this = other; }
    CCwNomiga(CCwNomiga&&) noexcept = default;
    // Copies the picture and the five lists element by element; assigning an item to itself
    // leaves it as it is.
    CCwNomiga& operator=(const CCwNomiga& other)
    {
        if (this != &other) {
            picture = other.picture;
            texts = other.texts;
            phrases = other.phrases;
            names = other.names;
            gapPhrases = other.gapPhrases;
            recordings = other.recordings;
        }
        return *this;
    }
    CCwNomiga& operator=(CCwNomiga&&) noexcept = default;

    void AddText(const AnsiString& s) { texts.push_back(s); }
    void AddPhrase(const AnsiString& s) { phrases.push_back(s); }
    void AddGapPhrase(const AnsiString& s) { gapPhrases.push_back(s); }
    void AddRecording(const AnsiString& s) { recordings.push_back(s); }
    // An empty name is not an answer anybody can give, so it is not kept.
    void AddName(const AnsiString& s)
    {
        if (!s.IsEmpty())
            names.push_back(s);
    }

    // Element i of a list, or the empty text when i is outside the list.
    AnsiString TextAt(int i) const { return at(texts, i); }
    AnsiString PhraseAt(int i) const { return at(phrases, i); }
    AnsiString NameAt(int i) const { return at(names, i); }
    AnsiString GapPhraseAt(int i) const { return at(gapPhrases, i); }
    AnsiString RecordingAt(int i) const { return at(recordings, i); }

    int TextsCount() const { return static_cast<int>(texts.size()); }
    int PhrasesCount() const { return static_cast<int>(phrases.size()); }
    // The parts of an item are its texts and its phrases.
    int PartsCount() const { return TextsCount() + PhrasesCount(); }

    // Turns the bare picture name into its resource path.
    void PreparePicturePath() { picture = "v:\\" + picture + ".jpg"; }

private:
    static AnsiString at(const std::vector<AnsiString>& list, int i)
    {
        return i >= 0 && static_cast<std::size_t>(i) < list.size() ? list[static_cast<std::size_t>(i)] : AnsiString();
    }
};

// A level: the items of one block of the scenario, in file order.
template <class T>
class CPoziom {
public:
    std::vector<T> items;

    void Clear() { items.clear(); }
    int Size() const { return static_cast<int>(items.size()); }
    // Callers check i against Size(); a position outside the level is refused, never read.
    T& ItemAt(int i) { return items.at(checked(i)); }
    const T& ItemAt(int i) const { return items.at(checked(i)); }
    void Append(const T& item) { items.push_back(item); }

private:
    std::size_t checked(int i) const
    {
        if (i < 0 || i >= Size())
            throw Exception("Index poza zakresem");
        return static_cast<std::size_t>(i);
    }
};
