// Actions and emotions of characters: the direction an action keeps when the
// next one has another number of directions, one-shot actions, the copy of a
// look, and the emotion icon drawn over the head on the fake clock.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/main_window.h"
#include "hud/input_bar.h"
#include "media/bmp_decoder.h"
#include "media/light.h"
#include "media/picture_store.h"
#include "media/role_show.h"
#include "platform/display.h"
#include "tests/kit/software_store.h"
#include "tests/world/characters/map_wire_fixture.h"
#include "tests/world/characters/world_fixture.h"
#include "tools/bmp_writer.h"
#include "tools/body_builder.h"
#include "tools/jma_writer.h"
#include "tools/pack_writer.h"
#include "tools/program_folder.h"
#include "world/characters/human.h"
#include "world/characters/players.h"

namespace {
struct CarryCase {
  uint8_t action, pose;  // before
  uint8_t next;          // the action set
  uint8_t expected;      // the pose after
};

TEST(CharacterActions, TheDirectionCarriesOverBetweenDirectionCounts) {
  const CarryCase cases[] = {
      {0, 6, 26, 27},                      // eight ways to two: facing right
      {0, 3, 26, 26},                      // facing left
      {26, 27, 0, 5},                      // two ways to eight: right stands at 5
      {26, 26, 0, 1},   {46, 49, 0, 6},    // four ways to eight: twice the direction
      {0, 7, 46, 49},                      // eight to four: half
      {46, 49, 59, 62},                    // between the two four-way actions the direction stays
      {59, 61, 46, 48}, {46, 47, 26, 26},  // four to two: half
      {26, 27, 46, 48},                    // two to four: twice
      {8, 14, 18, 24},                     // eight to eight
      {30, 31, 26, 27},                    // two to two
      {0, 5, 58, 58},                      // the one-way action has no direction
      {46, 49, 46, 49},                    // the same four-way action again changes nothing
      {59, 60, 59, 60},
  };
  for (const CarryCase& c : cases) {
    THuman h;
    h.Action = c.action;
    h.Pose = c.pose;
    h.SetAction(c.next);
    EXPECT_EQ(h.Pose, c.expected) << int(c.action) << "/" << int(c.pose) << " -> " << int(c.next);
  }
}

TEST(CharacterActions, RidersTwoPoseFiguresAndFallsHaveTheirOwnRules) {
  THuman rider;
  rider.RidingMount = 1;
  rider.Pose = 3;
  rider.SetAction(8);
  EXPECT_EQ(rider.Action, 18) << "a rider shows the riding pose";
  EXPECT_EQ(rider.Pose, 21);

  THuman pair;
  pair.NpcCategory = 12;
  pair.Pose = 1;
  pair.SetAction(34);
  EXPECT_EQ(pair.Pose, 3);
  EXPECT_EQ(pair.Action, 0) << "a two-pose figure keeps its action";
  pair.SetAction(0);
  EXPECT_EQ(pair.Pose, 1);

  THuman fallen;
  fallen.Action = 26;
  fallen.Pose = 27;
  fallen.HeldFrame = 3;
  fallen.EffectState = 7;
  fallen.SetAction(0);
  EXPECT_EQ(fallen.Pose, 27) << "a fall held by an effect stays";
  fallen.EffectState = 0;
  fallen.EmotionNo = 125;
  fallen.SetAction(0);
  EXPECT_EQ(fallen.Pose, 5);
  EXPECT_EQ(fallen.HeldFrame, 255) << "getting up lets the held frame go";
  EXPECT_EQ(fallen.EmotionNo, 0) << "the emotion of the one-way pose ends with another action";
}

TEST(CharacterActions, AssignCopiesTheLookAndIdentity) {
  TPlayers source;
  source.Present = true;
  source.Id = 77;
  source.Name = "Mook";
  source.BodyType = 2;
  source.FigureHeight = 104;
  source.RidingMount = 1;
  source.NpcCategory = 5;
  source.ModelWord = 3001;
  source.LookNo = 12;
  source.HeadNo = 3;
  source.LookByte = 9;
  source.Dyes.fill(7);
  source.Dyes[44] = 2;
  source.Element = 3;
  source.Hp = 500;
  source.Sp = 60;
  source.Equipment[3].ItemId = 4100;
  source.Equipment[3].ItemKind = 3;
  source.Equipment[3].PictureIndex = 42;
  source.Equipment[0].ItemId = 9;
  source.X = 300;

  THuman copy;
  copy.Assign(source);
  EXPECT_TRUE(copy.Present);
  EXPECT_EQ(copy.Id, 77);
  EXPECT_EQ(copy.Name, "Mook");
  EXPECT_EQ(copy.Kind, 2);
  EXPECT_EQ(copy.BodyType, 2);
  EXPECT_EQ(copy.FigureHeight, 104);
  EXPECT_EQ(copy.RidingMount, 1);
  EXPECT_EQ(copy.NpcCategory, 5);
  EXPECT_EQ(copy.ModelWord, 3001);
  EXPECT_EQ(copy.LookNo, 12);
  EXPECT_EQ(copy.HeadNo, 3);
  EXPECT_EQ(copy.LookByte, 9);
  EXPECT_EQ(copy.Dyes, source.Dyes);
  EXPECT_EQ(copy.Element, 3);
  EXPECT_EQ(copy.Hp, 500);
  EXPECT_EQ(copy.Sp, 60);
  EXPECT_EQ(copy.Equipment[3].ItemId, 4100);
  EXPECT_EQ(copy.Equipment[3].ItemKind, 3);
  EXPECT_EQ(copy.Equipment[3].PictureIndex, 42);
  EXPECT_EQ(copy.Equipment[0].ItemId, 0) << "slot 0 is not copied";
  EXPECT_EQ(copy.X, 0) << "the place is not part of the look";
}

TEST(CharacterActions, FigureSizesNeedABodyTypeWithASet) {
  THuman h;
  h.BodyType = 3;
  EXPECT_EQ(h.FrameHeight(), 1);
  EXPECT_EQ(h.FrameWidth(), 1);
}

class Actions : public WorldTest {
 protected:
  TPlayers& Other(int32_t id) {
    TPlayers* p = HumManage->EnterPlayer(id);
    p->PlaceAt(200, 200);
    return *p;
  }
};

TEST_F(Actions, AnotherCharactersOneShotStandsItWhereItIs) {
  TPlayers& p = Other(31);
  p.SetWalkTarget(400, 260);
  p.WaypointCount = 3;
  p.WaypointIndex = 2;
  p.Pose = 4;
  p.DoAction(26);
  EXPECT_EQ(p.OneShot, 1);
  EXPECT_EQ(p.Pose, 27);
  EXPECT_TRUE(p.Idle);
  EXPECT_EQ(p.WaypointCount, 0);
  EXPECT_EQ(p.WaypointIndex, 0);
  EXPECT_EQ(p.TargetX, 200);
  EXPECT_EQ(p.TargetY, 200);
  EXPECT_EQ(p.RestPose, 27);
  p.EndAction();
  EXPECT_EQ(p.OneShot, 0);
  EXPECT_EQ(p.Pose, 5);

  TPlayers& npcLike = Other(32);
  npcLike.BodyType = 0;
  npcLike.DoAction(59);
  EXPECT_EQ(npcLike.OneShot, 0) << "the NPC body sets have no action 59";
  EXPECT_EQ(npcLike.Action, 0);
}

TEST_F(Actions, TheLocalPlayerOnWaterActsOnlyOnTheWaterMapsWithTwoActions) {
  struct Case {
    uint16_t map;
    uint8_t action;
    bool acts;
  };
  for (const Case& c : {Case{57401, 46, true}, Case{60441, 26, true}, Case{57401, 34, false},
                        Case{100, 46, false}}) {
    Player->OneShot = 0;
    Player->Action = 0;
    Player->Pose = 0;
    Player->MapNo = c.map;
    Player->Ground = 2;
    Player->DoAction(c.action);
    EXPECT_EQ(Player->OneShot, c.acts ? 1 : 0) << c.map << " " << int(c.action);
    EXPECT_EQ(Player->Action, c.acts ? c.action : 0);
  }
}

TEST_F(Actions, TurningFacesThePointInTheActionsOwnDirections) {
  struct Case {
    uint8_t action, pose;
    int32_t x, y;  // relative to the figure's screen point
    uint8_t expected;
  };
  const Case cases[] = {
      {8, 8, 100, 0, 14},                           // eight ways: right is 6
      {26, 26, 100, 0, 27},                         // two ways: right
      {26, 27, -100, 0, 26}, {46, 46, 0, 100, 48},  // four ways: down (4) halved
      {8, 13, 0, 0, 13},                            // the figure's own point keeps the facing
  };
  for (const Case& c : cases) {
    TPlayers& p = Other(40);
    p.OneShot = 0;
    p.Action = c.action;
    p.Pose = c.pose;
    p.ScreenX = 300;
    p.ScreenY = 200;
    p.TurnTo(300 + c.x, 200 + c.y);
    EXPECT_EQ(p.Pose, c.expected) << int(c.pose) << " to " << c.x << "," << c.y;
    EXPECT_EQ(p.OneShot, 1);
  }
}

TEST_F(Actions, ADoubleClickedPlayerBecomesTheWhisperPartnerOutsideKind2Arenas) {
  Px_InputBar = new TPx_InputBar;
  Other(71);
  const int32_t slot = HumManage->IndexOfId(71);
  TPlayers& other = Other(72);
  other.Present = true;
  other.Selected = 1;
  Player->Selected = 1;
  HumManage->SetHoverObject(slot);  // as the drawer reports the figure under the mouse
  HumManage->DoubleClickHovered();
  EXPECT_EQ(Px_InputBar->PartnerId, 71);
  EXPECT_EQ(HumManage->ClickId, slot) << "the hovered player becomes the clicked one";
  EXPECT_EQ(other.Selected, 0);
  EXPECT_EQ(Player->Selected, 0);

  Px_InputBar->PartnerId = 0;
  Player->PkMode = 2;
  HumManage->DoubleClickHovered();
  EXPECT_EQ(Px_InputBar->PartnerId, 0);
  delete Px_InputBar;
  Px_InputBar = nullptr;
}

// The emotion picture "E101": four 32 x 32 cells side by side, each of its own colour.
class Emotions : public WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    StartSoftwareStore(draw_, store_, buffer_, 0);
    BmpPicture strip;
    strip.width = 128;
    strip.height = 32;
    for (int32_t y = 0; y < 32; ++y)
      for (int32_t x = 0; x < 128; ++x) strip.pixels.push_back(CellColour(x / 32));
    folder_.Write("pic\\emotions.Bmg", EncodePack({{"E101.bmp", EncodeBmp(strip)},
                                                   {"E113.bmp", EncodeBmp(strip)},
                                                   {"E123.bmp", EncodeBmp(strip)}}));
    store_.RegisterPack(AppPath + "pic\\emotions.Bmg");
    PicDB = &store_;
    Player->ScreenX = 400;
    Player->ScreenY = 300;
    Player->FigureHeight = 90;
  }
  void TearDown() override {
    PicDB = nullptr;
    WorldTest::TearDown();
  }
  static uint32_t CellColour(int32_t cell) { return 0x204060u + uint32_t(cell) * 0x400000u; }
  // One frame of the character pass on an empty frame buffer.
  void DrawOnce() {
    std::fill(buffer_.begin(), buffer_.end(), 0);
    HumManage->DrawHumans();
  }
  // The emotion cell whose colour lies at the point; -1 for none.
  int32_t CellAt(int32_t x, int32_t y) const {
    const uint16_t got = buffer_[size_t(y) * 800 + size_t(x)];
    for (int32_t cell = 0; cell < 4; ++cell) {
      const uint32_t c = CellColour(cell);
      if (got == BitmapColour(uint8_t(c >> 16), uint8_t(c >> 8), uint8_t(c), 0)) return cell;
    }
    return -1;
  }
  // Nothing around the figure's head.
  bool NothingDrawn() const {
    for (size_t y = 150; y < 320; ++y)
      for (size_t x = 300; x < 500; ++x)
        if (buffer_[y * 800 + x] != 0) return false;
    return true;
  }

  ProgramFolder folder_;
  TDXDraw draw_;
  TPx_CachePicDB store_;
  std::vector<uint16_t> buffer_;
};

