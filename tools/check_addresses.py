#!/usr/bin/env python3
"""One named constant for each address of each address space.

Every guest address constant stands in one header: that of the module whose image or variables hold it
(its IMAGE and VARS in guest/<module>/CMakeLists.txt). The stage overlays all load at 06098000 and
GAME.BIN and VS.BIN both at 06060000, so an address is one of a module's: the same number in two overlay
headers names two different places, and is no fault.

The check reads every hex `constexpr uint32_t NAME = 0x...;` and every `constexpr sh2_saves
SAVES_XXXXXXXX` of the headers of guest/ and gives each the address space it names:
- in a module folder: the folder's own module where its image or variables hold the address, else the
  kernel's or, under a stage overlay, GAME.BIN's where theirs do;
- in guest/common: the kernel where its image or its work areas (from its image up to the lowest load
  address of the other modules) hold it; in the engine's namespaces (eng, eng_...) VS.BIN;
  else GAME.BIN where its image or variables hold it; an overlay address belongs to the stage a
  namespace's name carries (stg21... ST021.BIN, stg3vs... ST03VS.BIN), and is not counted otherwise.
An address outside every module (work areas, the screen buffers) is no module's and is not counted.
It fails when one address of one space has a constant in two headers, naming both lines.
"""
import argparse
import glob
import os
import re
import sys

CONST_RE = re.compile(r"^\s*constexpr\s+uint32_t\s+([A-Za-z_]\w*)\s*=\s*0[xX]([0-9A-Fa-f]+)[uU]?\s*;")
OPEN_RE = re.compile(r"^\s*constexpr\s+uint32_t\s+[A-Za-z_]\w*\s*=\s*$")
SAVES_RE = re.compile(r"^\s*constexpr\s+sh2_saves\s+(SAVES_([0-9A-F]{8}))\b")
NAMESPACE_RE = re.compile(r"^\s*namespace\s+([A-Za-z_]\w*)\s*\{")
CLOSE_RE = re.compile(r"^\s*\}\s*//\s*namespace\b")
STAGE_MODULE = re.compile(r"st[0-9]{2}[0-9a-z]+$")
KERNEL = "m_0krnl"
GAME = "game"
ENGINE_OWNER = "vs"
KERNEL_WORK = (0x06004000, 0x06060000)


def module_ranges(root):
    """{module folder: [(lo, hi), ...]} from the IMAGE and VARS of each bv_guest_module."""
    out = {}
    for cm in sorted(glob.glob(os.path.join(root, "guest", "*", "CMakeLists.txt"))):
        with open(cm, encoding="utf-8") as f:
            text = f.read()
        m = re.search(r"bv_guest_module\(\s*(\w+)", text)
        if not m:
            continue
        spans = []
        for key in ("IMAGE", "VARS"):
            r = re.search(r"\b" + key + r"\s+([0-9A-Fa-f]{8}):([0-9A-Fa-f]{8})", text)
            if r:
                spans.append((int(r.group(1), 16), int(r.group(2), 16)))
        if spans:
            out[os.path.basename(os.path.dirname(cm))] = spans
    return out


def holds(ranges, module, v):
    return any(lo <= v < hi for lo, hi in ranges.get(module, ()))


def namespace_stage(ns, ranges):
    """The stage a shared namespace's name carries: stg21b -> st021, stg101 -> st101, stg3vs -> st03vs."""
    m = re.match(r"stg(\d+)(vs)?", ns)
    if not m:
        return None
    d, vs = m.group(1), m.group(2)
    if vs:
        mod = f"st{int(d):02d}vs"
    elif len(d) == 3:
        mod = f"st{d}"
    elif len(d) == 2:
        mod = f"st0{d}"
    else:
        return None
    return mod if mod in ranges else None


def header_constants(path):
    """[(line number, namespace, name, value, statement text)] of one header: hex uint32_t constants
    (also those broken after `=`) and saves lists (valued by the address in their name)."""
    out = []
    stack = []
    with open(path, encoding="utf-8") as f:
        lines = f.read().split("\n")
    for i, line in enumerate(lines, 1):
        m = NAMESPACE_RE.match(line)
        if m:
            stack.append(m.group(1))
            continue
        if CLOSE_RE.match(line) and stack:
            stack.pop()
            continue
        ns = stack[-1] if stack else ""
        if (OPEN_RE.match(line) or SAVES_RE.match(line)) and ";" not in line:
            # a statement that clang-format broke after `=`: its value on the next line
            for more in lines[i:i + 3]:
                line = line.rstrip() + " " + more.strip()
                if ";" in more:
                    break
        m = CONST_RE.match(line)
        if m:
            out.append((i, ns, m.group(1), int(m.group(2), 16), line))
            continue
        m = SAVES_RE.match(line)
        if m:
            out.append((i, ns, m.group(1), int(m.group(2), 16), line))
    return out


def kernel_holds(ranges, v):
    """The kernel's image, and its work areas above it up to the main programs' load address."""
    hi = min((lo for m, rs in ranges.items() if m != KERNEL for lo, _ in rs if lo > KERNEL_WORK[0]),
             default=KERNEL_WORK[1])
    return holds(ranges, KERNEL, v) or (KERNEL in ranges and KERNEL_WORK[0] <= v < min(hi, KERNEL_WORK[1]))


def space_of(module, ns, v, ranges):
    """The module whose address v is, for a constant of a header of folder `module` (common for
    guest/common) in namespace ns; None when it is no module's or cannot be told."""
    if module != "common":
        if holds(ranges, module, v):
            return module
        if kernel_holds(ranges, v):
            return KERNEL
        if STAGE_MODULE.match(module) and holds(ranges, GAME, v):
            return GAME
        return None
    if kernel_holds(ranges, v):
        return KERNEL
    if ns == "eng" or ns.startswith("eng_"):
        return ENGINE_OWNER if holds(ranges, ENGINE_OWNER, v) else None
    if holds(ranges, GAME, v):
        return GAME
    st = namespace_stage(ns, ranges)
    if st and holds(ranges, st, v):
        return st
    return None


def headers(root):
    return sorted(glob.glob(os.path.join(root, "guest", "*", "*.h")))


def check(root):
    ranges = module_ranges(root)
    seen = {}
    errors = []
    for path in headers(root):
        rel = os.path.relpath(path, root)
        module = rel.split(os.sep)[1]
        for line, ns, name, v, _ in header_constants(path):
            space = space_of(module, ns, v, ranges)
            if space is None:
                continue
            key = (space, v, name.startswith("SAVES_"))
            where = f"{rel}:{line}"
            if key in seen and seen[key][0].split(":")[0] != rel:
                first, first_name = seen[key]
                errors.append(f"{where}: {name} names {space}'s address 0x{v:08X}, which {first} names "
                              f"already ({first_name}): one header holds each address")
            elif key not in seen:
                seen[key] = (where, name)
    return errors


def main(argv):
    ap = argparse.ArgumentParser(description="Each guest address has its named constant in one header.")
    ap.add_argument("--root", default=".")
    a = ap.parse_args(argv)
    errors = check(a.root)
    for e in errors:
        print(f"[check_addresses] {e}", file=sys.stderr)
    return 1 if errors else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
