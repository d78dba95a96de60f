#include "platform/scene_loader.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "platform/component.h"
#include "platform/engine.h"

namespace escape {
namespace {

using nlohmann::json;
namespace fs = std::filesystem;

// Fills one component's fields from its JSON object. References are noted here and
// resolved once the whole tree exists, since they may point forward.
class JsonFieldReader : public FieldVisitor {
 public:
  struct PendingRef {
    std::string context;  // "object 'a/b', Type.field"
    std::string path;
    FieldSlot slot;
  };

  JsonFieldReader(const json& data, std::string context, const std::string& assetRoot,
                  std::vector<std::string>& errors, std::vector<PendingRef>& refs)
      : data_(data), context_(std::move(context)), assetRoot_(assetRoot), errors_(errors), refs_(refs) {}

  void Visit(std::string_view name, FieldSlot slot, Presence presence) override {
    std::string key(name);
    seen_.insert(key);
    std::string where = context_ + "." + key;
    auto it = data_.find(key);
    if (it == data_.end()) {
      if (presence == Presence::Required)
        errors_.push_back(where + ": missing (expected " + std::string(KindName(slot)) + ")");
      return;
    }
    const json& v = *it;
    auto wrong = [&] {
      errors_.push_back(where + ": expected " + std::string(KindName(slot)) + ", found " + v.dump());
    };
    std::visit(
        [&](auto* p) {
          using T = std::remove_pointer_t<decltype(p)>;
          if constexpr (std::is_same_v<T, int>) {
            if (!v.is_number_integer()) return wrong();
            *p = v.get<int>();
          } else if constexpr (std::is_same_v<T, float>) {
            if (!v.is_number()) return wrong();
            *p = v.get<float>();
          } else if constexpr (std::is_same_v<T, bool>) {
            if (!v.is_boolean()) return wrong();
            *p = v.get<bool>();
          } else if constexpr (std::is_same_v<T, std::string>) {
            if (!v.is_string()) return wrong();
            *p = v.get<std::string>();
          } else if constexpr (std::is_same_v<T, Color>) {
            if (!IsNumbers(v, 4)) return wrong();
            *p = Color{v[0].get<float>(), v[1].get<float>(), v[2].get<float>(), v[3].get<float>()};
          } else if constexpr (std::is_same_v<T, Vec2>) {
            if (!IsNumbers(v, 2)) return wrong();
            *p = Vec2{v[0].get<float>(), v[1].get<float>()};
          } else if constexpr (std::is_same_v<T, Sound> || std::is_same_v<T, Picture>) {
            if (!v.is_string()) return wrong();
            std::string file = v.get<std::string>();
            if (!file.empty()) {
              bool sound = std::is_same_v<T, Sound>;
              std::string full = assetRoot_ + (sound ? "/sounds/" : "/art/") + file;
              std::error_code ec;
              if (file.find("..") != std::string::npos || !fs::is_regular_file(full, ec)) {
                errors_.push_back(where + ": " + (sound ? "sound" : "picture") + " file '" + file +
                                  "' not found under assets/" + (sound ? "sounds/" : "art/"));
                return;
              }
            }
            p->file = file;
          } else {
            // Object and component references: a path, or null for none.
            if (v.is_null()) return;
            if (!v.is_string()) return wrong();
            refs_.push_back(PendingRef{where, v.get<std::string>(), slot});
          }
        },
        slot);
  }

  void ReportUnknownKeys(std::string_view type) {
    for (auto& [key, value] : data_.items())
      if (key != "type" && !seen_.count(key))
        errors_.push_back(context_ + ": " + std::string(type) + " has no field '" + key + "'");
  }

 private:
  static bool IsNumbers(const json& v, size_t n) {
    if (!v.is_array() || v.size() != n) return false;
    for (auto& e : v)
      if (!e.is_number()) return false;
    return true;
  }
  const json& data_;
  std::string context_;
  const std::string& assetRoot_;
  std::vector<std::string>& errors_;
  std::vector<PendingRef>& refs_;
  std::set<std::string> seen_;
};

class Builder {
 public:
  Builder(Engine& engine, const ComponentRegistry& registry, std::string file)
      : engine_(engine), registry_(registry), file_(std::move(file)) {}

  SceneLoadResult Build() {
    SceneLoadResult result;
    json doc;
    {
      std::ifstream in(file_, std::ios::binary);
      if (!in) {
        Error("cannot be read (no such scene file?)");
        return Finish(std::move(result));
      }
      // Parsing from memory is several times faster than from the stream.
      std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
      try {
        doc = json::parse(text);
      } catch (const json::exception& e) {
        Error(std::string("is not valid JSON: ") + e.what());
        return Finish(std::move(result));
      }
    }
    if (!doc.is_object() || !doc.contains("objects") || !doc["objects"].is_array()) {
      Error("must be a JSON object with an \"objects\" array");
      return Finish(std::move(result));
    }
    for (auto& [key, v] : doc.items())
      if (key != "objects") Error("unknown top-level key '" + key + "'");
    std::set<std::string> names;
    for (auto& o : doc["objects"]) {
      auto built = BuildObject(o, nullptr, "", names);
      if (built) result.roots.push_back(std::move(built));
    }
    ResolveReferences(result.roots);
    return Finish(std::move(result));
  }

