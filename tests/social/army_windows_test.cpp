// The army's information windows and the member list on the client entered over the scripted
// server's socket: the livelihood window opened by the status window's job button, the recruit
// list filled by an event's result, the rights window and the member list from their callers,
// all driven by clicks injected into the headless display and read back from its pixels; the
// requests they send are checked as bytes at the server.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "fight/calculator.h"
#include "hud/status_info_form.h"
#include "platform/codepage.h"
#include "platform/text_output.h"
#include "social/army_command.h"
#include "social/army_duty.h"
#include "social/army_list.h"
#include "social/army_recruit.h"
#include "social/army_weapon_info.h"
#include "social/army_weapons.h"
#include "social/organ_manage.h"
#include "tests/hud/hud_world_fixture.h"
#include "tests/kit/scoped_working_folder.h"
#include "tools/army_message_writer.h"
#include "tools/body_builder.h"
#include "tools/event_pack_writer.h"
#include "tools/npc_writer.h"
#include "tools/talk_writer.h"
#include "world/characters/w_hum_manage.h"
#include "world/player/player.h"

namespace army_windows_test {
namespace {
// Runs the army windows over small game files written for the test, in which each kind of picture
// has a flat colour, so that one pixel tells whether a picture was drawn. A test usually sends an
// army or an event from the server, waits until the client's state shows it, clicks, and compares
// the request bytes. ArmyOf and Known set up two separate things: the army's records, and the
// cache of world players that decides who counts as online. SentOf moves its mark forward, so a
// test also calls it to discard earlier requests before the click it wants to check.
constexpr uint32_t Fill = 0xE0C000, Rail = 0x102030, Picture = 0x00C0C0, Panel = 0x203020,
                   Online = 0x00FF00, Offline = 0x800000, Busy = 0xFF8000, Away = 0x0080FF;
// Joins the event to its text: the first entry of the event's surface carries this number, and
// Talk.Dat gives it the words that the window shows as its caption.
constexpr uint16_t RecruitCaption = 7;
constexpr int32_t WalkerId = 5102, StanderId = 5103;

class ArmyWindows : public HudWorldTest {
 protected:
  // The files refer to one another: the event in Eve.Emg names texts by number in Talk.Dat and
  // units by id in Npc.Dat. Changing an id here means changing it in the others too.
  void PrepareFiles() override {
    std::vector<PackMember> pictures = {
        {"icon_exp1.bmp", EncodeSolidBmp(80, 8, Fill)},
        {"icon_rail1.bmp", EncodeSolidBmp(86, 14, Rail)},
        {"panel8.bmp", EncodeSolidBmp(50, 50, Panel)},
        {"panel13.bmp", EncodeSolidBmp(50, 50, Panel)},
        {"form_Mailplus.bmp", EncodeSolidBmp(290, 500, hud_colours::Form)},
        {"online.bmp", EncodeSolidBmp(20, 16, Online)},
        {"offline.bmp", EncodeSolidBmp(20, 16, Offline)},
        {"OnBusy.bmp", EncodeSolidBmp(20, 16, Busy)},
        {"Away.bmp", EncodeSolidBmp(20, 16, Away)},
        {ArmyWeaponPictureName(36001) + ".bmp", EncodeSolidBmp(40, 60, Picture)},
        {ArmyWeaponPictureName(36005) + ".bmp", EncodeSolidBmp(60, 40, Picture)},
    };
    for (const std::string name :
         {"btn_Job", "btn_OK", "btn_cancel", "Btn_cmd1", "Btn_cmd1_", "btn_ArmyType1",
          "btn_ArmyType2", "Btn_ArmyList1", "Btn_ArmyList2", "Btn_ArmyList2_", "Btn_ArmyList3",
          "Btn_ArmyList4", "Btn_State0", "Btn_State1", "Btn_State2", "Btn_State3", "Arrow_L2",
          "Arrow_R2"})
      pictures.push_back({name + ".bmp", EncodeSolidBmp(70, 25, hud_colours::Button)});
    WritePictures(pictures);
    NpcEntry foot;
    foot.npcId = 36001;
    foot.name = "Foot";
    NpcEntry guard;
    guard.npcId = 36005;
    guard.name = "Guard";
    // An NPC that is no army unit: the recruit list still shows its name, but with kind 0.
    NpcEntry stranger;
    stranger.npcId = 1234;
    stranger.name = "Cook";
    const std::vector<uint8_t> npcs = NpcFile({foot, guard, stranger});
    folder_.Write("Data/Npc.Dat", std::string(npcs.begin(), npcs.end()));
    const std::vector<uint8_t> talk = TalkFile({{RecruitCaption, "Recruit"}});
    folder_.Write("Data/Talk.Dat", std::string(talk.begin(), talk.end()));
    EveSurface s;
    s.number = 1;
    s.WindowKind = 2;
    // The caption comes first, then the three units in the order in which the list must show them:
    // Foot, Guard, Cook.
    s.entries = {{RecruitCaption, 1, 1, 0}, {36001, 3, 3, 0}, {36005, 3, 3, 0}, {1234, 3, 3, 0}};
    EveBlob blob;
    blob.title = "Recruit";
    blob.surfaces = {s};
    const std::vector<uint8_t> pack = EventPack({{"1.eve", EncodeEveBlob(blob)}});
    folder_.Write("Data/Eve.Emg", std::string(pack.begin(), pack.end()));
    // Entered last, when the files the client reads by relative path are in place.
    working_.emplace(folder_.Path());
  }

