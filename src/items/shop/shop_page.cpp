/*
 * Builds the shop's whole widget tree and the building that opens it, wiring both by plain
 * pointers. buildShopPanel makes the two purchase windows and the notices first, then the entry
 * lists, because fillList gives its ordinary cards a pointer to one of those windows. The tab row,
 * close control and numbering component follow, and the panel is left hidden. buildShopBuilding
 * takes the finished ShopPanel, so it has to run second: it reads the container, the island entry
 * and the lists from it. Both return the pieces a caller may still need to reach.
 */
#include "items/shop/shop_page.hpp"

#include <fmt/format.h>

#include <string>

#include "common/page_parts.hpp"
#include "engine/anim/tween.hpp"
#include "engine/audio/sound.hpp"
#include "engine/collision/collider.hpp"
#include "engine/collision/physics_layers.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/selectable.hpp"
#include "field/building.hpp"
#include "field/draw_order.hpp"
#include "field/duck_fence_posts.hpp"
#include "field/lattice_steps.hpp"
#include "items/shop/pur_button.hpp"
#include "items/shop/shop.hpp"
#include "items/shop/shop_close.hpp"
#include "items/shop/shop_lists.hpp"
#include "items/shop/shop_opening.hpp"
#include "items/shop/shopmenu.hpp"
#include "progress/medal/medal.hpp"

