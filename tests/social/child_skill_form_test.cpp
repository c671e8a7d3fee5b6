// The child's fight skill bar over the scripted server's socket: the child joins as a general
// whose record keeps skills of its own (69/9); in a fight the chat bar's skill button opens the
// child's bar when the child has the turn, its columns against the screen's right edge, a special
// skill the child may not keep shown as the placeholder, and a chosen skill goes out with the
// child's command.
#include "social/child_skill_form.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/frame_globals.h"
#include "core/protocol.h"
#include "fight/fight_field.h"
#include "fight/fight_hum.h"
#include "fight/fight_manage.h"
#include "hud/input_bar.h"
#include "hud/npc_skill_form.h"
#include "tests/fight/fight_socket_fixture.h"
#include "tests/kit/pixel565.h"
#include "tools/bmp_writer.h"
#include "tools/body_builder.h"
#include "tools/fight_message_writer.h"
#include "tools/npc_writer.h"
#include "tools/pack_writer.h"
#include "tools/skill_writer.h"
#include "world/characters/follow_npc.h"
#include "world/player/player.h"

namespace child_skill_form_test {
namespace {
constexpr int32_t ChildOwnId = 6500;
constexpr uint16_t ChildWolf = 31101, ChildNpc = 31103;
constexpr uint16_t ChildSkill = 10101, SpecialSkill = 10016, Placeholder = 14026;
constexpr uint32_t PieceRgb = 0x308050, IconRgb = 0xA00000;

FightCombatant ChildRecord(uint8_t kind, int32_t id, uint8_t row, uint8_t column) {
  return CellCombatant(1, kind, id, row, column, 90);
}

class ChildSkillBar : public FightSocketTest {
 protected:
  ChildSkillBar() : FightSocketTest(ChildOwnId) {}
  void Prepare() override {
    std::vector<NpcEntry> npcs;
    for (const uint16_t id : {ChildWolf, ChildNpc}) {
      NpcEntry e;
      e.npcId = id;
      e.name = "n" + std::to_string(id);
      e.kind = id == ChildNpc ? 4 : 6;
      e.look = 301;
      npcs.push_back(e);
    }
    const std::vector<uint8_t> file = NpcFile(npcs);
    folder_.Write("Data/Npc.Dat", std::string(file.begin(), file.end()));
    using namespace table_rows;
    TRecordFileWriter skills = SkillFile();
    std::vector<PackMember> pictures{{"form_npcSkill.bmp", EncodeSolidBmp(30, 84, PieceRgb)}};
    for (const uint16_t id : {ChildSkill, uint16_t(ChildSkill + 1), uint16_t(ChildSkill + 2),
                              SpecialSkill, Placeholder}) {
      skills.Add(Skill(id).Name("k" + std::to_string(id)).Element(1).TargetKind(1).SpCost(5));
      pictures.push_back(
          {"icon_sk" + std::to_string(id) + "s.bmp", EncodeSolidBmp(24, 24, IconRgb)});
    }
    folder_.Write("Data/Skill.Dat", skills.Bytes());
    const std::vector<uint8_t> pack = EncodePack(pictures);
    folder_.Write("pic/images2.Bmg", std::string(pack.begin(), pack.end()));
  }
  void SetUp() override {
    FightSocketTest::SetUp();
    if (HasFatalFailure()) return;
    ConnectionOpen = 1;
    Form1->DXTimer1->SetEnabled(true);
  }
  // The child joins in follower slot 1; its record (69/9) keeps the given skills of its own.
  void ChildJoins(const std::vector<uint16_t>& own) {
    server_->Reply(TBodyBuilder(15, 1).I32(ChildOwnId).U8(1).U32(ChildNpc).U8(1));
    ASSERT_TRUE(FramesUntil([] { return Player->Followers[1] && Player->Followers[1]->Present; }));
    std::string record(93, '\0');
    record[0] = 4;
    for (size_t k = 0; k < own.size(); ++k) {
      record[7 + 3 * k] = char(own[k] & 0xFF);
      record[8 + 3 * k] = char(own[k] >> 8);
      record[9 + 3 * k] = 1;
    }
    server_->Reply(TBodyBuilder(69, 9).U8(1).U16(93).Text(record));
    ASSERT_TRUE(FramesUntil([] { return Player->Followers[1]->SkillSource == 4; }));
    Player->Followers[1]->Sp = 100;
    // 19/1: the child is the general that fights.
    server_->Reply(TBodyBuilder(19, 1).I32(ChildNpc));
    ASSERT_TRUE(FramesUntil([] { return Player->SelectedFollowerSlot == 1; }));
  }
  // The own character at (2, 2), the child at (3, 2), the wolf at (1, 2); the command phase
  // open.
  void StartFight() {
    FightCombatant child = ChildRecord(4, ChildNpc, 3, 2);
    child.owner = ChildOwnId;
    server_->Reply(FightStartMessage(
        3, 0, {ChildRecord(2, ChildOwnId, 2, 2), child, ChildRecord(6, ChildWolf, 1, 2)}));
    ASSERT_TRUE(FramesUntil([] { return FightField != nullptr && FCtrl->DispatchHold == 0; }));
    Player->Sp = 65535;
    server_->Reply(TBodyBuilder(52, 1));
    ASSERT_TRUE(FramesUntil([] { return FightField->InCommandPhase; }));
  }
  void Click(int32_t x, int32_t y) {
    Input().Move(x, y);
    Frame();
    Input().Press();
    Input().Release();
    Frame();
  }
  void ClickFighter(int32_t place) {
    const TFightHum& f = *FightField->Fighter(place);
    Input().Move(f.ScreenX, f.ScreenY - 20);
    Frame();
    FightManage->SetCursorFighter(place);
    Input().Press();
    Input().Release();
  }
  // The own character attacks the wolf; the child has the turn then.
  int32_t PassToTheChild() {
    const int32_t child = FightField->FindFighter(ChildNpc, 4, 0);
    EXPECT_GT(child, 0);
    ClickFighter(FightField->FindFighter(ChildWolf, 6, 0));
    EXPECT_TRUE(FramesUntil([child] { return FightField->CommandedFighter == child; }));
    return child;
  }
  // The chat bar's skill button, once its slide has brought it in.
  void PressSkillButton() {
    const TPx_FixedButton& button = Px_InputBar->FightButtons[1];
    ASSERT_TRUE(FramesUntil([&button] { return button.Visible && button.Left <= 800 + 34 - 230; }));
    const TRect r = button.GetScreenRect();
    Click((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
  }
  std::vector<std::string> Commands() {
    return ReceivedUpToFence(
        [](const std::string& body) { return !body.empty() && body[0] == 50; });
  }
};

TEST_F(ChildSkillBar, TheSkillButtonShowsTheChildsBarAndAChosenSkillGoesOut) {
  ASSERT_NO_FATAL_FAILURE(
      ChildJoins({ChildSkill, SpecialSkill, uint16_t(ChildSkill + 1), uint16_t(ChildSkill + 2)}));
  ASSERT_NO_FATAL_FAILURE(StartFight());
  const int32_t child = PassToTheChild();
  ASSERT_NO_FATAL_FAILURE(PressSkillButton());
  ASSERT_TRUE(Px_ChildSkillForm->Visible);
  EXPECT_FALSE(Px_NPCSkillForm->Visible) << "not the general's bar";
  Frame();
  // Four skills: two columns of three against the right edge.
  EXPECT_EQ(Px_ChildSkillForm->Left, 746);
  EXPECT_EQ(Px_ChildSkillForm->SkillCount, 4);
  const int32_t top = Px_ChildSkillForm->Top;
  EXPECT_EQ(Shown().Pixel(746 + 1, top + 1), Rgb565(PieceRgb)) << "the cell piece";
  EXPECT_EQ(Shown().Pixel(746 + 3 + 12, top + 3 + 12), Rgb565(IconRgb)) << "the first skill";
  // The special skill the child may not keep is the placeholder, without a hint.
  const Tpx_SkillButton& second = Px_ChildSkillForm->SkillButtons[1];
  EXPECT_EQ(second.ItemId, Placeholder);
  EXPECT_TRUE(second.Hint.empty());
  EXPECT_FALSE(Px_ChildSkillForm->SkillButtons[0].Hint.empty());
  // The third skill stands in the first column's last cell.
  Click(746 + 3 + 12, top + 3 + 2 * 27 + 12);
  EXPECT_FALSE(Px_ChildSkillForm->Visible);
  EXPECT_EQ(FightField->Fighter(child)->SkillId, ChildSkill + 1);
  ClickFighter(FightField->FindFighter(ChildWolf, 6, 0));
  const std::vector<std::string> sent = Commands();
  ASSERT_EQ(sent.size(), 2u);
  const uint16_t skill = ChildSkill + 1;
  ASSERT_GE(sent[1].size(), 8u);
  EXPECT_EQ(uint8_t(sent[1][6]) | uint8_t(sent[1][7]) << 8, skill) << "the child's command";
}
}  // namespace
}  // namespace child_skill_form_test
