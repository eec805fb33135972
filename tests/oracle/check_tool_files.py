"""Checks how glyphwright-tool treats the files it writes and the streams it writes to, as a
hostile user would try them:

- every kind of node at the target of new, edit and export: a regular file, nothing, links to
  a file, to nothing, to themselves, to a device and to a folder, a FIFO, a character device,
  a socket and a folder. Only regular files are replaced; everything else is refused with
  the file-system error and left exactly as it was;
- file names that are not valid UTF-8 through new, status, edit and export: the files have
  exactly those bytes (icotool, ImageMagick and Pillow open them too), and the messages show
  the bytes as \\xHH;
- standard output on a full device, on a full file system and closed: a message on standard
  error and exit status 1, never success;
- exports killed at random moments: the target holds the old or the new file, and nothing
  else is left in the folder.

Device nodes and the full file system need a tmpfs, which needs root; without it those cases
are skipped with the reason.

usage: check_tool_files.py GLYPHWRIGHT_TOOL [--without-unnamed-files LIBRARY]
  With the library (preloaded into the tool), the tool sees file systems that offer no
  unnamed files and writes through named temporary files: the same checks hold, except that
  a kill may leave such a file behind, which is counted and reported, not failed.
"""

import contextlib
import os
import random
import re
import signal
import socket
import stat
import subprocess
import sys
import tempfile
import time
import unittest

from PIL import Image

TOOL = None
ENVIRONMENT = None  # the tool's environment; with the preloaded library when asked for
UNNAMED = True      # whether the tool can write unnamed files

NOT_REGULAR = "Not a regular file (a pipe, socket or device)"


def run(*args, **kwargs):
    if "stdout" not in kwargs and "stderr" not in kwargs:
        kwargs["capture_output"] = True
    return subprocess.run([TOOL, *args], env=ENVIRONMENT, timeout=60, **kwargs)


def read(path):
    with open(path, "rb") as f:
        return f.read()


def write(path, data):
    with open(path, "wb") as f:
        f.write(data)


@contextlib.contextmanager
def small_file_system(kilobytes):
    """A tmpfs of that size on a fresh folder, or None (with the reason) where it cannot be
    mounted. Device nodes can be made on it."""
    with tempfile.TemporaryDirectory() as folder:
        mounted = subprocess.run(["mount", "-t", "tmpfs", "-o", f"size={kilobytes}k", "tmpfs", folder],
                                 capture_output=True, text=True)
        if mounted.returncode != 0:
            yield None, "cannot mount a tmpfs (%s); run as root" % mounted.stderr.strip()
            return
        try:
            yield folder, ""
        finally:
            subprocess.run(["umount", "-l", folder], check=False)


def nodes(folder):
    """Every node of the folder as lstat and readlink see it."""
    seen = {}
    for name in os.listdir(folder):
        path = os.path.join(folder, name)
        s = os.lstat(path)
        link = os.readlink(path) if stat.S_ISLNK(s.st_mode) else None
        seen[name] = (s.st_mode, s.st_ino, s.st_rdev, s.st_size, s.st_mtime_ns, link)
    return seen


def make_socket(path):
    server = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
    server.bind(path)
    server.close()


# (kind, maker, reason of the refusal or None, the file a successful write creates)
KINDS = [
    ("regular file", lambda f, t: write(t, b"the earlier file"), None, None),
    ("nothing", lambda f, t: None, None, "target"),
    ("link to a file", lambda f, t: (write(os.path.join(f, "real"), b"the earlier file"), os.symlink("real", t)),
     None, None),
    ("link to nothing", lambda f, t: os.symlink("made", t), None, "made"),
    ("link loop", lambda f, t: (os.symlink("loop", t), os.symlink(os.path.basename(t), os.path.join(f, "loop"))),
     "Too many levels of symbolic links", None),
    ("FIFO", lambda f, t: os.mkfifo(t), NOT_REGULAR, None),
    ("character device", lambda f, t: os.mknod(t, stat.S_IFCHR | 0o666, os.makedev(1, 3)), NOT_REGULAR, None),
    ("socket", lambda f, t: make_socket(t), NOT_REGULAR, None),
    ("folder", lambda f, t: os.mkdir(t), "Is a directory", None),
    ("link to a device",
     lambda f, t: (os.mknod(os.path.join(f, "dev"), stat.S_IFCHR | 0o666, os.makedev(1, 3)), os.symlink("dev", t)),
     NOT_REGULAR, None),
    ("link to a folder", lambda f, t: (os.mkdir(os.path.join(f, "dir")), os.symlink("dir", t)), "Is a directory", None),
]


