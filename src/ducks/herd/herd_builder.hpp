#pragma once
// The herd pages: the HUD control that buys one more duck place with its confirmation and its
// two answers (not enough coins, no more places), and the chick potion's confirmation page that
// the field's tap dispatcher opens.
namespace engine {
class GameObject;
}

namespace game {

struct FarmState;
class animalnumup;
class chickmedicine;
class money;

struct HerdPages {
  animalnumup* control = nullptr;
  engine::GameObject* herdButton = nullptr;   // on the HUD ("animalnumButton")
  engine::GameObject* permitPage = nullptr;   // the confirmation (cover and window)
  engine::GameObject* moneylack = nullptr;
  engine::GameObject* full = nullptr;
  chickmedicine* potion = nullptr;            // on the potion page's own object
  engine::GameObject* potionPage = nullptr;
};

HerdPages buildHerdPages(engine::GameObject& hud, engine::GameObject& pageCanvas, money& coins,
                         FarmState& farm);

}  // namespace game
