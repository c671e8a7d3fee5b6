/*
 * Checks the two players, their volume and pan, and the reading of MP3 tags. The HeadlessSound
 * tests run on a fake clock that moves when a test advances it, so positions can be compared to
 * the millisecond, and they read channel gains from AudibleVoices. The tests on the real back end
 * steer SDL through environment variables to its dummy or disk driver and wait in real time. The
 * chosen back end, the headless device and the wave-out volume outlast a test, so they are put
 * back at its end. The tag tests need no sound output at all.
 */
#include "platform/sound_mixer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <thread>

#include "platform/backend.h"
#include "platform/clock.h"
#include "platform/codepage.h"
#include "platform/files.h"
#include "platform/mp3_tags.h"
#include "tests/kit/scoped_env.h"
#include "tools/program_folder.h"
#include "tools/wav_writer.h"

namespace {

// Gives each test an initialized headless output, a fresh fake clock and a folder for its files.
// The players are locals of the test bodies, so they are gone before TearDown runs and before the
// output they were built on is destroyed.
class HeadlessSound : public ::testing::Test {
 protected:
  void SetUp() override {
    SelectBackend(TBackendKind::Headless);
    SetHeadlessAudioDevice(true);
    // The clock is optional so that it is made here, after the back end is chosen and before the
    // output starts.
    clock.emplace();
    output.Initialize();
  }
  void TearDown() override {
    // Full volume on both sides again: a test that lowers it would otherwise scale the gains that
    // later tests measure.
    SetWaveOutVolume(0xFFFF, 0xFFFF);
    SetHeadlessAudioDevice(true);
  }

  std::string Wav(const std::string& name, uint32_t ms) {
    WavShape shape;
    shape.LengthMs = ms;
    folder.Write(name, MakeWav(shape));
    return folder.PathOf(name);
  }
  // An MP3 is sized in frames, not milliseconds; tests turn the count into a time with
  // Mp3FramesMs.
  std::string Mp3(const std::string& name, uint32_t frames) {
    Mp3Shape shape;
    shape.Frames = frames;
    folder.Write(name, MakeMp3(shape));
    return folder.PathOf(name);
  }

