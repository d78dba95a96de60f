#pragma once
// Which font the game's texts are set in: any font with Japanese as well as Latin letters.

#include <string>

#include "platform/settings.h"

namespace escape::sdl {

// The font that ships with the system package the game depends on.
inline constexpr const char* kFallbackFont = "/usr/share/fonts/opentype/ipafont-gothic/ipagp.ttf";

// The "font" setting (relative to the assets folder unless absolute) when that file
// exists, else the fallback font, saying so when the setting named a missing file.
std::string ChooseFont(const Settings& settings, const std::string& assetRoot);

}  // namespace escape::sdl
