/*
 * Assembles the collection book's widget tree and links its components by pointer. The detail
 * record and the claim button are made first because each stamp keeps their addresses; the page
 * groups follow, then the stamps that fill them. The page turner and the menu are then given the
 * same seven page objects, so both act on one set of groups and backs. Each tab calls the menu and
 * then the page turner, and the build ends with that same pair of calls for the basic series
 * before it hides the cover.
 */
#include "eggs/collection/collection_book_page.hpp"

#include <fmt/format.h>

#include "catalog/collection_catalog.hpp"
#include "common/page_parts.hpp"
#include "eggs/collection/collection_book.hpp"
#include "eggs/collection/stamp_holders.hpp"
#include "engine/audio/sound.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/selectable.hpp"

namespace game {
namespace {

using pageparts::addButton;
using pageparts::addPicture;
using pageparts::addText;

constexpr engine::Vec2 kBookSize{2000, 1300};
constexpr engine::Vec2 kStampSize{230, 250};
// The steps are larger than a stamp of 230 by 250, which leaves a gap of 20 between columns and 30
// between rows. Enlarging kStampSize without the steps closes those gaps.
constexpr float kStampStepX = 250;
constexpr float kStampStepY = 280;
// Shared by the page groups, their backs and the two arrows, so the left half of the book moves as
// one when this changes.
constexpr float kLeftCentreX = -450;

engine::Color colourOf(const catalog::Rgba& c) { return {c.r, c.g, c.b, c.a}; }

// A stamp button at `at` inside `group`, filled from the catalogue entry.
buttonscript& addStamp(engine::GameObject& group, const catalog::CollectionEntry& entry, engine::Vec2 at,
                       const CollectionDetail& detail, rewardbutton& claim, engine::Color clear) {
  // The position goes into the object name, so the entry at 12 becomes "stamp12" and cells in one
  // group stay distinguishable.
  engine::GameObject& cell = engine::createWidget(group, fmt::format("stamp{}", entry.ducknumber), kStampSize, at);
  cell.addComponent<engine::Image>("ui/slot");
  auto& press = cell.addComponent<engine::Button>();
  auto& stamp = cell.addComponent<buttonscript>();
  stamp.ducknumber = entry.ducknumber;
  stamp.rewardnum = entry.rewardnum;
  stamp.main_m = entry.mainPicture;
  stamp.reward_m = entry.rewardPicture;
  stamp.ducknum = entry.ducknum;
  stamp.duckcoin = entry.duckcoin;
  stamp.duckname = entry.duckname;
  // The stamp stores addresses, not copies: every stamp of the book writes to one detail record
  // and one claim button. Both belong to the same window as the stamps, and must not be replaced
  // on their own while stamps point at them.
  stamp.detail = &detail;
  stamp.claim = &claim;
  stamp.clear = clear;
  stamp.face = &addPicture(cell, "picture", entry.mainPicture, {190, 190}, {0, 15});
  // The picture and the mark lie over the cell, so both are kept out of raycasts; otherwise they
  // could take the press meant for the cell's button.
  stamp.face->raycastTarget = false;
  stamp.stpButton = &addPicture(cell, "stampMark", "ui/stamp", {80, 80}, {75, -90});
  stamp.stpButton->raycastTarget = false;
  stamp.clickAudio = &cell.addComponent<engine::Sound>("click");
  // `stamp` is itself a reference, so the capture binds to the component and not to a local
  // variable. The action stays valid after this function returns, for as long as the component
  // lives.
  press.addAction([&stamp] { stamp.Clickdef(); });
  return stamp;
}

}  // namespace

// Fills the caller's two stamp holders as well as building the page: their `buttons` lists are
// overwritten here, so a second build would point them at the newer book. The result holds plain
// pointers into the widget tree and owns nothing.
CollectionBookParts buildCollectionBook(engine::GameObject& pageCanvas, const catalog::CollectionCatalog& entries,
                                        FarmState& state, butondirect& basic, CafeBtnDirect& cafe,
                                        const std::string& receivedText) {
  CollectionBookParts parts;
  engine::GameObject& cover = pageparts::addCover(pageCanvas, "collectionBook");
  parts.book = &cover;
  engine::GameObject& window = engine::createWidget(cover, "window", kBookSize);
  window.addComponent<engine::Image>("ui/panel");
  addText(window, "title", "오리 도감", 72, {600, 110}, {0, 560});

  // The detail area on the right.
  auto* detail = &window.addComponent<CollectionDetailHolder>().detail;
  engine::GameObject& side = engine::createWidget(window, "detail", {760, 1040}, {520, -40});
  side.addComponent<engine::Image>("ui/slot");
  // The question marks are what the texts say until a kind's data is written into them; the two
  // pictures likewise start without an image.
  detail->ducknum_t = &addText(side, "ducknum", "???", 52, {600, 80}, {0, 440});
  detail->main = &addPicture(side, "main", "", {420, 420}, {0, 170});
  detail->main->raycastTarget = false;
  detail->duckname_t = &addText(side, "duckname", "???", 64, {700, 90}, {0, -90});
  detail->duckcoin_t = &addText(side, "duckcoin", "???", 48, {700, 70}, {0, -170});
  detail->reward = &addPicture(side, "reward", "", {110, 110}, {-90, -280});
  detail->rewardAmount = &addText(side, "rewardAmount", "x????", 56, {260, 90}, {80, -280});
  // The received marker and the claim button stand on the same spot, {0, -410}. Both start
  // inactive, so neither covers the other before the book has decided which one applies.
  detail->rewardtext = &addText(side, "rewardtext", receivedText, 60, {500, 100}, {0, -410}).gameObject();
  detail->rewardtext->setActive(false);
  engine::Button& claimButton = addButton(side, "rewardbutton", "보상 받기", {420, 140}, {0, -410});
  auto& claim = claimButton.gameObject().addComponent<rewardbutton>();
  // The claim component gets both stamp holders, because one button serves the basic and the café
  // series alike. It also shares the marker object with the detail record.
  claim.buttonforder = &basic;
  claim.cafeBtnFolder = &cafe;
  claim.rewardtext = detail->rewardtext;
  claim.rewardAudio = &claimButton.gameObject().addComponent<engine::Sound>("reward");
  claimButton.addAction([&claim] { claim.rewardClick(); });
  claimButton.gameObject().setActive(false);
  parts.claim = &claim;

  // The stamps on the left: a page group per series, and the one-kind second pages.
  const engine::Color clear = colourOf(entries.clear);
  // All the groups and backs sit on the same centre and overlap, so what the reader sees depends
  // on which of them are active, not on where they are.
  engine::GameObject& basicPage = engine::createWidget(window, "basicPage", {1100, 900}, {kLeftCentreX, -20});
  engine::GameObject& secretPage = engine::createWidget(window, "secretPage", {1100, 900}, {kLeftCentreX, -20});
  engine::GameObject& secretBack = engine::createWidget(window, "secretBack", {1000, 820}, {kLeftCentreX, -20});
  // The backs cover the same area as the stamps, so all three of them ignore raycasts and leave
  // presses to the stamp buttons.
  secretBack.addComponent<engine::Image>("ui/halo").raycastTarget = false;
  engine::GameObject& cafeBack = engine::createWidget(window, "cafeBack", {1000, 820}, {kLeftCentreX, -20});
  cafeBack.addComponent<engine::Image>("ui/pedestal").raycastTarget = false;
  engine::GameObject& cafePage = engine::createWidget(window, "cafePage", {1100, 900}, {kLeftCentreX, -20});
  engine::GameObject& puddingBack = engine::createWidget(window, "puddingBack", {1000, 820}, {kLeftCentreX, -20});
  puddingBack.addComponent<engine::Image>("ui/halo").raycastTarget = false;
  engine::GameObject& puddingPage = engine::createWidget(window, "puddingPage", {1100, 900}, {kLeftCentreX, -20});

  // The lists get the size of the flag arrays, 13 and 7, so that a button's index matches its
  // flag's index. A position without a catalogue entry keeps its null, which code walking these
  // lists has to expect.
  basic.buttons.assign(basic.stparray.size(), nullptr);
  cafe.buttons.assign(cafe.stparray.size(), nullptr);
  for (const catalog::CollectionEntry& entry : entries.entries) {
    // The position alone decides the series, the group and the place on it. An entry outside 0 to
    // 19 gets no stamp, and of two entries with the same position the later one ends up in the
    // list.
    const int p = entry.ducknumber;
    if (p >= 0 && p < 12) {
      // Four columns by three rows, centred on the group. Position 6 is column 2, row 1: x = (2 -
      // 1.5) * 250 = 125 and y = (1 - 1) * 280 = 0. The integer division p / 4 is done before the
      // cast, which is what makes it a row number.
      const engine::Vec2 at{(static_cast<float>(p % 4) - 1.5f) * kStampStepX, (1 - static_cast<float>(p / 4)) * kStampStepY};
      basic.buttons[static_cast<std::size_t>(p)] = &addStamp(basicPage, entry, at, *detail, claim, clear);
    } else if (p == 12) {
      basic.buttons[12] = &addStamp(secretPage, entry, {0, 0}, *detail, claim, clear);
    } else if (p >= 13 && p < 19) {
      const int i = p - 13;
      // Three columns by two rows, with the index counted from 13. Position 17 gives i = 4, so
      // column 1 and row 1: x = 0, y = (0.5 - 1) * 280 = -140, and the button goes into slot 4.
      const engine::Vec2 at{(static_cast<float>(i % 3) - 1) * kStampStepX, (0.5f - static_cast<float>(i / 3)) * kStampStepY};
      cafe.buttons[static_cast<std::size_t>(i)] = &addStamp(cafePage, entry, at, *detail, claim, clear);
    } else if (p == 19) {
      // Slot 6 is 19 - 13, the last flag of the café holder.
      cafe.buttons[6] = &addStamp(puddingPage, entry, {0, 0}, *detail, claim, clear);
    }
  }

  auto& pages = window.addComponent<CollectionPage>();
  pages.detail = detail;
  pages.rewardCheck = &claimButton.gameObject();
  pages.buttonFolder = &basicPage;
  pages.secretBack = &secretBack;
  pages.secretStamp = &secretPage;
  pages.cafeFolder = &cafePage;
  pages.cafeBack = &cafeBack;
  pages.puddingBack = &puddingBack;
  pages.puddingStamp = &puddingPage;
  pages.pageAudio = &window.addComponent<engine::Sound>("page");
  parts.pages = &pages;

  auto& menu = window.addComponent<CollectionMenu>();
  menu.state = &state;
  menu.bookAudio = &window.addComponent<engine::Sound>("page");
  menu.basicStampFol = &basicPage;
  menu.secretStamp = &secretPage;
  menu.secretBackground = &secretBack;
  menu.cafeBackground = &cafeBack;
  menu.cafeStampFol = &cafePage;
  menu.puddingBackground = &puddingBack;
  menu.puddingStamp = &puddingPage;
  // The page turner is made before the menu, so this link can be set only now.
  pages.menu = &menu;
  parts.menu = &menu;

  // The tabs: the chosen one wears the selected look.
  engine::Button& basicTab = pageparts::addPictureButton(window, "basicTab", "ui/tab", {300, 110}, {-760, 560});
  menu.basicTabMark = &addPicture(basicTab.gameObject(), "chosen", "ui/tab_selected", {300, 110}).gameObject();
  addText(basicTab.gameObject(), "label", "기본", 48, {280, 90}, {0, 0});
  engine::Button& cafeTab = pageparts::addPictureButton(window, "cafeTab", "ui/tab", {300, 110}, {-440, 560});
  menu.cafeTabMark = &addPicture(cafeTab.gameObject(), "chosen", "ui/tab_selected", {300, 110}).gameObject();
  addText(cafeTab.gameObject(), "label", "카페", 48, {280, 90}, {0, 0});
  CollectionPage* pagesPtr = &pages;
  CollectionMenu* menuPtr = &menu;
  basicTab.addAction([menuPtr, pagesPtr] {
    menuPtr->basicMenu();
    pagesPtr->startCollection();
  });
  cafeTab.addAction([menuPtr, pagesPtr] {
    menuPtr->cafeMenu();
    pagesPtr->newCafeDuck();
  });
  pageparts::addPictureButton(window, "pageMinus", "ui/prev", {130, 130}, {kLeftCentreX - 480, -540})
      .addAction([pagesPtr] { pagesPtr->pageMinus(); });
  // The arrows stand 480 to either side of the left centre, at x = -930 and x = 30, below the
  // stamp groups.
  pageparts::addPictureButton(window, "pagePlus", "ui/next", {130, 130}, {kLeftCentreX + 480, -540})
      .addAction([pagesPtr] { pagesPtr->pagePlus(); });

  engine::Button& close = pageparts::addPictureButton(window, "collectionX", "ui/close", {130, 130}, {920, 590});
  auto& closer = close.gameObject().addComponent<collectionX>();
  closer.collection = &cover;
  closer.XAudio = &close.gameObject().addComponent<engine::Sound>("close");
  close.addAction([&closer] { closer.invokeClickX(); });

  // The opening state is set while the cover is still active, and the cover is hidden last, when
  // every link is in place.
  menu.basicMenu();
  pages.startCollection();
  cover.setActive(false);
  return parts;
}

}  // namespace game
