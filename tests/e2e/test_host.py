"""The host's own behaviour: a missing archive, trainings in a row, the end of a script during a
training, script errors, the script's commands on the settings page, screenshots and dumps,
the history table."""

import json
import os
import struct
import subprocess
import unittest

from orvanta import RUNNER, HostTest, ORVANTA, command, find


class HostBehaviourTest(HostTest):

    def test_missing_archive(self):
        empty = os.path.join(self.folder, "empty")
        os.makedirs(empty)
        run = self.run_host("start 5 6\ntick 3\nstart 7 8\ntick 3\ndump after.json\n", home=empty)
        self.assertEqual(run.status, 0, run.stderr)
        self.assertEqual(run.events("init")[0]["result"], -1)
        self.assertIn("could not load its content", run.stderr)
        # Each training closes at once and still reports: no tasks, the host's values.
        self.assertEqual([(r["HostValue1"], r["HostValue2"], r["Total"], r["LevelStart"], r["Percent"], r["UsrBreak"])
                          for r in run.records], [(5, 6, 0, 100, 0, 0), (7, 8, 0, 100, 0, 0)])
        log = run.log_lines()
        self.assertEqual(len([line for line in log if line.startswith("Zamknięcie: Ekranow=0;")]), 2)
        self.assertEqual(len([line for line in log if line.startswith("Ustawienia: LevelStart=100;")]), 2)
        with open(run.file("after.json"), encoding="utf-8") as f:
            dump = json.load(f)
        summary = find(dump["forms"], "LPodsumowanie")
        self.assertIn("nie został wczytany", summary["caption"])

    @unittest.skipIf(RUNNER, "the dynamic linker's report is Linux's")
    def test_a_headless_training_loads_no_window_sound_or_server_library(self):
        # What only windows, sounds and a clinic's server need is loaded when they are first
        # used: a headless start, a training and its end map none of it (the dynamic linker
        # names every object it loads, linked or opened at run time).
        run = self.run_host("start\ntick 6\nkey Enter\ntick 10\nkey Escape\ntick 10\n",
                            home=self.sample_home(), env={"LD_DEBUG": "files"})
        self.assertEqual(run.status, 0, run.stderr[-2000:])
        loaded = {os.path.basename(line.split("file=", 1)[1].split()[0])
                  for line in run.stderr.splitlines() if "file=" in line}
        self.assertIn("libkwz_Nomiga.so", loaded)
        self.assertEqual([f for f in loaded if f.startswith(("libSDL2", "libX11", "libpq", "libasound", "libpulse"))], [])

    def test_two_trainings_in_a_row(self):
        run = self.run_host("""
            start 1 2
            tick 6
            key Enter
            tick 10
            key Escape
            tick 6
            start -3 2147483647
            tick 6
            key Enter
            tick 10
            key N
            tick 10
            key Escape
            tick 6
        """, home=self.sample_home())
        self.assertEqual(run.status, 0, run.stderr)
        self.assertEqual([(r["HostValue1"], r["HostValue2"]) for r in run.records], [(1, 2), (-3, 2147483647)])
        self.assertEqual([(r["Correct"], r["Total"]) for r in run.records], [(1, 1), (1, 2)])
        self.assertGreater(run.records[1]["StartTime"], run.records[0]["StartTime"])
        self.assertEqual(len(run.history()), 2)
        table = subprocess.run(command(ORVANTA, "--history"), env=self.env(), capture_output=True, text=True)
        self.assertEqual(table.returncode, 0, table.stderr)
        lines = table.stdout.splitlines()
        self.assertTrue(lines[0].startswith("date"), lines)
        self.assertEqual(len(lines), 4, lines)  # heading, two trainings, the count
        self.assertIn("2026-12-31 09:00:", lines[1])
        self.assertIn("Nomiga", lines[1])
        self.assertIn("2 trainings", lines[3])

    def test_script_ending_during_a_training_breaks_it_off(self):
        run = self.run_host("start\ntick 8\n", home=self.sample_home())
        self.assertEqual(run.status, 3, run.stderr)
        self.assertEqual(len(run.records), 1)
        self.assertEqual(run.records[0]["UsrBreak"], 1)
        self.assertEqual(run.events("end")[0]["result"], 0)

    def test_script_errors_name_the_line(self):
        run = self.run_host("tick\n# fine\nclick\n", home=self.sample_home())
        self.assertEqual(run.status, 2)
        self.assertIn("script.txt:3:", run.stderr)
        self.assertEqual(run.trace, [])  # nothing ran

        run = self.run_host("start\ntick 6\nclick NoSuchButton\ntick 100\n", home=self.sample_home())
        self.assertEqual(run.status, 2)
        self.assertIn("script.txt:3: no control \"NoSuchButton\"", run.stderr)
        self.assertEqual(run.records[0]["UsrBreak"], 1)  # the training was broken off

        run = self.run_host("click CBKategoria\n", home=self.sample_home())  # disabled until sets mode
        self.assertEqual(run.status, 2)
        self.assertIn("is disabled", run.stderr)

    def test_settings_page_driven_by_the_script(self):
        run = self.run_host("""
            select CBSzybkosc 2          # fast
            updown UDPoziom up
            updown UDPoziom up
            updown UDPoziom down
            click CkCzasReakcji
            type ECzasReakcji 45
            click CkZestawy
            select CBKategoria 20        # below the open list's first rows
            click CkLitera               # no hint
            click RBPowtarzanie
            shot settings.png
            dump settings.json
            start
            tick 3
            key Escape
            tick 6
        """, home=self.sample_home())
        self.assertEqual(run.status, 0, run.stderr)
        props = run.records[0]["Props"]
        for pair in ("NomigaCBSzybkosc=szybkie", "NomigaUDPoziom=2", "NomigaEPoziom=2", "NomigaECzasReakcji=45",
                     "NomigaCkZestawy=1", "NomigaCkPoziom=0", "NomigaCBKategoria=Odmiana rzecz. (cz.10)",
                     "NomigaCkLitera=0", "NomigaRBPowtarzanie=1"):
            self.assertIn(pair + "; ", props)
        # The screenshot is the whole screen; the dump shows the host's window with the page.
        with open(run.file("settings.png"), "rb") as f:
            header = f.read(24)
        self.assertEqual(header[:8], b"\x89PNG\r\n\x1a\n")
        self.assertEqual(struct.unpack(">II", header[16:24]), (1024, 768))
        with open(run.file("settings.json"), encoding="utf-8") as f:
            dump = json.load(f)
        self.assertEqual(dump["activeForm"], "OrvantaSettings")
        self.assertEqual(find(dump["forms"], "NomigaCBKategoria")["itemIndex"], 20)
        self.assertTrue(find(dump["forms"], "Panel_Nomiga")["showing"])
        self.assertEqual([e["file"] for e in run.events("shot") + run.events("dump")],
                         ["settings.png", "settings.json"])

    def test_dialogs_are_traced_and_closed_by_their_buttons(self):
        run = self.run_host("type EPoziom 99\ndump dialog.json\nclick Anuluj\ntick\n", home=self.sample_home())
        self.assertEqual(run.status, 0, run.stderr)
        dialogs = run.events("dialog")
        self.assertEqual(len(dialogs), 1)
        self.assertEqual(dialogs[0]["caption"], "Błąd")
        self.assertIn("99", dialogs[0]["text"])
        with open(run.file("dialog.json"), encoding="utf-8") as f:
            self.assertEqual(json.load(f)["activeForm"], "MessageDialog")

    def test_screen_size(self):
        run = self.run_host("shot s.png\n", home=self.sample_home(), args=["--screen", "800x600"])
        self.assertEqual(run.status, 0, run.stderr)
        with open(run.file("s.png"), "rb") as f:
            self.assertEqual(struct.unpack(">II", f.read(24)[16:24]), (800, 600))

    def test_screen_smaller_than_the_settings_window(self):
        # The start button would be off the screen: refused before anything starts.
        for size in ("800x480", "600x800"):
            run = self.run_host("start\ntick 3\n", home=self.sample_home(), args=["--screen", size])
            self.assertEqual(run.status, 2, size)
            self.assertIn("smaller than the settings window", run.stderr)
            self.assertEqual(run.records, [])
        run = self.run_host("start\ntick 3\nkey Escape\ntick 9\n", home=self.sample_home(),
                            args=["--screen", "640x580"])
        self.assertEqual(run.status, 0, run.stderr)
        self.assertEqual(len(run.records), 1)


if __name__ == "__main__":
    unittest.main()
