#pragma once
// The no-window back end: a screen of a given size, a language, sound sources that only
// keep their state, links and banners that are noted instead of shown. Tests and the
// engine's own script runs use it; nothing here touches a window or a sound card.

#include <map>
#include <string>
#include <vector>

#include "platform/services.h"

namespace escape {

class HeadlessDevice : public DeviceServices {
 public:
  HeadlessDevice(int width = 1280, int height = 720, std::string language = "en",
                 std::string dataFolder = "./")
      : width_(width), height_(height), language_(std::move(language)), dataFolder_(std::move(dataFolder)) {}
  int ScreenWidth() const override { return width_; }
  int ScreenHeight() const override { return height_; }
  std::string SystemLanguage() const override { return language_; }
  bool OpenUrl(const std::string& url) override;
  bool OpenPage(const std::string& assetRoot, const std::string& page) override;
  void Quit() override { quit_ = true; }
  bool quitRequested() const override { return quit_; }
  std::string DataFolder() const override { return dataFolder_; }

  void SetScreen(int w, int h) {
    width_ = w;
    height_ = h;
  }
  void SetLanguage(std::string l) { language_ = std::move(l); }
  std::vector<std::string> openedUrls;  // addresses the game asked to open and that passed,
                                        // and shipped pages as "page:<path>"

 private:
  int width_, height_;
  std::string language_;
  std::string dataFolder_;
  bool quit_ = false;
};

class HeadlessAudio : public AudioOutput {
 public:
  struct State {
    Sound sound;
    float volume = 1;
    bool loop = false;
    bool playing = false;
    int starts = 0;
  };
  void Play(const void* source, const Sound& sound, float volume, bool loop) override;
  void Stop(const void* source) override { sources_[source].playing = false; }
  void SetVolume(const void* source, float volume) override { sources_[source].volume = volume; }
  void SetLoop(const void* source, bool loop) override { sources_[source].loop = loop; }
  bool IsPlaying(const void* source) const override;
  void Release(const void* source) override { sources_.erase(source); }

  const State* StateOf(const void* source) const;
  // Every sound started, in order, on any source.
  std::vector<std::string> played;
  // How many sources are playing right now.
  int PlayingCount() const;

 private:
  std::map<const void*, State> sources_;
};

class HeadlessBanner : public BannerService {
 public:
  void ShowBanner(const BannerRequest& request) override { requests.push_back(request); }
  std::vector<BannerRequest> requests;
};

}  // namespace escape
