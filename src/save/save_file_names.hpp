#pragma once
// Every file the game keeps in its data folder, with the form it is stored in. A name already
// carries its leading separator and extension; it is joined to the data folder as it stands.
#include <array>
#include <string_view>

#include "save/save_form.hpp"

namespace game {

struct SaveFile {
  std::string_view name;
  SaveForm form = SaveForm::envelope;
};

namespace savefile {

// The save moment of the last save pass.
inline constexpr SaveFile J_savetime{"/J_savetime.json", SaveForm::envelope};

// Wallet and coin house.
inline constexpr SaveFile duckUIdata{"/duckUIdata.json", SaveForm::envelope};
inline constexpr SaveFile housedata{"/housedata.json", SaveForm::envelope};
inline constexpr SaveFile housefeeddata{"/housefeeddata.json", SaveForm::envelope};

// Ducks and eggs on the field.
inline constexpr SaveFile chicknum{"/chicknum.json", SaveForm::envelope};
inline constexpr SaveFile chickdata{"/chickdata.json", SaveForm::envelope};
inline constexpr SaveFile eggNum{"/eggNum.json", SaveForm::envelope};
inline constexpr SaveFile eggdata{"/eggdata.json", SaveForm::envelope};

// Placed objects, crops, trees and the two movable buildings.
inline constexpr SaveFile itemNum{"/itemNum.json", SaveForm::envelope};
inline constexpr SaveFile itemdata2{"/itemdata2.json", SaveForm::envelope};
inline constexpr SaveFile cropnum{"/cropnum.json", SaveForm::envelope};
inline constexpr SaveFile cropdata{"/cropdata.json", SaveForm::envelope};
inline constexpr SaveFile treenum{"/treenum.json", SaveForm::envelope};
inline constexpr SaveFile treedata{"/treedata.json", SaveForm::envelope};
inline constexpr SaveFile windmilldata{"/windmilldata.json", SaveForm::envelope};
inline constexpr SaveFile shopdata{"/shopdata.json", SaveForm::envelope};

// Inventory.
inline constexpr SaveFile invendata{"/invendata.json", SaveForm::envelope};

// Achievements, house upgrades, collection book and shop locks.
inline constexpr SaveFile medalcount{"/medalcount.json", SaveForm::envelope};
inline constexpr SaveFile medallistdata1{"/medallistdata1.json", SaveForm::envelope};
inline constexpr SaveFile medallistdata2{"/medallistdata2.json", SaveForm::envelope};
inline constexpr SaveFile medallistdata3{"/medallistdata3.json", SaveForm::envelope};
inline constexpr SaveFile isHouseUpgrade{"/isHouseUpgrade.json", SaveForm::envelope};
inline constexpr SaveFile has8HouseUpgrade{"/has8HouseUpgrade.json", SaveForm::envelope};
inline constexpr SaveFile has20HouseUpgrade{"/has20HouseUpgrade.json", SaveForm::envelope};
inline constexpr SaveFile collectdata{"/collectdata.json", SaveForm::envelope};
inline constexpr SaveFile cafeCollectData{"/cafeCollectData.json", SaveForm::envelope};
inline constexpr SaveFile shopislockdata1{"/shopislockdata1.json", SaveForm::envelope};
inline constexpr SaveFile shopislockdata2{"/shopislockdata2.json", SaveForm::envelope};
inline constexpr SaveFile shopislockdata3{"/shopislockdata3.json", SaveForm::envelope};

// Storage box.
inline constexpr SaveFile boxdata{"/boxdata.json", SaveForm::envelope};
inline constexpr SaveFile boxposdata{"/boxposdata.json", SaveForm::envelope};

// Herd size and island level.
inline constexpr SaveFile animalnum{"/animalnum.json", SaveForm::envelope};
inline constexpr SaveFile island{"/island.json", SaveForm::envelope};

// Advert counters, kept unencrypted.
inline constexpr SaveFile dailyNum{"/dailyNum.json", SaveForm::plain};
inline constexpr SaveFile adNowNum{"/adNowNum.json", SaveForm::plain};
inline constexpr SaveFile J_Adsavetime{"/J_Adsavetime.json", SaveForm::plain};

// The three medal lists and the three shop pages, by page index 0 to 2.
inline constexpr std::array<SaveFile, 3> medalLists{medallistdata1, medallistdata2, medallistdata3};
inline constexpr std::array<SaveFile, 3> shopLockPages{shopislockdata1, shopislockdata2,
                                                       shopislockdata3};

// Every file above, for tools that clear or inspect a data folder.
inline constexpr std::array<SaveFile, 36> all{
    J_savetime,     duckUIdata,     housedata,       housefeeddata,   chicknum,
    chickdata,      eggNum,         eggdata,         itemNum,         itemdata2,
    cropnum,        cropdata,       treenum,         treedata,        windmilldata,
    shopdata,       invendata,      medalcount,      medallistdata1,  medallistdata2,
    medallistdata3, isHouseUpgrade, has8HouseUpgrade, has20HouseUpgrade, collectdata,
    cafeCollectData, shopislockdata1, shopislockdata2, shopislockdata3, boxdata,
    boxposdata,     animalnum,      island,          dailyNum,        adNowNum,
    J_Adsavetime};

}  // namespace savefile
}  // namespace game
