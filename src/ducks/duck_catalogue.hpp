#pragma once
// The duck catalogue of the farm: one hidden template duck per kind under the catalogue root,
// code n at position n − 1, and the scene-wide objects every duck copy is wired to. The duck
// panel and whatever else joins later fills its part of `links` before the first copy is made.
#include <memory>

#include "ducks/duck_prefab.hpp"
#include "engine/scene/component.hpp"
#include "catalog/duck_catalog.hpp"

namespace game {

class DuckCatalogue : public engine::Component {
 public:
  std::shared_ptr<DuckSceneLinks> links = std::make_shared<DuckSceneLinks>();
};

// Fills `catalogueRoot` (hidden, so templates never run) with the twenty templates.
DuckCatalogue& buildDuckCatalogue(engine::GameObject& catalogueRoot,
                                  const catalog::DuckCatalog& kinds);

}  // namespace game
