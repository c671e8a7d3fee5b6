#pragma once
// THandFight: effect 1, the normal attack: the melee run and strike, or the bow, leap or special
// variant chosen by the caster's weapon or id.
#include <cstdint>
#include <memory>
#include <vector>

#include "fight/base_skill.h"

class TLight;

class THandFight : public TPlainEffect {
 public:
  THandFight(int32_t caster, int32_t target);
  ~THandFight();

  TSavedFighters Saved{{Caster, 1}, {Target, 1}};
  uint8_t HitPoseSeen = 0;
  uint8_t HitDone = 0;
  uint8_t FirstAttacker = 0;
  uint8_t Special = 0;
  // Extra lights drawn over the fighters; none of the variants adds one.
  std::vector<std::unique_ptr<TLight>> Lights;

  void Run();
  void DrawOver();

 private:
  void RunMelee(TFightHum& c, TFightHum& t);
  void RunBow(TFightHum& c, TFightHum& t);
  void RunLeap(TFightHum& c, TFightHum& t);
  void RunSpecial(TFightHum& c);
};
