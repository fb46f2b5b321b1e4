#!/usr/bin/env python3
"""Checks the layering of the sources. The map below is the drawing of docs/ARCHITECTURE.md
("Layers and folders"); the two change together.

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

Three things are checked in every layer's sources, in host/ and in tools/:
  1. Every include of a project header, resolved as the compiler finds it ("./training/x.h" and
     "platform/ui/../../training/x.h" are training/x.h), names a folder the layer may use, and
     is spelled from the source root.
  2. Every other include is a standard header or one of an outside library that the folder may
     use (OUTSIDE: SDL, libjpeg, libpng, FreeType, Windows, POSIX ...); a header of no library
     the map knows is a fault too, so that a new library gets its place here.
  3. The CMake link edges of the layers' libraries: what a library links, and what those pass on
     through PUBLIC or INTERFACE links, stays within what its folder may include; an outside
     library is linked only where its headers may be included.

    check_layers.py [SOURCE_ROOT]

Exit status 0 when everything is allowed; 1 naming each file, line and include or link that is
not (or a folder of sources the map does not know, or a layer without sources).
"""

import fnmatch
import os
import posixpath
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

# The outside libraries: their headers (a regular expression on the included name), their CMake
# targets (a regular expression on the linked name), and where they may be used: folders, or
# files (a name or a pattern, "host/*Win.cpp") where a folder keeps the library to a few of them.
OUTSIDE = {
    "SDL": (r"SDL2?/.*|SDL(_\w+)?\.h", r".*SDL2.*",
            {"platform/backend", "platform/sound"}),
    "libjpeg": (r"jpeglib\.h|jerror\.h|jconfig\.h|jmorecfg\.h", r"JPEG::JPEG|jpeg", {"platform/ui"}),
    "libpng": (r"png\.h|pngconf\.h", r"PNG::PNG|png", {"platform/backend"}),
    "FreeType": (r"ft2build\.h|freetype2?/.*", r"Freetype::Freetype|freetype", {"platform/render"}),
    "Windows": (r"windows\.h|mmsystem\.h|mmreg\.h|shellapi\.h|shlobj\.h|shlwapi\.h|knownfolders\.h|objbase\.h"
                r"|io\.h|direct\.h|process\.h|winbase\.h|winerror\.h|wincrypt\.h|dpapi\.h|bcrypt\.h",
                r"winmm|shell32|ole32|uuid|kernel32|user32|shlwapi|advapi32|crypt32|bcrypt|ws2_32|normaliz",
                {"platform/sys", "platform/sound", "host/DataFolders.cpp", "host/*Win.cpp"}),
    "POSIX": (r"unistd\.h|fcntl\.h|dlfcn\.h|dirent\.h|spawn\.h|poll\.h|pthread\.h|pwd\.h|grp\.h|termios\.h|libgen\.h"
              r"|glob\.h|netdb\.h|sched\.h|sys/.*|arpa/.*|netinet/.*",
              r"dl|pthread|rt|Threads::Threads", {"platform/sys", "platform/backend", "host", "tools/material"}),
    "SQLite": (r"sqlite3\.h", r"(?i).*sqlite.*", {"host"}),
    "libpq": (r"libpq-fe\.h|postgresql/.*|libpq/.*|pg_config.*\.h", r"(?i).*(postgres|libpq|\bpq\b).*", {"host"}),
    "Opus/Ogg": (r"opus/.*|opus\.h|opusenc\.h|opusfile\.h|ogg/.*", r"(?i).*(opus|ogg).*",
                 {"platform/sound", "host"}),
    "nlohmann-json": (r"nlohmann/.*", r"nlohmann_json::nlohmann_json", {"host"}),
    "the C++ runtime": (r"cxxabi\.h", r"^$", {"platform/ui"}),
    "X11": (r"X11/.*", r"X11::\w+|X11", {"platform/backend"}),
    "libebur128": (r"ebur128\.h", r"(?i).*ebur128.*", {"tools/material"}),
    "libunistring": (r"uni(norm|str|case|conv|ctype|width|name|types|stdio|lbrk|wbrk|gbrk)\.h", r"(?i).*unistring.*",
                     {"tools/material", "host"}),
}

