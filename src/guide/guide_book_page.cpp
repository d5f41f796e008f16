/*
 * Builds the guide book as a tree of widgets and wires its buttons. buildGuideBook makes the index
 * cards first, then the list of guides, then the page control, and last fills the list with one
 * panel per guide. Small helpers build a card, a page and the reward corner, and hand back the
 * buttons that need actions. Cards, guide panels and reward keys are matched by position in the
 * catalogue, so their order must stay the same throughout.
 */
#include "guide/guide_book_page.hpp"

#include <fmt/format.h>

#include "common/page_parts.hpp"
#include "ducks/gem.hpp"
#include "ducks/money.hpp"
#include "engine/audio/sound.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/selectable.hpp"
#include "fx/bigger_ui_effect.hpp"
#include "fx/fade_out_ui_effect.hpp"
#include "fx/rotate_ui_effect.hpp"
#include "fx/up_ui_effect.hpp"
#include "guide/guide_ui.hpp"
#include "guide/guidebutton.hpp"
#include "guide/guidebuttonlist.hpp"

namespace game {
namespace {

// Shared by the panel, the index, the guide list, the page control and each guide, so these layers
// cover the same area.
constexpr engine::Vec2 kBookSize{2000, 1200};
constexpr engine::Vec2 kCardSize{420, 400};
constexpr engine::Vec2 kCloseSize{150, 150};
// A cross 150 wide centred here ends at 980 and 580, just inside the book's half size of 1000 by
// 600.
constexpr engine::Vec2 kClosePlace{905, 505};

const char* currencyIcon(const catalog::Guide& guide) {
  return guide.paysGems ? "ui/icon_gem" : "ui/icon_coin";
}

std::string rewardAmountLine(const catalog::Guide& guide) {
  return guide.paysGems ? fmt::format("보석 {0}개", guide.rewardnum)
                        : fmt::format("코인 {0}개", guide.rewardnum);
}

std::string rewardPaidLine(const catalog::Guide& guide) {
  return guide.paysGems ? fmt::format("보석 {0}개를 받았어요!", guide.rewardnum)
                        : fmt::format("코인 {0}개를 받았어요!", guide.rewardnum);
}

// The seven guides as cards, four on the upper row and three below.
engine::Vec2 cardPlace(std::size_t i) {
  // Columns are centred on each row: cards 0 to 3 stand at x -690, -230, 230 and 690, cards 4 to 6
  // at -460, 0 and 460. The step of 460 leaves a gap of 40 between cards 420 wide.
  const bool upper = i < 4;
  const float column = upper ? static_cast<float>(i) - 1.5f : static_cast<float>(i - 4) - 1.0f;
  return {column * 460.0f, upper ? 130.0f : -310.0f};
}

engine::Button& addCard(engine::GameObject& parent, const catalog::Guide& guide, std::size_t i) {
  engine::GameObject& card = engine::createWidget(parent, fmt::format("guideCard{}", i + 1), kCardSize,
                                                  cardPlace(i));
  card.addComponent<engine::Panel>().color = palette::withAlpha(palette::white, 0.85f);
  auto& button = card.addComponent<engine::Button>();
  // The card shows the picture of the guide's first page, so a guide must have at least one page.
  // The picture takes no raycasts, which leaves the press to the card's button.
  pageparts::addPicture(card, "picture", guide.pages.front().picture, {210, 210}, {0, 70})
      .raycastTarget = false;
  pageparts::addText(card, "title", guide.title, 50, {400, 70}, {0, -75});
  engine::GameObject& reward = engine::createWidget(card, "reward", {380, 70}, {0, -150});
  pageparts::addPicture(reward, "icon", currencyIcon(guide), {60, 60}, {-110, 0}).raycastTarget = false;
  pageparts::addText(reward, "amount", rewardAmountLine(guide), 40, {260, 60}, {40, 0});
  // buildGuideBook finds this mark by the name "taken" and gives it to the guide as indexMark, so
  // the name must match there.
  engine::GameObject& taken =
      pageparts::addPicture(card, "taken", "ui/check", {96, 96}, {150, 140}).gameObject();
  taken.getComponent<engine::Image>()->raycastTarget = false;
  taken.setActive(false);
  return button;
}

// Hands the button back through the reference parameter. The index and the guide pages share this
// size and place, so the cross stays put when a guide opens or a page turns.
engine::GameObject& addCloseCross(engine::GameObject& parent, const char* name,
                                  engine::Button*& button) {
  button = &pageparts::addPictureButton(parent, name, "ui/close", kCloseSize, kClosePlace);
  return button->gameObject();
}

struct LastPageParts {
  engine::Button* reward = nullptr;
  engine::Button* exit = nullptr;
  engine::GameObject* mark = nullptr;
  engine::GameObject* paidLine = nullptr;
};

// The reward corner of a guide's last page: what it pays, the button, the taken mark over the
// button, the close button, and the line that rises and fades when the reward is paid.
LastPageParts addRewardCorner(engine::GameObject& page, const catalog::Guide& guide) {
  LastPageParts parts;
  engine::GameObject& prize = engine::createWidget(page, "prize", {500, 120}, {330, -210});
  engine::GameObject& shine =
      pageparts::addPicture(prize, "shine", "ui/shine", {220, 220}, {-170, 0}).gameObject();
  shine.getComponent<engine::Image>()->raycastTarget = false;
  shine.addComponent<RotateUIEffect>();
  pageparts::addPicture(prize, "icon", currencyIcon(guide), {110, 110}, {-170, 0}).raycastTarget = false;
  pageparts::addText(prize, "amount", rewardAmountLine(guide), 56, {340, 90}, {70, 0});

  parts.reward = &pageparts::addButton(page, "guideReward", "보상 받기", {440, 140}, {130, -380});
  parts.exit = &pageparts::addButton(page, "guideExit", "닫기", {360, 140}, {580, -380});

  // Same size and place as the reward button, and created after it so that it lies on top.
  engine::GameObject& mark = engine::createWidget(page, "taken", {440, 140}, {130, -380});
  mark.addComponent<engine::Panel>().color = palette::withAlpha(palette::cream, 0.92f);  // covers the button
  pageparts::addPicture(mark, "stamp", "ui/stamp", {150, 150}, {-140, 0}).raycastTarget = false;
  pageparts::addText(mark, "text", "받기 완료", 50, {300, 80}, {50, 0});
  mark.setActive(false);
  parts.mark = &mark;

  // Over the prize line: rises into place and melts away, leaving the taken mark.
  engine::GameObject& paid = engine::createWidget(page, "rewardtext", {900, 130}, {330, -210});
  auto& ribbon = paid.addComponent<engine::Image>();
  ribbon.color = palette::duckYellow;
  // The ribbon starts 90 below its place, where its lower edge at -365 reaches over the tops of
  // both buttons at -310; it must not catch their presses.
  ribbon.raycastTarget = false;
  auto& rise = paid.addComponent<UpUIEffect>();
  rise.startPosOffset = 90;
  // The rise ends after 0.6 seconds, well before the 2.5 second fade is over, so the line can be
  // read in place.
  rise.goalTime = 0.6f;
  paid.addComponent<FadeOutUIEffect>().goalTime = 2.5f;
  engine::GameObject& words = engine::createWidget(paid, "text", {900, 130});
  words.addComponent<engine::Text>(rewardPaidLine(guide), 64).color = palette::ink;
  // FadeOutUIEffect fades one graphic on its own object, here the ribbon, so the words need an
  // effect of their own, with the same time to vanish together.
  words.addComponent<FadeOutUIEffect>().goalTime = 2.5f;
  paid.setActive(false);
  parts.paidLine = &paid;
  return parts;
}

// One page of a guide: its title, picture, words and where it stands among the pages.
engine::GameObject& addGuidePage(engine::GameObject& guide, const catalog::Guide& content,
                                 std::size_t p, engine::Button*& close) {
  const catalog::GuidePage& words = content.pages[p];
  // Pages must be the guide's only children and be added in order: guideUI::page takes a child by
  // its index, and exit() treats each child as a page.
  engine::GameObject& page = pageparts::addStretched(guide, fmt::format("page{}", p + 1));
  pageparts::addText(page, "title", content.title, 76, {1400, 110}, {0, 480});
  pageparts::addPicture(page, "picture", words.picture, {560, 560}, {-500, 20}).raycastTarget = false;
  pageparts::addText(page, "text", words.text, 62, {1050, 520}, {330, 60});
  pageparts::addText(page, "pageNumber", fmt::format("{0} / {1}", p + 1, content.pages.size()), 46,
                     {300, 70}, {-500, -390});
  addCloseCross(page, "guideClose", close);
  // Only the first page starts active, the same state guideUI::exit() restores.
  page.setActive(p == 0);
  return page;
}

}  // namespace

// The key is how a payment is found again in the stored settings. Changing its form, or the order
// of the guides, would detach the flags already saved from their guides.
std::string guideRewardKey(int k) { return fmt::format("isGuideReward{}", k); }

// The guides keep pointers to coins and gems, so both must outlive the book.
GuideBookParts buildGuideBook(engine::GameObject& pageCanvas, const catalog::GuideCatalog& catalogue,
                              money& coins, Gem& gems) {
  GuideBookParts book;
  engine::GameObject& window = pageparts::addCover(pageCanvas, "guideBook");
  book.window = &window;
  // The sounds sit on the window, not on a guide, so they stay active when exit() plays closeSound
  // and then hides the guide.
  auto& openSound = window.addComponent<engine::Sound>("click");
  auto& pageSound = window.addComponent<engine::Sound>("page");
  auto& closeSound = window.addComponent<engine::Sound>("close");
  auto& rewardSound = window.addComponent<engine::Sound>("reward");

  engine::GameObject& panel = engine::createWidget(window, "panel", kBookSize);
  panel.addComponent<engine::Image>("ui/panel");
  panel.addComponent<BiggerUIEffect>();
  pageparts::addText(panel, "title", "가이드북", 84, {1200, 120}, {0, 480});
  pageparts::addText(panel, "hint", "궁금한 가이드를 눌러 보세요. 끝까지 읽으면 보상을 받아요!", 46,
                     {1700, 80}, {0, 370});
  addCloseCross(panel, "guideBookClose", book.close);

  engine::GameObject& index = engine::createWidget(panel, "index", kBookSize);
  book.index = &index.addComponent<guidebuttonlist>();
  book.index->normalsound = &openSound;
  for (std::size_t i = 0; i < catalogue.guides.size(); ++i) {
    book.indexButtons.push_back(&addCard(index, catalogue.guides[i], i));
  }

  // Holds nothing but the guides, because guidebutton::openGuide uses the guide number as a child
  // index.
  engine::GameObject& list = engine::createWidget(panel, "guidelist", kBookSize);
  book.index->guidelist = &list;

  // The page control goes above the guides so its buttons are never covered.
  engine::GameObject& control = engine::createWidget(panel, "pagebutton", kBookSize);
  book.control = &control.addComponent<guidebutton>();
  book.control->guidelist = &list;
  book.control->plusAudio = &pageSound;
  book.control->minusAudio = &pageSound;
  // Here pagebutton is the whole page control; in guideUI the field of the same name is the next
  // button alone.
  book.index->pagebutton = &control;
  book.next = &pageparts::addPictureButton(control, "guideNext", "ui/next", {210, 210}, {1000, 0});
  book.previous = &pageparts::addPictureButton(control, "guidePrevious", "ui/prev", {210, 210}, {-1000, 0});
  book.next->gameObject().setActive(false);
  book.previous->gameObject().setActive(false);
  // The actions copy this pointer; a reference to the local book would dangle after the return.
  guidebutton* pages = book.control;
  book.next->addAction([pages] { pages->plusbutton(); });
  book.previous->addAction([pages] { pages->minusbutton(); });

  for (std::size_t i = 0; i < catalogue.guides.size(); ++i) {
    const catalog::Guide& content = catalogue.guides[i];
    engine::GameObject& guide = engine::createWidget(list, fmt::format("guide{}", i + 1), kBookSize);
    guide.addComponent<engine::Image>("ui/panel");  // covers the index under it
    guide.addComponent<BiggerUIEffect>();
    auto& ui = guide.addComponent<guideUI>();
    ui.rewardnum = content.rewardnum;
    // In guideUI, guidenum is the page count; in guidebutton it is the index of the open guide.
    ui.guidenum = static_cast<std::int32_t>(content.pages.size());
    // All guides share the one pair of page buttons, and exit() hides both.
    ui.pagebutton = &book.next->gameObject();
    ui.pagebutton2 = &book.previous->gameObject();
    ui.Money = &coins;
    ui.Gem = &gems;
    ui.XAudio = &closeSound;
    ui.rewardAudio = &rewardSound;
    // Keys count from 1: the first guide gets isGuideReward1.
    ui.rewardKey = guideRewardKey(static_cast<int>(i + 1));
    ui.indexMark = book.indexButtons[i]->gameObject().findChild("taken");

    for (std::size_t p = 0; p < content.pages.size(); ++p) {
      engine::Button* cross = nullptr;
      engine::GameObject& page = addGuidePage(guide, content, p, cross);
      // The capture refers to the component itself, not to the loop's local name, so it holds as
      // long as the guide does.
      cross->addAction([&ui] { ui.exit(); });
      // Only the last page gets the reward corner: with 3 pages, that is p = 2.
      if (p + 1 == content.pages.size()) {
        const LastPageParts last = addRewardCorner(page, content);
        ui.rewardtext = last.paidLine;
        ui.takenMark = last.mark;
        // The payment follows the same flag as the icon and the amount line, so the player gets
        // what the page promises.
        if (content.paysGems) {
          last.reward->addAction([&ui] { ui.rewardGem(); });
        } else {
          last.reward->addAction([&ui] { ui.rewardmoney(); });
        }
        last.exit->addAction([&ui] { ui.exit(); });
        book.rewardButtons.push_back(last.reward);
        book.exitButtons.push_back(last.exit);
      }
    }
    guide.setActive(false);
    book.guides.push_back(&ui);
  }

  guidebuttonlist* opener = book.index;
  for (std::size_t i = 0; i < book.indexButtons.size(); ++i) {
    // openGuide is given a number that counts from 1, so the card at index 0 passes 1.
    const auto k = static_cast<std::int32_t>(i + 1);
    book.indexButtons[i]->addAction([opener, k] { opener->openGuide(k); });
  }
  // The book is hidden only once it is complete; showing the window later brings the panel's
  // pop-in with it.
  window.setActive(false);
  return book;
}

}  // namespace game
