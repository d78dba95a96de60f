// The game in a real window on a virtual X display (Xvfb, started here when it is
// installed; the test is skipped without it): resized in the middle of Room 11 to 4:3,
// 21:9 and portrait, each next screenshot shows the whole picture between black bars,
// and taps on objects still land.

#include <SDL_image.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "test_support.h"

namespace escape::test {
namespace {

// An Xvfb server of its own, on the first free display, gone with the object.
class VirtualDisplay {
 public:
  VirtualDisplay() {
    int fds[2];
    if (pipe(fds) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
      close(fds[0]);
      int devnull = open("/dev/null", O_WRONLY);
      dup2(devnull, 1);
      dup2(devnull, 2);
      std::string fd = std::to_string(fds[1]);
      execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "2600x1400x24", "-nolisten", "tcp",
             static_cast<char*>(nullptr));
      _exit(127);
    }
    close(fds[1]);
    std::string number;
    char c;
    while (read(fds[0], &c, 1) == 1 && c != '\n') number += c;
    close(fds[0]);
    if (!number.empty()) name_ = ":" + number;
  }
  ~VirtualDisplay() {
    if (pid_ > 0) {
      kill(pid_, SIGTERM);
      waitpid(pid_, nullptr, 0);
    }
  }
  const std::string& name() const { return name_; }

 private:
  pid_t pid_ = -1;
  std::string name_;
};

bool XvfbInstalled() { return std::system("command -v Xvfb >/dev/null 2>&1") == 0; }

struct Png {
  explicit Png(const std::string& file) {
    if (SDL_Surface* loaded = IMG_Load(file.c_str())) {
      surface = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
      SDL_FreeSurface(loaded);
    }
  }
  ~Png() { SDL_FreeSurface(surface); }
  int w() const { return surface ? surface->w : 0; }
  int h() const { return surface ? surface->h : 0; }
  Rgba At(int x, int y) const {
    const auto* row = static_cast<const Uint8*>(surface->pixels) + static_cast<size_t>(y) * surface->pitch;
    const Uint8* p = row + static_cast<size_t>(x) * 4;
    return Rgba{p[0], p[1], p[2], p[3]};
  }
  // Whether every pixel of the box is black.
  bool Black(int x0, int y0, int x1, int y1) const {
    for (int y = y0; y < y1; y += 3)
      for (int x = x0; x < x1; x += 3)
        if (Rgba c = At(x, y); c.r > 8 || c.g > 8 || c.b > 8) return false;
    return true;
  }
  SDL_Surface* surface = nullptr;
};

TEST(DesktopWindow, ResizedInTheMiddleOfARoomItRefitsAndTapsStillLand) {
  if (!XvfbInstalled()) GTEST_SKIP() << "Xvfb is not installed (Debian package xvfb)";
  VirtualDisplay display;
  ASSERT_FALSE(display.name().empty()) << "Xvfb did not start";
  TempDir dir;
  // Each shape: a size, a shot, and taps on objects that only reach them where the
  // picture is fitted (a path tap fails when its object is off screen or covered).
  WriteFile(dir.File("script.txt"), "wait 0.2\n"
                                    "size 1024 768\nshot " + dir.File("4x3.png") + "\n"
                                    "tap move/main/left\ntap view_left/get_driver1\n"
                                    "expect shown Canvas/bar/bg3/driver1\n"
                                    "size 2520 1080\nshot " + dir.File("21x9.png") + "\n"
                                    "tap move/left/left\ntap view_picture/get_driver2\n"
                                    "expect shown Canvas/bar/bg4/driver2\n"
                                    "size 720 1280\nshot " + dir.File("portrait.png") + "\n"
                                    "tap Canvas/bar/bg3/driver1\nexpect selected 3\n"
                                    // Esc through the window asks before leaving.
                                    "back\nexpect shown canvas_leave\n");
  // The desktop bus library SDL's window brings in keeps a buffer to the end, which the leak
  // checker of the sanitizer build would report; leaks of the game itself are still caught.
  WriteFile(dir.File("leaks.txt"), "leak:libdbus\n");
  std::string command = "env -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER DISPLAY=" + display.name() +
                        " SDL_AUDIODRIVER=dummy LSAN_OPTIONS=suppressions='" + dir.File("leaks.txt") + "' timeout 60 '" +
                        std::string(ESCAPE_BINARY) + "' --assets '" + AssetRoot() + "' --scene Room11 --prefs '" +
                        dir.File("progress.json") + "' --script '" + dir.File("script.txt") + "' --screenshot '" +
                        dir.File("end.png") + "' >'" + dir.File("out.txt") + "' 2>&1";
  int raw = std::system(command.c_str());
  ASSERT_TRUE(WIFEXITED(raw) && WEXITSTATUS(raw) == 0) << ReadFile(dir.File("out.txt"));

  struct Shot {
    const char* file;
    int w, h;
    int bar;        // the width (side bars) or height (top and bottom) of each bar
    bool sideBars;  // wider than 16:9
  };
  for (Shot s : {Shot{"4x3.png", 1024, 768, 96, false}, Shot{"21x9.png", 2520, 1080, 300, true},
                 Shot{"portrait.png", 720, 1280, 437, false}}) {
    SCOPED_TRACE(s.file);
    Png png(dir.File(s.file));
    ASSERT_EQ(png.w(), s.w);
    ASSERT_EQ(png.h(), s.h);
    if (s.sideBars) {
      EXPECT_TRUE(png.Black(0, 0, s.bar - 1, s.h));
      EXPECT_TRUE(png.Black(s.w - s.bar + 1, 0, s.w, s.h));
      EXPECT_FALSE(png.Black(s.bar + 2, 0, s.bar + 12, s.h));  // the picture reaches its edge
      EXPECT_FALSE(png.Black(s.w - s.bar - 12, 0, s.w - s.bar - 2, s.h));
    } else {
      EXPECT_TRUE(png.Black(0, 0, s.w, s.bar - 1));
      EXPECT_TRUE(png.Black(0, s.h - s.bar + 1, s.w, s.h));
      EXPECT_FALSE(png.Black(0, s.bar + 2, s.w, s.bar + 12));
      EXPECT_FALSE(png.Black(0, s.h - s.bar - 12, s.w, s.h - s.bar - 2));
    }
  }
}

}  // namespace
}  // namespace escape::test
