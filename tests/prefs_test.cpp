// Saved progress: values by key, atomic saves that a second saver cannot tear, and a
// broken file set aside, never overwritten.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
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

// Every file in `dir` whose name holds ".tmp": what a save left behind.
std::vector<std::string> Temporaries(const test::TempDir& dir) {
  std::vector<std::string> names;
  for (auto& entry : std::filesystem::directory_iterator(dir.path()))
    if (entry.path().filename().string().find(".tmp") != std::string::npos)
      names.push_back(entry.path().filename().string());
  return names;
}

std::string Fixture(const std::string& name) { return test::ReadFile(test::FixtureRoot() + "/prefs/" + name); }

TEST(Prefs, AnUnreadableFileIsSetAsideAndPlayStartsWithNoProgress) {
  struct Case {
    std::string text;
    const char* why;
  };
  const Case broken[] = {
      {"{\"main11\": 1,", "is not valid JSON"},
      {"[1, 2]", "is not a JSON object"},
      {"{\"main11\": \"yes\"}", "because the value of \"main11\" is not an integer. It was moved to "},
      {"", "is not valid JSON"},
      // Read as an int as it stands, each of these would come out as a cleared room or a
      // negative count.
      {Fixture("wraps_to_one.json"), "the value of \"main11\", 4294967297, does not fit in a 32-bit integer"},
      {Fixture("wraps_to_one_from_below.json"), "-4294967295, does not fit"},
      {Fixture("one_past_int_max.json"), "2147483648, does not fit"},
      {std::string(PreferenceStore::kMaxFileBytes + 1, ' '), "is larger than 1 MiB"},
  };
  for (const Case& c : broken) {
    SCOPED_TRACE(c.text.substr(0, 60));
    test::TempDir dir;
    std::string file = dir.File("progress.json");
    test::WriteFile(file, c.text);
    testing::internal::CaptureStderr();
    PreferenceStore p(file);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find(c.why), std::string::npos) << err;
    EXPECT_NE(err.find("this run starts with no progress."), std::string::npos) << err;
    EXPECT_TRUE(p.values().empty());
    ASSERT_FALSE(p.setAsidePath().empty());
    EXPECT_EQ(test::ReadFile(p.setAsidePath()), c.text);  // kept as it was, for whoever wants it back
    EXPECT_EQ(p.news(), PreferenceStore::News::SetAside);  // for the player, on screen
    p.SetInt("main11", 1);
    ASSERT_TRUE(p.Save());
    EXPECT_EQ(test::ReadFile(p.setAsidePath()), c.text);
    EXPECT_EQ(PreferenceStore(file).GetInt("main11"), 1);
  }
}

TEST(Prefs, TheWholeRangeOf32BitValuesReadsBackExactly) {
  test::TempDir dir;
  std::string file = dir.File("progress.json");
  test::WriteFile(file, Fixture("int_limits.json"));
  PreferenceStore p(file);
  EXPECT_TRUE(p.setAsidePath().empty());
  EXPECT_EQ(p.GetInt("high"), 2147483647);
  EXPECT_EQ(p.GetInt("low"), -2147483647 - 1);
  ASSERT_TRUE(p.Save());
  EXPECT_EQ(PreferenceStore(file).values(), p.values());
}

// A folder, a FIFO or a device where the file should be is nothing the game made: it is
// neither read (a FIFO would block, /dev/zero never ends) nor moved nor written.
TEST(Prefs, WhatIsNoRegularFileIsLeftAloneAndNothingIsSaved) {
  test::TempDir dir;
  std::string folder = dir.File("folder.json");
  std::filesystem::create_directory(folder);
  test::WriteFile(folder + "/keep.txt", "mine");
  std::string fifo = dir.File("fifo.json");
  ASSERT_EQ(mkfifo(fifo.c_str(), 0644), 0);
  for (const std::string& path : {folder, fifo, std::string("/dev/zero")}) {
    SCOPED_TRACE(path);
    testing::internal::CaptureStderr();
    PreferenceStore p(path);
    p.SetInt("main11", 1);
    EXPECT_FALSE(p.Save());
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("It is left as it is, and progress is not saved this run."), std::string::npos) << err;
    EXPECT_NE(err.find("progress could not be saved to " + path), std::string::npos) << err;
    EXPECT_TRUE(p.setAsidePath().empty());
    EXPECT_EQ(p.GetInt("main11"), 1);  // kept in memory for the rest of the run
    EXPECT_EQ(p.news(), PreferenceStore::News::NotSaved);
  }
  EXPECT_EQ(test::ReadFile(folder + "/keep.txt"), "mine");
  EXPECT_EQ(std::filesystem::status(fifo).type(), std::filesystem::file_type::fifo);
  EXPECT_EQ(Temporaries(dir), std::vector<std::string>{});
}

// The browser keeps a copy of the file in its own storage; that copy failing is the
// save failing, and a copy that could not be read is never written over.
TEST(Prefs, ACopyKeptElsewhereThatFailsFailsTheSave) {
  test::TempDir dir;
  std::string file = dir.File("progress.json");
  PreferenceStore p(file);
  std::string answer = "the browser's storage is full";
  int copies = 0;
  p.saved = [&] { return ++copies, answer; };
  p.SetInt("main11", 1);
  testing::internal::CaptureStderr();
  EXPECT_FALSE(p.Save());
  std::string err = testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("could not be saved to " + file + ": the browser's storage is full"), std::string::npos) << err;
  EXPECT_EQ(p.news(), PreferenceStore::News::NotSaved);
  p.Told(PreferenceStore::News::NotSaved);
  answer.clear();
  EXPECT_TRUE(p.Save());
  EXPECT_EQ(p.news(), PreferenceStore::News::None);
  EXPECT_EQ(copies, 2);

  p.SaveNone("what is stored could not be read");
  EXPECT_EQ(p.news(), PreferenceStore::News::NotSaved);
  testing::internal::CaptureStderr();
  EXPECT_FALSE(p.Save());
  testing::internal::GetCapturedStderr();
  EXPECT_EQ(copies, 2);
}

