/*
 * Each record lists its members once, in a fields template that hands a visitor the key and a
 * reference to the member, so the visitor alone decides what happens to it. Everything holds a
 * Slot both singly and in a list, which takes a visitor through nested records as well as plain
 * values.
 */
#pragma once
// Records of every field kind for the fuzz targets to read into.
#include <cstdint>
#include <string>
#include <vector>

#include "save/save_record.hpp"
#include "save/save_time.hpp"

namespace fuzzing {

struct Slot {
  std::int32_t itemOX = 0, itemcode = 0, itemnum = 0, playeritem = 0;
  game::SaveVec3 boxpos;
  // V needs a call operator taking a key and each member type used here. The calls set the
  // visiting order, which differs from the declaration order: boxpos goes first.
  template <class V>
  void fields(V& v) {
    v("boxpos", boxpos);
    v("itemOX", itemOX);
    v("itemcode", itemcode);
    v("itemnum", itemnum);
    v("playeritem", playeritem);
  }
};

struct Everything {
  std::int32_t small = 0;
  std::int64_t large = 0;
  float single = 0;
  double wide = 0;
  bool flag = false;
  game::SaveVec3 where;
  game::SaveTime when;
  std::string label;
  Slot slot;
  std::vector<Slot> slots;
  std::vector<double> feeds;
  template <class V>
  void fields(V& v) {
    v("small", small);
    v("large", large);
    v("single", single);
    v("wide", wide);
    v("flag", flag);
    v("where", where);
    v("when", when);
    v("label", label);
    v("slot", slot);
    v("slots", slots);
    v("feeds", feeds);
  }
};

}  // namespace fuzzing
