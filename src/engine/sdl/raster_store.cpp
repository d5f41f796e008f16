/*
 * Keeps rasterised parts of pictures as files in one flat folder, so later runs can read pixels
 * back instead of drawing them. Saving packs a header, the picture's name and tightly packed
 * pixels into one buffer, which is written to a temporary and renamed into place. Loading rebuilds
 * the same path from name and key and returns a surface only if header, file size, name and pixel
 * hash agree; otherwise the caller gets nullptr. The first save also trims the folder, oldest
 * files first. A separate text list carries the first parts from one run to the next.
 */
#include "engine/sdl/raster_store.hpp"

#include <SDL_image.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/platform/atomic_file.hpp"

namespace engine {

namespace {

// Four bytes a texel; the row and size arithmetic below depends on that.
constexpr Uint32 kFormat = SDL_PIXELFORMAT_ABGR8888;
constexpr std::uint64_t kMagic = 0x31504d5253494b44ULL;  // "DKISRMP1" as bytes on disk
// Raised whenever the layout of an entry or the way parts are cut changes.
constexpr std::uint32_t kLayoutVersion = 1;
// Bounds the sides read from a file before they are multiplied and allocated: 16384 x 16384 x 4 is
// 1 GiB, which still fits a 32-bit size.
constexpr int kLargestSide = 16384;

// Copied to and from disk as raw memory, so field order and widths are the file format. The fields
// add up to 72 bytes with no padding between them; `unused` keeps `pixelHash` on an 8-byte
// boundary.
struct Header {
  std::uint64_t magic = kMagic;
  std::uint32_t layout = kLayoutVersion;
  std::uint32_t rasteriser = 0;  // the image library's version: a new one may draw differently
  std::uint64_t content = 0;
  std::int32_t fullWidth = 0, fullHeight = 0;
  std::int32_t x = 0, y = 0, w = 0, h = 0;  // the part
  std::int32_t pixelWidth = 0, pixelHeight = 0;  // the stored surface
  std::uint32_t nameLength = 0, unused = 0;
  std::uint64_t pixelHash = 0;
};

// Asks the library linked at run time, so replacing it makes older entries fail their check.
// Version 2.6.3 packs to 0x020603.
std::uint32_t rasteriserVersion() {
  const SDL_version* linked = IMG_Linked_Version();
  return (static_cast<std::uint32_t>(linked->major) << 16) | (static_cast<std::uint32_t>(linked->minor) << 8) |
         linked->patch;
}

// `by` must lie between 1 and 63: with 0 the right shift would be by 64, which is undefined.
std::uint64_t rotl(std::uint64_t v, int by) { return (v << by) | (v >> (64 - by)); }

std::uint64_t finish(std::uint64_t h) {
  h ^= h >> 33;
  h *= 0xff51afd7ed558ccdULL;
  h ^= h >> 33;
  h *= 0xc4ceb9fe1a85ec53ULL;
  h ^= h >> 33;
  return h;
}

// A read may return fewer bytes than asked, so it continues from where it stopped and retries
// after a signal. End of file before `size` bytes counts as failure; a size of 0 succeeds at once.
bool readAll(int fd, void* into, std::size_t size) {
  auto* at = static_cast<char*>(into);
  while (size > 0) {
    const ssize_t n = ::read(fd, at, size);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    at += n;
    size -= static_cast<std::size_t>(n);
  }
  return true;
}

// Sixteen digits, padded with zeros, plus the terminator: 255 gives 00000000000000ff.
std::string hex(std::uint64_t value) {
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(value));
  return text;
}

}  // namespace

RasterStore::RasterStore(std::string folder, std::uint64_t folderBytes)
    : folder_(std::move(folder)), folderBytes_(folderBytes) {
  while (folder_.size() > 1 && folder_.back() == '/') folder_.pop_back();
}

