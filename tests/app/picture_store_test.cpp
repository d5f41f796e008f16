// Rasterised picture parts kept on disk between starts: a later start reads what an earlier one
// drew and shows the same pixels; a new size, a new part or changed art is drawn afresh; a
// damaged or cut short entry is drawn again and replaced; a folder that cannot be written costs
// nothing but the speed-up. Each "start" is a new picture cache on a new renderer, as a new
// process of the game would make.
#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/content_paths.hpp"
#include "app_test_folder.hpp"
#include "engine/sdl/picture_cache.hpp"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr int kScreen = 256;

struct Start {
  std::vector<Uint8> pixels;  // the whole screen after drawing the picture
  int rasterised = 0;         // parts drawn from the SVG
  int hits = 0;               // parts read from the store
  int readAhead = 0;          // of those, parts read before they were asked for
  int writes = 0;             // parts written to the store
  bool drawn = false;
  bool listBeforeTeardown = false;  // the list of first parts existed before the cache went
};

// How a start ends: its cache destroyed, or settled for the process to end without that.
enum class Ending { TakenDown, Settled };

// A framed picture with detail everywhere, so every part and size has its own pixels.
std::string picture(const char* fill) {
  return std::string(R"(<svg xmlns="http://www.w3.org/2000/svg" width="200" height="100" viewBox="0 0 200 100">)") +
         R"(<rect x="0" y="0" width="200" height="100" fill="#8ccced"/>)" + R"(<path d="M10 10L90 20L40 90Z" fill=")" +
         fill + R"("/>)" + R"(<circle cx="150" cy="50" r="35" fill="#ffffff" stroke="#775e49" stroke-width="4"/></svg>)";
}

std::vector<fs::path> entries(const std::string& folder) {
  std::vector<fs::path> found;
  std::error_code error;
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    if (it->path().extension() == ".raster") found.push_back(it->path());
  }
  return found;
}

class PictureStore : public testing::Test {
 protected:
  void SetUp() override { writeArt("#ff2200"); }
  void writeArt(const char* fill) { std::ofstream(art.file("scene.svg"), std::ios::trunc) << picture(fill); }
  // The folder the game keeps its parts in, under the player's data folder.
  std::string store() const { return app::pictureStoreFolder(data.path()); }

  // One start: draws the picture `width` pixels wide with `shown` of it on screen, as the
  // backend does (named first, rasterised together, then drawn), and reads the screen back.
  Start start(const std::string& storeDir, float width = 160, PictureArea shown = {},
              Ending ending = Ending::TakenDown) {
    Start result;
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> screen(
        SDL_CreateRGBSurfaceWithFormat(0, kScreen, kScreen, 32, SDL_PIXELFORMAT_ARGB8888), &SDL_FreeSurface);
    if (screen == nullptr) return result;
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(screen.get());
    if (renderer == nullptr) return result;
    {
      PictureCache pictures(renderer, art.path(), 2, PictureCache::kDefaultBudgetBytes, storeDir);
      pictures.want("scene", width, width / 2, shown);
      pictures.rasteriseWanted();
      SDL_Texture* texture = pictures.texture("scene", width, width / 2, shown);
      SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
      SDL_RenderClear(renderer);
      if (texture != nullptr) {
        int w = 0, h = 0;
        SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
        const SDL_Rect target{0, 0, w, h};
        SDL_RenderCopy(renderer, texture, nullptr, &target);
        result.drawn = true;
      }
      SDL_RenderPresent(renderer);
      result.rasterised = pictures.partsRasterised();
      result.hits = pictures.partsFromStore();
      result.readAhead = pictures.partsReadAhead();
      result.writes = pictures.store().writes();
      if (ending == Ending::Settled) pictures.settleBeforeExit();
      result.listBeforeTeardown = fs::exists(storeDir + "/first.parts");
    }
    SDL_DestroyRenderer(renderer);
    const auto* bytes = static_cast<const Uint8*>(screen->pixels);
    result.pixels.assign(bytes, bytes + static_cast<std::size_t>(screen->pitch) * kScreen);
    return result;
  }

  TestFolder art{"store-art"};
  TestFolder data{"store-data"};
};

