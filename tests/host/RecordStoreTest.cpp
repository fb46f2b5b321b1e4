// The patients' records in a SQLite database: patients whose names are compared in their normal
// form and whose ids never come back, a training stored whole (task rows, note, page state) or
// not at all, a database that is full, and a database file that is the user's alone and never
// opened through a link or onto a FIFO.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>
#endif

#include "host/SqlRecordStore.h"
#include "host/SqliteConnection.h"
#include "tests/support/InstalledUi.h"
#include "tests/support/TempFolder.h"

namespace fs = std::filesystem;

namespace {

// Runs SqlRecordStore against a real SQLite file, with a new database for each test. OpenStore
// makes a connection, hands it over to the store and returns null if either step fails, with the
// reason in `why`. Task and Training build the records that go into StoreTraining; the tests read
// them back through the store and use Count or plain SQL to see the tables beneath it. Some open
// the file a second time, to hold a lock or to meet a schema of another version.
std::unique_ptr<SqlRecordStore> OpenStore(const fs::path& file, std::string* why = nullptr)
{
    std::string error;
    auto connection = SqliteConnection::Open(file.string(), error);
    std::unique_ptr<SqlRecordStore> store;
    if (connection)
        store = SqlRecordStore::Open(std::move(connection), file.string(), error);
    if (why)
        *why = error;
    return store;
}

// A query without a row gives -1, which no expected count equals. The table's name is joined into
// the SQL because SQLite cannot bind one as a parameter, so pass only fixed names.
long long Count(SqlRecordStore& store, const std::string& table)
{
    std::vector<SqlRow> rows;
    EXPECT_TRUE(store.Connection().Run("SELECT COUNT(*) FROM " + table, {}, &rows)) << store.Connection().Message();
    return rows.empty() ? -1 : SqlInteger(rows[0][0]);
}

// One task row with every member filled in; a test compares these with what is read back, member
// for member.
nlohmann::json Task(int number, const char* word, const char* verdict)
{
    return {{"number", number}, {"block", 0},         {"level", 1},         {"categorySet", 0},
            {"setName", ""},    {"word", word},       {"photo", "kot.jpg"}, {"recordings", "a.wav|b.wav"},
            {"kind", "naming"}, {"hint", "none"},     {"plays", 1},         {"verdict", verdict},
            {"answerMs", 2300}, {"drawnAt", "2027-01-01 10:00:00"}};
}

// Without a patient, the module, the save time and the page stay unset, so no page state goes with
// the training. "Correct" is 1 however many tasks there are, and the date is the same for all
// unless a test changes it.
TrainingToStore Training(std::optional<int64_t> patient, const std::string& uid, int tasks = 2)
{
    TrainingToStore t;
    t.patientId = patient;
    t.uid = uid;
    t.record = {{"date", "2027-01-01 10:00:00"}, {"module", "Nomiga"}, {"Correct", 1}, {"Total", tasks},
                {"note", "Zmęczona, ale chętna."}};
    // The first push_back creates the "tasks" array, so a training of 0 tasks has no such member
    // at all. Odd numbers are "kot" and correct, even ones "żółw" and timed out.
    for (int i = 1; i <= tasks; ++i)
        t.record["tasks"].push_back(Task(i, i % 2 ? "kot" : "żółw", i % 2 ? "correct" : "timed-out"));
    if (patient) {
        t.module = "Nomiga";
        t.saved = "2027-01-01 10:05:00";
        t.page = {{"NomigaCkPoziom", "1"}, {"NomigaEPoziom", "3"}};
    }
    return t;
}

class RecordStoreTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        store_ = OpenStore(file_);
        // A fatal failure here keeps the test's body from running with a null store.
        ASSERT_TRUE(store_);
    }
    Patient Make(const std::string& name)
    {
        Patient p;
        std::string error;
        EXPECT_TRUE(store_->CreatePatient(name, p, error)) << error;
        return p;
    }

    InstalledUi clock_;  // the patients' creation times come from the clock in use
    // Members are destroyed in reverse order, so the store closes its file before the folder goes.
    // file_ is built from temp_ and must stay below it.
    TempFolder temp_;
    fs::path file_ = temp_.Path() / "orvanta.sqlite";
    std::unique_ptr<SqlRecordStore> store_;
};

