#pragma once
// TWaterGod: the water god's summoning that its three grades play: the god rises over the
// anchor, two sparks strike, a wave falls on the group with a light on every target, and the
// god fades out.
#include <array>
#include <cstdint>
#include <memory>

#include "fight/effects/element_god.h"

class TLight;

// A light of the water god at the anchor: its id, its offset from the anchor and its y offset;
// each light's strip and timing are the same in every grade.
struct TWaterLight {
  int32_t Id = 0;
  TPoint Offset{};
  uint16_t YOffset = 0;
};

struct TWaterGrade {
  uint8_t Capacity = 0;
  bool JumpsAcross = false;
  size_t AuraUnder = 6;
  size_t AuraOver = 7;
  // A fixed anchor, or the caster's point moved up by AnchorLift.
  bool AnchorAtCaster = false;
  TPoint Anchor{};
  int32_t AnchorLift = 0;
  TWaterLight Rising, Standing, FirstSpark, SecondSpark, Wave;
};

class TWaterGod : public TElementGod {
 public:
  TWaterGod(int32_t caster, int32_t target, uint8_t pattern, const TWaterGrade& grade);
  ~TWaterGod() override;

  // Per target slot: its light, and on the caster's own side two more.
  std::array<std::unique_ptr<TLight>, GroupTargetsMax> TargetLights;
  std::array<std::unique_ptr<TLight>, GroupTargetsMax> SameSideLightsA;
  std::array<std::unique_ptr<TLight>, GroupTargetsMax> SameSideLightsB;
  TEffectWait FadeWait;

  void DrawOver();

 protected:
  void RunStep() override;

 private:
  void StartAt(size_t slot, int32_t id, uint8_t frames, uint32_t ms, uint8_t mode, uint8_t loop,
               const TWaterLight& at);
  void LightTargets();
  const TWaterGrade& Grade;
  TPoint C{};
};