TEST_F(Emotions, SixteenFramesOf200MsOverTheHeadThenNothing) {
  Player->SetEmotion(101);
  // The icon's top left: x - 12, y - half the figure - 20, raised by the
  // bounce, which stays within 20 pixels; this row is always covered.
  const int32_t x = 400 - 12 + 16;
  const int32_t y = 300 - 45 - 20 + 31 - 20;
  std::vector<int32_t> cells;
  for (uint32_t t = 0; t <= 3400; t += 25) {
    DrawOnce();
    const int32_t cell = CellAt(x, y);
    if (cells.empty() || cells.back() != cell) cells.push_back(cell);
    if (Player->EmotionNo == 0) {
      EXPECT_GE(t, 3200u) << "the emotion lasts 16 frames of 200 ms";
      break;
    }
    clock_->Advance(25);
  }
  EXPECT_EQ(cells, (std::vector<int32_t>{0, 1, 2, 3, 0, 1, 2, 3, 0, 1, 2, 3, 0, 1, 2, 3}));
  EXPECT_EQ(Player->EmotionNo, 0);
  DrawOnce();
  EXPECT_TRUE(NothingDrawn()) << "an ended emotion is not drawn";
}

TEST_F(Emotions, TheIconStandsOverTheHeadAtItsOffset) {
  struct Case {
    uint8_t emotion;
    uint8_t sceneMode;
    int32_t left, top;
  };
  // The anchor is (388, 235) over a figure 90 high at (400, 300); 280 - 90 = 190
  // on maps of another scene mode; 123 stands 12 to the right.
  for (const Case& c : {Case{101, 0, 388, 235}, Case{101, 1, 388, 190}, Case{123, 0, 400, 235}}) {
    Player->SceneMode = c.sceneMode;
    Player->SetEmotion(c.emotion);
    DrawOnce();
    EXPECT_EQ(CellAt(c.left, c.top), 0) << int(c.emotion);
    EXPECT_EQ(CellAt(c.left + 31, c.top + 31), 0);
    EXPECT_EQ(CellAt(c.left - 1, c.top), -1);
    EXPECT_EQ(CellAt(c.left, c.top - 1), -1);
  }
}

