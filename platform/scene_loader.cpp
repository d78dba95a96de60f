/*
 * Turns a scene's JSON file into a tree of scene objects with their components, or into a list of
 * errors and no tree. LoadSceneFile gives the file to a one-use Builder, which parses it, builds
 * objects depth first and has a JsonFieldReader fill the components' fields. References are
 * gathered on the way and bound in a second pass, since their targets may come later in the file;
 * a last pass checks the objects kept across loads. Mistakes in the content do not stop the build:
 * Builder and reader add them to one list, and Finish drops the tree if that list holds anything.
 */
#include "platform/scene_loader.h"

#include <simdjson.h>

#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <set>

#include "platform/component.h"
#include "platform/engine.h"
#include "platform/files.h"

namespace escape {
namespace {

namespace fs = std::filesystem;
using simdjson::dom::element;
using simdjson::dom::element_type;
using simdjson::dom::object;

// Scene files are parsed with simdjson, many times faster than a general JSON library on
// a room's worth of objects; a file that is not JSON at all is parsed again with nlohmann
// only to say where it breaks.
std::string WhereJsonBreaks(const std::string& text) {
  // Parsed only for the exception, whose text tells where the parse stopped. If this library
  // accepts a text that simdjson refused, nothing is thrown and the general message below is
  // returned.
  try {
    nlohmann::json parsed = nlohmann::json::parse(text);
  } catch (const nlohmann::json::exception& e) {
    return e.what();
  }
  return "it could not be read";
}

// simdjson types a number by how it is written: 3 is INT64, 3.0 is DOUBLE, and a whole number too
// large for INT64 is UINT64. A test for one type alone would refuse valid input.
bool IsNumber(element v) {
  auto t = v.type();
  return t == element_type::INT64 || t == element_type::UINT64 || t == element_type::DOUBLE;
}

// Call only after IsNumber: the default branch takes whatever is left for a double, and simdjson's
// cast throws on another type.
float AsFloat(element v) {
  switch (v.type()) {
    case element_type::INT64: return static_cast<float>(int64_t(v));
    case element_type::UINT64: return static_cast<float>(uint64_t(v));
    default: return static_cast<float>(double(v));
  }
}

bool IsNumbers(element v, size_t n) {
  if (!v.is_array()) return false;
  simdjson::dom::array a = v;
  if (a.size() != n) return false;
  for (element e : a)
    if (!IsNumber(e)) return false;
  return true;
}

// Every number a scene gives lies within this: far beyond any size, place, angle or puzzle
// setting a room uses, and small enough that the game's sums on it (a count stepped by
// taps, a position moved by the camera, a size in pixels) cannot overflow.
constexpr double kSceneNumberLimit = 1e6;

// Looks into nested arrays, so [0, [2000000]] fails. The limit itself passes, and so does anything
// that is neither a number nor an array: the type is for the caller to check.
bool InRange(element v) {
  if (IsNumber(v)) return std::abs(v.type() == element_type::DOUBLE ? double(v)
                                   : v.type() == element_type::INT64 ? static_cast<double>(int64_t(v))
                                                                     : static_cast<double>(uint64_t(v))) <= kSceneNumberLimit;
  if (v.is_array())
    for (element e : simdjson::dom::array(v))
      if (!InRange(e)) return false;
  return true;
}

const std::string kOutOfRange = "out of range: a scene's numbers lie within -1000000 to 1000000";

// The caller has checked the array with IsNumbers; the elements are converted here without another
// test.
std::vector<float> Numbers(element v) {
  std::vector<float> out;
  for (element e : simdjson::dom::array(v)) out.push_back(AsFloat(e));
  return out;
}

// Copies the characters: the view points into the parser's memory, which is gone once Build
// returns.
std::string Text(element v) { return std::string(std::string_view(v)); }

// Whether files exist, asked once per file for the whole scene.
class AssetFiles {
 public:
  // With a null catalog the files are looked for on disk under the root; with one, the disk is not
  // asked.
  AssetFiles(std::string root, const AssetCatalog* catalog) : root_(std::move(root)), catalog_(catalog) {}
  bool Has(const std::string& relative) {
    // The entry goes in as false before the lookup, so a missing file is remembered too and a
    // second mention of it costs only the map search.
    auto [it, fresh] = known_.try_emplace(relative, false);
    if (fresh) {
      std::error_code ec;
      // A name with ".." anywhere in it counts as absent, which keeps scene files from naming
      // paths above the asset root. The error_code form makes a failed disk query read as "no such
      // file" instead of throwing.
      it->second = relative.find("..") == std::string::npos &&
                   (catalog_ ? catalog_->Has(relative) : fs::is_regular_file(root_ + "/" + relative, ec));
    }
    return it->second;
  }

