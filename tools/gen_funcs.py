#!/usr/bin/env python3
"""Builds a translated module's function table and list of bindings from the markers in its sources.

    gen_funcs.py --module NAME [--rows ROWS] --out funcs.inc [--image LO:HI]... [--vars LO:HI]...
                 [--map MAP --holds LIST [--also NAME MAP LIST]... [--body FILE]...]
                 [--variant NAME ROWS_FILE LIST]... [--plain DIR]... [--consts HEADER]... SOURCE...

Markers of the sources (outside comments and string literals):
    SH2_ENTRY void NAME_XXXXXXXX(sh2_ctx *c) ...       an entry of this module at 0xXXXXXXXX
    SH2_SAME(0xXXXXXXXX, other_fn)                     an alias row: the entry runs another routine
    SH2_BODY(body, F_YYYYYYYY, ...)                    a shared body (written against canonical addresses,
                                                       taking a map) and every canonical entry of it, named
                                                       constants (maybe ns::); it stands beside the body's
                                                       definition, in a SOURCE or a --body file
    SH2_INNER(body, F_XXXXXXXX, ...)                   a body of the module's own, void body(sh2_ctx *,
                                                       uint32_t entry), and the entries it is entered at,
                                                       named constants or eight-digit hex literals: each
                                                       is a row NAME_XXXXXXXX running body(c, 0xXXXXXXXX)
A sharing module's address map (--map), one line per range, canonical addresses, half-open:
    SH2_RANGE(img, 0xLO, 0xHI, +0xD)                   image: module address = canonical address + D
    SH2_RANGE(bss, 0xLO, 0xHI, -0xD)                   the variables after the image
and its list of the shared bodies it holds (--holds), one line per body, with the exceptions:
    SH2_HOLDS(body)                                    the module holds the entries of the body that
                                                       its row list (--rows) lists
    SH2_ABSENT(body, F_YYYYYYYY, "why")                but not this one, whose address is a row that
                                                       another routine holds (one of its own, an alias),
                                                       or that lies in no image range of the map
An entry whose address under the map the row list leaves out is absent without a line; a line for one
restates the row list and is refused. (Without --rows every entry not listed absent is bound.)

The output declares every function and defines `const sh2_func_entry NAME_funcs[]`, ascending by
address and ended by an all-zero row, `NAME_func_count`, and `const sh2_binding NAME_bindings[]`
(ended by an all-zero row). With a map it also defines the map, `const sh2_reloc NAME_reloc`, and
for every held body and every entry of it not absent an entry function NAME_XXXXXXXX that runs the
body from its canonical entry, at the address the map gives that entry, with its table row and its
row of the bindings list (absent entries are rows with address 0 and the reason: the SH2_ABSENT line's,
or "NAME lists no row at 0xXXXXXXXX"). The function runs the body under a view of the map whose home
range (the range holding the body's canonical entries) is tried before the search: img() then finds the
body's own call targets and return points with one compare. The bindings list names the map itself.

The module's table is stated once, in its row list (--rows, `rows.txt` beside the module's
CMakeLists.txt): every address of the table, ascending, one per line as eight upper-case hex digits
(`06098000`); blank lines and lines starting with `#` are skipped. The rows the markers and the held
bodies give must be exactly the listed ones: a listed address without a row and a row not listed fail,
one line each. Without --rows the sources may give no row (the check of the shared bodies' folder).

A module that holds some bodies a second time, at other addresses of its own (a block of code placed
twice), states a further map and list for them with --also NAME MAP LIST: the same lines, checked the
same way, giving `const sh2_reloc NAME_reloc_<NAME>`; its bodies' entry functions run under that map. A
body may be held once per map; an address bound under two maps is a duplicate row.

The script fails (exit status 1, one line per fault on stderr) on a malformed marker or line, a name
that is not NAME_ plus eight upper-case hex digits, an odd or duplicate address, a row list line that is
not an address or out of order, rows other than the listed ones, a constant F_XXXXXXXX whose value is
another address, and, in a function that takes a `sh2_reloc` map (a shared body and its helpers), an
address of the module's image (--image) not wrapped in img(m, ...) or of its variables (--vars) not
wrapped in bss(m, ...); a comparison with the entry selector (`entry == F_...`) is exempt. Header files
among the sources are checked for the constants only. Of a map and its list it refuses: ranges that overlap or whose module addresses leave
the image (--image) or the variables (--vars); a held body without SH2_BODY, held twice or without any
entry left; an absent entry the body does not have or whose address the row list does not list; a
canonical entry in no image range of the map (state a range with delta 0 where an entry keeps its
address); an odd entry or delta; a bound
address that is already a row; and a hand row (an SH2_ENTRY routine, or a helper of its file that it
runs) that names a body the module holds while its canonical address lies inside that routine (from the
body's head to the next held body's head), or that runs a shared function taking an entry (eng_, stg_,
stage_ names) from another entry than the one its own address maps to: the rows into a held body are
the generated ones, each at the address one of the body's entries maps to, so none runs a step twice.

The map check reads hex literals, F_XXXXXXXX constants and named data constants: the hex constexpr
values of the namespaces of the headers among the sources, of --consts headers and of the headers a
source includes, directly or through another header (`#include "guest/vs/vs.h"`: `vs::CAMERA`), and the
unit's own; a header's inline bodies are checked too. A named constant may head the wrapped address
(`bss(m, eng::CAMERA + cam::X)`), and any address handed whole to a call that passes the map as well is
the callee's to map.

With --plain folders every SH2_SAME row names a routine those folders' sources define (a plain function
of guest/common, the kernel's and GAME.BIN's routines) or one of the module's own: never an entry
function a generator makes from a held body, nor another module's routine. A module that runs another
module's held body holds it through its own map (a range for the block, SH2_HOLDS in its list).

A whole-table variant (--variant NAME ROWS_FILE LIST) is the module's table with the rows of ROWS_FILE (a
source scanned as NAME's) in place of the module's at the same address or added, its addresses listed in
LIST (the form of --rows, compared the same way); the
output then also defines NAME_funcs, NAME_func_count and NAME_bindings (the module's bindings: a variant
row where the module binds a held body is refused).

Of an SH2_INNER marker (a separate pass, inner_rows) it refuses: a marker out of its form, an entry not
a named constant or literal, an odd entry, an entry named twice or by two markers, a body named by two markers, an entry that is
already a row, a marker for a body not defined beside it as a non-static `void body(sh2_ctx *, uint32_t)`
at namespace scope outside an unnamed namespace, a body not named NAME_ plus a word (the name is
global: every program links every module) or named like an entry, and an entry the body does not
dispatch (a `case` label or a comparison with the selector names its address, or a name the file gives
it, NAME = 0xXXXXXXXX), the lowest entry aside,
which may be the body's head.
"""

