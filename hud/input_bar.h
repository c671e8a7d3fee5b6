#pragma once
// TPx_InputBar: the chat input bar across the bottom of the screen (global Px_InputBar, made by
// the start-up loader): the line editor and its channel, the private partner, the last ten lines
// sent, the function buttons, the fight and ship buttons that slide in above it, the fight
// counters and the new-mail icon.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "ui/button.h"
#include "ui/editor.h"
#include "ui/form.h"
#include "ui/panel.h"
#include "ui/select_text.h"

class TPx_InputBar : public TPx_FixedForm {
 public:
  TPx_InputBar();

  // Children in the order they are made.
  TPx_FixedButton ChannelButton;
  std::array<TPx_FixedButton, 6> FunctionButtons;  // user values 0, 1, 2, 3, 4, 59
  std::array<TPx_FixedButton, 7> FightButtons;     // user values 5..11
  std::array<TPx_FixedButton, 6> ShipButtons;      // 1..5 used, user values 1..5
  std::array<TPx_FixedButton, 6> ChannelChoices;   // channels 2..7
  TPx_Editor LineEditor;
  TPx_Editor PartnerEditor;
  TPx_FixedButton LeaveSiegeButton;
  TPx_panel PartnerPanel;
  TPx_SelectText PartnerList;  // the private partners, newest last

  static constexpr size_t HistoryLimit = 10;
  static constexpr size_t PartnerLimit = 10;
  // Current channel: 2, 3, 5, 6 or 7.
  uint8_t Channel = 2;
  std::vector<std::string> History;  // oldest first
  int32_t HistoryCount = 0;
  int32_t HistoryPos = 0;  // 1-based
  std::array<TOy_EditorPlot, HistoryLimit + 1> HistoryModels{};
  uint8_t BarMode = 0;  // 0 normal, 1 fight, 2 ship
  bool MailBlink = false;
  uint8_t BlinkFrame = 0;
  uint8_t SlideStep = 0;  // 0 still, 1..8 a step of the slide
  double BlinkTime = 0;
  double BlinkInterval = 800;
  int32_t MailPicture = -1;
  bool FightButtonsShown = false;
  // The text the message builder puts into the next chat request, and the partner of channel 3.
  std::string PendingLine;
  bool GmNotice = false;
  uint32_t GmNoticeTime = 0;
  bool ChannelListOpen = false;
  bool SystemNotice = false;
  uint32_t SystemNoticeTime = 0;
  int32_t PartnerId = 0;
  std::array<int32_t, 3> CounterPictures{-1, -1, -1};
  int32_t ItemCounterPicture = -1;
  bool Extended = false;
  // The fight command chosen on the bar; a new command phase clears it.
  uint8_t FightCommand = 0;

  void Reset();
  void SetChannel(uint8_t c);
  void SetWhisperTarget(int32_t id);
  void AddPartner(const std::string& name, bool toEnd);
  void RemovePartner(const std::string& name);
  void StartGmNotice();
  void StartSystemNotice();
  void SetBarSize(uint8_t mode);
  void SetExtended(bool shown);
  void SetFightButtons(bool shown);
  void SetMailBlink() { MailBlink = true; }
  void ClearMailBlink() { MailBlink = false; }
  bool HandleHotKey(uint16_t key, TShiftState shift);
  bool HandleShipHotKey(uint16_t key, TShiftState shift);

  // The bar's own widgets' events.
  void SendLine();
  void ButtonClick(int32_t v);
  void ShipButtonClick(int32_t j);
  void NextChannel();
  void ToggleChannelList();
  void HistoryBack();
  void HistoryForward();
  void ConfirmPartner();
  void TogglePartnerList();
  void PickPartner(int32_t index);
  void EditorClick();
  void LeaveSiegeWatch();

  void Draw() override;
  void Frame(TPx_HInputDevice* Device) override;

 private:
  void ParseSlashCommand(const std::string& t);
  void StopAutoFight();
  void SlideFightButtons(uint8_t s);
  void DrawMailBlink();
  void DrawFightCounters();
  // A line of the chat window with speaker 0 and kind 10.
  void Notice(const char* text);
  // Refusals of channel 2 while an announcement's block lasts.
  bool NoticeBlocks(bool& flag, uint32_t since, const char* text);
  // Sends PendingLine on the channel, then empties it.
  void SendPending(uint8_t channel);
  void Remember(const std::string& t);
  void Recall(int32_t pos);
  void ShowLabel(const char* label);
  void ResizePartnerPanel();
  void ApplyBarPicture();
  void FocusLineEditor();
};

extern TPx_InputBar* Px_InputBar;
