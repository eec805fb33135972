#!/usr/bin/python3
"""Checks what the built desktop entries and AppStream metadata say, beyond what the
validators check: one menu entry, the launcher's, that claims icon files and starts each
program through an action; eleven hidden program entries that claim nothing; and metadata
that names the launcher's entry and this version."""

import argparse
import configparser
import pathlib
import sys
import xml.etree.ElementTree as ElementTree

ICON_TYPES = ["image/vnd.microsoft.icon", "image/x-icon"]


def read_entry(path):
    parser = configparser.ConfigParser(interpolation=None, strict=True)
    parser.optionxform = str  # keys are case-sensitive
    parser.read(path, encoding="utf-8")
    return parser


def split_list(value):
    return [item for item in value.split(";") if item]


def check(problems, condition, message):
    if not condition:
        problems.append(message)


def check_launcher(problems, path, layouts):
    entry = read_entry(path)
    main = entry["Desktop Entry"]
    check(problems, main.get("Exec") == "glyphwright %f", f"{path.name}: Exec is {main.get('Exec')!r}")
    check(problems, main.get("NoDisplay", "false") == "false", f"{path.name}: hidden from the menu")
    check(problems, split_list(main.get("MimeType", "")) == ICON_TYPES,
          f"{path.name}: MimeType is {main.get('MimeType')!r}")
    actions = split_list(main.get("Actions", ""))
    check(problems, len(actions) == len(layouts), f"{path.name}: {len(actions)} actions for {len(layouts)} layouts")
    for action, layout in zip(actions, layouts):
        section = f"Desktop Action {action}"
        if section not in entry:
            problems.append(f"{path.name}: no [{section}]")
            continue
        edge, colors = layout.split("x")[0], layout.split("_")[1]
        name = f"New {edge}×{edge}, {colors} colours"
        check(problems, entry[section].get("Name") == name,
              f"{path.name}: [{section}] Name is {entry[section].get('Name')!r}, not {name!r}")
        check(problems, entry[section].get("Exec") == f"Glyphwright_{layout}",
              f"{path.name}: [{section}] Exec is {entry[section].get('Exec')!r}")


def check_program_entry(problems, path, layout):
    main = read_entry(path)["Desktop Entry"]
    check(problems, main.get("NoDisplay") == "true", f"{path.name}: shown in the menu")
    check(problems, "MimeType" not in main, f"{path.name}: claims {main.get('MimeType')!r}")
    check(problems, main.get("Exec", "").split()[0] == f"Glyphwright_{layout}",
          f"{path.name}: Exec is {main.get('Exec')!r}")


def check_metainfo(problems, path, launcher_entry, version):
    root = ElementTree.parse(path).getroot()
    launchables = [element.text for element in root.iter("launchable")]
    check(problems, launchables == [launcher_entry.name], f"{path.name}: launchables {launchables}")
    check(problems, path.name == root.findtext("id") + ".metainfo.xml", f"{path.name}: id {root.findtext('id')!r}")
    releases = [release.get("version") for release in root.iter("release")]
    check(problems, releases[:1] == [version], f"{path.name}: releases {releases}, not {version} first")
    mediatypes = [element.text for element in root.iter("mediatype")]
    check(problems, mediatypes == ICON_TYPES, f"{path.name}: media types {mediatypes}")


def main():
    arguments = argparse.ArgumentParser()
    arguments.add_argument("--launcher-entry", type=pathlib.Path, required=True)
    arguments.add_argument("--metainfo", type=pathlib.Path, required=True)
    arguments.add_argument("--program-entries", type=pathlib.Path, required=True)
    arguments.add_argument("--version", required=True)
    arguments.add_argument("--layouts", nargs="+", required=True)
    args = arguments.parse_args()

    problems = []
    check_launcher(problems, args.launcher_entry, args.layouts)
    for layout in args.layouts:
        check_program_entry(problems, args.program_entries / f"Glyphwright_{layout}.desktop", layout)
    check_metainfo(problems, args.metainfo, args.launcher_entry, args.version)
    for problem in problems:
        print(problem)
    print(f"{len(problems)} problems")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
