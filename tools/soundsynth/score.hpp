#pragma once
// A music loop written the way a tune is thought of: a tempo, a chord per bar and parts that
// play those chords (held, as a bass root, broken up) or a melody line. Score turns it into
// timed notes; every note belongs to the loop, so the renderer can wrap tails around its end.
#include <nlohmann/json.hpp>

#include <functional>
#include <string>
#include <vector>

#include "recipe.hpp"

namespace soundsynth {

class Score {
 public:
  using VoiceMaker = std::function<Voice(const nlohmann::json&)>;
  Score(const nlohmann::json& entry, VoiceMaker makeVoice);

  double loopSeconds() const { return bars_ * beatsPerBar_ * secondsPerBeat_; }
  const std::vector<Note>& notes() const { return notes_; }

 private:
  std::vector<double> chordOfBar(int bar) const;
  void addChordPart(const nlohmann::json& part, const Voice& voice, bool rootOnly);
  void addArpeggioPart(const nlohmann::json& part, const Voice& voice);
  void addMelodyPart(const nlohmann::json& part, const Voice& voice);
  void addHitsPart(const nlohmann::json& part, const Voice& voice);
  void add(double beat, double lengthBeats, double frequency, const Voice& voice);

  double secondsPerBeat_ = 0.5;
  int beatsPerBar_ = 4;
  int bars_ = 8;
  std::vector<std::vector<double>> chords_;
  std::vector<Note> notes_;
};

}  // namespace soundsynth
