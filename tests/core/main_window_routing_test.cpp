// What no widget takes becomes a world action: walking by mouse and keys
// under the conditions of the world, fighter clicks, hot keys, hold-to-walk
// and the walk marker.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/input_device.h"
#include "core/mouse_records.h"
#include "core/protocol.h"
#include "core/wire_transport.h"
#include "fight/fight_manage.h"
#include "games/apparatus_menu.h"
#include "games/cart_select_form.h"
#include "games/sport_manage.h"
#include "hud/emotiom_form.h"
#include "hud/gm_form.h"
#include "hud/hot_key_form.h"
#include "hud/input_bar.h"
#include "hud/status_info_form.h"
#include "hud/system_form.h"
#include "items/buy_vender_menu.h"
#include "items/equip_form2.h"
#include "items/trade_fnpc_manage.h"
#include "items/trade_manage.h"
#include "platform/codepage.h"
#include "social/city_manage.h"
#include "social/icq_list.h"
#include "social/organ_manage.h"
#include "tests/kit/input_driver.h"
#include "tests/kit/main_window_fixture.h"
#include "tests/kit/message_text.h"
#include "tools/bmp_writer.h"
#include "ui/char_msg.h"
#include "ui/fnpc_team_menu.h"
#include "ui/riding_menu.h"
#include "ui/talk_msg_form.h"
#include "ui/talk_msg_form_plus.h"
#include "ui/ui_handler.h"
#include "world/characters/cart_npc.h"
#include "world/characters/follow_npc.h"
#include "world/characters/hum_manage.h"
#include "world/characters/players.h"
#include "world/characters/team_manage.h"
#include "world/events/event_manage.h"
#include "world/map/map.h"
#include "world/player/player.h"

namespace {

// With this view the player at (1000, 1000) stands at (400, 300) on the screen, and a screen point
// becomes a map point by adding the view: (300, 200) is (900, 900).
constexpr int32_t PlayerX = 1000;
constexpr int32_t PlayerY = 1000;
constexpr int32_t ViewX = 600;
constexpr int32_t ViewY = 700;

// Where a walk to a world point ends: the walking point of its cell.
int32_t CellPointX(int32_t x) {
  // Cells are 20 pixels wide, and the division drops the rest: 900 and 919 both give 902. This
  // holds for coordinates from 0 up, since integer division rounds toward zero.
  return x / 20 * 20 + 2;
}
int32_t CellPointY(int32_t y) {
  // The point lies lower in the cell than it lies to the right: 900 gives 915.
  return y / 20 * 20 + 15;
}

// Puts the main window into a state where nothing forbids walking, so that a test changes one
// condition and sees its effect alone. ClickWalks and KeyWalks perform a real input and report
// whether a walk began; ResetWalk must run between two attempts, or the second could be judged by
// what the first left.
class WorldInput : public MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    // Input reaches the game only while the frame timer is enabled, so without this no click or
    // key would have an effect.
    Form1->DXTimer1->SetEnabled(true);
    FCtrl->InWorld = 1;
    HumManage->WorldReady = true;
    Map->ViewX = ViewX;
    Map->ViewY = ViewY;
    // Open ground all over, so that every walk goes straight.
    Map->GridColumns = MapMaxCells;
    // The grid is opened to its full size, so that the targets used by the tests lie inside the
    // map.
    Map->GridRows = MapMaxCells;
    for (auto& column : Map->Cells) column.fill(0);
    ResetWalk();
  }
  // These three are globals outside the window objects. A picking mode or a latched follow left
  // behind would change how the next test's first click is taken.
  void TearDown() override {
    MouseMode = 0;
    ClickMarkActive = 0;
    FollowMouse = false;
    MainWindowTest::TearDown();
  }
  // Puts the player back on its starting point and clears the marker flag. ClickWalks requires
  // that flag to be 1, so a walk from an earlier attempt cannot count for a later one.
  void ResetWalk() {
    Player->PlaceAt(PlayerX, PlayerY);
    Player->Idle = true;
    ClickMarkActive = 0;
  }
  // A click at (300, 200): a walk goes to (900, 900) on the map, that is to
  // the walking point of its cell.
  bool ClickWalks(TMouseButton button = mbLeft) {
    // The target must be (902, 915), the walking point of the cell that holds (900, 900), and the
    // marker must be on. Comparing with the raw click point would fail even for a good walk.
    Input().Click(300, 200, button);
    return Player->TargetX == CellPointX(300 + ViewX) &&
           Player->TargetY == CellPointY(200 + ViewY) && ClickMarkActive == 1;
  }
  bool KeyWalks() {
    // The stamp is set 1000 ms back, well past the 400 ms kept between key steps, so that only the
    // condition under test can hold the step back.
    FCtrl->WalkStamp = GetTickCount() - 1000;
    Input().KeyDown(39);
    Form1->KeyboardWalk();
    // The key is released before the result is read, so that it is not still held for the click or
    // step that follows.
    Input().KeyUp(39);
    // The step walks to the cell 80 pixels right of the player.
    return Player->GoalCellX == (PlayerX + 80) / 20 && !Player->Idle;
  }
};

// One condition of the world and what it does to each way of walking. Mouse and keys have separate
// answers because several conditions stop only one of them.
struct RoutedWalkCase {
  const char* name;
  std::function<void()> setup;
  bool mouse;
  int keys;  // 1 walks, 0 does not, -1 not a key matter
};
void PrintTo(const RoutedWalkCase& c, std::ostream* os) {
  *os << c.name;
}

