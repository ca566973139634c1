#!/usr/bin/env python3
"""Write the module table of docs/translated.md from the module folders.

Every module folder guest/<module>/ holds rows.txt (the addresses of its function table; the build
checks it against the generated table) and may hold interpreted.txt: the entries of the module's code
that are known but stay in the SH-2 interpreter, one per line as

    0609B80E step   the entry lies in the middle of the move rule; its registers there are not known

(eight upper-case hex digits, a reason kind, then the reason in words; blank lines and `#` lines are
skipped). The kinds are those of KINDS below. The table lists per module its file name, the rows built,
the entries left to the interpreter and how many of each kind; then every interpreted entry with its
reason.

Usage: tools/gen_translated.py [--check] [--build DIR] [REPO]
  --check      compare docs/translated.md instead of writing it; exit 1 if it is stale
  --build DIR  also compare each module's row count with its generated table (DIR/guest/<m>/gen/funcs.inc)
Exits 1 too on a malformed line, an unknown kind, an address twice, or an interpreted address that
is a row.
"""
import os
import re
import sys

KINDS = {
    "native": "the machine model serves the address with a native service instead of a row",
    "outline": "only what the routine does for its callers is known, not its steps",
    "step": "the point's place in the routine, or the state live there, is not known",
    "several": "one description covers several entries",
    "frame": "what is known of the routine's frame contradicts its own steps",
    "instruction": "the address lies on another instruction than the one described",
    "foreign": "the address belongs to another module's list",
    "data": "a data or table address, not code",
}
BEGIN = "<!-- module table: written by tools/gen_translated.py; do not edit by hand -->"
END = "<!-- end of module table -->"
ADDR = re.compile(r"^[0-9A-F]{8}$")
NAME = re.compile(r'const sh2_module \w+_module = \{"([^"]+)"')


def read(path):
    with open(path, encoding="utf-8") as f:
        return f.read()


def read_rows(path):
    out = []
    for ln in read(path).splitlines():
        s = ln.strip()
        if s and not s.startswith("#"):
            out.append(s)
    return out


def read_interpreted(path, errors):
    out = []
    if not os.path.exists(path):
        return out
    for no, ln in enumerate(read(path).splitlines(), 1):
        s = ln.strip()
        if not s or s.startswith("#"):
            continue
        parts = s.split(None, 2)
        if len(parts) < 3 or not ADDR.match(parts[0]):
            errors.append(f"{path}:{no}: expected ADDRESS KIND REASON, got: {s}")
            continue
        if parts[1] not in KINDS:
            errors.append(f"{path}:{no}: unknown kind '{parts[1]}' (kinds: {', '.join(KINDS)})")
            continue
        out.append((parts[0], parts[1], parts[2]))
    return out


def modules(repo):
    guest = os.path.join(repo, "guest")
    for m in sorted(os.listdir(guest)):
        d = os.path.join(guest, m)
        if os.path.isfile(os.path.join(d, "rows.txt")):
            yield m, d


def table(repo, build, errors):
    lines = [BEGIN, "", "| module | file | translated entries | left to the interpreter | why |", "|---|---|---:|---:|---|"]
    details = []
    total_rows = total_left = 0
    for m, d in modules(repo):
        rows = read_rows(os.path.join(d, "rows.txt"))
        left = read_interpreted(os.path.join(d, "interpreted.txt"), errors)
        mod = os.path.join(d, "module.cpp")
        found = NAME.search(read(mod)) if os.path.exists(mod) else None
        name = found.group(1) if found else m.upper()
        rowset = set(rows)
        seen = set()
        for a, _, _ in left:
            if a in rowset:
                errors.append(f"guest/{m}/interpreted.txt: {a} is a row of guest/{m}/rows.txt")
            if a in seen:
                errors.append(f"guest/{m}/interpreted.txt: {a} listed twice")
            seen.add(a)
        if build:
            inc = os.path.join(build, "guest", m, "gen", "funcs.inc")
            if not os.path.exists(inc):
                errors.append(f"{inc}: missing (build the module first)")
            else:
                text = read(inc)
                body = re.search(r"const sh2_func_entry \w+_funcs\[\] = \{(.*?)\n\};", text, re.S)
                count = len(re.findall(r"\{0x[0-9A-Fa-f]{8}u,", body.group(1))) if body else -1
                if count != len(rows):
                    errors.append(f"guest/{m}: rows.txt has {len(rows)} rows, the built table {count}")
        kinds = {}
        for _, k, _ in left:
            kinds[k] = kinds.get(k, 0) + 1
        why = ", ".join(f"{k} {n}" for k, n in sorted(kinds.items()))
        lines.append(f"| {m} | {name} | {len(rows)} | {len(left)} | {why} |")
        total_rows += len(rows)
        total_left += len(left)
        if left:
            details.append(f"- {name}: " + "; ".join(f"`{a}` ({k}: {r})" for a, k, r in sorted(left)))
    lines.append(f"| all | | {total_rows} | {total_left} | |")
    lines.append("")
    lines.append("The reasons an entry stays in the interpreter:")
    lines.append("")
    for k, v in KINDS.items():
        lines.append(f"- {k}: {v}")
    if details:
        lines.append("")
        lines.append("The entries left to the interpreter:")
        lines.append("")
        lines.extend(details)
    lines.append("")
    lines.append(END)
    return "\n".join(lines)


def main(argv):
    check = "--check" in argv
    build = None
    args = [a for a in argv if a != "--check"]
    if "--build" in args:
        i = args.index("--build")
        build = args[i + 1]
        del args[i:i + 2]
    repo = args[0] if args else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
    doc = os.path.join(repo, "docs", "translated.md")
    errors = []
    new_table = table(repo, build, errors)
    text = read(doc)
    if BEGIN not in text or END not in text:
        errors.append(f"{doc}: the markers of the module table are missing")
        new_text = text
    else:
        head, rest = text.split(BEGIN, 1)
        _, tail = rest.split(END, 1)
        new_text = head + new_table + tail
    for e in errors:
        print(e, file=sys.stderr)
    if errors:
        return 1
    if check:
        if new_text != text:
            print(f"{doc} is stale: run tools/gen_translated.py", file=sys.stderr)
            return 1
        return 0
    if new_text != text:
        with open(doc, "w", encoding="utf-8") as f:
            f.write(new_text)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
