// The local player's own drawing: the figure with the effects around it, the timed aura, the
// cultivation caption and lights, the work and building bars and the walking general.
#include <algorithm>
#include <array>
#include <cstdint>
#include <exception>
#include <memory>
#include <string>

#include "fight/calculator.h"
#include "items/equip_form2.h"
#include "media/light.h"
#include "media/picture_store.h"
#include "platform/clock.h"
#include "platform/codepage.h"
#include "platform/swallowed_exceptions.h"
#include "world/characters/follow_npc.h"
#include "world/characters/overlay_text.h"
#include "world/events/event_manage.h"
#include "world/events/map_npc.h"
#include "world/map/map.h"
#include "world/player/player.h"
#include "world/player/work_bar.h"

namespace {
// Draws the local player in two passes: Draw for the figure and the effects around it, DrawOverlay
// for captions and bars. Both also move state on, since walking steps, light restarts, expiry of
// the aura and work levels are handled while drawing. Effects share one pattern: a start method
// creates the light or figure, the draw method runs it, and it is dropped when its time or walk is
// over. The work and building bars share WorkStart and WorkDuration.
constexpr uint32_t AuraMinute = 60000;
constexpr int32_t HermitId = 15166;
constexpr uint8_t BarSteps = WorkBarSteps;
constexpr int32_t BarStepWidth = 3;
constexpr int32_t BarHeight = 11;
// A recruit counts as two minutes of building done.
constexpr uint32_t RecruitMs = 120000;
constexpr double WalkingGeneralSpeed = 0.36;
constexpr int32_t GeneralComesFrom = 400;

bool CultivationPose(uint8_t pose) {
  return pose >= 46 && pose <= 49;
}

bool HermitOnMap() {
  // Roles are counted from 1; without an EventManage the count is 0 and the search finds nothing.
  const int32_t roles = EventManage ? EventManage->RoleCount : 0;
  for (int32_t n = 1; n <= roles; ++n)
    if (const TMapNpc* npc = MapNpcAt(n); npc && npc->Id == HermitId) return true;
  return false;
}

void StartAuraLight(TLight& light, int32_t x, int32_t y) {
  // DrawAura repeats the offsets -10 and +40 when it moves the light, so the two places must
  // change together.
  light.Start(10016, 60, 1, 15, 15, 2, x - 10, y + 40, 30, false, 25, 0, 0, 0.36, 1);
}

void StartCultivationLightA(TLight& light, int32_t x, int32_t y) {
  light.Start(10091, 150, 1, 12, 12, 2, x, y, 20, false, 95, 0, 0, 0.36, 1);
}

void StartCultivationLightB(TLight& light, int32_t x, int32_t y) {
  light.StartByName("Badoyow", 100, 1, 8, 8, 2, x, y, 255, false, 13, 0, 0, 0.36, 1);
}

// The two lines over a work's progress: its name and level, then the points gained within the
// level out of the points the level asks.
void DrawLevelLines(int32_t x, int32_t y, const std::string& name, TPlayer::TWorkRecord& record) {
  // Drawing also writes the level back into the record; DrawWorkBar relies on this fresh level
  // afterwards.
  record.Level = uint8_t(TCalculator::LevelFromPoints(uint32_t(record.Points), record.Level));
  // Both totals are counted from the start, so the level's floor is taken off each side: with
  // totals of 300 and 600, a record of 450 points shows 150/300.
  const int64_t floor = TCalculator::TotalPoints(record.Level);
  const int64_t next = TCalculator::TotalPoints(uint16_t(record.Level + 1));
  OverlayTextFrom(x - 15, y - 15, OverlayWhite, name + std::to_string(record.Level));
  OverlayTextFrom(x - 15, y, OverlayWhite,
                  std::to_string(record.Points - floor) + "/" + std::to_string(next - floor));
}

const std::array<const char*, 6> WorkNames = {"",       "บุกเบิกที่รกร้าง ", "ตัดไม้ ",
                                              "ปศุสัตว์ ", "ทำนา ",        "ก่อสร้าง "};
const std::array<const char*, 3> BuildNames = {"", "รับสมัครทหาร", "สร้าง"};
}  // namespace

int32_t WorkBarStepsOf(double passed, uint32_t duration) {
  if (duration == 0) return 0;
  // The share is capped before it is rounded, so time far past the duration still gives BarSteps.
  // Half the duration gives half the steps.
  return RoundEven(std::min(passed * BarSteps / duration, double(BarSteps)));
}

