// A general's skill tree as the player uses it over the scripted server's socket: the skill
// window shows the general (its next-character arrow), its tree button opens the general's tree
// beside it with the three skills of the general's record; every level costs the further-level
// cost of the general's own points, a final element skill shows as the placeholder and cannot be
// raised, and OK sends the pending levels with the general's slot as one 28/2.
#include "hud/npc_skill_tree_form.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/protocol.h"
#include "hud/element_trees.h"
#include "hud/skill_form.h"
#include "platform/codepage.h"
#include "tests/hud/hud_world_fixture.h"
#include "tools/body_builder.h"
#include "tools/npc_writer.h"
#include "tools/record_file_writer.h"
#include "tools/skill_writer.h"
#include "world/characters/follow_npc.h"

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
  void Open() {
    Input().Key('S', ssCtrl);
    Frame();
    ASSERT_TRUE(Px_SkillForm->Visible);
    ClickAt(90 + 152 + 9, 30 + 45 + 13);
    ASSERT_EQ(Px_SkillForm->ShownCharacter, Player->Followers[1].get());
    ClickAt(90 + 181 + 35, 30 + 40 + 12);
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
}  // namespace
