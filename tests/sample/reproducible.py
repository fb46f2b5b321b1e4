#!/usr/bin/env python3
"""The same sources give the same archive, byte for byte.

    reproducible.py SAMPLE SOURCE ARCHIVE NOMIGA_MATERIAL CACHE

Makes afresh, without the generators' cache, a spread of entries of every kind (every tenth
name in sorted order, plus the scenario, both tones, the speaker and both clock states of
tile 0) and compares them with the generated source folder; then builds the source folder
again with nomiga-material (its conversions from CACHE) and compares the result with the built
archive.
"""

import multiprocessing
import os
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools", "sample"))

import build_content  # noqa: E402


def main():
    sample, source, archive, material, cache = sys.argv[1:6]
    entries, _ = build_content.plan(sample)
    always = {"kwz_Nomiga.txt", "_ping_dobrze.wav", "_ping_zle.wav", "std\\_głośnik.bmp",
              "std\\clock_0_00.bmp", "std\\clock_0_3C.bmp"}
    spread = [e for i, e in enumerate(entries) if (i % 10 == 0 or e[0] in always) and e[1] != "text"]
    with multiprocessing.Pool(min(8, os.cpu_count() or 1)) as pool:
        made = pool.starmap(build_content.make, [(kind, arg) for _, kind, arg in spread])
    faults = []
    for (name, _, _), data in zip(spread, made):
        path = build_content.source_path(source, name)
        if not os.path.exists(path):
            # A declension recording that is also a plain one is in the folder once.
            continue
        with open(path, "rb") as f:
            if f.read() != data:
                faults.append(f"{name}: made again, the bytes differ")
    with tempfile.TemporaryDirectory() as tmp:
        again = os.path.join(tmp, "again.dat")
        subprocess.run([material, "build", source, again, "--cache", cache, "--base", ""],
                       check=True, capture_output=True)
        with open(again, "rb") as a, open(archive, "rb") as b:
            if a.read() != b.read():
                faults.append("building the source folder again gives a different archive")
    print(f"made {len(spread)} of {len(entries)} entries again; built {source} again")
    for f in faults:
        print("FAULT", f)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
