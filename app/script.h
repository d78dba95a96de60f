#pragma once
// Scripts: one step a line, '#' starts a comment.
//
//   tap <object path>     tap the centre of that object where it stands on screen; fails
//                         if it is hidden (saying which object hides it), not on screen,
//                         or another object would take the tap
//   tap <x> <y>           tap a point given in fractions of the window (0 to 1)
//   wait <seconds>        let game time pass, at most kMaxWaitSeconds
//   shot <file.png>       save a picture of the screen
//   back                  press the back key (Esc, a phone's back button)
//   size <w> <h>          resize the screen to w x h pixels, as a player resizing the
//                         window or turning a phone would
//   expect shown|hidden <object path>
//   expect scene <name>
//   expect pref <key> <integer>
//   expect selected <item number>|none
//
// A failing step stops the script; the message names the file and line.

#include <cstddef>
#include <string>
#include <vector>

#include "platform/game_time.h"

namespace escape {

class Engine;

// How a script reaches the game: HostedGame (hosted_game.h) on any back end, whose input
// takes script taps like a player's (the desktop's through SDL's event queue).
class ScriptDriver {
 public:
  virtual ~ScriptDriver() = default;
  virtual Engine& engine() = 0;
  virtual void Tap(float px, float py) = 0;
  virtual void Frame() = 0;  // one frame of 1/60 s
  virtual bool Screenshot(const std::string& file, std::string& error) = 0;
  // The back key (Esc, a phone's back button).
  virtual void Back() = 0;
  // The screen becomes w x h pixels; false with the reason when it cannot.
  virtual bool Resize(int w, int h, std::string& error) = 0;
};

struct ScriptResult {
  bool ok = true;
  std::string message;  // on failure: "<file>:<line>: <step>: <why>"
  int stepsRun = 0;
};

ScriptResult RunScript(const std::string& text, const std::string& fileName, ScriptDriver& driver);
ScriptResult RunScriptFile(const std::string& path, ScriptDriver& driver);

// Ten minutes: far past any timing in the game, and still about a minute to play through
// headless, where each 1/60 s of game time is a frame drawn as fast as it goes.
constexpr double kMaxWaitSeconds = 600;
// A walkthrough is a few kilobytes.
constexpr size_t kMaxScriptBytes = 1 << 20;
// Screen sides a script may ask for, in pixels: from a tiny phone to a large monitor.
constexpr int kMinScreenSide = 64;
constexpr int kMaxScreenSide = 8192;

}  // namespace escape
