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
    const char* control = "Imię i nazwisko nie może zawierać znaków sterujących.";
    const char* foreign = "Imię i nazwisko zawiera znaki, których program nie potrafi wyświetlić.";
    const char* invisible = "Imię i nazwisko zawiera niewidoczne znaki (na przykład miękki dywiz); wpisz je jeszcze raz.";
    const Case cases[] = {
        {"  Anna Nowak ", nullptr, "Anna Nowak"},
        {"../../x", nullptr, "../../x"},
        {"CON", nullptr, "CON"},
        {"<script>alert(1)</script>", nullptr, "<script>alert(1)</script>"},
        {std::string(100, 'a'), nullptr, std::string(100, 'a')},
        // Blanks of every kind are one space; an accent typed apart from its letter is the letter.
        {"Anna\xc2\xa0Nowak", nullptr, "Anna Nowak"},
        {"Anna  \t Nowak", nullptr, "Anna Nowak"},
        {"Anna\xe2\x80\x83Nowak\xe3\x80\x80", nullptr, "Anna Nowak"},
        {"Ka\xcc\x81tia Ja\xcc\xa8kala", nullptr, "Kátia Jąkala"},
        {"", "Podaj imię i nazwisko pacjenta.", ""},
        {" \t \xc2\xa0", "Podaj imię i nazwisko pacjenta.", ""},
        {std::string(101, 'a'), "Imię i nazwisko może mieć najwyżej 100 znaków.", ""},
        {std::string(300, 'x'), "Imię i nazwisko może mieć najwyżej 100 znaków.", ""},
        {"Ala\nKot", control, ""},
        {"Ala\x7f", control, ""},
        {"Ala\xc2\x85", control, ""},
        {"Ирина", foreign, ""},
        {"Ala\xff", foreign, ""},
        {"An\xc2\xadna", invisible, ""},
        {"Anna\xe2\x80\x8b", invisible, ""},
        {"\xef\xbb\xbf" "Anna", invisible, ""},
        {"(bez pacjenta)", "„(bez pacjenta)” wygląda jak pozycja listy pacjentów; podaj imię i nazwisko.", ""},
        {" (BEZ\xc2\xa0pacjenta) ", "„(BEZ pacjenta)” wygląda jak pozycja listy pacjentów; podaj imię i nazwisko.", ""},
        {"Nowy pacjent...", "„Nowy pacjent...” wygląda jak pozycja listy pacjentów; podaj imię i nazwisko.", ""},
    };
    for (const Case& c : cases) {
        std::string kept, error;
        bool taken = CheckName(c.name, kept, error);
        EXPECT_EQ(taken, c.refusal == nullptr) << c.name;
        if (c.refusal)
            EXPECT_EQ(error, c.refusal) << c.name;
        else
            EXPECT_EQ(kept, c.kept);
    }
}

TEST(PatientNames, TheKeyFoldsLetterCase)
{
    EXPECT_EQ(NameKey("ŁUKASZ Żółć"), "łukasz żółć");
    EXPECT_EQ(NameKey("Anna Nowak"), NameKey("anna NOWAK"));
    EXPECT_NE(NameKey("Anna Nowak"), NameKey("Anna Nowacka"));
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

// Writers replacing one file while others read it: every replacement and every read succeeds
// and sees one whole version (on Windows a reader must let the file be moved over, and a move
// over a file another writer is moving must be tried again).
TEST(PrivateFiles, ReplacedWhileOthersReplaceAndRead)
{
    TempFolder temp;
    std::string path = (temp.Path() / "last").string(), error;
    ASSERT_TRUE(privatefiles::ReplacePrivateFile(path, std::string(5000, 'a'), error)) << error;
    std::vector<std::thread> threads;
    for (char c : {'b', 'c'})
        threads.emplace_back([&, c] {
            std::string bytes(5000, c), why;
            for (int i = 0; i < 100; ++i)
                EXPECT_TRUE(privatefiles::ReplacePrivateFile(path, bytes, why)) << why;
        });
    for (int r = 0; r < 2; ++r)
        threads.emplace_back([&] {
            std::string bytes, why;
            bool missing = false;
            for (int i = 0; i < 100; ++i) {
                EXPECT_TRUE(privatefiles::ReadWholeFile(path, bytes, missing, why)) << why;
                EXPECT_EQ(bytes.size(), 5000u);
                EXPECT_EQ(bytes.find_first_not_of(bytes[0]), std::string::npos);
            }
        });
    for (auto& t : threads)
        t.join();
    EXPECT_EQ(std::distance(fs::directory_iterator(temp.Path()), fs::directory_iterator()), 1);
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
