// Base64: the test vectors of RFC 4648 both ways, bytes of every value, and texts that are no
// base64 refused.
#include <gtest/gtest.h>

#include "host/Base64.h"

namespace {

TEST(Base64, TheStandardsVectorsBothWays)
{
    const std::pair<const char*, const char*> vectors[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
    };
    for (const auto& [bytes, text] : vectors) {
        EXPECT_EQ(Base64(bytes), text);
        std::string back;
        ASSERT_TRUE(OfBase64(text, back)) << text;
        EXPECT_EQ(back, bytes);
    }
    std::string all;
    for (int i = 0; i < 256; ++i)
        all += static_cast<char>(i);
    std::string back;
    ASSERT_TRUE(OfBase64(Base64(all), back));
    EXPECT_EQ(back, all);
}

TEST(Base64, TextsThatAreNoBase64AreRefused)
{
    for (const char* text : {"Zg=", "Zg", "Z===", "Zm9v!A==", "Zg==Zm8=", "Zm 9v", "=Zm9"}) {
        std::string back;
        EXPECT_FALSE(OfBase64(text, back)) << text;
    }
}

} // namespace