class WalkConditions : public WorldInput, public ::testing::WithParamInterface<RoutedWalkCase> {};

// The keys are tried before the mouse because a click changes the state: it clears the object
// chosen earlier, and after that the keys would walk in the case that expects them held back.
TEST_P(WalkConditions, MouseAndKeysWalkOnlyWhenTheWorldAllows) {
  GetParam().setup();
  if (GetParam().keys != -1) {
    EXPECT_EQ(KeyWalks(), GetParam().keys == 1) << "keys";
    ResetWalk();
  }
  EXPECT_EQ(ClickWalks(), GetParam().mouse) << "mouse";
}

// The setups are functions because the table is built before any fixture exists. They run inside
// the test, once SetUp has made the objects they change.
INSTANTIATE_TEST_SUITE_P(
    Table, WalkConditions,
    ::testing::Values(
        RoutedWalkCase{"Free", [] {}, true, 1},
        RoutedWalkCase{"NotInTheWorld", [] { FCtrl->InWorld = 0; }, false, 0},
        RoutedWalkCase{"PartyMember", [] { Player->TeamState = 2; }, false, 0},
        RoutedWalkCase{"PartyLeader", [] { Player->TeamState = 1; }, true, 1},
        RoutedWalkCase{"InAFight", [] { Player->FightState = 1; }, false, 0},
        // A click clears what an earlier click chose; keys stay held back by it.
        RoutedWalkCase{"SomethingClickedBefore", [] { HumManage->SetClickObject(3); }, true, 0},
        RoutedWalkCase{"CharacterUnderTheMouse", [] { HumManage->SetHoverObject(3); }, false, 1},
        RoutedWalkCase{"MovementLocked", [] { Player->MoveLocked = 1; }, false, 0},
        RoutedWalkCase{"BuyingAtAStall", [] { Hx_BuyVenderMenu->Visible = true; }, false, 0},
        RoutedWalkCase{"PickingMouseMode", [] { MouseMode = 3; }, false, 0},
        RoutedWalkCase{"MapNotReady", [] { HumManage->WorldReady = false; }, false, 0},
        RoutedWalkCase{"AutoWalking", [] { Player->AutoWalking = 1; }, false, 0},
        RoutedWalkCase{"MarkLight", [] { Player->MarkLightMode = 1; }, false, 0},
        RoutedWalkCase{"Request41", [] { Player->ChariotRequestPending = 2; }, false, 0},
        RoutedWalkCase{"MiniGame", [] { SportManage->Kind = 1; }, false, 0},
        RoutedWalkCase{"MagicBeanShown", [] { Player->MagicBeanShown = 1; }, false, 0},
        RoutedWalkCase{"MechanismBoxAuto", [] { Tq_ApparatusMenu->WalkActive = true; }, false, 1},
        RoutedWalkCase{"InTheWaterWar", [] { Player->MapMode = 1; }, true, 0},
        RoutedWalkCase{"StallOpen", [] { Player->SaleOpen = 1; }, true, 0},
        RoutedWalkCase{"RidingNpcKind9",
                       [] {
                         // Only the kind differs from the next case: on kind 9 the keys are
                         // refused, on kind 7 they walk, and the mouse walks on both.
                         Player->RidingNpc = 1;
                         Player->RiddenNpcKind = 9;
                       },
                       true, 0},
        RoutedWalkCase{"RidingNpcKind7",
                       [] {
                         Player->RidingNpc = 1;
                         Player->RiddenNpcKind = 7;
                       },
                       true, 1},
        RoutedWalkCase{"EditorFocused",
                       [] {
                         // A focused editor takes the keys for typing, while a click on the ground
                         // still walks.
                         Px_InputBar->Show();
                         Px_HInputDevice->FFocusedObject = &Px_InputBar->LineEditor;
                       },
                       true, 0},
        RoutedWalkCase{"StoryScene", [] { FCtrl->MovieMode = 3; }, false, -1},
        RoutedWalkCase{"FightHoldsTheQueue", [] { FCtrl->DispatchHold = 1; }, false, -1},
        RoutedWalkCase{"ConnectionLost", [] { FCtrl->DisconnectShown = 1; }, false, -1},
        RoutedWalkCase{"Transition", [] { Form1->TransKind = 1; }, false, -1},
        RoutedWalkCase{"EventRuns", [] { EventManage->EventRunning = true; }, false, -1},
        RoutedWalkCase{"EventResultRuns", [] { EventManage->ResultRunning = 1; }, false, -1},
        RoutedWalkCase{"WorkKind", [] { Player->WorkKind = 1; }, false, -1},
        RoutedWalkCase{"ActionRunning", [] { Player->ActionRunning = 1; }, false, -1},
        RoutedWalkCase{"FollowerMenuWaits", [] { Hx_FNpcTeamMenu->IsOpen = true; }, false, -1},
        RoutedWalkCase{"WidgetUnderTheMouse",
                       [] {
                         // The window is made the object under the pointer directly, so no frame
                         // has to run to find it.
                         Px_SystemForm->Show();
                         Px_HInputDevice->FStopObject = Px_SystemForm;
                       },
                       false, -1}),
    [](const auto& info) { return std::string(info.param.name); });

