#pragma once
// What the hail and the flying sand share: five stones rain on the target and the cells beside,
// before and behind it, twice; each stone's fighter takes its hurt pose at the landing and is put
// back 100 ms later.
#include <array>
#include <cstdint>
#include <memory>

#include "fight/base_skill.h"
#include "fight/effects/ice_stone.h"
#include "platform/types.h"

class TLight;

// How a shower differs: the caster's glow before it (none for the sand), the stones' pictures and
// the impact light.
struct TShowerLook {
  bool Glows = false;
  int32_t StoneLight = 0;
  int32_t ImpactLight = 0;
  uint8_t ImpactFirst = 1;
  uint8_t ImpactCount = 1;
  uint32_t ImpactInterval = 0;
  uint8_t ImpactLevel = 0;
  uint16_t ImpactYOffset = 0;
};

constexpr size_t ShowerStones = 5;

class TStoneShower : public TPlainEffect {
 public:
  TStoneShower(int32_t caster, int32_t target, const TShowerLook& look);
  ~TStoneShower();

  // The caster, then the fighter of each stone.
  TSavedFighters Saved{{Caster, 1}};
  // The fighter each stone falls on (-1 for none) and where it lands.
  std::array<int32_t, ShowerStones> StoneTargets{};
  std::array<TPoint, ShowerStones> Landing{};
  std::array<TIceStone, ShowerStones> Stones{};
  std::array<std::unique_ptr<TLight>, ShowerStones> Impacts;
  std::array<std::unique_ptr<TLight>, ShowerStones> Splashes;
  std::array<uint8_t, ShowerStones> Landed{};
  std::array<TEffectWait, ShowerStones> HurtWaits{};
  std::array<uint8_t, ShowerStones> Hurt{};

  void Run();
  void DrawOver();
  bool IsFinished() const;

 private:
  void Volley();
  // The stones that have come down; true once all five have.
  bool Land();

  const TShowerLook& Look;
};
