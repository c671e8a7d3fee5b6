// Equipment worn over a real connection: wearing from the bag (23/17) and on a general (23/23)
// with the swap of the piece worn before, the figure's colours, the report of exactly the
// attributes that changed, and another player's whole equipment (5/0).
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "items/equip_form2.h"
#include "items/equip_image.h"
#include "items/thing_manage.h"
#include "platform/codepage.h"
#include "tests/kit/message_text.h"
#include "tests/world/characters/presence_fixture.h"
#include "ui/talk_msg_form_plus.h"
#include "world/characters/follow_npc.h"

namespace presence_test {
namespace {
constexpr uint16_t Sword = 403;    // kind 3, the weapon
constexpr uint16_t Axe = 413;      // kind 3 too
constexpr uint16_t Robe = 402;     // kind 2
constexpr uint16_t Strange = 420;  // kind 7: no equipment slot
constexpr int32_t Other = 7001;

// Wearing moves a piece between the bag and the equipment slot numbered like the item's kind. The
// fixture therefore needs an item table with kinds and look numbers, a panel for the reports and a
// figure whose dyes are known beforehand.
class Equipment : public PresenceTest {
 protected:
  void SetUp() override {
    PresenceTest::SetUp();
    using namespace table_rows;
    // Look takes a group, a body type and nine digits, read as three triples. Group g covers the
    // nine dyes from (g - 1) * 9, so group 3 starts at 18 and group 4 at 27. The item's kind
    // decides which of the triples are written.
    FItem->ReadRecords(ItemFile()
                           .Add(Item(Helmet).Picture(21).Kind(1))
                           .Add(Item(Cloak).Picture(25).Kind(5).Look(3, 2, 123456789))
                           .Add(Item(Stone).Picture(29).Kind(9))
                           .Add(Item(Sword).Name("sword").Picture(31).Kind(3))
                           // Kind 3 writes the first two triples of group 4 only.
                           .Add(Item(Axe)
                                    .Name("battle axe of the northern hills")
                                    .Picture(32)
                                    .Kind(3)
                                    .Look(4, 1, 111222333)
                                    .Look(4, 2, 999888777))
                           .Add(Item(Robe).Name("robe").Picture(33).Kind(2).Look(3, 1, 555666777))
                           .Add(Item(Strange).Picture(34).Kind(7))
                           .Bytes());
    Px_MsgPanel = new TPx_TalkMsgFormPlus;
    ThingManage = new TThingManage;
    // The looks of the axe and the robe contain no 4, so each dye they write stands out against
    // this filling.
    Player->Dyes.fill(4);
  }
  void TearDown() override {
    delete ThingManage;
    ThingManage = nullptr;
    delete Px_MsgPanel;
    Px_MsgPanel = nullptr;
    PresenceTest::TearDown();
  }
  std::string Panel() const { return Px_MsgPanel->Visible ? ShownText(*Px_MsgPanel) : ""; }
  // Turns n dyes into a string with one character each, which lets a failure show the whole
  // pattern at once. It works for dye values from 0 to 9 and takes any figure, as other players
  // and the local one are both checked.
  static std::string Dyes(const THuman& h, size_t first, size_t n) {
    std::string digits;
    for (size_t i = first; i < first + n; ++i) digits += char('0' + h.Dyes[i]);
    return digits;
  }
};

TEST_F(Equipment, WearingFromTheBagSwapsWithTheWornPieceAndBothKeepTheirAttributes) {
  // Colours need both this kind and a body type other than 0; the tests further down show each
  // condition failing.
  Player->Kind = 1;
  Player->BodyType = 1;
  // The worn sword and the axe in the bag get different attribute values, so a swap that
  // overwrites one side before saving the other cannot pass.
  Player->Equipment[3].ItemId = Sword;
  Player->Equipment[3].A = 11;
  Player->Equipment[3].D = 14;
  Player->Equipment[3].Level = 3;
  Player->Equipment[3].Points = 900;
  Player->Bag[7].Put(Axe, 1, 21, 22, 23, 24, 5, 4000);
  // The message names only the bag slot. The equipment slot, 3, follows from the kind of the item
  // found there.
  Deliver(TBodyBuilder(23, 17).U8(7));

  const TEquip& worn = Player->Equipment[3];
  EXPECT_EQ(worn.ItemId, Axe);
  EXPECT_EQ(worn.A, 21);
  EXPECT_EQ(worn.B, 22);
  EXPECT_EQ(worn.C, 23);
  EXPECT_EQ(worn.D, 24);
  EXPECT_EQ(worn.Level, 5);
  EXPECT_EQ(worn.Points, 4000u);
  // The equipment fields return under the bag's names: A as Wear, D as Resistance, Level as
  // GrowthLevel and Points as GrowthPoints.
  const TThing& back = Player->Bag[7];
  EXPECT_EQ(back.Id, Sword) << "the old piece goes into the same bag slot";
  EXPECT_EQ(back.Count, 1);
  EXPECT_EQ(back.Wear, 11);
  EXPECT_EQ(back.Resistance, 14);
  EXPECT_EQ(back.GrowthLevel, 3);
  EXPECT_EQ(back.GrowthPoints, 900u);
  // Body type 1's look number, group 4, the part of kind 3: the first two triples.
  EXPECT_EQ(Dyes(*Player, 27, 9), "111222444");
  EXPECT_EQ(Dyes(*Player, 0, 27), std::string(27, '4'));

  // Another wear into an empty slot; a stackable item or an empty slot changes nothing.
  Player->Bag[2].Put(Robe, 1, 0, 0, 0, 0, 0, 0);
  Player->Bag[3].Put(Stone, 9, 0, 0, 0, 0, 0, 0);
  // Only the first message takes effect. The others name a stack, an empty slot and slot 26 past
  // the end, and the last has no body, so its slot reads as 0.
  Deliver({TBodyBuilder(23, 17).U8(2), TBodyBuilder(23, 17).U8(3), TBodyBuilder(23, 17).U8(9),
           TBodyBuilder(23, 17).U8(26), TBodyBuilder(23, 17)});
  EXPECT_EQ(Player->Equipment[2].ItemId, Robe);
  EXPECT_EQ(Player->Bag[2].Count, 0) << "nothing was worn there before";
  EXPECT_EQ(Player->Bag[3].Count, 9);
  // The robe's look is 555666777; its third triple is not written, so dyes 24 to 26 keep their 4s.
  EXPECT_EQ(Dyes(*Player, 18, 9), "555666444") << "kind 2: the first two triples of group 3";
}

TEST_F(Equipment, BodyTypeZeroWearsWithoutColoursAndTheEquipmentWindowFollowsThePlayer) {
  Player->Kind = 1;
  Player->BodyType = 0;
  Px_EquipForm2 = new TPx_EquipForm2;
  // The window paints the figure it is showing, so it must be pointed at the local player for the
  // cells to follow his equipment.
  Px_EquipForm2->ShownHuman = Player;
  // Kept from before the first wear, because the piece is put on with body type 0 while the cell
  // must keep this picture.
  const int32_t before = Px_EquipForm2->EquipCells[3]->PictureIndex;
  Player->Bag[1].Put(Axe, 1, 0, 0, 0, 0, 0, 0);
  Deliver(TBodyBuilder(23, 17).U8(1));
  EXPECT_EQ(Player->Equipment[3].ItemId, Axe);
  EXPECT_EQ(Dyes(*Player, 0, 45), std::string(45, '4'));
  EXPECT_EQ(Px_EquipForm2->EquipCells[3]->PictureIndex, before)
      << "body type 0 leaves the window alone";

  Player->BodyType = 2;
  // The first wear left bag slot 1 empty, so the sword can go there. Wearing it sends the axe back
  // to the same slot, and this time the window's cell is repainted.
  Player->Bag[1].Put(Sword, 1, 0, 0, 0, 0, 0, 0);
  Deliver(TBodyBuilder(23, 17).U8(1));
  EXPECT_EQ(Px_EquipForm2->EquipCells[3]->PictureIndex, Player->Equipment[3].PictureIndex);
  EXPECT_EQ(Player->Bag[1].Id, Axe);
  delete Px_EquipForm2;
  Px_EquipForm2 = nullptr;
}

TEST_F(Equipment, TheReportHasTheItemLineAndExactlyTheChangedAttributes) {
  Player->Kind = 1;
  Player->Stat210 = 100;  // attack
  Player->Stat211 = 62;   // defence
  Player->Stat214 = 30;   // agility
  Player->Stat212 = 20;   // intelligence
  Player->Stat207 = 470;  // maximum HP
  Player->Stat208 = 90;   // maximum SP
  // The snapshot is ordered intelligence, attack, defence, agility, maximum HP, maximum SP, unlike
  // the assignments above. Compared with the current values, only defence (50 to 62, +12) and
  // maximum HP (500 to 470, -30) differ, so only these two get a line.
  AttrSnapshot = {20, 100, 50, 30, 500, 90};
  Player->Bag[4].Put(Axe, 1, 0, 0, 0, 0, 0, 0);
  Deliver(TBodyBuilder(23, 17).U8(4));
  // The item's name is cut to its first 20 characters, which ends it inside "northern". Lines are
  // parted by a carriage return, and a rise is written without a sign while a fall keeps its
  // minus.
  EXPECT_EQ(Panel(), "[ battle axe of the no ] " + cp874("สวมใส่แล้ว") + "\r" +
                         cp874("พลังป้องกัน เพิ่มขึ้น ") + "12\r" + cp874("HP สูงสุด ลดน้อยลง ") + "-30");
  EXPECT_EQ(Px_MsgPanel->DisplayTime, 3000u);

  // Hiding the panel makes the next check prove that a new report was shown, since Panel reads
  // visible text only.
  Px_MsgPanel->Hide();
  // Renewing the snapshot drops the earlier differences, leaving intelligence, 20 to 18, as the
  // only change to report. The second argument 2 selects the text for a piece taken off.
  AttrSnapshot = Player->AttrValues();
  Player->Stat212 = 18;
  Player->ReportEquipChange(Sword, 2);
  EXPECT_EQ(Panel(), "[ sword ] " + cp874("ถอดออกแล้ว") + "\r" + cp874("ปัญญา ลดลง ") + "-2");
  Px_MsgPanel->Hide();
  Player->ReportEquipChange(999, 1);
  EXPECT_EQ(Panel(), "") << "an item the table lacks shows nothing";
}

TEST_F(Equipment, AGeneralWearsFromTheBagWithoutColours) {
  auto& general = Player->Followers[2];
  // The general sits at index 2, the number the first message sends; index 3 is the one the second
  // message asks for in vain.
  general = std::make_unique<TFollowNpc>(-1, Player);
  general->Present = true;
  general->Equipment[3].ItemId = Sword;
  general->Equipment[3].A = 9;
  Player->Bag[5].Put(Axe, 1, 1, 2, 3, 4, 0, 70);
  // A copy, not a reference, so that it still holds the old dyes after the messages are handled.
  const std::array<uint8_t, 45> dyes = general->Dyes;
  // Each message gives the general's number, then the bag slot. By the time the second arrives,
  // bag slot 5 already holds the sword from the first swap, and it must stay there.
  Deliver({TBodyBuilder(23, 23).U8(2).U8(5), TBodyBuilder(23, 23).U8(3).U8(5)});
  EXPECT_EQ(general->Equipment[3].ItemId, Axe);
  EXPECT_EQ(general->Equipment[3].Points, 70u);
  EXPECT_EQ(Player->Bag[5].Id, Sword);
  EXPECT_EQ(Player->Bag[5].Wear, 9);
  EXPECT_EQ(general->Dyes, dyes) << "a general's kind takes no colours";
  EXPECT_EQ(Player->Equipment[3].ItemId, 0) << "slot 3 has no general: nothing else changed";

  // DressFollower sets a piece by item id without going through the bag. The robe goes to slot 2
  // by its kind; the stone, kind 9, must not displace it.
  Player->DressFollower(2, Robe, 5, 0, 0, 0, 0, 0);
  Player->DressFollower(2, Stone, 5, 0, 0, 0, 0, 0);
  EXPECT_EQ(general->Equipment[2].ItemId, Robe);
  EXPECT_EQ(general->Equipment[2].A, 5);
  EXPECT_EQ(Panel().find("robe"), std::string::npos) << "dressing gives no report";
}

TEST_F(Equipment, AnotherPlayersEquipmentIsSetWholeAndKindsPastTheSlotsAreIgnored) {
  Deliver(LookMessage(Looking(Other)));
  TPlayers* other = PlayerOf(Other);
  ASSERT_NE(other, nullptr);
  other->Dyes.fill(4);
  // Dyes 42 to 44 get digits of their own so that their reappearance at 24 to 26, the part the
  // cloak colours, can be recognised once the cloak is gone.
  other->Dyes[42] = 1;
  other->Dyes[43] = 2;
  other->Dyes[44] = 3;
  other->Equipment[1].ItemId = Helmet;
  const int memo = MemoLines();
  // The list replaces the whole equipment: the helmet, which it does not name, is taken off. An id
  // of 0 does not end the list, as the sword after it is still worn, and the single byte at the
  // end is only half an id.
  Deliver(TBodyBuilder(5, 0).I32(Other).U16(Cloak).U16(0).U16(Strange).U16(Sword).U8(1));
  EXPECT_EQ(other->Equipment[1].ItemId, 0);
  EXPECT_EQ(other->Equipment[1].PictureIndex, -1);
  EXPECT_EQ(other->Equipment[5].ItemId, Cloak);
  EXPECT_EQ(other->Equipment[5].ItemKind, 5);
  EXPECT_EQ(other->Equipment[3].ItemId, Sword);
  // Body type 2's look of the cloak, group 3, the part of kind 5: its last triple only.
  EXPECT_EQ(Dyes(*other, 18, 9), "444444789");
  EXPECT_EQ(MemoLines() - memo, 1) << "the item of kind 7 is noted and worn nowhere";

  // With no ids after the player's number, all six slots are emptied.
  Deliver(TBodyBuilder(5, 0).I32(Other));
  for (size_t k = 1; k <= 6; ++k) EXPECT_EQ(other->Equipment[k].ItemId, 0) << k;
  EXPECT_EQ(Dyes(*other, 24, 3), "123") << "the look message's digits come back";

  Player->Equipment[1].ItemId = Helmet;
  // The first message carries the local player's id and an empty list, which would have taken off
  // his helmet. The second names a player who has not appeared here, so there is nobody to dress.
  Deliver({TBodyBuilder(5, 0).I32(OwnId), TBodyBuilder(5, 0).I32(9999).U16(Cloak)});
  EXPECT_EQ(Player->Equipment[1].ItemId, Helmet) << "the local player's own id is ignored";
}
}  // namespace
}  // namespace presence_test
