#pragma once
// A backend without a window: input is injected, sounds and music are recorded, present()
// keeps a copy of the last DrawList (with its own strings) so tests can assert what is drawn.
#include <deque>
#include <string>
#include <vector>

#include "engine/backend/backend.hpp"

namespace engine {

// present() fills this by position in a braced list, so the order of the fields here must match
// the order of the values there.
struct RecordedSprite {
  std::string picture;
  RectF rect;
  float rotationDegrees = 0;
  bool flipX = false;
  Color tint;
  int sortingLayer = 0, order = 0;
};

// present() copies this field by field; a field added here keeps its default until a line is added
// there.
struct RecordedUi {
  UiDraw::Kind kind = UiDraw::Kind::Image;
  RectF rect;
  Color color;
  std::string picture, text;
  float fontSize = 0;
  TextAlign align = TextAlign::Center;
  float fill = 1;
  RectF hole;
  bool clipped = false;
  RectF clip;
};

struct RecordedFrame {
  CameraView camera;
  std::vector<RecordedSprite> sprites;
  std::vector<RecordedUi> ui;
  bool sceneJustArrived = false;
  // Null when nothing matches.
  const RecordedUi* findText(const std::string& text) const;
  const RecordedSprite* findSprite(const std::string& picture) const;
};

class HeadlessBackend : public Backend {
 public:
  explicit HeadlessBackend(int width = 1280, int height = 720);

  // Input for the next pollEvents (screen pixels, origin bottom-left).
  void inject(const InputEvent& event) { pending_.push_back(event); }
  void touchDown(int finger, float x, float y);
  void touchMove(int finger, float x, float y);
  void touchUp(int finger, float x, float y);
  // Takes effect at the next screenWidth() or screenHeight() call; no event is queued for it.
  void setScreenSize(int width, int height);
  void setPlatformName(std::string name) { platform_ = std::move(name); }

  // What happened.
  const RecordedFrame& lastFrame() const { return last_; }
  int framesPresented() const { return presented_; }
  // In the order asked for, repeats included, without those requested while sounds were muted.
  const std::vector<std::string>& soundsPlayed() const { return sounds_; }
  void clearSounds() { sounds_.clear(); }
  // Empty before the first playMusic and after stopMusic.
  const std::string& musicPlaying() const { return music_; }
  int musicStarts() const { return musicStarts_; }
  const std::vector<std::string>& urlsOpened() const { return urls_; }
  bool soundsMuted() const { return mutedSounds_; }
  bool musicMuted() const { return mutedMusic_; }

  // Backend
  void pollEvents(std::vector<InputEvent>& out) override;
  void present(const DrawList& frame) override;
  int screenWidth() const override { return width_; }
  int screenHeight() const override { return height_; }
  void playSound(std::string_view name, float volume = 1) override;
  void playMusic(std::string_view name, bool loop = true) override;
  void stopMusic() override;
  void setMuted(bool sounds, bool music) override;
  bool openUrl(const std::string& url) override;
  std::string platformName() const override { return platform_; }
  bool saveScreenshot(const std::string& path) override;

 private:
  int width_, height_;
  std::string platform_ = "Headless";
  // Filled at the back and drained from the front, which keeps a down ahead of its up.
  std::deque<InputEvent> pending_;
  // Overwritten in place by present(): a reference from lastFrame() stays valid but shows the
  // newer frame.
  RecordedFrame last_;
  int presented_ = 0;
  std::vector<std::string> sounds_;
  std::string music_;
  int musicStarts_ = 0;
  std::vector<std::string> urls_;
  // The sound flag suppresses recording; the music flag is only reported.
  bool mutedSounds_ = false, mutedMusic_ = false;
};

}  // namespace engine
