/*
 * Walks the scene's trees depth first and feeds what it finds into one running hash. The order of
 * the walk is part of the result, so the same objects in another sibling order give another
 * number.
 */
#include "platform/screen_digest.h"

#include <cmath>

#include "platform/engine.h"
#include "platform/fnv_hash.h"

namespace escape {

namespace {

// Places to a thousandth of a unit (or of a reference pixel): what a player could tell apart.
std::int64_t Fixed(float v) { return std::llround(static_cast<double>(v) * 1000.0); }

void MixVec(Fnv1a& h, Vec2 v) {
  h.Mix(Fixed(v.x));
  h.Mix(Fixed(v.y));
}

void MixColor(Fnv1a& h, const Color& c) {
  for (float v : {c.r, c.g, c.b, c.a}) h.Mix(Fixed(v));
}

void MixObject(Fnv1a& h, const SceneObject& o) {
  h.Mix(o.name());
  bool text = o.Find<Text>() != nullptr;
  // An object with a Text gives 2 whether shown or not, a value apart from the 0 and 1 of the
  // others; its place and children still count.
  h.Mix(text ? std::uint8_t{2} : static_cast<std::uint8_t>(o.shownSelf()));
  h.Mix(o.destroyedItself());
  // Of a destroyed object only the name and these two marks count, nothing below it.
  if (o.destroyedItself()) return;
  MixVec(h, o.position);
  h.Mix(Fixed(o.rotation));
  MixVec(h, o.size);
  h.Mix(o.components().size());
  for (auto& c : o.components()) {
    h.Mix(c->type());
    h.Mix(c->enabled);
    if (auto* s = dynamic_cast<const Sprite*>(c.get())) {
      h.Mix(s->picture.file);
      MixColor(h, s->tint);
      h.Mix(s->sortingOrder);
    } else if (auto* i = dynamic_cast<const UIImage*>(c.get())) {
      h.Mix(i->picture.file);
      MixColor(h, i->tint);
      h.Mix(i->takesTaps);
    } else if (auto* canvas = dynamic_cast<const Canvas*>(c.get())) {
      h.Mix(canvas->takesTaps);
    }
  }
  // The count marks where the children end: without it, a child and a next sibling could hash
  // alike.
  h.Mix(o.children().size());
  for (auto& child : o.children()) MixObject(h, *child);
}

}  // namespace

std::uint64_t ScreenDigest(const Engine& engine) {
  Fnv1a h;
  h.Mix(engine.sceneName());
  for (auto& root : engine.roots())
    if (!root->keptAcrossLoads()) MixObject(h, *root);
  return h.value();
}

}  // namespace escape
