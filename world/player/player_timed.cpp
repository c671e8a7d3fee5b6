// The timed activities at festival NPCs (grilling meat and two others) with their bars over the
// player, and the missions with a time limit listed at the top of the screen.
#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

#include "core/body_reader.h"
#include "core/protocol.h"
#include "items/mark_table.h"
#include "platform/clock.h"
#include "platform/codepage.h"
#include "ui/talk_msg_form.h"
#include "world/characters/overlay_text.h"
#include "world/events/map_npc.h"
#include "world/player/player.h"
#include "world/player/work_bar.h"

namespace {
// A bar fills in three minutes and starts over while the activity lasts.
constexpr uint32_t ActivityCycleMs = 180000;
constexpr uint32_t ActivityDurationMs = 300000;
constexpr uint8_t GrillPose = 46;
constexpr uint8_t Activity1Pose = 34;
constexpr uint8_t Activity2Pose = 38;
constexpr uint8_t TimedStandPose = 8;
constexpr int32_t MissionLineX = 250;
constexpr int32_t MissionLineY = 10;
constexpr int32_t MissionLineStep = 30;
constexpr int32_t MsPerMinute = 60000;

constexpr std::array<uint16_t, 9> GrillMaps = {12406, 12407, 12418, 12419, 49801,
                                               49802, 49803, 54827, 54828};
constexpr std::array<uint16_t, 2> Activity1Maps = {12406, 12418};
constexpr std::array<uint16_t, 2> Activity2Maps = {12407, 12419};

// A template on the length, so that the map lists of nine and of two entries share one search.
template <size_t N>
bool OneOf(const std::array<uint16_t, N>& maps, uint16_t mapNo) {
  return std::find(maps.begin(), maps.end(), mapNo) != maps.end();
}

// Turns the player towards the NPC's place on the screen; if there is no NPC at the index, the
// direction stays.
void FaceEventNpc(THuman& player, uint8_t npcIndex) {
  if (const TMapNpc* npc = MapNpcAt(npcIndex)) player.TurnTo(npc->ScreenX, npc->ScreenY);
}

// One activity at a time: a start while one runs changes nothing.
void StartActivity(TPlayer& p, uint8_t kind, uint8_t pose, uint8_t npcIndex) {
  if (p.ActionRunning != 0) return;
  // Also the start of the bar's cycle: DrawActivityBar moves it on at each full bar, so it does
  // not tell how long the whole activity has run.
  p.ActionStart = GetTickCount();
  p.ActionDuration = ActivityDurationMs;
  p.ActionRunning = 1;
  p.ActionKind = kind;
  p.DoAction(pose);
  FaceEventNpc(p, npcIndex);
}

// The bar of a cycle begun at `start`; a full bar begins the next cycle.
void DrawCycleBar(int32_t x, int32_t y, uint32_t& start) {
  const uint32_t now = GetTickCount();
  // The unsigned difference stays right when the tick counter wraps.
  const int32_t steps = WorkBarStepsOf(now - start, ActivityCycleMs);
  DrawWorkBarAt(x, y, steps);
  // Writes through the reference into the caller's GrillTick or ActionStart. The full bar is still
  // drawn once, and the next cycle counts from now, not from the exact end of the last one.
  if (steps == WorkBarSteps) start = now;
}
}  // namespace

void TPlayer::StartGrill(uint8_t npcIndex) {
  if (!OneOf(GrillMaps, MapNo)) return;
  // Set before the running test, so a further start on a grill map begins the bar anew without
  // repeating the pose. StartActivity, in contrast, leaves its start time alone while running.
  GrillTick = GetTickCount();
  if (GrillState != 0) return;
  GrillState = 1;
  DoAction(GrillPose);
  FaceEventNpc(*this, npcIndex);
}

void TPlayer::StopGrill() {
  // Without this test a stop with no grilling under way would still change the pose and send the
  // request.
  if (GrillState == 0) return;
  GrillState = 0;
  DoAction(TimedStandPose);
  if (FConnect) FConnect->Send(23, 53);
}

void TPlayer::DrawGrillBar() {
  if (GrillState != 0) DrawCycleBar(ScreenX, ScreenY, GrillTick);
}

void TPlayer::StartActivity1(uint8_t npcIndex) {
  if (OneOf(Activity1Maps, MapNo)) StartActivity(*this, 1, Activity1Pose, npcIndex);
}

void TPlayer::StartActivity2(uint8_t npcIndex) {
  if (OneOf(Activity2Maps, MapNo)) StartActivity(*this, 2, Activity2Pose, npcIndex);
}

