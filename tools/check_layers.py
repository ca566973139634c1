#!/usr/bin/env python3
"""The rooms of the tree and the arrows between them.

Every folder of code is a room. A room may include the headers of, and link the libraries of, only the
rooms its row of ROOMS names; the table itself has no cycle, so every arrow points down. The check reads
every #include "..." of the C and C++ sources and every link of the CMake files (bv_library DEPS,
bv_guest_module DEPS, target_link_libraries), outside tests/ and the build trees.

A module folder's sources also name no symbol of another module folder (a routine `<module>_XXXXXXXX`,
the table, maps or descriptor of a module that guest/CMake declares elsewhere), neither by a declaration
nor by a call or an alias row: what
several modules run is a plain function of guest/common under the model's name. The kernel's and GAME.BIN's
names stay open to every module (they are loaded under it).

Inside guest/ the C++ calls between the .cpp files obey two more rules (comments and literals aside):
- No file calls an SH2_INNER body defined in another file: a body entered at several addresses is
  entered through its slot, GCALL or GJUMP to the entry's address (a call is the body's name followed by
  `(`, not after `void`).
- No circle of files. File A reaches file B when A calls a function that B defines with external linkage
  (a definition `name(...) {` at namespace scope, neither `static` nor in an unnamed namespace) and A
  defines no function of that name itself; a circle is a set of two or more files each reaching the next
  and the last the first (one line per strongly connected set, naming one such cycle). The pieces of one
  guest routine stand in one file; another routine is entered through its slot.
"""
import argparse
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import gen_funcs  # noqa: E402

# Room -> the rooms it may reach. "guest/*" stands for any one module folder of guest/.
ROOMS = {
    "runtime": [],
    "platform/fs": [],
    "platform/os": ["platform/text"],
    "platform/sdlx": [],
    "platform/sha": [],
    # The escaping of outside text before it is printed, logged or shown (see platform/text/bv_text.h).
    "platform/text": [],
    "settings": ["platform/fs", "platform/sdlx", "platform/text"],
    "disc": ["runtime", "platform/fs", "platform/sha", "platform/text"],
    # A module's address header (guest/<module>/<module>.h: constants only, <stdint.h> and
    # runtime/sh2_types.h) stands below guest/common, so the shared bodies name each address by the
    # constant of the module that owns it instead of restating it.
    "guest/addresses": ["runtime"],
    "guest/m_0krnl": ["runtime"],
    "guest/common": ["runtime", "guest/addresses", "guest/m_0krnl"],
    # GAME.BIN stays loaded under the stage overlays: they call it through the addresses of its header.
    "guest/game": ["runtime", "guest/m_0krnl", "guest/common"],
    "guest/*": ["runtime", "guest/m_0krnl", "guest/common", "guest/game"],
    "guest": ["runtime", "guest/m_0krnl", "guest/common", "guest/game", "guest/*"],
    # The machine model reads the addresses of the modules it stands beside from their headers only.
    "machine": ["runtime", "platform/fs", "platform/text", "disc", "guest/addresses"],
    "sound": ["runtime", "platform/sdlx", "platform/text", "disc", "machine"],
    "video": ["platform/sdlx", "platform/text"],
    "video/opengl": ["platform/sdlx", "video"],
    "video/vulkan": ["platform/sdlx", "video"],
    "hd": ["platform/fs", "platform/sdlx", "platform/text", "video"],
    "host": ["runtime", "platform/fs", "platform/os", "platform/sdlx", "platform/text", "settings",
             "guest/addresses"],
    "update": ["platform/fs", "platform/sha", "platform/text", "hd"],
    "update/rows": ["platform/fs", "platform/sdlx", "platform/text", "settings", "hd", "update"],
    "features": ["runtime", "platform/sdlx", "platform/text", "settings", "machine", "sound", "video", "hd",
                 "host"],
    "wire": ["runtime", "platform/fs", "platform/os", "platform/sdlx", "platform/text", "settings", "disc", "guest",
             "guest/m_0krnl", "machine", "sound", "video", "video/opengl", "video/vulkan", "hd", "host", "update",
             "update/rows", "features"],
    "launcher/core": ["platform/fs", "platform/sdlx", "platform/text", "disc", "update"],
    "launcher/update": ["platform/fs", "platform/sdlx", "platform/text", "hd", "update", "launcher/core"],
    "launcher/ui": ["platform/fs", "platform/sdlx", "platform/text", "disc", "update", "launcher/core",
                    "launcher/update"],
    "launcher": ["platform/os", "platform/sdlx", "platform/text", "update", "launcher/core", "launcher/update",
                 "launcher/ui"],
    "tools": ["runtime", "platform/fs", "disc", "guest"],
}

