#pragma once
// Whole-number draws for game rules. One Random lives in every scene; tests replace its source
// with a script so that each cell of an odds table can be reached on purpose.
#include <cstdint>
#include <memory>
#include <random>
#include <vector>

namespace engine {

// Where the numbers come from. `draw` returns a value in [lo, hi] (both inclusive, lo <= hi).
class RandomSource {
 public:
  virtual ~RandomSource() = default;
  virtual int draw(int lo, int hi) = 0;
  virtual float drawFloat(float lo, float hi) = 0;  // [lo, hi]
};

// Returns the chosen values in order. A value outside the asked range is a test mistake: it is
// logged as an error and clamped. When the script runs out, draws fall back to a seeded source
// and an error line is logged once.
class ScriptedRandomSource : public RandomSource {
 public:
  explicit ScriptedRandomSource(std::vector<int> values, std::vector<float> floats = {});
  int draw(int lo, int hi) override;
  float drawFloat(float lo, float hi) override;
  bool exhausted() const;

 private:
  std::vector<int> values_;
  std::vector<float> floats_;
  size_t next_ = 0, nextFloat_ = 0;
  bool warned_ = false;
  std::mt19937 fallback_{12345};
};

class Random {
 public:
  explicit Random(std::uint64_t seed = 20240601);
  void seed(std::uint64_t seed);  // back to the seeded generator
  void useSource(std::unique_ptr<RandomSource> source);
  void useScript(std::vector<int> values, std::vector<float> floats = {});

  int range(int lo, int hi);           // lo..hi inclusive; swapped bounds are put in order
  int rangeExclusive(int lo, int hi);  // lo..hi-1; returns lo when hi <= lo
  float rangeFloat(float lo, float hi);

 private:
  std::unique_ptr<RandomSource> source_;
};

}  // namespace engine
