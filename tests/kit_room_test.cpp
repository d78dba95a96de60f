// The room kit end to end: the example room described in tests/fixtures/kitroom/room90.py,
// generated through the scene and art kits, checked and played, in the harness and through
// the binary; the schema the generators check against; and a misspelt field refused while
// generating.

#include <gtest/gtest.h>

#include <cstdlib>
#include <nlohmann/json.hpp>
#include <sstream>

#include "app/component_types.h"
#include "platform/headless.h"
#include "platform/schema.h"
#include "test_support.h"

namespace escape {
namespace {

const std::string kRoom = test::FixtureRoot() + "/kitroom";

TEST(KitRoom, GeneratedSceneIsSoundAndPlaysThrough) {
  std::ostringstream out, err;
  EXPECT_EQ(CheckScenes({kRoom + "/scenes/Room90.json"}, out, err, GameComponents(), kRoom), 0) << err.str();

  struct Driver : ScriptDriver {
    HeadlessDevice device{1280, 720};
    PreferenceStore prefs;
    Engine e{Platform{nullptr, nullptr, &device, nullptr}, GameComponents(), kRoom, prefs};
    Engine& engine() override { return e; }
    void Tap(float x, float y) override { e.QueueTap(x, y); }
    void Frame() override { e.Step(kFrameSeconds); }
    bool Screenshot(const std::string&, std::string&) override { return false; }
    void Back() override { e.QueueBack(); }
    bool Resize(int w, int h, std::string&) override {
      device.SetScreen(w, h);
      return true;
    }
  } driver;
  test::ResetProcessState();
  ASSERT_EQ(driver.e.LoadSceneNow("Room90"), "");
  driver.Frame();
  ScriptResult r = RunScriptFile(kRoom + "/walkthrough.txt", driver);
  EXPECT_TRUE(r.ok) << r.message;
  EXPECT_GE(r.stepsRun, 15);
}

// The example room's components are the game's own, so the binary plays it from its folder.
TEST(KitRoom, PlaysThroughTheBinaryFromItsOwnFolder) {
  test::TempDir dir;
  test::CommandResult r = test::RunCommand("'" + std::string(ESCAPE_BINARY) + "' --headless --assets '" + kRoom +
                                           "' --scene Room90 --prefs '" + dir.File("progress.json") + "' --script '" +
                                           kRoom + "/walkthrough.txt'");
  EXPECT_EQ(r.status, 0) << r.output;
  EXPECT_NE(r.output.find("steps passed"), std::string::npos) << r.output;
}

TEST(Schema, ListsEveryRegisteredTypeWithItsFields) {
  const ComponentRegistry& registry = GameComponents();
  nlohmann::json schema = nlohmann::json::parse(SchemaJson(registry));
  std::vector<std::string> names;
  for (auto& t : schema["types"]) names.push_back(t["name"]);
  EXPECT_EQ(names, registry.Types());
  auto move = std::find_if(schema["types"].begin(), schema["types"].end(), [](auto& t) { return t["name"] == "Move"; });
  ASSERT_NE(move, schema["types"].end());
  EXPECT_EQ((*move)["fields"][0], (nlohmann::json{{"name", "maincamera"}, {"kind", "object path"}, {"required", true}}));
}

// The scene kit refuses a field its type does not have, naming the scene, the object and
// the field, before anything is written.
TEST(SceneKit, AMisspeltFieldFailsGenerationNamingObjectAndField) {
  test::TempDir dir;
  test::WriteFile(dir.File("schema.json"), SchemaJson(GameComponents()));
  test::WriteFile(dir.File("bad.py"), R"(
import sys
sys.path.insert(0, sys.argv[1])
from kit import paths, schema
from kit.scene import Obj, write_scene
paths.OUT = sys.argv[2]
view = Obj("view_a", children=[Obj("door", components=[{"type": "Move", "maincamra": None, "x": 0, "y": 0}])])
try:
    write_scene("Bad", [view])
except schema.SchemaError as e:
    print(e)
    sys.exit(3)
)");
  test::CommandResult r = test::RunCommand("ESCAPE_SCHEMA='" + dir.File("schema.json") + "' python3 '" +
                                           dir.File("bad.py") + "' '" + ESCAPE_TOOLS + "' '" + dir.path().string() + "'");
  EXPECT_EQ(r.status, 3) << r.output;
  EXPECT_NE(r.output.find("object view_a/door"), std::string::npos) << r.output;
  EXPECT_NE(r.output.find("no field 'maincamra'"), std::string::npos) << r.output;
  EXPECT_FALSE(std::filesystem::exists(dir.File("assets/scenes/Bad.json")));
}

}  // namespace
}  // namespace escape