// Results live on in file names and headers, so a change to any constant or step here orphans the
// entries already on disk.
std::uint64_t RasterStore::hashBytes(std::string_view bytes) {
  // Two lanes of multiply and rotate, eight bytes a step each: fast enough to check megabytes of
  // pixels at start-up, and every byte moves the result.
  constexpr std::uint64_t k1 = 0x9e3779b97f4a7c15ULL, k2 = 0xc2b2ae3d27d4eb4fULL;
  const char* data = bytes.data();
  const std::size_t size = bytes.size();
  std::uint64_t a = 0x243f6a8885a308d3ULL ^ (size * k1), b = 0x13198a2e03707344ULL ^ (size * k2);
  std::size_t i = 0;
  // For 40 bytes this runs twice and leaves 8 for the tail. memcpy reads the words whatever the
  // alignment of `data`.
  for (; i + 16 <= size; i += 16) {
    std::uint64_t w1 = 0, w2 = 0;
    std::memcpy(&w1, data + i, 8);
    std::memcpy(&w2, data + i + 8, 8);
    a = rotl(a ^ (w1 * k2), 31) * k1;
    b = rotl(b ^ (w2 * k1), 29) * k2;
  }
  std::uint64_t tail = 0;
  const std::size_t left = size - i;
  if (left > 0) {
    // Zero-filled so a short tail still reads as two words; mixing in `left` tells real trailing
    // zeros from the padding.
    unsigned char rest[16] = {};
    std::memcpy(rest, data + i, left);
    std::uint64_t w1 = 0, w2 = 0;
    std::memcpy(&w1, rest, 8);
    std::memcpy(&w2, rest + 8, 8);
    tail = finish(w1 ^ rotl(w2 * k1, 17) ^ left);
  }
  return finish(a ^ rotl(b, 23) ^ tail);
}

// The content hash is not part of the path, so a changed picture overwrites its old entry for the
// same area instead of leaving it beside the new one. A 64x64 area at 0,64 of a 512x256 raster
// ends in "-512x256-0-64-64x64.raster".
std::string RasterStore::entryPath(std::string_view name, const RasterKey& key) const {
  // The name is hashed, not used as a path: names with folders share one flat folder. The
  // name itself is kept inside the entry and checked, so two names never share an entry.
  return folder_ + "/" + hex(hashBytes(name)) + "-" + std::to_string(key.fullWidth) + "x" +
         std::to_string(key.fullHeight) + "-" + std::to_string(key.area.x) + "-" + std::to_string(key.area.y) + "-" +
         std::to_string(key.area.w) + "x" + std::to_string(key.area.h) + ".raster";
}

// The caller owns the returned surface and frees it.
SDL_Surface* RasterStore::load(std::string_view name, const RasterKey& key) const {
  if (!enabled()) return nullptr;
  const std::string path = entryPath(name, key);
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return nullptr;
  SDL_Surface* surface = nullptr;
  Header header;
  struct stat info {};
  // The order matters: no header field is looked at until the whole header has been read.
  bool ok = ::fstat(fd, &info) == 0 && readAll(fd, &header, sizeof header) && header.magic == kMagic &&
            header.layout == kLayoutVersion && header.rasteriser == rasteriserVersion() &&
            header.content == key.content && header.fullWidth == key.fullWidth &&
            header.fullHeight == key.fullHeight && header.x == key.area.x && header.y == key.area.y &&
            header.w == key.area.w && header.h == key.area.h && header.nameLength == name.size() &&
            header.pixelWidth > 0 && header.pixelHeight > 0 && header.pixelWidth <= kLargestSide &&
            header.pixelHeight <= kLargestSide;
  const std::size_t pixelBytes =
      ok ? static_cast<std::size_t>(header.pixelWidth) * static_cast<std::size_t>(header.pixelHeight) * 4 : 0;
  // An exact size match rejects a cut or overlong file before anything is allocated. A 64x64 part
  // of "ducks/duck01" must be 72 + 12 + 16384 = 16468 bytes.
  ok = ok && static_cast<std::uint64_t>(info.st_size) == sizeof header + name.size() + pixelBytes;
  if (ok) {
    std::string storedName(name.size(), '\0');
    ok = readAll(fd, storedName.data(), storedName.size()) && storedName == name;
  }
  if (ok) {
    surface = SDL_CreateRGBSurfaceWithFormat(0, header.pixelWidth, header.pixelHeight, 32, kFormat);
    // The pixels are read and hashed as one block, which only works when the surface's rows have
    // no padding.
    ok = surface != nullptr && surface->pitch == header.pixelWidth * 4 &&
         readAll(fd, surface->pixels, pixelBytes) &&
         hashBytes({static_cast<const char*>(surface->pixels), pixelBytes}) == header.pixelHash;
  }
  ::close(fd);
  if (!ok) {
    if (surface != nullptr) SDL_FreeSurface(surface);
    return nullptr;
  }
  hits_.fetch_add(1);
  return surface;
}

