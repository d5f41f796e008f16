#pragma once
// Ref<T>: a weak handle to a GameObject or a Component. It reads null once the thing has been
// removed (removal happens at the end of the frame in which destroy() was called). Keep a Ref,
// never a raw pointer, to anything the player can add or remove.
#include <memory>

namespace engine {

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) { reset(target); }
  Ref(T& target) { reset(&target); }
  template <class U>
  Ref(const Ref<U>& other) : target_(other.target_), life_(other.life_) {}

  T* get() const { return life_.expired() ? nullptr : target_; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
  friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }

  void reset(T* target = nullptr) {
    target_ = target;
    life_ = target ? target->life().watch() : std::weak_ptr<char>{};
  }

 private:
  template <class U>
  friend class Ref;
  T* target_ = nullptr;
  std::weak_ptr<char> life_;
};

}  // namespace engine
