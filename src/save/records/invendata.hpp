#pragma once
// One inventory slot as "/invendata.json" keeps it (18 of them, slot 0 first). A free slot is
// written with every field 0, whatever it held before.
#include <cstdint>

namespace game {

struct invendata {
  std::int32_t itemOX = 0;
  std::int32_t itemcode = 0;
  std::int32_t itemnum = 0;
  std::int32_t playeritem = 0;

  template <class V>
  void fields(V& v) {
    v("itemOX", itemOX);
    v("itemcode", itemcode);
    v("itemnum", itemnum);
    v("playeritem", playeritem);
  }
};

}  // namespace game
