#pragma once
// The shop's page of advert offers: the potion and gem offers stand on it, and a button on the
// shop's window opens it over the shop. The shop itself reloads the offers' counters when it
// opens and keeps the quota clock when it closes; this page only shows and hides.
#include "ads/advert_offers.hpp"
#include "engine/core/vec.hpp"
#include "engine/scene/component.hpp"

namespace engine {
class GameObject;
class Sound;
}  // namespace engine

namespace game {

class OfferBoard : public engine::Component {
 public:
  engine::GameObject* page = nullptr;    // cover and window
  engine::GameObject* window = nullptr;  // the offers stand here
  engine::Sound* openSound = nullptr;
  engine::Sound* closeSound = nullptr;
  AdvertOffers offers;

  void open();
  void close();
};

struct OfferBoardParts {
  OfferBoard* board = nullptr;
  engine::GameObject* opener = nullptr;
  engine::GameObject* window = nullptr;
};

// The page (hidden) on `pageCanvas` and its opener on `host` at `at`; the offers are put on the
// page's window by buildAdvertOffers afterwards.
OfferBoardParts buildOfferBoard(engine::GameObject& host, engine::Vec2 at, engine::GameObject& pageCanvas);

}  // namespace game
