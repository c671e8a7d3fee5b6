// The magic bean over a real connection (its timing and the 23/45 the server receives), the
// walking visitor's two modes and the windows a map change closes, through the dispatcher.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "games/apparatus_menu.h"
#include "games/water_war_bank_form.h"
#include "hud/emotiom_form.h"
#include "items/inter_form.h"
#include "items/money_menu.h"
#include "media/light.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "tests/kit/dispatch_fixture.h"
#include "tests/kit/wire_fixture.h"
#include "tools/npc_writer.h"
#include "tools/program_folder.h"
#include "ui/talk_msg_form_plus.h"
#include "world/characters/hum_manage.h"
#include "world/events/event_manage.h"
#include "world/map/map.h"
#include "world/npc_table.h"
#include "world/player/player.h"

namespace spectacles_test {
// Runs three timed or map-bound scenes and checks the player's state after each. MagicBean uses a
// real connection: Deliver hands over the server's message, Frame draws repeatedly while the clock
// advances, and the request sent at the end is read back. Visitor and MapChange receive their
// messages through the dispatcher; the first draws a walking figure until its target changes or it
// is freed, the second shows a set of windows and sees which ones a new map closes. The scenes
// work on the globals Player and Map, which must exist before a message arrives.
class MagicBean : public WireTest {
 protected:
  void SetUp() override {
    WireTest::SetUp();
    Map = new TMap(nullptr, "");
    Map->ViewY = 100;
    Player = new TPlayer;
    Player->PlaceAt(500, 400);  // screen y 300
    Connect();
  }
  void TearDown() override {
    delete Player;
    Player = nullptr;
    delete Map;
    Map = nullptr;
    WireTest::TearDown();
  }
  // The server's message, dispatched by the next tick.
  void Deliver(const std::string& body) {
    // Tick dispatches what has already arrived, so the reply must be in the receive queue first.
    server_->Reply(body);
    ASSERT_TRUE(Until([&] { return RevQueue->Count() >= 1; }));
    Tick();
  }
  // A frame of the local player's drawing: the bean, then the figure between its lifts.
  static void Frame() {
    // The order matters: the bean sets the height, the first adjustment lifts the figure for
    // drawing and the second puts it back.
    Player->DrawMagicBean();
    Player->AdjustForDraw(true);
    Player->AdjustForDraw(false);
  }
};

TEST_F(MagicBean, FiveSecondsStandingThenSixPixelsEvery200MsUntilTheTopThenTheServerIsTold) {
  Player->RidingMount = 1;
  Deliver(TBodyBuilder(23, 68));
  EXPECT_EQ(Player->FlyState, 0) << "not while riding";
  Player->RidingMount = 0;
  Deliver(TBodyBuilder(23, 68));
  ASSERT_EQ(Player->FlyState, 1);
  EXPECT_EQ(Player->ShowShadow, 0);
  EXPECT_EQ(Player->ScreenY, 300);
  const uint32_t start = Player->FlyValueA;
  // 100 ms pass before the repeated message, so a restart would show as a later start time. For
  // the same reason elapsed begins at 100.
  clock_->Advance(100);
  Deliver(TBodyBuilder(23, 68));
  EXPECT_EQ(Player->FlyValueA, start) << "a second bean while one grows does nothing";

  uint32_t elapsed = 100;
  bool sprouted = false, swaying = false;
  // The limit of 30 seconds ends the loop even if the bean never finishes; the check of elapsed
  // then fails.
  while (Player->FlyState && elapsed < 30000) {
    Frame();
    if (elapsed == 4900) {
      EXPECT_EQ(Player->FlyByte, 0) << "still standing";
    }
    if (elapsed == 5000) {
      EXPECT_EQ(Player->FlyByte, 1) << "rising from 5 s on";
      EXPECT_EQ(Player->FlyValueB, 0);
    }
    if (elapsed == 5200) {
      EXPECT_EQ(Player->FlyValueB, 6);
    }
    // The light exists for part of the scene only, so what it showed is gathered over all the
    // frames.
    if (Player->MagicBeanLight) {
      sprouted |= Player->MagicBeanLight->PictureName == "MagicBean2";
      swaying |= Player->MagicBeanLight->Loop && Player->MagicBeanLight->FirstFrame == 9;
    }
    // 10 seconds after the rise began: 10000 / 200 = 50 steps of 6 pixels, 300 in all. The frame
    // at 15100 ends the flight, and the loop adds 100 once more before it stops, hence 15200.
    if (elapsed == 15000) {
      EXPECT_EQ(Player->FlyValueB, 300) << "50 steps lift the player from screen y 300";
      EXPECT_EQ(Player->FlyState, 1);
      EXPECT_TRUE(server_->Received().empty());
    }
    clock_->Advance(100);
    elapsed += 100;
  }
  EXPECT_EQ(elapsed, 15200u) << "ended in the first frame after the top was reached";
  EXPECT_TRUE(sprouted);
  EXPECT_TRUE(swaying);
  EXPECT_EQ(Player->FlyByte, 0);
  EXPECT_EQ(Player->FlyValueB, 0);
  EXPECT_EQ(Player->ShowShadow, 1);
  EXPECT_EQ(Player->MagicBeanLight, nullptr);
  // The request is only queued when the flight ends; ticking sends it.
  ASSERT_TRUE(Until([&] {
    TickLater();
    return !server_->Received().empty();
  }));
  EXPECT_EQ(server_->Received(), std::vector<std::string>{std::string("\x17\x2d", 2)});
}

class Visitor : public DispatcherTest {
 protected:
  void SetUp() override {
    DispatcherTest::SetUp();
    // Visitors walk by the clock, so a fake one lets a test move them in steps of 100 ms.
    clock_ = std::make_unique<TFakeClock>(500000);
    NpcEntry a, b;
    a.npcId = 38021;
    a.name = "Guest";
    b.npcId = 38022;
    b.name = "Other";
    folder_.Write("Data\\Npc.Dat", NpcFile({a, b}));
    FNpc = new TFNpc;
    FNpc->LoadFromFile(AppPath + "Data\\Npc.Dat");
    Map = new TMap(nullptr, "");
    // The width sets the goal of a visitor who walks away: the right edge, X 2000.
    Map->Width = 2000;
    Player->PlaceAt(1000, 300);
  }
  void TearDown() override {
    delete Map;
    Map = nullptr;
    delete FNpc;
    FNpc = nullptr;
    DispatcherTest::TearDown();
    clock_.reset();
  }
  // Frames of 100 ms until the visitor has arrived: it then starts its next walk or is freed.
  int WalkFrames() {
    int frames = 0;
    const THuman* visitor = Player->FigureC.get();
    const int32_t target = visitor ? visitor->TargetX : 0;
    // The pointers are compared before the target is read, so a freed visitor is never touched. A
    // walk that does not end stops at 200 frames, and 0 comes back when there is no visitor.
    while (visitor && Player->FigureC.get() == visitor && visitor->TargetX == target &&
           frames < 200) {
      clock_->Advance(100);
      Player->DrawVisitor();
      ++frames;
    }
    return frames;
  }
  std::unique_ptr<TFakeClock> clock_;
  ProgramFolder folder_;
};

TEST_F(Visitor, ModeOneWalksAwayToTheRightAndComesBack) {
  Receive(TBodyBuilder(25, 33).I32(38021).U8(1));
  ASSERT_NE(Player->FigureC, nullptr);
  THuman& v = *Player->FigureC;
  EXPECT_EQ(v.Name, "Guest");
  EXPECT_EQ(v.PickId, -1);
  EXPECT_EQ(v.Speed, 0.36);
  EXPECT_EQ(v.EffectA, 5);
  EXPECT_EQ(v.StatusMark, 172);
  EXPECT_EQ(v.X, 1000);
  EXPECT_EQ(v.TargetX, 2000);
  EXPECT_EQ(v.TargetY, 300);
  EXPECT_EQ(v.Pose, 6);
  // More than 20 frames means that the walk from 1000 to 2000 took over two seconds.
  EXPECT_GT(WalkFrames(), 20);
  ASSERT_NE(Player->FigureC, nullptr);
  EXPECT_EQ(Player->FigureCByte, 0);
  EXPECT_EQ(v.X, 1400) << "back from 400 pixels right of the player";
  EXPECT_EQ(v.TargetX, 1000);
  EXPECT_EQ(v.Pose, 2);
  // The reference v must not be used after this call, which ends with the figure freed.
  EXPECT_GT(WalkFrames(), 5);
  EXPECT_EQ(Player->FigureC, nullptr) << "freed after its second walk";
}

TEST_F(Visitor, ModeTwoComesAndWalksAwayAndANewVisitorIsTheSameFigureRefilled) {
  Receive(TBodyBuilder(25, 33).I32(38021).U8(2));
  THuman* v = Player->FigureC.get();
  ASSERT_NE(v, nullptr);
  EXPECT_EQ(v->X, 1400);
  EXPECT_EQ(v->TargetX, 1000);
  // Moves the first visitor off its starting point, so that X 1400 after the second message shows
  // a real restart.
  clock_->Advance(500);
  Player->DrawVisitor();
  Receive(TBodyBuilder(25, 33).I32(38022).U8(2));
  EXPECT_EQ(Player->FigureC.get(), v);
  EXPECT_EQ(v->Name, "Other");
  EXPECT_EQ(v->X, 1400) << "it starts again";
  WalkFrames();
  ASSERT_EQ(Player->FigureC.get(), v);
  EXPECT_EQ(v->TargetX, 2000) << "then walks to the map's right edge";
  EXPECT_EQ(Player->FigureCByte, 0);
}

// One map change and what it closes: secondGroup stands for the money menu, the apparatus menu and
// its walk, emotes for the emotion window. The other three windows close in each case.
struct MapChangeCase {
  const char* name;
  uint16_t mapNo;
  uint8_t mapMode;
  bool secondGroup;
  bool emotes;
};
void PrintTo(const MapChangeCase& c, std::ostream* os) {
  *os << c.name;
}

class MapChange : public DispatcherTest {
 protected:
  void SetUp() override {
    DispatcherTest::SetUp();
    Own(HumManage);
    Own(EventManage);
    Own(InterForm);
    Own(Px_AskPanel);
    Own(WaterWarBankForm);
    Own(Hx_MoneyMenu);
    Own(Tq_ApparatusMenu);
    Own(Px_EmotiomForm);
    Map = new TMap(nullptr, "");
    FCtrl->LoggedIn = 1;
    // The map message names a player by id; this is the id it carries.
    Player->Id = 4711;
  }
  void TearDown() override {
    delete Map;
    Map = nullptr;
    DispatcherTest::TearDown();
  }
};

TEST_F(MapChange, TheMapsModeAndNumberChooseTheWindowsClosed) {
  // Mode 2 closes the second group but leaves the emotion window open, while map 49913 closes both
  // in mode 0. 49916 behaves like a plain map.
  const MapChangeCase cases[] = {{"plain map", 12001, 0, false, false},
                                 {"sea battle", 12001, 2, true, false},
                                 {"race map 49913", 49913, 0, true, true},
                                 {"race map 49916 is none", 49916, 0, false, false}};
  for (const MapChangeCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case shows all six windows again, since the one before has closed some of them.
    for (TPx_GrBasic* w : std::vector<TPx_GrBasic*>{InterForm, Px_AskPanel, WaterWarBankForm,
                                                    Hx_MoneyMenu, Tq_ApparatusMenu, Px_EmotiomForm})
      w->Show();
    Tq_ApparatusMenu->WalkActive = true;
    HumManage->Fireworks.push_back(std::make_unique<TLight>());
    Player->MapMode = c.mapMode;
    // The map change that message 12 leaves pending, taken at once: the new map's number
    // decides.
    Receive(TBodyBuilder(12).I32(Player->Id).U16(uint16_t(c.mapNo)).U16(640).U16(480).U16(0));
    // Both numbers must have changed already; otherwise the checks below would look at windows
    // that no map change had reached.
    ASSERT_EQ(EventManage->Entry.MapNo, c.mapNo);
    ASSERT_EQ(Player->MapNo, c.mapNo);
    EXPECT_FALSE(InterForm->Visible);
    EXPECT_FALSE(Px_AskPanel->Visible);
    EXPECT_FALSE(WaterWarBankForm->Visible);
    EXPECT_EQ(Hx_MoneyMenu->Visible, !c.secondGroup);
    EXPECT_EQ(Tq_ApparatusMenu->Visible, !c.secondGroup);
    EXPECT_EQ(Tq_ApparatusMenu->WalkActive, !c.secondGroup);
    EXPECT_EQ(Px_EmotiomForm->Visible, !c.emotes);
    EXPECT_TRUE(HumManage->Fireworks.empty());
  }
}
}  // namespace spectacles_test
