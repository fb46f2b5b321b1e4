#!/usr/bin/env python3
"""The same sources give the same archive, byte for byte.

    reproducible.py SOURCE CONTENT ARCHIVE RESDAT

Makes afresh, without the cache, a spread of entries of every kind (every tenth name in
sorted order, plus the scenario, both tones, the speaker and both clock states of tile 0)
and compares them with the built content folder; then packs the content folder again and
compares the result with the built archive.
"""

import multiprocessing
import os
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools", "sample"))

import build_content  # noqa: E402


def main():
    source, content, archive, resdat = sys.argv[1:5]
    entries, _ = build_content.plan(source)
    always = {"kwz_Nomiga.txt", "_ping_dobrze.wav", "_ping_zle.wav", "std\\_głośnik.bmp",
              "std\\clock_0_00.bmp", "std\\clock_0_3C.bmp"}
    sample = [e for i, e in enumerate(entries) if i % 10 == 0 or e[0] in always]
    with multiprocessing.Pool(min(8, os.cpu_count() or 1)) as pool:
        made = pool.starmap(build_content.make, [(kind, arg) for _, kind, arg in sample])
    faults = []
    for (name, _, _), data in zip(sample, made):
        with open(build_content.entry_path(content, name), "rb") as f:
            if f.read() != data:
                faults.append(f"{name}: made again, the bytes differ")
    with tempfile.TemporaryDirectory() as tmp:
        again = os.path.join(tmp, "again.dat")
        # KWZ_RUNNER: the Windows build's resdat.exe runs under wine (words separated by "|").
        runner = [w for w in os.environ.get("KWZ_RUNNER", "").split("|") if w]
        subprocess.run(runner + [resdat, "pack", again, content], check=True, capture_output=True)
        with open(again, "rb") as a, open(archive, "rb") as b:
            if a.read() != b.read():
                faults.append("packing the content folder again gives a different archive")
    print(f"made {len(sample)} of {len(entries)} entries again; packed {content} again")
    for f in faults:
        print("FAULT", f)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
