#pragma once
// The long-term progress as saved: one medal of an achievement list, one collection book entry,
// and one shop entry's lock.
#include <cstdint>

namespace game {

struct medaldata {
  std::int32_t nownum = 0;
  std::int32_t percent = 0;
  bool istrue = false;
  bool rewardcheck = false;

  template <class V>
  void fields(V& v) {
    v("nownum", nownum);
    v("percent", percent);
    v("istrue", istrue);
    v("rewardcheck", rewardcheck);
  }
  friend bool operator==(const medaldata&, const medaldata&) = default;
};

struct collectiondata {
  bool collectbool = false;  // the kind has been obtained
  bool rewardbool = false;   // the entry's reward has been claimed

  template <class V>
  void fields(V& v) {
    v("collectbool", collectbool);
    v("rewardbool", rewardbool);
  }
  friend bool operator==(const collectiondata&, const collectiondata&) = default;
};

struct shopdata {
  bool isLock = false;

  template <class V>
  void fields(V& v) {
    v("isLock", isLock);
  }
  friend bool operator==(const shopdata&, const shopdata&) = default;
};

}  // namespace game
