// War chariots through the dispatcher: 41/1 makes them, 41/2 and 41/3 seat and unseat players,
// 41/7 refreshes or frees them, 8/4 sets a statistic, 41/13 moves a party; wrecks fade once
// more than 50 lie on the map; seat shifts place riders and party members; a click asks to get
// on or off; the siege lines decide where a player may walk and throw.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "core/debug_memo.h"
#include "core/input_device.h"
#include "core/main_window.h"
#include "core/protocol.h"
#include "fight/fight_manage.h"
#include "platform/codepage.h"
#include "tests/kit/message_text.h"
#include "tests/world/characters/retinue_fixture.h"
#include "world/characters/gar.h"
#include "world/characters/gar_npc.h"

namespace retinue_test {
namespace {
// The chariot figures of the fixture's NPC table, by kind.
constexpr int32_t Kind2 = 20159, Kind3 = 20162, Kind4 = 20164, Kind6 = 20186, Kind8 = 20185,
                  Kind10 = 20187, Kind11 = 20189, Kind12 = 20203, NoKind = 20999;
// An organisation defends when its number equals CityManage->DefenderArmyId, which SetUp makes 55.
// Other numbers attack, so 99 and Attacker + 1 further down also stand for attacking armies.
constexpr uint32_t Defender = 55, Attacker = 77;

// Appends one record of the 41/1 list: slot, figure number, hit points, organisation, x, y, name.
// The field order and widths are the message layout. The builder comes back by reference, so
// several records can go into one body.
TBodyBuilder& Chariot(TBodyBuilder& b, uint8_t index, int32_t npc, uint16_t hp, uint32_t organ,
                      int32_t x, int32_t y, const std::string& name = "Ram") {
  return b.U8(index).I32(npc).U16(hp).U32(organ).I32(x).I32(y).LText(name);
}

class Chariots : public RetinueTest {
 protected:
  void SetUp() override {
    RetinueTest::SetUp();
    CityManage->DefenderArmyId = Defender;  // as the siege sides (41/4) set it
    FCtrl->InWorld = 1;
    Own(Px_HInputDevice);
  }
  // MouseMode goes back to 0 before the base tears down, so a mode left behind by a click is not
  // carried on.
  void TearDown() override {
    MouseMode = 0;
    RetinueTest::TearDown();
  }
  // Sends a 41/1 list of a single record, so a chariot already in that slot is replaced. Hit
  // points of 0 make a wreck. The default place (420, 320) is 20 pixels each way from (400, 300),
  // near enough for a click to act instead of starting a walk.
  void Place(uint8_t index, int32_t npc, uint16_t hp = 100, uint32_t organ = Attacker,
             int32_t x = 420, int32_t y = 320) {
    TBodyBuilder b(41, 1);
    Receive(Chariot(b, index, npc, hp, organ, x, y));
  }
  // Body of 41/2 with one pair: the player's id, then the slot of the chariot to get on. That slot
  // must have been filled before, so Place comes first.
  static std::string Riders(int32_t id, uint8_t index) {
    return TBodyBuilder(41, 2).I32(id).U8(index);
  }
  // Body of 41/7 with one pair. Flag 1 works out the chariot's state anew from its hit points,
  // flag 0 frees the chariot.
  static std::string States(uint8_t index, uint8_t flag) {
    return TBodyBuilder(41, 7).U8(index).U8(flag);
  }
  // The local player as the second member of a party whose leader, another player, has got
  // on a kind-8 chariot at (300, 300) of a camp-war map.
  TPlayers* MemberOfRidingLeader() {
    // CampWarCity is set here because the depth key's seat shift depends on it; tests that want no
    // such shift set it back to 0 after this call.
    Player->CampWarCity = 2;
    TPlayers* leader = Other(2, 6100, 300, 300);
    Place(7, Kind8, 100, Attacker, 300, 300);
    Receive(Riders(6100, 7));
    Player->LeaderId = 6100;
    Player->TeamState = 2;
    Player->MemberCount = 2;
    Player->Members[2] = {OwnId, 0};
    return leader;
  }
  // Read before and after a message: a refused record shows up as one more line in the debug memo.
  static int MemoLines() { return Form1->Memo1->Lines.Count(); }
  // A click on chariot i with the plain cursor, as the input device delivers it.
  static void ClickOn(uint8_t i) {
    // Slot i must hold a chariot, since it is dereferenced without a check.
    const TGarNpc& c = *NpcHumans[i];
    Px_HInputDevice->SetMousePos(c.ScreenX, c.ScreenY);
    HumManage->SetHoverObject(c.PickId);
    // Both panels are hidden first, so that Asked and Told report what this click brought up and
    // not the answer to an earlier one.
    Px_AskPanel->Hide();
    Px_MsgPanel->Hide();
    HumManage->ClickHoveredHuman();
  }
  // A hidden panel gives an empty string, so comparing with "" checks that no question was put,
  // whatever text the panel still holds.
  static std::string Asked() { return Px_AskPanel->Visible ? ShownText(*Px_AskPanel) : ""; }
  static std::string Told() { return Px_MsgPanel->Visible ? ShownText(*Px_MsgPanel) : ""; }
};

TEST(ChariotKinds, TheFigureNumberGivesTheKind) {
  // The match is by exact number, not by range: 187 gives 10 and 189 gives 11, but 188 between
  // them falls to 14, the kind for numbers not known, as do 0, 11 and 999.
  const std::vector<std::pair<uint16_t, uint8_t>> kinds = {
      {10, 1},   {159, 2},  {471, 2},  {162, 3}, {652, 3}, {164, 4},  {656, 4}, {163, 5},
      {446, 5},  {186, 6},  {647, 6},  {161, 7}, {651, 7}, {185, 8},  {646, 8}, {187, 10},
      {189, 11}, {203, 12}, {205, 13}, {0, 14},  {11, 14}, {999, 14}, {188, 14}};
  for (const auto& [look, kind] : kinds) EXPECT_EQ(TGarNpc::KindOfLook(look), kind) << look;
  // Being a chariot figure is not enough: 186 has kind 6 above and yet does not count as moving.
  EXPECT_TRUE(IsMovingChariotFigure(24));
  EXPECT_TRUE(IsMovingChariotFigure(656));
  EXPECT_FALSE(IsMovingChariotFigure(186));
}

TEST_F(Chariots, AListMakesAndReplacesChariotsAndIgnoresIndexesPastTheTable) {
  TBodyBuilder list(41, 1);
  Chariot(list, 3, Kind2, 80, Attacker, 500, 400, "Ram");
  // Slot 201 is one past the last slot, 200. The bad record stands in the middle on purpose: it
  // must be read to its end and dropped, or the record for slot 4 after it would be read from the
  // wrong byte.
  Chariot(list, 201, Kind2, 80, Attacker, 500, 400);
  Chariot(list, 4, Kind10, 90, Defender, 600, 300, "Tower");
  const int lines = MemoLines();
  Receive(list);
  EXPECT_EQ(MemoLines(), lines + 1);
  const TGarNpc& a = *NpcHumans[3];
  EXPECT_EQ(a.Kind, 6);
  // Chariot pick ids start from 904, so slot 3 answers to 907.
  EXPECT_EQ(a.PickId, 904 + 3);
  EXPECT_EQ(a.ChariotKind, 2);
  EXPECT_EQ(a.Hp, 80);
  EXPECT_EQ(a.X, 500);
  EXPECT_EQ(a.TargetY, 400);
  EXPECT_EQ(a.ChariotName, "Ram");
  // Side 2 because organisation 77 is not the defender's 55; slot 4 below carries 55 and gets side
  // 1.
  EXPECT_EQ(a.Side, 2);
  EXPECT_EQ(a.Dyes[0], 9);
  EXPECT_EQ(a.Dyes[1], 1);
  EXPECT_EQ(a.Dyes[2], 0);
  EXPECT_EQ(a.ChariotState, ChariotWorking);
  const TGarNpc& b = *NpcHumans[4];
  EXPECT_EQ(b.Side, 1);
  EXPECT_EQ(b.ChariotKind, 10);
  // Two chariots were made, yet the count is 4: it reaches up to the highest slot filled, and the
  // refused 201 does not raise it.
  EXPECT_EQ(HumManage->NpcCount, 4);

  // The mark is put on the old object and looked for after the replacement. The slot is read
  // through the table again, because the reference a was bound to the object that has been
  // replaced.
  NpcHumans[3]->Selected = 1;
  Place(3, NoKind);
  EXPECT_EQ(NpcHumans[3]->Selected, 0) << "a new chariot in place of the old";
  EXPECT_EQ(NpcHumans[3]->ChariotKind, 14);
  Receive(TBodyBuilder(41, 1));  // an empty list changes nothing
  EXPECT_NE(NpcHumans[4], nullptr);
}

TEST_F(Chariots, APlayerGetsOnAFreeChariotAndOffAgain) {
  Place(3, Kind2);
  Receive(Riders(OwnId, 3));
  const TGarNpc& c = *NpcHumans[3];
  EXPECT_EQ(c.Occupied, 1);
  EXPECT_EQ(c.RiderId, OwnId);
  ASSERT_TRUE(Player->RidingChariot);
  ASSERT_NE(Player->ChariotSeat, nullptr);
  EXPECT_EQ(Player->ChariotSeat->NpcIndex, 3);
  EXPECT_EQ(Player->ChariotSeat->ChariotKind, 2);
  EXPECT_EQ(c.X, Player->X) << "a chariot of kind 2 comes to its rider";

  TPlayers* other = Other(2, 6100, 300, 300);
  // A second rider for the same slot is refused on both ends: the newcomer does not ride, and the
  // chariot keeps its first rider's id.
  Receive(Riders(6100, 3));
  EXPECT_FALSE(other->RidingChariot) << "an occupied chariot is not taken";
  EXPECT_EQ(c.RiderId, OwnId);

  // The rider moves while seated, so the chariot has to be set down at (450, 350), where the rider
  // gets off, and not where it was boarded.
  Player->PlaceAt(450, 350);
  // The first id, 9999, belongs to nobody here. It must be passed over without ending the list, or
  // the player behind it would stay seated.
  Receive(TBodyBuilder(41, 3).I32(9999).I32(OwnId));
  EXPECT_FALSE(Player->RidingChariot);
  EXPECT_EQ(Player->ChariotSeat, nullptr);
  EXPECT_EQ(c.Occupied, 0);
  EXPECT_EQ(c.X, 450);
  EXPECT_EQ(c.TargetY, 350);
  EXPECT_EQ(Player->Action, 0) << "off the chariot in action 0";
}

TEST_F(Chariots, ACampLeftInCityFiveFacesPose13AndARiderSitsOnAChariotThatStays) {
  // Has to be set before the chariot is placed, since the pose is chosen while the chariot is
  // being made.
  Player->CampWarCity = 5;
  Place(6, Kind11, 100, Attacker, 700, 500);
  EXPECT_EQ(NpcHumans[6]->Pose, 13);
  Receive(Riders(OwnId, 6));
  EXPECT_EQ(Player->X, 700) << "the rider takes the camp's place";
  EXPECT_EQ(Player->ChariotSeat->CityIndex, 5);
  // Another pose is forced in, so that finding 13 afterwards proves that leaving sets it again and
  // that it did not merely stay.
  NpcHumans[6]->Pose = 8;
  Receive(TBodyBuilder(41, 3).I32(OwnId));
  EXPECT_EQ(NpcHumans[6]->Pose, 13);
}

TEST_F(Chariots, ARiddenChariotIsDrawnOnItsRidersSeatAndTheRiderStandsOnIt) {
  Place(3, Kind4);
  // Standing poses are 8 plus the direction, 0 to 7, so 10 is direction 2.
  Player->Pose = 10;  // standing, facing direction 2
  Receive(Riders(OwnId, 3));
  const TGarNpc& c = *NpcHumans[3];
  EXPECT_EQ(c.Pose, 10) << "a chariot of kind 4 takes its rider's facing";
  Player->ScreenX = 410;
  Player->DrawFigure(1, 1, 255);
  EXPECT_EQ(c.X, 410) << "the chariot follows its rider";
  EXPECT_EQ(c.TargetX, 410);
  EXPECT_EQ(c.ScreenX, 410);
  // Drawing takes the offset away from the rider's place: 410 - 0 = 410 across and 300 - 30 = 270
  // down. The rider's own ScreenY stays 300.
  EXPECT_EQ(c.ScreenY, 270) << "seat 5 of kind 4, direction 2: (0, 30)";
  EXPECT_EQ(Player->ScreenY, 300);
  Player->Action = 34;
  Run(30);
  EXPECT_EQ(Player->Action, 34) << "a rider of kind 4 keeps its action";

  Player->LeaveChariot();
  Place(4, Kind6, 100, Attacker, 500, 300);
  Receive(Riders(OwnId, 4));
  EXPECT_EQ(Player->X, 500) << "the rider comes to a chariot of kind 6";
  // The counterpart to kind 4 above: after the same run, a rider on kind 6 is found standing.
  Run(30);
  EXPECT_EQ(Player->Action, ActStand);
  Player->DrawFigure(1, 1, 255);
  // Seat 0 of kind 6 has the offset (0, 140): the rider goes from 300 up to 160 for the drawing
  // and back down to 300.
  EXPECT_EQ(Player->ScreenY, 300) << "the rider sits higher only while drawn";
}

TEST_F(Chariots, StatesRefreshOrFreeAChariotEvenARiddenOne) {
  Place(3, Kind2);
  Receive(Riders(OwnId, 3));
  // Hit points are changed behind the message's back; the state follows when 41/7 with flag 1
  // arrives.
  NpcHumans[3]->Hp = 0;
  Receive(States(3, 1));
  EXPECT_EQ(NpcHumans[3]->ChariotState, ChariotWreck);
  // The wreck list is filled from entry 1, and 0 marks an empty entry.
  EXPECT_EQ(HumManage->WreckList[1], 3);
  NpcHumans[3]->Hp = 5;
  Receive(States(3, 1));
  EXPECT_EQ(NpcHumans[3]->ChariotState, ChariotWorking);
  EXPECT_EQ(HumManage->WreckList[1], 0) << "raised again, it leaves the list";
  const int lines = MemoLines();
  // Three things in one body: (3, 0) frees the ridden chariot, (250, 1) names a slot past the
  // table and costs one memo line, and the lone 9 is half a pair and is ignored without a line.
  Receive(TBodyBuilder(41, 7).U8(3).U8(0).U8(250).U8(1).U8(9));
  EXPECT_EQ(NpcHumans[3], nullptr);
  EXPECT_EQ(MemoLines(), lines + 1);
  // The seat outlives its chariot and then answers null, so code that goes through a seat must
  // check for that. LeaveChariot has to work in this state too.
  EXPECT_EQ(Player->ChariotSeat->Chariot(), nullptr);
  Player->LeaveChariot();
  EXPECT_FALSE(Player->RidingChariot);
}

TEST_F(Chariots, AStatisticReachesAChariotOnlyOnACampWarMap) {
  Place(3, Kind2);
  // Slot 3, statistic 25, value 42. Statistic 25 is the hit points, as the second sending shows
  // once a camp-war city is set.
  Receive(TBodyBuilder(8, 4).U8(3).U8(25).I32(42));
  EXPECT_EQ(NpcHumans[3]->Hp, 100);
  Player->CampWarCity = 2;
  Receive(TBodyBuilder(8, 4).U8(3).U8(25).I32(42));
  EXPECT_EQ(NpcHumans[3]->Hp, 42);
  const int lines = MemoLines();
  // Slot 0 is refused with a memo line even on a camp-war map; the chariots here are numbered from
  // 1.
  Receive(TBodyBuilder(8, 4).U8(0).U8(25).I32(1));
  EXPECT_EQ(MemoLines(), lines + 1);
}

TEST_F(Chariots, The51stWreckMakesTheOldestFadeAndItGoesTwoSecondsLater) {
  Place(1, Kind12, 0);  // a kind that never fades
  // With chariot 1 this makes exactly 50 wrecks. The limit is still kept at 50, so nothing fades
  // yet.
  for (uint8_t i = 2; i <= 50; ++i) Place(i, Kind2, 0);
  EXPECT_EQ(HumManage->CountWrecks(), 50);
  for (uint8_t i = 1; i <= 50; ++i) EXPECT_EQ(NpcHumans[i]->Fading, 0);
  // Chariot 1 is the older wreck but of a kind that is passed over, so the choice falls on chariot
  // 2.
  Place(51, Kind3, 0);
  EXPECT_EQ(NpcHumans[1]->Fading, 0);
  EXPECT_EQ(NpcHumans[2]->Fading, 1) << "the oldest that may fade";
  EXPECT_EQ(HumManage->WreckList[1], 0);
  EXPECT_EQ(HumManage->WreckList[49], 50);
  EXPECT_EQ(HumManage->WreckList[50], 51);
  // A first frame before the time is up: a fading chariot is still there and still drawn.
  HumManage->BuildDrawList();
  HumManage->DrawHumans();
  EXPECT_NE(NpcHumans[2], nullptr);
  // One millisecond more than the two seconds. The chariot is looked for again after the next
  // frame's draw list and character pass have run.
  clock_->Advance(2001);
  HumManage->BuildDrawList();
  HumManage->DrawHumans();
  EXPECT_EQ(NpcHumans[2], nullptr) << "faded away and freed";
  // Chariot 1 and chariots 3 to 51 are left, which is 50 again, so no other wreck has to go.
  EXPECT_EQ(HumManage->CountWrecks(), 50);
}

TEST_F(Chariots, APartyJumpPutsThePlayerAndItsMembersOnThePoint) {
  TPlayers* leader = Other(2, 6100, 300, 300);
  TPlayers* member = Other(3, 6101, 320, 300);
  leader->MemberCount = 2;
  // An entry pairs a player's id with the number given to Other: 3 for player 6101, and 0 for the
  // local player.
  leader->Members[1] = {OwnId, 0};
  leader->Members[2] = {6101, 3};
  // Leader's id, target x, target y, and a last byte that lands in ChariotByte. CanWalkTo later
  // reads that byte as the attacker's zone, so a jump also changes where the player may walk.
  Receive(TBodyBuilder(41, 13).I32(6100).I32(900).I32(700).U8(1));
  EXPECT_EQ(leader->X, 900);
  EXPECT_EQ(member->Y, 700);
  EXPECT_EQ(Player->X, 900);
  EXPECT_EQ(Player->ChariotByte, 1);
  EXPECT_TRUE(Player->Idle);
}

struct ShiftCase {
  uint8_t kind, seat, direction;
  int32_t ox, oy;  // the table's offset
  // A kept coordinate differs from an offset of 0: with 0 the occupant is put on the reference's
  // coordinate, 300 or 200, while a kept one stays at the occupant's own 1 or 2.
  bool keepX, keepY;
};

TEST(SeatShifts, TheOffsetsByKindSeatAndDirection) {
  const std::vector<ShiftCase> cases = {
      {2, 0, 5, 0, 15, true, false},      {3, 0, 0, 0, 15, true, false},
      {2, 1, 0, 60, 0, false, false},     {2, 1, 7, 40, 40, false, false},
      {2, 2, 3, 60, 30, false, false},    {2, 3, 4, -50, 60, false, false},
      {2, 4, 6, 60, -40, false, false},   {3, 1, 5, -80, 0, false, false},
      {3, 2, 7, -60, 0, false, false},    {3, 3, 2, -50, -40, false, false},
      {3, 4, 1, -60, 0, false, false},    {3, 5, 3, 15, 0, false, true},
      {3, 5, 4, 0, -2, true, false},      {4, 5, 2, 0, 30, false, false},
      {5, 5, 7, -20, -20, false, false},  {6, 0, 1, 0, 140, true, false},
      {7, 0, 6, 0, 140, true, false},     {6, 1, 7, 60, 50, false, false},
      {6, 2, 1, 60, 50, false, false},    {6, 3, 5, 60, 50, false, false},
      {6, 4, 3, 60, 50, false, false},    {8, 0, 2, 30, -30, false, false},
      {8, 4, 6, -40, 20, false, false},   {10, 0, 3, 30, -30, false, false},
      {11, 1, 5, -70, -10, false, false}, {10, 3, 3, -50, -60, false, false},
      {11, 4, 5, 50, -60, false, false},  {11, 2, 3, 70, -10, false, false}};
  for (const ShiftCase& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << "kind " << int(c.kind) << " seat " << int(c.seat) << " d " << int(c.direction));
    // Reference and occupant get four different coordinates, so a coordinate left alone cannot be
    // mistaken for one that was set.
    THuman reference(-1), occupant(-1);
    reference.ScreenX = 300;
    reference.ScreenY = 200;
    occupant.ScreenX = 1;
    occupant.ScreenY = 2;
    occupant.Pose = uint8_t(8 + c.direction);
    // Phase 1 subtracts the offset from the reference. For kind 2, seat 1, direction 0 the offset
    // is (60, 0), which puts the occupant at (300 - 60, 200) = (240, 200).
    SeatShift(occupant, c.kind, c.seat, reference, 1);
    EXPECT_EQ(occupant.ScreenX, c.keepX ? 1 : 300 - c.ox);
    EXPECT_EQ(occupant.ScreenY, c.keepY ? 2 : 200 - c.oy);
    // Phase 2 adds the offset to the reference again, not to the occupant's present place: the
    // same example lands on 360 and does not return to 300.
    SeatShift(occupant, c.kind, c.seat, reference, 2);
    EXPECT_EQ(occupant.ScreenX, c.keepX ? 1 : 300 + c.ox) << "phase 2 puts it on the other side";
    EXPECT_EQ(occupant.ScreenY, c.keepY ? 2 : 200 + c.oy);
  }
  // Blanks and combinations without an offset leave the occupant where it is.
  for (const auto& [kind, seat, direction] : std::vector<std::tuple<uint8_t, uint8_t, uint8_t>>{
           {3, 5, 0}, {3, 5, 7}, {10, 0, 4}, {9, 1, 0}, {2, 5, 1}, {14, 0, 0}, {4, 1, 0}}) {
    THuman reference(-1), occupant(-1);
    // Were a missing offset taken as (0, 0), the occupant would jump to 300; its own 7 and 9 show
    // that nothing was written.
    reference.ScreenX = 300;
    occupant.ScreenX = 7;
    occupant.ScreenY = 9;
    occupant.Pose = uint8_t(8 + direction);
    SeatShift(occupant, kind, seat, reference, 1);
    EXPECT_EQ(occupant.ScreenX, 7) << int(kind) << "/" << int(seat);
    EXPECT_EQ(occupant.ScreenY, 9);
  }
  // The rider itself sits higher while drawn and comes back after.
  THuman rider(-1);
  rider.ScreenY = 200;
  // Occupant and reference are the same figure here, which is why the two phases cancel out: 200 -
  // 140 = 60, then 60 + 140 = 200. With two separate figures they do not.
  SeatShift(rider, 6, 0, rider, 1);
  EXPECT_EQ(rider.ScreenY, 60);
  SeatShift(rider, 6, 0, rider, 2);
  EXPECT_EQ(rider.ScreenY, 200);
}

TEST_F(Chariots, OnAKind8ChariotEveryMemberKeepsItsOffsetWhateverTheDirection) {
  TPlayers* leader = MemberOfRidingLeader();
  ASSERT_TRUE(leader->RidingChariot);
  for (uint8_t d = 0; d < 8; ++d) {
    Player->Pose = d;
    // Cleared for each direction, so that a position left by the previous round cannot pass for
    // this one's result.
    Player->ScreenX = Player->ScreenY = 0;
    HumManage->SeatMemberForSort(1, 1, 0);
    EXPECT_EQ(Player->ScreenX, leader->ScreenX - 60) << int(d);
    EXPECT_EQ(Player->ScreenY, leader->ScreenY - 20);
  }
  Player->CampWarCity = 0;
  Player->ScreenX = 5;
  HumManage->SeatMemberForSort(1, 1, 0);
  EXPECT_EQ(Player->ScreenX, 5) << "only on camp-war maps";
  // The label's seat has no camp-war condition, unlike the sort's. The second argument is the
  // phase: 1 gave minus 60 above, 2 gives plus 60.
  HumManage->SeatMemberForLabel(1, 2, 0);
  EXPECT_EQ(Player->ScreenX, leader->ScreenX + 60);
}

// Each pass of the frame that draws a party member puts it on its leader's chariot while it
// draws and takes it back after; phase 2 of a kind-8 seat leaves the member at +60 of the
// leader. Off a camp-war map the depth key takes no shift, so only the pass can have moved it.
TEST_F(Chariots, EveryPassDrawsAPartyMemberOnItsLeadersChariot) {
  TPlayers* leader = MemberOfRidingLeader();
  ASSERT_TRUE(leader->RidingChariot);
  // Undoes the city set by the helper, so this must come after it.
  Player->CampWarCity = 0;
  HumManage->WorldReady = true;
  const std::vector<std::pair<const char*, void (THumManage::*)()>> passes = {
      {"characters", &THumManage::DrawHumans},
      {"labels", &THumManage::DrawLabels},
      {"overlays", &THumManage::DrawOverlays}};
  for (const auto& [name, pass] : passes) {
    // The previous pass left the member at +60, which would satisfy the check below without any
    // drawing; 5 is a place no seat gives here.
    Player->ScreenX = 5;
    HumManage->BuildDrawList();
    ASSERT_EQ(Player->ScreenX, 5) << "the depth key's shift is for camp-war maps only";
    (HumManage->*pass)();
    EXPECT_EQ(Player->ScreenX, leader->ScreenX + 60) << name;
  }
  // Not a member (party role other than 2): its label stays where it stands.
  Player->TeamState = 1;
  Player->ScreenX = 5;
  HumManage->BuildDrawList();
  HumManage->DrawLabels();
  EXPECT_EQ(Player->ScreenX, 5);
}

TEST_F(Chariots, TheClickDialogsBranches) {
  Player->OrganNo = int32_t(Defender);
  Place(3, Kind2, 100, Defender);
  Place(4, Kind10, 100, Attacker);
  Place(5, Kind11, 100, Attacker);
  Place(6, Kind12, 100, Attacker);
  Place(7, Kind2, 100, 99);                  // another organisation, attacking
  Place(8, Kind2, 100, Attacker, 600, 320);  // 200 pixels away
  Place(9, Kind2, 0, Defender);              // a wreck
  Place(10, Kind8, 100, Defender);

  ClickOn(3);
  EXPECT_EQ(Asked(), cp874("ต้องการนั่งโดยสารหรือไม่?"));
  ASSERT_TRUE(Px_AskPanel->OnOK);
  Px_AskPanel->OnOK();
  // Agreeing sends a request, 41/1 with the slot as its last byte (0x29 is 41), and notes 1 as
  // pending.
  EXPECT_EQ(Player->ChariotRequestPending, 1);
  EXPECT_EQ(Sent().back(), std::string("\x29\x01\x03", 3));
  // Kinds 10 and 11 put their questions, to enter and to set up camp, even though both chariots
  // belong to the attackers and the player defends. Kind 2 of the other side is fought instead.
  ClickOn(4);
  EXPECT_EQ(Asked(), cp874("ต้องการเข้าหรือไม่?"));
  ClickOn(5);
  EXPECT_EQ(Asked(), cp874("ต้องการตั้งค่ายหรือไม่?"));
  ClickOn(6);
  EXPECT_EQ(Asked(), "");
  ClickOn(10);
  EXPECT_EQ(Asked(), "") << "kind 8 of one's own organisation asks nothing";
  ClickOn(7);
  const std::string fightChariot =
      std::string("\x0B\x08\x0A", 3) + TFConnect::LongToStr4(NpcHumans[7]->Id) + char(7);
  // Sent hands over what has gone out since it was last read, so the comparison with a single
  // message also shows that the clicks in between sent nothing.
  EXPECT_EQ(Sent(), std::vector<std::string>{fightChariot}) << "another side's chariot is fought";
  NpcHumans[7]->FightState = 1;
  ClickOn(7);
  EXPECT_EQ(Told(), cp874("รถศึกนี้อยู่ระหว่างการทำศึก"));

  ClickOn(8);
  EXPECT_EQ(Asked(), "");
  EXPECT_NEAR(Player->TargetX, 600, 20) << "a far chariot is walked to";
  // The walk is cut short by putting the player back near the default place; from further off the
  // next click would test the distance and not the wreck.
  Player->PlaceAt(400, 300);
  ClickOn(9);
  EXPECT_NEAR(Player->TargetX, 420, 20) << "so is a wreck";
  Player->PlaceAt(400, 300);

  Receive(Riders(OwnId, 3));
  ClickOn(5);
  // A rider is told that a camp cannot be set up twice, where the same click on foot brought the
  // question.
  EXPECT_EQ(Told(), cp874("ไม่สามารถตั้งค่ายซ้ำซ้อน!"));
  ClickOn(3);
  // On the chariot being ridden the question is whether to leave. Agreeing sends 41/2 without a
  // slot and notes 2 as pending.
  EXPECT_EQ(Asked(), cp874("ต้องการจากไปหรือไม่?"));
  Px_AskPanel->OnOK();
  EXPECT_EQ(Player->ChariotRequestPending, 2);
  EXPECT_EQ(Sent().back(), std::string("\x29\x02", 2));

  TPlayers* enemy = Other(2, 6100, 420, 320);
  Receive(Riders(6100, 4));
  ASSERT_TRUE(enemy->RidingChariot);
  // With SiegeFlag set, the click passes from the chariot to its rider: the message is 11/8/9 with
  // the player's id, not 11/8/10 with the chariot's, and the pick turns into player 2.
  Player->SiegeFlag = 1;
  ClickOn(4);
  EXPECT_EQ(Sent(), std::vector<std::string>{std::string("\x0B\x08\x09", 3) +
                                             TFConnect::LongToStr4(6100) + '\0'})
      << "the rider of another side is fought";
  Player->SiegeFlag = 0;
  EXPECT_EQ(HumManage->ClickKind, PickPlayer);
  EXPECT_EQ(HumManage->ClickIndex, 2);

  Player->OrganNo = 0;
  Player->LeaveChariot();
  Sent();
  ClickOn(7);
  // Chariot 7 still has FightState 1 from above, which stopped the click earlier; without an
  // organisation that state does not hold the fight back.
  EXPECT_EQ(Sent(), std::vector<std::string>{fightChariot})
      << "without an organisation every chariot is fought";
  Player->OrganNo = int32_t(Attacker);
  NpcHumans[7]->FightState = 0;
  // Slot 8 is filled anew at the near default place. Organisations 99 and 77 both attack, so there
  // is no fight, but the chariot is not the player's own either.
  Place(8, Kind2, 100, 99);
  ClickOn(8);
  EXPECT_EQ(Told(), cp874("ไม่ใช่รถศึกของกลุ่มนี้ไม่สามารถใช้!")) << "the same side's";
  Player->Hidden = 1;
  ClickOn(3);
  EXPECT_EQ(Asked(), "");
}

struct LineCase {
  const char* name;
  bool defender;
  // The gate is whatever stands in slot 2: a chariot there means up, an empty slot means down.
  bool gateDown;
  uint8_t zone;
  int32_t x, y;
  bool allowed;
};

TEST_F(Chariots, TheSiegeLinesOnBothSides) {
  Player->CampWarCity = 1;
  // Layout 1: a point lies beyond line b when y - 0.53333 x > offset(b) + 506.6, the
  // offsets of lines 1, 2 and 3 being 1296, 0 and -855.
  const TWaypoint low{1000, 100};    // beyond none of the lines
  const TWaypoint step{100, 100};    // beyond line 3 only
  const TWaypoint middle{100, 600};  // beyond lines 2 and 3, not line 1
  const TWaypoint high{100, 1900};   // beyond all three
  const std::vector<LineCase> cases = {
      {"defender_gate_up_stays_inside_line_2", true, false, 0, low.X, low.Y, true},
      {"defender_gate_up_past_line_2", true, false, 0, middle.X, middle.Y, false},
      {"defender_gate_down_uses_line_1", true, true, 0, middle.X, middle.Y, true},
      {"defender_gate_down_past_line_1", true, true, 0, high.X, high.Y, false},
      {"attacker_gate_up_zone_0_beyond_2", false, false, 0, middle.X, middle.Y, true},
      {"attacker_gate_up_zone_0_short_of_2", false, false, 0, step.X, step.Y, false},
      {"attacker_zone_1_between_2_and_3", false, false, 1, step.X, step.Y, true},
      {"attacker_zone_1_beyond_2", false, false, 1, middle.X, middle.Y, false},
      {"attacker_other_zone", false, false, 2, low.X, low.Y, true},
      {"attacker_gate_down_beyond_3", false, true, 0, step.X, step.Y, true},
      {"attacker_gate_down_short_of_3", false, true, 0, low.X, low.Y, false},
  };
  for (const LineCase& c : cases) {
    SCOPED_TRACE(c.name);
    Player->OrganNo = int32_t(c.defender ? Defender : Attacker);
    Player->ChariotByte = c.zone;
    // Empties slot 2 as well, so a gate put up for one case does not stand in the next.
    HumManage->ClearNpcs();
    if (!c.gateDown) Place(2, NoKind);
    EXPECT_EQ(Player->CanWalkTo(c.x, c.y), c.allowed);
  }
  Player->OrganNo = int32_t(Defender);
  Player->Equipment[6].ItemId = 23199;
  EXPECT_TRUE(Player->CanWalkTo(high.X, high.Y)) << "the defenders' pass";
  Player->Equipment[6].ItemId = 0;

  // Throwing: defenders inside line 2 before the siege, inside line 3 while it runs;
  // attackers beyond line 1.
  Player->PlaceAt(middle.X, middle.Y);
  EXPECT_FALSE(Player->CanThrowHere());
  Player->PlaceAt(low.X, low.Y);
  EXPECT_TRUE(Player->CanThrowHere());
  CityManage->Cities[1].WarOn = 1;
  Player->PlaceAt(step.X, step.Y);
  EXPECT_FALSE(Player->CanThrowHere());
  Player->OrganNo = int32_t(Attacker);
  EXPECT_FALSE(Player->CanThrowHere());
  Player->PlaceAt(high.X, high.Y);
  EXPECT_TRUE(Player->CanThrowHere());
  Player->CampWarCity = 0;
  Player->PlaceAt(low.X, low.Y);
  EXPECT_TRUE(Player->CanThrowHere());
  EXPECT_TRUE(Player->CanWalkTo(middle.X, middle.Y));
}

// The siege units the chariot messages stand on the map (slots 21..200, wrecks left out) count
// against their side's limit: 80 for the defenders, 100 for the attackers.
TEST_F(Chariots, TheSiegeUnitLimitCountsTheStandingUnitsOfTheSide) {
  // Slots 21 to 119, 99 units. Were the ten chariots of slots 11 to 20 counted too, the total
  // would be 109 and the first check would fail.
  for (uint8_t i = 21; i < 21 + 99; ++i) Place(i, Kind2, 100, Attacker);
  for (uint8_t i = 11; i < 21; ++i) Place(i, Kind2, 100, Attacker);  // no siege units
  EXPECT_TRUE(CityManage->CanAddSiegeUnit(int32_t(Attacker))) << "99 attacking units";
  EXPECT_TRUE(CityManage->CanAddSiegeUnit(int32_t(Defender)));
  Place(120, Kind2, 100, Attacker + 1);  // another attacking army: the same side
  EXPECT_FALSE(CityManage->CanAddSiegeUnit(int32_t(Attacker))) << "100 attacking units";
  // Slots 121 to 199, 79 units, one short of the defenders' limit.
  for (uint8_t i = 121; i < 121 + 79; ++i) Place(i, Kind2, 100, Defender);
  EXPECT_TRUE(CityManage->CanAddSiegeUnit(int32_t(Defender))) << "79 defending units";
  Place(200, Kind2, 0, Defender);
  EXPECT_TRUE(CityManage->CanAddSiegeUnit(int32_t(Defender))) << "a wreck stands no more";
  // Replaces the wreck in slot 200 with a standing unit, which brings the defenders to 80.
  Place(200, Kind2, 100, Defender);
  EXPECT_FALSE(CityManage->CanAddSiegeUnit(int32_t(Defender))) << "80 defending units";
}
}  // namespace
}  // namespace retinue_test
