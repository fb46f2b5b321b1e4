#!/usr/bin/env python3
"""Checks that the module library exports exactly its entry points and form pointers.

    check_exports.py LIBRARY                     a shared object (Linux)
    check_exports.py --objdump OBJDUMP LIBRARY   a Windows DLL

Lists the dynamic symbols the library defines (nm -D --defined-only; for a DLL its export
table, read with objdump -p, each name a function when its address lies in the code section,
else data) and fails on any missing or extra name: the statically linked platform library and
the C++ runtime stay hidden, and on Windows every name is undecorated.
"""

import re
import subprocess
import sys

EXPECTED = {
    "InitializeScriptForms": "T", "ShowExerForm": "T", "GetExerFormAddress": "T",
    "GetPropFormAddress": "T", "GetPanelAddress": "T", "FinalizeScriptForms": "T",
    "GetScriptInfo": "T", "SetCallbackFunction": "T",
    "_NomigaPanelForm": "data", "_NomigaFormMain": "data",
}


def elf_symbols(library):
    out = subprocess.run(["nm", "-D", "--defined-only", library], check=True,
                         capture_output=True, text=True).stdout
    found = {}
    for line in out.splitlines():
        parts = line.split()
        if len(parts) >= 3:
            found[parts[2]] = parts[1]
    return found


def pe_symbols(objdump, library):
    """The export table of a DLL: name -> "T" (in the code section) or "D"."""
    out = subprocess.run([objdump, "-p", library], check=True, capture_output=True, text=True).stdout
    headers = subprocess.run([objdump, "-h", library], check=True, capture_output=True,
                             text=True).stdout
    base = int(re.search(r"^ImageBase\s+([0-9a-fA-F]+)", out, re.M).group(1), 16)
    text = re.search(r"^\s*\d+\s+\.text\s+([0-9a-fA-F]+)\s+([0-9a-fA-F]+)", headers, re.M)
    text_start = int(text.group(2), 16) - base
    text_end = text_start + int(text.group(1), 16)
    # "[   0] +base[   1] 87d0 Export RVA" lines give the addresses by ordinal, the
    # "[Ordinal/Name Pointer] Table" lines "[   0] Name" the names.
    rvas = {int(m.group(1)): int(m.group(2), 16) for m in
            re.finditer(r"^\s*\[\s*(\d+)\]\s+\+base\[\s*\d+\]\s+([0-9a-fA-F]+)\s+Export RVA", out, re.M)}
    names = out.split("[Ordinal/Name Pointer] Table", 1)
    found = {}
    if len(names) == 2:
        for m in re.finditer(r"^\s*\[\s*(\d+)\]\s+(\S+)\s*$", names[1], re.M):
            rva = rvas.get(int(m.group(1)), -1)
            found[m.group(2)] = "T" if text_start <= rva < text_end else "D"
    return found


def main():
    if sys.argv[1] == "--objdump":
        found = pe_symbols(sys.argv[2], sys.argv[3])
    else:
        found = elf_symbols(sys.argv[1])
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