# Module folders that may reach one more module folder than "guest/*" gives them. The stage overlays run
# under GAME.BIN: they name its routines and variables through its address header (no link to its code).
MODULE_EXTRA = {
    "guest/st011": ["guest/game"],
    "guest/st012": ["guest/game"],
}

# Modules that hold another module's bodies (a model stage's at a shift, VS.BIN's engine) and name in
# their own code the model's entries they enter a shared body at and the frames those bodies leave:
# they include the model's address header (its constants only), no other header of its folder.
HOLDER_ADDRESSES = {
    "guest/st093": ["st043"],
    "guest/st103": ["st043"],
    "guest/st112": ["st021"],
    "guest/st122": ["st021", "st043"],
    "guest/st212": ["st183"],
    "guest/st271": ["vs"],
    "guest/tvs": ["vs"],
}

CODE = re.compile(r"\.(h|hpp|c|cc|cpp|inc)$")
# guest/<module>/<module>.h: a module's address header, room "guest/addresses" whatever folder holds it.
ADDRESS_HEADER = re.compile(r"^guest/([a-z0-9_]+)/\1\.h$")
# What an address header may include.
ADDRESS_HEADER_INCLUDES = ("runtime/sh2_types.h",)
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')


def room_row(room, rooms):
    """The row of the table that governs room, or None."""
    if room in rooms:
        return room
    parts = room.split("/")
    if parts[0] == "guest" and len(parts) >= 2 and "guest/*" in rooms:
        return "guest/*"
    return None


def room_of(folder, rooms):
    """The room a folder (relative, '/'-separated) belongs to: the longest row that is a prefix of it."""
    parts = folder.split("/") if folder else []
    for n in range(len(parts), 0, -1):
        cand = "/".join(parts[:n])
        if cand in rooms:
            return cand
        if n == 2 and parts[0] == "guest" and "guest/*" in rooms:
            return cand  # a module folder of guest/
    return folder or "."


def allowed(a, b, rooms):
    if a == b:
        return True
    if b in MODULE_EXTRA.get(a, []):
        return True
    row = room_row(a, rooms)
    if row is None:
        return False
    for t in rooms[row]:
        if t == b or (t == "guest/*" and room_row(b, rooms) == "guest/*"):
            return True
    return False


def table_cycle(rooms):
    """A cycle of the table as a list of rooms, or None."""
    state = {}

    def visit(r, path):
        state[r] = 1
        for t in rooms.get(r, []):
            if state.get(t) == 1:
                return path[path.index(t):] + [t] if t in path else path + [t]
            if t not in state:
                c = visit(t, path + [t])
                if c:
                    return c
        state[r] = 2
        return None

    for r in rooms:
        if r not in state:
            c = visit(r, [r])
            if c:
                return c
    return None


def walk(root):
    """Relative paths of the code and CMake files, outside tests/, hidden folders and build trees."""
    out = []
    for d, subs, files in os.walk(root):
        rel = os.path.relpath(d, root).replace(os.sep, "/")
        rel = "" if rel == "." else rel
        if "CMakeCache.txt" in files:
            subs[:] = []
            continue
        subs[:] = sorted(s for s in subs if not s.startswith(".") and not (rel == "" and s == "tests"))
        for f in sorted(files):
            if CODE.search(f) or f == "CMakeLists.txt":
                out.append((rel + "/" + f) if rel else f)
    return out


