#pragma once
// TStrongArrowTower (effect 162): the strong arrow tower that shoots two volleys of five arrows
// at the five cells of its target's row.
#include <array>
#include <cstdint>
#include <memory>

#include "fight/base_skill.h"

class TFightHum;
class TLight;

class TStrongArrowTower : public TGroupSkill {
 public:
  TStrongArrowTower(int32_t caster, int32_t target);
  ~TStrongArrowTower() override;

  uint8_t RunStep = 1;
  using TVolley = std::array<std::unique_ptr<TLight>, 5>;
  std::array<TVolley, 2> Volleys;
  TVolley Sparks;

  void Run() override;
  void DrawOver() override;

 private:
  void Volley(const TFightHum& c, size_t v);
  void SetArrowFrames(const TFightHum& c);
  bool StrikeLanded();
};