TEST(Prefs, AReadOnlyFileIsReadAndLeftAsItIs) {
  test::TempDir dir;
  std::string file = dir.File("progress.json");
  test::WriteFile(file, "{\"main11\": 1}\n");
  ASSERT_EQ(chmod(file.c_str(), 0444), 0);
  PreferenceStore p(file);
  EXPECT_EQ(p.GetInt("main11"), 1);
  p.SetInt("main7", 1);
  testing::internal::CaptureStderr();
  EXPECT_FALSE(p.Save());  // even for root, who could write it
  std::string err = testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("the file is read-only, and it is left as it is"), std::string::npos) << err;
  EXPECT_EQ(test::ReadFile(file), "{\"main11\": 1}\n");
  struct stat st {};
  ASSERT_EQ(stat(file.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0444u);
}

TEST(Prefs, APathThatCannotHoldProgressIsNamedAsSuch) {
  test::TempDir dir;
  test::WriteFile(dir.File("plain"), "x");
  struct Case {
    std::string path;
    const char* why;  // empty: usable
  };
  const Case cases[] = {
      {dir.File("progress.json"), ""},
      {"", "is empty"},
      {dir.path().string(), "names a folder, not a file"},
      {"/dev/null", "not a regular file"},
      {dir.File("missing/progress.json"), "a folder that does not exist"},
      {dir.File("plain/progress.json"), "which is not a folder"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    std::string why = PreferenceStore::Unusable(c.path);
    if (*c.why == 0) {
      EXPECT_EQ(why, "");
    } else {
      EXPECT_NE(why.find(c.why), std::string::npos) << why;
    }
  }
  // A missing folder is not made by a save either.
  PreferenceStore p(dir.File("missing/progress.json"));
  testing::internal::CaptureStderr();
  EXPECT_FALSE(p.Save());
  testing::internal::GetCapturedStderr();
  EXPECT_FALSE(std::filesystem::exists(dir.File("missing")));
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
  EXPECT_EQ(Temporaries(dir), std::vector<std::string>{});
}

// Two copies of the game save one file in a loop, and each is killed at a random moment.
// The file always reads back as one whole state that one of them wrote: every key holds
// the same counter, as each save writes them together, beside the number of its writer.
// A reader meanwhile never finds it empty or torn.
TEST(Prefs, TwoSaversKilledAtRandomLeaveOneWholeStateNeverGarbage) {
  test::TempDir dir;
  std::string file = dir.File("progress.json");
  const char* keys[] = {"counter", "main7", "main8", "main9", "main10", "main11"};
  {
    // A first whole state, so every round has an old state to fall back on.
    PreferenceStore first(file);
    for (const char* key : keys) first.SetInt(key, 0);
    first.SetInt("writer", 0);
    ASSERT_TRUE(first.Save());
  }
  // The counter of the whole state in `text`, or -1 (with a failure) when it is not one.
  auto counterOf = [&](const std::string& text, const std::string& when) {
    nlohmann::json j = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (!j.is_object()) {
      ADD_FAILURE() << when << ": not a JSON object: '" << text << "'";
      return -1;
    }
    int counter = j.value("counter", -1);
    for (const char* key : keys) EXPECT_EQ(j.value(key, -2), counter) << when << ": " << text;
    int writer = j.value("writer", -1);
    EXPECT_TRUE(writer == 1 || writer == 2 || (writer == 0 && counter == 0)) << when << ": " << text;
    return counter;
  };

  std::mt19937 rng(20261222);
  int kills = 0, reads = 0;
  for (int round = 0; round < 250; ++round) {
    const std::string when = "round " + std::to_string(round);
    int before = counterOf(test::ReadFile(file), when + ", before");
    pid_t savers[2];
    for (int writer = 1; writer <= 2; ++writer) {
      pid_t child = fork();
      ASSERT_GE(child, 0);
      if (child == 0) {
        PreferenceStore p(file);
        for (int i = p.GetInt("counter") + 1;; ++i) {
          for (const char* key : keys) p.SetInt(key, i);
          p.SetInt("writer", writer);
          p.Save();
        }
      }
      savers[writer - 1] = child;
    }
    // Each is killed on its own random moment, the file read over and over till then.
    std::uniform_int_distribution<int> micros(200, 8000);
    auto start = std::chrono::steady_clock::now();
    std::pair<std::chrono::microseconds, pid_t> deaths[2] = {{std::chrono::microseconds(micros(rng)), savers[0]},
                                                             {std::chrono::microseconds(micros(rng)), savers[1]}};
    std::sort(std::begin(deaths), std::end(deaths));
    for (auto& [at, saver] : deaths) {
      while (std::chrono::steady_clock::now() - start < at) {
        counterOf(test::ReadFile(file), when + ", while saving");
        ++reads;
      }
      kill(saver, SIGKILL);
      ++kills;
    }
    for (pid_t saver : savers) waitpid(saver, nullptr, 0);
    EXPECT_GE(counterOf(test::ReadFile(file), when + ", after"), before);  // never older than it was
    if (HasFailure()) break;
  }
  EXPECT_EQ(kills, 500);
  EXPECT_GT(reads, 0);
  // What the killed savers left half-written goes when the game next starts.
  { PreferenceStore next(file); }
  EXPECT_EQ(Temporaries(dir), std::vector<std::string>{});
}

}  // namespace
}  // namespace escape
