#include "shell/language.h"

#include "test_support.h"

namespace escape::test {
namespace {

// Every text of the shipped screens comes in a pair named ...en / ...jp (or _en / _jp)
// under one parent; the pair is found by name, so a text left out of the language
// components' wiring shows up here as a pair with nothing shown.
struct Pair {
  std::string english, japanese;
};

std::vector<Pair> LanguagePairs(Engine& engine) {
  std::vector<Pair> pairs;
  engine.ForEachObject([&](SceneObject& o) {
    const std::string& n = o.name();
    if (n.size() < 2 || n.compare(n.size() - 2, 2, "en") != 0 || !o.parent()) return;
    std::string jp = n.substr(0, n.size() - 2) + "jp";
    if (o.parent()->Child(jp)) pairs.push_back({o.Path(), o.parent()->Child(jp)->Path()});
  });
  return pairs;
}

struct LanguageCase {
  std::string device;
  bool japanese;
};

void PrintTo(const LanguageCase& c, std::ostream* os) { *os << (c.device.empty() ? "none" : c.device); }

class ScreenLanguage : public ::testing::TestWithParam<std::tuple<std::string, LanguageCase>> {};

// Texts on closed panels count by their own switch: they appear when their panel opens.
TEST_P(ScreenLanguage, ShowsExactlyOneVersionOfEveryText) {
  auto [scene, c] = GetParam();
  Game g(scene, c.device);
  std::vector<Pair> pairs = LanguagePairs(g.engine());
  ASSERT_GE(pairs.size(), scene == "Title" ? 15u : 2u);
  for (const Pair& p : pairs) {
    SCOPED_TRACE(p.english);
    EXPECT_EQ(g.engine().FindObject(p.english)->shownSelf(), !c.japanese);
    EXPECT_EQ(g.engine().FindObject(p.japanese)->shownSelf(), c.japanese);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Devices, ScreenLanguage,
    ::testing::Combine(::testing::Values("Title", "RoomSelect"),
                       ::testing::Values(LanguageCase{"en", false}, LanguageCase{"ja", true},
                                         LanguageCase{"ja-JP", true}, LanguageCase{"fr", false},
                                         LanguageCase{"jv", false}, LanguageCase{"", false})));

TEST(TitleTexts, EnglishAndJapaneseAsWritten) {
  Game en("Title", "en");
  EXPECT_TRUE(en.Shown("Canvas/tagline/text1en"));
  EXPECT_FALSE(en.Shown("Canvas/tagline/text1jp"));
  EXPECT_EQ(en.Component<Text>("Canvas/start/start_text_en")->text, "Start");
  EXPECT_TRUE(en.Shown("Canvas/start/start_text_en"));

  Game ja("Title", "ja");
  EXPECT_TRUE(ja.Shown("Canvas/tagline/text1jp"));
  EXPECT_FALSE(ja.Shown("Canvas/tagline/text1en"));
  EXPECT_TRUE(ja.Shown("Canvas/start/start_text_jp"));
  EXPECT_EQ(ja.Component<Text>("Canvas/start/start_text_jp")->text, "スタート");
  // The how-to panel opens on the Japanese lines.
  ja.Run("tap Canvas/howto\nexpect shown Canvas_howto/text2jp/line1\nexpect hidden Canvas_howto/text2en/line1");
}

// The language components only show; a text the scene already shows stays as it is, and
// nothing is hidden.
TEST(Language2, ShowsTheMatchingTextsAndHidesNothing) {
  Game g("Here", "ja", {}, FixtureAssets("flow"));
  SceneObject& holder = g.engine().CreateObject("texts");
  SceneObject& e1 = holder.AddChild("e1");
  SceneObject& j1 = holder.AddChild("j1");
  SceneObject& e2 = holder.AddChild("e2");
  SceneObject& j2 = holder.AddChild("j2");
  j2.Hide();
  auto& l = holder.Add<Language2>();
  l.english1 = &e1;
  l.japanese1 = &j1;
  l.english2 = &e2;
  l.japanese2 = &j2;
  g.Frames(1);
  EXPECT_TRUE(j1.IsShown());
  EXPECT_TRUE(j2.IsShown());
  EXPECT_TRUE(e1.IsShown());  // shown by the scene, left alone
}

}  // namespace
}  // namespace escape::test
