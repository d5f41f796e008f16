#pragma once
// The farm's save keeper, wired to the field parents and catalogues of the foundation. Later
// builders hand it the objects they make themselves.
namespace game {

struct FarmScene;

void buildSaveKeeper(FarmScene& farm);

}  // namespace game
