/*
 * Sends five swords along random curves at each selected fighter. Run moves the steps and the
 * shared PathStep, while DrawOver draws the swords, lands their hits and counts in Passed those
 * that are through. Run reads Passed to end the flight, so with fighters selected step 3 can't
 * finish unless DrawOver is called too. PrepareSwords must come before the first draw, as it makes
 * the paths and the frame sizes.
 */
#include "fight/effects/flying_sword.h"

#include "core/time_helpers.h"
#include "fight/effects/effect_steps.h"
#include "fight/fight_hum.h"
#include "fight/path_geometry.h"
#include "media/light.h"
#include "media/picture_store.h"
#include "platform/random.h"

namespace {
constexpr int32_t SwordPathPoints = 20;
constexpr int32_t SwordPathRestart = 50;
constexpr uint8_t SwordBlend = 20;
constexpr uint32_t SwordCastMs = 800;
// The cast's hit sounds come five times in its wait.
constexpr uint32_t SwordCastBeat = SwordCastMs / 5;
// The swords fly a little above the fighters' feet.
constexpr int32_t SwordHeight = 35;
constexpr uint8_t SwordShares = 5;
}  // namespace

TFlyingSword::TFlyingSword(int32_t caster, int32_t target) : TPlainEffect(caster, target) {
  SelectCastTargets(SideColumnAndBeside, target, Targets, TargetCount, Saved);
  // These three lists run parallel to Targets: index j means the same fighter in each of them.
  Swords.resize(TargetCount);
  Passed.assign(TargetCount, 0);
  Impacts.resize(TargetCount);
}

TFlyingSword::~TFlyingSword() {
  if (TFightHum* t = EffectFighter(Target)) t->SetFightState(0);
  Saved.PutBack();
  Impacts.clear();
  StopSlots(Caster, 1, 9);
}

bool TFlyingSword::IsFinished() const {
  return Step == 4 || Finished != 0;
}

void TFlyingSword::CastLights(const TFightHum& c, const TFightHum& t, bool held) {
  // The held form asks for frames 7 to 9 only, the opening one for 1 to 9.
  const uint8_t first = held ? 7 : 1;
  const uint8_t mode = held ? 1 : 2;
  // Each side has its own slots and offsets. The held rows take the same branch as the opening
  // ones and so replace them slot by slot.
  if (t.Side != 2) {
    const TPoint at{c.X - 10, c.Y};
    StartLayerRow(Caster, 1, LayerUnder, 10422, LightRow(at, first, 9, 9, 100, mode, 1, 20, 60));
    StartLayerRow(Caster, 2, LayerUnder, 10421, LightRow(at, first, 9, 9, 150, mode, 1, 255, 60));
  } else {
    const TPoint at{c.X + 20, c.Y};
    StartRow(Caster, 3, 10421, LightRow(at, first, 9, 9, 150, mode, 1, 255, 80));
    StartRow(Caster, 2, 10422, LightRow(at, first, 9, 9, 100, mode, 1, 20, 80));
  }
}

void TFlyingSword::PrepareSwords() {
  Picture = PackedPicture("L10566");
  // The sheet is 8 frames across and 3 down: a picture of 640 by 240 gives frames of 80 by 80.
  // Without a store or picture both sizes are 0.
  FrameWidth = PicDB && Picture >= 0 ? PicDB->GetWidth(Picture) / 8 : 0;
  FrameHeight = PicDB && Picture >= 0 ? PicDB->GetHeight(Picture) / 3 : 0;
  const TFightHum* c = EffectFighter(Caster);
  for (size_t j = 0; j < Swords.size(); ++j) {
    const TFightHum* t = EffectFighter(Targets[j]);
    for (TSword& s : Swords[j]) {
      // Controls 0 and 2 are the ends of the curve, fixed once from where the fighters stand now;
      // DrawPaths changes only the middle one.
      if (c) s.Controls[0] = {c->X, c->Y - SwordHeight};
      if (t) s.Controls[2] = {t->X, t->Y - SwordHeight};
    }
  }
  DrawPaths();
}

