// War chariots: their kinds, their wrecks in the manager's list, their drawing and name, and
// getting on and off them.
#include "world/characters/gar_npc.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>

#include "core/debug_memo.h"
#include "platform/clock.h"
#include "world/characters/base_player.h"
#include "world/characters/gar.h"
#include "world/characters/hum_manage.h"
#include "world/characters/overlay_text.h"
#include "world/map/map.h"
#include "world/player/player.h"

namespace {
constexpr int32_t FirstNpcPick = 904;
constexpr uint32_t FadeCycleMs = 480;
constexpr uint32_t FadeHalfMs = 240;
constexpr int32_t MaxWrecks = 50;

// Several looks share a kind, for example 159 and 471 are both kind 2. No look maps to kind 9, and
// a look not listed becomes OtherKind.
constexpr std::array<std::pair<uint16_t, uint8_t>, 19> KindsByLook{{
    {10, 1},  {159, 2},  {471, 2},  {162, 3},  {652, 3},  {164, 4}, {656, 4},
    {163, 5}, {446, 5},  {186, 6},  {647, 6},  {161, 7},  {651, 7}, {185, 8},
    {646, 8}, {187, 10}, {189, 11}, {203, 12}, {205, 13},
}};
constexpr uint8_t OtherKind = 14;

// In Draw this picks frame 1 instead of 3 for the wreck at rest.
bool NeverFades(uint8_t kind) {
  return kind == 12 || kind == 13;
}
bool WithoutOverlay(uint8_t kind) {
  return kind >= 10 && kind <= 13;
}
}  // namespace

bool ChariotIndexKnown(int32_t index) {
  // Entry 0 is refused as well, because 0 marks an empty place in the wreck list.
  if (index >= 1 && index < int32_t(NpcHumans.size())) return true;
  AddMemoLine("chariot " + std::to_string(index) + " ignored");
  return false;
}

TGarNpc::TGarNpc(int32_t pickId) : TBaseNpc(pickId) {
  Kind = 6;
  RiderId = -1;
  StateTime = GetTickCount();
  Pose = 11;
}

uint8_t TGarNpc::KindOfLook(uint16_t lookNo) {
  for (const auto& [look, kind] : KindsByLook)
    if (look == lookNo) return kind;
  return OtherKind;
}

int32_t TGarNpc::TableIndex() const {
  // With 20 grounds on the map, picking id 927 gives entry 3. The ground count is read at the time
  // of the call, so an id only makes sense against the count it was built with.
  return PickId - FirstNpcPick - MapGroundCount();
}

void TGarNpc::UpdateState() {
  // The clock restarts on each update, even when the state stays the same, and Draw measures the
  // fade from it.
  StateTime = GetTickCount();
  const int32_t i = TableIndex();
  const bool wasWreck = ChariotState == ChariotWreck;
  ChariotState = Hp > 0 ? ChariotWorking : ChariotWreck;
  if (!HumManage) return;
  auto& wrecks = HumManage->WreckList;
  // A chariot that was already a wreck is taken out first, so that a second update can't list it
  // twice. Entry 0 of the list is skipped throughout.
  if (wasWreck)
    for (size_t k = 1; k < wrecks.size(); ++k)
      if (wrecks[k] == i) wrecks[k] = 0;
  if (ChariotState != ChariotWreck) return;
  Fading = 0;
  // The count holds this wreck too: the 51st wreck makes the oldest fade, so that 50 stay.
  if (HumManage->CountWrecks() > MaxWrecks) {
    // The fade is asked for before the shift, which overwrites entry 1. Entry 2 then becomes 1 and
    // so on, leaving entry 50 for this wreck.
    HumManage->FadeOldestWreck();
    std::move(wrecks.begin() + 2, wrecks.end(), wrecks.begin() + 1);
    wrecks[50] = i;
    return;
  }
  for (size_t k = 1; k < wrecks.size(); ++k) {
    if (wrecks[k] == 0) {
      wrecks[k] = i;
      return;
    }
  }
}

