#pragma once
// What the group status spells share: the fighters chosen around the target with their saved
// states, the lights each of them shows, the sign raised over the middle of their side, and the
// restores when the spell ends.
#include <array>
#include <cstdint>
#include <memory>

#include "fight/base_skill.h"
#include "fight/fighter_state.h"
#include "platform/types.h"

class TLight;

class TGroupSpell : public TPlainEffect {
 public:
  TGroupSpell(int32_t caster, int32_t target, uint8_t kind);
  ~TGroupSpell();

  TSavedFighters Saved{{Caster, 1}};
  // The selection kind; 0 is taken as 1, the target alone.
  uint8_t Kind = 1;
  std::array<std::unique_ptr<TLight>, GroupTargetsMax> LightsA;
  std::array<std::unique_ptr<TLight>, GroupTargetsMax> LightsB;
  std::array<uint8_t, GroupTargetsMax> Targets{};
  uint8_t TargetCount = 0;

  void DrawOver();

 protected:
  // The point 50 px in front of the middle cell of the back row of the target's side.
  TPoint SideSign() const;
  // Each chosen fighter's two lights of the heart and inspiration spells.
  void StartHeartLights();
  // Ends the spell when its target has left the field or never stood on it: there is no side
  // to raise the sign over.
  bool EndWithoutTarget();
  // The glow, after which the wait starts.
  void StartCast();
};
