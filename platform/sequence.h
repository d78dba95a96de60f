#pragma once
// Timed sequences as C++20 coroutines:
//
//   Sequence Open() { PlaySE(se1); co_await Wait(0.1); Hide(pressed); }
//
// A component starts one with StartSequence(Open()). The first step runs at once, inside
// the tap; the engine resumes the run between frames once its wait has passed. Every start
// is an independent run, and a run is dropped (never resumed) once its owner's object is
// hidden or destroyed.

#include <coroutine>
#include <exception>
#include <utility>

namespace escape {

class Sequence {
 public:
  struct promise_type {
    double wait = 0;  // seconds asked for by the last co_await Wait(...)
    Sequence get_return_object() {
      return Sequence(std::coroutine_handle<promise_type>::from_promise(*this));
    }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { std::terminate(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Sequence(Sequence&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
  Sequence& operator=(Sequence&& o) noexcept {
    if (this != &o) {
      Reset();
      handle_ = std::exchange(o.handle_, {});
    }
    return *this;
  }
  ~Sequence() { Reset(); }

  Handle Release() { return std::exchange(handle_, {}); }

 private:
  explicit Sequence(Handle h) : handle_(h) {}
  void Reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  Handle handle_;
};

struct Wait {
  double seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Sequence::Handle h) const noexcept { h.promise().wait = seconds; }
  void await_resume() const noexcept {}
};

}  // namespace escape
