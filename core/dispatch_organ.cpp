// Organisations (armies), alliances and marriage.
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
    {39, 1, To<&OrganManage, &THx_OrganManage::ReceiveCreateResult>},
    {39, 3, To<&OrganManage, &THx_OrganManage::ShowInvitation>},
    {39, 4, To<&OrganManage, &THx_OrganManage::ReceiveInviteResult>},
    {39, 7, To<&OrganManage, &THx_OrganManage::ReceiveLeaveResult>},
    {39, 9, To<&OrganManage, &THx_OrganManage::RevArmyEntry>},
    {39, 10, To<&OrganManage, &THx_OrganManage::ReceiveDissolveResult>},
    {39, 15, To<&OrganManage, &THx_OrganManage::ShowResultMessage>},
    {39, 17, To<&OrganManage, &THx_OrganManage::ShowRulesHelp>},
    {39, 18, To<&OrganManage, &THx_OrganManage::AskDeputyOffer>},
    {39, 19, To<&OrganManage, &THx_OrganManage::AskLeaderOffer>},
    {39, 21, To<&OrganManage, &THx_OrganManage::RevTableValue1>},
    {39, 22, To<&OrganManage, &THx_OrganManage::ReceiveDonateResult>},
    {39, 24, To<&OrganManage, &THx_OrganManage::RevCommandRights>},
    {39, 25, To<&OrganManage, &THx_OrganManage::RevPostAccepted>},
    {39, 28, To<&OrganManage, &THx_OrganManage::ReceiveAllianceSwitch>},
    {39, 30, To<&OrganManage, &THx_OrganManage::ReceiveEmblemUpdate>},
    {39, 31, To<&OrganManage, &THx_OrganManage::RevEmblemList>},
    {39, 32, To<&OrganManage, &THx_OrganManage::RevEmblemData>},
    {39, 33, To<&OrganManage, &THx_OrganManage::RevArmyTitle>},
    {39, 34, To<&OrganManage, &THx_OrganManage::ForceEmblemChange>},
    {39, 50, To<&OrganManage, &THx_OrganManage::RevResourceValue1>},
    {39, 51, To<&OrganManage, &THx_OrganManage::RevResourceEvent1>},
    {39, 54, To<&OrganManage, &THx_OrganManage::RevResourceValue2>},
    {39, 55, To<&OrganManage, &THx_OrganManage::RevResourceEvent2>},
    {39, 57, To<&OrganManage, &THx_OrganManage::RevResourceValue3>},
    {39, 58, To<&OrganManage, &THx_OrganManage::RevResourceEvent3>},
    {43, 1, To<&OrganManage, &THx_OrganManage::AskAllianceOffer>},
    {43, 2, To<&OrganManage, &THx_OrganManage::ReceiveAllianceAnswer>},
    {43, 4, To<&OrganManage, &THx_OrganManage::RevAllyAdded>},
    {43, 5, To<&OrganManage, &THx_OrganManage::RevAllyRemoved>},
    {45, 11, To<&Player, &TPlayer::RevWeddingNotice>},
    {45, 14, To<&HumManage, &THumManage::RevWeddingState>},
    {45, 15, To<&Player, &TPlayer::RevWeddingCeremony>},
};
}  // namespace

TDispatchCases OrganCases() {
  return {{}, SubCodes};
}
