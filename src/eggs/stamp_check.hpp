#pragma once
// The check that follows a new duck by two seconds (hatched or composed): the first time a kind
// is obtained it is stamped in the collection, announced on a page and, for the basic and café
// kinds, counted towards its discovery medal. A kind seen before is left alone.
#include <cstdint>

#include "ducks/compose/new_duck_announcer.hpp"
#include "engine/scene/component.hpp"

namespace engine {
class GameObject;
class Sound;
}  // namespace engine

namespace game {

class CafeBtnDirect;
class NewDuckPage;
class butondirect;

class StampCheck : public engine::Component, public NewDuckAnnouncer {
 public:
  static constexpr std::int32_t kSecretPosition = 12;
  static constexpr std::int32_t kFirstCafePosition = 13;
  static constexpr std::int32_t kLastCafePosition = 18;
  static constexpr std::int32_t kPuddingPosition = 19;
  static constexpr std::int32_t kLastBasicPosition = 11;

  engine::GameObject* duckFolder = nullptr;      // the duck catalogue
  butondirect* collectionBtnFolder = nullptr;    // flags of positions 0 to 12
  CafeBtnDirect* cafeBtnFolder = nullptr;        // flags of positions 13 to 19
  NewDuckPage* newDuckPage = nullptr;
  NewDuckPage* secretDuckPage = nullptr;         // the secret and the pudding kinds
  engine::GameObject* medallist = nullptr;       // the discovery medals, one per kind
  engine::Sound* goodAudio = nullptr;

  // Whether the kind at `position` has been obtained before. (Older code called this
  // `isNewDuck`, which said the opposite of what it answers.)
  bool alreadyObtained(std::int32_t position) const override;

  void stpcheck(std::int32_t position) override;

 private:
  void setObtained(std::int32_t position);
  void countDiscovery(std::int32_t position);
};

}  // namespace game