// A pending request holds walking back at the value 1 here as well as at the 2 used in the table.
TEST_F(WorldInput, TheServersAnswerToAChariotRequestLetsThePlayerWalkAgain) {
  Player->ChariotRequestPending = 1;
  EXPECT_FALSE(ClickWalks());
  ResetWalk();
  // Hands message 41 with the single byte 14 straight to the receiver, without a connection. That
  // answer must clear the pending state.
  FConnect->Receive(41, std::string(1, char(14)));
  EXPECT_TRUE(ClickWalks());
}

// A character under the pointer takes the click: its slot becomes ClickId and no walk starts. With
// nothing under the pointer the right button walks as the left does.
TEST_F(WorldInput, EitherButtonWalksAndACharacterClickDoesNotAlsoWalk) {
  EXPECT_TRUE(ClickWalks(mbRight));
  ResetWalk();
  HumManage->SetHoverObject(12);
  EXPECT_FALSE(ClickWalks());
  EXPECT_EQ(HumManage->ClickId, 12);
}

// The click object is set to -1 before each mode, so a 12 chosen in one mode cannot pass for a
// pick in the next. A member walks in none of them, whether the click picks or not.
TEST_F(WorldInput, APartyMemberClicksCharactersOnlyInThePickingModes) {
  Player->TeamState = 2;
  for (const uint8_t mode : {0, 3, 5, 9, 10, 15}) {
    MouseMode = mode;
    HumManage->SetClickObject(-1);
    HumManage->SetHoverObject(12);
    ResetWalk();
    EXPECT_FALSE(ClickWalks());
    const bool picks = mode == 5 || mode == 9 || mode == 10 || mode == 15;
    EXPECT_EQ(HumManage->ClickId, picks ? 12 : -1) << int(mode);
  }
}

// Where each request a click on another player can make keeps the player
// it asked.
std::vector<int32_t*> EveryPlayerRequest() {
  // Gives the addresses and not the values, so that the test can zero the places before a click
  // and then tell which one was written. They point into live objects and are good only as long as
  // those exist.
  std::vector<int32_t*> all{&TeamManage->TargetId, &TradeManage->PartnerId,
                            &TradeFNpcManage->PartnerId, &OrganManage->TargetId,
                            &Px_HotKeyForm->TargetId};
  // Adds each of the form's values, so that an id written to the wrong entry is also noticed.
  for (int32_t& id : Vu_GMForm->Values) all.push_back(&id);
  return all;
}

// Each mouse mode asks its own requests of the clicked player, and no other.
TEST_F(WorldInput, AClickOnAPlayerAsksWhatTheMouseModeAsks) {
  // The slot and the id differ on purpose: the hover uses the slot while requests must carry the
  // id, and mixing them up gives 12 where 4242 is expected.
  constexpr int32_t Slot = 12, Id = 4242;
  TPlayers& other = *THumManage::MakePlayer(Slot);
  other.Id = Id;
  other.Present = true;
  // It stands a few cells from the player, whom the party requests walk to it.
  other.PlaceAt(PlayerX + 100, PlayerY);
  // Called after the player is marked present, so that the highest slot in use takes slot 12 into
  // account.
  HumManage->UpdateHighestSlot();
  ConnectionOpen = 1;
  // The fight requests the click sends, as the queue holds them (after the frame's four bytes).
  auto fightRequests = [](int from) {
    // Only entries added since the given index are looked at. The size test guards the reading of
    // byte 4, the code byte, and substr(4) leaves the body without the frame's four bytes.
    std::vector<std::string> sent;
    for (int i = from; i < SedQueue->Count(); ++i)
      if ((*SedQueue)[i].size() > 4 && (*SedQueue)[i][4] == 11)
        sent.push_back((*SedQueue)[i].substr(4));
    return sent;
  };
  // The same search for a code of the caller's choice, used below for the friend invitation, code
  // 14.
  auto requestsOf = [](int from, char code) {
    std::vector<std::string> sent;
    for (int i = from; i < SedQueue->Count(); ++i)
      if ((*SedQueue)[i].size() > 4 && (*SedQueue)[i][4] == code)
        sent.push_back((*SedQueue)[i].substr(4));
    return sent;
  };
  const std::string friendInvite = std::string("\x0E\x02", 2) + TFConnect::LongToStr4(Id);
  // Three leading bytes, four of the id and two zeros make 9 bytes. Lengths are given wherever
  // zeros occur, since a literal would end at the first one.
  const std::string duel =
      std::string("\x0B\x02\x02", 3) + TFConnect::LongToStr4(Id) + std::string(2, '\0');
  // Each mode with the places that must hold the player's id afterwards. An empty list means that
  // nothing is parked, which also covers modes 1 and 5, whose requests go out at once.
  const std::vector<std::pair<uint8_t, std::vector<int32_t*>>> cases{
      {2, {&TeamManage->TargetId}},
      {16, {&TeamManage->TargetId}},
      {1, {}},
      {0, {}},
      {4, {}},
      {3, {}},
      {15, {&Px_HotKeyForm->TargetId}},
      {9, {&TradeManage->PartnerId}},
      {10, {&TradeFNpcManage->PartnerId}},
      {5, {}},
      {6, {&Vu_GMForm->Values[0]}},
      {7, {&Vu_GMForm->Values[1]}},
      {8, {&Vu_GMForm->Values[2]}},
      {18, {&OrganManage->TargetId}},
      {11, {}},
  };
  for (const auto& [mode, asked] : cases) {
    for (int32_t* id : EveryPlayerRequest()) *id = 0;
    MouseMode = mode;
    HumManage->SetHoverObject(Slot);
    ResetWalk();
    // The queue is never emptied, so its length just before the click separates this mode's
    // requests from those of the modes before it.
    const int queued = SedQueue->Count();
    EXPECT_FALSE(ClickWalks()) << int(mode);
    EXPECT_EQ(other.Selected, 1) << int(mode);
    // Only the duel of mode 1 asks a fight of a player who is not fighting, 100 px away.
    EXPECT_EQ(fightRequests(queued),
              mode == 1 ? std::vector<std::string>{duel} : std::vector<std::string>{})
        << "mode " << int(mode);
    // The friend cursor invites the player at once and keeps no id parked.
    EXPECT_EQ(requestsOf(queued, 14),
              mode == 5 ? std::vector<std::string>{friendInvite} : std::vector<std::string>{})
        << "mode " << int(mode);
    // The whole list is checked for each mode: the wanted place holds 4242 and the others must
    // still be the 0 set above.
    for (int32_t* id : EveryPlayerRequest()) {
      const bool wanted = std::find(asked.begin(), asked.end(), id) != asked.end();
      EXPECT_EQ(*id, wanted ? Id : 0) << "mode " << int(mode);
    }
  }
  // The shortcut item goes only on a player outside a fight.
  Px_HotKeyForm->TargetId = 0;
  // The same click in mode 15 that stored the id above must now leave it at 0, because the player
  // is in a fight.
  other.FightState = 1;
  MouseMode = 15;
  HumManage->SetHoverObject(Slot);
  ResetWalk();
  ClickWalks();
  EXPECT_EQ(Px_HotKeyForm->TargetId, 0);
  // A fighting player is watched (kind 4) and joined (kind 5), 9 bytes each.
  for (const uint8_t mode : {3, 4}) {
    MouseMode = mode;
    HumManage->SetHoverObject(Slot);
    ResetWalk();
    const int queued = SedQueue->Count();
    ClickWalks();
    // The kind byte is the mode plus one: mode 3 sends kind 4 and mode 4 sends kind 5, followed by
    // the same id and two zeros as in the duel.
    EXPECT_EQ(fightRequests(queued),
              std::vector<std::string>{std::string("\x0B\x02", 2) + char(mode + 1) +
                                       TFConnect::LongToStr4(Id) + std::string(2, '\0')})
        << int(mode);
  }
  // In water warfare only the party requests are asked, and the player becomes the target.
  other.FightState = 0;
  // Mode 2 still stores the party target. Mode 1, which asked for a duel on land, must send
  // nothing to fight here, though both choose the water target.
  Player->MapMode = 2;
  for (const uint8_t mode : {2, 1}) {
    for (int32_t* id : EveryPlayerRequest()) *id = 0;
    MouseMode = mode;
    HumManage->SetHoverObject(Slot);
    ResetWalk();
    const int queued = SedQueue->Count();
    ClickWalks();
    EXPECT_EQ(TeamManage->TargetId, mode == 2 ? Id : 0);
    EXPECT_TRUE(fightRequests(queued).empty());
    EXPECT_EQ(Player->WaterTargetKind, PickPlayer);
    EXPECT_EQ(Player->WaterTargetIndex, Slot);
  }
  Player->MapMode = 0;
}

