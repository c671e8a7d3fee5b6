// The shortcut bar as the player uses it on the entered map over the scripted server's socket:
// the server's list fills the slots, clicks arm them, a double click uses a skill on the player
// (23/20), dragging exchanges or empties slots, the right button removes one, F1..F5 and
// Alt+1..5 use the slots, and every change reaches the server as its 4-byte report (40/1).
#include "hud/hot_key_form.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "core/frame_globals.h"
#include "core/protocol.h"
#include "games/water_manage.h"
#include "items/thing_manage.h"
#include "platform/codepage.h"
#include "platform/virtual_keys.h"
#include "tests/hud/hud_world_fixture.h"
#include "tools/body_builder.h"
#include "tools/npc_writer.h"
#include "tools/record_file_writer.h"
#include "tools/skill_writer.h"
#include "world/characters/hum_manage.h"
#include "world/events/map_npc.h"
#include "world/map/map.h"
#include "world/player/player.h"

namespace {
// Skills of the fixture: one used on characters out of a fight, one of the fights only, one that
// may not be used on oneself, one the player never learns, and a ship skill.
constexpr uint16_t HealSkill = 10001, StrikeSkill = 10003, OthersSkill = 10002,
                   UnknownSkill = 10005, FightOnlySkill = 10020, ShipSkill = 31005,
                   OtherShipSkill = 31006, BarShip = 6001, SeaMap = 49401;
// Appears in the slot's hint, and one SP less is the case of too little SP.
constexpr uint16_t HealSp = 20;
// Items: a potion used on characters, an item kept in no slot, one with two attributes.
constexpr uint16_t Potion = 21001, Armour = 21002, Charm = 21003;
// All three items share this picture, whose number is also its file name in the pack.
constexpr uint16_t PotionPicture = 3001;
// Where the expanded bar lies on the screen. SlotAt and Expand add their offsets to these, so a
// moved bar needs new numbers here and in Expand.
constexpr int32_t BarLeft = 640, ExpandedTop = 467;

// One slot entry as it is sent in both directions: kind (1 item, 2 skill), id with the low byte
// first, slot. Entry(2, 10001, 1) gives the bytes 02 11 27 01.
std::string Entry(uint8_t kind, uint16_t id, uint8_t slot) {
  return std::string{char(kind), char(id & 0xFF), char(id >> 8), char(slot)};
}
// What the client sends after a change to a normal slot. An emptied slot is reported with kind 0
// and id 0.
std::string Report(uint8_t kind, uint16_t id, uint8_t slot) {
  return MessageHead(40, 1) + Entry(kind, id, slot);
}
// A statistic of the own player. Code 26 sets the SP with value, code 110 teaches a skill whose id
// is in extra, and code 38 serves Load as a marker.
std::string OwnStat(uint8_t code, int32_t value, int32_t extra = 0) {
  return TBodyBuilder(8, 1).U8(code).U8(1).I32(value).I32(extra);
}

// Fixture for the bar on the entered map: it writes small tables, teaches the skills and fills the
// bag. Tests then fill slots with Load, act through the mouse and keys, and read the reports with
// Sent or SentNow.
class HotKeyBar : public HudWorldTest {
 protected:
  void PrepareFiles() override {
    using namespace table_rows;
    TRecordFileWriter skills = SkillFile();
    // The target kinds drive the refusals below: 7 may be used on oneself, 6 is refused on
    // oneself, and 1 is refused outside a fight.
    skills.Add(Skill(HealSkill).Name("Heal").Element(1).TargetKind(7).SpCost(HealSp));
    skills.Add(Skill(StrikeSkill).Name("Strike").Element(1).TargetKind(1).SpCost(5));
    skills.Add(Skill(OthersSkill).Name("Others").Element(1).TargetKind(6).SpCost(5));
    // In the table but never taught to the player, so that missing knowledge alone keeps it out of
    // a slot.
    skills.Add(Skill(UnknownSkill).Name("Unknown").Element(1).TargetKind(7));
    // Has the same target kind as Heal, so its refusal outside a fight can't come from the target
    // and must come from its id.
    skills.Add(Skill(FightOnlySkill).Name("Rebirth").Element(1).TargetKind(7));
    folder_.Write("Data/Skill.Dat", skills.Bytes());
    TRecordFileWriter ships = BoatSkillFile();
    // A shot needs 3 units of ammunition. The ship tests set the stock just below that, exactly to
    // it and above it.
    ships.Add(BoatSkill(ShipSkill).Name("Cannon").Ammunition(3).Range(10).Cooldown(5));
    ships.Add(BoatSkill(OtherShipSkill).Name("Arrows").Ammunition(1));
    NpcEntry ship;
    ship.npcId = BarShip;
    ship.name = "junk";
    ship.kind = 6;
    const std::vector<uint8_t> npcs = NpcFile({ship});
    folder_.Write("Data/Npc.Dat", std::string(npcs.begin(), npcs.end()));
    folder_.Write("Data/Skill2.Dat", ships.Bytes());
    TRecordFileWriter items = ItemFile();
    items.Add(Item(Potion).Name("Potion").Category(17).Picture(PotionPicture));
    // Differs from the potion in its category, 3 instead of 17, which is what keeps it out of the
    // slots.
    items.Add(Item(Armour).Name("Armour").Category(3).Picture(PotionPicture));
    // Attribute kinds at 32 and 34, their values (biased by 100) at 38 and 42.
    items.Add(Item(Charm)
                  .Name("Charm")
                  .Category(17)
                  .Picture(PotionPicture)
                  .U16(32, 210)
                  .U16(34, 211)
                  .U32(38, 150)
                  .U32(42, 80));
    folder_.Write("Data/Item.Dat", items.Bytes());
    std::vector<PackMember> pictures{
        {"main_hotKey.bmp", EncodeSolidBmp(160, 98, 0x203040)},
        {"btn_blank2.bmp", EncodeSolidBmp(24, 96, 0x102030)},
        {"btn_015.bmp", EncodeSolidBmp(10, 10, 0x606060)},
        {"btn_016.bmp", EncodeSolidBmp(10, 10, 0x606060)},
        {std::to_string(PotionPicture) + ".bmp", EncodeSolidBmp(32, 32, 0x00A0A0)},
    };
    // The icons' names are built from the skill ids, so a new skill that needs an icon belongs in
    // this list too.
    for (const uint16_t id :
         {HealSkill, StrikeSkill, OthersSkill, UnknownSkill, FightOnlySkill, ShipSkill})
      pictures.push_back(
          {"icon_sk" + std::to_string(id) + "s.bmp", EncodeSolidBmp(24, 24, 0xA00000 + id % 100)});
    const std::vector<uint8_t> pack = EncodePack(pictures);
    folder_.Write("pic/images2.Bmg", std::string(pack.begin(), pack.end()));
  }
  void SetUp() override {
    HudWorldTest::SetUp();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(Px_HotKeyForm->Visible) << "entering the world shows the bar";
    // Each Deliver waits until its message has taken effect. The skills must be known before a
    // list names them, or their entries would be dropped.
    Deliver(OwnStat(110, 1, HealSkill), [] { return Player->IndexOfSkill(HealSkill) != 0; });
    Deliver(OwnStat(110, 2, StrikeSkill), [] { return Player->IndexOfSkill(StrikeSkill) != 0; });
    Deliver(OwnStat(110, 1, OthersSkill), [] { return Player->IndexOfSkill(OthersSkill) != 0; });
    Deliver(OwnStat(110, 1, FightOnlySkill),
            [] { return Player->IndexOfSkill(FightOnlySkill) != 0; });
    Deliver(OwnStat(26, 100), [] { return Player->Sp == 100; });
    // The three items go into the bag because an item that isn't carried can't fill a slot.
    for (const uint16_t id : {Potion, Armour, Charm})
      Deliver(TBodyBuilder(23, 6).U16(id).U16(1).U8(0).U8(0).U8(0).U8(0).I32(0),
              [id] { return ThingManage->FindBagItem(id, false) != 0; });
    // The bag's gain notices have closed before the test looks at the message panel.
    ASSERT_TRUE(FramesUntil([] { return !Px_MsgPanel->Visible; }));
    // Requests sent while the world was entered are left out of what Sent returns.
    sent_ = server_->Received().size();
  }
  // Slots count from 1 to 10, as in the messages; index 0 isn't a slot of the bar.
  THotKeyImage& Slot(int32_t n) { return Px_HotKeyForm->Slots[size_t(n)]; }
  // The middle of slot n on the screen while the bar is expanded.
  static TPoint SlotAt(int32_t n) {
    // Two rows of five, 30 pixels apart across and 41 down; 12 is half of a 24-pixel icon. Slot 7
    // is column 1 of row 1: x = 640 + 8 + 30 + 12 = 690, y = 467 + 29 + 41 + 12 = 549.
    return {BarLeft + 8 + 30 * ((n - 1) % 5) + 12, ExpandedTop + 29 + 41 * ((n - 1) / 5) + 12};
  }
  void Expand() {
    // The collapsed bar lies lower, at 550, so its button isn't reckoned from ExpandedTop. The 5
    // is the middle of a 10-pixel button.
    ClickAt(BarLeft + 146 + 5, 550 + 4 + 5);
    ASSERT_FALSE(Px_HotKeyForm->Collapsed);
  }
  // The server's list, then a statistic whose arrival shows that the list was dispatched before.
  void Load(const std::string& entries) {
    server_->Reply(MessageHead(40, 1) + entries);
    // A new value for each list, so that the wait can't be satisfied by the statistic of an
    // earlier one. Entries that are refused change nothing a test could wait for, which is why the
    // marker is needed.
    const uint16_t marker = ++marker_;
    Deliver(OwnStat(38, marker), [marker] { return Player->Stat38 == marker; });
  }
  // A press, a move and a release, a frame between each step.
  void DragFromTo(TPoint from, TPoint to) {
    // The frame after each step lets the client see the press on the first point and the movement
    // before the release.
    Input().Move(from.X, from.Y);
    Frame();
    Input().Press();
    Frame();
    Input().Move(to.X, to.Y);
    Frame();
    Input().Release();
    Frame();
  }
  // The requests of one code that reached the server since the fixture was ready.
  std::vector<std::string> Sent(uint8_t code, size_t atLeast) {
    // Collects anew on every poll, starting behind the requests of the set-up. The result is
    // cumulative: a second call in the same test also returns what the first one did.
    const auto of = [this, code] {
      std::vector<std::string> found;
      const std::vector<std::string> all = server_->Received();
      for (size_t i = sent_; i < all.size(); ++i)
        if (!all[i].empty() && uint8_t(all[i][0]) == code) found.push_back(all[i]);
      return found;
    };
    EXPECT_TRUE(FramesUntil([&] { return of().size() >= atLeast; })) << int(code);
    return of();
  }
  // Lets what was queued go out, then the requests of a code.
  std::vector<std::string> SentNow(uint8_t code) {
    // Three frames give an unwanted request time to arrive. Without them a check that nothing was
    // sent could pass too early.
    for (int i = 0; i < 3; ++i) Frame();
    return Sent(code, 0);
  }

