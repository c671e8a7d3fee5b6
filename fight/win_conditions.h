#pragma once
// The win and lose conditions of the running fight (TLv_WinLoseCondition, global
// Lv_WinLoseCondition): the two that hold in every fight, and those an event fight adds, shown
// for five seconds in their own panel on the player's asking.
#include <array>
#include <cstdint>
#include <string>

struct TFightEvent;

class TLv_WinLoseCondition {
 public:
  static constexpr uint8_t WinSide = 1, LoseSide = 2;
  static constexpr int32_t ShownMs = 5000;
  // Win by fighting on for Value rounds; lose past Value rounds; lose when the leading
  // general NpcId dies or leaves the fight.
  static constexpr uint8_t RoundsWon = 3, RoundsLost = 4, GeneralLost = 8;
  struct TCondition {
    uint8_t Kind = 0;
    uint8_t Value = 0;
    uint16_t NpcId = 0;  // the lose list's only
  };
  // Entries 1..30; entry 0 is never used.
  std::array<TCondition, 31> WinConditions{};
  std::array<TCondition, 31> LoseConditions{};

  // Copies the lists of the running fight's event; entries past their counts keep what an
  // earlier event fight left.
  void LoadConditions();
  // The text with a line added for each condition of the side's list that has one.
  std::string BuildText(uint8_t side, const std::string& text) const;
  // Shows the conditions of the running fight; nothing outside a fight.
  void ShowConditions();

 private:
  // The win (1) or lose (2) list of the running fight's event; none in an ordinary fight or
  // where the fight kind names no loaded event.
  static const TFightEvent* EventList(uint8_t side);
  static uint8_t CountOf(const TFightEvent* list);
};

extern TLv_WinLoseCondition* Lv_WinLoseCondition;
