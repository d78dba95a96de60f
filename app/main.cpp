// The escape binary: parses the command line and hands over to the chosen back end.

#include <iostream>
#include <stdexcept>

#include "app/command_line.h"
#include "app/component_types.h"
#include "app/desktop_game.h"
#include "app/game.h"
#include "platform/schema.h"

int main(int argc, char** argv) {
  using namespace escape;
  CommandLine cmd;
  try {
    cmd = ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
  } catch (const std::invalid_argument& e) {
    std::cerr << "escape: " << e.what() << "\n" << Usage();
    return 2;
  }
  if (cmd.help) {
    std::cout << Usage();
    return 0;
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
