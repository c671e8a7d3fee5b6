// Carts through the dispatcher: the look message 23/69 gives a player its cart, whose figure
// follows the kind, the variant and the look item; the cart trails its owner; the local
// player's new cart plays its light and jingle; message 15/12 walks the cart and its driver
// in from the inn and away again.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>

#include "media/light.h"
#include "media/sound.h"
#include "platform/backend.h"
#include "platform/sound_mixer.h"
#include "tests/world/characters/retinue_fixture.h"
#include "tools/wav_writer.h"
#include "world/characters/cart_npc.h"

namespace retinue_test {
namespace {
// 23/69 for a player: its look groups unchanged, the cart's kind and variant.
std::string CartLook(int32_t id, uint8_t kind, uint8_t variant) {
  // The calls follow the order of the fields in the body: the id, thirteen bytes in all with it
  // before the kind, then the variant last. The zeros between are the look groups.
  return TBodyBuilder(23, 69).I32(id).U8(0).I32(0).I32(0).U8(kind).U8(variant);
}

// A cart with figure 0 and no cart at all are different outcomes, so the table keeps them in
// separate fields.
struct FigureCase {
  const char* name;
  uint8_t kind;
  uint8_t variant;
  bool cart;
  uint16_t figure;
};
// GoogleTest finds this overload by the argument's type and prints the case name in place of the
// raw bytes of the struct.
void PrintTo(const FigureCase& c, std::ostream* os) {
  *os << c.name;
}

class CartFigures : public RetinueTest, public ::testing::WithParamInterface<FigureCase> {};

TEST_P(CartFigures, TheKindAndVariantChooseTheFigureAndTheLookItemOverridesIt) {
  const FigureCase& c = GetParam();
  Receive(CartLook(OwnId, c.kind, c.variant));
  // The kind is stored even when it gives no cart, as kind 3 shows.
  EXPECT_EQ(Player->CartKind, c.kind);
  ASSERT_EQ(Player->Cart != nullptr, c.cart);
  if (!c.cart) return;
  TCartNpc& cart = *Player->Cart;
  EXPECT_EQ(cart.Kind, 17);
  EXPECT_EQ(cart.PickId, 1115) << "the id right after the object characters'";
  EXPECT_EQ(cart.CartFigure, c.figure);
  // Kind 2 with variant 5 still creates a cart object, but with figure 0 it does not count as
  // present.
  EXPECT_EQ(cart.Present, c.figure != 0);
  EXPECT_EQ(cart.X, Player->X);
  EXPECT_EQ(cart.TargetY, Player->Y);

  // The look item shows on the next frame the cart is drawn, and goes again.
  Player->RidingMount = 1;
  Player->Equipment[6].ItemId = CartLookItem;
  // WantedFigure answers from the equipment at once, while the record and look numbers change only
  // when DrawCart runs. Both are checked so that the two steps stay apart.
  EXPECT_EQ(cart.WantedFigure(), CartLookFigure);
  cart.DrawCart();
  EXPECT_EQ(cart.NpcRecordNo, FNpc->IndexOfId(CartLookFigure));
  EXPECT_EQ(cart.LookNo, 17);
  Player->Equipment[6].ItemId = 0;
  cart.DrawCart();
  // Figure 0 has no record to go back to, so that case is left out of the comparison.
  if (c.figure != 0) {
    EXPECT_EQ(cart.NpcRecordNo, FNpc->IndexOfId(c.figure));
  }
}

// The names become part of the test names, so they have to be unique and hold only letters, digits
// and underscores. Kind 1 gives 30006 for variants 0 and 3 alike, whereas kind 2 picks a figure by
// variant in no rising order.
INSTANTIATE_TEST_SUITE_P(KindsAndVariants, CartFigures,
                         ::testing::Values(FigureCase{"kind1", 1, 0, true, 30006},
                                           FigureCase{"kind1_any_variant", 1, 3, true, 30006},
                                           FigureCase{"kind2_variant1", 2, 1, true, 30014},
                                           FigureCase{"kind2_variant2", 2, 2, true, 30016},
                                           FigureCase{"kind2_variant3", 2, 3, true, 30013},
                                           FigureCase{"kind2_variant4", 2, 4, true, 30015},
                                           FigureCase{"kind2_variant5_shows_figure_0", 2, 5, true,
                                                      0},
                                           FigureCase{"kind3_no_cart", 3, 1, false, 0},
                                           FigureCase{"none", 0, 0, false, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RetinueTest, AnotherPlayersCartTrailsItOneStepBehindAndStandsOnItAfterAJump) {
  // The owner starts at x 200 and walks level to 600, so the cart's y must stay 300 and its x
  // alone tells how far it has come.
  TPlayers* owner = Other(3, 6100, 200, 300);
  owner->SetCart(1, 0);
  ASSERT_NE(owner->Cart, nullptr);
  EXPECT_EQ(owner->Cart->PickId, -1) << "another player's cart is not picked";
  owner->SetWalkTarget(600, 300);
  Run(1500);
  // The reference is used again after the jump, so the jump has to move this same cart and not
  // replace it.
  const TCartNpc& cart = *owner->Cart;
  EXPECT_GT(cart.X, 400) << "the cart has come along";
  EXPECT_LT(cart.X, owner->X);
  EXPECT_LE(owner->X - cart.X, 60) << "it keeps to the owner's last trail points";
  EXPECT_EQ(cart.Y, 300);
  EXPECT_EQ(cart.Speed, owner->Speed);

  // A jump puts the cart on the owner and empties its waypoints. Points left over would make it
  // walk on along the old trail.
  owner->JumpWithFollowers(900, 500);
  EXPECT_EQ(cart.X, owner->X);
  EXPECT_EQ(cart.Y, owner->Y);
  EXPECT_EQ(cart.WaypointCount, 0);
}

TEST_F(RetinueTest, TheCartIsDrawnOnlyWhileItsOwnerRidesOutsidePartiesAndFights) {
  Receive(CartLook(OwnId, 1, 0));
  TCartNpc& cart = *Player->Cart;
  // The item makes a synchronised draw visible: LookNo stays 6 as long as DrawCart leaves early
  // and turns to 17 once the figure is taken over.
  Player->Equipment[6].ItemId = CartLookItem;
  cart.DrawCart();
  EXPECT_EQ(cart.LookNo, 6) << "not riding: not drawn, the figure not synchronised";
  // From here each condition is broken alone while the others hold, so a check dropped from
  // DrawCart shows up as a 17 too early.
  Player->RidingMount = 1;
  Player->TeamState = 1;
  cart.DrawCart();
  EXPECT_EQ(cart.LookNo, 6);
  Player->TeamState = 0;
  Player->FightState = 1;
  cart.DrawCart();
  EXPECT_EQ(cart.LookNo, 6);
  Player->FightState = 0;
  cart.DrawCart();
  EXPECT_EQ(cart.LookNo, 17);
}

// The jingle of a new cart on the headless mixer, with the map music playing on the stream.
class CartJingle : public RetinueTest {
 protected:
  // The base set-up goes first because the sound files are written into its folder.
  void SetUp() override {
    RetinueTest::SetUp();
    SelectBackend(TBackendKind::Headless);
    SetHeadlessAudioDevice(true);
    WavShape shape;
    // The files last 20 seconds, far beyond the roughly 7 the jingle takes, so a sound that is no
    // longer playing was stopped and did not just run out.
    shape.LengthMs = 20000;
    for (const char* name : {"Sound\\WA0037.wav", "Sound\\WA0038.wav", "Sound\\WC0099.wav"})
      folder_->Write(name, MakeWav(shape));
    // SoundMode is a global that outlives the test, so its value is kept here and put back in
    // TearDown.
    savedMode_ = SoundMode;
    SoundMode = 2;
  }
  void TearDown() override {
    // The sound is freed while output_ and player_ still exist, as members are destroyed only
    // after TearDown. This also runs after the test that never calls InitSound.
    FreeSound();
    SoundReady = 0;
    SoundMode = savedMode_;
    RetinueTest::TearDown();
  }
  static bool EffectPlays(const char* name) {
    // The effect may be on any channel of the range, so all are searched. Sound is dereferenced
    // without a check, so InitSound must have run.
    for (int c = FirstEffectChannel; c <= LastEffectChannel; ++c) {
      const TStreamWavePlayer& ch = *Sound->Channels[size_t(c)];
      if (ch.Playing() && ch.FileName() == AppPath + name) return true;
    }
    return false;
  }
  static const TStreamWavePlayer& Music() { return *Sound->Channels[MusicChannel]; }
  // Frames of the local player's drawing of the cart effect.
  void Frames(uint32_t ms) {
    // The clock moves before each drawing, in steps of 100 ms: Frames(2000) makes 20 drawings, the
    // last one at the full 2000.
    for (uint32_t t = 0; t < ms; t += 100) {
      clock_->Advance(100);
      Player->DrawCartEffect();
    }
  }

  TDXSound output_;
  TMediaPlayer player_;
  uint8_t savedMode_ = 1;
};

TEST_F(CartJingle, TheMapMusicStopsForTheTwoSoundsAndComesBack) {
  InitSound(output_, player_);
  ASSERT_EQ(SoundReady, 1);
  const std::string music = AppPath + "Sound\\WC0099.wav";
  PlayMapMusic(music);
  ASSERT_TRUE(Music().Playing());

  Receive(CartLook(OwnId, 1, 0));
  ASSERT_NE(Player->BonusLight, nullptr);
  EXPECT_EQ(Player->BonusLight->PictureName, "L10174");
  // This first drawing comes before any call to Frames, so it is the zero point for the times
  // below.
  Player->DrawCartEffect();
  EXPECT_FALSE(Music().Playing());
  EXPECT_TRUE(EffectPlays("Sound\\WA0037.wav"));
  // The name of the stopped music is kept on the player, since it is needed to start the same file
  // again.
  EXPECT_EQ(Player->CartJingleMusic, music);
  Frames(2000);
  EXPECT_FALSE(EffectPlays("Sound\\WA0038.wav"));
  Frames(2000);
  EXPECT_TRUE(EffectPlays("Sound\\WA0038.wav")) << "after 4 s";
  EXPECT_FALSE(Music().Playing());
  // This brings the total to 6900 ms, just short of the 4 + 3 seconds; the 200 that follow pass
  // the mark.
  Frames(2900);
  EXPECT_FALSE(Music().Playing());
  Frames(200);
  EXPECT_TRUE(Music().Playing()) << "3 s after the second sound";
  EXPECT_EQ(Music().FileName(), music);
  EXPECT_EQ(Player->CartJingleState, 0);
}

TEST_F(CartJingle, WithoutSoundTheKeptLightOfKind2StillEndsAfterFourSeconds) {
  // InitSound is not called here, so the timing has to come from the clock and not from the
  // sounds.
  Receive(CartLook(OwnId, 2, 1));
  ASSERT_NE(Player->BonusLight, nullptr);
  EXPECT_EQ(Player->BonusLightKeep, 1);
  EXPECT_EQ(Player->BonusLight->PictureName, "L10569");
  Player->DrawCartEffect();
  Frames(3900);
  EXPECT_NE(Player->BonusLight->Active, 0) << "it loops until the jingle ends it";
  Frames(200);
  ASSERT_NE(Player->BonusLight, nullptr) << "a kept light stays";
  EXPECT_EQ(Player->BonusLight->Active, 0);
  // The total is now 7200 ms, past the same 7 seconds as with sound, and the state is back to 0.
  Frames(3100);
  EXPECT_EQ(Player->CartJingleState, 0);
}

// Phase 1 sends the cart away, 2 brings it back and 3 cancels.
std::string ToInn(uint8_t phase) {
  return Sub(15, 12, phase);
}

TEST_F(RetinueTest, CartToInnPhasesSendTheCartAwayAndWalkItBackWithItsDriver) {
  Receive(CartLook(OwnId, 2, 3));
  // The cart is hidden by hand so that phase 2 setting Visible to 1 can be seen.
  Player->Cart->Visible = 0;
  Receive(ToInn(1));
  EXPECT_EQ(Player->CartFlag, 1);
  EXPECT_EQ(Lv_CartToInnForm->ProgressStamp, clock_->Tick());
  EXPECT_EQ(Lv_CartToInnForm->Progress, 0);
  ASSERT_NE(Player->FigureA, nullptr);
  EXPECT_EQ(Player->FigureA->NpcRecordNo, FNpc->IndexOfId(30013));
  EXPECT_EQ(Player->FigureB->NpcRecordNo, FNpc->IndexOfId(18005));
  Player->DrawCartScene();
  EXPECT_EQ(Player->FigureA, nullptr) << "no walk: the next drawing frees the pair";

  Lv_CartToInnForm->Progress = 5;
  Receive(ToInn(2));
  EXPECT_EQ(Player->CartFlag, 0);
  EXPECT_EQ(Lv_CartToInnForm->Progress, 0) << "the bar is cleared";
  EXPECT_EQ(Player->Cart->Visible, 1);
  // Taken only after phase 2, because the pair that phase 1 loaded has been freed. These
  // references end with the new pair too, so the later checks go through Player again.
  THuman& cart = *Player->FigureA;
  const THuman& driver = *Player->FigureB;
  EXPECT_EQ(cart.X, 800);
  EXPECT_EQ(cart.TargetX, 400);
  EXPECT_FALSE(cart.Idle);
  // The driver is 50 to the left of the cart, which puts him in front while they walk left from
  // 800 to 400.
  EXPECT_EQ(driver.X, 750);
  EXPECT_EQ(driver.TargetX, 350);
  EXPECT_EQ(cart.Speed, 0.36);
  // FigureKind leaves 2 when the pair turns round. The limit of 60 frames, 1.8 seconds, keeps a
  // walk that never arrives from hanging the test.
  for (int k = 0; k < 60 && Player->FigureKind == 2; ++k) {
    clock_->Advance(30);
    Player->DrawCartScene();
  }
  ASSERT_EQ(Player->FigureKind, 0) << "the cart reached the player and turned back";
  EXPECT_EQ(Player->FigureA->TargetX, Map->Width);
  // On the way out to the right the driver is in front again, now at plus 50.
  EXPECT_EQ(Player->FigureB->X, Player->FigureA->X + 50);
  // The pointer is read anew each round, since DrawCartScene frees the pair inside this loop.
  for (int k = 0; k < 400 && Player->FigureA; ++k) {
    clock_->Advance(30);
    Player->DrawCartScene();
  }
  EXPECT_EQ(Player->FigureA, nullptr) << "gone at the map's right edge";
}

TEST_F(RetinueTest, ACartComingBackStaysHiddenInAPartyAndACancelShowsNoWalk) {
  Receive(CartLook(OwnId, 1, 0));
  Player->Cart->Visible = 0;
  // The team state stays at 2 to the end of the test, so the later checks also run in a party.
  Player->TeamState = 2;
  Receive(ToInn(2));
  EXPECT_EQ(Player->Cart->Visible, 0);
  Receive(ToInn(1));
  Receive(ToInn(3));
  EXPECT_EQ(Player->FigureA, nullptr);
  EXPECT_EQ(Player->FigureB, nullptr);
  EXPECT_EQ(Player->CartFlag, 0);
  // Unlike phase 2, a cancel shows the cart even in a party.
  EXPECT_EQ(Player->Cart->Visible, 1);
  Receive(ToInn(7));
  ASSERT_NE(Player->FigureA, nullptr) << "another phase only loads the figures";
  EXPECT_TRUE(Player->FigureA->Idle);
}
}  // namespace
}  // namespace retinue_test
