#include "platform/debug_overlay.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <sstream>

#include "platform/engine.h"
#include "platform/screen_layout.h"

namespace escape {

namespace {

constexpr float kPi = 3.14159265358979f;

SceneObject* CanvasOf(const SceneObject& o) {
  for (SceneObject* p = const_cast<SceneObject*>(&o); p; p = p->parent())
    if (p->Find<Canvas>()) return p;
  return nullptr;
}

// A rectangle of half-size `half` turned by `degrees` about `centre`, in a y-up frame,
// mapped to window pixels by `toScreen`.
template <class ToScreen>
std::vector<Vec2> Box(Vec2 centre, Vec2 half, float degrees, ToScreen toScreen) {
  std::vector<Vec2> out;
  for (Vec2 corner : {Vec2{-half.x, -half.y}, Vec2{half.x, -half.y}, Vec2{half.x, half.y}, Vec2{-half.x, half.y}})
    out.push_back(toScreen(centre + Rotate(corner, degrees)));
  return out;
}

// The simple fields of the game's own components, as "Type name=value ...".
class FieldLine : public FieldVisitor {
 public:
  explicit FieldLine(std::ostringstream& out) : out_(out) {}
  void Visit(std::string_view name, FieldSlot slot, Presence) override {
    if (auto* i = std::get_if<int*>(&slot)) out_ << ' ' << name << '=' << **i;
    if (auto* f = std::get_if<float*>(&slot)) out_ << ' ' << name << '=' << **f;
    if (auto* b = std::get_if<bool*>(&slot)) out_ << ' ' << name << '=' << (**b ? "true" : "false");
    if (auto* s = std::get_if<std::string*>(&slot)) {
      std::string text = **s;
      if (text.size() > 24) text = text.substr(0, 21) + "...";
      out_ << ' ' << name << "=\"" << text << '"';
    }
  }

