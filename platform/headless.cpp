/*
 * Records what the game asks of the device and the sound output, so that it can be inspected
 * afterwards. Links and pages must pass their check before they are noted.
 */
#include "platform/headless.h"

namespace escape {

bool HeadlessDevice::OpenUrl(const std::string& url) {
  if (!IsOpenableUrl(url)) return false;
  openedUrls.push_back(url);
  return true;
}

bool HeadlessDevice::OpenPage(const std::string&, const std::string& page) {
  if (!IsShippedPage(page)) return false;
  openedUrls.push_back("page:" + page);
  return true;
}

// Playing again on the same source overwrites its state but adds to `starts`.
void HeadlessAudio::Play(const void* source, const Sound& sound, float volume, bool loop) {
  State& s = sources_[source];
  s.sound = sound;
  s.volume = volume;
  s.loop = loop;
  s.playing = true;
  ++s.starts;
  played.push_back(sound.file);
}

bool HeadlessAudio::IsPlaying(const void* source) const {
  auto it = sources_.find(source);
  return it != sources_.end() && it->second.playing;
}

// Null for a source not heard of or released; a stopped one still has its state. The pointer is
// invalid after Release.
const HeadlessAudio::State* HeadlessAudio::StateOf(const void* source) const {
  auto it = sources_.find(source);
  return it == sources_.end() ? nullptr : &it->second;
}

int HeadlessAudio::PlayingCount() const {
  int n = 0;
  for (auto& [k, s] : sources_) n += s.playing;
  return n;
}

}  // namespace escape
