#include "fight/effects/transfer_attack_me.h"

#include "fight/effects/effect_steps.h"
#include "fight/status_table.h"

namespace {
constexpr uint8_t TransferAttackMarker = 112;
// A holder draws its slots in their fixed places: slot 1 under the fighters, whatever the layer.
constexpr TStatusPicture TransferAttackPictures[] = {
    {1, 6, 10266, TStatusAt::Cell, 0, 30, 1, 11, 11, 100, 1, 30, 0}};
}  // namespace

TTransferAttackME::~TTransferAttackME() {
  EndStatus(THolderKind::Vary, Owner, 1, 1);
}

void TTransferAttackME::Run() {
  ShowStatus(Step, THolderKind::Vary, Owner, TransferAttackMarker, TransferAttackPictures,
             TSeenBy::OwnSide);
}
