#pragma once
// TClawLift: the fighters a claw sweep or a tornado throws about: each live one rides its own
// light 200 px up, turns over, falls back and lands with a dust burst; sealed and fallen ones
// stay where they are and count as landed at once.
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>

#include "fight/base_skill.h"

class TFightHum;
class TLight;

class TClawLift {
 public:
  static constexpr size_t MaxTargets = 6;
  TClawLift();
  ~TClawLift();
  TClawLift(const TClawLift&) = delete;
  TClawLift& operator=(const TClawLift&) = delete;

  std::array<uint8_t, MaxTargets> Targets{};
  uint8_t TargetCount = 0;
  // One light of its own per target: the rise and fall it rides, then its landing burst.
  std::array<std::unique_ptr<TLight>, MaxTargets> TargetLights;
  // Set once a target's rise has ended (or at once for one that is not lifted).
  std::array<uint8_t, MaxTargets> Done{};
  // Set for the targets that were live when the lift began.
  std::array<uint8_t, MaxTargets> Lifted{};

  // Both rows of the target's side, its column and the two beside it; each target saved among
  // the effect's fighters.
  void Select(int32_t target, TSavedFighters& saved);
  // Target i rises on its light when it is live.
  void Rise(size_t i);
  // The lift update, every frame: a risen target turns over and falls; the figures ride their
  // lights. True once every target has come down.
  bool LiftStep();
  // Every target lands: the plain hit sound on it, one hit of the caster's results, and a dust
  // burst under each live one.
  void Land(int32_t caster);
  // Whether a landing burst has shown a count of frames; true at once when no target landed
  // with one.
  bool LandingShown(uint8_t frames) const;
  // Moves and draws the light of target i when it is lit; all of them in target order.
  void DrawTarget(size_t i);
  void Draw();
  // Undoes every target's lift, once the effect's fighters are back.
  void PutBack();
};
