#include "framework/views.h"

#include "shell/flag_manager.h"
#include "test_support.h"

namespace escape::test {
namespace {

// A room of two views side by side, an arrow in each, an inventory bar holding the knob
// (item 2) with the small key (item 1) to pick up in view 2, the close-up hotspot and the
// close-up panel with its close button.
struct Room : Game {
  Room() : Game("Title", "en", {}, FixtureAssets("flow")) {
    EXPECT_EQ(engine().LoadSceneNow("TwoViewRoom"), "");
    Frames(1);
  }
  Vec2 camera() { return engine().FindObject("Main Camera")->position; }
};

TEST(RoomViews, ArrowsMoveTheCameraBetweenTheViewsAndBack) {
  Room r;
  EXPECT_EQ(r.camera(), (Vec2{0, 0}));
  r.Run("tap move/move_right");
  EXPECT_EQ(r.camera(), (Vec2{20, 0}));
  // The first view's arrow has gone off screen with its view; view 2's arrow is there.
  r.Run("tap get_skey\nexpect shown Canvas/bar/skey\ntap move/move_left");
  EXPECT_EQ(r.camera(), (Vec2{0, 0}));
}

TEST(RoomViews, TwoTapsOnAnArrowMoveTwiceAsFar) {
  Room r;
  auto* arrow = r.Component<Move>("move/move_right");
  arrow->OnTap();
  arrow->OnTap();
  EXPECT_EQ(r.camera(), (Vec2{40, 0}));
}

TEST(RoomCloseUp, WithNothingSelectedThePanelStaysClosed) {
  Room r;
  r.Run(R"(
    expect selected none
    tap Canvas/zoom
    expect hidden Canvas_itemabout
    expect shown move
  )");
}

TEST(RoomCloseUp, ShowsTheSelectedItemAloneHidesTheArrowsAndCloses) {
  Room r;
  r.Run(R"(
    tap move/move_right
    tap get_skey
    tap Canvas/bar/knob
    tap Canvas/zoom
    expect shown Canvas_itemabout
    expect shown Canvas_itemabout/knob_b
    expect hidden Canvas_itemabout/skey_b
    expect hidden move
    tap Canvas_itemabout/close
    expect hidden Canvas_itemabout
    expect shown move
    # another item: its close-up replaces the one left from before
    tap Canvas/bar/skey
    expect selected 1
    tap Canvas/zoom
    expect shown Canvas_itemabout/skey_b
    expect hidden Canvas_itemabout/knob_b
  )");
  // The open panel shields the room: a tap where view 2's arrow stands reaches the panel.
  SceneObject* arrow = r.engine().FindObject("move/move_left");
  r.engine().FindObject("move")->Show();
  auto point = r.engine().ScreenPointOf(*arrow);
  ASSERT_TRUE(point);
  EXPECT_EQ(r.engine().HitTest(point->x, point->y), r.engine().FindObject("Canvas_itemabout/backdrop"));
}

}  // namespace
}  // namespace escape::test
