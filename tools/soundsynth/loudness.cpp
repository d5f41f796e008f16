/*
 * Works on a whole buffer at once: RMS and peak are taken in decibels, and one constant gain is
 * derived from both, so quiet and loud passages keep their relation.
 */
#include "loudness.hpp"

#include <algorithm>
#include <cmath>

namespace soundsynth {

namespace {
// Zero has no logarithm, so -100 stands for silence; normalise tests against that same floor.
double toDb(double level) { return level > 0 ? 20 * std::log10(level) : -100; }
double fromDb(double db) { return std::pow(10.0, db / 20); }
}  // namespace

Levels Loudness::measure(const std::vector<float>& samples) {
  double sumSquares = 0, peak = 0;
  for (float s : samples) {
    sumSquares += static_cast<double>(s) * s;
    peak = std::max(peak, static_cast<double>(std::abs(s)));
  }
  Levels levels;
  if (samples.empty()) return levels;
  levels.rmsDb = toDb(std::sqrt(sumSquares / static_cast<double>(samples.size())));
  levels.peakDb = toDb(peak);
  return levels;
}

void Loudness::normalise(std::vector<float>& samples, double targetRmsDb, bool removeOffset) {
  if (removeOffset && !samples.empty()) {
    double mean = 0;
    for (float s : samples) mean += s;
    mean /= static_cast<double>(samples.size());
    for (float& s : samples) s = static_cast<float>(s - mean);
  }
  const Levels levels = measure(samples);
  if (levels.peakDb <= -100) return;
  // The smaller gain wins. With target -18, RMS -30 and peak -6, the target asks for 12 dB but the
  // peak allows 5, so the RMS ends at -25.
  const double gainDb = std::min(targetRmsDb - levels.rmsDb, kPeakLimitDb - levels.peakDb);
  const double gain = fromDb(gainDb);
  for (float& s : samples) s = static_cast<float>(s * gain);
}

}  // namespace soundsynth
