#pragma once
// What a back end offers the engine: drawing, sound output, device services and the
// banner service. The desktop back end (platform/sdl/) implements them on SDL2; the
// no-window back end (headless.h) implements them for tests and scripts.

#include <string>

#include "platform/types.h"

namespace escape {

enum class TextAlign;

// Draws one frame. Rectangles are in window pixels, top-left origin; rotation is in
// degrees counter-clockwise about the rectangle's centre; tints multiply colour and alpha.
class Renderer {
 public:
  virtual ~Renderer() = default;
  virtual void BeginFrame(int width, int height) = 0;  // clears to black
  virtual void SetClip(const Rect* pixels) = 0;       // null: no clip
  // An empty picture draws a box filled with the tint.
  virtual void DrawImage(const Picture& picture, const Rect& dst, float rotation,
                         const Color& tint) = 0;
  virtual void DrawText(const std::string& utf8, const Rect& box, float pixelSize,
                        const Color& color, TextAlign align, float rotation) = 0;
  virtual void EndFrame() = 0;
};

// Plays sounds, one at a time per source. `source` identifies an AudioSource.
class AudioOutput {
 public:
  virtual ~AudioOutput() = default;
  virtual void Play(const void* source, const Sound& sound, float volume, bool loop) = 0;
  virtual void Stop(const void* source) = 0;
  virtual void SetVolume(const void* source, float volume) = 0;
  virtual void SetLoop(const void* source, bool loop) = 0;
  virtual bool IsPlaying(const void* source) const = 0;
  virtual void Release(const void* source) = 0;  // the source is gone
};

// Which files under the assets folder a back end can deliver, for the scene checks, when
// they are not files on this machine (the browser fetches them from the server).
class AssetCatalog {
 public:
  virtual ~AssetCatalog() = default;
  // `relative` as "art/ui/ripple.svg".
  virtual bool Has(const std::string& relative) const = 0;
};

class DeviceServices {
 public:
  virtual ~DeviceServices() = default;
  virtual int ScreenWidth() const = 0;
  virtual int ScreenHeight() const = 0;
  // Two-letter language code of the device ("ja", "en", ...).
  virtual std::string SystemLanguage() const = 0;
  // Opens a web page in the device's browser. Only http and https addresses are opened;
  // false when the address is refused or the browser could not be started.
  virtual bool OpenUrl(const std::string& url) = 0;
  // Opens a page shipped with the game in the device's browser: `page` is its path under
  // the assets folder `assetRoot` ("pages/privacy.html"), checked by IsShippedPage. The
  // desktop opens the installed copy; the browser build, the copy beside the game's page.
  virtual bool OpenPage(const std::string& assetRoot, const std::string& page) = 0;
  virtual void Quit() = 0;
  virtual bool quitRequested() const = 0;
  // Per-user folder for saved progress, ending in a path separator.
  virtual std::string DataFolder() const = 0;
};

enum class BannerSize { AdaptiveFullWidth };
enum class BannerPosition { Top };

// A default ad request: no targeting, no extras.
struct AdRequest {};

struct BannerRequest {
  std::string adUnitId;
  BannerSize size = BannerSize::AdaptiveFullWidth;
  BannerPosition position = BannerPosition::Top;
  AdRequest request;
};

// Shows a banner and owns it from then on: the game keeps no handle to it.
class BannerService {
 public:
  virtual ~BannerService() = default;
  virtual void ShowBanner(const BannerRequest& request) = 0;
  // The height in pixels of the strip the banner covers at the top of a screen of this
  // size: 0 while it covers nothing.
  virtual int CoveredHeight(int /*width*/, int /*height*/) const { return 0; }
};

// The two-letter code the game wants from a locale name such as "ja", "ja_JP" or
// "en-GB": lower case, "en" when there is none.
std::string LanguageCode(const std::string& locale);

// True for the addresses the game may hand to a browser: http:// or https:// with a host,
// and no control characters or spaces.
bool IsOpenableUrl(const std::string& url);

// True for a page the game ships: a relative path under pages/ of letters, digits, '-',
// '_' and '/', ending in ".html", with no "..".
bool IsShippedPage(const std::string& page);

}  // namespace escape
