#include "platform/sdl/audio.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cmath>
#include <iostream>
#include <utility>

#include "platform/sdl/sdl_handles.h"

namespace escape::sdl {

namespace {
// What the effects are made at (tools/make_sounds.py). Mixing at their own rate and
// channel count keeps every decoded effect at its file's size; SDL converts the mix to
// whatever the device wants, a buffer at a time.
constexpr int kMixRate = 44100;
constexpr int kMixChannels = 1;

// The sound libraries under SDL (ALSA above all) write their own complaints straight to
// standard error while a device is looked for; a machine without sound should get one
// line from the game, not a screenful from them. What SDL itself has to say comes back
// through SDL_GetError.
class QuietStandardError {
 public:
  QuietStandardError() {
    std::fflush(stderr);
    saved_ = dup(STDERR_FILENO);
    int null = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (saved_ >= 0 && null >= 0) dup2(null, STDERR_FILENO);
    if (null >= 0) close(null);
  }
  ~QuietStandardError() {
    std::fflush(stderr);
    if (saved_ >= 0) {
      dup2(saved_, STDERR_FILENO);
      close(saved_);
    }
  }
  QuietStandardError(const QuietStandardError&) = delete;
  QuietStandardError& operator=(const QuietStandardError&) = delete;

 private:
  int saved_ = -1;
};
}  // namespace

struct SdlAudio::Loaded {
  ChunkPtr chunk;              // a short sound, decoded
  Mix_Music* music = nullptr;  // a long one, read from `stream` as it plays
  SDL_RWops* stream = nullptr;
  Loaded() = default;
  Loaded(const Loaded&) = delete;
  Loaded& operator=(const Loaded&) = delete;
  ~Loaded();
};

SdlAudio::Loaded::~Loaded() {
  if (music) Mix_FreeMusic(music);
  if (stream) SDL_RWclose(stream);
}

SdlAudio::SdlAudio(std::string soundFolder, const std::string& driver) : soundFolder_(std::move(soundFolder)) {
  if (driver.empty())
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);
  else
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver.c_str(), SDL_HINT_OVERRIDE);
  std::string why;
  {
    QuietStandardError quiet;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
      why = SDL_GetError();
    } else {
      subsystemStarted_ = true;
      if (Mix_OpenAudioDevice(kMixRate, AUDIO_S16SYS, kMixChannels, 1024, nullptr, 0) != 0)
        why = Mix_GetError();
      else
        silent_ = false;
    }
  }
  if (silent_)
    std::cerr << "escape: no sound device (" << (why.empty() ? "none found" : why) << "); playing silently\n";
}

