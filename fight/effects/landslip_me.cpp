#include "fight/effects/landslip_me.h"

#include "fight/effects/effect_steps.h"
#include "fight/status_table.h"

namespace {
constexpr uint8_t LandslipMarker = 177;
// The earth holds its last frame; the dust goes on rising.
constexpr TStatusPicture LandslipPictures[] = {
    {1, 0, 10259, TStatusAt::Cell, 0, 0, 1, 10, 10, 50, 0, 255, 70},
    {2, 0, 10016, TStatusAt::Cell, -10, 0, 1, 15, 15, 70, 1, 35, 50}};
}  // namespace

TLandslipME::~TLandslipME() {
  EndStatus(THolderKind::Faint, Owner, 1, 2);
}

void TLandslipME::Run() {
  ShowStatus(Step, THolderKind::Faint, Owner, LandslipMarker, LandslipPictures, TSeenBy::All);
}
