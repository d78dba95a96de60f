// Scripts through the real binary: a failing step exits 1 and names its line, and a signal
// ends a run cleanly; and the script reader's own rules, in the no-window game.

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "test_support.h"

namespace escape {
namespace {

struct Outcome {
  int status;
  std::string output;
};

Outcome Escape(const std::string& args) {
  std::string cmd = "ESCAPE_ASSETS='" + test::FixtureRoot() + "' '" + std::string(ESCAPE_BINARY) + "' " + args + " 2>&1";
  Outcome r{-1, ""};
  FILE* p = popen(cmd.c_str(), "r");
  char buf[512];
  while (p && fgets(buf, sizeof buf, p)) r.output += buf;
  int status = p ? pclose(p) : -1;
  r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return r;
}

TEST(Scripts, APassingScriptExitsZeroAndAFailingStepExitsOneNamingItsLine) {
  test::TempDir dir;
  std::string prefs = dir.File("progress.json");
  Outcome ok = Escape("--headless --scene TestRoom --prefs '" + prefs + "' --script '" + test::FixtureRoot() +
                  "/scripts/test_room.txt'");
  EXPECT_EQ(ok.status, 0) << ok.output;

  struct Case {
    const char* script;
    int line;
    const char* why;
  };
  const Case cases[] = {
      {"expect selected none\n\ntap Room/get_skey\nexpect selected 1\n", 4, "selected: none"},
      {"# a comment\ntap Room/skey_spot\n", 2, "the object is hidden"},
      {"tap Room/shielded\n", 1, "another object would take the tap: Canvas/shield"},
      {"tap Room/switch_off\n", 1, "nothing takes a tap there"},
      {"tap Nowhere\n", 1, "no object at this path"},
      {"wait soon\n", 1, "expected 'wait <seconds>'"},
      {"expect pref main11 1\n", 1, "the stored value is 0"},
      {"jump\n", 1, "unknown step 'jump'"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    std::string file = dir.File("s.txt");
    test::WriteFile(file, c.script);
    Outcome r = Escape("--headless --scene TestRoom --prefs '" + prefs + "' --script '" + file + "'");
    EXPECT_EQ(r.status, 1) << r.output;
    EXPECT_NE(r.output.find(file + ":" + std::to_string(c.line) + ":"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find(c.why), std::string::npos) << r.output;
  }
}

TEST(Scripts, AByteOrderMarkIsNoPartOfTheFirstStep) {
  auto game = test::StartGame("TestRoom");
  ScriptResult r = RunScriptFile(test::FixtureRoot() + "/scripts/byte_order_mark.txt", *game);
  EXPECT_TRUE(r.ok) << r.message;
  EXPECT_EQ(r.stepsRun, 3);
}

TEST(Scripts, AWaitPastTenMinutesIsRefusedAtOnce) {
  auto game = test::StartGame("TestRoom");
  struct Case {
    const char* step;
    const char* why;  // empty: passes
  };
  const Case cases[] = {
      {"wait 0.5", ""},
      {"wait 0", ""},
      {"wait 600.1", "a wait lasts at most 600 seconds"},
      {"wait 1e17", "a wait lasts at most 600 seconds"},  // ran for ever
      {"wait 1e20", "a wait lasts at most 600 seconds"},  // returned at once
      {"wait -1", "expected 'wait <seconds>'"},
      {"wait inf", "expected 'wait <seconds>'"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.step);
    ScriptResult r = RunScript(c.step, "s.txt", *game);
    EXPECT_EQ(r.ok, *c.why == 0) << r.message;
    if (*c.why) {
      EXPECT_NE(r.message.find(std::string("s.txt:1: ") + c.step + ": " + c.why), std::string::npos) << r.message;
    }
  }
}

// Starts escape with `args`, sends it `signal` after half a second, and returns its exit
// status and all it printed. Started straight from here, not from a shell, which would
// start it with SIGINT ignored.
Outcome SignalledEscape(std::vector<std::string> args, int signal) {
  int out[2];
  if (pipe(out) != 0) return {-1, "no pipe"};
  std::string assets = "ESCAPE_ASSETS=" + test::FixtureRoot();
  args.insert(args.begin(), ESCAPE_BINARY);
  pid_t child = fork();
  if (child == 0) {
    dup2(out[1], 1);
    dup2(out[1], 2);
    close(out[0]);
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    putenv(assets.data());
    execv(argv[0], argv.data());
    _exit(127);
  }
  close(out[1]);
  usleep(500000);
  kill(child, signal);
  Outcome r{-1, ""};
  char buf[512];
  for (ssize_t n; (n = read(out[0], buf, sizeof buf)) > 0;) r.output.append(buf, static_cast<size_t>(n));
  close(out[0]);
  int status = 0;
  waitpid(child, &status, 0);
  r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return r;
}

// SDL turns SIGTERM and SIGINT into a quit; a headless script stops at it, says where,
// and exits like a failed script instead of running on till SIGKILL.
TEST(Scripts, ASignalEndsAHeadlessRunCleanly) {
  test::TempDir dir;
  std::string script = dir.File("long.txt");
  // Long enough that the signal comes during a wait, however fast still frames step.
  std::string steps = "expect scene TestRoom\n";
  for (int i = 0; i < 200; ++i) steps += "wait 590\n";
  test::WriteFile(script, steps + "expect scene TestRoom\n");
  for (int signal : {SIGTERM, SIGINT}) {
    SCOPED_TRACE(signal);
    auto start = std::chrono::steady_clock::now();
    Outcome r = SignalledEscape(
        {"--headless", "--scene", "TestRoom", "--prefs", dir.File("progress.json"), "--script", script}, signal);
    EXPECT_EQ(r.status, 1) << r.output;
    EXPECT_NE(r.output.find(": wait 590: the game was told to quit during this wait"), std::string::npos)
        << r.output;
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
  }
}

TEST(Scripts, AFolderIsNoScript) {
  test::TempDir dir;
  Outcome r = Escape("--headless --scene TestRoom --prefs '" + dir.File("progress.json") + "' --script '" +
                     dir.path().string() + "'");
  EXPECT_EQ(r.status, 1) << r.output;
  EXPECT_NE(r.output.find(dir.path().string() + ": is a folder, not a file"), std::string::npos) << r.output;
  EXPECT_EQ(r.output.find("steps passed"), std::string::npos) << r.output;
}

}  // namespace
}  // namespace escape