TEST_F(RecordStoreTest, NamesAreComparedInTheirNormalFormAndIdsNeverComeBack)
{
    Patient anna = Make("Anna Nowak"), lukasz = Make("Łukasz"), zenon = Make("Zenon");
    std::string error;
    Patient p;
    // Look-alikes of a name on the list are that name.
    for (const char* same : {"anna nowak", "ANNA\xc2\xa0NOWAK", " Anna   Nowak ", "Anna\xe2\x80\x83Nowak"}) {
        // The four spellings differ in letter case, a no-break space, extra blanks and an em
        // space.
        EXPECT_FALSE(store_->CreatePatient(same, p, error)) << same;
        EXPECT_NE(error.find("już jest na liście"), std::string::npos) << same;
        std::optional<Patient> found;
        ASSERT_TRUE(store_->FindPatient(same, found, error));
        ASSERT_TRUE(found) << same;
        EXPECT_EQ(found->id, anna.id);
    }
    std::vector<Patient> list;
    ASSERT_TRUE(store_->ListPatients(list, error));
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[1].name, "Łukasz");  // Polish order: A, Ł, Z

    // A deleted patient's id is never given again; renaming onto a name taken is refused.
    int trainings = -1;
    ASSERT_TRUE(store_->DeletePatient(zenon.id, trainings, error)) << error;
    EXPECT_EQ(trainings, 0);
    Patient ewa = Make("Ewa");
    // Zenon was added last and then deleted. An id taken as the highest present plus one would be
    // his again, so this is the deletion that shows whether ids are reused.
    EXPECT_GT(ewa.id, zenon.id);
    EXPECT_FALSE(store_->RenamePatient(ewa.id, "ŁUKASZ", p, error));
    // The message quotes the name as it was typed, not as it stands on the list.
    EXPECT_EQ(error, "Pacjent „ŁUKASZ” już jest na liście.");
    ASSERT_TRUE(store_->RenamePatient(ewa.id, "Ewa  Kos", p, error)) << error;
    EXPECT_EQ(p.name, "Ewa Kos");
    // A deleted id must be an error for both calls, not a success that changed no row.
    EXPECT_FALSE(store_->RenamePatient(zenon.id, "Zenon", p, error));
    EXPECT_FALSE(store_->DeletePatient(zenon.id, trainings, error));
    EXPECT_NE(lukasz.id, anna.id);
}

TEST_F(RecordStoreTest, ATrainingIsStoredWholeOnceAndGoesWithItsPatient)
{
    Patient anna = Make("Anna");
    std::string error;
    StoredAs how;
    ASSERT_TRUE(store_->StoreTraining(Training(anna.id, "u1"), how, error)) << error;
    ASSERT_TRUE(store_->StoreTraining(Training(anna.id, "u1"), how, error)) << error;  // sent again
    // No patient, no tasks and no note: on reading, those members must be absent rather than
    // empty.
    TrainingToStore without = Training(std::nullopt, "u2", 0);
    without.record.erase("note");
    ASSERT_TRUE(store_->StoreTraining(without, how, error)) << error;
    EXPECT_EQ(how, StoredAs::Stored);

    std::vector<nlohmann::json> records;
    ASSERT_TRUE(store_->Trainings(anna.id, records, error));
    // The same uid was stored twice and both calls succeeded, yet there is one training: sending
    // again adds nothing.
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0]["patient"], "Anna");
    EXPECT_EQ(records[0]["uid"], "u1");
    EXPECT_EQ(records[0]["note"], "Zmęczona, ale chętna.");
    // The task rows come back member for member, in order.
    EXPECT_EQ(records[0]["tasks"], Training(anna.id, "u1").record["tasks"]);
    ASSERT_TRUE(store_->Trainings(std::nullopt, records, error));
    // No patient means only the trainings filed under none. The vector still held Anna's record
    // before the call, so a size of 1 also shows that its old contents are replaced.
    ASSERT_EQ(records.size(), 1u);
    EXPECT_FALSE(records[0].contains("tasks"));
    EXPECT_FALSE(records[0].contains("note"));

    bool found = false;
    PageState page;
    ASSERT_TRUE(store_->LoadPageState(anna.id, "Nomiga", found, page, error));
    EXPECT_TRUE(found);
    EXPECT_EQ(page, Training(anna.id, "u1").page);

    // A training of a patient deleted meanwhile is refused, not filed elsewhere.
    int trainings = 0;
    ASSERT_TRUE(store_->DeletePatient(anna.id, trainings, error));
    EXPECT_EQ(trainings, 1);
    EXPECT_FALSE(store_->StoreTraining(Training(anna.id, "u3"), how, error));
    EXPECT_EQ(store_->LastFault(), SqlFault::ForeignKey);
    // The training left under no patient had no tasks, note or page, so anything counted here
    // would be a leftover of Anna's.
    for (const char* table : {"task_rows", "notes", "page_states"})
        EXPECT_EQ(Count(*store_, table), 0) << table;
    EXPECT_EQ(Count(*store_, "trainings"), 1);  // the one under no patient
}

