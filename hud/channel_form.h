#pragma once
// TYm_ChannelForm: the chat channels window with its six switches (global
// Ym_ChannelForm, made by the start-up loader).
#include <array>
#include <cstddef>
#include <cstdint>

#include "ui/form.h"

// Not built yet: the window's own controls, drawing and requests; it keeps the six switches.
class TYm_ChannelForm : public TPx_Form {
 public:
  // 1 = lines of that channel are shown.
  static constexpr size_t Whisper = 0, Private = 1, Party = 2, Army = 3, Alliance = 4, All = 5;
  std::array<uint8_t, 6> Switches{};

  // Turns switch i on; an index past the six switches changes nothing.
  void EnableChannel(size_t i) {
    if (i < Switches.size()) Switches[i] = 1;
  }
};

extern TYm_ChannelForm* Ym_ChannelForm;
