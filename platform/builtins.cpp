/*
 * Gives the built-in components their behaviour: text conversion, hit shapes, sound requests, dial
 * turns and linked visibility. Volume and loop settings are kept on the component and passed to
 * the engine's audio output when there is one, so the game also runs without sound. A timed
 * trigger only stores the turn, which Update then spends frame by frame, while linked visibility
 * is corrected in LateUpdate.
 */
#include "platform/builtins.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/engine.h"

namespace escape {

void Text::SetCharacter(int code) {
  // Letter dials only ever show ASCII letters; anything else shows nothing.
  text = (code > 0 && code < 128) ? std::string(1, static_cast<char>(code)) : std::string();
}

void Text::SetNumber(int value) { text = std::to_string(value); }

TextAlign Text::alignment() const {
  if (align == "left") return TextAlign::Left;
  if (align == "right") return TextAlign::Right;
  return TextAlign::Center;
}

bool Canvas::InView(Vec2 camera) const {
  // Views sit whole units apart; a hundredth absorbs the sums of float camera moves.
  return !pinned || (std::abs(camera.x - view.x) < 0.01f && std::abs(camera.y - view.y) < 0.01f);
}

void Camera::MoveBy(float dx, float dy) {
  object().position.x += dx;
  object().position.y += dy;
}

bool BoxCollider2D::Contains(Vec2 local) const {
  // Both sides must be positive to count: a size of 3 x 0 on a 2 x 2 object gives the 2 x 2 box.
  Vec2 s = (size.x > 0 && size.y > 0) ? size : object().size;
  return std::abs(local.x - offset.x) <= s.x / 2 && std::abs(local.y - offset.y) <= s.y / 2;
}

bool CircleCollider2D::Contains(Vec2 local) const {
  float r = radius > 0 ? radius : std::min(object().size.x, object().size.y) / 2;
  float dx = local.x - offset.x, dy = local.y - offset.y;
  return dx * dx + dy * dy <= r * r;
}

AudioSource::~AudioSource() {
  // Without an object, engine() would dereference null.
  if (!attached()) return;
  if (auto* out = engine().audio()) out->Release(this);
}

void AudioSource::Play() {
  auto* out = engine().audio();
  if (clip.empty()) {
    if (out) out->Stop(this);
    return;
  }
  if (playCount < std::numeric_limits<int>::max()) ++playCount;  // a long soak must not overflow it
  if (out) out->Play(this, clip, volume, loop);
}

void AudioSource::Stop() {
  if (auto* out = engine().audio()) out->Stop(this);
}

void AudioSource::SetVolume(float v) {
  volume = v;
  if (auto* out = engine().audio()) out->SetVolume(this, v);
}

void AudioSource::SetLoop(bool l) {
  loop = l;
  if (auto* out = engine().audio()) out->SetLoop(this, l);
}

bool AudioSource::isPlaying() const {
  auto* out = engine().audio();
  return out && out->IsPlaying(this);
}

void Animator::SetTrigger(const std::string& name) {
  fired.push_back(name);
  float degrees = 0, seconds = 0;
  if (!trigger1.empty() && name == trigger1) {
    degrees = degrees1;
    seconds = seconds1;
  } else if (!trigger2.empty() && name == trigger2) {
    degrees = degrees2;
    seconds = seconds2;
  } else {
    return;
  }
  // Turns at once, which also keeps a zero duration out of the division below.
  if (seconds <= 0) {
    object().rotation += degrees;
    return;
  }
  turnLeft_ += degrees;
  turnPerSecond_ = degrees / seconds;
}

void Animator::Update() {
  if (turnLeft_ == 0) return;
  float step = turnPerSecond_ * static_cast<float>(engine().frameDelta());
  // The last step is cut to what remains, so turnLeft_ lands on exactly zero, the value that ends
  // the turn here and in Animating(): with 2 degrees left, a step of 3 becomes 2.
  if (std::abs(step) >= std::abs(turnLeft_)) step = turnLeft_;
  object().rotation += step;
  turnLeft_ -= step;
}

void ShowWith::LateUpdate() {
  if (!target || target->destroyed()) return;
  // A null source counts as not shown, so with whileGone the target appears.
  bool sourceShown = source && !source->destroyed() && source->IsShown();
  if (sourceShown && !(whileTint == kAnyTint)) {
    const Color* tint = nullptr;
    if (auto* s = source->Find<Sprite>()) tint = &s->tint;
    else if (auto* i = source->Find<UIImage>()) tint = &i->tint;
    // With neither a sprite nor an image there is no tint to match, and the source counts as
    // hidden.
    sourceShown = tint && *tint == whileTint;
  }
  bool shown = whileGone ? !sourceShown : sourceShown;
  if (target->shownSelf() != shown) target->SetShown(shown);
}

}  // namespace escape
