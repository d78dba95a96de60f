#pragma once
// What every room's tests do to the real room, with shortcuts a player has not: reach its
// objects, look at any view, hold an item without fetching it; and what a player does: tap
// where a thing stands on screen (it must be the thing that takes the tap). A room's
// fixture derives from RoomTest with its scene and its item table.

#include <gtest/gtest.h>

#include <memory>
#include <span>
#include <string>

#include "framework/slot_rule.h"
#include "shell/flag_manager.h"
#include "test_support.h"

namespace escape::test {

class RoomTest : public ::testing::Test {
 protected:
  RoomTest(std::string scene, std::span<const RoomItem> items) : scene_(std::move(scene)), items_(items) {}
  void SetUp() override { game = StartGame(scene_, "", AssetRoot()); }

  Engine& e() { return game->engine(); }
  SceneObject& O(const std::string& path) {
    SceneObject* o = e().FindObject(path);
    if (!o) ADD_FAILURE() << "no object " << path;
    return o ? *o : *e().FindObject("Main Camera");
  }
  bool Shown(const std::string& path) {
    SceneObject* o = e().FindObject(path);
    return o && o->IsShown();
  }
  bool Gone(const std::string& path) { return e().FindObject(path) == nullptr; }
  Vec2& camera() { return O("Main Camera").position; }
  void Look(const std::string& view) { camera() = O("view_" + view).position; }

  std::string IconOf(const std::string& item) const {
    for (const RoomItem& it : items_)
      if (item == it.name) return "Canvas/bar/bg" + std::to_string(it.slot) + "/" + item;
    return "?";
  }
  int Number(const std::string& item) const {
    for (const RoomItem& it : items_)
      if (item == it.name) return it.number;
    return -1;
  }
  UIImage& Icon(const std::string& item) { return *O(IconOf(item)).Find<UIImage>(); }
  void Hold(const std::string& item) { O(IconOf(item)).Show(); }
  bool Selected(int k) { return IsSelected(e(), k); }

  // A tap where the object stands; it must be the object that takes it.
  void Tap(const std::string& path) {
    SceneObject& o = O(path);
    auto point = e().ScreenPointOf(o);
    ASSERT_TRUE(point) << path << " is not on screen";
    ASSERT_EQ(e().HitTest(point->x, point->y), &o) << path << " would not take the tap";
    game->Tap(point->x, point->y);
    game->Frame();
  }

  std::unique_ptr<NoWindowGame> game;

 private:
  std::string scene_;
  std::span<const RoomItem> items_;
};

}  // namespace escape::test
