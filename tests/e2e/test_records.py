"""The patients' records in the host's SQLite database: the move from the old folders (a store
written by the previous version of the host, with a cut last line, a garbage line, a damaged
settings file, and names today's rules refuse), FIFOs and planted links where the host opens its
files, results that cannot be stored (said, and a non-zero exit status), and kill -9 at random
moments of trainings.

tests/fixtures/old-store/orvanta is what the previous version wrote: patients "Anna Kowalska",
"Bartosz Nowak", "(bez pacjenta)" and "Anna\u00a0Kowalska" (p0001 to p0004), two trainings of
Anna's, one of each other patient's, two under no patient; then damaged by hand: the last line of
the no-patient history cut in its middle (as a crash during the write leaves it), a line of
garbage between Anna's two records, p0004's settings file cut short."""

import json
import os
import resource
import shutil
import signal
import sqlite3
import subprocess
from concurrent.futures import ThreadPoolExecutor
import unittest

from orvanta import HeldHost, HostTest, RUNNER, command, ORVANTA, stored_trainings, task_row_problems, windows_path

FIXTURE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "fixtures", "old-store", "orvanta")
TRAINING = "start\ntick 6\nkey Enter\ntick 15\nkey Escape\ntick 10\n"


def query(database, sql, *args):
    con = sqlite3.connect(database)
    try:
        return con.execute(sql, args).fetchall()
    finally:
        con.close()


