// The SDL backend drawing real pixels on the offscreen video driver; every check reads a
// screenshot back, so saving screenshots is covered along the way.
#include "engine/sdl/sdl_backend.hpp"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>

#include "app_test_folder.hpp"
#include "engine/core/log.hpp"
#include "engine/sdl/picture_cache.hpp"
#include "engine/sdl/text_cache.hpp"
#include "grid_picture.hpp"

namespace engine {
namespace {

constexpr Color kClear{0.2f, 0.4f, 0.6f, 1};

struct Rgb {
  int r = 0, g = 0, b = 0;
};

Rgb toRgb(Color c) {
  return {static_cast<int>(c.r * 255 + 0.5f), static_cast<int>(c.g * 255 + 0.5f), static_cast<int>(c.b * 255 + 0.5f)};
}

class Shot {
 public:
  explicit Shot(const std::string& path) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (loaded == nullptr) return;
    surface_ = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
  }
  ~Shot() {
    if (surface_ != nullptr) SDL_FreeSurface(surface_);
  }
  Shot(const Shot&) = delete;
  Shot& operator=(const Shot&) = delete;
  bool ok() const { return surface_ != nullptr; }
  int width() const { return surface_->w; }
  int height() const { return surface_->h; }
  Rgb at(int x, int y) const {
    const auto* row = static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch;
    const Uint8* p = row + x * 4;
    return {p[0], p[1], p[2]};
  }
  bool isDark(int x, int y) const {
    const Rgb c = at(x, y);
    return c.r + c.g + c.b < 200;
  }

