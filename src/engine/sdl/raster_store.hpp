#pragma once
// Rasterised parts of pictures kept on disk between starts. Rasterising the SVG art is most of a
// start's work, and the same parts at the same sizes are drawn on every start, so a part once
// rasterised is written to a folder and read back next time instead.
//
// An entry is found by the picture's name, the size it is drawn at and the part; it is used
// only when everything in it agrees: the picture file's bytes (a changed picture misses and its
// entry is written again), the rasteriser's version, the size, the part and a checksum of the
// pixels. A damaged, cut short or foreign file is simply a miss. Entries are written to a
// temporary file and renamed, so a reader sees a whole entry or none. A folder that cannot be
// written costs the speed-up and nothing else.
//
// load() and save() touch nothing shared but two atomic counters, so the rasterising threads
// call them at once, each for its own part.
#include <SDL.h>

#include <atomic>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// What a stored part must match: the picture file's content, the full raster size and the part.
struct RasterKey {
  std::uint64_t content = 0;  // RasterStore::hashBytes of the picture file
  int fullWidth = 0, fullHeight = 0;
  SDL_Rect area{};
};

// A part named with its picture: an entry of the list of what a start drew first.
struct StoredPart {
  std::string name;
  RasterKey key;
};

class RasterStore {
 public:
  // What the folder may hold: at the first write of a run, the entries written longest ago go
  // until the rest fits (a start that finds everything it draws never looks).
  static constexpr std::uint64_t kDefaultFolderBytes = 96ull << 20;

  RasterStore() = default;  // no folder: every load misses, nothing is saved
  explicit RasterStore(std::string folder, std::uint64_t folderBytes = kDefaultFolderBytes);
  RasterStore(const RasterStore&) = delete;
  RasterStore& operator=(const RasterStore&) = delete;

  bool enabled() const { return !folder_.empty(); }
  const std::string& folder() const { return folder_; }

  // The stored pixels of `name`'s part as an ABGR8888 surface (the caller frees it), or nullptr.
  SDL_Surface* load(std::string_view name, const RasterKey& key) const;
  // Stores `surface` (ABGR8888, as rasterised for `key`); false when it could not be written.
  bool save(std::string_view name, const RasterKey& key, const SDL_Surface& surface) const;

  // The parts the first frame of the last start drew, in the order they were drawn, so the next
  // start can read them before it is asked for them. Empty when there is no readable list.
  std::vector<StoredPart> readFirstParts() const;
  bool writeFirstParts(const std::vector<StoredPart>& parts) const;

  // The file that holds `name`'s part for `key`.
  std::string entryPath(std::string_view name, const RasterKey& key) const;

  int hits() const { return hits_.load(); }
  int writes() const { return writes_.load(); }

  // A fast 64-bit hash of bytes; the same bytes give the same hash on every start.
  static std::uint64_t hashBytes(std::string_view bytes);

 private:
  void trim() const;
  bool writeWhole(const std::string& path, std::string_view bytes) const;

  std::string folder_;
  std::uint64_t folderBytes_ = kDefaultFolderBytes;
  mutable std::atomic<bool> trimmed_{false};
  mutable std::atomic<int> hits_{0};
  mutable std::atomic<int> writes_{0};
  mutable std::atomic<unsigned> temporaries_{0};
  mutable std::atomic<bool> warned_{false};
};

}  // namespace engine
