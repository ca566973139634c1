#!/usr/bin/env python3
# The address check on small trees: GAME.BIN, two stage overlays loaded at the same address and the
# shared headers; each case adds one header and names the fault the check must print (or none).
import os
import sys
import tempfile
import unittest

TOOLS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools")
sys.path.insert(0, TOOLS)
import check_addresses  # noqa: E402

BASE = {
    "guest/game/CMakeLists.txt": "bv_guest_module(game IMAGE 06060000:060946F0 VARS 060946F0:06098000)\n",
    "guest/game/game.h": "namespace game {\nconstexpr uint32_t F_0606AA00 = 0x0606AA00u;  // a service\n"
                         "constexpr uint32_t CAMERA = 0x060976FCu;\n}  // namespace game\n",
    "guest/m_0krnl/CMakeLists.txt": "bv_guest_module(m_0krnl RESIDENT IMAGE 06004000:0601D6A4)\n",
    "guest/m_0krnl/m_0krnl.h": "namespace k0 {\nconstexpr uint32_t F_06004100 = 0x06004100u;\n}  // namespace k0\n",
    "guest/vs/CMakeLists.txt": "bv_guest_module(vs IMAGE 06060000:060DED4C VARS 060DED4C:060F0000)\n",
    "guest/vs/vs.h": "namespace vs {\nconstexpr uint32_t F_0607ECE6 = 0x0607ECE6u;\n}  // namespace vs\n",
    "guest/st021/CMakeLists.txt": "bv_guest_module(st021 IMAGE 06098000:060A6B5C)\n",
    "guest/st021/st021.h": "namespace st021 {\nconstexpr uint32_t F_06098F14 = 0x06098F14u;\n"
                           "constexpr sh2_saves SAVES_06098F14{14, SH2_PR};\n}  // namespace st021\n",
    "guest/st031/CMakeLists.txt": "bv_guest_module(st031 IMAGE 06098000:0609E05C)\n",
    # another overlay's code at the same address: no fault
    "guest/st031/st031.h": "namespace st031 {\nconstexpr uint32_t F_06098F14 = 0x06098F14u;\n"
                           "constexpr sh2_saves SAVES_06098F14{14};\n}  // namespace st031\n",
    # shared headers: a work area of no module, an overlay address of a namespace that names no stage
    "guest/common/stage.h": "namespace stg {\nconstexpr uint32_t SCREEN = 0x060F0000u;\n"
                            "constexpr uint32_t F_06098F14 = 0x06098F14u;\n}  // namespace stg\n",
    "guest/st021/other.h": "namespace other {\nconstexpr uint32_t SCREEN = 0x060F0000u;\n}  // namespace other\n",
}

CASES = [
    # (what, path, text, the fault printed or None)
    ("a shared header restating GAME.BIN", "guest/common/calls.h",
     "namespace stg {\nconstexpr uint32_t SERVICE = 0x0606AA00u;\n}  // namespace stg\n",
     "guest/game/game.h:2: F_0606AA00 names game's address 0x0606AA00, which guest/common/calls.h:2 names "
     "already (SERVICE): one header holds each address"),
    ("a stage header restating GAME.BIN", "guest/st031/labels.h",
     "namespace st031 {\nconstexpr uint32_t F_0606AA00 = 0x0606AA00u;\n}  // namespace st031\n",
     "guest/st031/labels.h:2: F_0606AA00 names game's address 0x0606AA00, which guest/game/game.h:2 names "
     "already (F_0606AA00): one header holds each address"),
    ("a stage header restating the kernel", "guest/st021/calls.h",
     "namespace st021 {\nconstexpr uint32_t F_06004100 = 0x06004100u;\n}  // namespace st021\n",
     "guest/st021/calls.h:2: F_06004100 names m_0krnl's address 0x06004100, which guest/m_0krnl/m_0krnl.h:2 "
     "names already (F_06004100): one header holds each address"),
    ("a shared namespace of a stage restating it", "guest/common/stage_st021.h",
     "namespace stg21 {\nconstexpr sh2_saves SAVES_06098F14{14, SH2_PR};\n}  // namespace stg21\n",
     "guest/st021/st021.h:3: SAVES_06098F14 names st021's address 0x06098F14, which "
     "guest/common/stage_st021.h:2 names already (SAVES_06098F14): one header holds each address"),
    ("two overlays' headers at one address", "guest/st031/more.h",
     "namespace st031 {\nconstexpr uint32_t CAMERA_HOME = 0x0609E000u;\n}  // namespace st031\n", None),
    ("GAME.BIN's variable in a VS.BIN-engine namespace", "guest/common/eng.h",
     "namespace eng {\nconstexpr uint32_t CAMERA = 0x060976FCu;\n}  // namespace eng\n", None),
    ("the engine's namespace restating VS.BIN", "guest/common/eng.h",
     "namespace eng {\nconstexpr uint32_t F_0607ECE6 = 0x0607ECE6u;\n}  // namespace eng\n",
     "guest/vs/vs.h:2: F_0607ECE6 names vs's address 0x0607ECE6, which guest/common/eng.h:2 names already "
     "(F_0607ECE6): one header holds each address"),
]


def write(root, files):
    for path, text in files.items():
        full = os.path.join(root, path)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, "w", encoding="utf-8") as f:
            f.write(text)


class AddressCheck(unittest.TestCase):
    def test_base_tree_passes(self):
        with tempfile.TemporaryDirectory() as root:
            write(root, BASE)
            self.assertEqual(check_addresses.check(root), [])

    def test_cases(self):
        for what, path, text, fault in CASES:
            with self.subTest(what), tempfile.TemporaryDirectory() as root:
                write(root, BASE)
                write(root, {path: text})
                errors = check_addresses.check(root)
                self.assertEqual(errors, [fault] if fault else [])


if __name__ == "__main__":
    unittest.main()
