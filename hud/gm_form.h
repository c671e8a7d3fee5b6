#pragma once
// TVu_GMForm: GM command window (ask a player a question, mute, unmute) (global Vu_GMForm, made by
// the start-up loader, not registered).
#include <array>
#include <cstdint>

#include "ui/form.h"

// Not built yet: the window's own controls, drawing and requests.
class TVu_GMForm : public TPx_Form {
 public:
  // The asked player, the player to mute and the player to unmute
  // (requests 16/2, 16/3 and 16/4).
  std::array<int32_t, 3> Values{};
};

extern TVu_GMForm* Vu_GMForm;
