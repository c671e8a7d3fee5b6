// Chat, parties, friends, quizzes and game-master notices; emotions, refusals, arena tags,
// cultivation, siege cities, water-warfare maps.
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
void ClearNpcs(const std::string&) {
  if (HumManage) HumManage->ClearNpcs();
}

constexpr TSubCodeCase SubCodes[] = {
    {13, 5, To<&TeamManage, &THx_TeamManage::RevMemberJoined>},
    {13, 6, To<&TeamManage, &THx_TeamManage::RevTeamList>},
    {13, 10, To<&TeamManage, &THx_TeamManage::RevMemberInfo>},
    {13, 11, To<&TeamManage, &THx_TeamManage::RevMemberState>},
    {13, 12, To<&TeamManage, &THx_TeamManage::RevMemberUpdate>},
    {13, 13, To<&TeamManage, &THx_TeamManage::RevRefusal>},
    {14, 5, To<&Vu_ICQList, &TVu_ICQList::RevFriendList>},
    {14, 7, To<&HumManage, &THumManage::ShowEventFull>},
    {16, 3, To<&GmManage, &TGmManage::ShowMuteState>},
    {16, 4, To<&GmManage, &TGmManage::ShowPlayerPosition>},
    {16, 6, To<&GmManage, &TGmManage::ShowIdNameList>},
    {16, 7, To<&Player, &TPlayer::ShowMuteNotice>},
    {16, 9, To<&GmManage, &TGmManage::RevInfoLines>},
    {16, 10, To<&GmManage, &TGmManage::ShowMuteDetails>},
    {16, 11, To<&GmManage, &TGmManage::ShowMuteRemaining>},
    {16, 12, To<&GmManage, &TGmManage::ShowMuteNotice>},
    {16, 14, To<&GmManage, &TGmManage::ShowNameLookup>},
    {16, 15, To<&GmManage, &TGmManage::ShowNameLookup2>},
    {16, 18, To<&GmManage, &TGmManage::RevGmNotice>},
    {16, 25, To<&Lv_Day55QuestManage, &TLv_Day55QuestManage::RevWrongAnswer>},
    {19, 1, To<&FNpcManage, &TFNpcManage::RevFollowerJoin>},
    {19, 4, To<&TeamManage, &THx_TeamManage::RevFollowerState>},
    {19, 6, To<&FNpcManage, &TFNpcManage::RevFollowerFlag>},
    {32, 1, To<&HumManage, &THumManage::RevEmotion>},
    {32, 2, To<&HumManage, &THumManage::RevAction>},
    {37, 1, To<&WHumManage, &TWHumManage::RevPlayerTag>},
    {37, 2, To<&WHumManage, &TWHumManage::RevPlayerTagLevel>},
    {37, 3, To<&Player, &TPlayer::ShowArenaNotice>},
    {37, 4, To<&WHumManage, &TWHumManage::RevArenaNone>},
    {37, 5, To<&WHumManage, &TWHumManage::ShowArenaRanks>},
    {37, 6, To<&WHumManage, &TWHumManage::RevPlayerTagKind>},
    {38, 1, To<&Player, &TPlayer::RevCultivation>},
    {41, 1, To<&HumManage, &THumManage::RevGarrison>},
    {41, 2, To<&HumManage, &THumManage::RevGarrisonTarget>},
    {41, 3, To<&HumManage, &THumManage::RevGarrisonRemove>},
    {41, 7, To<&HumManage, &THumManage::ClearGarrison>},
    {41, 8, ClearNpcs},
    {41, 13, To<&HumManage, &THumManage::RevSiegeMove>},
    {41, 20, To<&HumManage, &THumManage::RevForeignNpcs>},
    {41, 21, To<&HumManage, &THumManage::RevForeignNpcMove>},
    {41, 22, To<&HumManage, &THumManage::ClearForeignNpcs>},
    {64, 1, To<&WaterManage, &TWaterManage::RevWaterWar>},
    {64, 2, To<&px_MapFrame, &Tpx_MapFrame::RevMapValue>},
    {64, 3, To<&HumManage, &THumManage::RevWaterWarValue>},
};
}  // namespace

TDispatchCases SocialCases() {
  return {{}, SubCodes};
}
