#pragma once
// Device services on SDL: the window's size, the system language, the browser, quitting
// and the per-user data folder.

#include <functional>
#include <optional>
#include <string>

#include "platform/services.h"

namespace escape::sdl {

class Window;

// The per-user data folder, with a slash at its end (SdlDevice::DataFolder); SDL's video
// need not have started.
std::string DefaultDataFolder();

// The user's first preferred language, as SDL reports it.
std::string SystemLanguageFromLocales();

// Starts the browser without a shell (SDL_OpenURL execs xdg-open with the address as one
// argument); true when it could be started.
bool LaunchBrowser(const std::string& url);

class SdlDevice : public DeviceServices {
 public:
  using UrlLauncher = std::function<bool(const std::string&)>;
  // `language` overrides the system's; `launcher` is how an accepted address is opened.
  SdlDevice(const Window& window, std::optional<std::string> language, UrlLauncher launcher = LaunchBrowser);

  int ScreenWidth() const override;
  int ScreenHeight() const override;
  std::string SystemLanguage() const override { return language_; }
  bool OpenUrl(const std::string& url) override;
  // The installed copy, as a file:// address; false when the file is not there.
  bool OpenPage(const std::string& assetRoot, const std::string& page) override;
  void Quit() override { quit_ = true; }
  bool quitRequested() const override { return quit_; }
  // Made on first use, so runs that keep progress elsewhere (--prefs) leave no folder.
  std::string DataFolder() const override;

 private:
  const Window& window_;
  std::string language_;
  UrlLauncher launcher_;
  mutable std::optional<std::string> dataFolder_;
  bool quit_ = false;
};

}  // namespace escape::sdl
