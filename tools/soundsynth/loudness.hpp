#pragma once
// Brings every sound to one loudness so no effect shouts over another: the RMS level is set
// to the recipe's target, unless that would push a peak past -1 dBFS, in which case the peak
// decides. A loop also loses any DC offset first (a constant shift keeps it seamless).
#include <vector>

namespace soundsynth {

struct Levels {
  double rmsDb = -100, peakDb = -100;
};

class Loudness {
 public:
  static constexpr double kPeakLimitDb = -1.0;
  static Levels measure(const std::vector<float>& samples);
  static void normalise(std::vector<float>& samples, double targetRmsDb, bool removeOffset);
};

}  // namespace soundsynth
