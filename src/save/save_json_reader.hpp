#pragma once
// Reads save values back from the JSON object model. A record is read by key: keys it does not
// know are ignored (a vector's "normalized", "magnitude" and "sqrMagnitude" among them) and a
// key that is missing leaves its field as it was. A value of the wrong kind, a number out of
// its field's range or an element past the end of a list throws SaveLoadError, to be caught by
// tryLoad (save_load_error.hpp).
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "save/save_load_error.hpp"
#include "save/save_record.hpp"
#include "save/save_time.hpp"

namespace game {

class SaveJsonReader {
 public:
  // Parses a whole save text; damage, trailing bytes, nesting deeper than kMaxSaveJsonDepth
  // and texts over kMaxSaveFileBytes are refused.
  static nlohmann::json parse(std::string_view text);
  // The same, refusing the same texts, but leaving out the keys no record reads: a vector's
  // "normalized", "magnitude" and "sqrMagnitude", which the writer derives from x, y and z and
  // which are most of a field file's objects. Every store read goes through this one.
  static nlohmann::json parseRecords(std::string_view text);
  static const nlohmann::json& requireObject(const nlohmann::json& value);
  static const nlohmann::json& requireArray(const nlohmann::json& value);

  // Reads the keys of a record object into `record`, leaving fields without a key as they are.
  template <SaveRecord R>
  static void readInto(const nlohmann::json& object, R& record) {
    SaveJsonReader reader(requireObject(object));
    record.fields(reader);
  }

  template <SaveRecord R>
    requires std::default_initializable<R>
  static R read(const nlohmann::json& object) {
    R record{};
    readInto(object, record);
    return record;
  }

  // Element `index` of an array; past the end is a failure.
  static const nlohmann::json& element(const nlohmann::json& array, std::size_t index);
  template <SaveRecord R>
  static void readElementInto(const nlohmann::json& array, std::size_t index, R& record) {
    readInto(element(array, index), record);
  }
  // A number of a list of numbers, as a 64-bit float.
  static double numberAt(const nlohmann::json& array, std::size_t index);

  // A single value is taken under its key, turned into text and parsed as the kind expected:
  // {"animal":7} and {"animal":"7"} both give 7, {"flag":"True"} gives true.
  static std::int32_t singleInt(const nlohmann::json& object, std::string_view key);
  static bool singleBool(const nlohmann::json& object, std::string_view key);
  static std::int64_t singleTimestampSeconds(const nlohmann::json& object, std::string_view key);

  // Called by a record's fields() for each field in turn.
  template <class T>
  void operator()(std::string_view key, T& field) {
    auto found = object_->find(key);
    if (found == object_->end()) return;
    readValue(*found, field, key);
  }

 private:
  explicit SaveJsonReader(const nlohmann::json& object) : object_(&object) {}

  template <class T>
  static void readValue(const nlohmann::json& value, T& field, std::string_view key) {
    if constexpr (std::same_as<T, bool>) {
      field = readBool(value, key);
    } else if constexpr (std::same_as<T, float>) {
      if (!value.is_null()) field = readFloat(value, key);
    } else if constexpr (std::same_as<T, double>) {
      if (!value.is_null()) field = readDouble(value, key);
    } else if constexpr (std::signed_integral<T>) {
      field = readInteger<T>(value, key);
    } else if constexpr (std::unsigned_integral<T>) {
      field = readInteger<T>(value, key);
    } else if constexpr (std::same_as<T, SaveTime>) {
      field = SaveTime::fromSeconds(readTimestampSeconds(value, key));
    } else if constexpr (std::same_as<T, std::string>) {
      field = readString(value, key);
    } else if constexpr (SaveVector<T>) {
      readVector(value, field, key);
    } else if constexpr (SaveRecord<T>) {
      readInto(value, field);
    } else if constexpr (SaveList<T>) {
      readList(value, field, key);
    } else {
      static_assert(!sizeof(T), "no save reading for this field type");
    }
  }

  template <class V>
  static void readVector(const nlohmann::json& value, V& vector, std::string_view key) {
    if (!value.is_object()) throwWrongKind(key, "a vector object");
    SaveVec3 components{vector.x, vector.y, vector.z};
    SaveJsonReader reader(value);
    reader("x", components.x);
    reader("y", components.y);
    reader("z", components.z);
    vector.x = components.x;
    vector.y = components.y;
    vector.z = components.z;
  }

  template <class L>
  static void readList(const nlohmann::json& value, L& list, std::string_view key) {
    if (!value.is_array()) throwWrongKind(key, "an array");
    L fresh;
    fresh.reserve(value.size());
    for (const auto& item : value) {
      typename L::value_type element{};
      readValue(item, element, key);
      fresh.push_back(std::move(element));
    }
    list = std::move(fresh);
  }

  template <class T>
  static T readInteger(const nlohmann::json& value, std::string_view key) {
    if (value.is_number_unsigned()) {
      auto number = value.get<std::uint64_t>();
      if (!std::in_range<T>(number)) throwOutOfRange(key);
      return static_cast<T>(number);
    }
    if (value.is_number_integer()) {
      auto number = value.get<std::int64_t>();
      if (!std::in_range<T>(number)) throwOutOfRange(key);
      return static_cast<T>(number);
    }
    throwWrongKind(key, "an integer");
  }

  static bool readBool(const nlohmann::json& value, std::string_view key);
  static float readFloat(const nlohmann::json& value, std::string_view key);
  static double readDouble(const nlohmann::json& value, std::string_view key);
  static std::int64_t readTimestampSeconds(const nlohmann::json& value, std::string_view key);
  static std::string readString(const nlohmann::json& value, std::string_view key);
  static std::string singleText(const nlohmann::json& object, std::string_view key);

  [[noreturn]] static void throwWrongKind(std::string_view key, std::string_view expected);
  [[noreturn]] static void throwOutOfRange(std::string_view key);

  const nlohmann::json* object_;
};

}  // namespace game
