"""The journal of a training, end to end: trainings played with known answers (keys, clicks on
the bar's buttons, time-outs, a skip, a pause, Escape in the middle of a task, every hint,
replays, every kind of task, set work, independent work, a judged task cut short), their task
rows exported with `--export-csv FILE --tasks` and compared with what the scripts did, row by
row; the therapist's note and the trainings' CSV."""

import csv
import json
import os
import subprocess
import unittest

from orvanta import ORVANTA, RUNNER, HostTest, command, find, windows_path

TASK_COLUMNS = ["Data", "Trening", "Poziom", "Zestaw", "Słowo", "Zadanie", "Podpowiedź", "Odsłuchania", "Ocena",
                "Czas odpowiedzi [s]"]

# Each training: the script (one run of the host), and for each of its tasks what the script did
# to it: (level, set, kind, hint, plays or None when not looked at, verdict).
TRAININGS = [
    ("""
        start
        tick 6
        key T                     # 1: correct, by key
        tick 4
        dump revealed.json        #    its answer revealed
        tick 8
        click PZle                # 2: wrong, by the bar's button
        tick 12
        click PDobrze             # 3: correct, by the bar's button
        tick 12
        key Pause                 # 4: a pause in the middle of the answer
        tick 3
        key Pause
        tick 2
        key N                     #    then wrong
        tick 12
        key Add                   # 5: skipped
        tick 6
        key Escape                # 6: broken off in the middle of its answer
        tick 9
     """, [("1", "", "nazywanie", "pierwsza litera", 0, "dobrze"),
           ("1", "", "nazywanie", "pierwsza litera", 0, "źle"),
           ("1", "", "nazywanie", "pierwsza litera", 0, "dobrze"),
           ("1", "", "nazywanie", "pierwsza litera", 0, "źle"),
           ("1", "", "nazywanie", "pierwsza litera", 0, "pominięte"),
           ("1", "", "nazywanie", "pierwsza litera", 0, "przerwane")]),
    ("""
        # ten seconds to answer, the first syllable as the hint
        click CkCzasReakcji
        type ECzasReakcji 10
        click CkLitera
        click CkSylaba
        start
        tick 16
        key M                     # 1: timed out, confirmed with M
        tick 22
        click PDobrze             # 2: correct after the time-out
        tick 22
        click PMinalCzas          # 3: timed out, confirmed with the button
        tick 22
        key Escape
        tick 9
     """, [("1", "", "nazywanie", "pierwsza sylaba", 0, "po czasie"),
           ("1", "", "nazywanie", "pierwsza sylaba", 0, "po czasie"),
           ("1", "", "nazywanie", "pierwsza sylaba", 0, "po czasie"),
           ("1", "", "nazywanie", "pierwsza sylaba", 0, "przerwane")]),
    ("""
        click RBPowtarzanie       # repetition at an association level, the caption as the hint
        click CkLitera
        click CkPodpis
        type EPoziom 12
        start
        tick 6
        key Space                 # 1: two replays after the first presentation
        tick 1
        key Space
        tick 1
        key T
        tick 14
        key Escape
        tick 9
     """, [("12", "", "skojarzenie", "podpis", 3, "dobrze"),
           ("12", "", "skojarzenie", "podpis", 1, "przerwane")]),
    ("""
        # declension, the patient working alone
        type EPoziom 20
        click RBSamodzielny
        click CkLitera
        start
        tick 8
        key Enter                 # 1: moved on
        tick 14
        key Escape
        tick 9
     """, [("20", "", "odmiana", "brak", None, "dobrze"),
           ("20", "", "odmiana", "brak", None, "przerwane")]),
    ("""
        click CkZestawy           # the category set "Dom"
        select CBKategoria 3
        start
        tick 6
        key T
        tick 12
        key Escape
        tick 9
     """, [("", "Dom", "nazywanie", "pierwsza litera", None, "dobrze"),
           ("", "Dom", "nazywanie", "pierwsza litera", None, "przerwane")]),
    ("""
        start
        tick 6
        key N                     # 1: judged wrong, then Escape before its verdict is shown
        key Escape
        tick 9
     """, [("1", "", "nazywanie", "pierwsza litera", 0, "źle")]),
]


