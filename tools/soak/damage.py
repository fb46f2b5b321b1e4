"""Randomly damaged copies of a resource archive: bytes flipped, zeroed or overwritten in the
directory, in the scenario text and in media entries, entry fields bent, the file cut short.

The archive starts with a signed 32-bit entry count and the directory entries back to back:
4 bytes not interpreted, the NUL-terminated name, then the data offset, the data size and the
type, each 32-bit little-endian.
"""

import struct
from dataclasses import dataclass


@dataclass
class Entry:
    name: str
    at: int       # where the entry starts in the directory
    fields: int   # where its offset, size and type fields start
    offset: int
    size: int


def read_directory(data):
    """The entries of an intact archive, and where the directory ends."""
    count = struct.unpack_from("<i", data, 0)[0]
    p, entries = 4, []
    for _ in range(count):
        z = data.index(0, p + 4)
        name = data[p + 4:z].decode("cp1250", "replace")
        offset, size, _ = struct.unpack_from("<Iii", data, z + 1)
        entries.append(Entry(name, p, z + 1, offset, size))
        p = z + 13
    return entries, p


class Archive:
    """The intact archive, read once, from which damaged copies are made."""

    def __init__(self, path):
        with open(path, "rb") as f:
            self.data = f.read()
        self.entries, self.directory_end = read_directory(self.data)
        self.scenario = next(e for e in self.entries if e.name.lower() == "kwz_nomiga.txt")
        self.media = [e for e in self.entries if e.name.lower().endswith((".jpg", ".jpeg", ".wav", ".bmp"))]
        # What a training is likely to meet: the bar's and the clock's bitmaps, the feedback
        # sounds, and the pictures and recordings of the first blocks (where most trainings
        # start).
        self.likely = [e for e in self.media if e.name.lower().endswith(".bmp") or e.name.startswith("_")
                       or "\\" not in e.name]
        words = set()
        text = self.data[self.scenario.offset:self.scenario.offset + self.scenario.size].decode("cp1250", "replace")
        blocks = 0
        for line in text.splitlines():
            if line.startswith(("POZIOM", "ZESTAWY")):
                blocks += 1
            elif blocks <= 3:
                words.update(w.lower() for w in line.replace("|", " ").replace("_", " ").split())
        for e in self.media:
            base = e.name.rsplit("\\", 1)[-1].rsplit(".", 1)[0].lower()
            if base in words or base.replace("_", " ") in words:
                self.likely.append(e)


def _spoil(rng, buf, start, length, what):
    end = min(len(buf), start + max(1, length))
    if what == "flip":
        for i in range(start, end):
            buf[i] ^= 1 << rng.randrange(8) if rng.random() < 0.7 else rng.randrange(1, 256)
    elif what == "zero":
        buf[start:end] = bytes(end - start)
    elif what == "ff":
        buf[start:end] = b"\xff" * (end - start)
    else:
        buf[start:end] = bytes(rng.randrange(256) for _ in range(end - start))


# Text that the scenario loader has to cope with: separators, numbers, markers, long tokens.
_SCENARIO_JUNK = [b";", b";;;;", b"\r\n", b"\n\n\n", b"POZIOM", b"ZESTAWY", b"#", b"##", b"_", b"...", b"\x00",
                  b"-1", b"99999999999", b"w:\\", b"v:\\", b"fot\\", b".jpg", b".wav", b"\xb9\xea\xf3\xbf\x9f",
                  b"a" * 300, b" " * 50, b"\t"]


