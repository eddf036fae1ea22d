#!/usr/bin/env python3
"""Reads every #include, "..." and <...>, of the C++ files of the work tree (tracked, and new ones git
does not ignore) and fails, naming file and line, on any include from one room into another that the
layer picture in README.md does not allow.

The picture is the code block under "Layers" in README.md: one line per room, "room -> rooms it
may include" (a room is a folder; a file belongs to the deepest room holding it). "kit-facade"
stands for the kit headers listed on the line "kit-facade = ...". The picture itself must be free
of cycles, so an include that passes the check can never close a circle between folders.
Includes that name no file of the repository (system and library headers) are not checked.
An optional argument names the tree to check (the repository by default)."""
import fnmatch
import os
import re
import subprocess
import sys

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
# Where quoted includes are looked up besides the including file's own folder.
INCLUDE_ROOTS = ["", "Classes", "tests"]
# Test programs include what they test; java/ holds no C++ of the product.
UNCHECKED = ("tests/", "tools/", "java/")
INCLUDE = re.compile(r'^\s*#\s*include\s*(?:"([^"]+)"|<([^>]+)>)')


def read_picture(readme):
    lines = open(readme, encoding="utf-8").read().split("\n")
    try:
        start = next(i for i, l in enumerate(lines) if l.strip() == "<!-- layers -->")
    except StopIteration:
        sys.exit(f"{readme}: no layer picture (a '<!-- layers -->' line before its code block)")
    allowed, facade, order = {}, set(), []
    fence = [i for i in range(start, len(lines)) if lines[i].startswith("```")][:2]
    for n in range(fence[0] + 1, fence[1]):
        line = lines[n].split("#", 1)[0].strip()
        if not line:
            continue
        if line.startswith("kit-facade ="):
            facade.update(line.split("=", 1)[1].split())
        elif "->" in line:
            room, targets = line.split("->", 1)
            room = room.strip()
            allowed[room] = set(targets.split())
            order.append(room)
        else:
            sys.exit(f"README.md:{n + 1}: not a picture line: {lines[n]}")
    # "promokit/*" stands for every kit room.
    for room, targets in allowed.items():
        allowed[room] = {r for t in targets for r in (fnmatch.filter(order, t) if "*" in t else [t])}
    return allowed, facade, order


def room_of(path, rooms):
    best = None
    for r in rooms:
        if path == r or path.startswith(r + "/"):
            if best is None or len(r) > len(best):
                best = r
    return best


def resolve(name, including, known, quoted):
    # A quoted include is looked up beside the including file first; <...> only on the roots.
    for base in ([os.path.dirname(including)] if quoted else []) + INCLUDE_ROOTS:
        cand = os.path.normpath(os.path.join(base, name))
        if cand in known:
            return cand
    return None


def picture_cycles(allowed):
    # Depth-first search over the rooms; kit-facade is a set of files inside kit rooms.
    state, cycles = {}, []

    def visit(room, path):
        state[room] = 1
        for t in allowed.get(room, ()):
            if t not in allowed:
                continue
            if state.get(t) == 1:
                cycles.append(path[path.index(t):] + [t])
            elif t not in state:
                visit(t, path + [t])
        state[room] = 2

    for r in allowed:
        if r not in state:
            visit(r, [r])
    return cycles


def work_tree_files():
    listed = subprocess.run(["git", "ls-files", "--cached", "--others", "--exclude-standard"],
                            capture_output=True, text=True, check=True).stdout.split("\n")
    return sorted({f for f in listed if f and os.path.isfile(f)})


def main():
    os.chdir(sys.argv[1] if len(sys.argv) > 1 else ROOT)
    allowed, facade, _ = read_picture("README.md")
    errors = []
    for cycle in picture_cycles(allowed):
        errors.append("README.md: the layer picture has a cycle: " + " -> ".join(cycle))
    for target in sorted({t for ts in allowed.values() for t in ts} - set(allowed) - {"kit-facade"}):
        errors.append(f"README.md: the layer picture names an unknown room: {target}")
    files = work_tree_files()
    known = set(files)
    for f in files:
        if not f.endswith((".h", ".hpp", ".cpp", ".cc", ".c")):
            continue
        src = room_of(f, allowed)
        if src is None:
            if not f.startswith(UNCHECKED):
                errors.append(f"{f}:1: in no room of the layer picture in README.md")
            continue
        with open(f, encoding="utf-8", errors="replace") as text:
            for n, line in enumerate(text, 1):
                m = INCLUDE.match(line)
                if not m:
                    continue
                quoted = m.group(1) is not None
                target = resolve(m.group(1) if quoted else m.group(2), f, known, quoted)
                if target is None:
                    continue
                dst = room_of(target, allowed) or target.split("/", 1)[0]
                if dst == src or dst in allowed[src]:
                    continue
                if "kit-facade" in allowed[src] and target in facade:
                    continue
                errors.append(f"{f}:{n}: {src} may not include {target} ({dst})")
    for e in errors:
        print(e)
    if errors:
        print(f"layers: {len(errors)} include(s) outside the layer picture in README.md")
        return 1
    print(f"layers: clean ({len(allowed)} rooms)")
    return 0


if __name__ == "__main__":
    sys.exit(main())
