/*
 * Draws go through one owned source: Random puts the bounds in order and forwards to it. Seeding,
 * scripting and useSource each replace that source outright, so a new seed also drops whatever
 * remained of a script.
 */
#include "engine/core/random.hpp"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/core/log.hpp"

namespace engine {
namespace {

class SeededSource : public RandomSource {
 public:
  explicit SeededSource(std::uint64_t seed) : engine_(seed) {}
  int draw(int lo, int hi) override { return std::uniform_int_distribution<int>(lo, hi)(engine_); }
  float drawFloat(float lo, float hi) override {
    return std::uniform_real_distribution<float>(lo, hi)(engine_);
  }

 private:
  std::mt19937_64 engine_;
};

}  // namespace

ScriptedRandomSource::ScriptedRandomSource(std::vector<int> values, std::vector<float> floats)
    : values_(std::move(values)), floats_(std::move(floats)) {}

// Looks at the whole numbers only; floats still waiting do not count.
bool ScriptedRandomSource::exhausted() const { return next_ >= values_.size(); }

int ScriptedRandomSource::draw(int lo, int hi) {
  if (next_ >= values_.size()) {
    if (!warned_) logError("scripted random ran out of values");
    warned_ = true;
    // The fallback engine has a constant seed, so draws past the script's end repeat from run to
    // run.
    return std::uniform_int_distribution<int>(lo, hi)(fallback_);
  }
  // An out-of-range value is consumed too, so the following draws keep their place in the script.
  int value = values_[next_++];
  if (value < lo || value > hi) {
    logError("scripted random value " + std::to_string(value) + " outside " + std::to_string(lo) +
             ".." + std::to_string(hi));
    value = std::clamp(value, lo, hi);
  }
  return value;
}

float ScriptedRandomSource::drawFloat(float lo, float hi) {
  // Running out of floats logs nothing: every further draw gives lo.
  if (nextFloat_ >= floats_.size()) return lo;
  return std::clamp(floats_[nextFloat_++], lo, hi);
}

Random::Random(std::uint64_t seedValue) { seed(seedValue); }

void Random::seed(std::uint64_t seedValue) { source_ = std::make_unique<SeededSource>(seedValue); }

void Random::useSource(std::unique_ptr<RandomSource> source) { source_ = std::move(source); }

void Random::useScript(std::vector<int> values, std::vector<float> floats) {
  source_ = std::make_unique<ScriptedRandomSource>(std::move(values), std::move(floats));
}

int Random::range(int lo, int hi) {
  // The standard distributions and std::clamp both require lo <= hi.
  if (hi < lo) std::swap(lo, hi);
  return source_->draw(lo, hi);
}

int Random::rangeExclusive(int lo, int hi) {
  // An empty range must stop here: (3, 3) would otherwise ask for 3..2. The source is not
  // advanced.
  if (hi <= lo) return lo;
  return source_->draw(lo, hi - 1);
}

float Random::rangeFloat(float lo, float hi) {
  if (hi < lo) std::swap(lo, hi);
  return source_->drawFloat(lo, hi);
}

}  // namespace engine
