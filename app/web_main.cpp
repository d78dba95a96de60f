// The game in a browser page. A page must not block, so the frame loop of HostedGame::Play
// is turned inside out: each frame runs from the browser's animation-frame callback and
// asks for the next one only while something moves; a still screen asks for nothing and
// waits for a pointer, a resize, a picture that arrived, or a timer set for when the next
// timed sequence is due. A release runs its frame at once, inside the browser's event,
// so that what the tap does (a link in a new tab) counts as the player's own act.

#include <emscripten.h>
#include <emscripten/html5.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "app/game.h"
#include "app/hosted_game.h"
#include "app/script.h"
#include "platform/web/web_host.h"
#include "shell/scene_flow.h"

namespace {

using escape::HostedGame;
using escape::web::WebHost;

std::unique_ptr<HostedGame> game;
WebHost* host = nullptr;
bool frameAsked = false;
bool timerSet = false;
long timer = 0;

void RunFrame();

EM_BOOL OnAnimationFrame(double, void*) {
  frameAsked = false;
  RunFrame();
  return EM_FALSE;
}

void AskFrame() {
  if (frameAsked || !game) return;
  frameAsked = true;
  emscripten_request_animation_frame(OnAnimationFrame, nullptr);
}

void OnTimer(void*) {
  timerSet = false;
  AskFrame();
}

void RunFrame() {
  if (!game) return;
  if (timerSet) {
    emscripten_clear_timeout(timer);
    timerSet = false;
  }
  HostedGame::Next next = game->PlayFrame();
  if (next.pace) {
    AskFrame();
  } else if (!std::isinf(next.wait)) {
    // Rounded up: woken a hair early, the frame would find its timed sequence not yet due.
    timer = emscripten_set_timeout(OnTimer, std::ceil(std::min(next.wait, 3600.0) * 1000), nullptr);
    timerSet = true;
  }
}

}  // namespace

extern "C" {

// kind: 0 press, 1 release, 2 the pointer was lost. Positions in canvas pixels.
EMSCRIPTEN_KEEPALIVE void escape_pointer(int kind, double pointer, float x, float y) {
  if (!host) return;
  if (kind == 2)
    host->PageCancel();
  else
    host->PagePointer(kind == 0, static_cast<std::int64_t>(pointer), x, y);
  if (kind == 1)
    RunFrame();
  else
    AskFrame();
}

// The Esc key: the same back step as a phone's back button on the desktop build.
EMSCRIPTEN_KEEPALIVE void escape_back() {
  if (!host) return;
  host->PushBack();
  AskFrame();
}

// The canvas was resized or lost its picture, or a picture arrived that is drawn on it.
EMSCRIPTEN_KEEPALIVE void escape_redraw() {
  if (!host) return;
  host->Invalidate();
  AskFrame();
}

EMSCRIPTEN_KEEPALIVE void escape_sound_ended(int token) {
  if (!host) return;
  host->audio().Ended(token);
  AskFrame();
}

// For tests, and for whoever looks at the page from the browser's console.
EMSCRIPTEN_KEEPALIVE const char* escape_scene() { return game ? game->engine().sceneName().c_str() : ""; }

// Where an object's centre stands, in canvas pixels, at out[0], out[1]; 0 when it is not
// on screen or a tap there would reach another object.
EMSCRIPTEN_KEEPALIVE int escape_where(const char* path, float* out) {
  if (!game) return 0;
  escape::Engine& engine = game->engine();
  escape::SceneObject* object = engine.FindObject(path);
  if (!object) return 0;
  std::optional<escape::Vec2> at = engine.ScreenPointOf(*object);
  if (!at || engine.HitTest(at->x, at->y) != object) return 0;
  out[0] = at->x;
  out[1] = at->y;
  return 1;
}

// Checks one "expect ..." line of a script; empty when it holds, else why not.
EMSCRIPTEN_KEEPALIVE const char* escape_check(const char* line) {
  static std::string message;
  if (!game) return "the game has not started";
  std::string step = line;
  if (step.rfind("expect ", 0) != 0) return "only expect lines are checked here";
  escape::ScriptResult result = escape::RunScript(step, "page", *game);
  message = result.ok ? "" : result.message;
  return message.c_str();
}

}  // extern "C"

int main() {
  const std::string assets = "/assets";
  escape::web::WebOptions options;
  options.assetRoot = assets;
  options.assetIndex = assets + "/files.txt";
  options.soundUrl = "assets/sounds";
  options.dataFolder = "/progress/";
  options.gameName = escape::LoadSettings(assets).Get("game_name", "Escape");
  options.rooms = static_cast<int>(escape::PlayOrder().size());
  game = std::make_unique<HostedGame>(std::make_unique<WebHost>(options), std::nullopt, assets);
  host = &static_cast<WebHost&>(game->host());
  escape::PreferenceStore& prefs = game->prefs();
  static const std::string progressFile = std::filesystem::path(prefs.path()).filename().string();
  static const std::string roomFile =
      std::filesystem::path(escape::RoomInProgress::FileBeside(prefs.path())).filename().string();
  if (host->storage().Unread(progressFile))
    prefs.SaveNone("what this browser holds for it could not be read, and it is left as it is");
  prefs.saved = [] { return host->storage().Store(progressFile); };
  game->room().stored = [] { host->storage().Store(roomFile); };
  // A state the store set aside on reading is kept under its new name.
  host->storage().Store(progressFile);
  if (!game->Start("Title", true)) return 1;
  AskFrame();
  return 0;
}
