// Whole files in: only regular files, up to the size the job allows, by every reader
// (progress, scripts, scenes, settings); and temporaries of writers that died are swept.

#include "platform/files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <sstream>

#include "platform/settings.h"
#include "test_support.h"

namespace escape {
namespace {

TEST(Files, OnlyARegularFileWithinItsSizeIsRead) {
  test::TempDir dir;
  test::WriteFile(dir.File("small.txt"), "twelve bytes");
  std::string fifo = dir.File("fifo");
  ASSERT_EQ(mkfifo(fifo.c_str(), 0644), 0);
  struct Case {
    std::string path;
    FileRead::Status status;
    const char* problem;
  };
  const Case cases[] = {
      {dir.File("small.txt"), FileRead::Status::Read, ""},
      {dir.File("gone.txt"), FileRead::Status::Missing, "does not exist"},
      {dir.path().string(), FileRead::Status::Refused, "is a folder, not a file"},
      {fifo, FileRead::Status::Refused, "is not a regular file"},         // would block on open
      {"/dev/zero", FileRead::Status::Refused, "is not a regular file"},  // would never end
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    FileRead r = ReadRegularFile(c.path, 12);
    EXPECT_EQ(r.status, c.status);
    EXPECT_NE(r.problem.find(c.problem), std::string::npos) << r.problem;
    if (r.ok()) {
      EXPECT_EQ(r.bytes, "twelve bytes");
    }
  }
  FileRead large = ReadRegularFile(dir.File("small.txt"), 11);
  EXPECT_EQ(large.status, FileRead::Status::Refused);
  EXPECT_EQ(large.problem, "is larger than 11 bytes, the most such a file may be");
  // A file that says it is empty but is not (as under /proc) is still read to its end.
  FileRead proc = ReadRegularFile("/proc/self/status", 1 << 20);
  ASSERT_TRUE(proc.ok()) << proc.problem;
  EXPECT_NE(proc.bytes.find("Pid:"), std::string::npos);
}

// Each reader of the game says what is wrong with the path, quickly, and reads nothing.
TEST(Files, EveryReaderRefusesAFolderAFifoAndADevice) {
  test::TempDir dir;
  std::string fifo = dir.File("fifo");
  ASSERT_EQ(mkfifo(fifo.c_str(), 0644), 0);
  auto game = test::StartGame("TestRoom");
  for (const std::string& path : {dir.path().string(), fifo, std::string("/dev/zero")}) {
    SCOPED_TRACE(path);
    const std::string why = path == dir.path().string() ? "is a folder, not a file" : "is not a regular file";

    ScriptResult script = RunScriptFile(path, *game);
    EXPECT_FALSE(script.ok);
    EXPECT_EQ(script.stepsRun, 0);
    EXPECT_NE(script.message.find(path + ": " + why), std::string::npos) << script.message;

    std::ostringstream out, err;
    EXPECT_EQ(CheckScenes({path}, out, err), 1);
    EXPECT_NE(err.str().find(path + ": " + why), std::string::npos) << err.str();

    try {
      Settings::Load(path);
      ADD_FAILURE() << "settings read from " << path;
    } catch (const std::runtime_error& e) {
      EXPECT_NE(std::string(e.what()).find(why), std::string::npos) << e.what();
    }
  }
}

TEST(Files, TemporariesOfDeadWritersGoAndThoseOfLiveOnesStay) {
  test::TempDir dir;
  std::string file = dir.File("progress.json");
  pid_t dead = fork();
  ASSERT_GE(dead, 0);
  if (dead == 0) _exit(0);
  waitpid(dead, nullptr, 0);
  std::string deadOnes = file + ".tmp-" + std::to_string(dead) + "-a1b2c3";
  std::string ours = file + ".tmp-" + std::to_string(getpid()) + "-d4e5f6";
  std::string parents = file + ".tmp-" + std::to_string(getppid()) + "-g7h8i9";
  std::string other = dir.File("other.json.tmp-" + std::to_string(dead) + "-j0k1l2");
  for (const std::string& f : {deadOnes, ours, parents, other}) test::WriteFile(f, "{");
  RemoveDeadWritersTemporaries(file);
  EXPECT_FALSE(std::filesystem::exists(deadOnes));
  EXPECT_TRUE(std::filesystem::exists(ours));
  EXPECT_TRUE(std::filesystem::exists(parents));
  EXPECT_TRUE(std::filesystem::exists(other));  // another file's
}

}  // namespace
}  // namespace escape
