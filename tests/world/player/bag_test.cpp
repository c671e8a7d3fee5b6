// The local player's bag, item bank and money over a real connection: the scripted server's
// replies 23/6, 23/7, 23/9, 23/10, 30/2, 30/3, 26/x and 29/x change the mirror the windows show.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "games/water_manage.h"
#include "hud/main_status.h"
#include "items/bank_thing_manage.h"
#include "items/money_account_form.h"
#include "items/thing_account_form.h"
#include "items/thing_manage.h"
#include "platform/codepage.h"
#include "tests/kit/message_text.h"
#include "tests/world/characters/presence_fixture.h"
#include "ui/talk_msg_form_plus.h"

namespace presence_test {
namespace {
constexpr uint16_t Arrow = 309;     // Stone of the fixture: stackable, kind 9
constexpr uint16_t BagBoots = 320;  // kind 2, a single piece
constexpr uint16_t Herb = 330;      // stackable too

const char* const BagFull = "สิ่งของบนตัวถึงขีดจำกัด,ไม่สามารถเพิ่มใหม่อีก";
const char* const BankFull = "สิ่งของในร้านแลกเงินถึงขีดจำกัดแล้ว,ไม่สามารถเพิ่มใหม่";

// Reply 23/6: items added, with their attributes.
std::string Added(uint16_t id, uint16_t count, uint8_t wear = 0, uint32_t points = 0) {
  // The fixed 2, 103 and 4 arrive as BonusElement, BonusValue and Resistance, so a reader that
  // mixes up the order of the attributes shows up in the test of single pieces. The count takes
  // sixteen bits here, while the item bank's reply 30/2 sends it in one byte.
  return TBodyBuilder(23, 6).U16(id).U16(count).U8(wear).U8(2).U8(103).U8(4).U32(points);
}

// Builds the windows that the replies touch through their global pointers. Tests fill the player's
// mirror directly, deliver server messages, then compare the mirror, the panel text and the number
// of diagnostic lines.
class Bag : public PresenceTest {
 protected:
  void SetUp() override {
    PresenceTest::SetUp();
    // The kind decides how a count spreads. Arrow and Herb, kind 9, share a slot up to 50 pieces;
    // BagBoots, kind 2, needs one slot for each piece.
    FItem->ReadRecords(table_rows::ItemFile()
                           .Add(table_rows::Item(Helmet).Picture(21).Kind(1))
                           .Add(table_rows::Item(Cloak).Picture(25).Kind(5))
                           .Add(table_rows::Item(Arrow).Name("arrow").Picture(29).Kind(9))
                           .Add(table_rows::Item(BagBoots).Name("boots").Picture(32).Kind(2))
                           .Add(table_rows::Item(Herb).Name("herb").Picture(33).Kind(9))
                           .Bytes());
    Px_MsgPanel = new TPx_TalkMsgFormPlus;
    ThingManage = new TThingManage;
    BankThingManage = new TBankThingManage;
    MoneyAccountForm = new TMoneyAccountForm;
    ThingAccountForm = new TThingAccountForm;
    Px_MainStatus = new TPx_MainStatus;
  }
  // Windows go in the reverse order of their making, and each global is set to null so that no
  // later test finds a pointer to a deleted object. The base fixture is torn down last.
  void TearDown() override {
    delete Px_MainStatus;
    Px_MainStatus = nullptr;
    delete ThingAccountForm;
    ThingAccountForm = nullptr;
    delete MoneyAccountForm;
    MoneyAccountForm = nullptr;
    delete BankThingManage;
    BankThingManage = nullptr;
    delete ThingManage;
    ThingManage = nullptr;
    delete Px_MsgPanel;
    Px_MsgPanel = nullptr;
    PresenceTest::TearDown();
  }
  // Writes the slot directly, without a message, so preparing a bag raises no notice. The six
  // zeros are the attributes; slots are numbered from 1.
  void Fill(size_t slot, uint16_t id, uint8_t count) {
    Player->Bag[slot].Put(id, count, 0, 0, 0, 0, 0, 0);
  }
  // Reads the text only while the panel is visible, so text left behind in a hidden panel does not
  // count as a notice. The result is in code page 874, which is why expected Thai texts go through
  // cp874.
  std::string Panel() const { return Px_MsgPanel->Visible ? ShownText(*Px_MsgPanel) : ""; }
};

// What a slot holds after the reply: its id and count.
struct TSlotContent {
  size_t slot;
  uint16_t id;
  uint8_t count;
};

// Both lists name only the slots that matter and may give them in any sequence, because the test
// places each entry by its slot number.
struct BagFillCase {
  const char* name;
  std::vector<TSlotContent> before;
  std::string reply;
  std::vector<TSlotContent> after;  // every other slot is empty
  const char* text;                 // UTF-8; empty: no full text
};
// GoogleTest finds this overload by argument-dependent lookup and prints the case's name on
// failure instead of the raw bytes of the struct.
void PrintTo(const BagFillCase& c, std::ostream* os) {
  *os << c.name;
}

class BagFill : public Bag, public ::testing::WithParamInterface<BagFillCase> {};

TEST_P(BagFill, StacksFillInSlotOrderThenEmptySlotsAndWhatFindsNoSlotIsNoted) {
  const BagFillCase& c = GetParam();
  for (const TSlotContent& s : c.before) Fill(s.slot, s.id, s.count);
  ThingAccountForm->Show();  // the gain notice stays away; only the full text can show
  // The memo may already hold lines from the set-up, so only the growth after this point is
  // judged.
  const int memo = MemoLines();
  Deliver(c.reply);
  // Has 26 entries so that a slot number serves directly as the index; entry 0 goes unused. The
  // braces zero the array, which makes id 0 and count 0 the expectation for each slot the case
  // does not list.
  std::array<TSlotContent, 26> expected{};
  for (const TSlotContent& s : c.after) expected[s.slot] = s;
  for (size_t slot = 1; slot <= 25; ++slot) {
    EXPECT_EQ(Player->Bag[slot].Id, expected[slot].id) << "slot " << slot;
    EXPECT_EQ(Player->Bag[slot].Count, expected[slot].count) << "slot " << slot;
  }
  EXPECT_EQ(Panel(), cp874(c.text));
  // The first character of the text decides the expected growth, so in this table a full text and
  // a diagnostic line come together or not at all.
  EXPECT_EQ(MemoLines() - memo, *c.text ? 1 : 0) << "one diagnostic line for what was dropped";
}

// Gives a bag with no empty slot: one helmet goes into each slot from 1 to 25 that the caller did
// not name, then the caller's entries are appended. Naming slots 7 and 20 yields 23 helmets and
// two entries of the caller's own.
std::vector<TSlotContent> FullOfHelmetsBut(std::vector<TSlotContent> others) {
  std::vector<TSlotContent> slots;
  for (size_t s = 1; s <= 25; ++s) {
    bool taken = false;
    for (const TSlotContent& o : others) taken = taken || o.slot == s;
    if (!taken) slots.push_back({s, Helmet, 1});
  }
  slots.insert(slots.end(), others.begin(), others.end());
  return slots;
}

// Stacks are topped up before an empty slot is used, even when the empty slot comes first: of 5
// arrows, 1 brings slot 3 from 49 to 50 and 4 go to slot 2. With no empty slot, 30 arrows put 5
// into slot 7 and 10 into slot 20, and the remaining 15 are dropped with the text. The last
// argument turns the case names into test names, so they must be unique and use only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Replies, BagFill,
    ::testing::Values(
        // 30 + 120 pieces: slot 4 to 50, then the empty slots 1 and 2 take 50 each.
        BagFillCase{"onto_a_stack_then_empty_slots",
                    {{4, Arrow, 30}},
                    Added(Arrow, 120),
                    {{4, Arrow, 50}, {1, Arrow, 50}, {2, Arrow, 50}},
                    ""},
        BagFillCase{"stacks_of_another_item_are_passed_over",
                    {{1, Herb, 10}, {3, Arrow, 49}},
                    Added(Arrow, 5),
                    {{1, Herb, 10}, {3, Arrow, 50}, {2, Arrow, 4}},
                    ""},
        BagFillCase{"single_pieces_take_an_empty_slot_each",
                    {{1, BagBoots, 1}},
                    Added(BagBoots, 3),
                    {{1, BagBoots, 1}, {2, BagBoots, 1}, {3, BagBoots, 1}, {4, BagBoots, 1}},
                    ""},
        BagFillCase{"two_stacks_with_room_and_no_empty_slot",
                    FullOfHelmetsBut({{7, Arrow, 45}, {20, Arrow, 40}}), Added(Arrow, 30),
                    FullOfHelmetsBut({{7, Arrow, 50}, {20, Arrow, 50}}), BagFull},
        BagFillCase{"a_count_of_zero", {}, Added(Arrow, 0), {}, ""}),
    [](const auto& info) { return std::string(info.param.name); });

// Here the item bank window is not shown, unlike in the fill cases, so the gain notice may appear.
// Both pieces of one reply must carry the full set of attributes, not just the first.
TEST_F(Bag, SinglePiecesKeepTheirAttributesAndTheGainIsToldWhileTheItemBankIsClosed) {
  Deliver(Added(BagBoots, 2, 77, 2000));
  for (size_t slot : {1u, 2u}) {
    const TThing& t = Player->Bag[slot];
    EXPECT_EQ(t.Count, 1);
    EXPECT_EQ(t.Wear, 77);
    EXPECT_EQ(t.BonusElement, 2);
    EXPECT_EQ(t.BonusValue, 103);
    EXPECT_EQ(t.Resistance, 4);
    EXPECT_EQ(t.GrowthPoints, 2000u);
  }
  EXPECT_EQ(Panel(), cp874("ได้รับ 2 อัน boots"));
  EXPECT_EQ(Px_MsgPanel->DisplayTime, 1300u);
}

TEST_F(Bag, TheFirstBankPageFillsAndEmptiesLikeTheBag) {
  // Helmets in all 50 slots leave no room except what the next lines open: 30 pieces in slot 9 and
  // a whole stack in slot 30.
  for (size_t slot = 1; slot <= 50; ++slot)
    Player->BankPage1[slot].Put(Helmet, 1, 0, 0, 0, 0, 0, 0);
  Player->BankPage1[9].Clear();
  Player->BankPage1[9].Put(Herb, 20, 0, 0, 0, 0, 0, 0);
  Player->BankPage1[30].Clear();
  const int memo = MemoLines();
  // Of 90 herbs, 30 raise slot 9 from 20 to 50, 50 fill the empty slot 30, and 10 are left over.
  Deliver(TBodyBuilder(30, 2).U16(Herb).U8(90).U8(0).U8(0).U8(0).U8(0).U32(0));
  EXPECT_EQ(Player->BankPage1[9].Count, 50);
  EXPECT_EQ(Player->BankPage1[30].Id, Herb);
  EXPECT_EQ(Player->BankPage1[30].Count, 50);
  EXPECT_EQ(Panel(), cp874(BankFull)) << "10 pieces found no slot";
  EXPECT_EQ(MemoLines() - memo, 1);

  // Taking 70 empties slot 9 of its 50 and then takes 20 from slot 30, leaving 30 there.
  Deliver(TBodyBuilder(30, 3).U16(Herb).U8(70));
  EXPECT_EQ(Player->BankPage1[9].Count, 0);
  EXPECT_EQ(Player->BankPage1[30].Count, 30) << "the first stack gives up all it has first";
}

TEST_F(Bag, RemovingTakesStackAfterStackAndStopsWhenTheBagHoldsNoMore) {
  Fill(2, Arrow, 10);
  Fill(5, Herb, 10);
  Fill(8, Arrow, 30);
  // The 15 arrows come from slot 2 until it is empty (10), then from slot 8 (5 of 30). The herbs
  // between them are skipped.
  Deliver(TBodyBuilder(23, 7).U16(Arrow).U8(15));
  EXPECT_EQ(Player->Bag[2].Count, 0);
  EXPECT_EQ(Player->Bag[2].Id, 0) << "an emptied slot is cleared";
  EXPECT_EQ(Player->Bag[8].Count, 25);
  // Asks for 200 while only 25 arrows remain: those go, and the unmet 175 must neither wrap a
  // count around nor touch another item.
  Deliver(TBodyBuilder(23, 7).U16(Arrow).U8(200));
  EXPECT_EQ(Player->Bag[8].Count, 0);
  EXPECT_EQ(Player->Bag[5].Count, 10) << "another item is left alone";

  // Unlike 23/7, which names an item id, 23/9 names a slot and a count, so 4 of the 10 herbs in
  // slot 5 go.
  Deliver(TBodyBuilder(23, 9).U8(5).U8(4));
  EXPECT_EQ(Player->Bag[5].Count, 6);
  Deliver(TBodyBuilder(23, 9).U8(26).U8(4));  // no such slot
  Deliver(TBodyBuilder(23, 9).U8(5));         // the count reads as 0
  EXPECT_EQ(Player->Bag[5].Count, 6);
}

// The arrays are indexed from 0 while bag slots start at 1, so entry s describes slot s + 1. Ids
// are checked beside counts because a slot emptied by a move must lose its id too.
struct MoveCase {
  const char* name;
  uint8_t from, count, to;
  std::array<uint8_t, 4> after;  // the counts of slots 1..4
  std::array<uint16_t, 4> ids;   // their ids
};
void PrintTo(const MoveCase& c, std::ostream* os) {
  *os << c.name;
}

class BagMove : public Bag, public ::testing::WithParamInterface<MoveCase> {};

// Slot 1 holds 30 arrows, slot 2 40 arrows, slot 3 10 herbs, slot 4 is empty.
TEST_P(BagMove, TheSourceGivesUpWhatTheServerMoved) {
  const MoveCase& c = GetParam();
  Fill(1, Arrow, 30);
  Fill(2, Arrow, 40);
  Fill(3, Herb, 10);
  Deliver(TBodyBuilder(23, 10).U8(c.from).U8(c.count).U8(c.to));
  for (size_t s = 0; s < 4; ++s) {
    EXPECT_EQ(Player->Bag[s + 1].Count, c.after[s]) << "slot " << s + 1;
    EXPECT_EQ(Player->Bag[s + 1].Id, c.ids[s]) << "slot " << s + 1;
  }
}

// Accepted moves change both slots: 20 of 30 arrows into slot 4 leave 10 and 20. The cases from
// onto_another_item on are refused and must leave all four slots as they were: a different item in
// the destination, source and destination alike, 11 asked of a stack of 10, an empty source, and
// the slot numbers 26 and 0 on either side of the valid range.
INSTANTIATE_TEST_SUITE_P(
    Replies, BagMove,
    ::testing::Values(
        MoveCase{"into_an_empty_slot", 1, 20, 4, {10, 40, 10, 20}, {Arrow, Arrow, Herb, Arrow}},
        MoveCase{"a_whole_stack", 3, 10, 4, {30, 40, 0, 10}, {Arrow, Arrow, 0, Herb}},
        MoveCase{
            "onto_a_stack_of_the_same_item", 1, 5, 2, {25, 45, 10, 0}, {Arrow, Arrow, Herb, 0}},
        // The destination takes 10, yet the source loses all 30: the server decides what
        // moves, and the client does not count what the destination took.
        MoveCase{
            "onto_a_stack_without_room_for_all", 1, 30, 2, {0, 50, 10, 0}, {0, Arrow, Herb, 0}},
        MoveCase{"onto_another_item", 1, 5, 3, {30, 40, 10, 0}, {Arrow, Arrow, Herb, 0}},
        MoveCase{"onto_itself", 2, 40, 2, {30, 40, 10, 0}, {Arrow, Arrow, Herb, 0}},
        MoveCase{"more_than_the_source_holds", 3, 11, 4, {30, 40, 10, 0}, {Arrow, Arrow, Herb, 0}},
        MoveCase{"from_an_empty_slot", 4, 1, 1, {30, 40, 10, 0}, {Arrow, Arrow, Herb, 0}},
        MoveCase{"past_the_bag", 1, 5, 26, {30, 40, 10, 0}, {Arrow, Arrow, Herb, 0}},
        MoveCase{"into_slot_0", 1, 5, 0, {30, 40, 10, 0}, {Arrow, Arrow, Herb, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Bag, MoneyStatesStandAsSentAndTheWindowsFollowEveryChange) {
  // With this window open the gain of money further down must raise no notice, and its texts must
  // be renewed while it is on show.
  MoneyAccountForm->Show();
  Deliver(TBodyBuilder(26, 4).I32(12000000).I32(345));
  EXPECT_EQ(Player->Money, 12000000) << "the server's state may pass the limit";
  EXPECT_EQ(Player->SaleMoney, 345);
  EXPECT_EQ(MoneyAccountForm->MoneyText, "12000000");
  EXPECT_EQ(Px_MainStatus->Buttons[0].Hint, cp874("เงินทอง: 12000000ตำลึง"));

  Deliver(TBodyBuilder(29, 4).I32(500));
  EXPECT_EQ(Player->BankMoney, 500);
  // Amounts are padded on the left to seven characters, four spaces before three digits here.
  // Seven is a minimum and not a cut: the eight digits of 12000000 stand whole.
  EXPECT_EQ(MoneyAccountForm->BankText, "    500");

  // 26/4 replaces the purse and the sale money, while 26/1 adds to what is there: 100 + 50 = 150.
  Deliver(TBodyBuilder(26, 4).I32(100).I32(0));
  Deliver(TBodyBuilder(26, 1).I32(50));
  EXPECT_EQ(Player->Money, 150);
  EXPECT_EQ(MoneyAccountForm->MoneyText, "    150");
  EXPECT_EQ(Panel(), "") << "no notice while the money bank is open";
  Deliver(TBodyBuilder(29, 1).I32(25));
  EXPECT_EQ(MoneyAccountForm->BankText, "    525");

  // Neither purse goes below 0, whatever sign the amount has.
  Deliver(TBodyBuilder(26, 1).I32(-151));
  // The bank holds 525, so -526 would leave -1 and is refused whole, not clamped to 0. The purse
  // of 150 refuses -151 in the same way.
  Deliver(TBodyBuilder(29, 1).I32(-526));
  // Spending a negative amount would add: 150 + 9999999 = 10000149. The purse must stay at 150.
  Deliver(TBodyBuilder(26, 2).I32(-9999999));
  EXPECT_EQ(Player->Money, 150);
  EXPECT_EQ(Player->BankMoney, 525);
}

// The server may set either purse above the limit (26/4, 29/4); a spend and a withdrawal still
// take from it, while an amount that would add stays refused there.
TEST_F(Bag, SpendingAndWithdrawingTakeFromAPurseAboveTheLimit) {
  Deliver({TBodyBuilder(26, 4).I32(12000000).I32(0), TBodyBuilder(29, 4).I32(11000000)});
  // Leaves 12000000 - 1000000 = 11000000 and 11000000 - 500000 = 10500000. Both results are still
  // above the limit, so a check that looked only at the result would wrongly refuse them.
  Deliver({TBodyBuilder(26, 2).I32(1000000), TBodyBuilder(29, 2).I32(500000)});
  EXPECT_EQ(Player->Money, 11000000);
  EXPECT_EQ(Player->BankMoney, 10500000);
  // This test does not call Show on the money window, yet its text must follow the change.
  EXPECT_EQ(MoneyAccountForm->BankText, "10500000");
  EXPECT_EQ(Px_MainStatus->Buttons[0].Hint, cp874("เงินทอง: 11000000ตำลึง"));
  // Taking -1 would add 1 to a purse already past the limit, so both purses stay as they are.
  Deliver({TBodyBuilder(26, 2).I32(-1), TBodyBuilder(29, 2).I32(-1)});
  EXPECT_EQ(Player->Money, 11000000);
  EXPECT_EQ(Player->BankMoney, 10500000);
}

// Items gained at sea start the water war's effect where the player stands on the screen.
TEST_F(Bag, ItemsGainedAtSeaStartTheEffectOnTheScreen) {
  WaterManage = new TWaterManage;
  // The view's corner is subtracted from the player's map position: 700 - 300 = 400 across and 450
  // - 200 = 250 down.
  Map->ViewX = 300;
  Map->ViewY = 200;
  Player->PlaceAt(700, 450);
  Player->MapMode = 2;
  Deliver(Added(Arrow, 3));
  // Three arrows in one message start one effect, not three. Effects are numbered from 1, and the
  // assertion ends the test before Effects[1] is read if none was started.
  ASSERT_EQ(WaterManage->EffectCount(), 1);
  EXPECT_EQ(WaterManage->Effects[1]->X, 400);
  EXPECT_EQ(WaterManage->Effects[1]->Y, 250);
  delete WaterManage;
  WaterManage = nullptr;
}

TEST_F(Bag, CutMessagesReadZeros) {
  // The starting values differ from 0, so a cut message that overwrites something it should leave
  // alone is noticed.
  Fill(1, Arrow, 10);
  Player->Money = 70;
  Player->SaleMoney = 7;
  Player->BankMoney = 80;
  // Fields past the end of a body read as 0. Adding, spending, removing or moving 0 changes
  // nothing, but 26/4 sets its values: the two bytes sent are the low half of the first number,
  // giving 1, and the absent second number clears the sale money.
  Deliver({TBodyBuilder(26, 1), TBodyBuilder(26, 2), TBodyBuilder(29, 1), TBodyBuilder(29, 2),
           TBodyBuilder(23, 6), TBodyBuilder(23, 7), TBodyBuilder(23, 10), TBodyBuilder(30, 2),
           TBodyBuilder(30, 3), TBodyBuilder(26, 4).U16(1)});
  EXPECT_EQ(Player->Money, 1) << "26/4 cut inside its first number";
  EXPECT_EQ(Player->SaleMoney, 0);
  EXPECT_EQ(Player->BankMoney, 80);
  EXPECT_EQ(Player->Bag[1].Count, 10);
  // A state message without its number still counts as a state, so the bank becomes 0, whereas the
  // empty 29/1 and 29/2 above left it at 80.
  Deliver(TBodyBuilder(29, 4));
  EXPECT_EQ(Player->BankMoney, 0);
}
}  // namespace
}  // namespace presence_test
