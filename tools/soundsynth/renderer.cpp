/*
 * Mixes notes into one float buffer whose length is fixed beforehand, because addNote either stops
 * or wraps at its end. Each sample passes from oscillator through low-pass to envelope and gain,
 * then is added to what is already there. Sums may exceed 1, so levels have to be set afterwards.
 * Noise seeds depend on note order alone, which makes renders repeatable.
 */
#include "renderer.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace soundsynth {

namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;

// Attack, decay to the sustain level, hold, then a release that ends exactly at silence.
double envelopeAt(const Voice& voice, double t, double length) {
  // Linear attack, then an exponential fall in which decay is a time constant: with sustain 0.6,
  // the level one decay after the peak is about 0.75. An attack of 0 skips the division.
  auto held = [&](double time) {
    if (time < voice.attack) return time / voice.attack;
    const double sinceAttack = time - voice.attack;
    return voice.sustain + (1 - voice.sustain) * std::exp(-sinceAttack / std::max(voice.decay, 1e-4));
  };
  if (t < length) return held(t);
  const double into = (t - length) / std::max(voice.release, 1e-4);
  if (into >= 1) return 0;
  // Fades from the level reached at the note's end, not from sustain, so a note cut off during its
  // attack does not jump. Halfway through the release a quarter of it is left.
  return held(length) * (1 - into) * (1 - into);
}

struct Noise {
  std::uint32_t state;
  double next() {
    // Unsigned overflow is the intended modulo. The low bits of such a generator repeat quickly,
    // so the top 24 are used, scaled to -1 up to but not including 1.
    state = state * 1664525u + 1013904223u;
    return (state >> 8) / static_cast<double>(1u << 24) * 2 - 1;
  }
};

// Phase counts cycles, not radians, so its fraction is the position within one period.
double oscillator(const Voice& voice, double phase, double t, Noise& noise) {
  const double cycle = phase - std::floor(phase);
  switch (voice.wave) {
    case Wave::Sine: return std::sin(kTwoPi * phase);
    case Wave::Triangle: return 1 - 4 * std::abs(cycle - 0.5);
    case Wave::Square: return cycle < voice.duty ? 0.8 : -0.8;
    case Wave::Saw: return (2 * cycle - 1) * 0.8;
    case Wave::Noise: return noise.next();
    case Wave::Fm: {
      // The modulation fades with time, so the tone starts bright and settles towards a plain
      // sine.
      const double index = voice.fmIndex * std::exp(-t / std::max(voice.fmDecay, 1e-4));
      return std::sin(kTwoPi * phase + index * std::sin(kTwoPi * voice.fmRatio * phase));
    }
  }
  return 0;
}

}  // namespace

std::size_t Renderer::lengthFor(const Sound& sound) {
  if (sound.loopSeconds > 0) return static_cast<std::size_t>(std::llround(sound.loopSeconds * kSampleRate));
  double end = 0;
  for (const Note& note : sound.notes) end = std::max(end, note.start + note.length + note.voice.release);
  return static_cast<std::size_t>(std::ceil((end + 0.01) * kSampleRate));
}

void Renderer::addNote(const Note& note, std::uint32_t seed, std::vector<float>& out, bool wrap) {
  const Voice& voice = note.voice;
  const auto first = static_cast<std::size_t>(std::llround(note.start * kSampleRate));
  const auto count = static_cast<std::size_t>(std::ceil((note.length + voice.release) * kSampleRate));
  const double duration = note.length + voice.release;
  // A factor of 1 passes the oscillator through unchanged; a 1000 Hz cut-off gives about 0.13 per
  // sample. The filter applies to every wave, not just noise.
  const double smoothing = voice.lowpass > 0 ? 1 - std::exp(-kTwoPi * voice.lowpass / kSampleRate) : 1;
  Noise noise{seed * 2654435761u + 12345u};
  double phase = 0, filtered = 0;
  for (std::size_t i = 0; i < count; ++i) {
    std::size_t at = first + i;
    if (at >= out.size()) {
      if (!wrap) break;
      // The modulo lets a note longer than the loop go round several times, adding to itself.
      at %= out.size();
    }
    const double t = static_cast<double>(i) / kSampleRate;
    // Exponential, so pitch moves evenly in semitones: a glide of 2 is at 1.41 halfway.
    const double glide = std::pow(voice.glide, std::min(t / std::max(duration, 1e-4), 1.0));
    const double vibrato =
        std::pow(2.0, voice.vibratoDepth / 12.0 * std::sin(kTwoPi * voice.vibratoRate * t));
    // Accumulated step by step, because multiplying the current frequency by t would make the wave
    // jump whenever glide or vibrato changes it.
    phase += note.frequency * glide * vibrato / kSampleRate;
    filtered += smoothing * (oscillator(voice, phase, t, noise) - filtered);
    out[at] += static_cast<float>(voice.gain * envelopeAt(voice, t, note.length) * filtered);
  }
}

std::vector<float> Renderer::render(const Sound& sound) const {
  std::vector<float> out(lengthFor(sound), 0.0f);
  const bool wrap = sound.loopSeconds > 0;
  std::uint32_t seed = 1;
  for (const Note& note : sound.notes) addNote(note, seed++, out, wrap);
  return out;
}

}  // namespace soundsynth
