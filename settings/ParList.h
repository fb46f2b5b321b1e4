#pragma once
// Parameter lists of a settings page: every value-bearing control below a container as a
// (name, value) pair, and the list as one line of text, "name=value; " for each pair in order
// of name. The text travels to the host with the results of a training.

#include <list>
#include <utility>

#include "platform/text/AnsiString.h"

class TControl;
class TWinControl;

// An ordered list of (control name, value text) pairs; it owns copies of its pairs.
class ParList {
public:
    using Pair = std::pair<AnsiString, AnsiString>;

    void Clear() { pairs_.clear(); }
    void Append(const Pair& pair) { pairs_.push_back(pair); }
    bool Empty() const { return pairs_.empty(); }
    int Count() const { return static_cast<int>(pairs_.size()); }
    // Moves every pair of `other` into this list with the ordered merge of two lists (by name,
    // then by value); `other` is left empty. Neither list is sorted first.
    void Merge(ParList& other);

    const std::list<Pair>& Pairs() const { return pairs_; }
    std::list<Pair>& Pairs() { return pairs_; }

private:
    std::list<Pair> pairs_;
};

// The value text of a control of one of the recorded kinds (edit, combo box, up-down, check box,
// radio button, radio group); false for any other kind.
bool ControlValue(const TControl* control, AnsiString& value);

// Empties `list`, then fills it from the children of `container` in their order; the children of
// plain panels and group boxes are collected into a list of their own and merged in.
void CollectParameters(const TWinControl* container, ParList& list);
// Sorts `list` by name (bytes compared as unsigned values) and writes "name=value; " for every
// pair into `text`; an empty list gives an empty text.
void ParametersToText(ParList& list, AnsiString& text);
// Both steps for one page: the parameter text of `container` (empty when there is none).
AnsiString PageParametersText(const TWinControl* container);
