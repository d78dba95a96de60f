// Broken scene files are refused with a message that names the file, the object and the
// field, and `escape --check` agrees.

#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>

#include "app/component_types.h"
#include "platform/scene_loader.h"
#include "test_support.h"

namespace escape {
namespace {

struct BrokenScene {
  const char* fault;
  const char* objects;  // the "objects" array of the scene
  const char* message;  // what the error must say
};

// Each scene breaks one rule; a sound scene is the base most of them bend.
const BrokenScene kBroken[] = {
    // Numbers past what any scene needs, which the game's sums on them could overflow.
    {"a size of a billion units", R"([{"name": "a", "size": [1e9, 1]}])", "object 'a'.size: out of range"},
    {"a place far away", R"([{"name": "a", "position": [0, -2000000]}])", "object 'a'.position: out of range"},
    {"a count that a tap would push past the integers",
     R"([{"name": "a", "components": [{"type": "Item", "itemnumber": 2147483647}]}])",
     "object 'a', Item.itemnumber: out of range"},
    {"unknown component type", R"([{"name": "a", "components": [{"type": "Teleporter"}]}])",
     "object 'a': unknown component type 'Teleporter'"},
    {"unknown field", R"([{"name": "a", "components": [{"type": "Item", "itemnumber": 1, "colour": 2}]}])",
     "object 'a', Item: Item has no field 'colour'"},
    {"missing field", R"([{"name": "a", "children": [{"name": "b", "components": [{"type": "Item"}]}]}])",
     "object 'a/b', Item.itemnumber: missing (expected integer)"},
    {"wrong kind", R"([{"name": "a", "components": [{"type": "Item", "itemnumber": "one"}]}])",
     "object 'a', Item.itemnumber: expected integer, found \"one\""},
    {"wrong kind of colour", R"([{"name": "a", "components": [{"type": "Sprite", "tint": [1, 1]}]}])",
     "object 'a', Sprite.tint: expected colour [r, g, b, a]"},
    {"dangling object path",
     R"([{"name": "a", "components": [{"type": "Get_item", "back": "nowhere/x", "item": null, "itemget": ""}]}])",
     "object 'a', Get_item.back: no object at path 'nowhere/x'"},
    {"component reference to an object without it",
     R"([{"name": "src"}, {"name": "m", "components": [{"type": "Soundmanager", "efxSource": "src"}]}])",
     "object 'm', Soundmanager.efxSource: object 'src' carries no AudioSource"},
    {"missing picture", R"([{"name": "a", "components": [{"type": "Sprite", "picture": "nope.svg"}]}])",
     "object 'a', Sprite.picture: picture file 'nope.svg' not found under assets/art/"},
    {"missing sound", R"([{"name": "a", "components": [{"type": "Sound_SE", "SE": "nope.wav"}]}])",
     "object 'a', Sound_SE.SE: sound file 'nope.wav' not found under assets/sounds/"},
    {"a sound outside the sounds folder", R"([{"name": "a", "components": [{"type": "Sound_SE", "SE": "../scenes/TestRoom.json"}]}])",
     "Sound_SE.SE: sound file '../scenes/TestRoom.json' not found"},
    {"ambiguous path", R"([{"name": "a"}, {"name": "a"}])", "object 'a': another object at the same place has this name"},
    {"unknown object key", R"([{"name": "a", "visible": false}])", "object 'a': unknown key 'visible'"},
    // The sound manager keeps its object, and everything under it, across loads: a door
    // wired to the room would outlive the room it points at.
    {"something kept across loads pointing into the scene",
     R"([{"name": "camera"}, {"name": "door", "components": [{"type": "AudioSource"},
          {"type": "Soundmanager", "efxSource": "door"}, {"type": "Move", "maincamera": "camera", "x": 1, "y": 0}]}])",
     "object 'door', Move.maincamera: points at 'camera', outside 'door', which its Soundmanager keeps across scene loads"},
};