void TGarNpc::Draw() {
  if (ChariotState == ChariotWreck) {
    if (Action != ActFall) SetAction(ActFall);
    const uint32_t now = GetTickCount();
    // These wrecks lie still on one frame of the fall.
    if (NeverFades(ChariotKind) || ChariotKind == 6 || ChariotKind == 7) {
      Frame = NeverFades(ChariotKind) ? 1 : 3;
      FrameTime = now;
    }
    // The unsigned difference stays right when the tick count wraps round to 0.
    if (Fading && now - StateTime > WreckFadeMs) {
      Present = false;
      Fading = 0;
      StateTime = now;
    }
    if (!Present) return;
    if (Fading) {
      const uint32_t t = now % FadeHalfMs;
      // The level falls through one half of the cycle and rises through the other: 100 ms in gives
      // 140, 300 ms in gives 60. It follows the clock, not StateTime, so fading wrecks pulse
      // together.
      const uint32_t level = now % FadeCycleMs <= FadeHalfMs ? FadeHalfMs - t : t;
      DrawFigure(1, 2, uint8_t(std::min<uint32_t>(level, 255)));
    } else {
      DrawFigure(1, 1, 255, 0);
    }
    return;
  }
  if (Present) DrawFigure(1, 1, 255, 0);
}

void TGarNpc::DrawOverlay() {
  if (!Present || WithoutOverlay(ChariotKind)) return;
  TBaseNpc::DrawOverlay();
  OverlayText(ScreenX, ScreenY - FigureHeight - 27, Side == 1 ? OverlayBlue : OverlayRed,
              ChariotName);
}

void THuman::MountChariot(int32_t index) {
  // A negative index is read as entry 0; an empty entry leaves the rider unmounted.
  TGarNpc* chariot = NpcHumans[size_t(std::max(index, 0))];
  if (!chariot) return;
  RidingChariot = 1;
  if (!ChariotSeat) ChariotSeat = std::make_unique<TGar>();
  ChariotSeat->NpcIndex = uint8_t(index);
  // Kind and city are copied, so the seat still knows them after the chariot's entry is gone.
  ChariotSeat->ChariotKind = chariot->ChariotKind;
  ChariotSeat->CityIndex = Player ? Player->CampWarCity : 0;
  // Whoever determines the place is the source: the rider for kinds that move, otherwise the
  // chariot. The other takes its position, target and pose.
  THuman& from = TGarNpc::MovesWithRider(chariot->ChariotKind) ? *this : *chariot;
  THuman& to = &from == this ? static_cast<THuman&>(*chariot) : *this;
  to.X = from.X;
  to.Y = from.Y;
  to.ScreenX = from.ScreenX;
  to.ScreenY = from.ScreenY;
  to.TargetX = from.TargetX;
  to.TargetY = from.TargetY;
  to.Pose = from.Pose;
}

void TBasePlayer::LeaveChariot() {
  if (!RidingChariot) return;
  RidingChariot = 0;
  if (ChariotSeat) {
    // A chariot already gone is skipped, but the riding flag and the seat are still cleared.
    if (TGarNpc* chariot = ChariotSeat->Chariot()) {
      chariot->Occupied = 0;
      if (chariot->ChariotKind == ChariotCamp)
        chariot->Pose = ChariotSeat->CityIndex == 5 ? 13 : 11;
      else
        chariot->Pose = CurrentPose(ActStand);
      chariot->X = X;
      chariot->Y = Y;
      chariot->TargetX = TargetX;
      chariot->TargetY = TargetY;
    }
    // The seat is dropped only now, because the chariot and the camp's city were read from it
    // above.
    ChariotSeat.reset();
  }
  // The rider steps down into action 0, the one a walk begins with.
  SetAction(ActWalk);
}
