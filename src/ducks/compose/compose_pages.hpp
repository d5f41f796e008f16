#pragma once
// The composing pages: the candidate list, the confirmation, the notices for a full herd, too
// few coins and a duck that composes no further, and the house and herd hint pages. The
// composing panel is built on its own object and given every page.
#include <string>

namespace engine {
class GameObject;
}

namespace game {

class duckCompose;

struct ComposePageTexts {
  std::string moneyLack;
  std::string herdFull;
};

duckCompose& buildComposePages(engine::GameObject& pageCanvas, const ComposePageTexts& texts);

}  // namespace game
