#pragma once
// TFollowNpc: a follower (general) of a player, kind 4; every player keeps
// five, slots 1..4 in use and slot 0 a spare.
#include <array>
#include <cstddef>
#include <cstdint>

#include "world/characters/base_npc.h"

class THuman;

class TFollowNpc : public TBaseNpc {
 public:
  explicit TFollowNpc(int32_t pickId = -1, THuman* owner = nullptr)
      : TBaseNpc(pickId), Owner(owner) {
    Kind = 4;
  }
  THuman* Owner;       // the player that owns the follower, which outlives it
  uint8_t Ridden = 0;  // a mount under its rider
  // 1 once a delivery it carried as a courier ended while the owner had no general chosen to
  // fight; nothing in the client reads it.
  uint8_t Delivered = 0;
  int32_t MountedBy = 0;  // the id of the player riding it
  uint8_t Order = 0;      // place behind the owner, 1..4: it walks to the owner's Trail[Order]
  // Not built yet: the equipment rank of the follower's record (0 wears nothing, 1 and 2 may
  // wear); every general may wear.
  uint8_t EquipRank = 1;
  uint8_t Loyalty = 0;
  uint8_t NameColour = 0;                // 0 and a set NameMark orange, 2 pink, else cyan
  std::array<uint8_t, 4> SkillLevels{};  // the three skills of its NPC record, 1..3
  uint16_t NpcNumber = 0;                // the NPC it stands for when not its Id; 0 its Id
  uint16_t NpcNumberOf() const { return NpcNumber != 0 ? NpcNumber : uint16_t(Id); }
  // Set while an insight potion works on it, and the potions used on it so far; the item code
  // refuses another potion while one works and after twenty.
  uint8_t InsightOn = 0;
  // Not built yet: the task-NPC kind of the general (0 and 2 may use only some items); every
  // general counts as an ordinary one.
  uint8_t TaskNpcKind = 1;
  uint8_t InsightUses = 0;
  // Not built yet: the messages that tell the own generals' three used-item counters (1..3);
  // only a trade partner's general gets them, from the partner's offer.
  std::array<uint8_t, 4> UsedCounters{};
  uint8_t ExtraSkill = 0;  // 1 once it learned the extra skill its NPC record names
  // Not built yet: the messages that tell a general's link value, its own growth flag and kind
  // (the kind its experience grows by while the flag is set), its own rebirth stage and class;
  // until then they stay 0.
  uint32_t LinkValue = 0;
  uint8_t GrowthFlag = 0;
  uint8_t GrowthKind = 0;
  uint8_t OwnRebirthStage = 0;
  uint8_t OwnCareer = 0;
  // Not built yet: the message that tells the player's child its growth stage (0..2) and kind
  // (1..4); until then they stay 0.
  uint8_t GrowthStage = 0;
  uint8_t ChildType = 0;
  // The owner's two condition bytes and the values derived from them.
  uint8_t ConditionA = 0;
  uint8_t ConditionB = 0;
  int32_t ConditionValueA = 0;  // ConditionA x 50
  int32_t ConditionValueB = 0;  // ConditionB x 10
  // Set where the NPC record names skill 1..3; that skill's level starts over.
  std::array<uint8_t, 4> SkillFlags{};
  // A second-generation warrior keeps skills of its own (SkillSource 4): entries 1..9, three
  // each of the general, rebirth and hero groups.
  struct TOwnSkill {
    uint16_t Id = 0;
    uint8_t Level = 0;
  };
  std::array<TOwnSkill, 10> OwnSkills{};
  uint8_t SkillSource = 0;
  // Where the follower keeps a skill: with its own skills the entry 1..9 that holds it; else
  // the NPC record's skill 1..3 that is it, or 4 for the record's extra skill once learned;
  // 0 when none is (also for a record the table lacks).
  uint16_t IndexOfSkill(uint16_t skillId) const;
  // The fields of the detail message 15/8 that only the follower windows read.
  struct TDetail {
    uint8_t Byte7 = 0;
    std::array<uint16_t, 8> Stats{};
    std::array<uint8_t, 3> BytesA{};  // the last is the order byte
    uint16_t Word = 0;
    std::array<uint8_t, 3> BytesB{};
    uint8_t ByteC = 0;
    bool Flag = false;
    uint16_t Value = 0;
  };
  TDetail Detail;

  // The walk to its trail point takes no waits: every frame while the walk
  // lasts it faces its target and walks.
  void UpdateMove() override;

  // Every player makes its five followers when it enters, and most players
  // never have one: their memory is kept for the next player's instead of
  // going back to the heap, so that players coming and going cost no heap
  // traffic for them.
  static void* operator new(size_t size);
  static void operator delete(void* block, size_t size) noexcept;
  // Hidden with a fighting or disguised owner, a hidden owner and while ridden.
  void DrawOverlay() override;
  // Stands on its owner's trail point of its order, facing the owner, at the owner's speed;
  // hidden while the owner is in a party.
  void PlaceAtOwner();
  // Its rising text, then its figure and the child icon unless it is on water, hidden or
  // ridden; nothing for another player's follower whose owner fights or is disguised.
  void Draw();
  // The child icon beside the name of a follower of category 53, off the race maps.
  void DrawChildIcon();

 private:
  // Another player's follower is not shown while that player fights or is disguised in a camp
  // war.
  bool HiddenWithOwner() const;
};
