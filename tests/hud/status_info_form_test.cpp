// The status window on the entered map over the scripted server's socket: opened from the status
// bar, it shows the player or one of its generals with their values as the server's statistic
// messages set them, its raise buttons send 8/1 while free points are left and go when none is,
// its arrows step between the characters, and it feeds the pentagon the shown one's army values;
// the level digits of the window and of the status bar, and the bar's blinking buttons.
#include "hud/status_info_form.h"

#include <gtest/gtest.h>

#include <tuple>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "fight/calculator.h"
#include "fight/formula_table.h"
#include "hud/main_status.h"
#include "hud/moral_form.h"
#include "platform/codepage.h"
#include "tests/hud/hud_world_fixture.h"
#include "tests/kit/golden_check.h"
#include "tests/kit/png_image.h"
#include "tools/body_builder.h"
#include "tools/jma_writer.h"
#include "tools/npc_writer.h"
#include "ui/talk_msg_form_plus.h"
#include "world/characters/follow_npc.h"
#include "world/player/player.h"

namespace {
constexpr uint16_t SwWen = 31101, SwRed = 31102;
// A reborn general: its kind byte 2 puts its experience on the growth table of kind 1.
constexpr uint16_t SwReborn = 31103;
constexpr uint32_t SwStatusRgb = 0x283848, SwRaiseRgb = 0xA0A000;
// The portraits of the two body kinds: models 0 and 1 of the first, model 1 of the second.
constexpr uint32_t SwPortraitRgb = 0xE0A040, SwPortraitOneRgb = 0x40C0E0,
                   SwPortraitTwoRgb = 0xC040C0;
// The player's whole figure, model 0 of the first body kind.
constexpr uint32_t SwBodyRgb = 0x60E060;

class StatusWindow : public HudWorldTest {
 protected:
  void PrepareFiles() override {
    std::vector<NpcEntry> npcs;
    for (const uint16_t id : {SwWen, SwRed, SwReborn}) {
      NpcEntry e;
      e.npcId = id;
      e.name = id == SwWen ? "Wen" : id == SwRed ? "Red" : "Reborn";
      e.kind = 4;
      e.cartKind = id == SwReborn ? 2 : 0;
      npcs.push_back(e);
    }
    const std::vector<uint8_t> file = NpcFile(npcs);
    folder_.Write("Data/Npc.Dat", std::string(file.begin(), file.end()));
    std::vector<PackMember> pictures{
        {"form_status.bmp", EncodeSolidBmp(228, 480, SwStatusRgb)},
        {"form_Moral.bmp", EncodeSolidBmp(227, 360, 0x202020)},
        {"arrow_upBig1.bmp", EncodeSolidBmp(17, 36, SwRaiseRgb)},
    };
    for (const char* name :
         {"btn_skill", "btn_Moral", "btn_Job", "Btn_partner", "Arrow_L2", "Arrow_R2"})
      pictures.push_back({std::string(name) + ".bmp", EncodeSolidBmp(44, 75, 0x606060)});
    WritePictures(pictures);
    const auto set = [&](const char* name, const std::vector<JmaAction>& figures) {
      const JmaFiles files = EncodeJma(figures);
      const std::string base = std::string("jma/") + name;
      folder_.Write(base + ".jma", std::string(files.jma.begin(), files.jma.end()));
      folder_.Write(base + ".jxa", std::string(files.jxa.begin(), files.jxa.end()));
    };
    set("006", {SolidJmaFigure(6000, 30, 40, SwPortraitRgb),
                SolidJmaFigure(6001, 30, 40, SwPortraitOneRgb)});
    set("007", {SolidJmaFigure(7001, 30, 40, SwPortraitTwoRgb)});
    set("002", {SolidJmaFigure(2000, 20, 50, SwBodyRgb)});
  }
  // The portrait stands with its feet at (50, 110) in the window; its 30 x 40 frame reaches 8
  // pixels above them.
  uint16_t PortraitPixel() {
    const TPoint at = Px_StatusInfoForm->GetScreenPos();
    return Shown().Pixel(at.X + 50, at.Y + 110 + 12);
  }
  // The whole figure stands with its feet at (107, 170); its 20 x 50 frame reaches 18 pixels
  // above them.
  uint16_t FigurePixel() {
    const TPoint at = Px_StatusInfoForm->GetScreenPos();
    return Shown().Pixel(at.X + 107, at.Y + 170 + 10);
  }
  // Statistic code of the local player (8/1: code, sign, value, extra).
  // Without a test of its own, the change is seen through GetStat.
  void Stat(uint8_t code, int32_t value, int32_t extra = 0, std::function<bool()> done = {}) {
    const uint8_t sign = value < 0 ? 2 : 1;
    const uint32_t magnitude = uint32_t(value < 0 ? -value : value);
    server_->Reply(TBodyBuilder(8, 1).U8(code).U8(sign).U32(magnitude).U32(uint32_t(extra)));
    if (!done) done = [code, value] { return Player->GetStat(code) == value; };
    ASSERT_TRUE(FramesUntil(done));
    Frame();
  }
  // Statistic of the follower in a slot (8/2).
  void FollowerStat(uint16_t slot, uint8_t code, int32_t value, int32_t extra) {
    server_->Reply(TBodyBuilder(8, 2)
                       .U8(4)
                       .U16(slot)
                       .U8(code)
                       .U8(1)
                       .U32(uint32_t(value))
                       .U32(uint32_t(extra)));
    ASSERT_TRUE(
        FramesUntil([&] { return Player->Followers[slot]->Stat50[size_t(extra)] == value; }));
    Frame();
  }
  void Join(uint8_t slot, uint16_t npc, uint8_t order) {
    server_->Reply(TBodyBuilder(15, 1).I32(OwnId).U8(slot).U32(npc).U8(order));
    ASSERT_TRUE(FramesUntil([&] {
      return Player->Followers[slot] && Player->Followers[slot]->Present &&
             Player->Followers[slot]->Order == order;
    }));
  }
  void Open() {
    ClickOn(Px_MainStatus->Buttons[1]);
    ASSERT_TRUE(Px_StatusInfoForm->Visible);
    Frame();
  }
  static std::string Raise(uint16_t target, uint8_t code) {
    return TBodyBuilder(8, 1).U16(target).U8(code).U32(1).U8(0).Bytes();
  }
  TPx_FixedButton& RaiseButton(int32_t n) { return Px_StatusInfoForm->RaiseButtons[size_t(n)]; }
};

// The digit strips of the level and of the status window's first rows, and the status and money
// buttons' blinking overlays, each a colour of its own.
constexpr uint32_t SwLevelDigitRgb = 0xE08020, SwRowDigitRgb = 0x20E0E0, SwMoneyBlinkRgb = 0xF0F000,
                   SwStatusBlinkRgb = 0x00F0F0;

class StatusDigitsAndBlinks : public StatusWindow {
 protected:
  void PrepareFiles() override {
    StatusWindow::PrepareFiles();
    const std::vector<uint8_t> pack = EncodePack({
        {"Number_MB.bmp", EncodeSolidBmp(120, 15, SwLevelDigitRgb)},
        {"Number_MB2.bmp", EncodeSolidBmp(110, 12, SwRowDigitRgb)},
        {"btnAnim_001.bmp", EncodeSolidBmp(26, 260, SwMoneyBlinkRgb)},
        {"btnAnim_002.bmp", EncodeSolidBmp(26, 260, SwStatusBlinkRgb)},
    });
    folder_.Write("pic/images3.Bmg", std::string(pack.begin(), pack.end()));
  }
  // The middle of a button of the status bar.
  uint16_t ButtonMiddle(size_t i) {
    const TPoint at = Px_MainStatus->Buttons[i].GetScreenPos();
    return Shown().Pixel(at.X + 13, at.Y + 13);
  }
};

// Both strips are drawn in their own cells: the bar's level in 12 x 15 digits from (32, 149),
// the window's first row in 10 x 12 digits from (40, 65) of the window; a 4 x 6 digit reaches
// neither probe.
TEST_F(StatusDigitsAndBlinks, TheLevelDigitsStandInTheirStripsOwnCells) {
  Stat(35, 15);
  EXPECT_EQ(Shown().Pixel(32 + 8, 149 + 11), Rgb(SwLevelDigitRgb));
  Open();
  const TPoint at = Px_StatusInfoForm->GetScreenPos();
  EXPECT_EQ(Shown().Pixel(at.X + 40 + 6, at.Y + 65 + 9), Rgb(SwRowDigitRgb));
}

// The fight layout's bars of the fighting general: its experience bar, from (634, 72), measured
// on the general's own growth table is half full half-way through its level, as the status
// window shows it. The growth coefficients give every character a base HP and SP, so that the
// bars are drawn.
constexpr uint32_t SwExpRgb = 0xF040A0;

class GeneralBars : public StatusWindow {
 protected:
  void PrepareFiles() override {
    StatusWindow::PrepareFiles();
    const std::vector<uint8_t> pack =
        EncodePack({{"icon_exp1.bmp", EncodeSolidBmp(100, 10, SwExpRgb)}});
    folder_.Write("pic/images3.Bmg", std::string(pack.begin(), pack.end()));
    std::string formula(TFormula::RecordSize, '\0');
    for (const size_t at : {TFormula::HpBaseAt, TFormula::SpBaseAt}) formula[at] = 100;
    folder_.Write("Data/Formula.Dat", formula);
  }
};

TEST_F(GeneralBars, AGeneralsExperienceBarFollowsItsOwnGrowthKind) {
  Stat(35, 15);  // the bar draws nothing for a player without a level
  Join(1, SwReborn, 1);
  const int32_t id = Player->Followers[1]->Id;
  const int64_t half = TCalculator::TotalExp(10, 1) + TCalculator::LevelExp(11, 1) / 2;
  server_->Reply(TBodyBuilder(8, 2).U8(4).U16(1).U8(35).U8(1).U32(10).U32(0));
  server_->Reply(TBodyBuilder(8, 2).U8(4).U16(1).U8(63).U8(1).U32(uint32_t(half)).U32(0));
  // 19/1: the general that fights beside the player.
  server_->Reply(TBodyBuilder(19, 1).I32(id));
  ASSERT_TRUE(FramesUntil([&] {
    return Player->Followers[1]->Level == 10 &&
           Player->Followers[1]->Experience == uint32_t(half) && Player->SelectedFollower();
  }));
  Player->FightState = 1;
  Px_MainStatus->SetInFight(true);
  ASSERT_TRUE(FramesUntil([] { return Px_MainStatus->SlideStep == 15; }));
  Frame();
  ASSERT_EQ(Px_MainStatus->StatusMode, 1);
  EXPECT_EQ(Shown().Pixel(634 + 25, 72 + 5), Rgb(SwExpRgb));
  EXPECT_NE(Shown().Pixel(634 + 75, 72 + 5), Rgb(SwExpRgb)) << "not a full bar";
  Player->FightState = 0;
}

// A new level blinks the status button while the status window is shut, and opening the window
// stops it; learning the stall skill blinks the money button.
TEST_F(StatusDigitsAndBlinks, ANewLevelBlinksTheStatusButtonAndTheStallSkillTheMoneyButton) {
  Stat(35, 15);
  Open();
  ClickOn(Px_MainStatus->Buttons[1]);
  ASSERT_FALSE(Px_StatusInfoForm->Visible);
  Frame();
  ASSERT_NE(ButtonMiddle(1), Rgb(SwStatusBlinkRgb));
  Stat(35, 16, 0, [this] { return ButtonMiddle(1) == Rgb(SwStatusBlinkRgb); });
  EXPECT_NE(ButtonMiddle(0), Rgb(SwMoneyBlinkRgb));
  Open();
  EXPECT_NE(ButtonMiddle(1), Rgb(SwStatusBlinkRgb)) << "the open window stops the blinking";
  Stat(110, 1, 14003, [this] { return ButtonMiddle(0) == Rgb(SwMoneyBlinkRgb); });
}

TEST_F(StatusWindow, EachRaiseButtonSendsItsStatisticForThePlayerWhilePointsAreLeft) {
  Stat(38, 6);
  Open();
  // The buttons in row order, INT, ATK, DEF, HPX, SPX, AGI, and the statistic each raises.
  const std::vector<uint8_t> codes{27, 28, 29, 31, 32, 30};
  for (int32_t n = 1; n <= 6; ++n) {
    ASSERT_TRUE(RaiseButton(n).Visible) << n;
    ClickOn(RaiseButton(n));
    EXPECT_EQ(SentSinceMark(8), std::vector<std::string>{Raise(0, codes[size_t(n - 1)])}) << n;
  }
  const TRect r = RaiseButton(2).GetScreenRect();
  EXPECT_EQ(Shown().Pixel(r.Left + 3, r.Top + 3), Rgb(SwRaiseRgb));
}

TEST_F(StatusWindow, TheRaiseButtonsGoWithTheLastPointAndComeBackWithTheNext) {
  Stat(38, 1);
  Open();
  EXPECT_TRUE(RaiseButton(1).Visible);
  Stat(38, 0);
  for (int32_t n = 1; n <= 6; ++n) EXPECT_FALSE(RaiseButton(n).Visible) << n;
  const TRect r = RaiseButton(1).GetScreenRect();
  ClickAt(r.Left + 5, r.Top + 5);
  EXPECT_TRUE(SentSinceMark(8).empty()) << "a hidden button sends nothing";
  Stat(38, 2);
  EXPECT_TRUE(RaiseButton(4).Visible);
}

TEST_F(StatusWindow, OnThePrisonMapARaiseIsRefused) {
  Stat(38, 3);
  Open();
  Player->MapNo = 10701;
  ClickOn(RaiseButton(1));
  EXPECT_TRUE(SentSinceMark(8).empty());
  EXPECT_EQ(PanelText(), cp874("สถานที่นี้ไม่สามารถใช้ความสามารถนี้ชั่วคราว"));
}

TEST_F(StatusWindow, TheArrowsStepThroughTheGeneralsByTheirPositions) {
  Join(1, SwWen, 1);
  Join(2, SwRed, 2);
  Open();
  EXPECT_EQ(Px_StatusInfoForm->ShownHuman, Player);
  ClickOn(Px_StatusInfoForm->PreviousButton);
  EXPECT_EQ(Px_StatusInfoForm->Position, 2) << "previous from the player is the last general";
  EXPECT_EQ(Px_StatusInfoForm->ShownHuman, Player->Followers[2].get());
  ClickOn(Px_StatusInfoForm->NextButton);
  EXPECT_EQ(Px_StatusInfoForm->ShownHuman, Player) << "next from the last general is the player";
  ClickOn(Px_StatusInfoForm->NextButton);
  EXPECT_EQ(Px_StatusInfoForm->ShownHuman, Player->Followers[1].get());
  EXPECT_EQ(Px_StatusInfoForm->Figure->Name, "Wen");
  Px_StatusInfoForm->SelectCharacter(3);
  EXPECT_EQ(Px_StatusInfoForm->ShownHuman, Player) << "no general has position 3";
  EXPECT_EQ(Px_StatusInfoForm->Position, 0);
}

TEST_F(StatusWindow, AGeneralsRaiseNamesItsPosition) {
  Join(1, SwRed, 2);
  Join(2, SwWen, 1);
  Open();
  ClickOn(Px_StatusInfoForm->NextButton);
  ASSERT_EQ(Px_StatusInfoForm->ShownHuman, Player->Followers[2].get());
  server_->Reply(TBodyBuilder(8, 2).U8(4).U16(2).U8(38).U8(1).U32(4).U32(0));
  ASSERT_TRUE(FramesUntil([] { return Player->Followers[2]->Stat38 == 4; }));
  Frame();
  ClickOn(RaiseButton(6));
  EXPECT_EQ(SentSinceMark(8), std::vector<std::string>{Raise(1, 30)});
}

TEST_F(StatusWindow, AnAttributeRowShowsBonusAndBoostAndItsTipTheirSum) {
  Stat(27, 25);
  Stat(212, -3, 0, [] { return int32_t(Player->Stat212) == -3; });
  Stat(209, 5, 212, [] { return Player->BonusKind == 212; });
  Open();
  EXPECT_EQ(Px_StatusInfoForm->AttributeText(6), "25-3+5");
  EXPECT_EQ(Px_StatusInfoForm->TipText(6), cp874("ปัญญา") + "27");
  // The raise button stands behind the row's text of six characters.
  Stat(38, 1);
  EXPECT_EQ(RaiseButton(1).Left, 8 * 6 + 85 + 1);
}

TEST_F(StatusWindow, TheNobleSealShowsFullAndPartIconsAndThePlayersTitle) {
  Stat(62, 16);
  Open();
  const TPoint at = Px_StatusInfoForm->GetScreenPos();
  TDirectDrawSurface& s = Shown();
  using namespace hud_colours;
  EXPECT_EQ(s.Pixel(at.X + 64 + 5, at.Y + 413 + 5), Rgb(Hor3));
  EXPECT_EQ(s.Pixel(at.X + 78 + 5, at.Y + 413 + 5), Rgb(Hor3));
  EXPECT_EQ(s.Pixel(at.X + 92 + 5, at.Y + 413 + 5), Rgb(Hor1));
  EXPECT_EQ(s.Pixel(at.X + 106 + 5, at.Y + 413 + 5), Rgb(SwStatusRgb));
  EXPECT_EQ(Px_StatusInfoForm->TipText(14), cp874("ตราขุนนาง") + " " + cp874("ขุนพลเจ๋อชง"));
}

TEST_F(StatusWindow, APlayersArmyValueStaysAndAGeneralsLowOneIsSentAs500) {
  Join(1, SwWen, 1);
  Stat(50, 120, 1, [] { return Player->Stat50[1] == 120; });
  FollowerStat(1, 50, 120, 1);
  FollowerStat(1, 50, 900, 2);
  Open();
  EXPECT_EQ(Px_MoralForm->Values[0], 120);
  ClickOn(Px_StatusInfoForm->NextButton);
  EXPECT_EQ(Px_MoralForm->Values[0], 500);
  EXPECT_EQ(Px_MoralForm->Values[1], 900);
  EXPECT_EQ(Px_MoralForm->Values[2], 500) << "an empty value of a general";
  ClickOn(Px_StatusInfoForm->MoralButton);
  EXPECT_TRUE(Px_MoralForm->Visible);
  ClickOn(Px_StatusInfoForm->SmallCloseButton);
  EXPECT_FALSE(Px_MoralForm->Visible) << "closing the status window closes the pentagon";
}
TEST_F(StatusWindow, ThePortraitFollowsTheShownCharacter) {
  Join(1, SwWen, 1);
  Open();
  EXPECT_EQ(PortraitPixel(), Rgb(SwPortraitRgb)) << "the player's portrait";
  EXPECT_EQ(FigurePixel(), Rgb(SwBodyRgb)) << "the player's figure stands over the window";
  // A general shows the figure of the NPC set and no portrait.
  ClickOn(Px_StatusInfoForm->NextButton);
  ASSERT_EQ(Px_StatusInfoForm->ShownHuman, Player->Followers[1].get());
  EXPECT_EQ(PortraitPixel(), Rgb(SwStatusRgb));
  ClickOn(Px_StatusInfoForm->NextButton);
  ASSERT_EQ(Px_StatusInfoForm->ShownHuman, Player);
  EXPECT_EQ(PortraitPixel(), Rgb(SwPortraitRgb));
  // Closed and opened again it still shows the player's.
  ClickOn(Px_StatusInfoForm->SmallCloseButton);
  ASSERT_FALSE(Px_StatusInfoForm->Visible);
  Open();
  EXPECT_EQ(PortraitPixel(), Rgb(SwPortraitRgb));
}

TEST_F(StatusWindow, TheWindowWithThePlayersPortrait) {
  Stat(38, 2);
  Open();
  // The pointer off the window, so that no tip covers it.
  Input().Move(700, 500);
  ASSERT_TRUE(FramesUntil([&] { return PortraitPixel() == Rgb(SwPortraitRgb); }));
  const TPoint at = Px_StatusInfoForm->GetScreenPos();
  std::vector<uint16_t> pixels;
  for (int32_t y = at.Y; y < at.Y + 480; ++y)
    for (int32_t x = at.X; x < at.X + 228; ++x) pixels.push_back(Shown().Pixel(x, y));
  const std::string golden =
      std::string(CLIENT_SOURCE_DIR) + "/tests/hud/golden/status_window_portrait.png";
  if (UpdateOrCompareGolden(ImageFromPixels16(pixels.data(), 228 * 2, 228, 480, false), golden))
    GTEST_SKIP() << "wrote " << golden;
}

// The body kind and model number the player enters with, and its portrait's colour.
class StatusPortrait
    : public StatusWindow,
      public ::testing::WithParamInterface<std::tuple<uint8_t, uint8_t, uint32_t>> {
 protected:
  std::pair<uint8_t, uint8_t> EntryBody() const override {
    return {std::get<0>(GetParam()), std::get<1>(GetParam())};
  }
};

TEST_P(StatusPortrait, ComesFromTheSetOfTheBodyKindByTheModelNumber) {
  Open();
  EXPECT_EQ(PortraitPixel(), Rgb(std::get<2>(GetParam())));
}

INSTANTIATE_TEST_SUITE_P(Bodies, StatusPortrait,
                         ::testing::Values(std::tuple{uint8_t(1), uint8_t(0), SwPortraitRgb},
                                           std::tuple{uint8_t(1), uint8_t(1), SwPortraitOneRgb},
                                           std::tuple{uint8_t(2), uint8_t(1), SwPortraitTwoRgb},
                                           std::tuple{uint8_t(0), uint8_t(0), SwStatusRgb}));
}  // namespace
