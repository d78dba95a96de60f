// Every clue and lock whose meaning rests on colour, as a player who does not see colours
// alike sees it. The generators list them (tests/colour_cues.json): each group holds the
// states a player must tell apart, each state the pictures that draw it. Each state is
// drawn with the game's own rasteriser, then seen through the three dichromacies
// (Machado, Oliveira and Fernandes 2009, severity 1, as the list gives them); two states must differ by at least
// 10 CIEDE2000 in their main colour under every one of them, or else carry a second cue
// the check can see: a mark that sets at least kCueShare of the pixels apart by 10 or more.
//
// With ESCAPE_COLOUR_TABLE set to a file, the table of pairs is written there (README).

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <map>
#include <sstream>

#include "framework/value_steps.h"
#include "platform/sdl/raster.h"
#include "test_support.h"

namespace escape {
namespace {

constexpr double kMinDeltaE = 10;
constexpr double kCueShare = 0.02;
constexpr int kSide = 160;  // pixels across the longer side of a state as the check draws it

using Rgb = std::array<double, 3>;  // sRGB, 0 to 1
using Matrix = std::array<Rgb, 3>;

struct Vision {
  std::string name;
  Matrix m;
};

// The list of what to check, with the simulations it is to be seen through.
struct Checklist {
  nlohmann::json groups;
  std::vector<Vision> visions;
};

Checklist ReadChecklist() {
  std::ifstream in(std::string(ESCAPE_TEST_FIXTURES) + "/../colour_cues.json");
  if (!in) {
    ADD_FAILURE() << "tests/colour_cues.json is missing: run tools/generate.py";
    return {};
  }
  nlohmann::json list = nlohmann::json::parse(in);
  Checklist c{list.at("groups"), {}};
  for (const char* name : {"protanopia", "deuteranopia", "tritanopia"}) {  // the table's order
    const auto& rows = list.at("simulations").at(name);
    Vision v{name, {}};
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j) v.m[i][j] = rows[i][j];
    c.visions.push_back(v);
  }
  return c;
}

double ToLinear(double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); }
double ToGamma(double c) { return c <= 0.0031308 ? c * 12.92 : 1.055 * std::pow(c, 1 / 2.4) - 0.055; }

// The matrices act on linear light.
Rgb Simulate(const Rgb& c, const Matrix& m) {
  Rgb lin{ToLinear(c[0]), ToLinear(c[1]), ToLinear(c[2])}, out;
  for (int i = 0; i < 3; ++i)
    out[i] = ToGamma(std::clamp(m[i][0] * lin[0] + m[i][1] * lin[1] + m[i][2] * lin[2], 0.0, 1.0));
  return out;
}

