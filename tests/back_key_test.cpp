// The home button asks before a room is left, and the back key (Esc, a phone's back
// button) closes the panel on top, or asks before leaving a room.

#include "test_support.h"

namespace escape::test {
namespace {

TEST(LeaveRoom, TheHomeButtonAsksAndOnlyLeaveThrowsTheRoomAway) {
  Game g("Room11");
  g.Run("tap move/main/left\ntap view_left/get_driver1\nexpect shown Canvas/bar/bg3/driver1");
  g.Run("tap Canvas/bar/return_title\nwait 1\nexpect scene Room11\nexpect shown canvas_leave");
  // The question shields the room: the bar under it takes no tap.
  auto p = g.engine().ScreenPointOf(*g.engine().FindObject("Canvas/bar/bg3/driver1"));
  ASSERT_TRUE(p);
  EXPECT_EQ(g.engine().HitTest(p->x, p->y)->Path(), "canvas_leave/shade");
  g.Run("tap canvas_leave/stay\nexpect hidden canvas_leave\nexpect shown Canvas/bar/bg3/driver1");
  g.Run("tap Canvas/bar/return_title\ntap canvas_leave/leave\nwait 1.2\nexpect scene Title");
}

TEST(LeaveRoom, TheQuestionIsAskedInThePlayersLanguage) {
  for (const char* lang : {"en", "ja"}) {
    SCOPED_TRACE(lang);
    Game g("Room11", lang);
    g.Run("tap Canvas/bar/return_title");
    std::string other = std::string(lang) == "en" ? "ja" : "en";
    for (const char* line : {"canvas_leave/line1_", "canvas_leave/line2_", "canvas_leave/leave/label_",
                             "canvas_leave/stay/label_"}) {
      EXPECT_TRUE(g.Shown(line + std::string(lang))) << line;
      EXPECT_FALSE(g.Shown(line + other)) << line;
    }
    EXPECT_EQ(g.Component<Text>("canvas_leave/line1_" + std::string(lang))->text,
              std::string(lang) == "en" ? "Leave the room?" : "部屋を出ますか？");
  }
}

TEST(BackKey, ClosesThePanelOnTopOrAsksBeforeLeaving) {
  struct Case {
    const char* scene;
    const char* setup;   // steps that open something
    const char* after;   // what must hold after one press of the back key
  };
  const Case cases[] = {
      {"Room11", "", "expect shown canvas_leave\nexpect scene Room11"},
      {"Room11", "tap Canvas/bar/return_title", "expect hidden canvas_leave"},
      {"Room11",
       "tap move/main/left\ntap view_left/get_driver1\ntap Canvas/bar/bg3/driver1\ntap Canvas/bar/itemabout",
       "expect hidden canvas_itemabout\nexpect shown move\nexpect hidden canvas_leave"},
      {"Room11", "tap Canvas/bar/hint\nexpect shown canvas_hint", "expect hidden canvas_hint\nexpect hidden canvas_leave"},
      {"Title", "tap Canvas/howto", "expect hidden Canvas_howto"},
      {"Title", "tap Canvas/option", "expect hidden Canvas_option"},
      {"Title", "tap Canvas/option\ntap Canvas_option/reset", "expect hidden Canvas_option/confirm\nexpect shown Canvas_option"},
      // Once the reset runs, the key closes nothing under it.
      {"Title", "tap Canvas/option\ntap Canvas_option/reset\ntap Canvas_option/confirm/erase",
       "expect shown Canvas_option/confirm\nwait 0.5\nexpect scene RoomSelect"},
      {"RoomSelect", "", "wait 1\nexpect scene Title"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.scene) + ": " + c.setup);
    Game g(c.scene);
    g.Run(c.setup);
    g.Run("back");
    g.Run(c.after);
  }
}

TEST(BackKey, InACloseViewStepsOutOneZoomAsTheDownArrowDoes) {
  Game g("Room11");
  SceneObject* camera = g.engine().FindObject("Main Camera");
  ASSERT_NE(camera, nullptr);
  const Vec2 main = camera->position;
  g.Run("tap view_main/move2/move_cabinet_a");
  const Vec2 cabinet = camera->position;
  g.Run("tap view_cabinet_a/move_radio");
  ASSERT_NE(camera->position.y, cabinet.y);
  g.Run("back\nwait 0.1");
  EXPECT_EQ(camera->position.x, cabinet.x);
  EXPECT_EQ(camera->position.y, cabinet.y);
  EXPECT_FALSE(g.Shown("canvas_leave"));
  g.Run("back\nwait 0.1");
  EXPECT_EQ(camera->position.x, main.x);
  EXPECT_EQ(camera->position.y, main.y);
  EXPECT_FALSE(g.Shown("canvas_leave"));
  // Only a room view with nothing open asks before leaving.
  g.Run("back\nwait 0.1\nexpect shown canvas_leave");
  EXPECT_EQ(camera->position.x, main.x);
}

}  // namespace
}  // namespace escape::test
