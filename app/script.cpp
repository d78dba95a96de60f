/*
 * Plays a text script against a ScriptDriver, a step to a line, and stops at the first step that
 * fails. RunScript cuts the text into lines and words and hands the words to Step, which acts
 * through the driver and reads the engine's state to judge the outcome. Reasons for failure travel
 * back as strings, and RunScript puts the file name, line number and step in front. A tap, back or
 * size step runs one frame after its action, so the next step looks at the state after that frame.
 */
#include "app/script.h"

#include <cmath>
#include <sstream>
#include <string_view>

#include "platform/engine.h"
#include "platform/files.h"
#include "shell/flag_manager.h"

namespace escape {
namespace {

// Splits at any whitespace and knows no quoting, so an object path or file name in a script cannot
// contain a space. The carriage return of a Windows line ending falls away here too.
std::vector<std::string> Words(const std::string& line) {
  std::vector<std::string> words;
  std::istringstream in(line);
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

// The whole word must be a number, and a finite one: std::stod also accepts "inf" and "nan". out
// may have been written even when the result is false.
bool ParseNumber(const std::string& s, double& out) {
  try {
    size_t used = 0;
    out = std::stod(s, &used);
    return used == s.size() && std::isfinite(out);
  } catch (...) {
    return false;
  }
}

// "12.5" is refused because std::stoi uses 2 of its 4 characters; a number too large for an int
// throws and is refused as well.
bool ParseInt(const std::string& s, int& out) {
  try {
    size_t used = 0;
    out = std::stoi(s, &used);
    return used == s.size();
  } catch (...) {
    return false;
  }
}

// A signal (SIGTERM, SIGINT: the desktop back end turns them into a quit) or the game's
// own quit button ends the script where it stands.
bool QuitAsked(Engine& e) { return e.device() && e.device()->quitRequested(); }

// Why an object that is there gives no point to tap: hidden (it, or the object holding it,
// as a locked room-select card or a closed drawer's content is) or outside the camera's view.
std::string NotOnScreen(const SceneObject& target) {
  // Climbs from the target towards the root and names the nearest object that is itself hidden.
  // When none is, the view must be the reason, as Step asks only after ScreenPointOf gave no
  // point.
  for (const SceneObject* o = &target; o; o = o->parent()) {
    if (o->shownSelf()) continue;
    if (o == &target) return "the object is hidden";
    return "the object is hidden: " + o->Path() + ", which holds it, is hidden";
  }
  return "the object is not on screen: the camera looks at another view, or its canvas belongs to one";
}

// Runs one step; an empty string means it passed.
std::string Step(const std::vector<std::string>& w, ScriptDriver& d) {
  Engine& e = d.engine();
  // There is a first word: RunScript skips lines without any.
  const std::string& verb = w[0];
  if (verb == "tap") {
    if (w.size() == 3) {
      double fx, fy;
      if (!ParseNumber(w[1], fx) || !ParseNumber(w[2], fy) || fx < 0 || fx > 1 || fy < 0 || fy > 1)
        return "expected two fractions of the window from 0 to 1";
      // On a 1280x720 screen `tap 0.5 0.25` lands at 640, 180. This form does not ask what lies
      // there, so a tap on nothing passes.
      d.Tap(static_cast<float>(fx * e.screenWidth()), static_cast<float>(fy * e.screenHeight()));
      d.Frame();
      return {};
    }
    if (w.size() != 2) return "expected 'tap <object path>' or 'tap <x> <y>'";
    SceneObject* target = e.FindObject(w[1]);
    if (!target) return "no object at this path in scene \"" + e.sceneName() + "\"";
    auto point = e.ScreenPointOf(*target);
    if (!point) return NotOnScreen(*target);
    // The driver is given only a position, so whatever lies on top would take the tap. Asking
    // first makes the step fail with the name of that object, rather than pass after tapping the
    // wrong thing.
    SceneObject* hit = e.HitTest(point->x, point->y);
    if (hit != target)
      return hit ? "another object would take the tap: " + hit->Path()
                 : "nothing takes a tap there (no collider or tappable image on it)";
    d.Tap(point->x, point->y);
    d.Frame();
    return {};
  }
  if (verb == "wait") {
    double seconds;
    if (w.size() != 2 || !ParseNumber(w[1], seconds) || seconds < 0) return "expected 'wait <seconds>'";
    if (seconds > kMaxWaitSeconds)
      return "a wait lasts at most " + std::to_string(static_cast<int>(kMaxWaitSeconds)) + " seconds";
    // Waits are counted in whole frames of 1/60 s: `wait 0.5` runs 30, and anything under half a
    // frame runs none.
    long frames = std::lround(seconds / kFrameSeconds);
    for (long i = 0; i < frames; ++i) {
      // Asked before each frame; a quit that comes during the last one is noticed by RunScript
      // before the next step.
      if (QuitAsked(e)) return "the game was told to quit during this wait";
      d.Frame();
    }
    return {};
  }
  if (verb == "shot") {
    if (w.size() != 2) return "expected 'shot <file.png>'";
    std::string error;
    // No frame is run first, so the picture is taken of the state the step before left.
    if (!d.Screenshot(w[1], error)) return error;
    return {};
  }
  if (verb == "back") {
    if (w.size() != 1) return "expected 'back' alone";
    d.Back();
    d.Frame();
    return {};
  }
  if (verb == "size") {
    int sw, sh;
    if (w.size() != 3 || !ParseInt(w[1], sw) || !ParseInt(w[2], sh)) return "expected 'size <width> <height>'";
    if (sw < kMinScreenSide || sh < kMinScreenSide || sw > kMaxScreenSide || sh > kMaxScreenSide)
      return "each side is from " + std::to_string(kMinScreenSide) + " to " + std::to_string(kMaxScreenSide) +
             " pixels";
    std::string error;
    if (!d.Resize(sw, sh, error)) return error;
    d.Frame();
    return {};
  }
  if (verb == "expect") {
    if (w.size() < 2) return "expected 'expect shown|hidden|scene|pref|selected ...'";
    const std::string& what = w[1];
    if (what == "shown" || what == "hidden") {
      if (w.size() != 3) return "expected 'expect " + what + " <object path>'";
      SceneObject* o = e.FindObject(w[2]);
      // A path that finds nothing counts as not shown, so `expect hidden` passes for it, while
      // `expect shown` fails with a reason of its own.
      bool shown = o && o->IsShown();
      if (what == "shown" && !o) return "no object at this path in scene \"" + e.sceneName() + "\"";
      if (shown != (what == "shown")) return std::string("the object is ") + (shown ? "shown" : "hidden");
      return {};
    }
    if (what == "scene") {
      if (w.size() != 3) return "expected 'expect scene <name>'";
      if (e.sceneName() != w[2]) return "the scene is \"" + e.sceneName() + "\"";
      return {};
    }
    if (what == "pref") {
      int want;
      if (w.size() != 4 || !ParseInt(w[3], want)) return "expected 'expect pref <key> <integer>'";
      int have = e.prefs().GetInt(w[2]);
      if (have != want) return "the stored value is " + std::to_string(have);
      return {};
    }
    if (what == "selected") {
      if (w.size() != 3) return "expected 'expect selected <item number>|none'";
      auto& flags = Flags(e);
      std::vector<int> selected;
      // Item numbers are positions in the flags, counted from 0.
      for (size_t k = 0; k < flags.size(); ++k)
        if (flags[k]) selected.push_back(static_cast<int>(k));
      std::string have = selected.empty() ? "none" : "";
      // With items 2 and 5 selected this gives "2, 5"; "none" is there only when the list is
      // empty, and then the loop does not run.
      for (int k : selected) have += (have.empty() ? "" : ", ") + std::to_string(k);
      if (w[2] == "none") {
        if (!selected.empty()) return "selected: " + have;
        return {};
      }
      int want;
      if (!ParseInt(w[2], want)) return "expected an item number or 'none'";
      // The whole selection is compared, so `expect selected 2` fails if item 5 is selected as
      // well.
      if (selected != std::vector<int>{want}) return "selected: " + have;
      return {};
    }
    return "unknown expectation '" + what + "'";
  }
  return "unknown step '" + verb + "'";
}

}  // namespace

ScriptResult RunScript(const std::string& text, const std::string& fileName, ScriptDriver& driver) {
  ScriptResult result;
  // Some editors begin a UTF-8 file with a byte-order mark; it is no part of the first step.
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  std::istringstream in(text.compare(0, kByteOrderMark.size(), kByteOrderMark) == 0
                            ? text.substr(kByteOrderMark.size())
                            : text);
  std::string line;
  // Blank and comment lines are counted too, so the number in a message matches the one an editor
  // shows.
  for (int number = 1; std::getline(in, line); ++number) {
    // A '#' begins a comment even in the middle of a word. Without one, find gives npos and substr
    // keeps the whole line.
    std::string code = line.substr(0, line.find('#'));
    auto words = Words(code);
    if (words.empty()) continue;
    // A quit with steps still to run is a failure, not an early success.
    std::string why = QuitAsked(driver.engine()) ? "the game was told to quit before this step" : Step(words, driver);
    // The failing step is counted as well; after a full run this is the number of steps passed.
    ++result.stepsRun;
    if (!why.empty()) {
      // The line has at least one word, so there is text to quote. Trimming keeps indents and a
      // carriage return out of the message, which reads like "a.txt:3: tap Door: the object is
      // hidden".
      size_t first = code.find_first_not_of(" \t");
      size_t last = code.find_last_not_of(" \t\r");
      result.ok = false;
      result.message = fileName + ":" + std::to_string(number) + ": " + code.substr(first, last - first + 1) +
                       ": " + why;
      return result;
    }
  }
  return result;
}

ScriptResult RunScriptFile(const std::string& path, ScriptDriver& driver) {
  FileRead file = ReadRegularFile(path, kMaxScriptBytes);
  // No step has run yet, so the message has the path but no line number, and the count is 0.
  if (!file.ok()) return ScriptResult{false, path + ": " + file.problem, 0};
  return RunScript(file.bytes, path, driver);
}

}  // namespace escape