Rgb ToLab(const Rgb& c) {
  double r = ToLinear(c[0]), g = ToLinear(c[1]), b = ToLinear(c[2]);
  double x = (0.4124564 * r + 0.3575761 * g + 0.1804375 * b) / 0.95047;
  double y = 0.2126729 * r + 0.7151522 * g + 0.0721750 * b;
  double z = (0.0193339 * r + 0.1191920 * g + 0.9503041 * b) / 1.08883;
  auto f = [](double t) { return t > 216.0 / 24389 ? std::cbrt(t) : (24389.0 / 27 * t + 16) / 116; };
  return {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}

// CIEDE2000 (Sharma, Wu and Dalal's formulation), kL = kC = kH = 1, of two Lab colours.
double DeltaE2000Lab(const Rgb& a, const Rgb& b) {
  constexpr double kPi = 3.14159265358979323846;
  auto deg = [&](double r) { return r * 180 / kPi; };
  auto rad = [&](double d) { return d * kPi / 180; };
  double C1 = std::hypot(a[1], a[2]), C2 = std::hypot(b[1], b[2]), Cm = (C1 + C2) / 2;
  double G = 0.5 * (1 - std::sqrt(std::pow(Cm, 7) / (std::pow(Cm, 7) + std::pow(25.0, 7))));
  double a1 = (1 + G) * a[1], a2 = (1 + G) * b[1];
  double C1p = std::hypot(a1, a[2]), C2p = std::hypot(a2, b[2]);
  auto hue = [&](double x, double y) {
    if (x == 0 && y == 0) return 0.0;
    double h = deg(std::atan2(y, x));
    return h < 0 ? h + 360 : h;
  };
  double h1 = hue(a1, a[2]), h2 = hue(a2, b[2]);
  double dL = b[0] - a[0], dC = C2p - C1p, dh = 0;
  if (C1p * C2p != 0) {
    dh = h2 - h1;
    if (dh > 180) dh -= 360;
    if (dh < -180) dh += 360;
  }
  double dH = 2 * std::sqrt(C1p * C2p) * std::sin(rad(dh / 2));
  double Lm = (a[0] + b[0]) / 2, Cmp = (C1p + C2p) / 2, hm = h1 + h2;
  if (C1p * C2p != 0) {
    if (std::abs(h1 - h2) <= 180)
      hm = (h1 + h2) / 2;
    else
      hm = (h1 + h2 < 360) ? (h1 + h2 + 360) / 2 : (h1 + h2 - 360) / 2;
  }
  double T = 1 - 0.17 * std::cos(rad(hm - 30)) + 0.24 * std::cos(rad(2 * hm)) + 0.32 * std::cos(rad(3 * hm + 6)) -
             0.20 * std::cos(rad(4 * hm - 63));
  double dTheta = 30 * std::exp(-std::pow((hm - 275) / 25, 2));
  double RC = 2 * std::sqrt(std::pow(Cmp, 7) / (std::pow(Cmp, 7) + std::pow(25.0, 7)));
  double SL = 1 + 0.015 * std::pow(Lm - 50, 2) / std::sqrt(20 + std::pow(Lm - 50, 2));
  double SC = 1 + 0.045 * Cmp, SH = 1 + 0.015 * Cmp * T, RT = -std::sin(rad(2 * dTheta)) * RC;
  return std::sqrt(std::pow(dL / SL, 2) + std::pow(dC / SC, 2) + std::pow(dH / SH, 2) + RT * (dC / SC) * (dH / SH));
}

double DeltaE2000(const Rgb& c1, const Rgb& c2) { return DeltaE2000Lab(ToLab(c1), ToLab(c2)); }

// A state drawn: its pixels over a mid grey, as sRGB.
struct Drawn {
  int w = 0, h = 0;
  std::vector<Rgb> px;
};

std::vector<char> Bytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

Drawn Draw(const nlohmann::json& state, std::string& error) {
  const auto& layers = state.at("layers");
  std::array<double, 2> size{layers[0].at("size")[0], layers[0].at("size")[1]};
  std::array<double, 4> crop{0, 0, size[0], size[1]};
  if (state.contains("crop")) crop = {state["crop"][0], state["crop"][1], state["crop"][2], state["crop"][3]};
  double scale = kSide / std::max(crop[2], crop[3]);
  Drawn d;
  d.w = std::max(1, static_cast<int>(std::lround(crop[2] * scale)));
  d.h = std::max(1, static_cast<int>(std::lround(crop[3] * scale)));
  d.px.assign(static_cast<size_t>(d.w * d.h), Rgb{0.5, 0.5, 0.5});
  for (const auto& layer : layers) {
    std::string file = AssetRoot() + "/art/" + layer.at("picture").get<std::string>();
    int rw = static_cast<int>(std::lround(double(layer["size"][0]) * scale));
    int rh = static_cast<int>(std::lround(double(layer["size"][1]) * scale));
    sdl::Raster r = sdl::Rasterise(Bytes(file), true, rw, rh);
    if (!r) {
      error = file + ": " + SDL_GetError();
      return d;
    }
    std::array<double, 4> tint{1, 1, 1, 1};
    if (layer.contains("tint"))
      for (int k = 0; k < 4; ++k) tint[k] = layer["tint"][k];
    int ox = static_cast<int>(std::lround(crop[0] * scale)), oy = static_cast<int>(std::lround(crop[1] * scale));
    for (int y = 0; y < d.h; ++y)
      for (int x = 0; x < d.w; ++x) {
        int sx = x + ox, sy = y + oy;
        if (sx < 0 || sy < 0 || sx >= r.width || sy >= r.height) continue;
        Uint32 p = static_cast<const Uint32*>(static_cast<const void*>(static_cast<const char*>(r.pixels) +
                                                                        sy * r.pitch))[sx];
        double a = ((p >> 24) & 0xFF) / 255.0 * tint[3];
        Rgb c{((p >> 16) & 0xFF) / 255.0 * tint[0], ((p >> 8) & 0xFF) / 255.0 * tint[1], (p & 0xFF) / 255.0 * tint[2]};
        Rgb& o = d.px[static_cast<size_t>(y * d.w + x)];
        for (int k = 0; k < 3; ++k) o[k] = c[k] * a + o[k] * (1 - a);
      }
  }
  return d;
}

// Where the states of a group are not all drawn alike: what is the same in every state (a
// button's rim, the wall round a crop) says nothing of which state it is.
std::vector<bool> Changing(const std::vector<Drawn>& states) {
  std::vector<bool> mask(states[0].px.size(), false);
  bool any = false;
  for (size_t i = 0; i < mask.size(); ++i)
    for (const Drawn& d : states)
      if (d.px.size() == mask.size() && d.px[i] != states[0].px[i]) mask[i] = any = true;
  if (!any) mask.assign(mask.size(), true);
  return mask;
}

// The colour most of the state's changing part is drawn in: the fullest bin of 32 levels a
// channel, averaged.
Rgb MainColour(const Drawn& d, const std::vector<bool>& changing) {
  std::map<int, std::pair<int, Rgb>> bins;
  for (size_t i = 0; i < d.px.size(); ++i) {
    if (i < changing.size() && !changing[i]) continue;
    const Rgb& c = d.px[i];
    int key = static_cast<int>(c[0] * 31.99) << 10 | static_cast<int>(c[1] * 31.99) << 5 | static_cast<int>(c[2] * 31.99);
    auto& [n, sum] = bins[key];
    ++n;
    for (int k = 0; k < 3; ++k) sum[k] += c[k];
  }
  auto best = std::max_element(bins.begin(), bins.end(),
                               [](const auto& a, const auto& b) { return a.second.first < b.second.first; });
  Rgb mean = best->second.second;
  for (double& v : mean) v /= best->second.first;
  return mean;
}

// The share of pixels that two states drawn alike set apart by kMinDeltaE or more, as seen.
double CueShare(const Drawn& a, const Drawn& b, const Matrix& m) {
  if (a.w != b.w || a.h != b.h) return 0;
  size_t apart = 0;
  for (size_t i = 0; i < a.px.size(); ++i)
    if (DeltaE2000(Simulate(a.px[i], m), Simulate(b.px[i], m)) >= kMinDeltaE) ++apart;
  return static_cast<double>(apart) / static_cast<double>(a.px.size());
}

std::string Fixed(double v, int digits = 1) {
  std::ostringstream out;
  out.setf(std::ios::fixed);
  out.precision(digits);
  out << v;
  return out.str();
}

TEST(ColourCheck, EveryColourStateIsToldApartUnderEveryDichromacy) {
  Checklist list = ReadChecklist();
  ASSERT_EQ(list.visions.size(), 3u);
  std::ostringstream table;
  table << "| Room | What | Pair | ΔE00 protan / deutan / tritan | Pixels apart (least) | Told apart by |\n"
        << "|---|---|---|---|---|---|\n";
  int pairs = 0;
  for (const auto& group : list.groups) {
    std::string where = group.at("room").get<std::string>() + " " + group.at("name").get<std::string>();
    std::vector<Drawn> drawn;
    for (const auto& state : group.at("states")) {
      std::string error;
      drawn.push_back(Draw(state, error));
      ASSERT_EQ(error, "") << where;
    }
    const auto& states = group["states"];
    std::vector<bool> changing = Changing(drawn);
    for (size_t i = 0; i < drawn.size(); ++i)
      for (size_t j = i + 1; j < drawn.size(); ++j) {
        ++pairs;
        double leastColour = 1e9, leastCue = 1e9;
        std::string colours;
        for (const Vision& v : list.visions) {
          double de = DeltaE2000(Simulate(MainColour(drawn[i], changing), v.m),
                                 Simulate(MainColour(drawn[j], changing), v.m));
          leastColour = std::min(leastColour, de);
          leastCue = std::min(leastCue, CueShare(drawn[i], drawn[j], v.m));
          colours += (colours.empty() ? "" : " / ") + Fixed(de);
        }
        bool byColour = leastColour >= kMinDeltaE, byCue = leastCue >= kCueShare;
        std::string pair = states[i]["name"].get<std::string>() + " – " + states[j]["name"].get<std::string>();
        EXPECT_TRUE(byColour || byCue) << where << ": " << pair << " differ by " << colours
                                       << " ΔE00 and their marks set " << Fixed(leastCue * 100) << "% of pixels apart";
        table << "| " << group["room"].get<std::string>() << " | " << group["name"].get<std::string>() << " | " << pair
              << " | " << colours << " | " << Fixed(leastCue * 100) << " % | "
              << (byColour ? "colour" : group.at("cue").get<std::string>()) << " |\n";
      }
  }
  EXPECT_GT(pairs, 0);
  if (const char* out = std::getenv("ESCAPE_COLOUR_TABLE")) std::ofstream(out) << table.str();
}

// The generic colour widget's states in the list are the framework's own cycle, in its order.
TEST(ColourCheck, TheColourWidgetsListedStatesAreTheFrameworksCycle) {
  Checklist list = ReadChecklist();
  const nlohmann::json* widget = nullptr;
  for (const auto& group : list.groups)
    if (group.at("name").get<std::string>().find("Panel_color") != std::string::npos) widget = &group;
  ASSERT_NE(widget, nullptr);
  ASSERT_EQ((*widget)["states"].size(), kPanelColors.size());
  for (size_t i = 0; i < kPanelColors.size(); ++i) {
    const auto& t = (*widget)["states"][i]["layers"][0]["tint"];
    EXPECT_EQ((Color{t[0], t[1], t[2], t[3]}), kPanelColors[i]) << i;
  }
}

// The measure itself: CIEDE2000 against pairs of Sharma, Wu and Dalal's published test
// data, and red and green apart in full colour but close together for a deuteranope.
TEST(ColourCheck, TheMeasureSeesWhatADeuteranopeSees) {
  struct Pair {
    Rgb a, b;
    double expected;
  } sharma[] = {{{50, 2.6772, -79.7751}, {50, 0, -82.7485}, 2.0425},
                {{50, 0, 0}, {50, -1, 2}, 2.3669},
                {{50, 2.5, 0}, {73, 25, -18}, 27.1492},
                {{60.2574, -34.0099, 36.2677}, {60.4626, -34.1751, 39.4387}, 1.2644},
                {{2.0776, 0.0795, -1.1350}, {0.9033, -0.0636, -0.5514}, 0.9082}};
  for (const Pair& p : sharma) EXPECT_NEAR(DeltaE2000Lab(p.a, p.b), p.expected, 5e-4);
  Rgb red{0.85, 0.33, 0.31}, green{0.35, 0.66, 0.35}, blue{0.30, 0.50, 0.85};
  EXPECT_NEAR(DeltaE2000(red, red), 0, 1e-9);
  EXPECT_GT(DeltaE2000(red, green), 40);
  Checklist list = ReadChecklist();
  ASSERT_EQ(list.visions.size(), 3u);
  const Matrix& deutan = std::find_if(list.visions.begin(), list.visions.end(), [](const Vision& v) {
                           return v.name == "deuteranopia";
                         })->m;
  EXPECT_LT(DeltaE2000(Simulate(red, deutan), Simulate(green, deutan)), 15);
  EXPECT_GT(DeltaE2000(Simulate(red, deutan), Simulate(blue, deutan)), 20);
  // Simulating a grey changes it little: the matrices keep white white.
  Rgb grey{0.5, 0.5, 0.5};
  for (const Vision& v : list.visions) EXPECT_LT(DeltaE2000(Simulate(grey, v.m), grey), 1.5) << v.name;
}

}  // namespace
}  // namespace escape
