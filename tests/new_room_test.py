#!/usr/bin/env python3
"""A room added the way a developer adds one, in a scratch copy of the source tree:
tools/new_room.py makes it and puts it in the one list of rooms, one command
(tools/generate.py --build) makes its header, builds the game and makes its pictures and
scenes, and then its scene checks, the generated files match, its walkthrough plays through
the binary from the room-select screen, its code compiles without warnings, and the test
suite passes with it in. Nothing but the list, the room's own files and the generated files
it brings changes; a second run removes a picture no generator makes and compiles nothing.

    tests/new_room_test.py SOURCE_FOLDER [ROOM]"""
import glob
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile

ROOM = 91


def run(cmd, cwd, **kw):
    """Runs a step; its output is shown only when it fails, as the failure's reason."""
    print("+", " ".join(cmd), flush=True)
    try:
        return subprocess.run(cmd, cwd=cwd, check=True, text=True, capture_output=True, **kw)
    except subprocess.CalledProcessError as e:
        print(e.stdout[-20000:], e.stderr[-5000:], sep="\n", file=sys.stderr)
        raise


def copy_tree(source, scratch):
    """The files git knows of, or would (untracked but not ignored), as they stand."""
    listed = subprocess.run(["git", "ls-files", "-co", "--exclude-standard", "-z"], cwd=source, check=True,
                            capture_output=True, text=True).stdout.split("\0")
    for rel in filter(None, listed):
        src, dst = os.path.join(source, rel), os.path.join(scratch, rel)
        if not os.path.lexists(src):
            continue  # deleted in the work tree, not yet in the index
        os.makedirs(os.path.dirname(dst), exist_ok=True)
        if os.path.islink(src):
            os.symlink(os.readlink(src), dst)
        else:
            shutil.copy2(src, dst)
    git = ["git", "-c", "user.name=test", "-c", "user.email=test@localhost"]
    run(["git", "init", "-q"], scratch)
    run(["git", "add", "-A"], scratch)
    run(git + ["commit", "-qm", "before the new room"], scratch)


def changed_files(scratch):
    out = subprocess.run(["git", "status", "--porcelain", "--untracked-files=all"], cwd=scratch, check=True,
                         capture_output=True, text=True).stdout
    return sorted(line[3:] for line in out.splitlines())


def main(argv):
    source = os.path.abspath(argv[0])
    room = int(argv[1]) if len(argv) > 1 else ROOM
    env = dict(os.environ)
    if shutil.which("ccache") and "CMAKE_CXX_COMPILER_LAUNCHER" not in env:
        env["CMAKE_CXX_COMPILER_LAUNCHER"] = env["CMAKE_C_COMPILER_LAUNCHER"] = "ccache"
    scratch = tempfile.mkdtemp(prefix="new-room-")
    env["CCACHE_BASEDIR"] = scratch
    env.pop("ESCAPE_ASSETS", None)
    try:
        copy_tree(source, scratch)
        run([sys.executable, "tools/new_room.py", str(room)], scratch, env=env)
        run(["cmake", "--preset", "release", "-DESCAPE_BENCHMARKS=OFF"], scratch, env=env)
        run([sys.executable, "tools/generate.py", "--build"], scratch, env=env)

        allowed = re.compile(r"rooms/rooms\.txt|rooms/room%(n)d/.*|tools/rooms/room%(n)d(_scene|_art)?\.py|"
                             r"assets/art/room%(n)d/.*|assets/walkthroughs/Room%(n)d\.txt|tests/room%(n)d_test\.cpp|"
                             r"assets/scenes/(Room%(n)d|RoomSelect|Title)\.json|assets/art/roomselect/room%(n)d\.svg|"
                             # the pages that walk through and count the rooms
                             r"assets/pages/(walkthrough|about)\.html"
                             % {"n": room})
        others = [f for f in changed_files(scratch) if not allowed.fullmatch(f)]
        assert not others, "files touched beyond the new room: %s" % others

        # A picture the room no longer draws (its item renamed, say) is removed by the next
        # run, and a run that changes no description rewrites no header: nothing recompiles.
        left_over = os.path.join(scratch, "assets", "art", "room%d" % room, "icon_renamed.svg")
        shutil.copy(os.path.join(scratch, "assets", "art", "room%d" % room, "icon_memo.svg"), left_over)
        headers = glob.glob(os.path.join(scratch, "rooms", "room*", "description.h"))
        times = [os.stat(h).st_mtime_ns for h in headers]
        again = run([sys.executable, "tools/generate.py", "--build"], scratch, env=env)
        assert not os.path.exists(left_over), "a stale picture was left: " + again.stdout
        assert [os.stat(h).st_mtime_ns for h in headers] == times, "generate.py rewrote unchanged headers"
        assert "no work to do" in again.stdout, "an unchanged room was built again:\n" + again.stdout

        binary = os.path.join(scratch, "build", "release", "escape")
        run([binary, "--check", os.path.join(scratch, "assets", "scenes", "Room%d.json" % room)], scratch)
        run([sys.executable, "tools/generate.py", "--check"], scratch, env=env)
        # From the room-select screen with every room before it cleared: its card is open.
        sys.path.insert(0, os.path.join(scratch, "tools"))
        from kit import rooms
        play, _ = rooms.read(os.path.join(scratch, "rooms", "rooms.txt"))
        assert play[-1] == room, "the new room is not the last of the play order: %s" % play
        progress = os.path.join(scratch, "progress.json")
        with open(progress, "w") as f:
            json.dump({"main%d" % r: 1 for r in play[:-1]}, f)
        played = run([binary, "--headless", "--scene", "RoomSelect", "--prefs", progress, "--script",
                      os.path.join(scratch, "assets", "walkthroughs", "Room%d.txt" % room)], scratch)
        assert "steps passed" in played.stdout, played.stdout + played.stderr

        built = run(["cmake", "--build", "--preset", "release", "-j", env.get("ESCAPE_JOBS", "4")], scratch, env=env)
        warned = [line for line in built.stdout.splitlines() if "room%d" % room in line and "warning:" in line]
        assert not warned, "the new room's code compiles with warnings: %s" % warned
        # The whole suite with the room in it, but for this test itself.
        run(["ctest", "--preset", "release", "-j", env.get("ESCAPE_JOBS", "4"), "-E", "NewRoom",
             "--output-on-failure"], scratch, env=env)
        print("new room %d: made, built, checked, played, and the suite passes with it" % room)
        return 0
    except (AssertionError, subprocess.CalledProcessError) as e:
        print("new room test failed:", e, file=sys.stderr)
        return 1
    finally:
        if os.environ.get("KEEP_SCRATCH"):
            print("scratch copy kept at", scratch)
        else:
            shutil.rmtree(scratch, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