TEST_F(Emotions, Emotion113PlaysUnseenFor11Point2Seconds) {
  Player->SetEmotion(113);
  uint32_t t = 0;
  for (; t <= 12000 && Player->EmotionNo != 0; t += 50) {
    DrawOnce();
    EXPECT_TRUE(NothingDrawn()) << t;
    clock_->Advance(50);
  }
  EXPECT_EQ(Player->EmotionNo, 0);
  EXPECT_GE(t, 11200u);
  EXPECT_LE(t, 11250u);
}
// The server's actions and emotions of other players, over the socket.
class ActionMessages : public MapWireTest {};

TEST_F(ActionMessages, EmotionsShowOnThePlayerOfTheIdOutsideFightsOnly) {
  TPlayers& a = Other(501);
  TPlayers& b = Other(502);
  FromServer({TBodyBuilder(32, 1).I32(501).U8(104), TBodyBuilder(32, 1).I32(777).U8(105)});
  EXPECT_EQ(a.EmotionNo, 104);
  EXPECT_EQ(a.EmotionCycle, 1);
  EXPECT_EQ(b.EmotionNo, 0) << "an id not on the map is ignored";

  // Watching a fight, emotions are not shown; fighting, they go to the fight.
  for (const uint8_t fight : {4, 1}) {
    Player->FightState = fight;
    FromServer({TBodyBuilder(32, 1).I32(502).U8(106)});
    EXPECT_EQ(b.EmotionNo, 0) << int(fight);
  }
  Player->FightState = 0;

  // A call for help shows the help emotion on the caller.
  FromServer({TBodyBuilder(11, 6).I32(502), TBodyBuilder(11, 6).I32(778)});
  EXPECT_EQ(b.EmotionNo, 118);
  EXPECT_TRUE(server_->Received().empty()) << "nothing goes back";
}