STANDARD = set("""
algorithm any array atomic barrier bit bitset cassert cctype cerrno cfenv cfloat charconv chrono
cinttypes climits clocale cmath codecvt compare complex concepts condition_variable coroutine
csetjmp csignal cstdarg cstddef cstdint cstdio cstdlib cstring ctime cuchar cwchar cwctype deque
exception execution filesystem format forward_list fstream functional future initializer_list
iomanip ios iosfwd iostream istream iterator latch limits list locale map memory memory_resource
mutex new numbers numeric optional ostream queue random ranges ratio regex scoped_allocator
semaphore set shared_mutex source_location span sstream stack stdexcept stop_token streambuf
string string_view syncstream system_error thread tuple type_traits typeindex typeinfo
unordered_map unordered_set utility valarray variant vector version
assert.h ctype.h errno.h float.h inttypes.h limits.h locale.h math.h setjmp.h signal.h stdarg.h
stdbool.h stddef.h stdint.h stdio.h stdlib.h string.h time.h uchar.h wchar.h wctype.h
""".split())

SOURCE_SUFFIXES = (".c", ".cc", ".cpp", ".h", ".hpp")
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^">]+)[">]')


def layer_of(path):
    """The map's key of a path below the source root (the longest that starts it), or None."""
    best = None
    for key in list(ALLOWED) + sorted(UNCHECKED):
        if path == key or path.startswith(key + "/"):
            if best is None or len(key) > len(best):
                best = key
    return best


def target_of(path):
    """What a project header is in the map's terms: module/abi.h and InstalledUi.h themselves,
    else its layer."""
    if path in (ABI, INSTALLED_UI):
        return path
    return layer_of(path) or path.split("/", 1)[0]


def resolve(root, including, bracket, included, top_folders):
    """The project path (from the source root) that an include names, or None for an outside
    header. A quoted name is looked for beside the including file first, as the compiler does;
    then, like every bracketed name, on the include path (the source root)."""
    candidates = []
    if bracket == '"':
        candidates.append(posixpath.normpath(posixpath.join(posixpath.dirname(including), included)))
    candidates.append(posixpath.normpath(included))
    for c in candidates:
        if not c.startswith("../") and os.path.isfile(os.path.join(root, c)):
            return c
    named = candidates[-1]
    if "/" in named and named.split("/", 1)[0] in top_folders:
        return named  # a project header that does not exist (yet): still a layer's
    return None


def allowed_text(layer):
    names = sorted({layer} | ALLOWED[layer])
    return ", ".join(n if n.endswith(".h") else n + "/" for n in names)


def within(path, places):
    return any(path == p or path.startswith(p + "/") or fnmatch.fnmatchcase(path, p) for p in places)


def outside_library(header):
    for name, (headers, _, places) in OUTSIDE.items():
        if re.fullmatch(headers, header):
            return name, places
    return None, None


def check_include(path, layer, number, bracket, included, resolved, faults):
    where = f"{path}:{number}: includes {bracket}{included}{'>' if bracket == '<' else bracket}"
    if resolved is None:
        if included in STANDARD:
            return
        library, places = outside_library(included)
        if library is None:
            faults.append(f"{where}, a header of no library the layer map knows (add it to OUTSIDE)")
        elif not within(path, places):
            faults.append(f"{where} of {library}, which only {', '.join(sorted(places))} may use")
        return
    target = target_of(resolved)
    own = target == layer or (target == ABI and layer == "module")
    if not own and target not in ALLOWED[layer]:
        shown = included if resolved == included else f"{included} ({resolved})"
        faults.append(f"{path}:{number}: includes {shown}, but {layer}/ may include only {allowed_text(layer)}")
    elif resolved != included:
        faults.append(f"{where}: name it from the source root, \"{resolved}\"")


def check_sources(root, top_folders, faults):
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
                        bracket, included = m.group(1), m.group(2)
                        includes_checked += 1
                        resolved = resolve(root, path, bracket, included, top_folders)
                        check_include(path, layer, number, bracket, included, resolved, faults)
    for layer, count in files_per_layer.items():
        if count == 0:
            faults.append(f"{layer}/: no sources found (is {root} the source root?)")
    return includes_checked, sum(files_per_layer.values())


# ---------------------------------------------------------------- link edges

COMMAND = re.compile(r"\b(add_library|add_executable|target_link_libraries)\s*\(([^)]*)\)", re.S)
VISIBILITY = {"PUBLIC", "PRIVATE", "INTERFACE", "LINK_PUBLIC", "LINK_PRIVATE", "LINK_INTERFACE_LIBRARIES"}
LIBRARY_KINDS = {"STATIC", "SHARED", "MODULE", "OBJECT", "INTERFACE", "IMPORTED", "ALIAS", "GLOBAL", "WIN32",
                 "EXCLUDE_FROM_ALL", "UNKNOWN", "MACOSX_BUNDLE"}


