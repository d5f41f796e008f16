#pragma once
// A small state machine of clips. Integer parameters select a clip through rules
// ("moveint" == 1 → "walk_up"); a trigger plays its clip once and then hands back to the rules.
// A clip animates parts of the object (children by path, "" for the object itself): local
// position, scale, rotation, flip, opacity, shown/hidden, or the picture of its SpriteRenderer
// (or Image). Vector values are interpolated linearly between keys; flips, pictures and
// shown/hidden switch at their keys.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/vec.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/ref.hpp"

namespace engine {

enum class ClipProperty { LocalPosition, LocalScale, LocalRotation, FlipX, Opacity, Active, Picture };

struct ClipKey {
  float time = 0;
  Vec3 value{};          // LocalPosition/Scale/Rotation; Opacity uses value.x
  bool flag = false;     // FlipX, Active
  std::string picture;   // Picture
};

struct ClipTrack {
  std::string part;      // "" = the animator's object; "body/head" = a descendant
  ClipProperty property = ClipProperty::LocalPosition;
  std::vector<ClipKey> keys;  // sorted by time
};

struct AnimationClip {
  std::string name;
  float length = 1;
  bool loop = true;
  std::vector<ClipTrack> tracks;
};

class Animator : public Component {
 public:
  void addClip(AnimationClip clip);
  // The clip shown when no rule matches.
  void setDefaultClip(std::string name);
  // Rules are tested in the order added; the first whose parameter equals `value` wins.
  void whenInteger(std::string parameter, int value, std::string clip);
  void onTrigger(std::string trigger, std::string clip);

  void setInteger(std::string_view parameter, int value);
  int getInteger(std::string_view parameter) const;  // 0 when never set
  void setTrigger(std::string_view trigger);
  void resetTrigger(std::string_view trigger);
  bool isTriggerSet(std::string_view trigger) const;

  void play(std::string_view clip);  // jump to a clip now (restarts it)
  const std::string& currentClip() const { return current_; }
  float clipTime() const { return time_; }
  bool clipFinished() const;  // a clip that does not loop has reached its end
  float speed = 1;

  void start() override;
  void update(float dt) override;

 private:
  struct Rule {
    std::string parameter;
    int value;
    std::string clip;
  };
  struct Bound {
    const ClipTrack* track;
    Ref<GameObject> part;
  };
  const AnimationClip* findClip(std::string_view name) const;
  std::string chooseByRules() const;
  void enter(const std::string& clip);
  void bind();
  void sample();
  void evaluate();

  std::vector<AnimationClip> clips_;
  std::vector<Rule> rules_;
  std::map<std::string, std::string, std::less<>> triggerClips_;
  std::map<std::string, int, std::less<>> integers_;
  std::vector<std::string> setTriggers_;
  std::string default_, current_;
  const AnimationClip* clip_ = nullptr;
  std::vector<Bound> bound_;
  float time_ = 0;
  bool playingTrigger_ = false;
};

}  // namespace engine