TEST_F(RecordStoreTest, ALongHistoryComesBackWholeAndInOrder)
{
    // More trainings than one batch of the reading holds, and another patient's between them.
    Patient anna = Make("Anna"), ewa = Make("Ewa");
    std::string error;
    StoredAs how;
    ASSERT_TRUE(store_->Connection().Run("PRAGMA synchronous = OFF"));  // 450 commits, none a power cut's
    for (int i = 0; i < 450; ++i) {
        // Every third training is Ewa's: 150 of the 450, which leaves 300 for Anna. Each has 1 to
        // 4 tasks by its number.
        TrainingToStore t = Training(i % 3 ? anna.id : ewa.id, "u" + std::to_string(i), 1 + i % 4);
        // All the dates are equal, so this number is what shows the order of storing.
        t.record["Correct"] = i;
        if (i % 5)
            t.record.erase("note");
        ASSERT_TRUE(store_->StoreTraining(t, how, error)) << error;
    }
    std::vector<int> order;
    std::size_t tasks = 0, notes = 0;
    // The callback gets one whole record at a time. Comparing its task count with its own number
    // catches rows attached to a neighbouring training, which the sums alone could miss.
    ASSERT_TRUE(store_->EachTraining(anna.id, [&](nlohmann::json& r) {
        order.push_back(r["Correct"].get<int>());
        tasks += r["tasks"].size();
        notes += r.contains("note");
        EXPECT_EQ(r["tasks"].size(), static_cast<std::size_t>(1 + order.back() % 4));
    }, error)) << error;
    ASSERT_EQ(order.size(), 300u);
    EXPECT_TRUE(std::is_sorted(order.begin(), order.end()));
    // Notes stay on multiples of 5, 90 in all; the 30 that are also multiples of 3 are Ewa's.
    EXPECT_EQ(notes, 60u);
    // All 450 trainings have 1123 tasks, and Ewa's 150 have 375 of them.
    EXPECT_EQ(tasks, 748u);  // 1 to 4 a training, by its number
}

TEST_F(RecordStoreTest, AFullDatabaseKeepsNoPartOfATraining)
{
    Patient anna = Make("Anna");
    std::string error;
    StoredAs how;
    ASSERT_TRUE(store_->StoreTraining(Training(anna.id, "small"), how, error)) << error;
    std::vector<SqlRow> pages;
    // SQLite keeps max_page_count for each connection, so the limit has to be set on the store's
    // own. A database of 30 pages, say, could then grow to 32, too little for 400 task rows.
    ASSERT_TRUE(store_->Connection().Run("PRAGMA page_count", {}, &pages));
    // The database's own size limit: a few pages more than it has.
    ASSERT_TRUE(store_->Connection().Run("PRAGMA max_page_count = " + std::to_string(SqlInteger(pages[0][0]) + 2)));
    EXPECT_FALSE(store_->StoreTraining(Training(anna.id, "big", 400), how, error));
    EXPECT_EQ(store_->LastFault(), SqlFault::Full);
    EXPECT_NE(error.find("full"), std::string::npos) << error;
    // One training and two task rows are those of "small"; whatever "big" had written before the
    // limit was rolled back.
    EXPECT_EQ(Count(*store_, "trainings"), 1);
    EXPECT_EQ(Count(*store_, "task_rows"), 2);
    std::vector<SqlRow> check;
    ASSERT_TRUE(store_->Connection().Run("PRAGMA integrity_check", {}, &check));
    EXPECT_EQ(check[0][0], "ok");
}

