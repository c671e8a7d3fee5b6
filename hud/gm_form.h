#pragma once
// TVu_GMForm (global Vu_GMForm, made by the start-up loader, not registered): the game master's
// click commands. In the staff mouse modes 6, 7 and 8 a click on a player asks it a check
// question, mutes it or lifts its mute, and notes it in the game-master window's log.
#include <array>
#include <cstdint>

#include "ui/form.h"

class TVu_GMForm : public TPx_Form {
 public:
  // The asked player, the player to mute and the player to unmute (requests 16/2, 16/3, 16/4).
  std::array<int32_t, 3> Values{};
  // The click on a player in the mouse mode of each: nothing in any other mode, and the mode
  // stays as it is.
  void AskQuestion(int32_t playerId);
  void MutePlayer(int32_t playerId);
  void UnmutePlayer(int32_t playerId);
};

extern TVu_GMForm* Vu_GMForm;
