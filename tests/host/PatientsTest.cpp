// The patients' folders: which names are taken, their order, ids that never come from the typed
// name, and the private files under them (modes whatever the umask, atomic replacement, kept
// damaged copies, appends of many writers at once).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <thread>
#ifndef _WIN32
#include <sys/stat.h>
#endif

#include "host/Patients.h"
#include "host/PrivateFiles.h"
#include "tests/support/TempFolder.h"

namespace fs = std::filesystem;

namespace {

#ifndef _WIN32
unsigned Mode(const fs::path& p)
{
    struct stat st {};
    EXPECT_EQ(::stat(p.c_str(), &st), 0) << p;
    return st.st_mode & 07777;
}

// The umask of the test, put back afterwards.
class Umask {
public:
    explicit Umask(mode_t mask) : old_(::umask(mask)) {}
    ~Umask() { ::umask(old_); }

private:
    mode_t old_;
};
#define EXPECT_MODE(path, mode) EXPECT_EQ(Mode(path), mode)
#else
// Below the profile's folder a new file or folder is the user's alone by its inherited access
// list: there is no mode to check, only that it is there.
struct Umask {
    explicit Umask(int) {}
};
#define EXPECT_MODE(path, mode) EXPECT_TRUE(fs::exists(path))
#endif

std::string Contents(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(PatientNames, PolishAlphabeticalOrder)
{
    std::vector<std::string> names{"Żaneta", "maria", "Łukasz", "Zenon", "Ćwik", "Lucyna", "Źdźbło", "Celina",
                                   "anna", "Ąbek", "Ola", "Óla", "Ludwik", "Ania", "Anna"};
    std::sort(names.begin(), names.end(), PolishLess);
    EXPECT_EQ(names, (std::vector<std::string>{"Ania", "anna", "Anna", "Ąbek", "Celina", "Ćwik", "Lucyna", "Ludwik",
                                               "Łukasz", "maria", "Ola", "Óla", "Zenon", "Źdźbło", "Żaneta"}));
}

TEST(PatientNames, WhatIsTakenAndWhatIsRefused)
{
    struct Case {
        std::string name;
        const char* refusal;  // null: taken
        std::string kept;     // the name as kept
    };
    const Case cases[] = {
        {"  Anna Nowak ", nullptr, "Anna Nowak"},
        {"../../x", nullptr, "../../x"},
        {"CON", nullptr, "CON"},
        {"<script>alert(1)</script>", nullptr, "<script>alert(1)</script>"},
        {std::string(100, 'a'), nullptr, std::string(100, 'a')},
        {"", "Podaj imię i nazwisko pacjenta.", ""},
        {" \t ", "Podaj imię i nazwisko pacjenta.", ""},
        {std::string(101, 'a'), "Imię i nazwisko może mieć najwyżej 100 znaków.", ""},
        {std::string(300, 'x'), "Imię i nazwisko może mieć najwyżej 100 znaków.", ""},
        {"Ala\nKot", "Imię i nazwisko nie może zawierać znaków sterujących.", ""},
        {"Ala\x7f", "Imię i nazwisko nie może zawierać znaków sterujących.", ""},
        {"Ala\xc2\x85", "Imię i nazwisko nie może zawierać znaków sterujących.", ""},
        {"Ирина", "Imię i nazwisko zawiera znaki, których program nie potrafi wyświetlić.", ""},
        {"Ala\xff", "Imię i nazwisko zawiera znaki, których program nie potrafi wyświetlić.", ""},
    };
    for (const Case& c : cases) {
        std::string kept, error;
        bool taken = PatientStore::CheckName(c.name, kept, error);
        EXPECT_EQ(taken, c.refusal == nullptr) << c.name;
        if (c.refusal)
            EXPECT_EQ(error, c.refusal) << c.name;
        else
            EXPECT_EQ(kept, c.kept);
    }
}

TEST(PatientStore, FoldersAreIdsInsideTheRootAndPrivate)
{
    TempFolder temp;
    Umask open(0);
    PatientStore store((temp.Path() / "data" / "patients").string());
    EXPECT_TRUE(store.List().empty());
    std::vector<std::string> names{"../../x", "CON", "Łukasz", "Anna"};
    for (const std::string& name : names) {
        Patient p;
        std::string error;
        ASSERT_TRUE(store.Create(name, p, error)) << error;
        EXPECT_EQ(fs::path(p.folder).parent_path(), temp.Path() / "data" / "patients");
        EXPECT_EQ(Contents(fs::path(p.folder) / "name.txt"), name);
        EXPECT_MODE(p.folder, 0700u);
        EXPECT_MODE(fs::path(p.folder) / "name.txt", 0600u);
    }
    EXPECT_MODE(temp.Path() / "data" / "patients", 0700u);
    std::vector<std::string> ids, listed;
    for (const Patient& p : store.List()) {
        ids.push_back(p.id);
        listed.push_back(p.name);
    }
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(ids, (std::vector<std::string>{"p0001", "p0002", "p0003", "p0004"}));
    EXPECT_EQ(listed, (std::vector<std::string>{"../../x", "Anna", "CON", "Łukasz"}));
    EXPECT_FALSE(fs::exists(temp.Path() / "x"));

    // The same name in other letters is the same patient.
    Patient p;
    std::string error;
    EXPECT_FALSE(store.Create(" łUKASZ ", p, error));
    EXPECT_EQ(error, "Pacjent „łUKASZ” już jest na liście.");
    ASSERT_TRUE(store.Find("ŁUKASZ"));
    EXPECT_EQ(store.Find("ŁUKASZ")->id, "p0003");
    EXPECT_FALSE(store.Find("Łukasz Nowak"));

    // A folder without a readable name is left out, and a new patient never takes its id.
    fs::create_directory(temp.Path() / "data" / "patients" / "p0009");
    std::vector<std::string> warnings;
    EXPECT_EQ(store.List(&warnings).size(), 4u);
    EXPECT_EQ(warnings.size(), 1u);
    ASSERT_TRUE(store.Create("Zenon", p, error));
    EXPECT_EQ(p.id, "p0010");
}

TEST(PrivateFiles, ModesWhateverTheUmask)
{
#ifdef _WIN32
    GTEST_SKIP() << "no umask or modes on Windows";
#else
    for (mode_t mask : {000, 022, 077, 0277}) {
        TempFolder temp;
        Umask set(mask);
        std::string error;
        fs::path folder = temp.Path() / "a" / "b";
        ASSERT_TRUE(privatefiles::MakePrivateFolder(folder.string(), error)) << error;
        ASSERT_TRUE(privatefiles::ReplacePrivateFile((folder / "r").string(), "x", error)) << error;
        ASSERT_TRUE(privatefiles::AppendPrivateLine((folder / "h").string(), "y", error)) << error;
        EXPECT_MODE(folder, 0700u) << mask;
        EXPECT_MODE(folder / "r", 0600u) << mask;
        EXPECT_MODE(folder / "h", 0600u) << mask;
    }
#endif
}

TEST(PrivateFiles, ReplaceAndKeepAside)
{
    TempFolder temp;
    std::string path = (temp.Path() / "state.json").string(), error, kept;
    ASSERT_TRUE(privatefiles::ReplacePrivateFile(path, "one", error));
    ASSERT_TRUE(privatefiles::ReplacePrivateFile(path, "two", error));
    EXPECT_EQ(Contents(path), "two");
    ASSERT_TRUE(privatefiles::KeepAside(path, kept, error));
    EXPECT_EQ(kept, path + ".damaged-1");
    ASSERT_TRUE(privatefiles::ReplacePrivateFile(path, "three", error));
    ASSERT_TRUE(privatefiles::KeepAside(path, kept, error));
    EXPECT_EQ(kept, path + ".damaged-2");
    EXPECT_EQ(Contents(path + ".damaged-1"), "two");
    EXPECT_EQ(Contents(path + ".damaged-2"), "three");
    EXPECT_FALSE(fs::exists(path));
    // Nothing but the kept copies: no temporary file stays behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(temp.Path()), fs::directory_iterator()), 2);
    EXPECT_FALSE(privatefiles::ReplacePrivateFile((temp.Path() / "none" / "x").string(), "x", error));
    EXPECT_NE(error.find("cannot write"), std::string::npos);
}

TEST(PrivateFiles, AppendsOfManyWritersNeverMix)
{
    TempFolder temp;
    std::string path = (temp.Path() / "h.jsonl").string();
    constexpr int kWriters = 4, kLines = 100;
    std::vector<std::thread> writers;
    for (int w = 0; w < kWriters; ++w)
        writers.emplace_back([&, w] {
            std::string line(3000, static_cast<char>('a' + w)), error;
            for (int i = 0; i < kLines; ++i)
                EXPECT_TRUE(privatefiles::AppendPrivateLine(path, line, error)) << error;
        });
    for (auto& t : writers)
        t.join();
    std::ifstream in(path);
    std::string line;
    int lines = 0;
    while (std::getline(in, line)) {
        ++lines;
        ASSERT_EQ(line.size(), 3000u);
        EXPECT_EQ(line.find_first_not_of(line[0]), std::string::npos);
    }
    EXPECT_EQ(lines, kWriters * kLines);
}

} // namespace
