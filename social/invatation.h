#pragma once
// TPx_Invatation: the received wedding invitation card (global Px_Invatation,
// made by the start-up loader).
#include <cstdint>
#include <string>

#include "ui/form.h"

// Not built yet: the card's drawing and answer; it keeps the sender, the text and the date.
class TPx_Invatation : public TPx_Form {
 public:
  int32_t SenderId = 0;
  std::string Text;
  double Date = 0.0;  // days since 1899-12-30

  // Fills the card and shows it.
  void ReceiveCard(int32_t senderId, const std::string& text, double date) {
    SenderId = senderId;
    Text = text;
    Date = date;
    Show();
  }
};

extern TPx_Invatation* Px_Invatation;
