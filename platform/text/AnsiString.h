#pragma once
// AnsiString: a reference-counted string of 8-bit (Windows-1250) bytes.
//
// The object is exactly one pointer wide. The pointer is null for the empty text; otherwise it
// points at the first character of a NUL-terminated buffer, with the reference count and the
// length stored in a small header just before it. A host written in C can therefore read an
// AnsiString field as a `const char*`. Copies share the buffer; writing makes it unique first.
// Positions follow the platform's convention: the first character is at index 1.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

class AnsiString {
public:
    AnsiString() noexcept = default;
    AnsiString(const char* s);                 // NUL-terminated bytes; null gives the empty text
    AnsiString(const char* s, int length);     // exactly `length` bytes
    explicit AnsiString(std::string_view s);
    explicit AnsiString(char c);
    AnsiString(const AnsiString& other) noexcept;
    AnsiString(AnsiString&& other) noexcept : data_(other.data_) { other.data_ = nullptr; }
    ~AnsiString() { release(); }
    AnsiString& operator=(const AnsiString& other) noexcept;
    AnsiString& operator=(AnsiString&& other) noexcept;

    // The bytes, never null ("" for the empty text).
    const char* c_str() const noexcept { return data_ ? data_ : ""; }
    // The raw handle: null for the empty text.
    const char* data() const noexcept { return data_; }
    int Length() const noexcept;
    bool IsEmpty() const noexcept { return data_ == nullptr; }
    std::string_view view() const noexcept { return {c_str(), static_cast<std::size_t>(Length())}; }
    std::string str() const { return std::string(view()); }

    // 1-based access; an index outside 1..Length() raises Exception.
    char operator[](int index) const;
    // Writes the character at a 1-based index (makes the buffer unique first).
    void SetAt(int index, char c);

    // Up to `count` characters from the 1-based `index`; out-of-range parts are cut off.
    AnsiString SubString(int index, int count) const;
    // 1-based position of the first occurrence of `sub`, or 0.
    int Pos(const AnsiString& sub) const noexcept;
    // Inserts `s` before the 1-based `index` (past the end appends); deletes `count` from `index`.
    AnsiString& Insert(const AnsiString& s, int index);
    AnsiString& Delete(int index, int count);
    void SetLength(int length);                // truncates, or pads with NUL bytes
    AnsiString Trim() const;                   // without leading and trailing control chars and blanks
    AnsiString TrimLeft() const;
    AnsiString TrimRight() const;
    AnsiString LowerCase() const;              // 8-bit locale casing of Windows-1250
    AnsiString UpperCase() const;

    AnsiString& operator+=(const AnsiString& s);
    AnsiString& operator+=(const char* s) { return *this += AnsiString(s); }
    AnsiString& operator+=(char c) { return *this += AnsiString(c); }

    friend AnsiString operator+(const AnsiString& a, const AnsiString& b);
    friend AnsiString operator+(const AnsiString& a, const char* b) { return a + AnsiString(b); }
    friend AnsiString operator+(const char* a, const AnsiString& b) { return AnsiString(a) + b; }
    friend AnsiString operator+(const AnsiString& a, char b) { return a + AnsiString(b); }

    // Ordinal comparison of the bytes as unsigned values; a proper prefix sorts first.
    int Compare(const AnsiString& other) const noexcept;
    friend bool operator==(const AnsiString& a, const AnsiString& b) noexcept { return a.view() == b.view(); }
    friend bool operator==(const AnsiString& a, const char* b) noexcept { return a.view() == std::string_view(b ? b : ""); }
    friend bool operator<(const AnsiString& a, const AnsiString& b) noexcept { return a.Compare(b) < 0; }
    friend bool operator>(const AnsiString& a, const AnsiString& b) noexcept { return a.Compare(b) > 0; }
    friend bool operator<=(const AnsiString& a, const AnsiString& b) noexcept { return a.Compare(b) <= 0; }
    friend bool operator>=(const AnsiString& a, const AnsiString& b) noexcept { return a.Compare(b) >= 0; }

private:
    struct Header {
        int32_t refs;
        int32_t length;
    };
    static Header* header(char* p) noexcept { return reinterpret_cast<Header*>(p) - 1; }
    static char* allocate(int length);         // buffer with refs 1, NUL at [length]
    void release() noexcept;
    void makeUnique();

    char* data_ = nullptr;
};

static_assert(sizeof(AnsiString) == sizeof(void*), "AnsiString must stay one pointer wide");
