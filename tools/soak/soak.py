#!/usr/bin/env python3
"""Soak of the host and the module: random headless trainings through `orvanta --headless`.

Each run gets a seed. From it come the archive (the sample, or a randomly damaged copy of it)
and a script of one to three trainings with random settings, keys, clicks, pauses, pace
changes, skips and Escape. The run is checked (exit status, one consistent results record per
training, the log's two closing lines per training, the settings page against its rules) and
a failing run prints its seed; `--seed SEED --runs 1 --keep` runs it again and keeps its
folder (script, trace, dumps, log, archive).

    soak.py --orvanta build/orvanta --trainings 1000 --jobs 8
    soak.py --orvanta build/orvanta --seed 12345 --runs 1 --keep
"""

import argparse
import os
import random
import shutil
import subprocess
import sys
import tempfile
import time
from concurrent.futures import ThreadPoolExecutor, as_completed

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from checks import check_run  # noqa: E402
from damage import Archive, damage  # noqa: E402
from script_gen import generate  # noqa: E402


def plan_script(seed):
    return generate(random.Random(seed))


def plan_damage(seed, archive, damaged_share):
    """The damaged archive of the run with this seed (None for the intact one), and what was
    done to it. A stream of its own, so that the script does not depend on the archive."""
    rng = random.Random(f"damage-{seed}")
    if rng.random() >= damaged_share:
        return None, []
    return damage(rng, archive)


def run_one(seed, args, archive, root):
    script = plan_script(seed)
    spoilt, what = plan_damage(seed, archive, args.damaged)
    folder = os.path.join(root, f"run-{seed}")
    os.makedirs(folder)
    home = os.path.join(folder, "home")
    os.makedirs(home)
    dat = os.path.join(home, "kwz_Nomiga.dat")
    if spoilt is None:
        os.symlink(os.path.abspath(args.archive), dat)
    else:
        with open(dat, "wb") as f:
            f.write(spoilt)
    with open(os.path.join(folder, "script.txt"), "w", encoding="utf-8") as f:
        f.write(script.text())
    with open(os.path.join(folder, "damage.txt"), "w", encoding="utf-8") as f:
        f.write("".join(line + "\n" for line in what) or "none\n")

    env = dict(os.environ)
    env["HOME"] = folder
    env["XDG_DATA_HOME"] = os.path.join(folder, "xdg")
    env["APPDATA"] = os.path.join(folder, "appdata")
    cmd = [args.orvanta, "--headless", "--home", home, "--script", "script.txt", "--trace", "trace.jsonl"]
    if script.screen:
        cmd += ["--screen", script.screen]
    if args.module:
        cmd += ["--module", args.module]
    started = time.monotonic()
    timed_out = False
    try:
        proc = subprocess.run(cmd, cwd=folder, env=env, capture_output=True, timeout=args.timeout)
        status, stdout, stderr = proc.returncode, proc.stdout, proc.stderr
    except subprocess.TimeoutExpired as e:
        timed_out, status = True, None
        stdout, stderr = e.stdout or b"", e.stderr or b""
    seconds = time.monotonic() - started
    stdout = stdout.decode("utf-8", "replace")
    stderr = stderr.decode("utf-8", "replace")
    with open(os.path.join(folder, "stderr.txt"), "w", encoding="utf-8") as f:
        f.write(stderr)
    with open(os.path.join(folder, "stdout.txt"), "w", encoding="utf-8") as f:
        f.write(stdout)
    outcome = check_run(script, folder, status if status is not None else 0, stdout, stderr, timed_out,
                        args.timeout)
    outcome.seed, outcome.seconds, outcome.damage, outcome.folder = seed, seconds, what, folder
    outcome.status = "timeout" if timed_out else status
    outcome.screen = script.screen
    if not outcome.faults and not args.keep:
        shutil.rmtree(folder, ignore_errors=True)
    return outcome


