#pragma once
// The shared "still alive" marker behind Ref<T>. An object or component owns one; removal resets
// it, and every Ref that watched it reads null from then on.
#include <memory>

namespace engine {

class Life {
 public:
  Life() : token_(std::make_shared<char>(0)) {}
  Life(const Life&) = delete;
  Life& operator=(const Life&) = delete;
  void end() { token_.reset(); }
  bool alive() const { return token_ != nullptr; }
  std::weak_ptr<char> watch() const { return token_; }

 private:
  std::shared_ptr<char> token_;
};

}  // namespace engine
