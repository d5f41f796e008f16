#pragma once
// Composing: the composing panel with its pages, the candidate list builder on the field duck
// collection, the bursts, and the links to the duck panel, the herd control and the stamp check.
namespace game {

struct FarmScene;

// After the duck panel, the herd control and the eggs (whose stamp check announces new kinds).
void buildCompose(FarmScene& farm);

}  // namespace game
