/*
 * Checks the bytes that FConnect->Send builds for each request and the side effects of building
 * them. Send takes its values from the windows, Player and FCtrl and puts the request into
 * SedQueue; ticks then carry the queue to a scripted server once the socket is connected. The
 * table test compares whole bodies as the server received them, while most other tests look at the
 * queue and the fields that Send changes. The windows must exist before a case fills them, so the
 * fixture makes them in SetUp and a case touches them only through its prepare function.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "core/account_windows.h"
#include "core/identity_window.h"
#include "core/login_window.h"
#include "core/main_window.h"
#include "core/new_character.h"
#include "core/protocol.h"
#include "tests/kit/byte_string.h"
#include "tests/kit/wire_fixture.h"
#include "tools/program_folder.h"
#include "world/characters/human.h"
#include "world/player/player.h"

namespace {
class MessageBuilderTest : public WireTest {
 protected:
  void SetUp() override {
    WireTest::SetUp();
    Player = new TPlayer;
    Px_IDPassored = new TPx_IDPassored;
    Ix_mansel = new TIx_mansel;
    Vu_FaceSel = new TVu_FaceSel;
    Px_ChangePassWordForm = new TPx_ChangePassWordForm;
    Px_DeleteRoleForm = new TPx_DeleteRoleForm;
    Px_CafeIDForm = new TPx_CafeIDForm;
    Px_Undeviating = new TPx_Undeviating;
  }
  // Deletes in the reverse order of creation and clears each global, so no pointer to a deleted
  // window outlives the test.
  void TearDown() override {
    delete Px_Undeviating;
    Px_Undeviating = nullptr;
    delete Px_CafeIDForm;
    Px_CafeIDForm = nullptr;
    delete Px_DeleteRoleForm;
    Px_DeleteRoleForm = nullptr;
    delete Px_ChangePassWordForm;
    Px_ChangePassWordForm = nullptr;
    delete Vu_FaceSel;
    Vu_FaceSel = nullptr;
    delete Ix_mansel;
    Ix_mansel = nullptr;
    delete Px_IDPassored;
    Px_IDPassored = nullptr;
    delete Player;
    Player = nullptr;
    WireTest::TearDown();
  }

  // Sends everything queued and returns what the server got, frame by frame.
  std::vector<std::string> Delivered(size_t frames) {
    Connect();
    // Waits for both conditions: the server has at least the wanted number of frames and the queue
    // is empty. Because the test is >=, extra frames are returned too, and callers check the exact
    // size.
    const bool all = Until([&] {
      TickLater();
      return server_->Received().size() >= frames && SedQueue->Count() == 0;
    });
    // A fatal ASSERT cannot be used in a function that returns a value, so a timeout is recorded
    // here and the frames received so far are still returned.
    EXPECT_TRUE(all);
    return server_->Received();
  }
};

// The name also becomes the suffix of the test's name, so it must be unique and made of letters,
// digits and underscores.
struct RequestCase {
  const char* name;
  uint8_t code, subCode;
  std::function<void()> prepare;
  std::string body;
};
void PrintTo(const RequestCase& c, std::ostream* os) {
  *os << c.name;
}

void Login(const std::string& account, const std::string& password) {
  Px_IDPassored->AccountEditor.Text = account;
  Px_IDPassored->PasswordEditor.Text = password;
}

// The table is built once, on first use, when the tests are registered. The windows belong to a
// running test, so the lambdas put off every access to them until prepare() is called after SetUp.
const std::vector<RequestCase>& RequestCases() {
  // The login body holds the code, the password length, the account number as four bytes with the
  // low byte first, the two prefix characters, two fixed bytes and the password. For QW70000 the
  // number is 0x00011170, sent as 70 11 01 00. If the part after the prefix is not wholly a
  // number, as in 12a, zero is sent, and a one-character account gives two spaces as its prefix.
  static const std::vector<RequestCase> cases = {
      {"greeting", 0, 0, [] {}, Bytes({0})},
      {"greeting_ignores_the_sub_code", 0, 7, [] {}, Bytes({0})},
      {"login", 1, 0, [] { Login("QW123", "abc123"); },
       Bytes({1, 6, 0x7B, 0, 0, 0, 'Q', 'W', 0xBB, 0}) + "abc123"},
      {"login_prefix_as_typed", 1, 0, [] { Login("qx9", "p"); },
       Bytes({1, 1, 9, 0, 0, 0, 'q', 'x', 0xBB, 0, 'p'})},
      {"login_one_character_account", 1, 0, [] { Login("Q", "pw"); },
       Bytes({1, 2, 0, 0, 0, 0, ' ', ' ', 0xBB, 0, 'p', 'w'})},
      {"login_empty_password", 1, 0, [] { Login("QW70000", ""); },
       Bytes({1, 0, 0x70, 0x11, 0x01, 0, 'Q', 'W', 0xBB, 0})},
      {"login_digits_not_a_number", 1, 0, [] { Login("QW12a", "x"); },
       Bytes({1, 1, 0, 0, 0, 0, 'Q', 'W', 0xBB, 0, 'x'})},
      {"create_character", 9, 1,
       [] {
         THuman& f = Ix_mansel->RoleImage.Figure;
         f.BodyType = 2;
         f.HeadNo = 5;
         // Only the low byte of this value is sent: 0x0103 arrives as 3. A value above 255 is
         // chosen so that the cut shows.
         f.LookNo = 0x0103;
         // Sent as four bytes, low byte first: 123456789 is 0x075BCD15 and arrives as 15 CD 5B 07.
         Ix_mansel->LookNumber1 = 123456789;
         Ix_mansel->LookNumber2 = 0x01020304;
         Ix_mansel->Element = 3;
         Ix_mansel->Attributes = {1, 0, 2, 0, 3, 0};
         // Editors 0 and 2 hold text that must not appear in the body. Editors 1 and 3 are sent,
         // each with its length in front: 4 for pass, 2 for sc.
         Ix_mansel->PasswordEditors[0].Text = "unused";
         Ix_mansel->PasswordEditors[1].Text = "pass";
         Ix_mansel->PasswordEditors[2].Text = "unused";
         Ix_mansel->PasswordEditors[3].Text = "sc";
       },
       Bytes({9, 1, 2, 0, 5, 3, 0x15, 0xCD, 0x5B, 0x07, 4,   3, 2,   1,  3,
              1, 0, 2, 0, 3, 0, 4,    'p',  'a',  's',  's', 2, 's', 'c'})},
      {"name_check", 9, 2, [] { Ix_mansel->NameEditor.Text = "Name"; }, Bytes({9, 2}) + "Name"},
      {"keep_alive", 10, 1, [] {}, Bytes({10, 1})},
      {"scene_switched", 12, 1, [] {}, Bytes({12, 1})},
      {"change_password_all_empty", 35, 1, [] {}, Bytes({35, 1, 0, 0, 0, 0})},
      {"change_password", 35, 1,
       [] {
         // Editors 0, 1, 3 and 4 are sent in this order, each after a length byte; 2 and 5 are
         // left out. The mismatched confirm texts also show that Send does not compare them. With
         // all editors empty, four zero lengths remain.
         auto& e = Px_ChangePassWordForm->Editors;
         e[0].Text = "old";
         e[1].Text = "new1";
         e[2].Text = "confirm";
         e[3].Text = "s";
         e[4].Text = "t2";
         e[5].Text = "confirm";
       },
       Bytes({35, 1, 3, 'o', 'l', 'd', 4, 'n', 'e', 'w', '1', 1, 's', 2, 't', '2'})},
      {"delete_character", 35, 2,
       [] {
         // Editors 0 and 2 travel with their lengths; the texts in 1 and 3 stay behind.
         auto& e = Px_DeleteRoleForm->Editors;
         e[0].Text = "pw";
         e[1].Text = "confirm";
         e[2].Text = "sec";
         e[3].Text = "confirm";
       },
       Bytes({35, 2, 2, 'p', 'w', 3, 's', 'e', 'c'})},
      {"entered_the_world", 37, 1, [] { FCtrl->RemoteAddress = "10.0.0.7"; },
       Bytes({37, 1}) + "10.0.0.7"},
      {"server_transfer", 46, 1, [] {}, Bytes({46, 1})},
      {"cafe_number", 55, 1, [] { Px_CafeIDForm->NumberEditor.Text = "A-17"; },
       Bytes({55, 1}) + "A-17"},
      {"identity_registration", 71, 1,
       [] {
         // The name has a length byte, and the card number has none and runs to the end of the
         // body. The year takes two bytes, low byte first: 1990 is 0x07C6, sent as C6 07. Month
         // and day take one byte each.
         Px_Undeviating->NameEditor.Text = "Somchai";
         Px_Undeviating->YearEditor.Text = "1990";
         Px_Undeviating->MonthEditor.Text = "7";
         Px_Undeviating->DayEditor.Text = "31";
         Px_Undeviating->CardEditor.Text = "123456789012345678";
       },
       Bytes({71, 1, 7}) + "Somchai" + Bytes({0xC6, 0x07, 7, 31}) + "123456789012345678"},
  };
  return cases;
}

class RequestBodies : public MessageBuilderTest,
                      public ::testing::WithParamInterface<RequestCase> {};

TEST_P(RequestBodies, ArriveAtTheServerByteForByte) {
  const RequestCase& c = GetParam();
  c.prepare();
  // The request is queued before there is a connection; Delivered connects and lets it go out.
  FConnect->Send(c.code, c.subCode);
  server_->Expect(c.body);
  const std::vector<std::string> got = Delivered(1);
  ASSERT_EQ(got.size(), 1u);
  // Hex text keeps a mismatch readable, since the bodies contain zero and other unprintable bytes.
  EXPECT_EQ(TScriptedServer::Hex(got[0]), TScriptedServer::Hex(c.body));
  EXPECT_TRUE(server_->WaitIdle(WaitMs));
  EXPECT_TRUE(server_->Failures().empty());
}

// ValuesIn copies the cases, and the lambda replaces the default numeric suffix with the case's
// name.
INSTANTIATE_TEST_SUITE_P(Requests, RequestBodies, ::testing::ValuesIn(RequestCases()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MessageBuilderTest, LoginKeepsTheAccountAndEmptiesThePassword) {
  // Differs from the typed password, so the check below shows that SavedPassword comes from the
  // settings and not from the editor.
  ClientSettings.TransferPassword = "111222";
  Login("QX1030002", "secret");
  FConnect->Send(1, 0);
  EXPECT_EQ(Player->AccountNumber, 1030002);
  EXPECT_EQ(Player->AccountName, "QX1030002");
  EXPECT_EQ(Player->SavedPassword, "111222");
  EXPECT_EQ(Px_IDPassored->PasswordEditor.Text, "");
  EXPECT_EQ(Px_IDPassored->AccountEditor.Text, "QX1030002");
  EXPECT_EQ(SedQueue->Count(), 1);
}

TEST_F(MessageBuilderTest, TransferPasswordComesFromTheSetupFile) {
  ProgramFolder game;
  game.Write("Setup.ini", "[System]\r\nTransferPassword=424242\r\n");
  ClientSettings.Load();
  Login("QW1", "p");
  FConnect->Send(1, 0);
  EXPECT_EQ(Player->SavedPassword, "424242");
  // This file has no TransferPassword key, so loading it must replace 424242 and not keep the
  // earlier value.
  game.Write("Setup.ini", "[System]\r\nWireKey=167\r\n");
  ClientSettings.Load();
  // The first Send emptied the password editor; a login with an empty password is still built and
  // still updates SavedPassword.
  FConnect->Send(1, 0);
  EXPECT_EQ(Player->SavedPassword, "580947");
}

TEST_F(MessageBuilderTest, CreationSetsTheTransferPassword) {
  FConnect->Send(9, 1);
  EXPECT_EQ(Player->SavedPassword, TClientSettings::DefaultTransferPassword);
}

TEST_F(MessageBuilderTest, ClosedGateBuildsAndChangesNothing) {
  // With the gate at 0, Send must return before its side effects. Otherwise the password would be
  // emptied and the account name stored for a login that was not queued.
  ConnectionOpen = 0;
  Login("QW5", "pw");
  FConnect->Send(10, 1);
  FConnect->Send(1, 0);
  FConnect->Send(0, 0);
  EXPECT_EQ(SedQueue->Count(), 0);
  EXPECT_EQ(Player->AccountName, "");
  EXPECT_EQ(Px_IDPassored->PasswordEditor.Text, "pw");
}

TEST_F(MessageBuilderTest, UnknownCodesAndSubCodesSendNothing) {
  // Pairs that callers ask for without a body, and every sub-code of the
  // codes here that has none.
  const std::vector<std::pair<int, int>> none = {
      {17, 2}, {68, 1}, {68, 2}, {9, 0},  {9, 3},  {10, 0}, {10, 2},  {12, 0},
      {35, 0}, {35, 3}, {37, 2}, {46, 2}, {55, 2}, {71, 2}, {200, 1}, {255, 1}};
  // The pairs include neighbours of valid ones, such as 9/0 and 9/3 around 9/1 and 9/2, so an
  // unknown sub-code must not fall through to a known body.
  for (const auto& [code, sub] : none) FConnect->Send(uint8_t(code), uint8_t(sub));
  EXPECT_EQ(SedQueue->Count(), 0);
}

TEST_F(MessageBuilderTest, RegistrationWithADateThatIsNoNumberIsAbandoned) {
  // An empty text, a letter inside, a trailing space and a lone minus are all refused: the whole
  // text has to be a number.
  for (const char* year : {"", "19x0", "1990 ", "-"}) {
    Px_Undeviating->YearEditor.Text = year;
    Px_Undeviating->MonthEditor.Text = "1";
    Px_Undeviating->DayEditor.Text = "2";
    FConnect->Send(71, 1);
  }
  // Now the year is valid and the day is wrong, so the day is checked on its own. The single count
  // at the end covers all five attempts.
  Px_Undeviating->YearEditor.Text = "2000";
  Px_Undeviating->DayEditor.Text = "2a";
  FConnect->Send(71, 1);
  EXPECT_EQ(SedQueue->Count(), 0);
}

TEST_F(MessageBuilderTest, RequestsWaitForTheConnectionAndGoInOrder) {
  FConnect->Send(0, 0);
  Login("QW1", "p");
  FConnect->Send(1, 0);
  FConnect->Send(10, 1);
  // The script lists the requests in the order in which they were sent. For QW1 with password p
  // the length is 1 and the number is 1, which gives the two leading ones after the code.
  server_->Expect(Bytes({0}))
      .Expect(Bytes({1, 1, 1, 0, 0, 0, 'Q', 'W', 0xBB, 0, 'p'}))
      .Expect(Bytes({10, 1}));
  const std::vector<std::string> got = Delivered(3);
  EXPECT_EQ(got.size(), 3u);
  EXPECT_TRUE(server_->WaitIdle(WaitMs));
  EXPECT_TRUE(server_->Failures().empty());
}

TEST_F(MessageBuilderTest, GateStaysOpenAfterADisconnection) {
  Connect();
  server_->Drop();
  // Dropping on the server's side reaches the client's socket later, so the test polls until the
  // socket reports it.
  ASSERT_TRUE(Until([] { return !Form1->ClientSocket1->Connected(); }));
  FConnect->Send(10, 1);
  // Send depends on ConnectionOpen and not on the socket, so the request is accepted and waits in
  // the queue.
  EXPECT_EQ(SedQueue->Count(), 1);
}
}  // namespace