def read_targets(root, top_folders):
    """The project's targets, each with the folder of its CMakeLists.txt and its links as
    (linked, visibility, file) triples."""
    targets = {}
    links = []
    for folder in [""] + sorted(top_folders):
        base = os.path.join(root, folder)
        walk = [(base, [], ["CMakeLists.txt"])] if folder == "" else os.walk(base)
        for dirpath, dirnames, filenames in walk:
            if "CMakeCache.txt" in filenames:
                dirnames[:] = []
                continue
            dirnames[:] = sorted(d for d in dirnames if not d.startswith("."))
            if "CMakeLists.txt" not in filenames:
                continue
            lists = os.path.join(dirpath, "CMakeLists.txt")
            place = os.path.relpath(dirpath, root).replace(os.sep, "/")
            with open(lists, encoding="utf-8", errors="replace") as f:
                text = re.sub(r"#[^\n]*", "", f.read())
            shown = os.path.relpath(lists, root).replace(os.sep, "/")
            for command, args in COMMAND.findall(text):
                words = args.split()
                if not words or words[0].startswith("$"):
                    continue
                if command != "target_link_libraries":
                    targets.setdefault(words[0], "" if place == "." else place)
                    continue
                visibility = "PUBLIC"  # the plain signature passes everything on
                for w in words[1:]:
                    if w in VISIBILITY:
                        visibility = "PRIVATE" if w in ("PRIVATE", "LINK_PRIVATE") else "PUBLIC"
                    elif not w.startswith("$"):
                        links.append((words[0], w, visibility, shown))
    return targets, links


def check_links(root, top_folders, faults):
    targets, links = read_targets(root, top_folders)
    direct = {}
    for owner, linked, visibility, lists in links:
        direct.setdefault(owner, []).append((linked, visibility, lists))

    def layer_of_target(t):
        if t == "kwz_abi":
            return ABI
        return layer_of(targets[t]) if targets.get(t) else None

    def passed_on(t, seen):
        """What linking t brings with it: t's own PUBLIC and INTERFACE links, transitively."""
        for linked, visibility, _ in direct.get(t, []):
            if visibility == "PUBLIC" and linked in targets and linked not in seen:
                seen[linked] = t
                passed_on(linked, seen)
        return seen

    edges = 0
    for owner in sorted(direct):
        place = targets.get(owner)
        layer = layer_of(place) if place else None
        if layer is None or layer in UNCHECKED:
            continue
        reported = set()
        for linked, _, lists in direct[owner]:
            edges += 1
            if linked in targets:
                reach = {linked: None}
                reach.update(passed_on(linked, {linked: None}))
                for t, through in reach.items():
                    target = layer_of_target(t)
                    own = target == layer or (target == ABI and layer == "module")
                    if target is None or own or target in ALLOWED[layer] or t in reported:
                        continue
                    reported.add(t)
                    how = f" (passed on by {through}'s PUBLIC link)" if through else ""
                    code = target if target.endswith(".h") else target + "/"
                    faults.append(f"{lists}: {owner} links {t}{how}, the code of {code}, but {layer}/ may "
                                  f"include only {allowed_text(layer)}")
                continue
            for name, (_, pattern, places) in OUTSIDE.items():
                if re.fullmatch(pattern, linked):
                    if not any(within(p, [place]) or within(place, [p]) or p.startswith(place + "/") for p in places):
                        faults.append(f"{lists}: {owner} links {linked} of {name}, which only "
                                      f"{', '.join(sorted(places))} may use")
                    break
            else:
                faults.append(f"{lists}: {owner} links {linked}, a library the layer map does not know "
                              f"(add it to OUTSIDE)")
    return edges


def check(root):
    top_folders = {e for e in os.listdir(root) if os.path.isdir(os.path.join(root, e)) and not e.startswith(".")}
    faults = []
    includes, files = check_sources(root, top_folders, faults)
    edges = check_links(root, top_folders, faults)
    return faults, includes, files, edges


def main(argv):
    root = argv[1] if len(argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
    root = os.path.abspath(root)
    faults, includes, files, edges = check(root)
    for fault in faults:
        print(fault)
    if faults:
        print(f"check_layers: {len(faults)} departure(s) from the layers of docs/ARCHITECTURE.md")
        return 1
    print(f"check_layers: {includes} includes in {files} sources of the layers and {edges} link edges, all allowed")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
