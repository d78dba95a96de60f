"""Where generated files go. tools/generate.py --check points OUT at a scratch folder and
compares what lands there with the files in the tree."""
import os

REPO = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
OUT = REPO
# Every file the generators have made since MADE was last cleared, relative to OUT: a file
# of a generated folder that is not among them is stale.
MADE = set()


def out(*parts):
    """A path under the output root, its folder made, noted as made."""
    path = os.path.join(OUT, *parts)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    MADE.add(os.path.relpath(path, OUT))
    return path


def write_text(path, text):
    """Writes `text` unless the file holds it already: an unchanged header keeps its time, so
    the build has nothing to compile again."""
    try:
        with open(path, encoding="utf-8", newline="") as f:
            if f.read() == text:
                return path
    except (FileNotFoundError, UnicodeDecodeError):
        pass
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        f.write(text)
    return path
