#pragma once
// TPx_EmotiomForm: emotes and actions window with ten shortcut slots (global Px_EmotiomForm, made
// by the start-up loader).
#include <cstdint>

#include "ui/form.h"

// Not built yet: the window's own controls, drawing and requests.
class TPx_EmotiomForm : public TPx_Form {
 public:
  // The emote chosen, 100 + its index (request 32/1).
  uint8_t ChosenEmote = 0;
  // Ctrl+1..Ctrl+5 and Ctrl+Z, X, C, V, B: the ten emote shortcut slots.
  void HandleHotKey(uint16_t, TShiftState) {}
  // Reads the character's ten shortcuts; none is kept yet.
  void LoadShortcuts() {}
  // Not built yet: the action buttons that follow what is worn; none is shown.
  void RefreshActionButtons() {}
};

extern TPx_EmotiomForm* Px_EmotiomForm;
