/*
 * The constructor does all the work: it reads tempo and chords, then expands the parts in order
 * into one list of notes. Chords must come before parts, since the chord, root and arpeggio parts
 * look them up by bar. The part methods count in beats from the start of the loop, and add
 * converts to seconds in one place. Afterwards the score is only read.
 */
#include "score.hpp"

#include <cmath>
#include <sstream>
#include <stdexcept>

#include "recipe_reader.hpp"

namespace soundsynth {

namespace {

// Works as a frequency factor: octave 1 doubles, -1 halves, and a missing key gives 1.
double octaveShift(const nlohmann::json& part) {
  return std::pow(2.0, part.value("octave", 0));
}

std::vector<double> beatsOf(const nlohmann::json& part) {
  return part.at("beats").get<std::vector<double>>();
}

}  // namespace

Score::Score(const nlohmann::json& entry, VoiceMaker makeVoice) {
  secondsPerBeat_ = 60.0 / entry.at("bpm").get<double>();
  beatsPerBar_ = entry.value("beatsPerBar", 4);
  bars_ = entry.at("bars").get<int>();
  for (const nlohmann::json& chord : entry.at("chords")) {
    std::istringstream names(chord.get<std::string>());
    std::vector<double> tones;
    // Order matters: the first name is the tone a "root" part plays, and arpeggio indices count
    // from it.
    for (std::string name; names >> name;) tones.push_back(RecipeReader::noteFrequency(name));
    // An empty chord would break chord.front() and the modulo by chord size further on.
    if (tones.empty()) throw std::runtime_error("empty chord");
    chords_.push_back(tones);
  }
  // chordOfBar divides by the number of chords, so there must be at least one before parts are
  // expanded.
  if (chords_.empty() || bars_ <= 0) throw std::runtime_error("a loop needs bars and chords");
  for (const nlohmann::json& part : entry.at("parts")) {
    const Voice voice = makeVoice(part);
    const std::string type = part.at("type").get<std::string>();
    if (type == "chord") addChordPart(part, voice, false);
    else if (type == "root") addChordPart(part, voice, true);
    else if (type == "arp") addArpeggioPart(part, voice);
    else if (type == "melody") addMelodyPart(part, voice);
    else if (type == "hits") addHitsPart(part, voice);
    else throw std::runtime_error("unknown part type " + type);
  }
}

std::vector<double> Score::chordOfBar(int bar) const {
  // Chords repeat when there are fewer than bars: with four chords, bar 5 (counted from 0) plays
  // the chord at index 1.
  return chords_[static_cast<std::size_t>(bar) % chords_.size()];
}

void Score::add(double beat, double lengthBeats, double frequency, const Voice& voice) {
  Note note;
  // At 120 bpm a beat lasts 0.5 s, so beat 9.5 starts at 4.75 s.
  note.start = beat * secondsPerBeat_;
  note.length = lengthBeats * secondsPerBeat_;
  note.frequency = frequency;
  note.voice = voice;
  notes_.push_back(note);
}

void Score::addChordPart(const nlohmann::json& part, const Voice& voice, bool rootOnly) {
  const double length = part.at("len").get<double>();
  const double shift = octaveShift(part);
  for (int bar = 0; bar < bars_; ++bar) {
    const std::vector<double> chord = chordOfBar(bar);
    for (double beat : beatsOf(part)) {
      // Beats are written relative to their bar: beat 1.5 in bar 2 of a four-beat measure becomes
      // 9.5.
      const double at = bar * beatsPerBar_ + beat;
      if (rootOnly) {
        add(at, length, chord.front() * shift, voice);
        continue;
      }
      for (double tone : chord) add(at, length, tone * shift, voice);
    }
  }
}

void Score::addArpeggioPart(const nlohmann::json& part, const Voice& voice) {
  const double length = part.at("len").get<double>();
  const double shift = octaveShift(part);
  const std::vector<int> order = part.at("order").get<std::vector<int>>();
  for (int bar = 0; bar < bars_; ++bar) {
    const std::vector<double> chord = chordOfBar(bar);
    const std::vector<double> beats = beatsOf(part);
    for (std::size_t i = 0; i < beats.size(); ++i) {
      // The order list is cycled when there are more beats than entries, and starts afresh in each
      // bar because i does.
      const int index = order[i % order.size()];
      // Indices past the chord climb into the next octave, so three tones make a longer run.
      const int size = static_cast<int>(chord.size());
      // With three tones, index 4 gives 4 % 3 = 1 and 4 / 3 = 1: the second tone, one octave up.
      const double tone = chord[static_cast<std::size_t>(index % size)] * std::pow(2.0, index / size);
      add(bar * beatsPerBar_ + beats[i], length, tone * shift, voice);
    }
  }
}

void Score::addMelodyPart(const nlohmann::json& part, const Voice& voice) {
  // "E5:1 G5:0.5 r:0.5 |" : pitch and length in beats, r for a rest, bar lines ignored.
  const double legato = part.value("legato", 0.9);
  const double loopBeats = static_cast<double>(bars_ * beatsPerBar_);
  std::istringstream tokens(part.at("line").get<std::string>());
  double beat = 0;
  for (std::string token; tokens >> token;) {
    if (token == "|") continue;
    const auto colon = token.find(':');
    if (colon == std::string::npos) throw std::runtime_error("melody token without length: " + token);
    const std::string pitch = token.substr(0, colon);
    const double length = std::stod(token.substr(colon + 1));
    // Legato shortens only the sounding part. A one-beat note at 0.9 is held for 0.9 beats, while
    // the position below still moves by the full beat, so the timing of later notes is unaffected.
    if (pitch != "r") add(beat, length * legato, RecipeReader::noteFrequency(pitch) * octaveShift(part), voice);
    beat += length;
  }
  // The tolerance absorbs rounding from summed fractions such as thirds. A shorter melody is
  // accepted and leaves the rest of the loop without melody notes.
  if (beat > loopBeats + 1e-9) throw std::runtime_error("melody is longer than the loop");
}

void Score::addHitsPart(const nlohmann::json& part, const Voice& voice) {
  const double length = part.at("len").get<double>();
  // The pitch matters for tonal hits; a noise voice ignores it.
  const double frequency = part.value("hz", 1000.0);
  for (int bar = 0; bar < bars_; ++bar) {
    for (double beat : beatsOf(part)) add(bar * beatsPerBar_ + beat, length, frequency, voice);
  }
}

}  // namespace soundsynth
