"""The records on a clinic's PostgreSQL server: a cluster of Debian's postgresql made by the test
in a temporary folder and started by it as an ordinary user (nobody, when the tests run as
root), reachable only on a Unix socket in that folder (for the Windows build under wine: on a
free port of the loopback address alone), with password authentication. Two hosts
train one patient at once while a third lists the history; the server stopped in the middle of
a training and started again (the training waits on this computer, then arrives, once); a wrong
password is said clearly and never printed."""

import glob
import json
import os
import pwd
import shutil
import socket
import subprocess
import tempfile
import unittest
import wave
from concurrent.futures import ThreadPoolExecutor

from orvanta import HELD_TRAINING, HeldHost, HostTest, ORVANTA, RUNNER, command, task_row_problems, windows_path
from stored import TASK_COLUMNS

START = "start\ntick 6\n"
TRAINING = START + "key Enter\ntick 15\nkey Escape\ntick 10\n"
PASSWORD = "Kl1nika-sekret"


def postgres_bin():
    found = sorted(glob.glob("/usr/lib/postgresql/*/bin/initdb"))
    return os.path.dirname(found[-1]) if found else None


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


class Cluster:
    """A PostgreSQL cluster in its own folder, run by an ordinary user, on a socket there (with
    `tcp`, on a free port of 127.0.0.1 instead)."""

    def __init__(self, folder, tcp=False):
        self.tcp = tcp
        self.port = free_port() if tcp else 5432
        self.bin = postgres_bin()
        self.folder = folder
        self.data = os.path.join(folder, "data")
        self.as_user = []
        if os.getuid() == 0:  # a cluster cannot run as root
            nobody = pwd.getpwnam("nobody")
            os.chown(folder, nobody.pw_uid, nobody.pw_gid)
            self.as_user = ["runuser", "-u", "nobody", "--"]
        pw = os.path.join(folder, "pw")
        with open(pw, "w") as f:
            f.write(PASSWORD + "\n")
        if self.as_user:
            os.chown(pw, pwd.getpwnam("nobody").pw_uid, -1)
        self.run("initdb", "-D", self.data, "-U", "clinic", "--pwfile=" + pw, "-A", "scram-sha-256", "-E", "UTF8",
                 "--locale=C")
        for attempt in range(5):
            try:
                self.start()
                break
            except subprocess.CalledProcessError:
                # The free port may be taken by another program between our look and the
                # server's bind (another test run on the machine): another one.
                if not self.tcp or attempt == 4:
                    raise
                self.port = free_port()
        env = dict(os.environ, PGPASSWORD=PASSWORD)
        subprocess.run([os.path.join(self.bin, "createdb"), "-h", folder, "-p", str(self.port), "-U", "clinic",
                        "orvanta"], env=env, check=True, capture_output=True)

    def run(self, program, *args):
        subprocess.run(self.as_user + [os.path.join(self.bin, program), *args], check=True, capture_output=True,
                       cwd=self.folder)

    def start(self):
        self.run("pg_ctl", "-D", self.data, "-l", os.path.join(self.folder, "log"), "-w", "-o",
                 "-k %s -p %d -c listen_addresses='%s'" % (self.folder, self.port, "127.0.0.1" if self.tcp else ""),
                 "start")

    def stop(self):
        self.run("pg_ctl", "-D", self.data, "-m", "fast", "-w", "stop")

    def url(self):
        if self.tcp:
            return "postgresql://clinic@127.0.0.1:%d/orvanta" % self.port
        return "postgresql:///orvanta?host=%s&port=%d&user=clinic" % (self.folder, self.port)


