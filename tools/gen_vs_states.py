#!/usr/bin/env python3
"""Write TVS.BIN's copies of VS.BIN's contract set-ups.

TVS.BIN runs many routines VS.BIN also has, at addresses 0x3D8 (variables from the display-effect
pointer on: 0x3F8) higher. Its tests start those routines from the states VS.BIN's contract rows set up
for them. This script copies each set-up a TVS.BIN test names as `vs_NAME` from VS.BIN's set-up
`NAME`, renamed to `vs_NAME`, with every address of VS.BIN's image wrapped in at(), which the including
test defines to move it to where TVS.BIN has it. Set-ups a copied one calls are copied first. A set-up
calling something that is neither another set-up nor a plain statement is not copied (nor anything
calling it); a test naming one fails to compile. Named constants of VS.BIN's set-up files are written
out as their values.

Reads:
  tests/guest/vs/contract_setup_*.inc    VS.BIN's set-ups (functions and constants)
  guest/common/eng.h, guest/vs/vs.h      the values of eng:: and vs:: names (to tell image addresses)
  tests/guest/tvs/vs_entries_table.inc   set-ups named by the entry comparison, in table order
  tests/guest/tvs/contract_rows_*.inc    set-ups named by TVS.BIN's contract rows
Writes:
  tests/guest/tvs/vs_entries_setups.inc      the entry comparison's set-ups, in table order
  tests/guest/tvs/contract_setup_vs_states.inc  the contract rows' set-ups, in VS.BIN's file order

Usage: tools/gen_vs_states.py [--check] [REPO]   (--check: compare instead of writing; exit 1 if stale)
"""
import glob
import os
import re
import sys

# VS.BIN's image, less the tests' scratch records (GT_SCRATCH), which stay where they are.
IMAGE = (0x0606367C, 0x060E265C)
SCRATCH = (0x060C0000, 0x060C4000)
KEYWORDS = {"for", "if", "while", "sizeof", "switch", "return", "at"}

ENTRIES_HEADER = (
    "// VS.BIN's states at its entries inside the routines TVS.BIN shares, as VS.BIN's contract rows set\n"
    "// them up, every address of the image and the variables through at() (VS.BIN's own, or TVS.BIN's).\n"
    "// Written by tools/gen_vs_states.py from VS.BIN's set-ups and vs_entries_table.inc; do not edit.\n"
    "\n")
STATES_HEADER = (
    "// VS.BIN's contract set-ups of entries whose TVS.BIN rows run them, every address through at().\n"
    "// Written by tools/gen_vs_states.py from VS.BIN's set-ups and TVS.BIN's contract rows; do not edit.\n")


def in_image(v):
    return IMAGE[0] <= v < IMAGE[1] and not (SCRATCH[0] <= v < SCRATCH[1])