TEST_F(ActionMessages, ActionsOfFiveByteEntriesPlayAsOneShots) {
  TPlayers& a = Other(601);
  TPlayers& b = Other(602, 300, 250);
  a.SetWalkTarget(400, 400);
  b.Action = 0;
  b.Pose = 2;
  // Three entries, the middle one of an id not on the map.
  FromServer({TBodyBuilder(32, 2).I32(601).U8(27).I32(999).U8(30).I32(602).U8(48)});
  EXPECT_EQ(a.Pose, 27);
  EXPECT_EQ(a.Action, 26);
  EXPECT_EQ(a.OneShot, 1);
  EXPECT_TRUE(a.Idle) << "the action stops the walk";
  EXPECT_EQ(a.TargetX, 200);
  EXPECT_EQ(b.Pose, 48);
  EXPECT_EQ(b.Action, 46);
  EXPECT_EQ(b.RestPose, 48);

  // A pose code outside the table is noted and changes nothing.
  Form1->Memo1->Clear();
  FromServer({TBodyBuilder(32, 2).I32(601).U8(63)});
  EXPECT_EQ(a.Pose, 27);
  EXPECT_EQ(Form1->Memo1->Lines.Count(), 1);

  // Seven bytes carry one entry.
  a.EndAction();
  b.EndAction();
  FromServer({TBodyBuilder(32, 2).I32(601).U8(26)});
  EXPECT_EQ(a.Pose, 26);
  EXPECT_EQ(b.OneShot, 0);
  EXPECT_TRUE(server_->Received().empty()) << "other players' actions send nothing";
}
// A plain figure of the NPC set: a white 4 x 3 frame, halved on the plain map,
// whose top left lies 11 left of and 38 above the character's screen point.
class AfterImages : public ::testing::Test {
 protected:
  static constexpr uint16_t Fill = 0x1234;
  void SetUp() override {
    StartSoftwareStore(draw_, store_, buffer_, Fill);
    PicDB = &store_;
    JmaAction a = SolidJmaAction(1000, 4, 3, 0xFFFFFF);
    a.frames[0].canvasWidth = 64;
    a.frames[0].canvasHeight = 128;
    a.frames[0].anchorX = 10;
    a.frames[0].anchorY = 20;
    const JmaFiles files = EncodeJma({a});
    folder_.Write("jma\\001.jma", files.jma);
    folder_.Write("jma\\001.jxa", files.jxa);
    set_ = std::make_unique<Trole_show>("001", 1);
    RoleShow001 = set_.get();
    h_.Kind = 3;
    h_.Dyes.fill(4);
    h_.ScreenX = 300;
    h_.ScreenY = 400;
  }
  void TearDown() override {
    RoleShow001 = nullptr;
    PicDB = nullptr;
  }
  // What stands at the frame's corner for a figure placed at (x, y): 'w' the
  // figure, 'b' a blend of it, '.' nothing.
  char At(int32_t x, int32_t y) const {
    const uint16_t p = buffer_[size_t(y - 38) * 800 + size_t(x - 11)];
    return p == Fill ? '.' : p == 0xFFFF ? 'w' : 'b';
  }

