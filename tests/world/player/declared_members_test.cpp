// The members of the characters and the local player that the item, window, organisation and
// mini-game code calls: each is named here and resolved when this file compiles, so that a
// member missing from its class, or gone from it, stops the build rather than the code that
// comes to call it. Where that code's name for a member differs from the world's own, the
// world's name stands and the other is given beside it.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "world/characters/base_player.h"
#include "world/characters/human.h"
#include "world/player/player.h"

namespace {
// Naming a member the class lacks fails the build; the count only gives the assertions a value.
template <auto... Members>
constexpr size_t Declared = sizeof...(Members);

// The character.
static_assert(std::is_constructible_v<THuman, int32_t>, "THuman made with its owner value");
static_assert(
    Declared<&THuman::Assign, &THuman::LoadNpcRecord, &THuman::SetAction, &THuman::SetSpeed,
             &THuman::CurrentPose, &THuman::DrawFigure, &THuman::GetStat, &THuman::SetStat,
             &THuman::AskRide, &THuman::Wear, &THuman::DoAction, &THuman::SetEmotion,
             &THuman::DrawEmotion, &THuman::IsOverlayItem, &THuman::Click, &THuman::SetCart,
             &THuman::SetDestination, &THuman::DirectionTo, &THuman::UpdateMove,
             &THuman::DrawOverlay, &THuman::CheckTarget> == 21);
// The army fields: the commander's id; the army's id as OrganId, its name as OrganName, its
// place in the emblem list as Emblem.
static_assert(
    Declared<&THuman::ArmyLeaderId, &THuman::OrganId, &THuman::OrganName, &THuman::Emblem> == 4);

// The players' base: the follower by its order number is FollowerSlotOfOrder.
static_assert(Declared<&TBasePlayer::ClearSideLights, &TBasePlayer::FollowerIndexOfId,
                       &TBasePlayer::FollowerSlotOfOrder> == 3);

// The local player's operations.
static_assert(
    Declared<&TPlayer::AddBagItem, &TPlayer::RemoveBagItems, &TPlayer::TakeFromBagSlot,
             &TPlayer::IndexOfTaskItem, &TPlayer::GetMark, &TPlayer::IndexOfSkill,
             &TPlayer::ReportEquipChange, &TPlayer::ThrowWornItem, &TPlayer::ResetShipSlots,
             &TPlayer::FreeShipSlot, &TPlayer::ShipSlotCount, &TPlayer::SetShip,
             &TPlayer::ChaseShip, &TPlayer::SelectedFollower, &TPlayer::CountDownFights,
             &TPlayer::FollowerItemBonus, &TPlayer::ClearOrgResourceLights,
             &TPlayer::ShowLotteryNumbers, &TPlayer::ShowLotteryWinners, &TPlayer::ShowBridgeWinner,
             &TPlayer::StopAutoWalk> == 21);
// The exchange shop's stock is the first bank page: AddExchangeItem is AddBankItem and
// RemoveExchangeItems is RemoveBankItems.
static_assert(Declared<&TPlayer::AddBankItem, &TPlayer::RemoveBankItems> == 2);
// The own stall: the stall opened (23/30) is ReceiveOwnStall, its end ClearStall.
static_assert(Declared<&TPlayer::ReceiveOwnStall, &TPlayer::ClearStall> == 2);
// The works stopped: the resource work StopWork, the army production StopBuilding, the feather
// making StopFeather, the grilling StopGrill and the timed work StopActivity.
static_assert(Declared<&TPlayer::StopWork, &TPlayer::StopBuilding, &TPlayer::StopFeather,
                       &TPlayer::StopGrill, &TPlayer::StopActivity> == 5);

// The local player's fields. The works: the resource work's kind WorkKind, the army
// production's BuildKind, the feather making FeatherKind, the grilling GrillState, the timed
// work ActionRunning with its kind (1 wood cutting, 2 medicine grinding) ActionKind.
static_assert(
    Declared<&TPlayer::WorkKind, &TPlayer::BuildKind, &TPlayer::FeatherKind, &TPlayer::GrillState,
             &TPlayer::ActionRunning, &TPlayer::ActionKind, &TPlayer::AutoWalking> == 7);
// The marriage: the partner's id PartnerId, the wedding time PartnerValue, the anniversary
// PartnerState; the last proposal's proposer ProposerId and its answer VowAnswer.
static_assert(Declared<&TPlayer::PartnerId, &TPlayer::PartnerValue, &TPlayer::PartnerState,
                       &TPlayer::ProposerId, &TPlayer::VowAnswer> == 5);
// The child, by the order of its record: its state; its look ChildByteA; its element
// ChildByteB; its satiety ChildGrowth, its fatigue ChildWord; its six attributes ChildStats and
// their percentages ChildStatBytes.
static_assert(Declared<&TPlayer::ChildState, &TPlayer::ChildByteA, &TPlayer::ChildByteB,
                       &TPlayer::ChildGrowth, &TPlayer::ChildWord, &TPlayer::ChildStats,
                       &TPlayer::ChildStatBytes> == 7);
// The lake battle's map role MapMode; the inn's generals InnGenerals and the cart's CartGenerals.
static_assert(Declared<&TPlayer::MapMode, &TPlayer::InnGenerals, &TPlayer::CartGenerals> == 3);
}  // namespace
