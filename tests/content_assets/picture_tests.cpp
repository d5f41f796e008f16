// Every picture must load through SDL2_image (the loader the game uses) at icon size and at a
// large size, and must draw something; the file must use only what that loader renders.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <regex>
#include <string>
#include <vector>

#include "content_assets/asset_names.hpp"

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

TEST_F(Pictures, EveryNameTheGameUsesIsDrawn) {
  for (const std::string& name : assets::requiredPictures()) {
    EXPECT_TRUE(std::filesystem::is_regular_file(assets::pictureFile(name))) << name;
  }
}

TEST_F(Pictures, FilesUseOnlyWhatTheLoaderRenders) {
  // No text, fonts, filters, CSS, clipping or external references; gradients only in user
  // space units (the loader paints bounding-box gradients as one flat colour).
  const std::vector<std::pair<std::regex, const char*>> forbidden = {
      {std::regex("<text|<tspan|font-family|font-size"), "text"},
      {std::regex("style\\s*="), "CSS style attribute"},
      {std::regex("<style"), "style sheet"},
      {std::regex("<filter|filter\\s*="), "filter"},
      {std::regex("<clipPath|clip-path|<mask"), "clipping or mask"},
      {std::regex("<image|href\\s*=\\s*\"(http|file|data)"), "external or embedded image"},
      {std::regex("<(linear|radial)Gradient(?![^>]*userSpaceOnUse)"), "bounding-box gradient"},
  };
  for (const std::string& name : assets::allPictures()) {
    const std::string text = assets::readText(assets::pictureFile(name));
    EXPECT_NE(text.find("viewBox="), std::string::npos) << name << ": no viewBox";
    for (const auto& [pattern, what] : forbidden) {
      EXPECT_FALSE(std::regex_search(text, pattern)) << name << ": uses " << what;
    }
  }
}

}  // namespace
