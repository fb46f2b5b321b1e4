#pragma once
// A scratch folder with a source folder in it, the media of the tests made by the Debian tools,
// and nomiga-material command lines run in the test's process.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "content/CwNomiga.h"

namespace fs = std::filesystem;

struct MaterialRun {
    int status;
    std::string out, err;
};

class MaterialTest : public ::testing::Test {
public:  // the fault cases of the tables spoil the folder from outside
    void SetUp() override;
    void TearDown() override;

    MaterialRun Run(std::vector<std::string> args);
    // `build SOURCE OUT --cache CACHE --base SAMPLE --jobs 4`, OUT below the scratch folder.
    MaterialRun Build(const std::string& out = "out.dat", const fs::path& cache = {});

    // The scenario text: 44 blocks, items only in those given (0-based block, lines).
    void WriteScenario(const std::vector<std::pair<int, std::vector<std::string>>>& items, int blocks = 44);
    // Media in the source folder (paths relative to it).
    void Png(const std::string& rel);                  // 320 x 240, one colour
    // 400 x 200, left half red, right half blue; EXIF orientation 6 (turn 90° clockwise) and a
    // GPS position.
    void PhoneJpeg(const std::string& rel);
    void Mp3(const std::string& rel);                  // a tone between stretches of silence
    void Bytes(const std::string& rel, const std::string& bytes);

    static std::string Slurp(const fs::path& p);
    // Runs a program, failing the test when it does not succeed; its standard output.
    static std::string Tool(const std::vector<std::string>& argv);
    // The entry's bytes, or "" when the archive lacks it.
    static std::string Entry(const fs::path& archive, const std::string& utf8Name);

    fs::path dir_, source_, cache_;
};

// The module's loader and resource check on an archive: its levels and the report.
std::string MissingReport(const fs::path& archive, std::vector<CPoziom<CCwNomiga>>* levels = nullptr);
