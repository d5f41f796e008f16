/*
 * Translates SDL input into engine events on one shared table of ten touch slots, where a slot's
 * index is the finger number the game sees. A press claims a slot, motion looks it up and a
 * release clears it, so moves and lifts without a slot are dropped. Mouse and fingers share the
 * table, while wheel turns and ctrl drags become pinches that use no slot. Pausing cancels the
 * touches still held, and flags keep repeated system events from sending Pause, Resume or Quit
 * twice. setSizes must have the current sizes before positions are translated, since conversion
 * happens on arrival.
 */
#include "engine/sdl/sdl_event_translator.hpp"

#include <cmath>

namespace engine {

namespace {

InputEvent touchEvent(InputEvent::Kind kind, int finger, float x, float y) {
  InputEvent event;
  event.kind = kind;
  event.finger = finger;
  event.x = x;
  event.y = y;
  return event;
}

InputEvent lifeCycleEvent(InputEvent::Kind kind) {
  InputEvent event;
  event.kind = kind;
  return event;
}

InputEvent pinchEvent(float x, float y, float factor) {
  InputEvent event;
  event.kind = InputEvent::Kind::Pinch;
  event.x = x;
  event.y = y;
  event.factor = factor;
  return event;
}

}  // namespace

void SdlEventTranslator::setSizes(int windowWidth, int windowHeight, int pixelWidth, int pixelHeight) {
  // Sizes of zero or less become 1 and an unknown window size gives scale 1, so nothing divides by
  // zero. A window 1280 wide with 2560 pixels gives scale 2, so mouse x 100 becomes 200.
  pixelWidth_ = pixelWidth > 0 ? pixelWidth : 1;
  pixelHeight_ = pixelHeight > 0 ? pixelHeight : 1;
  scaleX_ = windowWidth > 0 ? static_cast<float>(pixelWidth_) / static_cast<float>(windowWidth) : 1;
  scaleY_ = windowHeight > 0 ? static_cast<float>(pixelHeight_) / static_cast<float>(windowHeight) : 1;
}

void SdlEventTranslator::translate(const SDL_Event& event, std::vector<InputEvent>& out) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      translateMouseButton(event.button, out);
      break;
    case SDL_MOUSEMOTION:
      translateMouseMotion(event.motion, out);
      break;
    case SDL_MOUSEWHEEL:
      translateWheel(event.wheel, out);
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      translateFinger(event.tfinger, out);
      break;
    case SDL_WINDOWEVENT:
      translateWindow(event.window, out);
      break;
    case SDL_APP_WILLENTERBACKGROUND:
      pause(out);
      break;
    case SDL_APP_DIDENTERFOREGROUND:
      resume(out);
      break;
    case SDL_QUIT:
    case SDL_APP_TERMINATING:
      quit(out);
      break;
    case SDL_KEYDOWN:
      // Key repeats are skipped, so holding the key down sends one BackKey.
      if (event.key.keysym.scancode == SDL_SCANCODE_AC_BACK && event.key.repeat == 0) {
        out.push_back(lifeCycleEvent(InputEvent::Kind::BackKey));
      }
      break;
    default:
      break;
  }
}

