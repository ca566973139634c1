#!/usr/bin/env python3
"""tools/unity_sources.py on small sources, compiled and run: two sources that define the same
file-local names share a unit; a prototype of a routine defined elsewhere still names that routine; a
macro of one source does not reach the next; messages name the source's own file and line; a source
that defines main is refused.

    unity_test.py CXX
"""
import os
import subprocess
import sys
import tempfile

CXX = sys.argv[1]
TOOL = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'tools', 'unity_sources.py')
faults = []


def write(d, name, text):
    p = os.path.join(d, name)
    with open(p, 'w') as f:
        f.write(text)
    return p


def tool(out, *srcs):
    return subprocess.run([sys.executable, TOOL, out, *srcs], capture_output=True, text=True)


with tempfile.TemporaryDirectory() as d:
    write(d, 'shared.h', '#pragma once\ninline int twice(int x) { return 2 * x; }\n')
    a = write(d, 'a_test.cpp', '#include "shared.h"\n#define SCALE 3\nnamespace {\nconstexpr int K = 1;\n'
              'struct rig { int v = K; };\n}\nint routine_elsewhere(int);\n'
              'int a_value() { return twice(rig{}.v) * SCALE + routine_elsewhere(0); }\n')
    b = write(d, 'b_test.cpp', '#include "shared.h"\nnamespace {\nconstexpr int K = 5;\nstruct rig { int v = K; };\n}\n'
              '#ifdef SCALE\n#error SCALE reached the next source\n#endif\n'
              'int b_value() { return twice(rig{}.v); }\n')
    unit = os.path.join(d, 'unit.cpp')
    r = tool(unit, a, b)
    if r.returncode != 0:
        faults.append(f'the tool failed: {r.stderr}')
    else:
        with open(unit) as f:
            text = f.read()
        main_src = write(d, 'main.cpp', 'int routine_elsewhere(int x) { return x + 7; }\n'
                         'namespace bv_unit_0 { int a_value(); }\nnamespace bv_unit_1 { int b_value(); }\n'
                         'int main() { return bv_unit_0::a_value() == 13 && bv_unit_1::b_value() == 10 ? 0 : 1; }\n')
        exe = os.path.join(d, 'run')
        c = subprocess.run([CXX, '-std=c++20', '-Wall', '-Werror', unit, main_src, '-o', exe],
                           capture_output=True, text=True)
        if c.returncode != 0:
            faults.append(f'the unit does not build:\n{c.stderr}\n--- unit:\n{text}')
        elif subprocess.run([exe]).returncode != 0:
            faults.append('each source did not keep its own names, or the prototype named another routine')
    # A fault in a source is reported at the source's own line.
    bad = write(d, 'bad_test.cpp', '\n\nint broken() { return undeclared_name; }\n')
    if tool(unit, a, bad).returncode == 0:
        c = subprocess.run([CXX, '-std=c++20', '-fsyntax-only', unit], capture_output=True, text=True)
        if f'{bad}:3:' not in c.stderr:
            faults.append(f'the message does not name bad_test.cpp:3:\n{c.stderr}')
    # A source with main cannot share a unit.
    m = write(d, 'main_test.cpp', 'int main() { return 0; }\n')
    r = tool(unit, a, m)
    if r.returncode == 0 or 'defines main' not in r.stderr:
        faults.append(f'a source defining main was accepted: {r.stderr}')

if faults:
    print('\n\n'.join(faults))
    sys.exit(1)
print('unity_sources: 4 cases pass')
