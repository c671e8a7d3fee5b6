#pragma once
// TArmyHorse (effect 19): five horses charge diagonally across the field through the target's
// side while the screen shakes, striking every fighter of that side once.
#include <array>
#include <cstdint>
#include <memory>

#include "fight/base_skill.h"

class TaHorse;

class TArmyHorse {
 public:
  TArmyHorse(int32_t caster, int32_t target);
  ~TArmyHorse();
  TArmyHorse(const TArmyHorse&) = delete;
  TArmyHorse& operator=(const TArmyHorse&) = delete;

  uint32_t Caster = 0;
  uint32_t Target = 0;
  std::array<std::unique_ptr<TaHorse>, 5> Horses;
  TSavedFighters Saved{{int32_t(Caster), 1}};
  uint8_t Step = 1;
  TEffectWait Wait;

  void Run();
  void DrawOver();
  // Once every horse has arrived after the strike; the screen then stops shaking.
  bool IsFinished() const;
  void PlaceHorses();
  void MoveHorses();
  // 2 hits, 3 stands back every fighter found on the target's side.
  void ForSideCells(uint8_t mode);

 private:
  // The first row of the target's side, taken when the effect is made.
  int32_t SideRow = 0;
};
