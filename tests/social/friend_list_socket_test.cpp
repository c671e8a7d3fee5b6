// The friend list as the player uses it over the scripted server's socket: the server's list
// fills the table (the GM mailbox in record 0), Ctrl+F shows it five rows a page, the pictures
// of presence, the partner's heart and the got-mail frame are read back from the display, and
// the friend cursor, the state chooser and the delete question send their requests.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/clock.h"
#include "social/organ_manage.h"
#include "tests/social/friends_fixture.h"
#include "tools/army_message_writer.h"
#include "ui/talk_msg_form_plus.h"
#include "world/player/player.h"

namespace friend_list_socket_test {
namespace {
using namespace friends_fixture;

// Tests the friend window by what it draws and what it sends. The fixture's pictures are solid
// colours, so one pixel at a fixed offset from the window's corner tells which picture is shown,
// and each row lies 58 pixels below the one before. Record 0 is the mailbox and FriendCount leaves
// it out, so on the first page the row number is also the record number. Most checks need the list
// delivered before the window is opened, and a frame run after any state is changed directly.
class FriendListWindow : public FriendsTest {};

TEST_F(FriendListWindow, TheServersListFillsRecordZeroWithTheGmMailboxWhereverItStands) {
  struct TCase {
    const char* name;
    std::vector<uint32_t> ids;
    int32_t count;
    std::vector<uint32_t> records;  // 0..count
  };
  // The mailbox is known by id 101, not by its place. It moves to record 0, the others keep their
  // order, and when the server sends none, record 0 still gets that id.
  const std::vector<TCase> cases{
      {"mailbox first", {101, 7, 8}, 2, {101, 7, 8}},
      {"mailbox in the middle", {7, 101, 8}, 1, {101, 8}},
      {"no mailbox", {7, 8}, 2, {101, 7, 8}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<TFriendEntry> entries;
    for (uint32_t id : c.ids) entries.push_back({id, "P" + std::to_string(id)});
    // Neighbouring cases have different counts, 2, 1 and 2, so the list left by the previous case
    // cannot end the wait early.
    Deliver(FriendListBody(entries), [&] { return FriendCount == c.count; });
    for (size_t i = 0; i < c.records.size(); ++i) EXPECT_EQ(FriendList[i].Id, c.records[i]) << i;
  }
  OpenFriendList();
  EXPECT_EQ(FriendList[0].Name, cp874("ศูนย์ GM")) << "the shown page renames the mailbox";
}

TEST_F(FriendListWindow, FiveFriendsMakeTwoPagesAndTheFifthStandsAloneOnTheSecond) {
  // With the mailbox and Walker this makes six records, 0 to 5. Records 0 to 4 fill the first
  // page, and 7004 in record 5 goes to row 0 of the second.
  Friends({{7001, "B"}, {7002, "C"}, {7003, "D"}, {7004, "E"}});
  ASSERT_EQ(FriendCount, 5);
  OpenFriendList();
  for (int32_t r = 0; r < FriendRows; ++r)
    EXPECT_TRUE(Vu_ICQList->MailButtons[size_t(r)].Visible) << r;
  EXPECT_FALSE(Vu_ICQList->DeleteButtons[0].Visible) << "the mailbox is never deleted";
  ClickOn(Vu_ICQList->NextPageButton);
  EXPECT_EQ(Vu_ICQList->FriendPage, 1);
  EXPECT_TRUE(Vu_ICQList->MailButtons[0].Visible) << "record 5";
  for (int32_t r = 1; r < FriendRows; ++r)
    EXPECT_FALSE(Vu_ICQList->MailButtons[size_t(r)].Visible) << r;
  // Record 5 is not on the map: it is shown offline.
  const TPoint at = Vu_ICQList->GetScreenPos();
  EXPECT_EQ(ShownAt(at.X + 82, at.Y + 64), Pixel565(OfflineRgb));
  ClickOn(Vu_ICQList->NextPageButton);
  EXPECT_EQ(Vu_ICQList->FriendPage, 1) << "page 2 of 2 is the last";
  ClickOn(Vu_ICQList->PrevPageButton);
  EXPECT_EQ(Vu_ICQList->FriendPage, 0);
  // Walker (row 1) stands on the map: online.
  EXPECT_EQ(ShownAt(at.X + 82, at.Y + 64 + 58), Pixel565(OnlineRgb));
}

// A friend's presence comes with the player's cache entry and changes with message 5/8: away and
// busy have pictures of their own, every other value shows online.
TEST_F(FriendListWindow, AFriendsPresenceFollowsTheServer) {
  Friends();
  OpenFriendList();
  const TPoint at = Vu_ICQList->GetScreenPos();
  const auto walkerState = [&] { return ShownAt(at.X + 82, at.Y + 64 + 58); };
  ASSERT_EQ(walkerState(), Pixel565(OnlineRgb));
  // Each state changes the picture left by the one before, so the wait cannot succeed on an old
  // picture. Busy comes twice so that both 7 and 0 have to bring the online picture back.
  for (const auto& [state, rgb] : {std::pair<uint8_t, uint32_t>{1, AwayRgb},
                                   {2, BusyRgb},
                                   {7, OnlineRgb},
                                   {2, BusyRgb},
                                   {0, OnlineRgb}}) {
    SCOPED_TRACE(int(state));
    server_->Reply(TBodyBuilder(5, 8).I32(WalkerId).U8(state));
    // The init capture gives the lambda its own rgb, since C++17 does not let a lambda capture a
    // structured binding directly.
    EXPECT_TRUE(FramesUntil([&, rgb = rgb] { return walkerState() == Pixel565(rgb); }));
  }
  // An id the cache does not hold is passed over.
  server_->Reply(TBodyBuilder(5, 8).I32(StanderId).U8(1));
  // Walker's change follows the unknown id on the same connection, so seeing it proves that the
  // client got past the other message.
  server_->Reply(TBodyBuilder(5, 8).I32(WalkerId).U8(1));
  EXPECT_TRUE(FramesUntil([&] { return walkerState() == Pixel565(AwayRgb); }));
}

TEST_F(FriendListWindow, TheHeartShowsOnlyBesideThePartner) {
  Friends({{7001, "B"}});
  Player->PartnerId = 7001;
  OpenFriendList();
  const TPoint at = Vu_ICQList->GetScreenPos();
  // Record 2 holds 7001, so only row 2 may show the heart, and rows 0 and 1 must not.
  for (int32_t r = 0; r < 3; ++r)
    EXPECT_EQ(ShownAt(at.X + 130, at.Y + 64 + 58 * r) == Pixel565(HeartRgb), r == 2) << r;
  // The partner id now equals the mailbox's id, so a plain comparison of ids would draw the heart
  // in row 0.
  Player->PartnerId = 101;
  Frame();
  EXPECT_NE(ShownAt(at.X + 130, at.Y + 64), Pixel565(HeartRgb)) << "never beside the mailbox";
}

TEST_F(FriendListWindow, TheGotMailFrameFlipsEvery800Milliseconds) {
  Friends();
  server_->Reply(MailBody(WalkerId, "hi"));
  ASSERT_TRUE(FramesUntil([] { return Px_ReadMailForm->QueueCount == 1; }));
  EXPECT_EQ(FriendList[1].Unread, 1);
  EXPECT_TRUE(Px_InputBar->MailBlink);
  OpenFriendList();
  EXPECT_FALSE(Px_InputBar->MailBlink) << "showing the list stops the icon";
  const TPoint at = Vu_ICQList->GetScreenPos();
  const auto frameShown = [&] {
    // The animation picture has one colour in its upper 25 lines and another in the lower 25. A
    // point 5 pixels below the top of row 1's frame therefore tells which half is drawn, and -1
    // means neither.
    const uint16_t p = ShownAt(at.X + 210, at.Y + 44 + 58 + 5);
    return p == Pixel565(BlinkRgb0) ? 0 : p == Pixel565(BlinkRgb1) ? 1 : -1;
  };
  ASSERT_NE(frameShown(), -1) << "the frame lies over Walker's mail button";
  int32_t shown = frameShown();
  uint32_t since = FrameTime;
  int32_t flips = 0;
  // The limit of 120 frames ends the loop if the picture never changes, and the count of flips
  // then fails.
  for (int32_t i = 0; i < 120 && flips < 3; ++i) {
    Frame();
    if (frameShown() == shown) {
      // An unchanged picture is accepted up to 829 ms, which leaves 30 ms for the frame that
      // notices the time has passed.
      EXPECT_LT(FrameTime - since, 800u + 30u) << "no flip past its time";
      continue;
    }
    EXPECT_GE(FrameTime - since, 800u) << "a flip before its 800 ms";
    shown = frameShown();
    since = FrameTime;
    ++flips;
  }
  EXPECT_EQ(flips, 3);
  EXPECT_NE(ShownAt(at.X + 210, at.Y + 44 + 5), Pixel565(BlinkRgb0)) << "no mail from the mailbox";
}

TEST_F(FriendListWindow, TheFriendCursorInvitesAPlayerAndRefusesHeavenAndFriends) {
  // Walker is on the map but not yet in the friend table, so this click invites him. After
  // Friends() below, the same click is refused.
  ClickPlayer(5, WalkerId);
  const std::vector<std::string> got = SentOf({14}, 1);
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0], TBodyBuilder(14, 2).I32(WalkerId).Bytes());
  EXPECT_EQ(Vu_ICQList->InviteId, 0u) << "the id is parked only for the request";
  struct TCase {
    const char* name;
    int32_t id;
    const char* text;
    uint32_t ms;
  };
  Friends();
  for (const TCase& c :
       {TCase{"heavenly", HeavenlyId, "ท่านไม่สามารถนำเขาเข้าสู่รายชื่อสหายสนิท", 1500},
        TCase{"a friend already", WalkerId, "คนผู้นี้อยู่ในรายชื่อสหายสนิทของท่านแล้ว", 2000}}) {
    SCOPED_TRACE(c.name);
    ClearPanel();
    ClickPlayer(5, c.id);
    Idle();
    EXPECT_EQ(Panel(), cp874(c.text));
    EXPECT_EQ(Px_MsgPanel->DisplayTime, c.ms);
  }
  EXPECT_EQ(ReceivedOf(14).size(), 1u) << "refusals send nothing";
}

TEST_F(FriendListWindow, TheStateChooserSendsTheChosenPresence) {
  OpenFriendList();
  EXPECT_FALSE(Vu_ICQList->StateButtons[3].Visible);
  ClickOn(Vu_ICQList->StateButtons[0]);
  ASSERT_TRUE(Vu_ICQList->StateButtons[3].Visible) << "the menu opens";
  ClickOn(Vu_ICQList->StateButtons[3]);
  const std::vector<std::string> got = SentOf({5}, 1);
  ASSERT_FALSE(got.empty());
  // Button 3 sends the value 2, the same number that message 5/8 uses for a busy friend.
  EXPECT_EQ(got.back(), TBodyBuilder(5, 7).U8(2).Bytes()) << "busy";
  EXPECT_TRUE(Vu_ICQList->StateButtons[0].Visible);
  EXPECT_FALSE(Vu_ICQList->StateButtons[3].Visible) << "the menu closes";
}

TEST_F(FriendListWindow, DeletingAFriendAsksAndSendsOnOk) {
  Friends();
  OpenFriendList();
  ClickOn(Vu_ICQList->DeleteButtons[1]);
  ASSERT_TRUE(Px_AskPanel->Visible);
  EXPECT_EQ(ShownText(*Px_AskPanel), cp874("ท่านยืนยันจะลบสหายสนิทนี้?"));
  ASSERT_TRUE(FramesUntil([] { return Px_AskPanel->Opened; }));
  ClickOn(*Px_AskPanel->OkButton);
  const std::vector<std::string> got = SentOf({14}, 1);
  ASSERT_EQ(got.size(), 1u);
  // The request names the friend by id, not by row: row 1 held Walker, so 4502 is sent.
  EXPECT_EQ(got[0], TBodyBuilder(14, 4).I32(WalkerId).Bytes());
}

TEST_F(FriendListWindow, TheArmyPageKeepsRowZeroEmptyAndMailsAMemberThroughTheArmy) {
  JoinLions();
  OpenFriendList();
  ASSERT_EQ(Vu_ICQList->WideLayout, 1) << "a member sees the page tabs";
  const TPoint tab = Vu_ICQList->PageButtons[1].GetScreenPos();
  // The press and the release get separate frames because the tab already switches on the press.
  Input().Move(tab.X + 8, tab.Y + 8);
  Frame();
  Input().Press();
  Frame();
  Input().Release();
  Frame();
  ASSERT_EQ(Vu_ICQList->PageKind, 1) << "the tab acts on the press";
  EXPECT_FALSE(Vu_ICQList->MailButtons[0].Visible) << "row 0 of page 0 is empty";
  EXPECT_TRUE(Vu_ICQList->MailButtons[1].Visible) << "the commander";
  EXPECT_FALSE(Vu_ICQList->GroupMailButton.Visible) << "a member holds no post";
  ClickOn(Vu_ICQList->MailButtons[1]);
  ASSERT_TRUE(Px_SendMailForm->Visible) << "no army mail waits: the composer opens";
  EXPECT_EQ(Px_SendMailForm->MailKind, 1);
  Input().Text("muster");
  Frame();
  ClickOn(Px_SendMailForm->SendButton);
  const std::vector<std::string> got = SentOf({39}, 1);
  ASSERT_FALSE(got.empty());
  // Mail of kind 1 goes out as 39/4 with the member's id, where mail to a friend uses 14/1.
  EXPECT_EQ(got.back(), TBodyBuilder(39, 4).I32(WalkerId).Text("muster").Bytes());
}

TEST_F(FriendListWindow, AListPastTheTableOrCutAnywhereStaysInsideIt) {
  std::vector<TFriendEntry> many;
  // These are 300 ids without a mailbox, so record n holds 999 + n. Record 256 holds 1255, and the
  // last 44 are dropped.
  for (uint32_t id = 1000; id < 1300; ++id) many.push_back({id, "F"});
  Deliver(FriendListBody(many), [] { return FriendCount == MostFriends; });
  EXPECT_EQ(FriendList[size_t(MostFriends)].Id, 1255u) << "the 256th friend is the last kept";
  OpenFriendList();
  // Sixty clicks are more than the pages there are. 256 / 5 gives 51 as the last page index, and
  // that page holds records 255 and 256.
  for (int32_t i = 0; i < 60; ++i) ClickOn(Vu_ICQList->NextPageButton);
  EXPECT_EQ(Vu_ICQList->FriendPage, MostFriends / FriendRows);
  const std::string full =
      FriendListBody({{101, "GM"}, {7, "Walker", 30, 2, 1, 3, 1, 2, 1}, {8, "B"}});
  // Sends the list cut at every length from 3 bytes to one short of the whole. The intact list
  // that follows must still be read completely.
  for (size_t n = 3; n < full.size(); ++n) server_->Reply(full.substr(0, n));
  server_->Reply(full);
  // Record 2's id is checked beside the count, because the count alone would not show that the
  // last entry is the expected one.
  ASSERT_TRUE(FramesUntil([] { return FriendCount == 2 && FriendList[2].Id == 8; }));
  EXPECT_EQ(FriendList[1].Name, "Walker");
  EXPECT_EQ(FriendList[1].Look2, 2u);
  EXPECT_EQ(FriendList[1].Highlight, 1);
}

}  // namespace
}  // namespace friend_list_socket_test
