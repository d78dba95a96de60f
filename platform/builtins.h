#pragma once
// The engine's own components: what the game draws, what takes taps, the camera, sound
// sources and animators. Scene data places them like any game component.

#include <string>
#include <vector>

#include "platform/component.h"

namespace escape {

// A picture in the world, seen through the camera. Without a picture it is a tinted box.
class Sprite : public Component {
 public:
  static constexpr std::string_view kType = "Sprite";
  Picture picture;
  Color tint;
  int sortingOrder = 0;
  void Fields(FieldVisitor& f) override {
    f.Optional("picture", picture);
    f.Optional("tint", tint);
    f.Optional("sortingOrder", sortingOrder);
  }
};

// A picture on a UI canvas. `takesTaps` decides whether it can be hit at all; one that takes
// taps but has no reaction still shields whatever lies below it.
class UIImage : public Component {
 public:
  static constexpr std::string_view kType = "UIImage";
  Picture picture;
  Color tint;
  bool takesTaps = true;
  void Fields(FieldVisitor& f) override {
    f.Optional("picture", picture);
    f.Optional("tint", tint);
    f.Optional("takesTaps", takesTaps);
  }
};

enum class TextAlign { Left, Center, Right };

// A line (or lines) of text on a canvas, drawn in the object's rectangle.
class Text : public Component {
 public:
  static constexpr std::string_view kType = "Text";
  std::string text;
  float fontSize = 48;  // reference pixels
  Color color{0, 0, 0, 1};
  std::string align = "center";
  void Fields(FieldVisitor& f) override {
    f.Optional("text", text);
    f.Optional("fontSize", fontSize);
    f.Optional("color", color);
    f.Optional("align", align);
  }
  void SetText(std::string value) { text = std::move(value); }
  void SetCharacter(int code);  // the single character whose code is `code`
  void SetNumber(int value);    // decimal
  TextAlign alignment() const;
};

// Everything below a canvas is UI: laid out in reference pixels (1920 x 1080, origin at
// the centre, y up) inside the camera's viewport, drawn over the world.
class Canvas : public Component {
 public:
  static constexpr std::string_view kType = "Canvas";
  static constexpr float kReferenceWidth = 1920;
  static constexpr float kReferenceHeight = 1080;
  int sortOrder = 0;
  bool takesTaps = true;  // off: nothing on this canvas takes taps
  // A canvas that belongs to one view of the room (a keypad's digits, a screen's letters):
  // drawn and tapped only while the camera looks at `view`, the centre of that view.
  bool pinned = false;
  Vec2 view{0, 0};
  void Fields(FieldVisitor& f) override {
    f.Optional("sortOrder", sortOrder);
    f.Optional("takesTaps", takesTaps);
    f.Optional("pinned", pinned);
    f.Optional("view", view);
  }
  // Whether the canvas is to be seen with the camera centred at `camera`.
  bool InView(Vec2 camera) const;
};

// The scene's camera: its object's position is the centre of the view; it shows
// 2 * halfHeight units vertically inside `viewport` (fractions of the screen, from the
// top-left corner).
class Camera : public Component {
 public:
  static constexpr std::string_view kType = "Camera";
  float halfHeight = 5;
  Rect viewport{0, 0, 1, 1};
  void Fields(FieldVisitor& f) override { f.Optional("halfHeight", halfHeight); }
  void MoveBy(float dx, float dy);
};

// What the back key (Esc, a phone's back button) presses: of the shown objects carrying
// one, the one of the highest `order` (the latest in tree order among equals) gets the
// press as if tapped. A panel's close button outranks the button under the panel, so the
// key closes the top panel first.
class BackButton : public Component {
 public:
  static constexpr std::string_view kType = "BackButton";
  int order = 0;
  void Fields(FieldVisitor& f) override { f.Optional("order", order); }
};

// Makes a world object tappable over a box (in the object's own frame). A zero size means
// the object's size.
class BoxCollider2D : public Component {
 public:
  static constexpr std::string_view kType = "BoxCollider2D";
  Vec2 size{0, 0};
  Vec2 offset{0, 0};
  void Fields(FieldVisitor& f) override {
    f.Optional("size", size);
    f.Optional("offset", offset);
    f.Optional("enabled", enabled);
  }
  bool Contains(Vec2 local) const;
};

class CircleCollider2D : public Component {
 public:
  static constexpr std::string_view kType = "CircleCollider2D";
  float radius = 0;  // 0: half the smaller side of the object
  Vec2 offset{0, 0};
  void Fields(FieldVisitor& f) override {
    f.Optional("radius", radius);
    f.Optional("offset", offset);
    f.Optional("enabled", enabled);
  }
  bool Contains(Vec2 local) const;
};

// One sound at a time, with a volume and a loop setting. Starting a new sound replaces
// the one playing. The state is plain data so tests can read what the game asked for.
class AudioSource : public Component {
 public:
  static constexpr std::string_view kType = "AudioSource";
  ~AudioSource() override;
  Sound clip;
  float volume = 1;
  bool loop = false;
  void Fields(FieldVisitor& f) override {
    f.Optional("clip", clip);
    f.Optional("volume", volume);
    f.Optional("loop", loop);
  }
  void Play();  // plays `clip` from the start; with no clip the source falls silent
  void Stop();
  void SetVolume(float v);
  void SetLoop(bool l);
  bool isPlaying() const;
  int playCount = 0;  // how many times Play started a sound
};

// Scene data's way of keeping views in agreement: `target` is shown exactly while `source`
// is, so the room view shows what a close view has opened (the lit radio, the open
// painting) without the puzzle that opened it knowing of the room view. With `whileGone`
// the target shows instead once the source is hidden or destroyed (a pick-up taken, a
// button that retired). With `whileTint` the target shows while the source is shown and
// its sprite or UI image has that tint: the mark drawn over a lamp for each of its colours,
// so a colour is more than a colour. It lives on an object that stays shown, and follows at
// the end of every frame.
class ShowWith : public Component {
 public:
  static constexpr std::string_view kType = "ShowWith";
  static constexpr Color kAnyTint{-1, -1, -1, -1};
  SceneObject* source = nullptr;
  SceneObject* target = nullptr;
  bool whileGone = false;
  Color whileTint = kAnyTint;
  void Fields(FieldVisitor& f) override {
    f.Field("source", source);
    f.Field("target", target);
    f.Optional("whileGone", whileGone);
    f.Optional("whileTint", whileTint);
  }
  void LateUpdate() override;
};

// Named triggers that play short rotations of the object (a dial turning).
class Animator : public Component {
 public:
  static constexpr std::string_view kType = "Animator";
  std::string trigger1, trigger2;
  float degrees1 = 0, degrees2 = 0;
  float seconds1 = 0.5f, seconds2 = 0.5f;
  void Fields(FieldVisitor& f) override {
    f.Optional("trigger1", trigger1);
    f.Optional("degrees1", degrees1);
    f.Optional("seconds1", seconds1);
    f.Optional("trigger2", trigger2);
    f.Optional("degrees2", degrees2);
    f.Optional("seconds2", seconds2);
  }
  void SetTrigger(const std::string& name);
  void Update() override;
  bool Animating() const override { return turnLeft_ != 0; }
  std::vector<std::string> fired;  // every trigger set, in order

 private:
  float turnLeft_ = 0;       // degrees still to turn
  float turnPerSecond_ = 0;
};

}  // namespace escape
