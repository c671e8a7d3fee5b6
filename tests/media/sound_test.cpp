/*
 * Exercises the sound module on a headless backend, with a fake clock and files written on the
 * spot, so positions, volumes and panning can be compared exactly. The tests put globals such as
 * SoundMode, the options form and the player's map number into a known state, start sound, play
 * something, advance the clock and read the channels or the media player back. Music has two
 * roads: stream channel 0, or the media player, which gets the file name ResolveMusicFile chooses.
 * The closing tests start without a usable audio device and expect the same calls to do nothing.
 */
#include "media/sound.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <optional>

#include "core/anim_pack_level.h"
#include "core/wire_transport.h"
#include "hud/option_form.h"
#include "platform/backend.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/sound_mixer.h"
#include "tests/kit/scoped_env.h"
#include "tests/kit/swallowed_check.h"
#include "tools/program_folder.h"
#include "tools/wav_writer.h"
#include "world/map/map.h"
#include "world/player/player.h"

namespace {

// The sound routines are given full paths, while the folder helper writes by relative name; this
// joins the two. IsFightMusic, for one, rejects the bare relative name.
std::string W(const char* name) {
  return AppPath + name;
}

// Builds the globals the sound code reads and takes them down after each test, so no volume
// switch, current track or placed spot carries over. Tests pick the music road and the device
// state first, then call Start.
class SoundTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SelectBackend(TBackendKind::Headless);
    SetHeadlessAudioDevice(true);
    // Held in an optional so that it is constructed here, after the headless backend is selected,
    // and not together with the other members.
    clock.emplace();
    Player = new TPlayer;
    Map = new TMap(nullptr, AppPath);
    FCtrl = new TFCtrl;
    // RefreshMusic silences or stops music while this is 0, so tests begin in the world and clear
    // it only to check that case.
    FCtrl->InWorld = 1;
    Hx_OptionForm = new THx_OptionForm;
    SoundMode = 1;
    AnimPackParts = {};
    // With this part off, music goes to the stream even in mode 1, so the media player tests
    // depend on it being set.
    AnimPackParts[1] = true;
    CurrentMusic.clear();
    SoundSpots = {};
  }
  void TearDown() override {
    // Must come first: the sound code still works with the options form, map and player deleted
    // below, and with the device and media player members, which live until TearDown has returned.
    FreeSound();
    SoundReady = 0;
    delete Hx_OptionForm;
    Hx_OptionForm = nullptr;
    delete FCtrl;
    FCtrl = nullptr;
    delete Map;
    Map = nullptr;
    delete Player;
    Player = nullptr;
    SoundMode = 1;
    AnimPackParts = {};
    SetHeadlessAudioDevice(true);
  }

  // The music road the options window's music mode chooses: 1 the media player, 2 the wave
  // stream. The options window sets the global mode from its own at every volume step.
  void Road(uint8_t mode) {
    SoundMode = mode;
    Hx_OptionForm->MusicMode = mode;
  }
  // For tests that need working sound. Those that expect the start to fail call InitSound
  // themselves, since this helper asserts success.
  void Start() {
    InitSound(DXSound1, MediaPlayer2);
    ASSERT_EQ(SoundReady, 1);
    ASSERT_NE(Sound, nullptr);
  }
  // Writes AppPath + name as a WAV of that length.
  std::string Wav(const char* name, uint32_t ms = 1000) {
    WavShape shape;
    shape.LengthMs = ms;
    folder.Write(name, MakeWav(shape));
    return W(name);
  }
  // The length is given in frames, not milliseconds. Tests pass 200 where the track must still be
  // running after 1500 ms and 40 where it must have ended within 5000 ms.
  std::string Mp3(const char* name, uint32_t frames = 80) {
    Mp3Shape shape;
    shape.Frames = frames;
    folder.Write(name, MakeMp3(shape));
    return W(name);
  }
  // Indexes straight into the channel array, so it may be used only after a successful Start.
  TStreamWavePlayer& Channel(int c) { return *Sound->Channels[size_t(c)]; }
  // Returns the busy channels in ascending order, so a test can compare the whole set at once. The
  // roles seen in the tests are 0 for streamed music, 2 to 7 for placed sounds and 8 to 15 for
  // effects.
  std::vector<int> PlayingChannels() {
    std::vector<int> out;
    for (int c = 0; c < SoundChannelCount; ++c)
      if (Channel(c).Playing()) out.push_back(c);
    return out;
  }

  // Members are destroyed in reverse order, so the folder with the sound files goes last, after
  // the players that may have them open.
  ProgramFolder folder;
  std::optional<TFakeClock> clock;
  TDXSound DXSound1;
  TMediaPlayer MediaPlayer2;
};

