#pragma once
// The game's own save records under short names, and one test-only record with a field of
// every kind the save text knows, nesting included.
#include <cstdint>
#include <string>
#include <vector>

#include "save/records/chick_data.hpp"
#include "save/records/duck_ui_data.hpp"
#include "save/records/house_data.hpp"
#include "save/save_record.hpp"
#include "save/save_time.hpp"

namespace savetest {

using game::SaveTime;
using game::SaveVec3;

using Wallet = game::duckUIdata;
using House = game::housedata;
using Duck = game::chickdata;

// Test-only: every field kind the writer knows in one record, which no game record has, with a
// vector type of its own standing for an owner that has no engine vector.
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
