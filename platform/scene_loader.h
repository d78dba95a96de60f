#pragma once
// Reads a scene file into a tree of objects, checking everything on the way: unknown
// component types, unknown or missing fields, values of the wrong kind, paths that lead
// nowhere, pictures and sounds that are not on disk. Every problem names the file, the
// object path and the field; a scene with any problem is refused whole.
//
// Scene file format (assets/scenes/<Name>.json):
//   { "objects": [ { "name": "Canvas", "shown": true, "position": [0, 0], "rotation": 0,
//                    "size": [1920, 1080],
//                    "components": [ { "type": "Canvas", "sortOrder": 1 } ],
//                    "children": [ ... ] } ] }
// A field that refers to an object or a component holds the object's path from the top
// of the scene ("Canvas/bar/skey"), or null for none. Sibling names must differ, so that
// every path names one object.

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "platform/object.h"
#include "platform/registry.h"

namespace escape {

class Engine;

struct SceneLoadResult {
  std::vector<std::unique_ptr<SceneObject>> roots;
  std::vector<std::string> errors;
};

// A room of a thousand objects is 200 KB; a scene file past this is no scene.
inline constexpr size_t kMaxSceneFileBytes = 16 << 20;

// Builds the scene without running any hook; the engine installs it.
SceneLoadResult LoadSceneFile(Engine& engine, const ComponentRegistry& registry,
                              const std::string& file);

}  // namespace escape
