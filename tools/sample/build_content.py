#!/usr/bin/env python3
"""Makes the sample's source folder: the scenario, pictures, recordings, bitmaps.

    build_content.py --source sample/ --out DIR [--cache DIR] [--jobs N] [--manifest FILE]

The scenario sample/kwz_Nomiga.txt (UTF-8) is checked and copied to DIR, and every entry the
module will look up for it is generated into DIR in the folder format that `nomiga-material
build` reads, which then makes kwz_Nomiga.dat of it as of any therapist's folder:
  zdjęcia/<picture>.jpg           photographs (emoji of sample/pictures.tsv, or colour fields)
  nagrania/<words>.wav            recorded names, phrases, association words, the declension
                                  blocks' recordings, the instruction, time-out and verdict sounds
  std/clock_T_XX.bmp, std/_głośnik.bmp   the clock tiles and the speaker icon.
Entries are generated in parallel and kept in a cache keyed by what they are made from, so a
second build (or a second build folder) only copies them. The same sources give the same bytes.
"""

import argparse
import hashlib
import json
import multiprocessing
import os
import shutil
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import media      # noqa: E402
import scenario   # noqa: E402

SCENARIO = "kwz_Nomiga.txt"
PICTURES = "pictures.tsv"
FORBIDDEN_IN_NAMES = '\\/:*?"<>|'


class BuildError(Exception):
    pass


def read_pictures(path):
    drawings = {}
    with open(path, encoding="utf-8") as f:
        for n, line in enumerate(f, 1):
            line = line.rstrip("\n")
            if not line.strip() or line.startswith("#"):
                continue
            try:
                name, drawing = line.split("\t")
            except ValueError:
                raise BuildError(f"{path}:{n}: expected NAME<TAB>DRAWING")
            if name in drawings:
                raise BuildError(f"{path}:{n}: {name} given twice")
            drawings[name] = drawing
    return drawings


def check_scenario(text, blocks, drawings):
    """Refuses a scenario that the module would read differently from what was meant."""
    errors = []
    for n, line in enumerate(text.split("\n"), 1):
        try:
            line.encode("cp1250")
        except UnicodeEncodeError as e:
            errors.append(f"line {n}: {line[e.start]!r} has no Windows-1250 code")
        toks = line.split()
        if len(toks) > scenario.MAX_TOKENS:
            errors.append(f"line {n}: more than {scenario.MAX_TOKENS} tokens")
        errors += [f"line {n}: token {t} is longer than 39 characters" for t in toks if len(t) > 39]
    if len(blocks) != scenario.BLOCK_COUNT:
        errors.append(f"{len(blocks)} blocks, expected {scenario.BLOCK_COUNT}")
    texts = {}
    for b, block in enumerate(blocks):
        if len(block) < 8:
            errors.append(f"block {b}: {len(block)} items, at least 8 wanted")
        fmt, kind = scenario.line_format(b), scenario.task_kind(b)
        for item in block:
            where = f"line {item.line} (block {b})"
            if len(item.names) != 1 or any(c in FORBIDDEN_IN_NAMES for c in item.names[0]):
                errors.append(f"{where}: needs one name without {FORBIDDEN_IN_NAMES}")
            if fmt in (scenario.NAMING, scenario.DECLENSION) and not item.phrases:
                errors.append(f"{where}: no phrase")
            if fmt in (scenario.TEXT, scenario.PREFIXED):
                if len(item.texts) != 1:
                    errors.append(f"{where}: needs exactly one association text")
                for t in item.texts:
                    if "#" in t or t in texts:
                        errors.append(f"{where}: text {t} repeats line {texts.get(t)}; "
                                      "keep association texts unique")
                    texts.setdefault(t, item.line)
            if fmt == scenario.DECLENSION:
                if "(" not in text.split("\n")[item.line - 1]:
                    errors.append(f"{where}: declension line without (picture)")
                if not 1 <= item.parts <= 3:
                    errors.append(f"{where}: 1 to 3 phrases, so that the joined phrase is played")
            if kind in (2, 3):
                for r in item.recordings[:2]:
                    if len(r) > 32:
                        errors.append(f"{where}: {r} is longer than the 32 characters "
                                      "the association recording keeps")
            picture = item.picture[3:-4]
            drawing = drawings.get(picture)
            if drawing is None:
                errors.append(f"{where}: no drawing for picture {picture} in {PICTURES}")
            elif picture in scenario.COLOURS:
                rgb = "#%02x%02x%02x" % scenario.COLOURS[picture]
                if drawing.lower() != rgb:
                    errors.append(f"{where}: colour picture {picture} must be the field {rgb}")
    if errors:
        raise BuildError("the scenario has faults:\n  " + "\n  ".join(errors))


