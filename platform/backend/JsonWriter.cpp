/*
 * Builds JSON text in one string as the calls come, with hasItems_ holding one flag per open
 * container and afterKey_ marking a key that waits for its value. Every value and key passes
 * through beforeValue, which places commas and line breaks. The caller must pair each Begin with
 * its End and give each key a value.
 */
#include "platform/backend/JsonWriter.h"

#include <charconv>
#include <cmath>

#include "platform/text/Cp1250.h"

// Depth is the number of open containers: two of them at indent 2 give four spaces.
void JsonWriter::newline()
{
    if (indent_ <= 0)
        return;
    out_ += '\n';
    out_.append(hasItems_.size() * static_cast<std::size_t>(indent_), ' ');
}

// A value after a key stays on its line. Otherwise the container's flag decides: for [1,2] the
// first value only sets it, the second adds the comma.
void JsonWriter::beforeValue()
{
    if (afterKey_) {
        afterKey_ = false;
        return;
    }
    if (!hasItems_.empty()) {
        if (hasItems_.back())
            out_ += ',';
        hasItems_.back() = true;
        newline();
    }
}

JsonWriter& JsonWriter::BeginObject()
{
    beforeValue();
    out_ += '{';
    hasItems_.push_back(false);
    return *this;
}

// The flag is popped before the line break, so the brace lines up with the line that opened it; an
// empty object stays {}. Needs an open container.
JsonWriter& JsonWriter::EndObject()
{
    bool any = hasItems_.back();
    hasItems_.pop_back();
    if (any)
        newline();
    out_ += '}';
    return *this;
}

JsonWriter& JsonWriter::BeginArray()
{
    beforeValue();
    out_ += '[';
    hasItems_.push_back(false);
    return *this;
}

JsonWriter& JsonWriter::EndArray()
{
    bool any = hasItems_.back();
    hasItems_.pop_back();
    if (any)
        newline();
    out_ += ']';
    return *this;
}

JsonWriter& JsonWriter::Key(std::string_view name)
{
    beforeValue();
    quoted(name);
    out_ += indent_ > 0 ? ": " : ":";
    afterKey_ = true;
    return *this;
}

void JsonWriter::quoted(std::string_view utf8)
{
    static const char kHex[] = "0123456789abcdef";
    out_ += '"';
    for (char ch : utf8) {
        // As a signed char, UTF-8 bytes from 0x80 up would be negative and be taken for control
        // characters below.
        auto c = static_cast<unsigned char>(ch);
        switch (c) {
        case '"': out_ += "\\\""; break;
        case '\\': out_ += "\\\\"; break;
        case '\n': out_ += "\\n"; break;
        case '\r': out_ += "\\r"; break;
        case '\t': out_ += "\\t"; break;
        default:
            if (c < 0x20) {
                out_ += "\\u00";
                out_ += kHex[c >> 4];
                out_ += kHex[c & 15];
            } else {
                out_ += ch;
            }
        }
    }
    out_ += '"';
}

JsonWriter& JsonWriter::Value(const AnsiString& text) { return Utf8(AnsiToUtf8(text)); }

JsonWriter& JsonWriter::Utf8(std::string_view text)
{
    beforeValue();
    quoted(text);
    return *this;
}

JsonWriter& JsonWriter::Value(bool b)
{
    beforeValue();
    out_ += b ? "true" : "false";
    return *this;
}

JsonWriter& JsonWriter::Value(long long n)
{
    beforeValue();
    out_ += std::to_string(n);
    return *this;
}

JsonWriter& JsonWriter::Value(unsigned long long n)
{
    beforeValue();
    out_ += std::to_string(n);
    return *this;
}

JsonWriter& JsonWriter::Value(double d)
{
    // JSON has no infinity or NaN. This comes before beforeValue because Null calls it too, and a
    // second call could add a stray comma.
    if (!std::isfinite(d))
        return Null();
    beforeValue();
    char buf[32];
    // Gives the shortest digits that read back as the same double, with a point in any locale.
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, d);
    out_.append(buf, ec == std::errc() ? end : buf);
    return *this;
}

JsonWriter& JsonWriter::Null()
{
    beforeValue();
    out_ += "null";
    return *this;
}