def include_edges(root, files):
    """(from file, line, included path as resolved) for every quoted include of a file of the tree."""
    edges = []
    for f in files:
        if not CODE.search(f):
            continue
        with open(os.path.join(root, f), errors="replace") as fh:
            for n, line in enumerate(fh, 1):
                m = INCLUDE.match(line)
                if not m:
                    continue
                inc = m.group(1)
                near = os.path.normpath(os.path.join(os.path.dirname(f), inc)).replace(os.sep, "/")
                if os.path.isfile(os.path.join(root, near)):
                    edges.append((f, n, near))
                elif "/" in inc and os.path.isfile(os.path.join(root, inc)):
                    edges.append((f, n, inc))
    return edges


def cmake_commands(text):
    """(command, [arguments]) of a CMake file, comments dropped."""
    text = re.sub(r"#[^\n]*", "", text)
    for m in re.finditer(r"\b([A-Za-z_]\w*)\s*\(([^()]*)\)", text):
        yield m.group(1), m.group(2).split()


def link_edges(root, files):
    """(CMake file, target, dependency) for the links of the tree's own targets, and target -> room."""
    where = {}
    links = []
    for f in files:
        if not f.endswith("CMakeLists.txt"):
            continue
        folder = os.path.dirname(f)
        with open(os.path.join(root, f)) as fh:
            text = fh.read()
        for cmd, args in cmake_commands(text):
            if not args:
                continue
            name = args[0]
            if cmd == "bv_library":
                d = folder
                if "DIR" in args:
                    p = args[args.index("DIR") + 1].replace("${CMAKE_CURRENT_SOURCE_DIR}", folder or ".")
                    d = os.path.normpath(p).replace(os.sep, "/")
                where[name] = d
                if "DEPS" in args:
                    links += [(f, name, x) for x in args[args.index("DEPS") + 1:]]
            elif cmd == "bv_guest_module":
                where["guest_" + name] = folder
                if "DEPS" in args:
                    links += [(f, "guest_" + name, x) for x in args[args.index("DEPS") + 1:]]
            elif cmd in ("add_library", "add_executable") and "IMPORTED" not in args and "ALIAS" not in args:
                where.setdefault(name, folder)
            elif cmd == "target_link_libraries":
                links += [(f, name, x) for x in args[1:] if x not in ("PUBLIC", "PRIVATE", "INTERFACE")]
    return where, [(f, t, d) for f, t, d in links if t in where and d in where]


# Module folders whose routines every module may name: the kernel and GAME.BIN, loaded under every module.
NAMES_OPEN = ("guest/m_0krnl", "guest/game")
# A module's routines, its table, its maps and its descriptor: <module>_XXXXXXXX, <module>_funcs, ...
SYMBOL = re.compile(r"\b([a-z][a-z0-9_]*?)_([0-9A-F]{8}|reloc(?:_[a-z0-9_]+)?|funcs|func_count|bindings|module)\b")


def module_folders(root, files):
    """Module name -> its folder, from the bv_guest_module lines (and the variants they declare)."""
    out = {}
    for f in files:
        if not (f.startswith("guest/") and f.endswith("CMakeLists.txt")):
            continue
        with open(os.path.join(root, f)) as fh:
            text = fh.read()
        for cmd, args in cmake_commands(text):
            if cmd == "bv_guest_module" and args:
                out[args[0]] = os.path.dirname(f)
                for i, a in enumerate(args[:-1]):
                    if a == "VARIANT":
                        out[args[i + 1]] = os.path.dirname(f)
    return out


def symbol_problems(root, files, rooms):
    """One line per name of another module folder's routine in a module folder's source."""
    modules = module_folders(root, files)
    plain = set()
    for f in files:
        if f.startswith("guest/common/") and f.endswith(".cpp"):
            with open(os.path.join(root, f), errors="replace") as fh:
                text = gen_funcs.strip_comments_fast(fh.read())
            plain.update(m.group(1) for m in gen_funcs.DEFINED_FN_RE.finditer(text))
    problems = []
    for f in files:
        folder = os.path.dirname(f)
        if not CODE.search(f) or room_row(room_of(folder, rooms), rooms) != "guest/*" or folder == "guest/common":
            continue
        with open(os.path.join(root, f), errors="replace") as fh:
            text = gen_funcs.strip_comments_fast(fh.read())
        seen = set()
        for m in SYMBOL.finditer(text):
            name, prefix = m.group(0), m.group(1)
            home = modules.get(prefix)
            if home is None or home == folder or home in NAMES_OPEN or name in plain or name in seen:
                continue
            seen.add(name)
            problems.append(f"{f}:{gen_funcs.line_of(text, m.start())}: names {name}, a symbol of {home}/; "
                            "a routine several modules run is a plain function of guest/common under that name")
    return problems


