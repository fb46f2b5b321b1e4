/*
 * Gives tests a way to run a resdat command and look at what it left on disk. Run collects the
 * status and both output streams, Path makes the UTF-8 argument for a name below the scratch
 * folder, and Slurp and Tree read the results back for comparison.
 */
#pragma once
// Runs resdat command lines in the test's process against a scratch folder.

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/sys/Files.h"
#include "tests/resdat/RawArchive.h"
#include "tools/resdat/Commands.h"

struct ToolRun {
    int status;
    std::string out, err;
};

class ToolTest : public rawarchive::ScratchTest {
protected:
    ToolRun Run(std::vector<std::string> args)
    {
        std::ostringstream out, err;
        int status = RunResdat(args, out, err);
        return {status, out.str(), err.str()};
    }
    std::string Path(const std::string& rel) const { return Utf8OfPath(dir_ / Utf8Path(rel)); }
    static std::string Slurp(const std::filesystem::path& p)
    {
        // Binary mode keeps \r\n as it is on Windows.
        std::ifstream in(p, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // Every path below `root`, relative, sorted.
    static std::vector<std::string> Tree(const std::filesystem::path& root)
    {
        std::vector<std::string> all;
        for (const auto& e : std::filesystem::recursive_directory_iterator(root)) {
            std::string rel = Utf8OfPath(e.path().lexically_relative(root));
#ifdef _WIN32
            std::replace(rel.begin(), rel.end(), '\\', '/');
#endif
            all.push_back(rel);
        }
        // Directory iteration has no fixed order; sorting makes the result comparable with a
        // literal list.
        std::sort(all.begin(), all.end());
        return all;
    }
};
