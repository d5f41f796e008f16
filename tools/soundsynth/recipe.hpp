#pragma once
// What a sound is made of: notes of simple voices laid out in time. Effects list their notes
// directly; music pieces are expanded from chords, rhythms and a melody line (see Score).
#include <string>
#include <vector>

namespace soundsynth {

enum class Wave { Sine, Triangle, Square, Saw, Noise, Fm };

// One voice: how a note sounds, independent of when and at what pitch it plays.
struct Voice {
  Wave wave = Wave::Sine;
  double attack = 0.005, decay = 0.1, sustain = 0.6, release = 0.08;  // seconds, level 0..1
  double gain = 1;
  double glide = 1;           // pitch at the end of the note as a multiple of the start pitch
  double vibratoRate = 0, vibratoDepth = 0;  // Hz, semitones
  double fmRatio = 2, fmIndex = 0, fmDecay = 0.3;  // FM bell/pluck: modulator ratio, depth, fall
  double lowpass = 0;         // noise colour: one-pole cut-off in Hz (0 = white)
  double duty = 0.5;          // square wave
};

struct Note {
  double start = 0, length = 0.1;  // seconds; the release follows the length
  double frequency = 440;
  Voice voice;
};

struct Sound {
  std::string name;
  std::vector<Note> notes;
  double targetRmsDb = -18;   // loudness every sound is brought to
  double loopSeconds = 0;     // > 0: a seamless loop of exactly this length
};

}  // namespace soundsynth
