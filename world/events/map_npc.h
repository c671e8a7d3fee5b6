#pragma once
// TMapNpc: a character of an event role on the current map, kept in the
// table MapNpcs by role number (entry 0 is a spare character). The event
// engine makes and frees them; an empty entry is null. It stands, wanders,
// walks a path or goes where it is sent, marks the cell it stands on,
// vanishes and shows again, and plays the prize animation.
#include <array>
#include <cstdint>
#include <memory>

#include "platform/clock.h"
#include "world/characters/base_npc.h"

class TLight;

class TMapNpc : public TBaseNpc {
 public:
  explicit TMapNpc(int32_t pickId = 0);
  ~TMapNpc() override;

  // Also the element sign of an NPC of cart kind 2.
  void LoadNpcRecord(uint16_t npcId, bool keepHp) override;
  // Standing, wandering, path walking or the plain waypoint walk, then the
  // movement update.
  void UpdateMove() override;
  // The search for the NPC's walk to its target.
  void PlanPath();
  // The emblems of the city whose NPC it is.
  void DrawLabel();
  void SetTarget(int32_t x, int32_t y);
  // A straight walk to the point; a standing NPC leaves its cell.
  void MoveTo(int32_t x, int32_t y);
  // Stands on the point at once; a standing NPC takes its mark along.
  void JumpTo(int32_t x, int32_t y);
  // Hidden for ms, then shown again (state 4).
  void StartVanish(uint32_t ms);
  // Shown for ms, then hidden (state 3).
  void StartShow(uint32_t ms);
  void EndVanish();
  void EndShow();
  void Stop() { Stopped = 1; }
  void Resume() { Stopped = 0; }
  // Waypoints 2..30 at random points of the wander rectangle.
  void Wander();
  // Waypoints 1..WaypointCount in the opposite order.
  void ReversePath();
  // The vanish states' ends, the figure with its element sign, the NPC light
  // and the prize animation; once per frame from the character pass.
  void Draw();
  // Starts the prize animation that hands the item to the local player; a
  // prize still pending is handed over at once.
  void StartPrize(uint16_t value, uint16_t item);

  // The occupied mark (bit 4) of the cell the NPC stands on, computed by
  // the map's own cell look-up for both, so that a mark set is the mark
  // cleared. An NPC whose role has a trigger or chase area never marks.
  void SetCellMark();
  void ClearCellMark();
  bool Hidden() const { return VanishState == 2 || VanishState == 4; }

  // When the player last talked with it; a new talk by touch waits a while.
  TDateTime TalkTime = 0;
  bool TalkMark = false;
  uint8_t State = 0;

  uint8_t MoveKind = 0;  // 1 standing, 3 wandering, 4 a fixed path; others only when sent
  uint8_t PathMode = 0;  // with MoveKind 4: 2 back and forth
  uint16_t StepDelay = 0;
  TDateTime LegStart = 0;
  int32_t WanderLeft = 0;
  int32_t WanderTop = 0;
  int32_t WanderWidth = 0;
  int32_t WanderHeight = 0;
  uint16_t ZoneRadius = 0;  // 65535: the plain waypoint walk
  uint8_t Stopped = 0;
  bool HasArea = false;  // the role has a trigger or a chase area
  std::unique_ptr<TLight> NpcLight;
  int32_t ElementPicture = -1;
  uint8_t PrizePhase = 0;  // 1..3 while the prize animation runs
  std::unique_ptr<TLight> PrizeLight;
  uint16_t PrizeValue = 0;
  uint16_t PrizeItem = 0;
  uint32_t PrizeTime = 0;

 private:
  void DrawNpcLight();
  void DrawPrize();
  // The prize's item goes into the bag, with its text and sound.
  void HandOverPrize();
  bool PrizeLightEnded = false;  // the last light of the prize played its last frame
};

constexpr size_t MapNpcCount = 101;
extern std::array<TMapNpc*, MapNpcCount> MapNpcs;

// The entry of an NPC number from the server, null when the number is out
// of the table or its entry is empty.
TMapNpc* MapNpcAt(int64_t number);
