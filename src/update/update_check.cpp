#include "update/update_check.hpp"

#include <nlohmann/json.hpp>

#include "engine/core/log.hpp"
#include "engine/loop/game.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/time/scheduler.hpp"

namespace game {
namespace {

// The system opens what it is handed, so only a plain https address goes out: a store page, never
// a local file, a script or another app's scheme, and never over an unprotected connection.
bool startsWithHttps(std::string_view url) {
  constexpr std::string_view scheme = "https://";
  return url.size() > scheme.size() && url.substr(0, scheme.size()) == scheme;
}

}  // namespace

bool isStoreAddress(std::string_view url) { return startsWithHttps(url); }

void UpdateCheck::start() {
  nowVersion = kRunningVersion;
  readInfo(kInfoNode);
  engine::invoke(*this, kCompareDelay, &UpdateCheck::compareVersion);
}

void UpdateCheck::onDestroy() { reader_.reset(); }

void UpdateCheck::readInfo(std::string_view Id) {
  if (!dataBase.configured()) {
    engine::log("error");
    engine::log("version check skipped: no database address is set");
    return;
  }
  const std::weak_ptr<char> alive = life().watch();
  reader_ = std::make_unique<NodeReader>(game(), dataBase, Id, [this, alive](const NodeRead& read) {
    if (!alive.expired()) infoRead(read);
  });
}

void UpdateCheck::infoRead(const NodeRead& read) {
  if (!read.ok) {
    engine::log("error");
    // The bare line above is what the check has always written; this one says why, for whoever
    // reads the log of a phone that never shows the update page.
    engine::log("version check failed: " + (read.failure.empty() ? std::string("no reply") : read.failure));
    return;
  }
  // Entries are taken in the order the database lists them, so keep the reply's own order.
  const auto node = nlohmann::ordered_json::parse(read.body, nullptr, /*allow_exceptions=*/false);
  if (node.is_discarded()) {
    engine::log("error");
    engine::log("version check failed: the reply is not JSON");
    return;
  }
  if (node.is_object()) {
    for (const auto& [key, entry] : node.items()) {
      (void)key;
      if (!entry.is_object()) break;
      const auto version = entry.find("appVersion");
      const auto address = entry.find("url");
      if (version == entry.end() || !version->is_string()) break;
      if (address == entry.end() || !address->is_string()) break;
      newVersion = version->get<std::string>();
      URL = address->get<std::string>();
      engine::log(*newVersion);
      engine::log(URL + *newVersion);
    }
  }
  if (compareDue_ && newVersion) compareNow();
}

void UpdateCheck::compareVersion() {
  if (!newVersion) {
    compareDue_ = true;  // nothing read yet: compare when (if) a version comes
    return;
  }
  compareNow();
}

void UpdateCheck::compareNow() {
  if (compared_) return;
  compared_ = true;
  compareDue_ = false;
  if (*newVersion == nowVersion) return;
  engine::log(nowVersion);
  if (updatePage != nullptr) updatePage->setActive(true);
}

void UpdateCheck::openURL() {
  if (!isStoreAddress(URL)) {
    engine::log("update: the store address is not an https address; not opened");
    return;
  }
  game().openUrl(URL);
}

void UpdateCheck::quitGame() { game().quit(); }

}  // namespace game
