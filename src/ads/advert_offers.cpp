/*
 * Assembles the advert offers of one scene: holder objects under a common root carry the logic,
 * and pages and buttons are widgets wired to it by callbacks. The gem and potion offers share one
 * store and one quota clock. A tap goes from a button to its offer's OnAdButton, while OfferShown
 * hooks tell the potion and house offers that they came into view. The component that begins the
 * loading is filled in last, once the offers are wired.
 */
#include "ads/advert_offers.hpp"

#include <utility>

#include "ads/ad_chick_potion.hpp"
#include "ads/ad_gem_reward.hpp"
#include "ads/ad_house_bonus.hpp"
#include "ads/ads_start.hpp"
#include "common/page_parts.hpp"
#include "engine/anim/tween.hpp"
#include "engine/audio/sound.hpp"
#include "engine/loop/game.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/selectable.hpp"
#include "save/json_aes.hpp"
#include "save/save_files.hpp"
#include "save/save_store.hpp"

namespace game {
namespace {

using pageparts::addNoticePage;
using pageparts::addPicture;
using pageparts::addText;

constexpr engine::Vec2 kOfferSize{640, 220};
constexpr engine::Vec2 kHouseOfferSize{1100, 200};
constexpr float kHouseOfferBelow = -600;  // under the house window, on its cover

// The plain advert counter files, written through the store's atomic write.
class AdvertFiles : public engine::Component {
 public:
  explicit AdvertFiles(std::string dataFolder)
      : store(std::move(dataFolder), JsonAES{}, &diskSaveFiles()) {}
  // The offers keep pointers to this store, so the component has to live as long as they use it.
  SaveStore store;
};

engine::Image& quietPicture(engine::GameObject& parent, std::string name, std::string picture,
                            engine::Vec2 size, engine::Vec2 at) {
  engine::Image& image = addPicture(parent, std::move(name), std::move(picture), size, at);
  image.raycastTarget = false;  // the touch belongs to the button underneath
  return image;
}

// Places the icon and the mark from the edges, so one layout serves both widths: the icon's centre
// is at -320 + 110 = -210 on a 640 wide button and at -440 on an 1100 wide one. The title is 320
// narrower than the button, so 320 or 780. Callers add the action and the lower text themselves.
engine::Button& offerButton(engine::GameObject& host, const char* name, const char* icon,
                            const char* title, engine::Vec2 size, engine::Vec2 at) {
  engine::GameObject& holder = engine::createWidget(host, name, size, at);
  holder.addComponent<engine::Image>("ads/offer_button");
  auto& button = holder.addComponent<engine::Button>();
  quietPicture(holder, "icon", icon, {150, 150}, {-size.x / 2 + 110, 4});
  quietPicture(holder, "advertMark", "ads/icon_advert", {96, 96}, {size.x / 2 - 70, size.y / 2 - 50});
  addText(holder, "title", title, 54, {size.x - 320, 80}, {20, 40});
  return button;
}

// A dim veil with a padlock over an offer whose advert has not loaded yet. It lets touches
// through: the button itself answers with the loading page.
engine::GameObject& lockOver(engine::GameObject& offer) {
  engine::GameObject& veil = pageparts::addStretched(offer, "adsLock");
  auto& dim = veil.addComponent<engine::Image>();
  dim.color = palette::withAlpha(palette::ink, 0.35f);
  dim.raycastTarget = false;
  quietPicture(veil, "lock", "ui/lock", {90, 90}, {0, 0});
  return veil;
}

engine::GameObject& notice(engine::GameObject& canvas, const char* name, const std::string& text,
                           const char* okName) {
  engine::GameObject& page = addNoticePage(canvas, name, text);
  // Gives each page's button a name of its own; the lookup on the gem reward page relies on it.
  if (engine::GameObject* ok = page.findChild("ok")) ok->setName(okName);
  return page;
}

engine::Sound& rewardSound(engine::GameObject& on) { return on.addComponent<engine::Sound>("reward"); }

// A template because each offer is passed by its own type. The service and the loading page are
// borrowed, and the sound sits on the offer's holder rather than on a page or button that gets
// hidden.
template <class Offer>
void wireOffer(Offer& offer, const AdvertOfferParts& parts, std::string unit,
               engine::GameObject* loadingPage) {
  offer.service = parts.service;
  offer.unitId = std::move(unit);
  offer.loadingPage = loadingPage;
  offer.goodSound = &rewardSound(offer.gameObject());
}

}  // namespace

// parts.pageCanvas must be set, as it is dereferenced without a test. shopHost and houseWindow may
// be null: the offers and pages are still built, but not the buttons, and the matching pointers in
// the result stay null.
AdvertOffers buildAdvertOffers(engine::Scene& scene, const AdvertOfferParts& parts) {
  AdvertOffers built;
  engine::GameObject& root = scene.createObject("AdsStart");
  // Made first, because the quota clock and the potion offer both take a pointer to its store.
  auto& files = root.addComponent<AdvertFiles>(scene.game().dataFolder().path());
  engine::GameObject& canvas = *parts.pageCanvas;
  // One loading page is handed to all three offers, so there is a single object to show or hide.
  engine::GameObject& loading = notice(canvas, "adLoadingPage", parts.texts.loadingText, "adLoadingOk");

  // The gem offer and its quota clock.
  engine::GameObject& gemHolder = scene.createObject("AdGemReward", &root);
  auto& quota = gemHolder.addComponent<ShopAdTimeScript>();
  quota.store = &files.store;
  quota.clock = parts.clock;
  auto& gem = gemHolder.addComponent<AdGemReward>();
  wireOffer(gem, parts, parts.settings.gemUnit, &loading);
  gem.gem = parts.gems;
  gem.clock = &quota;
  gem.rewardPage = &notice(canvas, "gemRewardPage", parts.texts.gemRewardText, "gemRewardOk");
  quietPicture(*gem.rewardPage, "gems", "ui/icon_gem", {120, 120}, {0, -20});
  auto& check = gem.rewardPage->addComponent<ShopRewardCheckButton>();
  check.ShopAdScript = &quota;
  check.page = gem.rewardPage;
  check.XAudio = &gem.rewardPage->addComponent<engine::Sound>("close");
  // The name has to match the one passed to notice above, as the result is used without a null
  // test.
  gem.rewardPage->findChild("gemRewardOk")->getComponent<engine::Button>()->addAction(
      [&check] { check.rewardCheck(); });
  gem.rewardBonusFullPage = &notice(canvas, "gemQuotaFullPage", parts.texts.gemQuotaFullText, "gemQuotaFullOk");

  // The potion offer, which takes its day from the gem offer's clock.
  engine::GameObject& potionHolder = scene.createObject("AdChickPotion", &root);
  auto& potion = potionHolder.addComponent<AdChickPotion>();
  wireOffer(potion, parts, parts.settings.chickPotionUnit, &loading);
  potion.AdTime = &quota;
  potion.store = &files.store;
  potion.addItem = parts.adder;
  potion.inventory = parts.inventory;
  potion.code = parts.texts.chickPotionCode;
  potion.Icon = parts.potionIcon;
  potion.rewardPage = &notice(canvas, "potionRewardPage", parts.texts.chickPotionRewardText, "potionRewardOk");
  quietPicture(*potion.rewardPage, "potion", "items/item010", {130, 130}, {0, -20});
  potion.invenFullPage = &notice(canvas, "adInvenFullPage", parts.inventoryFullText, "adInvenFullOk");

  // The house bonus, paid out instead of the house's coins.
  engine::GameObject& houseHolder = scene.createObject("AdHouseBonus", &root);
  auto& bonus = houseHolder.addComponent<AdHouseBonus>();
  wireOffer(bonus, parts, parts.settings.coinUnit, &loading);
  bonus.house = parts.coinHouse;
  bonus.money = parts.coins;
  engine::GameObject& coinPage = notice(canvas, "houseBonusPage", parts.texts.houseBonusRewardText, "houseBonusOk");
  quietPicture(coinPage, "coin", "ui/icon_coin", {110, 110}, {-130, -20});
  // The x0 is a placeholder: rewardOn writes the paid amount before it shows the page, so 2000
  // coins read x2000.
  bonus.coinTextPage = &addText(coinPage, "amount", "x0", 72, {420, 110}, {90, -20});
  bonus.coinPage = &coinPage;

  // The buttons.
  if (parts.shopHost != nullptr) {
    engine::Button& potionButton =
        offerButton(*parts.shopHost, "adChickPotion", "items/item010", "병아리 물약 1개", kOfferSize, parts.potionAt);
    addText(potionButton.gameObject(), "limit", "광고 보고 받기 · 하루 1번", 38, {kOfferSize.x - 260, 60}, {50, -45});
    potion.adsLock = &lockOver(potionButton.gameObject());
    potion.offer = &potionButton.gameObject();
    // The callback holds a reference to the offer, so the offer must live as long as the button
    // can be tapped; the same goes for the other buttons.
    potionButton.addAction([&potion] { potion.OnAdButton(); });
    // This hook runs when the button comes into view, so refreshOffersForShop has to reload the
    // potion count before that.
    potionButton.gameObject().addComponent<OfferShown>().shown = [&potion] { potion.offerShown(); };
    built.potionButton = &potionButton.gameObject();

    engine::Button& gemButton =
        offerButton(*parts.shopHost, "adGemReward", "ui/icon_gem", "젬 2개", kOfferSize, parts.gemAt);
    quota.countText = &addText(gemButton.gameObject(), "countText", "0/6", 44, {kOfferSize.x - 260, 60}, {50, -45});
    gem.adsLock = &lockOver(gemButton.gameObject());
    gemButton.addAction([&gem] { gem.OnAdButton(); });
    built.gemButton = &gemButton.gameObject();
    built.countLine = quota.countText;
  }
  if (parts.houseWindow != nullptr) {
    engine::Button& houseButton = offerButton(*parts.houseWindow, "adHouseBonus", "ui/icon_coin",
                                              "광고 보고 보너스 코인", kHouseOfferSize, {0, kHouseOfferBelow});
    // Both texts start empty because offerShown fills them when the window opens.
    bonus.coinText = &addText(houseButton.gameObject(), "coinText", "", 52, {360, 70}, {-40, -45},
                              engine::Color{0.85f, 0.45f, 0.1f, 1});
    bonus.percentText = &addText(houseButton.gameObject(), "percentText", "", 52, {240, 70}, {300, -45},
                                 engine::Color{0.2f, 0.6f, 0.3f, 1});
    engine::GameObject& spinner = quietPicture(houseButton.gameObject(), "loadingIcon", "fx/sparkle", {80, 80},
                                               {kHouseOfferSize.x / 2 - 170, -45}).gameObject();
    // One full turn takes 1.5 seconds, and -1 repeats it without end.
    engine::tweenRotation(spinner, {0, 0, -360}, 1.5f, engine::RotateMode::FullTurn).setLoops(-1);
    bonus.loadingIcon = &spinner;
    bonus.adsBtn = &houseButton.gameObject();
    houseButton.addAction([&bonus] { bonus.OnAdButton(); });
    houseButton.gameObject().setActive(false);  // shown only when the offer is open
    // The button is hidden when its panel opens, so its own show hook would never run: the
    // window's does.
    parts.houseWindow->addComponent<OfferShown>().shown = [&bonus] { bonus.offerShown(); };
    built.houseButton = &houseButton.gameObject();
  }

  // The offers are wired by now; start() skips any pointer that is still null.
  auto& start = root.addComponent<AdsStart>();
  start.houseAd = &bonus;
  start.potionAd = &potion;
  start.gemAd = &gem;
  built.start = &start;
  built.potion = &potion;
  built.gem = &gem;
  built.quota = &quota;
  built.houseBonus = &bonus;
  return built;
}

// The quota clock goes first, because the potion offer takes its day from that clock and then
// loads its own count. Either pointer may be null, so a default AdvertOffers makes this do
// nothing.
void refreshOffersForShop(const AdvertOffers& offers) {
  if (offers.quota != nullptr) {
    offers.quota->nowTimeLoad();
    offers.quota->nowNumUpdateData();
    offers.quota->initNowNum();
  }
  if (offers.potion != nullptr) offers.potion->dailyNumLoad();
}

}  // namespace game
