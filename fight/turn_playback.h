#pragma once
// Turn playback: the server's turn (50/1) stored as effect records on the acting fighters, the
// game skill's effect started on the actor's runner, and the hits that apply the records
// (TFightManage::RevAttackSkill, PlayAction; TFightHum::AddEffect, ApplyHit, ShowHit,
// FlushEffects and their helpers).
#include <cstddef>
#include <cstdint>
#include <vector>

// A game skill's effect number and whether the action's variant byte goes to the effect.
struct TSkillEffect {
  uint16_t Skill = 0;
  uint16_t Effect = 0;
  bool PassesVariant = false;
};

constexpr size_t SkillEffectCount = 243;

// The row of a game skill; null for a skill that plays no effect.
const TSkillEffect* EffectOfSkill(uint16_t skill);

// One call of a fighter's hit routines, as the fight's hit log keeps it: the caster's place, the
// cell, and the phase and step of a sound or the pose and hit count of an applied hit.
struct THitCall {
  bool Applied = false;
  int32_t Caster = 0;
  uint8_t Row = 0;
  uint8_t Column = 0;
  uint8_t First = 0;
  uint8_t Second = 0;
  bool operator==(const THitCall&) const = default;
};
// Where the hit routines note their calls while it is set (the effect bench reads them); null
// notes nothing.
extern std::vector<THitCall>* HitLog;
