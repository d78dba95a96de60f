/*
 * Turns a tap into an opened page: the field is resolved to an address, which then goes to the
 * device either as a shipped page or as a URL.
 */
#include "shell/open_url.h"

#include "platform/engine.h"

namespace escape {

namespace {
constexpr std::string_view kSettingPrefix = "setting:";
}

std::string ResolveUrl(const Settings& settings, const std::string& url) {
  if (url.rfind(kSettingPrefix, 0) == 0) return settings.Get(url.substr(kSettingPrefix.size()));
  return url;
}

void Open_url::OnTap() {
  std::string address = ResolveUrl(engine().settings(), url);
  auto* device = engine().device();
  bool opened = false;
  if (device && IsShippedPage(address))
    opened = device->OpenPage(engine().assetRoot(), address);
  else if (device && !address.empty())
    opened = device->OpenUrl(address);
  // With no device `opened` stays false too, so `failed` shows for two seconds.
  if (!opened && failed) StartSequence(sayFailed());
}

Sequence Open_url::sayFailed() {
  Show(failed);
  co_await Wait(2.0);
  Hide(failed);
}

}  // namespace escape