class TargetKinds(unittest.TestCase):
    """new, edit and export against every kind of node at the target."""

    def commands(self, work):
        source = os.path.join(work, "source.ico")
        self.assertEqual(run("--variant", "32x32_16", "new", source).returncode, 0)
        # (name, arguments for a target, the target's name, how the refusal reads)
        return [
            ("new", lambda t: ["--variant", "32x32_16", "new", t], "target.ico", "icon"),
            ("edit", lambda t: ["--variant", "32x32_16", "edit", source, t, "rotate-left", "draw", "1", "1", "3", "0"],
             "target.ico", "icon"),
            ("export", lambda t: ["--variant", "32x32_16", "export", source, t, "--cell", "5"], "target.gif", "export"),
        ]

    def test_only_regular_files_are_replaced(self):
        with tempfile.TemporaryDirectory() as work, small_file_system(1024) as (fs, why):
            # Without a tmpfs the nodes are made in a plain folder, where only devices cannot be.
            place = fs or work
            for command, arguments, name, style in self.commands(work):
                reference = os.path.join(work, "reference-" + name)
                self.assertEqual(run(*arguments(reference)).returncode, 0)
                expected = read(reference)
                for kind, make, reason, created in KINDS:
                    with self.subTest(command=command, kind=kind):
                        if fs is None and "device" in kind:
                            self.skipTest(why)
                        folder = tempfile.mkdtemp(dir=place)
                        target = os.path.join(folder, name)
                        make(folder, target)
                        before = nodes(folder)
                        result = run(*arguments(target))
                        after = nodes(folder)
                        if reason is None:
                            self.assertEqual(result.returncode, 0, result.stderr)
                            self.assertEqual(read(os.path.realpath(target)), expected)
                            for node, seen in before.items():
                                if seen[5] is not None:
                                    self.assertEqual(after[node], seen, "the link stays as it was")
                            made = {name if created == "target" else created} if created else set()
                            self.assertEqual(set(after), set(before) | made, "nothing else is left")
                        else:
                            self.assertEqual(result.returncode, 1)
                            message = result.stderr.decode("utf-8")
                            if style == "icon":
                                self.assertEqual(message, f"Error Writing File\r\n{target}\r\n{reason}\n")
                            else:
                                self.assertRegex(message, f'^Cannot (create|replace) "{re.escape(target)}": '
                                                          f'{re.escape(reason)}\\n$')
                            self.assertEqual(after, before, "every node stays as it was")


