// Followers: joining, leaving, riding and their records; carts and their trips to the inn; ships.
#include <string>

#include "core/dispatch_cases.h"
#include "games/cart_manage.h"
#include "games/water_manage.h"
#include "hud/system_form.h"
#include "world/characters/fnpc_manage.h"
#include "world/characters/hum_manage.h"
#include "world/player/player.h"

namespace {
// 15/12: the phase of the cart's trip to the inn.
void RevCartToInn(const std::string& data) {
  const uint8_t phase = BodyAt(data, 2).U8();
  if (Player) Player->ReceiveCartToInn(phase);
}

// 15/11: the cart of the index at offset 2 is gone.
void ClearCart(const std::string& data) {
  const uint8_t index = BodyAt(data, 2).U8();
  if (Lv_CartManage) Lv_CartManage->ClearCart(index);
}

constexpr TSubCodeCase FollowerSubCodes[] = {
    {15, 1, To<&FNpcManage, &TFNpcManage::RevAddFNpc>},
    {15, 2, To<&FNpcManage, &TFNpcManage::RevDelFNpc>},
    {15, 4, To<&FNpcManage, &TFNpcManage::RevFNpcList>},
    {15, 5, To<&FNpcManage, &TFNpcManage::RevRide>},
    {15, 6, To<&FNpcManage, &TFNpcManage::RevDismount>},
    {15, 7, To<&FNpcManage, &TFNpcManage::RevOwnerFNpcs>},
    {15, 8, To<&FNpcManage, &TFNpcManage::RevInitFNpc>},
    {15, 9, To<&FNpcManage, &TFNpcManage::RevRename>},
    {15, 10, To<&Lv_CartManage, &TLv_CartManage::RevCartList>},
    {15, 11, ClearCart},
    {15, 12, RevCartToInn},
    // The message table calls it TWaterManage.RevShips.
    {15, 13, To<&WaterManage, &TWaterManage::RevShipList>},
    // The message table calls it TWaterManage.RevShipOf.
    {15, 14, To<&WaterManage, &TWaterManage::RevOtherShip>},
    {15, 15, To<&WaterManage, &TWaterManage::RevOwnShip>},
    {15, 16, To<&HumManage, &THumManage::ReceiveFollowerChange>},
    {15, 17, To<&HumManage, &THumManage::ReceiveFollowerRevert>},
    {15, 18, To<&Player, &TPlayer::ReceiveInsight>},
    {15, 19, To<&Px_SystemForm, &TPx_SystemForm::ShowRefusingItems>},
    {15, 20, To<&FNpcManage, &TFNpcManage::RevConditions>},
    {15, 21, To<&FNpcManage, &TFNpcManage::RevCondition>},
};
}  // namespace

TDispatchCases FollowerCases() {
  return {{}, FollowerSubCodes};
}
