#pragma once
// How a load routine stops. Reading a save file can fail at every step (missing file, damaged
// envelope, text that is not JSON of the expected shape, a list shorter than its count), and
// the answer is always the same: stop where we are, keep what was already applied. The readers
// throw SaveLoadError; tryLoad is the one place that catches, so no failure leaves a routine.
#include <exception>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

namespace game {

class SaveLoadError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The result of one load routine: completed, or stopped with the reason (for the few routines
// that write it to the log).
class LoadOutcome {
 public:
  static LoadOutcome completed() { return LoadOutcome(std::nullopt); }
  static LoadOutcome stopped(std::string reason) { return LoadOutcome(std::move(reason)); }

  bool ok() const { return !reason_; }
  explicit operator bool() const { return ok(); }
  // Why the routine stopped; empty when it completed.
  const std::string& reason() const {
    static const std::string none;
    return reason_ ? *reason_ : none;
  }

 private:
  explicit LoadOutcome(std::optional<std::string> reason) : reason_(std::move(reason)) {}
  std::optional<std::string> reason_;
};

// Runs `body` and turns any exception it lets out into a stopped outcome.
template <class Body>
LoadOutcome tryLoad(Body&& body) noexcept {
  try {
    std::forward<Body>(body)();
    return LoadOutcome::completed();
  } catch (const std::exception& failure) {
    try {
      return LoadOutcome::stopped(failure.what());
    } catch (...) {
      return LoadOutcome::stopped({});
    }
  } catch (...) {
    return LoadOutcome::stopped({});
  }
}

}  // namespace game
