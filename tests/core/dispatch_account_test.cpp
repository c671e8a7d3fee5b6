/*
 * Feeds the dispatcher the server's account replies and checks the windows, the player's state and
 * the frames queued in answer. A body starts with its code, in most replies followed by a sub-code
 * and then the data. The fixture builds the windows and managers the replies reach, hides the ones
 * whose opening is tested and points AppPath at a temporary folder, from which SERVER.INI is read.
 * Expected texts are written in UTF-8 and converted with cp874 before they are compared.
 * Cross-server moves also depend on three global server numbers, which are zeroed before and after
 * each test.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>
#include <ostream>
#include <string>

#include "core/account_windows.h"
#include "core/body_reader.h"
#include "core/cross_server.h"
#include "core/identity_window.h"
#include "core/login_window.h"
#include "core/new_character.h"
#include "core/select_server.h"
#include "core/settings.h"
#include "core/wire_transport.h"
#include "games/chg_name.h"
#include "hud/input_bar.h"
#include "hud/will_close_form.h"
#include "media/ground.h"
#include "platform/codepage.h"
#include "platform/files.h"
#include "social/ally_list_form.h"
#include "social/army_list.h"
#include "social/icq_list.h"
#include "social/organ_manage.h"
#include "social/read_mail_form.h"
#include "tests/kit/dispatch_fixture.h"
#include "tests/kit/message_text.h"
#include "tests/kit/server_list_fixture.h"
#include "tests/kit/temp_folder.h"
#include "tools/body_builder.h"
#include "ui/char_msg.h"
#include "ui/online_tip.h"
#include "ui/talk_msg_form.h"
#include "ui/talk_msg_form_plus.h"
#include "world/characters/hum_manage.h"
#include "world/characters/players.h"
#include "world/characters/team_manage.h"
#include "world/characters/w_hum_manage.h"
#include "world/characters/world_player.h"
#include "world/player/player.h"

namespace {
// The windows and managers that the account replies reach, in a program
// folder of the test's own.
class AccountReplies : public DispatcherTest {
 protected:
  void SetUp() override {
    DispatcherTest::SetUp();
    // The old path must be saved before SetAppPath replaces it, since the teardown step below puts
    // it back.
    savedAppPath_ = AppPath;
    SetAppPath(folder_.Folder());
    AtTearDown([this] {
      ServerNo = 0;
      TransferToServerNo = 0;
      TransferFromServerNo = 0;
      SetAppPath(savedAppPath_);
    });
    Own(Px_MsgPanel);
    Own(Px_AskPanel);
    Own(TalkMsgForm);
    Own(Px_IDPassored);
    Own(Ix_mansel);
    Own(Ub_ChgName);
    Own(Px_InputBar);
    Own(HumManage);
    Own(WHumManage);
    Own(TeamManage);
    Own(OrganManage);
    Own(Vu_ICQList);
    Own(Px_ArmyList);
    Own(Px_AllyListForm);
    Own(Px_ReadMailForm);
    Own(Px_ArmyReadMailForm);
    Own(Px_SelectServer);
    Own(Px_CafeIDForm);
    Own(Px_Undeviating);
    Own(gw_OnLineTipForm);
    Own(Ground);
    // Hidden first, so that a window found visible later was opened by the reply. The list's type
    // is spelled out because pointers to different window classes do not let the compiler deduce
    // one.
    for (TPx_GrBasic* w : std::initializer_list<TPx_GrBasic*>{
             Px_MsgPanel, Px_AskPanel, Px_IDPassored, Ix_mansel, Ub_ChgName, Vu_ICQList,
             Px_ArmyList, Px_AllyListForm, Px_CafeIDForm, gw_OnLineTipForm})
      w->Hide();
    ServerNo = 0;
    TransferToServerNo = 0;
    TransferFromServerNo = 0;
  }

  // The body of the queued frame i (after F4 44 and the length).
  static std::string SentBody(int i) { return (*SedQueue)[i].substr(4); }

  // A present player on the map, in the cache and in the party.
  static void AddPresentPlayer(int32_t slot, int32_t id, const std::string& name) {
    // Fills the map slot and the cache entry; a test that needs a party sets Player->Members
    // itself. The cache entry is number 5 on every call, so a second call in one test would take
    // over the first player's entry.
    TPlayers& player = *THumManage::MakePlayer(slot);
    player.Id = id;
    player.Present = true;
    // The highest slot is worked out from the slots, so the player is entered first. The count is
    // not derived and has to be raised by hand, or the removal could not be checked against it.
    HumManage->UpdateHighestSlot();
    ++HumManage->PlayerCount;
    TWorldPlayer& cached = *TWHumManage::MakeEntry(5);
    cached.Id = id;
    cached.Name = name;
  }

  TempFolder folder_;
  std::string savedAppPath_;
};

// Shared by three tables. The login refusals send result as the sub-code itself; the name checks
// and transfer refusals send it as the byte after the sub-code.
struct TextCase {
  const char* name;
  uint8_t result;
  const char* text;  // UTF-8; null: nothing is shown
};
void PrintTo(const TextCase& c, std::ostream* os) {
  *os << c.name;
}
// GoogleTest accepts just letters, digits and underscores in a test name, so each row carries a
// plain name beside its Thai text.
std::string CaseName(const ::testing::TestParamInfo<TextCase>& info) {
  return info.param.name;
}

// Login refusals 1/5..1/7 reopen the login window, emptied, with a reason.
class LoginRefusals : public AccountReplies, public ::testing::WithParamInterface<TextCase> {};

// Both fields are filled beforehand, so finding them empty shows that the reply cleared them.
TEST_P(LoginRefusals, ReopenTheEmptiedLoginWindowWithTheReason) {
  const TextCase& c = GetParam();
  Px_IDPassored->AccountEditor.SetText("QW123");
  Px_IDPassored->PasswordEditor.SetText("secret");
  Receive(TBodyBuilder(1, c.result));
  EXPECT_TRUE(Px_IDPassored->Visible);
  EXPECT_EQ(Px_IDPassored->AccountEditor.Text, "");
  EXPECT_EQ(Px_IDPassored->PasswordEditor.Text, "");
  EXPECT_EQ(ShownText(*Px_MsgPanel), cp874(c.text));
  EXPECT_EQ(Px_MsgPanel->DisplayTime, 2000u);
}

// The same three replies, received in the world, are ignored: the login window stays shut, its
// account field keeps what was typed and no message appears.
TEST_P(LoginRefusals, ChangeNothingInTheWorld) {
  FCtrl->InWorld = 1;
  Px_IDPassored->AccountEditor.SetText("QW123");
  Receive(TBodyBuilder(1, GetParam().result));
  EXPECT_FALSE(Px_IDPassored->Visible);
  EXPECT_EQ(Px_IDPassored->AccountEditor.Text, "QW123");
  EXPECT_FALSE(Px_MsgPanel->Visible);
}

INSTANTIATE_TEST_SUITE_P(
    Refusals, LoginRefusals,
    ::testing::Values(TextCase{"transfer_server", 5,
                               "ไม่สามารถต่อสายกับServerย้ายชื่อ โปรดรอสักครู่จึงทดลองใหม่"},
                      TextCase{"password", 6, "รหัสผ่านหมายเลขแอ็คเคาท์ไม่ถูกต้อง"},
                      TextCase{"target", 7, "ยังไม่ได้ต่อสายกับServerเป้าหมาย โปรดรอสักครู่จึงทดลองใหม่"}),
    CaseName);

struct LockCase {
  const char* name;
  int32_t ms;
  const char* minutes;
};
void PrintTo(const LockCase& c, std::ostream* os) {
  *os << c.name;
}
class AccountLock : public AccountReplies, public ::testing::WithParamInterface<LockCase> {};

// Milliseconds become minutes rounded up: 60000 gives 1, 60001 gives 2, and even 1 ms counts as a
// minute, while 0 stays 0. The number stands between two separately converted pieces of text.
TEST_P(AccountLock, ShowsTheMinutesRoundedUpWithBackAndExit) {
  const LockCase& c = GetParam();
  Receive(TBodyBuilder(1, 8).I32(c.ms));
  EXPECT_EQ(Ko_WillCloseForm1->TextEditor.Text, cp874("Accountนี้ถูกล๊อค") + c.minutes + cp874("นาที"));
  EXPECT_TRUE(Ko_WillCloseForm1->Visible);
  EXPECT_TRUE(Ko_WillCloseForm1->BackButton.Visible);
  EXPECT_TRUE(Ko_WillCloseForm1->ExitButton.Visible);
  EXPECT_FALSE(Ko_WillCloseForm1->FixButton.Visible);
  // Unlike a disconnect reason under code 0, this reply is not answered.
  EXPECT_EQ(SedQueue->Count(), 0);
}

INSTANTIATE_TEST_SUITE_P(Minutes, AccountLock,
                         ::testing::Values(LockCase{"just_over_a_minute", 60001, "2"},
                                           LockCase{"one_minute", 60000, "1"},
                                           LockCase{"one_ms", 1, "1"}, LockCase{"none", 0, "0"},
                                           LockCase{"hours", 7200000, "120"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AccountReplies, ServerBusyOffersBackAndExit) {
  // Shown beforehand, so that the check below proves the reply hides it.
  Ko_WillCloseForm1->FixButton.Show();
  Receive(TBodyBuilder(1, 10));
  EXPECT_EQ(Ko_WillCloseForm1->TextEditor.Text, cp874("Serverกำลังยุ่งโปรดรอสักครู่"));
  EXPECT_TRUE(Ko_WillCloseForm1->Visible);
  EXPECT_TRUE(Ko_WillCloseForm1->BackButton.Visible);
  EXPECT_TRUE(Ko_WillCloseForm1->ExitButton.Visible);
  EXPECT_FALSE(Ko_WillCloseForm1->FixButton.Visible);
}

// The login id becomes the player's id, and the byte after the sub-code becomes the wizard's
// TestMode. The wizard was left at step 3 and must start again from 0.
TEST_F(AccountReplies, NewAccountOpensTheWizardAsTheLoginIdAndTurnsTheBackground) {
  Player->AccountNumber = 123456;
  Ix_mansel->Step = 3;
  const int32_t picture = Ground->Choice;
  Receive(TBodyBuilder(1, 3).U8(1));
  EXPECT_EQ(Player->Id, 123456);
  EXPECT_EQ(FCtrl->LoggedIn, 1);
  EXPECT_EQ(Ix_mansel->TestMode, 1);
  EXPECT_TRUE(Ix_mansel->Visible);
  EXPECT_EQ(Ix_mansel->Step, 0);
  EXPECT_EQ(Ground->Choice, picture + 1);
}

// A missing byte reads as 0, so TestMode falls from 1 to 0. The rest of the reply still takes
// effect: the old id 9 is replaced and the background moves on by one.
TEST_F(AccountReplies, ANewAccountReplyWithoutItsByteOpensTheWizardOutOfTestMode) {
  Player->AccountNumber = 123456;
  Player->Id = 9;
  Ix_mansel->TestMode = 1;
  const int32_t picture = Ground->Choice;
  Receive(TBodyBuilder(1, 3));
  EXPECT_EQ(Player->Id, 123456);
  EXPECT_EQ(FCtrl->LoggedIn, 1);
  EXPECT_EQ(Ix_mansel->TestMode, 0);
  EXPECT_TRUE(Ix_mansel->Visible);
  EXPECT_EQ(Ground->Choice, picture + 1);
}

// The login counts as done although the name must still be changed, so LoggedIn is already 1 while
// the rename window is open.
TEST_F(AccountReplies, RenameFirstOpensTheRenameWindowInLoginMode) {
  Receive(TBodyBuilder(1, 11));
  EXPECT_EQ(FCtrl->LoggedIn, 1);
  EXPECT_EQ(Ub_ChgName->Mode, 1);
  EXPECT_TRUE(Ub_ChgName->Visible);
}

// One id, 777, is placed everywhere the client keeps players: map slot 4, the cache, the party,
// the private talk and the friend list. A single offline reply has to clear or refresh them all.
TEST_F(AccountReplies, PrivatePartnerGoesOfflineEverywhere) {
  AddPresentPlayer(4, 777, "Som");
  Player->TeamState = 1;
  Player->LeaderId = Player->Id;
  // Members and FriendList are filled from index 1, and their counts are set separately.
  Player->Members[1].Id = 777;
  Player->MemberCount = 1;
  Px_InputBar->Channel = 3;
  Px_InputBar->PartnerId = 777;
  Px_InputBar->LineEditor.SetText("hello");
  Px_InputBar->PartnerList.Lines = {"Som", "Dang"};
  FriendList[1].Id = 777;
  FriendCount = 1;
  // Shown after the friend and the cache entry are in place, because the page records at this
  // point whether the friend is cached. RowCached must be 1 here for the later 0 to mean anything.
  Vu_ICQList->Show();
  ASSERT_EQ(Vu_ICQList->RowCached[1], 1) << "the friend is in the cache";

  Receive(TBodyBuilder(1, 1).I32(777));

  // The offline line, then the party's line that the partner left it.
  ASSERT_EQ(TalkMsgForm->List->Messages.size(), 2u);
  EXPECT_EQ(TalkMsgForm->List->Messages[1].Channel, 10);
  EXPECT_EQ(TalkMsgForm->List->Messages[0].SpeakerId, 777);
  // The reply removes both the cache entry and the partner-list line that hold the name, so the
  // name has to be taken before they go.
  EXPECT_EQ(TalkMsgForm->List->Messages[0].Text, cp874("คู่สนทนา ส่วนตัว ") + "Som" + cp874(" ออฟไลน์"));
  EXPECT_EQ(TalkMsgForm->List->Messages[0].Channel, 10);
  // The private channel 3 falls back to 2 and the half-typed line is dropped with it.
  EXPECT_EQ(Px_InputBar->Channel, 2);
  EXPECT_EQ(Px_InputBar->LineEditor.Text, "");
  EXPECT_EQ(Px_InputBar->PartnerList.Lines, std::vector<std::string>{"Dang"});
  EXPECT_EQ(WHumManage->IndexOfId(777), 0);
  EXPECT_EQ(WorldPlayers[5], nullptr);
  EXPECT_EQ(Vu_ICQList->RowCached[1], 0) << "the friend page is rebuilt";
  EXPECT_EQ(Players[4], nullptr);
  EXPECT_EQ(HumManage->PlayerCount, 0);
  // Slot 4 was the one slot in use, so the highest slot falls to 0.
  EXPECT_EQ(HumManage->HighestPlayerSlot, 0);
  EXPECT_EQ(Player->MemberCount, 0);
}

// PartnerId is still 777, but with channel 5 chosen there is no offline line, and both the channel
// and the typed text stay. The cache entry and the name in the partner list go all the same.
TEST_F(AccountReplies, PartnerOfflineOnAnotherChannelOnlyLeavesThePartnerList) {
  TWorldPlayer& cached = *TWHumManage::MakeEntry(5);
  cached.Id = 777;
  cached.Name = "Som";
  Px_InputBar->Channel = 5;
  Px_InputBar->PartnerId = 777;
  Px_InputBar->LineEditor.SetText("hello");
  Px_InputBar->PartnerList.Lines = {"Som"};
  Receive(TBodyBuilder(1, 1).I32(777));
  EXPECT_TRUE(TalkMsgForm->List->Messages.empty());
  EXPECT_EQ(Px_InputBar->Channel, 5);
  EXPECT_EQ(Px_InputBar->LineEditor.Text, "hello");
  EXPECT_TRUE(Px_InputBar->PartnerList.Lines.empty());
  EXPECT_EQ(WorldPlayers[5], nullptr);
}

TEST_F(AccountReplies, OfflineArmyMemberAndAllyRebuildOnlyTheVisibleLists) {
  OrganManage->ArmyMembers[5].Id = 42;  // as the army record (39/2) leaves them
  OrganManage->ArmyMemberCount = 5;
  // The ally entry is matched by its leader, so the one id 42 concerns both the army list and the
  // ally list.
  OrganManage->ArmyList.push_back(std::make_unique<TArmyEntry>(TArmyEntry{.LeaderId = 42}));
  // A refresh takes each row's presence from the cache again; rows marked 9 show whether it came.
  const std::array<uint8_t, 5> marked{9, 9, 9, 9, 9};
  Px_ArmyList->Show();
  Px_ArmyList->RowOnline = marked;
  Receive(TBodyBuilder(1, 1).I32(42));
  EXPECT_NE(Px_ArmyList->RowOnline, marked);
  EXPECT_EQ(Px_AllyListForm->Rebuilds, 0) << "hidden";
  Px_AllyListForm->Visible = true;  // open without its own list request and fill
  // Marked again because the refresh before it overwrote the marks; without this the next check
  // could not tell a new refresh from the old one.
  Px_ArmyList->RowOnline = marked;
  Receive(TBodyBuilder(1, 1).I32(42));
  EXPECT_EQ(Px_AllyListForm->Rebuilds, 1);
  Px_ArmyList->RowOnline = marked;
  // The counter-case: both lists are open, but 43 is neither a member nor an allied leader, so the
  // marks survive and the rebuild count stays at 1.
  Receive(TBodyBuilder(1, 1).I32(43));
  EXPECT_EQ(Px_ArmyList->RowOnline, marked) << "43 is no member";
  EXPECT_EQ(Px_AllyListForm->Rebuilds, 1);
}

TEST_F(AccountReplies, OfflinePlayerNotPresentKeepsItsSlot) {
  AddPresentPlayer(2, 500, "Noi");
  // Cleared after the helper has counted the player, so the count of 1 and the highest slot 2 are
  // what the reply must leave untouched.
  Players[2]->Present = false;
  Receive(TBodyBuilder(1, 1).I32(500));
  ASSERT_NE(Players[2], nullptr);
  EXPECT_EQ(HumManage->PlayerCount, 1);
  EXPECT_EQ(HumManage->HighestPlayerSlot, 2);
}

// After slot 9 is emptied the highest slot is searched for again and lands on 2, the next one in
// use, rather than on 8. Player 900 has no cache entry, so the removal from the map does not
// depend on one.
TEST_F(AccountReplies, OfflinePlayerBelowTheHighestSlotLeavesTheHighestSlot) {
  AddPresentPlayer(2, 500, "Noi");
  TPlayers& player = *THumManage::MakePlayer(9);
  player.Id = 900;
  player.Present = true;
  HumManage->UpdateHighestSlot();
  ++HumManage->PlayerCount;
  Receive(TBodyBuilder(1, 1).I32(900));
  EXPECT_EQ(Players[9], nullptr);
  EXPECT_EQ(HumManage->HighestPlayerSlot, 2);
  EXPECT_EQ(HumManage->PlayerCount, 1);
}

// The same request is sent in three states. It is ignored before the login and in the world, and
// answered with code 3, sub-code 1 when LoggedIn is 1 and InWorld is 0.
TEST_F(AccountReplies, StateRequestIsAnsweredOnlyBetweenLoginAndWorld) {
  Receive(TBodyBuilder(9, 1));
  EXPECT_EQ(SedQueue->Count(), 0) << "not logged in";
  FCtrl->LoggedIn = 1;
  FCtrl->InWorld = 1;
  Receive(TBodyBuilder(9, 1));
  EXPECT_EQ(SedQueue->Count(), 0) << "in the world";
  FCtrl->InWorld = 0;
  Receive(TBodyBuilder(9, 1));
  EXPECT_EQ(Player->EventByte, 1);
  ASSERT_EQ(SedQueue->Count(), 1);
  EXPECT_EQ(SentBody(0), std::string("\x03\x01", 2));
}

class NameChecks : public AccountReplies, public ::testing::WithParamInterface<TextCase> {};

TEST_P(NameChecks, FlagTheNameAndTellTheRefusal) {
  const TextCase& c = GetParam();
  Ix_mansel->Show();
  // The name whose check the server answers.
  Ix_mansel->NameEditor.SetText("Somchai");
  // Starts at the opposite of what a known result should leave: false before an acceptance, true
  // before a refusal. The unknown result 3 must change nothing, so there the flag stays true.
  Ix_mansel->NameAccepted = c.result != 0;
  Receive(TBodyBuilder(9, 3).U8(c.result));
  if (c.result == 0) {
    EXPECT_TRUE(Ix_mansel->NameAccepted);
    EXPECT_EQ(Ix_mansel->Step, 1) << "the wizard moves on";
  } else {
    EXPECT_EQ(Ix_mansel->NameAccepted, c.result > 2);
    EXPECT_EQ(Ix_mansel->Step, 0);
  }
  EXPECT_TRUE(Ix_mansel->Visible);
  // The accepted and the unknown result both leave the panel shut; what separates them is the
  // step, 1 against 0.
  EXPECT_EQ(Px_MsgPanel->Visible, c.text != nullptr);
  if (c.text) {
    EXPECT_EQ(ShownText(*Px_MsgPanel), cp874(c.text));
    EXPECT_EQ(Px_MsgPanel->DisplayTime, 2000u);
  }
}

INSTANTIATE_TEST_SUITE_P(Results, NameChecks,
                         ::testing::Values(TextCase{"accepted", 0, nullptr},
                                           TextCase{"taken", 1, " ใช้ชื่อซ้ำซ้อน โปรดตั้งชื่อใหม่!"},
                                           TextCase{"not_allowed", 2, "ชื่อไม่ถูกต้อง โปรดตั้งชื่อใหม่!"},
                                           TextCase{"unknown", 3, nullptr}),
                         CaseName);

// Code 35: each result shows its text in the message panel, or nothing.
struct ServiceCase {
  const char* name;
  // Sub-code 1 answers a change of password and 2 the deletion of a character. The same result
  // byte means different things under each: 2 is a wrong old password in the first and a wrong
  // deletion password in the second.
  uint8_t sub;
  uint8_t result;
  const char* text;
};
void PrintTo(const ServiceCase& c, std::ostream* os) {
  *os << c.name;
}
class AccountServices : public AccountReplies, public ::testing::WithParamInterface<ServiceCase> {};

TEST_P(AccountServices, ShowTheResultText) {
  const ServiceCase& c = GetParam();
  Player->SavedPassword = "mine";
  Receive(TBodyBuilder(35, c.sub).U8(c.result));
  EXPECT_EQ(Px_MsgPanel->Visible, c.text != nullptr);
  if (c.text) {
    EXPECT_EQ(ShownText(*Px_MsgPanel), cp874(c.text));
    EXPECT_EQ(Px_MsgPanel->DisplayTime, 2000u);
  }
  // A successful change is the one row that replaces the saved password, with the one held in
  // ClientSettings. The row "deleted" has the same result 1 under sub-code 2 and must leave "mine"
  // in place.
  const bool changed = c.sub == 1 && c.result == 1;
  EXPECT_EQ(Player->SavedPassword, changed ? ClientSettings.TransferPassword : "mine");
}

INSTANTIATE_TEST_SUITE_P(
    Results, AccountServices,
    ::testing::Values(ServiceCase{"password_failed", 1, 0, "แก้ไขล้มเหลว"},
                      ServiceCase{"password_changed", 1, 1, "แก้ไขสำเร็จ"},
                      ServiceCase{"old_password_wrong", 1, 2, "รหัสผ่านเก่าผิดพลาด"},
                      ServiceCase{"old_code_wrong", 1, 3, "รหัสลับเก่าผิดพลาด"},
                      ServiceCase{"password_short", 1, 4, "รหัสผ่านสั้นเกินไป"},
                      ServiceCase{"not_on_this_server", 1, 5, "ไม่สามารถแก้ไขรหัสผ่านและรหัสลับที่Serverนี้"},
                      ServiceCase{"password_unknown", 1, 6, nullptr},
                      ServiceCase{"deletion_none", 2, 0, nullptr},
                      ServiceCase{"deleted", 2, 1, "ลบตัวละครสำเร็จ"},
                      ServiceCase{"deletion_password", 2, 2, "ใส่รหัสผ่านลบตัวละครผิดพลาด"},
                      ServiceCase{"deletion_code", 2, 3, "ใส่รหัสับลบตัวละครผิดพลาด"},
                      ServiceCase{"deletion_failed", 2, 4, "ลบตัวละครล้มเหลว"},
                      ServiceCase{"deletion_unknown", 2, 5, nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

// Three replies give two chat lines, so one of the results is silent. The lines carry the player's
// own id as speaker, and the message panel stays shut.
TEST_F(AccountReplies, ReferralResultsAreChatLinesOfThePlayer) {
  Player->Id = 321;
  Receive(TBodyBuilder(35, 7).U8(1));
  Receive(TBodyBuilder(35, 7).U8(3));
  Receive(TBodyBuilder(35, 7).U8(2));
  ASSERT_EQ(TalkMsgForm->List->Messages.size(), 2u);
  EXPECT_EQ(TalkMsgForm->List->Messages[0].Text, cp874("แนะนำสำเร็จ!"));
  EXPECT_EQ(TalkMsgForm->List->Messages[1].Text,
            cp874("แนะนำล้มเหลว! โปรดยืนยันว่าคนแนะนำกับคนที่ถูกแนะนำมีคุณสมบัติสอดคล้องหรือไม่!"));
  for (const auto& line : TalkMsgForm->List->Messages) {
    EXPECT_EQ(line.SpeakerId, 321);
    EXPECT_EQ(line.Channel, 4) << "321 is a staff id: its lines take the game-master colour";
  }
  EXPECT_FALSE(Px_MsgPanel->Visible);
}

TEST_F(AccountReplies, ServerStatesGoToTheServerListPairByPair) {
  ListServers(8);
  // Set to 1 beforehand, so that the incomplete last pair can be seen to overwrite it with 0.
  Px_SelectServer->SetLoad(3, 1);
  // Read as pairs of server and state: (1, 2), (7, 5), (0, 3) and a lone 3. A pair that cannot be
  // used does not stop the ones after it.
  Receive(TBodyBuilder(54).U8(1).U8(2).U8(7).U8(5).U8(0).U8(3).U8(3));
  EXPECT_EQ(Px_SelectServer->Load(1), 2);
  EXPECT_EQ(Px_SelectServer->Load(7), 0) << "a state above 3 is stored as 0";
  EXPECT_EQ(Px_SelectServer->Load(0), 0) << "index 0 is skipped";
  EXPECT_EQ(Px_SelectServer->Load(3), 0) << "the last pair lacks its state";
}

// Server 250 lies beyond the 200 listed and is passed over, and the pair after it still sets
// server 200 to 3. A body with nothing after its code is an error, not an empty list.
TEST_F(AccountReplies, ServerStatesPastTheListAreIgnored) {
  ListServers(200);
  Receive(TBodyBuilder(54).U8(250).U8(2).U8(200).U8(3));
  EXPECT_EQ(Px_SelectServer->Load(200), 3);
  EXPECT_THROW(Receive(TBodyBuilder(54)), EReaderError);
}

// Sub-code 1 opens the window and sub-code 2 brings the result. Success (1) shows its text and
// leaves the window shut, failure (2) shows its text and opens the window again, and 3 does
// nothing.
TEST_F(AccountReplies, CafeNumberWindowOpensAndReopensOnFailure) {
  Receive(TBodyBuilder(55, 1));
  EXPECT_TRUE(Px_CafeIDForm->Visible);
  Px_CafeIDForm->Hide();
  Receive(TBodyBuilder(55, 2).U8(1));
  EXPECT_EQ(ShownText(*Px_MsgPanel), cp874("กรอกใส่สำเร็จ"));
  EXPECT_FALSE(Px_CafeIDForm->Visible);
  Receive(TBodyBuilder(55, 2).U8(2));
  EXPECT_EQ(ShownText(*Px_MsgPanel), cp874("กรอกใส่ล้มเหลว"));
  EXPECT_EQ(Px_MsgPanel->DisplayTime, 2000u);
  EXPECT_TRUE(Px_CafeIDForm->Visible);
  Px_CafeIDForm->Hide();
  // The panel still holds the failure text; hidden here, it would have to be reopened by the
  // unknown result to fail the check below.
  Px_MsgPanel->Hide();
  Receive(TBodyBuilder(55, 2).U8(3));
  EXPECT_FALSE(Px_CafeIDForm->Visible);
  EXPECT_FALSE(Px_MsgPanel->Visible);
}

// Outside the world the reply just sets TipPending; inside it the window opens at once and nothing
// is left pending.
TEST_F(AccountReplies, OnlineTipWaitsForTheWorld) {
  Receive(TBodyBuilder(71, 1));
  EXPECT_FALSE(gw_OnLineTipForm->Visible);
  EXPECT_EQ(FCtrl->TipPending, 1);
  // Cleared by hand, so that the window opening below comes from the second reply and not from the
  // tip that was waiting.
  FCtrl->TipPending = 0;
  FCtrl->InWorld = 1;
  Receive(TBodyBuilder(71, 1));
  EXPECT_TRUE(gw_OnLineTipForm->Visible);
  EXPECT_EQ(gw_OnLineTipForm->ReturnWindow, Px_Undeviating);
  EXPECT_EQ(FCtrl->TipPending, 0);
}

TEST_F(AccountReplies, FatigueNoticeShowsForThreeSeconds) {
  Receive(TBodyBuilder(71, 2));
  EXPECT_EQ(ShownText(*Px_MsgPanel), cp874("ระบบวัดความเหนื่อยล้าเริ่มทำงาน"));
  EXPECT_EQ(Px_MsgPanel->DisplayTime, 3000u);
}

// With both transfer numbers at 0 this is an ordinary login: the player has to type the password,
// so nothing is sent. The account name stays for convenience while the old password is emptied.
TEST_F(AccountReplies, ServerNumberOpensTheLoginWindow) {
  Px_SelectServer->Show();
  Px_IDPassored->AccountEditor.SetText("QW77");
  Px_IDPassored->PasswordEditor.SetText("old");
  const int32_t picture = Ground->Choice;
  Receive(TBodyBuilder(1, 9).U8(3));
  EXPECT_EQ(ServerNo, 3);
  EXPECT_FALSE(Px_SelectServer->Visible);
  EXPECT_TRUE(Px_IDPassored->Visible);
  EXPECT_EQ(Px_IDPassored->AccountEditor.Text, "QW77");
  EXPECT_EQ(Px_IDPassored->PasswordEditor.Text, "");
  EXPECT_EQ(Ground->Choice, picture + 1);
  EXPECT_EQ(SedQueue->Count(), 0);
}

struct CrossCase {
  const char* name;
  uint8_t server;
  uint8_t from;
};
void PrintTo(const CrossCase& c, std::ostream* os) {
  *os << c.name;
}
class CrossServerLogin : public AccountReplies, public ::testing::WithParamInterface<CrossCase> {};

// The same reply as in the ordinary login, but with a transfer under way: the client logs in by
// itself with the stored account and password, and the login window stays shut although its
// account field is filled.
TEST_P(CrossServerLogin, LogsInAgainWithTheStoredAccount) {
  const CrossCase& c = GetParam();
  TransferFromServerNo = c.from;
  TransferToServerNo = c.server;
  FCtrl->TransferWait = 1;
  Player->AccountName = "QW1130001";
  Player->SavedPassword = ClientSettings.TransferPassword;
  Px_SelectServer->Show();
  Receive(TBodyBuilder(1, 9).U8(c.server));
  EXPECT_EQ(ServerNo, c.server);
  // Both numbers and the wait are cleared once used; left set, the next server number would again
  // be taken for the end of a transfer.
  EXPECT_EQ(TransferFromServerNo, 0);
  EXPECT_EQ(TransferToServerNo, 0);
  EXPECT_EQ(FCtrl->TransferWait, 0);
  EXPECT_FALSE(Px_SelectServer->Visible);
  EXPECT_FALSE(Px_IDPassored->Visible);
  EXPECT_EQ(Px_IDPassored->AccountEditor.Text, "QW1130001");
  ASSERT_EQ(SedQueue->Count(), 1);
  // The login body begins with code 1 and ends with the password; the bytes between them are not
  // checked here.
  const std::string login = SentBody(0);
  EXPECT_EQ(login[0], '\x01');
  EXPECT_EQ(login.substr(login.size() - ClientSettings.TransferPassword.size()),
            ClientSettings.TransferPassword);
}

INSTANTIATE_TEST_SUITE_P(Moves, CrossServerLogin,
                         ::testing::Values(CrossCase{"to_cross", 95, 3},
                                           CrossCase{"to_cross_above_100", 190, 3},
                                           CrossCase{"back_from_cross", 3, 99}),
                         [](const auto& info) { return std::string(info.param.name); });

// The missing number reads as 0 and replaces the old 5, and the login window opens as it does for
// a real number.
TEST_F(AccountReplies, AShortServerNumberIsServerZeroAndOpensTheLogin) {
  ServerNo = 5;
  Px_SelectServer->Show();
  Receive(TBodyBuilder(1, 9));
  EXPECT_EQ(ServerNo, 0);
  EXPECT_FALSE(Px_SelectServer->Visible);
  EXPECT_TRUE(Px_IDPassored->Visible);
}

class TransferRefusals : public AccountReplies, public ::testing::WithParamInterface<TextCase> {};

// Results 1 to 4 have a text each; 0 and the unknown 9 leave the panel shut.
TEST_P(TransferRefusals, ShowTheReason) {
  const TextCase& c = GetParam();
  Receive(TBodyBuilder(46, 2).U8(c.result));
  EXPECT_EQ(Px_MsgPanel->Visible, c.text != nullptr);
  if (c.text) {
    EXPECT_EQ(ShownText(*Px_MsgPanel), cp874(c.text));
    EXPECT_EQ(Px_MsgPanel->DisplayTime, 2000u);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Reasons, TransferRefusals,
    ::testing::Values(TextCase{"closed", 1, "Server นี้ยังไม่เปิด Function ไร้ขอบเขตชั่วคราว"},
                      TextCase{"here_already", 2, "ท่านอยู่ใน Server นี้แล้ว"},
                      TextCase{"too_soon", 3, "เวลาที่รอโยกย้ายยังไม่ครบกำหนด"},
                      TextCase{"busy", 4, "ระหว่างทำกิจกรรมจะโยกย้ายไม่ได้"},
                      TextCase{"none", 0, nullptr}, TextCase{"unknown", 9, nullptr}),
    CaseName);

// The name in the question is the part of the SERVER.INI line before the first asterisk, here
// "3.South".
TEST_F(AccountReplies, TransferOfferAsksWithTheServersNameAndYesAccepts) {
  folder_.Write("SERVER.INI", "3.South*10.0.0.7*x\r\n95.Temp*10.0.0.9\r\n");
  Receive(TBodyBuilder(46, 3).U8(3));
  EXPECT_TRUE(Px_AskPanel->Visible);
  EXPECT_EQ(ShownText(*Px_AskPanel), cp874("แน่ใจว่าต้องการโยกย้ายไป server: ") + "3.South");
  EXPECT_EQ(SedQueue->Count(), 0);
  // Both handlers are called directly, so one question can be answered twice: refusing sends
  // nothing, and accepting then queues code 46 (0x2E) with sub-code 1.
  Px_AskPanel->OnCancel();
  EXPECT_EQ(SedQueue->Count(), 0);
  Px_AskPanel->OnOK();
  ASSERT_EQ(SedQueue->Count(), 1);
  EXPECT_EQ(SentBody(0), std::string("\x2E\x01", 2));
}

struct ResultCase {
  const char* name;
  // The two bytes are read together. With r1 at 2, r2 decides: 3 means moved, 1 means the target
  // is full. The pair 3 and 9 puts two reasons after one failure heading, and 6 and 0 leave the
  // heading alone.
  uint8_t r1, r2;
  const char* text;
};
void PrintTo(const ResultCase& c, std::ostream* os) {
  *os << c.name;
}
class TransferResults : public AccountReplies, public ::testing::WithParamInterface<ResultCase> {};

// From server 5 to server 3, neither a cross server, the reply is just reported: no wait starts
// and no new login is queued.
TEST_P(TransferResults, BetweenOrdinaryServersOnlyTell) {
  const ResultCase& c = GetParam();
  folder_.Write("SERVER.INI", "3.South*10.0.0.7*x\r\n");
  ServerNo = 5;
  Receive(TBodyBuilder(46, 1).U8(3).U8(c.r1).U8(c.r2));
  EXPECT_EQ(ShownText(*Px_MsgPanel), cp874(c.text));
  EXPECT_EQ(Px_MsgPanel->DisplayTime, 2000u);
  EXPECT_EQ(SedQueue->Count(), 0);
  EXPECT_EQ(FCtrl->TransferWait, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Results, TransferResults,
    ::testing::Values(ResultCase{"moved", 2, 3, "ย้ายชื่อถึง 3.South สำเร็จ"},
                      ResultCase{"moved_again", 0, 7, "ย้ายชื่อถึง 3.South สำเร็จ"},
                      ResultCase{"full", 2, 1, "ย้ายชื่อล้มเหลว:จำนวนคนที่ย้ายไปServerเป้าหมายเต็มแล้ว"},
                      ResultCase{"busy_and_saving", 3, 9,
                                 "ย้ายชื่อล้มเหลว:Serverเป้าหมายกำลังยุ่ง...:กำลังบันทึกข้อมูลการโยกย้ายลงใน "
                                 "Server เป้าหมาย "},
                      ResultCase{"unlisted", 6, 0, "ย้ายชื่อล้มเหลว"}),
    [](const auto& info) { return std::string(info.param.name); });

// The line for server 95 has nothing after its asterisk, so there is no address to connect to. The
// transfer numbers are already set to 95 and 5 when this is found out, and they stay set.
TEST_F(AccountReplies, TransferToACrossServerWithoutAnAddressTellsTheListIsWrong) {
  folder_.Write("SERVER.INI", "95.Temp*\r\n");
  ServerNo = 5;
  Receive(TBodyBuilder(46, 1).U8(95).U8(1).U8(2));
  EXPECT_EQ(TransferToServerNo, 95);
  EXPECT_EQ(TransferFromServerNo, 5);
  // The wait ends, or its screen would hide the message and the server list.
  EXPECT_EQ(FCtrl->TransferWait, 0);
  EXPECT_EQ(ShownText(*Px_MsgPanel), cp874("รูปแบบServer.iniผิดพลาด โปรดล๊อคอินใหม่"));
  EXPECT_EQ(SedQueue->Count(), 0);
}

// The texts of the account, transfer, cafe and fatigue replies, each where the player reads it.
struct ReplyTextCase {
  const char* name;
  uint8_t code, sub, result;
  bool chat;  // a chat line of the player; else the message panel
  // Compared for the rows shown in the panel; a chat row leaves it at 0.
  uint32_t ms;
  const char* text;
};
void PrintTo(const ReplyTextCase& c, std::ostream* os) {
  *os << c.name;
}
class ReplyTexts : public AccountReplies, public ::testing::WithParamInterface<ReplyTextCase> {};

// Each row also checks the other place, so a text shown both in the chat and in the panel fails.
TEST_P(ReplyTexts, ShowWhereThePlayerReadsThem) {
  const ReplyTextCase& c = GetParam();
  Receive(TBodyBuilder(c.code, c.sub).U8(c.result));
  if (c.chat) {
    EXPECT_FALSE(Px_MsgPanel->Visible);
    ASSERT_EQ(TalkMsgForm->List->Messages.size(), 1u);
    EXPECT_EQ(TalkMsgForm->List->Messages[0].Text, cp874(c.text));
  } else {
    EXPECT_TRUE(TalkMsgForm->List->Messages.empty());
    EXPECT_EQ(ShownText(*Px_MsgPanel), cp874(c.text));
    EXPECT_EQ(Px_MsgPanel->DisplayTime, c.ms);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Replies, ReplyTexts,
    ::testing::Values(ReplyTextCase{"password_changed", 35, 1, 1, false, 2000, "แก้ไขสำเร็จ"},
                      ReplyTextCase{"not_on_this_server", 35, 1, 5, false, 2000,
                                    "ไม่สามารถแก้ไขรหัสผ่านและรหัสลับที่Serverนี้"},
                      ReplyTextCase{"deletion_code", 35, 2, 3, false, 2000, "ใส่รหัสับลบตัวละครผิดพลาด"},
                      ReplyTextCase{"referred", 35, 7, 1, true, 0, "แนะนำสำเร็จ!"},
                      ReplyTextCase{"transfer_too_soon", 46, 2, 3, false, 2000,
                                    "เวลาที่รอโยกย้ายยังไม่ครบกำหนด"},
                      ReplyTextCase{"cafe_taken", 55, 2, 1, false, 2000, "กรอกใส่สำเร็จ"},
                      ReplyTextCase{"cafe_refused", 55, 2, 2, false, 2000, "กรอกใส่ล้มเหลว"},
                      ReplyTextCase{"fatigue", 71, 2, 0, false, 3000, "ระบบวัดความเหนื่อยล้าเริ่มทำงาน"}),
    [](const auto& info) { return std::string(info.param.name); });

// Replies of the account codes cut at every length: the bare code byte fails with the reader's
// error and every longer cut reads what is there (missing bytes as 0) and nothing beyond it.
TEST_F(AccountReplies, HostileAccountBodiesCutAtEveryLength) {
  // With three servers listed, the server numbers 200 and 255 in the state message below point
  // past the list.
  ListServers(3);
  folder_.Write("SERVER.INI", "1.One*10.0.0.1\r\n2.Two*10.0.0.2\r\n3.Three*10.0.0.3\r\n");
  const std::vector<std::string> bodies = {
      TBodyBuilder(35, 1).U8(1).U8(0xFF).Bytes(),
      TBodyBuilder(35, 2).U8(1).Bytes(),
      TBodyBuilder(35, 7).U8(2).Bytes(),
      TBodyBuilder(46, 2).U8(4).Bytes(),
      TBodyBuilder(46, 3).U8(255).U8(255).Bytes(),
      TBodyBuilder(54).U8(255).U8(255).U8(0).U8(9).U8(3).U8(2).U8(200).Bytes(),
      TBodyBuilder(55, 2).U8(2).U8(2).Bytes(),
      TBodyBuilder(71, 1).U8(1).Bytes(),
      TBodyBuilder(71, 2).U8(9).Bytes(),
  };
  for (const std::string& body : bodies) {
    EXPECT_THROW(Receive(body.substr(0, 1)), EReaderError) << int(uint8_t(body[0]));
    // Starts at 2, the code and one more byte. For the state message, keeping 6 bytes ends with
    // server 3 lacking its state, which stores 0; the seventh byte sets it to 2, and the eighth
    // names server 200, which is ignored.
    for (size_t keep = 2; keep <= body.size(); ++keep) {
      EXPECT_NO_THROW(Receive(body.substr(0, keep))) << int(uint8_t(body[0])) << " kept " << keep;
      // A reply that opens one of these windows is repeated at several lengths, so they are closed
      // to let each cut start from the same state.
      Px_AskPanel->Hide();
      Px_CafeIDForm->Hide();
    }
  }
  // Left by the longer cuts of the state message, which shows that the good pair was applied
  // although unusable ones stand before and after it.
  EXPECT_EQ(Px_SelectServer->Load(3), 2);
  EXPECT_EQ(SedQueue->Count(), 0) << "nothing is answered";
}

// Two messages the client accepts without any effect: no error, no answer, no panel and no chat
// line.
TEST_F(AccountReplies, GameMasterNoticeFiveDoesNothing) {
  EXPECT_NO_THROW(Receive(TBodyBuilder(199, 5)));
  EXPECT_NO_THROW(Receive(TBodyBuilder(56, 1)));
  EXPECT_EQ(SedQueue->Count(), 0);
  EXPECT_FALSE(Px_MsgPanel->Visible);
  EXPECT_TRUE(TalkMsgForm->List->Messages.empty());
}
}  // namespace
