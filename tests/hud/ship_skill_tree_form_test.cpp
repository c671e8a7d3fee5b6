// The ship skill tree as the player meets it on the entered map over the scripted server's
// socket: the server opens it (36/20) on the ship's four skill slots (8/5), the upgrade buttons
// raise a skill at once (28/6) or, at the highest level of its grade, after the question naming
// both grades, and every other raise is refused silently.
#include "hud/ship_skill_tree_form.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/protocol.h"
#include "platform/codepage.h"
#include "tests/hud/hud_world_fixture.h"
#include "tools/body_builder.h"
#include "tools/npc_writer.h"
#include "tools/skill_writer.h"
#include "ui/talk_msg_form_plus.h"
#include "world/player/player.h"

namespace {
// Drives the real window over a small made-up data folder and checks both what it shows and which
// requests reach the server. PrepareFiles writes the ship, skill and picture files. SetUp then
// puts the player on the ship, fills the slots, grants points and opens the window, in that order,
// so every test starts with it open. Tests act through ClickOn and read the requests back with
// Raises, which shares the mark sent_ with SetUp so that older messages are not counted again.
constexpr uint16_t Cannon = 31001, Arrows = 31002, FireArrows = 31003, Ram = 31004;
constexpr uint16_t OwnShip = 6001;

class ShipSkillTree : public HudWorldTest {
 protected:
  void PrepareFiles() override {
    NpcEntry ship;
    ship.npcId = OwnShip;
    ship.name = "junk";
    ship.kind = 6;
    const std::vector<uint8_t> npcs = NpcFile({ship});
    folder_.Write("Data/Npc.Dat", std::string(npcs.begin(), npcs.end()));
    using namespace table_rows;
    // The rows differ so that each slot shows another case: Cannon can still rise within its
    // grade, Arrows will stand at level 5 of 5 with a next grade, and Ram at 5 of 5 without one.
    // FireArrows is never put in a slot; it only supplies the next grade's name and its cost of
    // 10.
    TRecordFileWriter ships = BoatSkillFile();
    ships.Add(BoatSkill(Cannon)
                  .Name("Cannon")
                  .MaxLevel(5)
                  .LevelUpCost(2)
                  .LearnCost(4)
                  .Ammunition(7)
                  .TargetCount(1));
    ships.Add(BoatSkill(Arrows).Name("Arrows").MaxLevel(5).LevelUpCost(2).NextGrade(FireArrows));
    ships.Add(BoatSkill(FireArrows).Name("Fire").MaxLevel(5).LearnCost(10));
    ships.Add(BoatSkill(Ram).Name("Ram").MaxLevel(5));
    folder_.Write("Data/Skill2.Dat", ships.Bytes());
    std::vector<PackMember> pictures{
        {"form_npcSkillTree.bmp", EncodeSolidBmp(380, 272, 0x304030)},
        {"btn_upgrade1.bmp", EncodeSolidBmp(13, 13, 0x808080)},
        {"btn_OK.bmp", EncodeSolidBmp(70, 25, 0x808080)},
        {"btn_cancel.bmp", EncodeSolidBmp(70, 25, 0x808080)},
        {"panel13.bmp", EncodeSolidBmp(50, 50, 0x202020)},
    };
    for (const uint16_t id : {Cannon, Arrows, Ram})
      pictures.push_back(
          {"icon_sk" + std::to_string(id) + ".bmp", EncodeSolidBmp(32, 32, 0xA00000)});
    const std::vector<uint8_t> pack = EncodePack(pictures);
    folder_.Write("pic/images2.Bmg", std::string(pack.begin(), pack.end()));
  }
  void SetUp() override {
    HudWorldTest::SetUp();
    // A fatal failure in the base SetUp only returns from that function, so it has to be checked
    // here before the player is used.
    if (HasFatalFailure()) return;
    Deliver(TBodyBuilder(15, 15).U16(OwnShip).U8(1), [] { return Player->ShipNpcId != 0; });
    // Four entries of a u16 id and a u8 level, with zeros for the empty third slot. Waiting for
    // the last entry means the whole list has been read.
    Deliver(TBodyBuilder(8, 5).U16(Cannon).U8(3).U16(Arrows).U8(5).U16(0).U8(0).U16(Ram).U8(5),
            [] { return Player->ShipSkills[4].SkillId == Ram; });
    // Exactly Cannon's level-up cost, so a cost equal to the points must pass.
    SetPoints(2);
    Deliver(TBodyBuilder(36, 20), [] { return ShipSkillTreeForm->Visible; });
    sent_ = server_->Received().size();
  }
  void SetPoints(uint8_t points) {
    Deliver(TBodyBuilder(8, 6).U8(4).U16(points), [points] { return Player->JewelNow == points; });
  }
  TPx_SkillButtonPlus& Button(int32_t i) { return ShipSkillTreeForm->Buttons[size_t(i)]; }
  void ClickOn(const TPx_GrBasic& widget) {
    const TRect r = widget.GetScreenRect();
    ClickAt((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
  }
  // Returns the 28 messages received since the last call. An empty result is proof that nothing
  // was sent, because the keep-alive follows any raise on the same connection and has already
  // arrived.
  std::vector<std::string> Raises() {
    // A bare keep-alive after the raises: once it arrives everything before it has.
    FConnect->Send(10, 1);
    const auto all = [this] { return server_->Received(); };
    EXPECT_TRUE(FramesUntil([&] {
      const std::vector<std::string> got = all();
      return got.size() > sent_ && uint8_t(got.back()[0]) == 10;
    }));
    std::vector<std::string> raises;
    const std::vector<std::string> got = all();
    for (size_t i = sent_; i < got.size(); ++i)
      if (uint8_t(got[i][0]) == 28) raises.push_back(got[i]);
    // Moves the mark past the keep-alive too, so the next call waits for its own one.
    sent_ = got.size();
    return raises;
  }
  static std::string Raise(uint16_t id) { return MessageHead(28, 6) + TFConnect::WordToStr2(id); }
  size_t sent_ = 0;
};

TEST_F(ShipSkillTree, TheSlotsShowTheShipsSkillsAndTheFirstIsDescribed) {
  EXPECT_EQ(Button(1).Hint, "Cannon" + cp874(" ระดับ:") + "3");
  EXPECT_TRUE(Button(1).UpgradeButton.Visible);
  EXPECT_TRUE(Button(2).UpgradeButton.Visible) << "at its highest level with a next grade";
  EXPECT_EQ(Button(3).PictureIndex, -1) << "an empty slot";
  EXPECT_TRUE(Button(3).Hint.empty());
  EXPECT_TRUE(Button(3).Disabled);
  EXPECT_FALSE(Button(3).UpgradeButton.Visible);
  EXPECT_FALSE(Button(4).UpgradeButton.Visible) << "at its highest level without a next grade";
  // No click or hover comes first: the text describes slot 1 from Cannon's row, with learning cost
  // 4, level cost 2, one target and 7 ammunition.
  EXPECT_EQ(ShipSkillTreeForm->Description,
            cp874("เรียนครั้งแรกต้องการ") + "4" + cp874("ค่าทรัพย์สิน") + cp874(" ทุกครั้งที่เลื่อน 1 ขั้นต้องการ") +
                "2" + cp874("ค่าทรัพย์สิน") + cp874("โจมตีเรือได้1ลำ") + cp874("ต้องใช้") + "7" +
                cp874("ปริมาณขนกระสุน") + cp874(" กดแล้วกำหนดเลื่อนขั้น "));
}

TEST_F(ShipSkillTree, ARaiseWithinTheGradeIsSentAtOnceAndRefusedSilentlyWithoutPoints) {
  ClickOn(Button(1).UpgradeButton);
  EXPECT_EQ(Raises(), (std::vector<std::string>{Raise(Cannon)}));
  EXPECT_TRUE(ShipSkillTreeForm->RequestText.empty());
  // One point short of Cannon's cost of 2.
  SetPoints(1);
  ClickOn(Button(1).UpgradeButton);
  EXPECT_TRUE(Raises().empty());
  EXPECT_FALSE(Px_MsgPanel->Visible) << "the refusal is silent";
}

TEST_F(ShipSkillTree, TheNextGradeIsAskedForAndSentWithTheCurrentGradesId) {
  // The 2 points would cover Arrows' own level cost, so the refusal shows that the price is the
  // next grade's learning cost.
  ClickOn(Button(2).UpgradeButton);
  EXPECT_FALSE(Px_AskPanel->Visible) << "the next grade needs 10 points";
  SetPoints(10);
  ClickOn(Button(2).UpgradeButton);
  ASSERT_TRUE(Px_AskPanel->Visible);
  EXPECT_EQ(TShipSkillTreeForm::UpgradeQuestion(Arrows, FireArrows),
            cp874("จาก") + "Arrows" + cp874(" เพิ่มระดับ") + "Fire" + cp874("ต้องใช้") + "10" +
                cp874("ค่าทรัพย์สิน") + cp874("ท่านยืนยันต้องการเลื่อนขั้นหรือไม่?"));
  // The panel is visible before it is fully open, so the click on its button waits for Opened.
  ASSERT_TRUE(FramesUntil([] { return Px_AskPanel->Opened; }));
  ClickOn(*Px_AskPanel->CancelButton);
  ASSERT_TRUE(FramesUntil([] { return !Px_AskPanel->Visible; })) << "the panel rolls shut";
  EXPECT_TRUE(Raises().empty()) << "a cancelled question leaves no request";
  EXPECT_TRUE(ShipSkillTreeForm->RequestText.empty());
  ClickOn(Button(2).UpgradeButton);
  ASSERT_TRUE(Px_AskPanel->Visible) << ShipSkillTreeForm->RequestText.size();
  ASSERT_TRUE(FramesUntil([] { return Px_AskPanel->Opened; }));
  ClickOn(*Px_AskPanel->OkButton);
  // The request names Arrows, the skill in the slot, and not FireArrows.
  EXPECT_EQ(Raises(), (std::vector<std::string>{Raise(Arrows)}));
}

TEST_F(ShipSkillTree, TheShipsNewListRefillsTheClosedWindow) {
  ShipSkillTreeForm->Hide();
  // Ram was in slot 4 until now, so finding it in slot 1 can only come from the new list.
  Deliver(TBodyBuilder(8, 5).U16(Ram).U8(1), [] { return Player->ShipSkills[1].SkillId == Ram; });
  EXPECT_EQ(Button(1).ItemId, Ram);
  EXPECT_EQ(Button(1).Count, 1);
  // This button held Ram before, so the zero shows that the old entry was cleared.
  EXPECT_EQ(Button(4).ItemId, 0u) << "a short list reads as empty slots";
}
}  // namespace
