#!/usr/bin/env python3
"""Checks the layers of the source tree against the table in src/README.md.

Every `#include "folder/..."` in a file under src/FOLDER/ and every library that a
target_link_libraries of src/FOLDER/CMakeLists.txt links must belong to FOLDER itself or to a
folder that FOLDER's row names under "may include"; those folders must stand below FOLDER in
the table. Each breach is printed as FILE:LINE: reason, and the exit status is 1.

usage: check_layers.py SOURCE_DIR      (the src/ folder, holding README.md)
"""

import fnmatch
import pathlib
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')
LINK = re.compile(r"target_link_libraries\s*\(([^)]*)\)", re.S)
LINK_KEYWORDS = {"PUBLIC", "PRIVATE", "INTERFACE"}


def read_table(readme):
    """Folder -> (row number from the top, library patterns, allowed folders)."""
    rows = {}
    in_table = False
    for line in readme.read_text(encoding="utf-8").splitlines():
        if line.startswith("<!-- layers"):
            in_table = True
            continue
        if not in_table:
            continue
        if not line.startswith("|"):
            if rows:
                break
            continue
        cells = [c.strip() for c in line.strip().strip("|").split("|")]
        if cells[0] in ("folder", "") or set(cells[0]) <= set("-"):
            continue
        folder = cells[0].strip("`").rstrip("/")
        libraries = [l.strip().strip("`") for l in cells[1].split(",") if l.strip()]
        allowed = {a.strip() for a in cells[2].split(",") if a.strip()}
        rows[folder] = (len(rows), libraries, allowed)
    return rows


def owner_of_library(rows, library):
    for folder, (_, patterns, _) in rows.items():
        if any(fnmatch.fnmatchcase(library, p) for p in patterns):
            return folder
    return None


def check(src):
    rows = read_table(src / "README.md")
    problems = []
    if not rows:
        return [f"{src / 'README.md'}: no layer table found"]

    for folder, (rank, _, allowed) in rows.items():
        for other in sorted(allowed):
            if other not in rows:
                problems.append(f"{src / 'README.md'}: {folder}/ may include {other}/, which the table does not list")
            elif rows[other][0] <= rank:
                problems.append(f"{src / 'README.md'}: {folder}/ may include {other}/, which does not stand below it")

    folders = sorted(p.name for p in src.iterdir() if p.is_dir())
    for folder in folders:
        if folder not in rows:
            problems.append(f"{src / folder}: the folder is not in the layer table")
            continue
        allowed = rows[folder][2] | {folder}
        for path in sorted((src / folder).rglob("*")):
            if path.suffix not in (".h", ".cpp"):
                continue
            for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
                match = INCLUDE.match(line)
                if not match or "/" not in match.group(1):
                    continue
                target = match.group(1).split("/")[0]
                if target in folders and target not in allowed:
                    problems.append(f"{path}:{number}: {folder}/ includes \"{match.group(1)}\" from {target}/, "
                                    f"which its layer may not use")
        cmake = src / folder / "CMakeLists.txt"
        if cmake.exists():
            text = cmake.read_text(encoding="utf-8")
            for match in LINK.finditer(text):
                number = text.count("\n", 0, match.start()) + 1
                words = match.group(1).split()
                for library in words[1:]:
                    if library in LINK_KEYWORDS or "::" in library:
                        continue
                    owner = owner_of_library(rows, library.replace("${layout}", "x").replace("${program}", "x"))
                    if owner is None:
                        problems.append(f"{cmake}:{number}: links {library}, which no folder of the table owns")
                    elif owner not in allowed:
                        problems.append(f"{cmake}:{number}: {folder}/ links {library} of {owner}/, "
                                        f"which its layer may not use")
    return problems


def main():
    if len(sys.argv) != 2:
        print(__doc__.strip().splitlines()[-1], file=sys.stderr)
        return 2
    problems = check(pathlib.Path(sys.argv[1]))
    for problem in problems:
        print(problem)
    if not problems:
        print("every include and link points down the layer table")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
