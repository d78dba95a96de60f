#include "platform/sdl/backend.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <utility>

#include "platform/frame_signature.h"
#include "platform/sdl/audio.h"
#include "platform/sdl/device.h"
#include "platform/sdl/font_choice.h"
#include "platform/house_banner.h"
#include "platform/sdl/libraries.h"
#include "platform/sdl/renderer.h"
#include "platform/sdl/warm_memory.h"
#include "platform/sdl/window.h"

namespace escape::sdl {

namespace {

// Script taps come from a touch device of their own, so they never mix with a real one.
constexpr SDL_TouchID kScriptTouch = 0x5c417;
constexpr std::int64_t kMousePointer = std::numeric_limits<std::int64_t>::min();

std::int64_t FingerPointer(SDL_TouchID touch, SDL_FingerID finger) {
  return static_cast<std::int64_t>(touch) * 1024 + static_cast<std::int64_t>(finger);
}

}  // namespace

Backend::Backend(const BackendOptions& options) : offscreen_(options.offscreen) {
  // The window's pixels, the copy of what frames share and a full-screen picture or two.
  WarmMemoryForFirstFrame(4 * static_cast<size_t>(options.width) * options.height * 4 + (1u << 20));
  bool accelerated = AcceleratedRenderer(options.settings);
  libraries_ = std::make_unique<Libraries>(options.offscreen, accelerated);
  std::string gameName = options.settings.Get("game_name", "LATCHWORK");
  window_ = std::make_unique<Window>(options.width, options.height, options.offscreen, accelerated, gameName);
  // The icon is an SVG to rasterise, which the first frame need not wait for (Show).
  if (!options.offscreen) iconFile_ = options.assetRoot + "/art/ui/icon_game.svg";
  renderer_ = std::make_unique<SdlRenderer>(window_->renderer(), options.assetRoot + "/art",
                                            ChooseFont(options.settings, options.assetRoot),
                                            PictureBudgetBytes(options.settings), options.pictureStore);
  // A headless run makes no noise, but still sends every sound through the mixer.
  const char* chosenDriver = std::getenv("SDL_AUDIODRIVER");
  bool userChoseDriver = chosenDriver && *chosenDriver;
  audio_ =
      std::make_unique<SdlAudio>(options.assetRoot + "/sounds", options.offscreen && !userChoseDriver ? "dummy" : "");
  SdlDevice::UrlLauncher launcher = options.urlLauncher;
  if (!launcher && options.offscreen) {
    launcher = [this](const std::string& url) {
      openedUrls_.push_back(url);
      std::printf("link %s: noted, not opened (headless)\n", url.c_str());
      return true;
    };
  }
  device_ = std::make_unique<SdlDevice>(*window_, options.language, launcher ? launcher : LaunchBrowser);
  banner_ = std::make_unique<HouseBanner>(*device_, gameName, options.rooms);
  overlay_.shown = options.debug;
}

Backend::~Backend() { EndWarmMemory(); }

Platform Backend::platform() { return Platform{renderer_.get(), audio_.get(), device_.get(), banner_.get()}; }

void Backend::Attach(Engine& engine) {
  engine_ = &engine;
  gesture_ = std::make_unique<TapGesture>(engine);
}

DeviceServices& Backend::device() { return *device_; }
HouseBanner& Backend::banner() { return *banner_; }
SdlAudio& Backend::audio() { return *audio_; }

void Backend::PumpInput() {
  // What the first frame need not wait for comes once it is on screen: the memory readied
  // for it that it did not take goes back, and the icon, an SVG to rasterise, is set.
  if (std::exchange(afterFirstFrame_, false)) {
    EndWarmMemory();
    if (!iconFile_.empty()) window_->SetIcon(std::exchange(iconFile_, {}));
  }
  float scale = window_->pixelsPerPoint();
  float w = static_cast<float>(window_->width()), h = static_cast<float>(window_->height());
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT:
        device_->Quit();
        break;
      case SDL_KEYDOWN:
        if (e.key.keysym.sym == SDLK_F1 && !e.key.repeat) overlay_.Toggle();
        // Esc on a keyboard; SDL reports a phone's back button as AC_BACK.
        if ((e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK) && !e.key.repeat && engine_)
          engine_->QueueBack();
        break;
      case SDL_FINGERDOWN:
        if (gesture_)
          gesture_->Press(FingerPointer(e.tfinger.touchId, e.tfinger.fingerId), e.tfinger.x * w, e.tfinger.y * h);
        break;
      case SDL_FINGERUP:
        if (gesture_)
          gesture_->Release(FingerPointer(e.tfinger.touchId, e.tfinger.fingerId), e.tfinger.x * w, e.tfinger.y * h);
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        // A touch that SDL also reports as a mouse click was already taken as a finger.
        if (!gesture_ || e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
        if (e.type == SDL_MOUSEBUTTONDOWN)
          gesture_->Press(kMousePointer, e.button.x * scale, e.button.y * scale);
        else
          gesture_->Release(kMousePointer, e.button.x * scale, e.button.y * scale);
        break;
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST && gesture_) gesture_->Cancel();
        // Uncovered or resized, the window may have lost what was shown in it.
        if (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) Invalidate();
        break;
      case SDL_RENDER_TARGETS_RESET:
      case SDL_RENDER_DEVICE_RESET:
        renderer_->ForgetRetained();
        Invalidate();
        break;
      default:
        break;
    }
  }
  audio_->Update();
}

void Backend::DrawNextFrameInFull() {
  renderer_->ForgetRetained();
  Invalidate();
}