  ProgramFolder folder;
  std::optional<TFakeClock> clock;
  TDXSound output;
};

TEST_F(HeadlessSound, PositionFollowsTheClockAndASinglePassEndsAtItsLength) {
  TStreamWavePlayer p(output);
  p.SetFileName(Wav("a.wav", 1000));
  EXPECT_EQ(p.Length(), 1000u);
  EXPECT_FALSE(p.Playing());
  p.Play();
  clock->Advance(250);
  EXPECT_TRUE(p.Playing());
  EXPECT_EQ(p.Position(), 250u);
  p.Stop();
  clock->Advance(500);
  EXPECT_EQ(p.Position(), 250u) << "a stopped player stays where it was";
  p.Play();
  // Play goes on from the 250 where Stop left it: 250 + 749 = 999 is still inside the 1000 ms, and
  // one more millisecond ends the sound.
  clock->Advance(749);
  EXPECT_TRUE(p.Playing());
  clock->Advance(1);
  EXPECT_FALSE(p.Playing());
  EXPECT_EQ(p.Position(), 1000u);
  p.Play();
  EXPECT_TRUE(p.Playing());
  EXPECT_EQ(p.Position(), 0u) << "a finished sound plays again from the start";
}

TEST_F(HeadlessSound, ALoopedSoundWrapsAndUnloopedFinishesItsPass) {
  TStreamWavePlayer p(output);
  p.SetFileName(Wav("loop.wav", 400));
  p.SetLooped(true);
  p.Play();
  clock->Advance(1000);
  EXPECT_TRUE(p.Playing());
  // Two whole passes of 400 ms and 200 ms of the third: 1000 - 2 * 400 = 200.
  EXPECT_EQ(p.Position(), 200u);
  p.SetLooped(false);
  // The pass under way has 200 ms left, so it still plays after 199 and ends at 200, standing at
  // 400 and not wrapped to 0.
  clock->Advance(199);
  EXPECT_TRUE(p.Playing());
  clock->Advance(1);
  EXPECT_FALSE(p.Playing()) << "the current pass ends, no new one starts";
  EXPECT_EQ(p.Position(), 400u);
}

TEST_F(HeadlessSound, PositionCanBeSetAndIsKeptInsideTheSound) {
  TStreamWavePlayer p(output);
  p.SetFileName(Wav("a.wav", 1000));
  p.SetPosition(600);
  EXPECT_EQ(p.Position(), 600u);
  p.SetPosition(5000);
  EXPECT_EQ(p.Position(), 1000u);
}

TEST_F(HeadlessSound, VolumeAndPanAreClampedAndGiveTheChannelGains) {
  struct Case {
    int32_t volume, pan;
    int32_t storedVolume, storedPan;
    double left, right;
  };
  // Volume and pan are hundredths of a decibel, so a gain is 10^(value / 2000): -2000 gives 0.1
  // and -600 gives 0.501187. A positive pan lowers the left channel and a negative one the right,
  // on top of the volume. Out-of-range values are clamped first: 500 becomes 0 and 15000 becomes
  // 10000. A fall of 10000 is a gain of at most 0.00001, which the tolerance of 1e-4 takes as 0.
  const Case cases[] = {
      {0, 0, 0, 0, 1.0, 1.0},
      {-2000, 0, -2000, 0, 0.1, 0.1},
      {-600, 0, -600, 0, 0.501187, 0.501187},
      {0, 2000, 0, 2000, 0.1, 1.0},
      {0, -2000, 0, -2000, 1.0, 0.1},
      {-2000, 10000, -2000, 10000, 0.0, 0.1},
      {-10000, 0, -10000, 0, 0.0, 0.0},
      {-12000, 15000, -10000, 10000, 0.0, 0.0},
      {500, -15000, 0, -10000, 1.0, 0.0},
  };
  TStreamWavePlayer p(output);
  p.SetFileName(Wav("a.wav", 1000));
  p.Play();
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "volume " << c.volume << " pan " << c.pan);
    p.SetVolume(c.volume);
    p.SetPan(c.pan);
    EXPECT_EQ(p.Volume(), c.storedVolume);
    EXPECT_EQ(p.Pan(), c.storedPan);
    // The clock stands still through the loop, so the one voice stays audible for all the cases.
    const auto voices = AudibleVoices();
    ASSERT_EQ(voices.size(), 1u);
    EXPECT_NEAR(voices[0].LeftGain, c.left, 1e-4);
    EXPECT_NEAR(voices[0].RightGain, c.right, 1e-4);
  }
}

TEST_F(HeadlessSound, WaveOutVolumeScalesEverythingThatPlays) {
  TStreamWavePlayer p(output);
  p.SetFileName(Wav("a.wav", 1000));
  p.Play();
  // Left comes first, and 0xFFFF is full: 0x5555 / 0xFFFF is 1/3 and 0xCCCC / 0xFFFF is 0.8. The
  // factor is linear, unlike a player's own volume.
  ASSERT_TRUE(SetWaveOutVolume(0x5555, 0xCCCC));
  const auto voices = AudibleVoices();
  ASSERT_EQ(voices.size(), 1u);
  EXPECT_NEAR(voices[0].LeftGain, 1.0 / 3, 1e-4);
  EXPECT_NEAR(voices[0].RightGain, 0.8, 1e-4);
}

TEST_F(HeadlessSound, AudibleVoicesListOnlyWhatPlays) {
  TStreamWavePlayer a(output), b(output);
  a.SetFileName(Wav("a.wav", 1000));
  b.SetFileName(Wav("b.wav", 300));
  a.Play();
  b.Play();
  b.SetVolume(-300);
  auto voices = AudibleVoices();
  ASSERT_EQ(voices.size(), 2u);
  // The player made and started second is listed second.
  EXPECT_EQ(voices[1].FileName, folder.PathOf("b.wav"));
  EXPECT_EQ(voices[1].Volume, -300);
  // Exactly the length of b.wav: a sound that has reached its end is no longer listed, while the
  // longer one goes on at 300.
  clock->Advance(300);
  voices = AudibleVoices();
  ASSERT_EQ(voices.size(), 1u);
  EXPECT_EQ(voices[0].FileName, folder.PathOf("a.wav"));
  EXPECT_EQ(voices[0].Position, 300u);
}

