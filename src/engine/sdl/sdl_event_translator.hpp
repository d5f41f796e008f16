#pragma once
// Turns SDL's window events into the engine's InputEvents. Positions are converted here, once,
// into drawable pixels with the origin bottom-left and y up.
//
// Desktop stand-ins for a phone:
//   - the left mouse button is a finger (touch 0 unless a real finger already holds slot 0);
//   - the mouse wheel pinches around the pointer: one notch away from the player is
//     factor 1.1 (fingers 10 % further apart, zooming in), one notch back is 1/1.1;
//   - ctrl + left drag pinches around the point pressed: every 200 pixels upwards doubles the
//     finger distance (factor 2^(dy/200)), downwards halves it. No touch is reported meanwhile.
// Android's back key is SDL_SCANCODE_AC_BACK; Escape is deliberately not the back key.
#include <SDL.h>

#include <array>
#include <vector>

#include "engine/backend/backend.hpp"

namespace engine {

inline constexpr float kWheelPinchFactor = 1.1f;
inline constexpr float kCtrlDragPixelsPerDoubling = 200.0f;

class SdlEventTranslator {
 public:
  // Mouse events arrive in window coordinates, finger events as fractions of the window; both
  // are scaled to the drawable size (which differs on high-density screens).
  void setSizes(int windowWidth, int windowHeight, int pixelWidth, int pixelHeight);

  // Appends what `event` means to the game; events of no interest append nothing.
  void translate(const SDL_Event& event, std::vector<InputEvent>& out);

 private:
  struct Slot {
    bool used = false;
    bool mouse = false;
    SDL_TouchID touch = 0;
    SDL_FingerID finger = 0;
  };
  static constexpr int kSlotCount = 10;

  void translateMouseButton(const SDL_MouseButtonEvent& button, std::vector<InputEvent>& out);
  void translateMouseMotion(const SDL_MouseMotionEvent& motion, std::vector<InputEvent>& out);
  void translateWheel(const SDL_MouseWheelEvent& wheel, std::vector<InputEvent>& out);
  void translateFinger(const SDL_TouchFingerEvent& finger, std::vector<InputEvent>& out);
  void translateWindow(const SDL_WindowEvent& window, std::vector<InputEvent>& out);
  void pause(std::vector<InputEvent>& out);
  void resume(std::vector<InputEvent>& out);
  void quit(std::vector<InputEvent>& out);
  void cancelAllTouches(std::vector<InputEvent>& out);

  int findFinger(SDL_TouchID touch, SDL_FingerID finger) const;
  int findMouse() const;
  int claimSlot();
  float mouseX(int windowX) const;
  float mouseY(int windowY) const;

  std::array<Slot, kSlotCount> slots_{};
  std::array<float, kSlotCount> lastX_{};
  std::array<float, kSlotCount> lastY_{};
  float scaleX_ = 1, scaleY_ = 1;
  int pixelWidth_ = 1, pixelHeight_ = 1;
  bool ctrlPinching_ = false;
  float pinchAnchorX_ = 0, pinchAnchorY_ = 0, pinchLastY_ = 0;
  bool paused_ = false;
  bool quitSent_ = false;
};

}  // namespace engine
