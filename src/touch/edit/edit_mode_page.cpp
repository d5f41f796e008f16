/*
 * Builds the edit mode widgets and ties them to an objectDrag; at first only the play controls
 * with the edit button are active. Four helpers each build one group and record its pointers in an
 * EditModePage, then buildEditModePage gives objectDrag the five roots it shows and hides. Presses
 * travel the other way, from the button actions into objectDrag, except on the inventory-full
 * page, whose button closes it directly. Those actions hold a reference to objectDrag, so it must
 * live as long as the buttons can be pressed.
 */
#include "touch/edit/edit_mode_page.hpp"

#include "common/page_parts.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/selectable.hpp"
#include "touch/edit/object_drag.hpp"

namespace game {
namespace {

using pageparts::addButton;
using pageparts::addText;

constexpr engine::Color kEditTint{1.0f, 0.58f, 0.18f, 1};  // warm orange: "things can move now"
constexpr float kFrameThickness = 18;
constexpr engine::Vec2 kCornerButtonSize{260, 170};
// The edit button and the end button share this place, as the one stands in for the other.
constexpr engine::Vec2 kCornerButtonAt{920, -600};
constexpr engine::Vec2 kHoldButtonSize{300, 130};

engine::GameObject& addBar(engine::GameObject& parent, const char* name, engine::Vec2 size,
                           engine::Vec2 at, engine::Color colour) {
  engine::GameObject& bar = engine::createWidget(parent, name, size, at);
  auto& image = bar.addComponent<engine::Image>();
  image.color = colour;
  image.raycastTarget = false;  // shows the state, never takes a touch from the field
  return bar;
}

void buildBanner(engine::GameObject& hud, EditModePage& page) {
  engine::GameObject& banner = pageparts::addStretched(hud, "editBanner");
  const engine::Color frame = palette::withAlpha(kEditTint, 0.85f);
  const float w = engine::kCanvasWidth, h = engine::kCanvasHeight;
  // A bar is placed by its centre, so shifting it inward by half its thickness, 18 / 2 = 9, puts
  // its outer edge exactly on the canvas edge.
  addBar(banner, "frameTop", {w, kFrameThickness}, {0, h / 2 - kFrameThickness / 2}, frame);
  addBar(banner, "frameBottom", {w, kFrameThickness}, {0, -h / 2 + kFrameThickness / 2}, frame);
  addBar(banner, "frameLeft", {kFrameThickness, h}, {-w / 2 + kFrameThickness / 2, 0}, frame);
  addBar(banner, "frameRight", {kFrameThickness, h}, {w / 2 - kFrameThickness / 2, 0}, frame);
  engine::GameObject& strip = addBar(banner, "strip", {1180, 120}, {0, 500}, kEditTint);
  addText(strip, "title", "편집 모드", 58, {320, 100}, {-380, 0}, palette::white);
  addText(strip, "hint", "옮길 물건을 눌러서 집어 보세요", 44, {760, 100}, {150, 0}, palette::white);
  banner.setActive(false);
  page.banner = &banner;
}

void buildCornerButtons(engine::GameObject& hud, EditModePage& page, objectDrag& editMode) {
  engine::GameObject& controls = pageparts::addStretched(hud, "playControls");
  page.editButton = &addButton(controls, "editButton", "편집", kCornerButtonSize, kCornerButtonAt);
  page.editButton->addAction([&editMode] { editMode.rayClick(); });
  page.playControls = &controls;

  // The end button hangs from the HUD itself and not from playControls, because hiding
  // playControls in edit mode would hide it as well.
  page.endButton = &addButton(hud, "endbutton", "편집 끝", kCornerButtonSize, kCornerButtonAt);
  page.endButton->addAction([&editMode] { editMode.invokeEndClick(); });
  page.endbutton = &page.endButton->gameObject();
  page.endbutton->setActive(false);
}

void buildHoldControls(engine::GameObject& hud, EditModePage& page, objectDrag& editMode) {
  // The order of creation matters: objectDrag finds these children by index. The holder is 0,
  // putDown 1, turn 2, the hint 3, putAway 4 and the notice 5. A widget inserted between them
  // would shift the later ones and the wrong parts would be moved or shown.
  engine::GameObject& controls = engine::createWidget(hud, "dragUI", {0, 0});
  engine::createWidget(controls, "holder", {0, 0});  // child 0: the controls' own origin
  // The buttons and the hint get no position here, since placeHoldControls sets it while an object
  // is held.
  page.putDown = &addButton(controls, "putDown", "내려놓기", kHoldButtonSize, {});
  page.putDown->addAction([&editMode] { editMode.checkClick(); });
  page.turn = &addButton(controls, "turn", "돌리기", kHoldButtonSize, {});
  page.turn->addAction([&editMode] { editMode.ratationClick(); });
  engine::GameObject& hint =
      addBar(controls, "hint", {660, 64}, {}, palette::withAlpha(palette::ink, 0.7f));
  addText(hint, "text", "끌어서 옮기고, 빨간색일 땐 놓을 수 없어요", 34, {620, 70}, {},
          palette::white);
  page.putAway = &addButton(controls, "putAway", "가방에 넣기", kHoldButtonSize, {});
  page.putAway->addAction([&editMode] { editMode.inventoryClick(); });
  // The notice keeps this fixed place; placeHoldControls moves children 1 to 4 only.
  engine::GameObject& notice = addBar(controls, "notice", {620, 110}, {0, 300},
                                      palette::withAlpha(palette::ink, 0.85f));
  addText(notice, "text", "가방에 빈 자리가 없어요!", 46, {600, 100}, {}, palette::white);
  notice.setActive(false);
  controls.setActive(false);
  page.dragUI = &controls;
}

void buildInventoryFull(engine::GameObject& pages, EditModePage& page) {
  engine::GameObject& cover = pageparts::addCover(pages, "invenFull");
  engine::GameObject& panel = engine::createWidget(cover, "panel", {1100, 560});
  pageparts::addPicture(panel, "face", "ui/panel", {1100, 560});
  addText(panel, "text", "인벤토리가 가득 찼어요!", 72, {1000, 120}, {0, 110});
  addText(panel, "more", "가방을 정리하고 다시 넣어 주세요.", 48, {1000, 90}, {0, 10});
  page.invenFullOk = &addButton(panel, "ok", "확인", {360, 130}, {0, -170});
  // The action copies this pointer, so it depends on nothing local to this function.
  engine::GameObject* shown = &cover;
  page.invenFullOk->addAction([shown] { shown->setActive(false); });
  cover.setActive(false);
  page.invenFull = &cover;
}

}  // namespace

EditModePage buildEditModePage(engine::GameObject& hud, engine::GameObject& pages,
                               objectDrag& editMode) {
  EditModePage page;
  buildBanner(hud, page);
  buildCornerButtons(hud, page, editMode);
  buildHoldControls(hud, page, editMode);
  buildInventoryFull(pages, page);
  // The whole play controls group goes in as duckui, so entering edit mode hides the edit button
  // along with its parent.
  editMode.duckui = page.playControls;
  editMode.endbutton = page.endbutton;
  editMode.editBanner = page.banner;
  editMode.dragUI = page.dragUI;
  editMode.invenFull = page.invenFull;
  return page;
}

}  // namespace game
