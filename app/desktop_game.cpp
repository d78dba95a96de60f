/*
 * Runs the game on the SDL back end. RunDesktop copies the command line into DesktopOptions,
 * builds the game, starts the scene and runs one frame, then goes through script, screenshot and
 * play in that order and returns the exit status. The constructor hands HostedGame a function
 * rather than a finished back end, so the window can open while the first scene is built on
 * another thread.
 */
#include "app/desktop_game.h"

#include <iostream>

#include "platform/sdl/device.h"
#include "platform/sdl/libraries.h"
#include "shell/scene_flow.h"

namespace escape {

namespace {

std::unique_ptr<sdl::Backend> OpenBackend(const DesktopOptions& o) {
  sdl::BackendOptions b;
  b.width = o.width;
  b.height = o.height;
  b.offscreen = o.headless;
  b.language = o.language;
  b.assetRoot = o.assetRoot;
  b.settings = LoadSettings(o.assetRoot);
  b.debug = o.debug;
  b.pictureStore = o.pictureStore;
  b.rooms = static_cast<int>(PlayOrder().size());
  return std::make_unique<sdl::Backend>(b);
}

}  // namespace

// Capturing options by reference holds because HostedGame calls the function before its
// constructor returns.
DesktopGame::DesktopGame(const DesktopOptions& options)
    : HostedGame([&options] { return OpenBackend(options); },
                 options.prefsPath.value_or(sdl::DefaultDataFolder() + "progress.json"), options.assetRoot,
                 options.firstScene) {}

int RunDesktop(const CommandLine& cmd) {
  // assetRoot is filled by its default, a call to AssetRoot(), so UseAssetRoot must have run
  // before this line.
  DesktopOptions options;
  options.width = cmd.width;
  options.height = cmd.height;
  options.headless = cmd.headless;
  options.language = cmd.lang;
  options.prefsPath = cmd.prefs;
  options.debug = cmd.debug;
  options.pictureStore = sdl::DefaultPictureStoreFolder();
  options.firstScene = cmd.scene;
  std::unique_ptr<DesktopGame> game;
  try {
    game = std::make_unique<DesktopGame>(options);
  } catch (const sdl::NoDisplay& e) {
    std::cerr << "escape: " << e.what() << "\n";
    return 1;
  }
  if (!game->engine().SceneExists(cmd.scene)) {
    std::cerr << "escape: --scene " << cmd.scene << ": no such scene under " << AssetRoot() << "/scenes; there are:";
    for (const std::string& name : SceneNames(AssetRoot())) std::cerr << " " << name;
    std::cerr << "\n";
    return 1;
  }
  // Naming a scene with --scene, even Title, turns resuming off.
  if (!game->Start(cmd.scene, !cmd.sceneGiven)) return 1;
  // The scene's first frame runs its start hooks, so a script or a screenshot begins on the
  // scene as a player first sees it.
  game->Frame();
  if (cmd.script) {
    ScriptResult r = RunScriptFile(*cmd.script, *game);
    if (!r.ok) {
      std::cerr << "escape: script failed at " << r.message << "\n";
      return 1;
    }
    std::cout << "script " << *cmd.script << ": " << r.stepsRun << " steps passed\n";
  }
  if (cmd.screenshot) {
    std::string error;
    if (!game->Screenshot(*cmd.screenshot, error)) {
      std::cerr << "escape: " << error << "\n";
      return 1;
    }
    // A screenshot ends the run in a window too, whereas a script alone goes on to Play unless
    // headless.
    return 0;
  }
  if (cmd.headless) return 0;
  game->Play();
  return 0;
}

}  // namespace escape
