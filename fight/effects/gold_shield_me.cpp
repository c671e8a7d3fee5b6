#include "fight/effects/gold_shield_me.h"

#include "fight/effects/effect_steps.h"
#include "fight/status_table.h"

namespace {
constexpr uint8_t GoldShieldLook = 115;
constexpr size_t GoldShieldSlot = 6;
constexpr TStatusPicture GoldShieldPictures[] = {
    {GoldShieldSlot, 0, 10501, TStatusAt::Cell, 0, 0, 15, 18, 18, 100, 1, 30, 45}};
}  // namespace

// The base then takes the look off and puts out its own slot.
TGoldShieldMe::~TGoldShieldMe() {
  StopHolderSlot(THolderKind::Vary, Owner, GoldShieldSlot);
}

void TGoldShieldMe::Run() {
  ShowStatus(Step, THolderKind::Vary, Owner, GoldShieldLook, GoldShieldPictures, TSeenBy::All);
}
