// The element skill tree window as the player uses it over the scripted server's socket: the skill
// window's tree button opens it beside itself on the page of the player's element, each click on
// a node buys a pending level with the window's points (the own element's first level once, any
// other element's twice, further levels alike), the nodes a node needs must have a level or a
// pending one, OK sends every pending level in one 28/1, Cancel gives the points back, and each
// skill level the server tells rebuilds the window from the player's skills.
#include "hud/skill_tree_form.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/protocol.h"
#include "hud/element_trees.h"
#include "hud/skill_form.h"
#include "hud/turn_two_hero_skill_form.h"
#include "platform/codepage.h"
#include "tests/hud/hud_world_fixture.h"
#include "tools/body_builder.h"
#include "tools/record_file_writer.h"
#include "tools/skill_writer.h"
#include "world/player/player.h"

namespace {
constexpr int32_t TreeSkillWindowLeft = 90, TreeSkillWindowTop = 30;
// The tree window stands at the skill window's right edge.
constexpr int32_t TreeLeft = TreeSkillWindowLeft + 274, TreeTop = TreeSkillWindowTop;
constexpr uint8_t TreeLearnCost = 3, TreeLevelCost = 2, TreeMaxLevel = 3;
// A mind skill outside the fixed nodes, a hero skill, and a skill of no tree whose first
// prerequisite is itself.
constexpr uint16_t FreeMind = 14101, HeroMind = 14040, Stray = 19999;
constexpr uint32_t TreeWindowRgb = 0x283828, TreeIconRgb = 0xC08040, FinalIconRgb = 0x40C080,
                   HeroSlotIconRgb = 0x8040C0;
// The centre and inner hero nodes of hero kind 1, the first skill of each chooser column, and
// the candidate that needs the rebirth skill 10021 and one that needs itself.
constexpr std::array<uint16_t, 5> HeroKindOneSkills{14038, 14043, 14044, 14045, 14046};
constexpr std::array<uint16_t, 4> HeroCandidateBases{10027, 11027, 12027, 13026};
constexpr uint16_t NeedyCandidate = 10028, SelfNeedingCandidate = 10029;

// The panel's layout may break a line at a blank: texts compare without their blanks.
std::string Bare(std::string t) {
  std::erase(t, ' ');
  return t;
}

std::string TreeStat(uint8_t code, int32_t value, int32_t extra = 0) {
  return TBodyBuilder(8, 1).U8(code).U8(1).I32(value).I32(extra);
}

class SkillTreeWindow : public HudWorldTest {
 protected:
  void PrepareFiles() override {
    using namespace table_rows;
    TRecordFileWriter skills = SkillFile();
    for (size_t page = 0; page < 4; ++page)
      for (int32_t i = 0; i < ElementTreeSizes[page]; ++i) {
        const TElementTreeNode& n = ElementTrees[page][size_t(i)];
        const uint16_t need = n.Need1 >= 0 ? ElementTrees[page][size_t(n.Need1)].SkillId : 0;
        skills.Add(Skill(n.SkillId)
                       .Name("s" + std::to_string(n.SkillId))
                       .Element(uint8_t(page + 1))
                       .TargetKind(1)
                       .TargetCount(1)
                       .SpCost(4)
                       .MaxLevel(TreeMaxLevel)
                       .LearnCost(TreeLearnCost)
                       .LevelCost(TreeLevelCost)
                       .Needs(need));
      }
    for (const uint16_t id : {uint16_t(10016), uint16_t(14019), FreeMind, HeroMind})
      skills.Add(Skill(id).Name("m" + std::to_string(id)).Element(id == 10016 ? 1 : 5).MaxLevel(5));
    skills.Add(Skill(Stray).Name("stray").Element(9).Needs(Stray, Stray));
    // The rebirth page's skills, the hero skills of kind 1 and the chooser's candidates; one
    // candidate needs a rebirth skill the player has not learned.
    const auto tree = [&skills](uint16_t id, const std::string& name, uint8_t element,
                                uint16_t need = 0) {
      skills.Add(Skill(id)
                     .Name(name + std::to_string(id))
                     .Element(element)
                     .MaxLevel(TreeMaxLevel)
                     .LearnCost(TreeLearnCost)
                     .LevelCost(TreeLevelCost)
                     .Needs(need));
    };
    for (int32_t k = 1; k <= 28; ++k)
      tree(RebirthNodes[size_t(k)].SkillId, "r", uint8_t((k - 1) / 7 + 1));
    for (const uint16_t id : HeroKindOneSkills) tree(id, "h", 5);
    for (uint8_t column = 0; column < 4; ++column)
      for (uint16_t i = 0; i < 8; ++i) {
        const uint16_t id = uint16_t(HeroCandidateBases[column] + i);
        const uint16_t need = id == NeedyCandidate ? 10021 : id == SelfNeedingCandidate ? id : 0;
        tree(id, "c", uint8_t(column + 1), need);
      }
    folder_.Write("Data/Skill.Dat", skills.Bytes());
    const std::vector<uint8_t> pack =
        EncodePack({{"Form_SkillTree1.bmp", EncodeSolidBmp(620, 460, TreeWindowRgb)},
                    {"Form_SkillTree7.bmp", EncodeSolidBmp(620, 460, TreeWindowRgb)},
                    {"icon_sk10005.bmp", EncodeSolidBmp(32, 32, TreeIconRgb)},
                    {"icon_sk10016.bmp", EncodeSolidBmp(32, 32, FinalIconRgb)},
                    {"icon_sk10027.bmp", EncodeSolidBmp(32, 32, HeroSlotIconRgb)}});
    folder_.Write("pic/images2.Bmg", std::string(pack.begin(), pack.end()));
  }
  void SetUp() override {
    HudWorldTest::SetUp();
    if (HasFatalFailure()) return;
    sent_ = server_->Received().size();
  }
  void SetElement(uint8_t element) {
    Deliver(TreeStat(24, element), [element] { return Player->Element == element; });
  }
  void SetPoints(int32_t points) {
    Deliver(TreeStat(37, points), [points] { return Player->Stat37 == points; });
  }
  void Learn(uint16_t id, uint8_t level) {
    Deliver(TreeStat(110, level, id), [id] { return Player->IndexOfSkill(id) != 0; });
  }
  // Ctrl+S opens the skill window, its tree button the tree window.
  void Open() {
    Input().Key('S', ssCtrl);
    Frame();
    ASSERT_TRUE(Px_SkillForm->Visible);
    ClickAt(TreeSkillWindowLeft + 181 + 35, TreeSkillWindowTop + 40 + 12);
    ASSERT_TRUE(Px_SkillTreeForm->Visible);
    ASSERT_EQ(Px_SkillTreeForm->Left, TreeLeft);
  }
  void ClickTab(int32_t page) { ClickAt(TreeLeft + 38 + 14, TreeTop + 166 + 40 * page + 14); }
  static TPx_TreeNodeBtn& NodeOf(int32_t page, int32_t node) {
    return *Px_SkillTreeForm->TreeRows[size_t(page)][size_t(node)];
  }
  void ClickNode(int32_t page, int32_t node) {
    const TPx_TreeNodeBtn& n = NodeOf(page, node);
    ClickAt(TreeLeft + n.Left + 16, TreeTop + n.Top + 16);
  }
  // The look update 23/69 of the local player: its cart kind is its rebirth stage, the cart's
  // variant its hero kind.
  void Reborn(uint8_t stage, uint8_t heroKind) {
    Deliver(TBodyBuilder(23, 69).I32(OwnId).U8(0).I32(0).I32(0).U8(stage).U8(heroKind),
            [stage, heroKind] {
              return Player->RebirthStage() == stage && Player->HeroKind() == heroKind;
            });
  }
  // The pearl reply 23/77: the pearl points, then the pearls taken.
  void Pearls(uint8_t points, const std::string& taken) {
    Deliver(TBodyBuilder(23, 77).U8(points).Text(taken), [points, taken] {
      for (const char b : taken)
        if (Player->SkillTreeMarks[uint8_t(b)] == 0) return false;
      return Player->SkillTreePoints == points;
    });
  }
  // The hero page of kind k has its button at the bottom of the page buttons.
  void ClickHeroTab() { ClickAt(TreeLeft + 38 + 14, TreeTop + 406 + 14); }
  static TEp_TreeNodeBtn1& Rebirth(int32_t k) { return *RebirthTreeNodes[size_t(k)]; }
  static TEp_TreeNodeBtn1& Hero(int32_t i) { return *SkillTreeNodes[size_t(i)]; }
  void ClickRebirth(int32_t k) {
    ClickAt(TreeLeft + Rebirth(k).NodeLeft + 16, TreeTop + Rebirth(k).NodeTop + 16);
  }
  void ClickHero(int32_t i) {
    ClickAt(TreeLeft + Hero(i).NodeLeft + 16, TreeTop + Hero(i).NodeTop + 16);
  }
  void ClickPearl(int32_t b) {
    const TLv_BallNodeBtn& pearl = *Px_SkillTreeForm->PearlButtons[size_t(b)];
    ClickAt(TreeLeft + pearl.Left + 4, TreeTop + pearl.Top + 4);
  }
  void ClickOk() { ClickAt(TreeLeft + 214 + 35, TreeTop + 416 + 12); }
  std::vector<std::string> Sent(uint8_t code, size_t atLeast) {
    const auto of = [this, code] {
      std::vector<std::string> found;
      const std::vector<std::string> all = server_->Received();
      for (size_t i = sent_; i < all.size(); ++i)
        if (!all[i].empty() && uint8_t(all[i][0]) == code) found.push_back(all[i]);
      return found;
    };
    EXPECT_TRUE(FramesUntil([&] { return of().size() >= atLeast; })) << int(code);
    for (int i = 0; i < 3; ++i) Frame();
    return of();
  }
  size_t sent_ = 0;
};

// What each click costs and what it refuses, from the page of the player's element or another.
struct TreeCostCase {
  const char* name;
  int32_t page;  // the page clicked; the player's element is earth
  int32_t points;
  std::vector<int32_t> pointsAfterEachClick;  // -1: refused
  const char* refusal;
};
void PrintTo(const TreeCostCase& c, std::ostream* os) {
  *os << c.name;
}
class TreeCosts : public SkillTreeWindow, public ::testing::WithParamInterface<TreeCostCase> {};

TEST_P(TreeCosts, EachClickOnTheRootCostsItsLevel) {
  const TreeCostCase& c = GetParam();
  SetElement(1);
  SetPoints(c.points);
  Open();
  if (c.page != 0) ClickTab(c.page);
  ASSERT_EQ(Px_SkillTreeForm->CurrentTab, c.page);
  for (size_t k = 0; k < c.pointsAfterEachClick.size(); ++k) {
    const int32_t before = Px_SkillTreeForm->Points;
    ClickNode(c.page, 0);
    if (c.pointsAfterEachClick[k] < 0) {
      EXPECT_EQ(Px_SkillTreeForm->Points, before) << "click " << k;
      EXPECT_EQ(Bare(PanelText()), Bare(cp874(c.refusal))) << "click " << k;
    } else {
      EXPECT_EQ(Px_SkillTreeForm->Points, c.pointsAfterEachClick[k]) << "click " << k;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Table, TreeCosts,
    ::testing::Values(
        TreeCostCase{"OwnElementFirstThenFurther", 0, 10, {7, 5, 3, -1}, "ถึงระดับสูงสุดแล้ว"},
        TreeCostCase{"OtherElementFirstTwice", 1, 10, {4, 2, 0}, ""},
        TreeCostCase{
            "CostEqualToThePointsIsTaken", 1, 6, {0, -1}, "คะแนนทักษะของท่านไม่พอ ไม่สามารถเลื่อนขั้น"},
        TreeCostCase{"OnePointShortOfTheFirstLevel", 1, 5, {-1}, "skill นี้จำเป็นต้อง6คะแนน skill"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SkillTreeWindow, AFirePlayerCannotOpenTheEarthPage) {
  SetElement(3);
  Open();
  EXPECT_EQ(Px_SkillTreeForm->CurrentTab, 2) << "the window opens on the fire page";
  ClickTab(0);
  EXPECT_EQ(Bare(PanelText()), Bare(cp874("คุณสมบัติไฟไม่สามารถเรียน skill ระบบดิน")));
  EXPECT_EQ(Px_SkillTreeForm->CurrentTab, 2);
  ClickTab(5);
  EXPECT_EQ(PanelText(), cp874("ระดับยังไม่สามารถเรียนสกิลจุติใหม่")) << "before the first rebirth";
  EXPECT_EQ(Px_SkillTreeForm->CurrentTab, 2);
}

TEST_F(SkillTreeWindow, ANodeNeedsItsParentLearnedOrPending) {
  SetElement(1);
  SetPoints(20);
  Open();
  ClickNode(0, 1);
  EXPECT_EQ(PanelText(), cp874("ต้องเรียน   สำเร็จก่อน") + "s10001");
  EXPECT_EQ(NodeOf(0, 1).Pending, 0);
  ClickNode(0, 0);
  ClickNode(0, 1);
  EXPECT_EQ(NodeOf(0, 1).Pending, 1) << "a pending parent counts";
  EXPECT_FALSE(NodeOf(0, 1).Locked());
  EXPECT_EQ(Px_SkillTreeForm->Points, 20 - 3 - 3);
}

TEST_F(SkillTreeWindow, WindNodeSixTakesEitherParent) {
  SetElement(4);
  SetPoints(20);
  Open();
  ASSERT_EQ(Px_SkillTreeForm->CurrentTab, 3);
  ClickNode(3, 6);
  EXPECT_EQ(Bare(PanelText()),
            Bare(cp874("ต้องเรียน สำเร็จก่อน") + "s13012" + cp874("หรือ") + "s13011"));
  EXPECT_EQ(NodeOf(3, 6).Pending, 0);
  Learn(13011, 1);
  ASSERT_TRUE(Px_SkillTreeForm->Visible);
  EXPECT_EQ(NodeOf(3, 5).Level, 1) << "the level the server told rebuilt the window";
  ClickNode(3, 6);
  EXPECT_EQ(NodeOf(3, 6).Pending, 1) << "node 5 alone is enough";
}

TEST_F(SkillTreeWindow, OkSendsEveryPendingLevelInOneRequest) {
  SetElement(1);
  SetPoints(20);
  Learn(10001, 1);
  Open();
  ClickNode(0, 0);  // 10001 to level 2
  ClickNode(0, 1);  // 10003 to level 1
  ClickNode(0, 8);  // 10002 to level 1
  ClickNode(0, 8);  // and level 2
  ClickAt(TreeLeft + 214 + 35, TreeTop + 416 + 12);
  const std::vector<std::string> sent = Sent(28, 1);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0], MessageHead(28, 1) + TFConnect::WordToStr2(10001) + char(2) +
                         TFConnect::WordToStr2(10003) + char(1) + TFConnect::WordToStr2(10002) +
                         char(2));
  EXPECT_FALSE(Px_SkillTreeForm->Visible);
  EXPECT_TRUE(Px_SkillForm->RequestText.empty());
}

TEST_F(SkillTreeWindow, OkWithNothingRaisedKeepsTheWindowAndSendsNothing) {
  SetElement(1);
  Open();
  ClickAt(TreeLeft + 214 + 35, TreeTop + 416 + 12);
  EXPECT_EQ(PanelText(), cp874("ท่านยังไม่ได้เปลี่ยนแปลทักษะเลื่อนขั้นใดๆ"));
  EXPECT_TRUE(Px_SkillTreeForm->Visible);
  for (int i = 0; i < 5; ++i) Frame();
  const std::vector<std::string> all = server_->Received();
  for (size_t i = sent_; i < all.size(); ++i) EXPECT_NE(uint8_t(all[i][0]), 28);
}

TEST_F(SkillTreeWindow, CancelGivesThePointsOfThePendingLevelsBack) {
  SetElement(1);
  SetPoints(10);
  Open();
  ClickNode(0, 0);
  ClickNode(0, 0);
  ASSERT_EQ(Px_SkillTreeForm->Points, 5);
  ClickAt(TreeLeft + 339 + 35, TreeTop + 416 + 12);
  EXPECT_FALSE(Px_SkillTreeForm->Visible);
  EXPECT_EQ(Px_SkillTreeForm->Points, 10);
  EXPECT_EQ(NodeOf(0, 0).Pending, 0);
}

// Where the skills the server tells land: a node of their page, the final skill on the page's
// placeholder, mind skills beyond the fixed nodes in the free slots in the order of the skill
// list, hero skills nowhere; a skill of no tree changes nothing.
TEST_F(SkillTreeWindow, LearnedSkillsLandOnTheirNodes) {
  SetElement(1);
  for (const uint16_t id :
       {uint16_t(10005), uint16_t(10016), uint16_t(14019), FreeMind, HeroMind, Stray})
    Learn(id, 2);
  Open();
  EXPECT_EQ(NodeOf(0, 2).Level, 2);
  EXPECT_FALSE(NodeOf(0, 2).Locked());
  const TPx_TreeNodeBtn& placeholder = NodeOf(0, 15);
  EXPECT_EQ(placeholder.SkillId, FinalSkillPlaceholder) << "the placeholder keeps its id";
  EXPECT_EQ(placeholder.Level, 2) << "and shows the learned final skill";
  const int32_t before = Px_SkillTreeForm->Points;
  ClickNode(0, 15);
  EXPECT_EQ(placeholder.Pending, 0) << "the placeholder ignores clicks";
  EXPECT_EQ(Px_SkillTreeForm->Points, before);
  EXPECT_EQ(NodeOf(4, 3).Level, 2) << "the first of the two nodes of 14019";
  EXPECT_EQ(NodeOf(4, 8).Level, 0);
  EXPECT_EQ(NodeOf(4, 16).SkillId, FreeMind);
  for (int32_t i = 17; i < 62; ++i) EXPECT_EQ(NodeOf(4, i).SkillId, 0u) << i;
}

TEST_F(SkillTreeWindow, TheTreeTableLinksEachNodeToTheNodesItNeeds) {
  SetElement(1);
  Open();
  for (size_t page = 0; page < 4; ++page)
    for (int32_t i = 0; i < ElementTreeSizes[page]; ++i) {
      const TElementTreeNode& n = ElementTrees[page][size_t(i)];
      const TPx_TreeNodeBtn& node = NodeOf(int32_t(page), i);
      EXPECT_EQ(node.SkillId, n.SkillId);
      EXPECT_EQ(node.Left, n.X);
      EXPECT_EQ(node.Top, n.Y);
      EXPECT_EQ(node.Parent1, n.Need1 >= 0 ? &NodeOf(int32_t(page), n.Need1) : nullptr);
      EXPECT_EQ(node.Parent2, n.Need2 >= 0 ? &NodeOf(int32_t(page), n.Need2) : nullptr);
    }
  const std::vector<std::vector<int32_t>> leaves{
      {4, 5, 7, 12, 13, 14}, {5, 6, 11, 14}, {5, 10, 14}, {6, 11, 13}};
  for (int32_t page = 0; page < 4; ++page) {
    std::vector<int32_t> found;
    for (int32_t i = 0; i < ElementTreeSizes[size_t(page)]; ++i)
      if (IsElementTreeLeaf(page, i)) found.push_back(i);
    EXPECT_EQ(found, leaves[size_t(page)]) << page;
  }
}

// On the screen: a learned node shows its skill's icon, an unlearned one the window under it, and
// the placeholder the learned final skill's icon.
TEST_F(SkillTreeWindow, TheLearnedNodesShowTheirIcons) {
  SetElement(1);
  Learn(10005, 1);
  Learn(10016, 1);
  Open();
  Frame();
  const auto at = [this](int32_t node) {
    const TPx_TreeNodeBtn& n = NodeOf(0, node);
    return Shown().Pixel(TreeLeft + n.Left + 10, TreeTop + n.Top + 10);
  };
  EXPECT_EQ(at(2), Rgb(TreeIconRgb)) << "10005, learned";
  EXPECT_EQ(at(3), Rgb(TreeWindowRgb)) << "10008, not learned";
  EXPECT_EQ(at(15), Rgb(FinalIconRgb)) << "the placeholder with 10016";
}
// The rebirth page opens after the first rebirth the server tells; a group's first skill needs
// a learned leaf of its element's tree (a learned root is no line), the others the node above
// them, pending or learned; the opposite element's group is refused; OK sends the rebirth levels
// in the one 28/1.
TEST_F(SkillTreeWindow, TheRebirthPageNeedsALearnedLineAndSendsItsLevelsIn28_1) {
  SetElement(1);
  SetPoints(30);
  Learn(ElementTrees[0][0].SkillId, 1);
  Reborn(1, 0);
  Open();
  for (int32_t i = 1; i <= 4; ++i) ClickNode(0, i);  // down to the leaf 4, pending
  ASSERT_EQ(NodeOf(0, 4).Pending, 1);
  ClickTab(5);
  ASSERT_EQ(Px_SkillTreeForm->CurrentTab, 5);
  ClickRebirth(1);
  EXPECT_EQ(Bare(PanelText()), Bare(cp874("อย่างน้อยต้องเรียนระบบดินสำเร็จ1 สาย")))
      << "neither a learned root nor a pending leaf is a line";
  EXPECT_EQ(Rebirth(1).Pending, 0);
  Learn(ElementTrees[0][4].SkillId, 1);  // a leaf of the earth tree
  ClickTab(5);
  ClickRebirth(3);
  EXPECT_EQ(PanelText(), cp874("ต้องเรียน   สำเร็จก่อน") + "r10022");
  ClickRebirth(1);
  EXPECT_EQ(Rebirth(1).Pending, 1);
  ClickRebirth(2);
  EXPECT_EQ(Rebirth(2).Pending, 1) << "a pending node above is enough";
  EXPECT_EQ(Px_SkillTreeForm->Points, 30 - 2 * TreeLearnCost);
  ClickRebirth(15);
  EXPECT_EQ(Bare(PanelText()), Bare(cp874("คุณสมบัติดินไม่สามารถเรียน skill ระบบไฟ")));
  EXPECT_EQ(Rebirth(15).Pending, 0);
  ClickRebirth(8);
  EXPECT_EQ(Bare(PanelText()), Bare(cp874("อย่างน้อยต้องเรียนระบบน้ำสำเร็จ1 สาย")));
  ClickOk();
  const std::vector<std::string> sent = Sent(28, 1);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0], MessageHead(28, 1) + TFConnect::WordToStr2(10020) + char(1) +
                         TFConnect::WordToStr2(10022) + char(1));
}

// After the second rebirth only the page of the hero kind shows. The centre node needs a learned
// rebirth root, every further node its pearl, each pearl the node behind it and a pearl point;
// OK sends the pearls, the levels and the slots with their u32 counts in 28/5, gives the pearls
// back until the server's pearl reply marks them.
TEST_F(SkillTreeWindow, TheHeroPageTakesItsPearlsAndSendsThemWithItsLevelsIn28_5) {
  SetElement(1);
  Reborn(2, 1);
  Pearls(2, "");
  Open();
  EXPECT_TRUE(Px_SkillTreeForm->TabButtons[6].Visible);
  for (size_t t = 7; t <= 9; ++t) EXPECT_FALSE(Px_SkillTreeForm->TabButtons[t].Visible) << t;
  ClickHeroTab();
  ASSERT_EQ(Px_SkillTreeForm->CurrentTab, 6);
  ClickHero(1);
  EXPECT_EQ(PanelText(), "") << "without skill points a hero node does nothing";
  SetPoints(20);
  ClickHeroTab();
  ClickHero(1);
  EXPECT_EQ(PanelText(), cp874("การเรียนกำเนิดวีรบุรุษจะต้องเรียนเคล็ดจิต4ระบบจุติใหม่1อย่างก่อน"));
  EXPECT_EQ(Hero(1).Pending, 0);
  Learn(10020, 1);
  ClickHeroTab();
  ClickHero(2);
  EXPECT_EQ(PanelText(), cp874("ต้องเรียน   สำเร็จก่อน") + "h14038");
  ClickPearl(1);
  EXPECT_EQ(PanelText(), cp874("ต้องเรียน   สำเร็จก่อน") + "h14038");
  EXPECT_EQ(Player->SkillTreePoints, 2);
  ClickHero(1);
  EXPECT_EQ(Hero(1).Pending, 1);
  ClickHero(2);
  EXPECT_EQ(PanelText(), cp874("ต้องคลิกไข่มุกฟ้าชิ้นก่อนหน้านี้นะ"));
  EXPECT_EQ(Hero(2).Pending, 0);
  ClickPearl(1);
  EXPECT_EQ(Player->SkillTreePoints, 1);
  EXPECT_EQ(Player->SkillTreeMarks[1], 1);
  ClickHero(2);
  EXPECT_EQ(Hero(2).Pending, 1);
  EXPECT_EQ(Px_SkillTreeForm->Points, 20 - 2 * TreeLearnCost) << "hero levels have no factor";
  ClickOk();
  const std::vector<std::string> sent = Sent(28, 1);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0], MessageHead(28, 5) + TFConnect::IntToStr4(1) + char(1) +
                         TFConnect::IntToStr4(2) + TFConnect::WordToStr2(14038) + char(1) +
                         TFConnect::WordToStr2(14043) + char(1) + TFConnect::IntToStr4(0));
  EXPECT_FALSE(Px_SkillTreeForm->Visible);
  EXPECT_EQ(Player->SkillTreePoints, 2) << "the pearl goes back until the server answers";
  EXPECT_EQ(Player->SkillTreeMarks[1], 0);
  Pearls(1, std::string(1, '\x01'));
  EXPECT_EQ(Player->SkillTreeMarks[1], 1);
}

