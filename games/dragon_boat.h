#pragma once
// The dragon-boat race (TTq_DragonBoat, global Tq_DragonBoat).
#include <cstdint>
#include <string>

// Not built yet: the dragon-boat race; its server messages change nothing.
class TTq_DragonBoat {
 public:
  // Server messages, each handed the whole body; none changes anything yet.
  void RevAnnounce(const std::string&) {}
  void RevArenaOpen(const std::string&) {}
  void RevBoatMove(const std::string&) {}
  void PlayStyle(const std::string&) {}
  void RevBoatFinish(const std::string&) {}
  void RevRaceStart(const std::string&) {}
  // Not built yet: the race display on the race maps; nothing is drawn.
  void Draw() {}
  // Not built yet: an oar stroke (37 or 39) in the race; the boat does not move.
  void RowKey(uint16_t) {}
  // Set while a race runs.
  uint8_t Running = 0;
};

extern TTq_DragonBoat* Tq_DragonBoat;
