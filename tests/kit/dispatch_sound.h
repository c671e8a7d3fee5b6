#pragma once
// The "done" effect sound of item and money messages, in a temporary game
// folder, played through the headless mixer: which effect channels play.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/sound_mixer.h"
#include "tools/program_folder.h"

class DoneSound {
 public:
  DoneSound();
  ~DoneSound();
  DoneSound(const DoneSound&) = delete;
  DoneSound& operator=(const DoneSound&) = delete;

  // Lets the sounds that play run out.
  void Advance(uint32_t ms) { clock_->Advance(ms); }

  static std::string FileName();

  // The files of the effect channels that play, by channel.
  std::vector<std::string> PlayingEffects() const;

 private:
  std::optional<TFakeClock> clock_;
  std::optional<ProgramFolder> folder_;
  TDXSound DXSound1_;
  TMediaPlayer MediaPlayer2_;
};
