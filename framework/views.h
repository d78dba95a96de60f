#pragma once
// Views and item close-ups. A room is a grid of views; arrows move the camera between
// them. The close-up hotspot shows the selected item large in the close-up panel and
// hides the arrows; the close button closes the panel and shows them again.

#include <map>
#include <string>
#include <vector>

#include "platform/builtins.h"

namespace escape {

// Moves the object carrying the camera (its position is the centre of the view).
void MoveCamera(SceneObject* maincamera, float dx, float dy);

// A camera move that a success makes after a wait, by an offset from the view the player
// stood on when it began (the puzzle's own), not from wherever the arrows have taken them
// since: a player who looked away meanwhile is brought to the success, never off the grid.
// Made where the success begins (inside the tap), used after the wait.
class CameraMoveFromHere {
 public:
  explicit CameraMoveFromHere(SceneObject* maincamera);
  void Move(float dx, float dy) const;

 private:
  SceneObject* camera_;
  Vec2 from_;
};

class Move : public Component {
 public:
  static constexpr std::string_view kType = "Move";
  SceneObject* maincamera = nullptr;
  float x = 0;
  float y = 0;
  void Fields(FieldVisitor& f) override {
    f.Field("maincamera", maincamera);
    f.Field("x", x);
    f.Field("y", y);
  }
  void OnTap() override { MoveCamera(maincamera, x, y); }
};

class Close_itemabout : public Component {
 public:
  static constexpr std::string_view kType = "Close_itemabout";
  SceneObject* canvas_itemabout = nullptr;
  SceneObject* move = nullptr;
  void Fields(FieldVisitor& f) override {
    f.Field("canvas_itemabout", canvas_itemabout);
    f.Field("move", move);
  }
  // Once the room is on its way out (an exit has begun) the arrows stay hidden.
  void OnTap() override;
};

// Marks a hotspot on a close-up that joins its picture with item `item` selected. Selecting
// that item while the picture is shown keeps the panel on it, so the join can be made;
// selecting any other item shows that item instead.
class JoinTakes : public Component {
 public:
  static constexpr std::string_view kType = "JoinTakes";
  int item = 0;
  void Fields(FieldVisitor& f) override { f.Field("item", item); }
};

// Two pictures shown side by side, `gap` apart across, when both show, and one alone in the
// middle: the panel never shows a single battery off to one side.
class SideBySide : public Component {
 public:
  static constexpr std::string_view kType = "SideBySide";
  SceneObject* left = nullptr;
  SceneObject* right = nullptr;
  float gap = 0;
  void Fields(FieldVisitor& f) override {
    f.Field("left", left);
    f.Field("right", right);
    f.Field("gap", gap);
  }
  void LateUpdate() override;
};

// One row of a room's close-up table: the picture shows while one of its items is selected.
struct CloseUpRow {
  std::vector<int> items;
  std::string picture;  // the close-up field, e.g. "skey_b"
};

// The close-up rule, written once; each room's ItemAbout is this rule with its rows.
// On a tap, for each row in order: a row whose item is selected shows its picture, shows
// the panel and hides the arrows; any other row hides its picture. Then the pictures that
// no row covers (other forms of an item) are hidden.
class CloseUpRule : public Component {
 public:
  void Fields(FieldVisitor& f) override;
  void OnTap() override;
  SceneObject* picture(const std::string& field) const;
  // The player selected `item` in the bar: with the panel open it shows that item now,
  // unless what it shows joins with it.
  void Follow(int item);
  // The hotspot shown on a close-up that joins its picture with `item` selected, if any.
  SceneObject* JoinOffered(int item) const;
  // With `held` selected and the panel closed, the player tapped `tapped` in the bar. Where
  // the two join (on either one's close-up), the join is made as on the close-up: the panel
  // opens on the one it sits on and its hotspot is pressed with the other selected.
  // Otherwise the panel and its pictures are left as they were, `tapped` selected. True
  // when it joined.
  bool JoinFromBar(int held, int tapped);

  SceneObject* canvas_itemabout = nullptr;
  SceneObject* move = nullptr;

 protected:
  // `fields` lists the picture fields in their declaration order, between
  // canvas_itemabout and move.
  CloseUpRule(std::vector<std::string> fields, std::vector<CloseUpRow> rows,
              std::vector<std::string> alwaysHidden = {});
  // Shows a row's picture (or hides it) and opens the panel when `selected`.
  void ApplyRow(bool selected, SceneObject* picture);
  // A room with a row of its own kind evaluates it here, before the plain rows.
  virtual void SpecialRows() {}
  virtual void ExtraFields(FieldVisitor&) {}

 private:
  std::vector<std::string> fieldOrder_;
  std::vector<CloseUpRow> rows_;
  std::vector<std::string> alwaysHidden_;
  std::map<std::string, SceneObject*> pictures_;
};

// A way into a close view (its Move goes first) whose thing is big enough to act on from
// here: with an item selected, the same tap also uses it on the thing there, `target`, or
// `target2` once that has taken its place; the thing takes the right item or says why not.
// With `emptyHanded` it acts with nothing selected too: a button seen small, pressed by the
// tap that goes close to it.
class UseThere : public Component {
 public:
  static constexpr std::string_view kType = "UseThere";
  SceneObject* target = nullptr;
  SceneObject* target2 = nullptr;
  bool emptyHanded = false;

  void Fields(FieldVisitor& f) override {
    f.Field("target", target);
    f.Field("target2", target2);
    f.Optional("emptyHanded", emptyHanded);
  }
  void OnTap() override;
};

}  // namespace escape
