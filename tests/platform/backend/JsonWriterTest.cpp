/*
 * Compares the writer's whole output, compact and indented, with the exact text expected, so a
 * stray comma, space or escape fails the test.
 */
#include "platform/backend/JsonWriter.h"

#include <gtest/gtest.h>

#include <limits>

#include "platform/text/Cp1250.h"

namespace {

// NaN has no JSON form and becomes null. The largest unsigned 64-bit number must keep all its
// digits, which a double could not hold.
TEST(JsonWriter, NestsAndEscapes)
{
    JsonWriter w;
    w.BeginObject()
        .Member("caption", AnsiString("Źle \"tak\"\n\\"_a))
        .Member("n", -3)
        .Member("big", 18446744073709551615ull)
        .Member("t", 1.5)
        .Member("ok", true)
        .Key("nan").Value(std::numeric_limits<double>::quiet_NaN())
        .Key("list").BeginArray().Value(1).BeginObject().EndObject().BeginArray().EndArray().EndArray()
        .Key("ctl").Utf8(std::string_view("\x01", 1))
        .EndObject();
    EXPECT_EQ(w.str(), "{\"caption\":\"Źle \\\"tak\\\"\\n\\\\\",\"n\":-3,\"big\":18446744073709551615,\"t\":1.5,"
                       "\"ok\":true,\"nan\":null,\"list\":[1,{},[]],\"ctl\":\"\\u0001\"}");
}

// The constructor's argument is the number of spaces per nesting level.
TEST(JsonWriter, IndentedOneMemberALine)
{
    JsonWriter w(2);
    w.BeginObject().Member("a", 1).Key("b").BeginArray().Value(2).EndArray().EndObject();
    EXPECT_EQ(w.str(), "{\n  \"a\": 1,\n  \"b\": [\n    2\n  ]\n}");
}

} // namespace
