// Device services on the desktop: the screen, the language, web links (only http and
// https, handed over whole), and the folder for saved progress.

#include <cstdlib>
#include <optional>

#include "desktop_support.h"
#include "platform/sdl/device.h"

namespace escape::test {
namespace {

// Sets an environment variable for one scope, putting the old value back afterwards.
class ScopedEnv {
 public:
  // A null value unsets the variable for the scope. The old value is copied into a string before
  // the change, because the pointer from getenv may not survive setenv.
  ScopedEnv(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    if (value)
      setenv(name, value, 1);
    else
      unsetenv(name);
  }
  // An empty old_ means the variable was not set before, so it is removed again rather than left
  // as an empty string. Nested scopes on one name unwind in reverse order, each restoring what it
  // found.
  ~ScopedEnv() {
    if (old_)
      setenv(name_, old_->c_str(), 1);
    else
      unsetenv(name_);
  }

 private:
  // Kept as a bare pointer, so the name must outlive the object; the string literals passed here
  // do.
  const char* name_;
  std::optional<std::string> old_;
};

TEST(DesktopDevice, LanguageCodesFromLocaleNames) {
  struct Case {
    const char* locale;
    const char* code;
  };
  // Region and encoding drop away and case is folded, so "JA-jp" and "ja_JP.UTF-8" both give "ja".
  // An empty name and the C locale, with or without an encoding, fall back to "en".
  for (Case c : {Case{"ja", "ja"}, Case{"ja_JP.UTF-8", "ja"}, Case{"JA-jp", "ja"}, Case{"en-GB", "en"},
                 Case{"pt_BR", "pt"}, Case{"de", "de"}, Case{"", "en"}, Case{"C", "en"}, Case{"C.UTF-8", "en"}}) {
    EXPECT_EQ(LanguageCode(c.locale), c.code) << c.locale;
  }
}

TEST(DesktopDevice, SystemLanguageComesFromTheUsersLocaleUnlessOverridden) {
  // Cleared for the whole test, so that a value on the machine running it cannot sway what LANG is
  // expected to give.
  ScopedEnv language("LANGUAGE", nullptr);
  {
    ScopedEnv lang("LANG", "ja_JP.UTF-8");
    EXPECT_EQ(sdl::SystemLanguageFromLocales(), "ja");
    sdl::BackendOptions o;
    o.offscreen = true;
    o.assetRoot = FixtureRoot();
    EXPECT_EQ(sdl::Backend(o).device().SystemLanguage(), "ja");
    // LANG still says Japanese here, so "en" can only come from the option.
    o.language = "en";  // --lang en
    EXPECT_EQ(sdl::Backend(o).device().SystemLanguage(), "en");
  }
  // A second locale in the same process shows that the answer follows the environment at each call
  // and is not remembered from the first.
  ScopedEnv lang("LANG", "de_DE.UTF-8");
  EXPECT_EQ(sdl::SystemLanguageFromLocales(), "de");
}

TEST(DesktopDevice, OnlyWebAddressesReachTheBrowserAndThenWhole) {
  std::vector<std::string> launched;
  sdl::BackendOptions o;
  o.offscreen = true;
  o.width = 800;
  o.height = 480;
  o.assetRoot = FixtureRoot();
  // Stands in for the browser: it records the address and reports success, so OpenUrl's result
  // below depends on the address alone. It captures launched by reference, which is why launched
  // is declared before the backend.
  o.urlLauncher = [&](const std::string& url) {
    launched.push_back(url);
    return true;
  };
  sdl::Backend backend(o);
  DeviceServices& device = backend.device();
  EXPECT_EQ(device.ScreenWidth(), 800);
  EXPECT_EQ(device.ScreenHeight(), 480);

  struct Case {
    std::string url;
    bool opened;
  };
  // An address opens only with a lower-case http or https scheme at its very start and a host
  // after the slashes. A space, a quote or a line break anywhere refuses it.
  const std::vector<Case> cases = {
      {"https://example.com/rooms", true},
      {"http://example.com", true},
      {"https://example.com/?q=a&b=$(reboot);x", true},  // no shell sees it, so it is only text
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"HTTPS://example.com", false},
      {"https://", false},
      {"https:///path", false},
      {"https://example.com/a b", false},
      {"https://example.com/\"quoted\"", false},
      {"https://example.com/\nline", false},
      {"-https://example.com", false},
      {"", false},
  };
  std::vector<std::string> expected;
  for (const Case& c : cases) {
    EXPECT_EQ(device.OpenUrl(c.url), c.opened) << c.url;
    if (c.opened) expected.push_back(c.url);
  }
  // Comparing the whole list checks both halves: accepted addresses arrive unchanged and in order,
  // and refused ones never reach the launcher.
  EXPECT_EQ(launched, expected);

  // A page shipped with the game opens as its installed file; nothing outside its pages does.
  launched.clear();
  TempDir assets;
  std::filesystem::create_directories(assets.File("pages"));
  // This file exists, so its refusal below comes from the space in its name and not from a missing
  // page.
  WriteFile(assets.File("pages/privacy note.html"), "<p>kept here</p>");
  EXPECT_FALSE(device.OpenPage(assets.path(), "pages/privacy-note.html"));  // not there
  WriteFile(assets.File("pages/privacy-note.html"), "<p>kept here</p>");
  EXPECT_TRUE(device.OpenPage(assets.path(), "pages/privacy-note.html"));
  for (const char* page : {"pages/../settings.json", "/etc/passwd", "pages/privacy note.html", "settings.json",
                           "pages/", "https://example.com/pages/a.html"})
    EXPECT_FALSE(device.OpenPage(assets.path(), page)) << page;
  // Of all the OpenPage calls, one launched anything: the page that was there under an acceptable
  // name.
  ASSERT_EQ(launched.size(), 1u);
  EXPECT_EQ(launched[0].rfind("file:///", 0), 0u) << launched[0];
  EXPECT_NE(launched[0].find("/pages/privacy-note.html"), std::string::npos) << launched[0];
}

// Saved progress goes to SDL's per-user folder for the game unless --prefs says otherwise.
TEST(DesktopDevice, ProgressLivesInThePerUserDataFolder) {
  TempDir home;
  // Points the per-user data folder into the temporary one, so the test leaves the real user's
  // progress alone. It is declared after home, so the variable is restored before that folder's
  // owner goes.
  ScopedEnv data("XDG_DATA_HOME", home.path().c_str());
  DesktopOptions o;
  o.headless = true;
  o.assetRoot = FixtureRoot();
  {
    DesktopGame game(o);
    std::string folder = game.engine().device()->DataFolder();
    // The folder ends in a slash, so a file name can be appended to it directly, as the progress
    // path below shows.
    EXPECT_EQ(folder, (home.path() / "escape").string() + "/");
    EXPECT_TRUE(std::filesystem::is_directory(folder));
    EXPECT_EQ(game.prefs().path(), folder + "progress.json");
  }
  o.prefsPath = home.File("elsewhere.json");
  DesktopGame game(o);
  EXPECT_EQ(game.prefs().path(), home.File("elsewhere.json"));
}

}  // namespace
}  // namespace escape::test
