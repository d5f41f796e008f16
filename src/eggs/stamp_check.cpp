#include "eggs/stamp_check.hpp"

#include "ducks/duck_condition.hpp"
#include "eggs/collection/collectiongo.hpp"
#include "eggs/collection/stamp_holders.hpp"
#include "eggs/new_duck_page.hpp"
#include "engine/audio/sound.hpp"
#include "engine/scene/game_object.hpp"
#include "progress/medal/medal.hpp"

namespace game {

bool StampCheck::alreadyObtained(std::int32_t position) const {
  if (position >= 0 && position < kFirstCafePosition)
    return collectionBtnFolder != nullptr && collectionBtnFolder->stparray[static_cast<std::size_t>(position)];
  if (position >= kFirstCafePosition && position <= kPuddingPosition)
    return cafeBtnFolder != nullptr &&
           cafeBtnFolder->stparray[static_cast<std::size_t>(position - kFirstCafePosition)];
  return false;
}

void StampCheck::setObtained(std::int32_t position) {
  if (position >= 0 && position < kFirstCafePosition) {
    if (collectionBtnFolder != nullptr) collectionBtnFolder->stparray[static_cast<std::size_t>(position)] = true;
  } else if (position >= kFirstCafePosition && position <= kPuddingPosition) {
    if (cafeBtnFolder != nullptr)
      cafeBtnFolder->stparray[static_cast<std::size_t>(position - kFirstCafePosition)] = true;
  }
}

void StampCheck::countDiscovery(std::int32_t position) {
  // Basic kinds count at their own place, café kinds one place lower (the secret kind, which
  // sits between them, counts nowhere; nor does the pudding kind).
  std::int32_t index = -1;
  if (position >= 0 && position <= kLastBasicPosition) index = position;
  if (position >= kFirstCafePosition && position <= kLastCafePosition) index = position - 1;
  if (index < 0 || medallist == nullptr) return;
  engine::GameObject* holder = medallist->child(static_cast<std::size_t>(index));
  if (auto* discovery = holder != nullptr ? holder->getComponent<medal>() : nullptr) discovery->nowCount(1);
}

void StampCheck::stpcheck(std::int32_t position) {
  // Announced once: a second duck of the same kind, even one that hatched within the same
  // two seconds, finds the flag already set.
  if (alreadyObtained(position)) return;
  if (goodAudio != nullptr) goodAudio->play();
  setObtained(position);
  const bool special = position == kSecretPosition || position == kPuddingPosition;
  NewDuckPage* page = special ? secretDuckPage : newDuckPage;
  const engine::GameObject* entry =
      duckFolder != nullptr && position >= 0 ? duckFolder->child(static_cast<std::size_t>(position)) : nullptr;
  const auto* kind = entry != nullptr ? entry->getComponent<duckCondition>() : nullptr;
  if (page != nullptr && kind != nullptr) {
    page->fill(*kind, position);
    page->show();
  }
  // The new-kind page's book button learns the kind on both pages.
  if (newDuckPage != nullptr && newDuckPage->bookButton != nullptr) newDuckPage->bookButton->ducknum = position;
  if (!special) countDiscovery(position);
}

}  // namespace game
