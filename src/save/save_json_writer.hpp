#pragma once
// Writes save values as the exact compact JSON text the save files hold: records as objects of
// their fields in declared order, lists as arrays, integers in decimal, floats in round-trip
// form (float_text.hpp), vectors as vector objects, moments as ISO 8601 UTC strings.
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>

#include "save/float_text.hpp"
#include "save/save_record.hpp"
#include "save/save_time.hpp"

namespace game {

class SaveJsonWriter {
 public:
  // The JSON text of one value: a record, a list of records or numbers, or a plain value.
  template <class T>
  static std::string toText(const T& value) {
    SaveJsonWriter writer;
    writer.writeValue(value);
    return std::move(writer.out_);
  }

  // A file of one value under one key, for example {"animal":7}.
  template <class T>
  static std::string singleValue(std::string_view key, const T& value) {
    SaveJsonWriter writer;
    writer.out_ += '{';
    writer(key, value);
    writer.out_ += '}';
    return std::move(writer.out_);
  }

  // Called by a record's fields() for each field in turn.
  template <class T>
  void operator()(std::string_view key, const T& field) {
    if (!firstInObject_) out_ += ',';
    firstInObject_ = false;
    appendString(key);
    out_ += ':';
    writeValue(field);
  }

 private:
  SaveJsonWriter() = default;

  template <class T>
  void writeValue(const T& value) {
    if constexpr (std::same_as<T, bool>) {
      out_ += value ? "true" : "false";
    } else if constexpr (std::same_as<T, float>) {
      appendFloatText(out_, value);
    } else if constexpr (std::same_as<T, double>) {
      appendDoubleText(out_, value);
    } else if constexpr (std::signed_integral<T>) {
      appendSigned(static_cast<std::int64_t>(value));
    } else if constexpr (std::unsigned_integral<T>) {
      appendUnsigned(static_cast<std::uint64_t>(value));
    } else if constexpr (std::same_as<T, SaveTime>) {
      appendString(value.toText());
    } else if constexpr (std::convertible_to<const T&, std::string_view>) {
      appendString(std::string_view(value));
    } else if constexpr (SaveVector<T>) {
      appendVector(value.x, value.y, value.z);
    } else if constexpr (SaveRecord<T>) {
      writeRecord(value);
    } else if constexpr (SaveList<T>) {
      writeList(value);
    } else {
      static_assert(!sizeof(T), "no save text for this field type");
    }
  }

  template <class R>
  void writeRecord(const R& record) {
    const bool outerFirst = firstInObject_;
    firstInObject_ = true;
    out_ += '{';
    // fields() is written once for reading and writing alike, so it is not const; the writer
    // only ever reads through it.
    const_cast<R&>(record).fields(*this);
    out_ += '}';
    firstInObject_ = outerFirst;
  }

  template <class L>
  void writeList(const L& list) {
    out_ += '[';
    bool first = true;
    for (const auto& element : list) {
      if (!first) out_ += ',';
      first = false;
      writeValue(element);
    }
    out_ += ']';
  }

  void appendSigned(std::int64_t value);
  void appendUnsigned(std::uint64_t value);
  void appendString(std::string_view text);
  void appendVector(float x, float y, float z);

  // Where the text of each vector written so far lies in out_, by the bit patterns of its
  // components. A vector's text (with its chain of normals and lengths) depends on nothing
  // else, and a field file repeats a handful of turns and many lattice points hundreds of
  // times, so a vector met again is copied instead of worked out again.
  struct VectorBits {
    std::uint32_t x, y, z;
    bool operator==(const VectorBits&) const = default;
  };
  struct VectorBitsHash {
    std::size_t operator()(const VectorBits& v) const {
      return (static_cast<std::size_t>(v.x) * 0x9E3779B97F4A7C15ull) ^ (static_cast<std::size_t>(v.y) * 0xC2B2AE3D27D4EB4Full) ^
             (static_cast<std::size_t>(v.z) * 0x165667B19E3779F9ull);
    }
  };
  struct TextSpan {
    std::size_t offset, size;
  };
  std::unordered_map<VectorBits, TextSpan, VectorBitsHash> vectorTexts_;

  std::string out_;
  bool firstInObject_ = true;
};

}  // namespace game