  size_t sent_ = 0;
  uint16_t marker_ = 0;
};

TEST_F(HotKeyBar, TheServersListFillsWholeEntriesOnlyAndSkipsOtherKindsAndSlots) {
  // The first two entries are good. The others have kind 3, kind 0, slot 11 and slot 0, and the
  // last two bytes are the start of an entry that never ends.
  Load(Entry(2, HealSkill, 1) + Entry(1, Potion, 2) + Entry(3, HealSkill, 3) +
       Entry(0, HealSkill, 4) + Entry(2, HealSkill, 11) + Entry(2, HealSkill, 0) + "\x02\x11");
  EXPECT_EQ(Slot(1).SlotKind, 2);
  EXPECT_EQ(Slot(1).ItemId, HealSkill);
  EXPECT_EQ(Slot(1).Hint, "Heal SP:" + std::to_string(HealSp));
  EXPECT_EQ(Slot(2).SlotKind, 1);
  EXPECT_EQ(Slot(2).ItemId, Potion);
  for (int32_t n = 3; n <= 10; ++n) EXPECT_EQ(Slot(n).SlotKind, 0) << n;
  EXPECT_TRUE(SentNow(40).empty()) << "what the server sent is not reported back";
}

TEST_F(HotKeyBar, ListsCutAtEveryLengthFillOnlyTheirWholeEntries) {
  const std::string full = Entry(2, HealSkill, 3) + Entry(1, Potion, 5) + Entry(2, StrikeSkill, 9);
  // Three entries of four bytes give the lengths 0 to 12. A cut of 7 fills slot 3 alone, a cut of
  // 8 also fills slot 5.
  for (size_t cut = 0; cut <= full.size(); ++cut) {
    // The slots keep what an earlier round put there, so they are emptied before each list.
    for (const int32_t n : {3, 5, 9}) Slot(n).Empty();
    Load(full.substr(0, cut));
    EXPECT_EQ(Slot(3).ItemId, cut >= 4 ? HealSkill : 0u) << cut;
    EXPECT_EQ(Slot(5).ItemId, cut >= 8 ? Potion : 0u) << cut;
    EXPECT_EQ(Slot(9).ItemId, cut >= 12 ? StrikeSkill : 0u) << cut;
  }
}

// The rules that keep a skill or an item out of a slot.
struct FillCase {
  const char* name;
  // The bytes the server sends after the head, built with Entry. The slot in them has to agree
  // with the field below.
  std::string entry;
  uint8_t slot;
  bool filled;
  const char* message;  // the message panel's text, in UTF-8; empty for none
};
void PrintTo(const FillCase& c, std::ostream* os) {
  *os << c.name;
}
class SlotFills : public HotKeyBar, public ::testing::WithParamInterface<FillCase> {};

// Checks the slot's kind for whether the entry was taken, and the panel for whether the refusal is
// spoken or silent.
TEST_P(SlotFills, FollowTheKnowledgeShipAndCategoryRules) {
  const FillCase& c = GetParam();
  Load(c.entry);
  const THotKeyImage& slot = Slot(c.slot);
  EXPECT_EQ(slot.SlotKind != 0, c.filled);
  if (*c.message)
    EXPECT_EQ(PanelText(), cp874(c.message));
  else
    EXPECT_FALSE(Px_MsgPanel->Visible) << PanelText();
}

// Each refusal breaks a different rule: the unknown skill isn't learned, 21999 isn't in the bag,
// the armour is carried but has the wrong category, and the ship skill comes while the ship
// doesn't have it. The armour is the one that is refused with a message.
INSTANTIATE_TEST_SUITE_P(
    Rules, SlotFills,
    ::testing::Values(FillCase{"LearnedSkill", Entry(2, HealSkill, 4), 4, true, ""},
                      FillCase{"SkillNobodyKnows", Entry(2, UnknownSkill, 4), 4, false, ""},
                      FillCase{"ItemInTheBag", Entry(1, Charm, 6), 6, true, ""},
                      FillCase{"ItemNotCarried", Entry(1, 21999, 6), 6, false, ""},
                      FillCase{"ItemOfAnEquipmentCategory", Entry(1, Armour, 6), 6, false,
                               "สิ่งของนี้ไม่สามารถเก็บวาง"},
                      FillCase{"ShipSkillNotOnTheShip", Entry(2, ShipSkill, 1), 1, false, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HotKeyBar, AnItemHintNamesItsAttributesOffTheirBias) {
  Load(Entry(1, Charm, 6));
  // The stored values are 150 and 80; less the bias of 100 they become +50 and -20, and the sign
  // is always part of the hint here.
  EXPECT_EQ(Slot(6).Hint, "Charm " + cp874(" โจมตี") + "+50 " + cp874(" ป้องกัน") + "-20");
}

TEST_F(HotKeyBar, AClickReportsTheSlotTwiceAndArmsItThenADoubleClickUsesItOnThePlayer) {
  // Slot 3 is filled by the server, which isn't reported, so the reports counted below come from
  // the click.
  Load(Entry(2, HealSkill, 3));
  Expand();
  ClickAt(SlotAt(3).X, SlotAt(3).Y);
  const std::vector<std::string> reports = Sent(40, 2);
  EXPECT_EQ(reports, (std::vector<std::string>{Report(2, HealSkill, 3), Report(2, HealSkill, 3)}))
      << "the click drags the slot onto itself";
  // 15 is the mouse mode while a slot is armed; ArmedKind and ArmedId tell what the next use will
  // apply.
  EXPECT_EQ(MouseMode, 15);
  EXPECT_EQ(Px_HotKeyForm->ArmedKind, 2);
  EXPECT_EQ(Px_HotKeyForm->ArmedId, HealSkill);

  Input().DoubleClick(SlotAt(3).X, SlotAt(3).Y);
  Frame();
  const std::vector<std::string> uses = Sent(23, 1);
  ASSERT_EQ(uses.size(), 1u);
  // The request names the skill and, in its last four bytes, the player himself as the target.
  EXPECT_EQ(uses[0], MessageHead(23, 20) + char(2) + TFConnect::WordToStr2(HealSkill) + char(2) +
                         char(0) + TFConnect::LongToStr4(uint32_t(OwnId)));
  EXPECT_EQ(MouseMode, 0) << "the double click leaves the armed mode";
}

// The refusals of arming a skill slot with a click.
struct ArmCase {
  const char* name;
  uint16_t skill;
  int32_t sp;
  const char* message;
};
void PrintTo(const ArmCase& c, std::ostream* os) {
  *os << c.name;
}
class ArmRefusals : public HotKeyBar, public ::testing::WithParamInterface<ArmCase> {};

TEST_P(ArmRefusals, ShowTheirTextAndLeaveTheMouseAlone) {
  const ArmCase& c = GetParam();
  // Sets the SP before the click and waits for them, since the refusal is decided from the
  // player's current value.
  Deliver(OwnStat(26, c.sp), [&c] { return Player->Sp == c.sp; });
  Load(Entry(2, c.skill, 2));
  Expand();
  ClickAt(SlotAt(2).X, SlotAt(2).Y);
  EXPECT_EQ(PanelText(), cp874(c.message));
  EXPECT_EQ(MouseMode, 0);
  EXPECT_EQ(Px_HotKeyForm->ArmedKind, 0);
}

// The first two have 100 SP, so cost can't be their reason. Heal costs 20 and fails with 19.
INSTANTIATE_TEST_SUITE_P(
    Skills, ArmRefusals,
    ::testing::Values(ArmCase{"FightOnlyById", FightOnlySkill, 100, "เทคนิคนี้ใช้ในระหว่างการต่อสู้เท่านั้น"},
                      ArmCase{"FightOnlyByTarget", StrikeSkill, 100, "เทคนิคนี้ใช้ในระหว่างการต่อสู้เท่านั้น"},
                      ArmCase{"TooLittleSp", HealSkill, HealSp - 1, "SP ไม่พอ"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HotKeyBar, ADoubleClickOnASkillForOthersIsRefusedOnThePlayer) {
  Load(Entry(2, OthersSkill, 1));
  Expand();
  const TPoint at = SlotAt(1);
  Input().Move(at.X, at.Y);
  Frame();
  // The first click of the pair; the double click follows by hand instead of through Input so that
  // the panel can be read in between.
  Input().Click(at.X, at.Y);
  // The second press of the double click; the panel's text is read before its release.
  Form1->DXDraw1->InjectMouseButton(mbLeft, true, at.X, at.Y, true);
  EXPECT_EQ(PanelText(), cp874("วิชานี้ไม่สามารถใช้ต่อตนเอง"));
  Input().Release();
  Frame();
  // The refusal must hold back the request as well, not merely show a text.
  EXPECT_TRUE(SentNow(23).empty());
}

TEST_F(HotKeyBar, DraggingExchangesTwoSlotsAndADropOnTheWorldEmptiesOne) {
  Load(Entry(2, HealSkill, 3) + Entry(1, Potion, 7));
  Expand();
  DragFromTo(SlotAt(3), SlotAt(7));
  EXPECT_EQ(Slot(3).ItemId, Potion);
  EXPECT_EQ(Slot(3).SlotKind, 1);
  EXPECT_EQ(Slot(7).ItemId, HealSkill);
  EXPECT_EQ(Slot(7).SlotKind, 2);
  // One report per slot, the slot the drag began on first.
  EXPECT_EQ(Sent(40, 2), (std::vector<std::string>{Report(1, Potion, 3), Report(2, HealSkill, 7)}));

  // The point lies left of the bar, which begins at x = 640, so the drop lands on the world.
  DragFromTo(SlotAt(7), {300, 400});
  EXPECT_EQ(Slot(7).SlotKind, 0);
  EXPECT_EQ(Slot(7).PictureIndex, -1);
  const std::vector<std::string> reports = Sent(40, 3);
  ASSERT_EQ(reports.size(), 3u);
  EXPECT_EQ(reports[2], Report(0, 0, 7));
}

TEST_F(HotKeyBar, TheRightButtonEmptiesASlotOnlyOnTheExpandedBar) {
  Load(Entry(2, HealSkill, 1));
  // The spot where slot 1 will be once the bar is expanded. The same press is made twice, and the
  // bar's state is the only thing that differs.
  Input().Move(SlotAt(1).X, SlotAt(1).Y);
  Frame();
  Input().Press(mbRight);
  Input().Release(mbRight);
  Frame();
  EXPECT_EQ(Slot(1).ItemId, HealSkill) << "the collapsed bar shows no slot to remove";
  Expand();
  Input().Move(SlotAt(1).X, SlotAt(1).Y);
  Frame();
  Input().Press(mbRight);
  Input().Release(mbRight);
  Frame();
  EXPECT_EQ(Slot(1).SlotKind, 0);
  // A single report proves that the first attempt, on the collapsed bar, sent nothing either.
  EXPECT_EQ(Sent(40, 1), (std::vector<std::string>{Report(0, 0, 1)}));
}

TEST_F(HotKeyBar, FunctionKeysAndAltDigitsArmTheirSlots) {
  // F1 belongs to slot 1 and Alt with 3 to slot 8, the third of the second row: the digit plus 5.
  Load(Entry(2, HealSkill, 1) + Entry(2, HealSkill, 8));
  Input().Key(vkF1);
  Frame();
  EXPECT_EQ(MouseMode, 15) << "F1 arms slot 1, also on the collapsed bar";
  EXPECT_EQ(Px_HotKeyForm->ArmedId, HealSkill);
  // Back to the plain mouse, so that the next key has to arm the slot itself for the mode to
  // become 15 again.
  Form1->SetupMouse(0);
  Input().Key('3');
  Frame();
  EXPECT_EQ(MouseMode, 0) << "3 without Alt is no shortcut key";
  Input().Key('3', ssAlt);
  Frame();
  EXPECT_EQ(MouseMode, 15) << "Alt+3 arms slot 8";
  Form1->SetupMouse(0);
  // F2, whose slot 2 was not in the list.
  Input().Key(uint16_t(vkF1 + 1));
  Frame();
  EXPECT_EQ(MouseMode, 0) << "an empty slot arms nothing";
  // Arming with a key changes no slot and so reports none, unlike the click, which counts as a
  // drag.
  EXPECT_TRUE(SentNow(40).empty());
}

TEST_F(HotKeyBar, AShipSkillGoesToAShipSlotWithinTheShipsSkills) {
  // The ship carries the skill in its first slot.
  Deliver(TBodyBuilder(8, 5).U16(ShipSkill).U8(1),
          [] { return Player->ShipSkills[1].SkillId != 0; });
  // The ship has one skill, so the entry for slot 1 fits and the one for slot 2 doesn't.
  Load(Entry(2, ShipSkill, 1) + Entry(2, ShipSkill, 2));
  EXPECT_EQ(Px_HotKeyForm->ShipSlots[1].ItemId, ShipSkill);
  EXPECT_EQ(Px_HotKeyForm->ShipSlots[1].Hint, "Cannon Arms:3");
  EXPECT_EQ(Px_HotKeyForm->ShipSlots[2].ItemId, 0u) << "past the ship's one skill";
  EXPECT_EQ(Slot(1).SlotKind, 0) << "a ship skill never takes a normal slot";
  EXPECT_TRUE(SentNow(40).empty()) << "ship slots are not reported";
}
// At sea in the lake battle (zone 2): the ship's skills in order on the ship slots, which the
// slot keys use.
class LakeBattleBar : public HotKeyBar {
 protected:
  // The order matters: first the sea map, then the ship, then its skills. The skills are cannon,
  // arrows, cannon, and the tests use ship slots 1 and 3 without loading a list.
  void SetUp() override {
    HotKeyBar::SetUp();
    if (HasFatalFailure()) return;
    Deliver(TBodyBuilder(12).I32(OwnId).U16(SeaMap).U16(600).U16(600).U16(0),
            [] { return Player->MapMode == 2; });
    Deliver(TBodyBuilder(15, 15).U16(BarShip).U8(1), [] { return Player->ShipNpcId != 0; });
    Deliver(TBodyBuilder(8, 5).U16(ShipSkill).U8(1).U16(OtherShipSkill).U8(1).U16(ShipSkill).U8(1),
            [] { return Player->ShipSkills[3].SkillId == ShipSkill; });
    ASSERT_TRUE(FramesUntil([] { return !Px_MsgPanel->Visible; }));
  }
  // Sets the ship's gunpowder and waits until the client has it.
  void Arms(uint16_t value) {
    Deliver(TBodyBuilder(8, 6).U8(3).U16(value), [value] { return Player->ArmsNow == value; });
  }
};

TEST_F(LakeBattleBar, AShipSlotTakesOnlyTheShipsOwnSkillInItsPlace) {
  // Slot 2 gets two entries: the arrows are the ship's second skill and stay, while the cannon
  // sent after them doesn't replace them.
  Load(Entry(2, OtherShipSkill, 2) + Entry(2, ShipSkill, 2) + Entry(2, HealSkill, 5) +
       Entry(2, ShipSkill, 6) + Entry(1, Potion, 7));
  EXPECT_EQ(Px_HotKeyForm->ShipSlots[2].ItemId, OtherShipSkill) << "the ship's second skill";
  EXPECT_EQ(Px_HotKeyForm->ShipSlots[5].ItemId, 0u) << "no character skill at sea";
  EXPECT_EQ(Px_HotKeyForm->ShipSlots[6].ItemId, ShipSkill) << "past the ship's three skills";
  EXPECT_EQ(Slot(7).SlotKind, 0) << "no item at sea";
}

// The ship slot's refusals, in their order, through F1.
struct ShipUseCase {
  const char* name;
  // The stock of gunpowder when F1 is pressed.
  uint16_t arms;
  const char* message;
};
void PrintTo(const ShipUseCase& c, std::ostream* os) {
  *os << c.name;
}
class ShipSlotUses : public LakeBattleBar, public ::testing::WithParamInterface<ShipUseCase> {};

// F1 goes to ship slot 1, which holds the cannon from the set-up, so no list is loaded here.
TEST_P(ShipSlotUses, RefuseInTheirOrder) {
  const ShipUseCase& c = GetParam();
  Arms(c.arms);
  Input().Key(vkF1);
  Frame();
  EXPECT_EQ(PanelText(), cp874(c.message));
  EXPECT_TRUE(SentSinceMark(64).empty()) << "a refused ship skill is not fired";
}

// With 2 units the cannon's need of 3 isn't met, and that is said although no target is chosen
// either. With exactly 3 the stock is enough, and the missing target comes next.
INSTANTIATE_TEST_SUITE_P(Refusals, ShipSlotUses,
                         ::testing::Values(ShipUseCase{"TooLittleGunpowder", 2, "ดินปืนไม่พอ"},
                                           ShipUseCase{"NoTarget", 3,
                                                       "ยังไม่ได้เลือกเป้าหมายหรือเป้าหมายสูญสาย"}),
                         [](const auto& info) { return std::string(info.param.name); });

// F1 at a clicked event-NPC ship fires the cannon (64/1); the server's damage values and shot
// lower the NPC's HP, and F1 is refused while the cannon reloads.
TEST_F(LakeBattleBar, F1FiresTheShipSkillAtTheClickedNpcUntilItReloads) {
  // 10 units allow a shot and leave 7, which is still enough for another: the refusal at the end
  // can't be for want of gunpowder.
  Arms(10);
  constexpr size_t Slot = 5;
  auto* npc = new TMapNpc(800 + int32_t(Slot));
  npc->LoadNpcRecord(BarShip, false);
  npc->Hp = 90;
  npc->X = Player->X;
  npc->Y = Player->Y - 120;
  npc->ScreenX = npc->X - Map->ViewX;
  npc->ScreenY = npc->Y - Map->ViewY;
  // The table's old entry is released before the new one takes its place. From here on the table
  // holds the NPC, and the test keeps its pointer just to read the HP.
  delete MapNpcs[Slot];
  MapNpcs[Slot] = npc;
  Input().Move(npc->ScreenX, npc->ScreenY - 10);
  Frame();
  // Set after the frame that handled the move, so that the click picks this NPC.
  HumManage->SetHoverObject(npc->PickId);
  Input().Press();
  Input().Release();
  ASSERT_TRUE(FramesUntil([] { return Player->WaterTargetKind == 3; }));
  // The sailors mend a ship that lies still: it sails first.
  Input().KeyDown(vkUp);
  // The result is kept and asserted after the key is released; a failed ASSERT here would leave
  // the test with the key still down.
  const bool sailing = FramesUntil([] { return Player->ShipStopped == 0; });
  Input().KeyUp(vkUp);
  ASSERT_TRUE(sailing);
  const size_t before = server_->Received().size();
  // Gathers the 64 requests sent after the ship began to sail, whatever other requests came in
  // between.
  const auto fired = [this, before] {
    std::vector<std::string> got;
    const std::vector<std::string> all = server_->Received();
    for (size_t i = before; i < all.size(); ++i)
      if (uint8_t(all[i][0]) == 64) got.push_back(all[i]);
    return got;
  };
  Input().Key(vkF1);
  ASSERT_TRUE(FramesUntil([&] { return !fired().empty(); })) << PanelText();
  // Down stops the ship again, so that its requests end.
  Input().KeyDown(vkDown);
  const bool stopped = FramesUntil([] { return Player->ShipStopped == 1; });
  Input().KeyUp(vkDown);
  ASSERT_TRUE(stopped);
  // From this mark on no 64 request may appear, neither now nor after the second F1.
  MarkRequests();
  EXPECT_TRUE(SentSinceMark(64).empty());
  const std::vector<std::string> sent = fired();
  ASSERT_EQ(sent.size(), 1u);
  // Two bytes of head, target kind 3 for an NPC, its index 5 in four bytes and the skill in two: 9
  // bytes in all.
  EXPECT_EQ(sent[0], std::string(TBodyBuilder(64, 1).U8(3).I32(int32_t(Slot)).U16(ShipSkill)));
  EXPECT_EQ(sent[0].size(), 9u);
  EXPECT_EQ(Player->ShipSkillShot.SkillId, 0) << "the send record is emptied";

  // The damage comes first and is merely kept as pending; the NPC still has its 90 HP.
  Deliver(TBodyBuilder(64, 1).U8(1).U8(3).U16(30).U16(0).U16(3).I32(OwnId).I32(int32_t(Slot)),
          [] { return WaterManage->PendingSailorLoss == 30; });
  // The shot itself applies the pending 30, so the NPC drops from 90 to 60.
  Deliver(TBodyBuilder(64, 1).U8(2).U8(3).I32(OwnId).I32(int32_t(Slot)).U16(ShipSkill).U8(1),
          [npc] { return npc->Hp == 60; });
  // 10 units less the cannon's 3.
  EXPECT_EQ(Player->ArmsNow, 7);
  // An older message still on the panel could be mistaken for the refusal that the next key must
  // bring.
  ASSERT_TRUE(FramesUntil([] { return !Px_MsgPanel->Visible; }));
  Input().Key(vkF1);
  Frame();
  EXPECT_EQ(PanelText(), cp874("ต้องใช้เวลาจัดเตรียมดินปืน"));
  EXPECT_TRUE(SentSinceMark(64).empty()) << "no second shot while the cannon reloads";
}

TEST_F(LakeBattleBar, F3UsesShipSlotThreeAndAlt3ShipSlotEight) {
  // Without gunpowder a filled ship slot answers with a refusal and an empty one stays silent, so
  // the panel tells which slot a key reached.
  Arms(0);
  Input().Key(uint16_t(vkF1 + 2));
  Frame();
  EXPECT_EQ(PanelText(), cp874("ดินปืนไม่พอ")) << "ship slot 3 holds the cannon";
  ASSERT_TRUE(FramesUntil([] { return !Px_MsgPanel->Visible; }));
  // Alt with 3 means slot 3 + 5 = 8. If it reached slot 3 instead, the gunpowder message would
  // appear again.
  Input().Key('3', ssAlt);
  Frame();
  EXPECT_FALSE(Px_MsgPanel->Visible) << "ship slot 8 is empty";
  Input().Key('3');
  Frame();
  EXPECT_FALSE(Px_MsgPanel->Visible) << "3 without Alt is no shortcut key";
}
}  // namespace
