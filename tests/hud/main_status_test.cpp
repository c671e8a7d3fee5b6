// The main status bar on the entered map: the rank badges and the bars drawn
// from the server's full status, the slide into the fight layout frame by
// frame, the strengthenings' order, and its buttons' refusals clicked as a
// player clicks them.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "core/frame_globals.h"
#include "core/mouse_records.h"
#include "hud/main_status.h"
#include "hud/status_info_form.h"
#include "media/picture_store.h"
#include "platform/codepage.h"
#include "tests/hud/hud_world_fixture.h"
#include "tests/kit/message_text.h"
#include "tools/body_builder.h"
#include "ui/talk_msg_form_plus.h"
#include "world/player/player.h"

namespace {

// The full status 5/3 with the fields the bar reads; the rest stays 0.
std::string FullStatus(uint16_t hp, uint16_t sp, uint8_t level, uint32_t experience, uint16_t maxHp,
                       uint16_t maxSp) {
  // Every byte starts as zero, so a field that put does not write reaches the bar as 0.
  std::string body(113, '\0');
  body[0] = 5;
  body[1] = 3;
  auto put = [&body](size_t at, uint32_t v, int width) {
    // The low byte goes first: put(32, 600, 2) writes 0x58 at 32 and 0x02 at 33. A value wider
    // than its width loses its upper bytes.
    for (int i = 0; i < width; ++i) body[at + size_t(i)] = char(v >> (8 * i));
  };
  put(3, hp, 2);
  put(5, sp, 2);
  put(19, level, 1);
  put(28, experience, 4);
  put(32, maxHp, 2);
  put(34, maxSp, 2);
  return body;
}

class MainStatusBar : public HudWorldTest {};

// The noble rank level is the grade of the experience the full status sends.
struct RankCase {
  const char* name;
  uint32_t experience;
  // Compared with Player->Stat62 once the status has arrived.
  uint8_t rank;
  std::vector<uint32_t> badges;  // the colour of each place after the label, then none
};
// GoogleTest finds this overload by the argument's type and prints the name in a failure instead
// of the raw bytes of the struct.
void PrintTo(const RankCase& c, std::ostream* os) {
  *os << c.name;
}
class RankBadges : public MainStatusBar, public ::testing::WithParamInterface<RankCase> {};

TEST_P(RankBadges, ShowAFullBadgePerSevenLevelsAndOneForTheRest) {
  using namespace hud_colours;
  const RankCase& c = GetParam();
  // The status carries level 15, so the player's level turning 15 is the sign that this message
  // has been handled.
  Deliver(FullStatus(500, 200, 15, c.experience, 600, 300), [] { return Player->Level == 15; });
  ASSERT_EQ(Player->Stat62, c.rank);
  ASSERT_TRUE(Px_MainStatus->Visible);
  Frame();
  EXPECT_EQ(Shown().Pixel(5, 140), Rgb(HorLabel));
  // The loop runs one place past the last badge. Rank 9 is 7 + 2, so it looks at Hor3, at Hor1 and
  // then at an empty place; rank 0 looks at the empty place alone.
  for (size_t k = 0; k <= c.badges.size(); ++k) {
    // Badges stand 14 pixels apart from x = 32, and the pixel is taken 6 inside: place 2 is read
    // at 66.
    const uint16_t at = Shown().Pixel(32 + 14 * int32_t(k) + 6, 141);
    if (k < c.badges.size())
      EXPECT_EQ(at, Rgb(c.badges[k])) << "badge " << k;
    else
      EXPECT_NE(at, Rgb(Hor1)) << "nothing after the last badge";
  }
}

// Each experience above 0 is the fifth power of the rank plus one: 100000 is 10^5 for rank 9,
// 1419857 is 17^5 for 16 and 4084101 is 21^5 for 20. Rank 20 leaves a rest of 6, which still shows
// Hor3, while a rest of 2 shows Hor1.
INSTANTIATE_TEST_SUITE_P(
    Levels, RankBadges,
    ::testing::Values(
        RankCase{"Level0", 0, 0, {}},
        RankCase{"Level9", 100000, 9, {hud_colours::Hor3, hud_colours::Hor1}},
        RankCase{"Level16", 1419857, 16, {hud_colours::Hor3, hud_colours::Hor3, hud_colours::Hor1}},
        RankCase{
            "Level20", 4084101, 20, {hud_colours::Hor3, hud_colours::Hor3, hud_colours::Hor3}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MainStatusBar, TheBarsWaitForTheFullStatusAndThenShowIt) {
  // This frame is drawn before any status is delivered, so the label's place must still be without
  // its colour.
  Frame();
  EXPECT_NE(Shown().Pixel(5, 140), Rgb(hud_colours::HorLabel)) << "level 0: nothing drawn";
  Deliver(FullStatus(500, 200, 15, 1000, 600, 300), [] { return Player->Level == 15; });
  EXPECT_EQ(Shown().Pixel(5, 140), Rgb(hud_colours::HorLabel));
  EXPECT_EQ(Shown().Pixel(20, 20), Rgb(hud_colours::Bar)) << "the bar's own picture";
}

TEST_F(MainStatusBar, TheExperienceTextCutsItsDecimals) {
  struct Case {
    int64_t gained, need;
    const char* text;
  };
  // The share is held between 0% and 100%, and a need of 0 gives 0%. Decimals appear only when the
  // share is not whole, then always two, and they are cut: 2 of 3 is 66.66%, not 66.67%, and 451
  // of 1000 is 45.10%.
  for (const Case& c :
       {Case{100, 100, "100%"}, Case{250, 100, "100%"}, Case{5, 0, "0%"}, Case{-3, 100, "0%"},
        Case{45, 100, "45%"}, Case{4567, 10000, "45.67%"}, Case{45678, 100000, "45.67%"},
        Case{451, 1000, "45.10%"}, Case{1, 3, "33.33%"}, Case{2, 3, "66.66%"}})
    EXPECT_EQ(TPx_MainStatus::ExperienceText(c.gained, c.need), c.text)
        << c.gained << " of " << c.need;
}

TEST_F(MainStatusBar, TheFightSlidesTheBarOutAndBackInItsFightLayout) {
  Deliver(FullStatus(500, 200, 15, 1000, 600, 300), [] { return Player->Level == 15; });
  ASSERT_EQ(Px_MainStatus->Width, 273) << "the plain layout's picture width";
  // The fight state is set before the slide starts, because a fight layout asked for without a
  // fight stays the plain one and the mode would not change at step 8.
  Player->FightState = 1;
  Px_MainStatus->SetInFight(true);
  std::vector<int32_t> lefts;
  std::vector<uint8_t> modes;
  // Fourteen moving steps and two more frames, which show that the bar then stays where it is.
  for (int i = 0; i < 16; ++i) {
    Frame();
    lefts.push_back(Px_MainStatus->Left);
    modes.push_back(Px_MainStatus->StatusMode);
  }
  // Steps 1..7 on the plain width, the layout changes once at step 8, and the fight width after.
  std::vector<int32_t> expected;
  // The offset is how far the bar stands out past the left edge, so Left is its negative. Both
  // halves use the width of the layout shown at that step.
  for (int32_t s = 1; s <= 14; ++s)
    expected.push_back(-TPx_MainStatus::SlideOffset(s, s < 8 ? 273 : 403));
  expected.push_back(expected.back());
  expected.push_back(expected.back());
  EXPECT_EQ(lefts, expected);
  // Index 6 is the frame of step 7 and index 7 that of step 8, where the bar is farthest out.
  EXPECT_EQ(modes[6], 0);
  EXPECT_EQ(modes[7], 1);
  EXPECT_EQ(Px_MainStatus->Width, 403);
  // 15 is the rest position in a fight, one past the last moving step; 0 is the one outside a
  // fight.
  EXPECT_EQ(Px_MainStatus->SlideStep, 15);
  // The widths the layout gives at rest: the offsets of the plain bar of 244.
  std::vector<int32_t> plain;
  // The offsets are the same from both ends: step s and step 15 - s agree, as 59 does at steps 2
  // and 13.
  for (int32_t s = 1; s <= 14; ++s) plain.push_back(TPx_MainStatus::SlideOffset(s, 244));
  EXPECT_EQ(plain,
            (std::vector<int32_t>{0, 59, 115, 163, 199, 227, 242, 242, 227, 199, 163, 115, 59, 0}));

  // Out of the fight the slide runs backwards and comes back to the plain layout.
  Player->FightState = 0;
  Px_MainStatus->SetInFight(false);
  // Fifteen frames take the step from 15 down to 0.
  for (int i = 0; i < 15; ++i) Frame();
  EXPECT_EQ(Px_MainStatus->StatusMode, 0);
  EXPECT_EQ(Px_MainStatus->Left, 0);
  EXPECT_EQ(Px_MainStatus->SlideStep, 0);
}

TEST_F(MainStatusBar, AFightLayoutAskedOutsideAFightIsThePlainOne) {
  Px_MainStatus->SetStatusMode(1);
  EXPECT_EQ(Px_MainStatus->StatusMode, 0);
}

TEST_F(MainStatusBar, StrengtheningsAreReplacedInPlaceAndCloseUpWhenOneEnds) {
  TPx_MainStatus& bar = *Px_MainStatus;
  // For kinds 66 to 68 the value is read against 1000: 1010 shows +10 and 900 shows -100. Kind 69
  // shows its value as a percentage, so 15 is +15%.
  bar.SetBuff(0, 66, true, 1010);
  bar.SetBuff(0, 67, true, 990);
  bar.SetBuff(0, 69, true, 15);
  // Kind 67 is already in the list, so it keeps its second place and takes the new value.
  bar.SetBuff(0, 67, true, 1020);
  auto kinds = [&bar] {
    std::vector<int> k;
    // The entries are counted from 1, and a kind of 0 marks a free one.
    for (size_t i = 1; i <= 6; ++i) k.push_back(bar.Buffs[0][i].Kind);
    return k;
  };
  EXPECT_EQ(kinds(), (std::vector<int>{66, 67, 69, 0, 0, 0}));
  EXPECT_EQ(bar.Buffs[0][2].Text, cp874("พลังโจมตี") + "+20") << "the second one replaced";
  EXPECT_EQ(bar.Buffs[0][1].Text, cp874("พลังป้องกัน") + "+10");
  // Switching 66 off frees the first place, and 67 and 69 each move up by one with their values
  // and texts.
  bar.SetBuff(0, 66, false, 0);
  EXPECT_EQ(kinds(), (std::vector<int>{67, 69, 0, 0, 0, 0}));
  EXPECT_EQ(bar.Buffs[0][1].Value, 1020);
  EXPECT_EQ(bar.Buffs[0][2].Text, cp874("พลังทำร้าย") + "+15%");
  bar.SetBuff(3, 68, true, 900);
  EXPECT_EQ(bar.Buffs[1][1].Kind, 0) << "no fight field: no general's entry";
  EXPECT_EQ(TPx_MainStatus::BuffText(68, 900), cp874("ปัญญา") + "-100");
}

// The buttons' checks in their order, clicked on the bar.
struct ClickCase {
  const char* name;
  int32_t x, y;         // the button on the screen
  uint16_t map;         // the player's map
  int32_t id;           // the player's id
  uint8_t teamState;    // 2: a member of a group
  const char* refusal;  // the panel's text, null for none
  uint8_t mouseMode;    // the picking mode armed, 0 none
  bool statusShown;     // the status window toggled open
};
void PrintTo(const ClickCase& c, std::ostream* os) {
  *os << c.name;
}
class ButtonClicks : public MainStatusBar, public ::testing::WithParamInterface<ClickCase> {};

TEST_P(ButtonClicks, RefuseInTheirOrderOrArmTheirMode) {
  const ClickCase& c = GetParam();
  // Set before the click, so that the check below can tell whether the click cleared it. Only the
  // case that opens the status window does.
  Px_MainStatus->ButtonBlink[1] = true;
  Player->MapNo = c.map;
  Player->Id = c.id;
  Player->TeamState = c.teamState;
  // Hidden first, so that a visible panel can only come from this click.
  Px_MsgPanel->Visible = false;
  ClickAt(c.x, c.y);
  EXPECT_EQ(Px_MsgPanel->Visible, c.refusal != nullptr);
  if (c.refusal) EXPECT_EQ(PanelText(), cp874(c.refusal));
  EXPECT_EQ(MouseMode, c.mouseMode);
  if (c.mouseMode) EXPECT_EQ(MouseInfo->WorldCursor, c.mouseMode == 2 ? 2 : c.mouseMode);
  EXPECT_EQ(Px_StatusInfoForm->Visible, c.statusShown);
  EXPECT_EQ(Px_MainStatus->ButtonBlink[1], !c.statusShown) << "an accepted click stops the blink";
  // The picking mode is a global and would stay armed for the next test.
  MouseMode = 0;
}

// The five buttons of the row have their click points 29 pixels apart at one height; the status
// button lies apart from them.
constexpr int32_t StatusX = 48, StatusY = 64, PkX = 110, JoinX = 139, WatchX = 168, GroupX = 197,
                  FriendsX = 226, RowY = 14;
// The rows also fix the order of the checks: GroupNotHere has the id of StaffRefused on map 10701
// and expects the text about the place, so there the map's refusal comes before any by id.
// StaffMayWatch shows that the same id is not refused at every button.
INSTANTIATE_TEST_SUITE_P(
    Table, ButtonClicks,
    ::testing::Values(
        ClickCase{"StatusOpens", StatusX, StatusY, 1, 5001, 0, nullptr, 0, true},
        ClickCase{"QuietOnTheClosedMaps", StatusX, StatusY, 49913, 5001, 0, nullptr, 0, false},
        ClickCase{"StaffRefused", StatusX, StatusY, 1, 120, 0, "ห้ามใช้ความสามารถนี้", 0, false},
        ClickCase{"StaffMayWatch", WatchX, RowY, 1, 120, 0, nullptr, 3, false},
        ClickCase{"GroupNotHere", GroupX, RowY, 10701, 120, 0, "สถานที่นี้ไม่สามารถใช้ความสามารถนี้ชั่วคราว",
                  0, false},
        ClickCase{"FriendsNotHere", FriendsX, RowY, 10701, 5001, 0,
                  "สถานที่นี้ไม่สามารถใช้ความสามารถนี้ชั่วคราว", 0, false},
        ClickCase{"Pk", PkX, RowY, 1, 5001, 0, nullptr, 1, false},
        ClickCase{"PkOfAMember", PkX, RowY, 1, 5001, 2,
                  "สมาชิกกลุ่มไม่สามารถ pk,มีเพียงหัวหน้ากลุ่มสามารถ PK", 0, false},
        ClickCase{"JoinOfAMember", JoinX, RowY, 1, 5001, 2, "สมาชิกกลุ่มไม่สามารถเข้าร่วมต่อสู้", 0, false},
        ClickCase{"Join", JoinX, RowY, 1, 5001, 0, nullptr, 4, false},
        ClickCase{"WatchOfAMember", WatchX, RowY, 1, 5001, 2, "สมาชิกกลุ่มไม่สามารถชมการต่อสู้", 0, false},
        ClickCase{"Group", GroupX, RowY, 1, 5001, 0, nullptr, 2, false},
        ClickCase{"GroupOfAMember", GroupX, RowY, 1, 5001, 2,
                  "โปรดออกจากกลุ่มก่อน,จึงจะสามารถเข้าร่วมกลุ่มอื่น", 0, false},
        ClickCase{"Friends", FriendsX, RowY, 1, 5001, 0, nullptr, 5, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MainStatusBar, TheInviteHintArmsTheInviteModeForAMember) {
  // A group member's click on this button is otherwise refused, as GroupOfAMember shows. After
  // this call the same click arms mode 16, with the cursor of mode 2.
  Px_MainStatus->SetTeamHint(false);
  Player->TeamState = 2;
  ClickAt(GroupX, RowY);
  EXPECT_EQ(MouseMode, 16);
  EXPECT_EQ(MouseInfo->WorldCursor, 2);
  MouseMode = 0;
}

}  // namespace
