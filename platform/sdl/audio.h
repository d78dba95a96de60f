#pragma once
// The engine's AudioOutput on SDL_mixer. Each audio source has a mixer channel of its
// own and plays one sound at a time on it, so a new sound on a source cuts the old one
// and sources never steal each other's channels. Short sounds are read once and kept,
// at their own size: the mixer runs at the effects' rate, in mono, as they are made.
//
// Long sounds (music) are streamed from their file instead, which costs a few kilobytes
// where the decoded whole would cost megabytes. SDL_mixer streams one at a time, so a
// source that starts one takes the stream from any other source. A stream starts at the
// next Update, once a frame, so that opening and decoding it stays off the path to the
// first frame on screen.
//
// Without a sound device (a build machine, a muted server) the game goes on in silence:
// the first failure is reported once on standard error and every call is then a no-op.

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/services.h"

struct Mix_Chunk;

namespace escape::sdl {

class SdlAudio : public AudioOutput {
 public:
  // `driver` names an SDL audio driver ("dummy", "disk", ...); empty lets SDL choose.
  explicit SdlAudio(std::string soundFolder, const std::string& driver = "");
  ~SdlAudio() override;
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;

  void Play(const void* source, const Sound& sound, float volume, bool loop) override;
  void Stop(const void* source) override;
  void SetVolume(const void* source, float volume) override;
  void SetLoop(const void* source, bool loop) override;
  bool IsPlaying(const void* source) const override;
  void Release(const void* source) override;

  // Once a frame: starts a stream asked for since, and a source told to loop while it
  // played a sound once picks the loop up when that sound ends.
  void Update();
  // Whether Update has a loop still to pick up.
  bool loopsPending() const;

  bool silent() const { return silent_; }
  int channelCount() const { return static_cast<int>(channels_.size()); }
  size_t loadedSounds() const { return sounds_.size(); }
  // Whether the sound is streamed from its file rather than held decoded; false until
  // it has been played.
  bool Streamed(const std::string& file) const;

  // Sounds at least this long are streamed.
  static constexpr double kStreamSeconds = 5.0;

 private:
  struct Loaded;  // a short sound decoded, or a long one opened for streaming
  struct Channel {
    int index = -1;
    Loaded* sound = nullptr;
    int volume = 128;  // of the mixer's 0..128
    bool loop = false;
    bool playingLooped = false;  // started with endless repeats
    bool loopWhenDone = false;
    bool streamPending = false;  // a stream to start at the next Update
    std::uint64_t startedMs = 0;
  };
  Channel& ChannelOf(const void* source);
  Loaded* Load(const std::string& file);
  int ChunkMilliseconds(const Mix_Chunk* chunk) const;
  bool OwnsStream(const void* source) const { return source && source == streamOwner_; }
  void HaltStream();

  std::string soundFolder_;
  bool silent_ = true;
  bool subsystemStarted_ = false;
  std::map<const void*, Channel> channels_;
  std::vector<int> freeChannels_;
  int allocated_ = 0;
  std::map<std::string, std::unique_ptr<Loaded>> sounds_;
  std::set<std::string> unreadable_;
  const void* streamOwner_ = nullptr;
};

}  // namespace escape::sdl
