// Every picture must load through SDL2_image (the loader the game uses) at icon size and at a
// large size, and must draw something; the file must use only what that loader renders.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "content_assets/asset_names.hpp"
#include "items/inventory_page.hpp"

namespace {

class Pictures : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { ASSERT_EQ(SDL_Init(0), 0) << SDL_GetError(); }
  static void TearDownTestSuite() { SDL_Quit(); }
};

struct Raster {
  int width = 0, height = 0;
  bool visible = false;
  std::string error;
};

Raster rasterise(const std::string& name, int box) {
  Raster raster;
  SDL_RWops* stream = SDL_RWFromFile(assets::pictureFile(name).string().c_str(), "rb");
  if (stream == nullptr) {
    raster.error = SDL_GetError();
    return raster;
  }
  SDL_Surface* loaded = IMG_LoadSizedSVG_RW(stream, box, box);
  SDL_RWclose(stream);
  if (loaded == nullptr) {
    raster.error = IMG_GetError();
    return raster;
  }
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  if (rgba == nullptr) {
    raster.error = SDL_GetError();
    return raster;
  }
  raster.width = rgba->w;
  raster.height = rgba->h;
  const auto* bytes = static_cast<const std::uint8_t*>(rgba->pixels);
  for (int y = 0; y < rgba->h && !raster.visible; ++y) {
    for (int x = 0; x < rgba->w; ++x) {
      if (bytes[y * rgba->pitch + x * 4 + 3] != 0) {
        raster.visible = true;
        break;
      }
    }
  }
  SDL_FreeSurface(rgba);
  return raster;
}

TEST_F(Pictures, ArtFolderHasPictures) {
  EXPECT_FALSE(assets::allPictures().empty()) << assets::artDir();
}

TEST_F(Pictures, EveryPictureLoadsAtIconAndLargeSizeAndDrawsSomething) {
  for (const std::string& name : assets::allPictures()) {
    for (int box : {64, 256}) {
      const Raster raster = rasterise(name, box);
      SCOPED_TRACE(name + " at " + std::to_string(box));
      ASSERT_TRUE(raster.error.empty()) << raster.error;
      // The loader fits the picture into the box keeping its aspect: one side fills it.
      EXPECT_TRUE(raster.width <= box + 1 && raster.height <= box + 1);
      EXPECT_TRUE(raster.width >= box - 1 || raster.height >= box - 1);
      EXPECT_TRUE(raster.visible) << "fully transparent";
    }
  }
}

// The most opaque pixel of `name`, rasterised `box` wide, inside the given pixel rectangle.
int mostOpaqueIn(const std::string& name, int box, int left, int top, int right, int bottom) {
  SDL_RWops* stream = SDL_RWFromFile(assets::pictureFile(name).string().c_str(), "rb");
  if (stream == nullptr) return 256;
  SDL_Surface* loaded = IMG_LoadSizedSVG_RW(stream, box, box);
  SDL_RWclose(stream);
  if (loaded == nullptr) return 256;
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  if (rgba == nullptr) return 256;
  int most = 0;
  const auto* bytes = static_cast<const std::uint8_t*>(rgba->pixels);
  for (int y = std::max(top, 0); y < std::min(bottom, rgba->h); ++y)
    for (int x = std::max(left, 0); x < std::min(right, rgba->w); ++x)
      most = std::max(most, static_cast<int>(bytes[y * rgba->pitch + x * 4 + 3]));
  SDL_FreeSurface(rgba);
  return most;
}

TEST_F(Pictures, TheSelectionFrameLeavesTheCountOfItsSlotClear) {
  // The frame drawn over a chosen slot, at the slot's own size: where the count stands (the
  // middle of its box, as wide as the widest count) the frame is fully see-through.
  const int box = static_cast<int>(game::kSlotSize.x);
  const float middle = game::kSlotSize.x / 2;
  const float countMiddleY = game::kSlotSize.y / 2 - game::kCountLift;  // pictures count y down
  const int left = static_cast<int>(middle - game::kWidestCount / 2);
  const int right = static_cast<int>(middle + game::kWidestCount / 2);
  const int top = static_cast<int>(countMiddleY - game::kCountSize.y / 2);
  const int bottom = static_cast<int>(countMiddleY + game::kCountSize.y / 2);
  EXPECT_EQ(mostOpaqueIn("ui/slot_selected", box, left, top, right, bottom), 0);
  // And the ring is there: the band below the count is drawn.
  EXPECT_GT(mostOpaqueIn("ui/slot_selected", box, left, bottom + 2, right, box), 200);
}

TEST_F(Pictures, EveryNameTheGameUsesIsDrawn) {
  for (const std::string& name : assets::requiredPictures()) {
    EXPECT_TRUE(std::filesystem::is_regular_file(assets::pictureFile(name))) << name;
  }
}

// A bounding-box gradient is painted as one flat colour by the loader.
bool hasBoundingBoxGradient(const std::string& text) {
  for (const char* tag : {"<linearGradient", "<radialGradient"}) {
    for (auto at = text.find(tag); at != std::string::npos; at = text.find(tag, at + 1)) {
      const std::string head = text.substr(at, text.find('>', at) - at);
      if (head.find("userSpaceOnUse") == std::string::npos) return true;
    }
  }
  return false;
}

TEST_F(Pictures, FilesUseOnlyWhatTheLoaderRenders) {
  // No text, fonts, filters, CSS, clipping or embedded images: the loader draws none of them.
  const std::vector<std::pair<std::vector<std::string>, const char*>> forbidden = {
      {{"<text", "<tspan", "font-family", "font-size"}, "text"},
      {{"style=", "<style"}, "CSS"},
      {{"<filter", "filter="}, "a filter"},
      {{"<clipPath", "clip-path", "<mask"}, "clipping or a mask"},
      {{"<image", "href="}, "an external or embedded image"},
  };
  for (const std::string& name : assets::allPictures()) {
    const std::string text = assets::readText(assets::pictureFile(name));
    EXPECT_NE(text.find("viewBox="), std::string::npos) << name << ": no viewBox";
    for (const auto& [needles, what] : forbidden) {
      for (const std::string& needle : needles) {
        EXPECT_EQ(text.find(needle), std::string::npos) << name << ": uses " << what;
      }
    }
    EXPECT_FALSE(hasBoundingBoxGradient(text)) << name << ": uses a bounding-box gradient";
  }
}

}  // namespace