namespace game {
namespace {

using pageparts::addButton;
using pageparts::addPicture;
using pageparts::addPictureButton;
using pageparts::addText;

constexpr engine::Vec2 kWindowSize{2300, 1320};
constexpr engine::Vec2 kViewSize{2200, 1040};
// Lowered by 110, the view spans y -630 to 410 inside a window that reaches from -660 to 660,
// which leaves the top 250 for the tab row and title.
constexpr engine::Vec2 kViewCentre{0, -110};
constexpr engine::Vec2 kCardSize{320, 400};
// Six cards at this step take 5 * 352 + 320 = 2080, which fits the 2200 wide view. The gaps are 32
// across and 30 down; a change to the card size, the step or the column count has to keep that sum
// within the view.
constexpr float kCardStepX = 352;
constexpr float kCardStepY = 430;
constexpr int kColumns = 6;
constexpr engine::Vec2 kBuyWindowSize{1300, 920};
constexpr engine::Vec2 kNoticeSize{1240, 640};
constexpr engine::Color kLockCover{0.18f, 0.14f, 0.10f, 0.78f};
constexpr engine::Color kPriceInk{0.55f, 0.35f, 0.05f, 1};

// The island upgrade has no item code to look up, so its name and picture are given here.
constexpr const char* kIslandEntryName = "섬 넓히기";
constexpr const char* kIslandEntryPicture = "world/island2";

constexpr engine::Vec2 kShopPictureSize{3.0f, 3.0f};
constexpr engine::Vec2 kShopPicturePivot{0.5f, 0.16f};

// The action keeps a pointer to the page, so the page has to live as long as the button does. In
// addNotice the button is a child of the page it hides.
void hides(engine::Button& button, engine::GameObject& page) {
  engine::GameObject* target = &page;
  button.addAction([target] { target->setActive(false); });
}

// Starts hidden, and its own button hides it again. A caller that has to change the message later
// passes `line` to get the text widget back; the partly-added notice needs this because its count
// is known only after a purchase.
engine::GameObject& addNotice(engine::GameObject& canvas, const char* name, const std::string& message,
                              engine::Text** line = nullptr) {
  engine::GameObject& page = engine::createWidget(canvas, name, kNoticeSize, {0, 0});
  page.addComponent<engine::Image>("ui/panel");
  engine::Text& text = addText(page, "message", message, 60, {1060, 260}, {0, 80});
  if (line != nullptr) *line = &text;
  hides(addButton(page, "ok", "확인", {360, 130}, {0, -190}), page);
  page.setActive(false);
  return page;
}

// Rounds up, so a last row that is not full still counts: 13 cards give (13 + 5) / 6 = 3 rows, 12
// give 2, and an empty list gives 0.
int rowsFor(std::size_t count) { return static_cast<int>((count + kColumns - 1) / kColumns); }

// Fills row by row from the top left, measured from the centre of the content. With 13 cards the
// content is 3 * 430 = 1290 high, so index 7 is column 1, row 1: x = -880 + 352 = -528 and y = 645
// - 215 - 430 = 0. The height must be that of the list the card goes into, or the rows shift.
engine::Vec2 cardPlace(std::size_t index, float contentHeight) {
  const int column = static_cast<int>(index) % kColumns;
  const int row = static_cast<int>(index) / kColumns;
  const float left = -kCardStepX * (kColumns - 1) / 2.0f;
  return {left + column * kCardStepX, contentHeight / 2 - kCardStepY / 2 - row * kCardStepY};
}

// A scrolling view whose content holds `count` cards; returns the content (the entry list).
engine::GameObject& addScrollingList(engine::GameObject& parent, const char* viewName,
                                     const std::string& listName, std::size_t count,
                                     engine::Vec2 size = kViewSize, engine::Vec2 centre = kViewCentre) {
  engine::GameObject& view = engine::createWidget(parent, viewName, size, centre);
  auto& scroll = view.addComponent<engine::ScrollList>();
  // Never lower than the view, so a short list starts at the top: two rows need 860 but get 1040.
  // The offset below lines up the top edges, since a content of 1290 in a view of 1040 is centred
  // at 520 - 645 = -125.
  const float height = std::max(size.y, static_cast<float>(rowsFor(count)) * kCardStepY);
  engine::GameObject& content =
      engine::createWidget(view, listName, {size.x, height}, {0, size.y / 2 - height / 2});
  scroll.content = &content;
  return content;
}

// What a card shows, apart from what it sells. fillList sets these by position in braces, so the
// order of the fields matters.
struct CardLook {
  std::string name;
  std::string picture;
  catalog::Currency currency = catalog::Currency::Coin;
  std::string price;
};

// Builds the look of one entry and its tap action, and leaves the item data to the caller, which
// fills in the returned purButton. `priceLine` is for a price that changes later; a null one is
// ignored.
purButton& addCard(engine::GameObject& list, std::string objectName, engine::Vec2 at, const CardLook& look,
                   engine::Text** priceLine = nullptr) {
  engine::Button& button = addPictureButton(list, std::move(objectName), "ui/slot", kCardSize, at);
  engine::GameObject& card = button.gameObject();
  addPicture(card, "picture", look.picture, {200, 200}, {0, 62}).raycastTarget = false;
  addText(card, "name", look.name, 38, {310, 60}, {0, -78});
  const bool gem = look.currency == catalog::Currency::Gem;
  addPicture(card, "currency", gem ? "ui/icon_gem" : "ui/icon_coin", {58, 58}, {-82, -146})
      .raycastTarget = false;
  engine::Text& price = addText(card, "price", look.price, 46, {200, 64}, {28, -146}, kPriceInk);
  if (priceLine != nullptr) *priceLine = &price;

  auto& entry = card.addComponent<purButton>();
  // The action refers to the component itself, not to a copy, so the values fillList writes into
  // the entry afterwards are the ones a tap finds.
  button.addAction([&entry] { entry.Click(); });

  // Created after the picture and the price so that it lies over them. It is there on unlocked
  // cards too, just hidden, which lets lockEntry work on any card without building anything.
  engine::GameObject& cover = engine::createWidget(card, "lock", kCardSize);
  auto& shade = cover.addComponent<engine::Image>();
  shade.color = kLockCover;
  shade.raycastTarget = false;  // the entry itself takes the tap, and ignores it while locked
  addPicture(cover, "padlock", "ui/lock", {120, 120}, {0, 70}).raycastTarget = false;
  entry.lockText = &addText(cover, "requirement", "", 32, {300, 150}, {0, -84}, palette::white);
  cover.setActive(false);
  entry.lockOverlay = &cover;
  return entry;
}

// Sets the flag, the requirement text and the cover together, so that a locked entry also looks
// locked. Entries are locked here whatever the player has already earned; the checks made around
// opening the shop lift the lock.
void lockEntry(purButton& entry, const std::string& requirement) {
  entry.isLock = true;
  if (entry.lockText != nullptr) entry.lockText->setText(requirement);
  if (entry.lockOverlay != nullptr) entry.lockOverlay->setActive(true);
}

// Lists are numbered from 1 and medals within a list from 0, so list 2, index 0 is the first child
// of medalLists[1]. A list number out of range, a list that is not wired or a child without a
// medal gives null.
medal* medalOf(const ShopParts& parts, const catalog::MedalRef& ref) {
  if (ref.list < 1 || ref.list > 3) return nullptr;
  const engine::GameObject* list = parts.medalLists[static_cast<std::size_t>(ref.list - 1)];
  const engine::GameObject* holder = list != nullptr ? list->child(static_cast<std::size_t>(ref.index)) : nullptr;
  return holder != nullptr ? holder->getComponent<medal>() : nullptr;
}

// Codes start at 1 and icons at 0: code 1 takes icons[0]. Code 0, a negative code or one past the
// last icon gives null, so the caller gets an entry without an icon.
engine::GameObject* iconOf(const ShopParts& parts, int code) {
  if (code < 1 || static_cast<std::size_t>(code) > parts.icons.size()) return nullptr;
  return parts.icons[static_cast<std::size_t>(code - 1)];
}

// The page for each currency, from which fillList picks an entry's purOBJ. Both must be set before
// the first list is filled, since the pointers are copied into the entries.
struct Windows {
  engine::GameObject* coin = nullptr;
  engine::GameObject* gem = nullptr;
};

// Fills one list with the entries of `entries`; the island entry (shop1 only) comes back.
purButton* fillList(engine::GameObject& list, const std::vector<catalog::ShopEntry>& entries,
                    const ShopParts& parts, const Windows& windows, engine::Text** islandPrice) {
  purButton* island = nullptr;
  // The height addScrollingList settled on, read back so that cardPlace counts rows from the same
  // top edge.
  const float height = list.rect().sizeDelta.y;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const catalog::ShopEntry& from = entries[i];
    const engine::Vec2 at = cardPlace(i, height);
    // This entry gets no code, price, icon or purchase window. Its price line starts empty and is
    // handed out through `islandPrice`, for shopIslandprice to write the price of the current
    // level.
    if (from.kind == catalog::ShopEntryKind::IslandUpgrade) {
      purButton& entry = addCard(list, "islandUpgrade", at, {kIslandEntryName, kIslandEntryPicture,
                                                             catalog::Currency::Coin, ""},
                                 islandPrice);
      entry.itemText = from.itemText;
      // The text for level 1 is the starting one; without page texts the requirement is blank but
      // the entry is locked all the same.
      lockEntry(entry, parts.pages != nullptr ? parts.pages->islandLockLevel1 : std::string());
      island = &entry;
      continue;
    }
    // A code the item table does not know still gets a card, with an empty name and picture.
    // Skipping it would leave a hole in the grid, because places come from the index in `entries`.
    const bool known = parts.items != nullptr && parts.items->hasCode(from.code);
    const catalog::ItemKind* kind = known ? &parts.items->byCode(from.code) : nullptr;
    purButton& entry =
        addCard(list, fmt::format("shopEntry{}", from.code), at,
                {kind != nullptr ? kind->name : std::string(), kind != nullptr ? kind->picture : std::string(),
                 from.currency, fmt::format("{}", from.itemprice)});
    entry.playeritem = from.playeritem;
    entry.code = from.code;
    entry.itemprice = from.itemprice;
    entry.Icon = iconOf(parts, from.code);
    // The currency decides the window, and with it which balance is charged and which lack notice
    // can appear.
    entry.purOBJ = from.currency == catalog::Currency::Gem ? windows.gem : windows.coin;
    entry.itemText = from.itemText;
    if (from.lockMedal) {
      medal* linked = medalOf(parts, *from.lockMedal);
      // ItemLockCheck looks for the ItemLock on the list's direct children, so it has to sit on
      // the card itself and not on the cover.
      auto& lock = entry.gameObject().addComponent<ItemLock>();
      // A medal that was not found stays null here, and ItemLock::checkSwitchLock then returns
      // early, so the entry stays locked instead of opening by mistake.
      lock.medal = linked;
      const std::string medalName = linked != nullptr ? linked->name : std::string();
      lockEntry(entry, fmt::format("'{}'<br>업적 보상을 받으면<br>열려요", medalName));
    }
  }
  return island;
}

// Both windows get both balances; `gems` picks the plus and buy actions and the label on the buy
// button. The notice pages are not set here, because they are created after the windows so as to
// stand above them; buildShopPanel connects them.
shop& buildBuyWindow(engine::GameObject& canvas, const char* name, bool gems, const ShopParts& parts) {
  engine::GameObject& page = engine::createWidget(canvas, name, kBuyWindowSize, {0, 0});
  page.addComponent<engine::Image>("ui/panel");
  auto& window = page.addComponent<shop>();
  window.rayCamera = parts.adder;
  window.money = parts.coins;
  window.gem = parts.gems;
  window.minussound = &page.addComponent<engine::Sound>("close");
  window.plussound = &page.addComponent<engine::Sound>("click");
  window.purchasesound = &page.addComponent<engine::Sound>("coin");

  addText(page, "title", "구입하기", 70, {900, 110}, {0, 360});
  window.itemText = &addText(page, "itemText", "", 52, {1120, 300}, {0, 150});
  engine::Button& minus = addPictureButton(page, "minus", "ui/minus", {140, 140}, {-280, -100});
  minus.addAction([&window] { window.click_minus(); });
  addPicture(page, "numberBack", "ui/slot", {260, 150}, {0, -100}).raycastTarget = false;
  // The "1" matches the starting value of purchaseNum. Later changes go through itemnumdef_shop,
  // so a new starting quantity has to be changed in both places.
  window.itemnumtext_shop = &addText(page, "itemnumtext_shop", "1", 80, {240, 130}, {0, -100});
  engine::Button& plus = addPictureButton(page, "plus", "ui/plus", {140, 140}, {280, -100});
  if (gems) {
    plus.addAction([&window] { window.click_plus_gem(); });
  } else {
    plus.addAction([&window] { window.click_plus(); });
  }
  engine::Button& buy =
      addButton(page, "purchase", gems ? "보석으로 사기" : "코인으로 사기", {560, 150}, {0, -310});
  if (gems) {
    buy.addAction([&window] { window.purchaseGem(); });
  } else {
    buy.addAction([&window] { window.purchase(); });
  }
  engine::Button& close = addPictureButton(page, "close", "ui/close", {120, 120},
                                           {kBuyWindowSize.x / 2 - 70, kBuyWindowSize.y / 2 - 70});
  close.addAction([&window] { window.X_button(); });
  page.setActive(false);
  return window;
}

// One tab button with its highlight (shown while the tab is chosen) under its label.
engine::Button& addTab(engine::GameObject& window, int index, const std::string& title,
                       engine::GameObject** highlight) {
  const engine::Vec2 size{330, 116};
  // Tabs are 330 wide at a step of 350, which leaves gaps of 20. Index 0 is centred at -330 and
  // index 3 at 720, so the row runs from -495 to 885, between the title, which ends at -720, and
  // the close button, which begins at 1005.
  const engine::Vec2 at{-330.0f + index * 350.0f, kWindowSize.y / 2 - 96};
  engine::Button& tab = addPictureButton(window, fmt::format("tab{}", index + 1), "ui/tab", size, at);
  engine::Image& square = addPicture(tab.gameObject(), "square", "ui/tab_selected", size);
  square.raycastTarget = false;
  *highlight = &square.gameObject();
  addText(tab.gameObject(), "label", title, 46, size, {0, 4});
  return tab;
}

}  // namespace