class RecordsTest(HostTest):

    def setUp(self):
        super().setUp()
        self.home = self.small_archive(3)
        self.orvanta = os.path.join(self.folder, "data", "orvanta")
        self.database = os.path.join(self.orvanta, "orvanta.sqlite")

    def host(self, script, *args):
        return self.run_host(script, home=self.home, args=list(args))

    def test_old_store_is_taken_over_once_and_nothing_silently(self):
        shutil.copytree(FIXTURE, self.orvanta)
        general = os.path.join(self.orvanta, "history.jsonl")
        with open(general, "rb") as f:
            cut = f.read()
        run = self.host(TRAINING)
        self.assertEqual(run.status, 0, run.stderr)
        self.assertIn("took over 4 patients and 6 trainings from the old folders; 5 problems:", run.stderr)
        anna = os.path.join(self.orvanta, "patients", "p0001", "history.jsonl")
        said = windows_path if RUNNER else (lambda path: path)  # how the host names the files
        for problem in (said(general) + ":2: not a training record, not taken over (kept in " + said(general) +
                        ".imported)",
                        said(anna) + ":2: not a training record",
                        'the name "(bez pacjenta)" is refused', 'taken over as "Pacjent p0003"',
                        'taken over as "Pacjent p0004"',
                        said(os.path.join(self.orvanta, "patients", "p0004", "page-state.json")) +
                        ": not a settings file"):
            self.assertIn(problem, run.stderr)
        # The training after the cut line is a training of its own, not glued to the fragment.
        history = run.history()
        self.assertEqual(len(history), 2)
        self.assertEqual(history[1]["Total"], 1)
        self.assertEqual([len(stored_trainings(self.database, name)) for name in
                          ("Anna Kowalska", "Bartosz Nowak", "Pacjent p0003", "Pacjent p0004")], [2, 1, 1, 1])
        # The old files stay, renamed, as they were.
        self.assertFalse(os.path.exists(general))
        with open(general + ".imported", "rb") as f:
            self.assertEqual(f.read(), cut)
        self.assertTrue(os.path.exists(os.path.join(self.orvanta, "patients", "p0002", "name.txt.imported")))
        # Settings carried over: Anna's page as her last training left it.
        self.assertEqual(len(query(self.database, "SELECT * FROM page_states")), 3)

        again = self.host("")
        self.assertEqual(again.status, 0, again.stderr)
        self.assertNotIn("took over", again.stderr)
        self.assertEqual(query(self.database, "SELECT COUNT(*) FROM trainings"), [(7,)])
        # An older host writing the folder again: its new training is taken over, to the same patient.
        bartosz = os.path.join(self.orvanta, "patients", "p0002", "history.jsonl")
        with open(bartosz + ".imported", encoding="utf-8") as f:
            line = json.loads(f.readline())
        line["Correct"] = 0
        with open(bartosz, "w", encoding="utf-8") as f:
            f.write(json.dumps(line) + "\n")
        later = self.host("")
        self.assertIn("took over 0 patients and 1 training from the old folders", later.stderr)
        self.assertEqual([h["Correct"] for h in stored_trainings(self.database, "Bartosz Nowak")], [1, 0])

    def test_fifos_and_links_where_the_host_opens_its_files(self):
        if RUNNER:
            self.skipTest("FIFOs and symbolic links are a POSIX file system's")
        os.makedirs(self.orvanta)
        outside = os.path.join(self.folder, "outside.sqlite")
        for plant in (lambda p: os.mkfifo(p), lambda p: os.symlink(outside, p)):
            for name in ("orvanta.sqlite", "orvanta.sqlite-wal"):
                path = os.path.join(self.orvanta, name)
                plant(path)
                run = self.host(TRAINING)  # bounded by run_host's time-out: a hang fails
                self.assertEqual(run.status, 4, name)
                self.assertIn("not a regular file", run.stderr)
                self.assertEqual(run.records, [])
                self.assertFalse(os.path.exists(outside))
                os.unlink(path)
        # In the old store: a FIFO for a history, a link for another patient's.
        patients = os.path.join(self.orvanta, "patients")
        for pid in ("p0001", "p0002"):
            os.makedirs(os.path.join(patients, pid))
            with open(os.path.join(patients, pid, "name.txt"), "w", encoding="utf-8") as f:
                f.write("Pacjent " + pid)
        os.mkfifo(os.path.join(patients, "p0001", "history.jsonl"))
        secret = os.path.join(self.folder, "secret.jsonl")
        with open(secret, "w", encoding="utf-8") as f:
            f.write('{"date": "2026-12-31 10:00:00", "Total": 5}\n')
        os.symlink(secret, os.path.join(patients, "p0002", "history.jsonl"))
        run = self.host("")
        self.assertEqual(run.status, 0, run.stderr)
        self.assertIn("took over 2 patients and 0 trainings", run.stderr)
        self.assertEqual(run.stderr.count("not a regular file"), 1)  # the FIFO
        self.assertIn("cannot read " + os.path.join(patients, "p0002", "history.jsonl"), run.stderr)
        # An export onto a planted link replaces the link, never the file it points to.
        link = os.path.join(self.folder, "export.csv")
        os.symlink(secret, link)
        p = subprocess.run(command(ORVANTA, "--export-csv", link), env=self.env(), capture_output=True, text=True)
        self.assertEqual(p.returncode, 0, p.stderr)
        self.assertFalse(os.path.islink(link))
        with open(secret, encoding="utf-8") as f:
            self.assertIn('"Total": 5', f.read())

    def test_results_that_cannot_be_stored_are_said(self):
        if RUNNER:
            self.skipTest("a file-size limit is a POSIX process's")
        self.assertEqual(self.host("").status, 0)  # the database made

        def full_disk():
            # No file may grow any more, as on a full disk; the writes fail instead of killing.
            signal.signal(signal.SIGXFSZ, signal.SIG_IGN)
            resource.setrlimit(resource.RLIMIT_FSIZE, (0, 0))

        script = os.path.join(self.folder, "script.txt")
        with open(script, "w", encoding="utf-8") as f:
            f.write(TRAINING + "click OK\n")
        # Another program reading the database holds its log and shared-memory files open, so the
        # host opens it without a byte written; it is the training that finds no room.
        reader = sqlite3.connect(self.database)
        self.addCleanup(reader.close)
        reader.execute("SELECT COUNT(*) FROM patients").fetchall()
        proc = subprocess.run([ORVANTA, "--headless", "--home", self.home, "--script", script,
                               "--trace", "/dev/stderr"], cwd=self.folder, env=self.env(), capture_output=True,
                              text=True, timeout=300, preexec_fn=full_disk)
        self.assertEqual(proc.returncode, 4, proc.stderr)
        records = [json.loads(line) for line in proc.stdout.splitlines() if line.strip()]
        self.assertEqual(len(records), 1)  # printed all the same
        self.assertIn("the results of the training were not stored", proc.stderr)
        events = [json.loads(line) for line in proc.stderr.splitlines() if line.startswith("{")]
        dialogs = [e for e in events if e["event"] == "dialog"]
        self.assertEqual(len(dialogs), 1)
        self.assertIn("Nie udało się zapisać wyników treningu", dialogs[0]["text"])
        self.assertEqual([e["event"] for e in events if e["event"] in ("stored", "not-stored")], ["not-stored"])
        self.assertEqual(query(self.database, "SELECT COUNT(*) FROM trainings"), [(0,)])

    def test_a_patient_deleted_while_a_host_trains_them(self):
        if RUNNER:
            self.skipTest("the host is held by the size of its output pipe, a Linux pipe's")
        self.assertEqual(self.host("", "--new-patient", "Rafał").status, 0)
        script = os.path.join(self.folder, "two.txt")
        with open(script, "w", encoding="utf-8") as f:
            f.write(TRAINING * 2 + "click OK\n")
        # The host waits in its second training while its output is not read.
        host = HeldHost(["--home", self.home, "--script", script, "--patient", "Rafał"], self.folder, self.env())
        host.read_until("start", 2)
        p = subprocess.run(command(ORVANTA, "--delete-patient", "Rafał", "--yes"), env=self.env(),
                           capture_output=True, text=True)
        self.assertEqual(p.returncode, 0, p.stderr)
        self.assertEqual(self.host("", "--new-patient", "Stefan").status, 0)
        status, rest, err = host.finish()
        self.assertEqual(status, 4, err)
        self.assertIn("the patient of the training is no longer in", err)
        self.assertIn('"event":"not-stored"', rest)
        self.assertIn("Nie udało się zapisać wyników treningu", rest)  # the message box
        # Nothing of it went to the patient made since, nor under no patient.
        self.assertEqual(stored_trainings(self.database, "Stefan"), [])
        self.assertEqual(stored_trainings(self.database, None), [])
        self.assertEqual(query(self.database, "SELECT id FROM patients"), [(2,)])

    def test_kill_9_at_random_moments_loses_no_stored_training(self):
        if RUNNER:
            self.skipTest("kill -9 of a process under wine kills wine's, not the host's")
        self.host("", "--new-patient", "Lena")
        script = os.path.join(self.folder, "trainings.txt")
        with open(script, "w", encoding="utf-8") as f:
            f.write(("start\ntick 6\nkey Enter\ntick 12\nkey Escape\ntick 8\n") * 4)

        args = ["--home", self.home, "--script", script, "--patient", "Lena"]

        def one_run(seed):  # every other one names the database itself
            return self.killed_run(args + (["--database", self.database] if seed % 2 else []), seed)

        stored = set()
        with ThreadPoolExecutor(max_workers=4) as pool:
            for uids in pool.map(one_run, range(20270101, 20270101 + 100)):
                stored |= uids
        self.assertEqual(query(self.database, "PRAGMA integrity_check"), [("ok",)])
        uids = {uid for (uid,) in query(self.database, "SELECT uid FROM trainings")}
        self.assertGreater(len(stored), 20)
        self.assertEqual(stored - uids, set())
        # Every training came with its task rows, none without: they agree with its record.
        for record in stored_trainings(self.database, "Lena"):
            self.assertEqual(task_row_problems(record), [])


if __name__ == "__main__":
    unittest.main()
