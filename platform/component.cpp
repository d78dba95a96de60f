/*
 * Hands a component's sequences to the engine and puts field kinds into words.
 */
#include "platform/component.h"

#include "platform/engine.h"

namespace escape {

void Component::StartSequence(Sequence sequence) { engine().StartSequence(*this, std::move(sequence)); }

std::string_view KindName(const FieldSlot& slot) {
  static constexpr std::string_view names[] = {"integer", "number", "true/false",
                                               "text",    "colour [r, g, b, a]",
                                               "point [x, y]", "object path",
                                               "component (object path)", "sound file",
                                               "picture file"};
  // The names follow the order of FieldSlot's alternatives; adding or moving one there needs the
  // same change here, or index() picks a wrong name.
  return names[slot.index()];
}

}  // namespace escape
