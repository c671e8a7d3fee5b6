// Fight start and end, help calls and automatic pills; the turns of a fight.
#include <string>

#include "core/dispatch_cases.h"
#include "fight/fight_field.h"
#include "fight/fight_manage.h"
#include "games/apparatus_menu.h"
#include "hud/input_bar.h"
#include "items/life_manage.h"
#include "items/thing_manage.h"
#include "items/vender_menu.h"
#include "world/characters/hum_manage.h"
#include "world/player/player.h"

namespace {
// 11/6: a player on the map calls for help and shows the help emotion.
void RevHelpCall(const std::string& data) {
  constexpr uint8_t HelpEmotion = 118;
  if (HumManage) HumManage->RevEmotion(BodyAt(data, 2).I32(), HelpEmotion);
}

// 11/7: the automatic pill of the fights, which also lets the fight field
// choose the commands.
void RevAutoPill(const std::string& data) {
  TBodyReader in = BodyAt(data, 2);
  const uint8_t kind = in.U8();
  const uint8_t count = in.U8();
  if (FightField) FightField->AutoPlay = 1;
  if (Player) Player->ReceiveAutoPill(kind, count);
  if (FightField) FightField->AutoCommand();
  if (FightField && Px_InputBar) {
    Px_InputBar->FightCommand = 0;
    Px_InputBar->SetFightButtons(true);
  }
}

// 11/9: the uses left of the automatic HP pill, told only when asked.
void RevAutoHpPill(const std::string& data) {
  TBodyReader in = BodyAt(data, 2);
  const uint8_t count = in.U8();
  const uint8_t notice = in.U8();
  if (Player) Player->ReceiveAutoHpPill(count, notice);
}

// 52/1: a new turn; outside a fight there is none.
void StartCommandPhase(const std::string&) {
  if (FightField) FightField->StartCommandPhase();
}

constexpr TSubCodeCase FightSubCodes[] = {
    {11, 0, To<&FightManage, &TFightManage::RevFightEnd>},
    {11, 1, To<&FightManage, &TFightManage::RevFighterLeave>},
    {11, 3, To<&FightManage, &TFightManage::RevJoinRefused>},
    {11, 4, To<&FightManage, &TFightManage::RevFightStates>},
    {11, 5, To<&FightManage, &TFightManage::SupportRoleInfo>},
    {11, 6, RevHelpCall},
    {11, 7, RevAutoPill},
    {11, 9, RevAutoHpPill},
    {11, 10, To<&FightManage, &TFightManage::RevFightType>},
    // The message table calls it TTq_ApparatusMenu.RevTimeLeft.
    {11, 11, To<&Tq_ApparatusMenu, &TTq_ApparatusMenu::RevRemainingTime>},
    {11, 12, To<&Hx_VenderMenu, &THx_VenderMenu::RevStallPermit>},
    {11, 250, To<&FightManage, &TFightManage::StartFight>},
    {50, 1, To<&FightManage, &TFightManage::RevAttackSkill>},
    {50, 2, To<&FightManage, &TFightManage::RevAttackSkill2>},
    {51, 1, To<&FightManage, &TFightManage::RevAttributes>},
    {52, 1, StartCommandPhase},
    {53, 1, To<&FightManage, &TFightManage::RevStatusList>},
    {53, 3, To<&FightManage, &TFightManage::RevFighterEscape>},
    {53, 4, To<&FightManage, &TFightManage::RevItemThrows>},
    {53, 5, To<&FightManage, &TFightManage::RevCommanded>},
    {53, 6, To<&FightManage, &TFightManage::RevTaunt>},
    {53, 7, To<&FightManage, &TFightManage::RevFighterMove>},
    {53, 8, To<&FightManage, &TFightManage::RevKillCount>},
    {53, 9, To<&FightManage, &TFightManage::RevWarCounters>},
    {53, 10, To<&HumManage, &THumManage::RevFightValue>},
    {53, 11, To<&LifeManage, &TLifeManage::RevRanking>},
    {53, 12, To<&FightManage, &TFightManage::RevKnockOff>},
    {53, 13, To<&ThingManage, &TThingManage::RevDivinePotion>},
    {53, 14, To<&FightManage, &TFightManage::RevTransform>},
    {53, 15, To<&FightManage, &TFightManage::RevStatusIcon>},
};
}  // namespace

TDispatchCases FightCases() {
  return {{}, FightSubCodes};
}
