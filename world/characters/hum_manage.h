#pragma once
// THumManage: the characters on the current map (global HumManage), made by
// the start-up loader. Until characters are kept, there are none to move,
// draw or label.
#include <array>
#include <cstdint>
#include <string>

class TPlayers;

class THumManage {
 public:
  // The player table Players: its highest used slot and the number of
  // players present on the map.
  int32_t HighestSlot = 0;
  int32_t PresentCount = 0;
  // The slot 1..HighestSlot holding the id, 0 when absent.
  int32_t IndexOfId(int32_t id) const;
  void UpdateHighestSlot();
  // The slot holding the id, else the first free slot; 0 when the table is full.
  int32_t FindSlot(int32_t id) const;
  // The slot's player, made when the slot is empty; null outside 0..800.
  // Slot 0 is the local player's own entry, made with the main window before
  // this manager exists.
  static TPlayers* MakePlayer(int32_t slot);
  // Gives the id a slot (making its player) and its name from the cache.
  void TakeFromCache(int32_t id);
  // A character enters the map: the id's slot (made when it has none) counts
  // as one more present player and takes the cached fields; null when the
  // table is full.
  TPlayers* EnterPlayer(int32_t id);
  // Frees the id's player and empties its slot.
  void RemoveById(int32_t id);
  // Frees the players of slots 1..800.
  void ClearPlayers();
  // Frees every entry, the local player's slot 0 too, when the main window goes.
  static void FreePlayerTable();
  // Not built yet: the map objects; none is kept.
  void ClearObjectHumans() {}
  void ClearObjectList() {}
  // Not built yet: the three shadow pictures under figures ("Shadow", "Horse_Shadow",
  // "Monster_Shadow"), looked up when the manager is made; none is found, so no shadow is drawn.
  int32_t ShadowPicture = -1;
  int32_t HorseShadowPicture = -1;
  int32_t MonsterShadowPicture = -1;
  // While false the characters are not drawn and map clicks are ignored.
  bool WorldReady = false;
  // The play-time (fatigue) state that message 9/5 sets: a flag and two values.
  uint8_t FatigueFlag = 0;
  uint32_t FatigueValue1 = 0;
  uint32_t FatigueValue2 = 0;
  // Cleared on every event-map entry, with the event's name and scene.
  int32_t EntryValue = 0;
  std::string EventName;
  uint16_t SceneNo = 0;
  // Ids by entry 1..50 (entry 0 unused), emptied on entering a map.
  std::array<int32_t, 51> IdTable{};
  // Spreads the decimal digits of a look number over a dye group 1..5 of
  // digits, most significant first: value splits into the three-digit
  // numbers A, B and C, each written as three entries. A last argument of
  // 255 writes all three; any other value writes only the numbers it
  // selects. Other groups change nothing. A failure leaves digits as they were and adds a line to
  // the main window's memo.
  static void SeparatePatt(std::array<uint8_t, 45>& digits, int32_t value, int32_t group,
                           uint8_t part);
  // Not built yet: what these server messages change; each is handed the whole body and changes
  // nothing.
  void RevHumanLook(const std::string&) {}
  void RevCreateHuman(const std::string&) {}
  void RevHumanName(const std::string&) {}
  void RevLevelUp(const std::string&) {}
  void RevCityValue(const std::string&) {}
  void RevItemEffect(const std::string&) {}
  void RevEmotion(const std::string&) {}
  void RevAction(const std::string&) {}
  void ShowEventFull(const std::string&) {}
  void RevFollowerLook(const std::string&) {}
  void RevFollowerState(const std::string&) {}
  void RevCharacterMark(const std::string&) {}
  void RevSkillLearned(const std::string&) {}
  void RevFestivalNotice(const std::string&) {}
  void RevEventEndNotice(const std::string&) {}
  void RevNpcEmotion(const std::string&) {}
  void RevNpcAction(const std::string&) {}
  void RevNpcActionTurn(const std::string&) {}
  void RevNpcValue(const std::string&) {}
  void RevStallName(const std::string&) {}
  void RevStallClosed(const std::string&) {}
  void RevLookChange(const std::string&) {}
  void RevLights(const std::string&) {}
  void RevFlowerState(const std::string&) {}
  void RevGarrison(const std::string&) {}
  void RevGarrisonTarget(const std::string&) {}
  void RevGarrisonRemove(const std::string&) {}
  void ClearGarrison(const std::string&) {}
  void RevSiegeMove(const std::string&) {}
  void RevForeignNpcs(const std::string&) {}
  void RevForeignNpcMove(const std::string&) {}
  void ClearForeignNpcs(const std::string&) {}
  void RevAttributeItem(const std::string&) {}
  void RevInsightItem(const std::string&) {}
  void RevWeddingState(const std::string&) {}
  void RevFightValue(const std::string&) {}
  void RevApparatusFigure(const std::string&) {}
  void RevApparatusFigures(const std::string&) {}
  void RevBattleByte1(const std::string&) {}
  void RevBattlePoints1(const std::string&) {}
  void RevBattlePoints3(const std::string&) {}
  void RevBattlePoints2(const std::string&) {}
  void RevBattleValue(const std::string&) {}
  void RevBattleByte2(const std::string&) {}
  void RevServerTime(const std::string&) {}
  void RevFatigueNotice(const std::string&) {}
  void RevWaterWarValue(const std::string&) {}
  // The light where the NPC 38010 vanished, while it shows.
  uint8_t VanishFxOn = 0;
  int32_t VanishFxX = 0;
  int32_t VanishFxY = 0;
  void ShowVanishLight(int32_t x, int32_t y) {
    VanishFxOn = 1;
    VanishFxX = x;
    VanishFxY = y;
  }
  // The object under the mouse and the one clicked (picking ids, -1 none),
  // each with its flag.
  int32_t HoverObject = -1;
  uint8_t HoverFlag = 0;
  int32_t ClickObject = -1;
  uint8_t ClickedFlag = 0;
  void SetHoverObject(int32_t index) {
    HoverObject = index;
    HoverFlag = index != -1 ? 1 : 0;
  }
  void SetClickObject(int32_t index) {
    ClickObject = index;
    ClickedFlag = index != -1 ? 1 : 0;
  }
  // A map click: the hovered object becomes the clicked one.
  // Not built yet: the selection marks and the clicked character's own click operation.
  void ClickHoveredHuman() { SetClickObject(HoverObject); }
  // Not built yet: the hovered character's double click (a player's opens a private chat); nothing
  // happens.
  void DoubleClickHovered() {}
  // Not built yet: the NPC list, and drawing the characters, their labels and marks and the
  // counts; nothing is kept or drawn.
  void ClearNpcs() {}
  void BuildDrawList() {}
  void DrawHumans() {}
  void DrawLabels() {}
  void DrawPlayerMark() {}
  void DrawOverlays() {}
  void DrawPosition() {}
  void DrawKillCounts() {}
  void DrawAliveCount() {}
  void DrawExpBonus() {}

 private:
  // The slot of the id (made when it has none), holding the id; null when
  // the table is full.
  TPlayers* SlotFor(int32_t id);
};

extern THumManage* HumManage;

// Not built yet: moving every character one frame along its way; none is kept to move.
void MoveAllHumans();
