/*
 * Gives each source a number the page knows it by, and keeps here whether it plays. Play and Stop
 * change that state at once and then tell the page; the page's only say in it is Ended, matched by
 * token.
 */
#include "platform/web/web_audio.h"

#include <emscripten.h>

namespace escape::web {

namespace {

EM_JS(void, js_play, (int id, const char* url, float volume, int loop, int token),
      { Module.page.play(id, UTF8ToString(url), volume, !!loop, token); });
EM_JS(void, js_stop, (int id), { Module.page.stop(id); });
EM_JS(void, js_volume, (int id, float volume), { Module.page.volume(id, volume); });
EM_JS(void, js_loop, (int id, int loop), { Module.page.loop(id, !!loop); });

}  // namespace

WebAudio::Channel& WebAudio::ChannelOf(const void* source) {
  Channel& c = channels_[source];
  // Id 0 marks an entry the lookup has just created. A source released and seen again gets a new
  // id.
  if (c.id == 0) c.id = nextId_++;
  return c;
}

void WebAudio::Play(const void* source, const Sound& sound, float volume, bool loop) {
  Channel& c = ChannelOf(source);
  if (sound.empty()) {
    Stop(source);
    return;
  }
  // If token 5 is replaced by token 6, a late end for 5 matches no channel and the new sound still
  // counts as playing.
  c.token = nextToken_++;
  c.playing = true;
  c.loop = loop;
  js_play(c.id, (soundFolder_ + "/" + sound.file).c_str(), volume, loop, c.token);
}

void WebAudio::Stop(const void* source) {
  auto it = channels_.find(source);
  if (it == channels_.end()) return;
  it->second.playing = false;
  js_stop(it->second.id);
}

void WebAudio::SetVolume(const void* source, float volume) { js_volume(ChannelOf(source).id, volume); }

void WebAudio::SetLoop(const void* source, bool loop) {
  Channel& c = ChannelOf(source);
  c.loop = loop;
  js_loop(c.id, loop);
}

bool WebAudio::IsPlaying(const void* source) const {
  auto it = channels_.find(source);
  return it != channels_.end() && it->second.playing;
}

void WebAudio::Release(const void* source) {
  auto it = channels_.find(source);
  if (it == channels_.end()) return;
  // The page is told first, as the id is lost with the entry.
  js_stop(it->second.id);
  channels_.erase(it);
}

void WebAudio::Ended(int token) {
  // The loop flag is the current one, so a sound switched to looping by SetLoop after it started
  // ignores an end report.
  for (auto& [source, c] : channels_)
    if (c.token == token && !c.loop) c.playing = false;
}

}  // namespace escape::web
