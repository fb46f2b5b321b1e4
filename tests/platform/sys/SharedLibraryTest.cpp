// A table of a library's functions bound name by name: all of them, or the library closed and
// the reason naming the library or the first function missing.
#include "platform/sys/SharedLibrary.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>

namespace {

#ifdef _WIN32
constexpr const char* kLibrary = "kernel32.dll";
constexpr const char* kLength = "lstrlenA";
using Length = int(__stdcall*)(const char*);
#else
constexpr const char* kLibrary = "libc.so.6";
constexpr const char* kLength = "strlen";
using Length = std::size_t (*)(const char*);
#endif

} // namespace

TEST(SharedLibrary, ATableIsBoundWholeOrTheLibraryClosedNamingWhatIsMissing)
{
    struct Case {
        std::string library;
        const char* second;   // the table's second function
        std::string problem;  // how the reason starts (the system's own words follow)
    };
    const Case cases[] = {
        {kLibrary, kLength, ""},
        {kLibrary, "kwz_no_such_function", std::string(kLibrary) + " has no kwz_no_such_function"},
        {"libkwz-no-such-library.so.0", kLength, "cannot load libkwz-no-such-library.so.0: "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.library + " " + c.second);
        SharedLibrary library;
        Length length = nullptr, second = nullptr;
        std::string problem;
        bool opened = library.OpenTable(c.library, problem, [&](std::string& missing) {
            library.Bind(length, kLength, missing);
            library.Bind(second, c.second, missing);
        });
        EXPECT_EQ(opened, c.problem.empty());
        EXPECT_EQ(library.IsOpen(), opened);
        if (opened) {
            EXPECT_EQ(problem, "");
            EXPECT_EQ(length("abc"), 3u);
        } else {
            EXPECT_TRUE(problem.starts_with(c.problem)) << problem;
        }
    }
}