TEST_F(PictureStore, ALaterStartReadsWhatTheFirstDrewAndShowsTheSamePixels) {
  const Start fresh = start("");  // no store at all: the pixels to match
  const Start first = start(store());
  ASSERT_TRUE(first.drawn);
  EXPECT_GT(first.rasterised, 0);
  EXPECT_EQ(first.hits, 0) << "nothing was stored yet";
  EXPECT_EQ(first.writes, first.rasterised);
  EXPECT_EQ(entries(store()).size(), static_cast<std::size_t>(first.writes));
  EXPECT_TRUE(first.pixels == fresh.pixels) << "the screen differs";

  const Start second = start(store());
  ASSERT_TRUE(second.drawn);
  EXPECT_EQ(second.rasterised, 0) << "every part came from the store";
  EXPECT_EQ(second.hits, first.rasterised);
  EXPECT_EQ(second.readAhead, first.rasterised) << "the first start's parts were read ahead";
  EXPECT_EQ(second.writes, 0);
  EXPECT_TRUE(second.pixels == fresh.pixels) << "the screen differs";
}

TEST_F(PictureStore, AnotherSizeOrAnotherPartIsDrawnAfreshAndKeptBeside) {
  struct Case {
    const char* what;
    float width;
    PictureArea shown;
  };
  const Case cases[] = {
      {"a bigger size", 240, {}},
      {"a smaller size", 64, {}},
      {"only the left part shown", 160, {0, 0, 0.3f, 1}},
  };
  const Start first = start(store());
  ASSERT_GT(first.rasterised, 0);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Start fresh = start("", c.width, c.shown);
    const Start other = start(store(), c.width, c.shown);
    EXPECT_GT(other.rasterised, 0) << "a stored part of another size or place is not taken for it";
    EXPECT_EQ(other.hits, 0);
    EXPECT_TRUE(other.pixels == fresh.pixels) << "the screen differs";
    const Start again = start(store(), c.width, c.shown);
    EXPECT_EQ(again.rasterised, 0);
    EXPECT_TRUE(again.pixels == fresh.pixels) << "the screen differs";
  }
  // The first size is still there.
  EXPECT_EQ(start(store()).rasterised, 0);
}

TEST_F(PictureStore, ChangedArtIsDrawnAgainAndReplacesItsEntry) {
  const Start red = start(store());
  const std::size_t stored = entries(store()).size();
  writeArt("#0033ff");
  const Start fresh = start("");
  ASSERT_NE(fresh.pixels, red.pixels) << "the new art looks different";

  const Start blue = start(store());
  EXPECT_EQ(blue.hits, 0) << "the old pixels are not shown for the new art";
  EXPECT_EQ(blue.rasterised, red.rasterised);
  EXPECT_TRUE(blue.pixels == fresh.pixels) << "the screen differs";
  EXPECT_EQ(entries(store()).size(), stored) << "the entries were replaced, not added to";

  const Start again = start(store());
  EXPECT_EQ(again.rasterised, 0);
  EXPECT_TRUE(again.pixels == fresh.pixels) << "the screen differs";
}

TEST_F(PictureStore, ADamagedOrCutShortEntryIsDrawnAgainAndReplaced) {
  struct Case {
    const char* what;
    std::function<void(const fs::path&)> damage;
  };
  const auto resize = [](const fs::path& file, std::uintmax_t size) { fs::resize_file(file, size); };
  const auto flipByteAt = [](const fs::path& file, std::streamoff at) {
    std::fstream stream(file, std::ios::in | std::ios::out | std::ios::binary);
    stream.seekg(at);
    const char byte = static_cast<char>(stream.get());
    stream.seekp(at);
    stream.put(static_cast<char>(byte ^ 0x5a));
  };
  const Case cases[] = {
      {"cut to half", [&](const fs::path& f) { resize(f, fs::file_size(f) / 2); }},
      {"cut to nothing", [&](const fs::path& f) { resize(f, 0); }},
      {"one byte short", [&](const fs::path& f) { resize(f, fs::file_size(f) - 1); }},
      {"a byte too many", [&](const fs::path& f) { std::ofstream(f, std::ios::app | std::ios::binary) << 'x'; }},
      {"a pixel changed", [&](const fs::path& f) { flipByteAt(f, static_cast<std::streamoff>(fs::file_size(f) - 7)); }},
      {"its header changed", [&](const fs::path& f) { flipByteAt(f, 1); }},
      {"the key inside changed", [&](const fs::path& f) { flipByteAt(f, 16); }},
      {"other bytes of the same length",
       [&](const fs::path& f) {
         const std::string junk(static_cast<std::size_t>(fs::file_size(f)), '\x11');
         std::ofstream(f, std::ios::trunc | std::ios::binary) << junk;
       }},
  };
  const Start fresh = start("");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(store());
    const Start first = start(store());
    const std::vector<fs::path> stored = entries(store());
    ASSERT_FALSE(stored.empty());
    for (const fs::path& file : stored) c.damage(file);

    const Start second = start(store());
    EXPECT_EQ(second.hits, 0) << "no damaged entry is used";
    EXPECT_EQ(second.rasterised, first.rasterised);
    EXPECT_TRUE(second.pixels == fresh.pixels) << "the screen differs";

    const Start third = start(store());
    EXPECT_EQ(third.rasterised, 0) << "the entries were written whole again";
    EXPECT_TRUE(third.pixels == fresh.pixels) << "the screen differs";
  }
}

