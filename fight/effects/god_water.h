#pragma once
// TGodWater (effect 64): the god water falls in two waves on the fighters of the action's area;
// their results land when the effect goes. Its making, its step and its drawing are virtual, for
// the effects that pour it otherwise.
#include <array>
#include <cstdint>
#include <memory>

#include "fight/base_skill.h"

class TLight;

class TGodWater : public TPlainEffect {
 public:
  // Made empty; Create gives it its fighters.
  TGodWater();
  virtual ~TGodWater();

  // The caster, the target and the group pattern around it (0 counts as the target alone): the
  // fighters are chosen and saved.
  virtual void Create(int32_t caster, int32_t target, uint8_t areaKind);
  virtual void Run();
  virtual void Draw();

  TSavedFighters Saved;
  uint8_t AreaKind = 1;
  std::array<std::unique_ptr<TLight>, GroupTargetsMax> FirstWave, SecondWave;
  std::array<uint8_t, GroupTargetsMax> Targets{};
  uint8_t TargetCount = 0;
};
