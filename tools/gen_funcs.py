#!/usr/bin/env python3
"""Builds a translated module's function table and list of bindings from the markers in its sources.

    gen_funcs.py --module NAME --rows N --out funcs.inc [--image LO:HI]... [--vars LO:HI]... SOURCE...

Markers (outside comments and string literals):
    SH2_ENTRY void NAME_XXXXXXXX(sh2_ctx *c) ...       an entry of this module at 0xXXXXXXXX
    SH2_BIND(NAME_XXXXXXXX, body, &map, F_YYYYYYYY)    an entry that runs a shared relocated body from
                                                       its canonical entry (a named constant, maybe ns::)
    SH2_ABSENT(body, &map, F_YYYYYYYY, "why")          the map deliberately binds no such entry
    SH2_SAME(0xXXXXXXXX, other_fn)                     an alias row: the entry runs another routine

The output declares every function and defines `const sh2_func_entry NAME_funcs[]`, ascending by
address and ended by an all-zero row, `NAME_func_count`, and `const sh2_binding NAME_bindings[]`
(one row per SH2_BIND and SH2_ABSENT, ended by an all-zero row). The script fails (exit status 1, one
line per fault on stderr) on a malformed marker, a name that is not NAME_ plus eight upper-case hex
digits, an odd or duplicate address, a row count other than --rows, a constant F_XXXXXXXX whose value
is another address, and, in a function that takes a `sh2_reloc` map (a shared body and its helpers),
an address of the module's image (--image) not wrapped in img(m, ...) or of its variables (--vars)
not wrapped in bss(m, ...). A comparison with the entry selector (`entry == F_...`) is exempt.
Header files among the sources are checked for the constants only.
"""

import argparse
import os
import re
import sys

ENTRY_RE = re.compile(r"\bSH2_ENTRY\s+void\s+([A-Za-z_]\w*)\s*\(")
BIND_RE = re.compile(r"\bSH2_BIND\s*\(\s*([A-Za-z_]\w*)\s*,\s*([A-Za-z_]\w*)\s*,\s*([^,()]*?)\s*,\s*([^,()]*?)\s*\)")
ABSENT_RE = re.compile(r"\bSH2_ABSENT\s*\(\s*([A-Za-z_]\w*)\s*,\s*([^,()]*?)\s*,\s*([^,()]*?)\s*,([^()]*)\)")
MAP_RE = re.compile(r"&\s*([A-Za-z_]\w*)$")
ENTRY_NAME_RE = re.compile(r"(?:[A-Za-z_]\w*::)?F_([0-9A-F]{8})$")
CONST_RE = re.compile(r"\bF_([0-9A-Fa-f]{8})\s*=\s*(0[xX][0-9A-Fa-f]+)")
ADDR_RE = re.compile(r"\b(?:0[xX]([0-9A-Fa-f]+)[uUlL]*|(?:[A-Za-z_]\w*::)?F_([0-9A-F]{8}))\b")
MAPPED_FN_RE = re.compile(r"\b([A-Za-z_]\w*)\s*\(([^;{}()]*\bsh2_reloc\b[^;{}()]*)\)\s*\{")
SAME_RE = re.compile(r"\bSH2_SAME\s*\(\s*(0[xX][0-9A-Fa-f]+)\s*,\s*([A-Za-z_]\w*)\s*\)")
ANY_MARK_RE = re.compile(r"\bSH2_(ENTRY|BIND|SAME|ABSENT)\b")


def strip_comments(text):
    """Blanks out comments and string/char literals, keeping line breaks so line numbers hold."""
    out = []
    i, n = 0, len(text)
    while i < n:
        ch = text[i]
        if text.startswith("//", i):
            j = text.find("\n", i)
            j = n if j < 0 else j
            out.append(" " * (j - i))
            i = j
        elif text.startswith("/*", i):
            j = text.find("*/", i + 2)
            j = n if j < 0 else j + 2
            out.append("".join(c if c == "\n" else " " for c in text[i:j]))
            i = j
        elif ch in "\"'":
            j = i + 1
            while j < n and text[j] != ch and text[j] != "\n":
                j += 2 if text[j] == "\\" else 1
            j = min(j + 1, n)
            out.append(" " * (j - i))
            i = j
        else:
            out.append(ch)
            i += 1
    return "".join(out)


