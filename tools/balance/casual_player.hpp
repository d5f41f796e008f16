#pragma once
// A casual player: three visits a day (08:00, 14:30, 21:00), ten minutes each. Each visit
// collects the coin house, claims rewards, harvests, turns produce into feed, feeds every duck
// full, buys what moves the farm on, plays two rounds of quick potatoes and plants for the
// time away. No adverts, no composing: the schedule is deliberately modest.
#include "farm_model.hpp"
#include "milestone_log.hpp"

namespace balance {

class CasualPlayer {
 public:
  CasualPlayer(FarmModel& farm, MilestoneLog& log);

  void playDays(int days);
  void playDay(int day);

 private:
  void playSession(double gapAfter);
  void openVisit();
  void closeVisit(double gapAfter);
  void buyProgress();
  void buyEggs();
  void buyGarden();
  void plantQuickCrops();
  void plantForGap(double gap);
  int chooseCoinEgg() const;
  int savingGoal() const;
  int feedPerVisit() const;
  int chooseGemEgg() const;
  int plotTarget() const;
  void note();

  FarmModel& farm_;
  MilestoneLog& log_;
  double now_ = 0;
  int visits_ = 0;
  int decorationTurn_ = 0;
};

}  // namespace balance
