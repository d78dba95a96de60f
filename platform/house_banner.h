#pragma once
// The banner service. No ad network can be reached from the game's builds, so in place
// of the ad it would load for the requested ad unit it shows a house banner of the game's
// own: a strip across the full width of the top of the screen. Like an adaptive banner,
// its height follows the screen. It takes no taps, so nothing under it is cut off from
// the player's fingers, and it is drawn over everything else.

#include <string>

#include "platform/services.h"

namespace escape {

class HouseBanner : public BannerService {
 public:
  // `gameName` is the name the banner advertises (the "game_name" setting), `rooms` how
  // many rooms the game has to play.
  HouseBanner(const DeviceServices& device, std::string gameName, int rooms)
      : device_(device), gameName_(std::move(gameName)), rooms_(rooms) {}

  void ShowBanner(const BannerRequest& request) override;
  bool shown() const { return shown_; }
  const std::string& adUnitId() const { return adUnitId_; }

  // 50 px on phone-sized screens, growing with the shorter side of the screen to 90 px,
  // and never more than 15 % of the screen's height.
  static int HeightFor(int width, int height);
  // Where it stands on a screen of this size; empty while no banner was asked for.
  Rect Area(int width, int height) const;
  int CoveredHeight(int width, int height) const override { return static_cast<int>(Area(width, height).h); }
  void Draw(Renderer& renderer, int width, int height) const;

 private:
  const DeviceServices& device_;
  std::string gameName_;
  int rooms_;
  bool shown_ = false;
  std::string adUnitId_;
};

}  // namespace escape
