#pragma once
// The generals the player left at the inn (TINNManage, global InnManage): the records live in the
// local player (its InnGenerals 1..6); the server's replies copy generals between the follower
// slots and these records.
#include <cstdint>
#include <string>

#include "world/player/player.h"

class TINNManage {
 public:
  // The follower slot of the general that last joined the player; cleared by the inn window's
  // Show and by the answers 31/8 and 31/12.
  uint8_t LastJoinedSlot = 0;
  // The record of the general being exchanged, kept before the exchange is asked for; 31/11
  // restores the general from it.
  TPlayer::TInnGeneral TakenRecord;

  // 31/3: the follower of the slot is copied into the inn place.
  void PutGeneral(uint8_t innPlace, uint8_t followerSlot);
  // 31/4: the inn place is empty again.
  void ClearGeneral(uint8_t innPlace);
  // 31/5: the general of the inn place becomes the follower of the slot.
  void TakeGeneral(uint8_t innPlace, uint8_t followerSlot);
  // 31/11: the follower of the slot is made from the record.
  void RestoreGeneral(const TPlayer::TInnGeneral& record, uint8_t followerSlot);
  // The inn place 1..6 holding the general; 0 for id 0 or when none does.
  uint8_t IndexOfGeneral(uint16_t generalId) const;
  // 31/6: at most 20 entries of place, general id, level, HP and name; the list ends at a place
  // outside 1..6.
  void RevInnList(const std::string& data);
};

extern TINNManage* InnManage;
