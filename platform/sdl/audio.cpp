#include "platform/sdl/audio.h"

#include <algorithm>
#include <cmath>
#include <iostream>

#include "platform/sdl/sdl_handles.h"

namespace escape::sdl {

void SdlAudio::FreeChunk::operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }

SdlAudio::SdlAudio(std::string soundFolder, const std::string& driver) : soundFolder_(std::move(soundFolder)) {
  if (driver.empty())
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);
  else
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver.c_str(), SDL_HINT_OVERRIDE);
  std::string why;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    why = SDL_GetError();
  } else {
    subsystemStarted_ = true;
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0)
      why = Mix_GetError();
    else
      silent_ = false;
  }
  if (silent_)
    std::cerr << "escape: no sound device (" << (why.empty() ? "none found" : why) << "); playing silently\n";
}

SdlAudio::~SdlAudio() {
  if (!silent_) {
    Mix_HaltChannel(-1);
    chunks_.clear();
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

Mix_Chunk* SdlAudio::Chunk(const std::string& file) {
  if (auto it = chunks_.find(file); it != chunks_.end()) return it->second.get();
  if (unreadable_.count(file)) return nullptr;
  // The file is closed here rather than by SDL_mixer, which leaves it open when it cannot
  // make out the format.
  SDL_RWops* rw = SDL_RWFromFile((soundFolder_ + "/" + file).c_str(), "rb");
  std::unique_ptr<Mix_Chunk, FreeChunk> chunk(rw ? Mix_LoadWAV_RW(rw, 0) : nullptr);
  if (rw) SDL_RWclose(rw);
  if (!chunk) {
    std::cerr << "escape: sound " << file << " cannot be played: " << Mix_GetError() << "\n";
    unreadable_.insert(file);
    return nullptr;
  }
  return (chunks_[file] = std::move(chunk)).get();
}

int SdlAudio::ChunkMilliseconds(const Mix_Chunk* chunk) const {
  int frequency = 0, channels = 0;
  Uint16 format = 0;
  if (!Mix_QuerySpec(&frequency, &format, &channels) || frequency <= 0 || channels <= 0) return 0;
  long bytesPerSecond = static_cast<long>(frequency) * channels * (SDL_AUDIO_BITSIZE(format) / 8);
  return bytesPerSecond > 0 ? static_cast<int>(1000L * chunk->alen / bytesPerSecond) : 0;
}

void SdlAudio::Play(const void* source, const Sound& sound, float volume, bool loop) {
  if (silent_) return;
  Channel& c = ChannelOf(source);
  c.loop = loop;
  c.loopWhenDone = false;
  Mix_HaltChannel(c.index);
  c.chunk = sound.empty() ? nullptr : Chunk(sound.file);
  if (!c.chunk) return;
  SetVolume(source, volume);
  c.playingLooped = loop;
  c.startedMs = SDL_GetTicks64();
  Mix_PlayChannel(c.index, c.chunk, loop ? -1 : 0);
}

void SdlAudio::Stop(const void* source) {
  if (silent_) return;
  auto it = channels_.find(source);
  if (it == channels_.end()) return;
  it->second.loopWhenDone = false;
  Mix_HaltChannel(it->second.index);
}

void SdlAudio::SetVolume(const void* source, float volume) {
  if (silent_) return;
  int v = static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
  Mix_Volume(ChannelOf(source).index, v);
}

void SdlAudio::SetLoop(const void* source, bool loop) {
  if (silent_) return;
  Channel& c = ChannelOf(source);
  c.loop = loop;
  if (!Mix_Playing(c.index) || !c.chunk) return;
  // SDL_mixer fixes the repeats when a sound starts, so a change while it plays takes
  // effect where the current pass ends, as the loop setting of a playing source should.
  if (!loop && c.playingLooped) {
    int length = ChunkMilliseconds(c.chunk);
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
  for (auto& [source, c] : channels_) {
    if (!c.loopWhenDone || Mix_Playing(c.index)) continue;
    c.loopWhenDone = false;
    c.playingLooped = true;
    c.startedMs = SDL_GetTicks64();
    Mix_PlayChannel(c.index, c.chunk, -1);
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
  return it != channels_.end() && Mix_Playing(it->second.index) != 0;
}

void SdlAudio::Release(const void* source) {
  if (silent_) return;
  auto it = channels_.find(source);
  if (it == channels_.end()) return;
  Mix_HaltChannel(it->second.index);
  Mix_Volume(it->second.index, MIX_MAX_VOLUME);
  freeChannels_.push_back(it->second.index);
  channels_.erase(it);
}

}  // namespace escape::sdl
