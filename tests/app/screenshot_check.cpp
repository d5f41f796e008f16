// Checks a screenshot written by the game:
//   screenshot_check FILE WIDTH HEIGHT [bars none|top|sides]
//     the PNG exists, has the size, is not one flat colour (a real frame has many), and has red
//     bars where the window's shape puts them;
//   screenshot_check differ FILE_A FILE_B LEFT TOP RIGHT BOTTOM
//     the two PNGs differ somewhere inside the rectangle (pixels, origin top-left);
//   screenshot_check same FILE_A FILE_B
//     the two PNGs have the same size and every pixel the same, alpha included.
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <algorithm>
#include <cstdlib>
#include <set>
#include <string>

namespace {

// Owns one PNG decoded to four bytes per pixel, which every check below reads. A file that cannot
// be loaded or converted leaves `surface` null, so callers test it before touching pixels.
struct Picture {
  SDL_Surface* surface = nullptr;
  explicit Picture(const char* path) {
    SDL_Surface* loaded = IMG_Load(path);
    if (loaded != nullptr) {
      // RGBA32 fixes the byte order in memory as red, green, blue, alpha on any machine, which
      // `at` and `checkSame` rely on when they index bytes.
      surface = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
      SDL_FreeSurface(loaded);
    }
  }
  ~Picture() {
    if (surface != nullptr) SDL_FreeSurface(surface);
  }
  // The destructor frees the surface, so a copy would free it twice.
  Picture(const Picture&) = delete;
  Picture& operator=(const Picture&) = delete;
  // Packs a pixel as 0xRRGGBB and drops alpha: bytes 255, 128, 0 give 0xff8000. Nothing is
  // bounds-checked, so x and y must lie inside a loaded surface. Rows are stepped by pitch, which
  // may exceed width * 4.
  Uint32 at(int x, int y) const {
    const auto* row = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch;
    const Uint8* p = row + x * 4;
    return (Uint32{p[0]} << 16) | (Uint32{p[1]} << 8) | Uint32{p[2]};
  }
  // Exact match only: 0xfe0000 is not red.
  bool isRed(int x, int y) const { return at(x, y) == 0xff0000; }
};

// Returns the exit status for a failed check, so callers can write `return fail(...)`.
int fail(const std::string& why) {
  std::fprintf(stderr, "screenshot check failed: %s\n", why.c_str());
  return 1;
}

int checkOne(int argc, char** argv) {
  const Picture shot(argv[1]);
  if (shot.surface == nullptr) return fail(std::string("cannot read ") + argv[1]);
  const int width = std::atoi(argv[2]), height = std::atoi(argv[3]);
  if (shot.surface->w != width || shot.surface->h != height) {
    return fail("size " + std::to_string(shot.surface->w) + "x" + std::to_string(shot.surface->h));
  }
  std::set<Uint32> colours;
  // Every second pixel both ways is sampled, a quarter of the picture; the size check above keeps
  // these reads inside the surface.
  for (int y = 0; y < height; y += 2)
    for (int x = 0; x < width; x += 2) colours.insert(shot.at(x, y));
  if (colours.size() < 16) return fail("only " + std::to_string(colours.size()) + " colours: a flat picture");
  const std::string bars = argc > 5 ? argv[5] : "none";
  // One pixel at the middle of each edge stands for that edge: at 640x480 these are (320, 0) and
  // (320, 479). Both must be red for the pair to count.
  const bool topAndBottom = shot.isRed(width / 2, 0) && shot.isRed(width / 2, height - 1);
  const bool leftAndRight = shot.isRed(0, height / 2) && shot.isRed(width - 1, height / 2);
  if (bars == "top" && (!topAndBottom || leftAndRight)) return fail("expected red bars above and below only");
  if (bars == "sides" && (!leftAndRight || topAndBottom)) return fail("expected red bars left and right only");
  if (bars == "none" && (topAndBottom || leftAndRight)) return fail("expected no bars");
  if (shot.isRed(width / 2, height / 2)) return fail("the middle of the view is a bar");
  std::printf("%s: %dx%d, %zu colours, bars %s\n", argv[1], width, height, colours.size(), bars.c_str());
  return 0;
}

int checkDiffer(char** argv) {
  const Picture a(argv[2]), b(argv[3]);
  if (a.surface == nullptr || b.surface == nullptr) return fail("cannot read both pictures");
  const int left = std::atoi(argv[4]), top = std::atoi(argv[5]), right = std::atoi(argv[6]), bottom = std::atoi(argv[7]);
  // One x, y pair indexes both surfaces, so their sizes must match before the loop.
  if (right > a.surface->w || bottom > a.surface->h || a.surface->w != b.surface->w || a.surface->h != b.surface->h) {
    return fail("pictures of different sizes or a rectangle outside them");
  }
  int differing = 0;
  // Right and bottom are exclusive: 10 0 20 5 covers 50 pixels. An empty rectangle counts nothing
  // and so fails.
  for (int y = top; y < bottom; ++y)
    for (int x = left; x < right; ++x) differing += a.at(x, y) != b.at(x, y) ? 1 : 0;
  if (differing == 0) return fail("nothing changed inside the rectangle");
  std::printf("%d pixels changed\n", differing);
  return 0;
}

int checkSame(char** argv) {
  const Picture a(argv[2]), b(argv[3]);
  if (a.surface == nullptr || b.surface == nullptr) return fail("cannot read both pictures");
  if (a.surface->w != b.surface->w || a.surface->h != b.surface->h) return fail("pictures of different sizes");
  int differing = 0, largest = 0;
  for (int y = 0; y < a.surface->h; ++y) {
    const auto* rowA = static_cast<const Uint8*>(a.surface->pixels) + y * a.surface->pitch;
    const auto* rowB = static_cast<const Uint8*>(b.surface->pixels) + y * b.surface->pitch;
    // Walks channel bytes, alpha included, and stops at width * 4 so row padding is not compared.
    // A pixel differing in red and alpha counts twice.
    for (int x = 0; x < a.surface->w * 4; ++x) {
      differing += rowA[x] != rowB[x] ? 1 : 0;
      largest = std::max(largest, std::abs(rowA[x] - rowB[x]));
    }
  }
  if (differing != 0) {
    return fail(std::to_string(differing) + " channel values differ, by " + std::to_string(largest) + " at most");
  }
  std::printf("%dx%d, every pixel the same\n", a.surface->w, a.surface->h);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  // The words are tested first because `same A B` has the same argument count as FILE WIDTH
  // HEIGHT.
  if (argc == 8 && std::string(argv[1]) == "differ") return checkDiffer(argv);
  if (argc == 4 && std::string(argv[1]) == "same") return checkSame(argv);
  if (argc == 4 || (argc == 6 && std::string(argv[4]) == "bars")) return checkOne(argc, argv);
  std::fprintf(stderr, "usage: %s FILE WIDTH HEIGHT [bars none|top|sides]\n"
                       "       %s differ FILE_A FILE_B LEFT TOP RIGHT BOTTOM\n"
                       "       %s same FILE_A FILE_B\n", argv[0], argv[0], argv[0]);
  // Bad usage exits with 2, apart from 1 for a failed check.
  return 2;
}
