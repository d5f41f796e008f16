/*
 * Builds the looping clips of one duck look and ties them to the "moveint" parameter. Small
 * helpers each make one track, clip joins the tracks under a name, and addDuckClips registers the
 * clips before binding parameter values to those names. Each clip has a position and a scale track
 * even where the movement is zero, so a clip that takes over in the middle of a hop or squash sets
 * both itself.
 */
#include "ducks/duck_clips.hpp"

#include <utility>
#include <vector>

#include "ducks/duck.hpp"
#include "engine/anim/animator.hpp"

namespace game {
namespace {

using engine::AnimationClip;
using engine::ClipKey;
using engine::ClipProperty;
using engine::ClipTrack;

// The frames are taken by value so that their picture names can be moved into the keys.
ClipTrack pictures(std::vector<std::pair<float, std::string>> frames) {
  ClipTrack track{"", ClipProperty::Picture, {}};
  for (auto& [time, picture] : frames) {
    ClipKey key;
    key.time = time;
    key.picture = std::move(picture);
    track.keys.push_back(std::move(key));
  }
  return track;
}

// A single key is enough, as the facing does not change during a clip.
ClipTrack facing(bool mirrored) {
  ClipKey key;
  key.flag = mirrored;
  return {"", ClipProperty::FlipX, {key}};
}

// A small up-and-down hop over the clip, back on the ground at its end.
ClipTrack hop(float length, float height) {
  // A hop of 0.5 s and height 0.12 has its top key at 0.25 s and is down again at 0.5 s.
  ClipKey ground, top, back;
  back.time = length;
  top.time = length / 2;
  top.value = {0, height, 0};
  return {"", ClipProperty::LocalPosition, {ground, top, back}};
}

// A gentle squash, as if breathing.
ClipTrack breathe(float length, float squash) {
  ClipKey rest, squashed, back;
  rest.value = back.value = {1, 1, 1};
  squashed.time = length / 2;
  // What the height loses the width gains: a squash of 0.04 gives 1.04 by 0.96 at the middle of
  // the clip.
  squashed.value = {1 + squash, 1 - squash, 1};
  back.time = length;
  return {"", ClipProperty::LocalScale, {rest, squashed, back}};
}

AnimationClip clip(std::string name, float length, std::vector<ClipTrack> tracks) {
  AnimationClip made;
  made.name = std::move(name);
  made.length = length;
  made.loop = true;
  made.tracks = std::move(tracks);
  return made;
}

AnimationClip walk(std::string name, const std::string& look, bool back, bool mirrored) {
  // One cycle shows both walk pictures for 0.2 s each; a walk of 120 fixed steps of 0.02 s lasts
  // 2.4 s, or six cycles.
  constexpr float kStride = 0.4f;
  const std::string pose = back ? look + "_back_walk" : look + "_walk";
  return clip(std::move(name), kStride,
              {pictures({{0.0f, pose + "1"}, {kStride / 2, pose + "2"}}), facing(mirrored),
               hop(kStride / 2, 0.05f), breathe(kStride, 0)});
}

}  // namespace

void addDuckClips(engine::Animator& animator, const std::string& look) {
  // Clip names stay short so that choosing one each frame copies no heap text.
  animator.addClip(clip("stand", 1.6f, {pictures({{0.0f, look}}), hop(1.6f, 0), breathe(1.6f, 0.025f)}));
  // The flags are back view, then mirrored: walking left and up uses both, walking right and down
  // neither.
  animator.addClip(walk("walkRD", look, false, false));
  animator.addClip(walk("walkLU", look, true, true));
  animator.addClip(walk("walkRU", look, true, false));
  animator.addClip(walk("walkLD", look, false, true));
  // The greeting pose holds for the first 0.4 s, then the plain look; the clip repeats until
  // "moveint" changes.
  animator.addClip(clip("greet", 0.8f,
                        {pictures({{0.0f, look + "_greet"}, {0.4f, look}}), hop(0.4f, 0.08f),
                         breathe(0.8f, 0)}));
  animator.addClip(clip("happy", 0.5f,
                        {pictures({{0.0f, look + "_happy"}}), hop(0.5f, 0.12f), breathe(0.5f, 0.04f)}));
  animator.addClip(clip("hungry", 2.0f,
                        {pictures({{0.0f, look + "_hungry"}}), hop(2.0f, 0), breathe(2.0f, 0.015f)}));

  // The names must match the clips added above letter for letter.
  animator.whenInteger("moveint", moveint::kWalkRightDown, "walkRD");
  animator.whenInteger("moveint", moveint::kWalkLeftUp, "walkLU");
  animator.whenInteger("moveint", moveint::kWalkRightUp, "walkRU");
  animator.whenInteger("moveint", moveint::kWalkLeftDown, "walkLD");
  animator.whenInteger("moveint", moveint::kStand, "stand");
  animator.whenInteger("moveint", moveint::kGreet, "greet");
  animator.whenInteger("moveint", moveint::kHappy, "happy");
  animator.whenInteger("moveint", moveint::kHungry, "hungry");
  // No rule above covers 0, the starting value, so a new duck falls to this clip.
  animator.setDefaultClip("stand");
  // The parameter exists from the start, so setting it on a fixed step never has to add it.
  animator.setInteger("moveint", 0);
}

}  // namespace game
