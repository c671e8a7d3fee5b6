#pragma once
// TRepeatBoltCar (effect 161): the repeating bolt car that shoots four volleys of six bolts at the
// two rows of cells around its target's column.
#include <array>
#include <cstdint>
#include <memory>

#include "fight/base_skill.h"

class TFightHum;
class TLight;

class TRepeatBoltCar : public TGroupSkill {
 public:
  TRepeatBoltCar(int32_t caster, int32_t target);
  ~TRepeatBoltCar() override;

  uint8_t RunStep = 1;
  using TVolley = std::array<std::unique_ptr<TLight>, 6>;
  std::array<TVolley, 4> Volleys;
  TVolley Sparks;

  void Run() override;
  void DrawOver() override;

 private:
  void Volley(const TFightHum& c, size_t v);
  void SetBoltFrames(const TFightHum& c);
  bool VolleyDown(size_t v) const;
  void StrikeAll(bool sparks);
};
