/*
 * Builds the inventory screen as widgets and wires it in one pass. The quick bar and its two
 * sounds come first because the slots borrow those sounds; then come the slots, the quick slots,
 * the frames, the button and the panel's title and close control. Each step reads pointers that
 * earlier steps stored in the page, so the order of the calls matters. At run time taps go from a
 * face's button to its slot component, which holds the dispatcher, while the inventory button and
 * the close control both end in the director.
 */
#include "items/inventory_page.hpp"

#include <cstddef>
#include <string>

#include "common/page_parts.hpp"
#include "engine/audio/sound.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/selectable.hpp"
#include "items/inventory_choice.hpp"
#include "items/inven_director.hpp"
#include "items/inventory.hpp"
#include "items/select.hpp"
#include "items/slot.hpp"
#include "items/slot1_6.hpp"
#include "items/slotselect.hpp"

namespace game {
namespace {

using pageparts::addPictureButton;
using pageparts::addText;

// Canvas layout (2560 x 1440, origin at the centre).
constexpr float kSlotPitch = 176;
// Six columns at pitch 176 span 5 * 176 + 160 = 1040, which leaves 40 on each side of the 1120
// wide panel.
constexpr int kColumns = 6;
constexpr engine::Vec2 kPanelSize{1120, 760};
constexpr engine::Vec2 kPanelCentre{620, 60};
// Rows fall at 150, -26 and -202. The top row ends at 230, just under the close control, whose
// lower edge is at 310 - 64 = 246.
constexpr float kGridTop = 150;  // centre height of the first row, from the panel centre
constexpr engine::Vec2 kQuickBarSize{1120, 210};
constexpr engine::Vec2 kQuickBarCentre{-60, -600};
constexpr engine::Vec2 kButtonSize{200, 180};
// The button's left edge is at 540 and the quick bar's right edge at -60 + 560 = 500, so they
// stand 40 apart.
constexpr engine::Vec2 kButtonCentre{640, -600};
constexpr float kCountFont = 30;

engine::Sound& addSound(engine::GameObject& holder, const char* clip) {
  return holder.addComponent<engine::Sound>(clip);
}

// A slot face with its button and its count label as child 0.
engine::GameObject& addSlotFace(engine::GameObject& parent, std::string name, engine::Vec2 at,
                                engine::Text*& count) {
  // The label is added straight after the face is made; code that looks for the count at child 0
  // depends on that order.
  engine::GameObject& face =
      addPictureButton(parent, std::move(name), "ui/slot", kSlotSize, at).gameObject();
  count = &addText(face, "Texttmp", "x0", kCountFont, kCountSize, {0, kCountLift});
  return face;
}

// A frame laid exactly over its slot list, its marker as child 0; hidden until a choice.
engine::GameObject& addFrame(engine::GameObject& list, const char* name, engine::Vec2 listSize) {
  // Same size as the list and centred on it, so a slot's local position means the same point
  // inside the frame and can be copied to the marker unchanged.
  engine::GameObject& frame = engine::createWidget(list, name, listSize, {0, 0});
  engine::GameObject& marker = engine::createWidget(frame, "marker", kSlotSize, {0, 0});
  // The marker covers the chosen slot, so it must let touches through or that slot could not be
  // tapped again.
  marker.addComponent<engine::Image>("ui/slot_selected").raycastTarget = false;
  frame.setActive(false);
  return frame;
}

// Fills row by row from the top left, relative to the panel centre. Index 8 is row 1, column 2: x
// = -440 + 2 * 176 = -88 and y = 150 - 176 = -26.
engine::Vec2 gridPosition(int index) {
  const int row = index / kColumns;
  const int column = index % kColumns;
  const float left = -kSlotPitch * (kColumns - 1) / 2.0f;
  return {left + kSlotPitch * static_cast<float>(column), kGridTop - kSlotPitch * static_cast<float>(row)};
}

// One centred row: with six slots the centres run from -440 for index 0 to 440 for index 5.
engine::Vec2 quickPosition(int index) {
  const float left = -kSlotPitch * (slot::kQuickSlotCount - 1) / 2.0f;
  return {left + kSlotPitch * static_cast<float>(index), 0};
}

// Needs the panel and both sounds in the page already. The slots must be the panel's first
// children, so that child i is slot i.
void buildSlots(InventoryPage& page, InventoryChoice& dispatcher) {
  for (int i = 0; i < slot::kSlotCount; ++i) {
    engine::Text* count = nullptr;
    engine::GameObject& face =
        addSlotFace(*page.panel, "slot" + std::to_string(i), gridPosition(i), count);
    slot& box = face.addComponent<slot>();
    box.Texttmp = &count->gameObject();
    box.itemnumtext = count;
    box.Ray_Choice = i;
    box.rayCamera = &dispatcher;
    box.plussound = page.chooseSound;
    box.minussound = page.cancelSound;
    // The lambda refers to the component itself, not to a loop variable, so it stays valid after
    // the loop for as long as the component lives.
    face.getComponent<engine::Button>()->addAction([&box] { box.OnClick(); });
    page.slots[static_cast<std::size_t>(i)] = &box;
  }
}

// Runs after buildSlots, because it also links each of the first six inventory slots to the quick
// slot of the same index.
void buildQuickSlots(InventoryPage& page, InventoryChoice& dispatcher) {
  for (int i = 0; i < slot::kQuickSlotCount; ++i) {
    engine::Text* count = nullptr;
    engine::GameObject& face =
        addSlotFace(*page.quickBar, "slot1_6_" + std::to_string(i), quickPosition(i), count);
    slot1_6& quick = face.addComponent<slot1_6>();
    quick.itemnumtext = count;
    quick.Ray_Choice = i;
    quick.rayCamera = &dispatcher;
    quick.plussound = page.chooseSound;
    quick.minussound = page.cancelSound;
    face.getComponent<engine::Button>()->addAction([&quick] { quick.OnClick(); });
    page.quickSlots[static_cast<std::size_t>(i)] = &quick;
    page.slots[static_cast<std::size_t>(i)]->slot123456 = &quick;
  }
}

// Runs after both slot builders: the frames then come behind the slots in child order, and the
// arrays walked at the end hold no null entries. Each frame learns of the other and of both lists.
void buildFrames(InventoryPage& page) {
  engine::GameObject& inventoryFrame = addFrame(*page.panel, "select", kPanelSize);
  engine::GameObject& quickFrame = addFrame(*page.quickBar, "slotselect", kQuickBarSize);
  page.inventoryFrame = &inventoryFrame.addComponent<select>();
  page.quickFrame = &quickFrame.addComponent<slotselect>();
  page.inventoryFrame->slotselect = page.quickFrame;
  page.inventoryFrame->inven = page.panel;
  page.inventoryFrame->slot = page.quickBar;
  page.quickFrame->select = page.inventoryFrame;
  page.quickFrame->inven = page.panel;
  page.quickFrame->slot = page.quickBar;
  for (slot* box : page.slots) box->select = page.inventoryFrame;
  for (slot1_6* quick : page.quickSlots) quick->slotselect = page.quickFrame;
}

// Runs after buildButton, which sets page.director; earlier, the close action would capture null.
void buildPanelDressing(InventoryPage& page) {
  addText(*page.panel, "title", "인벤토리", 60, {600, 90}, {0, kPanelSize.y / 2 - 70});
  page.closeButton = &addPictureButton(*page.panel, "close", "ui/close", {128, 128},
                                       {kPanelSize.x / 2 - 70, kPanelSize.y / 2 - 70});
  // Copied out so that the action holds the director and not the page, which is a local of the
  // builder. The close control then goes through the director's delayed toggle instead of hiding
  // the panel directly, so the open state, sound and gate change along with it.
  Inven_director* director = page.director;
  page.closeButton->addAction([director] { director->invokeClickX(); });
}

void buildButton(InventoryPage& page, engine::GameObject& hud, InventoryChoice& dispatcher) {
  page.button = &addPictureButton(hud, "Inven_director", "ui/button", kButtonSize, kButtonCentre);
  engine::GameObject& button = page.button->gameObject();
  addText(button, "label", "가방", 64, kButtonSize, {0, 6});
  Inven_director& director = button.addComponent<Inven_director>();
  // The director toggles this object, so the panel must exist before the button is built.
  director.Inventory = page.panel;
  director.rayCamera = &dispatcher;
  director.normalsound = &addSound(button, "click");
  director.Xsound = &addSound(button, "close");
  page.button->addAction([&director] { director.onClick(); });
  page.director = &director;
}

}  // namespace

// The dispatcher is kept by pointer in the slots and the director, so it must outlive them.
InventoryPage buildInventoryPage(engine::GameObject& hud, engine::GameObject& pages,
                                 InventoryChoice& dispatcher) {
  InventoryPage page;
  // The sounds live on the always-shown quick bar, so a choice made there is heard.
  page.quickBar = &engine::createWidget(hud, "quickBar", kQuickBarSize, kQuickBarCentre);
  page.quickBar->addComponent<engine::Panel>().color = palette::withAlpha(palette::cream, 0.85f);
  page.chooseSound = &addSound(*page.quickBar, "click");
  page.cancelSound = &addSound(*page.quickBar, "close");

  page.panel = &engine::createWidget(pages, "Inventory", kPanelSize, kPanelCentre);
  page.panel->addComponent<engine::Image>("ui/panel");
  page.inventory = &page.panel->addComponent<Inventory>();

  buildSlots(page, dispatcher);
  buildQuickSlots(page, dispatcher);
  buildFrames(page);
  buildButton(page, hud, dispatcher);
  buildPanelDressing(page);

  dispatcher.attachSlots(page.slots, page.quickSlots);

  return page;
}

}  // namespace game