# A name followed by `(`, with the `void` of a declaration or definition before it when there is one.
CALL = re.compile(r"(?:\b(void)\s+)?\b([A-Za-z_]\w*)\s*\(")
BRACE = re.compile(r"[{}]")


def block_end(text, brace):
    """The position of the `}` that closes the `{` at brace (the end of the text when none does)."""
    depth = 0
    for m in BRACE.finditer(text, brace):
        depth += 1 if m.group(0) == "{" else -1
        if depth == 0:
            return m.start()
    return len(text)


def guest_units(root, files):
    """The guest/ .cpp files: their text without comments and literals, and its calls."""
    out = {}
    for f in files:
        if f.startswith("guest/") and f.endswith(".cpp"):
            with open(os.path.join(root, f), errors="replace") as fh:
                text = gen_funcs.strip_comments_fast(fh.read())
            out[f] = (text, list(calls(text)))
    return out


def defined_functions(text):
    """(every function the text defines at namespace scope, those of them with external linkage)."""
    unnamed = [(m.start(), block_end(text, m.end() - 1)) for m in re.finditer(r"\bnamespace\s*\{", text)]
    every, external, end = set(), set(), -1
    for m in gen_funcs.FN_DEF_RE.finditer(text):
        name = m.group(1)
        if name in gen_funcs.NOT_FN or m.start() < end:
            continue
        end = block_end(text, m.end() - 1)
        every.add(name)
        head = text[text.rfind("\n", 0, m.start()) + 1:m.start()]
        if not re.search(r"\bstatic\b", head) and not any(a <= m.start() < z for a, z in unnamed):
            external.add(name)
    return every, external


def calls(text):
    """(name, position) of every call in a text: a name followed by `(`, not after `void`."""
    for m in CALL.finditer(text):
        if not m.group(1):
            yield m.group(2), m.start(2)


def inner_call_problems(units):
    """One line per call from a guest .cpp to an SH2_INNER body defined in another file."""
    home = {}
    for f, (text, _) in units.items():
        for m in gen_funcs.INNER_RE.finditer(text):
            home[m.group(1)] = f
    problems = []
    for f, (text, found) in units.items():
        for name, at in found:
            if name in home and home[name] != f:
                problems.append(f"{f}:{gen_funcs.line_of(text, at)}: calls {name} of {home[name]} directly: enter "
                                "it through its slot (GCALL/GJUMP to the entry's address)")
    return problems


def circle_problems(units):
    """One line per circle of guest files (see the module's docstring)."""
    own, where = {}, {}
    for f, (text, _) in units.items():
        every, external = defined_functions(text)
        own[f] = every
        for name in external:
            where.setdefault(name, []).append(f)
    edges = {}
    for f, (_, found) in units.items():
        for name, _ in found:
            if name in own[f]:
                continue
            for g in where.get(name, ()):
                edges.setdefault(f, {}).setdefault(g, name)
    # Tarjan's strongly connected sets, without recursion.
    index, low, stack, on, sets, counter = {}, {}, [], set(), [], 0
    for start in sorted(units):
        if start in index:
            continue
        work = [(start, iter(sorted(edges.get(start, {}))))]
        index[start] = low[start] = counter
        counter += 1
        stack.append(start)
        on.add(start)
        while work:
            v, it = work[-1]
            w = next(it, None)
            if w is not None:
                if w not in index:
                    index[w] = low[w] = counter
                    counter += 1
                    stack.append(w)
                    on.add(w)
                    work.append((w, iter(sorted(edges.get(w, {})))))
                elif w in on:
                    low[v] = min(low[v], index[w])
                continue
            work.pop()
            if work:
                low[work[-1][0]] = min(low[work[-1][0]], low[v])
            if low[v] == index[v]:
                group = set()
                while True:
                    w = stack.pop()
                    on.discard(w)
                    group.add(w)
                    if w == v:
                        break
                if len(group) > 1:
                    sets.append(group)
    problems = []
    for group in sorted(sets, key=min):
        first = min(group)
        back = {first: None}  # a shortest way round from the first file of the set back to it
        queue, cycle = [first], None
        while queue and cycle is None:
            v = queue.pop(0)
            for w in sorted(edges.get(v, {})):
                if w == first:
                    cycle = [first]
                    while v is not None:
                        cycle.insert(1, v)
                        v = back[v]
                    cycle = cycle[1:] + [first]
                    break
                if w in group and w not in back:
                    back[w] = v
                    queue.append(w)
        steps = ", ".join(f"{a} calls {edges[a][b]} of {b}" for a, b in zip(cycle, cycle[1:]))
        problems.append(f"{first}: a circle of files: {steps}; one routine's pieces stand in one file, another "
                        "routine is entered through its slot")
    return problems


