#pragma once
// Room for at least `count` elements, grown by doubling. Lists that keep room ahead of the
// objects they serve (a pair list per sensor, a sync list per collider) are asked for one more
// element each time an object appears; reserving exactly that would copy the whole list every
// time, which makes building a field of a few hundred objects quadratic.
#include <algorithm>
#include <cstddef>
#include <vector>

namespace engine {

template <class T, class A>
void reserveAtLeast(std::vector<T, A>& list, std::size_t count) {
  if (list.capacity() >= count) return;
  list.reserve(std::max(count, 2 * list.capacity()));
}

}  // namespace engine
