// Mini-games, arena, battle events, the mechanism box, the point shop, renaming, second-generation
// warriors, the dragon-boat race, the slot machine.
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
constexpr TSubCodeCase SubCodes[] = {
    {62, 1, To<&LifeManage, &TLifeManage::RevArena>},
    {62, 2, To<&LifeManage, &TLifeManage::ReadNumber>},
    {63, 1, To<&NzBatterManage, &TNzBatterManage::RevBattleState>},
    {63, 2, To<&NzBatterManage, &TNzBatterManage::RevResult>},
    {63, 3, To<&HumManage, &THumManage::RevBattleByte1>},
    {63, 4, To<&HumManage, &THumManage::RevBattlePoints1>},
    {63, 5, To<&HumManage, &THumManage::RevBattlePoints3>},
    {63, 6, To<&HumManage, &THumManage::RevBattlePoints2>},
    {63, 7, To<&HumManage, &THumManage::RevBattleValue>},
    {63, 10, To<&HumManage, &THumManage::RevBattleByte2>},
    {63, 11, To<&Nz_WaterBattleManage, &TNz_WaterBattleManage::RevBattleState>},
    {63, 12, To<&Nz_WaterBattleManage, &TNz_WaterBattleManage::RevRefusal>},
    {65, 3, To<&HumManage, &THumManage::RevApparatusFigure>},
    {65, 4, To<&HumManage, &THumManage::RevApparatusFigures>},
    {66, 31, To<&Tq_RevMessage, &TTq_RevMessage::RevLevelInfo>},
    {66, 32, To<&Tq_RevMessage, &TTq_RevMessage::RevRefusal>},
    {69, 1, To<&Player, &TPlayer::RevChildResult>},
    {69, 2, To<&Player, &TPlayer::RevChildGain>},
    {69, 3, To<&Player, &TPlayer::RevChildDied>},
    {69, 4, To<&Player, &TPlayer::RevChildValue>},
    {69, 5, To<&Player, &TPlayer::RevChildValue2>},
    {69, 6, To<&Player, &TPlayer::RevChildSkill>},
    {69, 7, To<&Player, &TPlayer::RevChildLost>},
    {69, 8, To<&Player, &TPlayer::RevChildState3>},
    {69, 9, To<&FNpcManage, &TFNpcManage::RevFollowerByte>},
    {70, 1, To<&Tq_DragonBoat, &TTq_DragonBoat::RevAnnounce>},
    {70, 2, To<&Tq_DragonBoat, &TTq_DragonBoat::RevArenaOpen>},
    {70, 3, To<&Tq_DragonBoat, &TTq_DragonBoat::RevBoatMove>},
    {70, 4, To<&Tq_DragonBoat, &TTq_DragonBoat::PlayStyle>},
    {70, 5, To<&Tq_DragonBoat, &TTq_DragonBoat::RevBoatFinish>},
    {70, 7, To<&Tq_DragonBoat, &TTq_DragonBoat::RevRaceStart>},
};
}  // namespace

TDispatchCases GameCases() {
  return {{}, SubCodes};
}
