#pragma once
// TFollowNpc: a follower (general) of a player, kind 4; every player keeps
// five, slots 1..4 in use.
#include <array>
#include <cstdint>

#include "world/characters/base_npc.h"

class THuman;

// Not built yet: following the owner's trail and its drawing; a follower stands where it is put.
class TFollowNpc : public TBaseNpc {
 public:
  explicit TFollowNpc(int32_t pickId = -1, THuman* owner = nullptr)
      : TBaseNpc(pickId), Owner(owner) {
    Kind = 4;
  }
  THuman* Owner;
  uint8_t Order = 0;  // place behind the owner, 1..4
  uint8_t Loyalty = 0;
  std::array<uint8_t, 4> SkillLevels{};  // the three skills of its NPC record, 1..3
  uint16_t NpcNumber = 0;                // the NPC it stands for when not its Id; 0 its Id
  uint16_t NpcNumberOf() const { return NpcNumber != 0 ? NpcNumber : uint16_t(Id); }
  uint8_t NameColour = 0;  // 0 and a set NameMark orange, 2 pink, else cyan
  uint8_t Ridden = 0;      // a mount under its rider
  void UpdateMove() override { THuman::UpdateMove(); }
  // Hidden with a fighting or disguised owner, a hidden owner and while ridden.
  void DrawOverlay() override;
  void Draw() { DrawFigure(1, 1, 255); }
};
