#pragma once
// TIceSword (effect 47): the sword of ice that grows piece by piece from the caster to the target,
// strikes and dissolves again in a wave from the caster to the target.
#include <cstdint>
#include <memory>
#include <vector>

#include "fight/base_skill.h"

class TFightHum;
class TLight;

class TIceSword : public TOneSkill {
 public:
  TIceSword(int32_t caster, int32_t target);
  ~TIceSword() override;

  // The start of the dissolving wave's last pass.
  TEffectWait WaveWait;
  int32_t Distance = 0;
  int32_t Progress = 0;
  std::vector<std::unique_ptr<TLight>> Pieces;
  // Which of the two piece lights the next piece shows.
  int32_t Toggle = 0;

  void Run() override;
  void DrawOver() override;

 private:
  void AddPiece(TPoint at);
  void Grow(TFightHum& c, const TFightHum& t);
  // One pass of the wave: false once no piece is left.
  bool Dissolve();
};