class NamesThatAreNotUtf8(unittest.TestCase):
    NAMES = [b"caf\xe9.ico", b"\xff\xfe\x80.ico", b"mixed \xc3\xa4 \xe4 \xed\xa0\x80.ico"]

    def test_new_status_edit_and_export_keep_the_bytes_of_names(self):
        with tempfile.TemporaryDirectory() as text_folder:
            folder = os.fsencode(text_folder)
            plain = os.path.join(folder, b"plain.ico")
            self.assertEqual(run("--variant", "16x16_16", "new", plain).returncode, 0)
            plain_status = run("--variant", "16x16_16", "status", plain).stdout
            edited = os.path.join(folder, b"edited.ico")
            self.assertEqual(run("--variant", "16x16_16", "edit", plain, edited, "hline", "3", "9", "0").returncode, 0)
            exported = os.path.join(folder, b"exported.gif")
            self.assertEqual(run("--variant", "16x16_16", "export", edited, exported, "--cell", "3").returncode, 0)

            for name in self.NAMES:
                with self.subTest(name=name):
                    path = os.path.join(folder, name)
                    result = run("--variant", "16x16_16", "new", path)
                    self.assertEqual(result.returncode, 0, result.stderr)
                    self.assertIn(name, os.listdir(folder), "new writes exactly the name given")
                    self.assertEqual(read(path), read(plain))
                    status = run("--variant", "16x16_16", "status", path)
                    self.assertEqual((status.returncode, status.stdout), (0, plain_status))

                    out = os.path.join(folder, b"\xe9dit " + name)
                    result = run("--variant", "16x16_16", "edit", path, out, "hline", "3", "9", "0")
                    self.assertEqual(result.returncode, 0, result.stderr)
                    self.assertEqual(read(out), read(edited))
                    picture = os.path.join(folder, name + b".\xff.GIF")  # "any case" and a byte in the name
                    result = run("--variant", "16x16_16", "export", out, picture, "--cell", "3")
                    self.assertEqual(result.returncode, 0, result.stderr)
                    self.assertEqual(read(picture), read(exported))

                    # Programs we did not write open the same names.
                    with Image.open(picture) as image:
                        self.assertEqual(image.size, (16 * 3 + 1, 16 * 3 + 1))
                    with Image.open(out) as image:
                        self.assertEqual(image.size, (16, 16))
                    listing = subprocess.run(["icotool", "-l", out], capture_output=True, check=True).stdout
                    self.assertIn(b"--width=16 --height=16 --bit-depth=4", listing)
                    size = subprocess.run(["identify", "-format", "%w %h", picture], capture_output=True,
                                          check=True).stdout
                    self.assertEqual(size, b"49 49")
                    for made in (path, out, picture):
                        os.remove(made)
            self.assertEqual(sorted(os.listdir(folder)), [b"edited.ico", b"exported.gif", b"plain.ico"])

    def test_messages_show_the_bytes_as_escapes(self):
        with tempfile.TemporaryDirectory() as text_folder:
            folder = os.fsencode(text_folder)
            missing = os.path.join(folder, b"caf\xe9\n.ico")
            result = run("--variant", "16x16_16", "status", missing)
            self.assertEqual(result.returncode, 1)
            self.assertEqual(result.stderr.decode("utf-8"),
                             'Cannot open "%s/caf\\xE9\\x0A.ico": No such file or directory\n' % text_folder)
            wrong = os.path.join(folder, b"\xff.ico")
            write(wrong, b"x" * 318)
            result = run("--variant", "64x64_16", "status", wrong)
            self.assertEqual(result.returncode, 1)
            self.assertTrue(result.stderr.decode("utf-8").startswith(text_folder + "/\\xFF.ico\r\nIcon file has wrong"))
            result = run("--variant", "16x16_16", "export", wrong, os.path.join(folder, b"x.gi\xff"))
            self.assertEqual(result.returncode, 1)
            self.assertIn("ILLEGAL EXTENSION: .GI\\xFF\r\n", result.stderr.decode("utf-8"))


class StandardOutput(unittest.TestCase):
    """Standard output that takes nothing or not everything: never success."""

    def make_icon(self, folder):
        icon = os.path.join(folder, "big.ico")
        self.assertEqual(run("--variant", "64x64_256", "new", icon).returncode, 0)
        return icon

    def test_a_full_device(self):
        with tempfile.TemporaryDirectory() as folder:
            icon = self.make_icon(folder)
            out = os.path.join(folder, "out.ico")
            cases = [
                (["--variant", "64x64_256", "status", icon], "standard output"),
                (["--help"], "standard output"),
                (["--variant", "64x64_256", "edit", icon, out, "replace", "#C0C0C0", "3"], "standard output"),
            ]
            for args, stream in cases:
                with self.subTest(args=args), open("/dev/full", "wb") as full:
                    result = run(*args, stdout=full, stderr=subprocess.PIPE)
                    self.assertEqual(result.returncode, 1)
                    self.assertEqual(result.stderr, f"Cannot write to {stream}: No space left on device\n".encode())
            self.assertFalse(os.path.exists(out), "an edit whose report failed writes nothing")
            with open("/dev/full", "wb") as full:  # standard error full: the failure still shows in the status
                result = run("--variant", "64x64_256", "status", os.path.join(folder, "missing.ico"), stderr=full)
                self.assertEqual(result.returncode, 1)

    def test_a_full_file_system(self):
        with tempfile.TemporaryDirectory() as folder, small_file_system(16) as (fs, why):
            if fs is None:
                self.skipTest(why)
            icon = self.make_icon(folder)
            expected = run("--variant", "64x64_256", "status", icon).stdout
            self.assertGreater(len(expected), 16 * 1024, "the report does not fit")
            report = os.path.join(fs, "report.txt")
            with open(report, "wb") as out:
                result = run("--variant", "64x64_256", "status", icon, stdout=out, stderr=subprocess.PIPE)
            self.assertEqual(result.returncode, 1)
            self.assertEqual(result.stderr, b"Cannot write to standard output: No space left on device\n")
            self.assertTrue(expected.startswith(read(report)))

    def test_closed(self):
        with tempfile.TemporaryDirectory() as folder:
            icon = self.make_icon(folder)
            out = os.path.join(folder, "out.ico")
            for args in (["--variant", "64x64_256", "status", icon],
                         ["--variant", "64x64_256", "edit", icon, out, "replace", "#C0C0C0", "3"]):
                with self.subTest(args=args):
                    result = run(*args, stderr=subprocess.PIPE, preexec_fn=lambda: os.close(1))
                    self.assertEqual(result.returncode, 1)
                    self.assertEqual(result.stderr, b"Cannot write to standard output: Bad file descriptor\n")
            self.assertFalse(os.path.exists(out))
            # A file opened with the output closed does not take its place.
            result = run("--variant", "64x64_256", "edit", icon, out, "rotate-left", stderr=subprocess.PIPE,
                         preexec_fn=lambda: os.close(1))
            self.assertEqual(result.returncode, 0, result.stderr)
            self.assertEqual(read(out), read(icon))


