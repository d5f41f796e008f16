#include "save/save_json_writer.hpp"

#include <array>
#include <bit>
#include <charconv>
#include <cmath>

namespace game {
namespace {

struct Components {
  float x = 0, y = 0, z = 0;
  bool operator==(const Components& other) const {
    return x == other.x && y == other.y && z == other.z;
  }
};

float squaredLength(const Components& v) { return v.x * v.x + v.y * v.y + v.z * v.z; }

// A length not above this counts as no direction at all.
constexpr float kShortestDirection = 0.00001f;

Components normalized(const Components& v) {
  const float length = std::sqrt(squaredLength(v));
  if (!(length > kShortestDirection)) return {};
  return {v.x / length, v.y / length, v.z / length};
}

// The vectors being written, outermost first. A normal is left out when it repeats a vector of
// the chain, which ends nearly every chain after one or two normals. But normalising in 32 bits
// does not always settle: for a few vectors in ten thousand each normal differs from the last in
// a low bit and the chain runs on for thousands of levels, and a file nested that deep would be
// huge and could not be read back. So the chain also ends at kMostNestedNormals.
constexpr std::size_t kMostNestedNormals = 8;

class VectorChain {
 public:
  bool contains(const Components& v) const {
    for (std::size_t i = 0; i < size_; ++i) {
      if (items_[i] == v) return true;
    }
    return false;
  }
  bool full() const { return size_ == items_.size(); }
  void push(const Components& v) { items_[size_++] = v; }
  void pop() { --size_; }

 private:
  std::array<Components, kMostNestedNormals + 1> items_{};
  std::size_t size_ = 0;
};

void appendComponentsObject(std::string& out, const Components& v, VectorChain& chain) {
  chain.push(v);
  out += "{\"x\":";
  appendFloatText(out, v.x);
  out += ",\"y\":";
  appendFloatText(out, v.y);
  out += ",\"z\":";
  appendFloatText(out, v.z);
  const Components direction = normalized(v);
  if (!chain.contains(direction) && !chain.full()) {
    out += ",\"normalized\":";
    appendComponentsObject(out, direction, chain);
  }
  const float squared = squaredLength(v);
  out += ",\"magnitude\":";
  appendFloatText(out, std::sqrt(squared));
  out += ",\"sqrMagnitude\":";
  appendFloatText(out, squared);
  out += '}';
  chain.pop();
}

void appendEscaped(std::string& out, char c) {
  static constexpr char kHex[] = "0123456789abcdef";
  switch (c) {
    case '"': out += "\\\""; return;
    case '\\': out += "\\\\"; return;
    case '\b': out += "\\b"; return;
    case '\f': out += "\\f"; return;
    case '\n': out += "\\n"; return;
    case '\r': out += "\\r"; return;
    case '\t': out += "\\t"; return;
    default: break;
  }
  const auto byte = static_cast<unsigned char>(c);
  if (byte < 0x20) {
    out += "\\u00";
    out += kHex[byte >> 4];
    out += kHex[byte & 0x0F];
  } else {
    out += c;
  }
}

}  // namespace

void SaveJsonWriter::appendSigned(std::int64_t value) {
  char digits[24];
  auto result = std::to_chars(digits, digits + sizeof digits, value);
  out_.append(digits, result.ptr);
}

void SaveJsonWriter::appendUnsigned(std::uint64_t value) {
  char digits[24];
  auto result = std::to_chars(digits, digits + sizeof digits, value);
  out_.append(digits, result.ptr);
}

void SaveJsonWriter::appendString(std::string_view text) {
  out_ += '"';
  for (char c : text) appendEscaped(out_, c);
  out_ += '"';
}

void SaveJsonWriter::appendVector(float x, float y, float z) {
  const VectorBits key{std::bit_cast<std::uint32_t>(x), std::bit_cast<std::uint32_t>(y), std::bit_cast<std::uint32_t>(z)};
  if (const auto seen = vectorTexts_.find(key); seen != vectorTexts_.end()) {
    out_.append(out_, seen->second.offset, seen->second.size);
    return;
  }
  const std::size_t start = out_.size();
  VectorChain chain;
  appendComponentsObject(out_, Components{x, y, z}, chain);
  vectorTexts_.emplace(key, TextSpan{start, out_.size() - start});
}

}  // namespace game
