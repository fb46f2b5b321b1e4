#pragma once
// JsonWriter: builds one JSON text (objects, arrays, strings, numbers, booleans) with commas
// placed for the caller. Texts of the system are Windows-1250 and are written as UTF-8; UTF-8
// texts go through Utf8(). Used for control-tree dumps and trace lines.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/text/AnsiString.h"

class JsonWriter {
public:
    // `indent` > 0 puts every member on its own line, indented by that many spaces a level.
    explicit JsonWriter(int indent = 0) : indent_(indent) {}

    JsonWriter& BeginObject();
    JsonWriter& EndObject();
    JsonWriter& BeginArray();
    JsonWriter& EndArray();
    // The name of the next member of the object being written.
    JsonWriter& Key(std::string_view name);

    JsonWriter& Value(const AnsiString& text);  // Windows-1250, written as UTF-8
    JsonWriter& Value(const char* text) { return Value(AnsiString(text)); }
    JsonWriter& Utf8(std::string_view text);
    JsonWriter& Value(bool b);
    JsonWriter& Value(int n) { return Value(static_cast<long long>(n)); }
    JsonWriter& Value(long long n);
    JsonWriter& Value(unsigned long long n);
    JsonWriter& Value(double d);  // as few digits as give the same double; NaN and infinities as null
    JsonWriter& Null();

    // Key and value together.
    template <class T>
    JsonWriter& Member(std::string_view name, const T& value)
    {
        Key(name);
        return Value(value);
    }

    const std::string& str() const { return out_; }

private:
    void beforeValue();
    void newline();
    void quoted(std::string_view utf8);

    std::string out_;
    int indent_;
    // Per open object or array: whether something has been written in it yet.
    std::vector<bool> hasItems_;
    bool afterKey_ = false;
};
