// The organisation works shown on the map: the effects around the player while a production or
// a building work runs, the column of recruits of a recruiting work, and the feather bar.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>

#include "core/protocol.h"
#include "media/light.h"
#include "platform/clock.h"
#include "platform/codepage.h"
#include "social/army_recruit.h"
#include "world/characters/overlay_text.h"
#include "world/map/map.h"
#include "world/player/player.h"
#include "world/player/work_bar.h"

namespace {
// Ten recruits join over a recruiting hour: one every 3,600,000 / 11 ms.
constexpr uint32_t RecruitEveryMs = 327272;
constexpr uint8_t MaxRecruitsShown = 10;
// Scale from counted recruits to figures shown: with a WorkDuration of 3,600,000, a RecruitCount
// of 30 gives 30 * 1,200,000 / 3,600,000 = 10 figures.
constexpr double RecruitShownMs = 1200000;
constexpr uint8_t RecruitPose = 9;
constexpr uint32_t EffectIntervalMs = 150000;
constexpr uint32_t BuildingIntervalMs = 2700000;
// The building's stages: a quarter of 90 recruits each, the last from 70 on.
constexpr uint32_t RecruitsPerStage = 90;
constexpr uint8_t LastBuildingStage = 3;
constexpr uint8_t WorkEndPose = 8;
// Each feather counted by the server stands for two minutes of the work.
constexpr uint32_t FeatherPerRecruitMs = 120000;

// Entry is the index in OrgResourceLights; Dx and Dy are the offset from the player's screen
// place. Kind 4 has four rows, for entries 1 to 4; kinds 1, 2 and 5 use entry 1 alone.
struct TWorkEffect {
  uint8_t WorkKind;
  size_t Entry;
  const char* Picture;
  int32_t Dx, Dy;
};
constexpr TWorkEffect WorkEffects[] = {
    {1, 1, "OrgResource1", 25, 20},  {2, 1, "OrgResource2", 50, 30},
    {4, 1, "OrgResource3", -80, 10}, {4, 2, "OrgResource3", 70, 0},
    {4, 3, "OrgResource3", -10, 30}, {4, 4, "OrgResource3", -40, -20},
    {5, 1, "OrgResource5", 40, 40},
};

void StartWorkEffect(TLight& light, const char* picture, uint32_t interval, bool loop, int32_t x,
                     int32_t y) {
  light.StartByName(picture, interval, 1, 4, 4, 1, x, y, 255, loop, 25, 0, 0, 0.36, 1);
}

// The NPC whose figure the recruits of an army type take; 0 for no type.
uint16_t ArmyNpcId(int32_t armyType) {
  struct TBand {
    int32_t First, Last;
    uint16_t FirstNpc;
  };
  // The offset within the band is added to FirstNpc: type 20 lies in 19..22 and gives 36005 + 1 =
  // 36006. Types 0 and 8 both give 36001.
  constexpr TBand bands[] = {
      {0, 7, 36001}, {8, 11, 36001}, {12, 18, 37001}, {19, 22, 36005}, {23, 29, 37016}};
  for (const TBand& b : bands)
    if (armyType >= b.First && armyType <= b.Last) return uint16_t(b.FirstNpc + armyType - b.First);
  return 0;
}
}  // namespace

// Makes the lights that are absent, then draws either the recruits or the lights. A light that
// exists is left as it is, so a change of work shows up after ClearOrgResourceLights has emptied
// the entries.
void TPlayer::DrawOrgResources() {
  for (size_t entry = 1; entry < OrgResourceLights.size(); ++entry) {
    if (OrgResourceLights[entry]) continue;
    // A light is made even if no row matches, so that the draw loop at the end can use the entries
    // without a null test.
    OrgResourceLights[entry] = std::make_unique<TLight>();
    TLight& light = *OrgResourceLights[entry];
    for (const TWorkEffect& e : WorkEffects)
      if (e.WorkKind == WorkKind && e.Entry == entry)
        StartWorkEffect(light, e.Picture, EffectIntervalMs, true, ScreenX + e.Dx, ScreenY + e.Dy);
    if (entry == 1 && BuildKind == 2) {
      StartWorkEffect(light, "OrgResource4", BuildingIntervalMs, false, ScreenX + 50, ScreenY + 50);
      // The stage is taken from the count when the light is made: 45 recruits give 180 / 90 = 2,
      // and 90 give 4, which the cap turns into 3.
      light.FrameIndex =
          uint8_t(std::min<uint32_t>(4 * RecruitCount / RecruitsPerStage, LastBuildingStage));
    }
  }
  if (StallOpen != 0) return;
  if (BuildKind == 1) {
    const uint32_t now = GetTickCount();
    // The unsigned subtraction stays right when the tick count wraps to 0. One call adds at most
    // one recruit.
    if (now - OrgResourceTick >= RecruitEveryMs) {
      OrgResourceFrames = uint8_t(std::min<int32_t>(OrgResourceFrames + 1, MaxRecruitsShown));
      OrgResourceTick = now;
    }
    for (size_t k = 0; k < std::min<size_t>(OrgResourceFrames, Recruits.size()); ++k) {
      if (!Recruits[k]) continue;
      Recruits[k]->UpdateMove();
      Recruits[k]->DrawFigure(1, 1, 255);
    }
    return;
  }
  const size_t last = WorkKind == 4 ? 4 : 1;
  for (size_t entry = 1; entry <= last; ++entry) OrgResourceLights[entry]->Draw(true);
}