TEST_F(HeadlessSound, ANewFileKeepsThePlayerPlayingFromItsStartAndTheSameFileChangesNothing) {
  TStreamWavePlayer p(output);
  const std::string a = Wav("a.wav", 1000), b = Wav("b.wav", 2000);
  p.SetFileName(a);
  p.Play();
  clock->Advance(400);
  // Naming the file already loaded does not rewind it.
  p.SetFileName(a);
  EXPECT_EQ(p.Position(), 400u);
  // Another file while playing needs no new Play: the player goes on from 0 of the new sound.
  p.SetFileName(b);
  EXPECT_TRUE(p.Playing());
  EXPECT_EQ(p.Position(), 0u);
  EXPECT_EQ(p.Length(), 2000u);
}

TEST_F(HeadlessSound, WavFilesOfOtherShapesLoad) {
  struct Case {
    uint32_t rate;
    uint16_t channels, bits;
  };
  // The length must come from rate, channels and sample size together: 500 ms of 44100 Hz 16-bit
  // stereo is 88200 bytes, of 8000 Hz 16-bit mono 8000 bytes. One player loads them all in turn,
  // so nothing of the last shape may linger.
  const Case cases[] = {{44100, 2, 16}, {11025, 1, 8}, {22050, 2, 8}, {8000, 1, 16}};
  TStreamWavePlayer p(output);
  int n = 0;
  for (const Case& c : cases) {
    WavShape shape;
    shape.SampleRate = c.rate;
    shape.Channels = c.channels;
    shape.BitsPerSample = c.bits;
    shape.LengthMs = 500;
    const std::string name = "shape" + std::to_string(n++) + ".wav";
    folder.Write(name, MakeWav(shape));
    p.SetFileName(folder.PathOf(name));
    EXPECT_EQ(p.Length(), 500u) << c.rate << " Hz " << c.channels << " ch " << c.bits << " bit";
  }
}

// The decoders read files from the game folder, which nobody vouches for.
TEST_F(HeadlessSound, MissingOrMalformedFilesFailCleanlyAndTheOldSoundStays) {
  std::vector<uint8_t> good = MakeWav(WavShape{});
  std::vector<uint8_t> hugeData = good;
  // In a plain 44-byte WAV header, bytes 40 to 43 are the size of the data, low byte first:
  // 0x7FFFFFFF here, close to 2 GB.
  hugeData[40] = 0xFF, hugeData[41] = 0xFF, hugeData[42] = 0xFF, hugeData[43] = 0x7F;
  std::vector<uint8_t> badFormat = good;
  badFormat[20] = 0x55;  // format tag nobody knows
  std::vector<uint8_t> noChannels = good;
  // Bytes 22 and 23 are the channel count; a reader that divides by the frame size would divide by
  // zero.
  noChannels[22] = 0, noChannels[23] = 0;
  std::vector<uint8_t> mp3 = MakeMp3(Mp3Shape{});
  struct Case {
    const char* what;
    // No bytes means that no file is written, and `damage` then says what stands under the name
    // instead, if anything.
    std::optional<std::vector<uint8_t>> bytes;
    const char* damage = nullptr;  // "folder" or "link": that in the file's place
  };
  const Case cases[] = {
      {"missing", std::nullopt},
      {"a folder", std::nullopt, "folder"},
      {"a link to nothing", std::nullopt, "link"},
      {"empty", std::vector<uint8_t>{}},
      {"RIFF only", std::vector<uint8_t>{'R', 'I', 'F', 'F'}},
      {"header cut", std::vector<uint8_t>(good.begin(), good.begin() + 30)},
      {"unknown format tag", badFormat},
      {"no channels", noChannels},
      {"text", std::vector<uint8_t>{'h', 'e', 'l', 'l', 'o'}},
      {"an MP3 on a wave player", mp3},
  };
  TStreamWavePlayer p(output);
  const std::string keep = Wav("keep.wav", 700);
  p.SetFileName(keep);
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string name = "bad" + std::to_string(n++) + ".wav";
    if (c.bytes) folder.Write(name, *c.bytes);
    if (c.damage && std::string(c.damage) == "folder") folder.MakeFolder(name);
    if (c.damage && std::string(c.damage) == "link")
      std::filesystem::create_symlink(folder.PathOf("nowhere"), folder.PathOf(name));
    // The load either succeeds whole or throws; after a throw the player still has the name and
    // length of the sound it held before.
    EXPECT_THROW(p.SetFileName(folder.PathOf(name)), ESoundError);
    EXPECT_EQ(p.FileName(), keep);
    EXPECT_EQ(p.Length(), 700u);
  }
  // A data chunk that claims more than the file holds plays what is there.
  folder.Write("long.wav", hugeData);
  // Two outcomes pass: a sound of at most 1000 ms, or a refusal that leaves the old file in the
  // player.
  try {
    p.SetFileName(folder.PathOf("long.wav"));
    EXPECT_LE(p.Length(), 1000u);
  } catch (const ESoundError&) {
    EXPECT_EQ(p.FileName(), keep);
  }
}

