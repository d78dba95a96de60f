/*
 * Turns the font setting into a path that can be opened: an empty setting quietly gives the
 * fallback, while a missing file is reported first.
 */
#include "platform/sdl/font_choice.h"

#include <filesystem>
#include <iostream>

namespace escape::sdl {

std::string ChooseFont(const Settings& settings, const std::string& assetRoot) {
  std::string chosen = settings.Get("font");
  if (chosen.empty()) return kFallbackFont;
  std::filesystem::path path(chosen);
  if (path.is_relative()) path = std::filesystem::path(assetRoot) / path;
  std::error_code ec;
  // With the error code, a path that cannot be examined counts as missing instead of throwing.
  if (std::filesystem::is_regular_file(path, ec)) return path.string();
  std::cerr << "escape: the font " << path.string() << " named in settings.json is missing; using " << kFallbackFont
            << "\n";
  return kFallbackFont;
}

}  // namespace escape::sdl