import argparse
import os
import re
import sys

ENTRY_RE = re.compile(r"\bSH2_ENTRY\s+void\s+([A-Za-z_]\w*)\s*\(")
ENTRY_NAME_RE = re.compile(r"(?:[A-Za-z_]\w*::)?F_([0-9A-F]{8})$")
CONST_RE = re.compile(r"\bF_([0-9A-Fa-f]{8})\s*=\s*(0[xX][0-9A-Fa-f]+)")
ADDR_RE = re.compile(r"\b(?:0[xX]([0-9A-Fa-f]+)[uUlL]*|(?:[A-Za-z_]\w*::)?F_([0-9A-F]{8}))\b")
MAPPED_FN_RE = re.compile(r"\b([A-Za-z_]\w*)\s*\(([^;{}()]*\bsh2_reloc\b[^;{}()]*)\)\s*\{")
SAME_RE = re.compile(r"\bSH2_SAME\s*\(\s*(0[xX][0-9A-Fa-f]+)\s*,\s*([A-Za-z_]\w*)\s*\)")
BODY_RE = re.compile(r"\bSH2_BODY\s*\(\s*([A-Za-z_]\w*)\s*((?:,\s*[^,()]*?\s*)*)\)")
ANY_MARK_RE = re.compile(r"\bSH2_(ENTRY|SAME|BODY|BIND|ABSENT|HOLDS|RANGE)\b")
RANGE_RE = re.compile(r"SH2_RANGE\s*\(\s*(img|bss)\s*,\s*(0[xX][0-9A-Fa-f]+)[uU]?\s*,\s*(0[xX][0-9A-Fa-f]+)[uU]?\s*,"
                      r"\s*([+-]?)\s*(0[xX][0-9A-Fa-f]+|0)\s*\)$")
HOLDS_RE = re.compile(r"SH2_HOLDS\s*\(\s*([A-Za-z_]\w*)\s*\)$")
ABSENT_RE = re.compile(r"SH2_ABSENT\s*\(\s*([A-Za-z_]\w*)\s*,\s*([^,()]*?)\s*,\s*(\"[^\"]+\")\s*\)$")


# A comment or a literal, where the scan of strip_comments meets one: a literal ends at its quote, at
# the end of its line (which it takes) or of the text; a backslash takes the character after it.
STRIPPED_RE = re.compile(r"//[^\n]*|/\*[\s\S]*?(?:\*/|\Z)"
                         r"|\"(?:\\[\s\S]|[^\"\\\n])*(?:[\"\n]|\\?\Z)"
                         r"|'(?:\\[\s\S]|[^'\\\n])*(?:['\n]|\\?\Z)")


def strip_comments(text):
    """Blanks out comments and string/char literals, keeping line breaks so line numbers hold."""

    def blank(m):
        s = m.group(0)
        if s.startswith("/*"):
            return "".join(c if c == "\n" else " " for c in s)
        return " " * len(s)

    return STRIPPED_RE.sub(blank, text)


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


def check_mapped(path, text, image, variables, errors, named=None):
    """Every module address in a function that takes a map goes through the map: hex literals, F_
    constants and, with `named`, the named data constants it resolves (see named_uses)."""
    if not image and not variables:
        return
    for fm in MAPPED_FN_RE.finditer(text):
        start = fm.end() - 1
        end = body_end(text, start)
        uses = [(m, int(m.group(1), 16) if m.group(1) else int(m.group(2), 16))
                for m in ADDR_RE.finditer(text, start, end)]
        uses += named_uses(text, start, end, named)
        for m, v in sorted(uses, key=lambda u: u[0].start()):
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
            if handed_on(text, start, m):
                continue
            if not ADDR_RE.fullmatch(m.group(0)) and named_use_mapped(text, start, m, want):
                continue
            wrap = re.search(r"\b(img|bss)\s*\(\s*[^(),]+,\s*$", before)
            where = f"{path}:{line_of(text, m.start())}"
            what = f"{m.group(0)} in {fm.group(1)} lies in the module's {area}"
            named_head = not ADDR_RE.fullmatch(m.group(0)) and re.match(r"\s*\+", after)
            if wrap and (re.match(r"\s*\)", after) or named_head):
                if wrap.group(1) == other:
                    errors.append(f"{where}: {what} but is wrapped in {other}(); use {want}(m, ...)")
            else:
                errors.append(f"{where}: {what} and is not wrapped in {want}(m, ...)")


NAMESPACE_RE = re.compile(r"\bnamespace\s*([A-Za-z_]\w*)?\s*\{")
NAMED_CONST_RE = re.compile(r"\b([A-Za-z_]\w*)\s*=\s*0[xX]([0-9A-Fa-f]+)[uUlL]*\s*(?=[,;])")
QUALIFIED_RE = re.compile(r"\b([A-Za-z_]\w*)::([A-Za-z_]\w*)\b")


def named_constants(text):
    """The named data constants of one file (comments stripped): {namespace: {name: value}}, the file's
    own (anonymous namespace or none) under "". Only hex values count: the addresses are written in hex.
    F_ constants are left to ADDR_RE, saves lists and offsets are no addresses."""
    spans = [(m.end() - 1, body_end(text, m.end() - 1), m.group(1) or "") for m in NAMESPACE_RE.finditer(text)]
    out = {}
    for line in re.finditer(r"\bconstexpr\b[^;]*;", text):
        for m in NAMED_CONST_RE.finditer(text, line.start(), line.end()):
            name = m.group(1)
            if name.startswith("F_"):
                continue
            inner = [sp for sp in spans if sp[0] < m.start() < sp[1]]
            ns = max(inner, key=lambda sp: sp[0])[2] if inner else ""
            out.setdefault(ns, {})[name] = int(m.group(2), 16)
    return out


def named_uses(text, start, end, named):
    """(match, value) for every named data constant used in text[start:end]: ns::NAME of a header's
    namespace, and NAME alone for the unit's own constants (named[""])."""
    if not named:
        return []
    out = []
    for m in QUALIFIED_RE.finditer(text, start, end):
        v = named.get(m.group(1), {}).get(m.group(2)) if m.group(1) else None
        if v is not None:
            out.append((m, v))
    own = named.get("", {})
    if own:
        own_re = re.compile(r"(?<![\w:.>])(" + "|".join(map(re.escape, sorted(own))) + r")\b(?!::)")
        out += [(m, own[m.group(1)]) for m in own_re.finditer(text, start, end)]
    return out