 private:
  std::string root_;
  const AssetCatalog* catalog_;
  std::map<std::string, bool> known_;
};

// Fills one component's fields from its JSON object. References are noted here and
// resolved once the whole tree exists, since they may point forward.
class JsonFieldReader : public FieldVisitor {
 public:
  struct PendingRef {
    std::string context;  // "object 'a/b', Type.field"
    std::string path;
    // Holds a pointer to the component's own field, written only in ResolveReferences, so the
    // component must stay at its address until then.
    FieldSlot slot;
    SceneObject* owner = nullptr;  // the object whose component holds the field
  };

  JsonFieldReader(object data, const std::string& context, AssetFiles& files, std::vector<std::string>& errors,
                  std::vector<PendingRef>& refs)
      : data_(data), context_(context), files_(files), errors_(errors), refs_(refs) {}

  // Called by a component's Fields for a field it declares. Whenever an error is reported, or an
  // optional field is absent, the field keeps the value the component gave it.
  void Visit(std::string_view name, FieldSlot slot, Presence presence) override {
    // Noted before any check, so a field with a bad value is reported once for that value and not
    // again as unknown.
    seen_.insert(std::string(name));
    element v;
    if (data_[name].get(v) != simdjson::SUCCESS) {
      if (presence == Presence::Required)
        errors_.push_back(Where(name) + ": missing (expected " + std::string(KindName(slot)) + ")");
      return;
    }
    auto wrong = [&] {
      errors_.push_back(Where(name) + ": expected " + std::string(KindName(slot)) + ", found " +
                        simdjson::minify(v));
    };
    // Comes before the type check, so 2000000 is reported as out of range whatever type the field
    // has.
    if (!InRange(v)) {
      errors_.push_back(Where(name) + ": " + kOutOfRange + ", found " + simdjson::minify(v));
      return;
    }
    std::visit(
        [&](auto* p) {
          using T = std::remove_pointer_t<decltype(p)>;
          // A whole number must be written as one: 3 is accepted, while 3.0 is a double to
          // simdjson and is refused. The int32 bounds keep the cast exact even if the scene limit
          // is raised.
          if constexpr (std::is_same_v<T, int>) {
            int64_t n;
            if (v.get_int64().get(n) != simdjson::SUCCESS || n < INT32_MIN || n > INT32_MAX) return wrong();
            *p = static_cast<int>(n);
          } else if constexpr (std::is_same_v<T, float>) {
            if (!IsNumber(v)) return wrong();
            *p = AsFloat(v);
          } else if constexpr (std::is_same_v<T, bool>) {
            if (!v.is_bool()) return wrong();
            *p = bool(v);
          } else if constexpr (std::is_same_v<T, std::string>) {
            if (!v.is_string()) return wrong();
            *p = Text(v);
          } else if constexpr (std::is_same_v<T, Color>) {
            if (!IsNumbers(v, 4)) return wrong();
            auto c = Numbers(v);
            *p = Color{c[0], c[1], c[2], c[3]};
          } else if constexpr (std::is_same_v<T, Vec2>) {
            if (!IsNumbers(v, 2)) return wrong();
            auto c = Numbers(v);
            *p = Vec2{c[0], c[1]};
          } else if constexpr (std::is_same_v<T, Sound> || std::is_same_v<T, Picture>) {
            if (!v.is_string()) return wrong();
            std::string file = Text(v);
            // An empty name is stored without a lookup; any other must exist now, so a misspelt
            // file fails the load and not the game later on.
            if (!file.empty()) {
              bool sound = std::is_same_v<T, Sound>;
              std::string folder = sound ? "sounds/" : "art/";
              if (!files_.Has(folder + file)) {
                errors_.push_back(Where(name) + ": " + (sound ? "sound" : "picture") + " file '" + file +
                                  "' not found under assets/" + folder);
                return;
              }
            }
            p->file = file;
          } else {
            // Object and component references: a path, or null for none.
            if (v.is_null()) return;
            if (!v.is_string()) return wrong();
            // Only noted: the object at this path may not be built yet.
            refs_.push_back(PendingRef{Where(name), Text(v), slot});
          }
        },
        slot);
  }