// The MP3 decoder reads through the file layer like every game file: a
// file served from memory plays, sought to its middle, as one on disk would.
TEST_F(HeadlessSound, AnMp3IsReadThroughTheFileLayer) {
  const std::string path = folder.PathOf("served.mp3");
  Mp3Shape shape;
  shape.Frames = 40;
  // Nothing is written to disk under this path, so Open can succeed only by way of the served
  // bytes.
  ServeFile(path, std::make_shared<std::vector<uint8_t>>(MakeMp3(shape)));
  TMediaPlayer mp;
  mp.FileName = path;
  EXPECT_NO_THROW(mp.Open());
  EXPECT_NEAR(double(mp.Length()), double(Mp3FramesMs(40)), 30.0);
  // The seek comes before Play, and the position counts on from it: 500 + 200 = 700.
  mp.SetPosition(500);
  mp.Play();
  clock->Advance(200);
  EXPECT_EQ(mp.Position(), 700u);
  mp.Close();
  // A null buffer takes the served file away again, so that the path does not stay served after
  // the test.
  ServeFile(path, nullptr);
}

TEST_F(HeadlessSound, MediaPlayerPlaysAnMp3ToItsEndAndNotifies) {
  TMediaPlayer mp;
  mp.FileName = Mp3("m.mp3", 40);
  mp.Open();
  EXPECT_NEAR(double(mp.Length()), double(Mp3FramesMs(40)), 30.0);
  int notified = 0;
  mp.OnNotify = [&](TMediaPlayer&) { ++notified; };
  mp.Play();
  clock->Advance(500);
  EXPECT_EQ(mp.Position(), 500u);
  // The end is noticed by polling: OnNotify is called from CheckNotify, so a caller has to go on
  // calling it. Halfway through there is nothing to report.
  mp.CheckNotify();
  EXPECT_EQ(notified, 0);
  clock->Advance(2000);
  EXPECT_FALSE(mp.Playing());
  EXPECT_EQ(mp.Position(), mp.Length());
  mp.CheckNotify();
  // The second call after the end stays silent: one finished play is reported once.
  mp.CheckNotify();
  EXPECT_EQ(notified, 1);
  // Unlike TStreamWavePlayer, which starts over after its end, this player stays at the end until
  // it is sought back to Start.
  mp.Play();
  EXPECT_FALSE(mp.Playing()) << "a play from the end has nothing left to play";
  mp.SetPosition(mp.Start());
  mp.Play();
  EXPECT_TRUE(mp.Playing());
}

// MCI's audio volume is linear in amplitude, 1000 full; it is kept from file to file.
TEST_F(HeadlessSound, MediaPlayerAudioVolumeIsLinearAndKeptFromFileToFile) {
  TMediaPlayer mp;
  EXPECT_EQ(mp.AudioVolume(), 1000) << "full before it is set";
  // Set before any file is open, and it must hold once one is.
  mp.SetAudioVolume(500);
  mp.FileName = Mp3("m.mp3", 40);
  mp.Open();
  mp.Play();
  struct Case {
    int32_t set, kept;
    double gain;
  };
  const Case cases[] = {{500, 500, 0.5}, {1000, 1000, 1.0}, {100, 100, 0.1},
                        {0, 0, 0.0},     {-20, 0, 0.0},     {1200, 1000, 1.0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.set);
    // The first case skips the call, so that it measures the 500 set before Open and not a value
    // set again while playing.
    if (c.set != 500) mp.SetAudioVolume(c.set);
    EXPECT_EQ(mp.AudioVolume(), c.kept);
    const auto voices = AudibleVoices();
    ASSERT_EQ(voices.size(), 1u);
    EXPECT_NEAR(voices[0].LeftGain, c.gain, 1e-3);
  }
  mp.SetAudioVolume(250);
  mp.FileName = Mp3("n.mp3", 40);
  mp.Open();
  mp.Play();
  const auto voices = AudibleVoices();
  ASSERT_EQ(voices.size(), 1u);
  EXPECT_NEAR(voices[0].LeftGain, 0.25, 1e-3) << "a new file plays at the volume set";
}

