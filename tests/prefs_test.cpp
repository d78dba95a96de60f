// Saved progress: values by key, atomic saves, and a broken file set aside, never
// overwritten.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <nlohmann/json.hpp>
#include <random>

#include "platform/prefs.h"
#include "test_support.h"

namespace escape {
namespace {

TEST(Prefs, ValuesRoundTripThroughTheFileAndMissingKeysReadZero) {
  test::TempDir dir;
  std::string file = dir.File("progress.json");
  {
    PreferenceStore p(file);
    EXPECT_EQ(p.GetInt("main11"), 0);
    p.SetInt("main11", 1);
    p.SetInt("main7", 1);
    ASSERT_TRUE(p.Save());
  }
  PreferenceStore again(file);
  EXPECT_EQ(again.GetInt("main11"), 1);
  EXPECT_EQ(again.GetInt("main7"), 1);
  EXPECT_EQ(again.GetInt("main8"), 0);
  again.DeleteAll();  // written at once: a reset survives a crash
  PreferenceStore after(file);
  EXPECT_TRUE(after.values().empty());
}

TEST(Prefs, AnUnreadableFileIsSetAsideAndPlayStartsWithNoProgress) {
  const char* broken[] = {"{\"main11\": 1,", "[1, 2]", "{\"main11\": \"yes\"}", ""};
  for (const char* text : broken) {
    SCOPED_TRACE(text);
    test::TempDir dir;
    std::string file = dir.File("progress.json");
    test::WriteFile(file, text);
    PreferenceStore p(file);
    EXPECT_TRUE(p.values().empty());
    ASSERT_FALSE(p.setAsidePath().empty());
    EXPECT_EQ(test::ReadFile(p.setAsidePath()), text);  // kept as it was, for whoever wants it back
    p.SetInt("main11", 1);
    ASSERT_TRUE(p.Save());
    EXPECT_EQ(test::ReadFile(p.setAsidePath()), text);
    EXPECT_EQ(PreferenceStore(file).GetInt("main11"), 1);
  }
}

TEST(Prefs, ASaveThatCannotBeWrittenSaysSoAndKeepsTheValues) {
  test::TempDir dir;
  test::WriteFile(dir.File("not-a-folder"), "x");
  // A path under a plain file cannot be created, whoever runs the test.
  PreferenceStore p(dir.File("not-a-folder/progress.json"));
  p.SetInt("main11", 1);
  testing::internal::CaptureStderr();
  EXPECT_FALSE(p.Save());
  std::string err = testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("progress could not be saved"), std::string::npos) << err;
  EXPECT_EQ(p.GetInt("main11"), 1);
}

TEST(Prefs, AFullDiskFailsTheSaveAndLeavesTheOldFileWhole) {
  test::TempDir dir;
  std::string file = dir.File("progress.json");
  {
    PreferenceStore p(file);
    p.SetInt("main11", 1);
    ASSERT_TRUE(p.Save());
  }
  const std::string before = test::ReadFile(file);
  // A child whose files may not grow past a few bytes stands in for a full disk.
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    signal(SIGXFSZ, SIG_IGN);
    rlimit limit{8, 8};
    setrlimit(RLIMIT_FSIZE, &limit);
    PreferenceStore p(file);
    for (const char* key : {"main7", "main8", "main9", "main10"}) p.SetInt(key, 1);
    bool saved = p.Save();
    _exit(!saved && p.GetInt("main7") == 1 ? 0 : 1);  // failed, said so, values kept
  }
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_EQ(test::ReadFile(file), before);
  EXPECT_FALSE(std::filesystem::exists(file + ".tmp"));
}

// A process killed at a random moment of a save loop leaves a file that reads back as one
// whole state: every key holds the same counter, as each save writes them together.
TEST(Prefs, AKillDuringSavesLeavesTheOldOrTheNewStateNeverGarbage) {
  test::TempDir dir;
  std::string file = dir.File("progress.json");
  {
    // A first whole state, so every round has an old state to fall back on.
    PreferenceStore first(file);
    first.SetInt("counter", 0);
    for (const char* key : {"main7", "main8", "main9", "main10", "main11"}) first.SetInt(key, 0);
    ASSERT_TRUE(first.Save());
  }
  std::mt19937 rng(20261222);
  int lastSeen = 0;
  for (int round = 0; round < 25; ++round) {
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      PreferenceStore p(file);
      for (int i = p.GetInt("counter") + 1;; ++i) {
        for (const char* key : {"counter", "main7", "main8", "main9", "main10", "main11"}) p.SetInt(key, i);
        p.Save();
      }
    }
    usleep(std::uniform_int_distribution<int>(200, 30000)(rng));
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);

    std::string text = test::ReadFile(file);
    nlohmann::json j = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    ASSERT_TRUE(j.is_object()) << "round " << round << ": " << text;
    int counter = j.value("counter", -1);
    for (const char* key : {"main7", "main8", "main9", "main10", "main11"})
      EXPECT_EQ(j.value(key, -2), counter) << "round " << round << ": " << text;
    EXPECT_GE(counter, lastSeen);  // progress never goes back
    lastSeen = counter;
  }
}

}  // namespace
}  // namespace escape
