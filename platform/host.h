#pragma once
// What every back end offers whoever drives the engine, and all that the driver needs of
// it: input, a clock, showing frames, pacing and capture. The desktop back end
// (platform/sdl/backend.h) and the no-window one (HeadlessHost in headless.h) implement
// it; the game's frame loop is written once against it.
//
// A frame goes: PumpInput, Engine::Step, Present; then PaceFrame while something on
// screen moves, or WaitForInput while it is still.

#include <string>

#include "platform/engine.h"
#include "platform/pixels.h"

namespace escape {

enum class Pointer { Finger, Mouse };

class Host {
 public:
  virtual ~Host() = default;

  // The services the engine is built on. The host outlives the engine.
  virtual Platform platform() = 0;
  // The engine that input goes to and that Present draws; before the first frame.
  virtual void Attach(Engine& engine) = 0;

  // --- input ------------------------------------------------------------------------
  // Handles what happened since the last call: presses and releases become taps on the
  // engine through the tap gesture (tap_gesture.h), a request to close asks to quit.
  virtual void PumpInput() = 0;
  // A press or a release at a window pixel as the device would report it, handled by the
  // next PumpInput like a player's.
  virtual void PushPress(Pointer pointer, float px, float py) = 0;
  virtual void PushRelease(Pointer pointer, float px, float py) = 0;
  // The back key (Esc, a phone's back button), handled by the next PumpInput.
  virtual void PushBack() = 0;
  // A finger down and up at one point.
  void PushTap(float px, float py) {
    PushPress(Pointer::Finger, px, py);
    PushRelease(Pointer::Finger, px, py);
  }

  // Makes the screen w x h pixels, as a player resizing the window or turning a phone
  // would; false with the reason when the back end cannot. The next frame refits to it.
  virtual bool Resize(int w, int h, std::string& error) = 0;

  // --- clock ------------------------------------------------------------------------
  // The real clock, in seconds from an arbitrary start.
  virtual double Seconds() const = 0;

  // --- showing frames ---------------------------------------------------------------
  // Draws the engine's current state with whatever the back end lays over it and shows
  // it, unless it would look exactly like the frame already on screen. Whether it drew.
  virtual bool Present() = 0;
  // The next Present draws even if nothing changed.
  virtual void Invalidate() = 0;

  // --- pacing -----------------------------------------------------------------------
  // Whether frames are shown to a player on the real clock, so that pacing means waiting;
  // false where time is stepped as fast as it goes (tests, --headless).
  virtual bool realTime() const = 0;
  // Waits until `seconds` have passed since the last call, if they have not.
  virtual void PaceFrame(double seconds) = 0;
  // Waits until input comes or `seconds` pass, whichever is first; an infinite wait
  // waits for input alone.
  virtual void WaitForInput(double seconds) = 0;

  // --- capture ----------------------------------------------------------------------
  // Draws the current state with everything over it, shows it and returns its pixels;
  // none (0 x 0) where the back end draws nothing.
  virtual Pixels Capture() = 0;
  // Captures into a PNG file; false with the reason when it cannot.
  virtual bool SaveScreenshot(const std::string& file, std::string& error) = 0;
};

}  // namespace escape
