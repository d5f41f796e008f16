/*
 * Injected input waits in a queue until pollEvents drains it, and each present overwrites the one
 * recorded frame with copies. Sound, music and URL requests are merely noted down, with nothing
 * played or opened. The touch helpers feed the same queue as inject, so events arrive in the order
 * of the calls.
 */
#include "engine/headless/headless_backend.hpp"

namespace engine {

// Exact match on the whole text, first in draw order. The pointer leads into this frame's own
// list.
const RecordedUi* RecordedFrame::findText(const std::string& value) const {
  for (const auto& u : ui)
    if (u.kind == UiDraw::Kind::Text && u.text == value) return &u;
  return nullptr;
}

const RecordedSprite* RecordedFrame::findSprite(const std::string& name) const {
  for (const auto& s : sprites)
    if (s.picture == name) return &s;
  return nullptr;
}

HeadlessBackend::HeadlessBackend(int width, int height) : width_(width), height_(height) {}

void HeadlessBackend::touchDown(int finger, float x, float y) {
  inject({InputEvent::Kind::TouchDown, finger, x, y, 1});
}
void HeadlessBackend::touchMove(int finger, float x, float y) {
  inject({InputEvent::Kind::TouchMove, finger, x, y, 1});
}
void HeadlessBackend::touchUp(int finger, float x, float y) { inject({InputEvent::Kind::TouchUp, finger, x, y, 1}); }

void HeadlessBackend::setScreenSize(int width, int height) {
  width_ = width;
  height_ = height;
}

// Appends to out without clearing it, and leaves the queue empty, so each event is delivered once.
void HeadlessBackend::pollEvents(std::vector<InputEvent>& out) {
  while (!pending_.empty()) {
    out.push_back(pending_.front());
    pending_.pop_front();
  }
}

void HeadlessBackend::present(const DrawList& frame) {
  ++presented_;
  last_.camera = frame.camera;
  last_.sceneJustArrived = frame.sceneJustArrived;
  // Clearing the lists ends the life of pointers that findText or findSprite gave out for the
  // previous frame.
  last_.sprites.clear();
  for (const SpriteDraw& s : frame.sprites)
    last_.sprites.push_back({std::string(s.picture), s.rect, s.rotationDegrees, s.flipX, s.tint, s.sortingLayer, s.order});
  last_.ui.clear();
  for (const UiDraw& u : frame.ui) {
    RecordedUi r;
    r.kind = u.kind;
    r.rect = u.rect;
    r.color = u.color;
    r.picture = std::string(u.picture);
    r.text = std::string(u.text);
    r.fontSize = u.fontSize;
    r.align = u.align;
    r.fill = u.fill;
    r.hole = u.hole;
    r.clipped = u.clipped;
    r.clip = u.clip;
    last_.ui.push_back(std::move(r));
  }
}

// A muted sound leaves no trace in the record; the volume is not kept.
void HeadlessBackend::playSound(std::string_view name, float) {
  if (!mutedSounds_) sounds_.emplace_back(name);
}

// Recorded even while music is muted, unlike sounds. Asking for the track already playing counts
// as another start.
void HeadlessBackend::playMusic(std::string_view name, bool) {
  music_ = std::string(name);
  ++musicStarts_;
}

void HeadlessBackend::stopMusic() { music_.clear(); }

void HeadlessBackend::setMuted(bool sounds, bool music) {
  mutedSounds_ = sounds;
  mutedMusic_ = music;
}

bool HeadlessBackend::openUrl(const std::string& url) {
  urls_.push_back(url);
  return true;
}

bool HeadlessBackend::saveScreenshot(const std::string&) { return false; }

}  // namespace engine