SdlAudio::~SdlAudio() {
  if (!silent_) {
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    sounds_.clear();
    Mix_CloseAudio();
  }
  if (subsystemStarted_) {
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
}

SdlAudio::Channel& SdlAudio::ChannelOf(const void* source) {
  auto it = channels_.find(source);
  if (it != channels_.end()) return it->second;
  Channel c;
  if (!freeChannels_.empty()) {
    c.index = freeChannels_.back();
    freeChannels_.pop_back();
  } else {
    c.index = allocated_++;
    Mix_AllocateChannels(allocated_);
  }
  return channels_.emplace(source, c).first->second;
}

SdlAudio::Loaded* SdlAudio::Load(const std::string& file) {
  if (auto it = sounds_.find(file); it != sounds_.end()) return it->second.get();
  if (unreadable_.count(file)) return nullptr;
  // The file is closed here rather than by SDL_mixer, which leaves it open when it cannot
  // make out the format.
  auto loaded = std::make_unique<Loaded>();
  SDL_RWops* rw = SDL_RWFromFile((soundFolder_ + "/" + file).c_str(), "rb");
  if (rw) {
    // Opening as music reads only the header, which tells the length.
    loaded->music = Mix_LoadMUSType_RW(rw, MUS_NONE, SDL_FALSE);
    if (loaded->music && Mix_MusicDuration(loaded->music) >= kStreamSeconds) {
      loaded->stream = rw;
    } else {
      if (loaded->music) Mix_FreeMusic(std::exchange(loaded->music, nullptr));
      if (SDL_RWseek(rw, 0, RW_SEEK_SET) == 0) loaded->chunk.reset(Mix_LoadWAV_RW(rw, 0));
      SDL_RWclose(rw);
    }
  }
  if (!loaded->music && !loaded->chunk) {
    std::cerr << "escape: sound " << file << " cannot be played: " << Mix_GetError() << "\n";
    unreadable_.insert(file);
    return nullptr;
  }
  return (sounds_[file] = std::move(loaded)).get();
}

bool SdlAudio::Streamed(const std::string& file) const {
  auto it = sounds_.find(file);
  return it != sounds_.end() && it->second->music;
}

int SdlAudio::ChunkMilliseconds(const Mix_Chunk* chunk) const {
  int frequency = 0, channels = 0;
  Uint16 format = 0;
  if (!Mix_QuerySpec(&frequency, &format, &channels) || frequency <= 0 || channels <= 0) return 0;
  long bytesPerSecond = static_cast<long>(frequency) * channels * (SDL_AUDIO_BITSIZE(format) / 8);
  return bytesPerSecond > 0 ? static_cast<int>(1000L * chunk->alen / bytesPerSecond) : 0;
}

void SdlAudio::HaltStream() {
  if (!streamOwner_) return;
  Mix_HaltMusic();
  if (auto it = channels_.find(streamOwner_); it != channels_.end()) {
    it->second.streamPending = false;
    it->second.loopWhenDone = false;
  }
  streamOwner_ = nullptr;
}

void SdlAudio::Play(const void* source, const Sound& sound, float volume, bool loop) {
  if (silent_) return;
  Channel& c = ChannelOf(source);
  c.loop = loop;
  c.loopWhenDone = false;
  Mix_HaltChannel(c.index);
  if (OwnsStream(source)) HaltStream();
  c.sound = sound.empty() ? nullptr : Load(sound.file);
  if (!c.sound) return;
  SetVolume(source, volume);
  c.playingLooped = loop;
  if (c.sound->music) {
    HaltStream();
    streamOwner_ = source;
    c.streamPending = true;
    return;
  }
  c.startedMs = SDL_GetTicks64();
  Mix_PlayChannel(c.index, c.sound->chunk.get(), loop ? -1 : 0);
}

void SdlAudio::Stop(const void* source) {
  if (silent_) return;
  auto it = channels_.find(source);
  if (it == channels_.end()) return;
  it->second.loopWhenDone = false;
  if (OwnsStream(source)) HaltStream();
  Mix_HaltChannel(it->second.index);
}

void SdlAudio::SetVolume(const void* source, float volume) {
  if (silent_) return;
  Channel& c = ChannelOf(source);
  c.volume = static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
  Mix_Volume(c.index, c.volume);
  if (OwnsStream(source)) Mix_VolumeMusic(c.volume);
}

void SdlAudio::SetLoop(const void* source, bool loop) {
  if (silent_) return;
  Channel& c = ChannelOf(source);
  c.loop = loop;
  if (!c.sound) return;
  if (c.sound->music) {
    if (!OwnsStream(source) || c.playingLooped == loop) return;
    c.playingLooped = loop;
    // A stream's repeats are fixed when it starts, so it starts again where it stands.
    if (!c.streamPending && Mix_PlayingMusic()) {
      double at = Mix_GetMusicPosition(c.sound->music);
      Mix_FadeInMusicPos(c.sound->music, loop ? -1 : 0, 0, at > 0 ? at : 0);
    }
    return;
  }
  if (!Mix_Playing(c.index)) return;
  // SDL_mixer fixes the repeats when a sound starts, so a change while it plays takes
  // effect where the current pass ends, as the loop setting of a playing source should.
  if (!loop && c.playingLooped) {
    int length = ChunkMilliseconds(c.sound->chunk.get());
    if (length > 0) {
      auto elapsed = static_cast<int>((SDL_GetTicks64() - c.startedMs) % static_cast<Uint64>(length));
      Mix_ExpireChannel(c.index, std::max(1, length - elapsed));
    }
    c.playingLooped = false;
  } else if (loop && !c.playingLooped) {
    c.loopWhenDone = true;
  }
}

void SdlAudio::Update() {
  if (silent_) return;
  if (auto it = channels_.find(streamOwner_); it != channels_.end() && it->second.streamPending) {
    Channel& c = it->second;
    c.streamPending = false;
    Mix_VolumeMusic(c.volume);
    if (Mix_PlayMusic(c.sound->music, c.playingLooped ? -1 : 0) != 0) streamOwner_ = nullptr;
  }
  for (auto& [source, c] : channels_) {
    if (!c.loopWhenDone || Mix_Playing(c.index)) continue;
    c.loopWhenDone = false;
    c.playingLooped = true;
    c.startedMs = SDL_GetTicks64();
    Mix_PlayChannel(c.index, c.sound->chunk.get(), -1);
  }
}

bool SdlAudio::loopsPending() const {
  if (silent_) return false;
  for (auto& [source, c] : channels_)
    if (c.loopWhenDone) return true;
  return false;
}

bool SdlAudio::IsPlaying(const void* source) const {
  if (silent_) return false;
  auto it = channels_.find(source);
  if (it == channels_.end()) return false;
  if (OwnsStream(source)) return it->second.streamPending || Mix_PlayingMusic() != 0;
  return Mix_Playing(it->second.index) != 0;
}

void SdlAudio::Release(const void* source) {
  if (silent_) return;
  auto it = channels_.find(source);
  if (it == channels_.end()) return;
  if (OwnsStream(source)) HaltStream();
  Mix_HaltChannel(it->second.index);
  Mix_Volume(it->second.index, MIX_MAX_VOLUME);
  freeChannels_.push_back(it->second.index);
  channels_.erase(it);
}

}  // namespace escape::sdl