def named_use_mapped(text, start, m, want):
    """A named data constant is mapped when it heads the address inside the wrapper, `img(m, NAME)` or
    `bss(m, NAME + offset)` (a field of the record or an entry of the table it names)."""
    before = text[max(start, m.start() - 200):m.start()]
    after = text[m.end():m.end() + 8]
    return bool(re.search(r"\b" + want + r"\s*\(\s*[^(),]+,\s*$", before) and re.match(r"\s*[)+]", after))


def handed_on(text, start, m):
    """An address that is a whole argument of a call handing on the map too (`param_block(c, m, NAME)`)
    is the callee's to map: the callee takes the map and is checked itself."""
    before = text[max(start, m.start() - 200):m.start()]
    after = text[m.end():m.end() + 8]
    if not re.search(r"[(,]\s*$", before) or not re.match(r"\s*[,)]", after):
        return False
    depth, i = 0, m.start() - 1
    while i >= start:  # the open parenthesis of the call whose argument this is
        if text[i] == ")":
            depth += 1
        elif text[i] == "(":
            if depth == 0:
                break
            depth -= 1
        i -= 1
    callee = re.search(r"\b([A-Za-z_]\w*)\s*$", text[max(start, i - 80):i]) if i >= start else None
    if not callee or callee.group(1) in ("img", "bss"):
        return False
    depth, j, args, arg = 0, i + 1, [], ""
    while j < len(text):  # the call's arguments, split at the top level
        ch = text[j]
        if ch in "([{":
            depth += 1
        elif ch in ")]}":
            if depth == 0:
                break
            depth -= 1
        if ch == "," and depth == 0:
            args.append(arg.strip())
            arg = ""
        else:
            arg += ch
        j += 1
    args.append(arg.strip())
    return "m" in args


def header_constants(paths, errors):
    """The named data constants of the headers among paths, by namespace (see named_constants)."""
    out = {}
    for path in paths:
        if not path.endswith((".h", ".hpp")):
            continue
        raw = read(path, errors)
        if raw is None:
            continue
        for ns, consts in named_constants(strip_comments_fast(raw)).items():
            if ns:
                out.setdefault(ns, {}).update(consts)
    return out


INCLUDE_RE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)


def included_headers(path, cache):
    """The headers of the tree that a source includes, directly or through the headers it includes: an
    include "a/b.h" is looked up from each folder above the source (the tree's top holds guest/)."""
    out, todo = [], [os.path.abspath(path)]
    seen = set(todo)
    while todo:
        cur = todo.pop()
        if cur not in cache:
            try:
                with open(cur, encoding="utf-8") as f:
                    names = INCLUDE_RE.findall(f.read())
            except OSError:
                names = []
            found = []
            for name in names:
                d = os.path.dirname(cur)
                while True:
                    cand = os.path.join(d, name)
                    if os.path.isfile(cand):
                        found.append(os.path.abspath(cand))
                        break
                    up = os.path.dirname(d)
                    if up == d:
                        break
                    d = up
            cache[cur] = found
        for h in cache[cur]:
            if h not in seen:
                seen.add(h)
                out.append(h)
                todo.append(h)
    return out


def read(path, errors):
    try:
        with open(path, encoding="utf-8") as f:
            return f.read()
    except OSError as e:
        errors.append(f"{path}: cannot read: {e.strerror}")
        return None


def scan_bodies(path, text, bodies, errors):
    """Collects the SH2_BODY markers of one file: body -> (entries, where); each beside its definition."""
    for m in BODY_RE.finditer(text):
        where = f"{path}:{line_of(text, m.start())}"
        name = m.group(1)
        args = [a.strip() for a in m.group(2).split(",")[1:]]
        entries = []
        for a in args:
            em = ENTRY_NAME_RE.match(a)
            if not em:
                errors.append(f"{where}: SH2_BODY entry {a!r} of {name} is not a named constant F_XXXXXXXX")
                continue
            v = int(em.group(1), 16)
            if v & 1:
                errors.append(f"{where}: SH2_BODY entry {a} of {name} is odd")
            if v in entries:
                errors.append(f"{where}: SH2_BODY names the entry {a} of {name} twice")
            entries.append(v)
        if not args:
            errors.append(f"{where}: SH2_BODY({name}) names no entry")
        if not re.search(r"\bvoid\s+" + re.escape(name) + r"\s*\([^;{}()]*\bsh2_reloc\b[^;{}()]*\)\s*\{", text):
            errors.append(f"{where}: SH2_BODY({name}) stands where no body {name}(sh2_ctx *, const sh2_reloc *, "
                          "uint32_t) is defined")
        if name in bodies:
            errors.append(f"{where}: second SH2_BODY for {name} (first at {bodies[name][1]})")
        else:
            bodies[name] = (entries, where)


INCLUDE_CACHE = {}
HEADER_CONSTS = {}


def scan(path, module, errors, bodies, image=(), variables=(), named=None):
    """Returns rows (addr, fn, where) of one source file; collects its SH2_BODY markers. `named`: the
    headers' named data constants by namespace, which the map check resolves with the file's own."""
    raw = read(path, errors)
    if raw is None:
        return []
    text = strip_comments(raw)
    check_constants(path, text, errors)
    if named is not None:
        more = {}
        for h in included_headers(path, INCLUDE_CACHE):
            if h not in HEADER_CONSTS:
                raw_h = read(h, errors)
                HEADER_CONSTS[h] = named_constants(strip_comments_fast(raw_h)) if raw_h is not None else {}
            for ns, consts in HEADER_CONSTS[h].items():
                if ns:
                    more.setdefault(ns, {}).update(consts)
        for ns, consts in named.items():
            more.setdefault(ns, {}).update(consts)
        named = {**more, "": named_constants(text).get("", {})}
    check_mapped(path, text, image, variables, errors, named)  # a header's inline bodies too
    if path.endswith((".h", ".hpp")):
        return []
    scan_bodies(path, text, bodies, errors)
    name_re = re.compile(re.escape(module) + r"_([0-9A-F]{8})$")
    rows = []
    matched = set()
    for m in ENTRY_RE.finditer(text):
        matched.add(m.start())
        where = f"{path}:{line_of(text, m.start())}"
        nm = name_re.match(m.group(1))
        if not nm:
            errors.append(f"{where}: SH2_ENTRY name {m.group(1)} is not {module}_ plus eight upper-case hex digits")
            continue
        rows.append((int(nm.group(1), 16), m.group(1), where))
    for m in SAME_RE.finditer(text):
        matched.add(m.start())
        rows.append((int(m.group(1), 16), m.group(2), f"{path}:{line_of(text, m.start())}"))
    matched.update(m.start() for m in BODY_RE.finditer(text))
    for m in ANY_MARK_RE.finditer(text):
        if m.start() in matched:
            continue
        where = f"{path}:{line_of(text, m.start())}"
        kind = m.group(1)
        if kind in ("RANGE", "HOLDS", "ABSENT"):
            errors.append(f"{where}: SH2_{kind} belongs in the module's map or its list of held bodies")
        elif kind == "BIND":
            errors.append(f"{where}: SH2_BIND is no marker: list the body with SH2_HOLDS in the module's list")
        else:
            errors.append(f"{where}: malformed SH2_{kind} marker")
    return rows


