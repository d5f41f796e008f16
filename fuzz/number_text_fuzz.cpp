// Arbitrary bytes as floats, doubles, vectors and moments: every written text must read back
// bit for bit (or to whole seconds), and vector nesting must stay bounded.
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "save/float_text.hpp"
#include "save/save_json_reader.hpp"
#include "save/save_json_writer.hpp"
#include "save/save_time.hpp"

namespace {

// Consumes up to sizeof(T) bytes and moves both references past them, so successive calls walk the
// input. A short input fills only the first bytes and leaves the rest zero: with 6 bytes in all,
// the float takes 4, the double gets 2 bytes and six zeros, and later calls return zero.
template <class T>
T take(const std::uint8_t*& data, std::size_t& size) {
  T value{};
  std::size_t n = size < sizeof(T) ? size : sizeof(T);
  std::memcpy(&value, data, n);
  data += n;
  size -= n;
  return value;
}

template <class F>
void checkNumber(F value, const std::string& text) {
  // JSON has no NaN or infinity, so these must be written as null, and there is nothing to read
  // back.
  if (!std::isfinite(value)) {
    if (text != "null") std::abort();
    return;
  }
  F back{};
  auto result = std::from_chars(text.data(), text.data() + text.size(), back);
  // The pointer test refuses text with anything left over after the number.
  if (result.ec != std::errc{} || result.ptr != text.data() + text.size()) std::abort();
  // Bytes are compared because == would let -0.0 pass for 0.0.
  if (std::memcmp(&back, &value, sizeof(F)) != 0) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const float single = take<float>(data, size);
  const double wide = take<double>(data, size);
  checkNumber(single, game::floatText(single));
  checkNumber(wide, game::doubleText(wide));

  // Braces fix the evaluation order, so the three floats come from the input left to right.
  game::SaveVec3 vector{take<float>(data, size), take<float>(data, size), take<float>(data, size)};
  auto parsed = nlohmann::json::parse(game::SaveJsonWriter::toText(vector));
  // Counts how many "normalized" objects sit inside one another, stopping at the first level
  // without that key.
  int depth = 0;
  for (const nlohmann::json* level = &parsed; level->contains("normalized");
       level = &(*level)["normalized"]) {
    ++depth;
  }
  if (depth > 8) std::abort();

  const auto moment = game::SaveTime::fromTicks(take<std::int64_t>(data, size));
  auto seconds = game::SaveTime::parseSeconds(moment.toText());
  if (!seconds || *seconds != moment.wholeSeconds()) std::abort();
  return 0;
}
