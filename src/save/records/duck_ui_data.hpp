#pragma once
// The wallet as saved: coins, gems and feed.
#include <cstdint>

namespace game {

struct duckUIdata {
  std::int32_t money = 0;
  std::int32_t gem = 0;
  std::int32_t feed = 0;

  template <class V>
  void fields(V& v) {
    v("money", money);
    v("gem", gem);
    v("feed", feed);
  }
  friend bool operator==(const duckUIdata&, const duckUIdata&) = default;
};

}  // namespace game
