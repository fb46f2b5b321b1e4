/*
 * Keeps an ordered list of texts and reports its changes. A method that alters items_ ends in
 * changed(), which runs OnChange at once or, while updating_ counts open BeginUpdate calls, only
 * sets pending_. The EndUpdate that brings the count back to zero then reports once for the whole
 * batch. Indexes are checked first, so a bad one throws with the items untouched.
 */
#include "platform/ui/Strings.h"

#include "platform/text/Exception.h"
#include "platform/ui/Component.h"
#include "platform/ui/TextMetrics.h"

namespace {
[[noreturn]] void outOfBounds(int index)
{
    throw Exception("List index out of bounds (" + AnsiString(std::to_string(index)) + ")");
}
} // namespace

AnsiString TStrings::Get(int index) const
{
    if (index < 0 || index >= GetCount())
        outOfBounds(index);
    return items_[static_cast<std::size_t>(index)];
}

void TStrings::Put(int index, const AnsiString& s)
{
    if (index < 0 || index >= GetCount())
        outOfBounds(index);
    items_[static_cast<std::size_t>(index)] = s;
    changed();
}

AnsiString TStrings::GetText() const
{
    AnsiString out;
    for (const AnsiString& s : items_)
        out += s + "\r\n";
    return out;
}

void TStrings::SetText(AnsiString text)
{
    items_.clear();
    if (!text.IsEmpty()) {
        std::vector<AnsiString> lines = SplitLines(text);
        // A closing line break leaves an empty last piece: "a\r\nb\r\n" splits into "a", "b" and
        // "". Dropping just that one gives back the two items GetText wrote.
        if (!lines.empty() && lines.back().IsEmpty())
            lines.pop_back();
        items_ = std::move(lines);
    }
    changed();
}

int TStrings::Add(const AnsiString& s)
{
    items_.push_back(s);
    changed();
    return GetCount() - 1;
}

void TStrings::Insert(int index, const AnsiString& s)
{
    // An index equal to the count is valid here and appends.
    if (index < 0 || index > GetCount())
        outOfBounds(index);
    items_.insert(items_.begin() + index, s);
    changed();
}

void TStrings::Delete(int index)
{
    if (index < 0 || index >= GetCount())
        outOfBounds(index);
    items_.erase(items_.begin() + index);
    changed();
}

void TStrings::Clear()
{
    if (items_.empty())
        return;
    items_.clear();
    changed();
}

int TStrings::IndexOf(const AnsiString& s) const
{
    for (std::size_t i = 0; i < items_.size(); ++i)
        if (SameText(items_[i], s))
            return static_cast<int>(i);
    return -1;
}

void TStrings::Assign(const TStrings& other)
{
    if (&other == this)
        return;
    items_ = other.items_;
    changed();
}

void TStrings::AddStrings(const TStrings& other)
{
    // The list may be added to itself, and inserting a vector's own range into it is undefined,
    // hence the copy.
    std::vector<AnsiString> copy = other.items_;
    items_.insert(items_.end(), copy.begin(), copy.end());
    changed();
}

void TStrings::EndUpdate()
{
    if (updating_ > 0 && --updating_ == 0 && pending_) {
        // Cleared first, so that a handler with its own update pair does not report this change
        // again.
        pending_ = false;
        Fire(OnChange);
    }
}

void TStrings::changed()
{
    if (updating_ > 0) {
        pending_ = true;
        return;
    }
    Fire(OnChange);
}
