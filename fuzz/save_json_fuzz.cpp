// Arbitrary bytes as the JSON text of a save file, read as each kind of save content: a
// record, a list of records, a list of numbers, and single whole-number, true/false and
// date-and-time values. None may crash or leak a failure out of tryLoad; a record that reads
// must write a text that reads back to the same text. The store's own parser must accept
// exactly the texts the general one accepts and give the same model, less a vector's derived
// keys.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "save/save_json_reader.hpp"
#include "save/save_json_writer.hpp"
#include "save/save_load_error.hpp"
#include "save/test_records.hpp"
#include "save/without_derived_keys.hpp"

namespace {

void readRecordAndCheckRoundTrip(const nlohmann::json& parsed) {
  savetest::Everything record;
  game::SaveJsonReader::readInto(parsed, record);
  const std::string text = game::SaveJsonWriter::toText(record);
  savetest::Everything again;
  game::SaveJsonReader::readInto(game::SaveJsonReader::parse(text), again);
  if (game::SaveJsonWriter::toText(again) != text) std::abort();
}

void readListOfRecords(const nlohmann::json& parsed) {
  for (std::size_t i = 0; i < 80; ++i) {
    savetest::Duck duck;
    game::SaveJsonReader::readElementInto(parsed, i, duck);
  }
}

void readListOfNumbers(const nlohmann::json& parsed) {
  double sum = 0;
  for (std::size_t i = 0; i < 80; ++i) sum += game::SaveJsonReader::numberAt(parsed, i);
  (void)sum;
}

void compareStoreParser(std::string_view text, const nlohmann::json* general) {
  nlohmann::json fast;
  const bool accepted = game::tryLoad([&] { fast = game::SaveJsonReader::parseRecords(text); }).ok();
  if (accepted != (general != nullptr)) std::abort();
  if (general != nullptr && fast != savetest::withoutDerivedKeys(*general)) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  nlohmann::json parsed;
  if (!game::tryLoad([&] { parsed = game::SaveJsonReader::parse(text); }).ok()) {
    compareStoreParser(text, nullptr);
    return 0;
  }
  compareStoreParser(text, &parsed);

  (void)game::tryLoad([&] { readRecordAndCheckRoundTrip(parsed); });
  (void)game::tryLoad([&] { readListOfRecords(parsed); });
  (void)game::tryLoad([&] { readListOfNumbers(parsed); });
  (void)game::tryLoad([&] { (void)game::SaveJsonReader::singleInt(parsed, "n"); });
  (void)game::tryLoad([&] { (void)game::SaveJsonReader::singleBool(parsed, "n"); });
  (void)game::tryLoad([&] { (void)game::SaveJsonReader::singleTimestampSeconds(parsed, "n"); });
  return 0;
}
