#pragma once
// TGodArrowTower (effect 163): the great arrow tower that shoots three volleys of ten arrows at
// every cell of its target's side.
#include <array>
#include <cstdint>
#include <memory>

#include "fight/base_skill.h"

class TFightHum;
class TLight;

class TGodArrowTower : public TGroupSkill {
 public:
  TGodArrowTower(int32_t caster, int32_t target);
  ~TGodArrowTower() override;

  uint8_t RunStep = 1;
  using TVolley = std::array<std::unique_ptr<TLight>, 10>;
  std::array<TVolley, 3> Volleys;
  TVolley Sparks;

  void Run() override;
  void DrawOver() override;

 private:
  void Volley(const TFightHum& c, size_t v);
  void SetArrowFrames(const TFightHum& c);
};
