#pragma once
// Our own advert provider. It needs no network: a load takes about a second, then the advert
// is ready; showing it covers the whole screen with a short animated card about one of the
// game's own features and a countdown. When the countdown ends the viewer has earned the reward
// and the close control appears; the back key closes the advert early, without a reward. The
// failure setting makes every load, or every showing, fail instead.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ads/ad_settings.hpp"
#include "ads/rewarded_ad_service.hpp"
#include "engine/scene/component.hpp"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game {

class BuiltInAdService : public engine::Component, public RewardedAdService {
 public:
  static constexpr float kLoadSeconds = 1.0f;
  static constexpr int kCountdownSeconds = 5;
  static constexpr const char* kLoadFailure = "No fill: the built-in adverts are set to fail loading";
  static constexpr const char* kShowFailure = "The built-in adverts are set to fail showing";
  static constexpr const char* kRewardType = "reward";

  // One card per feature, shown in turn.
  struct Feature {
    std::string picture;
    std::string line;
  };

  AdFailure failure = AdFailure::none;
  std::vector<Feature> features;

  // The advert page, made by buildAdvertPage.
  engine::GameObject* page = nullptr;     // full screen, hidden while no advert shows
  engine::GameObject* card = nullptr;     // pops in and breathes
  engine::GameObject* picture = nullptr;  // bobs up and down on the card
  engine::Image* pictureImage = nullptr;
  engine::Text* featureText = nullptr;
  engine::Text* countdownText = nullptr;
  engine::GameObject* closeControl = nullptr;  // shown once the reward is earned

  std::unique_ptr<RewardedAd> create(const std::string& unitId, RewardedAdEvents events) override;

  // The close control, and the back key during the countdown: ends the showing.
  void closeAdvert();
  bool showing() const { return showingId_ != 0; }
  // The unit identifier of the advert on screen (empty when none).
  std::string showingUnit() const;

  void update(float dt) override;

 private:
  friend class BuiltInRewardedAd;
  enum class State { idle, loading, loaded, failed, used };
  struct Entry {
    std::string unitId;
    RewardedAdEvents events;
    State state = State::idle;
    float loadLeft = 0;
  };

  void startLoad(int id);
  bool isLoaded(int id) const;
  void show(int id);
  void forget(int id);
  void fillCard();
  void finishCountdown();
  void showCountdown();

  std::shared_ptr<char> life_ = std::make_shared<char>(0);  // gone with the service
  std::map<int, Entry> ads_;
  int nextId_ = 1;
  int showingId_ = 0;
  float countdownLeft_ = 0;
  bool earned_ = false;
  std::size_t nextFeature_ = 0;
};

// Builds the advert page on its own canvas above every other one, and the service with it.
BuiltInAdService& buildBuiltInAdService(engine::Scene& scene, AdFailure failure);

// The provider the settings choose: the built-in one, or, for an unknown provider name, one that
// never has an advert (every load fails).
RewardedAdService& buildAdService(engine::Scene& scene, const AdSettings& settings);

}  // namespace game
