#pragma once
// THx_BeeMenu: yes/no confirm box for stopping productions, works and the automatic walk, and for
// buying one piece at a stall (questions picked by its Ask* methods) (global Hx_BeeMenu, made by
// the start-up loader).
#include <cstdint>
#include <string>

#include "ui/talk_msg_form_plus.h"

// Each question stays until it is answered; OK runs the own player's stop routine (or the stall's
// purchase of one piece), Cancel only closes the box.
class THx_BeeMenu : public TPx_TalkMsgFormPlus {
 public:
  void AskStopProduction();
  void AskStopBuilding();
  void AskStopFeather();
  void AskStopGrill();
  // By the kind of the timed work: wood cutting, medicine grinding or any other.
  void AskCancelAction();
  void AskCancelAutoWalk();
  // "Buy one?" with the item's name (empty for an id the item table lacks); OK buys one piece
  // of the goods line the stall window marked.
  void AskBuyOne(uint16_t itemId);

 private:
  void AskPlain(const std::string& text, TPx_Event ok);
};

extern THx_BeeMenu* Hx_BeeMenu;
