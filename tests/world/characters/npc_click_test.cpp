// The watch and join cursors on object characters: a click injected into
// the display reaches the character under the mouse, which asks for the
// fight when it stands near and says it is too far otherwise.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "core/main_window.h"
#include "core/protocol.h"
#include "core/wire_transport.h"
#include "fight/fight_manage.h"
#include "platform/codepage.h"
#include "tests/kit/main_window_fixture.h"
#include "tests/kit/message_text.h"
#include "tools/body_builder.h"
#include "ui/talk_msg_form_plus.h"
#include "world/characters/foreign_npc.h"
#include "world/characters/hum_manage.h"
#include "world/map/map.h"
#include "world/player/player.h"

namespace {
constexpr int32_t PlayerX = 1000;
constexpr int32_t PlayerY = 1000;

struct ClickCase {
  const char* name;
  uint8_t mode;
  uint8_t fight;  // the object's FightState
  int32_t dx;     // its distance from the player on both axes
  uint8_t kind;   // the fight request asked, 0 none
  bool tooFar;    // the distance text shows
};
void PrintTo(const ClickCase& c, std::ostream* os) {
  *os << c.name;
}

class ObjectClicks : public MainWindowTest, public ::testing::WithParamInterface<ClickCase> {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    Form1->DXTimer1->SetEnabled(true);
    FCtrl->InWorld = 1;
    HumManage->WorldReady = true;
    // The server was chosen: the requests go out.
    ConnectionOpen = 1;
    Map->ViewX = 600;
    Map->ViewY = 700;
    Map->GridColumns = MapMaxCells;
    Map->GridRows = MapMaxCells;
    for (auto& column : Map->Cells) column.fill(0);
    Player->PlaceAt(PlayerX, PlayerY);
  }
  void TearDown() override {
    MouseMode = 0;
    MainWindowTest::TearDown();
  }
  // Object character 6 at the distance, made by message 41/20.
  static void Place(int32_t d, uint8_t fight) {
    const std::string body = TBodyBuilder(41, 20)
                                 .U8(6)
                                 .I32(0)
                                 .U16(uint16_t(PlayerX + d))
                                 .U16(uint16_t(PlayerY - d))
                                 .U8(fight);
    FConnect->Receive(41, body.substr(1));
  }
};

TEST_P(ObjectClicks, TheCursorAsksForTheFightNearAndSaysTooFarOtherwise) {
  const ClickCase& c = GetParam();
  Place(c.dx, c.fight);
  ASSERT_NE(ObjectHumans[6], nullptr);
  MouseMode = c.mode;
  Px_MsgPanel->Visible = false;
  HumManage->SetHoverObject(ObjectHumans[6]->PickId);
  // The hover id says what is under the mouse; the point is open ground.
  const int queued = SedQueue->Count();
  Input().Click(300, 200);
  EXPECT_EQ(ObjectHumans[6]->Selected, 1);
  std::vector<std::string> fights;
  for (int i = queued; i < SedQueue->Count(); ++i)
    if ((*SedQueue)[i].size() > 4 && (*SedQueue)[i][4] == 11)
      fights.push_back((*SedQueue)[i].substr(4));
  // 11/8: the kind, the object's id (0 here) and the low byte of its index.
  if (c.kind) {
    EXPECT_EQ(fights, std::vector<std::string>{std::string("\x0B\x08", 2) + char(c.kind) +
                                               std::string(4, '\0') + char(6)});
  } else {
    EXPECT_TRUE(fights.empty());
  }
  EXPECT_EQ(Px_MsgPanel->Visible, c.tooFar);
  if (c.tooFar) {
    EXPECT_EQ(ShownText(*Px_MsgPanel), cp874("ระยะห่างไกลเกินไป"));
    EXPECT_EQ(Px_MsgPanel->DisplayTime, 1500u);
  }
}

INSTANTIATE_TEST_SUITE_P(Table, ObjectClicks,
                         ::testing::Values(ClickCase{"JoinNear", 4, 1, 100, 19, false},
                                           ClickCase{"JoinFar", 4, 1, 101, 0, true},
                                           ClickCase{"JoinNotFighting", 4, 0, 10, 0, false},
                                           ClickCase{"WatchFar", 3, 1, 250, 18, false},
                                           ClickCase{"WatchNotFighting", 3, 0, 10, 0, false},
                                           ClickCase{"FightCursorOnAnObject", 1, 0, 10, 0, false},
                                           ClickCase{"NoCursor", 0, 1, 10, 0, false}),
                         [](const auto& info) { return std::string(info.param.name); });
}  // namespace