COMMENT_OR_LITERAL_RE = re.compile(r"//[^\n]*|/\*.*?(?:\*/|\Z)|\"(?:\\.|[^\"\\\n])*\"?|'(?:\\.|[^'\\\n])*'?", re.S)


def strip_comments_fast(text):
    """strip_comments by one regular expression, for reading many files: comments and literals blanked,
    line breaks kept."""
    return COMMENT_OR_LITERAL_RE.sub(lambda m: re.sub(r"[^\n]", " ", m.group(0)), text)


DEFINED_FN_RE = re.compile(r"\bvoid\s+([A-Za-z_]\w*)\s*\(\s*sh2_ctx\s*\*\s*\w*\s*\)\s*\{")


def plain_functions(folders, errors):
    """The routines the sources of the folders define (plain functions and SH2_ENTRY routines), the only
    targets an alias row of another module may name: never an entry function a module's generator makes."""
    names = set()
    for folder in folders:
        try:
            files = sorted(f for f in os.listdir(folder) if f.endswith(".cpp"))
        except OSError as e:
            errors.append(f"--plain {folder}: cannot list: {e.strerror}")
            continue
        for f in files:
            text = read(os.path.join(folder, f), errors)
            if text is not None:
                names.update(m.group(1) for m in DEFINED_FN_RE.finditer(strip_comments_fast(text)))
    return names


def check_alias_targets(module, own, sources, plain, errors):
    """Every SH2_SAME row names one of the module's own routines (`own`: the prefixes of its names) or a
    plain function of the --plain folders, never a generated entry or a routine of another module's folder."""
    for path in sources:
        if path.endswith((".h", ".hpp")):
            continue
        raw = read(path, errors)
        if raw is None:
            continue
        text = strip_comments(raw)
        for m in SAME_RE.finditer(text):
            target, addr = m.group(2), int(m.group(1), 16)
            if target in plain or any(target.startswith(p + "_") for p in own):
                continue
            errors.append(f"{path}:{line_of(text, m.start())}: SH2_SAME(0x{addr:08X}, {target}) names no plain "
                          "function of guest/common, the kernel or GAME.BIN (another module's routine or an entry "
                          "its generator makes from a held body); hold the body through the module's map or "
                          "alias a plain function")


INNER_RE = re.compile(r"\bSH2_INNER\s*\(\s*([A-Za-z_]\w*)\s*((?:,\s*[^,()]*?\s*)*)\)")
INNER_ENTRY_RE = re.compile(r"(?:(?:[A-Za-z_]\w*::)?F_([0-9A-F]{8})|0[xX]([0-9A-Fa-f]{8})[uU]?)$")


FN_DEF_RE = re.compile(r"\b([A-Za-z_]\w*)\s*\([^;{}()]*\)\s*(?:const\s*)?\{")
WORD_RE = re.compile(r"\b[A-Za-z_]\w*\b")
NOT_FN = {"if", "for", "while", "switch", "catch", "return", "sizeof"}


ENTRY_FN_RE = re.compile(r"\bvoid\s+([A-Za-z_]\w*)\s*\(\s*sh2_ctx\s*\*\s*\w*\s*,\s*const\s+sh2_reloc\s*\*\s*\w*\s*,"
                         r"\s*uint32_t\s+(?:entry|e|at)\b")


def entry_functions(paths, errors):
    """The functions of the shared bodies' sources that run a body under a map from an entry they are
    given (void f(sh2_ctx *, const sh2_reloc *, uint32_t entry, ...)), the bodies' own variants among them."""
    names = set()
    for path in paths:
        text = read(path, errors)
        if text is not None:
            names.update(m.group(1) for m in ENTRY_FN_RE.finditer(strip_comments_fast(text)))
    return {n for n in names if re.match(r"(?:eng|stg|stage)_", n)}  # not a unit's local helper


def check_held_entries(sources, held, enterable, maps, errors, spans=None):
    """A hand row (an SH2_ENTRY routine of the module's sources, with the helpers of its own file that it
    runs) that runs a body from an entry (a held body, or a shared function that runs one from the entry
    it is given) enters it at the row's own address: one of the entry constants the row names maps to it.
    A held body's rows are the generated ones; a row that runs a body from another entry would run again
    the instructions between that entry and its own address."""
    if not held and not enterable:
        return

    def mapped(v):
        out = set()
        for _, ranges, _, _ in maps:
            r = next((r for r in ranges["img"] if r[0] <= v < r[1]), None)
            out.add((v + r[2]) & 0xFFFFFFFF if r else v)
        return out

    def canonical(v):
        out = set()
        for _, ranges, _, _ in maps:
            out.update((v - r[2]) & 0xFFFFFFFF for r in ranges["img"] if r[0] <= v - r[2] < r[1])
        return out or {v}

    for path in sources:
        if path.endswith((".h", ".hpp")):
            continue
        raw = read(path, errors)
        if raw is None:
            continue
        text = strip_comments(raw)
        fns = {}
        for m in FN_DEF_RE.finditer(text):
            if m.group(1) in NOT_FN:
                continue
            brace = m.end() - 1
            fns.setdefault(m.group(1), (text[brace:body_end(text, brace)], m.start()))
        rows = {m.group(1) for m in ENTRY_RE.finditer(text)}

        def reaches(name, seen):
            for w in WORD_RE.findall(fns[name][0]):
                if w in fns:  # the file's own function (a helper, or another row: not followed)
                    if w not in rows and w not in seen:
                        seen.add(w)
                        hit = reaches(w, seen)
                        if hit:
                            return hit
                elif w in held or w in enterable:
                    return w, name
            return None

        for name in sorted(rows & set(fns), key=lambda n: fns[n][1]):
            hit = reaches(name, {name})
            if not hit:
                continue
            own = int(name[-8:], 16)
            if hit[0] not in held and any(own in mapped(int(v, 16)) for v in
                                          re.findall(r"\bF_([0-9A-F]{8})\b", fns[name][0])):
                continue  # a shared variant run from the entry at the row's own address
            if hit[0] in held and spans and not any(spans[hit[0]][0] <= v < spans[hit[0]][1]
                                                    for v in canonical(own)):
                continue  # the same code elsewhere than the routine: a copy of a piece of it
            via = "" if hit[1] == name else f" (through {hit[1]})"
            what = "the held body" if hit[0] in held else "the body of"
            errors.append(f"{path}:{line_of(text, fns[name][1])}: {name} runs {what} {hit[0]}{via} from another "
                          "entry than its own address: a row into a held body is the generated one at the "
                          "address an entry of the body maps to; give the body an entry at this address or "
                          "leave the address out of the table (interpreted)")


