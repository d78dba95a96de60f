#pragma once
// The item-selection flags: entry k is true while item k is the selected item. One
// FlagManager lives for the whole process, on an object of its own that survives scene
// loads; it is made on first use. At most one entry is ever true: only the icon tap and
// the item change set an entry, and both clear every entry first.

#include <vector>

#include "platform/component.h"

namespace escape {

class FlagManager : public Component {
 public:
  static constexpr std::string_view kType = "FlagManager";
  static constexpr bool kKeptAcrossLoads = true;
  static constexpr int kItemCount = 128;

  std::vector<bool> flags = std::vector<bool>(kItemCount, false);

  // The one FlagManager: the cached one while its object lives, else one found in the
  // loaded scenes, else a new object "FlagManager" made for it. Never empty.
  static FlagManager& Instance(Engine& engine);
  void ResetFlags();

  void Created() override;

 private:
  static WeakRef<FlagManager> instance;
};

// Shorthand for the reactions: the flags vector of the one FlagManager.
inline std::vector<bool>& Flags(Engine& engine) { return FlagManager::Instance(engine).flags; }
// Whether item k is selected; false for numbers outside the flags.
bool IsSelected(Engine& engine, int k);

}  // namespace escape
