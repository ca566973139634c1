#!/usr/bin/env python3
"""The sources the build writes (a module's function table, a test folder's units) wait for no library.

A command that a library or program target runs waits for every library that target links: the
module tables and the test units would wait for the runtime's interpreter, minutes long, and every
compile that reads them with them. They are written by targets of their own (bv_guest_module,
bv_test). Reads the tested build's build.ninja: build_order_test.py BUILD_DIR.
"""
import re
import sys
from pathlib import Path

WRITTEN = re.compile(r"/gen/funcs\.inc$|/units/[^/]+\.cpp$")


def statements(text):
    """The build statements of a ninja file, their continued lines joined."""
    for line in text.replace("$\n", "").splitlines():
        if line.startswith("build "):
            yield line


def waits(build_ninja):
    """(output, libraries) for each written source whose command waits for libraries, and the count checked."""
    found, checked = [], 0
    for line in statements(build_ninja):
        head, _, rest = line[len("build "):].partition(": ")
        outputs = head.split(" | ")[0].split()
        if not any(WRITTEN.search(o) for o in outputs):
            continue
        checked += 1
        _, _, order_only = rest.partition(" || ")
        libs = [d for d in order_only.split() if d.endswith(".a") or d.endswith(".so")]
        if libs:
            found.append((outputs[0], libs))
    return found, checked


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: build_order_test.py BUILD_DIR")
    path = Path(sys.argv[1]) / "build.ninja"
    if not path.is_file():
        sys.exit(f"{path}: no such file (a Ninja build folder is needed)")
    found, checked = waits(path.read_text())
    if checked == 0:
        sys.exit(f"{path}: no module table or test unit is written there")
    for out, libs in found:
        print(f"{out} waits for {len(libs)} libraries ({', '.join(libs[:3])}{', ...' if len(libs) > 3 else ''}): "
              f"a written source waits for no library (its command belongs to a target of its own)")
    if found:
        sys.exit(1)
    print(f"{checked} written sources, none waits for a library")


if __name__ == "__main__":
    main()
