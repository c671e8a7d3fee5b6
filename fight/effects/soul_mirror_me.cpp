#include "fight/effects/soul_mirror_me.h"

#include "fight/effects/effect_steps.h"
#include "fight/fight_hum.h"
#include "fight/status_table.h"

namespace {
constexpr uint8_t SoulMirrorMarker = 110;
// The mirror's last frame, under the fighters before a fighter of side 1, over them before one of
// the other side.
constexpr TStatusPicture NearMirror[] = {
    {1, 1, 10284, TStatusAt::Cell, -28, 10, 16, 16, 16, 40, 1, 255, 0}};
constexpr TStatusPicture FarMirror[] = {
    {2, 3, 10284, TStatusAt::Cell, 30, 30, 16, 16, 16, 40, 1, 255, 0}};
}  // namespace

TSoulMirrorME::~TSoulMirrorME() {
  EndStatus(THolderKind::Vary, Owner, 1, 2);
}

void TSoulMirrorME::Run() {
  const TFightHum* f = EffectFighter(Owner);
  const bool near = f && f->Side == 1;
  ShowStatus(Step, THolderKind::Vary, Owner, SoulMirrorMarker, near ? NearMirror : FarMirror,
             TSeenBy::OwnSide);
}