TEST_F(HeadlessSound, MediaPlayerSeekStopsAndPlaysWavToo) {
  TMediaPlayer mp;
  mp.FileName = Wav("w.wav", 1000);
  mp.Open();
  EXPECT_EQ(mp.Length(), 1000u);
  mp.Play();
  clock->Advance(100);
  mp.SetPosition(600);
  // A seek stops the play; it takes another Play to go on from 600.
  EXPECT_FALSE(mp.Playing());
  EXPECT_EQ(mp.Position(), 600u);
}

TEST_F(HeadlessSound, MediaPlayerThatIsNotOpenRefusesCommands) {
  TMediaPlayer mp;
  EXPECT_THROW(mp.Play(), EMediaError);
  EXPECT_THROW(mp.SetPosition(0), EMediaError);
  // Stop is allowed on a closed player, and position and length read as 0, so cleaning up needs no
  // check of IsOpen.
  EXPECT_NO_THROW(mp.Stop());
  EXPECT_EQ(mp.Position(), 0u);
  EXPECT_EQ(mp.Length(), 0u);
  mp.FileName = folder.PathOf("none.mp3");
  EXPECT_THROW(mp.Open(), EMediaError);
  EXPECT_FALSE(mp.IsOpen());
}

TEST_F(HeadlessSound, MalformedMp3FilesFailCleanly) {
  const std::vector<uint8_t> mp3 = MakeMp3(Mp3Shape{});
  std::vector<uint8_t> garbage(3000);
  // Neighbouring bytes differ by 37 modulo 256, so 0xFF is followed by 0x24. An MPEG frame starts
  // with 0xFF and a byte whose top three bits are set, so this noise holds no frame start at all,
  // and it is the same in each run.
  for (size_t i = 0; i < garbage.size(); ++i) garbage[i] = uint8_t(i * 37 + 11);
  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
  };
  // An ID3v2 header has ten bytes and the entry for it nine: the tag's size is cut off before its
  // last byte.
  const Case cases[] = {
      {"empty", {}},
      {"text", {'n', 'o', 't', ' ', 'a', 'n', ' ', 'm', 'p', '3'}},
      {"header alone", std::vector<uint8_t>(mp3.begin(), mp3.begin() + 4)},
      {"ID3 header cut", {'I', 'D', '3', 4, 0, 0, 0x7F, 0x7F, 0x7F}},
      {"noise", garbage},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string name = "bad" + std::to_string(n++) + ".mp3";
    folder.Write(name, c.bytes);
    TMediaPlayer mp;
    mp.FileName = folder.PathOf(name);
    EXPECT_THROW(mp.Open(), EMediaError);
    EXPECT_FALSE(mp.IsOpen());
  }
  // Half a stream still opens and is as long as what is there.
  folder.Write("half.mp3", std::vector<uint8_t>(mp3.begin(), mp3.begin() + mp3.size() / 2 + 100));
  TMediaPlayer mp;
  mp.FileName = folder.PathOf("half.mp3");
  // Two outcomes pass: a length of no more than 21 frames and 30 ms, or an EMediaError that leaves
  // the player closed.
  try {
    mp.Open();
    EXPECT_LE(mp.Length(), Mp3FramesMs(21) + 30);
  } catch (const EMediaError&) {
    EXPECT_FALSE(mp.IsOpen());
  }
}

