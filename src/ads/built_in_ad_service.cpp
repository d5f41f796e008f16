/*
 * Plays adverts from a table of numbered entries, while callers hold small handles that carry only
 * the number. An entry goes from idle to loading on LoadAd, to loaded or failed in update, and to
 * used on Show. Showing starts a countdown that update runs down; its end fires earned, and
 * closeAdvert fires closed, with or without earned before it. Callbacks are copied out of the
 * table before they are called, because the receiver may drop its advert from inside. A second
 * service, which never has an advert, answers for an unknown provider.
 */
#include "ads/built_in_ad_service.hpp"

#include <cmath>
#include <fmt/format.h>
#include <utility>

#include "common/page_parts.hpp"
#include "engine/anim/tween.hpp"
#include "engine/core/log.hpp"
#include "engine/input/input.hpp"
#include "engine/loop/game.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/selectable.hpp"

namespace game {

// What an offer holds: a handle into the service's table, so that dropping it (the offer makes a
// new advert after every showing) silences whatever the old one still had pending.
class BuiltInRewardedAd : public RewardedAd {
 public:
  BuiltInRewardedAd(BuiltInAdService& service, int id)
      : service_(service), alive_(service.life_), id_(id) {}
  ~BuiltInRewardedAd() override {
    if (!alive_.expired()) service_.forget(id_);
  }
  void LoadAd() override {
    if (!alive_.expired()) service_.startLoad(id_);
  }
  bool IsLoaded() const override { return !alive_.expired() && service_.isLoaded(id_); }
  void Show() override {
    if (!alive_.expired()) service_.show(id_);
  }

 private:
  // The scene takes its objects down in any order: an advert may outlive its service.
  BuiltInAdService& service_;
  // Expires when the service and its life_ are destroyed; each call tests it before touching
  // service_, which would dangle by then.
  std::weak_ptr<char> alive_;
  int id_;
};

namespace {

// A provider without adverts, for a build that has no advert network: every load fails.
class NoAdvertService : public engine::Component, public RewardedAdService {
 public:
  class Advert : public RewardedAd {
   public:
    Advert(NoAdvertService& owner, RewardedAdEvents events) : owner_(owner), events_(std::move(events)) {}
    void LoadAd() override {
      // Answer on the next frame, as a network would, never inside the caller's own call.
      auto failed = events_.failedToLoad;
      // The queued call may outlive the advert, so it copies the callback and shares the flag that
      // the destructor turns false.
      auto alive = alive_;
      owner_.later([failed, alive] {
        if (*alive && failed) failed("No advert provider in this build");
      });
    }
    bool IsLoaded() const override { return false; }
    void Show() override {
      if (events_.failedToShow) events_.failedToShow("No advert provider in this build");
    }
    ~Advert() override { *alive_ = false; }

   private:
    NoAdvertService& owner_;
    RewardedAdEvents events_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
  };

  std::unique_ptr<RewardedAd> create(const std::string&, RewardedAdEvents events) override {
    return std::make_unique<Advert>(*this, std::move(events));
  }
  void later(std::function<void()> call) { pending_.push_back(std::move(call)); }
  void update(float) override {
    // Swapping empties pending_ before the calls run, so a load requested by one of them waits for
    // the next update and cannot disturb the vector being walked.
    std::vector<std::function<void()>> due;
    due.swap(pending_);
    for (auto& call : due) call();
  }

