#pragma once
// TPhoenix: the phoenix's summoning that its three grades play: the phoenix fades in on the
// caster's side, flies off across the field, and fire bursts rain along converging lines onto
// the target side while the screen shakes; the group glows and is thrown back.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "fight/effects/element_god.h"

class TLight;

struct TPhoenixGrade {
  uint8_t Grade = 1;
  uint8_t Capacity = 0;
  // The phoenix's picture per target side (index 0 side 1, 1 side 2).
  std::array<int32_t, 2> Picture{};
  uint8_t FadeFrom = 0;
  // The first burst tick that bursts; earlier ticks are only counted.
  uint8_t FirstBurst = 1;
};

class TPhoenix : public TElementGod {
 public:
  TPhoenix(int32_t caster, int32_t target, uint8_t pattern, const TPhoenixGrade& grade);
  ~TPhoenix() override;

  TEffectWait FadeWait;
  TEffectWait BurstWait;
  uint8_t Bursts = 0;
  // Every burst light made, kept until the end.
  std::vector<std::unique_ptr<TLight>> BurstLights;
  std::array<std::unique_ptr<TLight>, GroupTargetsMax> TargetLights;

  void DrawOver();

 protected:
  void RunStep() override;

 private:
  // Where the phoenix appears and flies off from, and where its flight ends.
  TPoint AppearPoint() const;
  TPoint FlightEnd() const;
  uint16_t AppearYOffset() const;
  void Burst();
  void AddBurstLights(TPoint at);
  void GlowTargets();
  void ThrowBack();
  const TPhoenixGrade& Grade;
  uint8_t Side = 2;
  TPoint Appear{};
};
