#include "fight/fight_manage.h"

TFightManage* FightManage = nullptr;

void TFightManage::SetCursorFighter(int32_t place) {
  CursorFighter.Place = place;
}
void TFightManage::SetClickedFighter(int32_t place) {
  ClickedFighter.Place = place;
}
void TFightManage::ClickCursorFighter() {
  ClickedFighter = CursorFighter;
}
void TFightManage::DoubleClickCursorFighter() {}
void TFightManage::RevFightEnd(const std::string&) {}
void TFightManage::RevFighterLeave(const std::string&) {}
void TFightManage::RevJoinRefused(const std::string&) {}
void TFightManage::RevFightStates(const std::string&) {}
void TFightManage::SupportRoleInfo(const std::string&) {}
void TFightManage::RevFightType(const std::string&) {}
void TFightManage::StartFight(const std::string&) {}
void TFightManage::RevMapNpcFights(const std::string&) {}
void TFightManage::RevAttributes(const std::string&) {}
void TFightManage::RevFighterEscape(const std::string&) {}
void TFightManage::RevItemThrows(const std::string&) {}
void TFightManage::RevCommanded(const std::string&) {}
void TFightManage::RevTaunt(const std::string&) {}
void TFightManage::RevFighterMove(const std::string&) {}
void TFightManage::RevKillCount(const std::string&) {}
void TFightManage::RevWarCounters(const std::string&) {}
void TFightManage::RevKnockOff(const std::string&) {}
void TFightManage::RevTransform(const std::string&) {}
void TFightManage::RevStatusIcon(const std::string&) {}
void TFightManage::CloseFightField() {}
void TFightManage::SaveExperience() {}
void TFightManage::ShowResults() {}