void SdlEventTranslator::translateMouseButton(const SDL_MouseButtonEvent& button,
                                              std::vector<InputEvent>& out) {
  // A touch screen also produces mouse events; the finger events already told us.
  if (button.which == SDL_TOUCH_MOUSEID || button.button != SDL_BUTTON_LEFT) return;
  const float x = mouseX(button.x);
  const float y = mouseY(button.y);
  if (button.type == SDL_MOUSEBUTTONDOWN) {
    // A second press before the release would otherwise claim another slot for the same mouse.
    if (findMouse() >= 0) return;
    // Ctrl counts only at the press: letting go of it during the drag keeps the pinch going until
    // the button is released.
    if ((SDL_GetModState() & KMOD_CTRL) != 0) {
      ctrlPinching_ = true;
      pinchAnchorX_ = x;
      pinchAnchorY_ = y;
      pinchLastY_ = y;
      return;
    }
    const int slot = claimSlot();
    // With all ten slots held the press is ignored, and so are its moves and release, as findMouse
    // then finds nothing.
    if (slot < 0) return;
    slots_[static_cast<size_t>(slot)].mouse = true;
    lastX_[static_cast<size_t>(slot)] = x;
    lastY_[static_cast<size_t>(slot)] = y;
    out.push_back(touchEvent(InputEvent::Kind::TouchDown, slot, x, y));
    return;
  }
  // A pinch sent no TouchDown, so its release must not send a TouchUp.
  if (ctrlPinching_) {
    ctrlPinching_ = false;
    return;
  }
  const int slot = findMouse();
  if (slot < 0) return;
  slots_[static_cast<size_t>(slot)] = Slot{};
  out.push_back(touchEvent(InputEvent::Kind::TouchUp, slot, x, y));
}

void SdlEventTranslator::translateMouseMotion(const SDL_MouseMotionEvent& motion,
                                              std::vector<InputEvent>& out) {
  if (motion.which == SDL_TOUCH_MOUSEID) return;
  const float y = mouseY(motion.y);
  if (ctrlPinching_) {
    // Each motion sends only the change since the previous one, and the factors multiply: two
    // moves of 100 pixels up give 2^0.5 each, together 2. The anchor stays where the button went
    // down.
    const float risen = y - pinchLastY_;
    pinchLastY_ = y;
    if (risen != 0) {
      out.push_back(pinchEvent(pinchAnchorX_, pinchAnchorY_, std::exp2(risen / kCtrlDragPixelsPerDoubling)));
    }
    return;
  }
  const int slot = findMouse();
  if (slot < 0) return;
  const float x = mouseX(motion.x);
  lastX_[static_cast<size_t>(slot)] = x;
  lastY_[static_cast<size_t>(slot)] = y;
  out.push_back(touchEvent(InputEvent::Kind::TouchMove, slot, x, y));
}

void SdlEventTranslator::translateWheel(const SDL_MouseWheelEvent& wheel, std::vector<InputEvent>& out) {
  if (wheel.which == SDL_TOUCH_MOUSEID) return;
  float notches = wheel.preciseY;
  // Flipped (natural) scrolling reports the opposite sign, and undoing that keeps the direction of
  // zoom the same on both settings.
  if (wheel.direction == SDL_MOUSEWHEEL_FLIPPED) notches = -notches;
  if (notches == 0) return;
  // Notches may be fractional or several at once: 2 give 1.1^2 = 1.21, and -1 gives about 0.91.
  out.push_back(pinchEvent(mouseX(wheel.mouseX), mouseY(wheel.mouseY), std::pow(kWheelPinchFactor, notches)));
}

void SdlEventTranslator::translateFinger(const SDL_TouchFingerEvent& finger, std::vector<InputEvent>& out) {
  const float x = finger.x * static_cast<float>(pixelWidth_);
  // SDL measures the fraction from the top, so it is flipped: 0.25 on a drawable 720 high becomes
  // y = 540.
  const float y = (1 - finger.y) * static_cast<float>(pixelHeight_);
  int slot = findFinger(finger.touchId, finger.fingerId);
  if (finger.type == SDL_FINGERDOWN) {
    // A finger that already holds a slot is not put down twice.
    if (slot >= 0) return;
    slot = claimSlot();
    if (slot < 0) return;
    Slot& claimed = slots_[static_cast<size_t>(slot)];
    claimed.touch = finger.touchId;
    claimed.finger = finger.fingerId;
    out.push_back(touchEvent(InputEvent::Kind::TouchDown, slot, x, y));
  } else if (slot < 0) {
    return;
  } else if (finger.type == SDL_FINGERMOTION) {
    out.push_back(touchEvent(InputEvent::Kind::TouchMove, slot, x, y));
  } else {
    // The slot is freed before the lift is reported, and the early return leaves its last position
    // alone, as no cancel can need it now.
    slots_[static_cast<size_t>(slot)] = Slot{};
    out.push_back(touchEvent(InputEvent::Kind::TouchUp, slot, x, y));
    return;
  }
  // Remembered for cancelAllTouches, which has no SDL event to take a position from.
  lastX_[static_cast<size_t>(slot)] = x;
  lastY_[static_cast<size_t>(slot)] = y;
}

