#!/usr/bin/env python3
"""Times a command as a whole process: RUNS runs on one processor (PIN, default 0), each run's
wall-clock seconds and peak memory (the child's maximum resident set), then the median of each.

    bench/median_time.py RUNS COMMAND [ARGS...]
"""
import os
import statistics
import subprocess
import sys
import time


def main():
    runs, command = int(sys.argv[1]), sys.argv[2:]
    pin = int(os.environ.get("PIN", "0"))
    walls, peaks = [], []
    for i in range(runs):
        start = time.perf_counter()
        child = subprocess.Popen(command, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                                 preexec_fn=lambda: os.sched_setaffinity(0, {pin}))
        _, status, usage = os.wait4(child.pid, 0)
        wall = time.perf_counter() - start
        if os.waitstatus_to_exitcode(status) != 0:
            sys.exit(f"run {i + 1}: the command failed ({os.waitstatus_to_exitcode(status)})")
        walls.append(wall)
        peaks.append(usage.ru_maxrss / 1024)
        print(f"run {i + 1}: {wall:.3f} s, {usage.ru_utime + usage.ru_stime:.3f} s of processor time, "
              f"{peaks[-1]:.0f} MiB peak")
    print(f"median of {runs}: {statistics.median(walls):.3f} s wall, {statistics.median(peaks):.0f} MiB peak")


if __name__ == "__main__":
    main()
