#include "platform/house_banner.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/builtins.h"

namespace escape {

void HouseBanner::ShowBanner(const BannerRequest& request) {
  // A later request (the next scene's) loads the same unit again: one banner, never two.
  adUnitId_ = request.adUnitId;
  shown_ = true;
}

int HouseBanner::HeightFor(int width, int height) {
  int preferred = std::clamp(static_cast<int>(std::lround(std::min(width, height) * 0.125)), 50, 90);
  return std::max(1, std::min(preferred, static_cast<int>(height * 0.15)));
}

Rect HouseBanner::Area(int width, int height) const {
  if (!shown_) return {};
  return Rect{0, 0, static_cast<float>(width), static_cast<float>(HeightFor(width, height))};
}

void HouseBanner::Draw(Renderer& r, int width, int height) const {
  if (!shown_) return;
  Rect area = Area(width, height);
  float h = area.h, pad = std::round(h * 0.14f);
  const Color night{0.11f, 0.15f, 0.25f, 1}, amber{0.96f, 0.72f, 0.26f, 1}, wood{0.55f, 0.33f, 0.18f, 1};
  r.DrawImage({}, area, 0, night);
  r.DrawImage({}, Rect{0, h - std::max(1.0f, h * 0.04f), area.w, std::max(1.0f, h * 0.04f)}, 0, amber);

  // A door left ajar, the game's own sign.
  float doorH = h - 2 * pad, doorW = std::round(doorH * 0.62f);
  Rect frame{pad, pad, doorW, doorH};
  r.DrawImage({}, frame, 0, amber);
  r.DrawImage({}, Rect{frame.x + doorW * 0.12f, frame.y + doorH * 0.08f, doorW * 0.76f, doorH * 0.92f}, 0,
              Color{0.98f, 0.93f, 0.75f, 1});
  r.DrawImage({}, Rect{frame.x + doorW * 0.12f, frame.y + doorH * 0.08f, doorW * 0.52f, doorH * 0.92f}, 0, wood);
  r.DrawImage({}, Rect{frame.x + doorW * 0.5f, frame.y + doorH * 0.5f, doorW * 0.1f, doorW * 0.1f}, 0, amber);

  // Ads say that they are ads; the house banner does the same.
  float badgeW = std::round(h * 0.56f), badgeH = std::round(h * 0.3f);
  Rect badge{area.w - pad - badgeW, pad, badgeW, badgeH};
  r.DrawImage({}, badge, 0, amber);
  r.DrawText("Ad", badge, badgeH * 0.8f, night, TextAlign::Center, 0);

  bool japanese = device_.SystemLanguage() == "ja";
  float textX = frame.x + doorW + pad * 1.5f, textW = std::max(1.0f, badge.x - pad - textX);
  float lineH = (h - 2 * pad) / 2;
  r.DrawText(japanese ? "脱出ゲーム " + gameName_ : gameName_, Rect{textX, pad, textW, lineH}, lineH * 0.95f,
             Color{1, 1, 1, 1}, TextAlign::Left, 0);
  // What the game is, and nothing it is not: as many rooms as it has, none promised to come.
  std::string rooms = std::to_string(rooms_);
  r.DrawText(japanese ? rooms + "つの部屋からの脱出ゲーム" : "An escape game in " + rooms + " rooms",
             Rect{textX, pad + lineH, textW, lineH},
             lineH * 0.75f, Color{0.72f, 0.83f, 1, 1}, TextAlign::Left, 0);
}

}  // namespace escape
