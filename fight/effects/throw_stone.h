#pragma once
// TThrowStone (effect 18): a stone thrower steps in beside the caster and lobs three stones
// that land together on the target and its two row neighbours' places.
#include <array>
#include <cstdint>

#include "fight/base_skill.h"
#include "world/characters/human.h"

class TThrowStone : public THuman {
 public:
  TThrowStone(int32_t caster, int32_t target);
  ~TThrowStone() override;

  uint8_t CasterIndex = 0;
  uint8_t TargetIndex = 0;
  TSavedFighters Saved{{CasterIndex, 1}};
  TEffectWait Wait;
  std::array<TPoint, 3> StonePoints{};
  std::array<double, 3> StoneSpeeds{};
  uint8_t Step = 1;
  TPoint WalkStart{};
  TPoint WalkEnd{};

  void Run();
  void DrawOver();
  bool IsFinished() const;
  void UpdateMove() override;

  // Places the thrower beside the caster on the side its pose faces, and aims the stones.
  void Aim(uint8_t casterPose, int32_t casterX, int32_t casterY, int32_t targetX, int32_t targetY);
  void ResetThrow();
  // 2 hits, 3 stands back the target and its occupied row neighbours, as found then.
  void ForTargets(uint8_t mode);
  void StartDust();
};
