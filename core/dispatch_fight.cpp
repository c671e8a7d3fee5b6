// Fight start and end, followers, event maps and event NPCs; the turns of a fight.
#include <array>
#include <string>

#include "core/dispatch_cases.h"
#include "fight/fight_manage.h"
#include "games/managers.h"
#include "hud/managers.h"
#include "items/managers.h"
#include "social/managers.h"
#include "social/windows.h"
#include "world/effects.h"
#include "world/events.h"
#include "world/humans.h"
#include "world/map_frame.h"
#include "world/player.h"
#include "world/sky.h"

namespace {
// 20/53: the byte after the sub-code starts or ends the local player's
// action facing a point.
void RevPlayAction(const std::string& data) {
  TBodyReader in = BodyAt(data, 2);
  const uint8_t step = in.U8();
  if (!Player) return;
  if (step == 1)
    Player->RevPlayAction(data);
  else if (step == 2)
    Player->EndPlayAction();
}

// 20/56: the same for the second kind of action, which has two ways to start.
void RevPlayAction2(const std::string& data) {
  TBodyReader in = BodyAt(data, 2);
  const uint8_t step = in.U8();
  if (!Player) return;
  if (step == 1)
    Player->RevPlayAction2(data);
  else if (step == 2)
    Player->RevPlayAction3(data);
  else if (step == 3)
    Player->EndPlayAction2();
}

constexpr TSubCodeCase SubCodes[] = {
    {11, 0, To<&FightManage, &TFightManage::RevFightEnd>},
    {11, 1, To<&FightManage, &TFightManage::RevStatusReset>},
    {11, 3, To<&FightManage, &TFightManage::RevJoinRefused>},
    {11, 4, To<&FightManage, &TFightManage::RevFightStates>},
    {11, 5, To<&FightManage, &TFightManage::SupportRoleInfo>},
    {11, 6, To<&HumManage, &THumManage::RevEmotion>},
    {11, 10, To<&FightManage, &TFightManage::RevFightType>},
    {11, 250, To<&FightManage, &TFightManage::StartFight>},
    {15, 1, To<&FNpcManage, &TFNpcManage::RevFollowerAdded>},
    {15, 2, To<&FNpcManage, &TFNpcManage::RevFollowerLost>},
    {15, 4, To<&FNpcManage, &TFNpcManage::RevFollowerList>},
    {15, 5, To<&FNpcManage, &TFNpcManage::RevFollowerValues>},
    {15, 6, To<&FNpcManage, &TFNpcManage::RevFollowerRemoved>},
    {15, 7, To<&FNpcManage, &TFNpcManage::RevFollowerName>},
    {15, 8, To<&FNpcManage, &TFNpcManage::RevInitFNpc>},
    {15, 9, To<&FNpcManage, &TFNpcManage::RevFollowerByte>},
    {15, 12, To<&Player, &TPlayer::RevCompanion>},
    {15, 16, To<&HumManage, &THumManage::RevFollowerLook>},
    {15, 17, To<&HumManage, &THumManage::RevFollowerState>},
    {15, 18, To<&Player, &TPlayer::RevFollowerFlags>},
    {15, 20, To<&FNpcManage, &TFNpcManage::RevFollowerStats2>},
    {15, 21, To<&FNpcManage, &TFNpcManage::RevFollowerStats>},
    {20, 42, To<&EventManage, &TEventManage::ShowSignUpReply>},
    {20, 44, To<&HumManage, &THumManage::RevCharacterMark>},
    {20, 49, To<&HumManage, &THumManage::RevSkillLearned>},
    {20, 50, To<&HumManage, &THumManage::RevFestivalNotice>},
    {20, 51, To<&HumManage, &THumManage::RevEventEndNotice>},
    {20, 53, RevPlayAction},
    {20, 54, To<&Player, &TPlayer::RevTaskTimeLimit>},
    {20, 56, RevPlayAction2},
    {22, 1, To<&TeamManage, &THx_TeamManage::RevTeamNotice>},
    {22, 7, To<&HumManage, &THumManage::RevNpcEmotion>},
    {22, 8, To<&HumManage, &THumManage::RevNpcAction>},
    {22, 9, To<&HumManage, &THumManage::RevNpcActionTurn>},
    {22, 10, To<&HumManage, &THumManage::RevNpcValue>},
    {50, 1, To<&FightManage, &TFightManage::RevAttackSkill>},
    {50, 2, To<&FightManage, &TFightManage::RevAttackSkill2>},
    {51, 1, To<&FightManage, &TFightManage::RevAttributes>},
    {53, 1, To<&FightManage, &TFightManage::RevStatusList>},
    {53, 3, To<&FightManage, &TFightManage::RevSetFighterState>},
    {53, 4, To<&FightManage, &TFightManage::RevFighterList>},
    {53, 5, To<&FightManage, &TFightManage::RevFighterMark>},
    {53, 6, To<&FightManage, &TFightManage::RevTaunt>},
    {53, 7, To<&FightManage, &TFightManage::RevFighterExit>},
    {53, 8, To<&FightManage, &TFightManage::RevPlayerValue>},
    {53, 9, To<&FightManage, &TFightManage::RevPlayerValues>},
    {53, 10, To<&HumManage, &THumManage::RevFightValue>},
    {53, 11, To<&LifeManage, &TLifeManage::ShowArenaTop3>},
    {53, 12, To<&FightManage, &TFightManage::RevFighterMark2>},
    {53, 13, To<&ThingManage, &TThingManage::RevFightItemUse>},
    {53, 14, To<&FightManage, &TFightManage::RevTransform>},
    {53, 15, To<&FightManage, &TFightManage::RevFighterStat>},
};
}  // namespace

TDispatchCases FightCases() {
  return {{}, SubCodes};
}
