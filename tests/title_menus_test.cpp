#include "framework/hints.h"
#include "shell/banner.h"
#include "shell/menu_panels.h"
#include "shell/open_url.h"
#include "test_support.h"
#include "platform/screen_layout.h"

namespace escape::test {
namespace {

// Gives what the audio back end holds for the source, not the component's own fields, so a volume
// read here has really reached the back end. A missing object already fails the test inside
// Component, and the result is then null.
const HeadlessAudio::State* SourceState(Game& g, const char* managerObject) {
  auto* source = g.Component<AudioSource>(managerObject);
  return source ? g.game->audio.StateOf(source) : nullptr;
}

TEST(OptionsPanel, OpensClosesAndShieldsTheTitleUnderIt) {
  Game g;
  g.Run(R"(
    expect hidden Canvas_option
    tap Canvas/option
    expect shown Canvas_option
    expect shown Canvas_option/bgm_toggle/check
    expect shown Canvas_option/se_toggle/check
  )");
  // The start button lies under the open panel's backdrop: a tap there stays in the panel.
  auto point = g.engine().ScreenPointOf(*g.engine().FindObject("Canvas/start"));
  ASSERT_TRUE(point);
  // HitTest only asks which object would take a tap there; nothing is tapped, so the panel is
  // still open for the steps below.
  SceneObject* hit = g.engine().HitTest(point->x, point->y);
  ASSERT_NE(hit, nullptr);
  // The hit may be the backdrop or anything else in the panel, so being inside Canvas_option is
  // enough.
  EXPECT_TRUE(hit->IsInside(*g.engine().FindObject("Canvas_option"))) << hit->Path();
  g.Run("tap Canvas_option/close\nexpect hidden Canvas_option\nexpect scene Title");
  // The scene name alone would not show a change that has just begun, since the title stays
  // current while a fade runs; no fade means the closing tap started none.
  EXPECT_FALSE(g.engine().fader().fading());
}

// Each toggle is followed through on, off and on again, with its mark, static value and source
// volume checked after every tap. Music goes 0.7, 0, 0.7 and effects 1, 0, 1.
TEST(OptionsPanel, TwoTapsOnEachToggleBringItBackToOn) {
  Game g;
  g.Run("tap Canvas/option");
  g.Run("tap Canvas_option/bgm_toggle\nexpect hidden Canvas_option/bgm_toggle/check");
  EXPECT_EQ(Option_bgm::bgmvol, 0.0f);
  EXPECT_EQ(SourceState(g, "Bgmmanager")->volume, 0.0f);
  g.Run("tap Canvas_option/bgm_toggle\nexpect shown Canvas_option/bgm_toggle/check");
  EXPECT_EQ(Option_bgm::bgmvol, 0.7f);
  EXPECT_EQ(SourceState(g, "Bgmmanager")->volume, 0.7f);

  g.Run("tap Canvas_option/se_toggle\nexpect hidden Canvas_option/se_toggle/check");
  EXPECT_EQ(Option_se::sevol, 0.0f);
  // Effects are checked on the component's own volume, unlike the music above, which is read from
  // the back end.
  EXPECT_EQ(g.Component<AudioSource>("Soundmanager")->volume, 0.0f);
  g.Run("tap Canvas_option/se_toggle\nexpect shown Canvas_option/se_toggle/check");
  EXPECT_EQ(Option_se::sevol, 1.0f);
  EXPECT_EQ(g.Component<AudioSource>("Soundmanager")->volume, 1.0f);
}

// Music switched off in the options stays off on the next screens, and the options opened
// again on a later visit of the title show the toggle off.
TEST(OptionsPanel, AToggleKeepsItsStateAcrossScreens) {
  // The waits of 1.1 seconds let each change of screen finish before the scene is checked. The
  // effects toggle is never touched and must still show on at the end, so the two settings do not
  // affect each other.
  Game g;
  g.Run(R"(
    tap Canvas/option
    tap Canvas_option/bgm_toggle
    tap Canvas_option/close
    tap Canvas/start
    wait 1.1
    expect scene RoomSelect
    tap Canvas/back
    wait 1.1
    expect scene Title
    tap Canvas/option
    expect hidden Canvas_option/bgm_toggle/check
    expect shown Canvas_option/se_toggle/check
  )");
  EXPECT_EQ(SourceState(g, "Bgmmanager")->volume, 0.0f);
  // The title's track is set on the source even though it is silent, so the volume of 0 belongs to
  // the right music and not to an empty source.
  EXPECT_EQ(SourceState(g, "Bgmmanager")->sound.file, "bgm_title.wav");
}

// Game starts in English unless told otherwise, which is why the texts ending in en are the ones
// expected.
TEST(HowToPanel, OpensAndClosesWithSetActive) {
  Game g;
  g.Run(R"(
    tap Canvas/howto
    expect shown Canvas_howto
    expect shown Canvas_howto/text3en
    expect shown Canvas_howto/text2en/line5
    tap Canvas_howto/close
    expect hidden Canvas_howto
    expect scene Title
  )");
}

// Set_active sets a state and does not flip it: hiding twice stays hidden, and two taps with state
// true stay shown. OnTap is called directly, so the button needs no size, picture or place on
// screen.
TEST(SetActive, HidingAnAlreadyHiddenObjectLeavesItHidden) {
  Game g("Here", "en", {}, FixtureAssets("flow"));
  SceneObject& target = g.engine().CreateObject("target");
  target.Hide();
  SceneObject& button = g.engine().CreateObject("button");
  auto& hide = button.Add<Set_active>();
  hide.obje = &target;
  hide.state = false;
  hide.OnTap();
  EXPECT_FALSE(target.IsShown());
  hide.state = true;
  hide.OnTap();
  hide.OnTap();
  EXPECT_TRUE(target.IsShown());
}

// Text as the page generator writes it into HTML.
std::string Escaped(const std::string& text) {
  // Works on one character at a time and never rereads its output, so the ampersand of an entity
  // it has just written is not escaped again. Bytes of Japanese or other non-ASCII text match no
  // case and pass unchanged. The apostrophe must take this exact hexadecimal form, because the
  // result is searched for in the page as plain text.
  std::string out;
  for (char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      case '\'': out += "&#x27;"; break;
      default: out += c;
    }
  }
  return out;
}

// The title's links open pages shipped with the game, in both languages.
TEST(Links, EachLinkButtonOpensItsShippedPageFromTheSettings) {
  Game g;
  const Settings& settings = g.engine().settings();
  struct Case {
    const char* button;
    const char* setting;
  } cases[] = {{"Canvas/walkthrough", "walkthrough_url"},
               {"Canvas/more_games", "more_games_url"},
               {"Canvas/privacy", "privacy_url"}};
  for (auto& c : cases) {
    SCOPED_TRACE(c.button);
    // The setting holds a path relative to the assets root, which is how the page is found on disk
    // below.
    std::string page = settings.Get(c.setting);
    ASSERT_TRUE(IsShippedPage(page)) << page;
    std::string html = ReadFile(AssetRoot() + "/" + page);
    EXPECT_NE(html.find("<section id=\"en\""), std::string::npos);
    EXPECT_NE(html.find("<section id=\"ja\""), std::string::npos);
    // The device keeps adding to this list, so it is emptied for each button; the comparison below
    // then demands exactly one opening. Shipped pages are recorded with a page: prefix.
    g.game->device.openedUrls.clear();
    g.Run(std::string("tap ") + c.button);
    EXPECT_EQ(g.game->device.openedUrls, std::vector<std::string>{"page:" + page});
  }
}

// The walkthrough is the rooms' hints, step by step, each answer behind a question.
TEST(Links, TheWalkthroughHoldsEveryRoomsHintsWithTheAnswersHidden) {
  std::string html = ReadFile(AssetRoot() + "/pages/walkthrough.html");
  for (const char* room : {"Room11", "Room7", "Room8", "Room9", "Room10", "Room12"}) {
    SCOPED_TRACE(room);
    // Hints are read from the room's own scene, so each room needs a game started in it. Changing
    // a hint there without regenerating the page fails this test.
    Game g(room);
    g.engine().ForEachObject([&](SceneObject& o) {
      // Steps without an English nudge are passed over.
      if (auto* step = o.Find<HintStep>(); step && !step->nudge_en.empty()) {
        // The tags are part of the searched text, so an answer counts only when it sits inside the
        // folded block, right after its summary.
        std::string hidden = "<summary>Show the answer</summary>" + Escaped(step->answer_en) + "</details>";
        EXPECT_NE(html.find(Escaped(step->nudge_en) + "<details>"), std::string::npos) << step->nudge_en;
        EXPECT_NE(html.find(hidden), std::string::npos) << step->answer_en;
      }
    });
  }
}

// A value starting with setting: is looked up by the name after it, and any other value is
// returned as it stands. An unknown name gives an empty string, not the name itself.
TEST(Links, UrlFieldHoldsAnAddressOrASettingName) {
  Settings s;
  s.Set("walkthrough_url", "https://latchwork.example/walkthrough");
  EXPECT_EQ(ResolveUrl(s, "setting:walkthrough_url"), "https://latchwork.example/walkthrough");
  EXPECT_EQ(ResolveUrl(s, "https://latchwork.example/"), "https://latchwork.example/");
  EXPECT_EQ(ResolveUrl(s, "setting:no_such_key"), "");
}

// Only web addresses leave the game: a setting that names anything else is refused by the
// device, and an unset one asks for nothing.
TEST(Links, RefusesWhatIsNotAWebAddress) {
  Game g("Here", "en", {}, FixtureAssets("flow"));
  auto& link = g.engine().CreateObject("link").Add<Open_url>();
  // The last address has an allowed scheme but a space in it, so the scheme alone does not let a
  // link through.
  for (const char* url : {"file:///etc/passwd", "javascript:alert(1)", "setting:unset", "",
                          "https://ok.example/a b"}) {
    link.url = url;
    link.OnTap();
  }
  // One check after the loop covers all five, as the list only grows and nothing empties it.
  EXPECT_TRUE(g.game->device.openedUrls.empty());
}

// A link the device will not open says so for a moment; one that opens says nothing.
TEST(Links, ALinkThatCannotBeOpenedSaysSo) {
  Game g("Title");
  auto* link = g.Component<Open_url>("Canvas/privacy");
  ASSERT_NE(link, nullptr);
  // The shipped link goes first, to show that a successful opening leaves the note hidden. The
  // same component then gets an address the device refuses.
  g.Run("tap Canvas/privacy");
  EXPECT_FALSE(g.Shown("Canvas/note_link"));
  EXPECT_EQ(g.game->device.openedUrls.size(), 1u);
  link->url = "file:///etc/passwd";
  g.Run("tap Canvas/privacy");
  EXPECT_TRUE(g.Shown("Canvas/note_link/text_en"));
  // The note must be up right after the tap and gone 2.1 seconds later, so it has to hide by
  // itself within that time.
  g.Run("wait 2.1");
  EXPECT_FALSE(g.Shown("Canvas/note_link"));
}

TEST(Banner, TheTitleAsksOnceForATopFullWidthBannerWithTheAdUnitSetting) {
  Game g;
  // Several frames, so that a request repeated every frame would show up as more than one.
  g.Frames(5);
  ASSERT_EQ(g.game->banner.requests.size(), 1u);
  const BannerRequest& r = g.game->banner.requests[0];
  EXPECT_EQ(r.adUnitId, g.engine().settings().Get(Show_banner::kAdUnitSetting));
  // The line above would also hold if the setting were missing and both sides empty, so the id is
  // checked for content as well.
  EXPECT_FALSE(r.adUnitId.empty());
  EXPECT_EQ(r.size, BannerSize::AdaptiveFullWidth);
  EXPECT_EQ(r.position, BannerPosition::Top);
}

TEST(Banner, NoAdUnitNoRequest) {
  Game g("Here", "en", {}, FixtureAssets("flow"));  // the fixtures carry no settings
  g.engine().CreateObject("banner").Add<Show_banner>();
  // The component needs frames to start in; without them the list would be empty whatever it does.
  g.Frames(2);
  EXPECT_TRUE(g.game->banner.requests.empty());
}

TEST(Quit, EndsTheApplication) {
  Game g;
  // Checked before the tap too, so the request can only come from the button. The device merely
  // notes it, and the game is still there to be asked.
  EXPECT_FALSE(g.game->device.quitRequested());
  g.Run("tap Canvas/quit");
  EXPECT_TRUE(g.game->device.quitRequested());
}

}  // namespace
}  // namespace escape::test

