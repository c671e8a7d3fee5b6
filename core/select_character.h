#pragma once
// TPx_SelectCharacter: the character-kind frame that the face window of
// character creation shows: three kind buttons, which do nothing, and a
// cancel button that ends the connection.
#include <array>

#include "ui/form.h"

class TPx_Button;

class TPx_SelectCharacter : public TPx_Form {
 public:
  TPx_SelectCharacter();

  // Tags 0, 1, 2.
  std::array<TPx_Button*, 3> KindButtons{};
  TPx_Button* CancelButton = nullptr;

  void KindClick(int32_t) {}
  // Hides the frame and closes the game socket; the player is logged out.
  void CancelClick();
};

extern TPx_SelectCharacter* Px_SelectCharacter;
