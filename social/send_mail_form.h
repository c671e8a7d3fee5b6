#pragma once
// TPx_SendMailForm: the mail composer (global Px_SendMailForm, made by the start-up loader): a
// mail of at most 152 characters to one friend (kind 0, request 14/1), to one army member (kind
// 1, 39/4) or to the whole army (kind 2, 39/5). Typing in the world goes to its text while it
// shows.
#include <cstdint>

#include "ui/button.h"
#include "ui/editor.h"
#include "ui/form.h"

class TPx_SendMailForm : public TPx_Form {
 public:
  TPx_SendMailForm();

  // Mail leaves only while the player may speak: CanSpeak set and the chat ban (Muted) not
  // raised; GmMuted, the game-master channel's mute, leaves mail alone.
  uint8_t CanSpeak = 1;
  uint8_t Muted = 0;
  uint8_t GmMuted = 0;
  // The mail's text: an editor, so that Thai typed in the world goes in as it does in the chat
  // bar.
  TPx_Editor Text;
  uint32_t RecipientId = 0;  // not used by kind 2
  TPx_FixedButton CloseTopButton, SendButton, CloseBottomButton, ClearButton, PastMailButton;
  int32_t GmPicture = -1;
  uint8_t MailKind = 0;

  void SetTextColor(uint16_t Colour) override;
  void Draw() override;
  void Show() override;

  void SendMail();
  void ClearText();
  void CloseAndClear();
  void OpenPastMail();
};

extern TPx_SendMailForm* Px_SendMailForm;
