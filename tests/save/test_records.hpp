#pragma once
// Records shaped like the game's save records, one of every field kind.
#include <cstdint>
#include <string>
#include <vector>

#include "save/save_record.hpp"
#include "save/save_time.hpp"

namespace savetest {

using game::SaveTime;
using game::SaveVec3;

struct Wallet {
  std::int32_t money = 0, gem = 0, feed = 0;
  template <class V>
  void fields(V& v) {
    v("money", money);
    v("gem", gem);
    v("feed", feed);
  }
  friend bool operator==(const Wallet&, const Wallet&) = default;
};

struct House {
  std::int32_t houselevel = 0;
  double totalmoney = 0;
  SaveVec3 housepos;
  SaveVec3 houseangle;
  template <class V>
  void fields(V& v) {
    v("houselevel", houselevel);
    v("totalmoney", totalmoney);
    v("housepos", housepos);
    v("houseangle", houseangle);
  }
  friend bool operator==(const House&, const House&) = default;
};

struct Duck {
  std::int32_t duckcode = 0, ducklevel = 0, nowexp = 0;
  SaveVec3 chickpos;
  float fullfeed = 0;
  bool chickOX = false;
  template <class V>
  void fields(V& v) {
    v("duckcode", duckcode);
    v("ducklevel", ducklevel);
    v("nowexp", nowexp);
    v("chickpos", chickpos);
    v("fullfeed", fullfeed);
    v("chickOX", chickOX);
  }
  friend bool operator==(const Duck&, const Duck&) = default;
};

// One field of every kind the save text knows, nesting included.
struct Everything {
  std::int32_t small = 0;
  std::int64_t large = 0;
  std::uint32_t count = 0;
  float single = 0;
  double wide = 0;
  bool flag = false;
  SaveVec3 where;
  SaveTime when;
  std::string label;
  Wallet wallet;
  std::vector<Duck> ducks;
  std::vector<double> feeds;
  std::vector<std::int32_t> codes;
  template <class V>
  void fields(V& v) {
    v("small", small);
    v("large", large);
    v("count", count);
    v("single", single);
    v("wide", wide);
    v("flag", flag);
    v("where", where);
    v("when", when);
    v("label", label);
    v("wallet", wallet);
    v("ducks", ducks);
    v("feeds", feeds);
    v("codes", codes);
  }
  friend bool operator==(const Everything&, const Everything&) = default;
};

}  // namespace savetest
