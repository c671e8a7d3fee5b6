/*
 * Keeps a status light on its owner by passing Step and one picture row to ShowStatus on each Run,
 * and ends it in the destructor.
 */
#include "fight/effects/bright_mirror_me.h"

#include "fight/effects/effect_steps.h"
#include "fight/status_table.h"

namespace {
constexpr uint8_t BrightMirrorMarker = 53;
constexpr TStatusPicture BrightMirrorPictures[] = {
    {7, 0, 10095, TStatusAt::Fighter, 0, -35, 1, 13, 13, 50, 1, 20, 50}};
}  // namespace

TBrightMirrorME::~TBrightMirrorME() {
  EndStatus(THolderKind::Strong, Owner, 7, 7);
}

void TBrightMirrorME::Run() {
  ShowStatus(Step, THolderKind::Strong, Owner, BrightMirrorMarker, BrightMirrorPictures,
             TSeenBy::All);
}
