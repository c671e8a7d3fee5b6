#pragma once
// THx_OptionForm: the options window (global Hx_OptionForm, made by the
// start-up loader).
#include <array>
#include <cstdint>

#include "ui/form.h"

// Not built yet: the window and its settings: it holds the music and sound switches at their first
// values, applies nothing to the sound and draws no toggles.
class THx_OptionForm : public TPx_Form {
 public:
  uint8_t MusicOn = 1;  // the music switch, 1 = on
  uint8_t SoundOn = 1;  // the sound effect switch, 1 = on
  // Not built yet: the player-kill switch's toggle; it stays on.
  uint8_t PkSwitch = 1;
  // The text colour number of each chat channel 0..11.
  std::array<uint8_t, 12> ChannelColors{};

  // Turns the option values into the sound object's volumes.
  void ApplySound() {}
  // The two switches that the server keeps, 1 = on.
  uint8_t ServerSwitch1 = 0;
  uint8_t ServerSwitch2 = 0;
  // Sets the pictures of the two server-side switches; none are drawn yet.
  void RefreshToggles() {}
  // What the overlays write over other players: 1 everything, 2 the arena titles and
  // organisation names only under the mouse, 4 the emblems of the own party, 5 those of
  // party leaders.
  uint8_t infoDisplayA = 1;
  uint8_t infoDisplayB = 1;
  // Reads the per-character options; the window keeps its first values.
  void LoadOptions() {}
};

extern THx_OptionForm* Hx_OptionForm;
