/*
 * Builds the achievement window, its reward and guide pages, and the HUD button that opens it,
 * then wires them to medals and a detail pane that already exist. Medal pictures are filled in
 * first because the cells read them while being built. The cells, pane and reward pages hang under
 * one root that is hidden once complete, while the HUD button sits outside it. The HUD button's
 * marker has to exist before the notice check is given it. The returned AchieveWindow collects
 * pointers to the finished parts.
 */
#include "progress/achieve/achieve_builder.hpp"

#include <fmt/format.h>

#include <array>

#include "catalog/medal_catalog.hpp"
#include "common/page_parts.hpp"
#include "engine/audio/sound.hpp"
#include "engine/loop/game.hpp"
#include "engine/platform/settings.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/selectable.hpp"
#include "progress/achieve/achieve_window.hpp"
#include "progress/achieve/toturial_guide_button.hpp"
#include "progress/medal/left.hpp"
#include "progress/medal/medal.hpp"
#include "progress/medal/medal_parent.hpp"

namespace game {
namespace {

using pageparts::addButton;
using pageparts::addPicture;
using pageparts::addPictureButton;
using pageparts::addText;

constexpr engine::Vec2 kHudButtonSize{250, 160};
constexpr engine::Vec2 kHudButtonCentre{610, 610};
constexpr engine::Vec2 kWindowSize{2360, 1320};
constexpr engine::Vec2 kCellSize{210, 270};
constexpr engine::Vec2 kBadgeSize{190, 190};
constexpr float kGridCentreX = -480;
constexpr float kColumnPitch = 232;
// Row centres from top to bottom; with kColumns they give 18 places on a page.
constexpr std::array<float, 3> kRowY{215, -75, -365};
constexpr int kColumns = 6;
constexpr float kPaneX = 680;
constexpr engine::Vec2 kRewardSize{1100, 660};
// The rosette's face sits a little above the middle of its picture.
constexpr float kFaceLift = 10.0f / 256.0f;
constexpr engine::Color kSoftInk{0.5f, 0.4f, 0.3f, 1};
constexpr engine::Color kPaneBack{1.0f, 0.97f, 0.88f, 1};
constexpr std::array<const char*, 3> kListNames{"오리 발견", "농부", "꾸미기"};

// A medal's rosette with its own picture on the face.
struct MedalFace {
  // Both images are returned because the detail pane keeps them to change later; the grid cells
  // ignore the result.
  engine::Image* badge = nullptr;
  engine::Image* face = nullptr;
};

MedalFace addMedalFace(engine::GameObject& parent, const char* badge, const std::string& picture,
                       float size, engine::Vec2 at) {
  engine::Image& rosette = addPicture(parent, "badge", badge, {size, size}, at);
  rosette.raycastTarget = false;
  engine::Image& face = addPicture(parent, "picture", picture, {size * 0.56f, size * 0.56f},
                                   {at.x, at.y + size * kFaceLift});
  face.raycastTarget = false;
  return {&rosette, &face};
}

// Places one medal in the grid and hands the medal its mask and percent label, so that it can
// update its own cell. The index counts from 0 within its list: index 14 is column 2, row 2, at x
// = -480 + 232 * (2 - 2.5) = -596 and y = -365.
void buildCell(engine::GameObject& page, medal& one, int list, int index, AchieveWindow& window) {
  const int column = index % kColumns;
  const int row = index / kColumns;
  const engine::Vec2 at{kGridCentreX + kColumnPitch * (static_cast<float>(column) - 2.5f),
                        kRowY[static_cast<std::size_t>(row % 3)]};
  engine::GameObject& cell = engine::createWidget(page, fmt::format("medalCell{}_{}", list + 1, index), kCellSize, at);
  // Fully transparent, but its raycasts stay on, unlike those of the badge, face and mask, so the
  // cell still has a surface to tap.
  cell.addComponent<engine::Image>().color = {1, 1, 1, 0};
  auto& button = cell.addComponent<engine::Button>();
  // The action keeps a plain pointer to a medal that lives in the list holder, not in this cell,
  // so the medal must outlive the button.
  medal* target = &one;
  button.addAction([target] { target->ClickMedal(); });
  // Set before the face is added, since addMedalFace reads the badge name from the medal.
  one.badge = medalBadgeOf(list, index);
  addMedalFace(cell, one.badge.c_str(), one.picture, kBadgeSize.x, {0, 30});
  engine::Image& mask = addPicture(cell, "mask", "ui/medal_cover", kBadgeSize, {0, 30});
  mask.raycastTarget = false;
  one.mask = &mask.gameObject();
  // Records the mask's resting height, so it must be read after the mask has been placed and
  // before anything moves it.
  one.defaultPosY = one.mask->localPosition().y;
  one.percentText = &addText(cell, "percent", "0%", 42, {kCellSize.x, 56}, {0, -106});
  window.cells[static_cast<std::size_t>(list)].push_back(&cell);
}

// Makes one page per medal list, with its tab and new-medal marker, and the manager that turns the
// pages. The lists are handled in order, so page, tab and cell arrays share the same list index.
void buildPages(engine::GameObject& body, const AchieveParts& parts, AchieveWindow& window) {
  auto& manager = body.addComponent<MedalListManager>();
  manager.plusSound = &body.addComponent<engine::Sound>("page");
  manager.minusSound = manager.plusSound;
  for (std::size_t list = 0; list < parts.lists.size(); ++list) {
    engine::GameObject& page = pageparts::addStretched(body, fmt::format("medalPage{}", list + 1));
    manager.pageArray[list] = &page;
    engine::GameObject* holder = parts.lists[list];
    // A missing list still gets an empty page in pageArray, but no cells, tab or marker, so its
    // entry in tabs is not set here.
    if (holder == nullptr) continue;
    // Only children that carry a medal use up an index. buildAchieveWindow counts them the same
    // way when it looks up pictures, and the two loops must stay in step or medals get the wrong
    // picture or badge.
    int index = 0;
    for (engine::GameObject* child : holder->children())
      if (auto* one = child->getComponent<medal>()) buildCell(page, *one, static_cast<int>(list), index++, window);

    // The list's tab above the grid, with the list's new-medal marker on its corner.
    const engine::Vec2 tabAt{kGridCentreX + (static_cast<float>(list) - 1.0f) * 400.0f, 430};
    engine::Image& tab = addPicture(body, fmt::format("medalTab{}", list + 1), "ui/tab", {320, 128}, tabAt);
    tab.raycastTarget = false;
    addText(tab.gameObject(), "label", kListNames[list], 46, {320, 128}, {0, 4});
    manager.tabs[list] = &tab;
    engine::Image& dot = addPicture(tab.gameObject(), "notice", "ui/notice_dot", {64, 64}, {150, 54});
    dot.raycastTarget = false;
    dot.gameObject().setActive(false);
    if (auto* parent = holder->getComponent<MedalParent>()) {
      // Copies the old marker's state before the pointer is replaced, so a notice that is already
      // showing carries over to the new dot.
      if (parent->notice != nullptr) dot.gameObject().setActive(parent->notice->activeSelf());
      parent->notice = &dot.gameObject();
    }
  }
  MedalListManager* target = &manager;
  engine::Button& minus = addPictureButton(body, "minusButton", "ui/minus", {128, 128}, {kGridCentreX - 300, -540});
  minus.addAction([target] { target->minusButton(); });
  engine::Button& plus = addPictureButton(body, "plusButton", "ui/plus", {128, 128}, {kGridCentreX + 300, -540});
  plus.addAction([target] { target->plusButton(); });
  manager.pageText = &addText(body, "pageText", "", 56, {300, 100}, {kGridCentreX, -540});
  // Called last, when the pages, tabs and page label it may need are in place.
  manager.pageOff();
  window.pages = &manager;
}

// Builds the detail side of the window and stores each changeable part in the pane. Names,
// condition, rewards and progress start empty, to be filled when a medal is shown. It dereferences
// parts.pane without a test, relying on the check at the start of buildAchieveWindow.
void buildPane(engine::GameObject& body, const AchieveParts& parts, AchieveWindow& window) {
  left& pane = *parts.pane;
  engine::GameObject& back = engine::createWidget(body, "paneBack", {860, 1080}, {kPaneX, -60});
  back.addComponent<engine::Image>().color = kPaneBack;
  pane.nameText = &addText(body, "medalName", "", 62, {820, 100}, {kPaneX, 400});
  const MedalFace face = addMedalFace(body, "ui/medal_badge_discovery", "", 320, {kPaneX, 190});
  pane.picture = face.face;
  pane.badgeImage = face.badge;
  // Same size and place as the badge and added after it, so that it can cover both badge and face.
  pane.cover = &addPicture(body, "medalCover", "ui/medal_cover", {320, 320}, {kPaneX, 190}).gameObject();
  pane.cover->getComponent<engine::Image>()->raycastTarget = false;
  pane.conditionText = &addText(body, "condition", "", 42, {800, 120}, {kPaneX, -20}, kSoftInk);
  addText(body, "rewardTitle", "보상", 44, {300, 70}, {kPaneX, -110});
  pane.reward1Text = &addText(body, "reward1", "", 46, {840, 70}, {kPaneX, -180});
  pane.reward2Text = &addText(body, "reward2", "", 46, {840, 70}, {kPaneX, -250});
  pane.progressText = &addText(body, "progress", "", 52, {600, 80}, {kPaneX, -340}, kSoftInk);
  engine::Button& claim = addButton(body, "claimButton", "보상받기!", {460, 150}, {kPaneX, -480});
  // The label is looked up among the button's children, so the pane can change the wording without
  // knowing how the button is put together.
  pane.claimText = claim.gameObject().getComponentInChildren<engine::Text>();
  left* target = &pane;
  claim.addAction([target] { target->Clickreward(); });
  pane.goodSound = &claim.gameObject().addComponent<engine::Sound>("reward");
  window.claimButton = &claim.gameObject();
}

// One reward page: a dim cover, a small window with a picture and its line, and the OK control
// that moves on to the next queued page.
engine::GameObject& addRewardPage(engine::GameObject& folder, left& pane, const char* name,
                                  const char* picture, engine::Text** line) {
  engine::GameObject& cover = pageparts::addCover(folder, name);
  engine::GameObject& box = engine::createWidget(cover, "window", kRewardSize);
  box.addComponent<engine::Image>("ui/panel");
  addText(box, "title", "보상을 받았어요!", 66, {900, 100}, {0, 230});
  // Passing null for picture or line leaves that part out; the unlock page does so to make room
  // for its icon row and message. When line is given, it receives the text object the pane fills
  // in.
  if (picture != nullptr) addPicture(box, "picture", picture, {220, 220}, {0, 60}).raycastTarget = false;
  if (line != nullptr) *line = &addText(box, "line", "", 64, {980, 100}, {0, -100});
  engine::Button& ok = addButton(box, "ok", "확인", {360, 130}, {0, -230});
  auto& close = ok.gameObject().addComponent<RewardPageX>();
  // The OK control holds both the pane and its own cover, because check() takes no arguments and
  // has to know which page it belongs to.
  close.XAudio = &ok.gameObject().addComponent<engine::Sound>("close");
  close.rewardpage = &pane;
  close.page = &cover;
  RewardPageX* target = &close;
  ok.addAction([target] { target->check(); });
  // Starts hidden, so a page appears only when something activates it.
  cover.setActive(false);
  return cover;
}

void buildRewardPages(engine::GameObject& root, left& pane, AchieveWindow& window) {
  engine::GameObject& folder = pageparts::addStretched(root, "rewardPageFolder");
  pane.rewardPageFolder = &folder;
  pane.coinPage = &addRewardPage(folder, pane, "coinPage", "ui/icon_coin", &pane.coinLine);
  pane.gemPage = &addRewardPage(folder, pane, "gemPage", "ui/icon_gem", &pane.gemLine);
  pane.feedPage = &addRewardPage(folder, pane, "feedPage", "ui/icon_feed", &pane.feedLine);
  pane.unlockPage = &addRewardPage(folder, pane, "unlockPage", nullptr, nullptr);
  // Relies on the window box being the cover's first child. Adding anything to the cover before
  // the box in addRewardPage would send the message and icon row to the wrong parent.
  engine::GameObject& unlockBox = *pane.unlockPage->child(0);
  addText(unlockBox, "message", "상점에서 새로 살 수 있어요!", 52, {980, 80}, {0, -110});
  pane.iconRow = &engine::createWidget(unlockBox, "iconRow", {900, 200}, {0, 50});
  pane.iconTemplate = &engine::createWidget(unlockBox, "iconTemplate", {180, 180});
  // Hidden because it is only a pattern and would otherwise show as an extra item in the box.
  pane.iconTemplate->setActive(false);
  pane.housePage = &addRewardPage(folder, pane, "housePage", "world/house2", &pane.houseLine);
  pane.herdPage = &addRewardPage(folder, pane, "herdPage", "ducks/duck01_grown", &pane.herdLine);
  window.rewardPages = {pane.coinPage, pane.gemPage, pane.feedPage, pane.unlockPage, pane.housePage, pane.herdPage};
}

struct GuidePageText {
  const char* title;
  const char* picture;
  const char* text;
};

// The achievement guide, one page at a time; the last page's button puts it away for good.
constexpr std::array<GuidePageText, 3> kGuidePages{{
    {"업적", "ui/medal_badge_gold",
     "오리를 모으고 농사를 짓고 섬을 꾸미면<br>업적을 달성하고 메달을 받아요."},
    {"보상 받기", "ui/icon_gift",
     "달성한 업적을 누르고 보상받기를 누르면<br>코인, 보석, 먹이 같은 보상을 받아요."},
    {"메달 모으기", "ui/medal",
     "받은 메달은 메달 막대에 차곡차곡 쌓여요.<br>메달을 모아 멋진 오리섬을 만들어 봐요!"},
}};

engine::GameObject& addGuidePage(engine::GameObject& pages, int index, engine::Sound* sound) {
  const GuidePageText& words = kGuidePages[static_cast<std::size_t>(index)];
  // The last page is derived from the table's size, so adding a row to kGuidePages moves the
  // closing button and updates the page count by itself.
  const bool last = index + 1 == static_cast<int>(kGuidePages.size());
  engine::GameObject& page =
      pageparts::addCover(pages, index == 0 ? "achieveGuide" : fmt::format("achieveGuide{}", index + 1));
  engine::GameObject& box = engine::createWidget(page, "window", {1400, 820});
  box.addComponent<engine::Image>("ui/panel");
  addText(box, "title", words.title, 72, {900, 110}, {0, 310});
  addPicture(box, "picture", words.picture, {260, 260}, {0, 120}).raycastTarget = false;
  addText(box, "text", words.text, 46, {1240, 200}, {0, -110});
  addText(box, "pageNumber", fmt::format("{}/{}", index + 1, kGuidePages.size()), 40, {200, 60},
          {560, 340});
  auto& turn = page.addComponent<ToturialGuideButton>();
  // Counts from 0, while object names and the printed number count from 1: index 1 is named
  // achieveGuide2 and shows 2/3.
  turn.myNum = index;
  turn.normalSound = sound;
  ToturialGuideButton* target = &turn;
  engine::Button& button = addButton(box, last ? "ok" : "next", last ? "확인" : "다음", {360, 130}, {0, -300});
  if (last)
    button.addAction([target] { target->lastButton(); });
  else
    button.addAction([target] { target->achieveGuideButton(); });
  page.setActive(false);
  return page;
}

// Returns the first page, the one the window pops in.
engine::GameObject& buildGuide(engine::GameObject& root, engine::Sound* sound) {
  engine::GameObject& pages = pageparts::addStretched(root, "achieveGuidePages");
  engine::GameObject* first = nullptr;
  for (int i = 0; i < static_cast<int>(kGuidePages.size()); ++i) {
    engine::GameObject& page = addGuidePage(pages, i, sound);
    if (first == nullptr) first = &page;
  }
  // The dereference holds because kGuidePages is not empty; an empty table would leave first null.
  return *first;
}

// Adds the HUD button and its reward marker. The marker is stored in both the window and the pane,
// and buildAchieveWindow later passes the same object to the notice check, so all three refer to
// one dot.
void buildHudButton(const AchieveParts& parts, achiveGo& go, AchieveWindow& window) {
  engine::Button& button =
      addPictureButton(*parts.hud, "achiveButton", "ui/button", kHudButtonSize, kHudButtonCentre);
  addText(button.gameObject(), "label", "업적", 56, kHudButtonSize, {0, 8});
  engine::Image& dot = addPicture(button.gameObject(), "rewardNotice", "ui/notice_dot", {84, 84}, {110, 62});
  dot.raycastTarget = false;
  dot.gameObject().setActive(false);
  achiveGo* target = &go;
  left* pane = parts.pane;
  // Only the first child of the first list is considered. If the list is missing or empty, or that
  // child has no medal, first stays null and opening the window leaves the pane as it was until a
  // medal has been chosen.
  medal* first = nullptr;
  if (parts.lists[0] != nullptr && parts.lists[0]->child(0) != nullptr)
    first = parts.lists[0]->child(0)->getComponent<medal>();
  // Captures the pointers themselves, not parts, which is a reference to the caller's struct and
  // may be gone by the time of a tap.
  button.addAction([target, pane, first] {
    target->clickAchive();
    // The pane opens on the medal last looked at (its numbers may have moved since), or on the
    // first one.
    medal* shown = pane->chooseMedal != nullptr ? pane->chooseMedal : first;
    if (shown != nullptr) pane->showMedal(*shown);
  });
  window.hudButton = &button.gameObject();
  window.notice = &dot.gameObject();
  parts.pane->rewardNotice = window.notice;
}

}  // namespace

// The first list uses one badge throughout; the others repeat bronze, silver and gold by position,
// so index 7 gives 7 % 3 = 1, silver.
const char* medalBadgeOf(int list, int index) {
  if (list == 0) return "ui/medal_badge_discovery";
  switch (index % 3) {
    case 0: return "ui/medal_badge_bronze";
    case 1: return "ui/medal_badge_silver";
    default: return "ui/medal_badge_gold";
  }
}

AchieveWindow buildAchieveWindow(const AchieveParts& parts) {
  AchieveWindow window;
  // Without a HUD, page canvas or pane nothing is built, and the caller gets a default
  // AchieveWindow. The lists and the medal catalogue may be missing; their parts are then skipped.
  if (parts.hud == nullptr || parts.pageCanvas == nullptr || parts.pane == nullptr) return window;
  left& pane = *parts.pane;
  pane.farm = parts.farm;
  pane.itemDataList = parts.items;
  pane.medalLists.assign(parts.lists.begin(), parts.lists.end());

  // The medals' pictures come with the catalogue.
  if (parts.medals != nullptr) {
    for (std::size_t list = 0; list < parts.lists.size(); ++list) {
      if (parts.lists[list] == nullptr) continue;
      int index = 0;
      for (engine::GameObject* child : parts.lists[list]->children()) {
        auto* one = child->getComponent<medal>();
        if (one == nullptr) continue;
        // The catalogue numbers lists from 1 and medals from 0, so the second medal of the first
        // list is looked up as (1, 1).
        const int listNumber = static_cast<int>(list) + 1;
        if (parts.medals->has(listNumber, index)) one->picture = parts.medals->at(listNumber, index).picture;
        // Advances even when the catalogue has no entry, so one gap does not shift the pictures of
        // later medals.
        ++index;
      }
    }
  }

  engine::GameObject& root = pageparts::addCover(*parts.pageCanvas, "achive");
  engine::GameObject& body = engine::createWidget(root, "window", kWindowSize, {0, -20});
  body.addComponent<engine::Image>("ui/panel");
  addText(body, "title", "업적", 80, {400, 120}, {-960, 560});
  addPicture(body, "countBadge", "ui/medal_badge_gold", {110, 110}, {-640, 560}).raycastTarget = false;

  auto& go = body.addComponent<achiveGo>();
  go.achive = &root;
  go.medallist = parts.lists[0];
  go.medallist2 = parts.lists[1];
  go.medallist3 = parts.lists[2];
  go.farm = parts.farm;
  go.middle = &addText(body, "middle", "0", 64, {160, 100}, {-530, 560});
  engine::Slider& gauge = pageparts::addGauge(body, "medalSlider", {560, 56}, {-120, 560});
  gauge.minValue = 0;
  gauge.maxValue = 36;
  auto& scroll = gauge.gameObject().addComponent<medaCountScroll>();
  scroll.medalSlider = &gauge;
  scroll.farm = parts.farm;
  // Takes the scroll component, not the slider, so the slider and farm are set on it first.
  go.medalSlider = &scroll;
  go.normalSound = &body.addComponent<engine::Sound>("click");

  buildPages(body, parts, window);
  buildPane(body, parts, window);

  auto& close = body.addComponent<achiveX>();
  close.achive = &root;
  close.medallist = parts.lists[0];
  close.medallist2 = parts.lists[1];
  close.medallist3 = parts.lists[2];
  engine::Button& x = addPictureButton(body, "achiveX", "ui/close", {130, 130},
                                       {kWindowSize.x / 2 - 80, kWindowSize.y / 2 - 80});
  achiveX* closer = &close;
  x.addAction([closer] { closer->invokeClickX(); });

  buildRewardPages(root, pane, window);
  // Needs go.normalSound to be set already, as all guide pages share that sound.
  window.guide = go.achieveGuide = &buildGuide(root, go.normalSound);
  // Hides the window with its reward and guide pages, which are children of root. The HUD button
  // is added to parts.hud and stays visible.
  root.setActive(false);

  buildHudButton(parts, go, window);

  // On a root of its own, made after the save keeper's: roots start in the order they were
  // made, so the claim queue is rebuilt after the load pass has restored the medals.
  auto& check = parts.pageCanvas->scene().createObject("noticeCheck").addComponent<NoticeCheck>();
  check.medalList1 = parts.lists[0];
  check.medalList2 = parts.lists[1];
  check.medalList3 = parts.lists[2];
  // Filled in by buildHudButton, so that call has to come before this line.
  check.noticeIMG = window.notice;
  check.left = &pane;

  window.go = &go;
  window.window = &root;
  window.close = &close;
  window.noticeCheck = &check;
  return window;
}

}  // namespace game
