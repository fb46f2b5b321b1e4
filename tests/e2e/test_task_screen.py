"""What a task shows, read from the host's control dumps and screenshots: the association row
while the answer is open, the picture of a task whose photograph cannot be shown, and the
pause summary's figures."""

import json
import os
import subprocess
import unittest

from orvanta import HostTest, RESDAT, command
from screenshot import colour_value, pixel


def find_class(dump_path, cls):
    """The first control of class `cls` in a dump, breadth first."""
    with open(dump_path, encoding="utf-8") as f:
        todo = list(json.load(f)["forms"])
    while todo:
        c = todo.pop(0)
        if c["class"] == cls:
            return c
        todo += c.get("controls", [])
    raise AssertionError("no %s in %s" % (cls, dump_path))


def controls(dump_path, cls):
    """The controls below the first control of class `cls` in a dump, in child order."""
    found, below = [], list(find_class(dump_path, cls).get("controls", []))
    while below:
        k = below.pop(0)
        found.append(k)
        below[0:0] = k.get("controls", [])
    return found


def clock(seconds):
    return "%02d:%02d:%02d" % (seconds // 3600, seconds // 60 % 60, seconds % 60)


class AssociationRowTest(HostTest):

    def row(self, dump_path):
        """The caption and the shown row labels of the picture area."""
        centre = [c for c in controls(dump_path, "TNomigaFormMain") if c["name"] == "PCenter"][0]
        labels = [c for c in centre["controls"] if c["class"] == "TLabel" and c["showing"]]
        caption = [c["caption"] for c in labels if c["name"] == "captionLabel"][0]
        return caption, [c["caption"] for c in labels if c["name"] not in ("captionLabel", "LDobrzeZle")]

    def test_the_row_never_shows_the_name_to_be_said(self):
        # Level, expression form, where the name stands in the revealed caption (kind 1: all of
        # it, kind 3: after the association word, kind 2: before the association text), and
        # whether the row shows it while the answer is open.
        naming, repetition = "click RBNazywanie", "click RBPowtarzanie\nclick CkSkojarzenie"
        cases = [(1, naming, lambda c: c, False),
                 (12, naming, lambda c: c.split()[-1], False),
                 (15, naming, lambda c: c.split()[0], False),
                 (1, repetition, lambda c: c, True)]
        for level, form, name_in, shown in cases:
            with self.subTest(level=level, form=form):
                self.setUp()
                run = self.run_host("type EPoziom %d\n%s\nstart\ntick 8\ndump open.json\nshot open.png\n"
                                    "key Enter\ntick 5\ndump revealed.json\nkey Escape\ntick 10\n" % (level, form),
                                    home=self.sample_home())
                self.assertEqual(run.status, 0, run.stderr)
                hint, row = self.row(run.file("open.json"))
                revealed, hidden_row = self.row(run.file("revealed.json"))
                name = name_in(revealed)
                self.assertTrue(row, "the association row is shown")
                self.assertNotEqual(hint, revealed, "the caption shows a hint while the answer is open")
                self.assertEqual(hidden_row, [], "the row gives way to the answer")
                words = [w.strip(" ,") for text in row for w in text.split()]
                self.assertEqual(name in words, shown, (name, row))
                if not shown and level == 1:
                    self.assertIn("...", row, "the gap stands in the name's place")


class RowAboveTheBarTest(HostTest):

    def test_rows_end_above_the_bar_on_large_screens(self):
        # Wide screens leave less height under the photograph than the row's font takes: the
        # caption and the row end above the control bar, in the dumps and on the screen (the
        # rows of pixels just above the bar show only the background).
        tasks = 2
        for size in ("1920x1080", "2560x1440"):
            for level in (1, 15):
                with self.subTest(size=size, level=level):
                    self.setUp()
                    script = "type EPoziom %d\nstart\ntick 8\n" % level
                    for i in range(tasks):
                        script += "dump t%d.json\nshot t%d.png\nkey Add\ntick 8\n" % (i, i)
                    run = self.run_host(script + "key Escape\ntick 10\n", home=self.sample_home(),
                                        args=["--screen", size])
                    self.assertEqual(run.status, 0, run.stderr)
                    for i in range(tasks):
                        bar = find_class(run.file("t%d.json" % i), "ControlPanel")
                        centre = [c for c in controls(run.file("t%d.json" % i), "TNomigaFormMain")
                                  if c["name"] == "PCenter"][0]
                        row = [c for c in centre["controls"] if c["class"] == "TLabel" and c["showing"] and
                               c["caption"].strip() and c["left"] < bar["width"]]
                        self.assertTrue(row)
                        for label in row:
                            self.assertLessEqual(label["top"] + label["height"], bar["top"] - 4, label["caption"])
                        # The band's pixels, cut out by ImageMagick (a whole screen of that size is
                        # slow to decode here).
                        band = subprocess.run(["convert", run.file("t%d.png" % i), "-crop",
                                               "%dx6+0+%d" % (bar["width"], bar["top"] - 6), "-depth", "8", "rgb:-"],
                                              capture_output=True, check=True).stdout
                        background = bytes((125, 210, 164))   # the training form's colour
                        self.assertEqual(band, background * (bar["width"] * 6), "the rows above the bar")


class MissingPhotoTest(HostTest):

    # The first three items of the set after the colour fields.
    SET11 = ["zupa.jpg", "gruszka.jpg", "ciastko.jpg"]

    def archive(self, spoil):
        home = self.small_archive(3)
        if spoil == "none":
            return home
        content = os.path.join(self.folder, "content")
        for name in self.SET11:
            path = os.path.join(content, "fot", name)
            os.unlink(path)  # a link to the sample's: replaced, not written through
            if spoil == "damaged":
                with open(path, "wb") as f:
                    f.write(b"\xFF\xD8\xFF\xE0 no picture follows")
        os.unlink(os.path.join(home, "kwz_Nomiga.dat"))
        subprocess.run(command(RESDAT, "pack", os.path.join(home, "kwz_Nomiga.dat"), content), check=True,
                       capture_output=True)
        return home

    def test_a_picture_never_keeps_what_the_task_before_showed(self):
        # Set 11's photographs missing, damaged, or there: after a colour field of set 10 the
        # picture area shows the empty frame, or the photograph in the empty frame's colour.
        for spoil in ("missing", "damaged", "none"):
            with self.subTest(spoil):
                self.setUp()
                # The colour fields of set 10, passed; set 11 kept at two of three, so that its
                # pictures come again.
                script = "click CkZestawy\nselect CBKategoria 9\nstart\ntick 6\n"
                script += "key Enter\ntick 15\n" * 2 + "dump colour.json\nshot colour.png\n"
                script += "key Enter\ntick 15\ndump photo.json\nshot photo.png\n"
                script += "key Enter\ntick 15\n" * 2 + "key N\ntick 15\n" + "key Enter\ntick 15\n" * 2
                script += "key Escape\ntick 10\n"
                run = self.run_host(script, home=self.archive(spoil))
                self.assertEqual(run.status, 0, run.stderr)
                self.assertEqual(run.records[0]["Total"], 8)

                def look(name):
                    """Whether the picture shows; the colours at the view's centre and just
                    inside its frame at the top (where a photograph of 4:3 leaves a band)."""
                    view = find_class(run.file(name + ".json"), "TMyImage")
                    picture = [c for c in view["controls"] if c["class"] == "TImage"][0]
                    x = view["left"] + view["width"] // 2
                    at = lambda y: colour_value(pixel(run.file(name + ".png"), x, y))
                    return (picture["showing"], at(view["top"] + view["height"] // 2),
                            at(picture["top"] + 4), view["color"])

                showing, centre, band, empty = look("colour")
                self.assertFalse(showing)
                self.assertNotEqual(centre, empty, "a colour field is shown")
                showing, centre, band, empty = look("photo")
                self.assertEqual(showing, spoil == "none")
                self.assertEqual(band, empty, "no colour of the field before")
                if spoil != "none":
                    self.assertEqual(centre, empty, "the empty frame")

                # Every picture that could not be shown is named in the log once, although
                # each of them came twice or more; one that does not decode with the decoder's
                # message.
                logged = [line for line in run.log_lines() if line.startswith("Nie można wyświetlić zdjęcia: ")]
                why = " (JPEG error: JPEG datastream contains no image)" if spoil == "damaged" else ""
                self.assertEqual(sorted(logged), [] if spoil == "none" else
                                 sorted("Nie można wyświetlić zdjęcia: fot\\" + name + why for name in self.SET11))


class PauseSummaryTest(HostTest):

    def test_the_summary_shows_the_training_so_far_at_the_start_of_a_block(self):
        # A pause of 10 s in the first task, the block of three answered, the level raised, and
        # a pause at the start of the next block.
        home = self.small_archive(3)
        run = self.run_host("start\ntick 6\nkey Pause\ntick 10\nkey Pause\n" + "key Enter\ntick 15\n" * 3 +
                            "key Pause\ndump pause.json\nkey Pause\nkey Escape\ntick 10\n", home=home)
        self.assertEqual(run.status, 0, run.stderr)
        labels = [c["caption"] for c in controls(run.file("pause.json"), "InfoPanel") if c["class"] == "TLabel"]
        value = {labels[i]: labels[i + 1] for i in range(len(labels) - 1)}
        paused_at = round(run.events("dump")[0]["time"] - run.events("start")[0]["time"])
        self.assertEqual(value["Czas treningu"], clock(paused_at - 10))
        self.assertEqual(value["Czas do końca"], clock(30 * 60 - (paused_at - 10)))
        self.assertEqual((value["początkowy"], value["aktualny"]), ("1", "2"))
        self.assertEqual((value["prawidłowe"], value["błędne"], value["opóźnione"]), ("3", "0", "0"))
        # The record handed to the host counts the training's own tasks and ends at the level
        # in force, as the summary shows it.
        r = run.records[0]
        self.assertEqual((r["Correct"], r["Total"], r["Pauses"], r["LevelStart"], r["LevelStop"]), (3, 3, 1, 1, 2))


if __name__ == "__main__":
    unittest.main()