 private:
  std::vector<std::function<void()>> pending_;
};

constexpr int kAdvertCanvasOrder = 40;  // above the pages and their covers
constexpr engine::Vec2 kCardSize{1600, 1000};

std::vector<BuiltInAdService::Feature> ownFeatures() {
  return {
      {"ducks/duck05_grown", "두 오리를 합성하면<br>더 귀한 오리가 태어나요!"},
      {"eggs/egg004_ready", "상점에서 알을 사서<br>새 오리를 만나 보세요!"},
      {"crops/crop13_stage2", "작물을 키워 수확하면<br>오리 먹이가 돼요!"},
  };
}

}  // namespace

// Numbers start at 1 and are not reused, which leaves 0 free in showingId_ for no advert and -1
// for a page whose advert was dropped. The caller owns the handle; the table owns the callbacks.
std::unique_ptr<RewardedAd> BuiltInAdService::create(const std::string& unitId, RewardedAdEvents events) {
  const int id = nextId_++;
  ads_[id] = Entry{unitId, std::move(events), State::idle, 0};
  return std::make_unique<BuiltInRewardedAd>(*this, id);
}

// Accepts any state: a used or failed advert can be loaded again, and a second call while loading
// restarts the wait.
void BuiltInAdService::startLoad(int id) {
  auto found = ads_.find(id);
  if (found == ads_.end()) return;
  found->second.state = State::loading;
  found->second.loadLeft = kLoadSeconds;
}

bool BuiltInAdService::isLoaded(int id) const {
  auto found = ads_.find(id);
  return found != ads_.end() && found->second.state == State::loaded;
}

// The mark is -1 rather than 0 because showing() must stay true: the page is still up, and other
// adverts are refused until it closes.
void BuiltInAdService::forget(int id) {
  ads_.erase(id);
  // The offer dropped the advert on screen: the page stays until it is closed, with no one told.
  if (showingId_ == id) showingId_ = -1;
}

// Neither 0 nor -1 is ever a key in the table, so a page whose advert was dropped gives an empty
// text as well.
std::string BuiltInAdService::showingUnit() const {
  auto found = ads_.find(showingId_);
  return found != ads_.end() ? found->second.unitId : std::string();
}

void BuiltInAdService::show(int id) {
  auto found = ads_.find(id);
  if (found == ads_.end()) return;
  Entry& entry = found->second;
  std::string refusal;
  if (entry.state != State::loaded) refusal = "The advert is not loaded";
  else if (showing()) refusal = "Another advert is showing";
  else if (failure == AdFailure::show) refusal = kShowFailure;
  if (!refusal.empty()) {
    // A refusal spends a loaded advert too, so it has to be loaded again before another try; one
    // that is idle or loading keeps its state.
    if (entry.state == State::loaded) entry.state = State::used;
    auto failed = entry.events.failedToShow;
    if (failed) failed(refusal);
    return;
  }
  entry.state = State::used;  // an advert is shown once
  showingId_ = id;
  countdownLeft_ = static_cast<float>(kCountdownSeconds);
  earned_ = false;
  fillCard();
  // Hidden again because the last showing may have left it active: closing hides only the page
  // around it.
  if (closeControl) closeControl->setActive(false);
  showCountdown();
  if (page) page->setActive(true);
  if (card) {
    engine::popIn(*card, 0.3f);
  }
  if (picture) {
    // The bob never ends by itself, so the old one is removed and the height reset to 120 before a
    // new swing to 170 starts.
    engine::killTweens(*picture, true);
    picture->setLocalPosition({0, 120, 0});
    engine::tweenLocalY(*picture, 170, 0.6f).setLoops(-1, engine::LoopType::PingPong);
  }
  auto opening = entry.events.opening;
  if (opening) opening();
}

void BuiltInAdService::fillCard() {
  if (features.empty()) return;
  // The remainder makes the cards go round: with three features the order is 0, 1, 2, 0. The test
  // above keeps the divisor from being zero.
  const Feature& feature = features[nextFeature_ % features.size()];
  ++nextFeature_;
  if (pictureImage) pictureImage->picture = feature.picture;
  if (featureText) featureText->setText(feature.line);
}

void BuiltInAdService::showCountdown() {
  if (!countdownText) return;
  if (earned_) {
    countdownText->setText("보상을 받았어요!");
    return;
  }
  // Rounding up keeps the number from reading 0 while time is left: 4.2 seconds reads 5, and 0.3
  // reads 1.
  const int left = static_cast<int>(std::ceil(countdownLeft_));
  countdownText->setText(fmt::format("{0}초 후 보상", left));
}

// earned_ is set first, as showCountdown picks its text by it and update stops counting on it. The
// close control appears before the lookup, so the viewer can leave even when the advert was
// dropped and no one is told.
void BuiltInAdService::finishCountdown() {
  earned_ = true;
  showCountdown();
  if (closeControl) closeControl->setActive(true);
  auto found = ads_.find(showingId_);
  if (found == ads_.end()) return;
  auto earned = found->second.events.earned;
  if (earned) earned(1.0, kRewardType);
}

void BuiltInAdService::closeAdvert() {
  if (!showing()) return;
  const int id = showingId_;
  // Cleared before the callback, so the offer may show another advert from inside closed, and a
  // second close does nothing.
  showingId_ = 0;
  if (picture) engine::killTweens(*picture, true);
  if (page) page->setActive(false);
  auto found = ads_.find(id);
  if (found == ads_.end()) return;
  auto closed = found->second.events.closed;
  if (closed) closed();  // the offer may drop this advert inside: nothing of it is used after
}

void BuiltInAdService::update(float dt) {
  // Loads first: collect the finished ones, then answer each, since an answer may create or drop
  // adverts in the table.
  std::vector<int> done;
  for (auto& [id, entry] : ads_) {
    if (entry.state != State::loading) continue;
    entry.loadLeft -= dt;
    if (entry.loadLeft <= 0) done.push_back(id);
  }
  for (int id : done) {
    // Looked up again because an answer earlier in this loop may have erased the entry.
    auto found = ads_.find(id);
    if (found == ads_.end() || found->second.state != State::loading) continue;
    if (failure == AdFailure::load) {
      found->second.state = State::failed;
      auto failed = found->second.events.failedToLoad;
      if (failed) failed(kLoadFailure);
    } else {
      found->second.state = State::loaded;
      auto loaded = found->second.events.loaded;
      if (loaded) loaded();
    }
  }

  if (!showing()) return;
  if (!earned_) {
    countdownLeft_ -= dt;
    if (countdownLeft_ <= 0) finishCountdown();
    else showCountdown();
  }
  // The back key leaves the advert early; before the countdown ends that forfeits the reward.
  if (game().input().backKeyDown()) closeAdvert();
}

// Builds the page hidden and fills in the service's pointers to its parts. The service sits on the
// canvas, not on the page, because loads have to count down while the page is hidden.
BuiltInAdService& buildBuiltInAdService(engine::Scene& scene, AdFailure failure) {
  using namespace pageparts;
  engine::GameObject& canvas = engine::createCanvas(scene, "AdvertCanvas", kAdvertCanvasOrder);
  auto& service = canvas.addComponent<BuiltInAdService>();
  service.failure = failure;
  service.features = ownFeatures();

  engine::GameObject& page = addStretched(canvas, "advertPage");
  page.addComponent<engine::Image>().color = engine::Color{0.10f, 0.16f, 0.26f, 0.96f};
  addText(page, "adMark", "광고", 48, {200, 80}, {-1160, 660}, palette::white);
  service.countdownText = &addText(page, "countdown", "", 56, {600, 90}, {880, 660}, palette::white);

  engine::GameObject& card = engine::createWidget(page, "advertCard", kCardSize, {0, -20});
  card.addComponent<engine::Image>("ads/advert_card").raycastTarget = false;
  addText(card, "title", "오리섬 이야기", 84, {1000, 120}, {0, 380});
  engine::Image& picture = addPicture(card, "featurePicture", "", {420, 420}, {0, 120});
  picture.raycastTarget = false;
  service.featureText = &addText(card, "feature", "", 64, {1300, 220}, {0, -260});

  engine::Button& close =
      addPictureButton(page, "advertClose", "ui/close", {150, 150}, {1160, 650});
  close.addAction([&service] { service.closeAdvert(); });
  close.gameObject().setActive(false);

  service.page = &page;
  service.card = &card;
  service.picture = &picture.gameObject();
  service.pictureImage = &picture;
  service.closeControl = &close.gameObject();
  page.setActive(false);
  return service;
}

RewardedAdService& buildAdService(engine::Scene& scene, const AdSettings& settings) {
  if (settings.provider == AdSettings::kBuiltInProvider)
    return buildBuiltInAdService(scene, settings.failure);
  // The provider name must match exactly; any other is logged, and the caller still gets a service
  // whose loads answer with a failure.
  engine::log("Unknown advert provider \"" + settings.provider + "\": adverts stay unavailable");
  return scene.createObject("noAdvertService").addComponent<NoAdvertService>();
}

}  // namespace game
