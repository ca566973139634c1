#!/usr/bin/env python3
# The room check on small trees: each case writes a tree and names the line the check must print (or
# none for a tree whose arrows all point down).
import os
import subprocess
import sys
import tempfile
import unittest

TOOLS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools")
sys.path.insert(0, TOOLS)
import check_layers  # noqa: E402

BASE = {
    "runtime/sh2.h": "#pragma once\n",
    "runtime/sh2_types.h": "#pragma once\n",
    "runtime/CMakeLists.txt": "bv_library(bv_runtime)\n",
    "host/bv_host.h": '#pragma once\n#include "runtime/sh2.h"\n',
    "host/CMakeLists.txt": "bv_library(bv_host DEPS bv_runtime)\n",
    "video/gfx.h": "#pragma once\n",
    "video/vulkan/vk_backend.h": '#include "video/gfx.h"\n',
    "hd/gfx_tex.cpp": '#include "video/gfx.h"\n',
    "guest/demo/demo.h": '#include <stdint.h>\n#include "runtime/sh2_types.h"\n',
    "guest/game/g_main.cpp": '#include "guest/game/module.h"\n',
    "guest/game/module.h": "#pragma once\n",
}

# Module folders as guest/CMake declares them, for the name check.
MODULES = {
    "guest/demo/CMakeLists.txt": "bv_guest_module(demo ROWS 2)\n",
    "guest/game/CMakeLists.txt": "bv_guest_module(game ROWS 1)\n",
    "guest/m_0krnl/CMakeLists.txt": "bv_guest_module(m_0krnl ROWS 1)\n",
    "guest/st012/CMakeLists.txt": "bv_guest_module(st012 ROWS 4)\n",
}

# An inner body of ST012.BIN entered at two addresses, for the inner call check.
INNER = {
    "guest/st012/s_mode.cpp": "SH2_INNER(st012_mode, 0x06098000u, 0x06098010u)\n"
                              "void st012_mode(sh2_ctx *c, uint32_t e) {\n"
                              "    if (e == 0x06098010u) return st012_mode_tail(c);\n    st012_mode(c, 0x06098010u);\n}\n",
}

# Three files each calling a function the next defines, the last the first's.
CIRCLE = {
    "guest/st012/s_a.cpp": "void a_step(sh2_ctx *c) {\n    b_step(c);\n}\n",
    "guest/st012/s_b.cpp": "void b_step(sh2_ctx *c) {\n    c_step(c);\n}\n",
    "guest/st012/s_c.cpp": "void c_step(sh2_ctx *c) {\n    a_step(c);\n}\n",
}

