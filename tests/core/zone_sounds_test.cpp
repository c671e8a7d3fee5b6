// The map's zones sound on the headless mixer while the local player, moved by the server's
// jumps, stands in them: sound 7 plays sound\7.wav within 500 ms of entering its zone, pans with
// the player's place, and is let go once the player has left; a cell in no zone starts nothing;
// in a fight nothing is started or re-levelled while the option settings still apply each frame.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "hud/option_form.h"
#include "media/sound.h"
#include "platform/files.h"
#include "platform/sound_mixer.h"
#include "tests/hud/hud_world_fixture.h"
#include "tools/body_builder.h"
#include "tools/map_writer.h"
#include "tools/wav_writer.h"
#include "world/player/player.h"

namespace {
// The zone of sound 7: centre cell (50, 30), 5 cells around it; in map pixels (1000, 600), 100.
constexpr int32_t PondX = 1000, PondY = 600;
constexpr int32_t AmbientFrames = 500 / 30 + 1;

class ZoneSounds : public HudWorldTest {
 protected:
  void PrepareFiles() override {
    MapFile map = OpenMap(2000, 1200);
    map.zones.push_back({50, 30, 7, 5});
    const std::vector<uint8_t> ground = GroundPackage({{1, map}});
    folder_.Write("Data/Ground.MMG", std::string(ground.begin(), ground.end()));
    WavShape tone;
    tone.LengthMs = 3000;
    const std::vector<uint8_t> wav = MakeWav(tone);
    folder_.Write("sound/7.wav", std::string(wav.begin(), wav.end()));
  }
  // The server moves the local player, and the frames run until it stands there.
  void JumpTo(int32_t x, int32_t y) {
    Deliver(TBodyBuilder(41, 13).I32(OwnId).I32(x).I32(y).U8(0).Bytes(),
            [&] { return Player->X == x && Player->Y == y; });
  }
  static TStreamWavePlayer& Spot() { return *Sound->Channels[FirstSpotChannel]; }
  static bool PondPlaying() {
    return Spot().Playing() &&
           ResolvePath(Spot().FileName()) == ResolvePath(AppPath + "sound/7.wav");
  }
  // Frames until the pond sounds, at most one ambient step of them.
  void UntilPondSounds() {
    for (int32_t i = 0; i < AmbientFrames + 1 && !PondPlaying(); ++i) Frame();
    ASSERT_TRUE(PondPlaying());
  }
};

TEST_F(ZoneSounds, ThePondPlaysSoundSevenPannedByThePlayersPlace) {
  for (int32_t i = 0; i < 2 * AmbientFrames; ++i) Frame();
  EXPECT_FALSE(Spot().Playing()) << "the entry cell lies in no zone";
  ASSERT_NO_FATAL_FAILURE(JumpTo(PondX - 60, PondY));
  ASSERT_NO_FATAL_FAILURE(UntilPondSounds());
  EXPECT_EQ(Spot().FileName(), AppPath + "sound\\7.wav");
  EXPECT_TRUE(Spot().Looped());
  EXPECT_GT(Spot().Pan(), 0) << "the source lies to the right";
  const int32_t farVolume = Spot().Volume();
  ASSERT_NO_FATAL_FAILURE(JumpTo(PondX + 60, PondY));
  for (int32_t i = 0; i < AmbientFrames + 1; ++i) Frame();
  EXPECT_LT(Spot().Pan(), 0) << "now to the left";
  ASSERT_NO_FATAL_FAILURE(JumpTo(PondX, PondY));
  for (int32_t i = 0; i < AmbientFrames + 1; ++i) Frame();
  EXPECT_GT(Spot().Volume(), farVolume) << "louder at the source";
  EXPECT_EQ(Spot().Pan(), 0);
}

// Outside every zone nothing starts, but what plays is re-levelled: beyond its radius it is let
// go at the next step.
TEST_F(ZoneSounds, OutsideTheZonesNothingStartsButThePlayingSoundIsLetGo) {
  ASSERT_NO_FATAL_FAILURE(JumpTo(PondX, PondY));
  ASSERT_NO_FATAL_FAILURE(UntilPondSounds());
  ASSERT_NO_FATAL_FAILURE(JumpTo(PondX + 400, PondY));
  int32_t frames = 0;
  while (Spot().Looped() && frames <= AmbientFrames) {
    Frame();
    ++frames;
  }
  EXPECT_FALSE(Spot().Looped()) << "re-levelled within one step";
  for (int32_t i = 0; i < 4000 / 30; ++i) Frame();
  EXPECT_FALSE(Spot().Playing()) << "it ends its pass and nothing starts again";
}

TEST_F(ZoneSounds, InAFightNothingStartsOrIsReLevelledButTheOptionsApply) {
  Player->FightState = 1;
  ASSERT_NO_FATAL_FAILURE(JumpTo(PondX, PondY));
  for (int32_t i = 0; i < 2 * AmbientFrames; ++i) Frame();
  EXPECT_FALSE(Spot().Playing()) << "nothing starts in a fight";
  const int32_t before = Sound->EffectVolume;
  Hx_OptionForm->SoundSlider.Position = Hx_OptionForm->SoundSlider.Position == 0 ? 5 : 0;
  Frame();
  EXPECT_NE(Sound->EffectVolume, before) << "the options still apply every frame";

  Player->FightState = 0;
  ASSERT_NO_FATAL_FAILURE(UntilPondSounds());
  Player->FightState = 1;
  ASSERT_NO_FATAL_FAILURE(JumpTo(PondX + 400, PondY));
  for (int32_t i = 0; i < 2 * AmbientFrames; ++i) Frame();
  EXPECT_TRUE(Spot().Looped()) << "not re-levelled in a fight";
  Player->FightState = 0;
}
}  // namespace