TEST_F(RecordStoreTest, ADatabaseLockedBeyondTheWaitRefusesTheTrainingWhole)
{
    Patient anna = Make("Anna");
    std::string error;
    // This host's connection waits for a lock not at all; another program then holds it.
    auto impatient = SqlRecordStore::Open(SqliteConnection::Open(file_.string(), error, 0), "impatient", error);
    ASSERT_TRUE(impatient) << error;
    auto other = SqliteConnection::Open(file_.string(), error);
    // BeginWrite takes the write lock at once, before anything is written, and holds it until the
    // ROLLBACK below.
    ASSERT_TRUE(other && other->BeginWrite()) << error;
    StoredAs how;
    // The patient exists and the uid is new, so the lock is the only reason to refuse.
    EXPECT_FALSE(impatient->StoreTraining(Training(anna.id, "u1"), how, error));
    EXPECT_EQ(impatient->LastFault(), SqlFault::Busy);
    EXPECT_NE(error.find("locked"), std::string::npos) << error;
    ASSERT_TRUE(other->Run("ROLLBACK"));
    EXPECT_EQ(Count(*store_, "trainings"), 0);
    // The same store and uid succeed once the lock is gone, so the refusal left no transaction
    // open on that connection.
    ASSERT_TRUE(impatient->StoreTraining(Training(anna.id, "u1"), how, error)) << error;
}

TEST_F(RecordStoreTest, RecordedAnswersAreKeptWithTheirTasksAndGoWithTheirPatient)
{
    Patient anna = Make("Anna");
    std::string error;
    EXPECT_FALSE(anna.recordAnswers);  // off until asked
    ASSERT_TRUE(store_->SetRecordAnswers(anna.id, true, error)) << error;
    Patient renamed;
    ASSERT_TRUE(store_->RenamePatient(anna.id, "Anna Nowak", renamed, error)) << error;
    // Renaming must carry the switch over, both in the patient it returns and in the table.
    EXPECT_TRUE(renamed.recordAnswers);
    std::optional<Patient> found;
    ASSERT_TRUE(store_->FindPatient("anna nowak", found, error));
    ASSERT_TRUE(found && found->recordAnswers);

    // Bytes of every value, a NUL among them, come back as they went; a number without a task
    // row is left out.
    std::string bytes;
    // 512 steps give each byte value twice, so there are zeros at 0 and 256 and data follows both.
    for (int i = 0; i < 512; ++i)
        bytes += static_cast<char>(i);
    StoredAs how;
    // Tasks are numbered 1 to 3, so the recording for 9 has no row to belong to. Two are kept per
    // training, 4 for both. Only the training's date changes; the tasks' drawnAt stays the same in
    // each.
    auto recorded = [&](const std::string& uid, const std::string& date) {
        TrainingToStore t = Training(anna.id, uid, 3);
        t.record["date"] = date;
        t.recordings = {{1, "a" + bytes}, {3, "c" + bytes}, {9, "none"}};
        return t;
    };
    ASSERT_TRUE(store_->StoreTraining(recorded("u1", "2027-01-01 10:00:00"), how, error)) << error;
    ASSERT_TRUE(store_->StoreTraining(recorded("u2", "2027-01-03 10:00:00"), how, error)) << error;
    EXPECT_EQ(Count(*store_, "recordings"), 4);

    // The query holds the patient, the first and last day and a limit, where an empty day or a
    // limit of 0 sets no bound. `total` counts all that match, before the limit.
    struct Case {
        RecordingQuery query;
        std::size_t total;
        std::vector<std::pair<std::string, int>> got;  // training date and task, oldest first
    };
    // A limit keeps the latest ones but still lists them oldest first: 3 of 4 drops only task 1 of
    // the first day. The last day counts whole, so "2027-01-01" takes in a training at 10:00 that
    // day.
    const Case cases[] = {
        {{anna.id, "", "", 0}, 4, {{"2027-01-01 10:00:00", 1}, {"2027-01-01 10:00:00", 3},
                                   {"2027-01-03 10:00:00", 1}, {"2027-01-03 10:00:00", 3}}},
        {{anna.id, "", "", 3}, 4, {{"2027-01-01 10:00:00", 3}, {"2027-01-03 10:00:00", 1},
                                   {"2027-01-03 10:00:00", 3}}},
        {{anna.id, "2027-01-02", "", 0}, 2, {{"2027-01-03 10:00:00", 1}, {"2027-01-03 10:00:00", 3}}},
        {{anna.id, "", "2027-01-01", 1}, 2, {{"2027-01-01 10:00:00", 3}}},
        {{std::nullopt, "", "", 0}, 0, {}},
    };
    for (const Case& c : cases) {
        std::vector<StoredRecording> got;
        // No case expects 99, so a total that was never set would show.
        std::size_t total = 99;
        ASSERT_TRUE(store_->Recordings(c.query, got, total, error)) << error;
        EXPECT_EQ(total, c.total);
        ASSERT_EQ(got.size(), c.got.size());
        for (std::size_t i = 0; i < got.size(); ++i) {
            EXPECT_EQ(std::make_pair(got[i].trainingDate, got[i].number), c.got[i]);
            // Dates written year first sort as text, so the comparison tells the two days apart.
            EXPECT_EQ(got[i].trainingUid, got[i].trainingDate < "2027-01-02" ? "u1" : "u2");
            EXPECT_EQ(got[i].data, (got[i].number == 1 ? "a" : "c") + bytes);
            EXPECT_EQ(got[i].word, got[i].number == 2 ? "żółw" : "kot");
            EXPECT_EQ(got[i].drawnAt, "2027-01-01 10:00:00");
        }
    }
    int trainings = 0;
    ASSERT_TRUE(store_->DeletePatient(anna.id, trainings, error)) << error;
    EXPECT_EQ(Count(*store_, "recordings"), 0);
}

