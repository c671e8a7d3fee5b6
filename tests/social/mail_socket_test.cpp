// Mail as the player reads and writes it over the scripted server's socket: mail from Walker
// (14/1) is queued and read from the friend list's mail button, the reader's Next, Previous and
// Delete step through the queue and the local log, the log is trimmed as it grows, unread mail
// waits in its file over a leaving of the world, and the composer's mail reaches the server.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/reset_game_state.h"
#include "tests/social/friends_fixture.h"
#include "ui/talk_msg_form_plus.h"
#include "world/player/player.h"

namespace mail_socket_test {
namespace {
using namespace friends_fixture;

// Follows mail through the three places it can be: the reader's queue in memory, a log file for
// each correspondent, and one file of unread mail. Arriving mail enters the queue, stepping past
// it or closing the reader moves it to the log, and leaving the world writes what is still queued
// to the unread file. SetUp delivers the friend list first, because Walker must be in record 1
// before his mail button can be used. Checks on the log read the file itself, so they see what was
// really written.
class Mail : public FriendsTest {
 protected:
  void SetUp() override {
    FriendsTest::SetUp();
    if (HasFatalFailure()) return;
    Friends();
  }
  void Arrive(const std::vector<std::string>& texts) {
    const int32_t before = Px_ReadMailForm->QueueCount;
    for (const std::string& t : texts) server_->Reply(MailBody(WalkerId, t));
    // The target counts from what is already queued: one waiting mail and two new texts give 3.
    const int32_t want = before + int32_t(texts.size());
    ASSERT_TRUE(FramesUntil([want] { return Px_ReadMailForm->QueueCount == want; }));
  }
  // Walker's mail button in the friend list.
  void OpenWalkersMail() {
    OpenFriendList();
    ClickOn(Vu_ICQList->MailButtons[1]);
  }
  // Hides the fixture's Shown(), which returns the display. ShownAt() belongs to the base class
  // and still reads pixels from that one.
  static std::string Shown() { return Px_ReadMailForm->Text.Text; }
};

TEST_F(Mail, TheReaderStepsThroughTheQueueAndTheLog) {
  TPx_ReadMailForm& r = *Px_ReadMailForm;
  WriteLog(r, WalkerId, {"old1", "old2"});
  Arrive({"new1", "new2"});
  OpenWalkersMail();
  ASSERT_TRUE(r.Visible);
  struct TStep {
    const char* action;  // "open", "next", "prev", "delete"
    const char* shown;
    int32_t position;
    bool next, prev;
    std::vector<std::string> log;
  };
  // Position 0 means the mail comes from the queue, and other positions count log records from 1.
  // Going on from new1 appends it to the log, and going back from new2 appends that too, so new1
  // is then record 3 of 4. After a delete the next record slides into the same position: deleting
  // record 3 shows new2 there.
  const std::vector<TStep> steps{
      {"open", "new1", 0, true, true, {"old1", "old2"}},
      {"next", "new2", 0, false, true, {"old1", "old2", "new1"}},
      {"prev", "new1", 3, true, true, {"old1", "old2", "new1", "new2"}},
      {"next", "new2", 4, false, true, {"old1", "old2", "new1", "new2"}},
      {"prev", "new1", 3, true, true, {"old1", "old2", "new1", "new2"}},
      {"delete", "new2", 3, false, true, {"old1", "old2", "new2"}},
      {"prev", "old2", 2, true, true, {"old1", "old2", "new2"}},
      {"prev", "old1", 1, true, false, {"old1", "old2", "new2"}},
      {"delete", "old2", 1, true, false, {"old2", "new2"}},
  };
  // The step "open" matches none of the clicks, so the first pass checks the reader just as the
  // mail button left it.
  for (const TStep& s : steps) {
    SCOPED_TRACE(std::string(s.action) + " to " + s.shown);
    const std::string a = s.action;
    if (a == "next") ClickOn(r.NextMailButton);
    if (a == "prev") ClickOn(r.PrevMailButton);
    if (a == "delete") ClickOn(r.DeleteMailButton);
    EXPECT_EQ(Shown(), s.shown);
    EXPECT_EQ(r.LogPosition, s.position);
    EXPECT_EQ(r.NextMailButton.Visible, s.next);
    EXPECT_EQ(r.PrevMailButton.Visible, s.prev);
    EXPECT_EQ(LogTexts(r, WalkerId), s.log);
  }
  EXPECT_EQ(FriendList[1].Unread, 0) << "Walker's mail is all read";
  ClickOn(r.CloseBottomButton);
  EXPECT_FALSE(r.Visible);
  EXPECT_EQ(LogTexts(r, WalkerId), (std::vector<std::string>{"old2", "new2"}));
}

TEST_F(Mail, DeletingTheOnlyMailHidesTheReaderAndLeavesNoLog) {
  Arrive({"only"});
  OpenWalkersMail();
  ASSERT_TRUE(Px_ReadMailForm->Visible);
  ClickOn(Px_ReadMailForm->DeleteMailButton);
  EXPECT_FALSE(Px_ReadMailForm->Visible);
  EXPECT_EQ(Panel(), cp874("เมล์จากคนผู้นี้ถูกลบหมดแล้ว"));
  EXPECT_EQ(Px_MsgPanel->DisplayTime, 5000u);
  // The mail went straight from the queue to deletion, so no log file may remain for Walker.
  EXPECT_FALSE(FileExists(Px_ReadMailForm->LogPath(WalkerId)));
}

TEST_F(Mail, ALogThatBecameEmptyIsDeletedWhenTheReaderHides) {
  WriteLog(*Px_ReadMailForm, WalkerId, {"lone"});
  OpenFriendList();
  ClickOn(Vu_ICQList->MailButtons[1]);
  ASSERT_TRUE(Px_SendMailForm->Visible) << "no mail waits: the composer";
  // With nothing queued the mail button leads to the composer, and the log is reached from there.
  ClickOn(Px_SendMailForm->PastMailButton);
  ASSERT_TRUE(Px_ReadMailForm->Visible) << "the past mail is the log's";
  EXPECT_EQ(Shown(), "lone");
  ClickOn(Px_ReadMailForm->DeleteMailButton);
  EXPECT_FALSE(Px_ReadMailForm->Visible);
  EXPECT_FALSE(FileExists(Px_ReadMailForm->LogPath(WalkerId)));
}

TEST_F(Mail, TheLogKeepsAHundredAndOneRecordsThenDropsTheOldestQuarter) {
  TPx_ReadMailForm& r = *Px_ReadMailForm;
  std::vector<std::string> hundred;
  for (int32_t i = 0; i < 100; ++i) hundred.push_back("m" + std::to_string(i));
  WriteLog(r, WalkerId, hundred);
  // The first mail brings 100 records to 101, which is still allowed. The second finds 101, drops
  // 101 / 4 = 25 of them, m0 to m24, and is added to the remaining 76, giving 77.
  for (const size_t expected : {101u, 77u}) {
    Arrive({"more"});
    OpenWalkersMail();
    ASSERT_TRUE(r.Visible);
    ClickOn(r.CloseBottomButton);
    const std::vector<std::string> log = LogTexts(r, WalkerId);
    ASSERT_EQ(log.size(), expected);
    EXPECT_EQ(log.back(), "more");
    if (expected == 77u) EXPECT_EQ(log.front(), "m25");
  }
}

TEST_F(Mail, TextsPastTheLimitAreCutAndAFullQueueRefuses) {
  Arrive({std::string(200, 'a')});
  // 200 characters came in and 152 are kept.
  EXPECT_EQ(Px_ReadMailForm->Queue[0].Text, std::string(152, 'a'));
  // One slot is already taken, so sending MailQueueSlots more makes the last of them one too many.
  for (int32_t i = 1; i < MailQueueSlots + 1; ++i) server_->Reply(MailBody(StanderId, "x"));
  ASSERT_TRUE(FramesUntil([] { return Px_ReadMailForm->QueueCount == MailQueueSlots; }));
  // The count already matches before the surplus mail is handled, so the idle frames give it time
  // to be refused.
  Idle();
  EXPECT_EQ(Px_ReadMailForm->QueueCount, MailQueueSlots);
  EXPECT_EQ(Panel(), cp874("ข้อมูลถึงขีดจำกัด"));
}

TEST_F(Mail, AnInvitationShowsItsGreetingOverTheCard) {
  // The marker in front is removed and only the greeting is shown. The marker alone still counts
  // as an invitation, with an empty text.
  for (const auto& [text, shown] :
       {std::pair{std::string("^inviation^Come!"), std::string("Come!")},
        std::pair{std::string("^inviation^"), std::string()}}) {
    SCOPED_TRACE(text);
    Arrive({text});
    OpenWalkersMail();
    ASSERT_TRUE(Px_ReadMailForm->Visible);
    EXPECT_EQ(Shown(), shown);
    EXPECT_EQ(Px_ReadMailForm->IsInvitation, 1);
    Frame();
    const TPoint at = Px_ReadMailForm->GetScreenPos();
    EXPECT_EQ(ShownAt(at.X + 20, at.Y + 100), Pixel565(CardRgb)) << "the card beside the text";
    ClickOn(Px_ReadMailForm->CloseBottomButton);
  }
}

TEST_F(Mail, ReplyingSendsFriendMailAndNothingLeavesOffline) {
  Arrive({"hello"});
  OpenWalkersMail();
  ClickOn(Px_ReadMailForm->ReplyButton);
  ASSERT_TRUE(Px_SendMailForm->Visible);
  EXPECT_FALSE(Px_ReadMailForm->Visible);
  Input().Text("hi back");
  Frame();
  ClickOn(Px_SendMailForm->SendButton);
  EXPECT_FALSE(Px_SendMailForm->Visible);
  const std::vector<std::string> got = SentOf({14}, 1);
  ASSERT_EQ(got.size(), 1u);
  // Outgoing 14/1 holds the receiver's id and the text, without the sent time that incoming 14/1
  // carries between them.
  EXPECT_EQ(got[0], TBodyBuilder(14, 1).I32(WalkerId).Text("hi back").Bytes());
  // An empty text keeps the composer open; offline the mail is dropped but the composer closes.
  Px_SendMailForm->Show();
  ClickOn(Px_SendMailForm->SendButton);
  EXPECT_TRUE(Px_SendMailForm->Visible);
  Input().Text("lost");
  Frame();
  ConnectionOpen = 0;
  ClickOn(Px_SendMailForm->SendButton);
  ConnectionOpen = 1;
  EXPECT_FALSE(Px_SendMailForm->Visible);
  // The text is cleared although nothing was sent, so "lost" does not turn up in the next mail.
  EXPECT_EQ(Px_SendMailForm->Text.Text, "");
  Idle();
  EXPECT_EQ(ReceivedOf(14).size(), 1u);
}

struct TNoticeCase {
  const char* name;
  const char* text;
  uint32_t ms;
};

TEST_F(Mail, TheMailNoticesAsThePlayerMeetsThem) {
  // The panel is cleared before each action, so a notice left by the previous case cannot pass for
  // the expected one.
  const auto notice = [&](const TNoticeCase& c, auto act) {
    SCOPED_TRACE(c.name);
    ClearPanel();
    act();
    Idle();
    EXPECT_EQ(Panel(), cp874(c.text));
    EXPECT_EQ(Px_MsgPanel->DisplayTime, c.ms);
  };
  notice({"no past mail", "ไม่มี Mailเก่า", 5000}, [&] {
    OpenFriendList();
    ClickOn(Vu_ICQList->MailButtons[1]);
    ClickOn(Px_SendMailForm->PastMailButton);
  });
  notice({"muted", "ถูกห้ามพูดไม่สามารถสนทนา", 2000}, [&] {
    Px_SendMailForm->Muted = 1;
    Px_SendMailForm->Show();
    Input().Text("x");
    Frame();
    ClickOn(Px_SendMailForm->SendButton);
    // Muted is put back only after the click, since the refusal happens when Send is pressed.
    Px_SendMailForm->Muted = 0;
  });
  EXPECT_TRUE(ReceivedOf(14).empty());
}

TEST_F(Mail, LeavingTheWorldSavesTheQueueInOrder) {
  Arrive({"for later"});
  server_->Reply(MailBody(StanderId, "from a stranger"));
  ASSERT_TRUE(FramesUntil([] { return Px_ReadMailForm->QueueCount == 2; }));
  // The path is taken before the reset, so the test does not depend on what the reset does to the
  // reader's state.
  const std::string unread = Px_ReadMailForm->UnreadPath();
  ResetGameState();
  EXPECT_EQ(Px_ReadMailForm->QueueCount, 0);
  std::string bytes;
  ASSERT_TRUE(ReadWholeFile(unread, bytes));
  // Mail from different senders shares this one file in order of arrival, with 46000.5 kept as the
  // sent time.
  EXPECT_EQ(bytes, MailLogFile({{uint32_t(WalkerId), "for later", 46000.5},
                                {uint32_t(StanderId), "from a stranger", 46000.5}}));
}

TEST_F(Mail, LeavingTheWorldWithNothingQueuedDeletesTheUnreadFile) {
  const std::string unread = Px_ReadMailForm->UnreadPath();
  ForceDirectories(Px_ReadMailForm->LogFolder());
  ASSERT_TRUE(WriteWholeFile(unread, MailLogFile({{uint32_t(WalkerId), "old", 1.0}})));
  // With an empty queue the old file has to go, or the next friend list would queue its mail
  // again.
  ResetGameState();
  EXPECT_FALSE(FileExists(unread));
}

TEST_F(Mail, TheFriendListQueuesTheSavedMailOfFriendsOnly) {
  ForceDirectories(Px_ReadMailForm->LogFolder());
  // The file holds a stranger's mail, a friend's mail and 100 trailing bytes. Only the friend's
  // may be queued, and the trailing bytes must not become a mail.
  ASSERT_TRUE(WriteWholeFile(Px_ReadMailForm->UnreadPath(),
                             MailLogFile({{uint32_t(StanderId), "from a stranger", 2.0},
                                          {uint32_t(WalkerId), "for later", 3.0}}) +
                                 std::string(100, 'z')));
  // The blink is switched off first, so finding it on below shows that the saved mail started it.
  Px_InputBar->ClearMailBlink();
  Friends();
  ASSERT_TRUE(FramesUntil([] { return Px_ReadMailForm->QueueCount == 1; }));
  EXPECT_EQ(Px_ReadMailForm->Queue[0].Text, "for later") << "Stander is no friend";
  EXPECT_EQ(Px_ReadMailForm->Queue[0].SentTime, 3.0);
  EXPECT_EQ(FriendList[1].Unread, 1);
  EXPECT_TRUE(Px_InputBar->MailBlink);
  EXPECT_TRUE(FileExists(Px_ReadMailForm->UnreadPath())) << "the file is kept";
}

TEST_F(Mail, ADeletedCharacterTakesItsLogsAlong) {
  WriteLog(*Px_ReadMailForm, WalkerId, {"a"});
  const std::string folder = Px_ReadMailForm->LogFolder();
  // The folder is copied beforehand because the wait looks for that very directory to disappear.
  Deliver(TBodyBuilder(35, 2).U8(1), [&] { return !DirectoryExists(folder); });
  EXPECT_FALSE(FileExists(Px_ReadMailForm->LogPath(WalkerId)));
}

}  // namespace
}  // namespace mail_socket_test
