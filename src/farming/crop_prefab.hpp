#pragma once
// The crop template of one kind: its soil mound as its own picture, the first and second stage
// pictures as children 0 and 1, a collider on the whole lattice cell (a tap anywhere on a planted
// cell means the crop, never the watered ground under it) and the crop's record.
#include <memory>

#include "catalog/crop_catalog.hpp"
#include "engine/core/vec.hpp"
#include "engine/scene/prefab.hpp"

namespace game {

struct FarmingLinks;

inline constexpr engine::Vec2 kCropPictureSize{1.35f, 1.35f};
// The point of the picture that stands on the cell's centre: the middle of the mound.
inline constexpr engine::Vec2 kCropPicturePivot{0.5f, 0.14f};
inline constexpr const char* kCropMoundPicture = "crops/mound";

engine::PrefabPtr makeCropPrefab(const catalog::CropKind& kind,
                                 std::shared_ptr<const FarmingLinks> links);

}  // namespace game
