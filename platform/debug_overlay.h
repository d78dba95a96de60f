#pragma once
// For whoever builds rooms (--debug, or F1 at any time): outlines every object that would
// take a tap where it stands on screen and writes its path beside it, with the simple
// fields (numbers, switches, texts) of its game components, read from the components'
// own field lists. UI hotspots are outlined in cyan, world colliders in yellow; one that
// something above it shields (a tap at its centre would reach another object) is drawn
// faint. Labels never lie on one another: one that has no room at its target's corner
// (the item bar's slots, side by side) is set aside, nearest first, with a line to it.
//
// It reads the scene only through the engine's public interface and draws through the
// Renderer interface, like the engine itself.

#include <string>
#include <vector>

#include "platform/services.h"
#include "platform/types.h"

namespace escape {

class Engine;
class SceneObject;

class DebugOverlay {
 public:
  bool shown = false;
  void Toggle() { shown = !shown; }

  struct Mark {
    const SceneObject* object;
    bool onCanvas;              // a UI image, else a world collider
    std::vector<Vec2> outline;  // closed, in window pixels
    std::string label;          // the object's path
    std::string fields;         // "Item itemnumber=3", empty when there is nothing to show
    bool reachable;             // a tap at its centre reaches it
  };
  // What would take a tap on a screen of this size, in tree order; only what stands at
  // least partly inside the camera's viewport.
  static std::vector<Mark> Marks(const Engine& engine, int width, int height);

  // Where each mark's label goes (path, then fields, one line each, `textSize` high), in
  // the order of `marks`: inside the screen, on no other label.
  struct Label {
    Rect box;
    bool aside;   // not at its target's corner: a leader line joins them
    Vec2 from;    // the leader line: the label's point nearest the target...
    Vec2 to;      // ...and the target's outline's box point nearest the label
  };
  static std::vector<Label> Labels(const std::vector<Mark>& marks, int width, int height, float textSize);
  void Draw(const Engine& engine, Renderer& renderer, int width, int height) const;
};

}  // namespace escape
