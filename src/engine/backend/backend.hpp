#pragma once
// The seam between the engine and a platform. The engine gathers what a frame shows into a
// DrawList and hands it to present(); a backend turns window events into InputEvents and plays
// sounds. SdlBackend does this with a real window; HeadlessBackend records instead.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct Color {
  float r = 1, g = 1, b = 1, a = 1;
};

// An axis-aligned rectangle: centre and full size.
struct RectF {
  float cx = 0, cy = 0, w = 0, h = 0;
};

// One picture placed in the world (world units, y up), drawn through the field camera.
struct SpriteDraw {
  std::string_view picture;  // picture name, e.g. "ducks/duck01_grown" (no folder, no .svg)
  RectF rect;                // world rectangle the picture fills (before rotation)
  float rotationDegrees = 0; // about the rectangle's centre, counter-clockwise
  bool flipX = false;
  Color tint;                // multiplied with the picture; a = opacity
  int sortingLayer = 0;      // 0 = Default, 1 = UI; lower layers first
  int order = 0;             // within a layer, lower first
};

enum class TextAlign { Left, Center, Right };

// One element of the UI canvas (reference units: 2560 x 1440, origin at the centre, y up).
struct UiDraw {
  enum class Kind { Image, Panel, Text, Cover } kind = Kind::Image;
  RectF rect;
  Color color;                 // tint of an image, fill of a panel, colour of a text
  std::string_view picture;    // Image: picture name; empty draws a plain rectangle
  std::string_view text;       // Text: UTF-8, already broken at '\n'
  float fontSize = 40;         // Text: reference units
  TextAlign align = TextAlign::Center;
  float fill = 1;              // Image used as a gauge: the visible fraction from the left
  RectF hole;                  // Cover: the clear rectangle inside the dark cover
  bool holeRound = false;      // Cover: the hole is an ellipse
  float rotationDegrees = 0;
  bool clipped = false;        // draw only inside `clip` (a scroll list's viewport)
  RectF clip;
};

struct CameraView {
  float x = 0, y = 0;  // world point at the view's centre
  float size = 5;      // half the view height in world units
  Color clear{0.55f, 0.80f, 0.93f, 1};
};

struct DrawList {
  CameraView camera;
  std::vector<SpriteDraw> sprites;  // already sorted by (sortingLayer, order), stable
  std::vector<UiDraw> ui;           // already in painting order
  // The scene came in at the end of this frame: none of its components has started yet (a
  // farm not yet restored from its save), so a screen may keep showing the last frame instead.
  bool sceneJustArrived = false;
  void clear() {
    sprites.clear();
    ui.clear();
  }
};

// Raw input, positions in window pixels with the origin bottom-left, y up.
struct InputEvent {
  enum class Kind {
    TouchDown, TouchMove, TouchUp, TouchCancel,  // finger id in `finger`
    Pinch,                                       // two-finger zoom around (x, y) by `factor`
    BackKey,                                     // Android's back key
    Pause, Resume, Quit                          // app life cycle
  } kind = Kind::TouchDown;
  int finger = 0;
  float x = 0, y = 0;
  float factor = 1;
};

class Backend {
 public:
  virtual ~Backend() = default;
  // Appends the events that arrived since the last call.
  virtual void pollEvents(std::vector<InputEvent>& out) = 0;
  virtual void present(const DrawList& frame) = 0;
  // Size of the drawable area in pixels.
  virtual int screenWidth() const = 0;
  virtual int screenHeight() const = 0;

  // Sounds and music by name ("click", "music_farm"); unknown names are ignored.
  virtual void playSound(std::string_view name, float volume = 1) = 0;
  virtual void playMusic(std::string_view name, bool loop = true) = 0;
  virtual void stopMusic() = 0;
  virtual void setMuted(bool sounds, bool music) = 0;

  virtual bool openUrl(const std::string& url) = 0;  // http and https only
  virtual std::string platformName() const = 0;
  // Writes what the last present() showed; false where there are no pixels.
  virtual bool saveScreenshot(const std::string& path) = 0;
};

}  // namespace engine
