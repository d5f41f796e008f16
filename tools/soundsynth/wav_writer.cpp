/*
 * Emits a fixed 44-byte header followed by the samples, all through put16 and put32, which split
 * values into bytes themselves so the file is little-endian on any host.
 */
#include "wav_writer.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>

namespace soundsynth {

namespace {

void put16(std::ofstream& out, std::uint16_t value) {
  const char bytes[2] = {static_cast<char>(value & 0xff), static_cast<char>(value >> 8)};
  out.write(bytes, 2);
}

void put32(std::ofstream& out, std::uint32_t value) {
  put16(out, static_cast<std::uint16_t>(value & 0xffff));
  put16(out, static_cast<std::uint16_t>(value >> 16));
}

}  // namespace

bool WavWriter::write(const std::filesystem::path& file, const std::vector<float>& samples,
                      int sampleRate) {
  // Write beside the target and rename, so an interrupted build never leaves half a file.
  const std::filesystem::path partial = file.string() + ".part";
  std::ofstream out(partial, std::ios::binary | std::ios::trunc);
  if (!out) return false;
  const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
  out.write("RIFF", 4);
  // Counts what follows this field: 4 for WAVE, 24 for the format chunk and 8 for the data chunk's
  // header, plus the samples.
  put32(out, 36 + dataBytes);
  out.write("WAVEfmt ", 8);
  put32(out, 16);
  put16(out, 1);  // PCM
  put16(out, 1);  // mono
  put32(out, static_cast<std::uint32_t>(sampleRate));
  // Bytes per second, at two bytes per mono sample.
  put32(out, static_cast<std::uint32_t>(sampleRate * 2));
  put16(out, 2);
  put16(out, 16);
  out.write("data", 4);
  put32(out, dataBytes);
  for (float sample : samples) {
    // Clamping comes first, since a value beyond 16 bits would wrap to the opposite sign.
    const long quantised = std::lround(std::clamp(sample, -1.0f, 1.0f) * 32767.0f);
    put16(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(quantised)));
  }
  // Closing flushes the buffer, and stream errors stick, so one check covers every write above.
  out.close();
  if (!out) return false;
  std::error_code error;
  std::filesystem::rename(partial, file, error);
  return !error;
}

}  // namespace soundsynth