class Porter:
    def __init__(self, repo):
        self.values = {}
        for path, ns in (("guest/common/eng.h", "eng"), ("guest/vs/vs.h", "vs")):
            text = open(os.path.join(repo, path)).read()
            for m in re.finditer(r"constexpr uint32_t ([A-Z0-9_]+) = (0x[0-9A-Fa-f]+)u?;", text):
                self.values[(ns, m.group(1))] = int(m.group(2), 16)
        self.funcs, self.order, self.consts = {}, [], {}
        for path in sorted(glob.glob(os.path.join(repo, "tests/guest/vs/contract_setup_*.inc"))):
            text = open(path).read()
            for m in re.finditer(r"^((?:inline |static )?void|uint32_t|bool|int) (\w+)\(([^)]*)\) \{\n(.*?)^\}\n",
                                 text, re.S | re.M):
                self.funcs[m.group(2)] = (m.group(1), m.group(3), m.group(4))
                self.order.append(m.group(2))
            for m in re.finditer(r"^((?:inline |static )?void) (\w+)\(([^)]*)\) \{ (.*) \}$", text, re.M):
                self.funcs[m.group(2)] = (m.group(1), m.group(3), "    " + m.group(4) + "\n")
                self.order.append(m.group(2))
            for m in re.finditer(r"^constexpr uint32_t ([^;]*);", text, re.M):
                for part in m.group(1).split(","):
                    name, value = part.split("=")
                    self.consts[name.strip()] = value.strip()
        self.done, self.out = {}, []

    def wrap(self, code):
        def named(m):
            ns, name = m.group(1), m.group(2)
            if name.startswith("SAVES_"):
                return m.group(0)
            v = int(name[2:], 16) if name.startswith("F_") else self.values.get((ns, name))
            return f"at({ns}::{name})" if v is not None and in_image(v) else m.group(0)

        code = re.sub(r"\b(eng|vs)::([A-Z0-9_]+)\b", named, code)
        return re.sub(r"(?<![\w:])0x(06[0-9A-Fa-f]{6})u?\b",
                      lambda m: f"at({m.group(0)})" if in_image(int(m.group(1), 16)) else m.group(0), code)

    def port(self, name):
        """Copy set-up NAME (after those it calls); its new name, or None if it cannot be copied."""
        if name in self.done:
            return self.done[name]
        ret, args, body = self.funcs[name]
        for callee in dict.fromkeys(re.findall(r"\b(\w+)\(", body)):  # first use first
            if callee in self.funcs and callee != name:
                self.port(callee)
        for old in sorted((d for d in self.done if self.done[d]), key=len, reverse=True):
            body = re.sub(r"(?<![\w:])" + old + r"\(", self.done[old] + "(", body)
        calls = set(re.findall(r"(?<![\w:.])([a-z_]\w*)\(", re.sub(r"//[^\n]*", "", body)))
        if any(c not in self.funcs and not c.startswith("vs_") and c not in KEYWORDS for c in calls) or any(
                c in self.funcs and self.done.get(c) is None for c in calls):
            self.done[name] = None
            return None
        self.out.append(f"[[maybe_unused]] {ret} vs_{name}({args}) {{\n" + self.wrap(body) + "}\n")
        self.done[name] = "vs_" + name
        return self.done[name]

    def text(self):
        setups = "\n".join(self.out)
        for c in sorted(self.consts, key=len, reverse=True):
            if re.search(r"\b" + c + r"\b", setups):
                v = self.consts[c]
                setups = re.sub(r"\b" + c + r"\b", v if re.fullmatch(r"[\w:]+", v) else "(" + v + ")", setups)
        return setups


def named_setups(paths):
    names = []
    for path in paths:
        for name in re.findall(r"\bvs_(\w+)\}|\.setup = vs_(\w+)", open(path).read()):
            name = name[0] or name[1]
            if name not in names:
                names.append(name)
    return names


def generate(repo):
    tvs = os.path.join(repo, "tests/guest/tvs")
    entries = Porter(repo)
    for name in named_setups([os.path.join(tvs, "vs_entries_table.inc")]):
        entries.port(name)
    states = Porter(repo)
    wanted = set(named_setups(sorted(glob.glob(os.path.join(tvs, "contract_rows_*.inc")))))
    for name in states.order:
        if name in wanted:
            states.port(name)
    return {
        os.path.join(tvs, "vs_entries_setups.inc"): ENTRIES_HEADER + entries.text(),
        os.path.join(tvs, "contract_setup_vs_states.inc"): STATES_HEADER + states.text(),
    }


def main(argv):
    check = "--check" in argv
    args = [a for a in argv if a != "--check"]
    repo = args[0] if args else os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    stale = 0
    for path, text in generate(repo).items():
        if check:
            if open(path).read() != text:
                print(f"{os.path.relpath(path, repo)} differs from what tools/gen_vs_states.py writes")
                stale = 1
        else:
            open(path, "w").write(text)
    return stale


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