def unnamed_namespaces(text):
    """The [start, end) spans of the unnamed namespaces of a text without comments."""
    return [(m.start(), body_end(text, m.end() - 1)) for m in re.finditer(r"\bnamespace\s*\{", text)]


def scan_inner(path, module, errors):
    """The SH2_INNER markers of one source: [(body, [entries], where)]. Each stands beside the body's
    definition, which takes the entry selector and dispatches every entry but the lowest on it."""
    raw = read(path, errors)
    if raw is None or path.endswith((".h", ".hpp")):
        return []
    text = strip_comments(raw)
    out = []
    good = {m.start(): m for m in INNER_RE.finditer(text)}
    for mark in re.finditer(r"\bSH2_INNER\b", text):
        where = f"{path}:{line_of(text, mark.start())}"
        m = good.get(mark.start())
        if not m:
            errors.append(f"{where}: malformed SH2_INNER marker")
            continue
        name = m.group(1)
        args = [a.strip() for a in m.group(2).split(",")[1:]]
        entries, ok = [], True
        for a in args:
            em = INNER_ENTRY_RE.match(a)
            if not em:
                errors.append(f"{where}: SH2_INNER entry {a!r} of {name} is neither a named constant F_XXXXXXXX "
                              "nor an eight-digit hex literal")
                ok = False
                continue
            v = int(em.group(1) or em.group(2), 16)
            if v & 1 or v == 0:
                errors.append(f"{where}: SH2_INNER entry {a} of {name} is not a code address")
                ok = False
            if v in entries:
                errors.append(f"{where}: SH2_INNER names the entry {a} of {name} twice")
                ok = False
            entries.append(v)
        if not args:
            errors.append(f"{where}: SH2_INNER({name}) names no entry")
            continue
        if not name.startswith(module + "_") or re.fullmatch(re.escape(module) + r"_[0-9A-Fa-f]{8}", name):
            errors.append(f"{where}: SH2_INNER body {name} is not named {module}_ plus a word (not an address)")
            ok = False
        d = re.search(r"(\bstatic\s+)?\bvoid\s+" + re.escape(name) +
                      r"\s*\(\s*sh2_ctx\s*\*\s*\w*\s*,\s*uint32_t\s+(\w+)\s*\)\s*\{", text)
        if not d:
            errors.append(f"{where}: SH2_INNER({name}) stands where no body void {name}(sh2_ctx *, uint32_t "
                          "entry) is defined")
            continue
        spans = unnamed_namespaces(text)
        if d.group(1) or any(lo <= d.start() < hi or lo <= m.start() < hi for lo, hi in spans):
            errors.append(f"{where}: SH2_INNER body {name} has internal linkage (static or in an unnamed "
                          "namespace); the generated entries call it from the module's table")
            ok = False
        sel = re.escape(d.group(2))
        body = text[d.end() - 1:body_end(text, d.end() - 1)]
        named = {}  # the file's own names of addresses: enumerators and constants NAME = 0xXXXXXXXX
        for nm in re.finditer(r"\b([A-Za-z_]\w*)\s*=\s*0[xX]([0-9A-Fa-f]{8})[uU]?\b", text):
            named.setdefault(int(nm.group(2), 16), []).append(re.escape(nm.group(1)))
        for v in sorted(entries)[1:]:
            lit = r"(?:0[xX]0*%X[uU]?|(?:[A-Za-z_]\w*::)?F_%08X%s)\b" % (
                v, v, "".join("|" + n for n in named.get(v, [])))
            if not re.search(r"\bcase\s+" + lit + r"\s*:|\b" + sel + r"\s*[!=]=\s*" + lit + r"|" + lit +
                             r"\s*[!=]=\s*" + sel + r"\b", body, re.I):
                errors.append(f"{where}: {name} does not dispatch its entry 0x{v:08X} (no case or comparison "
                              f"with {d.group(2)} names it): entered there it would run from its head")
                ok = False
        if ok:
            out.append((name, entries, where))
    return out


def inner_rows(module, sources, rows, errors):
    """The separate pass of the inner entries: [(addr, fn, where)] for the table and
    [(addr, fn, body)] for the generated entry functions."""
    taken = {addr: (fn, where) for addr, fn, where in rows}
    out_rows, thunks, marked = [], [], {}
    for src in sources:
        for body, entries, where in scan_inner(src, module, errors):
            if body in marked:
                errors.append(f"{where}: second SH2_INNER for {body} (first at {marked[body]}); one body, one name")
                continue
            marked[body] = where
            for v in entries:
                if v in taken:
                    errors.append(f"{where}: {body} entry 0x{v:08X} is already a row ({taken[v][0]} at "
                                  f"{taken[v][1]})")
                    continue
                fn = f"{module}_{v:08X}"
                taken[v] = (fn, where)
                out_rows.append((v, fn, where))
                thunks.append((v, fn, body))
    return out_rows, thunks


def generate_inner(thunks):
    """The entry functions of the inner entries, after the table."""
    if not thunks:
        return ""
    out = ["// The module's own bodies and their entries (SH2_INNER)."]
    out += [f"void {b}(sh2_ctx *, uint32_t);" for b in sorted({b for _, _, b in thunks})]
    out += [f"void {fn}(sh2_ctx *c) {{ {b}(c, 0x{v:08X}u); }}" for v, fn, b in sorted(thunks)]
    return "\n".join(out) + "\n"


