#!/usr/bin/python3
"""Builds the Debian package with cpack from a configured build tree and checks it with
dpkg-deb and lintian: its file name, every file it installs with its owner and mode, its
control fields (the library dependencies read from the binaries), and no lintian errors.
Lintian's warnings are printed, not failed on."""

import argparse
import pathlib
import re
import shutil
import subprocess
import sys

ICON_EDGES = [16, 32, 48, 64, 128, 256]


def run(command, **options):
    return subprocess.run([str(part) for part in command], check=True, text=True, capture_output=True, **options).stdout


def expected_files(layouts, with_launcher):
    """The files the package installs, with their modes."""
    programs = [f"Glyphwright_{layout}" for layout in layouts] + ["glyphwright-tool"]
    man_pages = ["glyphwright-tool"]
    entries = [f"Glyphwright_{layout}.desktop" for layout in layouts]
    files = {}
    if with_launcher:
        programs.append("glyphwright")
        man_pages += ["glyphwright"] + [f"Glyphwright_{layout}" for layout in layouts]
        entries.append("org.glyphwright.Glyphwright.desktop")
        files["usr/share/metainfo/org.glyphwright.Glyphwright.metainfo.xml"] = "-rw-r--r--"
    for program in programs:
        files[f"usr/bin/{program}"] = "-rwxr-xr-x"
    for page in man_pages:
        files[f"usr/share/man/man1/{page}.1.gz"] = "-rw-r--r--"
    for entry in entries:
        files[f"usr/share/applications/{entry}"] = "-rw-r--r--"
    for edge in ICON_EDGES:
        files[f"usr/share/icons/hicolor/{edge}x{edge}/apps/glyphwright.png"] = "-rw-r--r--"
    files["usr/libexec/glyphwright/glyphwright-tool-pages"] = "-rwxr-xr-x"
    files["usr/libexec/glyphwright/glyphwright-tool-commands"] = "-rwxr-xr-x"
    files["usr/share/doc/glyphwright/copyright"] = "-rw-r--r--"
    files["usr/share/doc/glyphwright/changelog.gz"] = "-rw-r--r--"
    return files


def check_contents(problems, deb, files):
    found = {}
    for line in run(["dpkg-deb", "--contents", deb]).splitlines():
        mode, owner, _size, _date, _time, path = line.split(maxsplit=5)
        path = path.removeprefix("./").rstrip("/")
        if owner != "root/root":
            problems.append(f"{path} belongs to {owner}")
        if mode.startswith("d"):
            if mode != "drwxr-xr-x":
                problems.append(f"folder {path} has mode {mode}")
            continue
        found[path] = mode
    for path in sorted(files.keys() - found.keys()):
        problems.append(f"missing: {path}")
    for path in sorted(found.keys() - files.keys()):
        problems.append(f"unexpected: {path}")
    for path in sorted(files.keys() & found.keys()):
        if found[path] != files[path]:
            problems.append(f"{path} has mode {found[path]}, not {files[path]}")


def check_control(problems, deb, version, architecture, homepage):
    fields = {}
    for line in run(["dpkg-deb", "--field", deb]).splitlines():
        if not line.startswith(" "):
            name, _, value = line.partition(":")
            fields[name] = value.strip()
    expected = {
        "Package": "glyphwright",
        "Version": version,
        "Architecture": architecture,
        "Section": "graphics",
        "Priority": "optional",
        "Homepage": homepage,
        "Description": "pixel editor for Windows icon files",
    }
    for name, value in expected.items():
        if fields.get(name) != value:
            problems.append(f"control field {name} is {fields.get(name)!r}, not {value!r}")
    if not re.fullmatch(r"[^<>]+ <[^@<>\s]+@[^@<>\s]+>", fields.get("Maintainer", "")):
        problems.append(f"control field Maintainer is {fields.get('Maintainer')!r}, not a name and an address")
    depends = {item.strip().split(" ")[0]: item.strip() for item in fields.get("Depends", "").split(",")}
    # Versioned library packages come from dpkg-shlibdeps reading the binaries; the platform
    # plugins, which Qt loads at run time, are named by hand.
    for library in ["libc6", "libstdc++6", "libqt6core6", "libqt6gui6", "libqt6widgets6", "libqt6printsupport6"]:
        if not depends.get(library, "").startswith(f"{library} (>="):
            problems.append(f"Depends has no versioned {library}: {fields.get('Depends')!r}")
    if "qt6-qpa-plugins" not in depends:
        problems.append(f"Depends lacks qt6-qpa-plugins: {fields.get('Depends')!r}")


def check_lintian(problems, deb):
    result = subprocess.run(["lintian", "--fail-on", "error", "--display-info", str(deb)], text=True,
                            capture_output=True)
    print("lintian:\n" + (result.stdout + result.stderr).strip())
    if result.returncode != 0:
        problems.append(f"lintian exited with {result.returncode}")


def main():
    arguments = argparse.ArgumentParser()
    arguments.add_argument("--build-dir", type=pathlib.Path, required=True)
    arguments.add_argument("--version", required=True)
    arguments.add_argument("--homepage", required=True)
    arguments.add_argument("--with-launcher", action="store_true")
    arguments.add_argument("--layouts", nargs="+", required=True)
    args = arguments.parse_args()

    output = args.build_dir / "package-test"
    shutil.rmtree(output, ignore_errors=True)
    try:
        run(["cpack", "-G", "DEB", "-B", output, "--config", args.build_dir / "CPackConfig.cmake"])
    except subprocess.CalledProcessError as error:
        print(f"cpack failed:\n{error.stdout}{error.stderr}")
        return 1
    architecture = run(["dpkg", "--print-architecture"]).strip()
    deb = output / f"glyphwright_{args.version}_{architecture}.deb"
    packages = sorted(path.name for path in output.glob("*.deb"))
    if packages != [deb.name]:
        print(f"cpack made {packages}, not {deb.name}")
        return 1

    problems = []
    check_contents(problems, deb, expected_files(args.layouts, args.with_launcher))
    check_control(problems, deb, args.version, architecture, args.homepage)
    check_lintian(problems, deb)
    for problem in problems:
        print(problem)
    print(f"{deb.name}: {len(problems)} problems")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