def read_csv(path):
    with open(path, "rb") as f:
        raw = f.read()
    assert raw.startswith(b"\xef\xbb\xbf"), raw[:10]
    with open(path, encoding="utf-8-sig", newline="") as f:
        return list(csv.reader(f, delimiter=";"))


def seconds(text):
    return float(text.replace(",", "."))


class JournalTest(HostTest):

    def export(self, name, *args):
        out = os.path.join(self.folder, name)
        target = windows_path(out) if RUNNER else out
        p = subprocess.run(command(ORVANTA, "--export-csv", target, *args), env=self.env(), capture_output=True,
                           text=True)
        self.assertEqual(p.returncode, 0, p.stderr)
        return read_csv(out), p.stdout

    def answer_times(self, run):
        """From the trace: each task's answer time in seconds, the opening to the verdict less
        its pauses, or None when its answer closed without a verdict."""
        times, opened, paused = {}, {}, {}
        for e in run.events("answer"):
            n, t = e["task"], e["time"]
            if e["step"] == "opened":
                opened[n], paused[n] = t, 0.0
            elif e["step"] == "paused":
                paused[n] -= t
            elif e["step"] == "resumed":
                paused[n] += t
            elif e["step"] == "closed":
                answered = e["verdict"] not in ("skipped", "broken-off")
                times[n] = t - opened[n] - paused[n] if answered else None
        return times

    def test_task_rows_follow_what_the_scripts_did(self):
        home = self.sample_home()
        expected_times = []
        for number, (script, tasks) in enumerate(TRAININGS, 1):
            run = self.run_host(script, home=home)
            self.assertEqual(run.status, 0, run.stderr)
            self.assertEqual(len(run.records), 1)
            times = self.answer_times(run)
            self.assertEqual(sorted(times), list(range(1, len(tasks) + 1)), f"training {number}: answers traced")
            expected_times += [times[n] for n in sorted(times)]
            if number == 1:
                revealed = run.file("revealed.json")
        history = run.history()
        self.assertEqual(len(history), len(TRAININGS))

        rows, said = self.export("tasks.csv", "--tasks")
        self.assertEqual(said.strip(), "%d tasks of %d trainings written to %s"
                         % (len(expected_times), len(TRAININGS),
                            windows_path(os.path.join(self.folder, "tasks.csv")) if RUNNER
                            else os.path.join(self.folder, "tasks.csv")))
        self.assertEqual(rows[0], TASK_COLUMNS)
        rows = rows[1:]
        expected = [(str(number),) + task for number, (_, tasks) in enumerate(TRAININGS, 1) for task in tasks]
        self.assertEqual(len(rows), len(expected))
        kept = [t for h in history for t in h["tasks"]]
        col = {name: i for i, name in enumerate(TASK_COLUMNS)}
        for i, (row, want, time, task) in enumerate(zip(rows, expected, expected_times, kept)):
            training, level, set_name, kind, hint, plays, verdict = want
            got = (row[col["Trening"]], row[col["Poziom"]], row[col["Zestaw"]], row[col["Zadanie"]],
                   row[col["Podpowiedź"]], row[col["Ocena"]])
            self.assertEqual(got, (training, level, set_name, kind, hint, verdict), f"row {i + 1}: {row}")
            if plays is not None:
                self.assertEqual(row[col["Odsłuchania"]], str(plays), f"row {i + 1}")
            if time is None:
                self.assertEqual(row[col["Czas odpowiedzi [s]"]], "", f"row {i + 1}")
            else:
                self.assertAlmostEqual(seconds(row[col["Czas odpowiedzi [s]"]]), time, delta=0.0015,
                                       msg=f"row {i + 1}")
            self.assertEqual((row[col["Data"]], row[col["Słowo"]]), (task["drawnAt"], task["word"]))
            self.assertRegex(row[col["Data"]], r"^\d{4}-\d\d-\d\d \d\d:\d\d:\d\d$")
            self.assertTrue(row[col["Słowo"]], f"row {i + 1}")
        # The pause is left out of the fourth answer: two seconds before it, two after.
        self.assertAlmostEqual(seconds(rows[3][col["Czas odpowiedzi [s]"]]), 4, delta=0.0015)

        # The word is the name the reveal showed.
        with open(revealed, encoding="utf-8") as f:
            dump = json.load(f)

        def caption(c):
            if c.get("name") == "captionLabel":
                return c.get("caption")
            return next((x for x in map(caption, c.get("controls", [])) if x), None)

        self.assertEqual(next(filter(None, map(caption, dump["forms"]))), rows[0][col["Słowo"]])

    def test_note_and_the_trainings_csv(self):
        home = self.sample_home()
        run = self.run_host("""
            start
            key Escape                # broken off before its first task
            tick 9
            type EUwagi Odmówiła; "jutro" =spróbujemy
            click BZapiszUwagi
        """, home=home)
        self.assertEqual(run.status, 0, run.stderr)
        run = self.run_host("""
            start
            tick 6
            key T
            tick 12
            key Escape
            tick 9
            type EUwagi pierwsza wersja
            click BZapiszUwagi
            type EUwagi Dobrze; szybciej niż wczoraj
            click BZapiszUwagi
        """, home=home)
        self.assertEqual(run.status, 0, run.stderr)
        self.assertEqual(len(run.events("note")), 2)
        history = run.history()
        self.assertEqual([h.get("note") for h in history],
                         ['Odmówiła; "jutro" =spróbujemy', "Dobrze; szybciej niż wczoraj"])
        self.assertEqual([h["Total"] for h in history], [0, 1])
        self.assertEqual(len(history[0]["tasks"]), 1, "the first task, broken off, is the journal's")

        rows, _ = self.export("trainings.csv")
        heading = rows[0]
        col = {name: i for i, name in enumerate(heading)}
        self.assertEqual(heading[-1], "Uwagi")
        self.assertIn("MeanTime: czas dobrych odpowiedzi przez liczbę odpowiedzi w czasie [s]", heading)
        self.assertNotIn("Średni czas odpowiedzi [s]", heading)
        empty, done = rows[1], rows[2]
        self.assertEqual(empty[col["Uwagi"]], 'Odmówiła; "jutro" =spróbujemy')
        self.assertEqual(done[col["Uwagi"]], "Dobrze; szybciej niż wczoraj")
        for column in ("Poziom na początku", "Poziom na końcu", "Najkrótszy czas odpowiedzi [s]", "Dobrze [%]"):
            self.assertEqual(empty[col[column]], "", column)
            self.assertNotEqual(done[col[column]], "", column)
        self.assertEqual((empty[col["Zadania"]], done[col["Zadania"]]), ("0", "1"))

    def test_a_note_longer_than_the_edit_takes(self):
        run = self.run_host("start\nkey Escape\ntick 9\ntype EUwagi " + "ż" * 600 + "\nclick BZapiszUwagi\n",
                            home=self.sample_home())
        self.assertEqual(run.status, 0, run.stderr)
        self.assertEqual(run.history()[0]["note"], "ż" * 500)

    def test_tab_from_the_note_goes_to_its_button(self):
        # The note typed and left with Tab (as the script's "type" does): Space then saves it,
        # and the exercise's settings keep what they were.
        run = self.run_host("start\nkey Escape\ntick 9\ntype EUwagi Zmęczona\nkey Space\ndump after.json\n",
                            home=self.sample_home())
        self.assertEqual(run.status, 0, run.stderr)
        self.assertEqual(len(run.events("note")), 1)
        self.assertEqual(run.history()[0]["note"], "Zmęczona")
        with open(run.file("after.json"), encoding="utf-8") as f:
            dump = json.load(f)
        self.assertEqual(dump["forms"][0]["activeControl"], "BZapiszUwagi")
        self.assertTrue(find(dump["forms"], "NomigaCkPoziom")["checked"])

    def test_no_note_before_a_training(self):
        run = self.run_host("type EUwagi x\n", home=self.sample_home())
        self.assertEqual(run.status, 2)
        self.assertIn("EUwagi", run.stderr)


if __name__ == "__main__":
    unittest.main()
