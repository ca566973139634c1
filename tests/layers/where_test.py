#!/usr/bin/env python3
"""tools/where on the built tables: an own routine, an alias row, a held body's entry, an inner entry,
an interpreted entry and an address no module knows. Each named source line must hold what it is
said to hold, so the test follows the code when it moves.

    where_test.py ROOT BUILD
"""
import os
import re
import subprocess
import sys

ROOT, BUILD = sys.argv[1], sys.argv[2]
TOOL = os.path.join(ROOT, 'tools', 'where')
faults = []


def where(*args):
    r = subprocess.run([sys.executable, TOOL, '--root', ROOT, '--build', BUILD, *args],
                       capture_output=True, text=True)
    return r.returncode, r.stdout + r.stderr


def line_at(ref):
    path, n = ref.rsplit(':', 1)
    with open(os.path.join(ROOT, path), encoding='utf-8') as f:
        return f.read().splitlines()[int(n) - 1]


def expect(cond, what, out):
    if not cond:
        faults.append(f'{what}\n--- output:\n{out}')


def refs(out, label):
    return re.findall(label + r' ([\w/.-]+:\d+)', out)


# An own routine: its definition line.
rc, out = where('06098000', 'st151')
ref = refs(out, 'its own routine:')
expect(rc == 0 and ref and 'st151_06098000' in line_at(ref[0]), 'own routine', out)

# An alias row: the line of the SH2_SAME, and the routine it runs, in another module.
rc, out = where('0609E9C4', 'st101')
same = re.findall(r'an alias row \(([\w/.-]+:\d+)\)', out)
ref = refs(out, 'its own routine:')
expect(rc == 0 and same and 'SH2_SAME(0x0609E9C4' in line_at(same[0]), 'alias row marker', out)
expect(ref and 'm_0krnl_06016810' in line_at(ref[0]) and ref[0].startswith('guest/m_0krnl/'),
       'alias row target', out)

# A held body's entry: the body's definition, its marker, and the other holder.
rc, out = where('0609BC8E', 'st013')
body = re.search(r'runs the held body (\w+) from 0609BC8E', out)
ref = refs(out, 'is written at')
expect(rc == 0 and body and ref and body.group(1) in line_at(ref[0]), 'held body', out)
expect('held by st252 too' in out, 'other holder of the held body', out)

# An inner entry of a routine of the module's own.
rc, out = where('0609C9FE', 'st151')
marker = refs(out, 'its SH2_INNER marker:')
expect(rc == 0 and 'inner entry of the routine' in out and marker and 'SH2_INNER' in line_at(marker[0]),
       'inner entry', out)

# An entry left to the interpreter, with its reason and the list's line.
rc, out = where('060082B4')
m = re.search(r'stays in the interpreter \((\w+), ([\w/.-]+:\d+)\)', out)
expect(rc == 0 and m and line_at(m.group(2)).startswith('060082B4 ' + m.group(1)), 'interpreted entry', out)

# An address nothing names, and a malformed one.
rc, out = where('00001234')
expect(rc == 1 and 'the interpreter runs it' in out, 'unknown address', out)
rc, out = where('zz')
expect(rc == 2 and 'not a hex address' in out, 'malformed address', out)
rc, out = where('06098000', 'nosuch')
expect(rc == 2 and 'no module "nosuch"' in out, 'unknown module', out)

if faults:
    print('\n\n'.join(faults))
    sys.exit(1)
print('where: 8 cases pass')