void Backend::PushPointer(Pointer pointer, bool down, float px, float py) {
  SDL_Event e{};
  if (pointer == Pointer::Finger) {
    e.type = down ? SDL_FINGERDOWN : SDL_FINGERUP;
    e.tfinger.timestamp = SDL_GetTicks();
    e.tfinger.touchId = kScriptTouch;
    e.tfinger.fingerId = 0;
    e.tfinger.x = px / static_cast<float>(window_->width());
    e.tfinger.y = py / static_cast<float>(window_->height());
    e.tfinger.pressure = down ? 1.0f : 0.0f;
    e.tfinger.windowID = window_->id();
  } else {
    float scale = window_->pixelsPerPoint();
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.timestamp = SDL_GetTicks();
    e.button.windowID = window_->id();
    e.button.which = 0;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.button.clicks = 1;
    e.button.x = static_cast<Sint32>(px / scale);
    e.button.y = static_cast<Sint32>(py / scale);
  }
  SDL_PushEvent(&e);
}

void Backend::PushBack() {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.timestamp = SDL_GetTicks();
  e.key.windowID = window_->id();
  e.key.state = SDL_PRESSED;
  e.key.keysym.sym = SDLK_ESCAPE;
  e.key.keysym.scancode = SDL_SCANCODE_ESCAPE;
  SDL_PushEvent(&e);
}

void Backend::PushPress(Pointer pointer, float px, float py) { PushPointer(pointer, true, px, py); }
void Backend::PushRelease(Pointer pointer, float px, float py) { PushPointer(pointer, false, px, py); }

void Backend::DrawFrame(Renderer& renderer) {
  int w = window_->width(), h = window_->height();
  if (engine_) engine_->Draw(renderer);
  banner_->Draw(renderer, w, h);
  if (engine_) gate_.rings().Draw(renderer, engine_->time(), h);
  if (auto held = gesture_ ? gesture_->heldAt() : std::nullopt) TouchFeedback::DrawHeld(renderer, *held, h);
  if (engine_) overlay_.Draw(*engine_, renderer, w, h);
}

void Backend::DrawFrameNow() {
  renderer_->FrameStarts(engine_ ? engine_->sceneName() : "");
  DrawFrame(*renderer_);
  renderer_->FrameEnds();
}

// The frame is drawn once into the signature and once for real, by the same code, so the
// signature can never miss what the real drawing shows.
std::uint64_t Backend::FrameSignatureNow() {
  FrameSignature signature;
  DrawFrame(signature);
  return signature.value();
}

void Backend::Show(std::uint64_t signature) {
  window_->Present();
  renderer_->FrameShown(engine_ ? engine_->sceneName() : "");
  gate_.Shown(signature);
  if (!shownOnce_) shownOnce_ = afterFirstFrame_ = true;
}

bool Backend::Present() {
  auto signature = gate_.Due(engine_, [this] { return FrameSignatureNow(); });
  if (!signature) return false;
  DrawFrameNow();
  Show(*signature);
  return true;
}

Pixels Backend::Capture() {
  std::uint64_t signature = FrameSignatureNow();
  DrawFrameNow();
  // Read before showing: once shown, what the renderer holds is no longer defined.
  Pixels pixels = window_->ReadPixels();
  Show(signature);
  return pixels;
}

bool Backend::SaveScreenshot(const std::string& file, std::string& error) { return SavePng(Capture(), file, error); }

bool Backend::PictureReady(const std::string& file, int width, int height) const {
  return renderer_->pictures().Has(file, width, height);
}

size_t Backend::PicturesInProgress() const { return renderer_->pictures().prefetchesPending(); }

bool Backend::Resize(int w, int h, std::string& error) {
  // Sizes are asked in window points; a high-density screen has more drawing pixels.
  float scale = window_->pixelsPerPoint();
  int pw = static_cast<int>(std::lround(w / scale)), ph = static_cast<int>(std::lround(h / scale));
  SDL_SetWindowSize(window_->window(), pw, ph);
  double until = Seconds() + 2;
  while (window_->width() != w || window_->height() != h) {
    if (Seconds() > until) {
      error = "the window did not take the size " + std::to_string(w) + "x" + std::to_string(h) + " (it is " +
              std::to_string(window_->width()) + "x" + std::to_string(window_->height()) + ")";
      return false;
    }
    SDL_PumpEvents();  // the renderer follows the window's size as its events arrive
    SDL_Delay(5);
  }
  Invalidate();
  return true;
}

double Backend::Seconds() const {
  return static_cast<double>(SDL_GetPerformanceCounter()) / static_cast<double>(SDL_GetPerformanceFrequency());
}

void Backend::PaceFrame(double seconds) {
  // Even with vsync asked for, some screens (remote, virtual) do not hold frames back;
  // where they do, the frame has already taken its time and there is nothing left to wait.
  double now = Seconds();
  if (lastPace_ >= 0) {
    double left = lastPace_ + seconds - now;
    if (left > 0.001) {
      SDL_Delay(static_cast<Uint32>(left * 1000));
      now = Seconds();
    }
  }
  lastPace_ = now;
}

void Backend::WaitForInput(double seconds) {
  // A sound told to loop once it ends is picked up by PumpInput, so that wait is kept short.
  if (audio_->loopsPending()) seconds = std::min(seconds, 0.01);
  if (std::isinf(seconds)) {
    SDL_WaitEvent(nullptr);
  } else if (seconds > 0) {
    // Rounded up: woken a hair early, the frame would find its timed sequence not yet due.
    SDL_WaitEventTimeout(nullptr, static_cast<int>(std::ceil(std::min(seconds, 3600.0) * 1000)));
  }
  lastPace_ = -1;
}

}  // namespace escape::sdl
