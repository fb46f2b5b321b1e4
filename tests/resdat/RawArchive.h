#pragma once
// Builds archive bytes by hand, damaged ones included, and gives each test a scratch folder.

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <unistd.h>

#include "platform/sys/Files.h"

namespace rawarchive {

inline void putU32(std::string& out, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

struct Entry {
    std::string name;  // Windows-1250 bytes
    std::uint32_t offset = 0;
    std::int32_t size = 0;
    std::uint32_t type = 255;
    std::uint32_t skipped = 0;
};

// The count, then each entry as n + 17 bytes.
inline std::string Directory(std::int32_t count, const std::vector<Entry>& entries)
{
    std::string out;
    putU32(out, static_cast<std::uint32_t>(count));
    for (const auto& e : entries) {
        putU32(out, e.skipped);
        out += e.name;
        out.push_back('\0');
        putU32(out, e.offset);
        putU32(out, static_cast<std::uint32_t>(e.size));
        putU32(out, e.type);
    }
    return out;
}

inline std::string Directory(const std::vector<Entry>& entries)
{
    return Directory(static_cast<std::int32_t>(entries.size()), entries);
}

// A directory followed by the given data; each entry's offset and size are set to a
// consecutive slice of `data` (one string per entry).
inline std::string Archive(std::vector<Entry> entries, const std::vector<std::string>& data)
{
    std::uint32_t offset = static_cast<std::uint32_t>(Directory(entries).size());
    for (std::size_t i = 0; i < entries.size(); ++i) {
        entries[i].offset = offset;
        entries[i].size = static_cast<std::int32_t>(data[i].size());
        offset += static_cast<std::uint32_t>(data[i].size());
    }
    std::string out = Directory(entries);
    for (const auto& d : data)
        out += d;
    return out;
}

// A fresh folder per test, removed afterwards.
class ScratchTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string id = std::string(info->test_suite_name()) + "_" + info->name() + "_" + std::to_string(::getpid());
        for (char& c : id)
            if (c == '/')
                c = '_';
        dir_ = std::filesystem::temp_directory_path() / ("kwz_" + id);
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override
    {
        std::error_code ec;
        std::filesystem::permissions(dir_, std::filesystem::perms::owner_all, ec);
        std::filesystem::remove_all(dir_, ec);
    }
    std::filesystem::path Write(const std::string& name, const std::string& bytes)
    {
        std::filesystem::path p = dir_ / Utf8Path(name);
        std::filesystem::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        return p;
    }
    std::filesystem::path dir_;
};

} // namespace rawarchive
