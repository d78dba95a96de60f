// The room in progress: killed at any point of a room, the game comes back into it as it
// was; leaving, clearing or a reset ends it; a kept room that cannot be used is set aside
// with the saved progress untouched.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <fcntl.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <array>
#include <filesystem>
#include <random>
#include <thread>

#include "platform/room_in_progress.h"
#include "platform/screen_digest.h"
#include "shell/flag_manager.h"
#include "test_support.h"
#include "walkthrough_cuts.h"

namespace escape::test {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> Rooms() {
  std::vector<std::string> found;
  for (auto& f : fs::directory_iterator(AssetRoot() + "/walkthroughs"))
    if (f.path().extension() == ".txt") found.push_back(f.path().stem().string());
  std::sort(found.begin(), found.end());
  return found;
}

Walkthrough WalkthroughOf(const std::string& room) {
  return ReadWalkthrough(AssetRoot() + "/walkthroughs/" + room + ".txt");
}

void Seed(const std::string& prefs, const std::map<std::string, int>& keys) {
  PreferenceStore seed(prefs);
  for (auto& [key, value] : keys) seed.SetInt(key, value);
  ASSERT_TRUE(seed.Save());
}

// A game started as the binary starts it: in `scene`, or, with `resume` (no --scene), back
// in the room kept in progress if there is one. Destroying it is the game killed: nothing
// is written on the way out.
std::unique_ptr<NoWindowGame> Launch(const std::string& prefs, const std::string& scene = "Title", bool resume = true) {
  ResetProcessState();
  auto game = std::make_unique<NoWindowGame>(1280, 720, "en", prefs, AssetRoot());
  EXPECT_TRUE(game->Start(scene, resume));
  game->Frame();
  return game;
}

void Play(NoWindowGame& game, const std::string& steps) {
  ScriptResult r = RunScript(steps, "steps", game);
  ASSERT_TRUE(r.ok) << r.message;
}

// Time runs until nothing more changes by itself.
void Settle(NoWindowGame& game) {
  for (int i = 0; i < 20000 && !std::isinf(game.engine().TimeToNextChange()); ++i) game.Frame();
  // Once-a-frame rules (the slot rule, the bar's marks) answer what the last step changed
  // in the frame after it, as the screen a player sees does.
  game.Frame();
}

// --- the desktop binary, killed -------------------------------------------------------

struct Ran {
  bool killed = false;
  int status = -1;
  std::string output;
};

// Runs escape; with `killWhenThere`, sends it SIGKILL the moment that file appears.
Ran Escape(const std::vector<std::string>& args, const std::string& log, const std::string& killWhenThere = "") {
  std::vector<std::string> all = {ESCAPE_BINARY};
  all.insert(all.end(), args.begin(), args.end());
  pid_t child = fork();
  if (child == 0) {
    int fd = ::open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    dup2(fd, 1);
    dup2(fd, 2);
    std::vector<char*> argv;
    for (auto& a : all) argv.push_back(a.data());
    argv.push_back(nullptr);
    execv(argv[0], argv.data());
    _exit(127);
  }
  Ran r;
  int status = 0;
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
  for (;;) {
    if (waitpid(child, &status, killWhenThere.empty() ? 0 : WNOHANG) == child) break;
    if (fs::exists(killWhenThere) || std::chrono::steady_clock::now() > deadline) {
      r.killed = fs::exists(killWhenThere);
      kill(child, SIGKILL);
      waitpid(child, &status, 0);
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  if (WIFEXITED(status)) r.status = WEXITSTATUS(status);
  r.output = ReadFile(log);
  return r;
}

// How many points of each room the binary is killed at: a few in the suite, 20 in the long
// form (ESCAPE_RESUME_POINTS=20).
size_t KillPoints() {
  const char* n = std::getenv("ESCAPE_RESUME_POINTS");
  return n && std::atoi(n) > 0 ? static_cast<size_t>(std::atoi(n)) : 3;
}

class KilledInTheRoom : public ::testing::TestWithParam<std::string> {};

// Played up to a point, killed with SIGKILL (in a wait, or while what the last tap set going
// still runs), started again on the same progress with no --scene: the game is back in the
// room and the rest of the walkthrough passes from there.
TEST_P(KilledInTheRoom, ComesBackIntoItAndTheRestOfTheWalkthroughPasses) {
  Walkthrough w = WalkthroughOf(GetParam());
  ASSERT_FALSE(w.cuts.empty());
  for (size_t cut : SpreadCuts(w, KillPoints())) {
    SCOPED_TRACE(w.room + ", killed after line " + std::to_string(cut + 1) + ": " + w.lines[cut]);
    TempDir dir;
    std::string prefs = dir.File("progress.json");
    Seed(prefs, ProgressBefore(w.room));
    std::string waits;
    for (int i = 0; i < 20; ++i) waits += "wait 600\n";
    WriteFile(dir.File("before.txt"), Before(w, cut) + "shot " + dir.File("there.png") + "\n" + waits);
    Ran first = Escape({"--headless", "--scene", "RoomSelect", "--prefs", prefs, "--script", dir.File("before.txt")},
                       dir.File("before.log"), dir.File("there.png"));
    ASSERT_TRUE(first.killed) << first.output;
    ASSERT_TRUE(fs::exists(dir.File("progress.room.json")));
    WriteFile(dir.File("after.txt"), After(w, cut));
    Ran second = Escape({"--headless", "--prefs", prefs, "--script", dir.File("after.txt")}, dir.File("after.log"));
    EXPECT_EQ(second.status, 0) << second.output;
    EXPECT_NE(second.output.find("steps passed"), std::string::npos) << second.output;
    EXPECT_EQ(second.output.find("room in progress"), std::string::npos) << "it comes back silently: " << second.output;
    EXPECT_FALSE(fs::exists(dir.File("progress.room.json"))) << "clearing the room ends it";
  }
}

INSTANTIATE_TEST_SUITE_P(EveryRoom, KilledInTheRoom, ::testing::ValuesIn(Rooms()),
                         [](const auto& info) { return info.param; });

// --- as it was ------------------------------------------------------------------------

// Back in the room, everything is where the player left it, once what they set going has
// run its course: every object shown or hidden, moved, turned, drawn and tinted as it was,
// the view, and the item selected.
TEST(RoomInProgress, ComesBackExactlyAsItWasLeft) {
  for (const std::string& room : Rooms()) {
    Walkthrough w = WalkthroughOf(room);
    for (size_t cut : SpreadCuts(w, 6)) {
      SCOPED_TRACE(room + ", left after line " + std::to_string(cut + 1) + ": " + w.lines[cut]);
      TempDir dir;
      std::string prefs = dir.File("progress.json");
      Seed(prefs, ProgressBefore(room));
      std::uint64_t screen;
      std::vector<bool> selected;
      {
        auto game = Launch(prefs, "RoomSelect", false);
        Play(*game, Before(w, cut));
        Settle(*game);
        screen = ScreenDigest(game->engine());
        selected = Flags(game->engine());
      }
      auto game = Launch(prefs);
      EXPECT_EQ(game->engine().sceneName(), room);
      EXPECT_EQ(ScreenDigest(game->engine()), screen);
      EXPECT_EQ(Flags(game->engine()), selected);
    }
  }
}

// The same after random play in every room: taps on whatever takes one (but Leave), the
// back key now and then, waits of every length. Cleared by chance, the start is the Title.
TEST(RoomInProgress, ComesBackAsItWasAfterRandomPlay) {
  for (const std::string& room : Rooms()) {
    for (unsigned seed : {1u, 2u, 3u}) {
      SCOPED_TRACE(room + ", seed " + std::to_string(seed));
      TempDir dir;
      std::string prefs = dir.File("progress.json");
      Seed(prefs, ProgressBefore(room));
      std::mt19937 rng(seed);
      std::string where;
      std::uint64_t screen = 0;
      std::vector<bool> selected;
      {
        auto game = Launch(prefs, room, false);
        Engine& e = game->engine();
        for (int i = 0; i < 100 && e.sceneName() == room; ++i) {
          std::vector<SceneObject*> targets;
          e.ForEachObject([&](SceneObject& o) {
            auto at = o.IsShown() ? e.ScreenPointOf(o) : std::nullopt;
            if (at && e.HitTest(at->x, at->y) == &o && o.Path() != "canvas_leave/leave") targets.push_back(&o);
          });
          if (rng() % 10 == 0 || targets.empty()) {
            game->Back();
          } else {
            auto at = *e.ScreenPointOf(*targets[rng() % targets.size()]);
            game->Tap(at.x, at.y);
          }
          int frames = std::array{1, 1, 2, 5, 12, 30, 90}[rng() % 7];
          for (int f = 0; f < frames; ++f) game->Frame();
        }
        Settle(*game);
        where = e.sceneName();
        screen = ScreenDigest(e);
        selected = Flags(e);
      }
      auto game = Launch(prefs);
      if (where != room) {
        EXPECT_EQ(game->engine().sceneName(), "Title");
        continue;
      }
      EXPECT_EQ(game->engine().sceneName(), room);
      EXPECT_EQ(ScreenDigest(game->engine()), screen);
      EXPECT_EQ(Flags(game->engine()), selected);
    }
  }
}

// The back key is kept like a tap: it closed the close-up, and the home button's question
// it opened is open again.
TEST(RoomInProgress, KeepsTheBackKeyLikeATap) {
  TempDir dir;
  std::string prefs = dir.File("progress.json");
  Play(*Launch(prefs, "RoomSelect", false),
       "tap start_main1\nwait 1.2\ntap move/main/left\ntap view_left/get_driver1\ntap Canvas/bar/bg3/driver1\n"
       "tap Canvas/bar/itemabout\nexpect shown canvas_itemabout/driver1_b\nback\nexpect hidden canvas_itemabout\n"
       "back\nexpect shown canvas_leave\n");
  auto game = Launch(prefs);
  Play(*game, "expect scene Room11\nexpect hidden canvas_itemabout\nexpect shown canvas_leave\nexpect selected 3\n"
              "back\nexpect hidden canvas_leave\n");
}

// --- what ends it ---------------------------------------------------------------------

// Leaving the room, clearing it, or resetting saved progress ends the room in progress,
// and the next start is the Title. Closing the game (or its being killed) does not.
TEST(RoomInProgress, EndsWithLeavingClearingOrAResetOnly) {
  const std::string enter = "tap start_main1\nwait 1.2\nexpect scene Room11\ntap move/main/left\n";
  struct Case {
    const char* what;
    std::string steps;     // from the room-select screen, in one run
    std::string thenOpen;  // a second run before the next start, at the Title as --scene Title
    const char* next;      // where the next start lands
  };
  const Case cases[] = {
      {"closed in the room", enter, "", "Room11"},
      {"left", enter + "tap Canvas/bar/return_title\ntap canvas_leave/leave\nwait 1.2\nexpect scene Title\n", "",
       "Title"},
      {"cleared", Before(WalkthroughOf("Room11"), WalkthroughOf("Room11").lines.size() - 1), "", "Title"},
      {"reset from another window", enter,
       "tap Canvas/option\ntap Canvas_option/reset\ntap Canvas_option/confirm/erase\nwait 0.5\n", "Title"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    std::string prefs = dir.File("progress.json");
    Play(*Launch(prefs, "RoomSelect", false), c.steps);
    if (!c.thenOpen.empty()) Play(*Launch(prefs, "Title", false), c.thenOpen);
    EXPECT_EQ(fs::exists(dir.File("progress.room.json")), std::string(c.next) != "Title");
    EXPECT_EQ(Launch(prefs)->engine().sceneName(), c.next);
  }
}

// Killed while the room's exit runs (the door opening, the key being stored, the fade
// out), the game comes back neither in the room nor half out of it: the room is cleared,
// its key stored, and the start is the Title, as after any clear.
TEST(RoomInProgress, KilledDuringTheExitComesBackClearedAtTheTitle) {
  Walkthrough w = WalkthroughOf("Room11");
  for (const char* wait : {"", "wait 0.5\n", "wait 1.0\n", "wait 1.5\n", "wait 2.5\n"}) {
    SCOPED_TRACE(std::string("killed after the exit's tap and ") + wait);
    TempDir dir;
    std::string prefs = dir.File("progress.json");
    Play(*Launch(prefs, "RoomSelect", false), Before(w, w.exitTap) + wait);
    ::testing::internal::CaptureStderr();
    auto game = Launch(prefs);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(game->engine().sceneName(), "Title");
    EXPECT_EQ(game->prefs().GetInt("main11"), 1);
    EXPECT_FALSE(fs::exists(dir.File("progress.room.json")));
  }
}

// --- what cannot be used --------------------------------------------------------------

// A kept room that is corrupted, cut short, from another version of the room or that
// replays to another screen is moved aside (kept for a look) and said so once; play
// starts at the Title, and saved progress is exactly as it was.
TEST(RoomInProgress, AKeptRoomThatCannotBeUsedIsSetAsideWithProgressIntact) {
  TempDir made;
  std::string good;
  {
    std::string prefs = made.File("progress.json");
    Play(*Launch(prefs, "RoomSelect", false), Before(WalkthroughOf("Room11"), 40));
    good = ReadFile(made.File("progress.room.json"));
  }
  auto replaced = [&](const std::string& from, const std::string& to) {
    std::string s = good;
    size_t at = s.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return at == std::string::npos ? s : s.replace(at, from.size(), to);
  };
  // The third press's line, and where its screen digest stands; the scene's digest.
  size_t third = good.find("\n[", good.find("\n[", good.find("\n[") + 1) + 1) + 1;
  std::string otherScreen = good;
  otherScreen.replace(good.find("\"]", third) - 16, 16, "0000000000000000");
  std::string sceneDigest = good.substr(good.find("\"scene\": \"") + 10, 16);
  struct Case {
    const char* what;
    std::string text;
    std::string why;
  };
  const Case cases[] = {
      {"corrupted", std::string("\x01\x7f\xff garbage", 12), "it is not valid JSON"},
      {"cut short", good.substr(0, good.size() / 2), "it is not valid JSON"},
      {"empty", "", "it is not valid JSON"},
      {"not a record", "{\"main11\": 1}", "it is not a record of a room in progress"},
      {"of another format", replaced("\"format\": 1", "\"format\": 2"), "it is of another format (2)"},
      {"from an older scene", replaced(sceneDigest, "0123456789abcdef"), "it was kept for another version of Room11"},
      {"naming a scene that is no room", replaced("\"room\": \"Room11\"", "\"room\": \"Title\""),
       "it names no room of this game (\"Title\")"},
      {"a press out of order", replaced("\n[", "\n[99999, \"move/main/left\", \"0000000000000000\"],\n["),
       "its press 2 is out of order"},
      {"a press of an object that is not there", replaced("move/main/left", "move/main/nowhere"),
       "replaying it, press 1 finds no object move/main/nowhere"},
      {"replaying to another screen", otherScreen,
       "replaying it, the screen before press 3"},
      {"a press missing", replaced(good.substr(third, good.find('\n', third) + 1 - third), ""),
       "replaying it,"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    std::string prefs = dir.File("progress.json");
    Seed(prefs, {{"main11", 1}, {"main7", 1}});
    const std::string progress = ReadFile(prefs);
    WriteFile(dir.File("progress.room.json"), c.text);
    ::testing::internal::CaptureStderr();
    auto game = Launch(prefs);
    std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(game->engine().sceneName(), "Title");
    EXPECT_NE(said.find("escape: the room in progress kept in " + dir.File("progress.room.json") +
                        " cannot be used because " + c.why),
              std::string::npos)
        << said;
    EXPECT_EQ(said.find("escape:", 1), std::string::npos) << "said once: " << said;
    EXPECT_EQ(ReadFile(prefs), progress);
    EXPECT_EQ(game->prefs().GetInt("main11"), 1);
    EXPECT_FALSE(fs::exists(dir.File("progress.room.json")));
    std::vector<std::string> aside;
    for (auto& f : fs::directory_iterator(dir.path()))
      if (f.path().filename().string().rfind("progress.room.json.broken-", 0) == 0) aside.push_back(f.path());
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(ReadFile(aside[0]), c.text) << "kept as it was, for a look";
    // Nothing of the replay stays: the room starts afresh, nothing taken, nothing selected.
    Play(*game, "tap Canvas/start\nwait 1.1\ntap start_main1\nwait 1.2\nexpect scene Room11\n"
                "expect selected none\nexpect hidden Canvas/bar/bg3/driver1\nexpect shown view_left/get_driver1\n"
                "tap Canvas/bar/return_title\ntap canvas_leave/leave\nwait 1.2\n");
    game.reset();
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(Launch(prefs)->engine().sceneName(), "Title");
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
  }
}

// Under a file-size limit the record soon cannot be written (the progress file, far
// smaller, still can): the game says so once and plays on; a start after it comes back at
// the last record written; and a clear, whose key is saved, takes the stale record away
// rather than bring back a room its key says is over.
TEST(RoomInProgress, ARecordThatCannotBeWrittenNeverRunsAheadOfProgress) {
  Walkthrough w = WalkthroughOf("Room11");
  for (bool cleared : {false, true}) {
    SCOPED_TRACE(cleared ? "cleared" : "stopped before the exit");
    TempDir dir;
    std::string prefs = dir.File("progress.json");
    WriteFile(dir.File("play.txt"), cleared ? Before(w, w.lines.size() - 1) : Before(w, w.cuts.back()));
    std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER sh -c 'ulimit -f 2; exec \"" +
                          std::string(ESCAPE_BINARY) + "\" --headless --scene RoomSelect --prefs \"" + prefs +
                          "\" --script \"" + dir.File("play.txt") + "\"' >\"" + dir.File("out.txt") + "\" 2>&1";
    std::system(command.c_str());
    std::string out = ReadFile(dir.File("out.txt"));
    EXPECT_NE(out.find("steps passed"), std::string::npos) << out;
    size_t said = out.find("escape: the room in progress could not be kept in " + dir.File("progress.room.json") +
                           ": it could not be written whole (File too large)");
    EXPECT_NE(said, std::string::npos) << out;
    EXPECT_EQ(out.find("could not be kept", said + 40), std::string::npos) << "said once: " << out;
    ::testing::internal::CaptureStderr();
    auto game = Launch(prefs);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(game->engine().sceneName(), cleared ? "Title" : "Room11");
    EXPECT_EQ(game->prefs().GetInt("main11"), cleared ? 1 : 0);
    EXPECT_LT(game->room().presses(), cleared ? 1u : 60u) << "back at the last record written";
  }
}

// A folder where the record would go is nothing the game made: it is left alone, said so,
// and rooms are played without being kept.
TEST(RoomInProgress, AFolderInItsPlaceIsLeftAlone) {
  TempDir dir;
  std::string prefs = dir.File("progress.json");
  fs::create_directory(dir.File("progress.room.json"));
  ::testing::internal::CaptureStderr();
  auto game = Launch(prefs, "RoomSelect");
  Play(*game, "tap start_main1\nwait 1.2\nexpect scene Room11\ntap move/main/left\n");
  std::string said = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(said.find("is not a regular file. It is left as it is, and no room is kept this run."), std::string::npos)
      << said;
  EXPECT_TRUE(fs::is_directory(dir.File("progress.room.json")));
}

TEST(RoomInProgress, IsKeptBesideSavedProgress) {
  EXPECT_EQ(RoomInProgress::FileBeside("/data/progress.json"), "/data/progress.room.json");
  EXPECT_EQ(RoomInProgress::FileBeside("saves/mine"), "saves/mine.room.json");
  EXPECT_EQ(RoomInProgress::FileBeside(""), "");
}

}  // namespace
}  // namespace escape::test
