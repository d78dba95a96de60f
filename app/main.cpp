// The escape binary: parses the command line and hands over to the chosen back end.

#include <csignal>
#include <iostream>
#include <stdexcept>

#include "app/command_line.h"
#include "app/component_types.h"
#include "app/desktop_game.h"
#include "app/game.h"
#include "platform/prefs.h"
#include "platform/schema.h"

int main(int argc, char** argv) {
  using namespace escape;
  // Past a file-size limit (ulimit -f) the kernel would kill the game mid-save without a
  // word; ignored, the write fails with EFBIG and is reported like a full disk.
  std::signal(SIGXFSZ, SIG_IGN);
  CommandLine cmd;
  try {
    cmd = ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
  } catch (const std::invalid_argument& e) {
    std::cerr << "escape: " << e.what() << "\n" << Usage();
    return 2;
  }
  if (cmd.help) {
    std::cout << Help();
    return 0;
  }
  if (cmd.version) {
    std::cout << VersionLine() << "\n";
    return 0;
  }
  if (cmd.assets) {
    if (std::string why = UseAssetRoot(*cmd.assets); !why.empty()) {
      std::cerr << "escape: --assets " << why << "\n";
      return 2;
    }
  }
  if (cmd.prefs) {
    if (std::string why = PreferenceStore::Unusable(*cmd.prefs); !why.empty()) {
      std::cerr << "escape: --prefs " << why << "\n";
      return 2;
    }
  }
  try {
    if (cmd.schema) {
      std::cout << SchemaJson(GameComponents()) << "\n";
      return 0;
    }
    if (cmd.check) return CheckScenes(cmd.checkFiles, std::cout, std::cerr);
    return RunDesktop(cmd);
  } catch (const std::exception& e) {
    std::cerr << "escape: " << e.what() << "\n";
    return 1;
  }
}
