// Reading the headless script: every command, and the lines it refuses with their numbers.
#include <gtest/gtest.h>

#include "host/Options.h"
#include "host/Script.h"
#include "platform/ui/Backend.h"

namespace {

// One script runs through the whole grammar, and the parsed list is then checked by index. Blank
// lines and comment-only lines give no command but still count as lines, so the 20 commands carry
// line numbers higher than their indexes.
TEST(Script, EveryCommandIsRead)
{
    std::vector<ScriptCommand> c;
    ScriptError e;
    ASSERT_TRUE(ParseScript("# a training\n"
                            "start\n"
                            "start -3 2147483647   # values\n"
                            "tick\n"
                            "\n"
                            "  tick 12\n"
                            "key Enter\nkey escape\nkey Multiply\nkey d\nkey 107\n"
                            "click NomigaCkZestawy\n"
                            "click Anuluj  # the dialog's button\n"
                            "type NomigaECzasTreningu 1 # kept as typed\r\n"
                            "type EPoziom \n"
                            "select CBSzybkosc 2\n"
                            "updown UDPoziom up\nupdown UDPoziom DOWN\n"
                            "shot out/a.png\ndump a.json\n"
                            "close\nterminate  # SIGTERM\n",
                            c, e))
        << e.line << ": " << e.message;
    // Stops the test on a wrong count, since the checks below index up to c[19].
    ASSERT_EQ(c.size(), 20u);
    EXPECT_EQ(c[0].op, ScriptOp::Start);
    EXPECT_EQ(c[0].line, 2);
    EXPECT_EQ(c[0].first, 0);
    EXPECT_EQ(c[1].first, -3);
    EXPECT_EQ(c[1].second, 2147483647);
    // A bare tick means one tick.
    EXPECT_EQ(c[2].count, 1);
    EXPECT_EQ(c[3].count, 12);
    EXPECT_EQ(c[3].line, 6);
    EXPECT_EQ(c[4].key, vk::Return);
    // Key names are matched without regard to case: the script has "escape" in lower case.
    EXPECT_EQ(c[5].key, vk::Escape);
    EXPECT_EQ(c[6].key, vk::Multiply);
    EXPECT_EQ(c[7].key, 'D');
    // A number is taken as the key code itself: 107 is the same key as vk::Add.
    EXPECT_EQ(c[8].key, vk::Add);
    EXPECT_EQ(c[9].name, "NomigaCkZestawy");
    EXPECT_EQ(c[10].name, "Anuluj");
    EXPECT_EQ(c[11].name, "NomigaECzasTreningu");
    // The text of a type command runs to the end of the line, so "#" starts no comment here,
    // unlike after click or tick. The carriage return before the newline is dropped.
    EXPECT_EQ(c[11].text, "1 # kept as typed");
    // A name with nothing after it types an empty text; a type without a name is refused in the
    // next test.
    EXPECT_EQ(c[12].text, "");
    EXPECT_EQ(c[13].index, 2);
    EXPECT_TRUE(c[14].up);
    EXPECT_FALSE(c[15].up);
    EXPECT_EQ(c[16].op, ScriptOp::Shot);
    EXPECT_EQ(c[16].file, "out/a.png");
    EXPECT_EQ(c[17].op, ScriptOp::Dump);
    EXPECT_EQ(c[18].op, ScriptOp::Close);
    EXPECT_EQ(c[19].op, ScriptOp::Terminate);
}

// Each script has one bad line, and the parse must fail with that line's number and some message.
// The wording of the message is left open.
TEST(Script, AnUnreadableLineIsNamed)
{
    // The refusals mark the limits of the grammar. A start takes no values or two, each within an
    // int, so 9999999999 fails where 2147483647 passed above. A tick count begins at 1 and a
    // select index at 0. Commands without arguments refuse extra words.
    const struct {
        const char* text;
        int line;
    } cases[] = {
        {"tick\njump 3\n", 2},
        {"start 1\n", 1},
        {"start 1 x\n", 1},
        {"start 1 9999999999\n", 1},
        {"\n\ntick 0\n", 3},
        {"tick 2 3\n", 1},
        {"key\n", 1},
        {"key F13\n", 1},
        {"key 300\n", 1},
        {"click\n", 1},
        {"type\n", 1},
        {"select CBSzybkosc\n", 1},
        {"select CBSzybkosc -1\n", 1},
        {"updown UDPoziom sideways\n", 1},
        {"shot\n", 1},
        {"dump a b\n", 1},
        {"close now\n", 1},
        {"terminate 15\n", 1},
    };
    for (const auto& k : cases) {
        std::vector<ScriptCommand> c;
        ScriptError e;
        EXPECT_FALSE(ParseScript(k.text, c, e)) << k.text;
        // For "\n\ntick 0\n" this is 3: the two blank lines are counted in an error as well.
        EXPECT_EQ(e.line, k.line) << k.text;
        EXPECT_FALSE(e.message.empty());
    }
}

TEST(Options, CommandLine)
{
    HostOptions o;
    std::string error;
    ASSERT_TRUE(ParseOptions({"--headless", "--screen", "800x600", "--home", "h", "--module", "m.so", "--script",
                              "s.txt", "--trace", "t.jsonl"},
                             o, error));
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.width, 800);
    EXPECT_EQ(o.height, 600);
    EXPECT_EQ(o.home, "h");
    EXPECT_EQ(o.modulePath, "m.so");
    EXPECT_EQ(o.script, "s.txt");
    EXPECT_EQ(o.trace, "t.jsonl");
    // The second parse goes into the already filled o, so only the two period values are checked
    // after it.
    ASSERT_TRUE(ParseOptions({"--report", "--from", "2026-01-01", "--to", "2026-03-31"}, o, error)) << error;
    EXPECT_EQ((std::pair{o.period.from, o.period.to}), (std::pair<std::string, std::string>{"2026-01-01", "2026-03-31"}));

