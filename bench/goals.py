#!/usr/bin/env python3
"""The performance goals, each as a ratio measured in one run (both sides of a ratio measured
side by side, so that the machine's load moves both):

  task   a task start against libjpeg's own decode of the same photograph, at a 1024 x 768 and
         a 1920 x 1080 screen (bench_training, Google Benchmark's JSON, repetitions in random
         order, medians)
  host   the host's start to a training and out (headless) against `cat` of the archive, the
         two run alternately, wall clock; the median of each and of the pairwise ratios
  idle   on Xvfb (no window manager): the CPU time and wake-ups a second of the idle settings
         window against a plain SDL program waiting for events (bench/idle_sdl.cpp), and of a
         training waiting for an answer at 1920 x 1080 against the plain program showing one
         frame a second full screen (CPU from /proc/PID/task/*/schedstat, wake-ups as context
         switches of all the process's threads)

  bench/goals.py [--build DIR] [--runs N] [--seconds S] [task] [host] [idle]   (default: all)
"""

import argparse
import json
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "tests", "desktop"))


def task(build, runs):
    out = subprocess.run([os.path.join(build, "bench", "bench_training"),
                          "--benchmark_filter=BM_TaskStart|BM_LibjpegDecode",
                          f"--benchmark_repetitions={runs}", "--benchmark_enable_random_interleaving=true",
                          "--benchmark_format=json"], capture_output=True, text=True, check=True).stdout
    medians = {b["run_name"]: b["real_time"] for b in json.loads(out)["benchmarks"]
               if b.get("aggregate_name") == "median"}
    floor = medians["BM_LibjpegDecode"]
    print(f"task   BM_LibjpegDecode {floor:.2f} ms (median of {runs})")
    for size in ("1024x768", "1920x1080"):
        t = medians[f"BM_TaskStart/{size}"]
        print(f"task   BM_TaskStart/{size} {t:.2f} ms = {t / floor:.2f} x the decode")


