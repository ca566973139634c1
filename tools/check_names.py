#!/usr/bin/env python3
"""Names say what the code holds, never the number of the note it was written from.

A file, unit or test suite is named after what it holds: the module, the fighter kind or object (as
kind8c20, type1424), the motion mode or task, the role (t_kind_d8ff8_starters.cpp,
vs_charged_throw_test.cpp). A section number carries no meaning for a reader, so the check fails on

  - a tracked file whose name has a number token: one or two letters, at least one of them outside the
    hex digits, and two digits (p31c_, t30a_, s43b_, ev13_); one such letter, a digit and a letter
    (s5d_); a p or q with one or two digits (q8_, p19bolt.inc); or a number on one of the words types,
    cpu, kinds (types22_, cpu23e_, kinds24_);
  - a TEST / TEST_F / TEST_P suite of such a form in CamelCase (TvsP35c9b64, TvsT30cModes, Q7Kind,
    S5dChoice, VsTypes22Frame);
  - a comment of a C or C++ source that names such a token as a prefix (p21a_motion) or speaks of a
    section of the notes by the notes' own word for one (SECTION below: after a small word in
    mid-sentence, or before a number). The word is put together from pieces here, so that this file
    does not say what it refuses.

In guest/, one name is one thing: the check also fails on a macro that two files define (a unit's
local macro takes a name no other file defines, or becomes a shared idiom), and on a type defined in
two files under one qualified name outside an unnamed namespace (two such types break the
one-definition rule as soon as one unit includes both).

Hex words stay open: kind B20A, f82a or type AD404 are addresses, which is how the code names kinds.
The check reads the tracked files (git ls-files) of --root, or every file under it outside a build tree
when --root is not a git work tree.
"""
import argparse
import os
import re
import subprocess
import sys

CODE = re.compile(r"\.(h|hpp|c|cc|cpp|inc)$")

# The number tokens the docstring lists. A register (r13_frame) is no number.
_TOKEN = (r"(?!r\d)(?:(?:[g-z][a-z]?|[a-z][g-z])\d{2}(?!\d)[a-z]?|[g-z]\d[a-z]|[pq]\d{1,2}(?!\d)[a-z]*"
          r"|(?:types|cpu|kinds)\d{2}(?!\d)[a-z]?)")
FILE_TOKEN = re.compile(r"(?:^|_)" + _TOKEN + r"(?=[_.])")
COMMENT_TOKEN = re.compile(r"(?<![A-Za-z0-9_])" + _TOKEN + r"_")
SUITE_TOKEN = re.compile(r"(?:^|(?<=[a-z0-9]))(?:[G-Z][a-z]?\d{2}(?!\d)[a-z]?|[G-Z]\d[a-z]|[PQ]\d(?!\d)[a-z]?"
                         r"|(?:Types|Cpu|Kinds)\d{2}(?!\d)[a-z]?)"
                         r"(?=[A-Z0-9_]|$)")
SECTION = "Pa" + "rt"
PART = re.compile(r"(?<=[a-z,;] )" + SECTION + r"s?\b|\b" + SECTION + r"s? \d")
SUITE = re.compile(r"^\s*TEST(?:_F|_P)?\(\s*(\w+)\s*,", re.M)
SKIP_DIRS = {".git", "build", "out", "node_modules"}
DEFINE = re.compile(r"^\s*#\s*define\s+([A-Za-z_]\w*)")
TYPE = re.compile(r"^\s*(?:struct|class|union|enum(?:\s+class)?)\s+([A-Za-z_]\w*)\b[^;{()]*\{")
NAMESPACE = re.compile(r"^\s*namespace\s*([A-Za-z_][\w:]*)?\s*\{")


def tracked(root):
    """The files of the tree, relative to root: git's list when root is a work tree, else every file."""
    try:
        out = subprocess.run(["git", "-C", root, "ls-files", "-z"], capture_output=True, check=True).stdout
        if os.path.isdir(os.path.join(root, ".git")) or os.path.isfile(os.path.join(root, ".git")):
            return [p for p in out.decode().split("\0") if p]
    except (OSError, subprocess.CalledProcessError):
        pass
    files = []
    for d, dirs, names in os.walk(root):
        dirs[:] = sorted(x for x in dirs if x not in SKIP_DIRS and not x.startswith("build"))
        for n in sorted(names):
            files.append(os.path.relpath(os.path.join(d, n), root).replace(os.sep, "/"))
    return files


