// The map music: the rules from map number, scene mode, sound mode, first
// ground piece and siege city to a track, the track's files, and the chosen
// file played through the sound layer's two music roads.
#include "world/map/map_music.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/anim_pack_level.h"
#include "core/wire_transport.h"
#include "hud/option_form.h"
#include "media/sound.h"
#include "platform/backend.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/sound_mixer.h"
#include "tools/program_folder.h"
#include "tools/wav_writer.h"
#include "world/map/map.h"
#include "world/player/player.h"

namespace map_music_test {

struct TrackCase {
  uint8_t soundMode;
  uint16_t mapNo;
  uint8_t sceneMode;
  int32_t firstPiece;
  bool siegeOpen;
  int32_t track;
};
void PrintTo(const TrackCase& c, std::ostream* os) {
  *os << "mode " << int(c.soundMode) << " map " << c.mapNo << " scene " << int(c.sceneMode)
      << " piece " << c.firstPiece << (c.siegeOpen ? " siege" : "");
}

class MapMusicTracks : public ::testing::TestWithParam<TrackCase> {};

TEST_P(MapMusicTracks, FollowTheFirstRuleThatHolds) {
  const TrackCase& c = GetParam();
  TMapMusicFacts facts;
  facts.SoundMode = c.soundMode;
  facts.MapNo = c.mapNo;
  facts.SceneMode = c.sceneMode;
  facts.FirstPiece = c.firstPiece;
  facts.SiegeCityOpen = c.siegeOpen;
  EXPECT_EQ(ChooseMapTrack(facts), c.track);
}

INSTANTIATE_TEST_SUITE_P(
    Rules, MapMusicTracks,
    ::testing::Values(
        // The MP3 set's own maps, whatever the scene mode.
        TrackCase{1, 27500, 0, 0, false, 19}, TrackCase{1, 27500, 3, 0, false, 19},
        TrackCase{1, 61999, 1, 0, false, 19}, TrackCase{1, 60000, 1, 0, false, 20},
        TrackCase{1, 60999, 0, 0, false, 20},
        // ... except the listed ones, which follow their scene mode.
        TrackCase{1, 60001, 0, 0, false, 15}, TrackCase{1, 60512, 2, 0, false, 16},
        TrackCase{1, 60810, 4, 0, false, 18}, TrackCase{1, 60811, 4, 0, false, 20},
        // Other sound modes follow the scene mode.
        TrackCase{2, 27500, 0, 0, false, 15}, TrackCase{0, 60000, 4, 0, false, 18},
        TrackCase{2, 54511, 2, 0, false, 13}, TrackCase{2, 54535, 2, 0, false, 14},
        TrackCase{2, 54536, 2, 0, false, 16}, TrackCase{2, 54812, 3, 0, false, 4},
        TrackCase{2, 59842, 3, 0, false, 8}, TrackCase{2, 59843, 3, 0, false, 17},
        TrackCase{2, 100, 5, 0, false, 0},
        // Scene mode 1: the map table first ...
        TrackCase{1, 49721, 1, 50065, false, 2}, TrackCase{1, 10992, 1, 0, false, 4},
        TrackCase{1, 13443, 1, 0, false, 5}, TrackCase{1, 13484, 1, 0, false, 6},
        TrackCase{1, 49737, 1, 0, false, 7}, TrackCase{1, 59472, 1, 0, false, 8},
        TrackCase{1, 59301, 1, 0, false, 9}, TrackCase{1, 12939, 1, 0, false, 10},
        TrackCase{1, 59454, 1, 0, false, 11}, TrackCase{1, 21760, 1, 0, false, 12},
        TrackCase{1, 49444, 1, 0, false, 21}, TrackCase{1, 49449, 1, 0, false, 22},
        TrackCase{1, 49554, 1, 0, false, 23},
        // ... then the first piece, then the siege city.
        TrackCase{1, 1, 1, 10851, false, MapTrackOwnWave},
        TrackCase{2, 1, 1, 10801, true, MapTrackOwnWave}, TrackCase{1, 1, 1, 50166, false, 1},
        TrackCase{1, 1, 1, 10901, true, 1}, TrackCase{1, 1, 1, 50065, true, 2},
        TrackCase{1, 1, 1, 50068, true, 2}, TrackCase{1, 1, 1, 50068, false, 3},
        TrackCase{2, 1, 1, 0, false, 3}));

TEST(MapMusicFiles, EachTrackHasItsFileInEachSoundMode) {
  struct Case {
    uint8_t mode;
    int32_t track;
    const char* file;
  };
  for (const Case& c :
       {Case{1, 1, "Sound\\WC0004.wav"}, Case{1, 3, "Mp3s\\WM0001.mp3"},
        Case{2, 3, "Sound\\WC0003.wav"}, Case{1, 11, "Sound\\20.wav"},
        Case{0, 15, "Sound\\WC0002.wav"}, Case{1, 19, "Mp3s\\WM0013.mp3"}, Case{2, 19, ""},
        Case{2, 20, ""}, Case{1, 23, "Mp3s\\WM0016.mp3"}, Case{3, 23, "Sound\\WC0015.wav"},
        Case{1, 0, ""}, Case{1, 24, ""}, Case{1, -1, ""}})
    EXPECT_EQ(MapTrackFile(c.mode, c.track), c.file) << int(c.mode) << " " << c.track;
}

// The sound layer on the headless mixer, in a game folder of its own.
class MapMusicPlayed : public ::testing::Test {
 protected:
  void SetUp() override {
    SelectBackend(TBackendKind::Headless);
    SetHeadlessAudioDevice(true);
    clock_.emplace();
    Player = new TPlayer;
    Map = new TMap(nullptr, AppPath);
    FCtrl = new TFCtrl;
    FCtrl->InWorld = 1;
    Hx_OptionForm = new THx_OptionForm;
    AnimPackParts = {};
    AnimPackParts[1] = true;
    InitSound(DXSound1_, MediaPlayer2_);
    ASSERT_EQ(SoundReady, 1);
  }
  void TearDown() override {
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
    CurrentMusic.clear();
  }
  void Write(const char* name) {
    WavShape shape;
    shape.LengthMs = 2000;
    folder_.Write(name, MakeWav(shape));
  }
  // Mode: the options window's music mode, which it copies into the global one.
  void Arrive(uint8_t mode, uint16_t mapNo, uint8_t sceneMode, const char* firstPiece) {
    SoundMode = mode;
    Hx_OptionForm->MusicMode = mode;
    Player->MapNo = mapNo;
    Player->SceneMode = sceneMode;
    Map->PieceNames.Clear();
    if (firstPiece) Map->PieceNames.Add(firstPiece);
    ChooseMapMusic();
  }

