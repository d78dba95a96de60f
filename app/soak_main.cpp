// escape-soak: the long random-tap soak of every shipped scene (or the named ones).
//   escape-soak [--taps N] [--seed S] [SCENE...]
// On a failure it prints the seed and writes the steps that led to it as a script.

#include <filesystem>
#include <fstream>
#include <iostream>

#include "app/game.h"
#include "app/soak.h"

int main(int argc, char** argv) {
  using namespace escape;
  long taps = 1000000;
  uint32_t seed = 1;
  std::vector<std::string> scenes;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "--taps" && i + 1 < argc) taps = std::stol(argv[++i]);
    else if (a == "--seed" && i + 1 < argc) seed = static_cast<uint32_t>(std::stoul(argv[++i]));
    else if (a.rfind("--", 0) == 0) { std::cerr << "usage: escape-soak [--taps N] [--seed S] [SCENE...]\n"; return 2; }
    else scenes.push_back(a);
  }
  std::string assets = AssetRoot();
  if (scenes.empty())
    for (auto& f : std::filesystem::directory_iterator(assets + "/scenes"))
      if (f.path().extension() == ".json") scenes.push_back(f.path().stem().string());
  std::sort(scenes.begin(), scenes.end());
  int failed = 0;
  for (auto& scene : scenes) {
    SoakResult r = Soak(SoakOptions{scene, assets, seed, taps});
    std::cout << (r.ok ? "ok    " : "FAIL  ") << scene << ": " << r.tapsDone << " taps, " << r.framesRun
              << " frames, " << r.rounds << " rounds, " << r.scenesVisited << " scenes visited\n";
    if (!r.ok) {
      ++failed;
      std::string file = "soak-" + scene + "-" + std::to_string(seed) + ".txt";
      std::ofstream(file) << r.script;
      std::cout << "      " << r.failure << "\n      replay: escape --headless --scene " << scene << " --script " << file << "\n";
    }
  }
  return failed == 0 ? 0 : 1;
}
