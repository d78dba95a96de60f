/*
 * Turns type names into new components through a map of factories. The constructor fills in the
 * built-in types, and later registrations go through the same Add.
 */
#include "platform/registry.h"

#include "platform/builtins.h"

namespace escape {

ComponentRegistry::ComponentRegistry() {
  Register<Sprite>();
  Register<UIImage>();
  Register<Text>();
  Register<Canvas>();
  Register<Camera>();
  Register<BackButton>();
  Register<BoxCollider2D>();
  Register<CircleCollider2D>();
  Register<AudioSource>();
  Register<Animator>();
  Register<ShowWith>();
}

void ComponentRegistry::Add(std::string_view type, Factory factory) {
  // Registering a name again replaces its earlier factory.
  factories_[std::string(type)] = std::move(factory);
}

std::unique_ptr<Component> ComponentRegistry::Make(std::string_view type,
                                                   std::string_view* storedName) const {
  auto it = factories_.find(type);
  if (it == factories_.end()) return nullptr;
  // Points at the map's own key, which stays put as other types are added.
  if (storedName) *storedName = it->first;
  return it->second();
}

std::vector<std::string> ComponentRegistry::Types() const {
  std::vector<std::string> out;
  for (auto& [name, f] : factories_) out.push_back(name);
  return out;
}

}  // namespace escape
