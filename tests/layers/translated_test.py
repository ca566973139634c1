#!/usr/bin/env python3
# The module table of docs/translated.md on small trees: a tree the tool has written passes its check;
# each case then plants one fault and names what the check must print for it.
import io
import os
import sys
import tempfile
import unittest
from contextlib import redirect_stderr

TOOLS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools")
sys.path.insert(0, TOOLS)
import gen_translated  # noqa: E402

DOC = "# What is translated\n\n" + gen_translated.BEGIN + "\n" + gen_translated.END + "\n\n## Not done yet\n"
MODULE = 'const sh2_module st041_module = {"ST041.BIN", 0x06098000, 4, 0, st041_funcs};\n'
FUNCS = ("const sh2_func_entry st041_funcs[] = {\n    {0x06098000u, 0, st041_06098000},\n"
         "    {0x060981A0u, 0, st041_060981A0},\n};\n")


def write(root, path, text):
    full = os.path.join(root, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w", encoding="utf-8") as f:
        f.write(text)


def run(args):
    err = io.StringIO()
    with redirect_stderr(err):
        rc = gen_translated.main(args)
    return rc, err.getvalue()


class Translated(unittest.TestCase):
    def tree(self):
        root = tempfile.mkdtemp()
        write(root, "docs/translated.md", DOC)
        write(root, "guest/st041/rows.txt", "06098000\n060981A0\n")
        write(root, "guest/st041/module.cpp", MODULE)
        write(root, "guest/st041/interpreted.txt", "# left\n0609B80E step its registers there are not known\n")
        write(root, "build/guest/st041/gen/funcs.inc", FUNCS)
        self.assertEqual(run([root])[0], 0)
        return root

    def test_written_tree_passes_and_lists_the_entry(self):
        root = self.tree()
        self.assertEqual(run(["--check", "--build", os.path.join(root, "build"), root]), (0, ""))
        doc = open(os.path.join(root, "docs/translated.md"), encoding="utf-8").read()
        self.assertIn("| st041 | ST041.BIN | 2 | 1 | step 1 |", doc)
        self.assertIn("`0609B80E` (step: its registers there are not known)", doc)
        self.assertTrue(doc.endswith("## Not done yet\n"))

    def test_planted_faults(self):
        grown = FUNCS.replace("};", "    {0x060981B0u, 0, st041_060981B0},\n};")
        cases = [
            # (what, the files it writes, what the check prints)
            ("a row the doc does not count", {"guest/st041/rows.txt": "06098000\n060981A0\n060981B0\n",
                                              "build/guest/st041/gen/funcs.inc": grown}, "stale"),
            ("rows.txt against the built table", {"build/guest/st041/gen/funcs.inc": grown}, "the built table 3"),
            ("an interpreted row", {"guest/st041/interpreted.txt": "060981A0 step x\n"}, "is a row"),
            ("an entry twice", {"guest/st041/interpreted.txt": "0609B80E step x\n0609B80E step x\n"}, "twice"),
            ("an unknown kind", {"guest/st041/interpreted.txt": "0609B80E later x\n"}, "unknown kind"),
            ("no reason", {"guest/st041/interpreted.txt": "0609B80E step\n"}, "expected ADDRESS"),
            ("no markers", {"docs/translated.md": "# What is translated\n"}, "markers"),
        ]
        for what, files, said in cases:
            with self.subTest(what):
                root = self.tree()
                for path, text in files.items():
                    write(root, path, text)
                rc, err = run(["--check", "--build", os.path.join(root, "build"), root])
                self.assertEqual(rc, 1)
                self.assertIn(said, err)


if __name__ == "__main__":
    unittest.main()
