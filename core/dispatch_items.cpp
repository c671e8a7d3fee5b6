// Items, equipment, bag, stalls, skills and item services.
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
    {23, 2, To<&GdThingManage, &TGdThingManage::RevItemRemoved>},
    {23, 3, To<&GdThingManage, &TGdThingManage::RevItemPlaced>},
    {23, 4, To<&GdThingManage, &TGdThingManage::RevItemDropped>},
    {23, 5, To<&ThingManage, &TThingManage::RevItemValue>},
    {23, 6, To<&ThingManage, &TThingManage::RevItemGained>},
    {23, 7, To<&ThingManage, &TThingManage::RevItemsRemoved>},
    {23, 8, To<&ThingManage, &TThingManage::RevItemGained2>},
    {23, 9, To<&ThingManage, &TThingManage::RevSlotTaken>},
    {23, 10, To<&ThingManage, &TThingManage::RevBagRefresh>},
    {23, 11, To<&EquipManage, &TEquipManage::RevWear>},
    {23, 12, To<&EquipManage, &TEquipManage::RevTakeOff>},
    {23, 16, To<&EquipManage, &TEquipManage::RevTakeOff2>},
    {23, 17, To<&ThingManage, &TThingManage::RevStatusRefresh>},
    {23, 18, To<&GdThingManage, &TGdThingManage::RevItemInfo>},
    {23, 19, To<&EquipManage, &TEquipManage::RevSlotCleared>},
    {23, 21, To<&EquipManage, &TEquipManage::RevFollowerTakeOff>},
    {23, 22, To<&EquipManage, &TEquipManage::RevFollowerTakeOff2>},
    {23, 23, To<&ThingManage, &TThingManage::RevFollowerWear>},
    {23, 24, To<&Player, &TPlayer::RevFollowerItem>},
    {23, 26, To<&ThingManage, &TThingManage::RevItemDestroyed>},
    {23, 27, To<&ThingManage, &TThingManage::RevItemWorn>},
    {23, 28, To<&ThingManage, &TThingManage::RevItemBroken>},
    {23, 30, To<&Player, &TPlayer::RevStallGoods>},
    {23, 31, To<&HumManage, &THumManage::RevStallName>},
    {23, 32, To<&HumManage, &THumManage::RevStallClosed>},
    {23, 35, To<&ThingManage, &TThingManage::RevFollowerEquip>},
    {23, 37, To<&Player, &TPlayer::RevRestore>},
    {23, 38, To<&Player, &TPlayer::ShowUseLight>},
    {23, 39, To<&Player, &TPlayer::RevAutoWalk>},
    {23, 40, To<&Player, &TPlayer::RevFollowerRestore>},
    {23, 42, To<&Player, &TPlayer::RevItemMerge>},
    {23, 43, To<&ThingManage, &TThingManage::RevItemList1>},
    {23, 44, To<&ThingManage, &TThingManage::RevItemRecord1>},
    {23, 45, To<&ThingManage, &TThingManage::ResetItemSlot1>},
    {23, 47, To<&ThingManage, &TThingManage::RevItemList2>},
    {23, 48, To<&ThingManage, &TThingManage::RevItemRecord2>},
    {23, 49, To<&ThingManage, &TThingManage::ResetItemSlot2>},
    {23, 51, To<&ThingManage, &TThingManage::RevSlotPair>},
    {23, 52, To<&ThingManage, &TThingManage::RevFollowerItemGained>},
    {23, 53, To<&HumManage, &THumManage::RevLookChange>},
    {23, 54, To<&HumManage, &THumManage::RevLights>},
    {23, 56, To<&Player, &TPlayer::ShowItemRefusal>},
    {23, 57, To<&Player, &TPlayer::ShowEventNotice>},
    {23, 60, To<&ThingManage, &TThingManage::RevItemRecord3>},
    {23, 61, To<&ThingManage, &TThingManage::RevItemList3>},
    {23, 62, To<&ThingManage, &TThingManage::ResetItemSlot3>},
    {23, 66, To<&Player, &TPlayer::RevFollowerByte>},
    {23, 68, To<&Player, &TPlayer::ShowMagicBean>},
    {23, 69, To<&WHumManage, &TWHumManage::RevMemberLook>},
    {23, 70, To<&EffectManage, &TYm_EffectManage::ReceiveFirework>},
    {23, 71, To<&WHumManage, &TWHumManage::RevMemberState>},
    {23, 72, To<&EffectManage, &TYm_EffectManage::ReceiveWaterBall>},
    {23, 73, To<&EquipManage, &TEquipManage::RevExperience>},
    {23, 74, To<&EquipManage, &TEquipManage::RevItemLevelUp>},
    {23, 76, To<&ThingManage, &TThingManage::RevPointExchange>},
    {23, 77, To<&Player, &TPlayer::RevFlagList>},
    {23, 78, To<&Player, &TPlayer::RevSkillIcon>},
    {23, 79, To<&Player, &TPlayer::ShowHeroTitle>},
    {23, 81, To<&Player, &TPlayer::RevSlotValue>},
    {23, 82, To<&Player, &TPlayer::ClearSlotValue>},
    {23, 100, To<&ThingManage, &TThingManage::RevGift>},
    {23, 101, To<&ThingManage, &TThingManage::RevGiftDelayed>},
    {23, 102, To<&ThingManage, &TThingManage::RevItemList4>},
    {23, 103, To<&ThingManage, &TThingManage::RevItemRecord4>},
    {23, 104, To<&ThingManage, &TThingManage::ResetItemSlot4>},
    {23, 105, To<&ThingManage, &TThingManage::RevFollowerValue>},
    {23, 106, To<&ThingManage, &TThingManage::RevFollowerValue2>},
    {23, 108, To<&ThingManage, &TThingManage::ShowRemainingPoints>},
    {23, 110, To<&ThingManage, &TThingManage::ShowServiceRequirement>},
    {23, 111, To<&ThingManage, &TThingManage::RevItemExpired>},
    {23, 112, To<&GdThingManage, &TGdThingManage::RevItemList>},
    {23, 113, To<&SkyFight, &TTq_SkyFight::RevPlayerLight>},
    {23, 115, To<&ThingManage, &TThingManage::ShowPlayTimeNotice>},
    {23, 116, To<&Player, &TPlayer::ShowOnceItemRefusal>},
};
}  // namespace

TDispatchCases ItemCases() {
  return {{}, SubCodes};
}
