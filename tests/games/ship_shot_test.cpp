// Ship skills at sea over the scripted server's socket: the reload and range of a skill, the
// damage values (64/1 kind 1) and the shot (kind 2) with their visibility, losses and the share
// of the loss each hitting shot shows, the flight and splash pictures, and hostile bodies.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "fight/fight_number.h"
#include "games/sea_warfare.h"
#include "games/water_manage.h"
#include "platform/random.h"
#include "platform/virtual_keys.h"
#include "spriteblit/spriteblit.h"
#include "tests/items/items_socket_fixture.h"
#include "tests/kit/pixel565.h"
#include "tools/bmp_writer.h"
#include "tools/body_builder.h"
#include "tools/npc_writer.h"
#include "tools/pack_writer.h"
#include "tools/record_file_writer.h"
#include "tools/skill_writer.h"
#include "world/events/map_npc.h"
#include "world/map/map.h"
#include "world/player/player.h"

namespace ship_shot_test {
namespace {
constexpr int32_t ShotOwnId = 7961;
constexpr uint16_t ShotShip = 30911;
constexpr uint16_t ShotRaider = 30912;
// A volley skill (one or two further shots), a single shell and a skill outside the pictures.
constexpr uint16_t Volley = 31001, Shell = 31011, ShotPlainSkill = 31018;
constexpr uint8_t VolleyCooldown = 5, VolleyRange = 3, VolleyArms = 2;
constexpr int32_t ShotFirstNpcPick = 800;
constexpr uint32_t ShellRgb = 0xF08000, ShotSplashRgb = 0x40F0F0;

std::string Damage(uint8_t combination, uint16_t sailor, uint16_t armour, uint16_t arms,
                   int32_t attacker, int32_t target) {
  return TBodyBuilder(64, 1)
      .U8(1)
      .U8(combination)
      .U16(sailor)
      .U16(armour)
      .U16(arms)
      .I32(attacker)
      .I32(target);
}
std::string Shot(uint8_t combination, int32_t attacker, int32_t target, uint16_t skill,
                 uint8_t hitMode) {
  return TBodyBuilder(64, 1).U8(2).U8(combination).I32(attacker).I32(target).U16(skill).U8(hitMode);
}

class ShipShots : public ItemsSocketTest {
 protected:
  ShipShots() : ItemsSocketTest(ShotOwnId) {}
  void Prepare() override {
    std::vector<NpcEntry> npcs;
    for (uint16_t id : {ShotShip, ShotRaider}) {
      NpcEntry e;
      e.npcId = id;
      e.name = "Ship";
      e.look = 1474;
      e.hp = 120;
      e.raw = {{62, 3}, {46, 80}};
      npcs.push_back(e);
    }
    const std::vector<uint8_t> file = NpcFile(npcs);
    folder_.Write("Data/Npc.Dat", std::string(file.begin(), file.end()));
    using namespace table_rows;
    TRecordFileWriter ships = BoatSkillFile();
    for (uint16_t id : {Volley, Shell, ShotPlainSkill})
      ships.Add(BoatSkill(id)
                    .Name("Gun")
                    .Ammunition(VolleyArms)
                    .Range(VolleyRange)
                    .Cooldown(VolleyCooldown));
    folder_.Write("Data/Skill2.Dat", ships.Bytes());
    std::vector<PackMember> pictures;
    for (const char* name : {"L10570", "L10600"})
      pictures.push_back({std::string(name) + ".bmp", EncodeSolidBmp(20, 4 * 20, 0xE0E0E0)});
    pictures.push_back({"L10601.bmp", EncodeSolidBmp(20, 4 * 20, ShotSplashRgb)});
    pictures.push_back({"L10637.bmp", EncodeSolidBmp(20, 4 * 20, ShellRgb)});
    // The shortcut bar's ship slots use a skill by its key only when they show its icon.
    for (uint16_t id : {Volley, Shell, ShotPlainSkill})
      pictures.push_back(
          {"icon_sk" + std::to_string(id) + "s.bmp", EncodeSolidBmp(24, 24, 0x305070)});
    const std::vector<uint8_t> pack = EncodePack(pictures);
    folder_.Write("pic/images.Bmg", std::string(pack.begin(), pack.end()));
  }
  void AtSea() {
    server_->Reply(TBodyBuilder(12).I32(ShotOwnId).U16(49401).U16(600).U16(600).U16(0));
    ASSERT_TRUE(Settled([] { return Player->MapNo == 49401; }));
    ASSERT_NO_FATAL_FAILURE(Play(TBodyBuilder(15, 15).U16(ShotShip).U8(1)));
    ASSERT_EQ(Player->MapMode, 2);
    ASSERT_NO_FATAL_FAILURE(
        Play(TBodyBuilder(8, 5).U16(Volley).U8(1).U16(Shell).U8(1).U16(ShotPlainSkill).U8(1)));
    ASSERT_EQ(Player->ShipSkills[1].SkillId, Volley);
    ASSERT_NO_FATAL_FAILURE(Play(TBodyBuilder(8, 6).U8(3).U16(50)));
    ASSERT_EQ(Player->ArmsNow, 50);
  }
  // The ships the test placed go with it: a later test's scene would put its own characters
  // over them and lose them.
  void TearDown() override {
    for (TMapNpc*& npc : MapNpcs)
      if (npc && ShotPlaced().count(npc) != 0) {
        delete npc;
        npc = nullptr;
      }
    ShotPlaced().clear();
    ItemsSocketTest::TearDown();
  }
  static std::set<const TMapNpc*>& ShotPlaced() {
    static std::set<const TMapNpc*> placed;
    return placed;
  }
  // An event NPC ship in a slot, at a point relative to the local player.
  static TMapNpc* PlaceRaider(size_t slot, int32_t dx, int32_t dy) {
    auto* npc = new TMapNpc(ShotFirstNpcPick + int32_t(slot));
    ShotPlaced().insert(npc);
    npc->LoadNpcRecord(ShotRaider, false);
    npc->X = Player->X + dx;
    npc->Y = Player->Y + dy;
    npc->ScreenX = npc->X - Map->ViewX;
    npc->ScreenY = npc->Y - Map->ViewY;
    delete MapNpcs[slot];
    MapNpcs[slot] = npc;
    return npc;
  }
  // The shots in slot order, with the first shot before its extra shots.
  static std::vector<TSeaWarfare*> LiveShots() {
    std::vector<TSeaWarfare*> got;
    for (auto& shot : WaterManage->Shots)
      if (shot) got.push_back(shot.get());
    return got;
  }
  void ClickRaider(const TMapNpc& npc) {
    Input().Move(npc.ScreenX, npc.ScreenY - 10);
    Frame();
    HumManage->SetHoverObject(npc.PickId);
    Input().Press();
    Input().Release();
    ASSERT_TRUE(FramesUntil([&] { return Player->WaterTargetKind == 3; }));
  }
  int64_t MsSince(TDateTime stamp) { return std::llround((Now() - stamp) * 86400000.0); }
  // The ship set sailing (a ship lying still is being mended and fires nothing), or stopped
  // again by the down key.
  void Sail(uint16_t key, uint8_t stopped) {
    Input().KeyDown(key);
    const bool done = FramesUntil([stopped] { return Player->ShipStopped == stopped; });
    Input().KeyUp(key);
    ASSERT_TRUE(done);
  }
  // How many pixels of the shown screen have the value.
  int32_t ShownCount(uint16_t value) {
    int32_t n = 0;
    for (int32_t y = 0; y < 600; ++y)
      for (int32_t x = 0; x < 800; ++x) n += Shown().Pixel(x, y) == value;
    return n;
  }
};

// A pixel of the picture's colour added to the black sea at the blend level of the splash.
uint16_t ShotLitOnBlack(uint32_t rgb, uint32_t level) {
  const uint16_t source = Rgb565(rgb);
  uint16_t lit = 0;
  const fv_Rect one{0, 0, 1, 1};
  fv_Clipper_LightAlpha_ColorKey_Blt(1, 1, &lit, &source, 2, 2, 0, 0, &one, level);
  return lit;
}

TEST_F(ShipShots, AReloadOfFiveSecondsEndsAtFiveThousandMilliseconds) {
  ASSERT_NO_FATAL_FAILURE(AtSea());
  PlaceRaider(5, 200, 0);
  ASSERT_NO_FATAL_FAILURE(Play(Damage(3, 10, 0, VolleyArms, ShotOwnId, 5)));
  ASSERT_NO_FATAL_FAILURE(Play(Shot(3, ShotOwnId, 5, Volley, 0)));
  const TDateTime used = Player->ShipSkills[1].UsedAt;
  ASSERT_NE(used, 0);
  EXPECT_EQ(Player->ShipSkills[1].Busy, 1);
  EXPECT_EQ(Player->ArmsNow, 50 - VolleyArms) << "the server's arms cost is charged";
  EXPECT_EQ(Player->ShipSkills[2].UsedAt, 0) << "only the slots holding the skill reload";
  clock_->Advance(uint32_t(4999 - MsSince(used)));
  EXPECT_FALSE(WaterManage->BoatSkillReady(Volley));
  EXPECT_EQ(Player->ShipSkills[1].Busy, 1);
  clock_->Advance(1);
  EXPECT_TRUE(WaterManage->BoatSkillReady(Volley));
  Frame();
  EXPECT_EQ(Player->ShipSkills[1].Busy, 0) << "the frame ends the reload";
  EXPECT_FALSE(WaterManage->BoatSkillReady(Shell + 1)) << "a skill the table lacks";
  // Too little gunpowder.
  ASSERT_NO_FATAL_FAILURE(Play(TBodyBuilder(8, 6).U8(3).U16(1)));
  EXPECT_FALSE(WaterManage->BoatSkillReady(Volley));
}

struct RangeCase {
  int32_t dx, dy;
  bool inRange;
};
class ShipRange : public ShipShots, public ::testing::WithParamInterface<RangeCase> {};

TEST_P(ShipRange, ARangeOfThreeReaches122Pixels) {
  ASSERT_NO_FATAL_FAILURE(AtSea());
  const TMapNpc* raider = PlaceRaider(5, GetParam().dx, GetParam().dy);
  ASSERT_NO_FATAL_FAILURE(ClickRaider(*raider));
  EXPECT_EQ(WaterManage->BoatSkillInRange(Volley), GetParam().inRange);
}
// Above the player, clear of the status bar: 121.6 rounds to 122 and 123.04 to 123.
INSTANTIATE_TEST_SUITE_P(Distances, ShipRange,
                         ::testing::Values(RangeCase{0, -122, true}, RangeCase{0, -123, false},
                                           RangeCase{-86, -86, true}, RangeCase{87, -87, false}));

TEST_F(ShipShots, AVisibleAttackOnAnNpcLowersItsHpAndSplitsTheLossOverTheHits) {
  ASSERT_NO_FATAL_FAILURE(AtSea());
  TMapNpc* raider = PlaceRaider(5, 300, 0);
  bool sawThree = false, sawLone = false;
  for (uint32_t seed = 1; seed <= 200 && !(sawThree && sawLone); ++seed) {
    WaterManage->ClearSea();
    raider->Hp = 500;
    ASSERT_NO_FATAL_FAILURE(Play(Damage(3, 100, 7, 0, ShotOwnId, 5)));
    SetRandSeed(seed);
    ASSERT_NO_FATAL_FAILURE(Play(Shot(3, ShotOwnId, 5, Volley, 1)));
    EXPECT_EQ(raider->Hp, 400);
    EXPECT_EQ(WaterManage->PendingSailorLoss, 0) << "a hitting volley uses the loss up";
    const std::vector<TSeaWarfare*> shots = LiveShots();
    ASSERT_FALSE(shots.empty());
    ASSERT_LE(shots.size(), 3u);
    EXPECT_EQ(WaterManage->ShotCount, int32_t(shots.size()));
    int32_t hits = 0, sailor = 0, armour = 0;
    for (const TSeaWarfare* s : shots) {
      hits += s->Hit;
      sailor += s->SailorShare;
      armour += s->ArmourShare;
      if (s->Hit == 0) EXPECT_EQ(s->SailorShare, 0);
    }
    EXPECT_GE(hits, 1) << "a volley of hit mode 1 hits at least once";
    EXPECT_EQ(sailor, 100);
    EXPECT_EQ(armour, 7);
    if (shots.size() == 3 && hits == 3) {
      sawThree = true;
      EXPECT_EQ(shots[0]->SailorShare, 33);
      EXPECT_EQ(shots[1]->SailorShare, 33);
      EXPECT_EQ(shots[2]->SailorShare, 34) << "the rest on the last hit";
      EXPECT_EQ(shots[2]->ArmourShare, 3);
      EXPECT_LT(shots[1]->Delay, shots[2]->Delay) << "extra shots follow in order";
    }
    if (shots.size() == 3 && shots[1]->Hit == 0 && shots[2]->Hit == 0) {
      sawLone = true;
      EXPECT_EQ(shots[0]->Hit, 1) << "no extra shot hit: the first does";
      EXPECT_EQ(shots[0]->SailorShare, 100);
      EXPECT_EQ(shots[0]->ArmourShare, 7);
    }
  }
  EXPECT_TRUE(sawThree && sawLone) << "the seeds gave both volleys";
}

TEST_F(ShipShots, ANpcsShotAtTheOwnShipLowersItsGaugesAndFloatsTheNumbers) {
  ASSERT_NO_FATAL_FAILURE(AtSea());
  PlaceRaider(5, 250, 0);
  Player->SailorNow = 40;
  Player->ArmorNow = 5;
  ASSERT_NO_FATAL_FAILURE(Play(Damage(2, 15, 9, 0, 5, ShotOwnId)));
  ASSERT_NO_FATAL_FAILURE(Play(Shot(2, 5, ShotOwnId, Shell, 1)));
  EXPECT_EQ(Player->SailorNow, 25);
  EXPECT_EQ(Player->ArmorNow, 0) << "the armour stops at nothing";
  ASSERT_EQ(LiveShots().size(), 1u) << "the shell has no extra shots";
  const TSeaWarfare& shot = *LiveShots()[0];
  EXPECT_EQ(shot.Source.Kind, 3);
  EXPECT_EQ(shot.Target.Kind, 1);
  ASSERT_TRUE(FramesUntil([] { return WaterManage->SailorNumbers[1] != nullptr; }));
  EXPECT_EQ(WaterManage->SailorNumbers[1]->Text, "15");
  ASSERT_NE(WaterManage->ArmourNumbers[1], nullptr);
  EXPECT_EQ(WaterManage->ArmourNumbers[1]->Text, "9");
  EXPECT_TRUE(FramesUntil([] { return LiveShots().empty(); })) << "numbers done, the shot goes";
  EXPECT_EQ(WaterManage->ShotCount, 0);
}

TEST_F(ShipShots, HitModeZeroSplashesEveryShotWithoutNumbers) {
  ASSERT_NO_FATAL_FAILURE(AtSea());
  PlaceRaider(5, 250, 0);
  Player->SailorNow = 40;
  ASSERT_NO_FATAL_FAILURE(Play(Damage(2, 15, 0, 0, 5, ShotOwnId)));
  SetRandSeed(3);
  ASSERT_NO_FATAL_FAILURE(Play(Shot(2, 5, ShotOwnId, Volley, 0)));
  EXPECT_EQ(Player->SailorNow, 25) << "the own ship takes the loss";
  EXPECT_EQ(WaterManage->PendingSailorLoss, 15) << "a miss does not use the loss up";
  const std::vector<TSeaWarfare*> shots = LiveShots();
  ASSERT_GE(shots.size(), 2u);
  for (const TSeaWarfare* s : shots) EXPECT_EQ(s->Hit, 0);
  ASSERT_TRUE(FramesUntil([&] {
    for (const TSeaWarfare* s : LiveShots())
      if (s->Stage != 3) return false;
    return true;
  }));
  for (const TSeaWarfare* s : LiveShots()) EXPECT_EQ(s->PictureName, "L10600");
  for (size_t i = 1; i <= TWaterManage::ShotSlots; ++i) {
    EXPECT_EQ(WaterManage->SailorNumbers[i], nullptr);
    EXPECT_EQ(WaterManage->ArmourNumbers[i], nullptr);
  }
}

TEST_F(ShipShots, TheShellFliesAsL10637InEveryDirectionAndSplashesFaintly) {
  ASSERT_NO_FATAL_FAILURE(AtSea());
  // One raider in each of the eight directions round the player.
  for (size_t k = 0; k < 8; ++k) {
    const double a = 2 * 3.14159265358979 * double(k) / 8;
    PlaceRaider(10 + k, int32_t(std::lround(200 * std::cos(a))),
                int32_t(std::lround(150 * std::sin(a))));
  }
  // A shell flies for a few frames only: on a busy machine the first may land before the last
  // is read, so each is watched from frame to frame, by the raider it flies at.
  for (size_t k = 0; k < 8; ++k) server_->Reply(Shot(3, ShotOwnId, int32_t(10 + k), Shell, 0));
  server_->Reply(TBodyBuilder(11, 9));
  struct TSeen {
    std::string flight, splash;
    int32_t frames = 0;
    int32_t alpha = -1;
  };
  std::map<int32_t, TSeen> seen;
  size_t splashed = 0;
  ASSERT_TRUE(FramesUntil([&] {
    for (const TSeaWarfare* s : LiveShots()) {
      TSeen& one = seen[s->Target.Index];
      if (s->Stage == 2 && one.flight.empty()) {
        one.flight = s->PictureName;
        one.frames = s->FlightFrames;
      }
      if (s->Stage == 3 && one.splash.empty()) {
        one.splash = s->PictureName;
        one.alpha = s->Alpha;
        ++splashed;
      }
    }
    return splashed == 8 && !server_->Owes();
  })) << splashed
      << " of the 8 shells splashed";
  ASSERT_EQ(seen.size(), 8u);
  for (const auto& [raider, one] : seen) {
    SCOPED_TRACE("the shell at the raider of slot " + std::to_string(raider));
    EXPECT_EQ(one.flight, "L10637");
    EXPECT_EQ(one.frames, 4);
    EXPECT_EQ(one.splash, "L10601");
    EXPECT_EQ(one.alpha, 30);
  }
}

// The shell fired by its shortcut key at sea: the key sends 64/1 to the server, whose damage
// values and shot (a miss) come back over the socket; the shell flies on the screen, then its
// splash stands beside the raider in the shell's place.
TEST_F(ShipShots, TheShellsKeyFiresItAndTheScreenShowsItFlyAndSplash) {
  ASSERT_NO_FATAL_FAILURE(AtSea());
  constexpr size_t slot = 5;
  TMapNpc* raider = PlaceRaider(slot, 0, -90);
  ASSERT_NO_FATAL_FAILURE(ClickRaider(*raider));
  ASSERT_NO_FATAL_FAILURE(Sail(vkUp, 0));
  const size_t before = ReceivedOf(64).size();
  Input().Key(uint16_t(vkF1 + 1));  // the shell stands in ship slot 2
  ASSERT_TRUE(FramesUntil([&] { return ReceivedOf(64).size() > before; })) << Panel();
  ASSERT_NO_FATAL_FAILURE(Sail(vkDown, 1));
  const std::vector<std::string> fired = ReceivedOf(64);
  ASSERT_EQ(fired.size(), before + 1);
  EXPECT_EQ(fired.back(), std::string(TBodyBuilder(64, 1).U8(3).I32(int32_t(slot)).U16(Shell)));

  const uint16_t shell = Rgb565(ShellRgb);
  ASSERT_EQ(ShownCount(shell), 0) << "no shell before the server's answer";
  raider->Hp = 100;
  server_->Reply(Damage(3, 20, 0, VolleyArms, ShotOwnId, int32_t(slot)));
  server_->Reply(Shot(3, ShotOwnId, int32_t(slot), Shell, 0));
  // One 20 x 20 frame of the shell on its arc from the ship to the raider.
  ASSERT_TRUE(FramesUntil([&] { return ShownCount(shell) >= 300; })) << "the shell never flew";
  EXPECT_EQ(raider->Hp, 80);
  // Between the ship and the raider, at most the arc's height (83) and a frame over the raider.
  const int32_t left = std::min(Player->ScreenX, raider->ScreenX) - 10;
  const int32_t right = std::max(Player->ScreenX, raider->ScreenX) + 10;
  for (int32_t y = 0; y < 600; ++y)
    for (int32_t x = 0; x < 800; ++x)
      if (Shown().Pixel(x, y) == shell) {
        EXPECT_GE(x, left);
        EXPECT_LT(x, right);
        EXPECT_GE(y, raider->ScreenY - 83 - 20);
        EXPECT_LT(y, Player->ScreenY);
      }

  // The splash, added to the sea at its level, where a miss comes down beside the raider.
  const uint16_t splash = ShotLitOnBlack(ShotSplashRgb, 30);
  ASSERT_NE(splash, 0);
  ASSERT_TRUE(FramesUntil([&] { return ShownCount(splash) >= 300; })) << "no splash";
  EXPECT_EQ(ShownCount(shell), 0) << "the shell has come down";
  for (int32_t y = 0; y < 600; ++y)
    for (int32_t x = 0; x < 800; ++x)
      if (Shown().Pixel(x, y) == splash) {
        EXPECT_NEAR(x, raider->ScreenX, 110);
        EXPECT_NEAR(y, raider->ScreenY, 130);
      }
  // Its four frames played, the splash and its shot are gone.
  ASSERT_TRUE(FramesUntil([] { return LiveShots().empty(); }));
  Frame();
  EXPECT_EQ(ShownCount(splash), 0);
}

TEST_F(ShipShots, AShotBetweenTwoNpcsOffTheScreenChangesNothing) {
  ASSERT_NO_FATAL_FAILURE(AtSea());
  TMapNpc* far = PlaceRaider(5, 900, 0);
  TMapNpc* other = PlaceRaider(6, 0, 700);
  const uint16_t hp = far->Hp;
  ASSERT_NO_FATAL_FAILURE(Play(Damage(1, 30, 0, 0, 6, 5)));
  ASSERT_NO_FATAL_FAILURE(Play(Shot(1, 6, 5, Volley, 1)));
  EXPECT_EQ(far->Hp, hp);
  EXPECT_EQ(other->Hp, hp);
  EXPECT_TRUE(LiveShots().empty());
  EXPECT_EQ(WaterManage->PendingSailorLoss, 30);
  // On the screen, the same shot counts.
  other->ScreenY = 300;
  ASSERT_NO_FATAL_FAILURE(Play(Shot(1, 6, 5, Volley, 1)));
  EXPECT_EQ(far->Hp, hp - 30);
  EXPECT_FALSE(LiveShots().empty());
}

TEST_F(ShipShots, ShotsWhoseNpcGoesAreFreedAndTheSlotsRunOut) {
  ASSERT_NO_FATAL_FAILURE(AtSea());
  PlaceRaider(5, 200, 0);
  for (int i = 0; i < 130; ++i) {
    server_->Reply(Shot(3, ShotOwnId, 5, Volley, 0));
  }
  ASSERT_NO_FATAL_FAILURE(Play(Shot(3, ShotOwnId, 5, ShotPlainSkill, 1)));
  EXPECT_EQ(WaterManage->FreeShotSlot(), 0u) << "250 slots at the most";
  EXPECT_LE(WaterManage->ShotCount, 250);
  delete MapNpcs[5];
  MapNpcs[5] = nullptr;
  ASSERT_TRUE(FramesUntil([] { return LiveShots().empty(); }));
  EXPECT_EQ(WaterManage->ShotCount, 0);
}

// A miss at a raider beyond the screen's top-left splashes where no light is drawn or advanced:
// the shot ends all the same, and its slot is free again.
TEST_F(ShipShots, ASplashOffTheScreensTopLeftEndsItsShot) {
  ASSERT_NO_FATAL_FAILURE(AtSea());
  PlaceRaider(5, -Player->ScreenX - 150, -Player->ScreenY - 150);
  ASSERT_NO_FATAL_FAILURE(Play(Shot(3, ShotOwnId, 5, Shell, 0)));
  ASSERT_EQ(LiveShots().size(), 1u);
  ASSERT_TRUE(FramesUntil([] { return LiveShots().empty() || LiveShots()[0]->Stage == 3; }));
  EXPECT_TRUE(FramesUntil([] { return LiveShots().empty(); })) << "the splash never ended";
  EXPECT_EQ(WaterManage->ShotCount, 0);
  EXPECT_EQ(WaterManage->FreeShotSlot(), 1u);
}

// 64/1 with unknown kinds, combinations and slots past the tables, cut at every length.
TEST_F(ShipShots, HostileShotBodiesAreReadSafely) {
  ASSERT_NO_FATAL_FAILURE(AtSea());
  PlaceRaider(5, 200, 0);
  const std::vector<std::string> bodies{
      Damage(3, 65535, 65535, 65535, ShotOwnId, 5),
      Shot(3, ShotOwnId, 5, Volley, 1),
      Shot(3, ShotOwnId, 65535, Volley, 1),
      Shot(1, -1, 5, Volley, 1),
      Shot(2, 70000, ShotOwnId, Volley, 1),
      Shot(4, ShotOwnId, -5, Shell, 1),
      Shot(9, ShotOwnId, 5, Volley, 1),
      TBodyBuilder(64, 1).U8(7).U8(3),
  };
  for (const std::string& body : bodies)
    for (size_t cut = 2; cut <= body.size(); ++cut)
      ASSERT_NO_FATAL_FAILURE(Play(body.substr(0, cut)));
  EXPECT_TRUE(FramesUntil([] { return LiveShots().empty(); }));
  EXPECT_LE(WaterManage->ShotCount, 0);
}
}  // namespace
}  // namespace ship_shot_test
