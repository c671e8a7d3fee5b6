#pragma once
// TGoldForm: the staff window that asks the server to add money to the
// player or take money away (global GoldForm, made by the start-up loader);
// the game-master panel toggles it. The server answers with its ordinary
// money messages.
#include <cstdint>
#include <string>

#include "ui/form.h"

class TPx_Button;
class TPx_Editor;

class TGoldForm : public TPx_Form {
 public:
  TGoldForm();

  static constexpr int32_t MaxAmount = 9999999;

  TPx_Editor* AmountEditor = nullptr;
  TPx_Button* ReduceButton = nullptr;
  TPx_Button* AddButton = nullptr;
  int32_t Amount = 0;  // what 26/1 and 26/2 send

  // The editor's text as an amount of 1..MaxAmount, else 0.
  static int32_t CheckAmount(const std::string& text);
  // Sends 26/1 (add) or 26/2 (take away) for an amount above 0.
  void SendAmount(uint8_t subCode);
};

extern TGoldForm* GoldForm;
