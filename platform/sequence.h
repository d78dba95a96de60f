#pragma once
// Timed sequences as C++20 coroutines:
//
//   Sequence Open() { PlaySE(se1); co_await Wait(0.1); Hide(pressed); }
//
// A component starts one with StartSequence(Open()). The first step runs at once, inside
// the tap; the engine resumes the run between frames once its wait has passed. Every start
// is an independent run, and a run is dropped (never resumed) once its owner's object is
// hidden or destroyed.
//
// A sequence can run another as a sub-step, `co_await PressFlash(...)`: the inner one
// starts at once, its waits are the outer run's waits, and the outer one goes on where it
// left off when the inner one ends. The inner frame lives in the outer one's, so stopping
// the run frees both.

#include "platform/coroutine.h"
#include <exception>
#include <utility>

namespace escape {

class Sequence {
 public:
  struct promise_type;
  using Handle = co::coroutine_handle<promise_type>;

  struct FinalStep {
    bool await_ready() const noexcept { return false; }
    // A finished sub-step hands control straight back to the step that awaited it.
    co::coroutine_handle<> await_suspend(Handle h) const noexcept {
      Handle parent = h.promise().parent;
      if (parent) {
        parent.promise().child = {};
        return parent;
      }
      return co::noop_coroutine();
    }
    void await_resume() const noexcept {}
  };

  struct promise_type {
    double wait = 0;  // seconds asked for by the last co_await Wait(...)
    Handle parent;    // the sequence awaiting this one as a sub-step
    Handle child;     // the sub-step this one awaits
    Sequence get_return_object() { return Sequence(Handle::from_promise(*this)); }
    co::suspend_always initial_suspend() noexcept { return {}; }
    FinalStep final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { std::terminate(); }
  };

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

  // The step of a run that is waiting: the deepest sub-step under `root`.
  static Handle Innermost(Handle root) {
    while (root && root.promise().child) root = root.promise().child;
    return root;
  }

  // Awaiting a sequence runs it as a sub-step of the awaiting one.
  struct SubStep {
    Handle inner;
    bool await_ready() const noexcept { return !inner || inner.done(); }
    co::coroutine_handle<> await_suspend(Handle outer) const noexcept {
      inner.promise().parent = outer;
      outer.promise().child = inner;
      return inner;
    }
    void await_resume() const noexcept {}
  };
  SubStep operator co_await() && noexcept { return SubStep{handle_}; }

 private:
  explicit Sequence(Handle h) : handle_(h) {}
  void Reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  Handle handle_;
};

struct Wait {
  // Spelled out: compilers without C++20's aggregates in parentheses need it for Wait(0.6).
  constexpr Wait(double s) noexcept : seconds(s) {}
  double seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Sequence::Handle h) const noexcept { h.promise().wait = seconds; }
  void await_resume() const noexcept {}
};

}  // namespace escape
