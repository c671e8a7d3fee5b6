#pragma once
// TPx_SendMailForm: the mail composer (global Px_SendMailForm, made by the
// start-up loader).
#include <cstdint>

#include "ui/editor.h"
#include "ui/form.h"

// Not built yet: the window's own controls, drawing and requests; it keeps the mute flags.
class TPx_SendMailForm : public TPx_Form {
 public:
  // Set while the player may not send: muted, or muted on the game-master channel.
  uint8_t Muted = 0;
  uint8_t GmMuted = 0;
  // The mail text; typing in the world goes here while the window shows.
  TPx_Editor TextEditor;
  // Not built yet: the recipient chosen in the composer, which the mail requests carry; nothing
  // chooses one.
  int32_t ReceiverId = 0;
  // The editor is no child of the window; it goes with the window all the same.
  bool HoldsOutsideTree(const TPx_GrBasic* widget) const override { return widget == &TextEditor; }
};

extern TPx_SendMailForm* Px_SendMailForm;
