#pragma once
// TPx_InputBar: the chat input bar with its channel buttons and the new-mail
// icon (global Px_InputBar, made by the start-up loader).
#include <cstdint>
#include <string>
#include <vector>

#include "ui/editor.h"
#include "ui/form.h"

// Not built yet: the bar's drawing, buttons and the sending of chat; it keeps the channel, layout,
// mail icon, private partners, editor, chat pause and fight buttons' state.
class TPx_InputBar : public TPx_Form {
 public:
  // 0..7; 2 is the default after leaving a group, 3 private, 5 party, 7 alliance.
  uint8_t Channel = 0;
  // Which of the bar's two layouts is shown.
  bool Extended = false;
  // The new-mail icon blinks until the mail is read.
  bool MailBlink = false;

  void SetChannel(uint8_t channel) { Channel = channel; }
  void SetExtended(bool flag) { Extended = flag; }
  // The bar's size (0 the small one).
  // Not built yet: the sizes' layouts; only the size is kept.
  uint8_t BarSize = 0;
  void SetBarSize(uint8_t size) { BarSize = size; }
  void SetMailBlink() { MailBlink = true; }
  // The private channel's partner, the chat editor and the names of the
  // recent private partners.
  int32_t PartnerId = 0;
  // The line the bar sends on its channel.
  std::string CurrentLine;
  TPx_Editor Editor;
  // The editor is no child of the bar; it goes with the bar all the same.
  bool HoldsOutsideTree(const TPx_GrBasic* widget) const override { return widget == &Editor; }
  std::vector<std::string> PartnerNames;
  void RemovePartnerName(const std::string& name) { std::erase(PartnerNames, name); }
  // A private speaker joins the recent partners once, the newest last.
  void AddWhisperPartner(const std::string& name, bool) {
    RemovePartnerName(name);
    if (!name.empty()) PartnerNames.push_back(name);
  }
  // Not built yet: the bar's switch to the private channel for this speaker; only the id is kept.
  int32_t WhisperTargetId = 0;
  void SetWhisperTarget(int32_t id) { WhisperTargetId = id; }
  // Not built yet: the flashing of the game-master notice on the bar; only the request is kept.
  bool GmNoticeFlash = false;
  void FlashGmNotice() { GmNoticeFlash = true; }
  // A pause of the player's chat, from the tick it started.
  bool ChatPaused = false;
  uint32_t ChatPauseTick = 0;
  void StartChatPause();
  // The fight command chosen on the bar, and whether its seven fight buttons
  // are set for the fight phase.
  uint8_t FightCommand = 0;
  bool FightButtons = false;
  void SetFightButtons(bool on) { FightButtons = on; }
  // True when Alt with the key pressed a fight command button: W shows the fight's win and lose
  // conditions.
  // Not built yet: the other buttons' letters; no other key is taken.
  bool HandleHotKey(uint16_t key, TShiftState shift);
  // Not built yet: returning the bar to its state for a newly entered map; it keeps its state.
  void Reset() {}
};

extern TPx_InputBar* Px_InputBar;