// Ends either kind, as both share ActionRunning. ActionKind keeps its last value, so it means
// something only while ActionRunning is set.
void TPlayer::StopActivity() {
  if (ActionRunning == 0) return;
  ActionRunning = 0;
  DoAction(TimedStandPose);
  if (FConnect) FConnect->Send(23, 53);
}

void TPlayer::DrawActivityBar() {
  if (ActionRunning != 0) DrawCycleBar(ScreenX, ScreenY, ActionStart);
}

// The first byte after the sub-code picks the change, and each case then reads its own fields.
// Entries count from 1, and a MarkId of 0 means a free entry.
void TPlayer::ReceiveTimedMission(const std::string& data) {
  TBodyReader in = TBodyReader::Message(data, 1);
  auto freeEntry = [this]() -> TTimedMission* {
    for (size_t k = 1; k < TimedMissions.size(); ++k)
      if (TimedMissions[k].MarkId == 0) return &TimedMissions[k];
    return nullptr;
  };
  // Gives null for number 0 or one past the list, so the cases that use it test the pointer first.
  auto entry = [this](uint8_t number) -> TTimedMission* {
    return number >= 1 && number < TimedMissions.size() ? &TimedMissions[number] : nullptr;
  };
  switch (in.U8()) {
    case 1: {
      const uint16_t markId = in.U16();
      const int32_t ms = in.I32();
      // With no free entry the new mission is dropped without a notice.
      if (TTimedMission* m = freeEntry()) {
        m->MarkId = markId;
        // Whole minutes only: 150000 ms become 2, and anything under 60000 becomes 0, which is
        // drawn as overdue.
        m->Minutes = ms / MsPerMinute;
      }
      break;
    }
    case 2: {
      // Four bytes here, where cases 1 and 4 send the mark id in two.
      const int32_t markId = in.I32();
      // Mark id 0 marks the free entries, which have no mission to end.
      if (markId == 0) break;
      for (size_t k = 1; k < TimedMissions.size(); ++k) {
        TTimedMission& m = TimedMissions[k];
        // The search goes on after a match: case 1 does not look for duplicates, so the same mark
        // may stand in several entries, and all of them end here.
        if (m.MarkId != markId) continue;
        if (TalkMsgForm) TalkMsgForm->AddTalk(0, cp874("จำกัดเวลาภารกิจ:") + m.Name + cp874("ยุติ"), 0);
        // Frees the entry, and has to come after the notice, which still needs the name.
        m = TTimedMission{};
      }
      break;
    }
    case 3:
      // The mission is not removed; with 0 minutes it stays on the screen as overdue.
      if (TTimedMission* m = entry(in.U8())) m->Minutes = 0;
      break;
    case 4: {
      const uint16_t markId = in.U16();
      const uint16_t minutes = in.U16();
      // Unlike case 1, a mark that is already listed is not added again, and its minutes stay as
      // they were.
      const bool listed = std::any_of(TimedMissions.begin() + 1, TimedMissions.end(),
                                      [&](const TTimedMission& m) { return m.MarkId == markId; });
      TTimedMission* m = listed ? nullptr : freeEntry();
      if (m) {
        m->MarkId = markId;
        m->Minutes = minutes;
      }
      break;
    }
    case 5: {
      TTimedMission* m = entry(in.U8());
      const uint16_t minutes = in.U16();
      if (m) m->Minutes = minutes;
      break;
    }
    default:
      break;
  }
}

// The messages bring only mark ids, so the names are looked up here. Without the mark table the
// names stay as they are.
void TPlayer::NameTimedMissions() {
  if (!FMark) return;
  for (size_t k = 1; k < TimedMissions.size(); ++k) {
    TTimedMission& m = TimedMissions[k];
    if (m.MarkId != 0 && m.Deadline == 0) m.Name = FMark->GetNameById(m.MarkId);
  }
}

void TPlayer::DrawTimedMissions() {
  for (size_t k = 1; k < TimedMissions.size(); ++k) {
    const TTimedMission& m = TimedMissions[k];
    if (m.MarkId == 0) continue;
    // No countdown happens here: the minutes are shown as last stored, and 0 gives the overdue
    // text.
    const std::string left = m.Minutes != 0
                                 ? cp874("เหลือ") + std::to_string(m.Minutes) + cp874("นาที")
                                 : cp874("ภารกิจเกินเวลา");
    // The height follows the entry's number, not how many are in use: with entries 1 and 3 taken
    // the lines stand at 10 and 70, and the place at 40 stays empty.
    OverlayTextFrom(MissionLineX, MissionLineY + MissionLineStep * int32_t(k - 1), OverlayWhite,
                    cp874("ภารกิจ:") + m.Name + cp874("กB") + left);
  }
}