def check(root, rooms=ROOMS, show=False):
    """The problems of the tree at root, one line each (none when every arrow points down)."""
    problems = []
    cyc = table_cycle(rooms)
    if cyc:
        problems.append("the table of rooms has a cycle: " + " -> ".join(cyc))
    files = walk(root)
    seen = set()
    for f in files:
        r = room_of(os.path.dirname(f), rooms)
        if CODE.search(f) and room_row(r, rooms) is None and r not in seen:
            seen.add(r)
            problems.append(f"{f}: the folder {r}/ has no row in the table of rooms")
    arrows = {}
    for f, n, inc in include_edges(root, files):
        a, b = room_of(os.path.dirname(f), rooms), room_of(os.path.dirname(inc), rooms)
        if ADDRESS_HEADER.match(f):
            a = "guest/addresses"
            if inc not in ADDRESS_HEADER_INCLUDES:
                problems.append(f"{f}:{n}: #include \"{inc}\": an address header includes only <stdint.h> and "
                                "runtime/sh2_types.h")
                continue
        # A room whose row names guest/addresses reaches every module's address header; the others
        # reach a header by its folder's room (a module its own, a stage GAME.BIN's).
        if ADDRESS_HEADER.match(inc) and "guest/addresses" in rooms.get(room_row(a, rooms) or "", []):
            b = "guest/addresses"
        if ADDRESS_HEADER.match(inc) and ADDRESS_HEADER.match(inc).group(1) in HOLDER_ADDRESSES.get(a, []):
            continue
        if a != b:
            arrows.setdefault((a, b), f"{f}:{n}: #include \"{inc}\"")
    where, links = link_edges(root, files)
    for f, t, d in links:
        a, b = room_of(where[t], rooms), room_of(where[d], rooms)
        if a != b:
            arrows.setdefault((a, b), f"{f}: {t} links {d}")
    problems += symbol_problems(root, files, rooms)
    units = guest_units(root, files)
    problems += inner_call_problems(units)
    problems += circle_problems(units)
    for (a, b), at in sorted(arrows.items()):
        ok = allowed(a, b, rooms)
        if show:
            print(f"{'   ' if ok else 'UP '} {a} -> {b}   ({at})")
        if not ok and room_row(a, rooms) is not None:
            problems.append(f"{at}: {a} may not reach {b}")
    return problems


def main():
    ap = argparse.ArgumentParser(
        description="Checks that every #include and every CMake link of the tree goes from a room to a room "
        "below it, by the table of rooms in this script, and that no file of guest/ calls another's inner "
        "body or closes a circle of calls. Prints one line per fault, and exits 1 when there is one.")
    ap.add_argument("--root", default=os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."),
                    help="the top of the source tree (default: the one this script is in)")
    ap.add_argument("--list", action="store_true", help="also list every arrow between two rooms")
    a = ap.parse_args()
    if not os.path.isdir(a.root):
        print(f"check_layers: {a.root} is not a folder", file=sys.stderr)
        return 2
    problems = check(a.root, show=a.list)
    for p in problems:
        print(p)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
