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

bool Overlaps(const std::vector<Vec2>& outline, const Rect& r) {
  float minX = outline[0].x, maxX = minX, minY = outline[0].y, maxY = minY;
  for (Vec2 v : outline) {
    minX = std::min(minX, v.x), maxX = std::max(maxX, v.x);
    minY = std::min(minY, v.y), maxY = std::max(maxY, v.y);
  }
  return maxX > r.x && minX < r.x + r.w && maxY > r.y && minY < r.y + r.h;
}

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
  auto label = [&](const std::string& text, float x, float y, const Color& color) {
    Rect box{x, y, std::max(1.0f, width - x), textSize * 1.3f};
    Color back = backdrop, under = shadow;
    back.a *= color.a;
    under.a *= color.a;
    r.DrawImage({}, Rect{x - 2, y, EstimatedWidth(text, textSize) + 4, box.h}, 0, back);
    r.DrawText(text, Rect{box.x + 1, box.y + 1, box.w, box.h}, textSize, under, TextAlign::Left, 0);
    r.DrawText(text, box, textSize, color, TextAlign::Left, 0);
  };
  for (const Mark& m : Marks(engine, width, height)) {
    Color color = m.onCanvas ? Color{0.2f, 1, 1, 1} : Color{1, 0.85f, 0.1f, 1};
    if (!m.reachable) color.a = 0.35f;
    float left = m.outline[0].x, top = m.outline[0].y;
    for (size_t i = 0; i < m.outline.size(); ++i) {
      line(m.outline[i], m.outline[(i + 1) % m.outline.size()], color);
      left = std::min(left, m.outline[i].x);
      top = std::min(top, m.outline[i].y);
    }
    left = std::clamp(left, 0.0f, std::max(0.0f, width - 8 * textSize));
    top = std::clamp(top, 0.0f, height - textSize * 2.6f);
    label(m.label, left + 2, top + 2, color);
    if (!m.fields.empty()) label(m.fields, left + 2, top + 2 + textSize * 1.3f, Color{1, 1, 1, color.a});
  }
}

}  // namespace escape
