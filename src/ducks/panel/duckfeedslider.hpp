#pragma once
// The panel of the one duck the player tapped. It shows the duck's name, coins per hour, feed
// per portion, level, sale price, food left (a gauge and a clock counting down its own copy)
// and experience. From it the player feeds the duck (a sixth of its capacity per portion, one
// experience point each, a new level when the gauge is full, a grown duck at level 4), sells it
// for its full price after a question, or starts composing with it.
#include <cstdint>
#include <string>

#include "ducks/duck_panel_port.hpp"
#include "ducks/panel/food_time_text.hpp"
#include "engine/core/vec.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/ref.hpp"

namespace engine {
class GameObject;
class Image;
class Slider;
class Sound;
class Text;
}  // namespace engine

namespace game {

class duckCondition;
class feeding;
class money;

class duckfeedslider : public engine::Component, public DuckPanelPort {
 public:
  static constexpr std::int32_t kPortionsPerCapacity = 6;
  static constexpr float kSellDelay = 0.1f;

  engine::Text* duckProduce_h_t = nullptr;
  engine::Text* duckeat_t = nullptr;
  engine::Text* ducklevel_t = nullptr;
  engine::Text* duckprice_t = nullptr;
  engine::Text* duckname_t = nullptr;
  engine::Text* hour_t = nullptr;
  engine::Text* min_t = nullptr;
  engine::Text* sec_t = nullptr;
  std::int32_t duckProduce_h = 0;
  std::int32_t ducklevel = 0;
  std::int32_t duckprice = 0;
  std::int32_t duckeat = 0;
  std::int32_t duckcode = 0;
  std::int32_t duckmynum = 0;
  std::string duckname;
  float value2 = 0;                            // the panel's own running food time
  engine::Slider* duckfeedSlider = nullptr;    // the food gauge
  engine::Ref<engine::GameObject> duck;        // the duck shown
  engine::GameObject* duckcollection = nullptr;  // carries the compose candidate list builder
  feeding* feedUI = nullptr;
  std::int32_t maxfeed = 0;                    // food capacity, seconds
  engine::GameObject* composescroll = nullptr;
  engine::GameObject* composeDirect = nullptr;
  engine::GameObject* sellpage = nullptr;
  engine::Slider* expSlider = nullptr;
  money* moneyobject = nullptr;
  std::int32_t expmax = 0;
  std::int32_t nowexp = 0;
  engine::Vec3 duckposition{};
  engine::Sound* sound1 = nullptr;
  engine::Sound* feedsound = nullptr;

  // Our own wiring, set by the page builder.
  engine::Text* sellQuestion = nullptr;        // the question on the sale page
  engine::Image* sellPicture = nullptr;        // the sale page's face, tinted like the panel
  engine::GameObject* composeControl = nullptr;  // hidden while composing is not wired
  engine::GameObject* feedLack = nullptr;      // the short notice when the feed runs short
  engine::Sound* deniedSound = nullptr;        // played with it

  void Textdef(engine::Text* text, std::int32_t n);
  void Textdef2();
  void expsliderdef();
  void feedButton();
  void expLv();
  void ducksellpage();
  void invokeSellButton();
  void ducksellbutton();
  // The sale page's cancel control; a sale already accepted goes through all the same.
  void cancelSell();
  // An accepted sale waits for its short delay; the sale page takes no more taps meanwhile.
  bool saleUnderway() const { return saleUnderway_; }
  void composebutton();
  void timedef(float dt);

  // The portion of food time one feeding adds, in whole seconds.
  std::int32_t portion() const { return maxfeed / kPortionsPerCapacity; }

  void update(float dt) override;

  // What the tapped duck hands over.
  void showDuck(const DuckPanelCard& card) override;
  void showDuckIndex(std::int32_t mynum) override;
  void showExperience(std::int32_t maxexp, std::int32_t nowexp) override;

 private:
  duckCondition* shownCondition() const;
  void writeClock();

  FoodClock shownClock_;
  bool clockShown_ = false;
  bool saleUnderway_ = false;
};

}  // namespace game