    // Besides missing values and unknown names, the list holds combinations: a script without
    // --headless, two of the report, history and export actions together, --out or --from without
    // a report. A period needs real days written year first, so 2026-02-30 fails, and its start
    // may not lie after its end.
    for (std::vector<std::string> bad : std::vector<std::vector<std::string>>{
             {"--screen", "800"}, {"--screen", "10x10"}, {"--home"}, {"--bogus"}, {"--script", "s.txt"},
             {"--patient"}, {"--report", "--history"}, {"--export-csv", "a.csv", "--report"},
             {"--history", "--new-patient", "Ala"}, {"--out", "r.html"}, {"--export-csv"},
             {"--from", "2026-01-01"}, {"--report", "--to"}, {"--report", "--from", "2026-02-30"},
             {"--report", "--to", "1.01.2026"}, {"--report", "--from", "2026-02-02", "--to", "2026-02-01"}}) {
        // Fresh options for each case, so nothing from an earlier refusal can decide this one.
        HostOptions x;
        EXPECT_FALSE(ParseOptions(bad, x, error)) << bad[0];
    }
}

// The name and the two flags are separate results: patientGiven tells an empty name from no name
// at all, and newPatientGiven tells a patient to be made from one to be found.
TEST(Options, Patients)
{
    struct Case {
        std::vector<std::string> args;
        bool given;
        std::string patient;
        bool made;
    };
    // With --new-patient Ola followed by --patient Ala the later name wins, yet the flag for a new
    // patient stays set.
    const Case cases[] = {
        {{}, false, "", false},
        {{"--patient", "Ala"}, true, "Ala", false},
        {{"--patient", ""}, true, "", false},  // refused by the patient list, with its reason
        {{"--new-patient", "Ola"}, true, "Ola", true},
        {{"--new-patient", "Ola", "--patient", "Ala"}, true, "Ala", true},
        {{"--report", "--patient", "Ala", "--out", "r.html"}, true, "Ala", false},
    };
    for (const Case& c : cases) {
        HostOptions o;
        std::string error;
        ASSERT_TRUE(ParseOptions(c.args, o, error)) << error;
        EXPECT_EQ(o.patientGiven, c.given);
        EXPECT_EQ(o.patient, c.patient);
        EXPECT_EQ(o.newPatientGiven, c.made);
    }
}

} // namespace
