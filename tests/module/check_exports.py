#!/usr/bin/env python3
"""Checks that the module library exports exactly its entry points and form pointers.

    check_exports.py LIBRARY

Lists the dynamic symbols the library defines (nm -D --defined-only) and fails on any missing
or extra name: the statically linked platform library and the C++ runtime stay hidden.
"""

import subprocess
import sys

EXPECTED = {
    "InitializeScriptForms": "T", "ShowExerForm": "T", "GetExerFormAddress": "T",
    "GetPropFormAddress": "T", "GetPanelAddress": "T", "FinalizeScriptForms": "T",
    "GetScriptInfo": "T", "SetCallbackFunction": "T",
    "_NomigaPanelForm": "data", "_NomigaFormMain": "data",
}


def main():
    out = subprocess.run(["nm", "-D", "--defined-only", sys.argv[1]], check=True,
                         capture_output=True, text=True).stdout
    found = {}
    for line in out.splitlines():
        parts = line.split()
        if len(parts) >= 3:
            found[parts[2]] = parts[1]
    problems = []
    for name, kind in EXPECTED.items():
        if name not in found:
            problems.append(f"missing: {name}")
        elif kind == "T" and found[name] != "T":
            problems.append(f"{name} is not a function ({found[name]})")
        elif kind == "data" and found[name] not in ("B", "D"):
            problems.append(f"{name} is not data ({found[name]})")
    problems += [f"exported but not an entry point: {n} ({k})" for n, k in sorted(found.items())
                 if n not in EXPECTED]
    for p in problems:
        print(p)
    print(f"{len(found)} symbols defined, {len(problems)} problems")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
