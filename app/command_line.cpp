#include "app/command_line.h"

#include <stdexcept>

namespace escape {

std::string Usage() {
  return "usage: escape [--scene NAME] [--lang ja|en] [--prefs FILE] [--size WxH] [--headless]\n"
         "              [--script FILE] [--screenshot FILE.png] [--check [FILE...]] [--schema] [--debug]\n";
}

CommandLine ParseCommandLine(const std::vector<std::string>& args) {
  CommandLine c;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    auto value = [&]() -> const std::string& {
      if (i + 1 >= args.size() || args[i + 1].rfind("--", 0) == 0)
        throw std::invalid_argument(a + " needs a value");
      return args[++i];
    };
    if (a == "--scene") {
      c.scene = value();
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
        if (x == std::string::npos) throw std::invalid_argument("");
        size_t used = 0;
        c.width = std::stoi(v.substr(0, x), &used);
        if (used != x) throw std::invalid_argument("");
        c.height = std::stoi(v.substr(x + 1), &used);
        if (used != v.size() - x - 1) throw std::invalid_argument("");
      } catch (...) {
        throw std::invalid_argument("--size takes WIDTHxHEIGHT in pixels, for example 1280x720");
      }
      if (c.width < 64 || c.height < 64 || c.width > 8192 || c.height > 8192)
        throw std::invalid_argument("--size must lie between 64x64 and 8192x8192");
    } else if (a == "--headless") {
      c.headless = true;
    } else if (a == "--script") {
      c.script = value();
    } else if (a == "--screenshot") {
      c.screenshot = value();
    } else if (a == "--check") {
      c.check = true;
      while (i + 1 < args.size() && args[i + 1].rfind("--", 0) != 0) c.checkFiles.push_back(args[++i]);
    } else if (a == "--schema") {
      c.schema = true;
    } else if (a == "--debug") {
      c.debug = true;
    } else if (a == "--help" || a == "-h") {
      c.help = true;
    } else {
      throw std::invalid_argument("unknown argument '" + a + "'");
    }
  }
  return c;
}

}  // namespace escape