class KilledExports(unittest.TestCase):
    """Exports killed at random moments leave the old file or the new one and nothing else."""

    KILLS = int(os.environ.get("GLYPHWRIGHT_KILLS", "200"))  # more by hand

    def test_a_kill_at_any_moment_leaves_the_old_or_the_new_file(self):
        rng = random.Random()
        seed = rng.randrange(1 << 30)
        rng.seed(seed)
        with tempfile.TemporaryDirectory() as work:
            icon = os.path.join(work, "icon.ico")
            self.assertEqual(run("--variant", "64x64_256", "new", icon).returncode, 0)
            self.assertEqual(run("--variant", "64x64_256", "edit", icon, icon, "draw", "3", "4", "200", "0",
                                 "flood", "10", "10", "17", "1").returncode, 0)
            folder = os.path.join(work, "out")
            os.mkdir(folder)
            target = os.path.join(folder, "grid.bmp")
            args = ["--variant", "64x64_256", "export", icon, target, "--cell", "24"]
            start = time.monotonic()
            self.assertEqual(run(*args).returncode, 0)
            duration = time.monotonic() - start
            new = read(target)
            old = b"the old file"
            outcomes = {"old": 0, "new": 0, "none": 0}
            leftovers = 0
            transient = 0
            for kill in range(self.KILLS):
                earlier = kill % 4 != 0  # every fourth export makes a new file
                if earlier:
                    write(target, old)
                elif os.path.exists(target):
                    os.remove(target)
                process = subprocess.Popen([TOOL, *args], env=ENVIRONMENT, stdout=subprocess.DEVNULL,
                                           stderr=subprocess.DEVNULL)
                time.sleep(rng.uniform(0, duration * 1.1))
                process.send_signal(signal.SIGKILL if kill % 2 else signal.SIGTERM)
                process.wait()
                names = sorted(os.listdir(folder))
                context = f"kill {kill} (seed {seed}): {names}"
                if os.path.exists(target):
                    content = read(target)
                    self.assertIn(content, (old, new) if earlier else (new,), context)
                    outcomes["old" if content == old else "new"] += 1
                else:
                    self.assertFalse(earlier, context)
                    outcomes["none"] += 1
                # A hidden name the killed process made is removed by its watcher, which may
                # still be at work the moment the process is gone.
                others = [name for name in names if name != "grid.bmp"]
                if others:
                    transient += 1
                deadline = time.monotonic() + 2
                while others and time.monotonic() < deadline:
                    time.sleep(0.01)
                    others = [name for name in os.listdir(folder) if name != "grid.bmp"]
                leftovers += len(others)
                for name in others:
                    os.remove(os.path.join(folder, name))
                if UNNAMED:
                    self.assertEqual(others, [], context)
            print(f"\n{self.KILLS} exports of {len(new)} bytes ({duration * 1000:.0f} ms each) killed at random "
                  f"moments (seed {seed}): old file {outcomes['old']}, new file {outcomes['new']}, no file "
                  f"{outcomes['none']}; hidden names seen right after the kill {transient}, left behind {leftovers}",
                  file=sys.stderr)


if __name__ == "__main__":
    TOOL = sys.argv.pop(1)
    ENVIRONMENT = dict(os.environ)
    if len(sys.argv) > 2 and sys.argv[1] == "--without-unnamed-files":
        library = sys.argv.pop(2)
        sys.argv.pop(1)
        ENVIRONMENT["LD_PRELOAD"] = library
        # A sanitized tool checks that its runtime is loaded first; here the library is.
        ENVIRONMENT["ASAN_OPTIONS"] = ":".join(filter(None, [os.environ.get("ASAN_OPTIONS"),
                                                            "verify_asan_link_order=0"]))
        UNNAMED = False
    unittest.main(verbosity=2)
