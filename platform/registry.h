#pragma once
// The list of component types that scene data may name. The engine registers its own;
// app/ registers the game's.

#include <functional>
#include <map>
#include <set>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace escape {

class Component;

class ComponentRegistry {
 public:
  using Factory = std::function<std::unique_ptr<Component>()>;
  ComponentRegistry();  // with the engine's own types

  // A type that keeps its object across scene loads says so with
  // `static constexpr bool kKeptAcrossLoads = true;`, so the loader can check what it takes along.
  template <class T>
  void Register() {
    Add(T::kType, [] { return std::make_unique<T>(); });
    if constexpr (requires { T::kKeptAcrossLoads; }) kept_.insert(std::string(T::kType));
  }
  bool KeptAcrossLoads(std::string_view type) const { return kept_.find(type) != kept_.end(); }
  void Add(std::string_view type, Factory factory);
  // The stored type name (stable storage) and a new component, or null when unknown.
  std::unique_ptr<Component> Make(std::string_view type, std::string_view* storedName) const;
  std::vector<std::string> Types() const;

 private:
  std::map<std::string, Factory, std::less<>> factories_;
  std::set<std::string, std::less<>> kept_;
};

}  // namespace escape
