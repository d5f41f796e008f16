#pragma once
// Writes mono 16-bit PCM WAV files (the format SDL_mixer loads without any decoder).
#include <filesystem>
#include <vector>

namespace soundsynth {

class WavWriter {
 public:
  static bool write(const std::filesystem::path& file, const std::vector<float>& samples,
                    int sampleRate);
};

}  // namespace soundsynth
