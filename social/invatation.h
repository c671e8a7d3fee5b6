#pragma once
// TPx_Invatation: the received wedding invitation card (global Px_Invatation, made by the
// start-up loader): the sender's name over the invitation's text on the card picture, the date
// it was sent, and the sender standing beside it.
#include <cstdint>
#include <string>

#include "ui/button.h"
#include "ui/form.h"
#include "ui/memo.h"

class TPx_Invatation : public TPx_FixedForm {
 public:
  TPx_Invatation();

  TPx_FixedButton CloseTopButton, CloseBottomButton;
  TPx_Memo Text;
  std::string HeaderText;  // the sent time as date text
  int32_t SenderId = 0;
  double Date = 0.0;  // days since 1899-12-30
  int32_t CardPicture = -1;
  uint8_t TextStyle = 0;

  void SetTextColor(uint16_t Colour) override;
  void Draw() override;

  // 45/10: the card shown with the sender's name, a line break and the text.
  void ReceiveInvitation(int32_t senderId, const std::string& text, double date);
};

extern TPx_Invatation* Px_Invatation;