TEST_F(PictureStore, AFolderThatCannotBeWrittenOnlyCostsTheSpeedUp) {
  // A plain file where the cache folder would go: nothing can be made beneath it, whoever runs.
  std::ofstream(data.file("cache")) << "not a folder";
  const Start fresh = start("");
  for (int run = 0; run < 2; ++run) {
    const Start blocked = start(store());
    ASSERT_TRUE(blocked.drawn);
    EXPECT_GT(blocked.rasterised, 0);
    EXPECT_EQ(blocked.writes, 0);
    EXPECT_EQ(blocked.hits, 0);
    EXPECT_TRUE(blocked.pixels == fresh.pixels) << "the screen differs";
  }
  std::error_code error;
  EXPECT_TRUE(fs::is_regular_file(data.file("cache"), error)) << "the file in the way is left alone";
}

TEST_F(PictureStore, ADamagedOrStaleListOfFirstPartsOnlyCostsTheReadingAhead) {
  struct Case {
    const char* what;
    std::function<void(const std::string& list)> spoil;
  };
  const auto write = [](const std::string& list, const std::string& text) {
    std::ofstream(list, std::ios::trunc | std::ios::binary) << text;
  };
  const Case cases[] = {
      {"missing", [](const std::string& list) { fs::remove(list); }},
      {"empty", [&](const std::string& list) { write(list, ""); }},
      {"not a list", [&](const std::string& list) { write(list, std::string(300, '\x7f')); }},
      {"cut inside its first line", [](const std::string& list) { fs::resize_file(list, fs::file_size(list) - 20); }},
      {"naming a path out of the art folder",
       [&](const std::string& list) { write(list, "first parts 1\n../scene\t0000000000000001 160 80 0 0 160 80\n"); }},
  };
  const Start fresh = start("");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(store());
    const Start first = start(store());
    ASSERT_GT(first.writes, 0);
    c.spoil(store() + "/first.parts");
    const Start second = start(store());
    EXPECT_EQ(second.readAhead, 0);
    EXPECT_EQ(second.hits, first.rasterised) << "the parts themselves are still read when asked for";
    EXPECT_EQ(second.rasterised, 0);
    EXPECT_TRUE(second.pixels == fresh.pixels) << "the screen differs";
    const Start third = start(store());
    EXPECT_EQ(third.readAhead, first.rasterised) << "the list was written again";
  }

  // A list written for art that changed since names parts that no longer fit: they are not used.
  fs::remove_all(store());
  start(store());
  writeArt("#0033ff");
  const Start blue = start(store());
  EXPECT_EQ(blue.readAhead, 0);
  EXPECT_EQ(blue.hits, 0);
  EXPECT_TRUE(blue.pixels == start("").pixels) << "the screen differs";
}

// The game ends its process without destroying the cache once the farm is saved: settling it
// first still leaves the list of what the first frame drew, so the next start reads ahead.
TEST_F(PictureStore, AStartThatEndsWithoutTakingTheCacheDownStillLeavesItsList) {
  const Start fresh = start("");
  const Start first = start(store(), 160, {}, Ending::Settled);
  ASSERT_TRUE(first.drawn);
  ASSERT_GT(first.rasterised, 0);
  EXPECT_TRUE(first.listBeforeTeardown) << "the list waits for the destructor";
  const Start second = start(store(), 160, {}, Ending::Settled);
  EXPECT_EQ(second.readAhead, first.rasterised);
  EXPECT_EQ(second.rasterised, 0);
  EXPECT_TRUE(second.pixels == fresh.pixels) << "the screen differs";

  // Without settling, a short start writes its list only as the cache goes.
  fs::remove_all(store());
  EXPECT_FALSE(start(store()).listBeforeTeardown);
  EXPECT_TRUE(fs::exists(store() + "/first.parts"));
}

