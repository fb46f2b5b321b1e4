/*
 * Holds text in reference-counted blocks that copies share until one of them is changed. A block
 * is a header with the count and the length, then the characters and a closing zero; data_ points
 * at the first character, and a null data_ is the empty string. Copying raises the count and
 * release() lowers it, so code that changes text first calls makeUnique() or builds a new block.
 * Callers count positions from 1, the code inside from 0.
 */
#include "platform/text/AnsiString.h"

#include <cstdlib>
#include <cstring>
#include <new>

#include "platform/text/Casing.h"
#include "platform/text/Exception.h"

char* AnsiString::allocate(int length)
{
    // The extra byte is for the closing zero, which `length` leaves out.
    auto* h = static_cast<Header*>(std::malloc(sizeof(Header) + static_cast<std::size_t>(length) + 1));
    if (!h)
        throw std::bad_alloc();
    h->refs = 1;
    h->length = length;
    char* p = reinterpret_cast<char*>(h + 1);
    p[length] = '\0';
    return p;
}

AnsiString::AnsiString(const char* s, int length)
{
    if (s && length > 0) {
        data_ = allocate(length);
        std::memcpy(data_, s, static_cast<std::size_t>(length));
    }
}

AnsiString::AnsiString(const char* s) : AnsiString(s, s ? static_cast<int>(std::strlen(s)) : 0) {}
AnsiString::AnsiString(std::string_view s) : AnsiString(s.data(), static_cast<int>(s.size())) {}
AnsiString::AnsiString(char c) : AnsiString(&c, 1) {}

AnsiString::AnsiString(const AnsiString& other) noexcept : data_(other.data_)
{
    if (data_)
        ++header(data_)->refs;
}

AnsiString& AnsiString::operator=(const AnsiString& other) noexcept
{
    char* p = other.data_; // read before release(): `other` may be this very object
    // Counted before the old block is released: when a string is assigned to itself, the count
    // goes from 1 to 2 and back, and never reaches 0.
    if (p)
        ++header(p)->refs;
    release();
    data_ = p;
    return *this;
}

AnsiString& AnsiString::operator=(AnsiString&& other) noexcept
{
    if (this != &other) {
        release();
        // The reference passes over with the pointer, so the count stays the same.
        data_ = other.data_;
        other.data_ = nullptr;
    }
    return *this;
}

void AnsiString::release() noexcept
{
    if (data_ && --header(data_)->refs == 0)
        std::free(header(data_));
    data_ = nullptr;
}

void AnsiString::makeUnique()
{
    if (data_ && header(data_)->refs > 1) {
        int n = Length();
        char* p = allocate(n);
        std::memcpy(p, data_, static_cast<std::size_t>(n));
        // Other strings still hold the old block, so this only lowers its count.
        release();
        data_ = p;
    }
}

int AnsiString::Length() const noexcept { return data_ ? header(data_)->length : 0; }

char AnsiString::operator[](int index) const
{
    if (index < 1 || index > Length())
        throw Exception("Index poza zakresem");
    return data_[index - 1];
}

void AnsiString::SetAt(int index, char c)
{
    if (index < 1 || index > Length())
        throw Exception("Index poza zakresem");
    // Comes after the range check, so a bad index copies nothing; without it the change would show
    // in every string sharing the block.
    makeUnique();
    data_[index - 1] = c;
}

AnsiString AnsiString::SubString(int index, int count) const
{
    int n = Length();
    // Positions before the first use up part of the count: from `abcdef`, index -1 and count 4
    // leave index 1 and count 2, so `ab`.
    if (index < 1) {
        count += index - 1;
        index = 1;
    }
    if (count <= 0 || index > n)
        return {};
    // Compares with what is left, as index + count could overflow for a very large count.
    if (count > n - index + 1)
        count = n - index + 1;
    return AnsiString(data_ + index - 1, count);
}

int AnsiString::Pos(const AnsiString& sub) const noexcept
{
    // An empty `sub` is never found, though find() would report it at the start.
    if (sub.IsEmpty() || IsEmpty())
        return 0;
    auto at = view().find(sub.view());
    return at == std::string_view::npos ? 0 : static_cast<int>(at) + 1;
}

AnsiString& AnsiString::Insert(const AnsiString& s, int index)
{
    int n = Length();
    // An index outside the text is moved to its nearer end: inserting `X` into `abc` at 9 uses 4
    // and gives `abcX`.
    if (index < 1)
        index = 1;
    if (index > n + 1)
        index = n + 1;
    *this = SubString(1, index - 1) + s + SubString(index, n);
    return *this;
}

AnsiString& AnsiString::Delete(int index, int count)
{
    int n = Length();
    // Unlike in Insert, a start outside the text changes nothing. Deleting 3 characters at 2 from
    // `abcdef` joins `a` and `ef`.
    if (index < 1 || index > n || count <= 0)
        return *this;
    *this = SubString(1, index - 1) + SubString(index + count, n);
    return *this;
}

void AnsiString::SetLength(int length)
{
    if (length <= 0) {
        release();
        return;
    }
    int n = Length();
    char* p = allocate(length);
    // Characters added by growing are zero bytes; the old text is then copied over the front, cut
    // if the new length is shorter.
    std::memset(p, 0, static_cast<std::size_t>(length));
    if (n)
        std::memcpy(p, data_, static_cast<std::size_t>(n < length ? n : length));
    release();
    data_ = p;
}

namespace {
// Without the unsigned cast, letters from 0x80 up would be negative where char is signed and count
// as blank.
bool isBlank(char c) { return static_cast<unsigned char>(c) <= ' '; }
}

AnsiString AnsiString::Trim() const { return TrimLeft().TrimRight(); }

AnsiString AnsiString::TrimLeft() const
{
    int n = Length(), i = 0;
    while (i < n && isBlank(data_[i]))
        ++i;
    // With nothing to trim, the result shares this string's block. Text that is all blanks gives a
    // count of 0, so an empty string.
    return i == 0 ? *this : SubString(i + 1, n - i);
}

AnsiString AnsiString::TrimRight() const
{
    int n = Length();
    while (n > 0 && isBlank(data_[n - 1]))
        --n;
    return n == Length() ? *this : SubString(1, n);
}

AnsiString AnsiString::LowerCase() const { return AnsiLowerCase(*this); }
AnsiString AnsiString::UpperCase() const { return AnsiUpperCase(*this); }

AnsiString& AnsiString::operator+=(const AnsiString& s)
{
    *this = *this + s;
    return *this;
}

AnsiString operator+(const AnsiString& a, const AnsiString& b)
{
    // Joining with an empty string shares the other's block and allocates nothing.
    if (a.IsEmpty())
        return b;
    if (b.IsEmpty())
        return a;
    int na = a.Length(), nb = b.Length();
    AnsiString r;
    r.data_ = AnsiString::allocate(na + nb);
    std::memcpy(r.data_, a.data_, static_cast<std::size_t>(na));
    std::memcpy(r.data_ + na, b.data_, static_cast<std::size_t>(nb));
    return r;
}

int AnsiString::Compare(const AnsiString& other) const noexcept
{
    // string_view compares through char_traits<char>, which compares as unsigned char.
    int c = view().compare(other.view());
    // Brings the result down to -1, 0 or 1. A string that begins another sorts before it: `ab`
    // against `abc` gives -1.
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}
