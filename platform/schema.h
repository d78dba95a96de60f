#pragma once
// Every component type that scene data may name, with its fields, as JSON: what the scene
// generators check their output against, so that a misspelt field fails while generating,
// naming the object, instead of when the game loads the scene.
//
//   {"types": [{"name": "Move", "fields": [{"name": "maincamera", "kind": "object path",
//                                            "required": true}, ...]}, ...]}

#include <string>

#include "platform/registry.h"

namespace escape {

std::string SchemaJson(const ComponentRegistry& registry);

}  // namespace escape
