/*
 * Turns the keeper's away report into the card a returning player sees. start() checks the report
 * and the tutorial setting; greet() has linesOf() build a line for the coin house and one per
 * group with something to tell, then fits the card to them and opens the page. The functions in
 * welcometext depend on their arguments alone. open_ and closing_ tie the OK button to the delayed
 * close, which hides the page and shows drag again.
 */
#include "save/cycle/welcome_back.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "common/page_show.hpp"
#include "engine/loop/game.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/time/scheduler.hpp"
#include "engine/ui/graphic.hpp"
#include "save/cycle/jsonsave.hpp"
#include "save/cycle/stored_settings.hpp"

namespace game {
namespace welcometext {
namespace {

// More kinds than this in one line are summed up as "외 N가지", so a line stays one line.
constexpr std::size_t kKindsNamed = 3;

struct GroupWords {
  const char* what;     // "배가 고파진 오리"
  const char* counter;  // "마리"
};

GroupWords wordsOf(AwayGroup group) {
  switch (group) {
    case AwayGroup::hungryDucks: return {"배가 고파진 오리", "마리"};
    case AwayGroup::ripeCrops: return {"다 자란 작물", "개"};
    case AwayGroup::fruitTrees: return {"열매가 열린 나무", "그루"};
    case AwayGroup::readyEggs: return {"부화할 수 있는 알", "개"};
  }
  return {"", ""};
}

}  // namespace

// Names at most two units and drops the rest: 90000 s is 1500 minutes, so 25 hours, and reads "1일
// 1시간". A second unit of zero is left out. Negative spans count as zero, and anything below a
// minute reads "1분".
std::string awayTime(std::int32_t seconds) {
  const std::int64_t minutes = std::max<std::int64_t>(seconds, 0) / 60;
  const std::int64_t hours = minutes / 60;
  const std::int64_t days = hours / 24;
  if (days > 0) {
    const std::int64_t restHours = hours % 24;
    return restHours > 0 ? fmt::format("{0}일 {1}시간", days, restHours) : fmt::format("{0}일", days);
  }
  if (hours > 0) {
    const std::int64_t restMinutes = minutes % 60;
    return restMinutes > 0 ? fmt::format("{0}시간 {1}분", hours, restMinutes)
                           : fmt::format("{0}시간", hours);
  }
  return fmt::format("{0}분", std::max<std::int64_t>(minutes, 1));
}

std::string subtitle(std::int32_t seconds) {
  return fmt::format("자리를 비운 {0} 동안 농장에서는…", awayTime(seconds));
}

// A gain of 12.9 reads as 12 coins and 0.8 as no new coins. The full-house line is added in either
// case, since a house can be full without having gained anything.
std::string houseLine(const AwayReport& report) {
  // Coins are collected whole; the fraction below one coin is not the player's yet.
  const double gained = std::floor(report.houseCoinsGained);
  std::string line =
      gained >= 1 ? fmt::format("코인 {0}개가 코인 하우스에 모였어요",
                                static_cast<std::int64_t>(std::min(
                                    gained, static_cast<double>(std::numeric_limits<std::int64_t>::max()))))
                  : std::string("코인 하우스에 새로 모인 코인은 없어요");
  if (report.houseFull) line += "\n하우스가 가득 찼어요! 어서 모아 주세요";
  return line;
}

// The total covers every entry, even those not named: five kinds give three names and "외 2가지". An
// empty result means the group gets no line.
std::string groupLine(AwayGroup group, const std::vector<AwayEntry>& entries) {
  std::int32_t total = 0;
  for (const AwayEntry& entry : entries) total += entry.count;
  if (total <= 0) return {};
  const GroupWords words = wordsOf(group);
  std::string kinds;
  for (std::size_t i = 0; i < entries.size() && i < kKindsNamed; ++i) {
    if (!kinds.empty()) kinds += ", ";
    kinds += fmt::format("{0} {1}", entries[i].name, entries[i].count);
  }
  if (entries.size() > kKindsNamed) kinds += fmt::format(" 외 {0}가지", entries.size() - kKindsNamed);
  return fmt::format("{0} {1}{2}\n{3}", words.what, total, words.counter, kinds);
}

}  // namespace welcometext

bool WelcomeBack::greets(const AwayReport& report, int isTutorial) {
  // A farm just out of the tutorial has its own first guide page to show.
  if (isTutorial == setting::kTutorialPending) return false;
  // The limit itself does not greet; the time away has to be longer.
  return report.measured && report.seconds > kGreetAfterSeconds;
}

std::vector<WelcomeBack::Line> WelcomeBack::linesOf(const AwayReport& report, const Describe& describe) {
  std::vector<Line> lines;
  if (report.houseRestored) lines.push_back({"ui/icon_coin", welcometext::houseLine(report)});
  for (AwayGroup group : {AwayGroup::hungryDucks, AwayGroup::ripeCrops, AwayGroup::fruitTrees,
                          AwayGroup::readyEggs}) {
    std::vector<AwayEntry> entries = report.entries(group);
    // The gaps are filled in this local list, so the report keeps its entries as they were.
    // Entries that already have both name and picture are not passed to describe.
    for (AwayEntry& entry : entries)
      if (describe && (entry.name.empty() || entry.picture.empty())) describe(group, entry);
    std::string text = welcometext::groupLine(group, entries);
    // Also guards front() below: an empty list totals zero and so gives an empty text.
    if (text.empty()) continue;
    lines.push_back({entries.front().picture, std::move(text)});
  }
  if (lines.empty()) lines.push_back({"ui/icon_clock", "농장은 조용히 기다리고 있었어요"});
  return lines;
}

void WelcomeBack::start() {
  if (keeper == nullptr) return;
  // The report is read just once, here, so the load pass must have filled it before this runs.
  if (greets(keeper->awayReport, game().settings().getInt(setting::isTutorial))) greet();
}

void WelcomeBack::greet() {
  if (keeper == nullptr) return;
  const AwayReport& report = keeper->awayReport;
  if (subtitle != nullptr) subtitle->setText(welcometext::subtitle(report.seconds));
  // linesOf() never returns an empty list, so the card has something to say even after an
  // uneventful absence. Lines beyond the number of rows are not shown.
  const std::vector<Line> lines = linesOf(report, describe);
  // The card is as tall as its lines need; they sit between the header and the OK button.
  const std::size_t used = std::min(lines.size(), rows.size());
  if (window != nullptr)
    window->rect().sizeDelta.y = kHeaderHeight + kFooterHeight + kRowStep * static_cast<float>(used);
  // Middle of the space between header and footer, measured from the card's centre; a header
  // taller than the footer moves it down.
  const float middle = (kFooterHeight - kHeaderHeight) / 2;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const Row& row = rows[i];
    const bool shown = i < used;
    setShown(row.holder, shown);
    if (!shown) continue;
    if (row.holder != nullptr) {
      // Rows spread evenly around the middle, first on top: three rows sit at +1, 0 and -1 steps,
      // two at +0.5 and -0.5.
      const float y = middle + (static_cast<float>(used - 1) / 2 - static_cast<float>(i)) * kRowStep;
      const engine::Vec3 at = row.holder->localPosition();
      row.holder->setLocalPosition({at.x, y, at.z});
    }
    if (row.picture != nullptr) row.picture->picture = lines[i].picture;
    if (row.text != nullptr) row.text->setText(lines[i].text);
  }
  setShown(drag, false);
  openPage(page, window);
  open_ = true;
  closing_ = false;
}

void WelcomeBack::invokeWelcomeOk() {
  // A second press during the close delay is ignored, so the sound and the close happen once.
  if (!open_ || closing_) return;
  closing_ = true;
  playSound(clickAudio);
  engine::invoke(*this, kCloseDelay, &WelcomeBack::welcomeOk);
}

void WelcomeBack::welcomeOk() {
  if (!open_) return;
  open_ = false;
  closing_ = false;
  setShown(page, false);
  setShown(drag, true);
}

}  // namespace game