def marker_lines(path, errors):
    """The lines of a map or a list without their comments: (line number, text), blank lines left out."""
    raw = read(path, errors)
    if raw is None:
        return []
    out = []
    for n, line in enumerate(raw.split("\n"), 1):
        code = strip_comments(line)  # the same length: string literals (the reasons) are cut from `line`
        if code.strip():
            out.append((n, line[: len(code.rstrip())].strip()))
    return out


# A stage overlay runs under GAME.BIN: a body held there may call GAME.BIN's engine, so a stage's map may
# move image addresses into GAME.BIN's image as well as into its own.
GAME_IMAGE = (0x06060000, 0x060946F0)
STAGE_MODULE = re.compile(r"^st[0-9]{2}([0-9]|vs)$")


def read_map(path, image, variables, errors, under=()):
    """SH2_RANGE lines: {'img': [(lo, hi, delta, where)], 'bss': [...]}. `under`: further areas an image
    range may land in (the resident image the module runs under)."""
    ranges = {"img": [], "bss": []}
    for n, line in marker_lines(path, errors):
        where = f"{path}:{n}"
        m = RANGE_RE.match(line)
        if not m:
            errors.append(f"{where}: not SH2_RANGE(img|bss, 0xLO, 0xHI, +0xDELTA): {line}")
            continue
        kind, lo, hi = m.group(1), int(m.group(2), 16), int(m.group(3), 16)
        delta = int(m.group(5), 16) * (-1 if m.group(4) == "-" else 1)
        if lo >= hi:
            errors.append(f"{where}: empty range 0x{lo:08X}..0x{hi:08X}")
            continue
        if delta & 1:
            errors.append(f"{where}: odd delta {signed_hex(delta)}")
        for olo, ohi, _, owhere in ranges[kind]:
            if lo < ohi and olo < hi:
                errors.append(f"{where}: range 0x{lo:08X}..0x{hi:08X} overlaps the range at {owhere}")
        area, area_name = (list(image) + list(under), "image") if kind == "img" else (variables, "variables")
        if area and not any(alo <= lo + delta and hi + delta <= ahi for alo, ahi in area):
            errors.append(f"{where}: range 0x{lo:08X}..0x{hi:08X} {signed_hex(delta)} lands at 0x{lo + delta:08X}.."
                          f"0x{hi + delta:08X}, outside the module's {area_name}")
        ranges[kind].append((lo, hi, delta, where))
    return ranges


def read_holds(path, errors):
    """SH2_HOLDS and SH2_ABSENT lines: [(body, where)], {body: {entry: (why, where)}}."""
    holds, absent = [], {}
    for n, line in marker_lines(path, errors):
        where = f"{path}:{n}"
        m = HOLDS_RE.match(line)
        if m:
            holds.append((m.group(1), where))
            continue
        m = ABSENT_RE.match(line)
        em = ENTRY_NAME_RE.match(m.group(2)) if m else None
        if not em:
            errors.append(f'{where}: not SH2_HOLDS(body) or SH2_ABSENT(body, F_XXXXXXXX, "why"): {line}')
            continue
        entry = int(em.group(1), 16)
        if entry in absent.setdefault(m.group(1), {}):
            errors.append(f"{where}: {m.group(1)} entry {m.group(2)} listed as absent twice")
        absent[m.group(1)][entry] = (m.group(3), where)
    return holds, absent


def bind(module, mp, ranges, holds, absent, bodies, rows, errors, listed=None, rows_path=None):
    """Rows and bindings of the held bodies under the map mp: [(addr, fn, where)],
    [(addr, name, body, entry, range, mp)], and the absent entries {body: {entry: (why, where)}}.
    With the module's row list (`listed`, read from rows_path) an entry whose address under the map is
    not listed is absent, its reason derived; an SH2_ABSENT line stands only for an entry whose address
    is listed (another row holds it there)."""
    taken = {addr: (fn, where) for addr, fn, where in rows}
    held = {}
    out_rows, bindings = [], []
    derived = {}
    for body, where in holds:
        if body in held:
            errors.append(f"{where}: {body} is held twice (first at {held[body]})")
            continue
        held[body] = where
        if body not in bodies:
            errors.append(f"{where}: {body} is held but has no SH2_BODY marker beside its definition")
            continue
        entries = bodies[body][0]
        gone = absent.get(body, {})
        for entry, (_, awhere) in gone.items():
            if entry not in entries:
                errors.append(f"{awhere}: {body} has no entry 0x{entry:08X} (its SH2_BODY at {bodies[body][1]})")
        live = []
        for entry in entries:
            r = next((r for r in ranges["img"] if r[0] <= entry < r[1]), None)
            addr = None if r is None else (entry + r[2]) & 0xFFFFFFFF  # even, inside the image: checked
            if entry in gone:
                if listed is not None and addr is not None and addr not in listed:
                    errors.append(f"{gone[entry][1]}: {body} entry 0x{entry:08X} maps to 0x{addr:08X}, which "
                                  f"{rows_path} does not list, so it is absent already: the SH2_ABSENT line "
                                  "restates rows.txt: drop the line")
                continue
            if r is None:
                errors.append(f"{where}: {body} entry 0x{entry:08X} lies in no image range of the map; "
                              "state a range with delta 0 if it keeps its address")
                continue
            if listed is not None and addr not in listed:
                derived.setdefault(body, {})[entry] = (f'"{module} lists no row at 0x{addr:08X}"', where)
                continue
            live.append((entry, r, addr))
        if not live:
            why = (f" ({rows_path} lists none of the addresses the map gives them)"
                   if derived.get(body) else "")
            errors.append(f"{where}: {body} is held but every entry of it is absent{why}")
        for entry, r, addr in live:
            if addr in taken:
                errors.append(f"{where}: {body} entry 0x{entry:08X} binds 0x{addr:08X}, already a row "
                              f"({taken[addr][0]} at {taken[addr][1]})")
                continue
            name = f"{module}_{addr:08X}"
            taken[addr] = (name, where)
            out_rows.append((addr, name, where))
            bindings.append((addr, name, body, entry, r, mp))
    for body, gone in absent.items():
        if body not in held:
            for _, awhere in gone.values():
                errors.append(f"{awhere}: {body} is listed as absent but not held")
    out_absent = {b: dict(g) for b, g in absent.items()}
    for body, gone in derived.items():
        out_absent.setdefault(body, {}).update(gone)
    return out_rows, bindings, out_absent


