#!/usr/bin/env python3
"""Makes every generated file of the game from its description: the chrome and the menus'
and rooms' pictures (assets/art/), the scenes (assets/scenes/) and the rooms' C++ headers
(rooms/roomN/description.h), and the pages the title's links open (assets/pages/). Run it after changing a description, a generator or the kit:

    python3 tools/generate.py            # writes the files in place
    python3 tools/generate.py --check    # writes them to a scratch folder and fails when the
                                         # committed files differ (CI runs this)

The scene kit checks every component against the game's own list of types and fields, read
from `build/release/escape --schema` (or $ESCAPE_BIN, or a file in $ESCAPE_SCHEMA), so build
the game first."""
import filecmp
import importlib
import os
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from kit import art, header, paths, schema  # noqa: E402

ROOMS = ["room11", "room7", "room8", "room9", "room10", "room12"]  # in play order
# The kit's fixture room, generated into its test folder against the test's own types.
FIXTURE = ("tests", "fixtures", "kitroom")
# Folders whose every file is generated: a file there that no generator makes is stale.
GENERATED_FOLDERS = ["assets/scenes", "assets/pages", "assets/art/ui", "assets/art/title", "assets/art/roomselect"] + \
    ["assets/art/" + r for r in ROOMS] + ["/".join(FIXTURE) + "/" + f for f in ("art", "scenes")]


def generate():
    art.chrome()
    importlib.import_module("menu_art").main()
    importlib.import_module("menu_scenes").main()
    described = []
    for room in ROOMS:
        d = importlib.import_module("rooms." + room)
        described.append(d)
        header.write(d, "tools/rooms/%s.py" % room)
        importlib.import_module("rooms.%s_art" % room).main()
        importlib.import_module("rooms.%s_scene" % room).main()
    importlib.import_module("pages").main(described)
    generate_fixture()


def generate_fixture():
    folder = os.path.join(paths.REPO, *FIXTURE)
    sys.path.insert(0, folder)
    room = importlib.import_module("room90")
    schema.use(os.path.join(folder, "schema.json"))
    art.ART = FIXTURE + ("art",)
    try:
        header.write(room, "/".join(FIXTURE) + "/room90.py", FIXTURE)
        art.chrome()
        room.draw()
        room.build()
    finally:
        art.ART = ("assets", "art")
        schema.use(None)
        sys.path.remove(folder)


def files_under(root):
    found = set()
    for folder, _, names in os.walk(root):
        for n in names:
            found.add(os.path.relpath(os.path.join(folder, n), root))
    return found


def check():
    with tempfile.TemporaryDirectory() as scratch:
        paths.OUT = scratch
        generate()
        made = files_under(scratch)
        problems = []
        for rel in sorted(made):
            committed = os.path.join(paths.REPO, rel)
            if not os.path.exists(committed):
                problems.append("not committed: " + rel)
            elif not filecmp.cmp(committed, os.path.join(scratch, rel), shallow=False):
                problems.append("differs from what the generators make: " + rel)
        for folder in GENERATED_FOLDERS:
            for rel in sorted(files_under(os.path.join(paths.REPO, folder))):
                if os.path.join(folder, rel) not in made:
                    problems.append("made by no generator (stale): " + os.path.join(folder, rel))
    for p in problems:
        print("generate --check:", p)
    if problems:
        print("generate --check: run python3 tools/generate.py and commit what it writes")
        return 1
    print("generate --check: %d generated files match" % len(made))
    return 0


def main(argv):
    try:
        if "--check" in argv:
            return check()
        generate()
        print("generated the pictures, scenes and headers")
        return 0
    except schema.SchemaError as e:
        print("generate:", e, file=sys.stderr)
        return 1


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
