#!/usr/bin/env python3
"""The layering check finds a planted fault of each kind: an include of a layer above, however
its path is spelled, an outside library's header where it does not belong or of no library the
map knows, and a CMake link (direct or passed on) that the map does not allow."""

import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import check_layers  # noqa: E402


class PlantedFaults(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory()
        self.root = self.tmp.name
        # A tree that passes: one source in every layer, and the libraries of the layers linked
        # as the drawing allows.
        for layer in check_layers.ALLOWED:
            self.write(f"{layer}/Unit.cpp", "#include <vector>\n")
        self.write("training/Form.h", "#pragma once\n")
        self.write("platform/ui/Panel.h", "#pragma once\n")
        self.write("CMakeLists.txt", "add_library(kwz_abi INTERFACE)\n")
        self.write("platform/ui/CMakeLists.txt",
                   "add_library(kwz_ui STATIC Unit.cpp)\ntarget_link_libraries(kwz_ui PRIVATE JPEG::JPEG)\n")
        self.write("resdat/CMakeLists.txt",
                   "add_library(kwz_resdat STATIC Unit.cpp)\ntarget_link_libraries(kwz_resdat PRIVATE kwz_ui)\n")
        self.write("content/CMakeLists.txt",
                   "add_library(kwz_content STATIC Unit.cpp)\n"
                   "target_link_libraries(kwz_content PUBLIC kwz_abi kwz_resdat)\n")
        self.assertEqual(self.faults(), [])

    def tearDown(self):
        self.tmp.cleanup()

    def write(self, path, text):
        full = os.path.join(self.root, path)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, "w", encoding="utf-8") as f:
            f.write(text)

    def read(self, path):
        full = os.path.join(self.root, path)
        if not os.path.exists(full):
            return None
        with open(full, encoding="utf-8") as f:
            return f.read()

    def faults(self):
        return check_layers.check(self.root)[0]

    def test_each_kind_of_fault_is_named(self):
        cases = [
            # (file, its text, what the one fault says)
            ("content/Unit.cpp", '#include "training/Form.h"\n',
             "content/Unit.cpp:1: includes training/Form.h, but content/ may include only"),
            ("content/Unit.cpp", '#include "./training/Form.h"\n',
             "includes ./training/Form.h (training/Form.h), but content/ may include only"),
            ("content/Unit.cpp", '#include "platform/ui/../../training/Form.h"\n',
             "(training/Form.h), but content/ may include only"),
            ("content/Unit.cpp", '#include "../training/Form.h"\n',
             "(training/Form.h), but content/ may include only"),
            ("content/Unit.cpp", '#include "platform/ui/Panel.h"\n',
             "includes platform/ui/Panel.h, but content/ may include only"),
            ("widgets/Unit.cpp", '#include "widgets/../platform/ui/Panel.h"\n',
             'name it from the source root, "platform/ui/Panel.h"'),
            ("widgets/Unit.cpp", "#include <SDL2/SDL.h>\n", "includes <SDL2/SDL.h> of SDL, which only"),
            ("content/Unit.cpp", "#include <windows.h>\n", "includes <windows.h> of Windows, which only"),
            ("host/Unit.cpp", "#include <windows.h>\n", "includes <windows.h> of Windows, which only"),
            ("host/UnitWin.h", "#include <windows.h>\n", "includes <windows.h> of Windows, which only"),
            ("module/Unit.cpp", "#include <unistd.h>\n", "includes <unistd.h> of POSIX, which only"),
            ("training/Unit.cpp", "#include <sqlite3.h>\n", "includes <sqlite3.h> of SQLite, which only"),
            ("platform/sound/Unit.cpp", "#include <libpq-fe.h>\n", "includes <libpq-fe.h> of libpq, which only"),
            ("widgets/Unit.cpp", "#include <opus/opus.h>\n", "includes <opus/opus.h> of Opus/Ogg, which only"),
            ("platform/render/Unit.cpp", "#include <jpeglib.h>\n", "includes <jpeglib.h> of libjpeg, which only"),
            ("log/Unit.cpp", '#include "png.h"\n', 'includes "png.h" of libpng, which only'),
            ("platform/ui/Unit.cpp", "#include <ft2build.h>\n", "includes <ft2build.h> of FreeType, which only"),
            ("resdat/Unit.cpp", "#include <zlib.h>\n", "a header of no library the layer map knows"),
            ("content/CMakeLists.txt",
             "add_library(kwz_content STATIC Unit.cpp)\ntarget_link_libraries(kwz_content PRIVATE kwz_ui)\n",
             "content/CMakeLists.txt: kwz_content links kwz_ui, the code of platform/ui/, but content/ may"),
            ("resdat/CMakeLists.txt",
             "add_library(kwz_resdat STATIC Unit.cpp)\ntarget_link_libraries(kwz_resdat PUBLIC kwz_ui)\n",
             "kwz_content links kwz_ui (passed on by kwz_resdat's PUBLIC link), the code of platform/ui/"),
            ("widgets/CMakeLists.txt",
             "add_library(kwz_widgets STATIC Unit.cpp)\ntarget_link_libraries(kwz_widgets PRIVATE PkgConfig::SDL2)\n",
             "kwz_widgets links PkgConfig::SDL2 of SDL, which only"),
            ("log/CMakeLists.txt",
             "add_library(kwz_log STATIC Unit.cpp)\ntarget_link_libraries(kwz_log PRIVATE ZLIB::ZLIB)\n",
             "kwz_log links ZLIB::ZLIB, a library the layer map does not know"),
        ]
        for path, text, expected in cases:
            with self.subTest(path=path, text=text):
                before = self.read(path)
                self.write(path, text)
                faults = self.faults()
                self.assertEqual(len(faults), 1, faults)
                self.assertIn(expected, faults[0])
                if before is None:
                    os.remove(os.path.join(self.root, path))
                else:
                    self.write(path, before)

    def test_allowed_outside_headers_pass(self):
        for path, header in [("host/DataFolders.cpp", "windows.h"), ("host/TextWin.cpp", "windows.h"), ("platform/sys/Unit.cpp", "windows.h"),
                             ("host/Unit.cpp", "sqlite3.h"), ("host/Unit.cpp", "libpq-fe.h"),
                             ("platform/sound/Unit.cpp", "opus/opus.h"), ("tools/material/Spawn.cpp", "spawn.h"),
                             ("platform/backend/Unit.cpp", "X11/Xlib.h"),
                             ("platform/backend/Unit.cpp", "SDL.h"), ("platform/sys/Unit.cpp", "sys/stat.h")]:
            with self.subTest(path=path, header=header):
                self.write(path, f"#include <{header}>\n#include <string_view>\n")
                self.assertEqual(self.faults(), [])


if __name__ == "__main__":
    unittest.main()
