#pragma once
// TPx_TalkMsgFormPlus: the question dialog built on the rolling message
// panel: up to three answer buttons (OK, Cancel, Close), each shown only
// when the question gives a handler for it, and a switch that puts the
// window registry into modal mode while the dialog is shown. Answers come
// back through the handlers given with each question; exactly one of them,
// or OnTimeout, runs per question, and all are cleared after it.
//
// The two common instances are made by the start-up loader: Px_MsgPanel,
// the non-modal notice panel, and Px_AskPanel, the question panel.
//
// Not built yet: the choice list questions (AskChoice, AskChoiceWithClose, OnChoose, ChooseClick,
// ChoiceMode, ChoicePanel, ChoiceList, ScrollBar) and the speaking figure beside the text
// (Speaker, SetSpeaker, PortraitMode and its drawing and sizing).
#include <cstdint>
#include <string>

#include "ui/short_msg_panel.h"

class TPx_FixedButton;

class TPx_TalkMsgFormPlus : public TPx_ShortMsgPanel {
 public:
  TPx_TalkMsgFormPlus();
  ~TPx_TalkMsgFormPlus() override;

  TPx_FixedButton* OkButton;      // child
  TPx_FixedButton* CancelButton;  // child
  TPx_FixedButton* CloseButton;   // child
  TPx_Event OnOK;
  TPx_Event OnCancel;
  // Close, or Esc while the Close button shows.
  TPx_Event OnClose;
  // Hidden without an answer: the display time ran out, or someone hid it.
  TPx_Event OnTimeout;
  // Show switches the registry into modal mode.
  bool ModalWhileShown = true;

  // Each asking operation drops the question before it without calling its
  // handlers.
  void Ask(const std::string& Text, bool AModal, TPx_Event OK, TPx_Event Cancel,
           bool Indent = false);
  void AskWithClose(const std::string& Text, bool AModal, TPx_Event OK, TPx_Event Cancel,
                    TPx_Event Close, bool Indent = false);
  // Closes by itself after Time ms and then runs Timeout.
  void AskTimed(const std::string& Text, int32_t Time, TPx_Event OK, TPx_Event Cancel,
                TPx_Event Timeout, bool AModal = false, bool Indent = false);
  void SetModal(bool Flag) { ModalWhileShown = Flag; }
  void ResetQuestion();

  // The buttons' handlers: the answer runs while the panel rolls shut.
  void OkClick();
  void CancelClick();
  void CloseClick();

  void ShowMessageThen(const std::string& Text, int32_t Time, TPx_Event Closed, bool AModal = false,
                       bool Indent = false) override;
  void Layout() override;
  void SetOpened(bool Flag) override;
  void Show() override;
  void Hide() override;
  void LeftUp(TShiftState Shift, int32_t X, int32_t Y) override;
  void KeyDown(uint16_t& Key, TShiftState Shift) override;

 private:
  // Starts the roll shut and runs the answer, taken out of its field first
  // so that it may ask the next question at once.
  void Answer(TPx_Event TPx_TalkMsgFormPlus::*Handler);
  bool HasAnswers() const { return OnOK || OnCancel || OnClose; }
};

// The common non-modal message panel.
extern TPx_TalkMsgFormPlus* Px_MsgPanel;
// The common question panel.
extern TPx_TalkMsgFormPlus* Px_AskPanel;
