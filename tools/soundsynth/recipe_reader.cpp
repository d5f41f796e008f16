/*
 * Turns the JSON document into Sound values, effects first and music after them. An effect's notes
 * are read directly, while a music entry goes through Score, which gets voiceFrom as a callback so
 * that parts and effect notes follow the same voice rules. Score in turn uses noteFrequency for
 * its pitches. The document is held by reference and must outlive the reader.
 */
#include "recipe_reader.hpp"

#include <cmath>
#include <stdexcept>

#include "score.hpp"

namespace soundsynth {

namespace {

Wave waveNamed(const std::string& name) {
  if (name == "sine") return Wave::Sine;
  if (name == "triangle") return Wave::Triangle;
  if (name == "square") return Wave::Square;
  if (name == "saw") return Wave::Saw;
  if (name == "noise") return Wave::Noise;
  if (name == "fm") return Wave::Fm;
  throw std::runtime_error("unknown wave \"" + name + "\"");
}

// A missing key leaves the target untouched, which is how struct defaults and preset values
// survive.
void readNumber(const nlohmann::json& entry, const char* key, double& into) {
  if (entry.contains(key)) into = entry.at(key).get<double>();
}

}  // namespace

RecipeReader::RecipeReader(const nlohmann::json& document) : document_(document) {}

double RecipeReader::noteFrequency(const std::string& name) {
  // Semitones above C, not A, because octave numbers change at C: B4 is followed by C5.
  static const int letterSemitone[7] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  if (name.size() < 2 || name[0] < 'A' || name[0] > 'G') {
    throw std::runtime_error("bad note name \"" + name + "\"");
  }
  int semitone = letterSemitone[name[0] - 'A'];
  std::size_t at = 1;
  if (name[at] == '#') semitone += 1, ++at;
  else if (name[at] == 'b') semitone -= 1, ++at;
  // std::stoi throws when no number follows, as in "C#".
  const int octave = std::stoi(name.substr(at));
  // MIDI numbering, where A4 is 69. "C#5" gives 12 * 6 + 1 = 73, four semitones above A4, so about
  // 554.4 Hz; "Bb3" gives 12 * 4 + 10 = 58, about 233.1 Hz.
  const int midi = 12 * (octave + 1) + semitone;
  return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

// Layers are applied from general to specific: struct defaults, then the named preset, then the
// entry's own keys. The preset has to be loaded first or it would overwrite those keys. Since
// presets are read by this same method, one preset can build on another.
Voice RecipeReader::voiceFrom(const nlohmann::json& entry) const {
  Voice voice;
  if (entry.contains("voice")) {
    const std::string preset = entry.at("voice").get<std::string>();
    if (!document_.at("voices").contains(preset)) throw std::runtime_error("unknown voice " + preset);
    voice = voiceFrom(document_.at("voices").at(preset));
  }
  if (entry.contains("wave")) voice.wave = waveNamed(entry.at("wave").get<std::string>());
  readNumber(entry, "attack", voice.attack);
  readNumber(entry, "decay", voice.decay);
  readNumber(entry, "sustain", voice.sustain);
  readNumber(entry, "release", voice.release);
  readNumber(entry, "gain", voice.gain);
  readNumber(entry, "glide", voice.glide);
  readNumber(entry, "vibratoRate", voice.vibratoRate);
  readNumber(entry, "vibratoDepth", voice.vibratoDepth);
  readNumber(entry, "fmRatio", voice.fmRatio);
  readNumber(entry, "fmIndex", voice.fmIndex);
  readNumber(entry, "fmDecay", voice.fmDecay);
  readNumber(entry, "lowpass", voice.lowpass);
  readNumber(entry, "duty", voice.duty);
  return voice;
}

// A note name takes precedence over "hz". The fallback does no harm to noise, whose oscillator
// ignores pitch.
double RecipeReader::pitchOf(const nlohmann::json& entry) const {
  if (entry.contains("note")) return noteFrequency(entry.at("note").get<std::string>());
  if (entry.contains("hz")) return entry.at("hz").get<double>();
  return 440;
}

Sound RecipeReader::effectFrom(const std::string& name, const nlohmann::json& entry) const {
  Sound sound;
  sound.name = name;
  readNumber(entry, "rmsDb", sound.targetRmsDb);
  for (const nlohmann::json& noteEntry : entry.at("notes")) {
    Note note;
    readNumber(noteEntry, "at", note.start);
    readNumber(noteEntry, "len", note.length);
    note.frequency = pitchOf(noteEntry);
    note.voice = voiceFrom(noteEntry);
    sound.notes.push_back(note);
  }
  if (sound.notes.empty()) throw std::runtime_error("no notes");
  return sound;
}

Sound RecipeReader::musicFrom(const std::string& name, const nlohmann::json& entry) const {
  // Score calls the lambda only while it is being constructed, so capturing this is enough.
  Score score(entry, [this](const nlohmann::json& voiceEntry) { return voiceFrom(voiceEntry); });
  Sound sound;
  sound.name = name;
  readNumber(entry, "rmsDb", sound.targetRmsDb);
  sound.loopSeconds = score.loopSeconds();
  sound.notes = score.notes();
  return sound;
}

std::vector<Sound> RecipeReader::sounds() const {
  std::vector<Sound> out;
  for (const auto& [name, entry] : document_.at("effects").items()) {
    try {
      out.push_back(effectFrom(name, entry));
    } catch (const std::exception& error) {
      throw std::runtime_error(name + ": " + error.what());
    }
  }
  for (const auto& [name, entry] : document_.at("music").items()) {
    try {
      out.push_back(musicFrom(name, entry));
    } catch (const std::exception& error) {
      throw std::runtime_error(name + ": " + error.what());
    }
  }
  return out;
}

}  // namespace soundsynth
