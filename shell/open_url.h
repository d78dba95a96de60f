#pragma once
// A button that opens a web page in the device's browser.
//
// The `url` field holds either an address ("https://...") or the name of a setting in
// assets/settings.json, written "setting:<key>" ("setting:walkthrough_url"). The shipped
// scenes use settings, so that the game's addresses live in one file and not in scenes or
// code. An address of the form "pages/<name>.html" is a page shipped with the game, under
// the assets folder; otherwise the device opens http and https addresses only.

#include <string>

#include "platform/builtins.h"
#include "platform/settings.h"

namespace escape {

// The address that a `url` field stands for; empty when it names a setting that is not set.
std::string ResolveUrl(const Settings& settings, const std::string& url);

class Open_url : public Component {
 public:
  static constexpr std::string_view kType = "Open_url";
  std::string url;
  // Shown for a moment when the address cannot be opened, so the tap does not pass in
  // silence; a scene may leave it out.
  SceneObject* failed = nullptr;
  void Fields(FieldVisitor& f) override {
    f.Field("url", url);
    f.Optional("failed", failed);
  }
  void OnTap() override;

 private:
  Sequence sayFailed();
};

}  // namespace escape
