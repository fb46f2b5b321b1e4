"""A therapist's own material end to end: a folder started from the sample, one new word added
to the first block with its photograph and recording, the archive built by nomiga-material,
and a training through orvanta --headless in which the new word is the task."""

import json
import os
import shutil
import signal
import subprocess
import tempfile
import unittest

from orvanta import HostTest, RESDAT, SAMPLE_DAT


def fnv1a64(data):
    h = 0xCBF29CE484222325
    for b in data:
        h = ((h ^ b) * 0x100000001B3) & 0xFFFFFFFFFFFFFFFF
    return "%016x" % h

MATERIAL = os.environ.get("NOMIGA_MATERIAL", "")
CACHE = os.environ.get("KWZ_MATERIAL_CACHE", "")


class MaterialTest(HostTest):

    def material(self, *args):
        proc = subprocess.run([MATERIAL, *args], capture_output=True, text=True, timeout=600)
        self.assertEqual(proc.returncode, 0, proc.stderr)
        return proc.stdout

    def test_added_word_is_the_task_of_a_training(self):
        if not MATERIAL or not os.path.exists(MATERIAL):
            self.skipTest("nomiga-material was not built")
        source = os.path.join(self.folder, "moje")
        self.material("start", source, "--base", SAMPLE_DAT)

        # Block 1 keeps only the new word, so that it is the first task.
        scenario = os.path.join(source, "kwz_Nomiga.txt")
        with open(scenario, encoding="utf-8") as f:
            lines = f.read().split("\n")
        kept, block = [], 0
        for line in lines:
            words = line.split()
            if words and words[0] in ("POZIOM", "ZESTAWY"):
                block += 1
            elif block == 1 and words and not line.startswith("#"):
                continue
            kept.append(line)
        with open(scenario, "w", encoding="utf-8") as f:
            f.write("\n".join(kept))

        photo = os.path.join(self.folder, "IMG_0001.png")
        subprocess.run(["convert", "-size", "800x600", "xc:orange", "-fill", "black", "-draw",
                        "circle 400,300 400,120", photo], check=True)
        tone = os.path.join(self.folder, "tone.wav")
        recording = os.path.join(self.folder, "nagranie.mp3")
        subprocess.run(["sox", "-n", "-r", "44100", "-c", "1", tone, "synth", "0.7", "sine", "330",
                        "pad", "0.3", "0.3"], check=True)
        subprocess.run(["ffmpeg", "-nostdin", "-loglevel", "error", "-y", "-i", tone, recording], check=True)
        # The sample has a photograph of żyrafa already: the therapist's own takes its place.
        added = self.material("add", source, "--block", "1", "żyrafa", photo, recording,
                              "--phrase", "żyrafa je", "--replace")
        self.assertIn("block 1, item 1: 1 |żyrafa_je żyrafa żyrafa", added)

        home = os.path.join(self.folder, "home")
        os.makedirs(home)
        archive = os.path.join(home, "kwz_Nomiga.dat")
        args = ["build", source, archive, "--base", SAMPLE_DAT, "--jobs", "4"]
        if CACHE:
            args += ["--cache", CACHE]
        built = self.material(*args)
        self.assertIn("block 1, item 1: żyrafa je.wav", built)   # the phrase was synthesized
        self.assertNotIn(": żyrafa.wav", built)                   # the name was recorded
        self.assertIn("nothing skipped, nothing missing", self.material("check", archive))

        run = self.run_host("""
            click CkInformacjaSluchowa
            click CkPrezentacjaSluchowaNazwy
            start
            tick 8
            dump open.json
            key Enter
            tick 6
            dump revealed.json
            shot revealed.png
            tick 9
            key Escape
            tick 6
        """, home=home)
        self.assertEqual(run.status, 0, run.stderr)
        self.assertEqual(len(run.records), 1)

        def captions(name):
            with open(run.file(name), encoding="utf-8") as f:
                found = []

                def walk(c):
                    found.append(c.get("caption", ""))
                    for child in c.get("controls", []):
                        walk(child)
                for form in json.load(f)["forms"]:
                    walk(form)
                return found
        self.assertIn("ż ...", captions("open.json"))       # the first letter as the hint
        self.assertIn("żyrafa", captions("revealed.json"))  # the name, once answered
        # The name is heard in the therapist's own recording, as converted.
        recorded = subprocess.run([RESDAT, "cat", archive, "wav\\żyrafa.wav"], capture_output=True, check=True).stdout
        self.assertIn(fnv1a64(recorded), [e["hash"] for e in run.events("sound")])
        log = run.log_lines()
        self.assertIn("Lista brakujących zasobów:", log)
        self.assertFalse([line for line in log if line.startswith("Poziom:")], log)

    def test_interrupted_build_leaves_everything_as_it_was(self):
        if not MATERIAL or not os.path.exists(MATERIAL):
            self.skipTest("nomiga-material was not built")
        # Forty words whose recordings are synthesized one at a time: long enough to be
        # interrupted part of the way.
        source = os.path.join(self.folder, "krótki")
        os.makedirs(source)
        photo = os.path.join(self.folder, "kot.png")
        subprocess.run(["convert", "-size", "64x48", "xc:orange", photo], check=True)
        words = ["słowo%d" % i for i in range(40)]
        with open(os.path.join(source, "kwz_Nomiga.txt"), "w", encoding="utf-8") as f:
            for b in range(44):
                f.write(("POZIOM" if b < 17 or b >= 28 else "ZESTAWY") + " %d\n" % (b + 1))
                if b == 0:
                    f.writelines("%d %s %s\n" % (i + 1, w, w) for i, w in enumerate(words))
        for w in words:
            shutil.copy(photo, os.path.join(source, w + ".png"))
        out = os.path.join(self.folder, "kwz_Nomiga.dat")
        for sig in (signal.SIGINT, signal.SIGTERM):
            with open(out, "wb") as f:
                f.write(b"the archive before")
            work = tempfile.mkdtemp(dir=self.folder)
            proc = subprocess.Popen(
                [MATERIAL, "build", source, out, "--base", SAMPLE_DAT, "--jobs", "1",
                 "--cache", os.path.join(work, "cache")],
                stderr=subprocess.PIPE, text=True, env=dict(os.environ, TMPDIR=work))
            # Interrupted once it is converting (its progress says so).
            for line in proc.stderr:
                if line.startswith("nomiga-material: item "):
                    break
            proc.send_signal(sig)
            proc.communicate(timeout=60)
            self.assertEqual(proc.returncode, 128 + sig)
            with open(out, "rb") as f:
                self.assertEqual(f.read(), b"the archive before")
            self.assertEqual(sorted(os.listdir(work)), ["cache"], sig)   # no work folder left
            left = [n for n in os.listdir(self.folder) if n.startswith("kwz_Nomiga.dat.")]
            self.assertEqual(left, [], sig)


if __name__ == "__main__":
    unittest.main()
