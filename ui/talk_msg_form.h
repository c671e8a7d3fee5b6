#pragma once
// TTalkMsgForm: the chat window (global TalkMsgForm, made by the start-up
// loader): every channel's lines with their prefix, colour and speaker, the
// ticker of system announcements along the bottom of the screen, three view
// modes, resizing by its corner button and whispering to a speaker by a
// double click on the name.
#include <array>
#include <cstdint>
#include <deque>
#include <string>

#include "ui/form.h"

class TPx_CharMsg;
class TPx_FixedButton;
class TPx_ScrollButton;
class TPx_SizeBtn;

// The channel of the client's own notices.
constexpr uint8_t OwnNoticeChannel = 10;

class TTalkMsgForm : public TPx_Form {
 public:
  TTalkMsgForm();
  ~TTalkMsgForm() override;

  TPx_CharMsg* List = nullptr;
  TPx_ScrollButton* ScrollBar = nullptr;
  TPx_FixedButton* ScrollUpButton = nullptr;
  TPx_FixedButton* ScrollDownButton = nullptr;
  bool MouseOnStrip = false;
  TPx_SizeBtn* SizeButton = nullptr;
  TPx_FixedButton* ModeButton = nullptr;
  int32_t WhisperId = 0;
  std::array<int32_t, 3> Backgrounds{-1, -1, -1};
  // The colour number of each channel, an entry of TextColors; the options
  // window steps and keeps them.
  std::array<uint8_t, 12> ColourNumbers{};
  uint8_t Background = 0;
  uint8_t ViewMode = 1;  // 0 framed, 1 floating, 2 lines hidden
  bool AnnouncePrefixed = false;
  // The multi-part announcement being put together.
  std::string Announcement;
  // The announcement the ticker scrolls, kept apart from the one being put
  // together, so that a new one does not cut the running one short.
  std::string TickerSource;
  std::string TickerText;
  std::deque<std::string> AnnounceQueue;
  uint32_t LastTick = 0;
  uint32_t TickInterval = 0;
  uint32_t BaseInterval = 100;
  uint16_t NextPos = 1;  // 1-based, in TickerSource
  uint8_t ShowCount = 0;

  // One chat line of the speaker on the channel (0 system, 1 everybody,
  // 2 whisper, 3 private, 4 game master, 5 group, 6 army, 7 alliance,
  // 10 the client's own notice, 11 a part of a multi-part announcement).
  void AddTalk(int32_t SpeakerId, const std::string& Text, uint8_t Channel);
  void ClearLines();
  // The lines, the announcements and the ticker, when the game state is reset.
  void ClearAll();
  void SetBackground(uint8_t N);
  void SetChannelColor(uint8_t Channel, uint8_t ColourNumber);
  void CycleViewMode();
  void WhisperToLine(int32_t Index);
  void LayoutAfterResize();

  void Draw() override;
  void Frame(TPx_HInputDevice* Device) override;

 private:
  void TickerFrame();
  void TickerStep();
  void PlaceScrollStrip();
};

extern TTalkMsgForm* TalkMsgForm;
