/*
 * Reads the fixed page texts by treating the whole document as one entry. A table pairs a JSON key
 * with the address of the field it fills, and a single loop reads them through filledText, so an
 * absent or empty text stops the load.
 */
#include "catalog/page_texts.hpp"

#include <utility>

namespace game::catalog {

PageTexts loadPageTexts(const nlohmann::json& document) {
  const JsonEntry e(document, kPageFile, "document");
  PageTexts t;
  // The pointers aim into the local t, so t must exist before the table. A new PageTexts field
  // stays empty until it gets a row here.
  const std::pair<const char*, std::string*> fields[] = {
      {"moneyLack", &t.moneyLack},
      {"gemLack", &t.gemLack},
      {"feedLack", &t.feedLack},
      {"inventoryFull", &t.inventoryFull},
      {"herdFull", &t.herdFull},
      {"permitFull", &t.permitFull},
      {"houseFull", &t.houseFull},
      {"islandFull", &t.islandFull},
      {"islandLockLevel1", &t.islandLockLevel1},
      {"coinReceipt", &t.coinReceipt},
      {"newDuck", &t.newDuck},
      {"secretDuck", &t.secretDuck},
      {"goToBook", &t.goToBook},
      {"collectionReceived", &t.collectionReceived},
      {"firstGuide", &t.firstGuide},
      {"quitQuestion", &t.quitQuestion},
      {"updateQuestion", &t.updateQuestion},
      {"updateNotice", &t.updateNotice},
      {"startText", &t.startText},
      {"loadingText", &t.loadingText},
  };
  for (const auto& [key, target] : fields) {
    *target = e.filledText(key);
  }
  return t;
}

}  // namespace game::catalog
