#pragma once
// Small text tools behind the hints of a task: the spelled word that cleans a scenario token
// into letters, the first letter and first syllable of a Polish word, and the gap form of a
// phrase. All texts are Windows-1250; casing is the platform's 8-bit casing.

#include <vector>

#include "platform/text/AnsiString.h"

// A word read letter by letter. Sentence marks are remembered instead of kept, the characters
// , ( ) / | are dropped and "_" stands for a blank.
class CLiterowanyWyraz {
public:
    AnsiString mark = ".";            // the last sentence mark met: ".", "!" or "?"
    std::vector<AnsiString> letters;  // one text per letter, in order
    AnsiString word;                  // the letters joined, made at construction

    CLiterowanyWyraz() = default;
    explicit CLiterowanyWyraz(const AnsiString& text);

    // Takes one character. An empty text or a NUL character adds nothing.
    void AddCharacter(const AnsiString& c);
    // The letter at the 0-based position i, joined with the next one when the two make one of
    // the Polish digraphs (cz sz rz ch dz dź dż); empty outside the word.
    AnsiString LetterAt(int i) const;
    // The letters joined without separator.
    AnsiString Joined() const;

private:
    void addChar(char c);
};

// The first letter of a text (a digraph counts as one letter), in its own case.
AnsiString FirstLetterOf(const AnsiString& text);
// The phrase with every "_" turned into "..." and three blanks, and every run from "|" to the
// next "_" left out.
AnsiString GapForm(const AnsiString& text);
// The first syllable of a Polish word, in upper case; empty when the word does not start with
// a letter of the syllable table.
AnsiString FirstSyllableOf(const AnsiString& text);
// The first syllable in lower case, or the first letter when the word has one syllable only.
AnsiString FirstSyllableHint(const AnsiString& text);