class ClinicTest(HostTest):

    def setUp(self):
        super().setUp()
        if not postgres_bin():
            self.skipTest("postgresql is not installed (scripts/install-deps.sh installs it)")
        self.home = self.small_archive(3)
        cluster_folder = tempfile.mkdtemp(prefix="kwz-pg-")
        self.addCleanup(shutil.rmtree, cluster_folder, True)
        self.cluster = Cluster(cluster_folder, tcp=bool(RUNNER))
        self.addCleanup(lambda: subprocess.run(self.cluster.as_user + [
            os.path.join(self.cluster.bin, "pg_ctl"), "-D", self.cluster.data, "-m", "immediate", "stop"],
            capture_output=True))
        self.pgpass = os.path.join(self.folder, "pgpass")
        self.give_password(PASSWORD)

    def give_password(self, password):
        """The password where libpq looks for it: a file of the user's alone (under wine, whose
        programs do not see the Linux path, the environment)."""
        self.password = password
        with open(self.pgpass, "w") as f:
            f.write("%s:%d:orvanta:clinic:%s\n" % (self.cluster.folder, self.cluster.port, password))
        os.chmod(self.pgpass, 0o600)

    def env(self):
        env = super().env()
        if RUNNER:
            env["PGPASSWORD"] = self.password
        else:
            env["PGPASSFILE"] = self.pgpass
        env["ORVANTA_DATABASE"] = self.cluster.url()
        return env

    def orvanta(self, *args):
        return subprocess.run(command(ORVANTA, *args), env=self.env(), capture_output=True, text=True, timeout=300)

    def count(self, patient):
        p = self.orvanta("--history", "--patient", patient)
        self.assertEqual(p.returncode, 0, p.stderr)
        last = p.stdout.splitlines()[-1]
        return 0 if last.startswith("No trainings") else int(last.split()[0])

    def test_two_hosts_train_one_patient_while_a_third_lists(self):
        run = self.run_host("", home=self.home, args=["--new-patient", "Ola Wiśniewska"])
        self.assertEqual(run.status, 0, run.stderr)
        trainings = 8
        procs = []
        for n in range(2):
            script = os.path.join(self.folder, "script%d.txt" % n)
            with open(script, "w", encoding="utf-8") as f:
                f.write(TRAINING * trainings)
            procs.append(subprocess.Popen(command(ORVANTA, "--headless", "--script", script, "--home", self.home,
                                                  "--patient", "ola wiśniewska"), cwd=self.folder, env=self.env(),
                                          stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True, errors="replace"))
        seen = []
        while any(p.poll() is None for p in procs):
            seen.append(self.count("Ola Wiśniewska"))
        for p in procs:
            _, err = p.communicate(timeout=300)
            self.assertEqual(p.returncode, 0, err)
        self.assertTrue(seen)
        self.assertEqual(seen, sorted(seen))  # never a training gone again
        self.assertEqual(self.count("Ola Wiśniewska"), 2 * trainings)
        # A name is one patient on every computer of the clinic.
        run = self.run_host("", home=self.home, args=["--new-patient", "OLA\u00a0Wiśniewska"])
        self.assertEqual(run.status, 2)
        self.assertIn("już jest na liście", run.stderr)

    def test_server_stopped_during_a_training(self):
        if RUNNER:
            self.skipTest("the host is held by the size of its output pipe, a Linux process's")
        run = self.run_host("", home=self.home, args=["--new-patient", "Piotr"])
        self.assertEqual(run.status, 0, run.stderr)
        script = os.path.join(self.folder, "script.txt")
        with open(script, "w", encoding="utf-8") as f:
            f.write(HELD_TRAINING)
        # The host waits in the middle of its training while its output is not read.
        host = HeldHost(["--script", script, "--home", self.home, "--patient", "Piotr"], self.folder, self.env())
        host.read_until("start")
        self.cluster.stop()
        status, rest, err = host.finish()
        self.assertEqual(status, 0, err)
        self.assertIn('"event":"stored"', rest)
        self.assertIn('"waiting":true', rest)
        # While the server is away no patient can be chosen, and the host says why.
        run = self.run_host("", home=self.home, args=["--patient", "Piotr"])
        self.assertEqual(run.status, 2)
        self.assertIn("does not answer", run.stderr)

        self.cluster.start()
        run = self.run_host("dump d.json\n", home=self.home)  # sends what waits, at its start
        self.assertEqual(run.status, 0, run.stderr)
        self.assertEqual(self.count("Piotr"), 1)
        run = self.run_host(TRAINING, home=self.home, args=["--patient", "Piotr"])
        self.assertEqual(run.status, 0, run.stderr)
        self.assertEqual(self.count("Piotr"), 2)  # the waiting one once, and the new one

    def test_recorded_answers_reach_the_server_also_after_waiting(self):
        microphone = os.path.join(self.folder, "microphone.wav")
        with wave.open(microphone, "wb") as w:
            w.setnchannels(1)
            w.setsampwidth(2)
            w.setframerate(16000)
            # Every byte value, as noise, for ten minutes: longer than the held training.
            w.writeframes(bytes(range(256)) * 75000)
        heard = windows_path(microphone) if RUNNER else microphone
        run = self.run_host("click CkNagrywajOdpowiedzi\n", home=self.home, args=["--new-patient", "Piotr"])
        self.assertEqual(run.status, 0, run.stderr)
        recorded = 0
        if not RUNNER:  # a host held in the middle of its training: a Linux process's pipe
            script = os.path.join(self.folder, "script.txt")
            with open(script, "w", encoding="utf-8") as f:
                f.write(HELD_TRAINING)
            host = HeldHost(["--script", script, "--home", self.home, "--patient", "Piotr", "--microphone", heard],
                            self.folder, self.env())
            host.read_until("start")
            self.cluster.stop()
            status, rest, err = host.finish()
            self.assertEqual(status, 0, err)
            waited = [json.loads(line) for line in rest.splitlines() if '"event":"stored"' in line][0]
            self.assertTrue(waited["waiting"])
            self.assertGreater(waited["recordings"], 0)
            recorded += waited["recordings"]
            self.cluster.start()
        run = self.run_host(TRAINING, home=self.home, args=["--patient", "Piotr", "--microphone", heard])
        self.assertEqual(run.status, 0, run.stderr)
        recorded += run.events("stored")[0]["recordings"]
        folder = os.path.join(self.folder, "recordings")
        p = self.orvanta("--export-recordings", windows_path(folder) if RUNNER else folder, "--patient", "Piotr")
        self.assertEqual(p.returncode, 0, p.stderr)
        files = sorted(os.listdir(folder))
        self.assertEqual(len(files), recorded)
        for name in files:  # whole files, as the server gave them back
            probe = subprocess.run(["ffprobe", "-v", "error", "-show_entries", "format=duration", "-of", "csv=p=0",
                                    os.path.join(folder, name)], capture_output=True, text=True)
            self.assertEqual(probe.returncode, 0, probe.stderr)
            self.assertGreater(float(probe.stdout), 0.5, name)
        # Deleted with the patient, on the server too.
        p = self.orvanta("--delete-patient", "Piotr", "--yes")
        self.assertEqual(p.returncode, 0, p.stderr)
        self.assertEqual(self.psql("SELECT COUNT(*) FROM recordings"), ["0"])

    def test_kill_9_at_random_moments_loses_no_stored_training(self):
        if RUNNER:
            self.skipTest("kill -9 of a process under wine kills wine's, not the host's")
        self.assertEqual(self.run_host("", home=self.home, args=["--new-patient", "Lena"]).status, 0)
        script = os.path.join(self.folder, "trainings.txt")
        with open(script, "w", encoding="utf-8") as f:
            f.write(TRAINING * 3)
        args = ["--home", self.home, "--script", script, "--patient", "Lena"]
        stored = set()
        with ThreadPoolExecutor(max_workers=4) as pool:
            for uids in pool.map(lambda seed: self.killed_run(args, seed), range(20270201, 20270201 + 100)):
                stored |= uids
        self.assertGreater(len(stored), 20)
        self.assertEqual(stored - set(self.psql("SELECT uid FROM trainings")), set())
        # The server's own check of every index of the records' tables.
        self.psql("CREATE EXTENSION IF NOT EXISTS amcheck")
        checked = self.psql("SELECT bt_index_check(c.oid, true) FROM pg_index i JOIN pg_class c ON c.oid = i.indexrelid"
                            " JOIN pg_namespace n ON n.oid = c.relnamespace WHERE n.nspname = 'public'")
        self.assertGreaterEqual(len(checked), 8)
        # Every training came with its task rows, none without: they agree with its record.
        members = ", ".join("'%s', r.%s" % pair for pair in TASK_COLUMNS)
        for line in self.psql("SELECT t.record::jsonb || jsonb_build_object('tasks', COALESCE((SELECT jsonb_agg("
                              "jsonb_strip_nulls(jsonb_build_object(" + members + ")) ORDER BY r.place) FROM task_rows r"
                              " WHERE r.training_id = t.id), '[]'::jsonb)) FROM trainings t"):
            self.assertEqual(task_row_problems(json.loads(line)), [])

    def psql(self, sql):
        p = subprocess.run([os.path.join(self.cluster.bin, "psql"), "-h", self.cluster.folder, "-p",
                            str(self.cluster.port), "-U", "clinic", "-d", "orvanta", "-At", "-c", sql], env=dict(os.environ, PGPASSWORD=PASSWORD),
                           capture_output=True, text=True, check=True)
        return p.stdout.splitlines()

    def test_wrong_password_is_said_and_never_printed(self):
        self.give_password("Nie-to-haslo")
        run = self.run_host(TRAINING, home=self.home)
        p = self.orvanta("--history")
        self.assertEqual(p.returncode, 4)
        for text in (p.stderr, run.stderr):
            self.assertIn("password authentication failed", text)
            self.assertNotIn("Nie-to-haslo", text)
            self.assertNotIn(PASSWORD, text)
        self.assertEqual(run.status, 0, run.stderr)  # the training itself waits on this computer
        self.assertEqual([e["waiting"] for e in run.events("stored")], [True])
        # A password on the command line, where every user of the computer sees it, is refused.
        p = self.orvanta("--history", "--database", "postgresql://clinic:Na-widoku@127.0.0.1/orvanta")
        self.assertEqual(p.returncode, 2)
        self.assertIn("~/.pgpass", p.stderr)
        self.assertNotIn("Na-widoku", p.stderr)


if __name__ == "__main__":
    unittest.main()
