// Nothing to find or tap lies in the top eighth of any view of any room. The picture is fitted
// below the banner's strip wherever no bar above it holds the banner, so this is a margin
// kept for a banner service that would cover the picture after all.

#include <gtest/gtest.h>

#include <filesystem>

#include "app/game.h"
#include "shell/scene_flow.h"
#include "test_support.h"

namespace escape::test {
namespace {

TEST(BannerStrip, NoViewOfAnyRoomHasATargetUnderTheBanner) {
  std::vector<std::string> rooms;
  for (const std::string& scene : SceneNames(AssetRoot()))
    if (IsRoomScene(scene)) rooms.push_back(scene);
  ASSERT_FALSE(rooms.empty());
  const int w = 1280, h = 720;
  const float strip = h / 8.0f;  // the banner's height on a 16:9 screen
  for (const std::string& room : rooms) {
    SCOPED_TRACE(room);
    auto game = StartGame(room, "", AssetRoot(), "en", w, h);
    Engine& e = game->engine();
    SceneObject* camera = e.FindObject("Main Camera");
    ASSERT_NE(camera, nullptr);
    for (auto& root : e.roots()) {
      if (root->name().rfind("view_", 0) != 0) continue;
      camera->position = root->position;
      for (float y = 2; y < strip; y += 12)
        for (float x = 2; x < w; x += 16)
          if (SceneObject* hit = e.HitTest(x, y))
            ADD_FAILURE() << room << " " << root->name() << ": " << hit->Path() << " lies under the banner at (" << x
                          << ", " << y << ")";
    }
  }
}

}  // namespace
}  // namespace escape::test
