#pragma once
// What the spells cast at a target share: the caster and target they need on the field, the
// opening (the caster steps to its cast point under its cast light and waits), the frame counters
// their later steps wait on, the screen shake, the glow that the support spells end with and the
// closing cast light of the healing spells.
#include <cstddef>
#include <cstdint>

#include "fight/effects/effect_steps.h"

class TLight;
class TOneSkill;

// The opening: the caster steps to its cast point (unless it stays where it stands), takes the
// cast action under its cast light on slot 1, and the wait starts; the spell moves on a step.
void OpenCast(TOneSkill& spell, const TCastLight& cast, bool jump, uint32_t ms, TEffectWait& wait);
// Whether the light of a slot of the caster's runner is lit and has come to a frame.
bool AtFrame(int32_t caster, size_t slot, uint8_t frame);
// The same for a spell's last wait: a light already gone out has run through as well.
bool DoneAtFrame(int32_t caster, size_t slot, uint8_t frame);
// A spell's opening: its cast light, whether the caster steps to its cast point, the wait.
struct TOpening {
  TCastLight Cast;
  bool Jump = true;
  uint32_t Wait = 0;
};
constexpr TOpening EarthOpening{EarthCast, true, 800};
// Runs a spell's opening in its steps 1 and 2: true once, in the frame the wait has passed, for
// the spell's second part to start; the spell is then at step 3.
bool OpeningDone(TOneSkill& spell, const TOpening& opening, TEffectWait& wait);
// The same for the healing cast, which does not step and does not wait: its second part starts at
// the cast light's frame 16.
bool HealingCastDone(TOneSkill& spell, TEffectWait& wait);

// A light row at the target's position moved by an offset.
struct TTargetRow {
  int32_t Light = 0;
  int32_t DX = 0;
  int32_t DY = 0;
  uint8_t First = 1;
  uint8_t Last = 1;
  uint8_t Count = 1;
  uint32_t Interval = 0;
  uint8_t Mode = 1;
  uint8_t Loop = 0;
  uint8_t Level = 0;
  uint16_t YOffset = 0;
};
void StartAtTarget(int32_t caster, size_t slot, const TFightHum& target, const TTargetRow& row);

// A spell that holds its target: after the opening a light on the target on slot 6; at its frame
// `at` the hit is applied without its sound under a second light on slot 7; the spell ends at
// slot 7's frame 14.
void RunHoldSpell(TOneSkill& spell, const TOpening& opening, const TTargetRow& hold, uint8_t at,
                  const TTargetRow& burst, TEffectWait& wait);
// The healing spells' end, from a step on: once a slot's light has gone out the closing cast
// light plays at the caster on slot 1, and the spell ends when it has gone out too.
void RunClosingCast(TOneSkill& spell, size_t afterSlot, uint8_t fromStep);

// The light of a slot of the caster's runner, to steer or fade; null without a runner.
TLight* SteeredLight(int32_t caster, size_t slot);

// A fade of the light of a slot: from a level by a step per frame, so many steps.
void FadeSlot(int32_t caster, size_t slot, int32_t from, int32_t step, int32_t count);

// The screen shake on or off.
void Shake(bool on);
// The hit applied to the target without its sound.
void ApplyOnly(int32_t caster, int32_t target);

// A glow on the target after the wind cast: a light on a slot played once; the spell ends when it
// has gone out. Waited: the glow starts once the wait has passed, else the frame after the cast.
struct TTargetGlow {
  size_t Slot = 6;
  int32_t Light = 0;
  int32_t DX = 0;
  uint8_t Count = 0;
  uint8_t Level = 0;
  uint16_t YOffset = 0;
  bool Waited = false;
};
void RunTargetGlow(TOneSkill& spell, const TTargetGlow& glow, TEffectWait& wait);
