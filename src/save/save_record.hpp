#pragma once
// What the save writer and reader recognise in a record. A record is a plain struct that names
// its fields once, in declared order:
//
//   struct duckUIdata {
//     int32_t money = 0, gem = 0, feed = 0;
//     template <class V> void fields(V& v) { v("money", money); v("gem", gem); v("feed", feed); }
//   };
//
// A vector is any struct with float members x, y and z and no fields() of its own, so the
// engine's vector type and our own test vectors serve alike.
#include <concepts>
#include <string_view>
#include <type_traits>
#include <vector>

namespace game {

struct SaveFieldProbe {
  template <class T>
  void operator()(std::string_view, T&) {}
};

template <class T>
concept SaveRecord = requires(T& record, SaveFieldProbe& probe) { record.fields(probe); };

template <class T>
concept SaveVector = !SaveRecord<T> && requires {
  requires std::same_as<decltype(T::x), float>;
  requires std::same_as<decltype(T::y), float>;
  requires std::same_as<decltype(T::z), float>;
};

template <class T>
struct IsSaveList : std::false_type {};
template <class E, class A>
struct IsSaveList<std::vector<E, A>> : std::true_type {};

template <class T>
concept SaveList = IsSaveList<std::remove_cv_t<T>>::value;

// A plain vector for records whose owner has no vector type of its own.
struct SaveVec3 {
  float x = 0, y = 0, z = 0;
  friend bool operator==(const SaveVec3&, const SaveVec3&) = default;
};

}  // namespace game