def comments(text):
    """(line, comment text) of every // and /* */ comment, string and character literals skipped."""
    out = []
    i, n, line = 0, len(text), 1
    while i < n:
        ch = text[i]
        if ch == "\n":
            line += 1
            i += 1
        elif text.startswith("//", i):
            j = text.find("\n", i)
            j = n if j < 0 else j
            out.append((line, text[i + 2:j]))
            i = j
        elif text.startswith("/*", i):
            j = text.find("*/", i + 2)
            j = n if j < 0 else j
            body = text[i + 2:j]
            for k, part in enumerate(body.split("\n")):
                out.append((line + k, part))
            line += body.count("\n")
            i = j + 2
        elif ch in "\"'":
            j = i + 1
            while j < n and text[j] != ch and text[j] != "\n":
                j += 2 if text[j] == "\\" else 1
            i = j + 1
        else:
            i += 1
    return out


def definitions(text):
    """(line, kind, name) of the macros and of the types outside an unnamed namespace of one source."""
    out = []
    scopes = []  # one entry per open brace: a namespace's name, "" for an unnamed one, None for others
    continued = False
    for n, raw in enumerate(text.split("\n"), 1):
        was_continued, continued = continued, raw.endswith("\\")
        if was_continued:
            continue
        m = DEFINE.match(raw)
        if m:
            out.append((n, "macro", m.group(1)))
            continue
        if raw.lstrip().startswith("#"):
            continue
        code = re.sub(r'"(\\.|[^"\\])*"', '""', raw.split("//", 1)[0])
        ns = NAMESPACE.match(code)
        ty = TYPE.match(code)
        if ty and "" not in scopes and all(s is not None for s in scopes):
            out.append((n, "type", "::".join(scopes + [ty.group(1)])))
        for i, ch in enumerate(code):
            if ch == "{":
                scopes.append((ns.group(1) or "") if ns and i == len(ns.group(0)) - 1 else None)
            elif ch == "}" and scopes:
                scopes.pop()
    return out


def one_name_one_thing(root, files):
    """A macro or a type of guest/ defined in two files."""
    seen = {}
    problems = []
    for rel in files:
        if not rel.startswith("guest/") or not CODE.search(rel):
            continue
        try:
            with open(os.path.join(root, rel), encoding="utf-8", errors="replace") as f:
                text = f.read()
        except OSError:
            continue
        for line, kind, name in definitions(text):
            first = seen.setdefault((kind, name), (rel, line))
            if first[0] != rel:
                problems.append(f"{rel}:{line}: names two things ({kind} {name}, defined in {first[0]}:{first[1]} too)")
    return problems


def check(root):
    """The problems of the tree under root, one line each."""
    problems = []
    files = tracked(root)
    for rel in files:
        base = rel.rsplit("/", 1)[-1]
        m = FILE_TOKEN.search(base)
        if m:
            problems.append(f"{rel}: file name carries a number ({m.group(0).strip('_')})")
        if not CODE.search(base):
            continue
        path = os.path.join(root, rel)
        try:
            with open(path, encoding="utf-8", errors="replace") as f:
                text = f.read()
        except OSError:
            continue
        for s in SUITE.finditer(text):
            t = SUITE_TOKEN.search(s.group(1))
            if t:
                line = text.count("\n", 0, s.start(1)) + 1
                problems.append(f"{rel}:{line}: suite {s.group(1)} carries a number ({t.group(0)})")
        for line, body in comments(text):
            t = COMMENT_TOKEN.search(body) or PART.search(body)
            if t:
                problems.append(f"{rel}:{line}: comment carries a number or a {SECTION} ({t.group(0).strip()})")
    return problems + one_name_one_thing(root, files)


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("--root", default=os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
    ap.add_argument("--under", action="append", default=[],
                    help="report only the problems of paths under this folder (repeatable)")
    args = ap.parse_args()
    problems = check(os.path.abspath(args.root))
    if args.under:
        problems = [p for p in problems if any(p.startswith(u.rstrip("/") + "/") for u in args.under)]
    for p in problems:
        print(p)
    if problems:
        print(f"{len(problems)} names carry a number or name two things", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
