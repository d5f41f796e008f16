#pragma once
// Bounds on what the save store accepts. Our largest file (the storage box) is a few tens of
// kilobytes, so anything near these limits is damage, not a farm.
#include <cstddef>

namespace game {

// A stored file (envelope or plain) larger than this is refused on reading, and a text that
// would become larger is refused on writing, so we never write what we could not read back.
inline constexpr std::size_t kMaxSaveFileBytes = 16u * 1024u * 1024u;

// Deepest nesting a save text may have. Real files go array → record → vector → normal vector;
// the margin is generous, the bound keeps a hostile file from costing memory per bracket.
inline constexpr int kMaxSaveJsonDepth = 64;

}  // namespace game
