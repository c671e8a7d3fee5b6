/*
 * Feeds a table of two pictures to the shared status routines, with Step carrying the progress
 * between frames.
 */
#include "fight/effects/fire_amulet_me.h"

#include "fight/effects/effect_steps.h"
#include "fight/status_table.h"

namespace {
constexpr uint8_t FireAmuletMarker = 111;
constexpr TStatusPicture FireAmuletPictures[] = {
    {2, 2, 10037, TStatusAt::Cell, 5, 0, 1, 24, 24, 100, 1, 30, 30},
    {3, 2, 10299, TStatusAt::Cell, 0, 0, 1, 11, 11, 100, 1, 30, 30}};
}  // namespace

TFireAmuletME::~TFireAmuletME() {
  // The 2 and 3 match the leading numbers of the table's rows and must change with them.
  EndStatus(THolderKind::Vary, Owner, 2, 3);
}

void TFireAmuletME::Run() {
  ShowStatus(Step, THolderKind::Vary, Owner, FireAmuletMarker, FireAmuletPictures,
             TSeenBy::OwnSide);
}