 private:
  std::ostringstream& out_;
};

std::string GameFields(const SceneObject& o) {
  static const std::vector<std::string> engineTypes = ComponentRegistry().Types();
  std::ostringstream out;
  for (auto& c : o.components()) {
    std::string type(c->type());
    if (std::find(engineTypes.begin(), engineTypes.end(), type) != engineTypes.end()) continue;
    if (out.tellp() > 0) out << "  ";
    out << type;
    FieldLine line(out);
    c->Fields(line);
  }
  return out.str();
}

// The Renderer cannot measure text; the game's font sets Latin letters at about half an em and
// Japanese ones at a whole em, which is close enough for a label's backdrop.
float EstimatedWidth(const std::string& utf8, float size) {
  float ems = 0;
  for (unsigned char c : utf8) {
    if (c < 0x80)
      ems += 0.55f;
    else if (c >= 0xC0)
      ems += 1.0f;
  }
  return ems * size;
}

Rect Bounds(const std::vector<Vec2>& outline) {
  float minX = outline[0].x, maxX = minX, minY = outline[0].y, maxY = minY;
  for (Vec2 v : outline) {
    minX = std::min(minX, v.x), maxX = std::max(maxX, v.x);
    minY = std::min(minY, v.y), maxY = std::max(maxY, v.y);
  }
  return Rect{minX, minY, maxX - minX, maxY - minY};
}

bool Intersect(const Rect& a, const Rect& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

bool Overlaps(const std::vector<Vec2>& outline, const Rect& r) {
  Rect b = Bounds(outline);
  return b.x + b.w > r.x && b.x < r.x + r.w && b.y + b.h > r.y && b.y < r.y + r.h;
}

Vec2 NearestPoint(const Rect& r, Vec2 p) {
  return Vec2{std::clamp(p.x, r.x, r.x + r.w), std::clamp(p.y, r.y, r.y + r.h)};
}

// The label's lines as they are drawn: the path, and the fields when there are any.
std::vector<std::string> LinesOf(const DebugOverlay::Mark& m) {
  std::vector<std::string> lines{m.label};
  if (!m.fields.empty()) lines.push_back(m.fields);
  return lines;
}

constexpr float kLineHeight = 1.3f;  // in text sizes

}  // namespace

std::vector<DebugOverlay::Mark> DebugOverlay::Marks(const Engine& engine, int width, int height) {
  ScreenLayout layout = ScreenLayout::For(width, height, engine.MainCamera());
  std::vector<Mark> marks;
  engine.ForEachObject([&](SceneObject& o) {
    if (!o.IsShown()) return;
    if (SceneObject* canvasObject = CanvasOf(o)) {
      auto* canvas = canvasObject->Find<Canvas>();
      auto* image = o.Find<UIImage>();
      if (!canvas->enabled || !canvas->takesTaps || !image || !image->enabled || !image->takesTaps) return;
      auto centre = engine.ScreenPointOf(o);
      if (!centre) return;
      float degrees = 0;
      for (const SceneObject* p = &o; p && p != canvasObject; p = p->parent()) degrees += p->rotation;
      Vec2 half{o.size.x * layout.pixelsPerRef / 2, o.size.y * layout.pixelsPerRef / 2};
      // Turned in a y-up frame about the origin, then flipped onto the y-down screen.
      auto toScreen = [&](Vec2 p) { return Vec2{centre->x + p.x, centre->y - p.y}; };
      marks.push_back({&o, true, Box({}, half, degrees, toScreen), o.Path(), GameFields(o), false});
      return;
    }
    auto toScreen = [&](Vec2 world) { return layout.WorldToScreen(world); };
    float degrees = o.WorldRotation();
    for (auto& c : o.components()) {
      if (!c->enabled) continue;
      std::vector<Vec2> outline;
      if (auto* box = dynamic_cast<const BoxCollider2D*>(c.get())) {
        Vec2 size = box->size.x > 0 && box->size.y > 0 ? box->size : o.size;
        outline = Box(o.WorldPosition() + Rotate(box->offset, degrees), {size.x / 2, size.y / 2}, degrees, toScreen);
      } else if (auto* circle = dynamic_cast<const CircleCollider2D*>(c.get())) {
        float r = circle->radius > 0 ? circle->radius : std::min(o.size.x, o.size.y) / 2;
        Vec2 centre = o.WorldPosition() + Rotate(circle->offset, degrees);
        for (int i = 0; i < 24; ++i) {
          float a = 2 * kPi * i / 24;
          outline.push_back(toScreen(centre + Vec2{r * std::cos(a), r * std::sin(a)}));
        }
      } else {
        continue;
      }
      marks.push_back({&o, false, std::move(outline), o.Path(), GameFields(o), false});
    }
  });
  std::erase_if(marks, [&](const Mark& m) { return !Overlaps(m.outline, layout.viewport); });
  for (Mark& m : marks) {
    Vec2 centre{};
    for (Vec2 v : m.outline) centre = centre + v;
    centre = Vec2{centre.x / m.outline.size(), centre.y / m.outline.size()};
    m.reachable = engine.HitTest(centre.x, centre.y) == m.object;
  }
  return marks;
}

std::vector<DebugOverlay::Label> DebugOverlay::Labels(const std::vector<Mark>& marks, int width, int height,
                                                      float textSize) {
  std::vector<Label> labels(marks.size());
  // Small targets first: they have the least room at their corner, and a big one (a piece
  // of furniture) is still plain to see with its label a little aside.
  std::vector<size_t> order(marks.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = i;
  auto area = [&](size_t i) {
    Rect b = Bounds(marks[i].outline);
    return b.w * b.h;
  };
  std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return area(a) < area(b); });
  std::vector<Rect> placed;
  const float rowH = textSize * kLineHeight;
  for (size_t i : order) {
    const Mark& m = marks[i];
    Rect target = Bounds(m.outline);
    float w = 4, h = 0;
    for (const std::string& line : LinesOf(m)) {
      w = std::max(w, EstimatedWidth(line, textSize) * 1.1f + 6);
      h += rowH;
    }
    w = std::min(w, static_cast<float>(width));
    h = std::min(h, static_cast<float>(height));
    auto onScreen = [&](float x, float y) {
      return Rect{std::clamp(x, 0.0f, width - w), std::clamp(y, 0.0f, height - h), w, h};
    };
    Rect corner = onScreen(target.x + 2, target.y + 2);
    auto free = [&](const Rect& r) {
      return std::none_of(placed.begin(), placed.end(), [&](const Rect& p) { return Intersect(p, r); });
    };
    // Nearest free place to the corner, on a grid of a line's height down and a few letters
    // across; when the screen is full, the corner itself.
    Rect best = corner;
    if (!free(corner)) {
      float bestDistance = -1, stepX = textSize * 3;
      for (float dy = -height; dy <= height; dy += rowH) {
        for (float dx = -width; dx <= width; dx += stepX) {
          float distance = dx * dx + dy * dy * 4;  // aside in a column reads better than along a row
          if (bestDistance >= 0 && distance >= bestDistance) continue;
          Rect r = onScreen(corner.x + dx, corner.y + dy);
          if (free(r)) best = r, bestDistance = distance;
        }
      }
    }
    placed.push_back(best);
    Vec2 centre{best.x + best.w / 2, best.y + best.h / 2};
    Vec2 to = NearestPoint(target, centre);
    labels[i] = Label{best, !(best == corner), NearestPoint(best, to), to};
  }
  return labels;
}

void DebugOverlay::Draw(const Engine& engine, Renderer& r, int width, int height) const {
  if (!shown) return;
  float thickness = std::max(1.0f, std::round(height / 360.0f));
  float textSize = std::max(12.0f, std::round(height / 48.0f));
  const Color shadow{0, 0, 0, 0.85f}, backdrop{0, 0, 0, 0.45f};
  auto line = [&](Vec2 a, Vec2 b, const Color& color) {
    float dx = b.x - a.x, dy = b.y - a.y, length = std::hypot(dx, dy) + thickness;
    float degrees = std::atan2(-dy, dx) * 180 / kPi;  // counter-clockwise on screen
    Vec2 mid{(a.x + b.x) / 2, (a.y + b.y) / 2};
    r.DrawImage({}, Rect{mid.x - length / 2, mid.y - thickness / 2, length, thickness}, degrees, color);
  };
  auto text = [&](const std::string& line, float x, float y, float w, const Color& color) {
    Rect box{x + 3, y, w, textSize * kLineHeight};
    Color under = shadow;
    under.a *= color.a;
    r.DrawText(line, Rect{box.x + 1, box.y + 1, box.w, box.h}, textSize, under, TextAlign::Left, 0);
    r.DrawText(line, box, textSize, color, TextAlign::Left, 0);
  };
  std::vector<Mark> marks = Marks(engine, width, height);
  std::vector<Label> labels = Labels(marks, width, height, textSize);
  // Outlines first, then every label over all of them, so no outline crosses a label.
  auto colorOf = [](const Mark& m) {
    Color color = m.onCanvas ? Color{0.2f, 1, 1, 1} : Color{1, 0.85f, 0.1f, 1};
    if (!m.reachable) color.a = 0.35f;
    return color;
  };
  for (const Mark& m : marks)
    for (size_t i = 0; i < m.outline.size(); ++i) line(m.outline[i], m.outline[(i + 1) % m.outline.size()], colorOf(m));
  for (size_t k = 0; k < marks.size(); ++k) {
    const Mark& m = marks[k];
    const Label& l = labels[k];
    Color color = colorOf(m), back = backdrop;
    back.a = std::max(back.a, 0.75f) * color.a;  // a label aside lies over the room: darker
    if (l.aside) line(l.from, l.to, color);
    r.DrawImage({}, l.box, 0, back);
    std::vector<std::string> lines = LinesOf(m);
    for (size_t i = 0; i < lines.size(); ++i)
      text(lines[i], l.box.x, l.box.y + i * textSize * kLineHeight, l.box.w, i == 0 ? color : Color{1, 1, 1, color.a});
  }
}

}  // namespace escape