  // Must follow the component's Fields call, since a key counts as unknown when Visit was not
  // asked for it. "type" is left out because BuildComponent reads it itself.
  void ReportUnknownKeys(std::string_view type) {
    for (auto [key, value] : data_)
      if (key != "type" && !seen_.count(std::string(key)))
        errors_.push_back(context_ + ": " + std::string(type) + " has no field '" + std::string(key) + "'");
  }

 private:
  std::string Where(std::string_view field) const { return context_ + "." + std::string(field); }
  object data_;
  // A reference, not a copy: the string passed in must outlive the reader, as `where` does in
  // BuildComponent.
  const std::string& context_;
  AssetFiles& files_;
  std::vector<std::string>& errors_;
  std::vector<PendingRef>& refs_;
  std::set<std::string> seen_;
};

// Serves one file and one Build call, as the errors, references and kept objects pile up in its
// members and are not cleared.
class Builder {
 public:
  Builder(Engine& engine, const ComponentRegistry& registry, std::string file)
      : engine_(engine), registry_(registry), file_(std::move(file)), files_(engine.assetRoot(), engine.assetCatalog()) {}

  SceneLoadResult Build() {
    SceneLoadResult result;
    FileRead file = ReadRegularFile(file_, kMaxSceneFileBytes);
    if (!file.ok()) {
      Error(file.status == FileRead::Status::Missing ? "cannot be read (no such scene file?)" : file.problem);
      return Finish(std::move(result));
    }
    const std::string& text = file.bytes;
    // The elements used below are views into this parser's memory, so it has to stay in scope
    // until the tree is built. The later passes use only copied strings and pointers to fields.
    simdjson::dom::parser parser;
    element doc;
    if (parser.parse(text).get(doc) != simdjson::SUCCESS) {
      Error("is not valid JSON: " + WhereJsonBreaks(text));
      return Finish(std::move(result));
    }
    element objects;
    if (!doc.is_object() || doc["objects"].get(objects) != simdjson::SUCCESS || !objects.is_array()) {
      Error("must be a JSON object with an \"objects\" array");
      return Finish(std::move(result));
    }
    for (auto [key, v] : object(doc))
      if (key != "objects") Error("unknown top-level key '" + std::string(key) + "'");
    std::set<std::string> names;
    for (element o : simdjson::dom::array(objects)) {
      auto built = BuildObject(o, nullptr, "", names);
      if (built) result.roots.push_back(std::move(built));
    }
    // The roots must all be in the result by now, because paths are looked up from them. The check
    // after it reads the bound targets, so the two cannot change places.
    ResolveReferences(result.roots);
    CheckWhatOutlivesTheScene();
    return Finish(std::move(result));
  }

