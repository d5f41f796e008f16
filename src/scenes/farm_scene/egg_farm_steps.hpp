#pragma once
// Eggs: the egg kinds' field templates, the timer bubble, the egg manager that hatches them,
// the stamp check with its announcement pages and the herd-full page, one build step.
namespace game {

struct FarmScene;

// After the ducks (their catalogue), the inventory (the item catalogue and the medal lists)
// and before the starting inventory (whose eggs need their templates).
void buildEggs(FarmScene& farm);

}  // namespace game