CASES = [
    # (what, files added to BASE, the line the check prints or None)
    ("every arrow down", {}, None),
    ("an include up", {"runtime/sh2.cpp": '#include "runtime/sh2.h"\n#include "host/bv_host.h"\n'},
     'runtime/sh2.cpp:2: #include "host/bv_host.h": runtime may not reach host'),
    ("an include up by a relative path", {"runtime/sh2.cpp": '#include "../host/bv_host.h"\n'},
     'runtime/sh2.cpp:1: #include "host/bv_host.h": runtime may not reach host'),
    ("a link up", {"runtime/CMakeLists.txt": "bv_library(bv_runtime DEPS bv_sdlx\n  bv_host)\n"},
     "runtime/CMakeLists.txt: bv_runtime links bv_host: runtime may not reach host"),
    ("a link up from a library of another folder",
     {"host/CMakeLists.txt": "bv_library(bv_host DEPS bv_runtime)\n"
                             "bv_library(bv_wire DIR ${CMAKE_CURRENT_SOURCE_DIR}/../hd DEPS bv_host)\n"},
     "host/CMakeLists.txt: bv_wire links bv_host: hd may not reach host"),
    ("a link up by target_link_libraries",
     {"video/CMakeLists.txt": "add_library(bv_video STATIC gfx.cpp)\n"
                              "target_link_libraries(bv_video PUBLIC bv_host)\n"},
     "video/CMakeLists.txt: bv_video links bv_host: video may not reach host"),
    ("a backend's own header from outside video",
     {"hd/gfx_tex.cpp": '#include "video/vulkan/vk_backend.h"\n'},
     'hd/gfx_tex.cpp:1: #include "video/vulkan/vk_backend.h": hd may not reach video/vulkan'),
    ("one module into another", {"guest/game/g_main.cpp": '#include "guest/demo/demo.h"\n'},
     'guest/game/g_main.cpp:1: #include "guest/demo/demo.h": guest/game may not reach guest/demo'),
    ("a stage overlay names GAME's addresses", {"guest/st012/s_hook.cpp": '#include "guest/game/module.h"\n'},
     None),
    ("but not another module's", {"guest/st012/s_hook.cpp": '#include "guest/demo/demo.h"\n'},
     'guest/st012/s_hook.cpp:1: #include "guest/demo/demo.h": guest/st012 may not reach guest/demo'),
    ("the shared bodies name a module's addresses by its address header",
     {"guest/common/stage_demo.cpp": '#include "guest/demo/demo.h"\n', "host/bv_boot.h": '#include "guest/demo/demo.h"\n'},
     None),
    ("but no other header of the module", {"guest/common/stage_demo.cpp": '#include "guest/game/module.h"\n'},
     'guest/common/stage_demo.cpp:1: #include "guest/game/module.h": guest/common may not reach guest/game'),
    ("a holder names its model's entries by the model's address header",
     {"guest/st093/s_gauge.cpp": '#include "guest/st043/st043.h"\n', "guest/st043/st043.h": "#pragma once\n"}, None),
    ("but no other header of the model",
     {"guest/st093/s_gauge.cpp": '#include "guest/st043/module.h"\n', "guest/st043/module.h": "#pragma once\n"},
     'guest/st093/s_gauge.cpp:1: #include "guest/st043/module.h": guest/st093 may not reach guest/st043'),
    ("an address header that includes more than the types",
     {"guest/demo/demo.h": '#include "runtime/sh2_types.h"\n#include "runtime/sh2.h"\n'},
     'guest/demo/demo.h:2: #include "runtime/sh2.h": an address header includes only <stdint.h> and '
     "runtime/sh2_types.h"),
    ("a module names another module's routine",
     {**MODULES, "guest/st012/s_same.cpp": "// demo_06060000 in a comment is no name\n"
                                           "void demo_06060000(sh2_ctx *c);\nSH2_SAME(0x06098000, demo_06060000)\n"},
     "guest/st012/s_same.cpp:2: names demo_06060000, a symbol of guest/demo/; a routine several modules "
     "run is a plain function of guest/common under that name"),
    ("by a call", {**MODULES, "guest/st012/s_call.cpp": "void f(sh2_ctx *c) { demo_06060010(c); }\n"},
     "guest/st012/s_call.cpp:1: names demo_06060010, a symbol of guest/demo/; a routine several modules "
     "run is a plain function of guest/common under that name"),
    ("or its map", {**MODULES, "guest/st012/s_map.cpp": "void f(sh2_ctx *c) { eng_x(c, &demo_reloc, 0); }\n"},
     "guest/st012/s_map.cpp:1: names demo_reloc, a symbol of guest/demo/; a routine several modules run is a "
     "plain function of guest/common under that name"),
    ("a plain function of guest/common under the model's name, the kernel's and GAME's routines, its own",
     {**MODULES, "guest/common/stage_demo.cpp": "void demo_06060000(sh2_ctx *c) {\n    RTS(c);\n}\n",
      "guest/st012/s_same.cpp": "void demo_06060000(sh2_ctx *c);\nSH2_SAME(0x06098000, demo_06060000)\n"
                                "SH2_SAME(0x06098010, game_0606A000)\nSH2_SAME(0x06098020, m_0krnl_06009764)\n"
                                "SH2_ENTRY void st012_06098030(sh2_ctx *c) { st012_06098040(c); }\n"
                                "void piece_06098040(sh2_ctx *c);\n"},
     None),
    ("a call into another file's inner body",
     {**INNER, "guest/st012/s_call.cpp": "// st012_mode(c, 0x06098010u) in a comment is no call\n"
                                         "void st012_mode(sh2_ctx *c, uint32_t e);\n"
                                         "void st012_06098020(sh2_ctx *c) {\n    st012_mode(c, 0x06098010u);\n}\n"},
     "guest/st012/s_call.cpp:4: calls st012_mode of guest/st012/s_mode.cpp directly: enter it through its slot "
     "(GCALL/GJUMP to the entry's address)"),
    ("through the slot, or from the body's own file",
     {**INNER, "guest/st012/s_call.cpp": "void st012_06098020(sh2_ctx *c) {\n    GJUMP(c, 0x06098010u);\n}\n",
      "guest/st012/s_mode_tail.cpp": "void st012_mode_tail(sh2_ctx *c) {\n    RTS(c);\n}\n"},
     None),
    ("a circle of three files", CIRCLE,
     "guest/st012/s_a.cpp: a circle of files: guest/st012/s_a.cpp calls b_step of guest/st012/s_b.cpp, "
     "guest/st012/s_b.cpp calls c_step of guest/st012/s_c.cpp, guest/st012/s_c.cpp calls a_step of "
     "guest/st012/s_a.cpp; one routine's pieces stand in one file, another routine is entered through its slot"),
    ("of two", {"guest/st012/s_a.cpp": CIRCLE["guest/st012/s_a.cpp"],
                "guest/st012/s_b.cpp": "void b_step(sh2_ctx *c) {\n    a_step(c);\n}\n"},
     "guest/st012/s_a.cpp: a circle of files: guest/st012/s_a.cpp calls b_step of guest/st012/s_b.cpp, "
     "guest/st012/s_b.cpp calls a_step of guest/st012/s_a.cpp; one routine's pieces stand in one file, another "
     "routine is entered through its slot"),
    ("no circle where the way back names a static function",
     {**CIRCLE, "guest/st012/s_a.cpp": "static void a_step(sh2_ctx *c) {\n    b_step(c);\n}\n"}, None),
    ("or one of an unnamed namespace",
     {**CIRCLE, "guest/st012/s_a.cpp": "namespace {\nvoid x_step(sh2_ctx *c) {\n    RTS(c);\n}\n}  // namespace\n"
                                       "void a_step(sh2_ctx *c) {\n    b_step(c);\n}\n",
      "guest/st012/s_c.cpp": "void c_step(sh2_ctx *c) {\n    x_step(c);\n}\n"}, None),
    ("or a member of a class in a function",
     {**CIRCLE, "guest/st012/s_b.cpp": "void b_step(sh2_ctx *c) {\n"
                                       "    struct local { void k_step(sh2_ctx *c) { RTS(c); } };\n    c_step(c);\n}\n",
      "guest/st012/s_c.cpp": "void c_step(sh2_ctx *c) {\n    k_step(c);\n}\n"}, None),
    ("or the calling file's own function of that name",
     {**CIRCLE, "guest/st012/s_c.cpp": "void ns::a_step(sh2_ctx *c) {\n    RTS(c);\n}\n"
                                       "void c_step(sh2_ctx *c) {\n    a_step(c);\n}\n"}, None),
    ("a folder without a row", {"extra/x.cpp": '#include "runtime/sh2.h"\n'},
     "extra/x.cpp: the folder extra/ has no row in the table of rooms"),
    ("tests, comments and build trees are not rooms",
     {"tests/t.cpp": '#include "host/bv_host.h"\n',
      "runtime/CMakeLists.txt": "bv_library(bv_runtime\n  # DEPS bv_host\n)\n",
      "build/CMakeCache.txt": "", "build/gen/x.cpp": '#include "host/bv_host.h"\n'},
     None),
]


