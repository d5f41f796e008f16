#pragma once
// Background music, owned by the Game so that it keeps playing across scene switches.
#include <string>

namespace engine {

class Backend;

class Music {
 public:
  explicit Music(Backend& backend) : backend_(&backend) {}
  // Starting the piece that is already playing does nothing (no restart on a scene switch).
  void play(const std::string& name, bool loop = true);
  void stop();
  const std::string& current() const { return current_; }
  bool playing() const { return !current_.empty(); }

 private:
  Backend* backend_;
  std::string current_;
};

}  // namespace engine