TEST_F(RecordStoreTest, ADatabaseOfTheFirstVersionGetsTheRecordingSwitchOffForEveryPatient)
{
    Make("Anna");
    // Without the column and its migration row the file looks like version 1, and the next opening
    // has to run that step again with Anna already in the table.
    ASSERT_TRUE(store_->Connection().Run("ALTER TABLE patients DROP COLUMN record_answers"));
    ASSERT_TRUE(store_->Connection().Run("DELETE FROM schema_migrations WHERE version = 2"));
    store_ = OpenStore(file_);
    ASSERT_TRUE(store_);
    std::vector<Patient> list;
    std::string error;
    ASSERT_TRUE(store_->ListPatients(list, error)) << error;
    ASSERT_EQ(list.size(), 1u);
    EXPECT_FALSE(list[0].recordAnswers);
}

TEST_F(RecordStoreTest, ADatabaseOfANewerVersionIsLeftAlone)
{
    ASSERT_TRUE(store_->Connection().Run("INSERT INTO schema_migrations VALUES (99, 'later', 'x')"));
    // The store is closed first, so the newer version is met by a fresh opening.
    store_.reset();
    std::string why;
    EXPECT_FALSE(OpenStore(file_, &why));
    EXPECT_NE(why.find("newer version"), std::string::npos) << why;
}

#ifndef _WIN32
TEST_F(RecordStoreTest, TheFilesAreTheUsersAloneAndNeverALinkOrAFifo)
{
    store_.reset();
    fs::remove(file_);
    // With no umask to remove bits, the modes seen below are the ones asked for at creation; a
    // usual umask could hide a request that was too wide.
    mode_t old = ::umask(0);
    store_ = OpenStore(file_);
    ::umask(old);
    ASSERT_TRUE(store_);
    Make("Anna");
    // The log and shared-memory files are checked while the store is open, since SQLite normally
    // removes them when the last connection closes.
    for (const char* suffix : {"", "-wal", "-shm"}) {
        struct stat st {};
        ASSERT_EQ(::stat((file_.string() + suffix).c_str(), &st), 0) << suffix;
        EXPECT_EQ(st.st_mode & 0777, 0600u) << suffix;
    }
    store_.reset();

    // A link planted where the database (or its log) goes, a FIFO there: refused at once.
    fs::path elsewhere = temp_.Path() / "elsewhere.sqlite";
    for (const char* suffix : {"", "-wal"}) {
        TempFolder other;
        fs::path planted = other.Path() / "orvanta.sqlite";
        // For "-wal" the database itself must be an ordinary file, so that only the link at the
        // log's place can cause the refusal. For "" this file is removed again and the link takes
        // its place.
        std::ofstream(planted.string()).close();
        fs::path at = planted.string() + suffix;
        fs::remove(at);
        fs::create_symlink(elsewhere, at);
        std::string why;
        EXPECT_FALSE(OpenStore(planted, &why)) << suffix;
        EXPECT_NE(why.find("not a regular file"), std::string::npos) << why;
        // The link points at nothing, so following it while creating a file would have made this
        // one.
        EXPECT_FALSE(fs::exists(elsewhere));
    }
    TempFolder other;
    fs::path fifo = other.Path() / "orvanta.sqlite";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // Opening a FIFO for reading can wait for a writer that never comes, so returning at all is
    // part of what is tested.
    EXPECT_FALSE(OpenStore(fifo));
}
#endif

} // namespace
