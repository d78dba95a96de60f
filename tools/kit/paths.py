"""Where generated files go. tools/generate.py --check points OUT at a scratch folder and
compares what lands there with the files in the tree."""
import os

REPO = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
OUT = REPO


def out(*parts):
    """A path under the output root, its folder made."""
    path = os.path.join(OUT, *parts)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    return path


def write_text(path, text):
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        f.write(text)
    return path