void DrawWorkBarAt(int32_t x, int32_t y, int32_t steps) {
  if (!PicDB || !Px_EquipForm2) return;
  // The frame is drawn before the fill, which then lies over it. A negative picture index skips
  // that part only.
  if (Px_EquipForm2->BarFramePicture >= 0)
    PicDB->DrawColorKey(Px_EquipForm2->BarFramePicture, x - 15, y + 15);
  if (Px_EquipForm2->BarFillPicture >= 0 && steps > 0)
    PicDB->DrawColorKeyRect(Px_EquipForm2->BarFillPicture, x - 15, y + 15,
                            TRect{0, 0, BarStepWidth * steps, BarHeight});
}

void TPlayer::Draw() {
  // Drawn before the figure, so the aura lies behind it; the lights after DrawPlayer lie in front.
  DrawAura();
  DrawMagicBean();
  // The wander step and the automatic walk advance once per drawn frame, ahead of the figure.
  CompanionWander();
  AutoWalkFrame();
  NameTimedMissions();
  if (WorkKind != 0 || BuildKind != 0) DrawOrgResources();
  DrawPlayer();
  DrawCultivationLights();
  DrawCartEffect();
  DrawWalkingGeneral();
  DrawVisitor();
  DrawCartScene();
}

void TPlayer::DrawOverlay() {
  TBasePlayer::DrawOverlay();
  DrawCultivation();
  DrawWorkBar();
  DrawBuildBar();
  DrawCountdown();
  DrawFeatherBar();
  DrawGrillBar();
  DrawTimedMissions();
  DrawActivityBar();
}

void TPlayer::StartAura() {
  if (AuraState == 0) {
    AuraState = 1;
    AuraStart = GetTickCount();
    AuraDuration = AuraMinute;
  } else if (AuraState == 1) {
    // A second aura adds its minute to the running one without moving AuraStart: two calls give
    // 120000 ms from the first.
    AuraDuration += AuraMinute;
  }
  if (!AuraLight) AuraLight = std::make_unique<TLight>();
  StartAuraLight(*AuraLight, ScreenX, ScreenY);
}

void TPlayer::DrawAura() {
  if (AuraState == 0) return;
  if (AuraLight) {
    AuraLight->X = ScreenX - 10;
    AuraLight->Y = ScreenY + 40;
    // The picture index is looked up again by name in each frame before the light is drawn.
    if (PicDB) AuraLight->PictureIndex = PicDB->GetIndex(AuraLight->PictureName);
    AuraLight->Draw(true);
    // One run of the light is shorter-lived than the aura state, so it starts over whenever it
    // ends while AuraState is still 1.
    if (AuraLight->Active == 0) StartAuraLight(*AuraLight, ScreenX, ScreenY);
  }
  // Tested even without a light, so the state always runs out by the clock.
  if (GetTickCount() - AuraStart >= AuraDuration) {
    AuraState = 0;
    AuraLight.reset();
  }
}

void TPlayer::DrawCultivation() {
  try {
    // The caption needs a closed stall, level 10, a cultivation map, a pose from 46 to 49 and the
    // hermit among the map's roles. The role search comes last, so it runs only when the cheaper
    // tests have passed.
    if (StallOpen != 0 || Level < 10 || !IsCultivationMap() || !CultivationPose(Pose) ||
        !HermitOnMap())
      return;
    CultivationLevel = TCalculator::LevelFromPoints(uint32_t(CultivationPoints), CultivationLevel);
    const int64_t floor = TCalculator::TotalPoints(CultivationLevel);
    const int64_t next = TCalculator::TotalPoints(uint16_t(CultivationLevel + 1));
    OverlayTextFrom(ScreenX - 15, ScreenY - 15, OverlayWhite,
                    cp874("บำเพ็ญพรต ") + std::to_string(CultivationLevel));
    OverlayTextFrom(ScreenX - 15, ScreenY, OverlayWhite,
                    std::to_string(CultivationPoints - floor) + "/" + std::to_string(next - floor));
    // The caption is drawn in every frame, but the lights are started once per showing; EndAction
    // clears the flag for a one-shot action.
    if (CultivationShown != 0) return;
    CultivationShown = 1;
    if (!CultivationLightA) CultivationLightA = std::make_unique<TLight>();
    StartCultivationLightA(*CultivationLightA, ScreenX, ScreenY);
    if (!CultivationLightB) CultivationLightB = std::make_unique<TLight>();
    StartCultivationLightB(*CultivationLightB, ScreenX, ScreenY);
  } catch (...) {
    // A caption that fails to draw leaves the frame as it is.
    NoteSwallowed("TPlayer::DrawCultivation", std::current_exception());
  }
}

