#pragma once
// TStrings: an ordered list of texts (the items of combo boxes and radio groups). Changes are
// reported through OnChange so that the control holding the list stays consistent.

#include <functional>
#include <vector>

#include "platform/text/AnsiString.h"
#include "platform/ui/Object.h"
#include "platform/ui/Property.h"

class TStrings : public TPersistent {
public:
    int GetCount() const { return static_cast<int>(items_.size()); }
    AnsiString Get(int index) const;
    void Put(int index, const AnsiString& s);
    AnsiString GetText() const;
    void SetText(AnsiString text);

    ReadOnlyProperty<TStrings, int, &TStrings::GetCount> Count{this};
    // The lines joined with "\r\n" after each; setting splits at line breaks.
    Property<TStrings, AnsiString, &TStrings::GetText, &TStrings::SetText> Text{this};

    // `list->Strings[i]` reads an item; `Put` writes one.
    struct StringsAccess {
        const TStrings* owner;
        AnsiString operator[](int i) const { return owner->Get(i); }
    };
    StringsAccess Strings{this};
    AnsiString operator[](int i) const { return Get(i); }

    int Add(const AnsiString& s);
    void Insert(int index, const AnsiString& s);
    void Delete(int index);
    void Clear();
    // Index of the first item equal to `s` (letter case ignored), or -1.
    int IndexOf(const AnsiString& s) const;
    void Assign(const TStrings& other);
    void AddStrings(const TStrings& other);
    void BeginUpdate() { ++updating_; }
    void EndUpdate();

    std::function<void()> OnChange;

private:
    void changed();
    std::vector<AnsiString> items_;
    int updating_ = 0;
    bool pending_ = false;
};

using TStringList = TStrings;