class BrokenScenes : public ::testing::Test {
 protected:
  test::TempDir dir;
  void SetUp() override {
    std::filesystem::create_directories(dir.path() / "scenes");
    std::filesystem::copy(test::FixtureRoot() + "/art", dir.path() / "art");
    std::filesystem::copy(test::FixtureRoot() + "/sounds", dir.path() / "sounds");
    test::WriteFile(dir.File("scenes/TestRoom.json"), test::ReadFile(test::FixtureRoot() + "/scenes/TestRoom.json"));
  }
  std::string Write(const std::string& name, const std::string& objects) {
    std::string file = dir.File("scenes/" + name + ".json");
    test::WriteFile(file, "{\"objects\": " + objects + "}");
    return file;
  }
};

TEST_F(BrokenScenes, EachFaultGivesItsOwnMessageAndTheSceneIsRefused) {
  HeadlessDevice device;
  PreferenceStore prefs;
  Engine engine(Platform{nullptr, nullptr, &device, nullptr}, GameComponents(), dir.path().string(), prefs);
  ASSERT_EQ(engine.LoadSceneNow("TestRoom"), "");
  int n = 0;
  for (const BrokenScene& b : kBroken) {
    SCOPED_TRACE(b.fault);
    std::string name = "Broken" + std::to_string(n++);
    std::string file = Write(name, b.objects);
    SceneLoadResult r = LoadSceneFile(engine, GameComponents(), file);
    ASSERT_EQ(r.errors.size(), 1u) << (r.errors.empty() ? "" : r.errors[0]);
    EXPECT_NE(r.errors[0].find(file + ": "), std::string::npos) << r.errors[0];
    EXPECT_NE(r.errors[0].find(b.message), std::string::npos) << r.errors[0];
    EXPECT_TRUE(r.roots.empty());
    // The game refuses the scene and stays where it was.
    EXPECT_NE(engine.LoadSceneNow(name), "");
    EXPECT_EQ(engine.sceneName(), "TestRoom");
    EXPECT_NE(engine.FindObject("Canvas/bar/skey"), nullptr);
  }
}

TEST_F(BrokenScenes, NotJsonAtAllIsReportedWithTheFile) {
  std::string file = dir.File("scenes/Garbage.json");
  test::WriteFile(file, "{\"objects\": [ {\"name\": ");
  HeadlessDevice device;
  PreferenceStore prefs;
  Engine engine(Platform{nullptr, nullptr, &device, nullptr}, GameComponents(), dir.path().string(), prefs);
  SceneLoadResult r = LoadSceneFile(engine, GameComponents(), file);
  ASSERT_EQ(r.errors.size(), 1u);
  EXPECT_NE(r.errors[0].find(file + ": is not valid JSON"), std::string::npos) << r.errors[0];
}

// The real binary: non-zero on broken files, zero on sound ones.
int RunCheck(const std::string& args, const std::string& assets) {
  std::string cmd = "ESCAPE_ASSETS='" + assets + "' '" + std::string(ESCAPE_BINARY) + "' --check " + args +
                    " >/dev/null 2>&1";
  int status = std::system(cmd.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST_F(BrokenScenes, CheckCommandExitsNonZeroOnBrokenScenesAndZeroOnSoundOnes) {
  std::string broken = Write("Broken", kBroken[0].objects);
  EXPECT_EQ(RunCheck("'" + broken + "'", dir.path().string()), 1);
  EXPECT_EQ(RunCheck("'" + dir.File("scenes/TestRoom.json") + "'", dir.path().string()), 0);
  // Every scene of the folder when none is named: one broken file fails the lot.
  EXPECT_EQ(RunCheck("", dir.path().string()), 1);
}

// The scenes the tests play on are sound too, so a test never fails for a broken fixture.
TEST(FixtureScenes, AllPassTheCheck) {
  EXPECT_EQ(RunCheck("", test::FixtureRoot()), 0);
  EXPECT_EQ(RunCheck("", test::FixtureAssets("flow")), 0);
}

TEST(ShippedScenes, AllPassTheCheck) {
  std::ostringstream out, err;
  EXPECT_EQ(CheckScenes({}, out, err), 0) << out.str() << err.str();
}

}  // namespace
}  // namespace escape
