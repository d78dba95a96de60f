#pragma once
// Helpers for the tests of the desktop back end: a game on SDL's offscreen driver over
// the test fixtures, and ways to look at its pixels.

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <ostream>
#include <string>

#include "app/desktop_game.h"
#include "test_support.h"

namespace escape {
inline void PrintTo(const Rgba& c, std::ostream* os) {
  *os << "rgba(" << int(c.r) << ", " << int(c.g) << ", " << int(c.b) << ", " << int(c.a) << ")";
}
}  // namespace escape

namespace escape::test {

inline std::unique_ptr<DesktopGame> StartDesktop(const std::string& scene, int w = 1280, int h = 720,
                                                 const std::string& language = "en", const std::string& prefs = "") {
  ResetProcessState();
  DesktopOptions o;
  o.headless = true;
  o.width = w;
  o.height = h;
  o.language = language;
  o.prefsPath = prefs;  // empty: kept in memory
  o.assetRoot = FixtureRoot();
  auto game = std::make_unique<DesktopGame>(o);
  EXPECT_EQ(game->engine().LoadSceneNow(scene), "");
  game->Frame();
  return game;
}

// The camera viewport that screen fitting gives a w x h screen: 16:9, centred, with bars.
inline Rect Letterbox(int w, int h) {
  float a = static_cast<float>(h) / static_cast<float>(w);
  if (a < 0.5625f) return Rect{(1 - a / 0.5625f) / 2, 0, a / 0.5625f, 1};
  return Rect{0, (1 - 0.5625f / a) / 2, 1, 0.5625f / a};
}

inline bool Near(Rgba a, Rgba b, int tolerance) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}
// The same colour but for rounding.
inline bool Close(Rgba a, Rgba b) { return Near(a, b, 2); }

// Where an object's centre stands on screen, as whole pixels.
inline std::pair<int, int> PixelOf(Engine& engine, const std::string& path) {
  SceneObject* o = engine.FindObject(path);
  EXPECT_NE(o, nullptr) << path;
  auto p = o ? engine.ScreenPointOf(*o) : std::nullopt;
  EXPECT_TRUE(p.has_value()) << path << " is not on screen";
  return p ? std::pair{static_cast<int>(p->x), static_cast<int>(p->y)} : std::pair{0, 0};
}

}  // namespace escape::test
