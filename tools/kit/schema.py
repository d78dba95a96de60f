"""The field check made while generating: every component a generator writes must be a type
the game registers, with only fields that type has and every field it requires. The list
comes from the game itself (`escape --schema`), so a misspelt field fails here, naming the
object, instead of when the scene is loaded.

The schema is read from the file named by $ESCAPE_SCHEMA, else from the binary named by
$ESCAPE_BIN, else from build/release/escape."""
import json
import os
import subprocess

from kit import paths


class SchemaError(Exception):
    pass


_schema = None


def load():
    global _schema
    if _schema is not None:
        return _schema
    text = None
    if os.environ.get("ESCAPE_SCHEMA"):
        with open(os.environ["ESCAPE_SCHEMA"], encoding="utf-8") as f:
            text = f.read()
    else:
        binary = os.environ.get("ESCAPE_BIN") or os.path.join(paths.REPO, "build", "release", "escape")
        if not os.path.exists(binary):
            raise SchemaError("no game binary at %s to read the component types from: build it first "
                              "(cmake --preset release && cmake --build --preset release --target escape), "
                              "or set ESCAPE_BIN or ESCAPE_SCHEMA" % binary)
        text = subprocess.run([binary, "--schema"], check=True, capture_output=True, text=True).stdout
    types = json.loads(text)["types"]
    _schema = {t["name"]: {f["name"]: f for f in t["fields"]} for t in types}
    return _schema



def check_component(scene, path, component):
    """Raises SchemaError naming the scene, the object and the field."""
    types = load()
    kind = component.get("type")
    where = "%s: object %s" % (scene, path)
    if kind not in types:
        raise SchemaError("%s: unknown component type %r" % (where, kind))
    fields = types[kind]
    for name in component:
        if name != "type" and name not in fields:
            raise SchemaError("%s: component %s has no field %r" % (where, kind, name))
    for name, f in fields.items():
        if f["required"] and name not in component:
            raise SchemaError("%s: component %s needs field %r" % (where, kind, name))


def check_paths(scene, path, component, every_path):
    """A field that names an object by a path written as text must name one of the scene."""
    fields = load()[component["type"]]
    for name, value in component.items():
        if name == "type" or not isinstance(value, str) or "object path" not in fields[name]["kind"]:
            continue
        if value not in every_path:
            raise SchemaError("%s: object %s: %s.%s names %r, which is not in the scene"
                              % (scene, path, component["type"], name, value))