// Settled while the list is still being read ahead and before anything was drawn: the reading
// is waited for and the last start's list stays as it was.
TEST_F(PictureStore, SettlingBeforeAnythingWasDrawnKeepsTheLastList) {
  start(store());
  const std::string list = store() + "/first.parts";
  const auto written = fs::last_write_time(list);
  const auto bytes = fs::file_size(list);
  std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> screen(
      SDL_CreateRGBSurfaceWithFormat(0, kScreen, kScreen, 32, SDL_PIXELFORMAT_ARGB8888), &SDL_FreeSurface);
  ASSERT_NE(screen, nullptr);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(screen.get());
  ASSERT_NE(renderer, nullptr);
  {
    PictureCache pictures(renderer, art.path(), 2, PictureCache::kDefaultBudgetBytes, store());
    pictures.settleBeforeExit();
    pictures.settleBeforeExit();  // twice is harmless
    EXPECT_EQ(pictures.partsRasterised(), 0);
  }
  SDL_DestroyRenderer(renderer);
  EXPECT_EQ(fs::last_write_time(list), written);
  EXPECT_EQ(fs::file_size(list), bytes);
  EXPECT_EQ(start(store()).readAhead, 1) << "the list still names the part";
}

// A frame that wants parts read ahead beside parts that were not: the ones read ahead are used as
// they are, only the others are drawn (or read when asked for), and the screen is the same.
TEST_F(PictureStore, PartsReadAheadAndPartsToDrawInOneFrameShowTheSamePixels) {
  std::ofstream(art.file("other.svg"), std::ios::trunc) << picture("#22aa00");
  struct Drawn {
    std::vector<Uint8> pixels;
    int rasterised = 0, readAhead = 0, hits = 0;
  };
  const auto draw = [&](const std::string& storeDir, bool both) {
    Drawn result;
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> screen(
        SDL_CreateRGBSurfaceWithFormat(0, kScreen, kScreen, 32, SDL_PIXELFORMAT_ARGB8888), &SDL_FreeSurface);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(screen.get());
    {
      PictureCache pictures(renderer, art.path(), 2, PictureCache::kDefaultBudgetBytes, storeDir);
      pictures.want("scene", 160, 80);
      if (both) pictures.want("other", 120, 60);
      pictures.rasteriseWanted();
      SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
      SDL_RenderClear(renderer);
      const SDL_Rect top{0, 0, 160, 80}, bottom{0, 100, 120, 60};
      SDL_RenderCopy(renderer, pictures.texture("scene", 160, 80), nullptr, &top);
      if (both) SDL_RenderCopy(renderer, pictures.texture("other", 120, 60), nullptr, &bottom);
      SDL_RenderPresent(renderer);
      result.rasterised = pictures.partsRasterised();
      result.readAhead = pictures.partsReadAhead();
      result.hits = pictures.partsFromStore();
    }
    SDL_DestroyRenderer(renderer);
    const auto* bytes = static_cast<const Uint8*>(screen->pixels);
    result.pixels.assign(bytes, bytes + static_cast<std::size_t>(screen->pitch) * kScreen);
    return result;
  };
  const Drawn fresh = draw("", true);
  const Drawn sceneOnly = draw(store(), false);  // the list names the scene's parts only
  ASSERT_GT(sceneOnly.rasterised, 0);
  const Drawn mixed = draw(store(), true);
  EXPECT_EQ(mixed.readAhead, sceneOnly.rasterised);
  EXPECT_GT(mixed.rasterised, 0) << "the other picture was drawn";
  EXPECT_TRUE(mixed.pixels == fresh.pixels) << "the screen differs";
  // Its parts were kept too: a start with the other's parts on disk but not in the list reads
  // them when asked for.
  fs::remove(store() + "/first.parts");
  const Drawn kept = draw(store(), true);
  EXPECT_EQ(kept.rasterised, 0);
  EXPECT_EQ(kept.readAhead, 0);
  EXPECT_EQ(kept.hits, sceneOnly.rasterised + mixed.rasterised);
  EXPECT_TRUE(kept.pixels == fresh.pixels) << "the screen differs";
}

}  // namespace
}  // namespace engine
