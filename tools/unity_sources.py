#!/usr/bin/env python3
"""Writes one source that compiles several test sources as one unit.

    unity_sources.py OUT SOURCE...

Test sources are tables of cases around a few shared headers; compiled apart, each one parses those
headers and instantiates the same templates again, which is most of its build time. OUT holds
each SOURCE (its text, under #line, so that messages and __FILE__ name the source) inside a namespace
of its own, so that one source's file-local names (its anonymous
namespace, its `rig`, its constants) never meet another's. The headers the sources include are
included first, outside those namespaces, so that every declaration of a header keeps its own
namespace. Macros a source defines are undefined after it. A declaration a source makes at file
scope of a routine or table defined elsewhere (a prototype of the code under test) is made at global
scope, before the namespaces, so that it still names that routine. OUT is rewritten only when its text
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


PROTOTYPE = re.compile(r'^\s*(?:extern\s+(?:"C"\s+)?)?(?:const\s+)?[A-Za-z_][\w:<>*&\s]*?[\s*&]\**\s*'
                       r'[A-Za-z_]\w*\s*\([^;{}=]*\)\s*(?:noexcept\s*)?;\s*$', re.S)
EXTERN = re.compile(r'^\s*extern\s+(?:"C"\s+)?[^;{}=()]*;\s*$', re.S)


def defined_here(piece, text):
    """Whether a declaration is of something the source itself defines (a forward declaration), or
    one that file scope keeps to the source (static, inline): those stay where they are."""
    words = piece.split()
    if words and words[0] in ('static', 'inline', 'constexpr', 'template', 'using', 'typedef'):
        return True
    m = re.search(r'([A-Za-z_]\w*)\s*(\(|;|\[)', piece.replace('extern "C"', ''))
    if not m:
        return True
    name = m.group(1)
    if re.search(r'\b' + name + r'\s*\([^;{}]*\)\s*(?:const\s*)?(?:noexcept\s*)?\{', text):
        return True
    if re.search(r'^(?!\s*extern)[^;\n]*\b' + name + r'\s*(?:\[[^\]]*\])?\s*=', text, re.M):
        return True
    return False


def file_scope_declarations(text):
    """The declarations a source makes at file scope of routines and objects defined elsewhere (a
    prototype of the code under test, an extern table): (start, end) offsets. Inside a unit's namespace
    they would name other entities, so the unit makes them at global scope instead."""
    out = []
    depth = 0
    i, n = 0, len(text)
    stmt = 0  # where the current depth-0 statement starts
    while i < n:
        c = text[i]
        if text.startswith('//', i):
            j = text.find('\n', i)
            i = n if j < 0 else j
            continue
        if text.startswith('/*', i):
            j = text.find('*/', i + 2)
            i = n if j < 0 else j + 2
            continue
        if c == '#' and (i == 0 or text[i - 1] == '\n'):
            j = i
            while True:  # a directive, with its continuation lines
                k = text.find('\n', j)
                if k < 0:
                    k = n
                    break
                if text[k - 1] != '\\':
                    break
                j = k + 1
            i = k
            if depth == 0:
                stmt = i
            continue
        if c in '"\'':
            j = i + 1
            while j < n and text[j] != c and text[j] != '\n':
                j += 2 if text[j] == '\\' else 1
            i = j + 1
            continue
        if c == '{':
            depth += 1
        elif c == '}':
            depth -= 1
            if depth == 0:
                stmt = i + 1
        elif c == ';' and depth == 0:
            piece = text[stmt:i + 1]
            if (PROTOTYPE.match(piece) or EXTERN.match(piece)) and not defined_here(piece, text):
                lead = len(piece) - len(piece.lstrip())
                out.append((stmt + lead, i + 1))
            stmt = i + 1
        i += 1
    return out


def unit_text(sources, search):
    heads = []
    seen = set()
    hoisted = []
    bodies = []
    for n, src in enumerate(sources):
        why = shareable(src)
        if why:
            sys.exit(f'unity_sources: {src} cannot share a unit: {why}')
        with open(src, encoding='utf-8', errors='replace') as f:
            text = f.read()
        # File-scope declarations move out of the namespace; blank lines keep the line numbers.
        cut = file_scope_declarations(text)
        decls = [re.sub(r'\s+', ' ', text[a:b]).strip() for a, b in cut]
        for a, b in reversed(cut):
            text = text[:a] + re.sub(r'[^\n]', ' ', text[a:b]) + text[b:]
        for d in decls:
            if d not in hoisted:
                hoisted.append(d)
        macros = []
        lines = text.split('\n')
        for k, line in enumerate(lines):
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
                    lines[k] = f'#include "{path}"'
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
        body = [f'namespace bv_unit_{n} {{', f'#line 1 "{src}"'] + lines + ['}']
        body += [f'#undef {m}' for m in macros]
        bodies.append('\n'.join(body))
    out = ['// Written by tools/unity_sources.py: these test sources compile as one unit.']
    out += [f'#include {h}' for h in heads]
    out += hoisted
    out += bodies
    return '\n'.join(out) + '\n'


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
        elif args[i].startswith('-I'):
            if len(args[i]) > 2:
                search.append(args[i][2:])
            i += 1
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
