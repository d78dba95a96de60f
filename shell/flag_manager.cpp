/*
 * Finds or makes the one flag holder and answers whether an item is selected. Instance and Created
 * call each other when a holder is first made, so the lookup must find the new component.
 */
#include "shell/flag_manager.h"

#include "platform/engine.h"

namespace escape {

WeakRef<FlagManager> FlagManager::instance;

FlagManager& FlagManager::Instance(Engine& engine) {
  FlagManager* current = instance.get();
  // A cached holder from another engine, or on a destroyed object, must not be used.
  if (!current || current->object().destroyed() || &current->engine() != &engine) {
    instance = engine.FindComponent<FlagManager>();
    current = instance.get();
  }
  if (!current) {
    SceneObject& holder = engine.CreateObject("FlagManager");
    // Created() asks Instance again, finds this new component and keeps its object.
    current = &holder.Add<FlagManager>();
    instance = current;
  }
  return *current;
}

// Keeps the length, so item numbers stay valid.
void FlagManager::ResetFlags() { flags = std::vector<bool>(flags.size(), false); }

void FlagManager::Created() {
  if (&Instance(engine()) == this)
    object().KeepAcrossLoads();
  else
    object().Destroy();
}

bool IsSelected(Engine& engine, int k) {
  auto& f = Flags(engine);
  return k >= 0 && k < static_cast<int>(f.size()) && f[k];
}

}  // namespace escape
