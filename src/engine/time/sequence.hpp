#pragma once
// Timed sequences as C++20 coroutines. A function returning engine::Sequence may co_await
//   seconds(t)            resume on the first frame at least t seconds of game time later
//   nextFrame()           resume on the next frame
//   until(pred)           go on at once if pred() holds, else test it once a frame
//   every(interval, pred) go on at once if pred() holds, else test it every `interval` seconds
// and is started on a component:  startSequence(*this, hatch());
// Waits are checked after update() each frame (never within the frame they began). A sequence
// stops for good when its component's object is destroyed or stops being active in the
// hierarchy; its locals are destroyed then. No threads: everything runs on the game thread.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

class Component;

enum class WaitKind { None, Seconds, NextFrame, Until, Every };

struct SequenceWait {
  WaitKind kind = WaitKind::None;
  double resumeAt = 0;          // Seconds / Every: game time of the next check
  float interval = 0;           // Every
  std::uint64_t fromFrame = 0;  // the frame the wait began in
  std::function<bool()> predicate;
};

class Sequence {
 public:
  struct promise_type {
    SequenceWait wait;
    bool finished = false;
    Sequence get_return_object() {
      return Sequence(std::coroutine_handle<promise_type>::from_promise(*this));
    }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept {
      finished = true;
      return {};
    }
    void return_void() {}
    void unhandled_exception() { std::terminate(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Sequence() = default;
  explicit Sequence(Handle handle) : handle_(handle) {}
  Sequence(Sequence&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Sequence& operator=(Sequence&& other) noexcept {
    if (this != &other) {
      if (handle_) handle_.destroy();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  Sequence(const Sequence&) = delete;
  Sequence& operator=(const Sequence&) = delete;
  ~Sequence() {
    if (handle_) handle_.destroy();
  }

  // Hands the coroutine frame over (to the Scheduler).
  Handle release() { return std::exchange(handle_, {}); }

 private:
  Handle handle_;
};

namespace detail {
// The frame and clock the awaitables stamp their waits with; set by the Scheduler.
double sequenceClockNow();
std::uint64_t sequenceClockFrame();
}  // namespace detail

struct SecondsAwaiter {
  float duration;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Sequence::Handle h) const {
    auto& w = h.promise().wait;
    w = {};
    w.kind = WaitKind::Seconds;
    w.resumeAt = detail::sequenceClockNow() + static_cast<double>(duration);
    w.fromFrame = detail::sequenceClockFrame();
  }
  void await_resume() const noexcept {}
};

struct NextFrameAwaiter {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Sequence::Handle h) const {
    auto& w = h.promise().wait;
    w = {};
    w.kind = WaitKind::NextFrame;
    w.fromFrame = detail::sequenceClockFrame();
  }
  void await_resume() const noexcept {}
};

struct UntilAwaiter {
  std::function<bool()> predicate;
  bool await_ready() const { return predicate(); }
  void await_suspend(Sequence::Handle h) {
    auto& w = h.promise().wait;
    w = {};
    w.kind = WaitKind::Until;
    w.fromFrame = detail::sequenceClockFrame();
    w.predicate = std::move(predicate);
  }
  void await_resume() const noexcept {}
};

struct EveryAwaiter {
  float interval;
  std::function<bool()> predicate;
  bool await_ready() const { return predicate(); }
  void await_suspend(Sequence::Handle h) {
    auto& w = h.promise().wait;
    w = {};
    w.kind = WaitKind::Every;
    w.interval = interval;
    w.resumeAt = detail::sequenceClockNow() + static_cast<double>(interval);
    w.fromFrame = detail::sequenceClockFrame();
    w.predicate = std::move(predicate);
  }
  void await_resume() const noexcept {}
};

inline SecondsAwaiter seconds(float t) { return {t}; }
inline NextFrameAwaiter nextFrame() { return {}; }
inline UntilAwaiter until(std::function<bool()> predicate) { return {std::move(predicate)}; }
inline EveryAwaiter every(float interval, std::function<bool()> predicate) {
  return {interval, std::move(predicate)};
}

using SequenceId = std::uint64_t;  // 0 = none

// Starts `sequence` on `owner`: it runs at once up to its first wait. Returns 0 (and drops the
// sequence) when the owner's object is not active in the hierarchy.
SequenceId startSequence(Component& owner, Sequence sequence);
void stopSequence(Component& owner, SequenceId id);
void stopAllSequences(Component& owner);

}  // namespace engine
