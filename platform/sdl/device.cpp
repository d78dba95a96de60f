/*
 * Answers questions about the device from three sources: the window's size is read anew on each
 * call, the language is settled once at construction, and the data folder is looked up at the
 * first request and then remembered. Web addresses and installed pages each pass their own check
 * before reaching the one launcher.
 */
#include "platform/sdl/device.h"

#include <SDL.h>

#include <cctype>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "platform/sdl/window.h"

namespace escape::sdl {

// SDL makes the folder if it is missing; "" as the organisation gives ~/.local/share/escape/
// on Linux, the same folder the no-window back end uses.
std::string DefaultDataFolder() {
  char* path = SDL_GetPrefPath("", "escape");
  if (!path) return "./";
  std::string folder = path;
  SDL_free(path);
  return folder;
}

std::string SystemLanguageFromLocales() {
  SDL_Locale* locales = SDL_GetPreferredLocales();
  std::string language = locales && locales[0].language ? locales[0].language : "";
  // The language string lives in the same allocation, so it is copied out before this.
  SDL_free(locales);
  return LanguageCode(language);
}

bool LaunchBrowser(const std::string& url) { return SDL_OpenURL(url.c_str()) == 0; }

SdlDevice::SdlDevice(const Window& window, std::optional<std::string> language, UrlLauncher launcher)
    : window_(window),
      language_(language ? LanguageCode(*language) : SystemLanguageFromLocales()),
      launcher_(std::move(launcher)) {}

int SdlDevice::ScreenWidth() const { return window_.width(); }
int SdlDevice::ScreenHeight() const { return window_.height(); }

std::string SdlDevice::DataFolder() const {
  if (!dataFolder_) dataFolder_ = DefaultDataFolder();
  return *dataFolder_;
}

bool SdlDevice::OpenUrl(const std::string& url) {
  if (!IsOpenableUrl(url)) return false;
  // An empty launcher gives false here, where calling it would throw.
  return launcher_ && launcher_(url);
}

bool SdlDevice::OpenPage(const std::string& assetRoot, const std::string& page) {
  if (!IsShippedPage(page)) return false;
  std::error_code ec;
  std::filesystem::path file = std::filesystem::absolute(std::filesystem::path(assetRoot) / page, ec);
  if (ec || !std::filesystem::is_regular_file(file, ec)) return false;
  // The path as a file:// address: anything past the plain characters is percent-encoded.
  std::string url = "file://";
  // Bytes are taken unsigned because std::isalnum is undefined for negative values. A space
  // becomes %20, and a two-byte UTF-8 letter becomes two such groups.
  for (unsigned char c : file.generic_string()) {
    if (std::isalnum(c) || std::strchr("/-_.~", c)) {
      url += static_cast<char>(c);
    } else {
      char hex[4];
      std::snprintf(hex, sizeof hex, "%%%02X", c);
      url += hex;
    }
  }
  return launcher_ && launcher_(url);
}

}  // namespace escape::sdl
