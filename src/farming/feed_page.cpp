/*
 * Builds the windmill window and keeps what it shows in step with the bag. buildFeedPage creates
 * the widgets, puts the feed1 and feed2 components on the window and ties their click methods to
 * the two make buttons. FeedPage::refresh then asks both components what the bag can pay for, on
 * enabling and on each update, and sets buttons and status lines from the answers. The page spends
 * nothing itself: a click goes straight to feed1 or feed2, which check the bag again before taking
 * produce. Closing passes through a short delay before the container is hidden.
 */
#include "farming/feed_page.hpp"

#include <algorithm>
#include <span>

#include <fmt/format.h>

#include "catalog/feed_rules.hpp"
#include "common/page_parts.hpp"
#include "engine/audio/sound.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/time/scheduler.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/selectable.hpp"
#include "farming/feed1.hpp"
#include "farming/feed2.hpp"
#include "items/inventory_choice.hpp"
#include "items/slot.hpp"

namespace game {
namespace {

using pageparts::addButton;
using pageparts::addPicture;
using pageparts::addText;

constexpr engine::Vec2 kWindowSize{1500, 940};
constexpr engine::Vec2 kCardSize{660, 620};
// Cards 660 wide centred at 350 and -350 reach from 20 to 680 on each side, which leaves a gap of
// 40 between them and fits the window's half width of 750. Change the card width and this offset
// together.
constexpr float kCardX = 350;
constexpr float kCardY = -60;
constexpr engine::Vec2 kIconSize{120, 120};
constexpr engine::Color kReady{0.24f, 0.55f, 0.25f, 1};
constexpr engine::Color kMissing{0.80f, 0.25f, 0.25f, 1};
constexpr float kCloseDelay = 0.1f;

// The largest single stack of `code`: the recipe takes each ingredient from one stack.
std::int32_t largestStack(const InventoryChoice* dispatcher, std::int32_t code) {
  // Starting from 0 makes a missing ingredient read as 0. Stacks are compared and not added:
  // carrots in stacks of 3 and 2 give 3, because 5 in total would wrongly suggest that the recipe
  // can be paid.
  std::int32_t best = 0;
  if (dispatcher == nullptr) return best;
  for (const slot* box : dispatcher->inventorySlots())
    if (box != nullptr && box->itemcode == code) best = std::max(best, box->itemNum);
  return best;
}

void setStatus(engine::Text* text, const std::string& line, bool ready) {
  if (text == nullptr) return;
  // The page refreshes each frame, so an unchanged line is not set again. The colour is assigned
  // either way.
  if (text->text() != line) text->setText(line);
  text->color = ready ? kReady : kMissing;
}

engine::GameObject& addCard(engine::GameObject& window, const char* name, float x) {
  engine::GameObject& card = engine::createWidget(window, name, kCardSize, {x, kCardY});
  card.addComponent<engine::Panel>().color = palette::withAlpha(palette::cream, 0.9f);
  return card;
}

}  // namespace

// Each half is skipped while its component is missing, and each widget is checked before use, so a
// partly filled page can be refreshed.
void FeedPage::refresh() {
  if (conversion != nullptr) {
    // The count takes in just the first stack of each produce code, so a second stack of the same
    // code does not bring the shown shortfall down.
    const std::int32_t have = conversion->countedProduce();
    const bool ready = conversion->invencheck();
    if (conversionButton != nullptr) conversionButton->interactable = ready;
    // The shortfall is formatted only when the count is below maxnum, so it is at least 1: with
    // maxnum 10 and 7 counted, the line asks for 3 more.
    setStatus(conversionStatus,
              ready ? fmt::format("농작물 {}개 있어요", have)
                    : fmt::format("농작물이 {}개 더 필요해요", conversion->maxnum - have),
              ready);
  }
  if (recipe != nullptr) {
    // This search rewrites both flags from the bag as it is now, so it has to run before they are
    // read. Without it the button would follow the result of an earlier search.
    recipe->feed();
    const bool ready = recipe->carrot && recipe->peach;
    if (recipeButton != nullptr) recipeButton->interactable = ready;
    std::string line;
    if (ready) {
      line = "재료가 모두 있어요";
    } else if (!recipe->carrot && !recipe->peach) {
      line = "당근과 복숭아가 부족해요";
    } else if (!recipe->carrot) {
      // No carrot stack reached 4 on this branch, so the first figure is at most 3. Two stacks of
      // 3 still read 3/4.
      line = fmt::format("당근이 부족해요 ({}/{})", largestStack(recipe->Raycamera, feed2::kCarrot),
                         feed2::kCarrots);
    } else {
      line = fmt::format("복숭아가 부족해요 ({}/{})", largestStack(recipe->Raycamera, feed2::kPeach),
                         feed2::kPeaches);
    }
    setStatus(recipeStatus, line, ready);
  }
}

// The page stays up for another 0.1 seconds after the close button is pressed; the hiding itself
// is left to close().
void FeedPage::invokeClose() { engine::invoke(*this, kCloseDelay, &FeedPage::close); }

void FeedPage::close() {
  if (container != nullptr) container->setActive(false);
  // buildFeedPage leaves drag null. Until it is set from outside, closing just hides the
  // container.
  if (drag != nullptr) drag->setActive(true);
}

// The dispatcher and the feed counter are kept by address, so both must outlive the page. The two
// conversion numbers are copied out of the rules during the build.
FeedPageParts buildFeedPage(engine::GameObject& pageCanvas, const catalog::FeedRules& rules,
                            InventoryChoice& dispatcher, engine::GameObject& feedCounter) {
  FeedPageParts parts;
  engine::GameObject& container = pageparts::addCover(pageCanvas, "windmillPanel");
  engine::GameObject& window = engine::createWidget(container, "mill", kWindowSize);
  window.addComponent<engine::Image>("ui/panel");
  addText(window, "title", "풍차 방앗간", 72, {900, 110}, {0, 370});
  addText(window, "subtitle", "거둔 농작물을 오리 먹이로 바꿔요", 44, {1200, 70}, {0, 290},
          palette::withAlpha(palette::ink, 0.8f));

  auto& conversion = window.addComponent<feed1>();
  conversion.Raycamera = &dispatcher;
  conversion.feedUI = &feedCounter;
  conversion.plusnum = rules.plusnum;
  conversion.maxnum = rules.maxnum;
  conversion.normalAudio = &window.addComponent<engine::Sound>("feed");
  auto& recipe = window.addComponent<feed2>();
  recipe.Raycamera = &dispatcher;
  recipe.feedUI = &feedCounter;

  // The page holds plain pointers to components on its own window object. Its refresh accepts null
  // ones, so the widget pointers can be filled in step by step below.
  auto& page = window.addComponent<FeedPage>();
  page.conversion = &conversion;
  page.recipe = &recipe;
  page.container = &container;

  engine::GameObject& left = addCard(window, "conversion", -kCardX);
  addPicture(left, "produce", "items/item011", kIconSize, {-150, 190}).raycastTarget = false;
  addPicture(left, "produce2", "items/item013", kIconSize, {-40, 190}).raycastTarget = false;
  addText(left, "arrow", "→", 70, {90, 100}, {60, 190});
  addPicture(left, "feed", "ui/icon_feed", kIconSize, {170, 190}).raycastTarget = false;
  addText(left, "caption", rules.conversionCaption, 34, {640, 120}, {0, 50});
  // Left empty here, since the first refresh writes the text and picks its colour.
  page.conversionStatus = &addText(left, "status", "", 40, {620, 70}, {0, -70});
  page.conversionButton = &addButton(left, "make", "먹이 만들기", {420, 140}, {0, -210});
  // The action runs long after this function has returned, so it captures a copy of the
  // component's address. The component sits on the window above the button.
  feed1* general = &conversion;
  page.conversionButton->addAction([general] { general->Click_feed1(); });

  engine::GameObject& right = addCard(window, "recipe", kCardX);
  addPicture(right, "carrot", "items/item012", kIconSize, {-150, 190}).raycastTarget = false;
  addPicture(right, "peach", "items/item015", kIconSize, {-40, 190}).raycastTarget = false;
  addText(right, "arrow", "→", 70, {90, 100}, {60, 190});
  addPicture(right, "feed", "ui/icon_feed", kIconSize, {170, 190}).raycastTarget = false;
  addText(right, "caption", rules.recipeCaption, 34, {640, 120}, {0, 50});
  page.recipeStatus = &addText(right, "status", "", 40, {620, 70}, {0, -70});
  page.recipeButton = &addButton(right, "make", "먹이 만들기", {420, 140}, {0, -210});
  feed2* mixed = &recipe;
  page.recipeButton->addAction([mixed] { mixed->Calick_feed1(); });

  // The centre lies 70 in from the right and upper edges, at (680, 400). With half of 130 being
  // 65, the picture ends 5 short of both edges.
  engine::Button& close = pageparts::addPictureButton(
      window, "close", "ui/close", {130, 130}, {kWindowSize.x / 2 - 70, kWindowSize.y / 2 - 70});
  auto& closeSound = window.addComponent<engine::Sound>("close");
  FeedPage* shown = &page;
  close.addAction([shown, &closeSound] {
    closeSound.play();
    shown->invokeClose();
  });

  container.setActive(false);
  parts.container = &container;
  parts.page = &page;
  parts.conversion = &conversion;
  parts.recipe = &recipe;
  parts.close = &close.gameObject();
  return parts;
}

}  // namespace game
