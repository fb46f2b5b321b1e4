#!/usr/bin/env python3
"""Checks a built kwz_Nomiga.dat against the scenario it holds.

    check_archive.py ARCHIVE MANIFEST

Fails when the archive's directory is not what the builder listed, when a name the module
looks up or plays for the scenario is missing, or when a picture, bitmap, recording or the
scenario text does not decode. Reads the archive by its own small parser, independent of the
C++ reader that test_sample_archive exercises.
"""

import concurrent.futures
import io
import os
import struct
import subprocess
import sys
import wave

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools", "sample"))

import scenario  # noqa: E402


def read_archive(path):
    with open(path, "rb") as f:
        data = f.read()
    (count,) = struct.unpack_from("<i", data, 0)
    entries, pos = {}, 4
    for _ in range(count):
        end = data.index(b"\0", pos + 4)
        name = data[pos + 4:end].decode("cp1250")
        offset, size, kind = struct.unpack_from("<IiI", data, end + 1)
        if offset + size > len(data) or size < 0:
            raise ValueError(f"{name}: data range past the end of the archive")
        if name.lower() in entries:
            raise ValueError(f"{name}: two entries equal after lower-casing")
        entries[name.lower()] = (name, kind & 0xFF, data[offset:offset + size])
        pos = end + 13          # the entry took 4 + name + 1 + 12 bytes
    if pos > 262144:
        raise ValueError("directory larger than 256 KiB")
    return entries


def check_wav(data):
    if data[:4] != b"RIFF" or data[8:12] != b"WAVE":
        return "not a RIFF wave"
    with wave.open(io.BytesIO(data)) as w:
        if w.getcomptype() != "NONE" or w.getsampwidth() != 2 or w.getnchannels() != 1:
            return "not 16-bit mono PCM"
        if w.getnframes() == 0 or len(w.readframes(w.getnframes())) != 2 * w.getnframes():
            return "no samples"
    if struct.unpack_from("<I", data, 4)[0] != len(data) - 8:
        return "RIFF size does not match"
    return None


def check_bmp(data):
    if data[:2] != b"BM" or len(data) < 54:
        return "not a Windows bitmap"
    size, = struct.unpack_from("<I", data, 2)
    bits_at, = struct.unpack_from("<I", data, 10)
    width, height, planes, bpp, compression = struct.unpack_from("<iiHHI", data, 18)
    if size != len(data) or bpp != 24 or compression != 0 or width <= 0 or height == 0:
        return f"not an uncompressed 24-bit bitmap (bpp {bpp}, compression {compression})"
    stride = (width * 3 + 3) & ~3
    if bits_at + stride * abs(height) > len(data):
        return "pixel rows cut short"
    return None


def check_jpeg(data):
    if data[:2] != b"\xff\xd8":
        return "not a JPEG"
    r = subprocess.run(["convert", "-regard-warnings", "jpeg:-", "-format", "%wx%h", "info:"],
                       input=data, capture_output=True)
    if r.returncode:
        return "does not decode: " + r.stderr.decode("utf-8", "replace").strip()
    if r.stdout.decode() != "640x480":
        return f"size {r.stdout.decode()}, expected 640x480"
    return None


def main():
    archive, manifest = sys.argv[1], sys.argv[2]
    faults = []
    entries = read_archive(archive)
    with open(manifest, encoding="utf-8") as f:
        listed = {line.rstrip("\n").lower() for line in f if line.strip()}
    if set(entries) != listed:
        faults += [f"in the archive, not listed: {n}" for n in sorted(set(entries) - listed)]
        faults += [f"listed, not in the archive: {n}" for n in sorted(listed - set(entries))]

    text = entries.get("kwz_nomiga.txt")
    if text is None:
        faults.append("no kwz_Nomiga.txt")
        blocks = []
    else:
        blocks = scenario.parse(text[2].decode("cp1250"))
        if len(blocks) != 44 or min(len(b) for b in blocks) < 8:
            faults.append(f"scenario has {len(blocks)} blocks of {[len(b) for b in blocks]} items")
    # What the missing-resources check and the training look up: every name must be there
    # (a name with an alternative counts when either is there).
    for b, block in enumerate(blocks):
        for item in block:
            for name, alt in scenario.looked_up(b, item):
                if name.lower() not in entries and (alt is None or alt.lower() not in entries):
                    faults.append(f"block {b} line {item.line}: missing {alt or name}")
            for name in scenario.played(b, item):
                if name.lower() not in entries:
                    faults.append(f"block {b} line {item.line}: missing recording {name}")
    for fixed in (scenario.INSTRUCTION, scenario.TIMEOUT, scenario.PING_GOOD, scenario.PING_BAD,
                  scenario.SPEAKER, *scenario.clock_tile_names()):
        if fixed.lower() not in entries:
            faults.append(f"missing {fixed}")

    checks = {".wav": check_wav, ".bmp": check_bmp, ".jpg": check_jpeg}
    types = {".wav": 3, ".bmp": 4, ".jpg": 2, ".txt": 1}
    jobs = []
    for key, (name, kind, data) in sorted(entries.items()):
        ext = os.path.splitext(key)[1]
        if types.get(ext) != kind:
            faults.append(f"{name}: type {kind}")
        if ext in checks:
            jobs.append((name, checks[ext], data))
    with concurrent.futures.ThreadPoolExecutor(8) as pool:
        for name, fault in pool.map(lambda j: (j[0], j[1](j[2])), jobs):
            if fault:
                faults.append(f"{name}: {fault}")

    counts = {e: sum(1 for k in entries if k.endswith(e)) for e in types}
    print(f"{archive}: {len(entries)} entries ({counts}), {os.path.getsize(archive)} bytes")
    for f in faults[:50]:
        print("FAULT", f)
    if len(faults) > 50:
        print(f"... and {len(faults) - 50} more faults")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
