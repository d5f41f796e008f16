/*
 * Creates the empty framework that the farm's build steps fill: the camera, the field with its
 * lists, the catalogue roots and three canvases. Each object's pointer goes into the FarmScene,
 * whose scene pointer must already be set. Parents are created before their children, because the
 * child calls take the parent's pointer.
 */
#include "scenes/farm_scene/farm_foundation.hpp"

#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/view/camera.hpp"
#include "scenes/farm_scene/farm_scene.hpp"

namespace game {
namespace {

constexpr engine::Vec3 kCameraHome{0, 0, -10};
// The gaps of ten leave room for a canvas between two layers, for example order 5 above the
// counters and below the pages.
constexpr int kHudOrder = 0;
constexpr int kPageOrder = 10;
constexpr int kCoverOrder = 20;

void buildCamera(FarmScene& farm) {
  engine::GameObject& holder = farm.scene->createObject("Main Camera");
  holder.setLocalPosition(kCameraHome);
  farm.camera = &holder.addComponent<engine::Camera>();
}

void buildField(FarmScene& farm) {
  engine::Scene& scene = *farm.scene;
  // The four lists are children of the field, so they follow it if it is moved or hidden.
  farm.field = &scene.createObject("field");
  farm.chickobjlist = &scene.createObject("chickobjlist", farm.field);
  farm.itemlistobj = &scene.createObject("itemlistobj", farm.field);
  farm.cropitemlist = &scene.createObject("cropitemlist", farm.field);
  farm.treeitemlist = &scene.createObject("treeitemlist", farm.field);
}

void buildCatalogueRoots(FarmScene& farm) {
  engine::Scene& scene = *farm.scene;
  // Templates are copied, never shown or run themselves.
  farm.catalogues = &scene.createObject("catalogues");
  // Switching off the root before it has children means that nothing added under it is ever active
  // in the scene.
  farm.catalogues->setActive(false);
  farm.itemdatalist = &scene.createObject("itemdatalist", farm.catalogues);
  farm.cropdatalist = &scene.createObject("cropdatalist", farm.catalogues);
  farm.chickdatalist = &scene.createObject("chickdatalist", farm.catalogues);
}

engine::GameObject& stretchedRoot(engine::GameObject& canvas, const char* name) {
  engine::GameObject& root = engine::createWidget(canvas, name, {0, 0});
  // Anchors at opposite corners tie the root to the whole canvas, so it follows the canvas's size
  // instead of having its own.
  root.rect().anchorMin = {0, 0};
  root.rect().anchorMax = {1, 1};
  return root;
}

void buildCanvases(FarmScene& farm) {
  engine::Scene& scene = *farm.scene;
  farm.canvas = &engine::createCanvas(scene, "Canvas", kHudOrder);
  farm.duckUIobj = &stretchedRoot(*farm.canvas, "duckUI");
  farm.pageCanvas = &engine::createCanvas(scene, "PageCanvas", kPageOrder);
  farm.coverCanvas = &engine::createCanvas(scene, "CoverCanvas", kCoverOrder);
}

}  // namespace

void buildFarmFoundation(FarmScene& farm) {
  buildCamera(farm);
  buildField(farm);
  buildCatalogueRoots(farm);
  buildCanvases(farm);
}

}  // namespace game