// Goes through the characters that belong to the player itself. Each is named by its index in the
// common numbering: 0 is the player, 902 the follower kept at place 2, and the cart comes after
// the ground items.
TEST_F(WorldInput, ClicksOnTheLocalPlayerItsFollowerAndItsCart) {
  // The local player: the armed shortcut skill is used on itself.
  Px_HotKeyForm->TargetKind = 0;
  // The armed kind and the target kind start out different, so a 2 in TargetKind after the click
  // can only come from the armed skill.
  Px_HotKeyForm->ArmedKind = 2;
  Px_HotKeyForm->ArmedId = 10001;
  MouseMode = 15;
  HumManage->SetHoverObject(0);
  ResetWalk();
  EXPECT_FALSE(ClickWalks());
  EXPECT_EQ(Px_HotKeyForm->TargetKind, 2);
  EXPECT_EQ(Px_HotKeyForm->TargetId, Player->Id);
  // A follower: the shortcut item in mode 15, and the ride asked of an active mount (on a map
  // where riding needs no skill).
  auto& f = Player->Followers[2];
  // The name f refers to the place in the player's list, so this assignment puts the follower
  // there and the player owns it.
  f = std::make_unique<TFollowNpc>(902, Player);
  f->Id = 77;
  f->NpcCategory = 9;
  Player->MapNo = 12002;
  Player->BodyType = 1;
  Player->FollowerCount = 1;
  // The shortcut target is set in both rounds, but the ride is asked only when the follower is
  // present. The panel and RideSlot are reset each time, so the second round shows its own effect.
  for (const bool present : {false, true}) {
    f->Present = present;
    Px_AskPanel->Hide();
    Hx_RidingMenu->RideSlot = 0;
    Px_HotKeyForm->TargetKind = 0;
    MouseMode = 15;
    HumManage->SetHoverObject(902);
    ResetWalk();
    EXPECT_FALSE(ClickWalks());
    EXPECT_EQ(Px_HotKeyForm->TargetKind, 4);
    EXPECT_EQ(Px_HotKeyForm->TargetIndex, 2);
    EXPECT_EQ(Px_HotKeyForm->TargetId, 77);
    EXPECT_EQ(Px_AskPanel->Visible, present) << "only an active follower is ridden";
    EXPECT_EQ(Hx_RidingMenu->RideSlot, present ? 2 : 0);
  }
  Px_AskPanel->Hide();
  Player->MapNo = 0;
  MouseMode = 0;
  // The kind is zeroed and must remain so: with mode 0 the same click on the same follower no
  // longer gives it the item.
  Px_HotKeyForm->TargetKind = 0;
  HumManage->SetHoverObject(902);
  ResetWalk();
  ClickWalks();
  EXPECT_EQ(Px_HotKeyForm->TargetKind, 0) << "the shortcut item needs its mode";
  // The cart: the cart window opens.
  Player->Cart = std::make_unique<TCartNpc>(Player, 1115 + Map->GroundCount);
  Player->Cart->Present = true;
  Lv_CartSelectForm->Visible = false;
  // The cart's index depends on the number of ground items, so it is worked out from the same
  // count that was used to make the cart.
  HumManage->SetHoverObject(1115 + Map->GroundCount);
  ResetWalk();
  EXPECT_FALSE(ClickWalks());
  EXPECT_TRUE(Lv_CartSelectForm->Visible);
  Lv_CartSelectForm->Visible = false;
}