def line_of(text, pos):
    return text.count("\n", 0, pos) + 1


def check_constants(path, text, errors):
    """F_XXXXXXXX must hold 0xXXXXXXXX: the name is what a grep for the address finds."""
    for m in CONST_RE.finditer(text):
        if int(m.group(1), 16) != int(m.group(2), 16):
            errors.append(f"{path}:{line_of(text, m.start())}: F_{m.group(1)} holds {m.group(2)}, another address")


def in_ranges(v, ranges):
    return any(lo <= v < hi for lo, hi in ranges)


def body_end(text, brace):
    depth = 0
    for i in range(brace, len(text)):
        if text[i] == "{":
            depth += 1
        elif text[i] == "}":
            depth -= 1
            if depth == 0:
                return i
    return len(text)


def check_mapped(path, text, image, variables, errors):
    """Every module address in a function that takes a map goes through the map."""
    if not image and not variables:
        return
    for fm in MAPPED_FN_RE.finditer(text):
        start = fm.end() - 1
        end = body_end(text, start)
        for m in ADDR_RE.finditer(text, start, end):
            v = int(m.group(1), 16) if m.group(1) else int(m.group(2), 16)
            if in_ranges(v, image):
                want, other = "img", "bss"
                area = "image"
            elif in_ranges(v, variables):
                want, other = "bss", "img"
                area = "variables"
            else:
                continue
            before = text[max(start, m.start() - 200):m.start()]
            after = text[m.end():m.end() + 8]
            if re.search(r"\bentry\s*[!=]=\s*$", before):
                continue
            wrap = re.search(r"\b(img|bss)\s*\(\s*[^(),]+,\s*$", before)
            where = f"{path}:{line_of(text, m.start())}"
            what = f"{m.group(0)} in {fm.group(1)} lies in the module's {area}"
            if wrap and re.match(r"\s*\)", after):
                if wrap.group(1) == other:
                    errors.append(f"{where}: {what} but is wrapped in {other}(); use {want}(m, ...)")
            else:
                errors.append(f"{where}: {what} and is not wrapped in {want}(m, ...)")


def scan(path, module, errors, bindings, image=(), variables=()):
    """Returns rows (addr, fn, where) of one source file; appends its bindings."""
    try:
        with open(path, encoding="utf-8") as f:
            raw = f.read()
    except OSError as e:
        errors.append(f"{path}: cannot read: {e.strerror}")
        return []
    text = strip_comments(raw)
    check_constants(path, text, errors)
    if path.endswith((".h", ".hpp")):
        return []
    check_mapped(path, text, image, variables, errors)
    name_re = re.compile(re.escape(module) + r"_([0-9A-F]{8})$")
    rows = []
    matched = set()

    def own(name, pos, kind):
        where = f"{path}:{line_of(text, pos)}"
        m = name_re.match(name)
        if not m:
            errors.append(f"{where}: {kind} name {name} is not {module}_ plus eight upper-case hex digits")
            return
        rows.append((int(m.group(1), 16), name, where))

    for m in ENTRY_RE.finditer(text):
        matched.add(m.start())
        own(m.group(1), m.start(), "SH2_ENTRY")

    def bind_args(m, map_text, entry_text, kind):
        where = f"{path}:{line_of(text, m.start())}"
        mm = MAP_RE.search(map_text)
        em = ENTRY_NAME_RE.match(entry_text)
        if not mm or not map_text.strip().startswith("&"):
            errors.append(f"{where}: {kind} map {map_text!r} is not &name of a map")
        if not em:
            errors.append(f"{where}: {kind} entry {entry_text!r} is not a named constant F_XXXXXXXX of the body's canonical entry")
        if not mm or not em:
            return None
        return mm.group(1), int(em.group(1), 16), entry_text

    for m in BIND_RE.finditer(text):
        matched.add(m.start())
        n = len(rows)
        own(m.group(1), m.start(), "SH2_BIND")
        args = bind_args(m, m.group(3), m.group(4), "SH2_BIND")
        if args and len(rows) > n:
            bindings.append((rows[-1][0], m.group(1), m.group(2), args[0], args[1], args[2]))
    for m in ABSENT_RE.finditer(text):
        matched.add(m.start())
        args = bind_args(m, m.group(2), m.group(3), "SH2_ABSENT")
        why = raw[m.start(4):m.end(4)].strip()
        if not (len(why) >= 3 and why[0] == '"' and why[-1] == '"'):
            errors.append(f"{path}:{line_of(text, m.start())}: SH2_ABSENT needs its reason as a string")
            continue
        if args:
            bindings.append((0, why, m.group(1), args[0], args[1], args[2]))
    for m in SAME_RE.finditer(text):
        matched.add(m.start())
        rows.append((int(m.group(1), 16), m.group(2), f"{path}:{line_of(text, m.start())}"))
    for m in ANY_MARK_RE.finditer(text):
        if m.start() not in matched:
            errors.append(f"{path}:{line_of(text, m.start())}: malformed SH2_{m.group(1)} marker")
    return rows


