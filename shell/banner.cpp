#include "shell/banner.h"

#include "platform/engine.h"

namespace escape {

void Show_banner::Start() {
  BannerService* service = engine().banner();
  std::string adUnit = engine().settings().Get(kAdUnitSetting);
  // A build without an ad unit (a settings file without one) shows no banner rather than
  // asking the service for an ad it cannot serve.
  if (!service || adUnit.empty()) return;
  BannerRequest request;
  request.adUnitId = adUnit;
  request.size = BannerSize::AdaptiveFullWidth;
  request.position = BannerPosition::Top;
  request.request = AdRequest{};
  service->ShowBanner(request);
}

}  // namespace escape