void TPlayer::MakeRecruits() {
  // Without the recruiting window, -1 lies outside the bands and gives NPC 0, so the column ends
  // up empty.
  const uint16_t npcId = ArmyNpcId(Px_ArmyRecruit ? Px_ArmyRecruit->SelectedArmyType : -1);
  for (size_t k = 0; k < Recruits.size(); ++k) {
    Recruits[k].reset();
    // Without an army type there is no figure to take: no recruit is drawn.
    if (npcId == 0) continue;
    auto recruit = std::make_unique<THuman>(-1);
    recruit->LoadNpcRecord(npcId, false);
    const int32_t i = int32_t(k);
    // Two slanting rows in map coordinates, 60 left and 40 down per recruit: 0 to 4 run from (442,
    // 1375) to (202, 1535), 5 to 9 from (522, 1405) to (282, 1565).
    const bool front = i < 5;
    recruit->X = front ? 442 - 60 * i : 522 - 60 * (i - 5);
    recruit->Y = front ? 1375 + 40 * i : 1405 + 40 * (i - 5);
    recruit->TargetX = recruit->X;
    recruit->TargetY = recruit->Y;
    recruit->ScreenX = recruit->X - (Map ? Map->ViewX : 0);
    recruit->ScreenY = recruit->Y - (Map ? Map->ViewY : 0);
    recruit->Pose = RecruitPose;
    Recruits[k] = std::move(recruit);
  }
  const double shown =
      WorkDuration != 0 ? std::nearbyint(RecruitCount * RecruitShownMs / WorkDuration) : 0.0;
  // Capped while still a double, so a large count cannot overflow the byte. The tick starts now,
  // so the next recruit joins a full RecruitEveryMs later.
  OrgResourceFrames = uint8_t(std::min(shown, double(MaxRecruitsShown)));
  OrgResourceTick = GetTickCount();
}

void TPlayer::ClearOrgResourceLights() {
  for (auto& light : OrgResourceLights) light.reset();
  for (auto& recruit : Recruits) recruit.reset();
  OrgResourceFrames = 0;
}

void TPlayer::DrawFeatherBar() {
  if (FeatherKind == 0 || StallOpen != 0) return;
  OverlayTextFrom(ScreenX - 15, ScreenY, OverlayWhite, cp950("製造羽毛"));
  // Progress is the time since WorkStart plus two minutes per counted recruit. Both parts grow on
  // their own, so the sum is capped at the bar's length below.
  const int32_t steps = WorkBarStepsOf(GetTickCount() - WorkStart, WorkDuration) +
                        WorkBarStepsOf(double(RecruitCount) * FeatherPerRecruitMs, WorkDuration);
  DrawWorkBarAt(ScreenX, ScreenY, std::min<int32_t>(steps, WorkBarSteps));
}

// The kind is cleared before the request goes out, so a second call sends nothing.
void TPlayer::StopFeather() {
  if (FeatherKind == 0) return;
  FeatherKind = 0;
  if (FConnect) FConnect->Send(39, 54);
}

void TPlayer::ReceiveWorkEnd() {
  WorkKind = 0;
  ClearOrgResourceLights();
  SetAction(WorkEndPose);
}

// WorkKind is left alone here, just as ReceiveWorkEnd leaves BuildKind.
void TPlayer::ReceiveBuildEnd() {
  BuildKind = 0;
  ClearOrgResourceLights();
  SetAction(WorkEndPose);
}

void TPlayer::ReceiveFeatherEnd() {
  FeatherKind = 0;
  SetAction(WorkEndPose);
}