def generate(module, rows, bindings):
    rows = sorted(rows)
    names = sorted({fn for _, fn, _ in rows})
    out = [f"// Generated by tools/gen_funcs.py from the {module} sources; do not edit.", ""]
    out += [f"void {fn}(sh2_ctx *);" for fn in names]
    out += ["", f"extern const sh2_func_entry {module}_funcs[];", f"extern const int {module}_func_count;",
            f"const sh2_func_entry {module}_funcs[] = {{"]
    out += [f"    {{0x{addr:08X}u, 0, {fn}}}," for addr, fn, _ in rows]
    out += ["    {0, 0, nullptr},", "};", f"const int {module}_func_count = {len(rows)};", ""]
    bodies = sorted({b[2] for b in bindings})
    maps = sorted({b[3] for b in bindings})
    out += [f"void {b}(sh2_ctx *, const sh2_reloc *, uint32_t);" for b in bodies]
    out += [f"extern const sh2_reloc {m};" for m in maps]
    out += [f"extern const sh2_binding {module}_bindings[];", f"const sh2_binding {module}_bindings[] = {{"]
    for addr, name, body, mp, entry, _ in sorted(bindings, key=lambda b: (b[2], b[3], b[4])):
        label = name if addr == 0 else f'"{name}"'
        out.append(f'    {{0x{addr:08X}u, 0x{entry:08X}u, {label}, {body}, "{body}", &{mp}, "{mp}"}},')
    out += ["    {0, 0, nullptr, nullptr, nullptr, nullptr, nullptr},", "};", ""]
    return "\n".join(out)


def main(argv):
    ap = argparse.ArgumentParser(description="Builds a module's function table from its sources.")
    ap.add_argument("--module", required=True)
    ap.add_argument("--rows", required=True, type=int, help="the number of rows the table must have")
    ap.add_argument("--out", required=True)
    ap.add_argument("--image", action="append", default=[], help="LO:HI, the module image (canonical addresses)")
    ap.add_argument("--vars", action="append", default=[], help="LO:HI, the module's variables")
    ap.add_argument("sources", nargs="*")
    a = ap.parse_args(argv)

    errors = []

    def ranges(specs, what):
        out = []
        for spec in specs:
            try:
                lo, hi = (int(x, 16) for x in spec.split(":"))
                out.append((lo, hi))
            except ValueError:
                errors.append(f"--{what} {spec}: not LO:HI in hex")
        return out

    image, variables = ranges(a.image, "image"), ranges(a.vars, "vars")
    rows = []
    bindings = []
    for src in a.sources:
        rows += scan(src, a.module, errors, bindings, image, variables)
    seen = {}
    for addr, fn, where in rows:
        if addr & 1 or addr == 0:
            errors.append(f"{where}: address 0x{addr:08X} of {fn} is not a code address")
        if addr in seen:
            errors.append(f"{where}: duplicate row for 0x{addr:08X} ({fn}; first {seen[addr][0]} at {seen[addr][1]})")
        else:
            seen[addr] = (fn, where)
    if len(seen) != a.rows and not errors:
        errors.append(f"{a.module}: {len(seen)} rows in the sources, {a.rows} stated")
    if errors:
        for e in errors:
            print(f"[gen_funcs] {e}", file=sys.stderr)
        return 1

    text = generate(a.module, rows, bindings)
    try:
        with open(a.out, encoding="utf-8") as f:
            if f.read() == text:
                return 0  # unchanged: keep the timestamp so nothing rebuilds
    except OSError:
        pass
    tmp = a.out + ".tmp"
    with open(tmp, "w", encoding="utf-8") as f:
        f.write(text)
    os.replace(tmp, a.out)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
