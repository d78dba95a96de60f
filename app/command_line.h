#pragma once
// escape [--scene NAME] [--lang ja|en] [--prefs FILE] [--size WxH] [--assets FOLDER]
//        [--headless] [--script FILE] [--screenshot FILE.png] [--check [FILE...]] [--schema]
//        [--debug] [--help] [--version]

#include <optional>
#include <string>
#include <vector>

namespace escape {

struct CommandLine {
  std::string scene = "Title";
  bool sceneGiven = false;  // --scene: start there, not in a room kept in progress
  std::optional<std::string> lang;  // overrides the device language
  std::optional<std::string> prefs;
  int width = 1280;
  int height = 720;
  bool headless = false;
  std::optional<std::string> script;
  std::optional<std::string> screenshot;
  bool check = false;
  std::vector<std::string> checkFiles;
  bool schema = false;  // print every component type with its fields, as JSON
  bool debug = false;
  std::optional<std::string> assets;  // the assets folder, in place of the one found
  bool help = false;
  bool version = false;
};

// Throws std::invalid_argument with a message for the user on bad arguments.
CommandLine ParseCommandLine(const std::vector<std::string>& args);
// The short form, for a mistake; Help() describes every option.
std::string Usage();
std::string Help();
// "<game name> <version>"
std::string VersionLine();

}  // namespace escape
