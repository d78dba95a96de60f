// The escape binary on a machine without a display: --headless draws and saves
// screenshots through SDL's offscreen driver; without --headless it says in one line how
// to run it and exits.

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>

#include "test_support.h"

namespace escape::test {
namespace {

struct Exit {
  int status;
  std::string out;
  std::string err;
};

// Runs escape on the fixtures with no display in its environment.
Exit Escape(const std::string& args, const TempDir& dir) {
  std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER ESCAPE_ASSETS='" + FixtureRoot() +
                        "' timeout 20 '" + std::string(ESCAPE_BINARY) + "' " + args + " >'" + dir.File("out.txt") +
                        "' 2>'" + dir.File("err.txt") + "'";
  int raw = std::system(command.c_str());
  return Exit{WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, ReadFile(dir.File("out.txt")), ReadFile(dir.File("err.txt"))};
}

// Width and height from a PNG's header, or {0, 0} when the file is no PNG.
std::pair<int, int> PngSize(const std::string& file) {
  std::string bytes = ReadFile(file);
  if (bytes.size() < 24 || bytes.compare(0, 8, "\x89PNG\r\n\x1a\n") != 0 || bytes.compare(12, 4, "IHDR") != 0)
    return {0, 0};
  auto be32 = [&](size_t at) {
    return (static_cast<unsigned char>(bytes[at]) << 24) | (static_cast<unsigned char>(bytes[at + 1]) << 16) |
           (static_cast<unsigned char>(bytes[at + 2]) << 8) | static_cast<unsigned char>(bytes[at + 3]);
  };
  return {be32(16), be32(20)};
}

TEST(DesktopBinary, HeadlessScreenshotOfTheStartSceneWithoutADisplay) {
  TempDir dir;
  Exit r = Escape("--headless --scene SdlPixels --size 640x360 --prefs '" + dir.File("progress.json") +
                      "' --screenshot '" + dir.File("start.png") + "'",
                  dir);
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(PngSize(dir.File("start.png")), (std::pair{640, 360}));
}

TEST(DesktopBinary, HeadlessScriptTakesShotsAndNamesTheFailingLine) {
  TempDir dir;
  WriteFile(dir.File("ok.txt"), "expect scene TestRoom\ntap Room/get_skey\nshot " + dir.File("after.png") +
                                    "\nexpect shown Canvas/bar/skey\n");
  Exit ok = Escape(
      "--headless --scene TestRoom --prefs '" + dir.File("progress.json") + "' --script '" + dir.File("ok.txt") + "'",
      dir);
  EXPECT_EQ(ok.status, 0) << ok.err;
  EXPECT_NE(ok.out.find("4 steps passed"), std::string::npos) << ok.out;
  EXPECT_EQ(PngSize(dir.File("after.png")), (std::pair{1280, 720}));

  WriteFile(dir.File("bad.txt"), "expect scene TestRoom\n\nexpect scene Title\n");
  Exit bad = Escape(
      "--headless --scene TestRoom --prefs '" + dir.File("progress.json") + "' --script '" + dir.File("bad.txt") + "'",
      dir);
  EXPECT_EQ(bad.status, 1);
  EXPECT_NE(bad.err.find("bad.txt:3: expect scene Title"), std::string::npos) << bad.err;
}

TEST(DesktopBinary, WithoutADisplayOrHeadlessItSaysHowToRunAndExits) {
  TempDir dir;
  Exit r = Escape("--scene SdlPixels --prefs '" + dir.File("progress.json") + "'", dir);
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "escape: no display found: run with --headless, or set DISPLAY\n");
}

TEST(DesktopBinary, APrefsPathThatCannotHoldProgressIsRefusedBeforeAnythingRuns) {
  TempDir dir;
  struct Case {
    std::string path;
    std::string message;
  };
  const Case cases[] = {
      {"", "escape: --prefs is empty, so progress would be saved nowhere\n"},
      {dir.path().string(), "escape: --prefs names a folder, not a file\n"},
      {dir.File("no/such/progress.json"),
       "escape: --prefs names a file in " + dir.File("no/such") + ", a folder that does not exist\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    Exit r = Escape("--headless --scene SdlPixels --prefs '" + c.path + "'", dir);
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err, c.message);
  }
  EXPECT_FALSE(std::filesystem::exists(dir.File("no")));  // never made
}

// Under a file-size limit (here none at all) the kernel would kill the game at its first
// write. The save says it failed and play goes on; the screenshot fails the run.
TEST(DesktopBinary, AFileSizeLimitFailsSavesAndScreenshotsWithAMessage) {
  TempDir dir;
  std::string prefs = dir.File("progress.json");
  WriteFile(prefs, "{\"main11\": 1}\n");
  // Reset from the options: the shipped Title saves the empty state at once.
  WriteFile(dir.File("reset.txt"),
            "tap Canvas/option\ntap Canvas_option/reset\ntap Canvas_option/confirm/erase\nwait 0.5\n");
  // Output through a pipe, which the limit does not reach, unlike a file.
  std::string command =
      "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER -u ESCAPE_ASSETS sh -c 'ulimit -f 0; exec \"" +
      std::string(ESCAPE_BINARY) + "\" --headless --prefs \"" + prefs + "\" --script \"" + dir.File("reset.txt") +
      "\" --screenshot \"" + dir.File("shot.png") + "\"' 2>&1";
  std::string output;
  FILE* p = popen(command.c_str(), "r");
  ASSERT_NE(p, nullptr);
  char buf[512];
  while (fgets(buf, sizeof buf, p)) output += buf;
  int raw = pclose(p);
  ASSERT_TRUE(WIFEXITED(raw)) << output;  // not killed by SIGXFSZ
  EXPECT_EQ(WEXITSTATUS(raw), 1) << output;
  EXPECT_NE(output.find("progress could not be saved to " + prefs + ": it could not be written whole (File too large)"),
            std::string::npos)
      << output;
  EXPECT_NE(output.find("4 steps passed"), std::string::npos) << output;
  EXPECT_NE(output.find("the screenshot could not be saved to " + dir.File("shot.png")), std::string::npos) << output;
  EXPECT_EQ(ReadFile(prefs), "{\"main11\": 1}\n");
  for (auto& entry : std::filesystem::directory_iterator(dir.path()))
    EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos) << entry.path();
  EXPECT_FALSE(std::filesystem::exists(dir.File("shot.png")));
}

