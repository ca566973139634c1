#!/usr/bin/env python3
# The name check on small trees: each case writes a file into a tree the check has passed and names the
# word the check must print for it (or none for a name that says what the code holds).
import os
import sys
import tempfile
import unittest

TOOLS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools")
sys.path.insert(0, TOOLS)
import check_names  # noqa: E402

# The notes' word for a section, from the check itself: no file of the tree spells it out.
W = check_names.SECTION

BASE = {
    "guest/vs/v_kind8c20_aliases.cpp": "// Fighter kind 8C20's entries.\n",
    "guest/st072/s_kind_b20a_start.cpp": "// Kind B20A: its set-up.\n",
    "guest/st032/s_kind_e1.cpp": "// The fifth kind's first type.\n",
    "guest/st082/s_fighter_cpu216.cpp": "// with r13_frame the frame also holds R13\n",
    "guest/tvs/t_kind_d8ff8_starters.cpp": "int p2_points; // the score of p2 and kind55_x\n",
    "tests/guest/vs/kind1424_charge_test.cpp": "TEST(VsKind1424Charge, Ring) {}\n"
                                               "TEST(St032KindE1Charge, A) {}\n"
                                               'const char *s = "p31c_ the ' + W + '";\n',
    "guest/common/stage_setter.h": "struct stage_setter {\n    int a;\n};\nnamespace stg {\nstruct row {\n};\n}\n"
                                   "#define SHARED_IDIOM(c)  \\\n    (c)\n",
    "tests/guest/st051/kind394c_test.cpp": "TEST_F(VsKinds8A20CpuControl, A) {}\n// " + W + "s after the first.\n",
}

CASES = [
    # (what, path, text, the word the check prints or None)
    ("a section prefix", "guest/tvs/t_p31c_mode35.cpp", "", "p31c"),
    ("a one-digit section", "tests/guest/vs/q8_walkers_test.cpp", "", "q8"),
    ("a numbered word", "guest/common/eng_cpu23e_control.cpp", "", "cpu23e"),
    ("a numbered word in a header", "guest/common/eng_types22_frame.h", "", "types22"),
    ("a numbered stage section", "tests/guest/st043/s43b_beam_test.cpp", "", "s43b"),
    ("a one-digit stage section", "guest/st05vs/s_s5h_steps.cpp", "", "s5h"),
    ("a numbered include file", "tests/guest/vs/contract_rows_p19bolt.inc", "", "p19bolt"),
    ("a name that says what it holds", "guest/vs/v_kind9b480_fan_same.cpp", "", None),
    ("a hex kind", "tests/guest/st082/kind626_rig.h", "", None),
    ("a suite", "tests/guest/tvs/modes_test.cpp", "TEST(TvsP35c9b64, A) {}\n", "P35c"),
    ("a suite with a section letter", "tests/guest/tvs/modes_test.cpp", "TEST_F(TvsT30cModes, A) {}\n",
     "T30c"),
    ("a suite of one digit", "tests/guest/vs/x_test.cpp", "TEST_P(Q7Kind, A) {}\n", "Q7"),
    ("a suite of a one-digit section", "tests/guest/st051/x_test.cpp", "TEST(S5dChoice, A) {}\n", "S5d"),
    ("a suite of a numbered word", "tests/guest/vs/x_test.cpp", "TEST(VsTypes22Frame, A) {}\n", "Types22"),
    ("a suite of a hex kind", "tests/guest/vs/x_test.cpp", "TEST(VsKindAF978Beam, A) {}\n", None),
    ("a comment naming a numbered routine", "tests/guest/vs/x.inc", "// as p21a_motion does\n", "p21a_"),
    ("a block comment", "tests/guest/vs/x.h", "/* one\n   cpu23f_frame */\n", "cpu23f_"),
    ("a comment naming a section", "tests/guest/vs/x.cpp", f"int a; // the registers the {W} gives\n", W),
    ("a numbered section", "tests/guest/vs/x.cpp", f"// {W} 31 holds it\n", f"{W} 3"),
    # One name, one thing in guest/
    ("a macro another file defines", "guest/st011/s_pad.cpp", "#define SHARED_IDIOM(c) (c)\n",
     "macro SHARED_IDIOM"),
    ("a global type another header defines", "guest/st011/s_setter.h", "struct stage_setter {\n    int b;\n};\n",
     "type stage_setter"),
    ("a namespace's type another header defines", "guest/st011/s_rows.h",
     "namespace stg {\nnamespace {\n}\nstruct row {\n};\n}  // namespace stg\n", "type stg::row"),
    ("the name in another namespace", "guest/st011/s_rows.h", "namespace leap {\nstruct stage_setter {\n};\n}\n",
     None),
    ("the name in an unnamed namespace", "guest/st011/s_pad.cpp",
     "namespace {\nstruct stage_setter {\n};\n#define FILE_LOCAL 1\n}\n", None),
    ("the name inside a function", "guest/st011/s_pad.cpp", "void f() {\n    struct stage_setter {\n    };\n}\n",
     None),
    ("a continuation line that reads like a define", "guest/st011/s_pad.cpp",
     "#define PAD_LOCAL(c) \\\n#define SHARED_IDIOM\n", None),
    ("a macro outside guest/", "tests/guest/vs/y.cpp", "#define SHARED_IDIOM 1\n", None),
]


def write(root, files):
    for rel, text in files.items():
        path = os.path.join(root, rel)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w") as f:
            f.write(text)


class NameCheck(unittest.TestCase):
    def test_base_is_clean(self):
        with tempfile.TemporaryDirectory() as root:
            write(root, BASE)
            self.assertEqual(check_names.check(root), [])

    def test_cases(self):
        for what, rel, text, word in CASES:
            with self.subTest(what), tempfile.TemporaryDirectory() as root:
                write(root, dict(BASE, **{rel: text}))
                problems = check_names.check(root)
                if word is None:
                    self.assertEqual(problems, [])
                else:
                    self.assertEqual(len(problems), 1, problems)
                    self.assertTrue(problems[0].startswith(rel), problems)
                    self.assertIn(f"({word}", problems[0])

    def test_build_trees_are_not_read(self):
        with tempfile.TemporaryDirectory() as root:
            write(root, dict(BASE, **{"build/tests/p31c_mode35.cpp": "", "build-rel/q8_x.cpp": ""}))
            self.assertEqual(check_names.check(root), [])


if __name__ == "__main__":
    unittest.main()
