#pragma once
// Turns a Sound into mono samples at 44.1 kHz. A loop is rendered on a ring of exactly its
// length: whatever rings past the end (reverb-like tails, releases) lands on its start, so
// the last sample leads into the first without a click.
#include <cstdint>
#include <vector>

#include "recipe.hpp"

namespace soundsynth {

inline constexpr int kSampleRate = 44100;

class Renderer {
 public:
  std::vector<float> render(const Sound& sound) const;

 private:
  static std::size_t lengthFor(const Sound& sound);
  static void addNote(const Note& note, std::uint32_t seed, std::vector<float>& out, bool wrap);
};

}  // namespace soundsynth
