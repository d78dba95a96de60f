#pragma once
// The inventory bar that every room shares. What the player holds is the state of scene
// objects: an item is held while its icon is shown, spent while its icon is dimmed and
// takes no taps, and selected while its flag is true.

#include "platform/builtins.h"

namespace escape {

// Spends item k: its icon stops taking taps and is dimmed to half opacity, and its flag
// is cleared. The icon stays shown.
void SpendItem(UIImage* icon, int k);

// Gives a spent item back: its icon takes taps again at full colour. The item comes back
// unselected.
void RestoreItem(UIImage* icon);

// An icon in the bar: a tap selects its item alone, a second tap deselects it. Tapped while
// another item is selected that joins with it, it joins the two (see CloseUpRule::JoinFromBar).
class Item : public Component {
 public:
  static constexpr std::string_view kType = "Item";
  int itemnumber = 0;
  void Fields(FieldVisitor& f) override { f.Field("itemnumber", itemnumber); }
  void OnTap() override;
};

// A slot's whole frame takes a tap for the item it holds: a finger that lands on the frame
// around the icon, not on the icon, still selects it. A spent or missing item takes none.
class SlotTapsItsItem : public Component {
 public:
  static constexpr std::string_view kType = "SlotTapsItsItem";
  void OnTap() override;
};

// A pick-up hotspot: shows the item's icon (and `back`, what the place looks like without
// the item) and leaves. The selection is not changed.
class Get_item : public Component {
 public:
  static constexpr std::string_view kType = "Get_item";
  SceneObject* back = nullptr;
  SceneObject* item = nullptr;
  Sound itemget;
  void Fields(FieldVisitor& f) override {
    f.Field("back", back);
    f.Field("item", item);
    f.Field("itemget", itemget);
  }
  void OnTap() override;
};

// A hotspot that takes the selected item `flag`, spends it and shows what the use opens.
class Use_item : public Component {
 public:
  static constexpr std::string_view kType = "Use_item";
  SceneObject* back1 = nullptr;
  SceneObject* back2 = nullptr;
  SceneObject* back3 = nullptr;
  SceneObject* back4 = nullptr;
  Ref<UIImage> item;
  Sound itemuse;
  int flag = 0;
  void Fields(FieldVisitor& f) override {
    f.Field("back1", back1);
    f.Field("back2", back2);
    f.Field("back3", back3);
    f.Field("back4", back4);
    f.Field("item", item);
    f.Field("itemuse", itemuse);
    f.Field("flag", flag);
  }
  void OnTap() override;
};

// Turns one item into another and selects the new one; with the close-up panel open the
// new picture replaces the old one in place. The hotspot stays. A spent item turns into a
// spent one, and nothing is selected.
class Change_item : public Component {
 public:
  static constexpr std::string_view kType = "Change_item";
  int flag2 = 0;
  SceneObject* item1 = nullptr;
  SceneObject* item1_b = nullptr;
  SceneObject* item2 = nullptr;
  SceneObject* item2_b = nullptr;
  Sound itemsound;
  void Fields(FieldVisitor& f) override {
    f.Field("flag2", flag2);
    f.Field("item1", item1);
    f.Field("item1_b", item1_b);
    f.Field("item2", item2);
    f.Field("item2_b", item2_b);
    f.Field("itemsound", itemsound);
  }
  void OnTap() override;
};

// A join made from the other side. Two items join where one of them is shown large: the
// join's hotspot lies on that item's close-up (`other`) and takes the item selected in the
// bar (`takes`). Players try the other order as often: with this close-up (`picture`, of
// item `takes`) shown and the other item (`shown_with`) selected, a tap makes the same join:
// the two swap places, as if the player had selected this item and shown the other large,
// and the join's hotspot is pressed. A join that does not take leaves everything as it was.
// `beside` is a picture shown beside this one (the other of two batteries), which goes with it.
class JoinOtherWay : public Component {
 public:
  static constexpr std::string_view kType = "JoinOtherWay";
  SceneObject* join = nullptr;
  SceneObject* picture = nullptr;
  SceneObject* beside = nullptr;
  SceneObject* other = nullptr;
  int takes = 0;
  int shown_with = 0;
  void Fields(FieldVisitor& f) override {
    f.Field("join", join);
    f.Field("picture", picture);
    f.Optional("beside", beside);
    f.Field("other", other);
    f.Field("takes", takes);
    f.Field("shown_with", shown_with);
  }
  void OnTap() override;
};

}  // namespace escape
