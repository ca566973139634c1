#!/usr/bin/env python3
"""A kind-table row that several stages hold alike is written once: guest/common/stage_kinds.h names it.

A stage's kind tables (the SETUP_CASES, PRE_CASES or FRAME_CASES and STEP_CASES arrays of its actor
units) name the shared rows they hold (`stage_kinds::PRE_898`). The check fails on a row that a stage
types out although the header names it: the same table, offset and routines, and no return point of its
own (a fourth field of 0 or none). The offset may be a number, a hex number or a constant of the file.
"""
import argparse
import os
import re
import sys

HEADER = "guest/common/stage_kinds.h"
ARRAY = re.compile(r"(?:const|constexpr)\s+(?:stage_kind_case|kind_case|kind_block)\s+(SETUP|PRE|FRAME|STEP)_CASES"
                   r"\[\]\s*=\s*\{")
NUM = r"-?(?:0x[0-9A-Fa-f]+|\d+)u?"
ROW = re.compile(r"\{\s*(" + NUM + r"|[A-Z][A-Z0-9_]*)\s*,\s*([A-Za-z0-9_:]+)\s*,\s*([A-Za-z0-9_:]+)\s*"
                 r"(?:,\s*([A-Za-z0-9_:]+)\s*)?\}")
NAMED = re.compile(r"constexpr stage_kind_case ((SETUP|PRE|STEP)_\w+)\{(" + NUM + r"), ([A-Za-z0-9_:]+), "
                   r"([A-Za-z0-9_:]+)\};")
CONSTS = re.compile(r"constexpr\s+u?int(?:16|32)_t\s+([^;]*);")
TABLE = {"SETUP": "SETUP", "PRE": "PRE", "FRAME": "PRE", "STEP": "STEP"}


def number(text):
    return int(text.rstrip("u"), 0)


def offset(text, d):
    """The offset a row's first field states: a number, or a constant the file defines."""
    if re.fullmatch(NUM, d):
        return number(d)
    for decl in CONSTS.findall(text):
        for part in decl.split(","):
            m = re.fullmatch(r"\s*([A-Z][A-Z0-9_]*)\s*=\s*(" + NUM + r")\s*", part)
            if m and m.group(1) == d:
                return number(m.group(2))
    return None


def named_rows(root):
    """(table, offset, first, second) -> the row's name, as the header writes them."""
    path = os.path.join(root, HEADER)
    if not os.path.exists(path):
        return {}
    with open(path) as f:
        return {(m.group(2), number(m.group(3)), m.group(4), m.group(5)): m.group(1)
                for m in NAMED.finditer(f.read())}


def check(root):
    named = named_rows(root)
    faults = []
    guest = os.path.join(root, "guest")
    for module in sorted(os.listdir(guest)) if os.path.isdir(guest) else []:
        folder = os.path.join(guest, module)
        if not module.startswith("st") or not os.path.isdir(folder):
            continue
        for name in sorted(os.listdir(folder)):
            if not name.endswith(".cpp"):
                continue
            rel = "guest/%s/%s" % (module, name)
            with open(os.path.join(folder, name)) as f:
                text = f.read()
            for a in ARRAY.finditer(text):
                table, end = TABLE[a.group(1)], text.index("};", a.end())
                for m in ROW.finditer(text, a.end(), end):
                    if m.group(4) not in (None, "0", "0u"):
                        continue
                    key = (table, offset(text, m.group(1)), m.group(2), m.group(3))
                    if key in named:
                        line = text.count("\n", 0, m.start()) + 1
                        faults.append("%s:%d: the row %s is stage_kinds::%s (%s): name it" %
                                      (rel, line, m.group(0), named[key], HEADER))
    return faults


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--root", default=os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
    args = ap.parse_args()
    faults = check(args.root)
    for f in faults:
        print(f)
    if faults:
        print("%d kind-table row(s) typed out where guest/common/stage_kinds.h names them" % len(faults))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