def timed(argv, env=None):
    """Wall seconds of one run, its output thrown away."""
    start = time.perf_counter()
    subprocess.run(argv, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    return time.perf_counter() - start


def host(build, runs):
    folder = tempfile.mkdtemp(prefix="goals-host-")
    try:
        # Both read one copy of the archive, made here: how a file was written shapes its pages in
        # the page cache, and `cat` of the build's archive, written entry by entry, takes up to 1.7
        # times as long as of a copy written whole.
        home = os.path.join(folder, "home")
        os.makedirs(home)
        archive = os.path.join(home, "kwz_Nomiga.dat")
        shutil.copyfile(os.path.join(build, "kwz_Nomiga.dat"), archive)
        script = os.path.join(folder, "start.txt")
        with open(script, "w") as f:
            f.write("start\n")   # the script's end presses Escape and ticks until the form closes
        env = dict(os.environ, HOME=folder, XDG_DATA_HOME=os.path.join(folder, "data"))
        env.pop("APPDATA", None)
        orvanta = [os.path.join(build, "orvanta"), "--headless", "--script", script, "--home", home]
        cat = ["cat", archive]
        timed(orvanta, env), timed(cat)   # warm-up: page cache, dynamic loader
        a, b = [], []
        for _ in range(runs):
            a.append(timed(orvanta, env))
            b.append(timed(cat))
        ratio = statistics.median(x / y for x, y in zip(a, b))
        print(f"host   start to a training and out {statistics.median(a) * 1000:.1f} ms, cat of the archive "
              f"{statistics.median(b) * 1000:.1f} ms ({os.path.getsize(archive) / 1e6:.0f} MB): {ratio:.2f} x "
              f"(median of {runs} pairs)")
    finally:
        shutil.rmtree(folder, ignore_errors=True)


def usage(pid, main_only=False):
    """CPU nanoseconds and context switches of all the process's threads so far (or of its
    main thread, the event loop's)."""
    cpu = switches = 0
    for tid in [str(pid)] if main_only else os.listdir(f"/proc/{pid}/task"):
        try:
            with open(f"/proc/{pid}/task/{tid}/schedstat") as f:
                cpu += int(f.read().split()[0])
            with open(f"/proc/{pid}/task/{tid}/status") as f:
                for line in f:
                    if line.startswith(("voluntary_ctxt_switches", "nonvoluntary_ctxt_switches")):
                        switches += int(line.split()[1])
        except (FileNotFoundError, ProcessLookupError):
            pass
    return cpu, switches


def measure(pid, seconds):
    """% of a core and wake-ups a second: all threads, then the main thread alone."""
    before = usage(pid), usage(pid, True)
    time.sleep(seconds)
    after = usage(pid), usage(pid, True)
    return [((a[0] - b[0]) / 1e9 / seconds * 100, (a[1] - b[1]) / seconds) for a, b in zip(after, before)]


def idle(build, seconds):
    from desktop import Desktop, Host, poll
    import desktop as desktop_module
    desktop_module.ORVANTA = os.path.join(build, "orvanta")
    yardstick = os.path.join(build, "bench", "idle_sdl")

    def plain(d, mode, size):
        p = subprocess.Popen([yardstick, mode, size], env=d.env)
        try:
            poll(lambda: d.run("xdotool", "search", "--onlyvisible", "--name", "idle_sdl", check=False).stdout, 10)
            time.sleep(1)
            return measure(p.pid, seconds)
        finally:
            p.terminate()
            p.wait()

    def line(what, ours, theirs):
        (cpu, wake), (main_cpu, main_wake) = ours
        print(f"idle   {what}: {cpu:.3f} % of a core, {wake:.1f} wake-ups/s (the event loop's thread "
              f"{main_cpu:.3f} %, {main_wake:.1f}/s); the plain SDL program {theirs[0][0]:.3f} %, "
              f"{theirs[0][1]:.1f}/s ({theirs[1][0]:.3f} %, {theirs[1][1]:.1f}/s)")

    d = Desktop(1920, 1080)
    try:
        h = Host(d)
        try:
            found = poll(lambda: d.windows("Orvanta: Rzeczowniki - Wyrazka"), 10)
            if not found:
                raise RuntimeError("no settings window: " + h.stderr())
            settings = found[0]
            time.sleep(1)
            ours = measure(h.proc.pid, seconds)
            line(f"settings window ({settings.width} x {settings.height})", ours,
                 plain(d, "wait", f"{settings.width}x{settings.height}"))
            # "Rozpocznij trening": right of the page, in the row of buttons at the bottom.
            start = where_start_is(build, settings)
            d.click(*start)
            if not poll(lambda: [w for w in d.windows("") if (w.width, w.height) == (1920, 1080)], 10):
                raise RuntimeError("no training window: " + h.stderr())
            time.sleep(8)   # the instruction, then the first task open for the answer
            ours = measure(h.proc.pid, seconds)
            line("training waiting for an answer (1920 x 1080)", ours, plain(d, "tick", "full"))
        finally:
            h.close()
    finally:
        d.close()


def where_start_is(build, settings):
    """The screen point of "Rozpocznij trening" in the settings window, from a headless dump."""
    folder = tempfile.mkdtemp(prefix="goals-dump-")
    try:
        with open(os.path.join(folder, "s.txt"), "w") as f:
            f.write("dump settings.json\n")
        env = dict(os.environ, HOME=folder, XDG_DATA_HOME=os.path.join(folder, "data"))
        env.pop("APPDATA", None)
        subprocess.run([os.path.join(build, "orvanta"), "--headless", "--screen", "1920x1080", "--script", "s.txt"],
                       cwd=folder, env=env, capture_output=True, check=True)
        with open(os.path.join(folder, "settings.json")) as f:
            form = json.load(f)["forms"][0]
    finally:
        shutil.rmtree(folder, ignore_errors=True)

    def find(c):
        if c.get("name") == "BRozpocznij":
            return c
        for child in c.get("controls", []):
            hit = find(child)
            if hit:
                return hit
        return None
    b = find(form)
    frame, caption = 3, 20   # the headless screen's frame and title bar around the client area
    return (settings.x + b["left"] - form["left"] - frame + b["width"] // 2,
            settings.y + b["top"] - form["top"] - frame - caption + b["height"] // 2)


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--build", default=os.path.join(HERE, "..", "build"), type=os.path.abspath)
    ap.add_argument("--runs", type=int, default=15, help="repetitions or pairs (default 15)")
    ap.add_argument("--seconds", type=float, default=10, help="each idle measurement (default 10)")
    ap.add_argument("goals", nargs="*", help="task, host, idle (default: all)")
    args = ap.parse_args()
    goals = args.goals or ["task", "host", "idle"]
    for g in goals:
        if g not in ("task", "host", "idle"):
            ap.error(f"no goal {g!r}")
    if "task" in goals:
        task(args.build, args.runs)
    if "host" in goals:
        host(args.build, args.runs)
    if "idle" in goals:
        idle(args.build, args.seconds)


if __name__ == "__main__":
    main()
