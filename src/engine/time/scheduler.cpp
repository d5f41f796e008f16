/*
 * Holds a scene's delayed calls and coroutines and moves both on with each run(). A pass sets the
 * clock, fires the due calls, then resumes the sequences whose wait is over; a resumed sequence
 * stamps its next wait from that same clock. Stopping or cancelling first marks a record, because
 * the lists may be in use at that moment, and the record is taken out once nothing is running on
 * it.
 */
#include "engine/time/scheduler.hpp"

#include <algorithm>

#include "engine/core/log.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"

namespace engine {
namespace detail {
namespace {
// One clock for all schedulers: a wait is stamped with whatever setClock wrote last.
double clockNow = 0;
std::uint64_t clockFrame = 0;
}  // namespace
double sequenceClockNow() { return clockNow; }
std::uint64_t sequenceClockFrame() { return clockFrame; }
}  // namespace detail

namespace {
// Frame times are whole microseconds, so sums of them can sit a hair below a due time.
constexpr double kTimeSlack = 1e-6;
std::vector<Sequence::Handle> runningStack;

bool isRunning(Sequence::Handle h) {
  return std::find(runningStack.begin(), runningStack.end(), h) != runningStack.end();
}
}  // namespace

Scheduler::Scheduler() = default;

Scheduler::~Scheduler() { clear(); }

Scheduler& schedulerOf(Component& component) { return component.scene().scheduler(); }

SequenceId startSequence(Component& owner, Sequence sequence) {
  return owner.scene().scheduler().start(owner, std::move(sequence));
}
void stopSequence(Component& owner, SequenceId id) { owner.scene().scheduler().stop(id); }
void stopAllSequences(Component& owner) { owner.scene().scheduler().stopAll(owner); }

void Scheduler::setClock(double now, std::uint64_t frame) {
  now_ = now;
  frame_ = frame;
  detail::clockNow = now;
  detail::clockFrame = frame;
}

InvokeId Scheduler::invoke(Component& owner, float delay, std::function<void()> call, const void* key) {
  const InvokeId id = nextInvoke_++;
  // The id is used up even here, but it names no call, so cancelling it later does nothing.
  if (owner.gameObject().isDestroyed()) return id;
  calls_.push_back({id, &owner, owner.life().watch(), now_ + static_cast<double>(delay), frame_,
                    std::move(call), key});
  return id;
}

void Scheduler::cancelInvoke(InvokeId id) {
  // dueScratch_ holds the calls already taken out for this frame, so one due call can still cancel
  // a later one.
  for (auto* list : {&calls_, &dueScratch_})
    for (auto& c : *list)
      if (c.id == id) c.cancelled = true;
}

void Scheduler::cancelInvokes(const Component& owner, const void* key) {
  for (auto* list : {&calls_, &dueScratch_})
    for (auto& c : *list)
      if (c.owner == &owner && (!key || c.key == key)) c.cancelled = true;
}

bool Scheduler::isInvoking(const Component& owner, const void* key) const {
  for (const auto& c : calls_)
    if (!c.cancelled && !c.alive.expired() && c.owner == &owner && (!key || c.key == key)) return true;
  return false;
}

SequenceId Scheduler::start(Component& owner, Sequence sequence) {
  // release() leaves the coroutine frame in this function's hands, so the refusal below has to
  // destroy it itself.
  Sequence::Handle handle = sequence.release();
  if (!handle) return 0;
  if (!owner.gameObject().activeInHierarchy() || owner.gameObject().isDestroyed()) {
    logError("a sequence cannot start on a hidden or removed object: " + owner.gameObject().name());
    handle.destroy();
    return 0;
  }
  const SequenceId id = nextSequence_++;
  sequences_.push_back({id, &owner, owner.life().watch(), handle});
  // Runs up to the first wait now; a sequence that never waits has already finished when its id is
  // returned.
  resume(sequences_.size() - 1);
  destroyFinished();
  return id;
}

void Scheduler::resume(size_t index) {
  Sequence::Handle handle = sequences_[index].handle;
  // While this is above zero destroyFinished does nothing, so a sequence that stops itself or
  // others does not shift the records under this index.
  ++runDepth_;
  runningStack.push_back(handle);
  handle.resume();
  runningStack.pop_back();
  --runDepth_;
  // The vector may have grown while the sequence ran; look the record up again.
  Running& running = sequences_[index];
  if (handle.promise().finished) running.cancelled = true;
}

void Scheduler::stop(SequenceId id) {
  for (auto& r : sequences_)
    if (r.id == id) r.cancelled = true;
  destroyFinished();
}

void Scheduler::stopAll(const Component& owner) {
  for (auto& r : sequences_)
    if (r.owner == &owner) r.cancelled = true;
  destroyFinished();
}

void Scheduler::stopAllOfObject(const GameObject& object) {
  // alive is tested first because owner may point to a component that is gone.
  for (auto& r : sequences_)
    if (!r.alive.expired() && &r.owner->gameObject() == &object) r.cancelled = true;
  destroyFinished();
}

void Scheduler::dropAllOfObject(const GameObject& object) {
  for (auto* list : {&calls_, &dueScratch_})
    for (auto& c : *list)
      if (!c.alive.expired() && &c.owner->gameObject() == &object) c.cancelled = true;
  stopAllOfObject(object);
}

size_t Scheduler::runningSequences() const {
  size_t n = 0;
  for (const auto& r : sequences_)
    if (!r.cancelled) ++n;
  return n;
}

bool Scheduler::waitIsOver(Sequence::promise_type& promise, double now, std::uint64_t frame) {
  SequenceWait& w = promise.wait;
  if (w.kind == WaitKind::None) return true;
  // This also keeps a wait of zero seconds from ending in the frame it began.
  if (w.fromFrame >= frame) return false;
  switch (w.kind) {
    case WaitKind::Seconds:
      return now + kTimeSlack >= w.resumeAt;
    case WaitKind::NextFrame:
      return true;
    case WaitKind::Until:
      return w.predicate();
    case WaitKind::Every:
      if (now + kTimeSlack < w.resumeAt) return false;
      if (w.predicate()) return true;
      // Counted from this test, not from the missed due time: with an interval of 0.5, a check due
      // at 1.0 but made at 1.02 comes next at 1.52.
      w.resumeAt = now + static_cast<double>(w.interval);
      return false;
    case WaitKind::None:
      break;
  }
  return true;
}

void Scheduler::run(double now, std::uint64_t frame) {
  setClock(now, frame);
  // Delayed calls that are due, in order of due time, then of creation.
  dueScratch_.clear();
  for (auto& c : calls_)
    if (!c.cancelled && !c.alive.expired() && c.fromFrame < frame && now + kTimeSlack >= c.dueAt) {
      // Due calls move out of calls_ first, since a call may invoke() again and grow that vector
      // while it runs.
      dueScratch_.push_back(std::move(c));
      c.cancelled = true;  // the moved-from slot goes below
    }
  std::erase_if(calls_, [](const Call& c) { return c.cancelled || c.alive.expired(); });
  // calls_ is in creation order, and only a stable sort keeps that order among equal due times.
  std::stable_sort(dueScratch_.begin(), dueScratch_.end(),
                   [](const Call& a, const Call& b) { return a.dueAt < b.dueAt; });
  for (size_t i = 0; i < dueScratch_.size(); ++i) {
    // An earlier call of this frame may have cancelled this one or removed its owner.
    Call& due = dueScratch_[i];
    if (due.cancelled || due.alive.expired() || due.owner->gameObject().isDestroyed()) continue;
    auto call = std::move(due.call);
    call();
  }
  dueScratch_.clear();

  // Sequences whose wait is over; ones started during this pass wait for the next frame.
  const size_t count = sequences_.size();
  for (size_t i = 0; i < count; ++i) {
    Running& r = sequences_[i];
    if (r.cancelled || r.alive.expired()) {
      r.cancelled = true;
      continue;
    }
    if (!waitIsOver(r.handle.promise(), now, frame)) continue;
    resume(i);
  }
  destroyFinished();
}

void Scheduler::destroyFinished() {
  // A coroutine may be destroyed only while suspended, and a running sequence can get here through
  // stop() or start(); the sweep waits until the outermost resume has returned.
  if (runDepth_ > 0) return;
  for (auto& r : sequences_) {
    if (!(r.cancelled || r.alive.expired()) || !r.handle) continue;
    if (isRunning(r.handle)) continue;
    r.handle.destroy();
    // The empty handle is the mark the erase below goes by, and it keeps a coroutine frame from
    // being destroyed twice.
    r.handle = {};
    r.cancelled = true;
  }
  std::erase_if(sequences_, [](const Running& r) { return !r.handle; });
}

void Scheduler::clear() {
  for (auto& c : calls_) c.cancelled = true;
  calls_.clear();
  for (auto& r : sequences_) {
    if (r.handle && !isRunning(r.handle)) r.handle.destroy();
    r.handle = {};
  }
  sequences_.clear();
}

}  // namespace engine
