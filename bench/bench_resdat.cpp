// Opening a resource archive of 5,000 entries (one read, parse, sort) and looking names up.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include <unistd.h>

#include "platform/text/Casing.h"
#include "platform/text/Cp1250.h"
#include "resdat/ResDatFile.h"
#include "tools/resdat/ArchiveWriter.h"

namespace {

constexpr int kEntries = 5000;

// Names shaped like the module's: photographs, recordings and bitmaps in a few folders, with
// Polish letters. The packed archive holds them sorted, as `resdat pack` writes them; the
// shuffled one holds them in a random order, so that opening has to sort.
struct Fixture {
    std::filesystem::path path;
    std::vector<AnsiString> names;  // as asked for: in capitals

    explicit Fixture(bool shuffled)
    {
        const char* folders[] = {"zdj\352cia\\", "nagrania\\", "skojarzenia\\", "std\\"};
        const char* kinds[] = {".jpg", ".wav", ".wav", ".bmp"};
        std::vector<ArchiveMember> members;
        for (int i = 0; i < kEntries; ++i) {
            int f = i % 4;
            char number[16];
            std::snprintf(number, sizeof number, "%04d", i);
            AnsiString name = AnsiString(folders[f]) + "s\xB3owo_\xBF\xF3\xB3w_" + number + kinds[f];
            members.push_back(MemoryMember(name, std::string(16, 'x')));
            names.push_back(AnsiUpperCase(name));
        }
        if (shuffled)
            std::shuffle(members.begin(), members.end(), std::mt19937(12345));
        else
            std::sort(members.begin(), members.end(), [](const ArchiveMember& a, const ArchiveMember& b) {
                return AnsiLowerCase(a.name) < AnsiLowerCase(b.name);
            });
        path = std::filesystem::temp_directory_path() /
               ("kwz_bench_resdat_" + std::to_string(::getpid()) + (shuffled ? "_shuffled" : "_packed") + ".dat");
        std::string bytes = ArchiveBytes(members);
        std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    ~Fixture() { std::filesystem::remove(path); }
    AnsiString Path() const { return AnsiString(path.string().c_str()); }
};

Fixture& fixture(bool shuffled = false)
{
    static Fixture packed(false), mixed(true);
    return shuffled ? mixed : packed;
}

// Opening, reading and sorting the directory, and closing again.
void BM_OpenArchive(benchmark::State& state)
{
    AnsiString path = fixture(state.range(0) != 0).Path();
    for (auto _ : state) {
        RESDATFILE reader(path);
        benchmark::DoNotOptimize(reader.entries.data());
        if (reader.entries.size() != kEntries)
            state.SkipWithError("the archive did not open whole");
    }
}
BENCHMARK(BM_OpenArchive)->ArgName("shuffled")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_FindEntry(benchmark::State& state)
{
    RESDATFILE reader(fixture().Path());
    const auto& names = fixture().names;
    std::size_t i = 0;
    for (auto _ : state) {
        int index = reader.FindEntry(names[i]);
        benchmark::DoNotOptimize(index);
        if (index < 0)
            state.SkipWithError("a name was not found");
        i = (i + 7919) % names.size();
    }
}
BENCHMARK(BM_FindEntry);

void BM_FindEntryMissing(benchmark::State& state)
{
    RESDATFILE reader(fixture().Path());
    AnsiString absent = "ZDJ\xCA" "CIA\\NIE_MA_TAKIEGO_S\xA3OWA.JPG";
    for (auto _ : state)
        benchmark::DoNotOptimize(reader.FindEntry(absent));
}
BENCHMARK(BM_FindEntryMissing);

// Parsing alone, from the directory bytes in memory (no file, no sort, no sound buffer).
void BM_ParseDirectory(benchmark::State& state)
{
    std::ifstream in(fixture().path, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    bytes.resize(std::min(bytes.size(), kResDirectoryLimit));
    for (auto _ : state) {
        RESDATFILEHDR hdr;
        ParseResDirectory(bytes.data(), bytes.size(), hdr);
        benchmark::DoNotOptimize(hdr.data());
    }
}
BENCHMARK(BM_ParseDirectory)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