bool RasterStore::save(std::string_view name, const RasterKey& key, const SDL_Surface& surface) const {
  if (!enabled() || surface.format == nullptr || surface.format->format != kFormat || surface.w <= 0 ||
      surface.h <= 0) {
    return false;
  }
  std::error_code error;
  // An error here is not checked; it shows up when writeWhole cannot open its file.
  std::filesystem::create_directories(folder_, error);
  // The exchange lets just one of several concurrent saves do the trimming.
  if (!trimmed_.exchange(true)) trim();
  const std::size_t row = static_cast<std::size_t>(surface.w) * 4;
  Header header;
  header.rasteriser = rasteriserVersion();
  header.content = key.content;
  header.fullWidth = key.fullWidth;
  header.fullHeight = key.fullHeight;
  header.x = key.area.x;
  header.y = key.area.y;
  header.w = key.area.w;
  header.h = key.area.h;
  header.pixelWidth = surface.w;
  header.pixelHeight = surface.h;
  header.nameLength = static_cast<std::uint32_t>(name.size());
  std::string bytes(sizeof header + name.size() + row * static_cast<std::size_t>(surface.h), '\0');
  char* pixels = bytes.data() + sizeof header + name.size();
  // Row by row, because the surface's pitch may be larger than `row`; the padding is not stored.
  for (int y = 0; y < surface.h; ++y) {
    std::memcpy(pixels + row * static_cast<std::size_t>(y),
                static_cast<const char*>(surface.pixels) + static_cast<std::ptrdiff_t>(surface.pitch) * y, row);
  }
  // Must be set before the header is copied into the buffer.
  header.pixelHash = hashBytes({pixels, row * static_cast<std::size_t>(surface.h)});
  std::memcpy(bytes.data(), &header, sizeof header);
  std::memcpy(bytes.data() + sizeof header, name.data(), name.size());

  if (!writeWhole(entryPath(name, key), bytes)) return false;
  writes_.fetch_add(1);
  return true;
}

bool RasterStore::writeWhole(const std::string& path, std::string_view bytes) const {
  // A temporary of this process and this write, renamed over the file once it is whole. It is
  // not synced: an entry lost or cut short by a crash fails its checks and is drawn again.
  const std::string temporary =
      path + ".tmp" + std::to_string(::getpid()) + "-" + std::to_string(temporaries_.fetch_add(1));
  // The temporary sits beside its target, so the rename stays within one file system and readers
  // see either the old file or the new one whole.
  const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  bool ok = fd >= 0;
  if (ok) {
    ok = writeAllTo(fd, bytes);
    // close comes first in the condition so the descriptor is released even after a failed write.
    ok = ::close(fd) == 0 && ok;
    ok = ok && ::rename(temporary.c_str(), path.c_str()) == 0;
    if (!ok) ::unlink(temporary.c_str());
  }
  // Logged once per store, however many writes fail.
  if (!ok && !warned_.exchange(true)) logError("picture parts are not kept on disk: cannot write in " + folder_);
  return ok;
}

namespace {

constexpr std::string_view kFirstPartsHeader = "first parts 1\n";
constexpr const char* kFirstPartsFile = "/first.parts";
constexpr std::size_t kMostFirstParts = 4096;

// Tabs and newlines delimit the list, so control characters are refused. The cast lets bytes from
// 0x80 up, as in UTF-8, pass. At 256 bytes a name and its numbers still fit the reader's 512-byte
// line.
bool isListableName(std::string_view name) {
  if (name.empty() || name.size() > 256) return false;
  for (const char c : name) {
    if (static_cast<unsigned char>(c) < 0x20) return false;
  }
  return true;
}

}  // namespace

