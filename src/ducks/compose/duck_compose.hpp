#pragma once
// The composing panel: the player picks a first duck on its panel and a second one from the
// candidate list, confirms, and — with room in the herd and the coins for the dearest outcome —
// a basic kind is drawn from the larger parent's odds table and placed where the first duck
// stood. Both parents stay. The kind that comes out is what is paid for; two seconds later the
// collection book stamps it if it is new. Every result keeps its own two-second check.
#include <cstdint>

#include "ducks/herd/herd_ports.hpp"
#include "ducks/panel/compose_ports.hpp"
#include "engine/core/vec.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/ref.hpp"
#include "engine/time/sequence.hpp"

namespace engine {
class GameObject;
class Sound;
class Text;
}  // namespace engine

namespace game {

struct FarmState;
class NewDuckAnnouncer;
class house;
class money;

class duckCompose : public engine::Component, public ComposePanelPort, public HerdHint {
 public:
  static constexpr float kStampDelay = 2.0f;
  static constexpr float kBurstShift = 0.1f;
  static constexpr std::int32_t kTutorialCode = 2;

  std::int32_t ducknum = 5;                     // herd size as last handed over
  engine::GameObject* failimage = nullptr;      // the herd is full
  engine::GameObject* moneylack = nullptr;      // too few coins
  money* moneyobj = nullptr;
  std::int32_t mainducklevel = 0;
  std::int32_t mainduckcode = 0;
  engine::Ref<engine::GameObject> mainduck;
  std::int32_t selectducklevel = 0;
  std::int32_t selectduckcode = 0;
  std::int32_t composemoney = 0;
  std::int32_t bigcode = 0;
  engine::GameObject* selectduck = nullptr;
  std::int32_t composeduckcode = 0;
  engine::GameObject* duckcollectOBJ = nullptr;  // the duck catalogue
  engine::GameObject* ImageOK = nullptr;         // the confirmation page
  engine::Vec3 duckposition{};
  engine::GameObject* scroll = nullptr;          // the candidate list page
  engine::GameObject* slider = nullptr;          // hidden with it
  engine::GameObject* duckcollect = nullptr;     // the field duck collection
  NewDuckAnnouncer* buttonfol = nullptr;         // the collection book's stamp check
  house* houseobj = nullptr;
  engine::GameObject* houseupimg = nullptr;
  engine::GameObject* duckupimg = nullptr;
  engine::GameObject* failEffect = nullptr;
  engine::GameObject* goodEffect = nullptr;
  engine::Sound* clickAudio = nullptr;
  engine::Sound* effectSound = nullptr;
  std::int32_t nownum = 0;                       // catalogue position of the last result

  // Our own wiring, set by the page builder.
  FarmState* state = nullptr;                    // the real herd size lives here
  engine::Text* question = nullptr;              // the confirmation's question
  engine::GameObject* refused = nullptr;         // "this duck composes no further"
  engine::Text* houseBefore = nullptr;           // the house hint's two lines
  engine::Text* houseAfter = nullptr;
  engine::Text* herdBefore = nullptr;            // the herd hint's two lines
  engine::Text* herdAfter = nullptr;

  void takeMainDuck(std::int32_t code, engine::Vec3 position, engine::GameObject* first) override;
  void setDucknum(std::int32_t herdSize) override { ducknum = herdSize; }

  // A candidate button was pressed (`select`), or the tutorial set `selectduck` (`select2`).
  void select(engine::GameObject& candidate);
  void select2();
  void Bigsmalldef();
  // The most this merge can cost: the price of the best outcome; 0 without an odds table.
  std::int32_t checkedPrice() const;

  void composeButton();
  void composeButtonTutorial();
  // The list or the confirmation was cancelled: both close and the first duck walks again.
  void cancelCompose();

  void code1def();
  void code2def();
  void code3def();
  void code4def();
  void code5def();
  void code6def();
  void code7def();
  void code8def();
  void code9def();
  void code10def();
  void code11def();
  void code12def();

  void effectOn(bool isFail);
  void stpcheck(std::int32_t position);
  void houseupui();
  void duckupui();

  // How many results still wait for their stamp check.
  int pendingStamps() const { return pending_; }

 private:
  // One composing from the odds table of `n` (1 to 11).
  void composeFrom(std::int32_t n);
  void placeResult(std::int32_t code);
  void closePages();
  std::int32_t priceAt(std::int32_t position) const;
  std::int32_t herdSize() const;
  engine::Sequence stampLater(std::int32_t position);
  int pending_ = 0;
};

// The candidate button's own values, read when it is pressed.
class duckbutton : public engine::Component {
 public:
  std::int32_t duckcode = 0;
  std::int32_t ducklevel = 0;
  engine::Text* duckname_t = nullptr;
  engine::Text* duckComposeprice_t = nullptr;
  engine::Ref<engine::GameObject> duck;  // the field duck it stands for
};

}  // namespace game
