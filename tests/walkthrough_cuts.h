#pragma once
// A room's walkthrough cut in two where a player might stop playing: what was played
// before, and the rest, played once the game is back in the room. For the tests and the
// benchmarks of the room in progress.

#include <algorithm>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "platform/files.h"
#include "shell/scene_flow.h"

namespace escape::test {

struct Walkthrough {
  std::string room;                // "Room11"
  std::vector<std::string> lines;  // as in the file
  size_t entered = 0;              // the line that expects the room's scene
  size_t exitTap = 0;              // the tap that leaves the room, cleared
  // Lines after which a cut leaves the room in progress: from entering it up to its exit.
  std::vector<size_t> cuts;
};

inline Walkthrough ReadWalkthrough(const std::string& file) {
  Walkthrough w;
  w.room = std::filesystem::path(file).stem().string();
  std::istringstream in(ReadRegularFile(file, 1 << 20).bytes);
  for (std::string line; std::getline(in, line);) w.lines.push_back(line);
  auto step = [&](size_t i) { return w.lines[i].substr(0, w.lines[i].find('#')).find_first_not_of(" \t") != std::string::npos; };
  for (size_t i = 0; i < w.lines.size(); ++i) {
    if (w.lines[i] == "expect scene " + w.room && !w.entered) w.entered = i;
    if (w.lines[i] == "expect scene RoomSelect") break;
    if (w.lines[i].rfind("tap ", 0) == 0) w.exitTap = i;
  }
  for (size_t i = w.entered; i < w.exitTap; ++i)
    if (step(i)) w.cuts.push_back(i);
  return w;
}

// `count` cuts spread evenly over the room, its first and its last among them.
inline std::vector<size_t> SpreadCuts(const Walkthrough& w, size_t count) {
  std::vector<size_t> out;
  if (w.cuts.empty() || count == 0) return out;
  count = std::min(count, w.cuts.size());
  for (size_t k = 0; k < count; ++k)
    out.push_back(w.cuts[count == 1 ? 0 : k * (w.cuts.size() - 1) / (count - 1)]);
  return out;
}

// The lines up to and with `cut`.
inline std::string Before(const Walkthrough& w, size_t cut) {
  std::string s;
  for (size_t i = 0; i <= cut && i < w.lines.size(); ++i) s += w.lines[i] + "\n";
  return s;
}

// The rest, after a check that the game came back into the room.
inline std::string After(const Walkthrough& w, size_t cut) {
  std::string s = "expect scene " + w.room + "\n";
  for (size_t i = cut + 1; i < w.lines.size(); ++i) s += w.lines[i] + "\n";
  return s;
}

// The clear keys of the rooms played before `room`, in the play order, so that its slot is open.
inline std::map<std::string, int> ProgressBefore(const std::string& room) {
  std::map<std::string, int> keys;
  for (int n : PlayOrder()) {
    if (room == "Room" + std::to_string(n)) break;
    keys["main" + std::to_string(n)] = 1;
  }
  return keys;
}

}  // namespace escape::test