 private:
  // Builds a top-level object (returned) or a child of `parent` (attached, null returned).
  std::unique_ptr<SceneObject> BuildObject(element j, SceneObject* parent, const std::string& parentPath,
                                           std::set<std::string>& siblingNames) {
    std::string here = parentPath.empty() ? "(top level)" : "'" + parentPath + "'";
    element nameValue;
    // The name is needed first, for the path and for the messages. Without one the object is
    // skipped along with its whole subtree, whose mistakes are then not reported.
    if (!j.is_object() || j["name"].get(nameValue) != simdjson::SUCCESS || !nameValue.is_string() ||
        std::string_view(nameValue).empty()) {
      Error("an object under " + here + " has no \"name\"");
      return nullptr;
    }
    std::string name = Text(nameValue);
    std::string path = parentPath.empty() ? name : parentPath + "/" + name;
    std::string ctx = "object '" + path + "'";
    // References split paths at '/', so a root named "a/b" could not be told from the child "b" of
    // "a".
    if (name.find('/') != std::string::npos) Error(ctx + ": a name may not contain '/'");
    if (!siblingNames.insert(name).second)
      Error(ctx + ": another object at the same place has this name, so its path is ambiguous");

    // Set only for a top-level object. A child belongs to its parent, so null is returned for it,
    // just as for an object that was refused.
    std::unique_ptr<SceneObject> owned;
    SceneObject* obj;
    if (parent) {
      obj = &parent->AddChild(name);
    } else {
      owned = std::make_unique<SceneObject>(engine_, name);
      obj = owned.get();
    }
    element components, children;
    bool hasComponents = false, hasChildren = false;
    // Components and children are only remembered here and built after the loop. Whatever the
    // order of keys in the file, an object has its position, size, rotation and shown state before
    // its components attach, and its components before its children.
    for (auto [key, v] : object(j)) {
      if (key == "name") continue;
      if (key == "shown") {
        if (v.is_bool()) obj->SetShown(bool(v));
        else Error(ctx + ".shown: expected true/false");
      } else if (key == "position") {
        ReadVec(v, "position", ctx, obj->position);
      } else if (key == "size") {
        ReadVec(v, "size", ctx, obj->size);
      } else if (key == "rotation") {
        if (IsNumber(v) && !InRange(v)) Error(ctx + ".rotation: " + kOutOfRange);
        else if (IsNumber(v)) obj->rotation = AsFloat(v);
        else Error(ctx + ".rotation: expected a number");
      } else if (key == "components") {
        components = v;
        hasComponents = true;
      } else if (key == "children") {
        children = v;
        hasChildren = true;
      } else {
        Error(ctx + ": unknown key '" + std::string(key) + "'");
      }
    }
    if (hasComponents) {
      if (!components.is_array()) Error(ctx + ".components: expected an array");
      else
        for (element c : simdjson::dom::array(components)) BuildComponent(c, *obj, ctx);
    }
    if (hasChildren) {
      if (!children.is_array()) {
        Error(ctx + ".children: expected an array");
      } else {
        // A new set for each parent: names need to differ only among siblings, so "a/key" and
        // "b/key" can both exist.
        std::set<std::string> childNames;
        for (element c : simdjson::dom::array(children)) BuildObject(c, obj, path, childNames);
      }
    }
    return owned;
  }

  void BuildComponent(element c, SceneObject& obj, const std::string& ctx) {
    element typeValue;
    if (!c.is_object() || c["type"].get(typeValue) != simdjson::SUCCESS || !typeValue.is_string()) {
      Error(ctx + ": a component has no \"type\"");
      return;
    }
    std::string_view type = typeValue;
    std::string_view stored;
    // `type` is a view into the parser's memory, so the object is given `stored`, which Make fills
    // in, as the type's name.
    auto comp = registry_.Make(type, &stored);
    if (!comp) {
      Error(ctx + ": unknown component type '" + std::string(type) + "'");
      return;
    }
    std::string where = ctx + ", " + std::string(type);
    // Marks where this component's references begin. With 3 noted before and 2 added by its
    // fields, entries 3 and 4 get this object as owner.
    size_t firstRef = refs_.size();
    JsonFieldReader reader(object(c), where, files_, errors_, refs_);
    comp->Fields(reader);
    reader.ReportUnknownKeys(type);
    for (size_t i = firstRef; i < refs_.size(); ++i) refs_[i].owner = &obj;
    if (registry_.KeptAcrossLoads(type)) kept_.push_back({&obj, std::string(type)});
    // Attached with its plain fields filled but its references still unbound, so nothing that runs
    // on attaching can count on them.
    obj.Attach(std::move(comp), stored, /*runCreated=*/false);
  }