// Stands outside the fixture because HeadlessSound initializes an output in SetUp, which throws
// when there is no device.
TEST(SoundWithoutDevice, EverythingRefusesToStartAndStaysCallable) {
  SelectBackend(TBackendKind::Headless);
  SetHeadlessAudioDevice(false);
  TDXSound output;
  EXPECT_THROW(output.Initialize(), ESoundError);
  EXPECT_FALSE(output.Initialized());
  // A wave player cannot even be built on an output that did not start, so callers must be ready
  // for its constructor to throw.
  EXPECT_THROW(TStreamWavePlayer p(output), ESoundError);
  TMediaPlayer mp;
  mp.FileName = "anything.mp3";
  EXPECT_THROW(mp.Open(), EMediaError);
  EXPECT_NO_THROW(mp.Stop());
  // This one reports the missing device by its result and does not throw.
  EXPECT_FALSE(SetWaveOutVolume(0x5555, 0x5555));
  EXPECT_TRUE(AudibleVoices().empty());
  // Gives the device back for the tests that run later in the process.
  SetHeadlessAudioDevice(true);
}

// The real back end, given back at the end of the test even when it stops
// early: the next test in the process must find the headless one.
class RealSoundOutput : public ::testing::Test {
 protected:
  void SetUp() override { SelectBackend(TBackendKind::Real); }
  void TearDown() override { SelectBackend(TBackendKind::Headless); }
};

// The real back end on SDL's dummy driver: no device, as on CI.
TEST_F(RealSoundOutput, DummyDriverMeansNoSound) {
  // SDL reads the variable when its audio starts, so it must be set before Initialize.
  ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
  TDXSound output;
  EXPECT_THROW(output.Initialize(), ESoundError);
  TMediaPlayer mp;
  mp.FileName = "x.wav";
  EXPECT_THROW(mp.Open(), EMediaError);
}

// Reads 16-bit sample number i, low byte first. The bytes go through uint8_t because a plain char
// may be signed and would spread its sign over the high byte: 0x00 0x80 must give -32768.
int16_t Sample(const std::string& bytes, size_t i) {
  return int16_t(uint16_t(uint8_t(bytes[i * 2])) | uint16_t(uint8_t(bytes[i * 2 + 1])) << 8);
}

