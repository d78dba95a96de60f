/*
 * Makes a component of each type the registry lists, just to have it present its fields to a
 * visitor that notes them down as JSON. The field list thus comes from the component's own Fields.
 */
#include "platform/schema.h"

#include <nlohmann/json.hpp>

#include "platform/component.h"

namespace escape {

namespace {
class FieldLister : public FieldVisitor {
 public:
  nlohmann::json fields = nlohmann::json::array();
  void Visit(std::string_view name, FieldSlot slot, Presence presence) override {
    nlohmann::json f = {{"name", name}, {"kind", KindName(slot)}, {"required", presence == Presence::Required}};
    // Other kinds of field get no "component" key at all.
    if (auto* ref = std::get_if<ComponentRefBase*>(&slot)) f["component"] = (*ref)->WantedType();
    fields.push_back(std::move(f));
  }
};
}  // namespace

std::string SchemaJson(const ComponentRegistry& registry) {
  nlohmann::json types = nlohmann::json::array();
  for (const std::string& type : registry.Types()) {
    std::string_view stored;
    auto component = registry.Make(type, &stored);
    // A new lister per type, as its array is moved out below.
    FieldLister lister;
    component->Fields(lister);
    types.push_back({{"name", type}, {"fields", std::move(lister.fields)}});
  }
  return nlohmann::json{{"types", std::move(types)}}.dump(1);
}

}  // namespace escape
