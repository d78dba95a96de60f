// Scripts through the real binary: a failing step exits 1 and names its line.

#include <gtest/gtest.h>

#include <cstdio>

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
      {"# a comment\ntap Room/skey_spot\n", 2, "the object is not on screen"},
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

}  // namespace
}  // namespace escape