TEST_F(SoundTest, ChannelsAreMadeForStreaming) {
  Start();
  EXPECT_EQ(DXSound1.PrimarySamplesPerSec(), 44100u);
  EXPECT_EQ(DXSound1.PrimaryBitsPerSample(), 16);
  EXPECT_EQ(DXSound1.PrimaryChannels(), 2);
  for (const auto& channel : Sound->Channels) {
    ASSERT_NE(channel, nullptr);
    EXPECT_TRUE(channel->AutoUpdate);
    EXPECT_EQ(channel->BufferLength, 500u);
  }
  EXPECT_EQ(Sound->PausedPosition, 0u);
  EXPECT_TRUE(Sound->PausedFile.empty());
}

// Effects take the first idle channel from 8 to 15. When all eight are busy a new one is neither
// queued nor given another's place.
TEST_F(SoundTest, NinthEffectIsDroppedWhileTheFirstEightPlay) {
  Start();
  Sound->EffectVolume = -900;
  std::vector<std::string> files;
  for (int i = 0; i < 9; ++i) {
    const std::string name = "sound\\WA00" + std::to_string(10 + i) + ".wav";
    folder.Write(name, MakeWav(WavShape{}));
    files.push_back(W(name.c_str()));
  }
  for (const std::string& f : files) PlayEffect(f, 0);
  EXPECT_EQ(PlayingChannels(), (std::vector<int>{8, 9, 10, 11, 12, 13, 14, 15}));
  for (int c = 8; c <= 15; ++c) {
    EXPECT_EQ(Channel(c).FileName(), files[size_t(c - 8)]);
    EXPECT_EQ(Channel(c).Volume(), -900);
  }
  // Looks at everything audible, not just the channel list, to prove that the ninth file is not
  // sounding somewhere else.
  const auto voices = AudibleVoices();
  EXPECT_EQ(std::count_if(voices.begin(), voices.end(),
                          [&](const TAudibleVoice& v) { return v.FileName == files[8]; }),
            0);
  // One second is enough for all eight waves to end, so the search finds channel 8 idle again.
  clock->Advance(1000);
  PlayEffect(files[8]);
  EXPECT_EQ(PlayingChannels(), (std::vector<int>{8})) << "the first idle channel takes it";
  EXPECT_EQ(Channel(8).FileName(), files[8]);
}

TEST_F(SoundTest, EffectOfAMissingFileIsNothing) {
  Start();
  PlayEffect(W("sound\\none.wav"));
  EXPECT_TRUE(PlayingChannels().empty());
}

TEST_F(SoundTest, ZoneSoundIsAttenuatedWithDistanceAndPannedBySide) {
  Start();
  Sound->EffectVolume = -1000;
  const std::string zone = Wav("sound\\5.wav", 2000);
  PlaySoundAt(zone, 400, 300, 400, 300, 200);
  ASSERT_EQ(PlayingChannels(), (std::vector<int>{2}));
  EXPECT_EQ(Channel(2).Volume(), -1000) << "distance 0 plays at the effect volume";
  EXPECT_EQ(Channel(2).Pan(), 0);
  EXPECT_TRUE(Channel(2).Looped());
  EXPECT_EQ(SoundSpots[0].SourceX, 400);
  EXPECT_EQ(SoundSpots[0].SourceY, 300);
  EXPECT_EQ(SoundSpots[0].Radius, 200);

  struct Step {
    int32_t lx, ly;
    int32_t volume, pan;
  };
  // Volume falls by 3 per unit of distance and pan is 10 times source x minus listener x. At (300,
  // 300) the distance is 100, giving -1000 - 300 = -1300 and a pan of +1000; at (400, 240) it is
  // 60, giving -1180, and with equal x the pan stays 0.
  const Step steps[] = {
      {300, 300, -1300, 1000},   // 100 to the left of the source: it sounds on the right
      {500, 300, -1300, -1000},  // 100 to the right
      {400, 240, -1180, 0},      // 60 above
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(::testing::Message() << "listener " << s.lx << "," << s.ly);
    PlaySoundAt(zone, s.lx, s.ly, 400, 300, 200);
    EXPECT_EQ(Channel(2).Volume(), s.volume);
    EXPECT_EQ(Channel(2).Pan(), s.pan);
    // Placing a known spot again and updating the listener alone must lead to the same volume and
    // pan.
    UpdateSoundPositions(s.lx, s.ly);
    EXPECT_EQ(Channel(2).Volume(), s.volume);
    EXPECT_EQ(Channel(2).Pan(), s.pan);
  }
  EXPECT_EQ(PlayingChannels(), (std::vector<int>{2})) << "the same spot keeps one channel";

  // Leaving the radius: the sound finishes its pass, then stops.
  clock->Advance(500);
  // The distance is now 300 against a radius of 200. The wave lasts 2000 ms and 500 have passed,
  // so with its loop removed it sounds for exactly 1500 more.
  UpdateSoundPositions(400, 600);
  EXPECT_FALSE(Channel(2).Looped());
  EXPECT_TRUE(Channel(2).Playing());
  clock->Advance(1499);
  EXPECT_TRUE(Channel(2).Playing());
  clock->Advance(1);
  EXPECT_FALSE(Channel(2).Playing());
}

