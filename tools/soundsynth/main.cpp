// soundsynth: content/sound/sounds.json -> one WAV per sound.
//   soundsynth --recipes sounds.json --out DIR
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "loudness.hpp"
#include "recipe_reader.hpp"
#include "renderer.hpp"
#include "wav_writer.hpp"

int main(int argc, char** argv) {
  std::string recipes, outDir;
  // Keys and values are taken in pairs. The bound keeps argv[i + 1] in range, so a trailing key
  // without a value is ignored, as is an unknown pair.
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string key = argv[i];
    if (key == "--recipes") recipes = argv[i + 1];
    else if (key == "--out") outDir = argv[i + 1];
  }
  if (recipes.empty() || outDir.empty()) {
    std::fprintf(stderr, "usage: soundsynth --recipes sounds.json --out DIR\n");
    return 2;
  }
  try {
    std::ifstream in(recipes);
    if (!in) throw std::runtime_error("cannot read " + recipes);
    const nlohmann::json document = nlohmann::json::parse(in);
    std::filesystem::create_directories(outDir);
    const soundsynth::Renderer renderer;
    // The reader builds the full list before the first pass, so a malformed recipe stops the run
    // before any WAV is written. The list is returned by value and outlives the temporary reader.
    for (const soundsynth::Sound& sound : soundsynth::RecipeReader(document).sounds()) {
      std::vector<float> samples = renderer.render(sound);
      // Only loops lose their offset: shifting a one-shot effect would lift its silent start and
      // end away from zero.
      soundsynth::Loudness::normalise(samples, sound.targetRmsDb, sound.loopSeconds > 0);
      const auto file = std::filesystem::path(outDir) / (sound.name + ".wav");
      if (!soundsynth::WavWriter::write(file, samples, soundsynth::kSampleRate)) {
        throw std::runtime_error("cannot write " + file.string());
      }
      // Measured again after the gain; an RMS below the target here shows that the peak limit
      // decided.
      const soundsynth::Levels levels = soundsynth::Loudness::measure(samples);
      std::printf("%-12s %6.2f s  rms %6.1f dBFS  peak %5.1f dBFS\n", sound.name.c_str(),
                  static_cast<double>(samples.size()) / soundsynth::kSampleRate, levels.rmsDb,
                  levels.peakDb);
    }
  } catch (const std::exception& error) {
    std::fprintf(stderr, "soundsynth: %s\n", error.what());
    return 1;
  }
  return 0;
}