// SDL's disk driver writes the real mix into a file as fast as it can.
TEST_F(RealSoundOutput, TheMixReachesTheDeviceWithVolumeAndPan) {
  ProgramFolder folder;
  const std::string out = folder.PathOf("mix.raw");
  ScopedEnv driver("SDL_AUDIODRIVER", "disk");
  ScopedEnv file("SDL_DISKAUDIOFILE", out);
  ScopedEnv delay("SDL_DISKAUDIODELAY", "0");
  WavShape shape;
  shape.LengthMs = 300;
  shape.Amplitude = 0.5;
  folder.Write("tone.wav", MakeWav(shape));
  {
    // The inner scope ends the player and the output before the file is read, so that the mix is
    // written out and closed by then.
    TDXSound output;
    output.Initialize();
    TStreamWavePlayer p(output);
    p.SetFileName(folder.PathOf("tone.wav"));
    p.SetPan(SoundPanLeft);
    p.SetVolume(-600);
    p.Play();
    // Waits at most 500 * 10 ms = 5 s; a sound that never ends fails the check below and does not
    // hang the suite.
    for (int i = 0; i < 500 && p.Playing(); ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_FALSE(p.Playing());
    EXPECT_EQ(p.Position(), 300u);
  }
  std::ifstream in(out, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // At least the whole tone: 44100 frames a second of two 16-bit channels for 300 ms is 52920
  // bytes. With less, the peaks below would prove little.
  ASSERT_GT(bytes.size(), 4u * 44100 * 300 / 1000);
  int peakLeft = 0, peakRight = 0;
  for (size_t f = 0; f < bytes.size() / 4; ++f) {
    // Frame f holds its left sample at 2f and its right one at 2f + 1. The sample is widened to
    // int first, so that -32768 has a positive counterpart. The left peak should come to about 0.5
    // * 0.501 * 32767 = 8208.
    peakLeft = std::max(peakLeft, std::abs(int(Sample(bytes, f * 2))));
    peakRight = std::max(peakRight, std::abs(int(Sample(bytes, f * 2 + 1))));
  }
  // Half scale lowered by 6 dB: about a quarter of full scale, on the left only.
  EXPECT_NEAR(peakLeft, 0.5 * 0.501 * 32767, 800);
  // Exactly zero, with no tolerance: panned fully left, not even a rounding step may reach the
  // right channel.
  EXPECT_EQ(peakRight, 0);
}

// Member order matters: `file` takes its path from `folder`, so the folder is declared before it.
// The variables are set while the fixture is built, before a test body can start an output.
class RealDiskOutput : public ::testing::Test {
 protected:
  void SetUp() override { SelectBackend(TBackendKind::Real); }
  void TearDown() override { SelectBackend(TBackendKind::Headless); }
  // Polls for about 5 s (1000 * 5 ms) and asks once more at the end, so the result is the state at
  // return.
  template <class Done>
  static bool WaitFor(Done done) {
    for (int i = 0; i < 1000 && !done(); ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    return done();
  }
  ProgramFolder folder;
  ScopedEnv driver{"SDL_AUDIODRIVER", "disk"};
  ScopedEnv file{"SDL_DISKAUDIOFILE", folder.PathOf("mix.raw")};
  ScopedEnv delay{"SDL_DISKAUDIODELAY", "0"};
};

TEST_F(RealDiskOutput, ALoopedSoundGoesRoundUntilUnlooped) {
  WavShape shape;
  shape.LengthMs = 100;
  folder.Write("short.wav", MakeWav(shape));
  TDXSound output;
  output.Initialize();
  TStreamWavePlayer p(output);
  p.SetFileName(folder.PathOf("short.wav"));
  p.SetLooped(true);
  p.Play();
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  // Twice the sound's length in real time has gone by, and a sound played once would be over.
  EXPECT_TRUE(p.Playing());
  p.SetLooped(false);
  ASSERT_TRUE(WaitFor([&] { return !p.Playing(); }));
  // It stops at the end of a pass, not at the point where looping was switched off.
  EXPECT_EQ(p.Position(), 100u);
}

TEST_F(RealDiskOutput, AMediaPlayerDecodesAnMp3ToItsEndAndNotifies) {
  Mp3Shape shape;
  shape.Frames = 20;
  folder.Write("m.mp3", MakeMp3(shape));
  TMediaPlayer mp;
  mp.FileName = folder.PathOf("m.mp3");
  mp.Open();
  int notified = 0;
  mp.OnNotify = [&](TMediaPlayer&) { ++notified; };
  mp.Play();
  ASSERT_TRUE(WaitFor([&] { return !mp.Playing(); }));
  EXPECT_EQ(mp.Position(), mp.Length());
  // The real back end is polled for the end in the same way as the headless one; without this call
  // the count would stay 0.
  mp.CheckNotify();
  EXPECT_EQ(notified, 1);
}

}  // namespace

namespace {

TEST(Mp3Tags, TitleArtistAndLengthComeBackAsCodePageText) {
  ProgramFolder folder;
  Mp3Shape shape;
  shape.Frames = 100;
  shape.Title = "\xE0\xBE\xC5\xA7 Song";  // Thai bytes as a Latin-1 tag holds them
  shape.Artist = "Band";
  shape.Album = "Record";
  folder.Write("Mp3s\\WM0001.mp3", MakeMp3(shape));
  TMp3Tags tags;
  ASSERT_TRUE(ReadMp3Tags(AppPath + "Mp3s\\WM0001.mp3", tags));
  EXPECT_TRUE(tags.Tagged);
  // The Thai bytes come back as they were written, with no conversion to UTF-8.
  EXPECT_EQ(tags.Title, shape.Title);
  EXPECT_EQ(tags.Artist, "Band");
  EXPECT_EQ(tags.Album, "Record");
  EXPECT_NEAR(double(tags.LengthMs), double(Mp3FramesMs(100)), 100.0);
}

// Tags written before the frames: Latin-1 texts come back byte for byte,
// UTF-16 texts converted to the code page.
TEST(Mp3Tags, Id3v2TagsComeBackAsCodePageText) {
  struct TCase {
    Mp3TagKind Kind;
    std::string Written, Read;
  };
  // The second row is written as UTF-8 in this source and expected as code page 874, one byte a
  // Thai letter: its four letters become E0 BE C5 A7, the same bytes that the Latin-1 row passes
  // through untouched.
  const TCase cases[] = {
      {Mp3TagKind::Id3v2Latin1, "\xE0\xBE\xC5\xA7 Song", "\xE0\xBE\xC5\xA7 Song"},
      {Mp3TagKind::Id3v2Utf16, "เพลง Song", cp874("เพลง Song")},
  };
  ProgramFolder folder;
  for (const TCase& c : cases) {
    // The same name is written again for each kind, so the second read must not answer from the
    // first file.
    folder.Write("Mp3s\\WM0002.mp3", MakeMp3({60, c.Written, "Band", c.Kind, c.Written}));
    TMp3Tags tags;
    ASSERT_TRUE(ReadMp3Tags(AppPath + "Mp3s\\WM0002.mp3", tags)) << int(c.Kind);
    EXPECT_TRUE(tags.Tagged);
    EXPECT_EQ(tags.Title, c.Read);
    EXPECT_EQ(tags.Artist, "Band");
    EXPECT_EQ(tags.Album, c.Read);
    EXPECT_NEAR(double(tags.LengthMs), double(Mp3FramesMs(60)), 100.0);
  }
}

TEST(Mp3Tags, AFileWithoutATagHasItsLengthOnly) {
  ProgramFolder folder;
  Mp3Shape shape;
  shape.Frames = 60;
  folder.Write("plain.mp3", MakeMp3(shape));
  TMp3Tags tags;
  ASSERT_TRUE(ReadMp3Tags(folder.PathOf("plain.mp3"), tags));
  // The result and Tagged say different things: a file with frames and no tag is a success that
  // has a length, with Tagged false and the texts empty.
  EXPECT_FALSE(tags.Tagged);
  EXPECT_TRUE(tags.Title.empty());
  EXPECT_TRUE(tags.Album.empty());
  EXPECT_NEAR(double(tags.LengthMs), double(Mp3FramesMs(60)), 100.0);
}

// A file many times longer than what is read of it at once, with its tag
// before the frames or after them: the frames are counted from both ends
// and the tag is found at either.
TEST(Mp3Tags, LongFilesGiveTheirTagsAndLength) {
  constexpr uint32_t Frames = 3000;
  ProgramFolder folder;
  // An ID3v1 tag is the last 128 bytes of a file, and an ID3v2 tag stands before the frames.
  for (const Mp3TagKind kind : {Mp3TagKind::Id3v1, Mp3TagKind::Id3v2Latin1}) {
    const std::vector<uint8_t> bytes = MakeMp3({Frames, "Long Song", "Band", kind});
    // Guards the premise of the test: more than 1 MiB, so that the file is long in fact.
    ASSERT_GT(bytes.size(), 1024u * 1024u);
    folder.Write("Mp3s\\WM0003.mp3", bytes);
    TMp3Tags tags;
    ASSERT_TRUE(ReadMp3Tags(AppPath + "Mp3s\\WM0003.mp3", tags)) << int(kind);
    EXPECT_EQ(tags.Title, "Long Song");
    EXPECT_EQ(tags.Artist, "Band");
    // The length is estimated from the file's size at the first frame's
    // bit rate, and these frames carry no padding byte.
    EXPECT_NEAR(double(tags.LengthMs), double(Mp3FramesMs(Frames)), Mp3FramesMs(Frames) * 0.005);
  }
}

TEST(Mp3Tags, MissingOrForeignFilesGiveNothing) {
  ProgramFolder folder;
  folder.Write("text.mp3", std::string("plain text, no frames at all"));
  folder.Write("empty.mp3", std::string());
  TMp3Tags tags;
  // A leftover from an earlier file, to show that a failed read clears the texts and does not
  // leave the old title standing.
  tags.Title = "old";
  EXPECT_FALSE(ReadMp3Tags(folder.PathOf("none.mp3"), tags));
  EXPECT_TRUE(tags.Title.empty());
  EXPECT_FALSE(ReadMp3Tags(folder.PathOf("text.mp3"), tags));
  EXPECT_FALSE(ReadMp3Tags(folder.PathOf("empty.mp3"), tags));
}

}  // namespace