// A spot is recognised by its centre alone. The second call differs in file and radius, yet it
// only refreshes the first spot, which keeps file a and radius 300.
TEST_F(SoundTest, TwoZonesWithTheSameCentreShareOneChannel) {
  Start();
  const std::string a = Wav("sound\\1.wav"), b = Wav("sound\\2.wav");
  PlaySoundAt(a, 100, 100, 120, 100, 300);
  PlaySoundAt(b, 100, 100, 120, 100, 60);
  EXPECT_EQ(PlayingChannels(), (std::vector<int>{2}));
  EXPECT_EQ(Channel(2).FileName(), a);
  EXPECT_EQ(SoundSpots[0].Radius, 300) << "the radius is not compared and not replaced";
  // A different centre makes a new spot: the distance of 400 is inside the radius of 600, so the
  // next free channel, 3, is taken.
  PlaySoundAt(b, 100, 100, 500, 100, 600);
  EXPECT_EQ(PlayingChannels(), (std::vector<int>{2, 3}));
}

TEST_F(SoundTest, ASpotOutsideItsRadiusOrBeyondTheSixChannelsIsNotPlaced) {
  Start();
  const std::string f = Wav("sound\\3.wav");
  // Distance 100 equals the radius, and the edge itself counts as outside.
  PlaySoundAt(f, 0, 0, 100, 0, 100);
  EXPECT_TRUE(PlayingChannels().empty());
  // Sources lie at x = 0, 10, up to 60. The first six fill channels 2 to 7 and the seventh is
  // dropped; spot i belongs to channel i + 2, so spot 5 holds x = 50.
  for (int i = 0; i < 7; ++i) PlaySoundAt(f, 0, 0, i * 10, 0, 500);
  EXPECT_EQ(PlayingChannels(), (std::vector<int>{2, 3, 4, 5, 6, 7}));
  EXPECT_EQ(SoundSpots[5].SourceX, 50);
  PlaySoundAt(W("sound\\missing.wav"), 0, 0, 999, 0, 5000);
  EXPECT_EQ(PlayingChannels().size(), 6u);
}

// Switching sound off does not prevent placing: the spot still occupies its channel, held at the
// silent volume. That lets the switch bring it back later without placing it again.
TEST_F(SoundTest, SoundSwitchOffSilencesPlacedSounds) {
  Start();
  Sound->EffectVolume = -500;
  Hx_OptionForm->SoundOn = 0;
  const std::string f = Wav("sound\\4.wav");
  PlaySoundAt(f, 0, 0, 10, 0, 500);
  ASSERT_EQ(PlayingChannels(), (std::vector<int>{2}));
  EXPECT_EQ(Channel(2).Volume(), SoundVolumeSilent);
  PlaySoundAt(f, 5, 0, 10, 0, 500);
  EXPECT_EQ(Channel(2).Volume(), SoundVolumeSilent);
  UpdateSoundPositions(5, 0);
  EXPECT_EQ(Channel(2).Volume(), SoundVolumeSilent);
  Hx_OptionForm->SoundOn = 1;
  UpdateSoundPositions(5, 0);
  // Distance 5 costs 15, so -500 becomes -515.
  EXPECT_EQ(Channel(2).Volume(), -515);
}

