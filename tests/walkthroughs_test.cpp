// Every room's walkthrough played through the binary, as a player's taps would reach it
// through the desktop back end's event path: from the room-select screen, with the rooms
// before it in the play order cleared, to its exit. The rooms' own tests play the same
// scripts through the harness and check what each clear leaves in the saved progress.

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/prefs.h"
#include "shell/scene_flow.h"
#include "test_support.h"
#include "walkthrough_cuts.h"

namespace escape {
namespace {

std::vector<std::string> Walkthroughs() {
  std::vector<std::string> found;
  for (auto& f : std::filesystem::directory_iterator(AssetRoot() + "/walkthroughs"))
    if (f.path().extension() == ".txt") found.push_back(f.path().stem().string());
  std::sort(found.begin(), found.end());
  return found;
}

class Walkthrough : public ::testing::TestWithParam<std::string> {};

TEST_P(Walkthrough, PlaysThroughTheBinary) {
  test::TempDir dir;
  PreferenceStore seed(dir.File("progress.json"));
  for (auto& [key, value] : test::ProgressBefore(GetParam())) seed.SetInt(key, value);
  ASSERT_TRUE(seed.Save());
  test::CommandResult r = test::RunCommand("'" + std::string(ESCAPE_BINARY) + "' --headless --scene RoomSelect --prefs '" +
                                           dir.File("progress.json") + "' --script '" + AssetRoot() + "/walkthroughs/" +
                                           GetParam() + ".txt'");
  EXPECT_EQ(r.status, 0) << r.output;
  EXPECT_NE(r.output.find("steps passed"), std::string::npos) << r.output;
}

INSTANTIATE_TEST_SUITE_P(EveryRoom, Walkthrough, ::testing::ValuesIn(Walkthroughs()),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace escape
