#pragma once
// Exact overlap of two fixtures. Box2D's own test pads every polygon with its collision skin,
// which would let a sensor notice a box a hair before it arrives; here polygons count with
// their true outline and circles with their radius.
#include <box2d/box2d.h>

namespace engine::physics {

// Each fixture is taken at the transform given with it (where its body stands now).
// Circle pairs and circle-outline pairs are answered in closed form when they are clearly
// apart or clearly overlapping, and by generalOverlap otherwise: the same answers, cheaper.
// `clearance` is how far the pair stands clear of the touching line as the answer was taken (0
// when the general routine decided). While the two shapes keep their turn and their relative
// move stays shorter than the clearance, less a few rounding errors, the answer cannot change.
bool fixturesOverlap(b2Fixture& a, const b2Transform& atA, b2Fixture& b, const b2Transform& atB, float& clearance);
// Box2D's distance between the true outlines, for any pair of shapes.
bool generalOverlap(b2Fixture& a, const b2Transform& atA, b2Fixture& b, const b2Transform& atB);

}  // namespace engine::physics
