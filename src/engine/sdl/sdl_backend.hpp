#pragma once
// The real platform: an SDL window with its renderer, SVG pictures, Korean text, SDL_mixer
// sound and window events. With SDL_VIDEODRIVER=offscreen it renders real pixels without a
// display, which is how screenshots are taken on machines without a screen.
#include <SDL.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/backend/backend.hpp"
#include "engine/sdl/draw_batch.hpp"
#include "engine/sdl/sdl_event_translator.hpp"
#include "engine/sdl/texture_atlas.hpp"

namespace engine {

class PictureCache;
class TextCache;
class SdlAudio;
class ShapePainter;
class ViewTransform;

struct SdlBackendOptions {
  std::string title = "오리섬";
  int width = 1280;
  int height = 720;
  bool fullscreen = false;
  bool vsync = true;       // off when frames should run as fast as the machine allows
  std::string artDir;      // <name>.svg pictures
  std::string soundDir;    // <name>.wav sounds and music
  std::string contentDir;  // a relative fontFile is taken from here
  std::string fontFile;    // empty: Nanum Gothic from fonts-nanum
  size_t textCacheCapacity = 512;
  // Bytes of picture textures kept at once (see PictureCache); 0: eight screens' worth, at least
  // PictureCache::kDefaultBudgetBytes.
  size_t pictureBudgetBytes = 0;
  // Where rasterised picture parts are kept between starts, so a start reads them instead of
  // drawing the art again (see RasterStore); empty: every start draws afresh.
  std::string pictureStoreDir;
  bool audio = true;       // false: no audio device is opened and sounds are ignored
  // Screenshots may be read from the frame (scripted runs). A real window's buffer is undefined
  // once presented, so there every frame is then drawn into a texture of our own first; when
  // nobody reads frames back, frames are drawn straight into the window's buffer.
  bool screenshots = false;
  // Every frame is drawn into a texture of our own first, even where the window's buffer keeps
  // the frame after presenting (the offscreen driver).
  bool frameInOwnTexture = false;
  // A picture drawn bigger than the view gets a texture only for the part of it around what
  // shows (see PictureCache::windowPicturesBeyond); false: every picture is held whole.
  bool pictureWindows = true;
};

// Why the game could not start (no window, no renderer, no Korean font). The message is meant
// for the player's terminal as it is.
class SdlStartupError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class SdlBackend final : public Backend {
 public:
  explicit SdlBackend(const SdlBackendOptions& options);  // throws SdlStartupError
  ~SdlBackend() override;
  SdlBackend(const SdlBackend&) = delete;
  SdlBackend& operator=(const SdlBackend&) = delete;

  void pollEvents(std::vector<InputEvent>& out) override;
  void present(const DrawList& frame) override;
  int screenWidth() const override { return pixelWidth_; }
  int screenHeight() const override { return pixelHeight_; }

  void playSound(std::string_view name, float volume = 1) override;
  void playMusic(std::string_view name, bool loop = true) override;
  void stopMusic() override;
  void setMuted(bool sounds, bool music) override;
  // The app is ending and its farm is saved: sound stops at once, what the picture cache keeps
  // for the next start is written, and the sound device, the renderer and the window are left
  // for the system to close when the process ends (see SdlAudio::releaseForExit; taking down the
  // GL context costs another ten milliseconds or so). After this the process may end without
  // destroying the backend. It still works afterwards, silently, until it is destroyed.
  void prepareForExit();

  bool openUrl(const std::string& url) override;
  std::string platformName() const override;
  bool saveScreenshot(const std::string& path) override;

  // Which SDL renderer drew ("software", "opengl", …), for the log and the benchmark.
  std::string rendererName() const;
  const PictureCache& pictures() const { return *pictures_; }
  const TextCache& texts() const { return *texts_; }
  // What the last presented frame cost in renderer calls.
  const DrawStats& lastFrameStats() const { return lastStats_; }

 private:
  void createRenderer(bool vsync);
  void shutdown();
  void refreshSizes();
  void ensureFrameTarget();
  void dropTextures();
  void ensureWhite();
  void shareWhite();
  void rasteriseFramePictures(const DrawList& frame, const ViewTransform& view);
  void drawSprites(const DrawList& frame, const ViewTransform& view);
  void drawUi(const DrawList& frame, const ViewTransform& view);
  void drawUiImage(const UiDraw& element, const ViewTransform& view);
  void drawUiText(const UiDraw& element, const ViewTransform& view);
  void drawUiCover(const UiDraw& element, const ViewTransform& view);

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* frameTarget_ = nullptr;  // every frame is drawn here, so a screenshot can read it
  bool keepsDrawnFrame_ = false;        // the window's buffer still holds the frame after presenting
  bool drawsIntoWindow_ = false;        // no frame texture of our own: frames go straight to the window
  bool softwareRenderer_ = false;
  bool pictureWindows_ = true;
  int targetWidth_ = 0, targetHeight_ = 0;
  int pixelWidth_ = 0, pixelHeight_ = 0;
  bool imageReady_ = false, ttfReady_ = false;
  std::unique_ptr<TextureAtlas> atlas_;  // small pictures, texts and the white texel shapes use
  AtlasSlot white_;
  std::unique_ptr<PictureCache> pictures_;
  std::unique_ptr<TextCache> texts_;
  std::unique_ptr<SdlAudio> audio_;
  bool leftToExit_ = false;  // prepareForExit ran: the window goes with the process
  std::unique_ptr<DrawBatch> batch_;
  std::unique_ptr<ShapePainter> painter_;
  DrawStats lastStats_;
  SdlEventTranslator translator_;
};

}  // namespace engine