// Counts the presses that reach it.
class CountingForm : public TPx_Form {
 public:
  int rightDowns = 0;
  void RightDown(TShiftState, int32_t, int32_t) override { ++rightDowns; }
};

// While riding, a right click has two possible uses. A widget under the pointer takes it, exactly
// once and with no request sent; on open ground it asks to dismount and then walks.
TEST_F(WorldInput, ARightClickWhileRidingReachesAWidgetOnceOrAsksToDismount) {
  ConnectionOpen = 1;
  Player->RidingMount = 1;
  auto* form = new CountingForm;
  Px_UIHandler->Add(form);
  form->Show();
  Px_HInputDevice->FStopObject = form;
  // Stays the base for both halves: the first click adds nothing, so the two frames of the second
  // lie at queued and queued + 1.
  const int queued = SedQueue->Count();
  Input().Click(300, 200, mbRight);
  EXPECT_EQ(form->rightDowns, 1);
  EXPECT_EQ(SedQueue->Count(), queued) << "no dismount request";

  Px_HInputDevice->FStopObject = nullptr;
  EXPECT_TRUE(ClickWalks(mbRight)) << "the request goes and the click walks on";
  ASSERT_EQ(SedQueue->Count(), queued + 2) << "the dismount, then the walk";
  EXPECT_EQ((*SedQueue)[queued].substr(4), std::string("\x0F\x05"));
  // Only the two leading bytes are compared, as they identify a walk request whatever follows
  // them.
  EXPECT_EQ((*SedQueue)[queued + 1].substr(4, 2), std::string("\x06\x01"));
}

// On a camp-war map an attacker, the main gate down, may walk only beyond the third siege line
// (for city 1: y - 0.53333 x > -348.4). A click whose path ends short of it tells so and drops
// the walk, without a walk request; a click beyond it walks.
TEST_F(WorldInput, AClickWhoseLastWaypointCrossesNoSiegeLineIsDropped) {
  ConnectionOpen = 1;
  Px_MsgPanel->Hide();
  Player->CampWarCity = 1;         // message 3 sets it from the map's city
  CityManage->DefenderArmyId = 9;  // as the siege sides (41/4) set it: the player attacks
  Map->ViewX = 1600;
  Map->ViewY = 200;
  // For this start, y - 0.53333 x is 500 - 1066.7 = -566.7, so the player itself stands short of
  // the line and has to cross it to walk at all.
  Player->PlaceAt(2000, 500);
  const int queued = SedQueue->Count();
  // For (2100, 400) the value is 400 - 1120 = -720, below -348.4, so the click is refused.
  Input().Click(500, 200);  // the map point (2100, 400): short of the line
  EXPECT_TRUE(Px_MsgPanel->Visible);
  EXPECT_EQ(ShownText(*Px_MsgPanel), cp874("ไม่สามารถข้ามไป"));
  EXPECT_EQ(Px_MsgPanel->DisplayTime, 1500u);
  // The planned path must be gone as well as the target; the target is back at the player's own
  // place, so no later step can walk it.
  EXPECT_EQ(Player->WaypointCount, 0);
  EXPECT_EQ(Player->WaypointIndex, 0);
  EXPECT_EQ(Player->TargetX, 2000);
  EXPECT_EQ(Player->TargetY, 500);
  // Looks at each new frame for a walk request instead of comparing the count, so the check does
  // not depend on whether the click queues something else.
  for (int i = queued; i < SedQueue->Count(); ++i)
    EXPECT_NE((*SedQueue)[i].substr(4, 2), std::string("\x06\x01")) << "no walk request";

  Px_MsgPanel->Hide();
  // For (1700, 780) the value is 780 - 906.7 = -126.7, above -348.4. The walk goes to (1702, 795),
  // the walking point of that cell.
  Input().Click(100, 580);  // the map point (1700, 780): beyond it
  EXPECT_FALSE(Px_MsgPanel->Visible);
  EXPECT_EQ(Player->TargetX, CellPointX(1700));
  EXPECT_EQ(Player->TargetY, CellPointY(780));
  ASSERT_GT(SedQueue->Count(), queued);
  EXPECT_EQ((*SedQueue)[SedQueue->Count() - 1].substr(4, 2), std::string("\x06\x01"));
  Player->CampWarCity = 0;
}

