#pragma once
// The "done" effect sound of item and money messages, in a temporary game
// folder, played through the headless mixer: which effect channels play.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "media/sound.h"
#include "platform/backend.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/sound_mixer.h"
#include "tools/program_folder.h"
#include "tools/wav_writer.h"

class DoneSound {
 public:
  DoneSound() {
    SelectBackend(TBackendKind::Headless);
    SetHeadlessAudioDevice(true);
    clock_.emplace();
    folder_.emplace();
    InitSound(DXSound1_, MediaPlayer2_);
    EXPECT_EQ(SoundReady, 1);
    WavShape shape;
    shape.LengthMs = 1000;
    folder_->Write("sound\\WA0014.wav", MakeWav(shape));
  }
  ~DoneSound() {
    FreeSound();
    SoundReady = 0;
  }
  DoneSound(const DoneSound&) = delete;
  DoneSound& operator=(const DoneSound&) = delete;

  // Lets the sounds that play run out.
  void Advance(uint32_t ms) { clock_->Advance(ms); }

  static std::string FileName() { return AppPath + "sound\\WA0014.wav"; }

  // The files of the effect channels that play, by channel.
  std::vector<std::string> PlayingEffects() const {
    std::vector<std::string> out;
    if (!Sound) return out;
    for (int c = FirstEffectChannel; c <= LastEffectChannel; ++c)
      if (Sound->Channels[size_t(c)]->Playing())
        out.push_back(Sound->Channels[size_t(c)]->FileName());
    return out;
  }

 private:
  std::optional<TFakeClock> clock_;
  std::optional<ProgramFolder> folder_;
  TDXSound DXSound1_;
  TMediaPlayer MediaPlayer2_;
};
