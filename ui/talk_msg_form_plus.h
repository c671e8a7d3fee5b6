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
// A question may also offer a list of one-line choices (a scroll bar from
// six of them) and show who asks: a private copy of a character drawn
// beside the text, as a full figure with its name or as a portrait.
#include <cstdint>
#include <string>

#include "ui/select_text.h"
#include "ui/short_msg_panel.h"

class TPx_FixedButton;
class TPx_ScrollButton;
class TPx_panel;
class THuman;

class TPx_TalkMsgFormPlus : public TPx_ShortMsgPanel {
 public:
  TPx_TalkMsgFormPlus();
  ~TPx_TalkMsgFormPlus() override;

  // The current question shows the choice list.
  bool ChoiceMode = false;
  // The dialog's own copy of who asks; its id 0: nobody.
  THuman* Speaker = nullptr;
  TPx_FixedButton* OkButton;      // child
  TPx_FixedButton* CancelButton;  // child
  TPx_FixedButton* CloseButton;   // child
  TPx_Event OnOK;
  TPx_Event OnCancel;
  // Close, or Esc while the Close button shows.
  TPx_Event OnClose;
  // Hidden without an answer: the display time ran out, or someone hid it.
  TPx_Event OnTimeout;
  // The chosen item's index, from 0.
  TPx_IndexEvent OnChoose;
  TPx_ScrollButton* ScrollBar;  // child of ChoicePanel
  TPx_panel* ChoicePanel;       // child
  TPx_SelectText* ChoiceList;   // child of ChoicePanel
  // The speaker is drawn as a half-length portrait instead of a full figure.
  bool PortraitMode = false;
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
  // The items, separated by carriage returns, become the list's lines.
  void AskChoice(const std::string& Text, const std::string& Items, TPx_IndexEvent Choose,
                 bool AModal = false, bool Indent = false);
  void AskChoiceWithClose(const std::string& Text, const std::string& Items, TPx_IndexEvent Choose,
                          TPx_Event Close, bool AModal = false, bool Indent = false);
  // Before the asking operation; no human: nobody speaks. The speaker stays
  // until the question is answered or hidden.
  void SetSpeaker(const THuman* Human, bool Portrait);
  void SetModal(bool Flag) { ModalWhileShown = Flag; }
  void ResetQuestion();

  // The buttons' handlers: the answer runs while the panel rolls shut.
  void OkClick();
  void CancelClick();
  void CloseClick();
  void ChooseClick(int32_t Index);

  void ShowMessageThen(const std::string& Text, int32_t Time, TPx_Event Closed, bool AModal = false,
                       bool Indent = false) override;
  void Draw() override;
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
  // The roll shut that every answer starts; the speaker goes with it.
  void StartAnswer();
  bool HasAnswers() const { return ChoiceMode || OnOK || OnCancel || OnClose; }
  void DrawSpeaker();
};

// The common non-modal message panel.
extern TPx_TalkMsgFormPlus* Px_MsgPanel;
// A notice in the message panel for ms milliseconds; nothing while there is
// no panel.
void PanelMessage(const std::string& text, uint32_t ms);
// The common question panel.
extern TPx_TalkMsgFormPlus* Px_AskPanel;