  void ReadVec(element v, const char* key, const std::string& ctx, Vec2& out) {
    // A pair of the right shape but too large gets its own message; any other shape, such as [1,
    // 2, 3], gets the one below. In both cases `out` is left alone.
    if (IsNumbers(v, 2) && !InRange(v)) {
      Error(ctx + "." + key + ": " + kOutOfRange);
    } else if (IsNumbers(v, 2)) {
      auto c = Numbers(v);
      out = {c[0], c[1]};
    } else {
      Error(ctx + "." + key + ": expected [x, y]");
    }
  }

  void ResolveReferences(std::vector<std::unique_ptr<SceneObject>>& roots) {
    auto find = [&](const std::string& path) -> SceneObject* {
      // For "desk/drawer/key" the head is "desk", sought among the roots, and "drawer/key" is left
      // for FindPath. Without a slash the head is the whole path and the root itself is the
      // answer.
      size_t slash = path.find('/');
      std::string_view head = std::string_view(path).substr(0, slash);
      for (auto& r : roots) {
        if (r->name() != head) continue;
        if (slash == std::string::npos) return r.get();
        return r->FindPath(std::string_view(path).substr(slash + 1));
      }
      return nullptr;
    };
    for (auto& ref : refs_) {
      SceneObject* target = find(ref.path);
      if (!target) {
        Error(ref.context + ": no object at path '" + ref.path + "'");
        continue;
      }
      if (auto** object = std::get_if<SceneObject**>(&ref.slot)) {
        **object = target;
      } else if (auto** component = std::get_if<ComponentRefBase*>(&ref.slot)) {
        // Bind fails when the object exists but has no component of the type the field wants,
        // which is a different mistake from a wrong path.
        if (!(*component)->Bind(target))
          Error(ref.context + ": object '" + ref.path + "' carries no " + std::string((*component)->WantedType()));
      }
    }
  }

  // An object whose component keeps it across scene loads takes its whole subtree along:
  // nothing in it may point at the rest of the scene, which goes with the next load.
  void CheckWhatOutlivesTheScene() {
    for (const auto& [keptObject, type] : kept_)
      for (const auto& ref : refs_) {
        // Only references held inside the kept subtree matter. If "radio" is kept, one from
        // "radio/knob" to "desk" is an error, while one from "desk" to "radio" passes.
        if (!ref.owner || !ref.owner->IsInside(*keptObject)) continue;
        // Taken from the bound field, not looked up again. It is null for a reference that did not
        // bind; ResolveReferences has already reported that one.
        SceneObject* target = nullptr;
        if (auto* object = std::get_if<SceneObject**>(&ref.slot)) target = **object;
        else if (auto* component = std::get_if<ComponentRefBase*>(&ref.slot))
          target = (*component)->Untyped() ? &(*component)->Untyped()->object() : nullptr;
        if (target && !target->IsInside(*keptObject))
          Error(ref.context + ": points at '" + ref.path + "', outside '" + keptObject->Path() + "', which its " + type +
                " keeps across scene loads: it would outlive what it points at");
      }
  }

  // Every way out of Build goes through here, so the caller gets either a whole tree and no
  // errors, or errors and no objects, never a part of a scene.
  SceneLoadResult Finish(SceneLoadResult result) {
    for (auto& e : errors_) result.errors.push_back(file_ + ": " + e);
    if (!result.errors.empty()) result.roots.clear();
    return result;
  }

  void Error(std::string message) { errors_.push_back(std::move(message)); }

  Engine& engine_;
  const ComponentRegistry& registry_;
  std::string file_;
  AssetFiles files_;
  std::vector<std::string> errors_;
  std::vector<JsonFieldReader::PendingRef> refs_;
  std::vector<std::pair<SceneObject*, std::string>> kept_;  // objects kept across loads, by what keeps them
};

}  // namespace

SceneLoadResult LoadSceneFile(Engine& engine, const ComponentRegistry& registry, const std::string& file) {
  return Builder(engine, registry, file).Build();
}

}  // namespace escape
