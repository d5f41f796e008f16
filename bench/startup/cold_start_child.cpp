#include "cold_start_child.hpp"

#include <SDL.h>
#include <time.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <future>

#include "app/content_paths.hpp"
#include "app/process_end.hpp"
#include "engine/loop/game.hpp"
#include "engine/scenes/scene_manager.hpp"
#include "engine/sdl/sdl_backend.hpp"
#include "save/json_aes.hpp"
#include "save/cycle/scene_names.hpp"
#include "scenes/game_scenes.hpp"

namespace startupbench {
namespace {

constexpr float kFrame = 1.0f / 60;
constexpr int kWidth = 1280;
constexpr int kHeight = 720;

void report(int fd, const Marks& marks) {
  const ssize_t written = write(fd, marks.data(), sizeof marks);
  (void)written;
}

// A program with one phase only: every mark is its first frame.
void reportDone(int fd) {
  Marks marks;
  marks.fill(monotonicNanos());
  report(fd, marks);
}

engine::SdlBackendOptions gameBackendOptions(const std::string& dataDir) {
  const app::ContentPaths paths = app::resolveContentPaths();
  engine::SdlBackendOptions options;
  options.width = kWidth;
  options.height = kHeight;
  options.vsync = false;
  options.artDir = paths.artDir();
  options.soundDir = paths.soundDir();
  options.contentDir = paths.contentDir;
  options.fontFile = app::fontFileSetting(paths.settingsFile());
  // As the app does: a start after the first reads the pictures rasterised before.
  options.pictureStoreDir = app::pictureStoreFolder(dataDir);
  return options;
}

// Frames until the farm is the active scene (switched at the end of a frame, which does not
// show it yet), then the frame that starts it: the save keeper's load pass runs at its start,
// and then the farm is drawn for the first time.
void runUntilFarmFrame(engine::Game& game, Marks& marks) {
  for (int i = 0; i < 100 && game.scenes().activeSceneName() != game::scenename::farm; ++i) {
    game.runFrame(kFrame);
  }
  marks[kFarmBuilt] = monotonicNanos();
  game.runFrame(kFrame);
  marks[kFirstFarmFrame] = monotonicNanos();
}

}  // namespace

long long monotonicNanos() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<long long>(now.tv_sec) * 1'000'000'000LL + now.tv_nsec;
}

namespace {

// Waits until the frame drawn so far is in the window's buffer. The offscreen driver's present
// returns before its threads have drawn anything, so a program that ends right after presenting
// never draws its frame at all; the game reads one pixel before presenting there (see
// SdlBackend::present), and a bare window measured against it must end at the same point.
void waitUntilDrawn(SDL_Renderer* renderer) {
  Uint32 pixel = 0;
  const SDL_Rect one{0, 0, 1, 1};
  SDL_RenderReadPixels(renderer, &one, SDL_PIXELFORMAT_ABGR8888, &pixel, 4);
}

// One small picture, drawn as the game draws every picture: a smoothly scaled, blended texture
// sent as geometry.
void drawOnePicture(SDL_Renderer* renderer) {
  constexpr int kSide = 64;
  SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, kSide, kSide);
  if (texture == nullptr) return;
  std::array<Uint32, kSide * kSide> pixels{};
  for (std::size_t i = 0; i < pixels.size(); ++i) pixels[i] = 0x80ff8040u ^ static_cast<Uint32>(i);
  SDL_UpdateTexture(texture, nullptr, pixels.data(), kSide * 4);
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  const SDL_Color white{255, 255, 255, 255};
  const SDL_Vertex corners[4] = {{{100, 100}, white, {0, 0}}, {{600, 100}, white, {1, 0}},
                                 {{600, 500}, white, {1, 1}}, {{100, 500}, white, {0, 1}}};
  const int order[6] = {0, 1, 2, 0, 2, 3};
  SDL_RenderGeometry(renderer, texture, corners, 4, order, 6);
}

}  // namespace

int runBareWindow(int reportFd, int width, int height, BareFrame frame) {
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
  SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        width, height, SDL_WINDOW_RESIZABLE);
  if (window == nullptr) return 1;
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
  if (renderer == nullptr) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  if (renderer == nullptr) return 1;
  SDL_SetRenderDrawColor(renderer, 140, 204, 237, 255);
  SDL_RenderClear(renderer);
  if (frame == BareFrame::kOnePicture) drawOnePicture(renderer);
  if (frame != BareFrame::kPresented) waitUntilDrawn(renderer);
  SDL_RenderPresent(renderer);
  reportDone(reportFd);
  _exit(0);
}

int runFarmStart(int reportFd, const std::string& dataDir) {
  Marks marks{};
  engine::SdlBackend backend(gameBackendOptions(dataDir));
  marks[kBackendReady] = monotonicNanos();
  // As the app does.
  auto cipherReady = std::async(std::launch::async, &game::JsonAES::prepare);
  engine::GameOptions options;
  options.dataDir = dataDir;
  engine::Game game(backend, options);
  game::registerGameScenes(game, app::resolveContentPaths().contentDir);
  marks[kContentReady] = monotonicNanos();
  game.scenes().loadScene(std::string(game::scenename::farm));
  runUntilFarmFrame(game, marks);
  report(reportFd, marks);
  // Not measured: the app would keep the list of what this frame drew for the next start, at its
  // next frame or as it ends; the next start here reads it as the app's next start would.
  backend.prepareForExit();
  _exit(0);
}

int prepareSavedFarm(int reportFd, const std::string& dataDir) {
  engine::SdlBackend backend(gameBackendOptions(dataDir));
  engine::GameOptions options;
  options.dataDir = dataDir;
  engine::Game game(backend, options);
  game::registerGameScenes(game, app::resolveContentPaths().contentDir);
  game.scenes().loadScene(std::string(game::scenename::farm));
  Marks marks{};
  runUntilFarmFrame(game, marks);
  for (int i = 0; i < 30; ++i) game.runFrame(kFrame);
  game.quit();  // the save pass writes every file
  if (game.settings().getInt("firstStart") != 1 || !game.dataFolder().exists("/J_savetime.json")) {
    return 1;
  }
  reportDone(reportFd);
  return 0;
}

int runFarmQuit(int reportFd, const std::string& dataDir) {
  Marks marks{};
  engine::SdlBackend backend(gameBackendOptions(dataDir));
  auto cipherReady = std::async(std::launch::async, &game::JsonAES::prepare);
  engine::GameOptions options;
  options.dataDir = dataDir;
  engine::Game game(backend, options);
  game::registerGameScenes(game, app::resolveContentPaths().contentDir);
  game.scenes().loadScene(std::string(game::scenename::farm));
  runUntilFarmFrame(game, marks);
  for (int i = 0; i < 10; ++i) game.runFrame(kFrame);
  marks.fill(0);
  marks[0] = monotonicNanos();
  game.quit();  // the save pass writes every file
  marks[1] = monotonicNanos();
  report(reportFd, marks);
  // As the app does once its loop ends.
  backend.prepareForExit();
  app::endProcess(0);
}

}  // namespace startupbench