def plan(source):
    """Every entry of the archive: (name, generator, argument)."""
    with open(os.path.join(source, SCENARIO), encoding="utf-8") as f:
        text = f.read()
    drawings = read_pictures(os.path.join(source, PICTURES))
    blocks = scenario.parse(text)
    check_scenario(text, blocks, drawings)
    used = {item.picture[3:-4] for block in blocks for item in block}
    unused = sorted(set(drawings) - used)
    if unused:
        raise BuildError(f"{PICTURES} draws pictures no item shows: {', '.join(unused)}")

    entries = {}
    for name in sorted(scenario.required_entries(blocks)):
        key = name.lower()
        if key in entries:
            continue
        if name == SCENARIO:
            job = ("text", text)
        elif name.startswith("fot\\"):
            job = ("photo", drawings[name[4:-4]])
        elif name in (scenario.PING_GOOD, scenario.PING_BAD):
            job = ("tone", "good" if name == scenario.PING_GOOD else "bad")
        elif name == scenario.SPEAKER:
            job = ("speaker", "")
        elif name.startswith("std\\clock_"):
            tile, digits = name[10:-4].split("_")
            job = ("clock", [int(tile), int(digits, 16)])
        elif name.endswith(".wav"):
            words = scenario.speech_text(name)
            if name in (scenario.INSTRUCTION, scenario.TIMEOUT):
                words = words[0].upper() + words[1:] + "."
            job = ("speech", words)
        else:
            raise BuildError(f"no generator for {name}")
        entries[key] = (name, *job)
    return [entries[k] for k in sorted(entries)], blocks


def make(kind, arg):
    if kind == "text":
        return arg.encode("cp1250")
    if kind == "photo":
        return media.photo(arg)
    if kind == "speech":
        return media.speech(arg)
    if kind == "tone":
        return media.tone(arg)
    if kind == "clock":
        return media.clock_tile(*arg)
    if kind == "speaker":
        return media.speaker()
    raise ValueError(kind)


def generator_fingerprint():
    h = hashlib.sha256()
    for f in ("media.py",):
        with open(os.path.join(HERE, f), "rb") as fh:
            h.update(fh.read())
    h.update(media.tool_versions().encode())
    return h.hexdigest()


def cache_key(fingerprint, kind, arg):
    return hashlib.sha256(json.dumps([fingerprint, kind, arg], ensure_ascii=False).encode()).hexdigest()


def _generate(job):
    path, kind, arg = job
    data = make(kind, arg)
    tmp = f"{path}.{os.getpid()}.tmp"
    with open(tmp, "wb") as f:
        f.write(data)
    os.replace(tmp, path)     # atomic: builds sharing a cache never see half a file
    return path


def entry_path(root, name):
    return os.path.join(root, *name.split("\\"))


DECLENSION = "wav\\_odmiana_rzeczownikow\\"


def source_path(root, name):
    """Where the source folder holds the file of an entry, named as a therapist would name it."""
    if name == SCENARIO:
        return os.path.join(root, name)
    if name.startswith("fot\\"):
        return os.path.join(root, "zdjęcia", name[4:])
    if name.startswith(DECLENSION):
        return os.path.join(root, "nagrania", name[len(DECLENSION):-4].replace("_", " ") + ".wav")
    if name.startswith("wav\\"):
        return os.path.join(root, "nagrania", name[4:])
    if name.startswith("std\\"):
        return os.path.join(root, "std", name[4:])
    return os.path.join(root, "nagrania", name)


