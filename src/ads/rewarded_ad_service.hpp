#pragma once
// The rewarded-video advert service as the offers see it. An offer creates one advert per
// showing for its unit identifier, subscribes to the events it cares about, loads it, asks
// whether it is ready and shows it. Events arrive on the game thread; the earned-reward event of
// a showing always comes before its closed event. Which provider stands behind this is decided
// once at start-up (see ad_settings.hpp).
#include <functional>
#include <memory>
#include <string>

namespace game {

// What an advert tells its offer. An empty function is an event the offer did not subscribe to.
struct RewardedAdEvents {
  std::function<void()> loaded;
  std::function<void(const std::string& message)> failedToLoad;
  std::function<void()> opening;
  std::function<void(const std::string& message)> failedToShow;
  std::function<void(double amount, const std::string& type)> earned;
  std::function<void()> closed;
};

class RewardedAd {
 public:
  virtual ~RewardedAd() = default;
  // Loads with a default request; the answer comes as `loaded` or `failedToLoad`.
  virtual void LoadAd() = 0;
  virtual bool IsLoaded() const = 0;
  // Shows a loaded advert full-screen: `opening`, later `earned` (when the viewer has watched
  // it through) and `closed`; or `failedToShow`.
  virtual void Show() = 0;
};

class RewardedAdService {
 public:
  virtual ~RewardedAdService() = default;
  // A fresh advert for `unitId`. Dropping it silences its events.
  virtual std::unique_ptr<RewardedAd> create(const std::string& unitId,
                                             RewardedAdEvents events) = 0;
};

}  // namespace game