// The entries come in child order, which for lists made by fillList is the catalogue's order. The
// pointers do not own anything, and children without a purButton are left out.
std::vector<purButton*> entriesOf(const engine::GameObject& list) {
  std::vector<purButton*> out;
  for (engine::GameObject* child : list.children())
    if (auto* entry = child->getComponent<purButton>()) out.push_back(entry);
  return out;
}

ShopPanel buildShopPanel(engine::GameObject& pageCanvas, const ShopParts& parts) {
  ShopPanel panel;
  // Missing parts are replaced by empty ones, so the code below can read the catalogue and the
  // texts without testing for null. These locals end with the function; nothing that outlives it
  // may keep a reference to `catalogue` or `texts`.
  const catalog::ShopCatalog empty;
  const catalog::ShopCatalog& catalogue = parts.catalogue != nullptr ? *parts.catalogue : empty;
  const catalog::PageTexts noTexts;
  const catalog::PageTexts& texts = parts.pages != nullptr ? *parts.pages : noTexts;

  engine::GameObject& container = pageparts::addCover(pageCanvas, "shopPanel");
  panel.container = &container;
  // A tap beside the window closes the shop.
  engine::GameObject& backdrop = pageparts::addStretched(container, "backdrop");
  // Alpha 0 keeps the backdrop invisible. The window is created after it and so lies on top, which
  // leaves the backdrop the taps that land beside the window.
  backdrop.addComponent<engine::Image>().color = {0, 0, 0, 0};
  auto& outside = backdrop.addComponent<shopX>();
  outside.shop = &container;
  outside.drag = parts.drag;
  outside.Xsound = &backdrop.addComponent<engine::Sound>("close");
  backdrop.addComponent<engine::Button>().addAction([&outside] { outside.invokeClickX(); });
  panel.close = &outside;

  engine::GameObject& window = engine::createWidget(container, "shop", kWindowSize);
  window.addComponent<engine::Image>("ui/panel");
  panel.window = &window;

  // The windows stand above the panel, and the failure pages that answer them above those;
  // each is a page of its own, so a failure page stays after its window has closed.
  Windows windows;
  panel.coinWindow = &buildBuyWindow(pageCanvas, "purchaseCoin", false, parts);
  panel.gemWindow = &buildBuyWindow(pageCanvas, "purchaseGem", true, parts);
  // One notice and one text line serve both purchase windows. That works because buyWith writes
  // the count just before it shows the page.
  engine::Text* partlyLine = nullptr;
  panel.moneylack = &addNotice(pageCanvas, "moneylack", texts.moneyLack);
  panel.gemlack = &addNotice(pageCanvas, "gemlack", texts.gemLack);
  panel.invenfull = &addNotice(pageCanvas, "invenfull", texts.inventoryFull);
  panel.partlyAdded = &addNotice(pageCanvas, "partlyAdded", "", &partlyLine);
  for (shop* buyWindow : {panel.coinWindow, panel.gemWindow}) {
    buyWindow->invenfull = panel.invenfull;
    buyWindow->partlyAdded = panel.partlyAdded;
    buyWindow->partlyAddedText = partlyLine;
  }
  // The class knows a single lack page, so the difference between coins and gems is made here: the
  // gem window's moneylack is the gem notice.
  panel.coinWindow->moneylack = panel.moneylack;
  panel.gemWindow->moneylack = panel.gemlack;
  windows.coin = &panel.coinWindow->gameObject();
  windows.gem = &panel.gemWindow->gameObject();

  auto& menu = window.addComponent<shopmenu>();
  menu.normalsound = &window.addComponent<engine::Sound>("page");
  panel.menu = &menu;

  // Contents first, so that the tab row drawn after them stays on top of scrolled entries.
  std::array<engine::GameObject*, 4> views{};
  for (std::size_t t = 0; t < catalogue.tabs.size(); ++t) {
    const catalog::ShopTab& tab = catalogue.tabs[t];
    // The formatted view name is a temporary that lasts until this call returns, which is why the
    // name may be passed as a plain pointer but must not be kept as one.
    engine::GameObject& list = addScrollingList(window, fmt::format("view{}", t + 1).c_str(), tab.list,
                                                tab.entries.size());
    purButton* island = fillList(list, tab.entries, parts, windows, &panel.islandPrice);
    // Every tab's result comes through here, and a tab without an island entry returns null; the
    // test keeps such a tab from wiping out the entry found in another.
    if (island != nullptr) panel.islandEntry = island;
    // When this component starts, it overwrites the itemText that fillList took from the
    // catalogue, so in such a tab the entries' own descriptions do not last.
    if (tab.uniformDescription) list.addComponent<ShopItemText>();
    panel.entryLists[t] = &list;
    // The menu is given the scroll view, the content's parent, and not the content, so that
    // switching tabs acts on the whole scrolling area.
    views[t] = list.parent();
  }

  // The egg tab: a main page with one button per family, and a page of entries for each.
  engine::GameObject& eggView = engine::createWidget(window, "view4", kViewSize, kViewCentre);
  views[3] = &eggView;
  engine::GameObject& mainPage = pageparts::addStretched(eggView, "eggMainPage");
  panel.eggMainPage = &mainPage;
  menu.eggMainPage = &mainPage;
  // Matched to the families by index, so the first picture belongs to the first egg page. A third
  // family would need a picture here, a page pointer in the menu and a place beside the two
  // buttons.
  static constexpr std::array<const char*, 2> kFamilyPictures = {"eggs/egg003", "eggs/egg100"};
  for (std::size_t f = 0; f < catalogue.eggPages.size(); ++f) {
    const catalog::EggPage& family = catalogue.eggPages[f];
    engine::GameObject& page = pageparts::addStretched(eggView, fmt::format("{}EggPage", family.family));
    addText(page, "title", family.title, 60, {900, 90}, {0, kViewSize.y / 2 - 50});
    // Shorter than a tab's view to leave room for the title and the back button: 820 high and
    // centred at -20, it ends at 390, below the button's lower edge at 415.
    engine::GameObject& list =
        addScrollingList(page, "entries", fmt::format("{}Eggs", family.family), family.entries.size(),
                         {kViewSize.x, kViewSize.y - 220}, {0, -20});
    (void)fillList(list, family.entries, parts, windows, nullptr);
    // Numbered when the shop is made, though the page stays hidden until it is opened.
    list.addComponent<sortShopNum>().setItemSortNum();
    panel.eggLists[f] = &list;
    engine::Button& back = addButton(page, "back", "뒤로", {280, 110}, {-kViewSize.x / 2 + 170, kViewSize.y / 2 - 50});
    engine::GameObject* main = &mainPage;
    engine::GameObject* self = &page;
    // Pointers to this family's page and the shared main page are copied into the action, so each
    // back button hides its own page.
    back.addAction([main, self] {
      self->setActive(false);
      main->setActive(true);
    });
    panel.eggBackButtons[f] = &back.gameObject();
    page.setActive(false);
    (f == 0 ? menu.basicEggPage : menu.cafeEggPage) = &page;

    // The buttons are 640 wide and centred 840 apart, which leaves 200 between them.
    const engine::Vec2 at{f == 0 ? -420.0f : 420.0f, 0};
    engine::Button& open = addPictureButton(mainPage, fmt::format("{}EggButton", family.family), "ui/slot",
                                            {640, 720}, at);
    addPicture(open.gameObject(), "picture", kFamilyPictures[f], {380, 380}, {0, 80}).raycastTarget = false;
    addText(open.gameObject(), "title", family.title, 64, {600, 100}, {0, -220});
    auto& opener = open.gameObject().addComponent<EggPurchasePage>();
    opener.eggMainPage = &mainPage;
    opener.eggPage = &page;
    opener.duckSound = &open.gameObject().addComponent<engine::Sound>("quack1");
    open.addAction([&opener] { opener.clickBtn(); });
    panel.eggPageButtons[f] = &open.gameObject();
  }

  // The tab row, the title and the close control.
  std::array<engine::GameObject*, 4> squares{};
  // From here on index t stands for the same tab in the titles, squares, views, actions and
  // buttons; 3 is the eggs tab, whose title comes from its own field. Reordering one of them means
  // reordering the rest.
  std::array<std::string, 4> titles;
  for (std::size_t t = 0; t < 3; ++t) titles[t] = catalogue.tabs[t].title;
  titles[3] = catalogue.eggTabTitle;
  using TabAction = void (shopmenu::*)();
  static constexpr std::array<TabAction, 4> kTabActions = {&shopmenu::Button1, &shopmenu::Button2,
                                                           &shopmenu::Button3, &shopmenu::eggBtn};
  for (std::size_t t = 0; t < 4; ++t) {
    engine::Button& tab = addTab(window, static_cast<int>(t), titles[t], &squares[t]);
    // Copied into a local so that the action holds the member pointer itself; `menu` is held by
    // reference and has to outlive the buttons.
    const TabAction action = kTabActions[t];
    tab.addAction([&menu, action] { (menu.*action)(); });
    panel.tabButtons[t] = &tab.gameObject();
  }
  menu.square1 = squares[0];
  menu.square2 = squares[1];
  menu.square3 = squares[2];
  menu.square4 = squares[3];
  menu.view1 = views[0];
  menu.view2 = views[1];
  menu.view3 = views[2];
  menu.view4 = views[3];
  addText(window, "title", "상점", 80, {400, 120}, {-kWindowSize.x / 2 + 230, kWindowSize.y / 2 - 96});

  engine::Button& closeButton = addPictureButton(window, "close", "ui/close", {130, 130},
                                                 {kWindowSize.x / 2 - 80, kWindowSize.y / 2 - 86});
  // Unlike the backdrop's control, this one can save the advert clock. AdReward is not set here,
  // and until it is, ShopX2::ClickX closes without saving; close2 is returned in the panel so that
  // it can be reached.
  auto& close2 = closeButton.gameObject().addComponent<ShopX2>();
  close2.shop = &container;
  close2.drag = parts.drag;
  close2.Xsound = &closeButton.gameObject().addComponent<engine::Sound>("close");
  closeButton.addAction([&close2] { close2.invokeClickX(); });
  panel.close2 = &close2;

  auto& lists = window.addComponent<Start1>();
  // Start1::awake passes over a null list, so these pointers must be set before it runs or the
  // entries keep their old itemorder. The egg lists are not among them; they were numbered above.
  lists.shop1 = panel.entryLists[0];
  lists.shop2 = panel.entryLists[1];
  lists.shop3 = panel.entryLists[2];
  panel.lists = &lists;

  // The shop opens on its first tab.
  menu.initMenu();
  // Shown directly and not through Button1, and after initMenu, so that what initMenu sets cannot
  // undo it.
  if (menu.square1 != nullptr) menu.square1->setActive(true);
  if (menu.view1 != nullptr) menu.view1->setActive(true);
  mainPage.setActive(true);
  // Hidden last, once everything inside is built. Closing and opening switch this container, so
  // the tab state inside is not touched by them.
  container.setActive(false);
  return panel;
}