def _spoil_scenario(rng, buf, e):
    if e.size <= 0:
        return "scenario text empty"
    start = e.offset + rng.randrange(e.size)
    what = rng.choice(["flip", "zero", "random", "junk", "junk", "cut"])
    if what == "junk":
        junk = b"".join(rng.choice(_SCENARIO_JUNK) for _ in range(rng.randint(1, 8)))
        junk = junk[:max(0, e.offset + e.size - start)]
        buf[start:start + len(junk)] = junk
        return f"scenario junk {len(junk)} bytes at +{start - e.offset}"
    if what == "cut":
        # The rest of the text becomes zeros: the text ends early in a line.
        buf[start:e.offset + e.size] = bytes(e.offset + e.size - start)
        return f"scenario zeroed from +{start - e.offset}"
    length = rng.choice([1, 1, 2, 4, rng.randint(5, 64), rng.randint(65, 2000)])
    length = min(length, e.offset + e.size - start)
    _spoil(rng, buf, start, length, what)
    return f"scenario {what} {length} bytes at +{start - e.offset}"


def _spoil_media(rng, buf, e):
    if e.size <= 0:
        return f"{e.name} empty"
    # The headers are where a decoder goes wrong: mostly the first bytes.
    if rng.random() < 0.6:
        start = e.offset + rng.randrange(min(e.size, 128))
    else:
        start = e.offset + rng.randrange(e.size)
    what = rng.choice(["flip", "zero", "ff", "random"])
    length = min(rng.choice([1, 2, 4, 8, rng.randint(9, 256), rng.randint(257, 8192)]), e.offset + e.size - start)
    _spoil(rng, buf, start, length, what)
    return f"{e.name} {what} {length} bytes at +{start - e.offset}"


def _spoil_fields(rng, buf, e, file_size):
    which = rng.choice(["offset", "size", "type", "terminator"])
    if which == "terminator":
        # The name runs on into the fields.
        buf[e.fields - 1] = rng.choice([0x41, 0x5c, 0xff])
        return f"{e.name} name terminator overwritten"
    pos = e.fields + {"offset": 0, "size": 4, "type": 8}[which]
    value = rng.choice([0, 1, -1, 2**31 - 1, -2**31, file_size, file_size - 1, file_size + 1,
                        rng.randrange(2**32) - 2**31])
    struct.pack_into("<i", buf, pos, value)
    return f"{e.name} {which} := {value}"


def damage(rng, archive):
    """A damaged copy of the archive (bytes) and a short description of what was done."""
    buf = bytearray(archive.data)
    done = []
    kinds = [rng.choice(["directory", "directory", "fields", "scenario", "scenario", "scenario", "media",
                         "media", "media", "truncate", "count"]) for _ in range(rng.choice([1, 1, 1, 2, 2, 3, 4]))]
    # Cutting the file comes last, so that every other change finds its bytes.
    kinds.sort(key=lambda k: k == "truncate")
    for kind in kinds:
        if kind == "directory":
            start = rng.randrange(archive.directory_end)
            length = rng.choice([1, 1, 2, 4, rng.randint(5, 64), rng.randint(65, 4096)])
            what = rng.choice(["flip", "zero", "ff", "random"])
            _spoil(rng, buf, start, length, what)
            done.append(f"directory {what} {length} bytes at {start}")
        elif kind == "fields":
            done.append(_spoil_fields(rng, buf, rng.choice(archive.entries), len(buf)))
        elif kind == "scenario":
            done.append(_spoil_scenario(rng, buf, archive.scenario))
        elif kind == "media":
            for _ in range(rng.choice([1, 1, 3, 10, 50, 300])):
                pool = archive.likely if rng.random() < 0.7 else archive.media
                done.append(_spoil_media(rng, buf, rng.choice(pool)))
        elif kind == "count":
            value = rng.choice([0, -1, 1, 2**31 - 1, -2**31, len(archive.entries) + 1, len(archive.entries) - 1,
                                100000])
            struct.pack_into("<i", buf, 0, value)
            done.append(f"entry count := {value}")
        else:
            where = rng.choice(["directory", "anywhere", "anywhere"])
            cut = rng.randrange(archive.directory_end if where == "directory" else len(buf))
            del buf[cut:]
            done.append(f"cut at {cut}")
    return bytes(buf), done
