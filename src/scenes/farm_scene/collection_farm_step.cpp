/*
 * Builds the collection book and gives the player three ways into it: a picture button on the
 * heads-up root and the buttons of the two new-kind pages. Each opener is a collectiongo that
 * wire() points at the same book and stamp folders, so they share one book. The book's claim
 * button is then given the wallet counters, the dispatcher and the potion it pays out.
 */
#include "scenes/farm_scene/collection_farm_step.hpp"

#include "common/farm_state.hpp"
#include "common/page_parts.hpp"
#include "ducks/wallet_builder.hpp"
#include "eggs/collection/collection_book.hpp"
#include "eggs/collection/collection_book_page.hpp"
#include "eggs/collection/collectiongo.hpp"
#include "eggs/collection/stamp_holders.hpp"
#include "eggs/new_duck_page.hpp"
#include "eggs/stamp_check.hpp"
#include "engine/audio/sound.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/ui/selectable.hpp"
#include "items/catalogue_icon.hpp"
#include "items/item.hpp"
#include "items/item_category.hpp"
#include "scenes/farm_scene/farm_scene.hpp"
#include "scenes/game_content.hpp"
#include "touch/ray_camera.hpp"

namespace game {
namespace {

constexpr engine::Vec2 kHudButtonSize{180, 180};
constexpr engine::Vec2 kHudButtonPlace{1130, 330};  // under the guide book

// Points an opener at the book's parts.
void wire(collectiongo& go, const CollectionBookParts& book, StampCheck& stamps) {
  go.collectbook = book.book;
  go.buttonfolder = stamps.collectionBtnFolder;
  go.cafeStampFol = stamps.cafeBtnFolder;
  go.collectMenu = book.menu;
  go.collectionPageMinus = book.pages;
  // An opener that already has a click sound keeps it; adding one unconditionally would pile a
  // second Sound onto the same object.
  if (go.clickAudio == nullptr) go.clickAudio = &go.gameObject().addComponent<engine::Sound>("click");
}

// The new-kind page's own button opens the book on the kind it shows.
void wirePageButton(NewDuckPage* page, const CollectionBookParts& book, StampCheck& stamps, bool secret) {
  // A page that is missing, or has no book button, is simply left without this way in.
  if (page == nullptr || page->bookButton == nullptr) return;
  collectiongo& go = *page->bookButton;
  wire(go, book, stamps);
  go.ownPage = &page->gameObject();
  go.secretPage = &page->gameObject();
  go.gameObject().setActive(true);
  // The secret flag is fixed when the button is wired and picks the call made on each press, since
  // both page pointers above hold the same page.
  if (auto* button = go.gameObject().getComponent<engine::Button>())
    button->addAction([&go, secret] { secret ? go.invokeSecretGo() : go.invokeGo(); });
}

}  // namespace

void buildCollection(FarmScene& farm) {
  // Without a stamp check there are no flags to show, so neither the book nor its button is made.
  if (farm.stampCheck == nullptr) return;
  StampCheck& stamps = *farm.stampCheck;
  const catalog::PageTexts& texts = farm.content->pages;
  const CollectionBookParts book =
      buildCollectionBook(*farm.pageCanvas, farm.content->collection, *farm.state, *stamps.collectionBtnFolder,
                          *stamps.cafeBtnFolder, texts.collectionReceived);

  // The claim pays into the wallet, and potions go into the inventory the way every unit does.
  const WalletHud wallet = walletOf(farm.duckUIobj);
  rewardbutton& claim = *book.claim;
  claim.coins = wallet.coins;
  claim.gem = wallet.gems;
  claim.ray = farm.dispatcher;
  claim.inventory = farm.dispatcher;
  claim.invenfull = &pageparts::addNoticePage(*farm.pageCanvas, "collectionInvenFull", texts.inventoryFull);
  // The first entry whose record is a chick potion wins. Entries without an icon or record are
  // passed over, and if none matches, the claim's potion fields stay as they were.
  for (engine::GameObject* entry : farm.itemdatalist->children()) {
    engine::GameObject* icon = catalogueIconOf(*entry);
    const auto* record = icon != nullptr ? icon->getComponent<item>() : nullptr;
    if (record != nullptr && record->Playeritem == itemcategory::kChickPotion) {
      claim.chickmedicine = icon;
      claim.potionCode = record->itemcode;
      claim.potionCategory = record->Playeritem;
      break;
    }
  }

  engine::Button& open =
      pageparts::addPictureButton(*farm.duckUIobj, "collectionGo", "ui/stamp", kHudButtonSize, kHudButtonPlace);
  pageparts::addText(open.gameObject(), "label", "도감", 40, {240, 60}, {0, -110}, palette::ink);
  auto& opener = open.gameObject().addComponent<collectiongo>();
  wire(opener, book, stamps);
  // Capturing by reference works because the opener sits on the same object as the button that
  // calls it.
  open.addAction([&opener] { opener.collectbuttonClick(); });

  wirePageButton(stamps.newDuckPage, book, stamps, false);
  wirePageButton(stamps.secretDuckPage, book, stamps, true);
}

}  // namespace game