void TPlayer::DrawCultivationLights() {
  // CultivationShown is set by DrawCultivation, so nothing is drawn here until the caption has
  // appeared once. This method keeps the two lights looping.
  if (CultivationShown == 0 || StallOpen != 0 || !CultivationPose(Pose)) return;
  if (CultivationLightA) {
    CultivationLightA->Draw(true);
    if (CultivationLightA->Active == 0)
      StartCultivationLightA(*CultivationLightA, ScreenX, ScreenY);
  }
  if (CultivationLightB) {
    CultivationLightB->Draw(true);
    if (CultivationLightB->Active == 0)
      StartCultivationLightB(*CultivationLightB, ScreenX, ScreenY);
  }
}

void TPlayer::DrawWorkBar() {
  // Kind 0 means no work, and a kind beyond the records is ignored before it is used as an index.
  if (WorkKind == 0 || StallOpen != 0 || WorkKind >= WorkRecords.size()) return;
  TWorkRecord& record = WorkRecords[WorkKind];
  DrawLevelLines(ScreenX, ScreenY, cp874(WorkNames[WorkKind]), record);
  const uint32_t now = GetTickCount();
  int32_t steps = WorkBarStepsOf(now - WorkStart, WorkDuration);
  // The last steps pass too quickly to be seen; the bar shows full from step 19.
  if (steps >= 19) steps = BarSteps;
  DrawWorkBarAt(ScreenX, ScreenY, steps);
  // At level 0 a full bar starts over from now, so the next frame shows it empty; from level 1 on
  // it stays full until WorkStart or WorkDuration changes.
  if (steps == BarSteps && record.Level == 0) WorkStart = now;
}

void TPlayer::DrawBuildBar() {
  if (BuildKind == 0 || StallOpen != 0 || BuildKind >= BuildRecords.size()) return;
  TWorkRecord& record = BuildRecords[BuildKind];
  DrawLevelLines(ScreenX, ScreenY, cp874(BuildNames[BuildKind]), record);
  // Recruits are turned into time and added to the time passed. With a duration of 1200000 ms,
  // 300000 ms passed and 3 recruits give a quarter plus three tenths of the bar.
  const int32_t steps = WorkBarStepsOf(GetTickCount() - WorkStart, WorkDuration) +
                        WorkBarStepsOf(double(RecruitCount) * RecruitMs, WorkDuration);
  // Each part is capped on its own, so their sum can still reach twice BarSteps and needs this
  // second cap.
  DrawWorkBarAt(ScreenX, ScreenY, std::min<int32_t>(steps, BarSteps));
}

void TPlayer::ReceiveWalkingGeneral(int32_t id, uint8_t state) {
  if (!WalkingGeneral) WalkingGeneral = std::make_unique<THuman>(-1);
  THuman& g = *WalkingGeneral;
  g.LoadNpcRecord(uint16_t(id), false);
  g.Speed = WalkingGeneralSpeed;
  WalkingGeneralState = state;
  // Shifts the map and screen positions by the same dx, so the two stay in step, and restarts the
  // move clock.
  auto standAt = [&](int32_t dx) {
    g.X = X + dx;
    g.Y = Y;
    g.ScreenX = ScreenX + dx;
    g.ScreenY = ScreenY;
    g.MoveTime = GetTickCount();
  };
  if (state == 1) {
    const int32_t slot = FollowerIndexOfId(id);
    if (slot == 0) return;
    // The follower is hidden while its double walks away, so the general is not seen twice.
    if (Followers[size_t(slot)]) Followers[size_t(slot)]->Visible = 0;
    standAt(0);
    g.SetWalkTarget(Map ? Map->Width : X, Y);
    // State 1 walks from the player to the map's right edge. States 2 to 4 start 400 to the right
    // and come to the player.
    g.FaceTarget();
  } else if (state >= 2 && state <= 4) {
    standAt(GeneralComesFrom);
    g.SetWalkTarget(X, Y);
    g.FaceTarget();
  }
}

void TPlayer::DrawWalkingGeneral() {
  if (!WalkingGeneral) return;
  THuman& g = *WalkingGeneral;
  g.Step();
  g.DrawFigure(1, 1, 255, 0);
  // The next step is chosen only when a walk has ended. States 2 and 4 get a second walk, while 1
  // and 3 drop the figure at once.
  if (!g.Idle) return;
  if (WalkingGeneralState == 2 || WalkingGeneralState == 4) {
    // The general came to say a word and now walks off the map.
    WalkingGeneralState = 0;
    // The second walk starts from where the player stands now, who may have moved since the
    // general set off. With the state already 0, the end of this walk drops the figure.
    g.X = X;
    g.Y = Y;
    g.ScreenX = ScreenX;
    g.ScreenY = ScreenY;
    g.SetWalkTarget(Map ? Map->Width : X, Y);
    g.FaceTarget();
  } else {
    WalkingGeneral.reset();
  }
}
