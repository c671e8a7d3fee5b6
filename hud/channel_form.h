#pragma once
// TYm_ChannelForm: the chat channels window (global Ym_ChannelForm, made by
// the start-up loader): six switches that turn incoming chat channels on and
// off and keep the chat bar from sending on a switched-off one, and the
// button of the chat block list. The options window keeps the switches in
// the settings file; this window reads and writes no file.
#include <array>
#include <cstddef>
#include <cstdint>

#include "ui/button.h"
#include "ui/form.h"

class TYm_ChannelForm : public TPx_Form {
 public:
  TYm_ChannelForm();

  // Switch i and the chat channel it rules: whisper 2, private 3, party 5,
  // army 6, alliance 7, everybody 1.
  static constexpr size_t Whisper = 0, Private = 1, Party = 2, Army = 3, Alliance = 4, All = 5;
  // 1 = lines of that channel are shown.
  std::array<uint8_t, 6> Switches{1, 1, 1, 1, 1, 1};

  TPx_FixedButton CloseButton;
  TPx_FixedButton SmallCloseButton;
  std::array<TPx_FixedButton, 6> SwitchButtons;
  TPx_FixedButton BlockListButton;
  std::array<int32_t, 6> Labels{};

  void Draw() override;
  void Show() override;
  // Every switch's picture from its switch.
  void RefreshSwitches();
  // The click of switch i: the channel of everybody stays on while the
  // headset (item 46006) is worn in the last equipment slot.
  void ToggleChannel(size_t i);
  // Turns switch i on; an index past the six switches changes nothing.
  void EnableChannel(size_t i);
};

extern TYm_ChannelForm* Ym_ChannelForm;

// The local player wears the headset (item 46006) in equipment slot 6: it
// hears the channel of everybody whatever its switch says.
bool WearsPublicLineItem();