 private:
  // Builds a top-level object (returned) or a child of `parent` (attached, null returned).
  std::unique_ptr<SceneObject> BuildObject(const json& j, SceneObject* parent, const std::string& parentPath,
                                           std::set<std::string>& siblingNames) {
    std::string here = parentPath.empty() ? "(top level)" : "'" + parentPath + "'";
    if (!j.is_object() || !j.contains("name") || !j["name"].is_string() || j["name"].get<std::string>().empty()) {
      Error("an object under " + here + " has no \"name\"");
      return nullptr;
    }
    std::string name = j["name"].get<std::string>();
    std::string path = parentPath.empty() ? name : parentPath + "/" + name;
    std::string ctx = "object '" + path + "'";
    if (name.find('/') != std::string::npos) Error(ctx + ": a name may not contain '/'");
    if (!siblingNames.insert(name).second)
      Error(ctx + ": another object at the same place has this name, so its path is ambiguous");

    std::unique_ptr<SceneObject> owned;
    SceneObject* obj;
    if (parent) {
      obj = &parent->AddChild(name);
    } else {
      owned = std::make_unique<SceneObject>(engine_, name);
      obj = owned.get();
    }
    static const std::set<std::string> keys = {"name", "shown", "position", "rotation", "size", "components", "children"};
    for (auto& [key, v] : j.items())
      if (!keys.count(key)) Error(ctx + ": unknown key '" + key + "'");
    if (j.contains("shown")) {
      if (j["shown"].is_boolean()) obj->SetShown(j["shown"].get<bool>());
      else Error(ctx + ".shown: expected true/false");
    }
    ReadVec(j, "position", ctx, obj->position);
    ReadVec(j, "size", ctx, obj->size);
    if (j.contains("rotation")) {
      if (j["rotation"].is_number()) obj->rotation = j["rotation"].get<float>();
      else Error(ctx + ".rotation: expected a number");
    }
    if (j.contains("components")) {
      if (!j["components"].is_array()) {
        Error(ctx + ".components: expected an array");
      } else {
        for (auto& c : j["components"]) BuildComponent(c, *obj, path);
      }
    }
    if (j.contains("children")) {
      if (!j["children"].is_array()) {
        Error(ctx + ".children: expected an array");
      } else {
        std::set<std::string> childNames;
        for (auto& c : j["children"]) BuildObject(c, obj, path, childNames);
      }
    }
    return owned;
  }

  void BuildComponent(const json& c, SceneObject& obj, const std::string& path) {
    std::string ctx = "object '" + path + "'";
    if (!c.is_object() || !c.contains("type") || !c["type"].is_string()) {
      Error(ctx + ": a component has no \"type\"");
      return;
    }
    std::string type = c["type"].get<std::string>();
    std::string_view stored;
    auto comp = registry_.Make(type, &stored);
    if (!comp) {
      Error(ctx + ": unknown component type '" + type + "'");
      return;
    }
    JsonFieldReader reader(c, ctx + ", " + type, engine_.assetRoot(), errors_, refs_);
    comp->Fields(reader);
    reader.ReportUnknownKeys(type);
    obj.Attach(std::move(comp), stored, /*runCreated=*/false);
  }

  void ReadVec(const json& j, const char* key, const std::string& ctx, Vec2& out) {
    if (!j.contains(key)) return;
    const json& v = j[key];
    if (v.is_array() && v.size() == 2 && v[0].is_number() && v[1].is_number())
      out = {v[0].get<float>(), v[1].get<float>()};
    else
      Error(ctx + "." + key + ": expected [x, y]");
  }

  void ResolveReferences(std::vector<std::unique_ptr<SceneObject>>& roots) {
    auto find = [&](const std::string& path) -> SceneObject* {
      size_t slash = path.find('/');
      std::string head = path.substr(0, slash);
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
        if (!(*component)->Bind(target))
          Error(ref.context + ": object '" + ref.path + "' carries no " + std::string((*component)->WantedType()));
      }
    }
  }

  SceneLoadResult Finish(SceneLoadResult result) {
    for (auto& e : errors_) result.errors.push_back(file_ + ": " + e);
    if (!result.errors.empty()) result.roots.clear();
    return result;
  }

  void Error(std::string message) { errors_.push_back(std::move(message)); }

  Engine& engine_;
  const ComponentRegistry& registry_;
  std::string file_;
  std::vector<std::string> errors_;
  std::vector<JsonFieldReader::PendingRef> refs_;
};

}  // namespace

SceneLoadResult LoadSceneFile(Engine& engine, const ComponentRegistry& registry, const std::string& file) {
  Builder builder(engine, registry, file);
  SceneLoadResult r = builder.Build();
  return r;
}

}  // namespace escape
