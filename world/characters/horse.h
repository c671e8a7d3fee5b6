#pragma once
// THorse: the mount record of a character riding one of its followers, and
// the drawing of that mount under its rider.
#include <cstdint>

class THuman;

class THorse {
 public:
  uint32_t NpcId = 0;  // the ridden follower's NPC id
  uint32_t Figure = 0;
  uint8_t LookByte = 0;
  uint8_t FollowerSlot = 0;  // the rider's follower slot 1..4 that is ridden
  uint32_t SpeedNpcId = 0;   // when not 0, the NPC whose speed the walk takes

  // Takes the figure and look byte from the NPC table's record of the id;
  // an id the table lacks leaves both 0. The caller sets FollowerSlot.
  void SetMount(uint32_t npcId, uint32_t speedNpcId);
  // Draws the ridden follower in the rider's pose, placed under the rider.
  void DrawMount(THuman& rider) const;
};
