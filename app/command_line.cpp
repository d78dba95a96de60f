/*
 * Turns the argument list into a CommandLine and builds the texts that describe the options.
 * ParseCommandLine walks the arguments once, left to right, filling a struct that starts out with
 * its defaults; the first argument it cannot accept ends the parse with std::invalid_argument.
 * Nothing here prints, opens a file or exits: whether a scene, file or folder exists is for the
 * callers to find out. Help is put together from VersionLine, Usage and a line made from
 * PlayOrder, so the room cards it names follow that order.
 */
#include "app/command_line.h"

#include <stdexcept>

#include "shell/scene_flow.h"

namespace escape {

// main prints this after a parse error, and Help includes it. Nothing ties these texts to the
// parser, so an option added there has to be written in here and in Help by hand.
std::string Usage() {
  return "usage: escape [--scene NAME] [--lang ja|en] [--prefs FILE] [--size WxH] [--assets FOLDER]\n"
         "              [--headless] [--script FILE] [--screenshot FILE.png] [--check [FILE...]]\n"
         "              [--schema] [--debug] [--help] [--version]\n";
}

namespace {

// "Room cards 1 to 6 of the room-select screen start the scenes Room11, Room7, ...": the
// cards are numbered in play order, the scenes by room.
std::string CardsLine() {
  std::span<const int> order = PlayOrder();
  std::string line = "Room cards 1 to " + std::to_string(order.size()) + " of the room-select screen start";
  std::string scenes;
  // Only the first room goes without a comma: an order starting 11, 7 gives " Room11, Room7". The
  // leading space parts the names from the text before them, and after a wrap it makes the second
  // space of the indent.
  for (size_t k = 0; k < order.size(); ++k) scenes += (k ? ", Room" : " Room") + std::to_string(order[k]);
  // wrapped under the line before, as the options are
  if (line.size() + scenes.size() > 88) return line + "\n " + scenes + ".\n";
  return line + scenes + ".\n";
}

}  // namespace

std::string Help() {
  return VersionLine() + ", a point-and-click escape-room game.\n\n" + Usage() +
         "\n"
         "  --scene NAME         start in this scene (Title, RoomSelect, Room11 ...); without it,\n"
         "                       in the room left in progress, if there is one, else at Title\n"
         "  --lang ja|en         play in Japanese or English instead of the system's language\n"
         "  --prefs FILE         keep saved progress in FILE, in a folder that exists, instead of\n"
         "                       progress.json in the per-user data folder\n"
         "  --size WxH           the window's size in pixels, 64x64 to 8192x8192; default 1280x720\n"
         "  --assets FOLDER      take scenes, pictures, sounds and settings.json from FOLDER; else\n"
         "                       $ESCAPE_ASSETS, else the installed assets (../share/latchwork/assets\n"
         "                       beside the binary), else the source tree the game was built from\n"
         "  --headless           draw offscreen and make no sound; play the script or take the\n"
         "                       screenshot, or draw one frame, and exit\n"
         "  --script FILE        play a script of steps (tap, wait, size, shot, expect); a failing\n"
         "                       step exits with status 1 and names its line\n"
         "  --screenshot FILE    save the first frame (after a script, the last) as PNG and exit\n"
         "  --check [FILE...]    check these scene files, or every scene, and exit 0 only if all\n"
         "                       are sound\n"
         "  --schema             print every component type with its fields, as JSON, and exit\n"
         "  --debug              outline and name everything that takes a tap (F1 toggles it)\n"
         "  --help, -h           print this and exit\n"
         "  --version            print the game's name and version and exit\n"
         "\n"
         "\n" + CardsLine() +
         "In a window: Esc closes the panel on top, or asks before leaving a room.\n"
         "Exit status: 0 done, 1 a failure (named on standard error), 2 a bad command line.\n";
}

// The std::string comes first because two string literals cannot be joined with +.
std::string VersionLine() { return std::string("LATCHWORK ") + ESCAPE_VERSION; }

CommandLine ParseCommandLine(const std::vector<std::string>& args) {
  CommandLine c;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Takes the argument after the current one and moves i onto it, so the loop's own ++i then
    // steps past it. A next argument that begins with "--" counts as a missing value: `--prefs
    // --debug` fails rather than naming a file "--debug".
    auto value = [&]() -> const std::string& {
      if (i + 1 >= args.size() || args[i + 1].rfind("--", 0) == 0)
        throw std::invalid_argument(a + " needs a value");
      return args[++i];
    };
    if (a == "--scene") {
      c.scene = value();
      c.sceneGiven = true;
      // Refuses "Room11.json" as well as "scenes/Room11". Whether a scene of that name exists is
      // checked later, in RunDesktop.
      if (c.scene.find_first_of("/\\.") != std::string::npos)
        throw std::invalid_argument("--scene takes a scene name such as Title or Room11, not a path");
    } else if (a == "--lang") {
      c.lang = value();
      if (*c.lang != "ja" && *c.lang != "en") throw std::invalid_argument("--lang takes ja or en");
    } else if (a == "--prefs") {
      c.prefs = value();
    } else if (a == "--size") {
      const std::string& v = value();
      size_t x = v.find('x');
      try {
        // The empty message never reaches the user: the catch below replaces it, along with
        // whatever std::stoi throws for text that is no number or does not fit an int.
        if (x == std::string::npos) throw std::invalid_argument("");
        size_t used = 0;
        c.width = std::stoi(v.substr(0, x), &used);
        // std::stoi stops quietly at the first character it cannot use, so each side must be used
        // up whole. In "1280x720" x is 4, and used must be 4, then 8 - 4 - 1 = 3; "1280x720px"
        // would need 5 and fails.
        if (used != x) throw std::invalid_argument("");
        c.height = std::stoi(v.substr(x + 1), &used);
        if (used != v.size() - x - 1) throw std::invalid_argument("");
      } catch (...) {
        throw std::invalid_argument("--size takes WIDTHxHEIGHT in pixels, for example 1280x720");
      }
      // Stands outside the try so that this message gets out instead of the one about the form.
      // Both limits are themselves allowed.
      if (c.width < 64 || c.height < 64 || c.width > 8192 || c.height > 8192)
        throw std::invalid_argument("--size must lie between 64x64 and 8192x8192");
    } else if (a == "--headless") {
      c.headless = true;
    } else if (a == "--script") {
      c.script = value();
    } else if (a == "--screenshot") {
      c.screenshot = value();
    } else if (a == "--check") {
      // Takes every argument up to the next one beginning with "--", which may be none; an empty
      // list makes CheckScenes check all scenes.
      c.check = true;
      while (i + 1 < args.size() && args[i + 1].rfind("--", 0) != 0) c.checkFiles.push_back(args[++i]);
    } else if (a == "--schema") {
      c.schema = true;
    } else if (a == "--debug") {
      c.debug = true;
    } else if (a == "--assets") {
      c.assets = value();
      if (c.assets->empty()) throw std::invalid_argument("--assets takes a folder");
    } else if (a == "--help" || a == "-h") {
      c.help = true;
    } else if (a == "--version") {
      c.version = true;
    } else {
      throw std::invalid_argument("unknown argument '" + a + "'");
    }
  }
  // Of a repeated option the last value holds, except that --check adds to its list. Options are
  // not weighed against each other here: main's order of tests decides, with help first.
  return c;
}

}  // namespace escape