// The distance of 2000000000 lies inside the largest 32-bit radius, so the spot is placed, but 3
// times that for volume or 10 times for pan no longer fits in 32 bits. The results must end at the
// limits, not wrap round.
TEST_F(SoundTest, HugeCoordinatesStayInRange) {
  Start();
  const std::string f = Wav("sound\\6.wav");
  PlaySoundAt(f, -1000000000, 0, 1000000000, 0, 2147483647);
  ASSERT_EQ(PlayingChannels(), (std::vector<int>{2}));
  EXPECT_EQ(Channel(2).Pan(), SoundPanRight);
  EXPECT_EQ(Channel(2).Volume(), SoundVolumeSilent);
}

// Placed sounds lose their loop but are not cut off, so they fall silent when their one-second
// pass ends. The effect was never looped and ends with them.
TEST_F(SoundTest, AFightUnloopsEveryPlacedSound) {
  Start();
  const std::string f = Wav("sound\\7.wav");
  PlaySoundAt(f, 0, 0, 0, 0, 100);
  PlaySoundAt(f, 0, 0, 30, 0, 100);
  PlayEffect(f);
  StopPositionalSounds();
  EXPECT_FALSE(Channel(2).Looped());
  EXPECT_FALSE(Channel(3).Looped());
  clock->Advance(1000);
  EXPECT_TRUE(PlayingChannels().empty());
}

// One music lookup: the sound mode, the player's map and the first name in the map's piece list,
// where null leaves the list empty. Asked and played are relative to AppPath, and are equal where
// no correction applies.
struct CorrectionCase {
  uint8_t mode;
  uint16_t mapNo;
  const char* firstPiece;
  const char* asked;
  const char* played;
};

