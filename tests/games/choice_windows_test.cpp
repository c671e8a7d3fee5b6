// The special skill, items-for-points and animation test windows over the scripted server's
// socket: opened by the server's 36/12 and 23/75, browsed and chosen with clicks on the display,
// their refusals and confirmations, and what reaches the server; the animation test plays the
// second test effect only in a running fight.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fight/attack.h"
#include "fight/fight_field.h"
#include "games/nz_skill_form.h"
#include "games/point_card_form.h"
#include "games/special_skill.h"
#include "items/thing_manage.h"
#include "platform/codepage.h"
#include "tests/games/services_fixture.h"
#include "tools/body_builder.h"
#include "tools/fight_message_writer.h"

namespace choice_windows_test {
namespace {
using namespace services_fixture;
// Drives three windows with server messages and clicks, then compares their lists, selections,
// questions and requests. Two of them show state that must exist before they open: recruited
// followers for the skill window and the global PointGoods table for the points window. So Recruit
// or FillGoods runs before OpenSkill or OpenPoints. A choice leads to a question, and the tests
// expect a request only after a confirming answer. The animation test window is shown by the test
// itself and needs a fight with a commanded fighter.
constexpr int32_t ChoiceOwnId = 7501;

class ChoiceWindows : public ServicesTest {
 protected:
  ChoiceWindows() : ServicesTest(ChoiceOwnId) {}
  void TearDown() override {
    // PointGoods is global, so goods filled in by one test would otherwise still be there for the
    // next.
    PointGoods = {};
    ServicesTest::TearDown();
  }
  TSpecialSkill& Skill() { return *SpecialSkill; }
  TPointCardForm& Points() { return *PointCardForm; }
  // The special skill window opened by the server with its candidates.
  void OpenSkill(const std::string& body) {
    // The wait ends as soon as the window is visible, so it proves the opening only if the window
    // was hidden before.
    server_->Reply(body);
    ASSERT_TRUE(FramesUntil([this] { return Skill().Visible; }));
  }
  // The general the window shows, by its number 1..4; 0 none.
  int32_t ShownGeneral() {
    // Followers are told apart by object and not by name. Nothing shown gives 0, as does an object
    // that is at none of the four places.
    for (int32_t n = 1; n <= 4; ++n)
      if (Skill().Shown() && Skill().Shown() == Player->Followers[size_t(n)].get()) return n;
    return 0;
  }
  // The window shows general n whole: its skills in the four slots.
  void ExpectShows(int32_t n) {
    EXPECT_EQ(ShownGeneral(), n);
    // Skills count from 1 and slots from 0, so skill 1 is expected in SkillSlots[0].
    for (int32_t k = 1; k <= 4; ++k)
      EXPECT_EQ(Skill().SkillSlots[size_t(k - 1)].ItemId, GeneralSkill(n, k)) << "slot " << k;
    EXPECT_EQ(Skill().Preview->Element, n) << "the preview copies the general";
  }
  // Goods entries 1..count, entry e costing 10 e points.
  static void FillGoods(int32_t count) {
    // Entry 0 is left alone. Entry 3, for example, becomes item FirstGoods + 2 at 30 points.
    for (int32_t e = 1; e <= count; ++e) {
      PointGoods[size_t(e)].ItemId = uint16_t(FirstGoods + e - 1);
      PointGoods[size_t(e)].Price = uint16_t(10 * e);
    }
  }
  void OpenPoints(int32_t balance) {
    // The balance is followed by three single bytes; the paging test reads the first two, 1 and 3,
    // back as set Marks.
    server_->Reply(TBodyBuilder(23, 75).U32(uint32_t(balance)).U8(1).U8(3).U8(200));
    ASSERT_TRUE(FramesUntil([this] { return Points().Visible; }));
  }
  // Rows are 35 pixels high and are clicked near the middle: row 2 at y 87.
  void DoubleClickRow(int32_t row) { DoubleClickOn(Points().GoodsList, 200, 35 * row + 17); }
};

TEST_F(ChoiceWindows, TheSpecialSkillArrowsWrapAndRenewTheWholeFollower) {
  for (int32_t n = 1; n <= 3; ++n) Recruit(n);
  if (HasFatalFailure()) return;
  // The count comes first, then four follower places, with 0 for the unused one.
  OpenSkill(TBodyBuilder(36, 12).U8(3).U8(1).U8(2).U8(3).U8(0));
  EXPECT_EQ(Skill().CandidateList.Lines,
            (std::vector<std::string>{"General1", "General2", "General3"}));
  ExpectShows(1);
  // Going back from the first candidate must land on the third, the last one named, and not on the
  // empty fourth place.
  ClickOn(Skill().PreviousButton);
  ExpectShows(3);
  ClickOn(Skill().NextButton);
  ExpectShows(1);
  ClickOn(Skill().NextButton);
  ExpectShows(2);
  ClickOn(Skill().CandidateList, 20, 20 * 2 + 10);
  ExpectShows(3);
}

TEST_F(ChoiceWindows, AFollowerLeavingWhileShownIsShownNoMore) {
  for (int32_t n = 1; n <= 2; ++n) Recruit(n);
  if (HasFatalFailure()) return;
  OpenSkill(TBodyBuilder(36, 12).U8(2).U8(1).U8(2).U8(0).U8(0));
  ExpectShows(1);
  server_->Reply(TBodyBuilder(15, 2).I32(ChoiceOwnId).U8(1));
  // An empty place and a follower whose Id is 0 both count as gone.
  ASSERT_TRUE(Settled([] { return !Player->Followers[1] || Player->Followers[1]->Id == 0; }));
  // The frames after it draw the window without the follower that left.
  for (int32_t i = 0; i < 3; ++i) Frame();
  EXPECT_TRUE(Skill().Visible);
  EXPECT_EQ(Skill().Shown(), nullptr);
  // The arrow still works from the place that became empty and goes on to the remaining follower.
  ClickOn(Skill().NextButton);
  ExpectShows(2);
}

TEST_F(ChoiceWindows, TheChosenFollowerIsSentOnlyOnceConfirmed) {
  for (int32_t n = 1; n <= 3; ++n) Recruit(n);
  if (HasFatalFailure()) return;
  OpenSkill(TBodyBuilder(36, 12).U8(3).U8(1).U8(2).U8(3).U8(0));
  DoubleClickOn(Skill().CandidateList, 20, 20 + 10);
  EXPECT_EQ(Question(), cp874("ยืนยันว่าต้องการเรียนทักษะพิเศษ?"));
  Answer(false);
  EXPECT_TRUE(FramesUntil([this] { return !Skill().Visible; })) << "Cancel hides the window";
  EXPECT_TRUE(Requests(44, 2).empty());

  OpenSkill(TBodyBuilder(36, 12).U8(3).U8(1).U8(2).U8(3).U8(0));
  DoubleClickOn(Skill().CandidateList, 20, 20 * 2 + 10);
  Answer(true);
  EXPECT_FALSE(Skill().Visible);
  EXPECT_EQ(Requests(44, 2), (std::vector<std::string>{TBodyBuilder(44, 2).U8(3)}));
}

TEST_F(ChoiceWindows, NoCandidatesOpenNothingAndALyingCountStaysWithinTheFourPlaces) {
  // The count of 0 decides, even though a follower place comes after it.
  server_->Reply(TBodyBuilder(36, 12).U8(0).U8(1));
  server_->Reply(TBodyBuilder(11, 9));
  // A message that opens nothing leaves no sign to wait for, so the test waits until the server
  // owes nothing and then draws one more frame.
  ASSERT_TRUE(FramesUntil([this] { return !server_->Owes(); }));
  Frame();
  EXPECT_FALSE(Skill().Visible);
  Recruit(1);
  if (HasFatalFailure()) return;
  // Nine announced, one named, the rest of the body cut short.
  OpenSkill(TBodyBuilder(36, 12).U8(9).U8(1));
  ExpectShows(1);
  // Six clicks are more than the four places, so the arrow goes past the end at least once. With a
  // single real candidate it must come back to General1 each time.
  for (int32_t i = 0; i < 6; ++i) {
    ClickOn(Skill().NextButton);
    EXPECT_LE(Skill().Current, 4);
    EXPECT_GE(Skill().Current, 1);
  }
  ExpectShows(1);
}

TEST_F(ChoiceWindows, FiveGoodsMakeTwoPagesAndTheArrowsStopAtTheEnds) {
  FillGoods(5);
  OpenPoints(100);
  EXPECT_EQ(Player->ShopPoints, 100);
  EXPECT_EQ(Points().Marks[1], 1);
  EXPECT_EQ(Points().Marks[3], 1);
  // Four goods fit on a page, so the fifth makes a second page with one line.
  EXPECT_EQ(Points().PageCount, 2);
  EXPECT_EQ(Points().GoodsList.Lines,
            (std::vector<std::string>{"goods1", "goods2", "goods3", "goods4"}));
  ClickOn(Points().NextButton);
  EXPECT_EQ(Points().Page, 2);
  EXPECT_EQ(Points().GoodsList.Lines, (std::vector<std::string>{"goods5"}));
  ClickOn(Points().NextButton);
  EXPECT_EQ(Points().Page, 2) << "the arrow stops at the last page";
  ClickOn(Points().PreviousButton);
  // The first click goes from page 2 to page 1; this one must change nothing.
  ClickOn(Points().PreviousButton);
  EXPECT_EQ(Points().Page, 1);
}

struct TPointCase {
  const char* name;
  int32_t balance;
  int32_t row;  // row of page 1; entry row + 1 costs 10 (row + 1)
  bool bagFull;
  const char* refusal;  // null: the question
};

// Row 2 is entry 3 at 30 points, so a balance of 30 is enough and 29 is not. The last case has no
// points for a price of 40 and a full bag as well, and must name the bag.
TEST_F(ChoiceWindows, ThePurchaseIsRefusedForAFullBagFirstThenForThePoints) {
  FillGoods(4);
  const std::vector<TPointCase> cases{
      {"the price equals the balance", 30, 2, false, nullptr},
      {"one point more", 29, 2, false, "คะแนนไม่พอ"},
      {"a full bag before the points", 0, 3, true, "บนตัวไม่มีที่ว่างสามารถวางสิ่งของที่ซื้อมา"},
  };
  for (const TPointCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The bag is filled with 25 different items and is not emptied again, so this case has to stay
    // last.
    if (c.bagFull)
      for (int32_t s = 0; s < 25; ++s) server_->Reply(BagAdd(uint16_t(FirstGoods + s), 1));
    OpenPoints(c.balance);
    // FirstFreeBagSlot gives 0 when no slot is free, which shows that the added items have
    // arrived.
    if (c.bagFull) ASSERT_TRUE(Settled([] { return ThingManage->FirstFreeBagSlot() == 0; }));
    ClearPanel();
    DoubleClickRow(c.row);
    if (c.refusal) {
      EXPECT_EQ(Panel(), cp874(c.refusal));
      EXPECT_FALSE(Px_AskPanel->Visible);
    } else {
      EXPECT_EQ(Question(), cp874("ซื้อหรือไม่") + "goods3" + cp874("1ชิ้น"));
      Answer(true);
      EXPECT_FALSE(Points().Visible);
    }
  }
  // Of the three cases only the confirmed one sends a request: entry 3, its item and its price of
  // 30.
  EXPECT_EQ(Requests(23, 50),
            (std::vector<std::string>{TBodyBuilder(23, 50).U8(3).U16(FirstGoods + 2).U32(30)}));
}

TEST_F(ChoiceWindows, TheAnimationTestPlaysTheSecondTestEffectOnlyInAFight) {
  TNz_Skillform& w = *Nz_Skillform;
  EXPECT_FALSE(w.Visible) << "nothing opens it";
  // A developer's way in: nothing of the game opens it.
  w.Show();
  // Without a fight the button must neither create a field nor close the window.
  ClickOn(w.OkButton);
  EXPECT_EQ(FightField, nullptr);
  EXPECT_TRUE(w.Visible);
  // Digits only in its fields.
  ClickOn(w.ParameterFields[2]);
  // The letter is dropped and the digits around it are kept.
  Input().Text("12a3");
  Frame();
  EXPECT_EQ(w.ParameterFields[2].Text, "123");

  server_->Reply(FightStartMessage(3, 0,
                                   {CellCombatant(1, 2, ChoiceOwnId, 2, 2, 90),
                                    CellCombatant(1, 6, FirstGeneral + 1, 1, 2, 90)}));
  // The turn message is sent only once the field exists and no dispatch hold is left.
  ASSERT_TRUE(FramesUntil([] { return FightField != nullptr && FCtrl->DispatchHold == 0; }));
  server_->Reply(TBodyBuilder(52, 1));
  ASSERT_TRUE(FramesUntil([] { return FightField->CommandedFighter >= 0; }));
  // The index is negative until a fighter is commanded, and as a size_t it would become a huge
  // number; hence the wait before this line.
  const auto place = size_t(FightField->CommandedFighter);
  w.Show();
  ClickOn(w.OkButton);
  // Has to be an ASSERT, because the next line dereferences the attack.
  ASSERT_NE(FightField->Attacks[place], nullptr);
  EXPECT_TRUE(FightField->Attacks[place]->Running(257));
}
}  // namespace
}  // namespace choice_windows_test