 private:
  SDL_Surface* surface_ = nullptr;
};

testing::AssertionResult near(Rgb actual, Rgb expected, int slack = 4) {
  if (std::abs(actual.r - expected.r) <= slack && std::abs(actual.g - expected.g) <= slack &&
      std::abs(actual.b - expected.b) <= slack) {
    return testing::AssertionSuccess();
  }
  return testing::AssertionFailure() << "got (" << actual.r << "," << actual.g << "," << actual.b << ") expected ("
                                     << expected.r << "," << expected.g << "," << expected.b << ")";
}

class SdlBackendTest : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
  }

  void SetUp() override {
    // Two-coloured square: left half red, right half blue.
    writeArt("halves", R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100" viewBox="0 0 100 100">)"
                       R"(<rect x="0" y="0" width="50" height="100" fill="#ff0000"/>)"
                       R"(<rect x="50" y="0" width="50" height="100" fill="#0000ff"/></svg>)");
    writeArt("white", R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10" viewBox="0 0 10 10">)"
                      R"(<rect x="0" y="0" width="10" height="10" fill="#ffffff"/></svg>)");
  }

  void writeArt(const std::string& name, const std::string& svg) { std::ofstream(folder.file(name + ".svg")) << svg; }

  SdlBackend& open(int width = 1280, int height = 720, size_t textCapacity = 512, bool ownTexture = false,
                   bool pictureWindows = true, const std::string& pictureStore = {}) {
    SdlBackendOptions options;
    options.frameInOwnTexture = ownTexture;
    options.pictureWindows = pictureWindows;
    options.pictureStoreDir = pictureStore;
    options.width = width;
    options.height = height;
    options.vsync = false;
    options.artDir = folder.path();
    options.soundDir = folder.path();
    options.textCacheCapacity = textCapacity;
    backend = std::make_unique<SdlBackend>(options);
    return *backend;
  }

  DrawList frame() {
    DrawList list;
    list.camera.clear = kClear;
    return list;
  }

  std::unique_ptr<Shot> draw(const DrawList& list) {
    backend->present(list);
    const std::string path = folder.file("shot.png");
    EXPECT_TRUE(backend->saveScreenshot(path));
    auto shot = std::make_unique<Shot>(path);
    EXPECT_TRUE(shot->ok());
    return shot;
  }

  static SpriteDraw sprite(std::string_view picture, RectF rect, Color tint = {}) {
    SpriteDraw s;
    s.picture = picture;
    s.rect = rect;
    s.tint = tint;
    return s;
  }

  static UiDraw ui(UiDraw::Kind kind, RectF rect, Color color) {
    UiDraw u;
    u.kind = kind;
    u.rect = rect;
    u.color = color;
    return u;
  }

  TestFolder folder{"sdl"};
  std::unique_ptr<SdlBackend> backend;
};

TEST_F(SdlBackendTest, RedBarsOutsideTheSixteenByNineView) {
  struct Case {
    const char* name;
    int width, height;
    std::vector<std::pair<int, int>> red, inside;
  };
  const Case cases[] = {
      {"16:9", 1280, 720, {}, {{0, 0}, {1279, 719}, {640, 360}}},
      {"4:3", 1024, 768, {{512, 10}, {512, 95}, {0, 767}, {512, 672}}, {{512, 96}, {512, 384}, {0, 671}}},
      {"19.5:9", 1170, 540, {{5, 270}, {104, 270}, {1166, 10}}, {{105, 270}, {585, 0}, {1064, 539}}},
  };
  for (const Case& c : cases) {
    open(c.width, c.height);
    ASSERT_EQ(backend->screenWidth(), c.width) << c.name;
    ASSERT_EQ(backend->screenHeight(), c.height) << c.name;
    const auto shot = draw(frame());
    ASSERT_EQ(shot->width(), c.width);
    for (auto [x, y] : c.red) EXPECT_TRUE(near(shot->at(x, y), {255, 0, 0})) << c.name << " at " << x << "," << y;
    for (auto [x, y] : c.inside) EXPECT_TRUE(near(shot->at(x, y), toRgb(kClear))) << c.name << " at " << x << "," << y;
  }
}

TEST_F(SdlBackendTest, SpritesLandWhereTheCameraSeesThemInOrder) {
  open();
  DrawList list = frame();
  list.camera.x = 1;  // the camera looks at x = 1, so a sprite at x = 1 sits in the middle
  list.sprites.push_back(sprite("", {1, 0, 1, 1}, {0, 0, 1, 1}));      // 72 px square at (640, 360)
  list.sprites.push_back(sprite("", {1.5f, 0.5f, 1, 1}, {0, 1, 0, 1}));  // later: drawn on top
  const auto shot = draw(list);
  EXPECT_TRUE(near(shot->at(620, 380), {0, 0, 255}));
  EXPECT_TRUE(near(shot->at(660, 340), {0, 255, 0}));   // the overlap shows the later sprite
  EXPECT_TRUE(near(shot->at(700, 310), {0, 255, 0}));   // up in the world is up on the screen
  EXPECT_TRUE(near(shot->at(600, 360), toRgb(kClear)));  // the first square ends at 604
  EXPECT_TRUE(near(shot->at(610, 360), {0, 0, 255}));
}

TEST_F(SdlBackendTest, RotationTurnsCounterClockwise) {
  open();
  DrawList list = frame();
  SpriteDraw bar = sprite("", {0, 0, 4, 0.4f}, {1, 1, 1, 1});  // a flat bar 288 x 29 px
  bar.rotationDegrees = 45;
  list.sprites.push_back(bar);
  const auto shot = draw(list);
  // Counter-clockwise by 45°: the right end rises, the left end sinks.
  EXPECT_TRUE(near(shot->at(640 + 80, 360 - 80), {255, 255, 255}));
  EXPECT_TRUE(near(shot->at(640 - 80, 360 + 80), {255, 255, 255}));
  EXPECT_TRUE(near(shot->at(640 + 80, 360 + 80), toRgb(kClear)));
  EXPECT_TRUE(near(shot->at(640 + 120, 360), toRgb(kClear)));
}

TEST_F(SdlBackendTest, PicturesAreTintedAndFlipped) {
  open();
  DrawList list = frame();
  list.sprites.push_back(sprite("halves", {-3, 0, 2, 2}));
  SpriteDraw flipped = sprite("halves", {3, 0, 2, 2});
  flipped.flipX = true;
  list.sprites.push_back(flipped);
  list.sprites.push_back(sprite("white", {0, 3, 1, 1}, {1, 0.5f, 0, 1}));
  SpriteDraw faded = sprite("white", {0, -3, 1, 1}, {1, 1, 1, 0.5f});
  list.sprites.push_back(faded);
  const auto shot = draw(list);
  const int left = 640 - 216, right = 640 + 216;
  EXPECT_TRUE(near(shot->at(left - 36, 360), {255, 0, 0}));
  EXPECT_TRUE(near(shot->at(left + 36, 360), {0, 0, 255}));
  EXPECT_TRUE(near(shot->at(right - 36, 360), {0, 0, 255}));  // mirrored
  EXPECT_TRUE(near(shot->at(right + 36, 360), {255, 0, 0}));
  EXPECT_TRUE(near(shot->at(640, 360 - 216), {255, 128, 0}));
  // Half opacity over the clear colour.
  const Rgb clear = toRgb(kClear);
  EXPECT_TRUE(near(shot->at(640, 360 + 216), {(255 + clear.r) / 2, (255 + clear.g) / 2, (255 + clear.b) / 2}));
}

TEST_F(SdlBackendTest, PicturesRasteriseAgainOnlyWhenMorePixelsAreNeeded) {
  open();
  struct Step {
    float worldSize;  // 72 px per unit
    int rasterisations;
  };
  // 21.6 px takes the 23 px step, 28.8 the 32 one, 216 px its own step, 432 a bigger one.
  const Step steps[] = {{0.3f, 1}, {0.1f, 1}, {0.4f, 2}, {3, 3}, {1, 3}, {3, 3}, {6, 4}};
  for (const Step& step : steps) {
    DrawList list = frame();
    list.sprites.push_back(sprite("halves", {0, 0, step.worldSize, step.worldSize}));
    backend->present(list);
    EXPECT_EQ(backend->pictures().rasterisations(), step.rasterisations) << step.worldSize;
  }
  // A zoomed-in picture is still sharp: its halves meet in a clean edge.
  DrawList list = frame();
  list.sprites.push_back(sprite("halves", {0, 0, 6, 6}));
  const auto shot = draw(list);
  EXPECT_TRUE(near(shot->at(636, 360), {255, 0, 0}, 12));
  EXPECT_TRUE(near(shot->at(644, 360), {0, 0, 255}, 12));
}

TEST_F(SdlBackendTest, APictureBiggerThanTheViewIsRasterisedWhereItShows) {
  open();
  // 40 units = 2880 px square, centred: only its middle shows, red left of the centre, blue right.
  DrawList centred = frame();
  centred.sprites.push_back(sprite("halves", {0, 0, 40, 40}));
  auto shot = draw(centred);
  EXPECT_TRUE(near(shot->at(600, 360), {255, 0, 0}));
  EXPECT_TRUE(near(shot->at(680, 360), {0, 0, 255}));
  EXPECT_TRUE(near(shot->at(2, 2), {255, 0, 0}));
  EXPECT_TRUE(near(shot->at(1277, 717), {0, 0, 255}));
  const std::int64_t whole = 2880LL * 2880;
  const std::int64_t shown = backend->pictures().pixelsRasterised();
  EXPECT_LT(shown, whole / 4);
  EXPECT_GE(shown, 1280LL * 720);
  // Moved so its right edge shows (at 2 units, 784 px): the new part is filled in, in the same
  // texture.
  DrawList moved = frame();
  moved.sprites.push_back(sprite("halves", {-18, 0, 40, 40}));
  shot = draw(moved);
  EXPECT_TRUE(near(shot->at(770, 100), {0, 0, 255}));
  EXPECT_TRUE(near(shot->at(770, 620), {0, 0, 255}));
  EXPECT_TRUE(near(shot->at(800, 360), toRgb(kClear)));
  EXPECT_GT(backend->pictures().pixelsRasterised(), shown);
  EXPECT_EQ(backend->pictures().rasterisations(), 1);
  // Drawn again as it was: nothing more to rasterise.
  const std::int64_t filled = backend->pictures().pixelsRasterised();
  backend->present(centred);
  backend->present(moved);
  EXPECT_EQ(backend->pictures().pixelsRasterised(), filled);
}

// A picture drawn much bigger than the view is held as a window of its raster around what shows;
// as the camera pans across all of it (mirrored on some rows, with a picture on top, inside the
// bars of a screen that is not 16:9, through the frame's own texture) the screen shows what it
// shows with the whole raster held, and nothing is rasterised twice: what a smaller window held
// is read back from the store.
TEST_F(SdlBackendTest, APictureMuchBiggerThanTheViewShowsTheSameFromAWindowOfIt) {
  writeArt("grid", gridPicture());
  struct Step {
    float x, y;
    bool mirrored;
  };
  std::vector<Step> steps;
  for (int row = 0; row < 4; ++row) {
    for (int column = 0; column < 5; ++column) {
      const float x = -11.0f + 5.5f * static_cast<float>(row % 2 == 0 ? column : 4 - column);
      steps.push_back({x, -15.0f + 10.0f * static_cast<float>(row), row != 1});
    }
  }
  steps.push_back({-10.5f, 15.5f, false});  // a small step back: within the window
  const auto frameAt = [&](const Step& step) {
    DrawList list = frame();
    list.camera.x = step.x;
    list.camera.y = step.y;
    SpriteDraw grid = sprite("grid", {0, 0, 40, 40});  // 2880 px square
    grid.flipX = step.mirrored;
    list.sprites.push_back(grid);
    list.sprites.push_back(sprite("halves", {step.x + 2, step.y, 3, 3}, {1, 1, 1, 0.8f}));
    return list;
  };
  const auto ownBytes = [&] { return backend->pictures().textureBytes() - backend->pictures().atlas()->pageBytes(); };
  std::vector<std::unique_ptr<Shot>> windowedShots;
  TestFolder windowedStore{"sdl-window-store"}, wholeStore{"sdl-whole-store"};
  open(1280, 800, 512, true, true, windowedStore.path());
  std::size_t firstWindowBytes = 0;
  for (const Step& step : steps) {
    windowedShots.push_back(draw(frameAt(step)));
    if (firstWindowBytes == 0) firstWindowBytes = ownBytes();
  }
  const int windowedParts = backend->pictures().partsRasterised();
  const int windowedReadBack = backend->pictures().partsFromStore();
  const int growths = backend->pictures().windowGrowths();
  open(1280, 800, 512, true, false, wholeStore.path());
  for (std::size_t i = 0; i < steps.size(); ++i) {
    const auto whole = draw(frameAt(steps[i]));
    if (i == 0) {
      // The tiles that show and their margins, against the whole 2897 texels square.
      EXPECT_LT(firstWindowBytes, ownBytes() / 3);
      EXPECT_GE(firstWindowBytes, std::size_t{1280} * 720 * 4);
    }
    int differing = 0, beyondTwo = 0;
    for (int y = 0; y < 800; ++y) {
      for (int x = 0; x < 1280; ++x) {
        const Rgb a = windowedShots[i]->at(x, y), b = whole->at(x, y);
        const int most = std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
        differing += most > 0 ? 1 : 0;
        beyondTwo += most > 2 ? 1 : 0;
      }
    }
    // The window's quad is cut where the window ends, off screen, so texture coordinates are
    // interpolated from other corners: a level here and there.
    EXPECT_EQ(beyondTwo, 0) << "step " << i << ": " << differing << " pixels differ";
    EXPECT_LT(differing, 1280 * 8) << "step " << i;
    EXPECT_TRUE(near(windowedShots[i]->at(640, 10), {255, 0, 0})) << "the bars stay outside the view";
  }
  EXPECT_GE(growths, 4);
  EXPECT_EQ(windowedParts, backend->pictures().partsRasterised()) << "nothing was rasterised twice";
  EXPECT_GT(windowedReadBack, 0) << "what a smaller window held was read back";
}

TEST_F(SdlBackendTest, AFrameOfASceneThatJustArrivedLeavesTheLastFrameOnScreen) {
  open();
  DrawList shown = frame();
  shown.sprites.push_back(sprite("white", {0, 0, 4, 4}, {0, 0, 1, 1}));
  ASSERT_TRUE(near(draw(shown)->at(640, 360), {0, 0, 255}));
  const int made = backend->pictures().rasterisations();

  DrawList arriving = frame();
  arriving.sceneJustArrived = true;
  arriving.sprites.push_back(sprite("halves", {0, 0, 4, 4}));
  const auto kept = draw(arriving);
  EXPECT_TRUE(near(kept->at(640, 360), {0, 0, 255})) << "the last frame stays on screen";
  EXPECT_EQ(backend->pictures().rasterisations(), made) << "nothing of the arriving scene was rasterised";

  arriving.sceneJustArrived = false;
  const auto next = draw(arriving);
  EXPECT_TRUE(near(next->at(600, 360), {255, 0, 0}));
  EXPECT_TRUE(near(next->at(680, 360), {0, 0, 255}));
}

TEST_F(SdlBackendTest, AMissingPictureIsAPlainRectangleReportedOnce) {
  open();
  clearLog();
  for (int i = 0; i < 3; ++i) {
    DrawList list = frame();
    list.sprites.push_back(sprite("nowhere/nothing", {0, 0, 1, 1}, {1, 1, 0, 1}));
    list.sprites.push_back(sprite("../escape", {2, 0, 1, 1}, {1, 0, 1, 1}));
    const auto shot = draw(list);
    EXPECT_TRUE(near(shot->at(640, 360), {255, 255, 0}));
    EXPECT_TRUE(near(shot->at(640 + 144, 360), {255, 0, 255}));
  }
  int reports = 0;
  for (const LogLine& line : logLines()) reports += line.text.find("nothing") != std::string::npos ? 1 : 0;
  EXPECT_EQ(reports, 1);
}

TEST_F(SdlBackendTest, PicturesComeBackAfterTheRendererLostItsTextures) {
  open();
  // A bitmap picture next to the SVG ones.
  SDL_Surface* green = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_FillRect(green, nullptr, SDL_MapRGBA(green->format, 0, 255, 0, 255));
  ASSERT_EQ(IMG_SavePNG(green, folder.file("green.png").c_str()), 0);
  SDL_FreeSurface(green);
  DrawList list = frame();
  list.sprites.push_back(sprite("green", {-2, 0, 1, 1}));
  list.sprites.push_back(sprite("halves", {2, 0, 2, 2}));
  list.ui.push_back(ui(UiDraw::Kind::Text, {0, 400, 1000, 200}, {0, 0, 0, 1}));
  list.ui.back().text = "오리";
  backend->present(list);
  const int rasterised = backend->pictures().rasterisations();
  const int rendered = backend->texts().renders();
  // What a phone does on its way back from the background.
  SDL_Event reset{};
  reset.type = SDL_RENDER_TARGETS_RESET;
  SDL_PushEvent(&reset);
  std::vector<InputEvent> events;
  backend->pollEvents(events);
  const auto shot = draw(list);
  EXPECT_TRUE(near(shot->at(640 - 144, 360), {0, 255, 0}));
  EXPECT_TRUE(near(shot->at(640 + 144 - 36, 360), {255, 0, 0}));
  EXPECT_EQ(backend->pictures().rasterisations(), rasterised + 1);
  EXPECT_EQ(backend->texts().renders(), rendered + 1);
}

TEST_F(SdlBackendTest, CanvasPanelsGaugesAndClipping) {
  open();  // 1280 x 720: half a pixel per canvas unit
  DrawList list = frame();
  list.ui.push_back(ui(UiDraw::Kind::Panel, {-800, 400, 400, 200}, {0, 1, 0, 1}));
  UiDraw gauge = ui(UiDraw::Kind::Image, {0, 0, 400, 100}, {1, 1, 0, 1});
  gauge.fill = 0.25f;
  list.ui.push_back(gauge);
  UiDraw pictureGauge = ui(UiDraw::Kind::Image, {0, -300, 400, 400}, {1, 1, 1, 1});
  pictureGauge.picture = "halves";
  pictureGauge.fill = 0.5f;
  list.ui.push_back(pictureGauge);
  UiDraw clipped = ui(UiDraw::Kind::Panel, {800, 0, 600, 600}, {1, 0, 1, 1});
  clipped.clipped = true;
  clipped.clip = {700, 0, 200, 800};
  list.ui.push_back(clipped);
  list.ui.push_back(ui(UiDraw::Kind::Panel, {800, -500, 100, 100}, {1, 1, 1, 1}));  // after: unclipped again
  const auto shot = draw(list);
  EXPECT_TRUE(near(shot->at(640 - 400, 360 - 200), {0, 255, 0}));       // panel centre
  EXPECT_TRUE(near(shot->at(640 - 400 + 90, 360 - 200), {0, 255, 0}));
  EXPECT_TRUE(near(shot->at(640 - 400 + 110, 360 - 200), toRgb(kClear)));
  EXPECT_TRUE(near(shot->at(640 - 90, 360), {255, 255, 0}));            // the first quarter of the gauge
  EXPECT_TRUE(near(shot->at(640 - 40, 360), toRgb(kClear)));
  EXPECT_TRUE(near(shot->at(640 - 50, 360 + 150), {255, 0, 0}));        // the left half of the picture
  EXPECT_TRUE(near(shot->at(640 + 50, 360 + 150), toRgb(kClear)));      // the blue half is not shown
  EXPECT_TRUE(near(shot->at(990, 360), {255, 0, 255}));                 // inside the clip
  EXPECT_TRUE(near(shot->at(900, 360), toRgb(kClear)));                 // panel, but outside the clip
  EXPECT_TRUE(near(shot->at(1100, 360), toRgb(kClear)));
  EXPECT_TRUE(near(shot->at(640 + 400, 360 + 250), {255, 255, 255}));
}

TEST_F(SdlBackendTest, NeighbouringDrawsFromOneTextureGoOutTogetherInTheirOrder) {
  writeArt("big", R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10" viewBox="0 0 10 10">)"
                  R"(<rect x="0" y="0" width="10" height="10" fill="#00ff00"/></svg>)");
  open();
  struct Case {
    const char* name;
    std::vector<SpriteDraw> sprites;
    std::vector<UiDraw> ui;
    int draws, quads;
  };
  UiDraw label = ui(UiDraw::Kind::Text, {0, 600, 1000, 100}, {0, 0, 0, 1});
  label.text = "오리";
  UiDraw image = ui(UiDraw::Kind::Image, {-600, 0, 200, 200}, {1, 1, 1, 1});
  image.picture = "white";
  UiDraw clippedImage = image;
  clippedImage.clipped = true;
  clippedImage.clip = {-600, 0, 100, 100};
  UiDraw otherClip = clippedImage;
  otherClip.clip = {-600, 0, 50, 50};
  SpriteDraw turned = sprite("halves", {2, 2, 1, 1}, {1, 0.5f, 0.5f, 0.7f});
  turned.rotationDegrees = 30;
  turned.flipX = true;
  const Case cases[] = {
      {"small pictures of the field, tinted, turned, mirrored",
       {sprite("halves", {-2, 0, 1, 1}), sprite("white", {0, 0, 1, 1}), turned, sprite("halves", {0, 1, 2, 2})},
       {},
       1, 4},
      // Plain shapes are drawn with white texels of the page, texts sit on it too.
      {"a plain box between pictures", {sprite("halves", {-2, 0, 1, 1}), sprite("", {0, 0, 1, 1}), sprite("white", {1, 0, 1, 1})}, {}, 1, 2},
      {"field then canvas images share the page", {sprite("halves", {-2, 0, 1, 1})}, {image, image}, 1, 3},
      {"a text between images", {}, {image, label, image}, 1, 3},
      {"a panel between images", {}, {image, ui(UiDraw::Kind::Panel, {0, 0, 300, 300}, {0, 1, 0, 1}), image}, 1, 2},
      {"a picture too big for the page between small ones",
       {sprite("white", {-2, 0, 1, 1}), sprite("big", {0, 0, 6, 6}), sprite("white", {2, 0, 1, 1})}, {}, 3, 3},
      {"clip changes", {}, {image, clippedImage, clippedImage, otherClip, image}, 4, 5},
  };
  for (const Case& c : cases) {
    DrawList list = frame();
    list.sprites = c.sprites;
    list.ui = c.ui;
    backend->present(list);
    EXPECT_EQ(backend->lastFrameStats().draws, c.draws) << c.name;
    EXPECT_EQ(backend->lastFrameStats().quads, c.quads) << c.name;
  }
  // Within one call the later picture still covers the earlier one.
  DrawList list = frame();
  list.sprites.push_back(sprite("halves", {0, 0, 2, 2}));
  list.sprites.push_back(sprite("white", {0.5f, 0, 1, 1}, {0, 1, 0, 1}));
  list.sprites.push_back(sprite("halves", {1, 0, 0.5f, 0.5f}));
  const auto shot = draw(list);
  EXPECT_EQ(backend->lastFrameStats().draws, 1);
  EXPECT_TRUE(near(shot->at(640 - 36, 360), {255, 0, 0}));
  EXPECT_TRUE(near(shot->at(640 + 20, 360), {0, 255, 0}));       // the white square tinted green, on top
  EXPECT_TRUE(near(shot->at(640 + 72 - 9, 360), {255, 0, 0}));   // the small one on top of that
  EXPECT_TRUE(near(shot->at(640 + 72 + 9, 360), {0, 0, 255}));
  EXPECT_TRUE(near(shot->at(640 + 60, 360 + 60), {0, 0, 255})); // the big one where nothing covers it
}

// The offscreen driver keeps the frame in the window's buffer, so frames are drawn straight
// there; a real window's frame goes through a texture of our own. Both show the same picture
// (edges on a pixel's centre included), give or take a level or two of a channel where the
// driver interpolates a little differently.
TEST_F(SdlBackendTest, AFrameDrawnStraightShowsWhatAFrameDrawnThroughATextureShows) {
  auto busyFrame = [&] {
    DrawList list = frame();
    list.camera.x = 0.25f;
    for (int i = 0; i < 12; ++i) {
      SpriteDraw s = sprite(i % 2 == 0 ? "halves" : "white", {-7.0f + 1.2f * static_cast<float>(i), 0.5f * static_cast<float>(i % 5) - 1, 1.1f, 0.9f},
                            {1, 1 - 0.05f * static_cast<float>(i), 0.6f, 1 - 0.04f * static_cast<float>(i)});
      s.rotationDegrees = i % 3 == 0 ? 17.0f * static_cast<float>(i) : 0.0f;
      s.flipX = i % 4 == 1;
      list.sprites.push_back(s);
    }
    list.sprites.push_back(sprite("halves", {3, -3, 14, 14}, {1, 1, 1, 0.5f}));  // bigger than the view
    // Panels whose edges fall on pixel centres (half a pixel per canvas unit at 1280 x 720).
    list.ui.push_back(ui(UiDraw::Kind::Panel, {-600, 300, 402, 202}, {0, 0.6f, 0.2f, 0.8f}));
    list.ui.push_back(ui(UiDraw::Kind::Image, {404, -202, 302, 98}, {0.2f, 0.3f, 0.9f, 0.7f}));
    UiDraw gauge = ui(UiDraw::Kind::Image, {0, -500, 602, 62}, {1, 1, 1, 1});
    gauge.picture = "halves";
    gauge.fill = 0.37f;
    list.ui.push_back(gauge);
    UiDraw label = ui(UiDraw::Kind::Text, {0, 500, 2000, 151}, {0.1f, 0.1f, 0.1f, 0.9f});
    label.text = "오리섬에 오신 것을 환영해요!";
    label.fontSize = 73;
    list.ui.push_back(label);
    UiDraw clipped = ui(UiDraw::Kind::Panel, {800, 0, 600, 600}, {1, 0, 1, 0.6f});
    clipped.clipped = true;
    clipped.clip = {701, 1, 201, 801};
    list.ui.push_back(clipped);
    UiDraw cover = ui(UiDraw::Kind::Cover, {}, {0, 0, 0, 0.5f});
    cover.hole = {-101, -51, 401, 301};
    cover.holeRound = true;
    list.ui.push_back(cover);
    return list;
  };
  open();
  const auto straight = draw(busyFrame());
  open(1280, 720, 512, true);
  const auto throughTexture = draw(busyFrame());
  int differing = 0, beyondTwo = 0;
  for (int y = 0; y < 720; ++y) {
    for (int x = 0; x < 1280; ++x) {
      const Rgb a = straight->at(x, y), b = throughTexture->at(x, y);
      const int most = std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
      differing += most > 0 ? 1 : 0;
      beyondTwo += most > 2 ? 1 : 0;
    }
  }
  // Measured: 350 pixels differ, 9 of them (on turned or rounded edges) by more than two
  // levels; without the nudge the panels' edge rows alone differ in 872 pixels by far more.
  EXPECT_LE(beyondTwo, 20) << differing << " pixels differ";
  EXPECT_LT(differing, 2000);
}

TEST_F(SdlBackendTest, SmallPicturesShareAnAtlasPageBigOnesHaveTheirOwn) {
  open();
  DrawList list = frame();
  list.sprites.push_back(sprite("halves", {-3, 0, 1, 1}));   // 72 px
  list.sprites.push_back(sprite("white", {-1, 0, 2, 2}));    // 144 px
  list.sprites.push_back(sprite("halves", {3, 0, 6, 6}));    // 432 px: too big for the atlas
  backend->present(list);
  const TextureAtlas* atlas = backend->pictures().atlas();
  ASSERT_NE(atlas, nullptr);
  EXPECT_EQ(atlas->entries(), 2) << "halves moved off the atlas when it grew; white and the plain shapes' texels stay";
  EXPECT_EQ(atlas->pages(), 1);
  // Both halves sprites draw from its own 512 px texture, the white one between them from the page.
  EXPECT_EQ(backend->lastFrameStats().draws, 3);
  EXPECT_EQ(backend->pictures().textureBytes(), atlas->pageBytes() + 512u * 512u * 4u);
}

TEST_F(SdlBackendTest, SpotlightCoverLeavesItsHoleClear) {
  open();
  struct Case {
    bool round;
    std::vector<std::pair<int, int>> clear, covered;
  };
  // Hole: 400 x 400 canvas units = 200 x 200 px around the centre.
  const Case cases[] = {
      {false, {{640, 360}, {735, 265}, {545, 455}}, {{640, 250}, {530, 360}, {10, 10}}},
      {true, {{640, 360}, {730, 360}, {640, 270}}, {{735, 265}, {545, 455}, {640, 250}, {10, 10}}},
  };
  for (const Case& c : cases) {
    DrawList list = frame();
    UiDraw cover = ui(UiDraw::Kind::Cover, {}, {0, 0, 0, 1});
    cover.hole = {0, 0, 400, 400};
    cover.holeRound = c.round;
    list.ui.push_back(cover);
    const auto shot = draw(list);
    for (auto [x, y] : c.clear) EXPECT_TRUE(near(shot->at(x, y), toRgb(kClear))) << c.round << " " << x << "," << y;
    for (auto [x, y] : c.covered) EXPECT_TRUE(near(shot->at(x, y), {0, 0, 0})) << c.round << " " << x << "," << y;
  }
}

int darkPixels(const Shot& shot, int left, int top, int right, int bottom) {
  int count = 0;
  for (int y = top; y < bottom; ++y)
    for (int x = left; x < right; ++x) count += shot.isDark(x, y) ? 1 : 0;
  return count;
}

TEST_F(SdlBackendTest, KoreanTextIsDrawnInItsBoxByAlignment) {
  open();
  auto textFrame = [&](std::string_view text, TextAlign align) {
    DrawList list = frame();
    list.camera.clear = {1, 1, 1, 1};
    UiDraw label = ui(UiDraw::Kind::Text, {0, 0, 2000, 200}, {0, 0, 0, 1});  // 1000 x 100 px box
    label.text = text;
    label.fontSize = 120;
    label.align = align;
    list.ui.push_back(label);
    return draw(list);
  };
  const auto left = textFrame("오리섬", TextAlign::Left);
  EXPECT_GT(darkPixels(*left, 140, 310, 340, 410), 200);
  EXPECT_EQ(darkPixels(*left, 940, 310, 1140, 410), 0);
  EXPECT_EQ(darkPixels(*left, 0, 0, 1280, 300), 0);  // nothing above the box
  const auto right = textFrame("오리섬", TextAlign::Right);
  EXPECT_EQ(darkPixels(*right, 140, 310, 340, 410), 0);
  EXPECT_GT(darkPixels(*right, 940, 310, 1140, 410), 200);
  // Real Hangul glyphs, not one missing-glyph box repeated: two syllables look different.
  const auto first = textFrame("오", TextAlign::Center);
  const auto second = textFrame("리", TextAlign::Center);
  int differing = 0;
  for (int y = 300; y < 420; ++y)
    for (int x = 580; x < 700; ++x) differing += first->isDark(x, y) != second->isDark(x, y) ? 1 : 0;
  EXPECT_GT(differing, 100);
}

TEST_F(SdlBackendTest, RenderedTextsAreCachedWithinABound) {
  open(1280, 720, 3);
  auto drawTexts = [&](std::initializer_list<std::string_view> texts) {
    DrawList list = frame();
    for (std::string_view text : texts) {
      UiDraw label = ui(UiDraw::Kind::Text, {0, 0, 1000, 100}, {0, 0, 0, 1});
      label.text = text;
      list.ui.push_back(label);
    }
    backend->present(list);
  };
  drawTexts({"하나", "둘"});
  drawTexts({"하나", "둘"});
  EXPECT_EQ(backend->texts().renders(), 2);  // the second frame reused both
  drawTexts({"셋", "넷", "다섯"});
  EXPECT_LE(backend->texts().size(), 3u);
  const int before = backend->texts().renders();
  drawTexts({"다섯"});  // the newest stayed
  EXPECT_EQ(backend->texts().renders(), before);
  drawTexts({"하나"});  // the oldest went
  EXPECT_EQ(backend->texts().renders(), before + 1);
  // Another colour or size is another texture.
  DrawList list = frame();
  UiDraw red = ui(UiDraw::Kind::Text, {0, 0, 1000, 100}, {1, 0, 0, 1});
  red.text = "하나";
  list.ui.push_back(red);
  backend->present(list);
  EXPECT_EQ(backend->texts().renders(), before + 2);
}

TEST_F(SdlBackendTest, TextsSitOnTheAtlasAndAnEvictedOneGivesItsPlaceBack) {
  open(1280, 720, 2);
  auto drawText = [&](std::string_view text, float fontSize = 40) {
    DrawList list = frame();
    list.camera.clear = {1, 1, 1, 1};
    UiDraw label = ui(UiDraw::Kind::Text, {0, 0, 2400, 300}, {0, 0, 0, 1});
    label.text = text;
    label.fontSize = fontSize;
    list.ui.push_back(label);
    return draw(list);
  };
  const TextureAtlas& atlas = *backend->pictures().atlas();
  drawText("하나");
  const int withOne = atlas.entries();
  drawText("둘");
  EXPECT_EQ(atlas.entries(), withOne + 1);
  drawText("셋");  // the cache holds two: the oldest goes, and its place on the page with it
  EXPECT_EQ(backend->texts().size(), 2u);
  EXPECT_EQ(atlas.entries(), withOne + 1);
  // A line wider than a page has a texture of its own, and still shows.
  const auto wide = drawText("오리섬 오리섬 오리섬 오리섬 오리섬 오리섬", 200);
  EXPECT_EQ(atlas.entries(), withOne) << "the oldest went, and the wide line is not on the page";
  EXPECT_GT(darkPixels(*wide, 0, 300, 1280, 420), 2000);
  EXPECT_EQ(backend->lastFrameStats().draws, 1);
}

// Twenty pictures of 216 px fill the first atlas page and a shelf of the second, which starts a
// quarter of a page tall; a big text drawn after a picture from that second page needs a shelf
// more,
// so the page grows in the middle of the frame, with that picture's draw still gathered. The
// frame must show what the next one, drawing the same with the page already grown, shows.
TEST_F(SdlBackendTest, AnAtlasPageThatGrowsInTheMiddleOfAFrameShowsWhatTheNextFrameShows) {
  std::vector<std::string> names;  // the draw list names pictures without owning the names
  for (int i = 0; i < 20; ++i) {
    char name[8];
    std::snprintf(name, sizeof name, "p%d", i);
    names.emplace_back(name);
    char svg[320];
    std::snprintf(svg, sizeof svg,
                  R"(<svg xmlns="http://www.w3.org/2000/svg" width="60" height="60" viewBox="0 0 60 60">)"
                  R"(<rect x="0" y="0" width="60" height="60" fill="#%02x%02x%02x"/>)"
                  R"(<rect x="10" y="35" width="40" height="15" fill="#ffffff"/></svg>)",
                  40 + i * 10, 200 - i * 9, (i * 53) % 256);
    writeArt(names.back(), svg);
  }
  open();
  auto busyFrame = [&] {
    DrawList list = frame();
    for (int i = 0; i < 20; ++i) {
      list.sprites.push_back(sprite(names[static_cast<std::size_t>(i)],
                                    {-7.0f + 0.7f * static_cast<float>(i), -3.0f + 0.3f * static_cast<float>(i % 7), 3, 3}));
    }
    list.ui.push_back(ui(UiDraw::Kind::Panel, {-900, -500, 300, 200}, {0, 0.6f, 0.2f, 0.8f}));
    UiDraw last = ui(UiDraw::Kind::Image, {600, -400, 432, 432}, {1, 1, 1, 1});
    last.picture = names.back();
    list.ui.push_back(last);
    // Taller than the room left on the first page.
    UiDraw label = ui(UiDraw::Kind::Text, {0, 500, 2000, 300}, {0.1f, 0.1f, 0.1f, 1});
    label.text = "오리섬";
    label.fontSize = 240;
    list.ui.push_back(label);
    return list;
  };
  const TextureAtlas& atlas = *backend->pictures().atlas();
  const auto growing = draw(busyFrame());
  ASSERT_EQ(atlas.pages(), 2);
  ASSERT_EQ(atlas.growths(), 1) << "the second page grew in this frame";
  const auto grown = draw(busyFrame());
  EXPECT_EQ(atlas.growths(), 1);
  int differing = 0;
  for (int y = 0; y < 720; ++y) {
    for (int x = 0; x < 1280; ++x) {
      const Rgb a = growing->at(x, y), b = grown->at(x, y);
      differing += a.r == b.r && a.g == b.g && a.b == b.b ? 0 : 1;
    }
  }
  EXPECT_EQ(differing, 0);
  EXPECT_GT(darkPixels(*grown, 0, 0, 1280, 200), 1000) << "the text shows";
}

TEST_F(SdlBackendTest, PlatformServices) {
  open();
  EXPECT_EQ(backend->platformName(), SDL_GetPlatform());
  for (const char* refused : {"file:///etc/hostname", "javascript:alert(1)", "duckisle://open", ""}) {
    EXPECT_FALSE(backend->openUrl(refused)) << refused;
  }
  EXPECT_FALSE(backend->saveScreenshot(folder.file("no/such/folder/shot.png")));
}

TEST_F(SdlBackendTest, SoundsWithoutFilesAreSkippedAndReportedOnce) {
  open();
  clearLog();
  for (int i = 0; i < 3; ++i) {
    backend->playSound("no_such_sound");
    backend->playMusic("no_such_tune");
  }
  backend->stopMusic();
  backend->setMuted(true, true);
  backend->playSound("no_such_sound");
  int soundReports = 0, musicReports = 0;
  for (const LogLine& line : logLines()) {
    soundReports += line.text.find("no_such_sound") != std::string::npos ? 1 : 0;
    musicReports += line.text.find("no_such_tune") != std::string::npos ? 1 : 0;
  }
  EXPECT_EQ(soundReports, 1);
  EXPECT_EQ(musicReports, 1);
}

TEST_F(SdlBackendTest, AMissingFontStopsTheStartWithTheSearchedPath) {
  SdlBackendOptions options;
  options.contentDir = folder.path();
  options.fontFile = "fonts/absent.ttf";
  try {
    SdlBackend refused(options);
    FAIL() << "started without a font";
  } catch (const SdlStartupError& error) {
    EXPECT_NE(std::string(error.what()).find(folder.file("fonts/absent.ttf")), std::string::npos) << error.what();
  }
}

}  // namespace
}  // namespace engine
