// The character pass into a software frame buffer, as the frame loop runs
// it: when it draws nothing at all, which followers of other players it
// draws and in which order, and the camp-war fighters over everyone else.
// Every figure is a flat block of its own width and colour.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "games/sport_manage.h"
#include "hud/option_form.h"
#include "media/picture_store.h"
#include "media/role_show.h"
#include "platform/display.h"
#include "platform/types.h"
#include "tests/kit/software_store.h"
#include "tests/world/characters/world_fixture.h"
#include "tools/bmp_writer.h"
#include "tools/jma_writer.h"
#include "tools/npc_writer.h"
#include "tools/pack_writer.h"
#include "tools/program_folder.h"
#include "world/characters/follow_npc.h"
#include "world/characters/gar.h"
#include "world/characters/gar_npc.h"
#include "world/characters/players.h"
#include "world/npc_table.h"
#include "world/player/player.h"

namespace {
constexpr uint16_t PassFill = 0x1234;
// The looks of set 001 (action 1000 + look): players, two followers, and the
// fight marker every fighter is drawn as.
constexpr uint16_t PassPlayerLook = 1, PassGoldLook = 2, PassBrownLook = 3;

class CharacterPass : public WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    StartSoftwareStore(draw_, store_, buffer_, PassFill);
    PicDB = &store_;
    const JmaFiles files = EncodeJma({SolidJmaFigure(1000 + PassPlayerLook, 10, 40, 0x3060E0),
                                      SolidJmaFigure(1000 + PassGoldLook, 24, 30, 0xE0B030),
                                      SolidJmaFigure(1000 + PassBrownLook, 24, 30, 0x806040),
                                      SolidJmaFigure(1020, 16, 16, 0xE02020)});
    folder_.Write("jma\\001.jma", files.jma);
    folder_.Write("jma\\001.jxa", files.jxa);
    set001_ = std::make_unique<Trole_show>("001", 1);
    RoleShow001 = set001_.get();
    HumManage->WorldReady = true;
    Player->BodyType = 0;
    Player->LookNo = PassPlayerLook;
    Player->SceneMode = 1;
    Player->PlaceAt(-200, -200);  // off the screen
  }
  void TearDown() override {
    delete Hx_OptionForm;
    Hx_OptionForm = nullptr;
    delete SportManage;
    SportManage = nullptr;
    RoleShow001 = nullptr;
    PicDB = nullptr;
    WorldTest::TearDown();
  }
  // Another player of body type 0 in the slot, standing at (x, y) on the screen.
  static TPlayers& Other(int32_t slot, int32_t id, int32_t x, int32_t y) {
    TPlayers& p = *THumManage::MakePlayer(slot);
    p.Id = id;
    p.Present = true;
    p.BodyType = 0;
    p.LookNo = PassPlayerLook;
    p.PlaceAt(x, y);
    ++HumManage->PlayerCount;
    HumManage->UpdateHighestSlot();
    return p;
  }
  // A follower of the owner in its slot and order, standing at (x, y).
  static TFollowNpc& Follow(TBasePlayer& owner, int32_t slot, uint16_t look, int32_t x, int32_t y) {
    TFollowNpc& f = *owner.Followers[size_t(slot)];
    f.Present = true;
    f.Visible = 1;
    f.Order = uint8_t(slot);
    f.LookNo = look;
    f.PlaceAt(x, y);
    owner.FollowerCount = std::max<int32_t>(owner.FollowerCount, slot);
    return f;
  }
  // One frame of the character pass.
  void Frame() {
    std::fill(buffer_.begin(), buffer_.end(), PassFill);
    clock_->Advance(30);
    HumManage->BuildDrawList();
    HumManage->DrawHumans();
  }
  uint16_t At(int32_t x, int32_t y) const { return buffer_[size_t(y) * 800 + size_t(x)]; }
  // What was drawn of a figure standing at (x, y): its feet reach 31 rows below that point.
  uint16_t FigureAt(int32_t x, int32_t y) const { return At(x, y + 20); }
  // The first pixel that both pictures drew, (-1, -1) when none.
  static TPoint Overlap(const std::vector<uint16_t>& a, const std::vector<uint16_t>& b) {
    for (size_t i = 0; i < a.size(); ++i)
      if (a[i] != PassFill && b[i] != PassFill) return {int32_t(i % 800), int32_t(i / 800)};
    return {-1, -1};
  }
  bool AnythingDrawn() const {
    return std::any_of(buffer_.begin(), buffer_.end(), [](uint16_t p) { return p != PassFill; });
  }

  ProgramFolder folder_;
  TDXDraw draw_;
  TPx_CachePicDB store_;
  std::vector<uint16_t> buffer_;
  std::unique_ptr<Trole_show> set001_;
};

TEST_F(CharacterPass, NothingIsDrawnWhileThePlayerIsHeldOrASportGameRuns) {
  TPlayers& p = Other(1, 7001, 400, 300);
  Follow(p, 1, PassGoldLook, 300, 300);
  Player->PlaceAt(200, 300);
  Frame();
  ASSERT_TRUE(AnythingDrawn());
  Player->Held = 1;
  Frame();
  EXPECT_FALSE(AnythingDrawn()) << "held";
  Player->Held = 0;
  SportManage = new TSportManage;
  SportManage->Kind = 2;
  Frame();
  EXPECT_FALSE(AnythingDrawn()) << "a sport game runs";
  SportManage->Kind = 0;
  Frame();
  EXPECT_TRUE(AnythingDrawn());
}