def read_row_list(path, errors):
    """The module's row list: {addr: where}; a line out of the form or out of order is a fault."""
    raw = read(path, errors)
    if raw is None:
        return {}
    listed, last = {}, None
    for n, line in enumerate(raw.split("\n"), 1):
        text = line.strip()
        if not text or text.startswith("#"):
            continue
        where = f"{path}:{n}"
        if not re.fullmatch(r"[0-9A-F]{8}", text):
            errors.append(f"{where}: not an address of eight upper-case hex digits: {text}")
            continue
        addr = int(text, 16)
        if addr in listed:
            errors.append(f"{where}: 0x{addr:08X} is listed twice (first at {listed[addr]})")
            continue
        if last is not None and addr < last:
            errors.append(f"{where}: 0x{addr:08X} is listed after 0x{last:08X}; the list is ascending")
        listed[addr] = where
        last = addr
    return listed


def compare_rows(listed, rows, path, errors):
    """One line per listed address without a row and per row (addr, fn, where) not listed."""
    given = {addr: (fn, where) for addr, fn, where in rows}
    for addr in sorted(set(listed) - set(given)):
        errors.append(f"{listed[addr]}: 0x{addr:08X} is listed but no marker or held body gives it a row")
    for addr in sorted(set(given) - set(listed)):
        fn, where = given[addr]
        errors.append(f"{where}: row 0x{addr:08X} ({fn}) is not listed in {path}")


def signed_hex(d):
    return f"{'-' if d < 0 else '+'}0x{abs(d):X}"


def generate(module, rows, maps):
    """maps: [(map name, ranges, bindings, absent)], the module's map first."""
    rows = sorted(rows)
    bindings = [b for _, _, bl, _ in maps for b in bl]
    bound = {b[1] for b in bindings}
    names = sorted({fn for _, fn, _ in rows if fn not in bound})
    out = [f"// Generated by tools/gen_funcs.py from the {module} sources; do not edit.", ""]
    out += [f"void {fn}(sh2_ctx *);" for fn in names]
    for mp, ranges, mb, _ in maps:
        out += ["", "// The address map." if mp == f"{module}_reloc" else f"// A further address map: {mp}.",
                f"extern const sh2_reloc {mp};"]
        pre = module if mp == f"{module}_reloc" else mp
        for kind in ("img", "bss"):
            if ranges[kind]:
                out.append(f"static const sh2_reloc::range {pre}_{kind}[] = {{")
                out += [f"    {{0x{lo:08X}u, 0x{hi:08X}u, {signed_hex(d)}}}," for lo, hi, d, _ in ranges[kind]]
                out.append("};")
        arr = {k: (f"{pre}_{k}", len(ranges[k])) if ranges[k] else ("nullptr", 0) for k in ("img", "bss")}
        fields = f"{arr['img'][0]}, {arr['img'][1]}, {arr['bss'][0]}, {arr['bss'][1]}"
        out.append(f"const sh2_reloc {mp} = {{{fields}, {{}}}};")
        homes = sorted({ranges["img"].index(b[4]) for b in mb})
        if homes:
            out += ["// The map as each bound body sees it: the range that holds the body tried first."]
        for k in homes:
            lo, hi, d, _ = ranges["img"][k]
            out.append(f"static const sh2_reloc {mp}_{k} = {{{fields}, {{0x{lo:08X}u, 0x{hi:08X}u, {signed_hex(d)}}}}};")
    bodies = sorted({b[2] for b in bindings} | {b for _, _, _, ab in maps for b in ab})
    if bodies:
        out += ["", "// The held bodies and the module's entries into them."]
        out += [f"void {b}(sh2_ctx *, const sh2_reloc *, uint32_t);" for b in bodies]
    for mp, ranges, mb, _ in maps:
        for addr, name, body, entry, r, _ in sorted(mb):
            k = ranges["img"].index(r)
            out.append(f"void {name}(sh2_ctx *c) {{ {body}(c, &{mp}_{k}, 0x{entry:08X}u); }}")
    out += ["", f"extern const sh2_func_entry {module}_funcs[];", f"extern const int {module}_func_count;",
            f"const sh2_func_entry {module}_funcs[] = {{"]
    out += [f"    {{0x{addr:08X}u, 0, {fn}}}," for addr, fn, _ in rows]
    out += ["    {0, 0, nullptr},", "};", f"const int {module}_func_count = {len(rows)};", ""]
    listed = []
    for mp, _, mb, absent in maps:
        listed += [(body, entry, mp, f'"{name}"', addr) for addr, name, body, entry, _, _ in mb]
        listed += [(body, entry, mp, why, 0) for body, gone in absent.items() for entry, (why, _) in gone.items()]
    out += [f"extern const sh2_binding {module}_bindings[];", f"const sh2_binding {module}_bindings[] = {{"]
    for body, entry, mp, label, addr in sorted(listed):
        out.append(f'    {{0x{addr:08X}u, 0x{entry:08X}u, {label}, {body}, "{body}", &{mp}, "{mp}"}},')
    out += ["    {0, 0, nullptr, nullptr, nullptr, nullptr, nullptr},", "};", ""]
    return "\n".join(out)


def variant_rows(module, rows, bound, name, path, own, errors):
    """The table of a whole-table variant that its model's folder declares: the model's rows with the
    variant's own rows (`own`, from its file of differing rows) in place of the model's at the same
    address and added where the model has none. The variant runs the model's held bodies as they are, so
    a row of its own where the model binds a body's entry is refused."""
    by_addr = {addr: (fn, where) for addr, fn, where in rows}
    out = dict(by_addr)
    for addr, fn, where in own:
        if addr in bound:
            errors.append(f"{where}: {name} row 0x{addr:08X} ({fn}) stands where {module} binds a held body's entry "
                          f"({by_addr[addr][0]}); a variant runs the model's held bodies as they are")
        out[addr] = (fn, where)
    return sorted((addr, fn, where) for addr, (fn, where) in out.items())


def generate_variant(name, rows, model_names, model_bindings_text):
    """The variant's function table and list of bindings (the model's), after the model's."""
    out = [f"// The variant {name}: the model's table with the variant's own rows.", ""]
    out += [f"void {fn}(sh2_ctx *);" for fn in sorted({fn for _, fn, _ in rows} - model_names)]
    out += ["", f"extern const sh2_func_entry {name}_funcs[];", f"extern const int {name}_func_count;",
            f"const sh2_func_entry {name}_funcs[] = {{"]
    out += [f"    {{0x{addr:08X}u, 0, {fn}}}," for addr, fn, _ in rows]
    out += ["    {0, 0, nullptr},", "};", f"const int {name}_func_count = {len(rows)};", ""]
    out += [f"extern const sh2_binding {name}_bindings[];", f"const sh2_binding {name}_bindings[] = {{"]
    out += model_bindings_text + ["};", ""]
    return "\n".join(out)


