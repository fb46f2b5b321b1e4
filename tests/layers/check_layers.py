#!/usr/bin/env python3
"""Checks the layering of the sources: every "folder/..." include of a layer's file must name a
folder that layer may use. The map below is the drawing of docs/ARCHITECTURE.md ("Layers and
folders"); the two change together.

    module/ -> training/ -> widgets/, settings/, content/ -> resdat/, log/ -> platform/

Each layer may include its own folder and the layers below it, with these limits:
  - module/abi.h, the plain C header of the records shared with hosts, is the module's one leaf
    header: any layer may include it, and no other header of module/;
  - content/ uses only platform/text and platform/sys of the platform (it sees the settings page
    through its own CSettingsPage, which settings/ implements), and settings/ may use content/
    (the settings record it fills); widgets/ and content/ do not see each other or settings/;
  - inside platform/, text/ is the lowest, sys/ uses only text/, and ui/, render/, backend/ and
    sound/ use one another (the painter draws the controls, the controls paint with the raster);
  - host/ sees the module only as any host does: module/abi.h and the platform; tools/ are
    programs on the module's layers, without the module's entry points or the host; the
    control gallery (tools/gallery) sets the platform up as the tests do, with
    tests/support/InstalledUi.h, a header of the platform alone.
The tests, benchmarks and fuzz targets reach into whatever they test and are not checked.

    check_layers.py [SOURCE_ROOT]

Exit status 0 when every include is allowed; 1 naming each file, line and include that is not
(or a folder of sources the map does not know, or a layer without sources).
"""

import os
import re
import sys

PLATFORM_LOW = {"platform/text", "platform/sys"}
PLATFORM = PLATFORM_LOW | {"platform/ui", "platform/render", "platform/backend", "platform/sound"}
ABI = "module/abi.h"
INSTALLED_UI = "tests/support/InstalledUi.h"

# What each layer may include, besides its own folder.
ALLOWED = {
    "platform/text": set(),
    "platform/sys": {"platform/text"},
    "platform/ui": PLATFORM,
    "platform/render": PLATFORM,
    "platform/backend": PLATFORM,
    "platform/sound": PLATFORM,
    "log": PLATFORM_LOW,
    "resdat": PLATFORM,
    "content": {"resdat", "log", ABI} | PLATFORM_LOW,
    "settings": {"content", "resdat", "log", ABI} | PLATFORM,
    "widgets": {"resdat", "log", ABI} | PLATFORM,
    "training": {"widgets", "settings", "content", "resdat", "log", ABI} | PLATFORM,
    "module": {"training", "widgets", "settings", "content", "resdat", "log"} | PLATFORM,
    "host": {ABI} | PLATFORM,
    "tools": {"training", "widgets", "settings", "content", "resdat", "log", ABI} | PLATFORM,
    "tools/gallery": {"training", "widgets", "settings", "content", "resdat", "log", ABI, INSTALLED_UI} | PLATFORM,
}
UNCHECKED = {"tests", "bench", "fuzz"}

SOURCE_SUFFIXES = (".c", ".cc", ".cpp", ".h", ".hpp")
INCLUDE = re.compile(r'^\s*#\s*include\s*["<]([^">]+)[">]')


def layer_of(path):
    """The map's key of a path below the source root (the longest that starts it), or None."""
    best = None
    for key in list(ALLOWED) + sorted(UNCHECKED):
        if path == key or path.startswith(key + "/"):
            if best is None or len(key) > len(best):
                best = key
    return best


def target_of(included, top_folders):
    """What an include names in the map's terms: module/abi.h itself, the layer of a project
    header, or None for a header from outside the project."""
    if included in (ABI, INSTALLED_UI):
        return included
    if included.split("/", 1)[0] not in top_folders or "/" not in included:
        return None
    return layer_of(included) or included.split("/", 1)[0]


def allowed_text(layer):
    names = sorted({layer} | ALLOWED[layer])
    return ", ".join(n if n.endswith(".h") else n + "/" for n in names)


def check(root):
    top_folders = {e for e in os.listdir(root) if os.path.isdir(os.path.join(root, e)) and not e.startswith(".")}
    faults = []
    files_per_layer = {layer: 0 for layer in ALLOWED}
    includes_checked = 0
    for folder in sorted(top_folders):
        for dirpath, dirnames, filenames in os.walk(os.path.join(root, folder)):
            # A build folder below the source root holds no sources of the project's own.
            if "CMakeCache.txt" in filenames:
                dirnames[:] = []
                continue
            dirnames[:] = sorted(d for d in dirnames if not d.startswith("."))
            for name in sorted(filenames):
                if not name.endswith(SOURCE_SUFFIXES):
                    continue
                path = os.path.relpath(os.path.join(dirpath, name), root).replace(os.sep, "/")
                layer = layer_of(path)
                if layer is None:
                    if folder.startswith("build"):  # a build folder not configured yet
                        continue
                    faults.append(f"{path}: a source in {folder}/, which the layer map does not know")
                    continue
                if layer in UNCHECKED:
                    continue
                files_per_layer[layer] += 1
                with open(os.path.join(root, path), encoding="utf-8", errors="replace") as f:
                    for number, line in enumerate(f, 1):
                        m = INCLUDE.match(line)
                        if not m:
                            continue
                        target = target_of(m.group(1), top_folders)
                        if target is None:
                            continue
                        includes_checked += 1
                        own = target == layer or (target == ABI and layer == "module")
                        if not own and target not in ALLOWED[layer]:
                            faults.append(f"{path}:{number}: includes {m.group(1)}, but {layer}/ may include only "
                                          f"{allowed_text(layer)}")
    for layer, count in files_per_layer.items():
        if count == 0:
            faults.append(f"{layer}/: no sources found (is {root} the source root?)")
    return faults, includes_checked, sum(files_per_layer.values())


def main(argv):
    root = argv[1] if len(argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
    root = os.path.abspath(root)
    faults, includes, files = check(root)
    for fault in faults:
        print(fault)
    if faults:
        print(f"check_layers: {len(faults)} departure(s) from the layers of docs/ARCHITECTURE.md")
        return 1
    print(f"check_layers: {includes} project includes in {files} sources of the layers, all allowed")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
