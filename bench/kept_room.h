#pragma once
// A room kept in progress at the end of its walkthrough, just before its exit's tap: the
// longest record a walkthrough makes, for the benchmarks of coming back into a room.

#include <filesystem>
#include <string>

#include "app/game.h"
#include "tests/walkthrough_cuts.h"

namespace escape::bench {

// Plays `room`'s walkthrough, from the room-select screen with the rooms before it cleared,
// up to its exit, keeping the room beside the saved progress in `prefs`. Why it could not,
// empty when it did.
inline std::string KeepRoomAtItsEnd(const std::string& room, const std::string& prefs, size_t* presses = nullptr) {
  test::Walkthrough w = test::ReadWalkthrough(AssetRoot() + "/walkthroughs/" + room + ".txt");
  if (w.cuts.empty()) return "no walkthrough of " + room;
  std::filesystem::remove(RoomInProgress::FileBeside(prefs));
  NoWindowGame game(1280, 720, "en", prefs);
  for (auto& [key, value] : test::ProgressBefore(room)) game.prefs().SetInt(key, value);
  if (!game.prefs().Save() || !game.Start("RoomSelect", false)) return "the game does not start";
  game.Frame();
  ScriptResult r = RunScript(test::Before(w, w.cuts.back()), room, game);
  if (!r.ok) return r.message;
  if (presses) *presses = game.room().presses();
  return {};
}

}  // namespace escape::bench