def main(argv):
    ap = argparse.ArgumentParser(description="Builds a module's function table from its sources.")
    ap.add_argument("--module", required=True)
    ap.add_argument("--rows", help="the module's row list: the table's addresses, ascending (none: no rows)")
    ap.add_argument("--out", required=True)
    ap.add_argument("--image", action="append", default=[], help="LO:HI, the module image (canonical addresses)")
    ap.add_argument("--vars", action="append", default=[], help="LO:HI, the module's variables")
    ap.add_argument("--map", help="the module's address map (SH2_RANGE lines)")
    ap.add_argument("--holds", help="the shared bodies the module holds (SH2_HOLDS and SH2_ABSENT lines)")
    ap.add_argument("--also", action="append", nargs=3, default=[], metavar=("NAME", "MAP", "HOLDS"),
                    help="a further map and list of bodies held a second time: defines NAME_reloc_<NAME>")
    ap.add_argument("--body", action="append", default=[], help="a source of shared bodies (SH2_BODY markers)")
    ap.add_argument("--variant", action="append", nargs=3, default=[], metavar=("NAME", "ROWS_FILE", "LIST"),
                    help="a whole-table variant of the module: the model's table with the rows of ROWS_FILE (its "
                    "SH2_ENTRY NAME_XXXXXXXX routines and SH2_SAME rows) in place or added, its addresses listed "
                    "in LIST as the module's in --rows; "
                    "defines NAME_funcs, NAME_func_count and NAME_bindings")
    ap.add_argument("--plain", action="append", default=[],
                    help="a folder whose sources' routines alias rows may name (guest/common, the kernel, GAME); "
                    "with it every SH2_SAME row names one of them or one of the module's own")
    ap.add_argument("--consts", action="append", default=[],
                    help="a header whose named data constants the map check resolves besides those of the "
                    "headers among the sources")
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
    if a.holds and not a.map:
        errors.append("--holds needs the module's --map")
    if a.also and not (a.map and a.holds):
        errors.append("--also needs the module's --map and --holds")
    for name, _, _ in a.also:
        if not re.fullmatch(r"[a-z0-9_]+", name):
            errors.append(f"--also {name}: the name of a further map is lower-case letters, digits and _")
    if a.map and not image:
        errors.append("--map needs the module's --image")
    rows = []
    bodies = {}
    named = header_constants(a.sources + a.consts, errors)
    for src in a.sources:
        rows += scan(src, a.module, errors, bodies, image, variables, named)
    for src in a.body:
        if src in a.sources:
            continue
        text = read(src, errors)
        if text is not None:
            scan_bodies(src, strip_comments(text), bodies, errors)
    if a.plain:
        check_alias_targets(a.module, [a.module], a.sources, plain_functions(a.plain, errors), errors)
    under = [GAME_IMAGE] if STAGE_MODULE.match(a.module) else []
    the_map = read_map(a.map, image, variables, errors, under) if a.map else None
    listed = read_row_list(a.rows, errors) if a.rows else {}
    known = listed if a.rows else None  # the held entries' addresses not listed are absent
    maps = []
    if a.holds and the_map is not None:
        holds, gone = read_holds(a.holds, errors)
        mp = f"{a.module}_reloc"
        more, bindings, absent = bind(a.module, mp, the_map, holds, gone, bodies, rows, errors, known, a.rows)
        rows += more
        maps.append((mp, the_map, bindings, absent))
        names = {mp}
        for name, map_path, holds_path in a.also:
            mp = f"{a.module}_reloc_{name}"
            if mp in names:
                errors.append(f"--also {name}: a second map of that name")
                continue
            names.add(mp)
            ranges = read_map(map_path, image, variables, errors, under)
            holds, gone = read_holds(holds_path, errors)
            more, bindings, absent = bind(a.module, mp, ranges, holds, gone, bodies, rows, errors, known, a.rows)
            rows += more
            maps.append((mp, ranges, bindings, absent))
    elif the_map is not None:
        maps.append((f"{a.module}_reloc", the_map, [], {}))
    held = {x[2] for _, _, bl, _ in maps for x in bl}
    heads = sorted((min(bodies[b][0]), b) for b in held if bodies.get(b) and bodies[b][0])
    # a held routine spans from its head to the next held routine's head
    spans = {b: (h, heads[k + 1][0] if k + 1 < len(heads) else 1 << 32) for k, (h, b) in enumerate(heads)}
    check_held_entries(a.sources, held, entry_functions(a.body, errors) if maps else set(), maps, errors, spans)
    more, thunks = inner_rows(a.module, a.sources, rows, errors)
    rows += more
    seen = {}
    for addr, fn, where in rows:
        if addr & 1 or addr == 0:
            errors.append(f"{where}: address 0x{addr:08X} of {fn} is not a code address")
        if addr in seen:
            errors.append(f"{where}: duplicate row for 0x{addr:08X} ({fn}; first {seen[addr][0]} at {seen[addr][1]})")
        else:
            seen[addr] = (fn, where)
    if not errors:
        compare_rows(listed, rows, a.rows or "the row list (none given: no rows)", errors)
    variants = []
    for name, path, vlist in a.variant:
        if not re.fullmatch(r"[a-z][a-z0-9_]*", name) or name == a.module:
            errors.append(f"--variant {name}: not a module name of its own")
            continue
        own = scan(path, name, errors, bodies, image, variables, named)
        if a.plain:
            check_alias_targets(name, [name, a.module], [path], plain_functions(a.plain, errors), errors)
        bound = {b[0] for _, _, bl, _ in maps for b in bl}
        vrows = variant_rows(a.module, rows, bound, name, path, own, errors)
        vlisted = read_row_list(vlist, errors)
        if not errors:
            compare_rows(vlisted, vrows, vlist, errors)
        variants.append((name, vrows))
    if errors:
        for e in errors:
            print(f"[gen_funcs] {e}", file=sys.stderr)
        return 1

    text = generate(a.module, rows, maps) + generate_inner(thunks)
    if variants:
        lines = text.split("\n")
        start = lines.index(f"const sh2_binding {a.module}_bindings[] = {{") + 1
        listed = lines[start:lines.index("};", start)]
        names = {fn for _, fn, _ in rows}
        text += "\n" + "\n".join(generate_variant(name, vr, names, listed) for name, vr in variants)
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
