#pragma once
// Shared helpers for the tests: a game on the no-window back end over the test fixtures,
// scratch files, and stepping time exactly.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <unistd.h>
#include <fstream>
#include <memory>
#include <string>

#include "app/game.h"
#include "shell/audio.h"

namespace escape::test {

inline std::string FixtureRoot() { return ESCAPE_TEST_FIXTURES; }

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

inline std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// The option toggles keep class-level state for the process; each test starts as a fresh
// process would.
inline void ResetProcessState() {
  Option_bgm::bgmvol = Option_bgm::kOn;
  Option_se::sevol = Option_se::kOn;
}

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

}  // namespace escape::test