def main(argv=None):
    here = os.path.dirname(os.path.abspath(__file__))
    p = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    p.add_argument("--orvanta", required=True, help="the host program")
    p.add_argument("--module", help="the module library (default: the one beside the host)")
    p.add_argument("--archive", help="the sample archive (default: kwz_Nomiga.dat beside the host)")
    p.add_argument("--seed", type=int, help="seed of the first run; runs use seed, seed+1, ... (default: random)")
    p.add_argument("--trainings", type=int, default=20, help="plan runs until this many trainings (default 20)")
    p.add_argument("--runs", type=int, help="exactly this many runs instead")
    p.add_argument("--jobs", type=int, default=4, help="runs at a time (default 4)")
    p.add_argument("--timeout", type=float, default=300, help="seconds a run may take before it counts as a hang")
    p.add_argument("--damaged", type=float, default=0.5, help="share of runs on a damaged archive (default 0.5)")
    p.add_argument("--work", help="folder for the runs (default: a new temporary folder)")
    p.add_argument("--keep", action="store_true", help="keep every run's folder, not only the failing ones")
    args = p.parse_args(argv)

    args.orvanta = os.path.abspath(args.orvanta)
    if not args.archive:
        args.archive = os.path.join(os.path.dirname(args.orvanta), "kwz_Nomiga.dat")
    if not os.path.exists(args.orvanta) or not os.path.exists(args.archive):
        print(f"soak: need the host {args.orvanta} and the archive {args.archive}", file=sys.stderr)
        return 2
    seed = args.seed if args.seed is not None else random.SystemRandom().randrange(1, 2**31)
    archive = Archive(args.archive)

    # The runs follow from the seed alone: as many as plan the trainings asked for, and more
    # (with the next seeds) while runs cut short leave the count of trainings started below it.
    def plan(first, trainings):
        seeds, planned = [], 0
        while planned < trainings:
            seeds.append(first + len(seeds))
            planned += len(plan_script(seeds[-1]).trainings)
        return seeds

    seeds = [seed + i for i in range(args.runs)] if args.runs is not None else plan(seed, args.trainings)

    root = args.work or tempfile.mkdtemp(prefix="kwz-soak-")
    os.makedirs(root, exist_ok=True)
    here_rel = os.path.relpath(os.path.join(here, "soak.py"))
    print(f"soak: {len(seeds)} runs from seed {seed}, {args.jobs} at a time, in {root}", flush=True)
    began = time.monotonic()
    outcomes = []
    with ThreadPoolExecutor(max_workers=args.jobs) as pool:
        while seeds:
            futures = [pool.submit(run_one, s, args, archive, root) for s in seeds]
            for f in as_completed(futures):
                o = f.result()
                outcomes.append(o)
                if o.faults:
                    print(f"FAIL seed {o.seed} (exit {o.status}, {o.trainings} trainings, "
                          f"screen {o.screen or '1024x768'}, damage: "
                          f"{'; '.join(o.damage[:4]) or 'none'}{' ...' if len(o.damage) > 4 else ''})", flush=True)
                    for fault in o.faults:
                        print(f"    {fault}", flush=True)
                    print(f"    folder {o.folder}\n    rerun: {here_rel} --orvanta {args.orvanta} --seed {o.seed} "
                          "--runs 1 --keep", flush=True)
            short = args.trainings - sum(o.trainings for o in outcomes)
            seeds = plan(max(seeds) + 1, short) if args.runs is None and short > 0 else []
    elapsed = time.monotonic() - began

    failed = [o for o in outcomes if o.faults]
    trainings = sum(o.trainings for o in outcomes)
    damaged = sum(1 for o in outcomes if o.damage)
    cut_short = sum(1 for o in outcomes if o.refused_click)
    notes = {}
    for o in sorted(outcomes, key=lambda o: o.seed):
        for kind, text in o.notes:
            notes.setdefault(kind, []).append(f"seed {o.seed}: {text}")
    statuses = {}
    for o in outcomes:
        statuses[o.status] = statuses.get(o.status, 0) + 1
    print(f"soak: {len(outcomes)} runs ({damaged} on damaged archives), {trainings} trainings, "
          f"{elapsed:.0f} s, {len(failed)} failing runs; "
          f"exit statuses {dict(sorted(statuses.items(), key=str))}; "
          f"{cut_short} runs cut short by a click that found no button; "
          f"{sum(o.page_compared for o in outcomes)} settings pages compared with their rules", flush=True)
    records = [r for o in outcomes for r in o.records]
    high = sum(1 for r in records if r["Total"] and max(r["LevelStart"], r["LevelStop"]) > 17)
    print(f"soak: what the trainings did: {sum(r['Total'] for r in records)} tasks "
          f"({sum(r['Correct'] for r in records)} correct, {sum(r['TimeExp'] for r in records)} timed out), "
          f"{sum(r['Pauses'] for r in records)} pauses, {sum(r['Presentations'] for r in records)} presentations; "
          f"{sum(1 for r in records if r['Total'] == 0)} trainings without a task, "
          f"{sum(1 for r in records if not r['UsrBreak'])} ended by themselves, "
          f"{high} reached level 18 or more; "
          f"{sum(1 for o in outcomes if o.load_failed)} runs where the module could not load its content",
          flush=True)
    for kind, texts in sorted(notes.items()):
        print(f"soak: {len(texts)} runs cut short, {kind}; for instance", flush=True)
        for text in texts[:3]:
            print(f"    {text}", flush=True)
    if not failed and not args.keep and not args.work:
        shutil.rmtree(root, ignore_errors=True)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