void TFlyingSword::DrawPaths() {
  for (auto& swords : Swords)
    for (TSword& s : swords) {
      // Random(3) also indexes a table of three below, so it runs from 0 to 2 and x is 600, 500 or
      // 400. By the same rule y is a multiple of 100 from 0 to 600.
      const int32_t x = 600 - 100 * Random(3);
      s.Controls[1] = {x, 100 * Random(7)};
      s.Path = BezierCurve(s.Controls, SwordPathPoints);
      s.Directions = PathDirections(s.Path);
    }
}

void TFlyingSword::Run() {
  TFightHum *c = nullptr, *t = nullptr;
  if (!FightersPresent(*this, c, t)) return;
  switch (Step) {
    case 1:
      StepToCast(*c, true);
      ShowHitOn(Caster, Target, 2, 1);
      CastLights(*c, *t, false);
      WaitThen(*this, SwordCastMs, 2);
      HitTimer = SwordCastBeat;
      break;
    case 2:
      // HitTimer counts from the stamp of the cast's wait and grows by 800 / 5 = 160 at each hit:
      // 160, 320, 480 and so on.
      if (TimePassed(HitTimer, Wait.Stamp)) {
        ShowHitOn(Caster, Target, 2, 1);
        HitTimer += SwordCastBeat;
      }
      if (!Wait.Passed()) break;
      CastLights(*c, *t, true);
      PrepareSwords();
      PathStep = 0;
      Step = 3;
      break;
    case 3:
      // PathStep climbs to 49; the next count puts it back to 0 and the flight begins again on
      // fresh curves.
      if (++PathStep >= SwordPathRestart) {
        PathStep = 0;
        DrawPaths();
      }
      // With nobody selected there is no sword to wait for.
      if (TargetCount > 0 && Passed[TargetCount - 1] < SwordsPerTarget) break;
      // The last fighter's swords set out last, so its five stand for the whole group. State 0
      // ends the shaking that DrawSwordsAt gave the struck fighters.
      for (size_t i = 0; i < TargetCount; ++i)
        if (TFightHum* f = EffectFighter(Targets[i])) f->SetFightState(0);
      Step = 4;
      break;
    default:
      break;
  }
}

void TFlyingSword::DrawSwordsAt(size_t j) {
  Passed[j] = 0;
  int32_t struck = 0;
  // With PathStep at 12 the third fighter's swords are at 12 - 5 * 2 = 2; with PathStep at 3 they
  // are at -7 and have yet to set out.
  const int32_t position = PathStep - TargetsApart * int32_t(j);
  for (const TSword& s : Swords[j]) {
    const uint8_t code = DrawPathSprite(Picture, FrameWidth, FrameHeight, position, s.Path,
                                        s.Directions, SwordBlend, TrailLength);
    if (code & PathHeadArrived) {
      ShowHitOn(Caster, Targets[j], 1, 1);
      ++struck;
    }
    if (code & PathAllArrived) ++Passed[j];
  }
  TFightHum* t = EffectFighter(Targets[j]);
  // Swords that land in the same draw share one impact light and one applied hit, though each has
  // shown its own hit above.
  if (struck > 0 && t) {
    struct TImpact {
      int32_t Light;
      uint8_t Count;
      uint16_t YOffset;
    };
    constexpr TImpact impacts[3] = {{10302, 7, 100}, {10303, 7, 10}, {10301, 5, 30}};
    const TImpact& i = impacts[Random(3)];
    auto light = std::make_unique<TLight>();
    StartOwnRow(*light, i.Light,
                LightRow({t->X, t->Y + Random(40)}, 1, i.Count, i.Count, 50, 1, 1, 27, i.YOffset));
    // Impacts owns the light from here on and keeps it alive for the later draws.
    Impacts[j].push_back(std::move(light));
    ApplyHitOn(Caster, Targets[j], TakeHitPose, SwordShares);
    const TPoint back = t->GetOffsetPoint(2, 5);
    t->WalkTo(back.X, back.Y, false);
    t->SetFightState(ShakeState);
  }
  DrawOwnedLights(Impacts[j]);
}

void TFlyingSword::DrawOver() {
  // Paths and frame sizes exist only once step 2 of Run has called PrepareSwords.
  if (Step < 3) return;
  for (size_t j = 0; j < Swords.size(); ++j) DrawSwordsAt(j);
}
