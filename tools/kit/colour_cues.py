"""The list of everything in the game whose meaning rests on colour, for the colour check
(tests/colour_check_test.cpp): each group is a lock's states, or the colours a clue and a
lock share, that a player must tell apart; each state is the pictures that draw it, as the
game draws them (a tint, the mark shown with it). The art generators add their groups while
they draw, from the same description, and generate.py writes them all to
tests/colour_cues.json."""
import json

from kit import paths

# How the three dichromacies see sRGB colours: Machado, Oliveira and Fernandes (2009) at
# severity 1, acting on linear light. The colour check reads them from the list it is given,
# tools/simulate_dichromacy.py from here.
MATRICES = {
    "protanopia": ((0.152286, 1.052583, -0.204868), (0.114503, 0.786281, 0.099216), (-0.003882, -0.048116, 1.051998)),
    "deuteranopia": ((0.367322, 0.860646, -0.227968), (0.280085, 0.672501, 0.047413), (-0.011820, 0.042940, 0.968881)),
    "tritanopia": ((1.255528, -0.076749, -0.178779), (-0.078411, 0.930809, 0.147602), (0.004733, 0.691367, 0.303900)),
}

GROUPS = []


def layer(picture, size, tint=None):
    """A picture as drawn: its file under assets/art/, rasterised at `size` (its own units),
    multiplied by `tint` when the game tints it."""
    return {"picture": picture, "size": list(size), **({"tint": list(tint)} if tint else {})}


def state(name, *layers, crop=None):
    """One state a player tells from the others: layers drawn in order, and the part of the
    first layer's picture it stands in (x, y, w, h in picture units; all of it by default)."""
    s = {"name": name, "layers": list(layers)}
    if crop:
        s["crop"] = [round(v, 1) for v in crop]
    return s


def view_crop(cx, cy, w, h):
    """A crop of a view picture given in view units (centre, size), as picture units."""
    return ((cx + 8.89 - w / 2) * 100, (5 - cy - h / 2) * 100, w * 100, h * 100)


def group(room, name, cue, states):
    """A group of states that must be told apart; `cue` says in words what tells them apart
    besides colour (for the README's table)."""
    GROUPS.append({"room": room, "name": name, "cue": cue, "states": states})


def write():
    path = paths.out("tests", "colour_cues.json")
    paths.write_text(path, json.dumps({"simulations": MATRICES, "groups": GROUPS}, ensure_ascii=False, indent=1) + "\n")
    GROUPS.clear()
    return path
