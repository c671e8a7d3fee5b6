/*
 * Sets up headless sound with one effect file and reports which effect channels play.
 */
#include "tests/kit/dispatch_sound.h"

#include <gtest/gtest.h>

#include "media/sound.h"
#include "platform/backend.h"
#include "platform/files.h"
#include "tools/wav_writer.h"

DoneSound::DoneSound() {
  SelectBackend(TBackendKind::Headless);
  SetHeadlessAudioDevice(true);
  clock_.emplace();
  folder_.emplace();
  // After the backend and device are chosen, since it opens sound on them.
  InitSound(DXSound1_, MediaPlayer2_);
  EXPECT_EQ(SoundReady, 1);
  WavShape shape;
  // One second long, so a test can outlast it with Advance.
  shape.LengthMs = 1000;
  folder_->Write("sound\\WA0014.wav", MakeWav(shape));
}

DoneSound::~DoneSound() {
  // Frees the sound while the members handed to InitSound still exist.
  FreeSound();
  SoundReady = 0;
}

std::string DoneSound::FileName() {
  return AppPath + "sound\\WA0014.wav";
}

std::vector<std::string> DoneSound::PlayingEffects() const {
  std::vector<std::string> out;
  if (!Sound) return out;
  for (int c = FirstEffectChannel; c <= LastEffectChannel; ++c)
    if (Sound->Channels[size_t(c)]->Playing())
      out.push_back(Sound->Channels[size_t(c)]->FileName());
  return out;
}
