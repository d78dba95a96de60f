#pragma once
// Shared helpers for the tests: a game on the no-window back end over the test fixtures,
// scratch files, and stepping time exactly.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <sys/wait.h>
#include <unistd.h>
#include <fstream>
#include <map>
#include <memory>
#include <string>

#include "app/game.h"
#include "app/script.h"
#include "shell/audio.h"

namespace escape::test {

inline std::string FixtureRoot() { return ESCAPE_TEST_FIXTURES; }

// A fixture folder laid out like assets/ (scenes/, art/, sounds/).
inline std::string FixtureAssets(const std::string& name) { return FixtureRoot() + "/" + name; }

// A fresh folder for one test, removed afterwards.
class TempDir {
 public:
  TempDir() {
    path_ = std::filesystem::temp_directory_path() /
            ("escape-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter()++));
    std::filesystem::create_directories(path_);
  }
  ~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  std::string File(const std::string& name) const { return (path_ / name).string(); }
  const std::filesystem::path& path() const { return path_; }

 private:
  static int& counter() {
    static int n = 0;
    return n;
  }
  std::filesystem::path path_;
};

inline void WriteFile(const std::string& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

// A shell command's exit status (-1 when it did not exit by itself) and what it wrote.
struct CommandResult {
  int status;
  std::string output;
};
inline CommandResult RunCommand(const std::string& command) {
  CommandResult r{-1, ""};
  FILE* p = popen((command + " 2>&1").c_str(), "r");
  char buf[512];
  while (p && fgets(buf, sizeof buf, p)) r.output += buf;
  int status = p ? pclose(p) : -1;
  if (WIFEXITED(status)) r.status = WEXITSTATUS(status);
  return r;
}

inline std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// The option toggles keep class-level state for the process; each test starts as a fresh
// process would.
inline void ResetProcessState() { SoundOptionsAsAtStart(); }

// A no-window game on the fixtures (or the shipped assets), started in `scene`.
inline std::unique_ptr<NoWindowGame> StartGame(const std::string& scene, const std::string& prefs = "",
                                               const std::string& assets = FixtureRoot(),
                                               const std::string& language = "en", int w = 1280, int h = 720) {
  ResetProcessState();
  auto game = std::make_unique<NoWindowGame>(w, h, language, prefs, assets);
  std::string error = game->engine().LoadSceneNow(scene);
  EXPECT_EQ(error, "");
  game->Frame();
  return game;
}

inline void Advance(NoWindowGame& game, double seconds) {
  long frames = std::lround(seconds / kFrameSeconds);
  for (long i = 0; i < frames; ++i) game.Frame();
}

// Taps an object where it stands on screen and runs the frame that handles the tap.
inline void TapObject(NoWindowGame& game, const std::string& path) {
  SceneObject* o = game.engine().FindObject(path);
  ASSERT_NE(o, nullptr) << path;
  auto p = game.engine().ScreenPointOf(*o);
  ASSERT_TRUE(p.has_value()) << path << " is not on screen";
  game.Tap(p->x, p->y);
  game.Frame();
}

// A game with its own fresh preference file, started in `scene` and one frame in (the
// scene's start hooks have run), with script steps written inline. Saved progress can be
// put in place before it starts.
struct Game {
  explicit Game(const std::string& scene = "Title", const std::string& language = "en",
                const std::map<std::string, int>& progress = {}, const std::string& assets = AssetRoot(),
                int width = 1280, int height = 720) {
    prefsPath = folder.File("progress.json");
    if (!progress.empty()) {
      PreferenceStore seed(prefsPath);
      for (auto& [key, value] : progress) seed.SetInt(key, value);
      EXPECT_TRUE(seed.Save());
    }
    game = StartGame(scene, prefsPath, assets, language, width, height);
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

  TempDir folder;
  std::string prefsPath;
  std::unique_ptr<NoWindowGame> game;
};

}  // namespace escape::test
