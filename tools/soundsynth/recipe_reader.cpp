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

void readNumber(const nlohmann::json& spec, const char* key, double& into) {
  if (spec.contains(key)) into = spec.at(key).get<double>();
}

}  // namespace

RecipeReader::RecipeReader(const nlohmann::json& document) : document_(document) {}

double RecipeReader::noteFrequency(const std::string& name) {
  static const int letterSemitone[7] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  if (name.size() < 2 || name[0] < 'A' || name[0] > 'G') {
    throw std::runtime_error("bad note name \"" + name + "\"");
  }
  int semitone = letterSemitone[name[0] - 'A'];
  std::size_t at = 1;
  if (name[at] == '#') semitone += 1, ++at;
  else if (name[at] == 'b') semitone -= 1, ++at;
  const int octave = std::stoi(name.substr(at));
  const int midi = 12 * (octave + 1) + semitone;
  return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

Voice RecipeReader::voiceFrom(const nlohmann::json& spec) const {
  Voice voice;
  if (spec.contains("voice")) {
    const std::string preset = spec.at("voice").get<std::string>();
    if (!document_.at("voices").contains(preset)) throw std::runtime_error("unknown voice " + preset);
    voice = voiceFrom(document_.at("voices").at(preset));
  }
  if (spec.contains("wave")) voice.wave = waveNamed(spec.at("wave").get<std::string>());
  readNumber(spec, "attack", voice.attack);
  readNumber(spec, "decay", voice.decay);
  readNumber(spec, "sustain", voice.sustain);
  readNumber(spec, "release", voice.release);
  readNumber(spec, "gain", voice.gain);
  readNumber(spec, "glide", voice.glide);
  readNumber(spec, "vibratoRate", voice.vibratoRate);
  readNumber(spec, "vibratoDepth", voice.vibratoDepth);
  readNumber(spec, "fmRatio", voice.fmRatio);
  readNumber(spec, "fmIndex", voice.fmIndex);
  readNumber(spec, "fmDecay", voice.fmDecay);
  readNumber(spec, "lowpass", voice.lowpass);
  readNumber(spec, "duty", voice.duty);
  return voice;
}

double RecipeReader::pitchOf(const nlohmann::json& spec) const {
  if (spec.contains("note")) return noteFrequency(spec.at("note").get<std::string>());
  if (spec.contains("hz")) return spec.at("hz").get<double>();
  return 440;
}

Sound RecipeReader::effectFrom(const std::string& name, const nlohmann::json& spec) const {
  Sound sound;
  sound.name = name;
  readNumber(spec, "rmsDb", sound.targetRmsDb);
  for (const nlohmann::json& noteSpec : spec.at("notes")) {
    Note note;
    readNumber(noteSpec, "at", note.start);
    readNumber(noteSpec, "len", note.length);
    note.frequency = pitchOf(noteSpec);
    note.voice = voiceFrom(noteSpec);
    sound.notes.push_back(note);
  }
  if (sound.notes.empty()) throw std::runtime_error("no notes");
  return sound;
}

Sound RecipeReader::musicFrom(const std::string& name, const nlohmann::json& spec) const {
  Score score(spec, [this](const nlohmann::json& voiceSpec) { return voiceFrom(voiceSpec); });
  Sound sound;
  sound.name = name;
  readNumber(spec, "rmsDb", sound.targetRmsDb);
  sound.loopSeconds = score.loopSeconds();
  sound.notes = score.notes();
  return sound;
}

std::vector<Sound> RecipeReader::sounds() const {
  std::vector<Sound> out;
  for (const auto& [name, spec] : document_.at("effects").items()) {
    try {
      out.push_back(effectFrom(name, spec));
    } catch (const std::exception& error) {
      throw std::runtime_error(name + ": " + error.what());
    }
  }
  for (const auto& [name, spec] : document_.at("music").items()) {
    try {
      out.push_back(musicFrom(name, spec));
    } catch (const std::exception& error) {
      throw std::runtime_error(name + ": " + error.what());
    }
  }
  return out;
}

}  // namespace soundsynth
