#pragma once
// A ship skill's shot at sea (TSeaWarfare): a light that waits, flies from the attacker to the
// target, then shows its impact or its splash; it keeps the share of the damage its floating
// numbers show.
#include <array>
#include <cstdint>

#include "media/light.h"
#include "platform/clock.h"
#include "platform/types.h"

// One end of a shot: kind 1 the local player (index 0), 2 a slot of the player table, 3 a slot
// of the event-NPC table, 0 none.
struct TShotEnd {
  uint8_t Kind = 0;
  int32_t Index = 0;
};

class TSeaWarfare : public TLight {
 public:
  uint16_t SkillId = 0;
  uint8_t Hit = 0;    // 1 the shot hits, 0 it misses
  uint8_t Stage = 0;  // 1 waiting to fly, 2 flying, 3 impact shown
  TShotEnd Source, Target;
  TPoint SourcePos, TargetPos;  // screen points taken when the flight starts
  TPoint Scatter;               // a miss's offset from the target
  TPoint WorldPoint;            // the impact's map point
  std::array<uint16_t, 8> DirPictures{};
  uint16_t ImpactPicture = 0;
  uint8_t ExtraShots = 0;
  TDateTime Created = 0;
  uint32_t Delay = 0;  // ms after Created before the flight; 0 none
  uint8_t FlightFrames = 1;
  int32_t SailorShare = 0, ArmourShare = 0;

  // The skill's pictures, frame count and the number of further shots that go with it.
  void SetSkill(uint16_t id);
  // The miss's scatter and the two ends' screen points as they stand now.
  void Aim();
};

// The screen point of a shot end; (0, 0) when it is gone.
TPoint ShotEndScreenPoint(const TShotEnd& end);
