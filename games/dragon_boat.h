#pragma once
// TTq_DragonBoat: the dragon-boat race (global Tq_DragonBoat, made by the main window): the
// festival's announcements, the arena door's light on the lake map, the strokes the player rows
// with Left and Right, the boats the server moves, the start countdown, the finish picture and
// the player's win counter on the race maps.
#include <cstdint>
#include <string>

#include "platform/clock.h"

class TTq_DragonBoat {
 public:
  // The lake map with the arena door, the door's event object, the race maps and the map past
  // them that still shows the win counter.
  static constexpr uint16_t LakeMap = 12000;
  static constexpr uint16_t ArenaDoor = 39;
  static constexpr uint16_t FirstRaceMap = 49911, LastRaceMap = 49915, WinCounterMap = 49916;
  static constexpr uint8_t NoArrow = 0, LeftArrow = 37, RightArrow = 39;

  TTq_DragonBoat();

  // While false, the lake map's arena door has no light.
  bool ArenaOpen = false;
  // The first half of a stroke: the arrow held last, or none.
  uint8_t PendingArrow = NoArrow;
  int32_t StartPicture = -1;   // "02_start" while the countdown runs
  int32_t FinishPicture = -1;  // "L10788" for two seconds after the finish
  int32_t WinIcon = -1;        // "Icon_WinNum"
  int32_t Countdown = 0;       // seconds left; 0 = none
  // The time of the last countdown step or of the finish, whichever came last.
  TDateTime Stamp = 0;
  uint8_t NoticePage = 0;  // 0..2, the reminder's page shown last

  // The arrow held this frame (37 or 39) on a race map; a change of arrow is one stroke.
  void RowKey(uint16_t Key);
  // Each frame on the race maps and the map past them.
  void Draw();

  // Server messages, each handed the whole body.
  void RevAnnounce(const std::string& data);   // 70/1
  void RevArenaOpen(const std::string& data);  // 70/2
  void RevBoatMoves(const std::string& data);  // 70/3
  void PlayStyle(const std::string& data);     // 70/4
  void RevRaceEnd(const std::string& data);    // 70/5
  void RevRaceStart(const std::string& data);  // 70/7
  void ArenaClose();

  // The two-page reminder's next page in the question panel; closing it shows the page after.
  void ShowNotice();

  static bool IsRaceScene(uint16_t mapNo) { return mapNo >= FirstRaceMap && mapNo <= LastRaceMap; }

 private:
  void LookUpWinIcon();
  void DrawCentred(int32_t picture);
  bool winIconLookedUp_ = false;
};

// The text of announcement kind 1..6 of 70/1 and where it goes; empty for the other kinds.
struct TDragonBoatAnnouncement {
  std::string Text;
  bool Panel = false;  // the question panel, else the chat window
};
TDragonBoatAnnouncement DragonBoatAnnouncement(uint8_t kind);
// The reminder's page 1 or 2; empty for any other.
std::string DragonBoatNotice(uint8_t page);

extern TTq_DragonBoat* Tq_DragonBoat;