TEST_F(CharacterPass, AnotherPlayersFollowersAreDrawnOnlyWhereTheyShow) {
  Hx_OptionForm = new THx_OptionForm;
  struct Case {
    const char* name;
    void (*set)(TPlayers&);
    bool shown;
  };
  const Case cases[] = {
      {"plainly", [](TPlayers&) {}, true},
      {"followers option 3", [](TPlayers&) { Hx_OptionForm->infoDisplayB = 3; }, true},
      {"followers option 4", [](TPlayers&) { Hx_OptionForm->infoDisplayB = 4; }, true},
      {"followers option 2", [](TPlayers&) { Hx_OptionForm->infoDisplayB = 2; }, false},
      {"followers option 5", [](TPlayers&) { Hx_OptionForm->infoDisplayB = 5; }, false},
      {"an arena map of kind 2", [](TPlayers&) { Player->PkMode = 2; }, false},
      {"a cart on a mount",
       [](TPlayers& p) {
         p.CartKind = 1;
         p.RidingMount = 1;
       },
       false},
      {"a cart on foot", [](TPlayers& p) { p.CartKind = 1; }, true},
      {"action 59", [](TPlayers& p) { p.Action = 59; }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Hx_OptionForm->infoDisplayB = 1;
    Player->PkMode = 0;
    HumManage->ClearPlayers();
    TPlayers& p = Other(1, 7001, 400, 300);
    Follow(p, 1, PassGoldLook, 250, 300);
    c.set(p);
    Frame();
    EXPECT_EQ(FigureAt(250, 300) != PassFill, c.shown);
  }
}

TEST_F(CharacterPass, FollowersAboveTheirOwnerAreDrawnFromTheLastInLineForward) {
  TPlayers& p = Other(1, 7001, 400, 300);
  // Gold is first in line, brown second; both stand on one spot.
  Follow(p, 1, PassGoldLook, 250, 330);
  TFollowNpc& brown = Follow(p, 2, PassBrownLook, 250, 330);
  Frame();
  const uint16_t belowOwner = FigureAt(250, 330);
  p.Followers[1]->PlaceAt(250, 270);
  brown.PlaceAt(250, 270);
  Frame();
  const uint16_t aboveOwner = FigureAt(250, 270);
  ASSERT_NE(belowOwner, PassFill);
  ASSERT_NE(aboveOwner, PassFill);
  // Below its owner the line is drawn first to last, so the last covers the first; above it,
  // the other way round.
  EXPECT_NE(belowOwner, aboveOwner);
  p.Followers[2]->Present = false;
  Frame();
  EXPECT_EQ(FigureAt(250, 270), aboveOwner) << "the first in line alone shows the colour on top";
}

TEST_F(CharacterPass, OnACampWarMapFightersAreDrawnOverEveryoneElse) {
  // The fighter stands behind the other player, whose figure covers its marker.
  TPlayers& fighter = Other(1, 7001, 400, 290);
  fighter.FightState = 1;
  TPlayers& front = Other(2, 7002, 400, 300);
  front.Present = false;
  Frame();
  const std::vector<uint16_t> marker = buffer_;
  front.Present = true;
  fighter.Present = false;
  Frame();
  const std::vector<uint16_t> body = buffer_;
  const TPoint both = Overlap(marker, body);
  ASSERT_GE(both.X, 0) << "the marker and the figure overlap";
  const size_t at = size_t(both.Y) * 800 + size_t(both.X);
  ASSERT_NE(marker[at], body[at]);
  fighter.Present = true;
  Frame();
  EXPECT_EQ(At(both.X, both.Y), body[at]) << "off a camp-war map the nearer figure covers";
  Player->CampWarCity = 2;
  Frame();
  EXPECT_EQ(At(both.X, both.Y), marker[at]) << "the fighter comes last";
}

// A chariot of kind 8 seats its rider 30 pixels left of and 30 below its place: what is drawn
// over the rider (the stall sign here) moves with it.
TEST_F(CharacterPass, AChariotRidersStallSignTakesItsSeat) {
  NpcEntry chariotNpc;
  chariotNpc.npcId = 20185;
  chariotNpc.name = "Chariot";
  chariotNpc.look = 185;
  chariotNpc.hp = 100;
  folder_.Write("Data\\Npc.Dat", NpcFile({chariotNpc}));
  FNpc = new TFNpc;
  FNpc->LoadFromFile(AppPath + "Data\\Npc.Dat");
  BmpPicture sign;
  sign.width = 20;
  sign.height = 10;
  sign.pixels.assign(200, 0xC08020);
  folder_.Write("pic\\marks.Bmg", EncodePack({{"Stall1.bmp", EncodeBmp(sign)}}));
  store_.RegisterPack(AppPath + "pic\\marks.Bmg");
  TPlayers& p = Other(1, 7001, 400, 300);
  p.OpenStall("FISH", 1);
  ASSERT_NE(p.StallPicture, -1);
  const auto signAt = [this](int32_t x, int32_t y) {
    return At(x, y) != PassFill && At(x + 19, y + 9) != PassFill && At(x - 1, y) == PassFill &&
           At(x + 20, y + 9) == PassFill;
  };
  Frame();
  EXPECT_TRUE(signAt(370, 300)) << "on foot the sign stands 30 pixels left of the player";

  TChariotRecord chariot;
  chariot.Index = 1;
  chariot.NpcNo = 20185;
  chariot.X = 400;
  chariot.Y = 300;
  HumManage->ReceiveChariots({chariot});
  HumManage->ReceiveChariotRiders({{7001, 1}});
  ASSERT_TRUE(p.RidingChariot);
  ASSERT_EQ(p.ChariotSeat->ChariotKind, 8);
  Frame();
  EXPECT_TRUE(signAt(340, 330)) << "on its seat";
  EXPECT_FALSE(signAt(370, 300));
  EXPECT_EQ(p.ScreenX, 400) << "the seat is left again after the marks";
  HumManage->ClearNpcs();
  delete FNpc;
  FNpc = nullptr;
}
}  // namespace
