#pragma once
// One number for the state of the scene that a player sees and acts on, to tell whether a
// replay of play came to the same screen as the play itself.
//
// It takes every object of the scene (not those kept across loads: they come from the play
// before the scene, which a replay does not repeat): whether it is shown or destroyed,
// where it stands, turned how, its size; of each component whether it is on; and of the
// engine's own what they draw and whether they take taps (pictures, tints, sorting,
// colliders). Texts are left out, what they say and whether they show: both follow the
// device's language, which may differ from one run of a room to the next. Sounds are left
// out too. The camera's place, the view, is its object's position.

#include <cstdint>

namespace escape {

class Engine;

std::uint64_t ScreenDigest(const Engine& engine);

}  // namespace escape
