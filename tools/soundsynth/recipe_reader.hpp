#pragma once
// Reads content/sound/sounds.json into the sounds to synthesise. Throws std::runtime_error with
// the offending sound's name when a recipe is malformed, so the build stops with a clear line.
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "recipe.hpp"

namespace soundsynth {

class RecipeReader {
 public:
  explicit RecipeReader(const nlohmann::json& document);
  std::vector<Sound> sounds() const;

  // "A4" -> 440; "C#5", "Bb3" accepted.
  static double noteFrequency(const std::string& name);

 private:
  Voice voiceFrom(const nlohmann::json& entry) const;
  Sound effectFrom(const std::string& name, const nlohmann::json& entry) const;
  Sound musicFrom(const std::string& name, const nlohmann::json& entry) const;
  double pitchOf(const nlohmann::json& entry) const;

  const nlohmann::json& document_;
};

}  // namespace soundsynth