// Every option the usage line names is described by --help, and --version names the game.
TEST(DesktopBinary, HelpDescribesEveryOptionAndVersionNamesTheGame) {
  TempDir dir;
  Exit help = Escape("--help", dir);
  ASSERT_EQ(help.status, 0);
  size_t usageEnd = help.out.find("\n\n", help.out.find("usage:"));
  ASSERT_NE(usageEnd, std::string::npos) << help.out;
  std::string usage = help.out.substr(0, usageEnd), described = help.out.substr(usageEnd);
  int options = 0;
  for (size_t at = usage.find("--"); at != std::string::npos; at = usage.find("--", at + 2)) {
    std::string option = usage.substr(at, usage.find_first_of(" ]\n", at) - at);
    ++options;
    EXPECT_NE(described.find("\n  " + option), std::string::npos) << option << " is not described";
  }
  EXPECT_GE(options, 12);
  Exit version = Escape("--version", dir);
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.out.rfind("LATCHWORK ", 0), 0u) << version.out;
  EXPECT_EQ(Escape("--assets '" + dir.File("nowhere") + "' --check", dir).status, 2);
}

// cmake --install lays out the binary, its assets, a desktop entry and an icon, and the
// installed binary finds its assets with nothing set.
TEST(DesktopBinary, TheInstalledGameFindsItsAssets) {
  TempDir dir;
  std::string prefix = dir.File("prefix");
  ASSERT_EQ(std::system(("cmake --install '" + std::string(ESCAPE_BUILD_DIR) + "' --prefix '" + prefix +
                         "' >/dev/null")
                            .c_str()),
            0);
  namespace fs = std::filesystem;
  EXPECT_TRUE(fs::is_regular_file(prefix + "/share/applications/latchwork.desktop"));
  EXPECT_TRUE(fs::is_regular_file(prefix + "/share/icons/hicolor/scalable/apps/latchwork.svg"));
  EXPECT_NE(ReadFile(prefix + "/share/applications/latchwork.desktop").find("Exec=escape"), std::string::npos);
  std::string command = "cd / && env -u ESCAPE_ASSETS '" + prefix + "/bin/escape' --check >'" + dir.File("out.txt") +
                        "' 2>&1";
  EXPECT_EQ(std::system(command.c_str()), 0) << ReadFile(dir.File("out.txt"));
  EXPECT_NE(ReadFile(dir.File("out.txt")).find(prefix + "/share/latchwork/assets/scenes/Title.json"), std::string::npos)
      << ReadFile(dir.File("out.txt"));
}

// Asked for a real sound device where there may be none, the game either plays sound and
// says nothing, or says in one line that it plays silently: none of the sound libraries'
// own complaints reach the player.
TEST(DesktopBinary, WithoutASoundDeviceOneLineSaysItPlaysSilently) {
  TempDir dir;
  std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER SDL_AUDIODRIVER=alsa ESCAPE_ASSETS='" +
                        FixtureRoot() + "' timeout 20 '" + std::string(ESCAPE_BINARY) +
                        "' --headless --scene SdlPixels --prefs '" + dir.File("p.json") + "' --screenshot '" +
                        dir.File("s.png") + "' 2>'" + dir.File("err.txt") + "'";
  ASSERT_EQ(std::system(command.c_str()), 0);
  std::string err = ReadFile(dir.File("err.txt"));
  if (!err.empty()) {
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    EXPECT_NE(err.find("playing silently\n"), std::string::npos) << err;
  }
}