// The building hangs under the field root, and its three opening steps sit on the same object as
// the ShopOpening that calls them. `panel` is read during the call and not kept, but the widgets
// it points to must stay alive.
ShopBuilding buildShopBuilding(engine::GameObject& fieldRoot, engine::Vec3 base, const ShopPanel& panel,
                               FarmState& farm, engine::GameObject* drag) {
  engine::Scene& scene = fieldRoot.scene();
  engine::GameObject& body = scene.createObject("shopBuilding", &fieldRoot);
  body.setTag("shop");
  body.setPosition(base);
  // Child 0 marks the base where the draw order is read; the picture follows.
  engine::GameObject& sorting = scene.createObject("sorting", &body);
  engine::GameObject& look = scene.createObject("picture", &body);
  auto& sprite = look.addComponent<engine::SpriteRenderer>("world/shop", kShopPictureSize);
  sprite.pivot = kShopPicturePivot;
  sprite.sortingOrder = drawOrderFromHeight(base.y);

  const engine::Vec2 column = kLatticeColumnStep;
  const engine::Vec2 row = kLatticeRowStep;
  // The corners are 0.9 of the lattice diagonals around the base, listed in order round the shape.
  // From the first to the second is 1.8 column steps, from the second to the third 1.8 row steps,
  // so the footprint is a little under two cells each way.
  auto& footprint = engine::Collider::addPolygon(
      body, {(column + row) * -0.9f, (column - row) * 0.9f, (column + row) * 0.9f, (column - row) * -0.9f});
  footprint.setTrigger(true);
  keepDucksOut(body);

  ShopBuilding result;
  auto& opens = body.addComponent<building>();
  // The building gets the whole container and not just the window, so the backdrop that closes the
  // shop appears together with it.
  opens.Building = panel.container;
  opens.drag = drag;
  opens.sorting = &sorting;
  opens.buildingIMG = &look;
  opens.clickAudio = &body.addComponent<engine::Sound>("click");

  result.body = &body;
  // The level controller and the advert pointers are not set here. While they are null, pricedef
  // skips those parts and shopIslandLockCheck returns early, so the components are handed back in
  // the result for a caller to complete.
  result.islandPrice = &body.addComponent<shopIslandprice>();
  result.islandPrice->price = panel.islandPrice;
  result.islandLock = &body.addComponent<shopIslandLock>();
  result.islandLock->islandUpgrade = panel.islandEntry;
  result.islandLock->farm = &farm;
  auto& lockCheck = body.addComponent<ItemLockCheck>();
  // Index 1 is shop2 and index 2 is shop3, the same numbering Start1 is given in buildShopPanel. A
  // medal lock on the first tab would not be looked at by this check.
  lockCheck.shop2 = panel.entryLists[1];
  lockCheck.shop3 = panel.entryLists[2];
  result.lockCheck = &lockCheck;
  result.opening = &body.addComponent<ShopOpening>();
  result.opening->islandPrice = result.islandPrice;
  result.opening->islandLock = result.islandLock;
  result.opening->lockCheck = &lockCheck;
  return result;
}

}  // namespace game
