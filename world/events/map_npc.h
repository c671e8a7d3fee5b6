#pragma once
// TMapNpc: a character of an event role on the current map, kept in the
// table MapNpcs by role number (entry 0 is a spare character). The event
// engine makes and frees them; an empty entry is null.
#include <array>
#include <cstdint>

#include "platform/clock.h"
#include "world/characters/base_npc.h"

class TMapNpc : public TBaseNpc {
 public:
  explicit TMapNpc(int32_t pickId = 0) : TBaseNpc(pickId) { Kind = 3; }
  // The search for the NPC's walk to its target.
  void PlanPath();
  // The emblems of the city whose NPC it is.
  void DrawLabel();
  // When the player last talked with it; a new talk by touch waits a while.
  TDateTime TalkTime = 0;
  bool TalkMark = false;
  uint8_t State = 0;

  // Sent straight to the point; the walk itself is the NPC's own step.
  void WalkTo(int32_t x, int32_t y) { SetWalkTarget(x, y); }
  void JumpTo(int32_t x, int32_t y) { PlaceAt(x, y); }
  void StartVanish(int32_t ms) {
    VanishState = 4;
    VanishStart = Now();
    VanishDuration = uint32_t(ms);
  }
};

constexpr size_t MapNpcCount = 101;
extern std::array<TMapNpc*, MapNpcCount> MapNpcs;

// The entry of an NPC number from the server, null when the number is out
// of the table or its entry is empty.
TMapNpc* MapNpcAt(int64_t number);
