#pragma once
// Turn playback: the server's turn (50/1) stored as effect records on the acting fighters, the
// game skill's effect started on the actor's runner, and the hits that apply the records
// (TFightManage::RevAttackSkill, PlayAction; TFightHum::AddEffect, ApplyHit, ShowHit,
// FlushEffects and their helpers).
#include <cstddef>
#include <cstdint>

// A game skill's effect number and whether the action's variant byte goes to the effect.
struct TSkillEffect {
  uint16_t Skill = 0;
  uint16_t Effect = 0;
  bool PassesVariant = false;
};

constexpr size_t SkillEffectCount = 243;

// The row of a game skill; null for a skill that plays no effect.
const TSkillEffect* EffectOfSkill(uint16_t skill);