  // Counts within a half-open rectangle: column x1 and row y1 are left out, so 108 to 200 covers
  // 92 columns.
  int32_t CountColour(int32_t x0, int32_t y0, int32_t x1, int32_t y1, uint16_t colour) {
    int32_t n = 0;
    for (int32_t y = y0; y < y1; ++y)
      for (int32_t x = x0; x < x1; ++x)
        if (Shown().Pixel(x, y) == colour) ++n;
    return n;
  }
  static int32_t TextWidth(const std::string& text) { return MeasureText(text, TTextFont{}).Width; }
  // This name hides the base's longer form, so the call inside has to be qualified.
  void ExpectTextEnd(int32_t x, int32_t y, const std::string& text) {
    HudWorldTest::ExpectTextEnd(x, y, 200, text);
  }
  // The requests of the code since the last look, without the event engine's step ends.
  std::vector<std::string> SentOf(uint8_t code) {
    // Reading moves the mark, so a second call returns just what has arrived since this one.
    std::vector<std::string> got = SentSinceMark(code);
    std::erase_if(got,
                  [](const std::string& f) { return f.size() > 1 && f[0] == 20 && f[1] == 6; });
    return got;
  }
  // An army of Lions: the local player commands, the members follow.
  void ArmyOf(std::vector<TArmyMemberFixture> members, uint8_t deputies = 0) {
    TArmyInfoFixture army;
    army.Name = "Lions";
    army.Deputies = deputies;
    army.Entries.push_back(TArmyMemberFixture{.Id = uint32_t(OwnId), .Name = "Me", .Level = 7});
    for (const TArmyMemberFixture& m : members) army.Entries.push_back(m);
    // The count is the index of the last ordinary member's record. Record 1 is the commander, 2 to
    // 4 are kept for deputies whether filled or not, and ordinary members begin at 5. The
    // commander alone gives 1 - 1 - 0 + 4 = 4; with one deputy and one ordinary member it is 3 - 1
    // - 1 + 4 = 5.
    const int32_t count = int32_t(army.Entries.size()) - 1 - deputies + 4;
    Deliver(ArmyInfoBody(army), [count] {
      return OrganManage->ArmyMemberCount == count && Player->ArmyLeaderId == uint32_t(OwnId);
    });
  }
  // Makes a player count as online for the army windows by bringing the figure into the
  // world-player cache. Being in the army's list does not do this.
  void Known(int32_t id, const char* name) {
    TLookMessage m;
    m.Id = id;
    m.Name = name;
    m.MapNo = 1;
    m.X = 500;
    m.Y = 300;
    server_->Reply(OtherEnterMessage(m));
    ASSERT_TRUE(FramesUntil([id] { return WHumManage->IndexOfId(id) > 0; }));
  }
  // Ids run from 6000 and names from M0. When ArmyOf is given deputies, it takes them from the
  // front of this list.
  static std::vector<TArmyMemberFixture> Members(int32_t n) {
    std::vector<TArmyMemberFixture> v;
    for (int32_t k = 0; k < n; ++k)
      v.push_back(TArmyMemberFixture{.Id = uint32_t(6000 + k), .Name = "M" + std::to_string(k)});
    return v;
  }
  // Declared in this class so that it is destroyed before the base's folder_, whose path it was
  // given.
  std::optional<ScopedWorkingFolder> working_;
};

TEST_F(ArmyWindows, TheJobButtonTogglesTheLivelihoodWindowWithItsBars) {
  Px_StatusInfoForm->Show();
  Frame();
  ClickOn(Px_StatusInfoForm->JobButton);
  ASSERT_TRUE(Px_ArmyDuty->Visible);
  // The points are running totals: level 1 is reached at lo and level 2 at hi. A row at level 1
  // with hi points has therefore earned hi - lo of the hi - lo it needs, which is a full bar.
  const uint32_t lo = TCalculator::TotalPoints(1), hi = TCalculator::TotalPoints(2);
  ASSERT_EQ(lo, 21u) << "the first level costs 21 points";
  // Row 1 (clearing wasteland) at level 1, its points exactly the next level's.
  Deliver(TBodyBuilder(39, 51).U8(1).I32(int32_t(hi)).U16(1),
          [] { return Player->WorkRecords[1].Level == 1; });
  Frame();
  const TPoint at = Px_ArmyDuty->GetScreenPos();
  // Row 0: level 0 with 0 points.
  const std::string empty = "0/21";
  // The text is right-aligned at 205 with 8 pixels a character: "0/21" has four, so it starts at
  // 205 - 32 = 173.
  ExpectTextEnd(at.X + 205 - 8 * 4, at.Y + 48, empty);
  const uint16_t fill = Rgb(Fill);
  // The 80 x 8 fill lies 3 pixels inside the 86 x 14 rail, so it starts at 105 + 3 = 108 and 68 +
  // 3 = 71. The search runs on to 200 to catch a fill that is too long as well.
  EXPECT_EQ(CountColour(at.X + 108, at.Y + 68 + 3, at.X + 200, at.Y + 68 + 11, fill), 0)
      << "an empty bar";
  EXPECT_EQ(Shown().Pixel(at.X + 105, at.Y + 68), Rgb(Rail)) << "the rail";
  // Row 1: a full bar of 80 pixels.
  const int32_t y1 = at.Y + 48 + 42 + 23;
  EXPECT_EQ(CountColour(at.X + 108, y1, at.X + 200, y1 + 1, fill), 80);
  EXPECT_EQ(Shown().Pixel(at.X + 187, y1), fill);
  // The fill covers columns 108 to 187, so 188 is the first one past its end.
  EXPECT_NE(Shown().Pixel(at.X + 188, y1), fill);
  // The window shows the points within the level, not the running total, so both numbers are the
  // same difference.
  const std::string full = std::to_string(hi - lo) + "/" + std::to_string(hi - lo);
  ExpectTextEnd(at.X + 205 - 8 * int32_t(full.size()), at.Y + 90, full);
  ClickOn(Px_StatusInfoForm->JobButton);
  EXPECT_FALSE(Px_ArmyDuty->Visible) << "the button toggles";
}

TEST_F(ArmyWindows, AnEventsRecruitListShowsTheCostsAndAnswersTheChoice) {
  server_->Reply(TBodyBuilder(20, 2).I32(0).U8(6).U8(0).U16(0).U8(0).I32(0).U16(1));
  ASSERT_TRUE(FramesUntil([] { return Px_ArmyRecruit->Visible; }));
  Frame();
  const TPx_ArmyRecruit& w = *Px_ArmyRecruit;
  EXPECT_EQ(w.UnitList.Lines, (std::vector<std::string>{"Foot", "Guard", "Cook"}));
  // The kinds run parallel to the lines: id 36001 is kind 1, 36005 is kind 12, and the cook's id
  // belongs to no kind.
  EXPECT_EQ(w.UnitKinds, (std::vector<int32_t>{1, 12, 0}));
  EXPECT_EQ(w.Caption, "Recruit");
  const TPoint at = w.GetScreenPos();
  // Line 0 is under the highlight when the window opens: kind 1's picture and costs, no need
  // of another unit.
  EXPECT_EQ(Shown().Pixel(at.X + 20 + 25, at.Y + 150 - 30), Rgb(Picture));
  // Builds the expected line from the same tables as the game: the resource's name, a colon and
  // the kind's cost.
  const auto costLine = [&](int32_t r, int32_t kind) {
    return cp874(ArmyResourceNames[size_t(r)]) + ":" +
           std::to_string(ArmyWeaponCosts[size_t(kind)][size_t(r)]);
  };
  ExpectTextEnd(at.X + 124, at.Y + 100, costLine(1, 1));
  EXPECT_EQ(InkEnd(at.X + 124, at.Y + 80, 100), -1) << "kind 1 needs no unit";
  // The pointer over line 1 (kind 12): the costs 50, 500, 50, 30, 50 and one foot soldier.
  const TPoint list = w.UnitList.GetScreenPos();
  Input().Move(list.X + 20, list.Y + 20 + 10);
  Frame();
  Frame();
  EXPECT_EQ(ArmyWeaponCosts[12], (std::array<int32_t, 6>{0, 50, 500, 50, 30, 50}));
  // Starts at 1 because resource 0 costs nothing here and the line at 80, where it would stand, is
  // taken by the required unit. Resource r stands at 80 + 20 * r, so the last is at 180.
  for (int32_t r = 1; r <= 5; ++r) ExpectTextEnd(at.X + 124, at.Y + 80 + 20 * r, costLine(r, 12));
  const std::string need = cp874("ทหารเดินเท้า") + ":1";
  ExpectTextEnd(at.X + 124, at.Y + 80, need);
  EXPECT_EQ(Shown().Pixel(at.X + 20 + 15, at.Y + 150 - 20), Rgb(Picture)) << "the wide picture";
  // The line under the pointer is chosen by a click: the event hears choice 1 (31).
  Input().Press();
  Input().Release();
  Frame();
  EXPECT_FALSE(w.Visible);
  EXPECT_EQ(w.SelectedArmyType, 12) << "the recruits are drawn as the chosen kind";
  const std::vector<std::string> answers = SentOf(20);
  ASSERT_FALSE(answers.empty());
  EXPECT_EQ(answers.back(), TBodyBuilder(20, 9).U8(31).Bytes());
}

TEST_F(ArmyWindows, ClosingTheRecruitListCancelsTheEvent) {
  server_->Reply(TBodyBuilder(20, 2).I32(0).U8(6).U8(0).U16(0).U8(0).I32(0).U16(1));
  ASSERT_TRUE(FramesUntil([] { return Px_ArmyRecruit->Visible; }));
  Frame();
  ClickOn(Px_ArmyRecruit->CloseBottomButton);
  EXPECT_FALSE(Px_ArmyRecruit->Visible);
  const std::vector<std::string> answers = SentOf(20);
  ASSERT_FALSE(answers.empty());
  // Closing has to answer as well, with 40 in place of a line's number, so that the event hears of
  // the cancel.
  EXPECT_EQ(answers.back(), TBodyBuilder(20, 9).U8(40).Bytes());
}

TEST_F(ArmyWindows, TheWeaponArrowsStopAtTheFirstAndLastKinds) {
  Px_ArmyWeaponInfo->ShowWeapon(2);
  Frame();
  ClickOn(Px_ArmyWeaponInfo->PrevKindButton);
  EXPECT_EQ(Px_ArmyWeaponInfo->Kind, 1);
  EXPECT_EQ(Px_ArmyWeaponInfo->UnitName, "Foot");
  // Already at kind 1, so this click must leave the kind as it is and not wrap round to 22.
  ClickOn(Px_ArmyWeaponInfo->PrevKindButton);
  EXPECT_EQ(Px_ArmyWeaponInfo->Kind, 1);
  Px_ArmyWeaponInfo->ShowWeapon(21);
  Frame();
  ClickOn(Px_ArmyWeaponInfo->NextKindButton);
  // The first click goes from 21 to 22, the last kind; the second must stay there.
  ClickOn(Px_ArmyWeaponInfo->NextKindButton);
  EXPECT_EQ(Px_ArmyWeaponInfo->Kind, 22);
  Px_ArmyWeaponInfo->ShowWeapon(12);
  // The name comes from Npc.Dat, where 36005, the unit of kind 12, is called Guard.
  EXPECT_EQ(Px_ArmyWeaponInfo->UnitName, "Guard");
}

struct RightCase {
  const char* name;
  std::vector<uint8_t> rights;  // the member's lead rights set, 2..9
  // The request expected from one click: the right's number and whether it is set (1) or cleared
  // (0).
  uint8_t number, value;
};

// One button serves eight rights. A click sets the one after the highest held, so {8} asks for 9;
// with none held it asks for 2. When 9 is held there is no next one, and the click clears 2
// instead.
TEST_F(ArmyWindows, TheLeadKindButtonStepsThroughTheKinds) {
  const RightCase cases[] = {
      {"none", {}, 2, 1},
      {"first", {2}, 3, 1},
      {"seventh", {8}, 9, 1},
      {"last", {9}, 2, 0},
  };
  // With no deputies the one member lands in record 5, the index used throughout this test.
  ArmyOf(Members(1));
  Known(6000, "M0");
  Px_ArmyList->Show();
  // Page 0 holds the commander and the deputies; ordinary members start on page 1.
  Px_ArmyList->NextPage();
  Frame();
  for (const RightCase& c : cases) {
    SCOPED_TRACE(c.name);
    // All eight flags are sent for each case, zeros included, because the rights set by the
    // previous case are still in the member's record.
    for (uint8_t n = 2; n <= 9; ++n) {
      const bool set = std::count(c.rights.begin(), c.rights.end(), n) != 0;
      Deliver(TBodyBuilder(39, 24).U8(n).U32(6000).U8(set ? 1 : 0),
              [&] { return OrganManage->ArmyMembers[5].Rights[n] == (set ? 1 : 0); });
    }
    // The rights button of the member's row opens the window for the member.
    ClickOn(Px_ArmyList->ActionButtons[0][3]);
    ASSERT_TRUE(Px_ArmyCommand->Visible);
    EXPECT_EQ(Px_ArmyCommand->MemberIndex, 5);
    EXPECT_TRUE(Px_ArmyCommand->RightButtons[0].Visible) << "an ordinary member is managed";
    ClickOn(Px_ArmyCommand->RightButtons[1]);
    const std::vector<std::string> sent = SentOf(39);
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent.back(), TBodyBuilder(39, 16).U8(c.number).I32(6000).U8(c.value).Bytes());
    // Closed so that the next case opens the window afresh from the member's row.
    ClickOn(Px_ArmyCommand->CloseTopButton);
    ASSERT_FALSE(Px_ArmyCommand->Visible);
  }
}

TEST_F(ArmyWindows, TheManagementToggleWantsThePlayerOnline) {
  // Member 6000 becomes the deputy in record 2 and 6001 the ordinary member in record 5; records 3
  // and 4 stay empty.
  ArmyOf(Members(2), 1);
  Px_ArmyList->Show();
  Frame();
  // Record 2 is the deputy 6000: its rights window has no management button.
  Px_ArmyCommand->OpenFor(2);
  Frame();
  EXPECT_FALSE(Px_ArmyCommand->RightButtons[0].Visible);
  // Record 5 is 6001, not in the world-player cache.
  Px_ArmyCommand->OpenFor(5);
  Frame();
  // Drops what has been sent so far, so that the empty result below speaks for the refused click
  // alone.
  SentOf(39);
  ClickOn(Px_ArmyCommand->RightButtons[0]);
  EXPECT_EQ(PanelText(), cp874("คนผู้นี้ไม่ออนไลน์"));
  EXPECT_EQ(Px_MsgPanel->DisplayTime, 6000u);
  EXPECT_TRUE(SentOf(39).empty());
  // Nothing but the cache changes between the two clicks, so the request that follows is due to
  // the player now being online.
  Known(6001, "M1");
  ClickOn(Px_ArmyCommand->RightButtons[0]);
  const std::vector<std::string> sent = SentOf(39);
  ASSERT_EQ(sent.size(), 1u);
  // Management is right number 1, sent in the same message as the lead rights 2 to 9. The member
  // does not hold it, so the value is 1.
  EXPECT_EQ(sent[0], TBodyBuilder(39, 16).U8(1).I32(6001).U8(1).Bytes());
}

struct PageCase {
  int32_t members;     // beyond the commander, no deputies
  int32_t lastPage;    // MemberPage after pressing next twice
  int32_t rowsOnLast;  // rows with buttons on that page
};

// Page 0 is kept for the commander and the deputies, and ordinary members fill pages of five from
// page 1 on. Five members end on a full page 1; the sixth opens page 2 with a single row.
TEST_F(ArmyWindows, TheMemberListPagesByFive) {
  // ArmyMemberCount 4 (the commander alone), 9 and 10.
  const PageCase cases[] = {{0, 0, 0}, {5, 1, 5}, {6, 2, 1}};
  for (const PageCase& c : cases) {
    SCOPED_TRACE(c.members);
    ArmyOf(Members(c.members));
    // The window outlives each case and would otherwise start from the page the last one ended on.
    Px_ArmyList->MemberPage = 0;
    Px_ArmyList->Show();
    Frame();
    // Three clicks are more than the largest case has pages to turn, so the page reached also
    // shows that the button stops at the end.
    ClickOn(Px_ArmyList->NextPageButton);
    ClickOn(Px_ArmyList->NextPageButton);
    ClickOn(Px_ArmyList->NextPageButton);
    EXPECT_EQ(Px_ArmyList->MemberPage, c.lastPage);
    int32_t rows = 0;
    // The third button stands for the whole row: the commander's row has none, which is why the
    // first case expects 0.
    for (const auto& row : Px_ArmyList->ActionButtons) rows += row[2].Visible ? 1 : 0;
    EXPECT_EQ(rows, c.rowsOnLast);
    ClickOn(Px_ArmyList->PrevPageButton);
    // Going back from page 0 stays on page 0, which the commander's case checks.
    EXPECT_EQ(Px_ArmyList->MemberPage, std::max(c.lastPage - 1, 0));
  }
}

TEST_F(ArmyWindows, TheConfirmationsSendTheirRequests) {
  // With one deputy, Walker takes record 2, shown in row 2 of page 0, and Stander record 5, shown
  // in row 0 of page 1.
  ArmyOf({TArmyMemberFixture{.Id = WalkerId, .Name = "Walker"},
          TArmyMemberFixture{.Id = StanderId, .Name = "Stander"}},
         1);
  Known(StanderId, "Stander");
  Px_ArmyList->Show();
  Frame();
  // Counts over everything received and leaves the mark alone. Waiting with SentOf would use up
  // the very request that last() reads afterwards.
  const auto count39 = [this] {
    size_t n = 0;
    for (const std::string& f : server_->Received()) n += !f.empty() && f[0] == 39 ? 1 : 0;
    return n;
  };
  // The question a button asks, answered OK: frames run until the request has come.
  const auto confirm = [&](const TPx_FixedButton& b) {
    ClickOn(b);
    ASSERT_TRUE(Px_AskPanel->Visible);
    // Taken after the question has opened and before OK is pressed, so the wait ends on the
    // request that the answer causes.
    const size_t before = count39();
    // The panel rolls open first; its buttons take clicks once it stands at its full height.
    ASSERT_TRUE(FramesUntil([] { return Px_AskPanel->Height == Px_AskPanel->OpenHeight; }));
    // Pressed and let go a frame apart, as a player's click is.
    const TRect ok = Px_AskPanel->OkButton->GetScreenRect();
    Input().Move(ok.Left + 8, ok.Top + 8);
    Frame();
    Input().Press();
    Frame();
    Input().Release();
    Frame();
    ASSERT_TRUE(FramesUntil([&] { return count39() > before; }));
  };

  SentOf(39);
  // Page 0, row 2: the deputy Walker, dismissed.
  ASSERT_TRUE(Px_ArmyList->ActionButtons[2][1].Visible);
  confirm(Px_ArmyList->ActionButtons[2][1]);
  const auto last = [this] {
    const std::vector<std::string> got = SentOf(39);
    // The placeholder turns a missing request into a readable mismatch; back() on an empty list
    // would be undefined.
    return got.empty() ? std::string("(nothing)") : got.back();
  };
  EXPECT_EQ(last(), TBodyBuilder(39, 11).I32(WalkerId).Bytes());
  // Page 1, row 0: Stander handed the command, made deputy, removed.
  ClickOn(Px_ArmyList->NextPageButton);
  confirm(Px_ArmyList->ActionButtons[0][0]);
  EXPECT_EQ(last(), TBodyBuilder(39, 12).I32(StanderId).Bytes());
  // The server sends no new army list after a request, so Stander is still an ordinary member in
  // row 0 for this click and the next.
  confirm(Px_ArmyList->ActionButtons[0][1]);
  EXPECT_EQ(last(), TBodyBuilder(39, 10).I32(StanderId).Bytes());
  confirm(Px_ArmyList->ActionButtons[0][2]);
  EXPECT_EQ(last(), TBodyBuilder(39, 7).I32(StanderId).Bytes());
}

TEST_F(ArmyWindows, ThePresenceChooserSendsTheChoice) {
  ArmyOf({});
  Px_ArmyList->Show();
  Frame();
  // Button 0 shows the present state and opens the chooser; 1 to 3 are the choices, hidden until
  // then and again after one is taken.
  const auto& b = Px_ArmyList->StateButtons;
  ClickOn(b[0]);
  EXPECT_FALSE(b[0].Visible);
  EXPECT_TRUE(b[1].Visible && b[2].Visible && b[3].Visible);
  EXPECT_TRUE(SentOf(5).empty()) << "nothing before a choice";
  ClickOn(b[3]);
  const std::vector<std::string> sent = SentOf(5);
  ASSERT_EQ(sent.size(), 1u);
  // The whole body is three bytes; the last one, 2, stands for the choice behind button 3.
  EXPECT_EQ(sent[0], std::string("\x05\x07\x02", 3));
  EXPECT_TRUE(b[0].Visible);
  EXPECT_FALSE(b[1].Visible || b[2].Visible || b[3].Visible);
  Frame();
  // The own row (record 1, the commander's) shows the busy picture.
  const TPoint at = Px_ArmyList->GetScreenPos();
  // Rows are 58 apart and row 0's picture starts at 79, so row 1's starts at 137. The test sends
  // no reply from the server, so the client has put its own choice in the row.
  EXPECT_EQ(Shown().Pixel(at.X + 74 + 5, at.Y + 79 + 58 + 5), Rgb(Busy));
}

TEST_F(ArmyWindows, AHighlightedMembersNameIsMagenta) {
  ArmyOf({TArmyMemberFixture{.Id = WalkerId, .Name = "Walker", .Highlight = 1},
          TArmyMemberFixture{.Id = StanderId, .Name = "Stander"}});
  Px_ArmyList->Show();
  ClickOn(Px_ArmyList->NextPageButton);
  Frame();
  const TPoint at = Px_ArmyList->GetScreenPos();
  // Full red and full blue with no green in the display's 5-6-5 pixels.
  const uint16_t magenta = 0xF81F;
  // Walker is in row 0. Text covers just part of the area, so a handful of pixels is enough; the
  // same area 58 lower is Stander's name, which must have none.
  EXPECT_GT(CountColour(at.X + 20, at.Y + 44, at.X + 160, at.Y + 60, magenta), 10);
  EXPECT_EQ(CountColour(at.X + 20, at.Y + 44 + 58, at.X + 160, at.Y + 60 + 58, magenta), 0);
  EXPECT_EQ(Shown().Pixel(at.X + 74 + 5, at.Y + 79 + 5), Rgb(Offline)) << "Walker is not cached";
}

}  // namespace
}  // namespace army_windows_test
