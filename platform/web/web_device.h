#pragma once
// Device services in the browser: the canvas's size in device pixels, the browser's
// language, links in a new tab, the files the server holds, and the folder for saved
// progress (mirrored into the browser's storage by SavedStorage).
//
// A page cannot close itself. Quit leaves full screen and lays a card over the game
// saying that progress is saved and the tab can be closed; a tap on it plays on.

#include <set>
#include <string>

#include "platform/services.h"

namespace escape::web {

class WebDevice : public DeviceServices, public AssetCatalog {
 public:
  // `assetIndex`: the shipped files under the assets folder, one relative path a line.
  WebDevice(const std::string& assetIndex, const std::string& dataFolder);

  int ScreenWidth() const override;
  int ScreenHeight() const override;
  std::string SystemLanguage() const override { return language_; }
  bool OpenUrl(const std::string& url) override;
  // The copy served beside the game's page, by its address relative to the page.
  bool OpenPage(const std::string& assetRoot, const std::string& page) override;
  void Quit() override;
  bool quitRequested() const override { return false; }
  std::string DataFolder() const override { return dataFolder_; }

  bool Has(const std::string& relative) const override { return files_.count(relative) > 0; }

 private:
  std::set<std::string> files_;
  std::string language_;
  std::string dataFolder_;
};

}  // namespace escape::web
