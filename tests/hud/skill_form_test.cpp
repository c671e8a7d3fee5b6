// The skill window as the player uses it on the entered map over the scripted server's socket:
// Ctrl+S opens it on the player's book, the learned skills bring the next ones in, a forbidden
// page refuses, the upgrade button raises a skill (28/1) up to level 10, and a skill dragged onto
// the shortcut bar fills the slot and is reported (40/1).
#include "hud/skill_form.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/protocol.h"
#include "fight/skill_table.h"
#include "hud/hot_key_form.h"
#include "hud/main_status.h"
#include "platform/codepage.h"
#include "tests/hud/hud_world_fixture.h"
#include "tools/body_builder.h"
#include "tools/record_file_writer.h"
#include "tools/skill_writer.h"
#include "world/player/player.h"

namespace {
// Plays the window with keys and mouse at fixed screen points, which ButtonAt, UpgradeAt and TabAt
// work out from the window position given here. The player's state comes only from server
// messages: SetElement, Learn and WindowStat each change one value, and tests mostly send them
// before Open so that the window fills from them. Results are read from the form's own fields and,
// through Sent, from the messages the server received after SetUp.
constexpr int32_t SkillWindowLeft = 90, SkillWindowTop = 30;
constexpr uint8_t LearnCost = 3, LevelCost = 2;

// One 8/1 message serves every value the tests set: code 24 is the element, 26 Sp, 37 the skill
// points and 110 a skill's level, with the skill id in extra.
std::string WindowStat(uint8_t code, int32_t value, int32_t extra = 0) {
  return TBodyBuilder(8, 1).U8(code).U8(1).I32(value).I32(extra);
}

class SkillWindow : public HudWorldTest {
 protected:
  void PrepareFiles() override {
    using namespace table_rows;
    // The element follows from the id: 10003 / 1000 - 9 = 1 and 13001 / 1000 - 9 = 4. The highest
    // level is 12, so that the window's own stop at level 10 can be told from the skill's limit.
    TRecordFileWriter skills = SkillFile();
    // The element trees' roots and the first skills after them, and 20 mind skills.
    for (const uint16_t id : {10001, 10002, 10003, 11001, 12001, 13001})
      skills.Add(Skill(id)
                     .Name("s" + std::to_string(id))
                     .Element(uint8_t(id / 1000 - 9))
                     .TargetKind(7)
                     .SpCost(5)
                     .MaxLevel(12)
                     .LearnCost(LearnCost)
                     .LevelCost(LevelCost));
    for (uint16_t id = 14101; id <= 14120; ++id)
      skills.Add(Skill(id).Name("m").Element(5).TargetKind(7).MaxLevel(3));
    folder_.Write("Data/Skill.Dat", skills.Bytes());
    std::vector<PackMember> pictures{
        {"form_skill.bmp", EncodeSolidBmp(274, 360, 0x304030)},
        {"btn_upgrade1.bmp", EncodeSolidBmp(13, 13, 0x808080)},
        {"btn_blank1.bmp", EncodeSolidBmp(32, 128, 0x101010)},
        {"main_hotKey.bmp", EncodeSolidBmp(160, 98, 0x203040)},
        {"btn_blank2.bmp", EncodeSolidBmp(24, 96, 0x102030)},
    };
    for (int32_t t = 5; t <= 9; ++t)
      pictures.push_back({"btn_02" + std::to_string(t) + ".bmp", EncodeSolidBmp(20, 25, 0x505050)});
    for (const uint16_t id : {10001, 10002, 10003, 11001, 12001, 13001}) {
      pictures.push_back(
          {"icon_sk" + std::to_string(id) + ".bmp", EncodeSolidBmp(32, 32, 0xA00000)});
      pictures.push_back(
          {"icon_sk" + std::to_string(id) + "s.bmp", EncodeSolidBmp(24, 24, 0xA00000)});
    }
    const std::vector<uint8_t> pack = EncodePack(pictures);
    folder_.Write("pic/images2.Bmg", std::string(pack.begin(), pack.end()));
  }
  void SetUp() override {
    HudWorldTest::SetUp();
    if (HasFatalFailure()) return;
    Deliver(WindowStat(26, 100), [] { return Player->Sp == 100; });
    sent_ = server_->Received().size();
  }
  void SetElement(uint8_t element) {
    Deliver(WindowStat(24, element), [element] { return Player->Element == element; });
  }
  // The wait only asks whether the skill is known. For a skill the player already has it holds
  // before the new level is read, so a caller raising a level must wait for that level itself.
  // Level 0 does not wait for a skill at all.
  void Learn(uint16_t id, uint8_t level) {
    Deliver(WindowStat(110, level, id),
            [id, level] { return level == 0 || Player->IndexOfSkill(id) != 0; });
  }
  // Ctrl+S also closes an open window, so call this only while it is closed. A failed assertion
  // here leaves this helper but not the test that called it.
  void Open() {
    Input().Key('S', ssCtrl);
    Frame();
    ASSERT_TRUE(Px_SkillForm->Visible);
  }
  // Centre of button i, counted from 0, in rows of five cells 36 pixels apart. Button 7 is column
  // 2 of row 1: x = 90 + 55 + 72 + 18 = 235, y = 30 + 88 + 36 + 18 = 172.
  static TPoint ButtonAt(int32_t i) {
    return {SkillWindowLeft + 55 + 36 * (i % 5) + 18, SkillWindowTop + 88 + 36 * (i / 5) + 18};
  }
  // The upgrade button is 13 pixels wide and starts 19 pixels into the skill's cell; the added 6
  // reaches its middle.
  static TPoint UpgradeAt(int32_t i) {
    return {SkillWindowLeft + 55 + 36 * (i % 5) + 19 + 6, SkillWindowTop + 88 + 36 * (i / 5) + 6};
  }
  // Pages count from 1 here; page 1 gives the point 129, 164.
  static TPoint TabAt(int32_t t) {
    return {SkillWindowLeft + 29 + 10, SkillWindowTop + 122 + 29 * (t - 1) + 12};
  }
  std::vector<uint16_t> ShownIds() const {
    std::vector<uint16_t> ids;
    for (const TPx_SkillButtonPlus& b : Px_SkillForm->Buttons)
      if (b.ItemId != 0) ids.push_back(uint16_t(b.ItemId));
    return ids;
  }
  // Waits for at least the given number of messages, then runs three more frames so that a surplus
  // one can still show up. The mark sent_ is not moved, so a later call returns the earlier
  // messages as well.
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

TEST_F(SkillWindow, ANewFirePlayerSeesTheRootsButEarthsWithTheirLearningCosts) {
  SetElement(3);
  Open();
  EXPECT_EQ(ShownIds(), (std::vector<uint16_t>{11001, 12001, 13001}));
  // Held marks a skill that is offered but not yet learned; a learned one has it cleared.
  for (int32_t i = 0; i < 3; ++i) EXPECT_TRUE(Px_SkillForm->Buttons[size_t(i)].Held) << i;
  const auto cost = [](uint8_t q) {
    return cp874(" ต้องมี คะแนนเรียน") + std::to_string(q) + cp874("คะแนนได้เรียน");
  };
  // Learning outside the own element costs double: 2 * 3 = 6 points here, against 3 for the fire
  // root below.
  EXPECT_EQ(Px_SkillForm->Buttons[0].Hint, "s11001" + cost(2 * LearnCost)) << "another element";
  EXPECT_EQ(Px_SkillForm->Buttons[1].Hint, "s12001" + cost(LearnCost)) << "the own element";
}

TEST_F(SkillWindow, AFirePlayerIsRefusedTheEarthPage) {
  SetElement(3);
  Open();
  ClickAt(TabAt(1).X, TabAt(1).Y);
  // The panel's layout may break the line at a blank.
  const auto bare = [](std::string t) {
    std::erase(t, ' ');
    return t;
  };
  EXPECT_EQ(bare(PanelText()), bare(cp874("คุณสมบัติไฟไม่สามารถเรียน skill ระบบดิน")));
  EXPECT_EQ(Px_SkillForm->CurrentTab, 0) << "the page the window opened on stays";
}

TEST_F(SkillWindow, LearningTheRootBringsItsTwoNextSkillsIn) {
  SetElement(1);
  Learn(10001, 1);
  Open();
  ClickAt(TabAt(1).X, TabAt(1).Y);
  // The order is the tree's and not that of the ids: 10003 comes before 10002.
  EXPECT_EQ(ShownIds(), (std::vector<uint16_t>{10001, 10003, 10002}));
  EXPECT_FALSE(Px_SkillForm->Buttons[0].Held);
  EXPECT_EQ(Px_SkillForm->Buttons[0].Hint, "s10001" + cp874(" ระดับ:") + "1");
  EXPECT_TRUE(Px_SkillForm->Buttons[1].Held);
}

TEST_F(SkillWindow, TheUpgradeButtonRaisesALearnedSkillUpToLevelTen) {
  SetElement(1);
  Learn(10001, 3);
  // Two points pay for a further level but not for learning a new skill at 3, so only the learned
  // skill gets an upgrade button.
  Deliver(WindowStat(37, LevelCost), [] { return Player->Stat37 == LevelCost; });
  Open();
  ClickAt(TabAt(1).X, TabAt(1).Y);
  ASSERT_TRUE(Px_SkillForm->Buttons[0].UpgradeButton.Visible);
  EXPECT_FALSE(Px_SkillForm->Buttons[1].UpgradeButton.Visible)
      << "learning costs more than the points";
  ClickAt(UpgradeAt(0).X, UpgradeAt(0).Y);
  // The id 10001 is 0x2711, sent low byte first, and the last byte is the level to reach, 3 + 1 =
  // 4, not the number of levels bought.
  EXPECT_EQ(Sent(28, 1), (std::vector<std::string>{MessageHead(28, 1) + "\x11\x27\x04"}));
  EXPECT_TRUE(Px_SkillForm->RequestText.empty());

  Learn(10001, 10);
  ASSERT_TRUE(FramesUntil([] { return Px_SkillForm->Buttons[0].Count == 10; }));
  ASSERT_TRUE(Px_SkillForm->Buttons[0].UpgradeButton.Visible) << "below the skill's level 12";
  ClickAt(UpgradeAt(0).X, UpgradeAt(0).Y);
  // The one message counted is the earlier request for level 4, since Sent reports everything
  // after SetUp.
  EXPECT_EQ(Sent(28, 1).size(), 1u) << "no request for level 11";
}

TEST_F(SkillWindow, ASkillDraggedOntoTheShortcutBarFillsTheSlot) {
  SetElement(1);
  Learn(10001, 1);
  Open();
  ASSERT_FALSE(Px_HotKeyForm->Collapsed) << "the open window expands the bar";
  // Middle of the bar's third cell, the cells being 30 pixels apart: x = 640 + 8 + 60 + 12 = 720
  // and y = 467 + 29 + 12 = 508. Slots count from 1, so this is Slots[3].
  const TPoint to{640 + 8 + 30 * 2 + 12, 467 + 29 + 12};
  // Each mouse step gets its own frame, so the press, the move and the release are seen one after
  // the other as a drag.
  Input().Move(ButtonAt(0).X, ButtonAt(0).Y);
  Frame();
  Input().Press();
  Frame();
  Input().Move(to.X, to.Y);
  Frame();
  Input().Release();
  Frame();
  EXPECT_EQ(Px_HotKeyForm->Slots[3].ItemId, 10001u);
  // The middle two bytes are the id 10001, low byte first, and the last is the slot number.
  EXPECT_EQ(Sent(40, 1), (std::vector<std::string>{MessageHead(40, 1) + "\x02\x11\x27\x03"}));
  EXPECT_EQ(Px_SkillForm->Buttons[0].ItemId, 10001u) << "the skill stays in the window";
  EXPECT_NE(Px_SkillForm->Buttons[0].PictureIndex, -1);
  ClickAt(640 + 146 + 5, 467 + 4 + 5);
  Input().Key('S', ssCtrl);
  Frame();
  EXPECT_TRUE(Px_HotKeyForm->Collapsed) << "closing the window collapses the bar again";
}

TEST_F(SkillWindow, NewSkillPointsMarkTheStatusBarUntilTheWindowOpens) {
  ASSERT_NE(Px_MainStatus, nullptr);
  Deliver(WindowStat(37, 4), [] { return Player->Stat37 == 4; });
  EXPECT_TRUE(Px_MainStatus->ButtonBlink[3]) << "points came while the window was closed";
  Open();
  EXPECT_FALSE(Px_MainStatus->ButtonBlink[3]);
  // The points rise again, from 4 to 6, so the open window is what differs from the first case.
  Deliver(WindowStat(37, 6), [] { return Player->Stat37 == 6; });
  EXPECT_FALSE(Px_MainStatus->ButtonBlink[3]) << "the open window shows them";
}

TEST_F(SkillWindow, TwentyFourSkillsOnTheFirstPageScrollSixRows) {
  SetElement(1);
  // Ids 14101 to 14120 give 20 learned mind skills; the other four of the 24 are element skills
  // offered without being learned.
  for (uint16_t id = 14101; id <= 14120; ++id) Learn(id, 1);
  Open();
  EXPECT_EQ(Px_SkillForm->CurrentTab, 0) << "the window opens on the page of all skills";
  EXPECT_EQ(Px_SkillForm->SkillCount, 24);
  EXPECT_TRUE(Px_SkillForm->ScrollBar.Visible);
  EXPECT_EQ(Px_SkillForm->ScrollBar.Total, 6);
}
}  // namespace