TEST_F(WorldInput, ARightClickDuringAOneShotTurnsThePlayerAndReportsThePose) {
  ConnectionOpen = 1;
  // The direction comes from the screen position: seen from (400, 300) the click at (300, 200)
  // lies 100 to the left and 100 up. Pose starts at 4, so the 1 expected below is a real turn.
  Player->ScreenX = 400;
  Player->ScreenY = 300;
  Player->Action = 0;
  Player->Pose = 4;
  Player->OneShot = 1;
  const int queued = SedQueue->Count();
  Input().Click(300, 200, mbRight);  // up and to the left: direction 1
  EXPECT_EQ(Player->Pose, 1);
  EXPECT_EQ(Player->OneShot, 1);
  EXPECT_TRUE(Player->Idle) << "the click does not walk";
  ASSERT_EQ(SedQueue->Count(), queued + 1);
  // The last byte of the report is the new pose. The running one-shot is not broken off by the
  // turn.
  EXPECT_EQ((*SedQueue)[queued].substr(4), std::string("\x20\x02\x01", 3));
}

// In a fight a left click takes the fighter under the cursor, and a right click leaves the
// choosing of a target and sets world cursor 6.
TEST_F(WorldInput, FightClicksChooseTheFighterOrResetTheCommand) {
  Player->FightState = 1;
  FightManage->SetCursorFighter(7);
  Input().Click(300, 200);
  EXPECT_EQ(FightManage->ClickedFighter.Place, 7);
  FightManage->ChoosingTarget = 1;
  Input().Click(300, 200, mbRight);
  EXPECT_EQ(FightManage->ChoosingTarget, 0);
  EXPECT_EQ(MouseInfo->WorldCursor, 6);

  // Watching a fight: no fighter is chosen.
  Player->FightState = 4;
  // The cursor is still on fighter 7, so a click that was not ignored would change this -1 to 7.
  FightManage->SetClickedFighter(-1);
  Input().Click(300, 200);
  EXPECT_EQ(FightManage->ClickedFighter.Place, -1);
}

// One key with the state it is pressed in. The consumed field is the handler's answer, which tells
// whether the key is used up, and check looks at what the key changed.
struct HotKeyCase {
  const char* name;
  std::function<void()> setup;
  uint16_t key;
  TShiftState shift;
  bool consumed;
  std::function<bool()> check;  // null: nothing else to see
};
void PrintTo(const HotKeyCase& c, std::ostream* os) {
  *os << c.name;
}

class HotKeys : public WorldInput, public ::testing::WithParamInterface<HotKeyCase> {};

// Calls the handler directly, without the input path. The check is called only if one was given,
// since calling an empty std::function throws.
TEST_P(HotKeys, TheFirstStepThatTakesTheKeyEndsIt) {
  const HotKeyCase& c = GetParam();
  c.setup();
  EXPECT_EQ(Form1->HandleHotKeys(c.key, c.shift), c.consumed);
  if (c.check) {
    EXPECT_TRUE(c.check());
  }
}

