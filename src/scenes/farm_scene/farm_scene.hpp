#pragma once
// The farm scene ("SampleScene") as its builders see it: the scene-lifetime objects each
// subsystem's builder hangs its own parts on and wires its components to. A builder takes a
// FarmScene&, adds its objects, fills in the pointers it owns and may read those of the builders
// before it (see farm_scene_builder.cpp for the order).
namespace engine {
class Camera;
class GameObject;
class Scene;
class SpriteRenderer;
}  // namespace engine

namespace game {

struct FarmState;
class Inven_director;
class jsonfielddata;
class objectDrag;
struct GameContent;
class jsonsave;
class FirstStart;
class GameQuit;
class SettingsPage;
class StampCheck;
class WelcomeBack;
class rayCamera;

struct FarmScene {
  engine::Scene* scene = nullptr;
  const GameContent* content = nullptr;
  FarmState* state = nullptr;  // the scene's class-wide values

  // World: the field camera and the parents the player's field objects live under.
  engine::Camera* camera = nullptr;
  engine::GameObject* field = nullptr;         // root of everything on the island
  engine::SpriteRenderer* island = nullptr;    // the island's picture under the lattice
  engine::GameObject* chickobjlist = nullptr;  // every duck and egg on the field
  engine::GameObject* itemlistobj = nullptr;   // placed decorations, big items, roads
  engine::GameObject* cropitemlist = nullptr;  // planted crops
  engine::GameObject* treeitemlist = nullptr;  // fruit trees

  // Catalogues: hidden roots whose children are the templates, code n at its fixed position.
  engine::GameObject* catalogues = nullptr;
  engine::GameObject* itemdatalist = nullptr;
  engine::GameObject* cropdatalist = nullptr;
  engine::GameObject* chickdatalist = nullptr;

  // Screen: the heads-up canvas with its root, a canvas for pages above it, one for covers.
  engine::GameObject* canvas = nullptr;
  engine::GameObject* duckUIobj = nullptr;     // the counters go in as its children 1, 2, 3
  engine::GameObject* pageCanvas = nullptr;
  engine::GameObject* coverCanvas = nullptr;
  engine::GameObject* inventory = nullptr;     // the inventory panel (its slots come later)
  engine::GameObject* quickBar = nullptr;      // the quick bar and its selection frame
  engine::GameObject* quickFrame = nullptr;
  Inven_director* inventoryButton = nullptr;
  jsonfielddata* fieldGrid = nullptr;          // the field grid (island level, lattice)

  // Controllers.
  FirstStart* firstStart = nullptr;
  GameQuit* gameQuit = nullptr;
  jsonsave* saveKeeper = nullptr;
  WelcomeBack* welcomeBack = nullptr;
  SettingsPage* settingsPage = nullptr;
  engine::GameObject* cameraDrag = nullptr;    // the camera drag controller's object
  objectDrag* editMode = nullptr;
  rayCamera* dispatcher = nullptr;     // the field's tap dispatcher (and the inventory's Additem)
  StampCheck* stampCheck = nullptr;    // a new duck kind is stamped and announced through it
};

}  // namespace game