// An outer slot without a skill opens the chooser; the chooser refuses the opposite element's
// column and a candidate whose prerequisite is not learned, takes another for the slot without
// charging the points, and the tree's OK sends its first level and the slot. The server's hero
// slot reply then shows the skill on the slot.
TEST_F(SkillTreeWindow, AnOuterHeroSlotTakesTheSkillChosenInTheChooser) {
  SetElement(1);
  SetPoints(20);
  Reborn(2, 1);
  for (const uint16_t id : {uint16_t(10020), uint16_t(14038), uint16_t(14043)}) Learn(id, 1);
  Pearls(0, std::string(1, '\x05'));  // the pearl in front of outer node 6
  Open();
  ClickHeroTab();
  ClickHero(6);
  TLv_TurnTwoHeroSkillForm& chooser = *Lv_TurnTwoHeroSkillForm;
  ASSERT_TRUE(chooser.Visible);
  EXPECT_EQ(chooser.HeroSlot, 6);
  const auto clickCandidate = [&](int32_t i) {
    const TEp_TreeNodeBtn1& c = chooser.Candidates[size_t(i)];
    ClickAt(chooser.Left + c.NodeLeft + 16, chooser.Top + c.NodeTop + 16);
  };
  clickCandidate(9);
  EXPECT_EQ(Bare(PanelText()), Bare(cp874("คุณสมบัติดินไม่สามารถเรียน skill ระบบไฟ")));
  clickCandidate(2);
  EXPECT_EQ(PanelText(), cp874("ต้องเรียน   สำเร็จก่อน") + "r10021");
  EXPECT_EQ(Px_SkillTreeForm->HeroIcons[6], 0);
  clickCandidate(3);
  EXPECT_EQ(PanelText(), cp874("ต้องเรียน   สำเร็จก่อน") + "c10029") << "a skill needing itself";
  EXPECT_EQ(Px_SkillTreeForm->HeroIcons[6], 0);
  clickCandidate(1);
  EXPECT_NE(Px_SkillTreeForm->HeroIcons[6], 0);
  ClickAt(chooser.Left + 37 + 35, chooser.Top + 362 + 12);
  EXPECT_FALSE(chooser.Visible);
  EXPECT_EQ(Hero(6).SkillId, 10027);
  EXPECT_EQ(Hero(6).Pending, 1);
  EXPECT_EQ(Px_SkillTreeForm->Points, 20) << "the chosen first level is not charged here";
  ClickOk();
  const std::vector<std::string> sent = Sent(28, 1);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0], MessageHead(28, 5) + TFConnect::IntToStr4(0) + TFConnect::IntToStr4(1) +
                         TFConnect::WordToStr2(10027) + char(1) + TFConnect::IntToStr4(3) +
                         char(6) + TFConnect::WordToStr2(10027));
  Learn(10027, 1);
  server_->Reply(TBodyBuilder(23, 78).U8(1).U16(10027));
  SetPoints(17);  // after the hero slot reply
  ClickAt(TreeSkillWindowLeft + 181 + 35, TreeSkillWindowTop + 40 + 12);
  ASSERT_TRUE(Px_SkillTreeForm->Visible);
  ClickHeroTab();
  Frame();
  EXPECT_EQ(Hero(6).SkillId, 10027);
  EXPECT_EQ(Hero(6).Level, 1);
  EXPECT_EQ(Shown().Pixel(TreeLeft + Hero(6).NodeLeft + 10, TreeTop + Hero(6).NodeTop + 10),
            Rgb(HeroSlotIconRgb));
}

// The hero slot reply is read only after the second rebirth, three bytes an entry; a cut last
// entry and slots beyond the eight name no node.
TEST_F(SkillTreeWindow, TheHeroSlotReplyActsOnlyAfterTheSecondRebirth) {
  SetElement(1);
  Reborn(1, 0);
  server_->Reply(TBodyBuilder(23, 78).U8(1).U16(10027));
  Reborn(2, 1);  // after the hero slot reply
  EXPECT_EQ(Hero(6).SkillId, 0);
  Deliver(TBodyBuilder(23, 78).U8(9).U16(10028).U8(0).U16(10029).U8(2).U16(10030).U8(3).U8(0x33),
          [] { return Hero(7).SkillId != 0; });
  EXPECT_EQ(Hero(7).SkillId, 10030);
  for (int32_t i = 6; i <= 13; ++i)
    if (i != 7) EXPECT_EQ(Hero(i).SkillId, 0) << i;
}
}  // namespace