// A headless run that taps a link notes it and never starts the system's browser opener
// (a stand-in xdg-open first on the PATH would leave its mark).
TEST(DesktopBinary, AHeadlessTapOnALinkIsNotedAndOpensNoBrowser) {
  TempDir dir;
  std::filesystem::create_directories(dir.File("bin"));
  WriteFile(dir.File("bin/xdg-open"), "#!/bin/sh\ntouch '" + dir.File("opened") + "'\n");
  std::filesystem::permissions(dir.File("bin/xdg-open"), std::filesystem::perms::owner_all);
  WriteFile(dir.File("s.txt"), "wait 0.2\ntap Canvas/walkthrough\nwait 0.5\n");
  std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER PATH='" + dir.File("bin") +
                        "':\"$PATH\" timeout 20 '" + std::string(ESCAPE_BINARY) + "' --assets '" + AssetRoot() +
                        "' --headless --scene Title --prefs '" + dir.File("p.json") + "' --script '" +
                        dir.File("s.txt") + "' >'" + dir.File("out.txt") + "' 2>&1";
  ASSERT_EQ(std::system(command.c_str()), 0) << ReadFile(dir.File("out.txt"));
  // The walkthrough is the copy shipped in the assets folder.
  std::string out = ReadFile(dir.File("out.txt"));
  EXPECT_NE(out.find("link file://"), std::string::npos) << out;
  EXPECT_NE(out.find("/pages/walkthrough.html: noted, not opened"), std::string::npos) << out;
  EXPECT_FALSE(std::filesystem::exists(dir.File("opened")));
}

// The peak memory of a shell command and what it runs, in kilobytes, and whether it exited 0.
std::pair<bool, long> PeakKilobytes(const std::string& command) {
  const char* argv[] = {"/bin/sh", "-c", command.c_str(), nullptr};
  pid_t pid = 0;
  if (posix_spawn(&pid, "/bin/sh", nullptr, nullptr, const_cast<char**>(argv), environ) != 0) return {false, 0};
  int status = 0;
  rusage usage{};
  if (wait4(pid, &status, 0, &usage) != pid) return {false, 0};
  return {WIFEXITED(status) && WEXITSTATUS(status) == 0, usage.ru_maxrss};
}

// A picture of far other proportions than the place it is drawn in, here the title's
// background, is fitted to what the screen can show of it: the game draws it at any window
// size without crashing, in no more memory than its own picture takes there.
TEST(DesktopBinary, APictureOfExtremeProportionsIsDrawnWithinBoundedMemory) {
  namespace fs = std::filesystem;
  TempDir dir;
  std::string assets = dir.File("assets");
  fs::copy(AssetRoot(), assets, fs::copy_options::recursive);
  auto shot = [&](const std::string& window) {
    return PeakKilobytes("env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER timeout 60 '" +
                         std::string(ESCAPE_BINARY) + "' --headless --assets '" + assets + "' --size " + window +
                         " --prefs '" + dir.File("progress.json") + "' --screenshot '" + dir.File("shot.png") +
                         "' >/dev/null 2>'" + dir.File("err.txt") + "'");
  };
  const char* windows[] = {"640x360", "8192x4608"};
  std::map<std::string, long> own;
  for (const char* window : windows) {
    auto [ok, peak] = shot(window);
    ASSERT_TRUE(ok) << ReadFile(dir.File("err.txt"));
    own[window] = peak;
  }
  for (auto [w, h] : {std::pair{10, 20000}, std::pair{20000, 10}}) {
    WriteFile(assets + "/art/title/background.svg",
              "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(w) + "\" height=\"" +
                  std::to_string(h) + "\"><rect width=\"" + std::to_string(w) + "\" height=\"" + std::to_string(h) +
                  "\" fill=\"#445566\"/></svg>");
    for (const char* window : windows) {
      SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h) + " at " + window);
      auto [ok, peak] = shot(window);
      ASSERT_TRUE(ok) << ReadFile(dir.File("err.txt"));
      // Beyond its own picture's run, room for one more frame of the window: how far the
      // pictures drawn ahead on their thread have got by the screenshot varies with the load
      // of the machine. A picture drawn at its own proportions would take gigabytes.
      int ww = 0, wh = 0;
      ASSERT_EQ(std::sscanf(window, "%dx%d", &ww, &wh), 2);
      const long frameKilobytes = static_cast<long>(ww) * wh * 4 / 1024;
      EXPECT_LT(peak, own[window] + 64 * 1024 + frameKilobytes)
          << "kilobytes, against " << own[window] << " with its own picture";
    }
  }
}

}  // namespace
}  // namespace escape::test
