"""The progress report as a therapist reads it, from histories with task rows: rendered and printed
by headless Chromium for 0, 1, 30 and 10,000 trainings (the screenshots are kept in the build
folder's report_screens/), the word table sorted by clicks on its headings, hostile words, names
and notes shown as text, the period of --from and --to and of "Postępy"."""

import base64
import hashlib
import os
import re
import shutil
import subprocess
import unittest

import history_maker
from chromium import CHROMIUM, Browser
from orvanta import HostTest, ORVANTA

REPORT_SHOTS = os.environ.get("KWZ_REPORT_SHOTS", "")
PATIENT = "Anna Nowak"


def chart_points(html, chart):
    start = html.index('id="%s"' % chart)
    return html[start:html.index("</svg>", start)].count('class="point')


class ReportTest(HostTest):

    def write_history(self, records, patient=PATIENT):
        # The records are kept in a database that takes an old store's folders over at the
        # start: each history into a data folder of its own, taken over afresh.
        shutil.rmtree(os.path.join(self.folder, "data"), ignore_errors=True)
        return history_maker.write_patient(os.path.join(self.folder, "data"), patient, records)

    def report(self, *args, patient=PATIENT):
        out = os.path.join(self.folder, "report.html")
        p = subprocess.run([ORVANTA, "--report", "--patient", patient, "--out", out] + list(args), env=self.env(),
                           capture_output=True, text=True, timeout=120)
        self.assertEqual(p.returncode, 0, p.stderr)
        with open(out, encoding="utf-8") as f:
            return out, f.read()

    def need_chromium(self):
        if not CHROMIUM:
            self.skipTest("chromium is not installed (scripts/install-deps.sh installs it)")

    def chromium(self, *args):
        subprocess.run([CHROMIUM, "--headless", "--no-sandbox", "--disable-gpu",
                        "--user-data-dir=" + os.path.join(self.folder, "chromium")] + list(args),
                       env=self.env(), capture_output=True, timeout=120, check=True)

    def browser(self, path):
        self.need_chromium()
        b = Browser(os.path.join(self.folder, "devtools"))
        self.addCleanup(b.close)
        b.open("file://" + path)
        return b

    def test_rendered_and_printed_for_0_1_30_and_10000_trainings(self):
        self.need_chromium()
        for count in (0, 1, 30, 10000):
            with self.subTest(trainings=count):
                records = history_maker.trainings(count, patient=PATIENT)
                self.write_history(records)
                out, html = self.report()
                self.assertIn('<dd id="trainings">%d</dd>' % count, html)
                # Self-contained, and the one script is the page's own, allowed by its hash alone.
                for outside in ("http://", "https://", "<link", "<img", "@import", "url("):
                    self.assertNotIn(outside, html)
                self.assertEqual(html.count("<script"), 1)
                script = re.search(r"<script>(.*?)</script>", html, re.S).group(1)
                digest = base64.b64encode(hashlib.sha256(script.encode()).digest()).decode()
                self.assertIn("script-src 'sha256-%s'" % digest, html)

                by_week = count > 200
                if count:
                    weeks = len({history_maker.week_of(r["date"]) for r in records})
                    points = weeks if by_week else count
                    for chart, series in (("chart-correct", 1), ("chart-levels", 2), ("chart-answer-time", 2),
                                          ("chart-timeouts", 1)):
                        self.assertEqual(chart_points(html, chart), series * points, chart)
                    self.assertEqual('id="weeks-table"' in html, by_week)
                    self.assertEqual('id="trainings-table"' in html, not by_week)
                    self.assertEqual('class="average"' in html, points > 20)
                else:
                    self.assertNotIn("<svg", html)

                png = os.path.join(self.folder, "report-%d.png" % count)
                self.chromium("--hide-scrollbars", "--screenshot=" + png, "--window-size=794,1123", "file://" + out)
                pdf = os.path.join(self.folder, "report-%d.pdf" % count)
                self.chromium("--no-pdf-header-footer", "--print-to-pdf=" + pdf, "file://" + out)
                if REPORT_SHOTS:
                    os.makedirs(REPORT_SHOTS, exist_ok=True)
                    for kept in (png, pdf):
                        shutil.copy(kept, REPORT_SHOTS)
                pages = self.pdf_pages(pdf)
                if count == 10000:
                    self.assertLessEqual(len(pages), 25)  # by week: not 265 pages of trainings
                # Every printed page names the patient and says which page it is.
                for number, page in enumerate(pages, 1):
                    self.assertIn("Postępy: " + PATIENT, page, number)
                    self.assertIn("strona %d z %d" % (number, len(pages)), page)

    def pdf_pages(self, pdf):
        if not shutil.which("pdftotext"):
            self.skipTest("pdftotext is not installed (scripts/install-deps.sh installs poppler-utils)")
        text = subprocess.run(["pdftotext", "-layout", pdf, "-"], capture_output=True, text=True, check=True).stdout
        return text.rstrip("\f").split("\f")

    def test_word_table_sorts_by_the_clicked_column(self):
        self.write_history(history_maker.trainings(30, patient=PATIENT))
        out, _ = self.report()
        b = self.browser(out)

        def column(index):
            return b.evaluate("Array.from(document.querySelectorAll('#words-table tbody tr'))"
                              ".map(r => r.cells[%d].dataset.v)" % index)

        def click(index):
            b.evaluate("document.querySelectorAll('#words-table th')[%d].click()" % index)

        words = column(0)
        failed = [int(v) for v in column(4)]
        self.assertGreater(len(words), 20)
        # As written (and printed): the most often failed first.
        self.assertEqual(failed, sorted(failed, reverse=True))
        click(0)
        collated = b.evaluate("Array.from(document.querySelectorAll('#words-table tbody tr'))"
                              ".map(r => r.cells[0].dataset.v).slice().sort((a, b) => a.localeCompare(b, 'pl'))")
        self.assertEqual(column(0), collated)
        self.assertEqual(sorted(column(0)), sorted(words))  # the same rows, moved
        click(0)
        self.assertEqual(column(0), collated[::-1])
        click(1)  # numbers: the most first
        attempts = [int(v) for v in column(1)]
        self.assertEqual(attempts, sorted(attempts, reverse=True))
        self.assertEqual(b.evaluate("document.querySelectorAll('#words-table th')[1].getAttribute('aria-sort')"),
                         "descending")
        click(5)  # the mean time (in milliseconds); words without a correct answer have none and go last
        times = [int(v) if v else None for v in column(5)]
        known = [t for t in times if t is not None]
        self.assertEqual(times[:len(known)], sorted(known, reverse=True))

    def test_hostile_words_names_and_notes_are_text(self):
        hostile = '<img src=x onerror="document.title=\'word\'">'
        name = '"; } </style><script>document.title="name"</script> Żółć'
        note = "</td></tr></table><script>document.title='note'</script>"
        records = history_maker.trainings(3, patient=name, words=[hostile, "kot", "pies"], notes={1: note})
        self.write_history(records, patient=name)
        out, html = self.report(patient=name)
        self.assertEqual(html.count("<script"), 1)
        self.assertNotIn("<img", html)
        b = self.browser(out)
        self.assertEqual(b.evaluate("document.title"), "Postępy: " + name)
        self.assertEqual(b.evaluate("document.getElementById('patient').textContent"), name)
        self.assertEqual(b.evaluate("document.querySelectorAll('img, script').length"), 1)
        self.assertIn(hostile, b.evaluate("Array.from(document.querySelectorAll('#words-table td'))"
                                          ".map(c => c.textContent)"))
        self.assertEqual(b.evaluate("document.querySelector('#trainings-table tbody tr:nth-child(2) td.note')"
                                    ".textContent"), note)
        self.assertEqual(b.evaluate("document.querySelectorAll('#trainings-table tbody tr').length"), 3)

    def test_period_of_the_command_line_and_of_the_button(self):
        # Trainings from 2026-08-01, a week apart, to the host's day (2026-12-31 on its virtual clock).
        records = history_maker.trainings(23, patient=PATIENT, start="2026-08-01", per_day=1, step_days=7)
        self.write_history(records)
        _, html = self.report("--from", "2026-09-01", "--to", "2026-09-30")
        self.assertIn('<dd id="period">2026-09-01 – 2026-09-30</dd>', html)
        self.assertIn('<dd id="trainings">4</dd>', html)  # 5, 12, 19 and 26 September
        self.assertEqual(chart_points(html, "chart-correct"), 4)
        numbers = re.findall(r"<tr><td>(\d+)</td><td class=\"text\">2026-09", html)
        self.assertEqual(numbers, ["6", "7", "8", "9"])  # numbered as in the whole history
        for wrong in (["--from", "2026-02-30"], ["--to", "31.12.2026"], ["--from", "2026-10-01", "--to", "2026-09-01"]):
            p = subprocess.run([ORVANTA, "--report", "--patient", PATIENT] + wrong, env=self.env(),
                               capture_output=True, text=True)
            self.assertEqual(p.returncode, 2, wrong)

        # "Postępy": the last three months up to the host's day.
        run = self.run_host("click BPostepy\n", home=self.small_archive(1), args=["--patient", PATIENT])
        self.assertEqual(run.status, 0, run.stderr)
        [event] = run.events("report")
        with open(event["file"], encoding="utf-8") as f:
            html = f.read()
        self.assertIn('<dd id="period">2026-09-30 – 2026-12-31</dd>', html)
        self.assertIn('<dd id="trainings">13</dd>', html)  # 3 October to 26 December


if __name__ == "__main__":
    unittest.main()