namespace escape::test {
namespace {

// Buttons at the screen's edge are at least 1/12 of the screen high, so a thumb finds them.
TEST(MenuButtons, TheBottomButtonsAndTheBackButtonAreAtLeastATwelfthOfTheScreenHigh) {
  // The first pair is spelled out because the list's element type is deduced from it; the bare
  // braces of the second give the compiler nothing to deduce from.
  for (auto [scene, paths] : {std::pair<std::string, std::vector<std::string>>{
                                  "Title", {"Canvas/more_games", "Canvas/privacy", "Canvas/quit"}},
                              {"RoomSelect", {"Canvas/back"}}}) {
    Game g(scene);
    // The size must match the window Game opens by default, 1280 by 720, or the scale would belong
    // to another screen.
    ScreenLayout layout = ScreenLayout::For(1280, 720, g.engine().MainCamera());
    for (const std::string& path : paths) {
      SceneObject* o = g.engine().FindObject(path);
      ASSERT_NE(o, nullptr) << path;
      // Sizes are in reference units, and pixelsPerRef turns them into pixels. The limit is 720 /
      // 12 = 60 pixels, so at a scale of 0.5 a button would have to be 120 units high.
      EXPECT_GE(o->size.y * layout.pixelsPerRef, 720.0f / 12) << path;
    }
  }
}

}  // namespace
}  // namespace escape::test
