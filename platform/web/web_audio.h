#pragma once
// The engine's AudioOutput on Web Audio, played by the page. Browsers keep sound off
// until the player first touches the page, so the page unlocks it on the first tap and
// then starts the loops asked for meanwhile; effects asked for before that are dropped,
// as they belong to a moment that has passed. A sound is fetched and decoded the first
// time it plays, and kept.
//
// Whether a source plays is known here, at once, as the engine asks it between frames;
// the page reports when a sound that does not loop has ended.

#include <map>
#include <string>

#include "platform/services.h"

namespace escape::web {

class WebAudio : public AudioOutput {
 public:
  explicit WebAudio(std::string soundFolder) : soundFolder_(std::move(soundFolder)) {}
  void Play(const void* source, const Sound& sound, float volume, bool loop) override;
  void Stop(const void* source) override;
  void SetVolume(const void* source, float volume) override;
  void SetLoop(const void* source, bool loop) override;
  bool IsPlaying(const void* source) const override;
  void Release(const void* source) override;

  // The page's word that the sound it was told to play as `token` ended.
  void Ended(int token);

 private:
  struct Channel {
    int id = 0;
    int token = 0;  // of the sound playing, so that a late end of the one before is ignored
    bool playing = false;
    bool loop = false;
  };
  Channel& ChannelOf(const void* source);
  std::string soundFolder_;
  std::map<const void*, Channel> channels_;
  int nextId_ = 1;
  int nextToken_ = 1;
};

}  // namespace escape::web
