#pragma once
// The engine's AudioOutput on SDL_mixer. Each audio source has a mixer channel of its
// own and plays one sound at a time on it, so a new sound on a source cuts the old one
// and sources never steal each other's channels. Sounds are read once and kept.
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

  // Once a frame: a source told to loop while it played a sound once picks the loop up
  // when that sound ends.
  void Update();
  // Whether Update has a loop still to pick up.
  bool loopsPending() const;

  bool silent() const { return silent_; }
  int channelCount() const { return static_cast<int>(channels_.size()); }
  size_t loadedSounds() const { return chunks_.size(); }

 private:
  struct Channel {
    int index = -1;
    Mix_Chunk* chunk = nullptr;
    bool loop = false;
    bool playingLooped = false;  // started with endless repeats
    bool loopWhenDone = false;
    std::uint64_t startedMs = 0;
  };
  Channel& ChannelOf(const void* source);
  Mix_Chunk* Chunk(const std::string& file);
  int ChunkMilliseconds(const Mix_Chunk* chunk) const;

  std::string soundFolder_;
  bool silent_ = true;
  bool subsystemStarted_ = false;
  std::map<const void*, Channel> channels_;
  std::vector<int> freeChannels_;
  int allocated_ = 0;
  struct FreeChunk {
    void operator()(Mix_Chunk* chunk) const;
  };
  std::map<std::string, std::unique_ptr<Mix_Chunk, FreeChunk>> chunks_;
  std::set<std::string> unreadable_;
};

}  // namespace escape::sdl
