#pragma once
// TGarNpc: a war chariot, siege engine or camp object, kind 6, and the table
// NpcHumans (1..200) that holds them; THumManage owns the entries.
#include <cstdint>
#include <string>

#include "world/characters/base_npc.h"
#include "world/slot_table.h"

constexpr uint8_t ChariotWorking = 1;
constexpr uint8_t ChariotWreck = 3;
constexpr uint8_t ChariotCamp = 11;
// A wreck fades for this long before it goes.
constexpr uint32_t WreckFadeMs = 2000;

class TGarNpc : public TBaseNpc {
 public:
  // Stands in pose 11, working, with nobody on it.
  explicit TGarNpc(int32_t pickId = 0);
  // Above the chariot: the NPC's texts and the chariot's name in its side's colour; none over
  // the siege engines and camps of kinds 10..13.
  void DrawOverlay() override;
  // The working chariot, or its wreck in the fall pose, fading in and out while it fades; a
  // faded wreck is no longer present and its owner frees it.
  void Draw();
  // The kind of the chariot's figure number.
  static uint8_t KindOfLook(uint16_t lookNo);
  void SetKindFromLook() { ChariotKind = KindOfLook(LookNo); }
  // After a change of the hit points: working above 0, else a wreck in the manager's list.
  void UpdateState();
  // Kinds 1..5 and 7 go where their rider goes; the others stay and the rider sits on them.
  static bool MovesWithRider(uint8_t kind) { return (kind >= 1 && kind <= 5) || kind == 7; }
  // This chariot's entry in NpcHumans, from its picking id.
  int32_t TableIndex() const;

  uint32_t OwnerOrgan = 0;
  std::string ChariotName;
  uint8_t ChariotKind = 0;  // 1..14
  uint8_t Occupied = 0;     // a ridden chariot is drawn with its rider
  uint8_t ChariotState = ChariotWorking;
  uint8_t Side = 0;  // 1 the defending side, 2 the other
  uint32_t StateTime = 0;
  uint8_t Fading = 0;
};

// One chariot of message 41/1.
struct TChariotRecord {
  uint8_t Index = 0;
  int32_t NpcNo = 0;
  uint16_t Hp = 0;
  uint32_t OwnerOrgan = 0;
  int32_t X = 0;
  int32_t Y = 0;
  std::string Name;
};

// Whether a chariot index of a server message names an entry 1..200; one that does not is noted
// in the memo.
bool ChariotIndexKnown(int32_t index);

class THumManage;
extern TSlotTable<TGarNpc, 201, THumManage> NpcHumans;
