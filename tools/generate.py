#!/usr/bin/env python3
"""Makes every generated file of the game from its description: the chrome and the menus'
and rooms' pictures (assets/art/), the scenes (assets/scenes/) and the rooms' C++ headers
(rooms/roomN/description.h), for every room of rooms/rooms.txt, and the pages the title's links open
(assets/pages/). Run it after changing a description, a generator or the kit:

    python3 tools/generate.py --build    # the headers, then the game (cmake --build --preset
                                         # release), then the pictures and scenes: one command
    python3 tools/generate.py            # writes the files in place, with the game as built,
                                         # and removes the files of its folders it no longer makes
    python3 tools/generate.py --check    # writes them to a scratch folder and fails when the
                                         # committed files differ (CI runs this)

The scene kit checks every component against the game's own list of types and fields, read
from `build/release/escape --schema` (or $ESCAPE_BIN, or a file in $ESCAPE_SCHEMA): the game
must be built with the rooms' components, and they include the headers made here, hence the
order --build keeps."""
import filecmp
import importlib
import os
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from kit import art, colour_cues, header, paths, rooms, scene, schema  # noqa: E402

# The example room's description, scene and art live in its own folder, with the pictures
# and the scene it is played from (escape --assets tests/fixtures/kitroom --scene Room90).
EXAMPLES = ("tests", "fixtures", "kitroom")


def generated_folders():
    """Folders whose every file is generated: a file there that no generator makes is stale."""
    return ["assets/scenes", "assets/pages", "assets/art/ui", "assets/art/title", "assets/art/roomselect"] + \
        ["assets/art/room%d" % r for r in rooms.PLAY] + ["/".join(EXAMPLES) + "/" + f for f in ("art", "scenes")]


def room_module(room, part=""):
    """tools/rooms/roomN<part>.py (an example's in its own folder)."""
    try:
        return importlib.import_module("rooms.room%d%s" % (room, part))
    except ModuleNotFoundError as e:
        if e.name != "rooms.room%d%s" % (room, part):
            raise
        raise ValueError("%s names room %d, but there is no tools/rooms/room%d%s.py" % (rooms.LIST, room, room, part))


def description(room):
    """The module of a room's description, and the file it is read from."""
    d = room_module(room)
    return d, os.path.relpath(d.__file__, paths.REPO).replace(os.sep, "/")


def headers():
    """The rooms' C++ headers: the one thing the game's build needs from the descriptions."""
    with examples_folder():
        for room in rooms.PLAY + rooms.EXAMPLES:
            header.write(*description(room))


def generate():
    """Makes every generated file under paths.OUT; returns them, relative to it."""
    paths.MADE.clear()
    colour_cues.GROUPS.clear()
    headers()
    art.chrome()
    importlib.import_module("menu_art").main()
    importlib.import_module("menu_scenes").main()
    for room in rooms.PLAY:
        room_files(room)
    importlib.import_module("pages").main([room_module(room) for room in rooms.PLAY])
    colour_cues.write()
    # The example folder's art/ui and sounds/ are links to the game's own.
    with examples_folder():
        art.ART, scene.SCENES = EXAMPLES + ("art",), EXAMPLES + ("scenes",)
        try:
            for room in rooms.EXAMPLES:
                room_files(room)
        finally:
            art.ART, scene.SCENES = ("assets", "art"), ("assets", "scenes")
    return set(paths.MADE)


def room_files(room):
    room_module(room, "_art").main()
    room_module(room, "_scene").main()


class examples_folder:
    """While open, `rooms.roomN` finds an example room's modules in its own folder too."""

    def __enter__(self):
        importlib.import_module("rooms").__path__.append(os.path.join(paths.REPO, *EXAMPLES))

    def __exit__(self, *_):
        importlib.import_module("rooms").__path__.remove(os.path.join(paths.REPO, *EXAMPLES))


def stale(made):
    """The files of the generated folders in the tree that no generator made this time."""
    return [rel for folder in generated_folders()
            for rel in sorted(os.path.join(folder, f) for f in files_under(os.path.join(paths.REPO, folder)))
            if rel not in made]


def build():
    """The game, built with the headers just written, so that its schema knows the rooms."""
    preset = os.environ.get("ESCAPE_PRESET", "release")
    build_folder = os.path.join(paths.REPO, "build", preset)
    if not os.path.exists(os.path.join(build_folder, "CMakeCache.txt")):
        # A first build: a plain configure, as CI's. A compiler launcher in the environment
        # (CMAKE_CXX_COMPILER_LAUNCHER=ccache) is taken up by it.
        print("generate: no build/%s yet: cmake --preset %s" % (preset, preset), flush=True)
        subprocess.run(["cmake", "--preset", preset], cwd=paths.REPO, check=True)
    jobs = os.environ.get("ESCAPE_JOBS", "4")
    subprocess.run(["cmake", "--build", "--preset", preset, "--target", "escape", "-j", jobs], cwd=paths.REPO,
                   check=True)


def files_under(root):
    found = set()
    for folder, _, names in os.walk(root):
        for n in names:
            found.add(os.path.relpath(os.path.join(folder, n), root))
    return found


def check():
    with tempfile.TemporaryDirectory() as scratch:
        paths.OUT = scratch
        made = generate()
        problems = []
        for rel in sorted(made):
            committed = os.path.join(paths.REPO, rel)
            if not os.path.exists(committed):
                problems.append("not committed: " + rel)
            elif not filecmp.cmp(committed, os.path.join(scratch, rel), shallow=False):
                problems.append("differs from what the generators make: " + rel)
        problems += ["made by no generator (stale): " + rel for rel in stale(made)]
    for p in problems:
        print("generate --check:", p)
    if problems:
        print("generate --check: run python3 tools/generate.py (it writes what differs and removes what is "
              "stale) and commit the changes")
        return 1
    print("generate --check: %d generated files match" % len(made))
    return 0


def main(argv):
    try:
        if "--check" in argv:
            return check()
        if "--build" in argv:
            headers()
            build()
        for rel in stale(generate()):
            os.remove(os.path.join(paths.REPO, rel))
            print("generate: removed %s (made by no generator)" % rel)
        print("generated the pictures, scenes and headers")
        return 0
    except (schema.SchemaError, ValueError) as e:
        print("generate:", e, file=sys.stderr)
        return 1
    except subprocess.CalledProcessError as e:
        print("generate: the game's build failed (%s); tools/install-deps.sh installs what it needs"
              % " ".join(e.cmd), file=sys.stderr)
        return 1
    except FileNotFoundError as e:
        if e.filename != "cmake":
            raise
        print("generate: cmake is not installed; tools/install-deps.sh installs what the build needs",
              file=sys.stderr)
        return 1


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