// Many rows stand in pairs on either side of a range edge, such as 59832 and 59833 or 54526 and
// 54527, so moving a bound by one breaks a row. Mode 1 mostly turns waves into MP3s and mode 2
// turns MP3s back: on map 12000 WC0005.wav becomes WM0007.mp3, and in mode 2 WM0007.mp3 becomes
// WC0005.wav. Some wave-to-wave changes hold in both modes, as WC0002 to WC0015 shows for maps
// 59000 and 59811.
const CorrectionCase CorrectionTable[] = {
    CorrectionCase{1, 60001, nullptr, "Sound\\WC0002.wav", "Sound\\WC0002.wav"},
    CorrectionCase{1, 60002, nullptr, "Sound\\WC0002.wav", "Mp3s\\WM0016.mp3"},
    CorrectionCase{1, 60002, nullptr, "Sound\\anything.wav", "Mp3s\\WM0016.mp3"},
    CorrectionCase{1, 60505, nullptr, "Sound\\WC0006.wav", "Mp3s\\WM0002.mp3"},
    CorrectionCase{1, 60810, nullptr, "Sound\\WC0001.wav", "Sound\\WC0001.wav"},
    CorrectionCase{1, 60811, nullptr, "Sound\\WC0001.wav", "Mp3s\\WM0016.mp3"},
    CorrectionCase{1, 27000, nullptr, "Sound\\WC0002.wav", "Mp3s\\WM0013.mp3"},
    CorrectionCase{1, 61999, nullptr, "Sound\\WC0005.wav", "Mp3s\\WM0013.mp3"},
    CorrectionCase{1, 27000, nullptr, "Sound\\WC0007.wav", "Sound\\WC0007.wav"},
    CorrectionCase{1, 60002, nullptr, "Sound\\WC0010.wav", "Sound\\WC0010.wav"},
    CorrectionCase{1, 59000, nullptr, "Sound\\WC0002.wav", "Sound\\WC0015.wav"},
    CorrectionCase{1, 59832, nullptr, "Sound\\WC0002.wav", "Sound\\WC0015.wav"},
    CorrectionCase{1, 59833, nullptr, "Sound\\WC0002.wav", "Sound\\WC0002.wav"},
    CorrectionCase{1, 59131, nullptr, "Sound\\WC0004.wav", "Sound\\WC0016.wav"},
    CorrectionCase{1, 59132, nullptr, "Sound\\WC0004.wav", "Sound\\WC0004.wav"},
    CorrectionCase{1, 100, "10851", "Sound\\WC0003.wav", "Sound\\WC0003.wav"},
    CorrectionCase{1, 100, "10801", "Sound\\WC0003.wav", "Sound\\WC0003.wav"},
    CorrectionCase{1, 100, "10852", "Sound\\WC0003.wav", "Mp3s\\WM0001.mp3"},
    CorrectionCase{1, 100, nullptr, "Sound\\WC0003.wav", "Mp3s\\WM0001.mp3"},
    CorrectionCase{1, 100, "108x51", "Sound\\WC0003.wav", "Mp3s\\WM0001.mp3"},
    CorrectionCase{1, 12923, nullptr, "Sound\\WC0005.wav", "Mp3s\\WM0011.mp3"},
    CorrectionCase{1, 13441, nullptr, "Sound\\WC0005.wav", "Mp3s\\WM0011.mp3"},
    CorrectionCase{1, 12931, nullptr, "Sound\\WC0005.wav", "Mp3s\\WM0010.mp3"},
    CorrectionCase{1, 13484, nullptr, "Sound\\WC0005.wav", "Mp3s\\WM0010.mp3"},
    CorrectionCase{1, 13449, nullptr, "Sound\\WC0005.wav", "Mp3s\\WM0009.mp3"},
    CorrectionCase{1, 13474, nullptr, "Sound\\WC0005.wav", "Mp3s\\WM0009.mp3"},
    CorrectionCase{1, 12935, nullptr, "Sound\\WC0005.wav", "Sound\\WC0014.wav"},
    CorrectionCase{1, 59821, nullptr, "Sound\\WC0005.wav", "Sound\\WC0015.wav"},
    CorrectionCase{1, 59454, nullptr, "Sound\\WC0005.wav", "Sound\\WC0005.wav"},
    CorrectionCase{1, 12000, nullptr, "Sound\\WC0005.wav", "Mp3s\\WM0007.mp3"},
    CorrectionCase{1, 54526, nullptr, "Sound\\WC0006.wav", "Sound\\WC0006.wav"},
    CorrectionCase{1, 54527, nullptr, "Sound\\WC0006.wav", "Mp3s\\WM0002.mp3"},
    CorrectionCase{1, 49226, nullptr, "Sound\\WC0012.wav", "Mp3s\\WM0015.mp3"},
    CorrectionCase{1, 49225, nullptr, "Sound\\WC0012.wav", "Sound\\WC0012.wav"},
    CorrectionCase{1, 49554, nullptr, "Sound\\WC0015.wav", "Mp3s\\WM0016.mp3"},
    CorrectionCase{1, 49555, nullptr, "Sound\\WC0015.wav", "Sound\\WC0015.wav"},
    CorrectionCase{1, 1, nullptr, "Sound\\WC0014.wav", "Mp3s\\WM0014.mp3"},
    CorrectionCase{1, 1, nullptr, "Sound\\WC0013.wav", "Sound\\WC0013.wav"},
    CorrectionCase{2, 60002, nullptr, "Sound\\WC0002.wav", "Sound\\WC0002.wav"},
    CorrectionCase{2, 59811, nullptr, "Sound\\WC0002.wav", "Sound\\WC0015.wav"},
    CorrectionCase{2, 1, nullptr, "Mp3s\\WM0001.mp3", "Sound\\WC0003.wav"},
    CorrectionCase{2, 1, nullptr, "Mp3s\\WM0006.mp3", "Sound\\WC0003.wav"},
    CorrectionCase{2, 54511, nullptr, "Mp3s\\WM0002.mp3", "Mp3s\\WM0002.mp3"},
    CorrectionCase{2, 1, nullptr, "Mp3s\\WM0002.mp3", "Sound\\WC0006.wav"},
    CorrectionCase{2, 1, nullptr, "Mp3s\\WM0007.mp3", "Sound\\WC0005.wav"},
    CorrectionCase{2, 1, nullptr, "Mp3s\\WM0011.mp3", "Sound\\WC0005.wav"},
    CorrectionCase{2, 1, nullptr, "Mp3s\\WM0014.mp3", "Sound\\WC0014.wav"},
    CorrectionCase{2, 1, nullptr, "Mp3s\\WM0015.mp3", "Sound\\WC0012.wav"},
    CorrectionCase{2, 1, nullptr, "Mp3s\\WM0016.mp3", "Mp3s\\WM0016.mp3"},
    CorrectionCase{2, 1, nullptr, "Sound\\WC0014.wav", "Sound\\WC0014.wav"}};

