#pragma once
// THumManage: the characters on the current map (global HumManage), and
// TWHumManage, the world-player cache (global WHumManage); both made by the
// start-up loader. Until characters are kept, there are none to move, draw
// or label.
#include <cstdint>
#include <string>

class THumManage {
 public:
  // Server messages, each handed the whole body; none changes anything yet.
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
  void SetHoverObject(int32_t) {}
  void SetClickObject(int32_t) {}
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
};

class TWHumManage {
 public:
  // Server messages, each handed the whole body; none changes anything yet.
  void RevEntryDetails(const std::string&) {}
  void RevEntryValue(const std::string&) {}
  void RevMemberLook(const std::string&) {}
  void RevMemberState(const std::string&) {}
  void RevPlayerTag(const std::string&) {}
  void RevPlayerTagLevel(const std::string&) {}
  void RevArenaNone(const std::string&) {}
  void ShowArenaRanks(const std::string&) {}
  void RevPlayerTagKind(const std::string&) {}
};
// The party (THx_TeamManage) and the followers (TFNpcManage), made by the
// start-up loader.
class THx_TeamManage {
 public:
  // Server messages, each handed the whole body; none changes anything yet.
  void RevMemberJoined(const std::string&) {}
  void RevTeamList(const std::string&) {}
  void RevMemberInfo(const std::string&) {}
  void RevMemberState(const std::string&) {}
  void RevMemberUpdate(const std::string&) {}
  void RevRefusal(const std::string&) {}
  void RevFollowerState(const std::string&) {}
  void RevTeamNotice(const std::string&) {}
};
class TFNpcManage {
 public:
  // Server messages, each handed the whole body; none changes anything yet.
  void RevFollowerJoin(const std::string&) {}
  void RevFollowerFlag(const std::string&) {}
  void RevFollowerAdded(const std::string&) {}
  void RevFollowerLost(const std::string&) {}
  void RevFollowerList(const std::string&) {}
  void RevFollowerValues(const std::string&) {}
  void RevFollowerRemoved(const std::string&) {}
  void RevFollowerName(const std::string&) {}
  void RevInitFNpc(const std::string&) {}
  void RevFollowerByte(const std::string&) {}
  void RevFollowerStats2(const std::string&) {}
  void RevFollowerStats(const std::string&) {}
};

extern THumManage* HumManage;
extern TWHumManage* WHumManage;
extern THx_TeamManage* TeamManage;
extern TFNpcManage* FNpcManage;

// Moves every character one frame along its way.
void MoveAllHumans();
