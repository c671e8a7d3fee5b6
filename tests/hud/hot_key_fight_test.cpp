// The shortcut bar in a fight over the scripted server's socket: F1 chooses the skill of slot 1
// for the fighter whose turn it is, a click on the enemy sends it (50/1), and once no fighter is
// left to command the key is refused.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/frame_globals.h"
#include "core/protocol.h"
#include "fight/fight_field.h"
#include "fight/fight_hum.h"
#include "fight/fight_manage.h"
#include "hud/hot_key_form.h"
#include "hud/main_status.h"
#include "platform/codepage.h"
#include "platform/virtual_keys.h"
#include "tests/fight/fight_socket_fixture.h"
#include "tests/kit/message_text.h"
#include "tools/bmp_writer.h"
#include "tools/body_builder.h"
#include "tools/fight_message_writer.h"
#include "tools/npc_writer.h"
#include "tools/pack_writer.h"
#include "tools/skill_writer.h"
#include "ui/talk_msg_form_plus.h"
#include "world/player/player.h"

namespace {
// The fighter's id goes to the base fixture as the player's own. The wolf and the skill exist
// because Prepare writes them into the tables.
constexpr int32_t BarFighterId = 6300;
constexpr uint16_t BarWolf = 31101;
constexpr uint16_t BarStrike = 10003;

// Fixture that brings the client into a fight step by step: Prepare writes the tables, SetUp
// teaches the skill and fills slot 1, and StartFight opens the fight and its command phase. Each
// step waits for the state the next one relies on.
class HotKeyFight : public FightSocketTest {
 protected:
  HotKeyFight() : FightSocketTest(BarFighterId) {}
  void Prepare() override {
    NpcEntry wolf;
    wolf.npcId = BarWolf;
    wolf.name = "wolf";
    wolf.kind = 6;
    wolf.look = 301;
    const std::vector<uint8_t> npcs = NpcFile({wolf});
    folder_.Write("Data/Npc.Dat", std::string(npcs.begin(), npcs.end()));
    using namespace table_rows;
    TRecordFileWriter skills = SkillFile();
    // The cost of 5 SP matters to the status bar test, which starts its fight with 4.
    skills.Add(Skill(BarStrike).Name("Strike").Element(1).TargetKind(1).SpCost(5));
    folder_.Write("Data/Skill.Dat", skills.Bytes());
    // The picture's name contains the number of BarStrike and has to change together with it.
    const std::vector<uint8_t> pack =
        EncodePack({{"icon_sk10003s.bmp", EncodeSolidBmp(24, 24, 0xA00000)}});
    folder_.Write("pic/images2.Bmg", std::string(pack.begin(), pack.end()));
  }
  void SetUp() override {
    FightSocketTest::SetUp();
    // A fatal failure in the base SetUp returns from that function alone, so it has to be checked
    // here before the server is used.
    if (HasFatalFailure()) return;
    ConnectionOpen = 1;
    Form1->DXTimer1->SetEnabled(true);
    // The player knows the skill and the server's list puts it into slot 1.
    server_->Reply(TBodyBuilder(8, 1).U8(110).U8(1).I32(1).I32(BarStrike));
    // A slot entry is four bytes: kind 2 for a skill, the id with its low byte first (10003 is 13
    // 27 in hex) and the slot. The skill has to be learned before this, since the bar takes no
    // skill the player doesn't know.
    server_->Reply(MessageHead(40, 1) +
                   std::string{2, char(BarStrike & 0xFF), char(BarStrike >> 8), 1});
    ASSERT_TRUE(FramesUntil([] { return Px_HotKeyForm->Slots[1].ItemId == BarStrike; }));
  }
  void StartFight(int32_t sp = 100) {
    server_->Reply(FightStartMessage(
        3, 0,
        {CellCombatant(1, 2, BarFighterId, 2, 2, 90), CellCombatant(1, 6, BarWolf, 1, 2, 90)}));
    // The field is created by the start message, so the null test must come before anything else
    // is read.
    ASSERT_TRUE(FramesUntil([] { return FightField != nullptr && FCtrl->DispatchHold == 0; }));
    server_->Reply(TBodyBuilder(8, 1).U8(26).U8(1).I32(sp).I32(0));
    ASSERT_TRUE(FramesUntil([sp] { return Player->Sp == sp; }));
    // Opens the command phase. It is sent last so that the SP are already in place when commands
    // can be given.
    server_->Reply(TBodyBuilder(52, 1));
    ASSERT_TRUE(FramesUntil([] { return FightField->InCommandPhase; }));
  }
  void ClickFighter(int32_t place) {
    const TFightHum& f = *FightField->Fighter(place);
    Input().Move(f.ScreenX, f.ScreenY - 20);
    Frame();
    // Names the fighter under the cursor after the frame has handled the move, so the click
    // doesn't depend on the sprite's hit test.
    FightManage->SetCursorFighter(place);
    Input().Press();
    Input().Release();
  }
  std::vector<std::string> Commands(size_t atLeast) {
    const auto commands = [this] {
      std::vector<std::string> found;
      for (const std::string& body : server_->Received())
        if (!body.empty() && body[0] == 50) found.push_back(body);
      return found;
    };
    // An EXPECT, because the ASSERT macros can't be used in a function that returns a value. On a
    // timeout the caller gets the shorter list.
    EXPECT_TRUE(FramesUntil([&] { return commands().size() >= atLeast; }));
    return commands();
  }
};

TEST_F(HotKeyFight, F1ChoosesTheSlotsSkillAndTheClickOnTheEnemySendsIt) {
  StartFight();
  Input().Key(vkF1);
  Frame();
  EXPECT_EQ(FightField->Fighter(0)->SkillId, BarStrike);
  ClickFighter(1);
  const std::vector<std::string> sent = Commands(1);
  ASSERT_EQ(sent.size(), 1u);
  // Guards the cuts below: substr throws when its start lies behind the end. The skill's id is at
  // bytes 6 and 7, after the two bytes of the head and four more.
  ASSERT_GE(sent[0].size(), 8u);
  EXPECT_EQ(sent[0].substr(0, 2), MessageHead(50, 1));
  EXPECT_EQ(sent[0].substr(6, 2), TFConnect::WordToStr2(BarStrike)) << "the command is the skill";

  // The player commands a single fighter, so his one command ends the phase, and the same key is
  // now refused.
  ASSERT_TRUE(FramesUntil([] { return !FightField->InCommandPhase; }));
  Input().Key(vkF1);
  EXPECT_EQ(ShownText(*Px_MsgPanel), cp874("ยังไม่สามารถออกกระบวนท่า"))
      << "no fighter is left to command";
}
TEST_F(HotKeyFight, TheStatusBarMirrorsTheSlotAndRefusesItsKeyWithoutTheSp) {
  // 4 SP against the skill's cost of 5: enough to fight, one too few for the skill.
  StartFight(4);
  const THotKeyImage& mirror = Px_MainStatus->FightSlots[1];
  EXPECT_EQ(mirror.ItemId, BarStrike) << "the commanded player knows the skill";
  EXPECT_TRUE(mirror.Visible);
  EXPECT_TRUE(mirror.Disabled) << "its 5 SP are more than the player's 4";
  Input().Key(vkF1);
  EXPECT_EQ(ShownText(*Px_MsgPanel), cp874("ไม่สามารถใช้ skill นี้"));
  // The refusal must also leave the fighter's chosen skill unchanged.
  EXPECT_NE(FightField->Fighter(0)->SkillId, BarStrike);
}
}  // namespace