// Neither Start nor any file is needed: the correction works on names and globals alone and does
// not check that the result exists.
TEST_F(SoundTest, MusicCorrectionMapsTheAskedFileToThePlayedOne) {
  for (const CorrectionCase& c : CorrectionTable) {
    SCOPED_TRACE(::testing::Message() << "mode " << int(c.mode) << " map " << c.mapNo << " piece "
                                      << (c.firstPiece ? c.firstPiece : "none") << " " << c.asked);
    SoundMode = c.mode;
    Player->MapNo = c.mapNo;
    // The map is shared by all rows, so a name left from an earlier row would stay first and
    // decide the next lookup.
    Map->PieceNames.Clear();
    if (c.firstPiece) Map->PieceNames.Add(c.firstPiece);
    EXPECT_EQ(ResolveMusicFile(W(c.asked)), W(c.played));
  }
}

TEST_F(SoundTest, FightTracksAreTheThreeFightFiles) {
  EXPECT_TRUE(IsFightMusic(W("Sound\\WC0007.wav")));
  EXPECT_TRUE(IsFightMusic(W("Sound\\WC0008.wav")));
  EXPECT_TRUE(IsFightMusic(W("Sound\\WC0010.wav")));
  EXPECT_FALSE(IsFightMusic(W("Sound\\WC0009.wav")));
  EXPECT_FALSE(IsFightMusic("Sound\\WC0007.wav"));
}

TEST_F(SoundTest, MusicRoadFollowsSoundModeAndTheAnimationPack) {
  SoundMode = 1;
  EXPECT_FALSE(MusicOnStream());
  SoundMode = 2;
  EXPECT_TRUE(MusicOnStream());
  SoundMode = 1;
  // Mode 1 alone does not select the media player; without this pack part the music falls back to
  // the stream.
  AnimPackParts[1] = false;
  EXPECT_TRUE(MusicOnStream());
}

TEST_F(SoundTest, StreamRoadResumesTheRestingTrackWhereItWasLeft) {
  Road(2);
  Start();
  Sound->MusicVolume = -1200;
  const std::string resting = Wav("Sound\\WC0002.wav", 5000);
  const std::string other = Wav("Sound\\WC0005.wav", 5000);
  PlayMapMusic(resting);
  EXPECT_EQ(CurrentMusic, resting);
  EXPECT_TRUE(Channel(0).Playing());
  EXPECT_TRUE(Channel(0).Looped());
  EXPECT_EQ(Channel(0).Volume(), -1200);
  // The switch at 700 ms stores the position of the track being left. Coming back after another
  // 1500 ms must give 700, neither 0 nor 2200.
  clock->Advance(700);
  PlayMapMusic(other);
  EXPECT_EQ(Channel(0).FileName(), other);
  EXPECT_EQ(Channel(0).Position(), 0u);
  clock->Advance(1500);
  PlayMapMusic(resting);
  EXPECT_EQ(Channel(0).FileName(), resting);
  EXPECT_EQ(Channel(0).Position(), 700u);
  EXPECT_TRUE(Channel(0).Playing());
}

TEST_F(SoundTest, StreamRoadKeepsThePreviousMusicWhenTheFileIsMissingOrNoWave) {
  Road(2);
  Start();
  const std::string resting = Wav("Sound\\WC0002.wav", 5000);
  PlayMapMusic(resting);
  PlayMapMusic(W("Sound\\WC0099.wav"));
  // The request is remembered even though its file is missing, so CurrentMusic can differ from
  // what channel 0 is playing.
  EXPECT_EQ(CurrentMusic, W("Sound\\WC0099.wav"));
  EXPECT_EQ(Channel(0).FileName(), resting);
  // Mode 2 leaves this MP3 name uncorrected, so a file that is no wave really reaches the stream
  // channel. The resulting error must stay inside PlayMapMusic and leave the old track running.
  Mp3("Mp3s\\WM0016.mp3");
  ExpectSwallowed noWave("not a WAV file", 1);
  PlayMapMusic(W("Mp3s\\WM0016.mp3"));
  EXPECT_EQ(Channel(0).FileName(), resting) << "the stream channel plays only waves";
  EXPECT_TRUE(Channel(0).Playing());
}

TEST_F(SoundTest, StreamRoadWithTheMusicSwitchOffLoadsButDoesNotPlay) {
  Road(2);
  Start();
  Hx_OptionForm->MusicOn = 0;
  PlayMapMusic(Wav("Sound\\WC0004.wav"));
  // The loaded name shows that the file was found, so the silence comes from the switch.
  EXPECT_EQ(Channel(0).FileName(), W("Sound\\WC0004.wav"));
  EXPECT_FALSE(Channel(0).Playing());
}

