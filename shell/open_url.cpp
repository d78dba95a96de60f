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
  if (address.empty()) return;
  if (auto* device = engine().device()) device->OpenUrl(address);
}

}  // namespace escape