  TFakeClock clock_;
  ProgramFolder folder_;
  TDXDraw draw_;
  TPx_CachePicDB store_;
  std::vector<uint16_t> buffer_;
  std::unique_ptr<Trole_show> set_;
  THuman h_;
};

TEST_F(AfterImages, EachStateDrawsItsCopiesAtTheirPlaces) {
  struct Case {
    uint8_t state, counter, toggle;
    const char* seen;  // at the own place, slot 0, slot 1, slot 2
  };
  const Case cases[] = {
      {0, 0, 0, "w..."}, {5, 5, 0, "w.b."},  // one blended copy at slot 1 + the toggle's bit
      {5, 5, 1, "w..b"}, {4, 5, 0, ".bb."},  // the first 20 counts: two blended copies only
      {6, 0, 0, ".wwb"},  // the trail, an opaque copy at slot 1, the figure at slot 0
      {7, 0, 0, "...."},  // only in fights
  };
  for (const Case& c : cases) {
    std::fill(buffer_.begin(), buffer_.end(), Fill);
    h_.EffectState = c.state;
    h_.EffectCounter = c.counter;
    h_.EffectToggle = c.toggle;
    h_.AfterImages = {};
    h_.AfterImages[0] = {360, 400};
    h_.AfterImages[1] = {420, 400};
    h_.AfterImages[2] = {480, 400};
    h_.DrawFigure(1, 1, 255);
    const std::string seen{At(300, 400), At(360, 400), At(420, 400), At(480, 400)};

    EXPECT_EQ(seen, c.seen) << int(c.state) << " " << int(c.toggle);
    // State 4 leaves the figure on slot 0, where its effect moves it; the
    // others put the place back after their copies.
    EXPECT_EQ(h_.ScreenX, c.state == 4 ? 360 : 300) << int(c.state);
    EXPECT_EQ(h_.ScreenY, 400);
    EXPECT_EQ(h_.EffectByte, 0);
    h_.ScreenX = 300;
  }
}

TEST_F(AfterImages, TheJumpLiftIsUndoneAfterTheFigure) {
  h_.Jumping = 1;
  h_.JumpSpan = 200;
  h_.X = 100;
  h_.TargetX = 200;
  h_.AdjustForDraw(true);
  EXPECT_EQ(h_.ScreenY, 400 - 83);
  h_.AdjustForDraw(false);
  EXPECT_EQ(h_.ScreenY, 400);
  h_.EffectByte = 1;
  h_.AdjustForDraw(true);
  EXPECT_EQ(h_.ScreenY, 400) << "a copy drawn inside an effect is not adjusted again";
}
}  // namespace
