// The debug overlay's labels on real rooms: however crowded (a full item bar, a phone's
// small screen), none lies on another or off the screen, and one set aside has a leader
// line that ends on its target.

#include <gtest/gtest.h>

#include "platform/debug_overlay.h"
#include "test_support.h"

namespace escape {
namespace {

struct Screen {
  int width, height;
};

class DebugLabels : public ::testing::TestWithParam<Screen> {};

bool Intersect(const Rect& a, const Rect& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

TEST_P(DebugLabels, LieOnNoOtherLabelAndPointAtTheirTargetWhenAside) {
  const Screen s = GetParam();
  auto game = test::StartGame("Room11", "", AssetRoot(), "en", s.width, s.height);
  ASSERT_NE(game->engine().FindObject("Canvas/bar"), nullptr);
  // Every item in the bar: the slots' labels are what crowd most.
  for (auto& slot : game->engine().FindObject("Canvas/bar")->children())
    for (auto& icon : slot->children()) icon->Show();
  game->Frame();
  float textSize = std::max(12.0f, std::round(s.height / 48.0f));
  auto marks = DebugOverlay::Marks(game->engine(), s.width, s.height);
  auto labels = DebugOverlay::Labels(marks, s.width, s.height, textSize);
  ASSERT_EQ(labels.size(), marks.size());
  ASSERT_GT(marks.size(), 15u);
  int aside = 0;
  for (size_t i = 0; i < labels.size(); ++i) {
    const Rect& a = labels[i].box;
    SCOPED_TRACE(marks[i].label);
    EXPECT_GE(a.x, 0);
    EXPECT_GE(a.y, 0);
    EXPECT_LE(a.x + a.w, s.width + 0.01f);
    EXPECT_LE(a.y + a.h, s.height + 0.01f);
    for (size_t j = i + 1; j < labels.size(); ++j)
      EXPECT_FALSE(Intersect(a, labels[j].box)) << "on the label of " << marks[j].label;
    if (!labels[i].aside) continue;
    ++aside;
    float minX = s.width, maxX = 0, minY = s.height, maxY = 0;
    for (Vec2 v : marks[i].outline)
      minX = std::min(minX, v.x), maxX = std::max(maxX, v.x), minY = std::min(minY, v.y), maxY = std::max(maxY, v.y);
    Vec2 to = labels[i].to;
    EXPECT_TRUE(to.x >= minX - 0.01f && to.x <= maxX + 0.01f && to.y >= minY - 0.01f && to.y <= maxY + 0.01f);
  }
  EXPECT_GT(aside, 0);  // the bar's slots stand too close for every label at its corner
}

INSTANTIATE_TEST_SUITE_P(Screens, DebugLabels, ::testing::Values(Screen{1280, 720}, Screen{844, 390}),
                         [](const auto& info) {
                           return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace
}  // namespace escape
