#!/usr/bin/env python3
# The shared kind-table row check on small trees: a header naming two rows and one stage unit per case,
# the lines the check must print for it (none where the row is the stage's own or names the shared one).
import os
import sys
import tempfile
import unittest

TOOLS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools")
sys.path.insert(0, TOOLS)
import check_kinds  # noqa: E402

HEADER = """namespace stage_kinds {
constexpr stage_kind_case PRE_898{898, game::F_0608562A, game::F_06084D88};
constexpr stage_kind_case STEP_1316{1316, game::F_0606943C, 0};
}  // namespace stage_kinds
"""

MSG_898 = ("guest/st061/s_actor.cpp:3: the row %s is stage_kinds::PRE_898 (guest/common/stage_kinds.h): "
           "name it")
MSG_1316 = ("guest/st061/s_actor.cpp:3: the row %s is stage_kinds::STEP_1316 (guest/common/stage_kinds.h): "
            "name it")


def unit(array, row, before=""):
    return "%s\nconst kind_case %s[] = {\n    %s,\n};\n" % (before, array, row)


CASES = [
    # (what, the unit's text, the lines the check prints)
    ("a typed copy", unit("PRE_CASES", "{898, game::F_0608562A, game::F_06084D88}"),
     [MSG_898 % "{898, game::F_0608562A, game::F_06084D88}"]),
    ("a copy with a return point of 0", unit("PRE_CASES", "{898, game::F_0608562A, game::F_06084D88, 0}"),
     [MSG_898 % "{898, game::F_0608562A, game::F_06084D88, 0}"]),
    ("a copy in the per-frame table's other name", unit("FRAME_CASES", "{898, game::F_0608562A, game::F_06084D88}"),
     [MSG_898 % "{898, game::F_0608562A, game::F_06084D88}"]),
    ("a hex offset", unit("STEP_CASES", "{0x524, game::F_0606943C, 0}"), [MSG_1316 % "{0x524, game::F_0606943C, 0}"]),
    ("an offset the file names", unit("STEP_CASES", "{STEP_COMMON, game::F_0606943C, 0}",
                                      "constexpr int16_t PRE_NONE = 1026, STEP_COMMON = 1316;"),
     [MSG_1316 % "{STEP_COMMON, game::F_0606943C, 0}"]),
    ("the shared row named", unit("PRE_CASES", "stage_kinds::PRE_898"), []),
    ("the row with a return point of its own", unit("PRE_CASES", "{898, game::F_0608562A, game::F_06084D88, 0x0609895Au}"),
     []),
    ("the row in another table", unit("STEP_CASES", "{898, game::F_0608562A, game::F_06084D88}"), []),
    ("other routines at the offset", unit("PRE_CASES", "{898, st061::F_060A15A6, game::F_06084D88}"), []),
    ("a table that is no kind table", unit("MODE_CASES", "{898, game::F_0608562A, game::F_06084D88}"), []),
]


class SharedKindRows(unittest.TestCase):
    def test_cases(self):
        for what, text, lines in CASES:
            with self.subTest(what), tempfile.TemporaryDirectory() as root:
                for rel, body in (("guest/common/stage_kinds.h", HEADER), ("guest/st061/s_actor.cpp", text)):
                    os.makedirs(os.path.dirname(os.path.join(root, rel)), exist_ok=True)
                    with open(os.path.join(root, rel), "w") as f:
                        f.write(body)
                self.assertEqual(check_kinds.check(root), lines)

    def test_tree(self):
        self.assertEqual(check_kinds.check(os.path.join(TOOLS, "..")), [])


if __name__ == "__main__":
    unittest.main()
