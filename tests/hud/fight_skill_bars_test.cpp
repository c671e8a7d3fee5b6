// The fight skill bars over the scripted server's socket: the chat bar's skill button opens the
// player's bar on the page of the player's element with the learned skills in columns of five,
// the bar as wide as its columns against the screen's right edge, the columns past the picture's
// five on cell tiles of its own picture; a click on a skill makes it the command and closes the
// bar, a skill short of SP is refused and the bar stays. A general's bar shows the three skills
// of its record and always closes on a click.
#include "hud/mini_skill_form.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/frame_globals.h"
#include "core/protocol.h"
#include "fight/fight_field.h"
#include "fight/fight_hum.h"
#include "hud/input_bar.h"
#include "tests/fight/fight_socket_fixture.h"
#include "tests/kit/pixel565.h"
#include "tools/bmp_writer.h"
#include "tools/body_builder.h"
#include "tools/fight_message_writer.h"
#include "tools/npc_writer.h"
#include "tools/pack_writer.h"
#include "tools/skill_writer.h"
#include "world/player/player.h"

namespace {
constexpr int32_t BarsFighterId = 6400;
constexpr uint16_t BarsWolf = 31101;
constexpr uint16_t FirstBarSkill = 10101;
constexpr uint32_t BarPictureRgb = 0x308050, BarIconRgb = 0xA00000;
constexpr uint16_t CostlySkill = 10140;  // 50 SP

class FightSkillBars : public FightSocketTest {
 protected:
  FightSkillBars() : FightSocketTest(BarsFighterId) {}
  void Prepare() override {
    NpcEntry wolf;
    wolf.npcId = BarsWolf;
    wolf.name = "wolf";
    wolf.kind = 6;
    wolf.look = 301;
    const std::vector<uint8_t> npcs = NpcFile({wolf});
    folder_.Write("Data/Npc.Dat", std::string(npcs.begin(), npcs.end()));
    using namespace table_rows;
    TRecordFileWriter skills = SkillFile();
    std::vector<PackMember> pictures{{"form_skill_s.bmp", EncodeSolidBmp(163, 144, BarPictureRgb)}};
    for (uint16_t id = FirstBarSkill; id <= CostlySkill; ++id) {
      skills.Add(Skill(id)
                     .Name("k" + std::to_string(id))
                     .Element(1)
                     .TargetKind(1)
                     .SpCost(id == CostlySkill ? 50 : 5)
                     .MaxLevel(5));
      pictures.push_back(
          {"icon_sk" + std::to_string(id) + "s.bmp", EncodeSolidBmp(24, 24, BarIconRgb)});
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
    server_->Reply(TBodyBuilder(8, 1).U8(24).U8(1).I32(1).I32(0));
    ASSERT_TRUE(FramesUntil([] { return Player->Element == 1; }));
  }
  // The player knows count skills of the earth page, the costly one among them when asked.
  void Learn(int32_t count, bool costly = false) {
    for (int32_t k = 0; k < count; ++k) {
      const uint16_t id = costly && k == 0 ? CostlySkill : uint16_t(FirstBarSkill + k);
      server_->Reply(TBodyBuilder(8, 1).U8(110).U8(1).I32(1).I32(id));
      ASSERT_TRUE(FramesUntil([id] { return Player->IndexOfSkill(id) != 0; }));
    }
  }
  void StartFight() {
    server_->Reply(FightStartMessage(
        3, 0,
        {CellCombatant(1, 2, BarsFighterId, 2, 2, 90), CellCombatant(1, 6, BarsWolf, 1, 2, 90)}));
    ASSERT_TRUE(FramesUntil([] { return FightField != nullptr && FCtrl->DispatchHold == 0; }));
    server_->Reply(TBodyBuilder(8, 1).U8(26).U8(1).I32(20).I32(0));
    ASSERT_TRUE(FramesUntil([] { return Player->Sp == 20; }));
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
  // The chat bar's skill button, once its slide has brought it in.
  void OpenPlayersBar() {
    const TPx_FixedButton& button = Px_InputBar->FightButtons[1];
    // The slide ends about 240 pixels in.
    ASSERT_TRUE(FramesUntil([&button] { return button.Visible && button.Left <= 800 + 34 - 230; }));
    const TRect r = button.GetScreenRect();
    Click((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
    ASSERT_TRUE(Px_MiniSkillForm->Visible);
    Frame();
  }
  uint16_t At(int32_t x, int32_t y) { return Shown().Pixel(x, y); }
};

struct BarLayoutCase {
  int32_t learned;
  int32_t width;
  int32_t left;
  bool tiles;  // a cell tile past the picture's five columns
};
void PrintTo(const BarLayoutCase& c, std::ostream* os) {
  *os << c.learned << " skills";
}
class FightBarLayouts : public FightSkillBars,
                        public ::testing::WithParamInterface<BarLayoutCase> {};

TEST_P(FightBarLayouts, TheBarIsAsWideAsItsColumns) {
  const BarLayoutCase& c = GetParam();
  Learn(c.learned);
  StartFight();
  OpenPlayersBar();
  EXPECT_EQ(Px_MiniSkillForm->Width, c.width);
  EXPECT_EQ(Px_MiniSkillForm->Left, c.left);
  constexpr int32_t top = 380;
  EXPECT_EQ(At(c.left + 1, top + 60), Rgb565(BarPictureRgb)) << "the bar's left edge";
  EXPECT_NE(At(c.left - 1, top + 60), Rgb565(BarPictureRgb)) << "nothing left of the bar";
  EXPECT_EQ(At(799, top + 60), Rgb565(BarPictureRgb)) << "its right border at the screen's edge";
  if (c.learned > 0) EXPECT_EQ(At(c.left + 27 + 12, top + 6 + 12), Rgb565(BarIconRgb));
  // Cell 29 (the sixth column's last) lies past the 163 pixels of the picture.
  const int32_t cell29X = c.left + 24 + 27 * 5 + 15, cell29Y = top + 3 + 27 * 4 + 15;
  if (c.tiles) EXPECT_EQ(At(cell29X, cell29Y), Rgb565(BarPictureRgb)) << "the sixth column's tiles";
}

INSTANTIATE_TEST_SUITE_P(Table, FightBarLayouts,
                         ::testing::Values(BarLayoutCase{0, 54, 746, false},
                                           BarLayoutCase{7, 81, 719, false},
                                           BarLayoutCase{25, 162, 638, false},
                                           BarLayoutCase{26, 189, 611, true}),
                         [](const auto& info) { return std::to_string(info.param.learned); });

TEST_F(FightSkillBars, AClickChoosesTheSkillAndClosesTheBarUnlessItIsShortOfSp) {
  Learn(2, true);
  StartFight();
  OpenPlayersBar();
  const int32_t left = Px_MiniSkillForm->Left;
  // In the order of the skill table: button 0 holds the cheap skill, button 1 the costly one
  // (50 SP against 20).
  Click(left + 27 + 12, 380 + 6 + 27 + 12);
  EXPECT_TRUE(Px_MiniSkillForm->Visible) << "a disabled skill is refused";
  EXPECT_NE(FightField->Fighter(0)->SkillId, CostlySkill);
  Click(left + 27 + 12, 380 + 6 + 12);
  EXPECT_FALSE(Px_MiniSkillForm->Visible);
  EXPECT_EQ(FightField->Fighter(0)->SkillId, FirstBarSkill + 1);
}
}  // namespace
