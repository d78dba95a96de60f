#pragma once
// The random-tap soak: many thousands of taps at random points and on random objects,
// with random waits, scene changes allowed, and the game's invariants checked after every
// frame. A failure gives its seed and the steps that led to it as a script to replay.

#include <cstdint>
#include <string>

namespace escape {

struct SoakOptions {
  std::string scene;
  std::string assetRoot;
  uint32_t seed = 1;
  long taps = 1000;
  int width = 1280;
  int height = 720;
  std::string language = "en";
};

struct SoakResult {
  bool ok = true;
  std::string failure;  // the broken invariant, with the seed
  std::string script;   // the steps taken, as a script (complete on failure)
  long tapsDone = 0;
  long framesRun = 0;
  int scenesVisited = 0;
  int rounds = 0;  // each starts afresh in the scene; one ends a while after leaving it
};

SoakResult Soak(const SoakOptions& options);

}  // namespace escape
