/*
 * Shows and ends a two-picture burn through the shared status helpers, which find it by holder
 * kind and owner, so the end must name the same pair as the start.
 */
#include "fight/effects/thunder_fire_me.h"

#include "fight/effects/effect_steps.h"
#include "fight/status_table.h"

namespace {
constexpr uint8_t ThunderBurnLook = 179;
constexpr TStatusPicture ThunderBurnPictures[] = {
    {1, LayerOver, 10304, TStatusAt::Fighter, 0, 0, 1, 12, 12, 60, 1, 20, 50},
    {2, LayerOver, 10133, TStatusAt::Fighter, 0, 0, 1, 16, 16, 60, 1, 30, 50}};
}  // namespace

// The step is the caller's own counter, passed by reference.
void ShowThunderBurn(uint8_t& step, int32_t owner) {
  ShowStatus(step, THolderKind::Faint, owner, ThunderBurnLook, ThunderBurnPictures, TSeenBy::All);
}

void EndThunderBurn(int32_t owner) {
  EndStatus(THolderKind::Faint, owner, 1, 9);
}

TThunderFireMe::~TThunderFireMe() {
  EndThunderBurn(Owner);
}

void TThunderFireMe::Run() {
  ShowThunderBurn(Step, Owner);
}
