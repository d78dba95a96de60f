/*
 * Joins the browser services into one host, with one path for input and one for drawing. Page
 * events and pushed taps queue in pushed_ until PumpInput replays them, in order, into the tap
 * gesture. Present draws to the canvas only when the frame gate hands back a signature. Attach
 * supplies the engine and the gesture; before it, queued input is dropped and a frame holds the
 * banner alone.
 */
#include "platform/web/web_host.h"

#include <emscripten.h>

#include <limits>

#include "platform/frame_signature.h"

namespace escape::web {

namespace {

// Taps pushed by whoever drives the game (tests) are a pointer of their own.
constexpr std::int64_t kPushedPointer = std::numeric_limits<std::int64_t>::min();

}  // namespace

// banner_ is built from device_, so device_ must stay declared ahead of it in the class: members
// are constructed in declaration order.
WebHost::WebHost(const WebOptions& options)
    : device_(options.assetIndex, options.dataFolder),
      storage_(options.dataFolder),
      audio_(options.soundUrl),
      banner_(device_, options.gameName, options.rooms) {
  storage_.Restore();
}

Platform WebHost::platform() {
  Platform p{&renderer_, &audio_, &device_, &banner_};
  p.assets = &device_;
  return p;
}

void WebHost::Attach(Engine& engine) {
  engine_ = &engine;
  gesture_ = std::make_unique<TapGesture>(engine);
}

void WebHost::PumpInput() {
  std::vector<Pushed> pushed;
  // The swap empties the queue before the replay, so an event pushed while the gesture runs waits
  // for the next call instead of growing the vector being walked.
  pushed.swap(pushed_);
  if (!gesture_) return;
  for (const Pushed& p : pushed) {
    if (p.cancel)
      gesture_->Cancel();
    else if (p.down)
      gesture_->Press(p.pointer, p.x, p.y);
    else
      gesture_->Release(p.pointer, p.x, p.y);
  }
}

void WebHost::PushPress(Pointer, float px, float py) { pushed_.push_back({true, false, kPushedPointer, px, py}); }
void WebHost::PushRelease(Pointer, float px, float py) { pushed_.push_back({false, false, kPushedPointer, px, py}); }
void WebHost::PagePointer(bool down, std::int64_t pointer, float px, float py) {
  pushed_.push_back({down, false, pointer, px, py});
}
void WebHost::PageCancel() { pushed_.push_back({false, true, 0, 0, 0}); }

double WebHost::Seconds() const { return emscripten_get_now() / 1000.0; }

void WebHost::DrawFrame(Renderer& renderer) {
  int w = device_.ScreenWidth(), h = device_.ScreenHeight();
  if (engine_) engine_->Draw(renderer);
  banner_.Draw(renderer, w, h);
  if (engine_) gate_.rings().Draw(renderer, engine_->time(), h);
  if (auto held = gesture_ ? gesture_->heldAt() : std::nullopt) TouchFeedback::DrawHeld(renderer, *held, h);
}

// Goes through the same DrawFrame as the canvas, so scene, banner, rings and held mark all count
// towards the signature.
std::uint64_t WebHost::SignatureNow() {
  FrameSignature signature;
  DrawFrame(signature);
  return signature.value();
}

// As on the desktop: taps that left the frame as it was (judged without the rings
// themselves) get their ring.
bool WebHost::Present() {
  auto signature = gate_.Due(engine_, [this] { return SignatureNow(); });
  if (!signature) return false;
  DrawFrame(renderer_);
  renderer_.FrameShown(engine_ ? engine_->sceneName() : "");
  gate_.Shown(*signature);
  return true;
}

bool WebHost::SaveScreenshot(const std::string&, std::string& error) {
  error = "the browser build saves no screenshots; the browser itself takes them";
  return false;
}

}  // namespace escape::web
