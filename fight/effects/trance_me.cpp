/*
 * The first run lights and seals the owner, and the destructor undoes both, so the look lasts as
 * long as the object.
 */
#include "fight/effects/trance_me.h"

#include "fight/effects/status_looks.h"
#include "fight/fight_hum.h"
#include "fight/status_table.h"

namespace {
constexpr size_t TranceSlot = 3;
constexpr uint8_t TranceAction = 26;
}  // namespace

TTranceMe::TTranceMe(int32_t owner) : Owner(owner) {}

TTranceMe::~TTranceMe() {
  StopHolderSlot(THolderKind::Seal, Owner, TranceSlot);
  if (TFightHum* f = EffectFighter(Owner)) f->SetAction(ReadyAction);
  UnsealOwner(Owner);
}

void TTranceMe::Run() {
  // Step starts at 1 and leaves it for good, so later runs do nothing.
  if (Step != 1) return;
  StartHolderRow(THolderKind::Seal, Owner, TranceSlot, 10065,
                 LightRow(OwnerPoint(Owner), 1, 7, 7, 100, 1, 1, 20, 0));
  SealOwner(Owner, 6, TranceAction);
  Step = 2;
}