def source_key(path):
    """The name by which nomiga-material matches a file: letter case and "_" set aside."""
    return os.path.splitext(os.path.basename(path))[0].lower().replace("_", " "), os.path.splitext(path)[1]


MODEL_FIELDS = ("picture", "names", "phrases", "gap_phrases", "texts", "recordings")


def write_model(path, blocks):
    """The items as this builder read them, one field a line: block, item, field, values (TABs)."""
    with open(path, "w", encoding="utf-8") as f:
        for b, block in enumerate(blocks):
            for i, item in enumerate(block):
                for field in MODEL_FIELDS:
                    value = getattr(item, field)
                    values = [value] if isinstance(value, str) else value
                    f.write("\t".join([str(b), str(i), field, *values]) + "\n")


def build(source, out, cache, jobs, manifest=None, log=print, model=None):
    started = time.monotonic()
    entries, blocks = plan(source)
    fingerprint = generator_fingerprint()
    # One cache folder per version of the generators; folders of older versions are dropped.
    version_dir = os.path.join(cache, fingerprint[:16])
    os.makedirs(version_dir, exist_ok=True)
    for old in os.listdir(cache):
        if old != fingerprint[:16] and len(old) == 16:
            shutil.rmtree(os.path.join(cache, old), ignore_errors=True)
    todo, cached = [], {}
    for name, kind, arg in entries:
        if kind == "text":
            continue
        path = os.path.join(version_dir, cache_key(fingerprint, kind, arg) + os.path.splitext(name)[1])
        cached[name] = path
        if not os.path.exists(path):
            todo.append((path, kind, arg))
    log(f"sample content: {len(entries)} entries in {len(blocks)} blocks, "
        f"{len(entries) - 1 - len(todo)} cached, {len(todo)} to make with {jobs} jobs")
    if todo:
        step = max(1, len(todo) // 10)
        with multiprocessing.Pool(jobs) as pool:
            for done, _ in enumerate(pool.imap_unordered(_generate, todo, chunksize=4), 1):
                if done % step == 0 or done == len(todo):
                    log(f"sample content: made {done}/{len(todo)}")

    staging = out + ".new"
    shutil.rmtree(staging, ignore_errors=True)
    written = set()
    for name, kind, arg in entries:
        dest = source_path(staging, name)
        key = source_key(dest)
        if key in written:
            continue   # a declension recording that is also a plain one: the same words
        written.add(key)
        os.makedirs(os.path.dirname(dest), exist_ok=True)
        if kind == "text":
            with open(dest, "w", encoding="utf-8") as f:
                f.write(arg)
        else:
            shutil.copyfile(cached[name], dest)
    shutil.rmtree(out, ignore_errors=True)
    os.replace(staging, out)
    if manifest:
        with open(manifest, "w", encoding="utf-8") as f:
            f.writelines(name + "\n" for name, _, _ in entries)
    if model:
        write_model(model, blocks)
    log(f"sample content: {out} ready in {time.monotonic() - started:.1f} s")
    return entries


def main():
    p = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    p.add_argument("--source", required=True, help="folder with kwz_Nomiga.txt and pictures.tsv")
    p.add_argument("--out", required=True, help="source folder to (re)create")
    p.add_argument("--cache", help="folder of generated entries shared between builds")
    p.add_argument("--jobs", type=int, default=0, help="parallel jobs (default: cores, at most 8)")
    p.add_argument("--manifest", help="write the entry names, one a line, to this file")
    p.add_argument("--model", help="write the items as read from the scenario to this file")
    p.add_argument("--stamp", help="touch this file when done")
    a = p.parse_args()
    jobs = a.jobs or min(8, os.cpu_count() or 1)
    cache = a.cache or os.path.join(os.path.dirname(os.path.abspath(a.out)), "sample-cache")
    try:
        build(a.source, a.out, cache, jobs, a.manifest, log=lambda m: print(m, flush=True),
              model=a.model)
    except BuildError as e:
        print(f"sample content: {e}", file=sys.stderr)
        return 1
    if a.stamp:
        with open(a.stamp, "w") as f:
            f.write("")
    return 0


if __name__ == "__main__":
    sys.exit(main())
