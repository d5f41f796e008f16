#pragma once
// The welcome-back page: when the farm comes back after more than a minute away, it tells the
// player what happened meanwhile — how long they were gone, the coins the house took in (and
// whether it is full), the ducks whose food ran out, and the crops, trees and eggs that are
// ready. Every line is read from the load pass's own report (away_report.hpp); nothing is
// worked out again here. A brand-new farm, a farm in the middle of its first guide and a farm
// whose time away could not be measured are not greeted.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/component.hpp"
#include "save/cycle/away_report.hpp"

namespace engine {
class GameObject;
class Image;
class Sound;
class Text;
}  // namespace engine

namespace game {

class jsonsave;

// The texts of the page, from the report's figures.
namespace welcometext {
inline constexpr const char* kTitle = "다녀오셨어요!";
// "3시간 5분", "2일 4시간", "12분"; under a minute "1분" (the page needs more than a minute).
std::string awayTime(std::int32_t seconds);
std::string subtitle(std::int32_t seconds);
std::string houseLine(const AwayReport& report);
// One line per group; empty when the group has nothing in it.
std::string groupLine(AwayGroup group, const std::vector<AwayEntry>& entries);
}  // namespace welcometext

class WelcomeBack : public engine::Component {
 public:
  // The farm greets only after more than this many seconds away.
  static constexpr std::int32_t kGreetAfterSeconds = 60;
  static constexpr float kCloseDelay = 0.1f;
  // The card grows with its lines: a header (title, time away), the lines, a footer (OK).
  static constexpr float kHeaderHeight = 290;
  static constexpr float kFooterHeight = 230;
  static constexpr float kRowStep = 138;

  // One line of the page: its holder, its picture and its words.
  struct Row {
    engine::GameObject* holder = nullptr;
    engine::Image* picture = nullptr;
    engine::Text* text = nullptr;
  };

  // Fills in the name and picture of a kind the load pass named only by its code (crops and
  // trees are found by code in the content; ducks come with their own).
  using Describe = std::function<void(AwayGroup, AwayEntry&)>;

  jsonsave* keeper = nullptr;            // the save keeper whose load pass filled the report
  Describe describe;
  engine::GameObject* page = nullptr;    // the cover, shown at once
  engine::GameObject* window = nullptr;  // the card inside it, which pops in
  engine::Text* subtitle = nullptr;
  std::vector<Row> rows;                 // filled top to bottom; unused ones are hidden
  engine::GameObject* drag = nullptr;    // the camera drag handler, still while the page shows
  engine::Sound* clickAudio = nullptr;

  // Whether a farm restored with this report, under this "isTutorial" value, is greeted.
  static bool greets(const AwayReport& report, int isTutorial);

  bool isOpen() const { return open_; }

  void start() override;    // after the load pass: greet if due
  void greet();             // fills the lines from the report and opens the page
  void invokeWelcomeOk();   // the OK button: closes a moment later, after its sound
  void welcomeOk();

  // The lines the page shows for a report, top to bottom: (picture, words).
  struct Line {
    std::string picture;
    std::string text;
  };
  static std::vector<Line> linesOf(const AwayReport& report, const Describe& describe = {});

 private:
  bool open_ = false;
  bool closing_ = false;  // the OK button was pressed; the page goes a moment later
};

}  // namespace game
