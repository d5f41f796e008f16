#pragma once
// Builds the collection book page: the series tabs, the two pages of each series with their
// stamp buttons, the detail area with its claim button and "received" marker, the page arrows
// and the close control. The stamp holders learn their buttons here.
#include <string>

namespace engine {
class GameObject;
}

namespace game {

namespace catalog {
struct CollectionCatalog;
}
struct FarmState;
class CafeBtnDirect;
class CollectionMenu;
class CollectionPage;
class butondirect;
class rewardbutton;

struct CollectionBookParts {
  engine::GameObject* book = nullptr;  // the cover holding the whole page, hidden
  CollectionMenu* menu = nullptr;
  CollectionPage* pages = nullptr;
  rewardbutton* claim = nullptr;
};

CollectionBookParts buildCollectionBook(engine::GameObject& pageCanvas, const catalog::CollectionCatalog& entries,
                                        FarmState& state, butondirect& basic, CafeBtnDirect& cafe,
                                        const std::string& receivedText);

}  // namespace game
