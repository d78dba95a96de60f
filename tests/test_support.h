#pragma once
// Shared pieces of the game-level tests: a fresh preference file per test, a game on the
// no-window back end that has run its first frame, and script steps written inline.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "app/game.h"
#include "app/script.h"
#include "shell/audio.h"

namespace escape::testing {

inline std::string FixtureAssets(const std::string& name) { return std::string(ESCAPE_TEST_FIXTURES) + "/" + name; }

// A folder of its own under the system's temporary folder, removed with everything in it.
class TempFolder {
 public:
  TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "escape-test-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
    path_ = pattern;
  }
  ~TempFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  std::string File(const std::string& name) const { return (path_ / name).string(); }

 private:
  std::filesystem::path path_;
};

// A game with its own fresh preference file, started in `scene` and one frame in (the
// scene's start hooks have run). Saved progress can be put in place before it starts.
struct Game {
  explicit Game(const std::string& scene = "Title", const std::string& language = "en",
                const std::map<std::string, int>& progress = {}, const std::string& assets = AssetRoot(),
                int width = 1280, int height = 720) {
    // The option toggles keep their state for the process; every game starts as a fresh run.
    Option_bgm::bgmvol = Option_bgm::kOn;
    Option_se::sevol = Option_se::kOn;
    prefsPath = folder.File("progress.json");
    if (!progress.empty()) {
      PreferenceStore seed(prefsPath);
      for (auto& [key, value] : progress) seed.SetInt(key, value);
      EXPECT_TRUE(seed.Save());
    }
    game = std::make_unique<NoWindowGame>(width, height, language, prefsPath, assets);
    std::string error = engine().LoadSceneNow(scene);
    EXPECT_EQ(error, "");
    game->Frame();
  }
  Engine& engine() { return game->engine(); }
  // Runs script steps; the failure message names the step.
  void Run(const std::string& steps) {
    ScriptResult r = RunScript(steps, "steps", *game);
    EXPECT_TRUE(r.ok) << r.message;
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) game->Frame();
  }
  bool Shown(const std::string& path) {
    SceneObject* o = engine().FindObject(path);
    EXPECT_NE(o, nullptr) << "no object " << path << " in " << engine().sceneName();
    return o && o->IsShown();
  }
  template <class T>
  T* Component(const std::string& path) {
    SceneObject* o = engine().FindObject(path);
    EXPECT_NE(o, nullptr) << "no object " << path << " in " << engine().sceneName();
    return o ? o->Find<T>() : nullptr;
  }

  TempFolder folder;
  std::string prefsPath;
  std::unique_ptr<NoWindowGame> game;
};

}  // namespace escape::testing