TEST_F(SoundTest, StreamRoadMusicIsSilencedOfflineAndFollowsTheMusicVolume) {
  Road(2);
  Start();
  PlayMapMusic(Wav("Sound\\WC0002.wav"));
  Sound->MusicVolume = -2400;
  RefreshMusic();
  EXPECT_EQ(Channel(0).Volume(), -2400);
  // Out of the world the stream is only turned down and keeps running, whereas the media player
  // road stops its music.
  FCtrl->InWorld = 0;
  RefreshMusic();
  EXPECT_EQ(Channel(0).Volume(), SoundVolumeSilent);
  EXPECT_TRUE(Channel(0).Playing());
}

TEST_F(SoundTest, StreamRoadPauseAndResumeKeepThePosition) {
  Road(2);
  Start();
  CurrentMusic = Wav("Sound\\WC0004.wav", 5000);
  PlayMapMusic(CurrentMusic);
  clock->Advance(1200);
  PauseGameSound();
  EXPECT_FALSE(Channel(0).Playing());
  EXPECT_EQ(Sound->PausedPosition, 1200u);
  EXPECT_EQ(Sound->PausedFile, CurrentMusic);
  // Time spent paused must not count: the track resumes at 1200, not 4200.
  clock->Advance(3000);
  ResumeGameSound();
  EXPECT_TRUE(Channel(0).Playing());
  EXPECT_EQ(Channel(0).Position(), 1200u);
}

TEST_F(SoundTest, StopAllSoundStopsTheMusicOnlyAndLoopFollowsTheRoad) {
  Road(2);
  Start();
  PlayMapMusic(Wav("Sound\\WC0002.wav"));
  PlayEffect(Wav("sound\\WA0014.wav"));
  PlaySoundAt(Wav("sound\\9.wav"), 0, 0, 0, 0, 100);
  SetMusicLoop(false);
  EXPECT_FALSE(Channel(0).Looped());
  StopAllSound();
  // Only music channel 0 has stopped; the placed sound on 2 and the effect on 8 play on.
  EXPECT_EQ(PlayingChannels(), (std::vector<int>{2, 8}));
}

TEST_F(SoundTest, PlayerRoadPlaysTheCorrectedFileOnTheMediaPlayer) {
  // On this map the correction turns WC0005.wav into WM0007.mp3, the only file written here.
  // CurrentMusic keeps the asked name while the media player holds the corrected one.
  Player->MapNo = 12000;
  Start();
  Mp3("Mp3s\\WM0007.mp3");
  PlayMapMusic(W("Sound\\WC0005.wav"));
  EXPECT_EQ(CurrentMusic, W("Sound\\WC0005.wav"));
  EXPECT_EQ(MediaPlayer2.FileName, W("Mp3s\\WM0007.mp3"));
  EXPECT_TRUE(MediaPlayer2.IsOpen());
  EXPECT_TRUE(MediaPlayer2.Playing());
  EXPECT_TRUE(PlayingChannels().empty());
  const auto voices = AudibleVoices();
  ASSERT_EQ(voices.size(), 1u);
  EXPECT_TRUE(voices[0].MediaPlayer);
}

TEST_F(SoundTest, PlayerRoadResumesTheSameFileAndSkipsMissingOnes) {
  Start();
  Mp3("Mp3s\\WM0001.mp3", 200);
  PlayMapMusic(W("Sound\\WC0003.wav"));
  ASSERT_TRUE(MediaPlayer2.Playing());
  clock->Advance(1500);
  // Asking again for the track already playing stores its position and continues from 1500 ms
  // instead of starting over.
  PlayMapMusic(W("Sound\\WC0003.wav"));
  EXPECT_EQ(Sound->ResumeFile, W("Mp3s\\WM0001.mp3"));
  EXPECT_EQ(Sound->ResumePosition, 1500u);
  EXPECT_EQ(MediaPlayer2.Position(), 1500u);
  EXPECT_TRUE(MediaPlayer2.Playing());
  PlayMapMusic(W("Sound\\WC0005.wav"));
  EXPECT_EQ(MediaPlayer2.FileName, W("Mp3s\\WM0001.mp3")) << "WM0007.mp3 does not exist";
}

