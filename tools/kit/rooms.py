"""The game's one list of rooms, rooms/rooms.txt, as the generators read it: the rooms in
play order (card k of the room-select screen starts PLAY[k-1]) and the example rooms, which
are built but have no card. CMake reads the same file (rooms/rooms.cmake)."""
import os
import re

from kit import paths

LIST = os.path.join("rooms", "rooms.txt")


def read(path=None):
    """(play order, example rooms), each a list of room numbers."""
    path = path or os.path.join(paths.REPO, LIST)
    play, examples, seen = [], [], set()
    with open(path, encoding="utf-8") as f:
        for n, line in enumerate(f, start=1):
            line = line.strip()
            if not line or line.startswith("#"):
                continue
            m = re.fullmatch(r"([0-9]+)( +example)?", line)
            if not m:
                raise ValueError('%s:%d: "%s" is not a room number (or "N example")' % (LIST, n, line))
            room = int(m.group(1))
            if room in seen:
                raise ValueError("%s:%d: room %d is listed twice" % (LIST, n, room))
            seen.add(room)
            (examples if m.group(2) else play).append(room)
    if not play:
        raise ValueError("%s lists no room to play" % LIST)
    return play, examples


def __getattr__(name):
    """PLAY and EXAMPLES, read when first asked for, so that a faulty list is reported
    where it is used, as an error of its own."""
    if name in ("PLAY", "EXAMPLES"):
        globals()["PLAY"], globals()["EXAMPLES"] = read()
        return globals()[name]
    raise AttributeError(name)