void SdlEventTranslator::translateWindow(const SDL_WindowEvent& window, std::vector<InputEvent>& out) {
  switch (window.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
      pause(out);
      break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_SHOWN:
      resume(out);
      break;
    case SDL_WINDOWEVENT_CLOSE:
      quit(out);
      break;
    default:
      break;
  }
}

void SdlEventTranslator::pause(std::vector<InputEvent>& out) {
  // Minimising, hiding and going to the background can all report the same departure; only the
  // first sends Pause.
  if (paused_) return;
  paused_ = true;
  // A finger held while the app leaves the screen never sends its lift.
  cancelAllTouches(out);
  // Otherwise motion after the return would go on pinching, even if the button was released
  // meanwhile.
  ctrlPinching_ = false;
  out.push_back(lifeCycleEvent(InputEvent::Kind::Pause));
}

void SdlEventTranslator::resume(std::vector<InputEvent>& out) {
  if (!paused_) return;
  paused_ = false;
  out.push_back(lifeCycleEvent(InputEvent::Kind::Resume));
}

void SdlEventTranslator::quit(std::vector<InputEvent>& out) {
  // Closing the last window usually brings both a close event and SDL_QUIT. The flag is not reset,
  // so Quit goes out once per translator.
  if (quitSent_) return;
  quitSent_ = true;
  out.push_back(lifeCycleEvent(InputEvent::Kind::Quit));
}

void SdlEventTranslator::cancelAllTouches(std::vector<InputEvent>& out) {
  for (size_t i = 0; i < slots_.size(); ++i) {
    if (!slots_[i].used) continue;
    // Clearing the slot keeps its position, which lives in separate arrays. If the finger is still
    // down, its later moves and lift find no slot and send nothing.
    slots_[i] = Slot{};
    out.push_back(touchEvent(InputEvent::Kind::TouchCancel, static_cast<int>(i), lastX_[i], lastY_[i]));
  }
}

int SdlEventTranslator::findFinger(SDL_TouchID touch, SDL_FingerID finger) const {
  for (size_t i = 0; i < slots_.size(); ++i) {
    const Slot& slot = slots_[i];
    // Finger ids are matched together with their touch device, since two devices may use the same
    // id. Mouse slots are skipped because their ids are just the defaults.
    if (slot.used && !slot.mouse && slot.touch == touch && slot.finger == finger) return static_cast<int>(i);
  }
  return -1;
}

int SdlEventTranslator::findMouse() const {
  for (size_t i = 0; i < slots_.size(); ++i) {
    if (slots_[i].used && slots_[i].mouse) return static_cast<int>(i);
  }
  return -1;
}

int SdlEventTranslator::claimSlot() {
  // The lowest free slot wins, so finger numbers are reused as soon as a touch ends: with 0 and 2
  // held, the next press becomes 1.
  for (size_t i = 0; i < slots_.size(); ++i) {
    if (slots_[i].used) continue;
    slots_[i] = Slot{};
    slots_[i].used = true;
    return static_cast<int>(i);
  }
  return -1;
}

float SdlEventTranslator::mouseX(int windowX) const { return static_cast<float>(windowX) * scaleX_; }

float SdlEventTranslator::mouseY(int windowY) const {
  // Window y grows downwards, so it is taken from the height: with 1440 pixels and scale 2, window
  // y 100 becomes 1240.
  return static_cast<float>(pixelHeight_) - static_cast<float>(windowY) * scaleY_;
}

}  // namespace engine
