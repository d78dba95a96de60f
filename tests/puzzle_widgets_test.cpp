// The stand-alone puzzle widgets on a small scene of one of each: how a press flashes the
// button and steps the value a moment later, the wraps at the ends, the colour cycle, and
// quick presses that overlap.

#include <gtest/gtest.h>

#include <stdexcept>

#include "framework/puzzle_widgets.h"
#include "framework/value_steps.h"
#include "test_support.h"

namespace escape {
namespace {

constexpr Color kLightFlash{1, 1, 1, 0.2f}, kLightClear{1, 1, 1, 0};
constexpr Color kDarkFlash{0, 0, 0, 0.2f}, kDarkClear{0, 0, 0, 0};
constexpr Color kRed{1, 0, 0, 0.3f}, kGreen{0, 1, 0, 0.3f}, kBlue{0, 0, 1, 0.3f};
constexpr Color kYellow{1, 1, 0, 0.3f}, kCyan{0, 1, 1, 0.3f}, kMagenta{1, 0, 1, 0.3f};

class Widgets : public ::testing::Test {
 protected:
  void SetUp() override { game = test::StartGame("Widgets"); }

  Engine& e() { return game->engine(); }
  template <class T>
  T& Get(const std::string& path) {
    SceneObject* o = e().FindObject(path);
    if (!o || !o->Find<T>()) throw std::runtime_error("nothing of that kind at " + path);
    return *o->Find<T>();
  }
  int& alp() { return Get<Panel_alp_az>("World/letter_forward").alp; }
  int& digit() { return Get<Panel_number>("World/digit").number; }
  std::string& letterText() { return Get<Text>("Canvas/letter").text; }
  std::string& digitText() { return Get<Text>("Canvas/digit").text; }
  Color& panelTint() { return Get<Sprite>("World/color_panel").tint; }
  Color& buttonTint(const std::string& button) { return Get<Sprite>("World/" + button).tint; }
  AudioSource& effects() { return Get<AudioSource>("SoundManager"); }

  void Tap(const std::string& button) { test::TapObject(*game, "World/" + button); }
  // A press and its flash's time to pass: the frame of the tap, then 0.1 s.
  void Press(const std::string& button) {
    Tap(button);
    test::Advance(*game, 0.1);
  }

