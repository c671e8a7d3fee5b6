// The server's replies about the containers, the worn pieces and the ground items, handed to the
// dispatcher as they come off the wire: what they change and show, their edge cases, and every
// one of them cut at every length or naming slots, counts and ids past their tables.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "hud/input_bar.h"
#include "items/equip_form2.h"
#include "items/equip_manage.h"
#include "items/gd_thing.h"
#include "items/gd_thing_manage.h"
#include "items/item_table.h"
#include "items/thing_manage.h"
#include "platform/clock.h"
#include "platform/codepage.h"
#include "tests/kit/dispatch_fixture.h"
#include "tests/kit/dispatch_sound.h"
#include "tests/kit/message_text.h"
#include "tools/body_builder.h"
#include "tools/record_file_writer.h"
#include "ui/char_msg.h"
#include "ui/talk_msg_form.h"
#include "ui/talk_msg_form_plus.h"
#include "world/characters/follow_npc.h"
#include "world/events/map_npc.h"
#include "world/player/player.h"
#include "world/sky/effect_manage.h"

namespace item_replies_test {
namespace {
using namespace table_rows;

// Feeds hand-built server messages to the dispatcher and checks what they leave in the containers,
// the equipment, the ground table, the message panel and the chat. TBodyBuilder takes the two
// numbers that select a reply and then its fields; the message takes effect within Receive, so the
// lines after it read the global objects directly. SetUp loads a small item table and creates the
// managers before the first message. Within a test the messages build on each other, so their
// order matters: a later reply often works on what an earlier one placed.
constexpr uint16_t Arrow = 701;       // stackable
constexpr uint16_t ReplyHelm = 702;   // kind 1
constexpr uint16_t Cloak = 705;       // kind 5
// Shares kind 4 with ReplyStone, so both belong in equipment slot 4 and the growth test tells them
// apart by category alone.
constexpr uint16_t Sapling = 703;     // a growing piece, category 57
constexpr uint16_t ReplyStone = 704;  // category 56

class ItemReplies : public DispatcherTest {
 protected:
  void SetUp() override {
    DispatcherTest::SetUp();
    // The kind doubles as the equipment slot: the worn list carries no slot, and a kind 5 piece
    // lands in Equipment[5]. Names matter because the tests compare whole message texts that
    // contain them.
    Own(FItem).ReadRecords(ItemFile()
                               .Add(Item(Arrow).Name("arrow").Picture(12).Kind(9))
                               .Add(Item(ReplyHelm).Name("helm").Picture(11).Kind(1))
                               .Add(Item(Cloak).Name("cloak").Kind(5))
                               .Add(Item(Sapling).Name("sapling").Kind(4).Category(57))
                               .Add(Item(ReplyStone).Name("stone").Kind(4).Category(56))
                               .Bytes());
    Own(Px_MsgPanel);
    Own(TalkMsgForm);
    Own(ThingManage);
    Own(EquipManage);
    Own(GdThingManage);
    Own(EffectManage);
    Own(Px_InputBar);
    Player->Name = cp874("Somchai");
    // Index 2 is the follower number that replies such as 23/22 and 23/28 carry, so the tests must
    // send 2 to reach this general.
    auto& general = Player->Followers[2];
    general = std::make_unique<TFollowNpc>(-1, Player);
    general->Present = true;
    general->Name = cp874("Guan");
  }
  // A hidden panel reads as an empty string, whatever lines it still holds, so comparing with ""
  // checks that nothing is on view.
  std::string Panel() const { return Px_MsgPanel->Visible ? ShownText(*Px_MsgPanel) : ""; }
  // Lines gather over the whole test and are not cleared between messages, so an expectation lists
  // everything said so far, in order.
  std::vector<std::string> Chat() const {
    std::vector<std::string> lines;
    for (const auto& m : TalkMsgForm->List->Messages) lines.push_back(SaidPart(m.Text));
    return lines;
  }
  TFollowNpc& General() { return *Player->Followers[2]; }
};

// A stack holds at most 50, so 120 arrows fill the first free slots from 1 on as 50 + 50 + 20 and
// leave slot 4 empty.
TEST_F(ItemReplies, TheBagFillsStacksAndTheOtherContainersAddByTheirRule) {
  Receive(TBodyBuilder(23, 6).U16(Arrow).U16(120).U8(0).U8(0).U8(0).U8(0).U32(0));
  EXPECT_EQ(Player->Bag[1].Count, 50);
  EXPECT_EQ(Player->Bag[2].Count, 50);
  EXPECT_EQ(Player->Bag[3].Count, 20);
  EXPECT_EQ(Player->Bag[4].Count, 0);
  // Only the low byte of the count of 300 counts: 44 pieces.
  Receive(TBodyBuilder(23, 48).U16(Arrow).U16(300).U8(0).U8(0).U8(0).U8(0).U32(0));
  EXPECT_EQ(Player->Backpack[1].Count, 44);
  EXPECT_EQ(Player->Backpack[2].Count, 0);
  // The count is a single byte in this message. The differing numbers catch swapped fields: 103
  // must reach BonusValue and the closing 32-bit 9 must reach GrowthPoints.
  Receive(TBodyBuilder(23, 44).U16(ReplyHelm).U8(1).U8(1).U8(2).U8(103).U8(4).U32(9));
  EXPECT_EQ(Player->Warehouse[1].Count, 1);
  EXPECT_EQ(Player->Warehouse[1].BonusValue, 103);
  EXPECT_EQ(Player->Warehouse[1].GrowthPoints, 9u);
}

TEST_F(ItemReplies, TheBagListReplacesTheBagAndTheOtherListsOverwriteOnlyTheirSlots) {
  Player->Bag[4].Put(Arrow, 3, 0, 0, 0, 0, 0, 0);
  Player->Warehouse[4].Put(Arrow, 3, 0, 0, 0, 0, 0, 0);
  // One list entry: slot, id, count 1, wear 5, three more bytes and a 32-bit value. The builder is
  // passed by value and returned, so the same entry can be appended to either list's header.
  auto entry = [](TBodyBuilder b, uint8_t slot) {
    return b.U8(slot).U16(ReplyHelm).U8(1).U8(5).U8(2).U8(103).U8(4).U32(0);
  };
  Receive(entry(TBodyBuilder(23, 43), 2));
  EXPECT_EQ(Player->Warehouse[2].Id, ReplyHelm);
  EXPECT_EQ(Player->Warehouse[4].Count, 3) << "a slot not named keeps its stack";
  Receive(entry(TBodyBuilder(23, 5), 9));
  EXPECT_EQ(Player->Bag[9].Id, ReplyHelm);
  EXPECT_EQ(Player->Bag[9].Wear, 5);
  EXPECT_EQ(Player->Bag[4].Count, 0) << "the bag list empties the bag first";
  Receive(TBodyBuilder(23, 5));
  EXPECT_EQ(Player->Bag[9].Count, 0) << "an empty list empties the bag";
  // Unlike the lists, this message names a slot to empty; slot 2 still holds the helm from the
  // first list.
  Receive(TBodyBuilder(23, 45).U8(2));
  EXPECT_EQ(Player->Warehouse[2].Count, 0);
}

TEST_F(ItemReplies, GiftsAndTheDivinePotion) {
  DoneSound sound;
  Receive(TBodyBuilder(23, 100));
  EXPECT_EQ(Panel(), cp874("ได้รับ")) << "an empty list still tells and sounds";
  EXPECT_EQ(Px_MsgPanel->DisplayTime, 1200);
  EXPECT_EQ(sound.PlayingEffects(), std::vector<std::string>{DoneSound::FileName()});
  // Two entries of slot, id and count. Slot 60 lies past the bag's 25 slots, so its arrow cannot
  // be stored there, yet the panel still names it beside the four put in slot 3.
  Receive(TBodyBuilder(23, 100).U8(3).U16(Arrow).U8(4).U8(60).U16(Arrow).U8(1));
  EXPECT_EQ(Player->Bag[3].Count, 4);
  EXPECT_EQ(Panel(), cp874("ได้รับarrow4อัน arrow1อัน "));

  // The fields are the item, the number of fights it lasts and a flag. Here the flag is 1, and the
  // panel announces the item and the 3 fights.
  Receive(TBodyBuilder(53, 13).U16(Arrow).U8(3).U8(1));
  EXPECT_EQ(Player->FightItemId, Arrow);
  EXPECT_EQ(Player->FightItemCount, 3);
  EXPECT_EQ(Panel(), cp874("ใช้ arrow 3 ต่อสู้ครั้งที่"));
  Receive(TBodyBuilder(53, 13).U16(Arrow).U8(0).U8(1));
  EXPECT_EQ(Player->FightItemId, 0) << "fights 0 ends the potion whatever the flag";
  EXPECT_EQ(Player->FightItemCount, 0);
  EXPECT_EQ(Px_InputBar->ItemCounterPicture, -1);
}

TEST_F(ItemReplies, WearStatesAndNotices) {
  Player->Equipment[1].ItemId = ReplyHelm;
  // The fields are equipment slot and new wear value, which is stored in A. The empty panel has to
  // be checked here, before the next message fills it.
  Receive(TBodyBuilder(23, 27).U8(1).U8(100));
  EXPECT_EQ(Player->Equipment[1].A, 100);
  EXPECT_EQ(Panel(), "") << "a helm is not spent at 100";
  Receive(TBodyBuilder(23, 27).U8(1).U8(200));
  EXPECT_EQ(Panel(), cp874("helm บกพร่อง"));
  EXPECT_EQ(Px_MsgPanel->DisplayTime, 2000);
  General().Equipment[1].ItemId = ReplyHelm;
  // The follower form puts the follower number before the slot, and its text starts with the
  // general's name. A value of 250 gives a different text from the one at 200.
  Receive(TBodyBuilder(23, 28).U8(2).U8(1).U8(250));
  EXPECT_EQ(Panel(), cp874("Guan helm เสียแล้ว"));
  Receive(TBodyBuilder(23, 110).U8(1));
  Receive(TBodyBuilder(23, 110).U8(3));
  // Two entries of user, item and count. User 0 is the player and yields a line with the player's
  // name; user 9 matches nobody, so the second entry adds nothing to the chat.
  Receive(TBodyBuilder(23, 52).U8(0).U16(Arrow).U8(2).U8(9).U16(Arrow).U8(1));
  EXPECT_EQ(Chat(), (std::vector<std::string>{
                        cp874("ต้องมีคะแนนอย่างน้อย50จึงจะเข้าร่วมใช้ความสามารถนี้ได้"),
                        cp874("ต้องมีอย่างน้อย195คะแนนจึงเข้าร่วมได้"),
                        cp874("Somchaiใช้arrow2อัน"),
                    }));
}

// An entry is the id (2 bytes), wear and three more bytes (4) and a 32-bit value (4), ten in all.
// The Sapling has 2 + 3 = 5 bytes left, so it must be dropped whole and slot 4 stays empty.
TEST_F(ItemReplies, WornPiecesComeAndGo) {
  // Two entries of ten bytes; the last five bytes are no entry.
  Receive(TBodyBuilder(23, 11)
              .U16(ReplyHelm)
              .U8(3)
              .U8(0)
              .U8(0)
              .U8(0)
              .U32(0)
              .U16(Cloak)
              .U8(4)
              .U8(0)
              .U8(0)
              .U8(0)
              .U32(0)
              .U16(Sapling)
              .U8(1)
              .U8(1)
              .U8(1));
  EXPECT_EQ(Player->Equipment[1].ItemId, ReplyHelm);
  EXPECT_EQ(Player->Equipment[1].A, 3);
  EXPECT_EQ(Player->Equipment[5].ItemId, Cloak);
  EXPECT_EQ(Player->Equipment[4].ItemId, 0);

  // Dyes[24] is the colour in use while the cloak is worn and Dyes[42] the one to restore. They
  // start out different, so the copy made on removal shows as 7 turning into 2.
  Player->Dyes[24] = 7;
  Player->Dyes[42] = 2;
  Receive(TBodyBuilder(23, 12).U8(5));
  EXPECT_EQ(Player->Equipment[5].ItemId, 0);
  EXPECT_EQ(Player->Dyes[24], 2) << "slot 5's own colours come back";
  // This form also names a bag slot: the helm moves from equipment slot 1 to Bag[8] and takes its
  // wear of 3 along.
  Receive(TBodyBuilder(23, 16).U8(1).U8(8));
  EXPECT_EQ(Player->Equipment[1].ItemId, 0);
  EXPECT_EQ(Player->Bag[8].Id, ReplyHelm);
  EXPECT_EQ(Player->Bag[8].Wear, 3);

  General().Equipment[4].ItemId = Sapling;
  // For a follower the number comes first: follower 2, equipment slot 4, bag slot 6. The piece
  // goes to the player's bag, as the general has none of its own here.
  Receive(TBodyBuilder(23, 22).U8(2).U8(4).U8(6));
  EXPECT_EQ(General().Equipment[4].ItemId, 0);
  EXPECT_EQ(Player->Bag[6].Id, Sapling);
}

TEST_F(ItemReplies, GrowthOfWornPieces) {
  Player->Equipment[4].ItemId = Sapling;
  // Both pieces start at 9, so a level-up, which sets A back to 0, can be told from a message that
  // was ignored.
  Player->Equipment[4].A = 9;
  General().Equipment[4].ItemId = ReplyStone;
  General().Equipment[4].A = 9;
  Receive(TBodyBuilder(23, 73).U8(0).U8(4).U32(500));
  EXPECT_EQ(Player->Equipment[4].Points, 500u);
  Receive(TBodyBuilder(23, 73).U8(5).U8(4).U32(900));
  EXPECT_EQ(Player->Equipment[4].Points, 500u) << "wearer 5 changes nothing";
  // The stone's category has to stop both effects, the reset of A and the chat line, so the chat
  // is checked while it is still empty.
  Receive(TBodyBuilder(23, 74).U8(2).U8(4));
  EXPECT_EQ(General().Equipment[4].A, 9) << "category 56 does not grow";
  EXPECT_TRUE(Chat().empty());
  Receive(TBodyBuilder(23, 74).U8(0).U8(4));
  EXPECT_EQ(Player->Equipment[4].A, 0);
  EXPECT_EQ(Chat(), std::vector<std::string>{cp874("sapling เพิ่มระดับ")});
}

TEST_F(ItemReplies, GroundItemsArriveByTheirKind) {
  TFakeClock clock;
  // The first item lands in entry 1, not 0: entry 0 is the manager's template and must never be
  // handed out.
  Receive(TBodyBuilder(23, 3).U16(Arrow).U16(300).U16(200));
  const TGdThing* plain = GdThings[1].get();
  ASSERT_NE(plain, nullptr);
  EXPECT_EQ(plain->Shown, 1) << "six bytes: no effect, visible at once";
  EXPECT_TRUE(GdThingManage->DropLights.empty());
  EXPECT_EQ(GdThingManage->ItemCount, 1);

  // The optional tail is an effect byte and a 32-bit owner, here 7. Until the protection runs out,
  // CanBePickedBy accepts that id alone.
  Receive(TBodyBuilder(23, 3).U16(Arrow).U16(310).U16(200).U8(4).U32(7));
  const TGdThing* owned = GdThings[2].get();
  ASSERT_NE(owned, nullptr);
  EXPECT_TRUE(owned->CanBePickedBy(7));
  EXPECT_FALSE(owned->CanBePickedBy(8));
  // The two steps pin the limit exactly: at 59999 ms the item is still the owner's, and at 60000
  // ms it is free. The fake clock makes this possible without waiting.
  clock.Advance(59999);
  EXPECT_FALSE(owned->CanBePickedBy(8));
  clock.Advance(1);
  EXPECT_TRUE(owned->CanBePickedBy(8)) << "anyone, a minute after it was placed";

  // A falling item of the list waits for its landing; a pile's picture goes by its amount.
  Receive(
      TBodyBuilder(23, 4).U8(1).U16(9).U32(46074).U16(5).U16(5).U8(2).U16(10).U32(100).U16(5).U16(
          5));
  EXPECT_EQ(EffectManage->BribeCount, 1);
  // Two items lay there before and the list brings two more; a count of 4 would mean that the old
  // ones were still included.
  EXPECT_EQ(GdThingManage->ItemCount, 2) << "the list counts anew";
  ASSERT_NE(GdThings[10], nullptr);
  EXPECT_EQ(GdThings[10]->Kind, 2);
  EXPECT_EQ(GdThings[10]->Amount, 100u);
  EXPECT_STREQ(TGdThing::MoneyPictureName(100), "GdMoney2");
  EXPECT_STREQ(TGdThing::MoneyPictureName(99), "GdMoney1");
  // An amount of 0 gets the same picture as the largest piles, so it must not fall into the range
  // below 100.
  EXPECT_STREQ(TGdThing::MoneyPictureName(0), "GdMoney5");
  EXPECT_STREQ(TGdThing::MoneyPictureName(100000), "GdMoney5");

  Receive(TBodyBuilder(23, 2).U16(77));
  EXPECT_EQ(GdThingManage->ItemCount, 2) << "a free entry changes nothing";
  Receive(TBodyBuilder(23, 2).U16(10).U8(1));
  EXPECT_EQ(GdThings[10], nullptr);
  EXPECT_EQ(GdThingManage->ItemCount, 1);
  EXPECT_EQ(GdThingManage->PickUpLights.size(), 1u) << "a further byte asks for the flight";
}

// An event NPC's gift goes to the NPC of its number, which hands a gift it still held over first.
TEST_F(ItemReplies, AnEventNpcsGiftGoesToThatNpc) {
  // MapNpcs holds a plain pointer, so the test owns the NPC and has to free it and clear the
  // entry. The cleanup goes through the table because its lambda captures nothing.
  auto* npc = new TMapNpc(805);
  MapNpcs[5] = npc;
  AtTearDown([] {
    delete MapNpcs[5];
    MapNpcs[5] = nullptr;
  });
  // The fields are NPC number, value and item. The item stays with the NPC and enters the bag when
  // the next gift pushes it out.
  Receive(TBodyBuilder(23, 106).U8(5).U8(7).U16(Arrow));
  EXPECT_EQ(npc->PrizeItem, Arrow);
  EXPECT_EQ(npc->PrizeValue, 7);
  Receive(TBodyBuilder(23, 106).U8(5).U8(1).U16(ReplyHelm));
  EXPECT_EQ(npc->PrizeItem, ReplyHelm);
  EXPECT_EQ(Player->Bag[1].Id, Arrow) << "the gift it held was handed over";
  // Number 6 is an empty entry and 250 a far larger number. Bag[2] staying empty also shows that
  // NPC 5 was not made to hand over the helm it holds.
  Receive(TBodyBuilder(23, 106).U8(6).U8(1).U16(ReplyHelm));
  Receive(TBodyBuilder(23, 106).U8(250).U8(1).U16(ReplyHelm));
  EXPECT_EQ(Player->Bag[2].Id, 0) << "numbers without an NPC change nothing";
}

// An item the player threw flies from the player to its place and shows when it lands; the
// world's frames move the flight.
TEST_F(ItemReplies, AThrownItemShowsWhenItsFlightLands) {
  TFakeClock clock;
  Player->ScreenX = 100;
  Player->ScreenY = 140;
  // Effect byte 1 starts the flight at the player's screen position set above, so that position
  // must be in place before the message arrives.
  Receive(TBodyBuilder(23, 3).U16(Arrow).U16(300).U16(200).U8(1));
  ASSERT_NE(GdThings[1], nullptr);
  EXPECT_EQ(GdThings[1]->Shown, 0);
  ASSERT_EQ(GdThingManage->DropLights.size(), 1u);
  int frames = 0;
  // The clock has to move before FrameAll, since the flight advances by elapsed time. The bound of
  // 200 keeps the loop from hanging if the item never lands.
  while (GdThings[1]->Shown == 0 && frames < 200) {
    clock.Advance(30);
    GdThingManage->FrameAll();
    ++frames;
  }
  EXPECT_EQ(GdThings[1]->Shown, 1);
  // About 200 pixels at 0.24 pixels a millisecond: some 28 frames of 30 ms.
  EXPECT_GT(frames, 20);
  EXPECT_LT(frames, 40);
  EXPECT_TRUE(GdThingManage->DropLights.empty()) << "a finished flight is freed";
}

// Each reply of these owners cut at every length, and whole with every byte 255 (slots, counts,
// ids and follower numbers past their tables).
TEST_F(ItemReplies, CutOrOutOfRangeRepliesChangeNothingOutsideTheTables) {
  const std::vector<std::pair<uint8_t, uint8_t>> replies = {
      {23, 2},   {23, 3},   {23, 4},   {23, 5},   {23, 6},   {23, 7},   {23, 8},
      {23, 9},   {23, 10},  {23, 11},  {23, 12},  {23, 16},  {23, 17},  {23, 18},
      {23, 19},  {23, 21},  {23, 22},  {23, 23},  {23, 26},  {23, 27},  {23, 28},
      {23, 35},  {23, 43},  {23, 44},  {23, 45},  {23, 47},  {23, 48},  {23, 49},
      {23, 51},  {23, 52},  {23, 60},  {23, 61},  {23, 62},  {23, 73},  {23, 74},
      {23, 76},  {23, 100}, {23, 101}, {23, 102}, {23, 103}, {23, 104}, {23, 105},
      {23, 106}, {23, 108}, {23, 110}, {23, 111}, {23, 112}, {23, 115}, {53, 13}};
  // Gives the growth replies a piece to work on, so they get past the check for an empty slot.
  Player->Equipment[4].ItemId = Sapling;
  for (const auto& [code, sub] : replies) {
    SCOPED_TRACE(std::to_string(code) + "/" + std::to_string(sub));
    const std::string whole = TBodyBuilder(code, sub).Text(std::string(40, '\xFF'));
    // Starts at 2 because the code and sub number must be there to select a handler; length 2 is a
    // reply without any fields. State is not reset between replies, so later ones run on whatever
    // the earlier ones left.
    for (size_t n = 2; n <= whole.size(); ++n) EXPECT_NO_THROW(Receive(whole.substr(0, n)));
  }
  ASSERT_NE(GdThings[0], nullptr);
  EXPECT_EQ(GdThings[0]->Kind, 0) << "no list reaches the manager's template";
}
}  // namespace
}  // namespace item_replies_test
