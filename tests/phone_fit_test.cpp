// Every scene on a small landscape phone, 844 x 390 points: every text at least 12 points
// tall and set in its box by the game's line breaker in both languages, and every tap
// target at least 24 points on its smaller side, the game's controls at least 44.

#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <sstream>

#include "app/game.h"
#include "framework/hints.h"
#include "platform/debug_overlay.h"
#include "platform/line_break.h"
#include "platform/screen_layout.h"
#include "platform/sdl/font_choice.h"
#include "test_support.h"

namespace escape {
namespace {

using test::Game;

constexpr int kPhoneWidth = 844, kPhoneHeight = 390;  // points, landscape
constexpr float kMinTextPoints = 12;
constexpr float kMinTargetPoints = 24;
constexpr float kMinControlPoints = 44;

std::vector<std::string> ShippedScenes() { return SceneNames(AssetRoot()); }

float PointsPerRef(Engine& e) { return ScreenLayout::For(kPhoneWidth, kPhoneHeight, e.MainCamera()).pixelsPerRef; }

// One text the scene can show, where it is set and in which box (reference pixels).
struct Shown {
  std::string where;
  std::string text;
  float size;
  Vec2 box;
};

// What a scene's texts say: each Text as the scene gives it, and every hint a hint
// button can write into its text box.
std::vector<Shown> TextsOf(Engine& e) {
  std::vector<Shown> out;
  e.ForEachObject([&](SceneObject& o) {
    if (auto* t = o.Find<Text>(); t && !t->text.empty()) out.push_back({o.Path(), t->text, t->fontSize, o.size});
    if (auto* button = o.Find<HintButton>(); button && button->text) {
      SceneObject& box = button->text->object();
      auto add = [&](const std::string& where, const std::string& text) {
        if (!text.empty()) out.push_back({where, text, button->text->fontSize, box.size});
      };
      add(o.Path() + " done_en", button->done_en);
      add(o.Path() + " done_ja", button->done_ja);
      if (button->steps)
        for (auto& step : button->steps->children())
          if (auto* s = step->Find<HintStep>()) {
            for (auto [name, text] : {std::pair{"nudge_en", &s->nudge_en}, {"nudge_ja", &s->nudge_ja},
                                      {"answer_en", &s->answer_en}, {"answer_ja", &s->answer_ja}})
              add(step->Path() + " " + name, *text);
          }
    }
  });
  return out;
}

TEST(PhoneFit, EveryTextIsAtLeastTwelvePointsTall) {
  for (const std::string& scene : ShippedScenes()) {
    for (const char* language : {"en", "ja"}) {
      Game g(scene, language);
      float k = PointsPerRef(g.engine());
      for (const Shown& t : TextsOf(g.engine()))
        EXPECT_GE(t.size * k, kMinTextPoints) << scene << " " << t.where << " \"" << t.text << "\" is "
                                              << t.size * k << " points (" << t.size << " units)";
    }
  }
}

// The line breaker on its own, on the cases its rules are for: each character one unit
// wide, Latin words kept whole.
TEST(LineBreak, KeepsWordsWholeAndFollowsTheJapaneseRules) {
  auto width = [](std::string_view s) {
    float n = 0;
    for (unsigned char c : s) n += (c < 0x80 || c >= 0xC0) ? 1 : 0;
    return n;
  };
  struct Case {
    const char* text;
    float width;
    std::vector<std::string> lines;
  } cases[] = {
      {"one two three", 8, {"one two", "three"}},
      {"one\ntwo", 0, {"one", "two"}},
      {"longword x", 4, {"longword", "x"}},
      {"あいう。えお", 3, {"あい", "う。え", "お"}},             // 。 goes with the character before it
      {"あい「うえ」お", 3, {"あい", "「う", "え」お"}},         // 「 goes with the one after it
      {"きょうは", 2, {"きょ", "うは"}},                         // a small kana never starts a line
      {"コーヒー", 1, {"コー", "ヒー"}},                         // nor the long-vowel mark
      {"3つの数字", 3, {"3つの", "数字"}},
  };
  for (const Case& c : cases) EXPECT_EQ(BreakLines(c.text, c.width, width), c.lines) << c.text;
}

// Every text of every scene, in both languages, broken by the game's line breaker with the
// game's font at its own size: no line starts or ends where the rules forbid, and the lines
// fit the text's box (a word alone may not be broken, so it must fit on its own).
TEST(PhoneFit, EveryTextBreaksByTheRulesAndFitsItsBox) {
  ASSERT_EQ(TTF_Init(), 0);
  Game probe("Title");
  std::string fontFile = sdl::ChooseFont(probe.engine().settings(), probe.engine().assetRoot());
  std::map<int, TTF_Font*> fonts;
  auto font = [&](float size) {
    int px = std::max(1, static_cast<int>(std::lround(size)));
    auto& f = fonts[px];
    if (!f) f = TTF_OpenFont(fontFile.c_str(), px);
    return f;
  };
  auto firstChar = [](const std::string& s) {
    unsigned char lead = s.empty() ? 0 : static_cast<unsigned char>(s[0]);
    return s.substr(0, lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4);
  };
  auto lastChar = [](const std::string& s) {
    std::size_t i = s.size();
    while (i > 0 && (static_cast<unsigned char>(s[i - 1]) & 0xC0) == 0x80) --i;
    return s.substr(i > 0 ? i - 1 : 0);
  };
  int checked = 0;
  for (const std::string& scene : ShippedScenes()) {
    for (const char* language : {"en", "ja"}) {
      Game g(scene, language);
      for (const Shown& t : TextsOf(g.engine())) {
        TTF_Font* f = font(t.size);
        ASSERT_NE(f, nullptr) << fontFile;
        auto measure = [f](std::string_view piece) {
          int w = 0, h = 0;
          TTF_SizeUTF8(f, std::string(piece).c_str(), &w, &h);
          return static_cast<float>(w);
        };
        std::vector<std::string> lines = BreakLines(t.text, t.box.x, measure);
        ++checked;
        std::ostringstream said;
        for (auto& l : lines) said << "[" << l << "]";
        for (std::size_t i = 0; i < lines.size(); ++i) {
          if (i > 0 && !lines[i].empty()) {
            EXPECT_FALSE(MayNotStartLine(firstChar(lines[i]))) << scene << " " << t.where << ": " << said.str();
          }
          if (i + 1 < lines.size() && !lines[i].empty()) {
            EXPECT_FALSE(MayNotEndLine(lastChar(lines[i]))) << scene << " " << t.where << ": " << said.str();
          }
          EXPECT_LE(measure(lines[i]), t.box.x + 1) << scene << " " << t.where << " is wider than its box: "
                                                    << said.str();
        }
        float height = static_cast<float>(lines.size() * TTF_FontLineSkip(f));
        EXPECT_LE(height, t.box.y + 0.25f * t.size)
            << scene << " " << t.where << ": " << lines.size() << " lines of " << t.size << " in a box "
            << t.box.y << " high: " << said.str();
      }
    }
  }
  EXPECT_GT(checked, 100);
  for (auto& [_, f] : fonts)
    if (f) TTF_CloseFont(f);
  TTF_Quit();
}

// The game's own controls: arrows, the bar's slots, buttons, the home, hint and magnifier
// buttons, close buttons and toggles, all drawn from the chrome's pictures.
bool IsControl(const SceneObject& o) {
  auto named = [](const Picture& p) { return p.file.rfind("ui/", 0) == 0 || p.file.find("/ui/") != std::string::npos; };
  if (auto* i = o.Find<UIImage>()) return named(i->picture);
  if (auto* s = o.Find<Sprite>()) return named(s->picture);
  return false;
}

float Distance(Vec2 a, Vec2 b) { return std::hypot(a.x - b.x, a.y - b.y); }

// The smaller side of a target's outline: a box's shorter edge, a circle's diameter.
float SmallerSide(const std::vector<Vec2>& outline) {
  if (outline.size() == 4) return std::min(Distance(outline[0], outline[1]), Distance(outline[1], outline[2]));
  auto [left, right] = std::minmax_element(outline.begin(), outline.end(), [](Vec2 a, Vec2 b) { return a.x < b.x; });
  auto [top, bottom] = std::minmax_element(outline.begin(), outline.end(), [](Vec2 a, Vec2 b) { return a.y < b.y; });
  return std::min(right->x - left->x, bottom->y - top->y);
}

// Every object that can take a tap, in every view of every scene, with every panel and
// every hidden thing shown (what a later state reveals counts as much as what is there).
TEST(PhoneFit, EveryTapTargetIsLargeEnoughForAFinger) {
  for (const std::string& scene : ShippedScenes()) {
    Game g(scene, "en", {}, AssetRoot(), kPhoneWidth, kPhoneHeight);
    Engine& e = g.engine();
    std::vector<Vec2> views;
    for (auto& root : e.roots())
      if (root->name().rfind("view_", 0) == 0) views.push_back(root->position);
    Camera* cam = e.MainCamera();
    ASSERT_NE(cam, nullptr) << scene;
    if (views.empty()) views.push_back(cam->object().position);
    e.ForEachObject([](SceneObject& o) { o.SetShown(true); });
    std::set<std::string> reported;
    for (Vec2 view : views) {
      cam->object().position = view;
      for (const DebugOverlay::Mark& m : DebugOverlay::Marks(e, kPhoneWidth, kPhoneHeight)) {
        float side = SmallerSide(m.outline);
        float least = IsControl(*m.object) ? kMinControlPoints : kMinTargetPoints;
        if (side + 0.01f < least && reported.insert(m.label).second)
          ADD_FAILURE() << scene << " " << m.label << ": " << std::round(side * 10) / 10 << " points, needs " << least;
      }
    }
  }
}

// The bounding box of an outline: left, top, right, bottom.
std::array<float, 4> Bounds(const std::vector<Vec2>& outline) {
  std::array<float, 4> b{outline[0].x, outline[0].y, outline[0].x, outline[0].y};
  for (Vec2 p : outline) b = {std::min(b[0], p.x), std::min(b[1], p.y), std::max(b[2], p.x), std::max(b[3], p.y)};
  return b;
}

// Rectangles that share more than half a point both ways.
bool Overlap(const std::array<float, 4>& a, const std::array<float, 4>& b) {
  return std::min(a[2], b[2]) - std::max(a[0], b[0]) > 0.5f && std::min(a[3], b[3]) - std::max(a[1], b[1]) > 0.5f;
}

// A tap area made larger than its drawing stays clear of the targets beside it, as the
// scene starts: where it runs into one, the drawing must do so already (the scene's own
// layout, a thing lying on another), not the part added for the finger.
TEST(PhoneFit, ATapAreaLargerThanItsDrawingOverlapsNoNeighbour) {
  int enlarged = 0;
  for (const std::string& scene : ShippedScenes()) {
    Game g(scene, "en", {}, AssetRoot(), kPhoneWidth, kPhoneHeight);
    Engine& e = g.engine();
    Camera* cam = e.MainCamera();
    for (auto& root : e.roots()) {
      if (root->name().rfind("view_", 0) != 0) continue;
      cam->object().position = root->position;
      ScreenLayout layout = ScreenLayout::For(kPhoneWidth, kPhoneHeight, cam);
      auto marks = DebugOverlay::Marks(e, kPhoneWidth, kPhoneHeight);
      for (const auto& m : marks) {
        auto* box = m.object->Find<BoxCollider2D>();
        if (m.onCanvas || !box || (box->size.x <= m.object->size.x && box->size.y <= m.object->size.y)) continue;
        ++enlarged;
        Vec2 c = m.object->WorldPosition(), half{m.object->size.x / 2, m.object->size.y / 2};
        Vec2 p0 = layout.WorldToScreen(c - half), p1 = layout.WorldToScreen(c + half);
        std::array<float, 4> drawn{std::min(p0.x, p1.x), std::min(p0.y, p1.y), std::max(p0.x, p1.x), std::max(p0.y, p1.y)};
        for (const auto& other : marks) {
          if (other.object == m.object) continue;
          auto b = Bounds(other.outline);
          if (Overlap(Bounds(m.outline), b) && !Overlap(drawn, b))
            ADD_FAILURE() << scene << " " << m.label << ": its tap area runs into " << other.label;
        }
      }
    }
  }
  EXPECT_GT(enlarged, 0);
}

}  // namespace
}  // namespace escape
