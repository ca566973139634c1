#!/usr/bin/env python3
"""Writes one source that compiles several test sources as one unit.

    unity_sources.py OUT SOURCE...

Test sources are tables of cases around a few shared headers; compiled apart, each one parses those
headers and instantiates the same templates again, which is most of its build time. OUT includes
each SOURCE inside a namespace of its own, so that one source's file-local names (its anonymous
namespace, its `rig`, its constants) never meet another's. The headers the sources include are
included first, outside those namespaces, so that every declaration of a header keeps its own
namespace. Macros a source defines are undefined after it. OUT is rewritten only when its text
changes, so that an edit which changes no include line rebuilds just this unit.

A source that cannot share a unit (one defining `main`, or one that includes a header without an
include guard) is refused here: the build lists such sources apart (see tests/CMakeLists.txt).
"""
import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')
DEFINE = re.compile(r'^\s*#\s*define\s+([A-Za-z_][A-Za-z0-9_]*)')
GUARD = re.compile(r'^\s*#\s*(pragma\s+once|ifndef\s+\w+)')


def guarded(path):
    """Whether a header keeps itself from being read twice (#pragma once or an #ifndef guard)."""
    with open(path, encoding='utf-8', errors='replace') as f:
        for line in f:
            s = line.strip()
            if not s or s.startswith('//') or s.startswith('/*') or s.startswith('*'):
                continue
            return bool(GUARD.match(s))
    return False


def resolve(name, source, search):
    """Where the compiler finds a quoted include of SOURCE: beside it first, then the search path."""
    for d in [os.path.dirname(source)] + search:
        p = os.path.normpath(os.path.join(d, name))
        if os.path.isfile(p):
            return p
    return None


def shareable(source):
    """None when SOURCE can share a unit, else why not."""
    with open(source, encoding='utf-8', errors='replace') as f:
        text = f.read()
    if re.search(r'^\s*int\s+main\s*\(', text, re.M):
        return 'it defines main'
    return None


def unit_text(sources, search):
    heads = []
    seen = set()
    bodies = []
    for n, src in enumerate(sources):
        why = shareable(src)
        if why:
            sys.exit(f'unity_sources: {src} cannot share a unit: {why}')
        macros = []
        with open(src, encoding='utf-8', errors='replace') as f:
            for line in f:
                m = INCLUDE.match(line)
                if m:
                    kind, name = m.groups()
                    if kind == '<':
                        key = '<' + name + '>'
                    else:
                        path = resolve(name, src, search)
                        if path is None:
                            sys.exit(f'unity_sources: {src} includes "{name}", which is not found beside it '
                                     'or on the search path')
                        if path.endswith('.inc'):
                            continue  # read where the source reads it
                        if not guarded(path):
                            sys.exit(f'unity_sources: {src} includes {path}, which has no include guard')
                        key = '"' + path + '"'
                    if key not in seen:
                        seen.add(key)
                        heads.append(key)
                    continue
                m = DEFINE.match(line)
                if m and m.group(1) not in macros:
                    macros.append(m.group(1))
        body = [f'namespace bv_unit_{n} {{', f'#include "{src}"', '}']
        body += [f'#undef {m}' for m in macros]
        bodies.append('\n'.join(body))
    lines = ['// Written by tools/unity_sources.py: these test sources compile as one unit.']
    lines += [f'#include {h}' for h in heads]
    lines += bodies
    return '\n'.join(lines) + '\n'


def main(argv):
    if len(argv) < 3:
        sys.exit('usage: unity_sources.py OUT [-I DIR]... SOURCE...')
    out = argv[1]
    search = []
    sources = []
    args = argv[2:]
    i = 0
    while i < len(args):
        if args[i] == '-I':
            search.append(args[i + 1])
            i += 2
        else:
            sources.append(os.path.normpath(args[i]))
            i += 1
    text = unit_text(sources, search)
    old = None
    if os.path.exists(out):
        with open(out, encoding='utf-8') as f:
            old = f.read()
    if old != text:
        os.makedirs(os.path.dirname(out) or '.', exist_ok=True)
        with open(out, 'w', encoding='utf-8') as f:
            f.write(text)


if __name__ == '__main__':
    main(sys.argv)