def write(root, files):
    for path, text in files.items():
        p = os.path.join(root, path)
        os.makedirs(os.path.dirname(p), exist_ok=True)
        with open(p, "w") as f:
            f.write(text)


class Layers(unittest.TestCase):
    def test_cases(self):
        for what, files, line in CASES:
            with self.subTest(what), tempfile.TemporaryDirectory() as root:
                write(root, {**BASE, **files})
                problems = check_layers.check(root)
                if line is None:
                    self.assertEqual(problems, [])
                else:
                    self.assertIn(line, problems)
                    self.assertEqual(len(problems), 1, problems)

    def test_table_cycle(self):
        rooms = {"a": ["b"], "b": ["c"], "c": ["a"], "d": []}
        self.assertEqual(check_layers.table_cycle(rooms), ["a", "b", "c", "a"])
        self.assertIsNone(check_layers.table_cycle(check_layers.ROOMS))

    def test_exit_status(self):
        def run(root):
            return subprocess.run([sys.executable, os.path.join(TOOLS, "check_layers.py"), "--root", root],
                                  capture_output=True, text=True)

        with tempfile.TemporaryDirectory() as root:
            write(root, {**BASE, "runtime/sh2.cpp": '#include "host/bv_host.h"\n'})
            up = run(root)
            self.assertEqual(up.returncode, 1)
            self.assertIn("runtime may not reach host", up.stdout)
            write(root, {"runtime/sh2.cpp": '#include "runtime/sh2.h"\n'})
            ok = run(root)
            self.assertEqual((ok.returncode, ok.stdout), (0, ""))


if __name__ == "__main__":
    unittest.main()