TEST_F(SoundTest, PlayerRoadLoopsTheMediaMusicAtItsEndAndStopsItOffline) {
  Start();
  Mp3("Mp3s\\WM0001.mp3", 40);
  PlayMapMusic(W("Sound\\WC0003.wav"));
  clock->Advance(5000);
  EXPECT_FALSE(MediaPlayer2.Playing());
  // The media player does not repeat by itself; the restart from 0 comes from RefreshMusic, so
  // looping depends on that being called after the track has ended.
  RefreshMusic();
  EXPECT_TRUE(MediaPlayer2.Playing());
  EXPECT_EQ(MediaPlayer2.Position(), 0u);
  FCtrl->InWorld = 0;
  RefreshMusic();
  EXPECT_FALSE(MediaPlayer2.Playing());
}

TEST_F(SoundTest, PlayerRoadPauseAndResume) {
  Start();
  CurrentMusic = W("Sound\\WC0003.wav");
  Mp3("Mp3s\\WM0001.mp3", 200);
  PlayMapMusic(CurrentMusic);
  clock->Advance(900);
  PauseGameSound();
  EXPECT_FALSE(MediaPlayer2.Playing());
  // Both roads use the same paused position, here filled from the media player instead of channel
  // 0.
  EXPECT_EQ(Sound->PausedPosition, 900u);
  ResumeGameSound();
  EXPECT_TRUE(MediaPlayer2.Playing());
  EXPECT_EQ(MediaPlayer2.Position(), 900u);
}

TEST_F(SoundTest, ReactivationDipsTheStreamMusicAndRestoresIt) {
  Road(2);
  Start();
  PlayMapMusic(Wav("Sound\\WC0002.wav"));
  // Set on the channel directly and not through MusicVolume, so the check shows that the channel
  // gets back the volume it had before the call.
  Channel(0).SetVolume(-1000);
  ReactivateMusic();
  EXPECT_EQ(Channel(0).Volume(), -1000);
  Road(1);
  Hx_OptionForm->MusicOn = 0;
  Mp3("Mp3s\\WM0001.mp3");
  PlayMapMusic(W("Sound\\WC0003.wav"));
  // Disabled by hand with the music switch back on, so ReactivateMusic has to both enable the
  // player and start it.
  MediaPlayer2.Enabled = false;
  Hx_OptionForm->MusicOn = 1;
  ReactivateMusic();
  EXPECT_TRUE(MediaPlayer2.Enabled);
  EXPECT_TRUE(MediaPlayer2.Playing());
}

// Every routine must be callable when sound could not start.
void CallEveryRoutine(const std::string& f) {
  PlayEffect(f);
  PlayMapMusic(f);
  SetMusicLoop(true);
  StopAllSound();
  RefreshMusic();
  LoopMediaMusic();
  PlaySoundAt(f, 0, 0, 0, 0, 100);
  UpdateSoundPositions(0, 0);
  StopPositionalSounds();
  // TearDown calls FreeSound once more, so it must also cope with being repeated and with Sound
  // being null.
  FreeSound();
}

TEST_F(SoundTest, WithoutAnAudioDeviceSoundIsNotReadyAndEverythingIsSilent) {
  SetHeadlessAudioDevice(false);
  // The failure has to be caught inside InitSound and show only as SoundReady 0 and a null Sound;
  // no exception may reach the caller.
  ExpectSwallowed noDevice("no audio device", 1);
  InitSound(DXSound1, MediaPlayer2);
  EXPECT_EQ(SoundReady, 0);
  EXPECT_EQ(Sound, nullptr);
  // The file does exist, so the silence cannot be put down to a missing wave.
  const std::string f = Wav("Sound\\WC0002.wav");
  CallEveryRoutine(f);
  EXPECT_TRUE(AudibleVoices().empty());
  EXPECT_EQ(CurrentMusic, "") << "not even the current music is remembered";
}

TEST_F(SoundTest, OnTheDummyDriverTheClientGoesOnSilent) {
  {
    // SDL's dummy driver opens without any hardware, yet InitSound must treat it as having no
    // device. The headless backend is selected again before the block ends, so the rest of the
    // test and TearDown run on it.
    ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
    ExpectSwallowed noDevice("no audio device", 1);
    SelectBackend(TBackendKind::Real);
    InitSound(DXSound1, MediaPlayer2);
    SelectBackend(TBackendKind::Headless);
  }
  EXPECT_EQ(SoundReady, 0);
  EXPECT_EQ(Sound, nullptr);
  CallEveryRoutine(Wav("sound\\WA0018.wav"));
}

}  // namespace