  std::unique_ptr<NoWindowGame> game;
};

TEST_F(Widgets, APressSoundsFlashesAndStepsTheShownValueWhenTheFlashEnds) {
  struct Case {
    const char* what;
    const char* button;
    int start;
    const char* shown;
  };
  const Case cases[] = {
      {"forward on Z", "letter_forward", 'Z', "A"}, {"forward on M", "letter_forward", 'M', "N"},
      {"backward on A", "letter_back", 'A', "Z"},   {"backward on N", "letter_back", 'N', "M"},
      {"digit on 9", "digit", 9, "0"},              {"digit on 4", "digit", 4, "5"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    bool isDigit = std::string(c.button) == "digit";
    int& value = isDigit ? digit() : alp();
    std::string& text = isDigit ? digitText() : letterText();
    value = c.start;
    text = "?";
    int plays = effects().playCount;
    Tap(c.button);
    EXPECT_EQ(effects().playCount, plays + 1);
    EXPECT_EQ(effects().clip.file, "press.wav");
    EXPECT_EQ(buttonTint(c.button), kLightFlash);
    test::Advance(*game, 0.1 - kFrameSeconds);
    EXPECT_EQ(buttonTint(c.button), kLightFlash) << "the flash ended early";
    EXPECT_EQ(text, "?") << "the value stepped before the flash ended";
    test::Advance(*game, kFrameSeconds);
    EXPECT_EQ(buttonTint(c.button), kLightClear);
    EXPECT_EQ(text, c.shown);
  }
}

TEST_F(Widgets, TheColourPanelTakesTheNextColourAndSixPressesBringEachBack) {
  const std::pair<Color, Color> cycle[] = {{kRed, kGreen},   {kGreen, kBlue},    {kBlue, kYellow},
                                           {kYellow, kCyan}, {kCyan, kMagenta}, {kMagenta, kRed}};
  for (auto [from, to] : cycle) {
    SCOPED_TRACE(testing::Message() << "from " << from.r << " " << from.g << " " << from.b);
    panelTint() = from;
    Tap("color_button");
    EXPECT_EQ(buttonTint("color_button"), kDarkFlash);
    EXPECT_EQ(panelTint(), from);
    test::Advance(*game, 0.1);
    EXPECT_EQ(buttonTint("color_button"), kDarkClear);
    EXPECT_EQ(panelTint(), to);
    for (int i = 0; i < 5; ++i) Press("color_button");
    EXPECT_EQ(panelTint(), from);
  }
}

// White, and red at full strength: alpha counts, the cycle's red is see-through.
TEST_F(Widgets, ATintOffTheCycleStaysAndOnlyTheSoundAndTheDarkFlashHappen) {
  for (Color off : {Color{1, 1, 1, 1}, Color{1, 0, 0, 1}}) {
    panelTint() = off;
    for (int press = 0; press < 7; ++press) {
      int plays = effects().playCount;
      Tap("color_button");
      EXPECT_EQ(effects().playCount, plays + 1);
      EXPECT_EQ(buttonTint("color_button"), kDarkFlash);
      test::Advance(*game, 0.1);
      EXPECT_EQ(buttonTint("color_button"), kDarkClear);
      EXPECT_EQ(panelTint(), off);
    }
  }
}

// Taps two frames apart: each run steps the digit once, 0.1 s after its own tap.
TEST_F(Widgets, QuickTapsOnADigitEachStepItOnceWhenTheirOwnFlashEnds) {
  digit() = 8;
  std::vector<double> tapped, stepped;
  std::vector<int> values;
  int last = digit();
  for (int frame = 0; frame < 30; ++frame) {
    if (frame % 2 == 0 && tapped.size() < 3) {
      Tap("digit");  // runs the frame
      tapped.push_back(e().time());
    } else {
      game->Frame();
    }
    if (digit() != last) {
      last = digit();
      stepped.push_back(e().time());
      values.push_back(last);
    }
  }
  ASSERT_EQ(stepped.size(), 3u);
  EXPECT_EQ(values, (std::vector<int>{9, 0, 1}));
  for (size_t i = 0; i < 3; ++i) EXPECT_NEAR(stepped[i], tapped[i] + 0.1, 1e-6) << "tap " << i;
  EXPECT_EQ(digitText(), "1");
  EXPECT_EQ(buttonTint("digit"), kLightClear);
}

// Both buttons of a letter step the one code, in the order their flashes end.
TEST_F(Widgets, TheTwoButtonsOfALetterStepOneCodeInTheOrderTheirFlashesEnd) {
  alp() = 'A';
  Tap("letter_back");
  game->Frame();
  Tap("letter_forward");
  test::Advance(*game, 0.1 - 2 * kFrameSeconds);
  EXPECT_EQ(alp(), 'Z');
  EXPECT_EQ(letterText(), "Z");
  test::Advance(*game, 2 * kFrameSeconds);
  EXPECT_EQ(alp(), 'A');
  EXPECT_EQ(letterText(), "A");
}

// The rules rooms reuse for dials of their own ranges.
// A button whose own component has no pressed picture borrows one; the borrowed flash is
// silent, so it must not cut off the sound the button's own component has just started.
TEST_F(Widgets, APressedPictureFlashesBesideTheButtonsOwnSound) {
  Tap("dial");
  EXPECT_TRUE(e().FindObject("World/dial/pressed")->IsShown());
  EXPECT_EQ(effects().clip.file, "press.wav");
  test::Advance(*game, 0.1);
  EXPECT_FALSE(e().FindObject("World/dial/pressed")->IsShown());
  EXPECT_EQ(digitText(), "1");
}

TEST(ValueSteps, ForwardAndBackWrapAtBothEndsOfAnyRange) {
  struct Case {
    int value, low, high, forward, back;
  };
  const Case cases[] = {
      {'z', 'a', 'z', 'a', 'y'}, {'a', 'a', 'z', 'b', 'z'}, {'y', 'a', 'z', 'z', 'x'},
      {'b', 'a', 'z', 'c', 'a'}, {9, 0, 9, 0, 8},           {0, 0, 9, 1, 9},
      {1, 0, 9, 2, 0},           {4, 0, 4, 0, 3},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(StepForward(c.value, c.low, c.high), c.forward) << c.value << " in " << c.low << ".." << c.high;
    EXPECT_EQ(StepBack(c.value, c.low, c.high), c.back) << c.value << " in " << c.low << ".." << c.high;
  }
}

}  // namespace
}  // namespace escape