// A missing list or a different first line gives an empty result; after a damaged line, the parts
// already read are kept.
std::vector<StoredPart> RasterStore::readFirstParts() const {
  std::vector<StoredPart> parts;
  if (!enabled()) return parts;
  std::FILE* file = std::fopen((folder_ + kFirstPartsFile).c_str(), "rb");
  if (file == nullptr) return parts;
  char line[512];
  bool ok = std::fgets(line, sizeof line, file) != nullptr && kFirstPartsHeader == line;
  while (ok && parts.size() < kMostFirstParts && std::fgets(line, sizeof line, file) != nullptr) {
    // name TAB content(hex) TAB fullWidth fullHeight x y w h
    char* tab = std::strchr(line, '\t');
    if (tab == nullptr) break;
    StoredPart part;
    part.name.assign(line, static_cast<std::size_t>(tab - line));
    unsigned long long content = 0;
    RasterKey& key = part.key;
    if (std::sscanf(tab + 1, "%16llx %d %d %d %d %d %d", &content, &key.fullWidth, &key.fullHeight, &key.area.x,
                    &key.area.y, &key.area.w, &key.area.h) != 7 ||
        !isListableName(part.name)) {
      break;  // a damaged list ends where it stops making sense
    }
    key.content = content;
    parts.push_back(std::move(part));
  }
  std::fclose(file);
  return parts;
}

// Names that cannot be listed are skipped, and the new list replaces the previous one as a whole.
bool RasterStore::writeFirstParts(const std::vector<StoredPart>& parts) const {
  if (!enabled()) return false;
  std::error_code error;
  std::filesystem::create_directories(folder_, error);
  std::string text(kFirstPartsHeader);
  for (const StoredPart& part : parts) {
    if (!isListableName(part.name)) continue;
    char numbers[160];
    const RasterKey& key = part.key;
    std::snprintf(numbers, sizeof numbers, "\t%016llx %d %d %d %d %d %d\n",
                  static_cast<unsigned long long>(key.content), key.fullWidth, key.fullHeight, key.area.x, key.area.y,
                  key.area.w, key.area.h);
    text += part.name;
    text += numbers;
  }
  return writeWhole(folder_ + kFirstPartsFile, text);
}

void RasterStore::trim() const {
  namespace fs = std::filesystem;
  struct Entry {
    fs::path path;
    fs::file_time_type written;
    std::uint64_t bytes;
  };
  std::vector<Entry> entries;
  std::uint64_t total = 0;
  std::error_code error;
  const auto now = fs::file_time_type::clock::now();
  for (fs::directory_iterator it(folder_, error), end; !error && it != end; it.increment(error)) {
    std::error_code statError;
    if (!it->is_regular_file(statError)) continue;
    const std::string file = it->path().filename().string();
    const auto written = it->last_write_time(statError);
    if (statError) continue;
    // Ten minutes of grace spare a temporary that another process may still be writing.
    if (file.find(".tmp") != std::string::npos) {
      // Left behind by a run that ended while writing it.
      if (now - written > std::chrono::minutes(10)) fs::remove(it->path(), statError);
      continue;
    }
    // The first-parts list lacks this suffix, so it is neither counted nor removed.
    if (!file.ends_with(".raster")) continue;
    const std::uint64_t bytes = it->file_size(statError);
    if (statError) continue;
    entries.push_back({it->path(), written, bytes});
    total += bytes;
  }
  if (total <= folderBytes_) return;
  // Loading does not touch the write time, so the order is by age of writing, not by last use.
  std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.written < b.written; });
  for (const Entry& entry : entries) {
    if (total <= folderBytes_) break;
    std::error_code removeError;
    // Only a successful removal lowers the total. With a limit of 100 and files of 50, 40 and 30,
    // oldest first, removing the 50 leaves 70 and the loop stops.
    if (fs::remove(entry.path, removeError)) total -= entry.bytes;
  }
}

}  // namespace engine
