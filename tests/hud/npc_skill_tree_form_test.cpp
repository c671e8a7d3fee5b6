// A general's skill tree as the player uses it over the scripted server's socket: the skill
// window shows the general (its next-character arrow), its tree button opens the general's tree
// beside it with the three skills of the general's record; every level costs the further-level
// cost of the general's own points, a final element skill shows as the placeholder and cannot be
// raised, and OK sends the pending levels with the general's slot as one 28/2. Once the
// server names the general as the child, the same button opens the child's tree.
#include "hud/npc_skill_tree_form.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/protocol.h"
#include "hud/child_skill_tree_form.h"
#include "hud/element_trees.h"
#include "hud/skill_form.h"
#include "platform/codepage.h"
#include "tests/hud/hud_world_fixture.h"
#include "tools/body_builder.h"
#include "tools/npc_writer.h"
#include "tools/record_file_writer.h"
#include "tools/skill_writer.h"
#include "world/characters/follow_npc.h"
#include "world/player/player.h"

namespace {
constexpr uint16_t TreeGeneral = 11;
constexpr uint16_t GeneralStrike = 10001, GeneralGuard = 10002, GeneralFinal = 10016;
constexpr int32_t GeneralTreeLeft = 90 + 274, GeneralTreeTop = 30;

class GeneralTree : public HudWorldTest {
 protected:
  void PrepareFiles() override {
    NpcEntry general;
    general.npcId = TreeGeneral;
    general.name = "Wen";
    general.kind = 4;
    for (const auto& [at, id] :
         {std::pair<size_t, uint16_t>{66, GeneralStrike}, {68, GeneralGuard}, {70, GeneralFinal}}) {
      general.raw.push_back({at, uint8_t(id & 0xFF)});
      general.raw.push_back({at + 1, uint8_t(id >> 8)});
    }
    const std::vector<uint8_t> npcs = NpcFile({general});
    folder_.Write("Data/Npc.Dat", std::string(npcs.begin(), npcs.end()));
    using namespace table_rows;
    TRecordFileWriter skills = SkillFile();
    for (const uint16_t id : {GeneralStrike, GeneralGuard, GeneralFinal})
      skills.Add(Skill(id)
                     .Name("g" + std::to_string(id))
                     .Element(1)
                     .TargetKind(1)
                     .MaxLevel(2)
                     .LearnCost(9)
                     .LevelCost(5));
    folder_.Write("Data/Skill.Dat", skills.Bytes());
  }
  void SetUp() override {
    HudWorldTest::SetUp();
    if (HasFatalFailure()) return;
    Deliver(TBodyBuilder(15, 1).I32(OwnId).U8(1).U32(TreeGeneral).U8(1),
            [] { return Player->Followers[1] != nullptr; });
    sent_ = server_->Received().size();
  }
  void GeneralStat(uint8_t code, int32_t value, int32_t extra = 0) {
    Deliver(TBodyBuilder(8, 2).U8(4).U16(1).U8(code).U8(1).I32(value).I32(extra),
            [code, value] { return code != 37 || Player->Followers[1]->Stat37 == value; });
  }
  // The skill window on the general, then its tree button.
  void ClickTreeOfTheGeneral() {
    Input().Key('S', ssCtrl);
    Frame();
    ASSERT_TRUE(Px_SkillForm->Visible);
    ClickAt(90 + 152 + 9, 30 + 45 + 13);
    ASSERT_EQ(Px_SkillForm->ShownCharacter, Player->Followers[1].get());
    ClickAt(90 + 181 + 35, 30 + 40 + 12);
  }
  void Open() {
    ClickTreeOfTheGeneral();
    ASSERT_TRUE(Px_NPCSkillTreeForm->Visible);
    ASSERT_EQ(Px_NPCSkillTreeForm->Left, GeneralTreeLeft);
  }
  void ClickNode(int32_t i) {
    const TPx_TreeNodeBtn& n = Px_NPCSkillTreeForm->Nodes[size_t(i)];
    ClickAt(GeneralTreeLeft + n.Left + 16, GeneralTreeTop + n.Top + 16);
  }
  void ClickOk() { ClickAt(GeneralTreeLeft + 105 + 35, GeneralTreeTop + 226 + 12); }
  std::vector<std::string> SkillRequests() {
    std::vector<std::string> found;
    const std::vector<std::string> all = server_->Received();
    for (size_t i = sent_; i < all.size(); ++i)
      if (!all[i].empty() && all[i][0] == 28) found.push_back(all[i]);
    return found;
  }
  size_t sent_ = 0;
};

TEST_F(GeneralTree, EachLevelCostsTheFurtherLevelCostAndOkSendsThemWithTheSlot) {
  GeneralStat(37, 15);
  Open();
  const auto& nodes = Px_NPCSkillTreeForm->Nodes;
  EXPECT_EQ(nodes[1].SkillId, GeneralStrike);
  EXPECT_EQ(nodes[3].SkillId, FinalSkillPlaceholder) << "the final skill shows as the placeholder";
  EXPECT_TRUE(nodes[4].Disabled) << "no rebirth skill for a general not reborn";
  ClickNode(1);
  EXPECT_EQ(Px_NPCSkillTreeForm->Points, 10) << "the first level too costs the further-level cost";
  ClickNode(1);
  EXPECT_EQ(Px_NPCSkillTreeForm->Points, 5);
  ClickNode(1);
  EXPECT_EQ(PanelText(), cp874("ถึงระดับสูงสุดแล้ว"));
  EXPECT_EQ(nodes[1].Pending, 2);
  ClickNode(3);
  EXPECT_EQ(nodes[3].Pending, 0);
  EXPECT_EQ(Px_NPCSkillTreeForm->Points, 5) << "the placeholder is not raised";
  ClickNode(2);
  EXPECT_EQ(Px_NPCSkillTreeForm->Points, 0) << "cost equal to the points is taken";
  ClickOk();
  ASSERT_TRUE(FramesUntil([this] { return !SkillRequests().empty(); }));
  EXPECT_EQ(SkillRequests()[0], MessageHead(28, 2) + char(1) +
                                    TFConnect::WordToStr2(GeneralStrike) + char(2) +
                                    TFConnect::WordToStr2(GeneralGuard) + char(1));
  EXPECT_FALSE(Px_NPCSkillTreeForm->Visible);
  EXPECT_TRUE(Px_SkillForm->RequestText.empty());
}

TEST_F(GeneralTree, TooFewPointsRefuseAndOkWithNothingRaisedSendsNothing) {
  GeneralStat(37, 4);
  Open();
  ClickNode(1);
  auto bare = [](std::string t) {
    std::erase(t, ' ');
    return t;
  };
  EXPECT_EQ(bare(PanelText()), bare(cp874("คะแนนทักษะของท่านไม่พอ ไม่สามารถเลื่อนขั้น")));
  EXPECT_EQ(Px_NPCSkillTreeForm->Nodes[1].Pending, 0);
  ClickOk();
  for (int i = 0; i < 5; ++i) Frame();
  EXPECT_TRUE(Px_NPCSkillTreeForm->Visible);
  EXPECT_TRUE(SkillRequests().empty());
}

TEST_F(GeneralTree, ALevelTheServerTellsRebuildsTheOpenTree) {
  GeneralStat(37, 10);
  Open();
  ClickNode(1);
  GeneralStat(110, 1, GeneralStrike);
  ASSERT_TRUE(FramesUntil([] { return Px_NPCSkillTreeForm->Nodes[1].Level == 1; }));
  EXPECT_EQ(Px_NPCSkillTreeForm->Nodes[1].Pending, 0) << "the pending level is dropped";
  EXPECT_EQ(Px_NPCSkillTreeForm->Points, 10);
}

// An owner the FinalSkillOwners setting names: its general shows the final skill itself, which
// still cannot be raised in the general's tree.
class UnlockedGeneralTree : public GeneralTree {
 protected:
  void PrepareFiles() override {
    GeneralTree::PrepareFiles();
    folder_.Write("Setup.ini",
                  "[System]\r\nLightAddress=127.0.0.1\r\nStatusPort=1\r\n"
                  "FinalSkillOwners=77," +
                      std::to_string(OwnId) + "\r\n");
  }
};

TEST_F(UnlockedGeneralTree, TheFinalSkillShowsItselfAndIsNotRaised) {
  GeneralStat(37, 15);
  Open();
  const TPx_TreeNodeBtn& final = Px_NPCSkillTreeForm->Nodes[3];
  EXPECT_EQ(final.SkillId, GeneralFinal);
  ClickNode(3);
  EXPECT_EQ(final.Pending, 0);
  EXPECT_EQ(Px_NPCSkillTreeForm->Points, 15);
}

// The same general once the server's 69/9 names its slot as the child's and gives it its own
// nine skills: the tree button opens the child's tree in its place, each row of skills packed to
// its left.
constexpr uint32_t ChildWindowRgb = 0x384838, StrikeRgb = 0xC04040, GuardRgb = 0x40C040;

// The child's own record of 69/9: it begins with 4, its skills at 7 (3 bytes each).
std::string ChildOwnRecord(const std::vector<std::pair<size_t, uint16_t>>& skills) {
  std::string record(93, '\0');
  record[0] = 4;
  for (const auto& [entry, id] : skills) {
    const size_t at = 7 + 3 * (entry - 1);
    record[at] = char(id & 0xFF);
    record[at + 1] = char(id >> 8);
    record[at + 2] = 1;
  }
  return record;
}

class ChildTree : public GeneralTree {
 protected:
  void PrepareFiles() override {
    GeneralTree::PrepareFiles();
    WritePictures({{"Form_ChildSkill_T.bmp", EncodeSolidBmp(380, 272, ChildWindowRgb)},
                   {"icon_sk10001.bmp", EncodeSolidBmp(32, 32, StrikeRgb)},
                   {"icon_sk10002.bmp", EncodeSolidBmp(32, 32, GuardRgb)}});
  }
  // What the child's tree shows at node n's icon place.
  uint32_t IconPixel(int32_t n) {
    return Shown().Pixel(GeneralTreeLeft + 130 + 42 * ((n - 1) % 3) + 10,
                         GeneralTreeTop + 91 + 35 * ((n - 1) / 3) + 10);
  }
};

TEST_F(ChildTree, TheGeneralTheServerNamesAsTheChildShowsTheChildsTreePackedToTheLeft) {
  // Entries 1 and 3 of the first row, entry 5 of the second, and in the hidden third row a skill
  // the skill table does not know; 69/6 then teaches entry 6.
  Deliver(TBodyBuilder(69, 9).U8(1).U16(93).Text(ChildOwnRecord(
              {{1, GeneralStrike}, {3, GeneralGuard}, {5, GeneralGuard}, {9, 0xFFFF}})),
          [] { return Player->ChildKind == 1; });
  Deliver(TBodyBuilder(69, 6).U8(6).U16(GeneralStrike).U8(1),
          [] { return Player->Followers[1]->OwnSkills[6].Id == GeneralStrike; });
  EXPECT_EQ(PanelText(), cp874(" เรียนได้ [") + "g10001" + cp874("] "));
  ClickTreeOfTheGeneral();
  ASSERT_TRUE(Px_ChildSkillTreeForm->Visible) << "the child's tree, not a general's";
  EXPECT_FALSE(Px_NPCSkillTreeForm->Visible);
  ASSERT_EQ(Px_ChildSkillTreeForm->Left, GeneralTreeLeft);
  Frame();
  const auto& nodes = Px_ChildSkillTreeForm->Nodes;
  const std::vector<uint16_t> shown{0, GeneralStrike, GeneralGuard, 0, GeneralGuard, GeneralStrike,
                                    0};
  for (int32_t n = 1; n <= 6; ++n) {
    EXPECT_EQ(nodes[size_t(n)].SkillId, shown[size_t(n)]) << n;
    EXPECT_TRUE(nodes[size_t(n)].Visible) << n;
  }
  for (int32_t n = 7; n <= 9; ++n)
    EXPECT_FALSE(nodes[size_t(n)].Visible) << "a child before its last growth stage shows six";
  EXPECT_EQ(nodes[7].SkillId, 0xFFFF) << "an unknown skill takes its row's first node";
  EXPECT_EQ(IconPixel(1), Rgb(StrikeRgb));
  EXPECT_EQ(IconPixel(2), Rgb(GuardRgb)) << "entry 3 moves up to the gap of entry 2";
  EXPECT_EQ(IconPixel(3), Rgb(ChildWindowRgb)) << "the gap stays at the row's end";
  EXPECT_EQ(IconPixel(4), Rgb(GuardRgb)) << "each row starts from its own first node";
  EXPECT_EQ(IconPixel(5), Rgb(StrikeRgb));
  EXPECT_EQ(IconPixel(6), Rgb(ChildWindowRgb));
}

TEST_F(ChildTree, AGeneralTheServerHasNotNamedOpensTheGeneralsTree) {
  // A 69/6 without a child changes no follower's skills.
  server_->Reply(TBodyBuilder(69, 6).U8(1).U16(GeneralStrike).U8(1));
  Deliver(TBodyBuilder(69, 4).U16(7), [] { return Player->ChildWord == 7; });
  EXPECT_EQ(Player->Followers[1]->OwnSkills[1].Id, 0);
  Open();
  EXPECT_FALSE(Px_ChildSkillTreeForm->Visible);
}
}  // namespace
