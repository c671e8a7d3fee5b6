// Arbitrary bytes as a sound file, opened as the game's sound opens it (the
// first byte picks the road): on a streaming wave player of the sound
// component, which takes WAV files, or on the media player, which tells WAV
// from MP3 by the contents; then played, looped and sought on the headless
// mixer while a fake clock moves: a file is refused with the player's error
// or plays with every position within its length. The file is served from
// memory; the component and its players are made once.
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/backend.h"
#include "platform/clock.h"
#include "platform/sound_mixer.h"
#include "tests/fuzz/served_file.h"

namespace {

TDXSound& Initialized(TDXSound& sound) {
  SelectBackend(TBackendKind::Headless);
  sound.Initialize();
  return sound;
}

struct TSoundOutput {
  TFakeClock clock{5000};
  TDXSound sound;
  TStreamWavePlayer channel{Initialized(sound)};
  TMediaPlayer media;
  TServedFile file{FuzzFolder + "sound/fuzz.wav"};
};

void Check(bool ok) {
  if (!ok) __builtin_trap();
}

void OnChannel(TSoundOutput& out) {
  TStreamWavePlayer& c = out.channel;
  c.SetFileName("");
  try {
    c.SetFileName(out.file.Path());
  } catch (const ESoundError&) {
    Check(c.FileName().empty());
    return;
  }
  const uint32_t length = c.Length();
  c.SetPosition(length / 2);
  c.SetLooped(true);
  c.SetVolume(-500);
  c.SetPan(3000);
  c.Play();
  for (uint32_t step : {7u, 300u, 2000u}) {
    out.clock.Advance(step);
    Check(c.Position() <= length);
  }
  c.SetLooped(false);
  out.clock.Advance(length + 10);
  Check(c.Position() <= length);
  c.Stop();
}

void OnMedia(TSoundOutput& out) {
  TMediaPlayer& m = out.media;
  m.Close();
  m.FileName = out.file.Path();
  try {
    m.Open();
  } catch (const EMediaError&) {
    Check(!m.IsOpen());
    return;
  }
  const uint32_t length = m.Length();
  m.Play();
  out.clock.Advance(50);
  Check(m.Position() <= length);
  m.SetPosition(length + 100);
  Check(m.Position() <= length);
  m.Play();
  out.clock.Advance(length + 10);
  Check(m.Position() <= length);
  m.CheckNotify();
  m.Close();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static TSoundOutput out;
  if (size == 0) return 0;
  out.file.Serve(data + 1, size - 1);
  if (data[0] % 2 == 0)
    OnChannel(out);
  else
    OnMedia(out);
  return 0;
}