  ProgramFolder folder_;
  std::optional<TFakeClock> clock_;
  TDXSound DXSound1_;
  TMediaPlayer MediaPlayer2_;
};

TEST_F(MapMusicPlayed, TheMp3SetPlaysOnTheMediaPlayer) {
  Mp3Shape shape;
  folder_.Write("Mp3s\\WM0013.mp3", MakeMp3(shape));
  Arrive(1, 27500, 1, "101");
  EXPECT_EQ(CurrentMusic, AppPath + "Mp3s\\WM0013.mp3");
  EXPECT_EQ(MediaPlayer2_.FileName, AppPath + "Mp3s\\WM0013.mp3");
  EXPECT_TRUE(MediaPlayer2_.Playing());
}

TEST_F(MapMusicPlayed, OtherSoundModesStreamTheWave) {
  Write("Sound\\WC0002.wav");
  Write("Sound\\WC0003.wav");
  Arrive(2, 3000, 0, "101");
  TStreamWavePlayer& music = *Sound->Channels[MusicChannel];
  EXPECT_EQ(music.FileName(), AppPath + "Sound\\WC0002.wav") << "scene mode 0: track 15";
  EXPECT_TRUE(music.Playing());
  Arrive(2, 1, 1, "10851");
  EXPECT_EQ(CurrentMusic, AppPath + "Sound\\WC0003.wav") << "the plain wave, no track";
  EXPECT_EQ(music.FileName(), AppPath + "Sound\\WC0003.wav");
}

TEST_F(MapMusicPlayed, ATrackWithoutAFileLeavesTheMusicAsItWas) {
  Write("Sound\\WC0002.wav");
  Arrive(2, 3000, 0, nullptr);
  Arrive(2, 27500, 9, nullptr);
  EXPECT_EQ(CurrentMusic, AppPath + "Sound\\WC0002.wav") << "scene mode 9 chooses nothing";
  EXPECT_EQ(Sound->Channels[MusicChannel]->FileName(), AppPath + "Sound\\WC0002.wav");
}

}  // namespace map_music_test
