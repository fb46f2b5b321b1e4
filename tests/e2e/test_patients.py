"""The therapist's side of the host: patients in the records' database, the page state carried
over from one training to the next, each patient's history, the progress report (rendered in
headless Chromium) and the CSV export."""

import csv
import json
import os
import re
import shutil
import sqlite3
import stat
import subprocess
import unittest

from orvanta import HostTest, ORVANTA, find, saved_page, stored_trainings
from screenshot import read_png

REPORT_SHOTS = os.environ.get("KWZ_REPORT_SHOTS", "")

# On the small archive: a task judged correct; the training started and broken off.
RIGHT = "key Enter\ntick 15\n"
WRONG = "key N\ntick 15\n"
START = "start\ntick 6\n"
END = "key Escape\ntick 10\n"
# From level 1 to 3 (the blocks of levels 1 and 2 hold three and four items), and 3 to 4.
TO_LEVEL_3 = RIGHT * 7
LEVEL_3_TO_4 = RIGHT * 5


class PatientTest(HostTest):

    def setUp(self):
        super().setUp()
        self.home = self.small_archive(3)
        self.database = os.path.join(self.folder, "data", "orvanta", "orvanta.sqlite")

    def host(self, script, *args):
        return self.run_host(script, home=self.home, args=list(args))

    def query(self, sql, *args):
        con = sqlite3.connect(self.database)
        try:
            with con:
                return con.execute(sql, args).fetchall()
        finally:
            con.close()

    def saved_page(self, name):
        return saved_page(self.database, name)

    def patient_history(self, name):
        return stored_trainings(self.database, name)

    def dump(self, run, name="d.json"):
        with open(run.file(name), encoding="utf-8") as f:
            return json.load(f)

    def test_settings_carry_over_per_patient(self):
        run = self.host(START + TO_LEVEL_3 + END, "--new-patient", "Anna Kowalska")
        self.assertEqual(run.status, 0, run.stderr)
        self.assertEqual((run.records[0]["LevelStart"], run.records[0]["LevelStop"]), (1, 3))
        # The saved page is the training's parameter list, pair for pair.
        saved = self.saved_page("Anna Kowalska")
        self.assertEqual(saved, dict(p.split("=", 1) for p in run.records[0]["Props"].split("; ") if p))
        run = self.host("click CkInformacjaSluchowa\n" + START + RIGHT + END, "--new-patient", "Bartosz Nowak")
        self.assertEqual(run.status, 0, run.stderr)

        # The host started again: each patient's page as their last training left it.
        run = self.host("dump d.json\n" + START + LEVEL_3_TO_4 + END, "--patient", "anna kowalska")
        self.assertEqual(run.status, 0, run.stderr)
        self.assertEqual(find(self.dump(run)["forms"], "NomigaEPoziom")["text"], "3")
        self.assertEqual((run.records[0]["LevelStart"], run.records[0]["LevelStop"]), (3, 4))
        run = self.host(START + RIGHT + END, "--patient", "Bartosz Nowak")
        self.assertEqual(run.records[0]["LevelStart"], 1)
        self.assertIn("NomigaCkInformacjaSluchowa=1; ", run.records[0]["Props"])
        # Switching patients in the window puts each one's page back (and the defaults for none).
        run = self.host("select CBPacjent 1\ndump a.json\nselect CBPacjent 2\ndump b.json\n"
                        "select CBPacjent 0\ndump none.json\n")
        self.assertEqual(run.status, 0, run.stderr)
        levels = [find(self.dump(run, n)["forms"], "NomigaEPoziom")["text"] for n in ("a.json", "b.json", "none.json")]
        self.assertEqual(levels, ["4", "1", "1"])
        self.assertEqual(find(self.dump(run, "a.json")["forms"], "CBPacjent")["items"],
                         ["(bez pacjenta)", "Anna Kowalska", "Bartosz Nowak"])

        # Each history holds its own trainings only; none went to the history of no patient.
        anna, bartosz = self.patient_history("Anna Kowalska"), self.patient_history("Bartosz Nowak")
        self.assertEqual([(h["LevelStart"], h["LevelStop"]) for h in anna], [(1, 3), (3, 4)])
        self.assertEqual([h["LevelStart"] for h in bartosz], [1, 1])
        self.assertEqual({h["patient"] for h in anna} | {h["patient"] for h in bartosz},
                         {"Anna Kowalska", "Bartosz Nowak"})
        self.assertEqual(run.history(), [])
        table = subprocess.run([ORVANTA, "--history", "--patient", "Anna Kowalska"], env=self.env(),
                               capture_output=True, text=True)
        self.assertEqual(table.returncode, 0, table.stderr)
        self.assertIn("2 trainings", table.stdout)
        self.assertIn("1-3", table.stdout)

    def test_patients_sorted_and_made_in_the_dialog(self):
        script = ""
        for name in ("Maria", "Łukasz", "Lucyna", "Maria"):
            script += "click BNowyPacjent\ntype EImie %s\nclick OK\n" % name
        script += "dump dialog.json\nclick OK\nclick Anuluj\ndump d.json\n"
        run = self.host(script)
        self.assertEqual(run.status, 0, run.stderr)
        self.assertEqual(self.dump(run, "dialog.json")["activeForm"], "MessageDialog")
        self.assertIn("Maria", run.events("dialog")[-1]["text"])
        combo = find(self.dump(run)["forms"], "CBPacjent")
        self.assertEqual(combo["items"], ["(bez pacjenta)", "Lucyna", "Łukasz", "Maria"])
        self.assertEqual(combo["text"], "Lucyna")  # the last one made

    def test_the_dialog_refuses_what_the_window_cannot_show_and_keeps_the_page(self):
        # The level set just before; a name with letters outside Windows-1250 is refused with the
        # reason of --new-patient, never made without them; the name typed again is made and
        # keeps the page as it was set.
        run = self.host("type EPoziom 5\nclick BNowyPacjent\ntype EImie Ñuño Ęść\nclick OK\ndump refused.json\n"
                        "click OK\ntype EImie Nuno Ęść\nclick OK\ndump d.json\n")
        self.assertEqual(run.status, 0, run.stderr)
        self.assertEqual(self.dump(run, "refused.json")["activeForm"], "MessageDialog")
        self.assertEqual(run.events("dialog")[-1]["text"],
                         "Imię i nazwisko zawiera znaki, których program nie potrafi wyświetlić.")
        forms = self.dump(run)["forms"]
        self.assertEqual(find(forms, "CBPacjent")["items"], ["(bez pacjenta)", "Nuno Ęść"])
        self.assertEqual(find(forms, "NomigaEPoziom")["text"], "5")

    def test_a_restart_opens_the_patient_chosen_last(self):
        for name in ("Anna", "Bogdan"):
            self.assertEqual(self.host("", "--new-patient", name).status, 0)
        cases = [("dump d.json\n", "Bogdan"),                            # the one made last
                 ("select CBPacjent 1\n", None), ("dump d.json\n", "Anna"),
                 ("select CBPacjent 0\n", None), ("dump d.json\n", "(bez pacjenta)")]
        for script, chosen in cases:
            run = self.host(script)
            self.assertEqual(run.status, 0, run.stderr)
            if chosen:
                self.assertEqual(find(self.dump(run)["forms"], "CBPacjent")["text"], chosen, script)

    def test_damaged_page_state_gives_defaults(self):
        run = self.host(START + TO_LEVEL_3 + END, "--new-patient", "Celina")
        self.assertEqual(run.status, 0, run.stderr)
        self.query("UPDATE page_states SET state = ?", '{"NomigaEPoziom": "3"')
        run = self.host("dump d.json\n" + START + RIGHT + END, "--patient", "Celina")
        self.assertEqual(run.status, 0, run.stderr)
        dump = self.dump(run)
        self.assertEqual(find(dump["forms"], "NomigaEPoziom")["text"], "1")
        self.assertIn("nie dało się odczytać", find(dump["forms"], "LPodsumowanie")["caption"])
        self.assertEqual(run.records[0]["LevelStart"], 1)
        self.assertIn("NomigaEPoziom", self.saved_page("Celina"))  # saved afresh with the training

    def test_hostile_and_look_alike_names(self):
        accepted = ["../../x", "CON", "a/b\\c", "<script>alert(1)</script>", "Zbigniew " + "ż" * 91]
        for name in accepted:
            run = self.host("", "--new-patient", name)
            self.assertEqual(run.status, 0, run.stderr)
        refused = {"": "Podaj", "   ": "Podaj", "x" * 300: "najwyżej 100", "Ala\x01": "sterujących",
                   "Ala\nKot": "sterujących", "Ирина": "wyświetlić", "Anna\x1b[31m": "sterujących", "con": "już",
                   "CO\u00adN": "niewidoczne", "C\u200bON": "niewidoczne", "Zbigniew  " + "Ż" * 91: "już",
                   "Zbigniew\u00a0" + "ż" * 91: "już", "(bez pacjenta)": "wygląda jak pozycja", "Nowy pacjent...": "wygląda jak"}
        for name, message in refused.items():
            run = self.host("", "--new-patient", name)
            self.assertEqual(run.status, 2, name)
            self.assertIn(message, run.stderr, name)
        data = os.path.join(self.folder, "data")
        # Beside the database only the note of the one chosen last (the last one made).
        self.assertEqual(sorted(os.listdir(os.path.join(data, "orvanta"))), ["last-patient", "orvanta.sqlite"])
        self.assertEqual([name for (name,) in self.query("SELECT name FROM patients ORDER BY id")], accepted)
        self.assertEqual(sorted(os.listdir(self.folder)),
                         sorted(["content", "data", "home", "script.txt", "trace.jsonl"]))
        # The name is shown as text in the report, never run.
        out = os.path.join(self.folder, "r.html")
        subprocess.run([ORVANTA, "--report", "--patient", "<script>alert(1)</script>", "--out", out],
                       env=self.env(), check=True, capture_output=True)
        with open(out, encoding="utf-8") as f:
            html = f.read()
        self.assertEqual(html.count("<script"), 1)  # the page's own, that sorts the word table
        self.assertIn("&lt;script&gt;alert(1)&lt;/script&gt;", html)

    def test_files_are_the_users_alone_whatever_the_umask(self):
        old = os.umask(0)
        try:
            run = self.host(START + RIGHT + END + "click BPostepy\n", "--new-patient", "Dorota")
            self.assertEqual(run.status, 0, run.stderr)
            csv_file = os.path.join(self.folder, "d.csv")
            subprocess.run([ORVANTA, "--export-csv", csv_file, "--patient", "Dorota"], env=self.env(),
                           check=True, capture_output=True)
        finally:
            os.umask(old)
        self.assertEqual(len(run.events("report")), 1)
        seen = set()
        # The records and the report, and the module's log folders and files too.
        for top, dirs, files in os.walk(os.path.join(self.folder, "data")):
            if top != os.path.join(self.folder, "data"):
                self.assertEqual(stat.S_IMODE(os.stat(top).st_mode), 0o700, top)
            for name in files:
                seen.add(name if not name.endswith(".log") else "day.log")
                self.assertEqual(stat.S_IMODE(os.stat(os.path.join(top, name)).st_mode), 0o600, name)
        self.assertEqual(seen, {"orvanta.sqlite", "patient-1.html", "day.log", "last-patient"})
        self.assertEqual(stat.S_IMODE(os.stat(csv_file).st_mode), 0o600)

    def test_two_hosts_at_once_lose_no_training(self):
        self.host("", "--new-patient", "Ewa")
        trainings = 25
        procs = []
        for n in range(2):
            script = os.path.join(self.folder, "script%d.txt" % n)
            with open(script, "w", encoding="utf-8") as f:
                f.write((START + RIGHT + END) * trainings)
            procs.append(subprocess.Popen([ORVANTA, "--headless", "--script", script, "--home", self.home,
                                           "--patient", "Ewa"], cwd=self.folder, env=self.env(),
                                          stdout=subprocess.DEVNULL, stderr=subprocess.PIPE))
        for p in procs:
            _, err = p.communicate(timeout=300)  # bounded: a hang fails the test
            self.assertEqual(p.returncode, 0, err)
        history = self.patient_history("Ewa")
        self.assertEqual(len(history), 2 * trainings)
        self.assertTrue(all(h["Total"] == 1 for h in history))

    def test_six_hosts_making_one_name_make_one_patient(self):
        procs = [subprocess.Popen([ORVANTA, "--headless", "--home", self.home, "--new-patient", name],
                                  cwd=self.folder, env=self.env(), stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
                 for name in ["Jan Kos", "jan kos", "Jan  Kos", "JAN KOS", "Jan\u00a0Kos", " Jan Kos "]]
        statuses = [p.wait(timeout=300) for p in procs]
        for p in procs:
            p.stderr.close()
        self.assertEqual(sorted(statuses), [0, 2, 2, 2, 2, 2])
        self.assertEqual(len(self.query("SELECT id FROM patients")), 1)

    def test_deleted_patient_goes_whole_and_its_number_stays_unused(self):
        self.host(START + RIGHT + END + START + RIGHT + END, "--new-patient", "Irena")
        p = subprocess.run([ORVANTA, "--delete-patient", "irena"], env=self.env(), capture_output=True, text=True)
        self.assertEqual(p.returncode, 2)
        self.assertIn('patient "Irena" with 2 trainings', p.stderr)
        self.assertIn("--yes", p.stderr)
        p = subprocess.run([ORVANTA, "--delete-patient", "Irena", "--yes"], env=self.env(), capture_output=True,
                           text=True)
        self.assertEqual(p.returncode, 0, p.stderr)
        self.assertIn('deleted the patient "Irena" with 2 trainings', p.stdout)
        for table in ("patients", "trainings", "task_rows", "notes", "page_states"):
            self.assertEqual(self.query("SELECT COUNT(*) FROM " + table), [(0,)], table)
        self.host("", "--new-patient", "Jerzy")
        self.assertEqual(self.query("SELECT id FROM patients"), [(2,)])
        p = subprocess.run([ORVANTA, "--rename-patient", "Jerzy", "Jerzy  Nowak"], env=self.env(),
                           capture_output=True, text=True)
        self.assertEqual(p.returncode, 0, p.stderr)
        self.assertEqual(self.query("SELECT name FROM patients"), [("Jerzy Nowak",)])

    def test_renamed_and_deleted_in_the_window(self):
        self.host(START + RIGHT + END, "--new-patient", "Marek")
        self.host("", "--new-patient", "Zofia")
        run = self.host("select CBPacjent 1\nclick BZmienPacjenta\ntype EImie Zofia\nclick OK\nclick OK\n"
                        "type EImie Marek  Nowak\nclick OK\ndump renamed.json\n"
                        "click BUsunPacjenta\nclick Nie\nclick BUsunPacjenta\nclick Tak\ndump deleted.json\n")
        self.assertEqual(run.status, 0, run.stderr)
        dialogs = [e["text"] for e in run.events("dialog")]
        self.assertIn("Zofia", dialogs[0])  # the name taken
        self.assertEqual(dialogs[1], dialogs[2])
        self.assertIn("Usunąć pacjenta „Marek Nowak” i wszystkie jego dane? Treningów: 1,", dialogs[1])
        combo = find(self.dump(run, "renamed.json")["forms"], "CBPacjent")
        self.assertEqual((combo["items"], combo["text"]), (["(bez pacjenta)", "Marek Nowak", "Zofia"], "Marek Nowak"))
        dump = self.dump(run, "deleted.json")
        self.assertEqual(find(dump["forms"], "CBPacjent")["items"], ["(bez pacjenta)", "Zofia"])
        self.assertFalse(find(dump["forms"], "BUsunPacjenta")["enabled"])
        self.assertEqual(self.query("SELECT name FROM patients"), [("Zofia",)])
        self.assertEqual(self.query("SELECT COUNT(*) FROM trainings"), [(0,)])

    def test_exports_never_land_on_the_records(self):
        self.host(START + RIGHT + END, "--new-patient", "Kamil")
        before = self.query("SELECT COUNT(*) FROM trainings")
        folder = os.path.dirname(self.database)
        for target in (self.database, self.database + "-wal", os.path.join(folder, "x.csv")):
            for args in (["--export-csv", target], ["--report", "--out", target]):
                p = subprocess.run([ORVANTA] + args + ["--patient", "Kamil"], env=self.env(), capture_output=True,
                                   text=True)
                self.assertEqual(p.returncode, 1, args)
                self.assertIn("choose", p.stderr, args)
        self.assertEqual(self.query("SELECT COUNT(*) FROM trainings"), before)
        self.assertFalse(os.path.exists(os.path.join(folder, "x.csv")))

    def make_trainings(self, name):
        """Four trainings of one patient with tasks, levels, wrong answers and a time-out, and one
        without a task."""
        runs = [self.host(START + TO_LEVEL_3 + END, "--new-patient", name),
                self.host(START + WRONG + RIGHT * 6 + END, "--patient", name),
                self.host("start\n" + END, "--patient", name),
                self.host("click CkCzasReakcji\ntype ECzasReakcji 10\n" + START + "tick 30\n" + RIGHT + END,
                          "--patient", name),
                self.host("click CkCzasReakcji\n" + START + RIGHT + WRONG + END, "--patient", name)]
        for run in runs:
            self.assertEqual(run.status, 0, run.stderr)
        return self.patient_history(name)

    def test_csv_export_gives_the_numbers_of_the_history(self):
        history = self.make_trainings("Grażyna; \"Gosia\"")
        out = os.path.join(self.folder, "g.csv")
        p = subprocess.run([ORVANTA, "--export-csv", out, "--patient", "Grażyna; \"Gosia\""], env=self.env(),
                           capture_output=True, text=True)
        self.assertEqual(p.returncode, 0, p.stderr)
        with open(out, "rb") as f:
            raw = f.read()
        self.assertTrue(raw.startswith(b"\xef\xbb\xbf"))
        with open(out, encoding="utf-8-sig", newline="") as f:
            rows = list(csv.reader(f, delimiter=";"))
        heading, rows = rows[0], rows[1:]
        self.assertEqual(len(rows), len(history))
        col = {name: i for i, name in enumerate(heading)}

        def number(text):
            self.assertNotIn(".", text)
            return float(text.replace(",", "."))

        for row, h in zip(rows, history):
            self.assertEqual(row[col["Data"]], h["date"][:16])
            self.assertEqual(row[col["Pacjent"]], "Grażyna; \"Gosia\"")
            for column, key in (("Dobrze", "Correct"), ("Źle", "Incorrect"), ("Zadania", "Total"),
                                ("Po czasie", "TimeExp"), ("Pauzy", "Pauses")):
                self.assertEqual(int(row[col[column]]), h[key], column)
            self.assertAlmostEqual(number(row[col["Czas pracy [s]"]]), h["CzasPracy"] * 86400, delta=0.05)
            measured = (("Poziom na początku", "LevelStart"), ("Poziom na końcu", "LevelStop"),
                        ("Najkrótszy czas odpowiedzi [s]", "MinTime"), ("Wynik", "Score"),
                        ("MeanTime: czas dobrych odpowiedzi przez liczbę odpowiedzi w czasie [s]", "MeanTime"))
            for column, key in measured:
                if h["Total"] == 0:
                    # No task: the record's placeholders (levels 100 and 0, shortest time 60) stay out.
                    self.assertEqual(row[col[column]], "", column)
                else:
                    self.assertAlmostEqual(number(row[col[column]]), h[key], delta=0.005, msg=column)
            self.assertEqual(row[col["Przerwany"]], "tak" if h["UsrBreak"] else "nie")
        self.assertEqual(sum(int(r[col["Po czasie"]]) for r in rows), 1)

    def test_report_rendered_in_a_browser(self):
        history = self.make_trainings("Henryk Żółć")
        with_tasks = [h for h in history if h["Total"] > 0]
        self.assertEqual((len(history), len(with_tasks)), (5, 4))
        out = os.path.join(self.folder, "report.html")
        p = subprocess.run([ORVANTA, "--report", "--patient", "Henryk Żółć", "--out", out], env=self.env(),
                           capture_output=True, text=True)
        self.assertEqual(p.returncode, 0, p.stderr)
        with open(out, encoding="utf-8") as f:
            html = f.read()
        # Self-contained: nothing fetched, nothing run but the page's own script.
        for outside in ("http://", "https://", "<link", "<img", "@import", "url("):
            self.assertNotIn(outside, html)
        self.assertEqual(html.count("<script"), 1)
        self.assertIn("Henryk Żółć", html)
        self.assertIn('<dd id="trainings">5</dd>', html)
        # The answer times come from the task rows: a point for each training with a correct answer.
        timed = [h for h in with_tasks if any(t["verdict"] in ("correct", "late") for t in h["tasks"])]
        for chart, points in (("chart-correct", len(with_tasks)), ("chart-levels", 2 * len(with_tasks)),
                              ("chart-answer-time", 2 * len(timed)), ("chart-timeouts", len(with_tasks))):
            start = html.index('id="%s"' % chart)
            svg = html[start:html.index("</svg>", start)]
            self.assertEqual(svg.count('class="point'), points, chart)
        self.assertEqual(html.count("<tr><td>"), 5)
        self.assertIn("Poziom trudności: 4", html)  # the last training's settings in words
        self.assertNotIn("NomigaEPoziom", html)

        chromium = shutil.which("chromium")
        if not chromium:
            self.skipTest("chromium is not installed (scripts/install-deps.sh installs it)")
        png = os.path.join(self.folder, "report.png")
        # 794 pixels: A4's width at 96 pixels per inch.
        subprocess.run([chromium, "--headless", "--no-sandbox", "--disable-gpu", "--hide-scrollbars",
                        "--user-data-dir=" + os.path.join(self.folder, "chromium"),
                        "--screenshot=" + png, "--window-size=794,1123", "file://" + out],
                       env=self.env(), capture_output=True, timeout=120, check=True)
        if REPORT_SHOTS:
            os.makedirs(REPORT_SHOTS, exist_ok=True)
            shutil.copy(png, os.path.join(REPORT_SHOTS, "report.png"))
            shutil.copy(out, os.path.join(REPORT_SHOTS, "report.html"))
        width, height, packed = read_png(png)
        rows = [[tuple(row[x:x + 3]) for x in range(0, len(row), 3)] for row in packed]
        self.assertEqual((width, height), (794, 1123))

        def near(pixel, colour):
            return all(abs(a - b) <= 40 for a, b in zip(pixel, colour))

        blue, red = (0x2b, 0x5d, 0x8c), (0xc0, 0x39, 0x2b)
        # The charts are drawn: both series colours in the upper half, the text column's margins
        # white, the page not cut off at the right.
        upper = [px for row in rows[:height // 2] for px in row]
        self.assertGreater(sum(near(px, blue) for px in upper), 800)
        self.assertGreater(sum(near(px, red) for px in upper), 60)
        for y in range(0, height, 7):
            self.assertEqual(rows[y][10], (255, 255, 255), y)
            self.assertEqual(rows[y][width - 10], (255, 255, 255), y)

        # Printed: A4 pages (595 x 842 points), the five trainings and their words on three of them.
        pdf = os.path.join(self.folder, "report.pdf")
        subprocess.run([chromium, "--headless", "--no-sandbox", "--disable-gpu", "--no-pdf-header-footer",
                        "--user-data-dir=" + os.path.join(self.folder, "chromium"),
                        "--print-to-pdf=" + pdf, "file://" + out],
                       env=self.env(), capture_output=True, timeout=120, check=True)
        with open(pdf, "rb") as f:
            document = f.read()
        boxes = re.findall(rb"/MediaBox\s*\[\s*0 0 ([0-9.]+) ([0-9.]+)\s*\]", document)
        self.assertTrue(boxes)
        for w, h in boxes:
            self.assertAlmostEqual(float(w), 595.3, delta=1.5)
            self.assertAlmostEqual(float(h), 841.9, delta=1.5)
        self.assertLessEqual(len(re.findall(rb"/Type\s*/Page\b", document)), 3)


if __name__ == "__main__":
    unittest.main()
