/*
 * Builds one template duck per kind, in the order of the kind list, handing each the links object
 * of the catalogue component added first.
 */
#include "ducks/duck_catalogue.hpp"

#include "engine/scene/game_object.hpp"
#include "engine/scene/prefab.hpp"

namespace game {

DuckCatalogue& buildDuckCatalogue(engine::GameObject& catalogueRoot,
                                  const catalog::DuckCatalog& kinds) {
  auto& catalogue = catalogueRoot.addComponent<DuckCatalogue>();
  for (const catalog::DuckKind& kind : kinds.kinds)
    engine::instantiate(makeDuckPrefab(kind, catalogue.links), catalogueRoot);
  return catalogue;
}

}  // namespace game
