#pragma once
// A small page of advert offers opened from a button on the heads-up display: it holds the
// potion and gem offers while the farm has no shop panel to put them on. Opening it does what a
// shop opening does for the offers (reload the counters), closing it what the shop's saving close
// does (keep the quota clock).
#include "ads/advert_offers.hpp"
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
  engine::GameObject* drag = nullptr;    // the camera drag, off while the page is open
  engine::Sound* openSound = nullptr;
  engine::Sound* closeSound = nullptr;
  AdvertOffers offers;

  void open();
  void close();
};

struct OfferBoardParts {
  OfferBoard* board = nullptr;
  engine::GameObject* hudButton = nullptr;
  engine::GameObject* window = nullptr;
};

// The page (hidden) on `pageCanvas` and its button on `hud`; the offers are put on the window
// by buildAdvertOffers afterwards.
OfferBoardParts buildOfferBoard(engine::GameObject& hud, engine::GameObject& pageCanvas,
                                engine::GameObject* drag);

}  // namespace game
