#pragma once
// Delayed calls and running sequences of one scene. Game code uses the free functions:
//   invoke(*this, 0.1f, &checkX::check);      // run a method after 0.1 s of game time
//   cancelInvoke(*this, &checkX::check);
// A delayed call is due on the first frame whose game time reaches its time (never within the
// frame it was made in); due calls run in order of due time, then of creation, after update().
// Calls keep running while their object is hidden; they are dropped when it is destroyed.
#include <cstdint>
#include <deque>
#include <memory>
#include <type_traits>
#include <utility>
#include <functional>
#include <vector>

#include "engine/scene/component.hpp"
#include "engine/scene/life.hpp"
#include "engine/time/sequence.hpp"

namespace engine {

using InvokeId = std::uint64_t;

class Scheduler {
 public:
  Scheduler();
  ~Scheduler();
  Scheduler(const Scheduler&) = delete;
  Scheduler& operator=(const Scheduler&) = delete;

  // `key` identifies the method for cancelInvoke/isInvoking (null when not needed).
  InvokeId invoke(Component& owner, float delay, std::function<void()> call,
                  const void* key = nullptr);
  void cancelInvoke(InvokeId id);
  void cancelInvokes(const Component& owner, const void* key = nullptr);  // null key: all
  bool isInvoking(const Component& owner, const void* key = nullptr) const;

  SequenceId start(Component& owner, Sequence sequence);
  void stop(SequenceId id);
  void stopAll(const Component& owner);
  void stopAllOfObject(const GameObject& object);   // hidden or destroyed
  void dropAllOfObject(const GameObject& object);   // destroyed: calls and sequences
  size_t runningSequences() const;

  // Runs the due calls, then resumes the sequences whose wait is over.
  void run(double now, std::uint64_t frame);
  // Clock stamped on new waits and delayed calls.
  void setClock(double now, std::uint64_t frame);
  void clear();

 private:
  struct Call {
    InvokeId id;
    Component* owner;
    std::weak_ptr<char> alive;
    double dueAt;
    std::uint64_t fromFrame;
    std::function<void()> call;
    const void* key;
    bool cancelled = false;
  };
  struct Running {
    SequenceId id;
    Component* owner;
    std::weak_ptr<char> alive;
    Sequence::Handle handle;
    bool cancelled = false;
  };
  bool waitIsOver(Sequence::promise_type& promise, double now, std::uint64_t frame);
  void resume(size_t index);
  void destroyFinished();

  std::vector<Call> calls_;
  std::vector<Running> sequences_;
  std::vector<Call> dueScratch_;
  InvokeId nextInvoke_ = 1;
  SequenceId nextSequence_ = 1;
  double now_ = 0;
  std::uint64_t frame_ = 0;
  int runDepth_ = 0;
};

// Member-function keys for cancelInvoke/isInvoking.
template <class C>
const void* invokeKey(void (C::*method)()) {
  // One static per method pointer type and value would need the value as a template argument;
  // instead each distinct method gets a distinct address inside this table.
  static std::deque<std::pair<void (C::*)(), char>> table;
  for (auto& entry : table)
    if (entry.first == method) return &entry.second;
  table.push_back({method, 0});
  return &table.back().second;
}

Scheduler& schedulerOf(Component& component);

// The method may belong to a base class of the owner (C derives from B).
template <class C, class B>
  requires std::is_base_of_v<B, C>
InvokeId invoke(C& owner, float delay, void (B::*method)()) {
  B* self = &owner;
  return schedulerOf(owner).invoke(owner, delay, [self, method] { (self->*method)(); },
                                   invokeKey(method));
}
template <class C, class B>
  requires std::is_base_of_v<B, C>
void cancelInvoke(C& owner, void (B::*method)()) {
  schedulerOf(owner).cancelInvokes(owner, invokeKey(method));
}
template <class C, class B>
  requires std::is_base_of_v<B, C>
bool isInvoking(C& owner, void (B::*method)()) {
  return schedulerOf(owner).isInvoking(owner, invokeKey(method));
}
inline void cancelAllInvokes(Component& owner) { schedulerOf(owner).cancelInvokes(owner); }

}  // namespace engine