// Each refusal has a near twin that is taken, so that the condition and not the key is what
// decides: Ctrl+1 with and without a focused editor, or Alt with a digit in and out of a fight
// state.
INSTANTIATE_TEST_SUITE_P(
    Table, HotKeys,
    ::testing::Values(HotKeyCase{"NoneBeforeTheWorld", [] { FCtrl->InWorld = 0; }, 'A', ssCtrl,
                                 false, [] { return !Px_StatusInfoForm->Visible; }},
                      HotKeyCase{"CtrlAShowsTheStatus", [] {}, 'A', ssCtrl, true,
                                 [] { return Px_StatusInfoForm->Visible; }},
                      HotKeyCase{"CtrlAHidesItAgain", [] { Px_StatusInfoForm->Show(); }, 'A',
                                 ssCtrl, true, [] { return !Px_StatusInfoForm->Visible; }},
                      HotKeyCase{"OtherCtrlKeysAreLeft", [] {}, 'Q', ssCtrl, false, nullptr},
                      HotKeyCase{"CtrlEIsTheEmotesWindow", [] {}, 'E', ssCtrl, true,
                                 [] { return Px_EmotiomForm->Visible; }},
                      HotKeyCase{"CtrlOneIsAnEmoteSlot", [] {}, '1', ssCtrl, true, nullptr},
                      HotKeyCase{"NotWhileAnEditorHasTheFocus",
                                 [] {
                                   Px_InputBar->Show();
                                   Px_HInputDevice->FFocusedObject = &Px_InputBar->LineEditor;
                                 },
                                 '1', ssCtrl, false, nullptr},
                      HotKeyCase{"WithoutTheEmotesWindow",
                                 [] {
                                   // The window leaves the handler before it is deleted, and the
                                   // global is set to null, so neither keeps a pointer to freed
                                   // memory when the key is handled.
                                   Px_UIHandler->Remove(Px_EmotiomForm);
                                   delete Px_EmotiomForm;
                                   Px_EmotiomForm = nullptr;
                                 },
                                 'Z', ssCtrl, false, nullptr},
                      HotKeyCase{"F1IsAShortcutSlot", [] {}, 112, 0, true, nullptr},
                      HotKeyCase{"AltOneIsAShortcutSlot", [] {}, '1', ssAlt, true, nullptr},
                      HotKeyCase{"NoShortcutsWatchingAFight", [] { Player->FightState = 4; }, 112,
                                 0, false, nullptr},
                      HotKeyCase{"NoShortcutsInFightState12", [] { Player->FightState = 12; }, '2',
                                 ssAlt, false, nullptr},
                      HotKeyCase{
                          "EscOnAShipDropsTheChase",
                          [] {
                            // Both parts of the chase are set, as the key must clear the flag
                            // together with the id.
                            Player->MapMode = 2;
                            Player->ChaseTargetId = 77;
                            Player->ChaseFlag = 1;
                          },
                          27, 0, true,
                          [] { return Player->ChaseTargetId == 0 && Player->ChaseFlag == 0; }},
                      HotKeyCase{"EscOnAShipInAFightIsLeft",
                                 [] {
                                   // The same ship with a fight going on: the key is not taken
                                   // here and the chase stays.
                                   Player->MapMode = 2;
                                   Player->FightState = 1;
                                   Player->ChaseTargetId = 77;
                                 },
                                 27, 0, false, [] { return Player->ChaseTargetId == 77; }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WorldInput, AConsumedHotKeyTypesNothingAndDeleteClearsTheChatUnlessEditing) {
  Px_InputBar->Show();
  Px_HInputDevice->SetFocus(&Px_InputBar->LineEditor);
  // This shortcut works although the editor has the focus, and the letter must not also arrive as
  // text.
  Input().Key('I', ssCtrl);
  EXPECT_TRUE(Px_EquipForm2->Visible);
  EXPECT_EQ(Px_InputBar->LineEditor.Text, "") << "Ctrl+I typed nothing";

  // Typing in the world starts in the chat bar's editor.
  Px_HInputDevice->FFocusedObject = nullptr;
  Input().Text("a");
  EXPECT_EQ(Px_HInputDevice->FFocusedObject, &Px_InputBar->LineEditor);
  EXPECT_EQ(Px_InputBar->LineEditor.Text, "a");

  // One line is enough to tell the two Delete presses apart: with the editor focused it stays, and
  // without a focus the list is emptied.
  TalkMsgForm->AddTalk(0, "line", 0);
  Input().Key(46);
  EXPECT_EQ(TalkMsgForm->List->Messages.size(), 1u) << "the editor has the focus";
  Px_HInputDevice->FFocusedObject = nullptr;
  Input().Key(46);
  EXPECT_TRUE(TalkMsgForm->List->Messages.empty());
}

// The 400 ms limit, the direction from the held keys and the letter keys are checked in turn.
// KeyboardWalk is called by hand, so a step can happen only where the test asks for one.
TEST_F(WorldInput, KeyStepsComeAtMostEvery400MsDiagonallyWithRightAndDownWinning) {
  Player->SetWalkTarget(1234, 4321);  // an earlier mouse walk's target
  // Exactly 400 ms back, not more: the limit itself already allows a step.
  FCtrl->WalkStamp = GetTickCount() - 400;
  Input().KeyDown(39);
  Form1->KeyboardWalk();
  // The keys set the target; the step plans the walk to its cell.
  EXPECT_EQ(Player->GoalCellX, (PlayerX + 80) / 20);
  EXPECT_EQ(Player->GoalCellY, 4321 / 20) << "the axis not held keeps its target";

  Player->PlaceAt(2000, 2000);
  // The goal left by the step before would be 54, so it is zeroed and a later match can come only
  // from a new plan.
  Player->GoalCellX = Player->GoalCellY = 0;  // no step planned yet
  // At 399 ms nothing happens, and 1 ms later the step is taken. So the refused call must not
  // restart the interval; if it did, the step would be 399 ms away again.
  clock_->Advance(399);
  Form1->KeyboardWalk();
  EXPECT_EQ(Player->TargetX, 2000) << "too soon";
  clock_->Advance(1);
  Form1->KeyboardWalk();
  EXPECT_EQ(Player->GoalCellX, 2080 / 20);

  // Left with Right: Right wins; Up with Down: Down wins; both axes move.
  Input().KeyDown(37);
  // Right is still held from the start of the test, so from here all four arrows are down
  // together. The step must go to 2080 on both axes, cell 104.
  Input().KeyDown(38);
  Input().KeyDown(40);
  Player->PlaceAt(2000, 2000);
  Player->GoalCellX = Player->GoalCellY = 0;  // no step planned yet
  clock_->Advance(400);
  Form1->KeyboardWalk();
  EXPECT_EQ(Player->GoalCellX, 2080 / 20);
  EXPECT_EQ(Player->GoalCellY, 2080 / 20);
  // With Right and Down released, the Left and Up held all along take over: 2000 - 80 = 1920 gives
  // cell 96 on both axes.
  Input().KeyUp(39);
  Input().KeyUp(40);
  Player->PlaceAt(2000, 2000);
  Player->GoalCellX = Player->GoalCellY = 0;  // no step planned yet
  clock_->Advance(400);
  Form1->KeyboardWalk();
  EXPECT_EQ(Player->GoalCellX, 1920 / 20);
  EXPECT_EQ(Player->GoalCellY, 1920 / 20);
  Input().KeyUp(37);
  Input().KeyUp(38);

  // The vi letters walk too.
  Input().KeyDown('K');
  Player->PlaceAt(2000, 2000);
  Player->GoalCellX = Player->GoalCellY = 0;  // no step planned yet
  clock_->Advance(400);
  Form1->KeyboardWalk();
  EXPECT_EQ(Player->GoalCellY, 1920 / 20);
  Input().KeyUp('K');
}

// The calls fall 401, 802 and 1203 ms after the press. The first two walk again toward the
// pointer, and the third is the first one past 1000 ms and latches the following, which then
// outlasts the release.
TEST_F(WorldInput, HoldingTheButtonLatchesFollowingAtTheThirdRepeat) {
  Input().Move(300, 200);
  Input().Press();
  ASSERT_FALSE(Player->Idle);
  for (int repeat = 1; repeat <= 2; ++repeat) {
    Input().Move(320 + repeat, 200);
    clock_->Advance(401);
    Form1->HoldToWalk();
    // In the first repeat the pointer at 321 is map point 921, so the target moves from 902 to
    // 922.
    EXPECT_EQ(Player->TargetX, CellPointX(320 + repeat + ViewX)) << "re-walks after the pointer";
    EXPECT_FALSE(FollowMouse) << repeat;
  }
  clock_->Advance(401);
  Form1->HoldToWalk();
  EXPECT_TRUE(FollowMouse) << "more than 1000 ms after the press";
  Input().Release();

  // Released, the player still follows the pointer until the walk ends.
  Input().Move(350, 250);
  clock_->Advance(401);
  Form1->HoldToWalk();
  EXPECT_EQ(Player->TargetX, CellPointX(350 + ViewX));
  // The end of the walk is set by hand. The next call must drop the latch, and the later move to
  // 360 must leave the target at 942, the cell point of 350.
  Player->Idle = true;
  Form1->HoldToWalk();
  EXPECT_FALSE(FollowMouse);
  Input().Move(360, 250);
  clock_->Advance(401);
  Form1->HoldToWalk();
  EXPECT_EQ(Player->TargetX, CellPointX(350 + ViewX)) << "standing, nothing follows";
}

// The release comes 1100 ms after the press but before a third call, so time alone does not latch
// the following. The call at 1300 ms finds the button up, and the target stays at 902 although the
// pointer has moved to (500, 500).
TEST_F(WorldInput, ReleasedBeforeTheThirdRepeatTheWalkEndsAsItIs) {
  Input().Move(300, 200);
  Input().Press();
  clock_->Advance(401);
  Form1->HoldToWalk();
  clock_->Advance(401);
  Form1->HoldToWalk();
  clock_->Advance(298);  // 1100 ms after the press
  Input().Release();
  Input().Move(500, 500);
  clock_->Advance(200);
  Form1->HoldToWalk();
  EXPECT_FALSE(FollowMouse);
  EXPECT_EQ(Player->TargetX, CellPointX(300 + ViewX));
}

// Gives each arrow picture one flat colour, so that a single pixel of the frame tells which
// picture was drawn.
class WalkMarker : public WorldInput {
 protected:
  // Indexed by the picture number, so entry 0 is only a filler. Picture 1 has a colour of its own,
  // which would show up if it were ever drawn.
  static constexpr std::array<uint32_t, 5> Colours{0, 0x101010, 0xFF0000, 0x0000FF, 0xFFFF00};
  void Prepare() override {
    for (int n = 1; n <= 4; ++n) {
      BmpPicture p;
      p.width = 64;
      p.height = 64;
      p.pixels.assign(64 * 64, Colours[size_t(n)]);
      const std::vector<uint8_t> bytes = EncodeBmp(p);
      folder_.Write("menu/skins/default/Arrow" + std::to_string(n) + ".bmp",
                    std::string(bytes.begin(), bytes.end()));
    }
  }
  // The marker's middle: the walk target on the screen.
  uint16_t AtTarget() { return Still(300, 200); }
};

// The eight samples are 60 ms apart, two for each picture of 120 ms. The three pictures fill 360
// ms, so the samples at 360 and 420 ms find nothing.
TEST_F(WalkMarker, ShowsArrowTwoToFourFor120MsEachCentredOnTheTarget) {
  ASSERT_TRUE(ClickWalks());
  std::vector<uint16_t> seen;
  for (int step = 0; step < 8; ++step) {
    // The buffer is wiped before each drawing, since otherwise the last picture would still be
    // there after the marker has ended.
    std::fill(StillBuf, StillBuf + size_t(ScreenWidth) * ScreenHeight, 0);
    Form1->MouseArrowPlay();
    seen.push_back(AtTarget());
    clock_->Advance(60);
  }
  // The screen buffer holds 16-bit pixels with 5 bits of red, 6 of green and 5 of blue, so pure
  // red is 0xF800 and yellow, red with green, is 0xFFE0.
  const uint16_t red = 0xF800, blue = 0x001F, yellow = 0xFFE0;
  EXPECT_EQ(seen, (std::vector<uint16_t>{red, red, blue, blue, yellow, yellow, 0, 0}));
  // Playing past the last picture must itself turn the marker off, as nothing else in the test
  // does.
  EXPECT_EQ(ClickMarkActive, 0);
}

TEST_F(WalkMarker, TheMarkerIs64PixelsSquareAroundTheTarget) {
  ASSERT_TRUE(ClickWalks());
  Form1->MouseArrowPlay();
  // Around the walk's target on the screen: the walking point of the clicked cell.
  const int32_t x = CellPointX(300 + ViewX) - ViewX;
  // The middle is (302, 215), not the clicked (300, 200). The picture covers 270 to 333 across and
  // 183 to 246 down, so 32 pixels lie before the middle and 31 after it, and the columns 269 and
  // 334 stay empty.
  const int32_t y = CellPointY(200 + ViewY) - ViewY;
  EXPECT_NE(Still(x - 32, y - 32), 0);
  EXPECT_NE(Still(x + 31, y + 31), 0);
  EXPECT_EQ(Still(x - 33, y), 0);
  EXPECT_EQ(Still(x + 32, y), 0);
}

}  // namespace
