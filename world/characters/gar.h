#pragma once
// TGar: the seat record of a character riding a war chariot, and the seat
// shifts that place rider, chariot and party members around each other.
#include <cstdint>

class THuman;
class TGarNpc;

class TGar {
 public:
  uint8_t NpcIndex = 0;     // the chariot's entry in NpcHumans
  uint8_t ChariotKind = 0;  // 1..14, taken when mounting
  uint8_t CityIndex = 0;    // the camp-war city of the map when mounting

  // The chariot ridden, null when its entry is gone.
  TGarNpc* Chariot() const;
  // The ridden chariot takes its rider's place on the screen and in the world.
  void ChariotFollowsRider(const THuman& rider) const;
  // Turns chariot and rider the same way and draws the chariot, standing while the rider stands.
  void DrawChariot(THuman& rider) const;
  // The action a rider takes at rest on a chariot of the kind.
  static uint8_t RideAction(const THuman& rider, uint8_t chariotKind);
};

// Places the occupant's screen point from the reference's: phase 1 moves it by the seat's offset
// for the chariot kind and the occupant's pose direction, phase 2 the other way. The same
// character as occupant and reference (seat 0) is shifted and shifted back. Kinds and seats
// without an offset change nothing.
void SeatShift(THuman& occupant, uint8_t chariotKind, uint8_t seat, const THuman& reference,
               uint8_t phase);

// The figures of the chariots that move with their rider in a fight.
bool IsMovingChariotFigure(int32_t npcNo);
