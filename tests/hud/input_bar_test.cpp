// The chat bar as a player uses it: keys typed into the headless display reach its line editor
// through the main window, Enter sends, and the scripted server receives the request bytes over
// its real socket; refusals show in the chat window or the message panel and send nothing.
#include "hud/input_bar.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "core/frame_globals.h"
#include "core/input_device.h"
#include "core/main_window.h"
#include "core/mouse_records.h"
#include "core/protocol.h"
#include "hud/channel_form.h"
#include "hud/main_status.h"
#include "platform/clock.h"
#include "platform/codepage.h"
#include "platform/virtual_keys.h"
#include "social/organ_manage.h"
#include "social/send_mail_form.h"
#include "tests/kit/byte_string.h"
#include "tests/kit/input_driver.h"
#include "tests/kit/message_text.h"
#include "tests/kit/wire_fixture.h"
#include "ui/char_msg.h"
#include "ui/talk_msg_form.h"
#include "ui/talk_msg_form_plus.h"
#include "ui/ui_handler.h"
#include "world/characters/w_hum_manage.h"
#include "world/characters/world_player.h"
#include "world/player/player.h"
#include "world/rights.h"

namespace {
// Has to stay outside the staff ids: the tests in which an announcement blocks the default channel
// need a player who can be blocked, and staff are not.
constexpr int32_t BarPlayerId = 5000;
// Two other players for the tests to whisper to. SetUp caches them under the names "Walker" and
// "Som", so a typed name can be turned into one of these ids.
constexpr int32_t BarWalkerId = 77, BarSomId = 78;

// Sets up the chat bar with the objects its sending rules read: the player, the character cache,
// the channel switches, the army data, the mail composer, the chat window and the message panel. A
// test changes that state, types through input_ and then looks in three places: the requests the
// scripted server received, the lines of the chat window or message panel, and the bar's own
// editor. A sent line goes through SedQueue to the server. What the server says comes back through
// RevQueue and is handled by Deliver.
class ChatBar : public WireTest {
 protected:
  // The order matters. The display exists before the input driver is built on it, and the bar is
  // made after the objects it works with and is then added to the handler. Connect comes last, so
  // the scripted server sees nothing of the set-up above it.
  void SetUp() override {
    WireTest::SetUp();
    Form1->DXDraw1->Initialize();
    input_.emplace(*Form1->DXDraw1);
    FCtrl->InWorld = 1;
    Own(Px_HInputDevice);
    Own(Px_UIHandler, Px_HInputDevice);
    // The bar has to leave the handler before it is deleted, or the handler would be left with a
    // pointer to a freed widget. The null check covers a set-up that stopped before the bar was
    // made, since this is registered first.
    AtTearDown([] {
      if (Px_InputBar) Px_UIHandler->Remove(Px_InputBar);
      delete Px_InputBar;
      Px_InputBar = nullptr;
    });
    Own(Player);
    Player->Id = BarPlayerId;
    Player->Name = "Me";
    Own(WHumManage);
    Cache(4, BarWalkerId, "Walker");
    Cache(5, BarSomId, "Som");
    Own(Ym_ChannelForm);
    // Every channel starts switched on, so a test turns off just the one it is about. The cases
    // below show which switch belongs to which channel: 0 to channel 2, 1 to 3, 2 to 5, 3 to 6 and
    // 4 to 7.
    Ym_ChannelForm->Switches = {1, 1, 1, 1, 1, 1};
    Own(OrganManage);
    // The mail composer is made hidden, as the loader leaves it.
    Own(Px_SendMailForm).SetVisible(false);
    Own(TalkMsgForm);
    Own(Px_MsgPanel);
    Px_InputBar = new TPx_InputBar;
    Px_UIHandler->Add(Px_InputBar);
    // As entering the world leaves it.
    Px_InputBar->Reset();
    Px_InputBar->Show();
    Connect();
  }
  void TearDown() override {
    WireTest::TearDown();
    // The cached characters are reached through static functions and are not tied to one fixture
    // object. Without this the names and ids cached by one test would still be there in the next.
    TWHumManage::FreeCache();
  }
  // Fills one slot of the character cache. A test that adds characters of its own has to use other
  // slots than 4 and 5, which SetUp has taken.
  static void Cache(int32_t entry, int32_t id, const char* name) {
    TWorldPlayer& p = *TWHumManage::MakeEntry(entry);
    p.Id = id;
    p.Name = name;
  }
  TPx_InputBar& Bar() { return *Px_InputBar; }
  // Typed as the keyboard's input method gives it, then Enter.
  void Say(const std::string& utf8) {
    input_->Text(utf8);
    input_->Key(vkReturn);
  }
  // The requests the server received once what is queued went out.
  std::vector<std::string> Sent(size_t atLeast) {
    // Each turn lets the send pump run once, until the queue is empty and enough requests have
    // arrived. The list returned holds everything received since the connection opened, not just
    // what is new: a test that has sent one line asks for Sent(2) and reads got[1]. Callers then
    // compare the exact size, because this wait would also accept too many.
    EXPECT_TRUE(Until([&] {
      TickLater();
      return SedQueue->Count() == 0 && server_->Received().size() >= atLeast;
    }));
    return server_->Received();
  }
  // Every request goes through the send queue first: an empty queue after the keys means nothing
  // was built, and the server has received nothing either.
  void ExpectNothingSent() {
    // As the server's list is never emptied here, this check suits a test that has sent nothing so
    // far. The queue is looked at before the tick, which could already take a request out of it.
    EXPECT_EQ(SedQueue->Count(), 0)
        << (SedQueue->Count() ? testing::PrintToString((*SedQueue)[0]) : "");
    TickLater();
    EXPECT_TRUE(server_->Received().empty()) << testing::PrintToString(server_->Received());
  }
  const TPx_CharMsg& Lines() const { return *TalkMsgForm->List; }
  std::string LastLine() const {
    return Lines().Messages.empty() ? "" : Lines().Messages.back().Text;
  }
  // The kind of the newest line in the chat window, or 0 when the window has no lines.
  uint8_t LastKind() const {
    return Lines().Messages.empty() ? 0 : Lines().Messages.back().Channel;
  }
  // A hidden panel counts as empty text, so a message left in it after closing does not pass for a
  // new one.
  std::string Panel() const { return Px_MsgPanel->Visible ? ShownText(*Px_MsgPanel) : ""; }
  // Carries one server message the whole way: over the socket, into RevQueue, then through the
  // main window's handler. It waits for a single message, so several replies at once need a loop
  // of their own, as in the partner list test. A failed wait ends this function but not the test
  // that called it.
  void Deliver(const std::string& body) {
    server_->Reply(body);
    ASSERT_TRUE(Until([&] { return RevQueue->Count() >= 1; }));
    Form1->Hx_DelRevQueue();
  }
  // Optional because the driver needs the main window's display, which is there only once the base
  // set-up has run.
  std::optional<TInputDriver> input_;
};

std::string ChatRequest(uint8_t channel, const std::string& text) {
  return MessageHead(2, channel) + text;
}

// A private line carries the partner's id as four bytes between the head and the text. The other
// channels have the text straight after the head.
std::string PrivateRequest(int32_t id, const std::string& text) {
  return MessageHead(2, 3) + TFConnect::LongToStr4(uint32_t(id)) + text;
}

// What a line becomes, by the bar's state: the request sent, or the refusal and whether the line
// stays in the editor.
struct ChatSendCase {
  // Also becomes part of the test's name in gtest, so it may hold only letters, digits and
  // underscores and must be unique in the suite.
  const char* name;
  // Runs inside the test, after SetUp. The cases are built when the suite is registered, at which
  // time the objects these functions change do not exist yet. Null leaves the state as SetUp made
  // it.
  std::function<void()> state;
  const char* typed;   // UTF-8
  std::string sent;    // the request body, empty: nothing is sent
  // Null means the chat window is not checked, not that it must be empty. The same holds for the
  // panel text below.
  const char* notice;  // a chat-window line of kind 10, UTF-8
  const char* panel;   // a message-panel text, UTF-8
  bool keepsLine;
};

// Lets gtest print a case by its name. It is found through the case's type, so it has to stay in
// the same namespace as the struct.
void PrintTo(const ChatSendCase& c, std::ostream* os) {
  *os << c.name;
}

class ChatLineSent : public ChatBar, public testing::WithParamInterface<ChatSendCase> {};

// The state is set before typing, as the bar decides at the moment of Enter. The expected texts
// are written in UTF-8 and turned into code page 874, which is how the client holds them. The last
// check covers both outcomes: a line that was sent leaves the editor empty, while a refused one
// stays or goes as keepsLine says.
TEST_P(ChatLineSent, GivesTheRequestOrTheRefusal) {
  const ChatSendCase& c = GetParam();
  if (c.state) c.state();
  Say(c.typed);
  if (c.sent.empty()) {
    ExpectNothingSent();
  } else {
    const std::vector<std::string> got = Sent(1);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0], c.sent);
    EXPECT_TRUE(Bar().PendingLine.empty()) << "the builder's field is emptied after the send";
  }
  if (c.notice) {
    EXPECT_EQ(LastLine(), cp874(c.notice));
    EXPECT_EQ(LastKind(), 10);
  }
  if (c.panel) EXPECT_EQ(Panel(), cp874(c.panel));
  EXPECT_EQ(Bar().LineEditor.Text, c.keepsLine ? cp874(c.typed) : "");
}

// For the state functions of the cases, which have no fixture object and so cannot call Bar().
void BarOnChannel(uint8_t channel) {
  Px_InputBar->SetChannel(channel);
}

// The slash cases show how little counts as a command: an unknown word, or "/msg" with nothing
// after it, goes out as ordinary text. Three spaces are sent too. The "offline" and
// "group_left_meanwhile" cases are the quiet ones: nothing is sent, no text is expected and the
// line is still cleared.
INSTANTIATE_TEST_SUITE_P(
    Channels, ChatLineSent,
    testing::Values(
        ChatSendCase{"default_channel", nullptr, "hello", ChatRequest(2, "hello"), nullptr, nullptr,
                     false},
        ChatSendCase{"only_spaces", nullptr, "   ", ChatRequest(2, "   "), nullptr, nullptr, false},
        ChatSendCase{"unknown_slash_word", nullptr, "/who is there",
                     ChatRequest(2, "/who is there"), nullptr, nullptr, false},
        ChatSendCase{"bare_msg_word", nullptr, "/msg", ChatRequest(2, "/msg"), nullptr, nullptr,
                     false},
        ChatSendCase{"whisper_switch_off", [] { Ym_ChannelForm->Switches[0] = 0; }, "hi", "",
                     "ปิดช่องเสียงกระซิบไม่สามารถสนทนา", nullptr, true},
        ChatSendCase{"chat_ban", [] { Px_SendMailForm->Muted = 1; }, "hi", "",
                     "ขณะถูกห้ามสนทนา,ไม่สามารถพิมพ์ข้อความ", nullptr, true},
        ChatSendCase{"siege_watching", [] { Player->SiegeWatching = 1; }, "hi", "", nullptr,
                     "ห้ามใช้ความสามารถนี้", true},
        ChatSendCase{"siege_watching_other_channel",
                     [] {
                       // Watching a siege stops the default channel but not the group's. The
                       // player is put in a group because channel 5 sends nothing without one.
                       Player->SiegeWatching = 1;
                       Player->TeamState = 1;
                       BarOnChannel(5);
                     },
                     "hi", ChatRequest(5, "hi"), nullptr, nullptr, false},
        ChatSendCase{"chat_window_closed", [] { TalkMsgForm->ViewMode = 2; }, "hi", "", nullptr,
                     "ขณะที่หน้าจอสนทนาปิดอยู่ ไม่สามารถพิมพ์ข้อความ", true},
        ChatSendCase{"forbidden_word", nullptr, "oh fuck", "", nullptr, nullptr, true},
        ChatSendCase{"offline", [] { ConnectionOpen = 0; }, "hi", "", nullptr, nullptr, false},
        ChatSendCase{"group",
                     [] {
                       // A team state of 1, as in the siege case, or of 2, as here, lets a line
                       // out on channel 5.
                       Player->TeamState = 2;
                       BarOnChannel(5);
                     },
                     "team", ChatRequest(5, "team"), nullptr, nullptr, false},
        ChatSendCase{"group_switch_off",
                     [] {
                       Player->TeamState = 2;
                       BarOnChannel(5);
                       Ym_ChannelForm->Switches[2] = 0;
                     },
                     "team", "", "ปิดช่องเสียงกลุ่มไม่สามารถสนทนา", nullptr, true},
        ChatSendCase{"group_left_meanwhile", [] { BarOnChannel(5); }, "team", "", nullptr, nullptr,
                     false},
        ChatSendCase{"army",
                     [] {
                       Player->OrganId = 9;
                       BarOnChannel(6);
                     },
                     "march", ChatRequest(6, "march"), nullptr, nullptr, false},
        ChatSendCase{"army_switch_off",
                     [] {
                       Player->OrganId = 9;
                       BarOnChannel(6);
                       Ym_ChannelForm->Switches[3] = 0;
                     },
                     "march", "", "ปิดช่องเสียงกองทัพไม่สามารถสนทนา", nullptr, true},
        ChatSendCase{"alliance",
                     [] {
                       // Channel 7 is set up with both an army and an alliance id, since the
                       // alliance belongs to the army's entry and not to the player.
                       Player->OrganId = 9;
                       OrganManage->OwnArmyEntry.AllianceId = 3;
                       BarOnChannel(7);
                     },
                     "allies", ChatRequest(7, "allies"), nullptr, nullptr, false},
        ChatSendCase{"alliance_switch_off_says_army",
                     [] {
                       Player->OrganId = 9;
                       OrganManage->OwnArmyEntry.AllianceId = 3;
                       BarOnChannel(7);
                       Ym_ChannelForm->Switches[4] = 0;
                     },
                     "allies", "", "ปิดช่องเสียงกองทัพไม่สามารถสนทนา", nullptr, true},
        ChatSendCase{"private", [] { Px_InputBar->SetWhisperTarget(BarWalkerId); }, "psst",
                     PrivateRequest(BarWalkerId, "psst"), nullptr, nullptr, false},
        ChatSendCase{"private_switch_off",
                     [] {
                       // Naming a partner is enough to put the bar on channel 3, so these cases do
                       // not call BarOnChannel.
                       Px_InputBar->SetWhisperTarget(BarWalkerId);
                       Ym_ChannelForm->Switches[1] = 0;
                     },
                     "psst", "", "ปิดช่องเสียงส่วนตัวไม่สามารถส่งเสียงส่วนตัวได้", nullptr, true},
        ChatSendCase{"private_on_map_10701",
                     [] {
                       Px_InputBar->SetWhisperTarget(BarWalkerId);
                       Player->MapNo = 10701;
                     },
                     "psst", "", nullptr, "สถานที่นี้ไม่สามารถใช้ความสามารถนี้ชั่วคราว", true},
        ChatSendCase{"private_partner_gone",
                     [] {
                       // The partner is chosen while still cached and removed afterwards, so it is
                       // the send that finds the player gone.
                       Px_InputBar->SetWhisperTarget(BarWalkerId);
                       WHumManage->RemoveById(BarWalkerId);
                     },
                     "psst", "", "ผู้เล่นนี้ปัจจุบันไม่ออนไลน์", nullptr, true},
        // With no partner listed the private channel gives the keyboard to the partner's name:
        // what is typed then names a partner, and an unknown name is refused.
        ChatSendCase{"private_channel_asks_for_a_partner_first", [] { BarOnChannel(3); }, "psst",
                     "", "<<ตรวจแล้วไม่พบคนผู้นี้ สนทนาส่วนตัวกับเขาไม่ได้>>", nullptr, false},
        ChatSendCase{"msg_command_in_capitals",
                     [] {
                       // The command needs some partner in the list, though not the one it names:
                       // Som is listed here and the line still goes to Walker. Going back to
                       // channel 2 shows that the command works from the default channel.
                       Px_InputBar->SetWhisperTarget(BarSomId);
                       BarOnChannel(2);
                     },
                     "/MsG Walker how are you", PrivateRequest(BarWalkerId, "how are you"), nullptr,
                     nullptr, false},
        ChatSendCase{"msg_command_without_partners", nullptr, "/msg Walker hi", "",
                     "ไม่มีคู่สนทนา ส่วนตัว", nullptr, true},
        ChatSendCase{"thai_typed", nullptr, "สวัสดีครับ", ChatRequest(2, cp874("สวัสดีครับ")), nullptr,
                     nullptr, false}),
    [](const testing::TestParamInfo<ChatSendCase>& info) { return std::string(info.param.name); });

// The server is given no reply to send, so the line in the chat window comes from the client
// itself.
TEST_F(ChatBar, TheDefaultChannelEchoesTheOwnLineAsKindTwo) {
  Say("hello");
  ASSERT_EQ(Sent(1).size(), 1u);
  ASSERT_FALSE(Lines().Messages.empty());
  EXPECT_EQ(Lines().Messages.back().SpeakerId, BarPlayerId);
  EXPECT_EQ(LastKind(), 2);
}

TEST_F(ChatBar, OtherChannelsAreNotEchoed) {
  Player->TeamState = 1;
  Bar().SetChannel(5);
  Say("team");
  ASSERT_EQ(Sent(1).size(), 1u);
  EXPECT_TRUE(Lines().Messages.empty());
}

// The refused line stays in the editor and must be cleared by hand, or "open" would be typed
// behind it. The private line that follows must carry nothing of "secret" and go to the partner
// chosen since.
TEST_F(ChatBar, AMsgLineWithoutPartnersLeavesNothingForTheNextPrivateLine) {
  Say("/msg Walker secret");
  ExpectNothingSent();
  Bar().LineEditor.Clear();
  Bar().SetWhisperTarget(BarWalkerId);
  Say("open");
  const std::vector<std::string> got = Sent(1);
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0], PrivateRequest(BarWalkerId, "open"));
}

// The public line and the whisper come from the same player and give one partner entry. In "/msg
// Walker hi Walker" only the first word after the command is the name, so the text sent is "hi
// Walker".
TEST_F(ChatBar, AfterAWhisperFromAPlayerTheMsgCommandWhispersBack) {
  Say("hello");
  ASSERT_EQ(Sent(1).size(), 1u);
  Deliver(TBodyBuilder(2, 2).I32(BarWalkerId).Text("hello"));
  Deliver(TBodyBuilder(2, 3).I32(BarWalkerId).Text("psst"));
  ASSERT_EQ(Bar().PartnerList.Lines, std::vector<std::string>{"Walker"});
  Say("/msg Walker hi Walker");
  const std::vector<std::string> got = Sent(2);
  ASSERT_EQ(got.size(), 2u);
  EXPECT_EQ(got[1], PrivateRequest(BarWalkerId, "hi Walker"));
  EXPECT_EQ(Bar().Channel, 3);
  EXPECT_EQ(Bar().PartnerEditor.Text, "Walker");
}

// Starts with Som as partner and the bar back on channel 2, so both the partner and the channel
// have to change. The naming line is searched for because its place among the chat lines is not
// part of the rule.
TEST_F(ChatBar, TheMsgCommandNamesThePartnerInTheChatWindow) {
  Bar().SetWhisperTarget(BarSomId);
  Bar().SetChannel(2);
  Say("/msg Walker hi");
  ASSERT_EQ(Sent(1).size(), 1u);
  const auto& m = Lines().Messages;
  ASSERT_GE(m.size(), 1u);
  const auto named = std::find_if(m.begin(), m.end(), [](const auto& line) {
    return SaidPart(line.Text) == cp874("คู่สนทนา ส่วนตัว ") + "Walker";
  });
  ASSERT_NE(named, m.end());
  EXPECT_EQ(named->Channel, 4);
  EXPECT_EQ(named->SpeakerId, 0);
  EXPECT_EQ(Bar().Channel, 3);
}

TEST_F(ChatBar, ALongLineIsCutAtTheEditorsSixtyCharacters) {
  Say(std::string(255, 'x'));
  const std::vector<std::string> got = Sent(1);
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0], ChatRequest(2, std::string(60, 'x')));
}

// The string is split after the escape character because a hex escape takes in every hex digit
// that follows, and the "c" would become part of it.
TEST_F(ChatBar, ControlCharactersAndMisplacedThaiMarksNeverReachTheServer) {
  // A tone mark with no consonant before it, a tab, an escape: the editor keeps none of them.
  Say("\u0E48a\tb\x1B"
      "c");
  const std::vector<std::string> got = Sent(1);
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0], ChatRequest(2, "abc"));
}

TEST_F(ChatBar, ASystemAnnouncementBlocksTheDefaultChannelForEightSeconds) {
  Deliver(TBodyBuilder(2, 8));
  Say("now");
  ExpectNothingSent();
  EXPECT_EQ(Panel(), cp874("ระบบประกาศ,จะปิดใช้ช่องเสียงกระซิบในอีก 8 วินาที"));
  EXPECT_EQ(Bar().LineEditor.Text, "now");
  // The send pump's ticks moved the clock too: the block counts from the announcement.
  clock_->Advance(7999 - (GetTickCount() - Bar().SystemNoticeTime));
  input_->Key(vkReturn);
  // Only the queue is checked here. ExpectNothingSent would tick, move the clock and use up the
  // last millisecond of the block before the next step.
  EXPECT_EQ(SedQueue->Count(), 0) << "still blocked 7999 ms after";
  clock_->Advance(1);
  // Enter alone is enough, as the refused line was kept in the editor.
  input_->Key(vkReturn);
  const std::vector<std::string> got = Sent(1);
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0], ChatRequest(2, "now"));
}

TEST_F(ChatBar, StaffAreNotBlockedByAnnouncements) {
  Player->Id = 101;
  // Guards the test's premise: were 101 no longer a staff id, this would fail here and not at the
  // send.
  ASSERT_TRUE(IsStaffId(Player->Id));
  Deliver(TBodyBuilder(2, 8));
  Say("now");
  const std::vector<std::string> got = Sent(1);
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0], ChatRequest(2, "now"));
}

// The speaker's id makes this an announcement: 101 is the id the test above uses for staff. The
// panel text differs from the one for a system announcement.
TEST_F(ChatBar, AGameMasterAnnouncementInTheChatWindowBlocksTheDefaultChannel) {
  Deliver(TBodyBuilder(2, 1).I32(101).Text("attention"));
  Say("now");
  ExpectNothingSent();
  EXPECT_EQ(Panel(), cp874("GM ประกาศ,จะปิดใช้ช่องเสียงกระซิบในอีก 8 วินาที"));
}

// Typing a letter and deleting it gives an editor that has been used and is empty again. Contrast
// the case with three spaces, which is sent.
TEST_F(ChatBar, EnterOnAnEmptyEditorSendsNothingAndRemembersNothing) {
  input_->Text("a");
  input_->Key(vkBack);
  input_->Key(vkReturn);
  ExpectNothingSent();
  EXPECT_EQ(Bar().HistoryCount, 0);
}

TEST_F(ChatBar, HistoryKeepsTheTenNewestAndWrapsBothWays) {
  // Lines of different cells: a Thai line's marks share their consonant's cell.
  std::vector<std::string> lines;
  for (int i = 1; i <= 11; ++i)
    lines.push_back(i % 2 ? "line" + std::to_string(i) : "กิ่" + std::to_string(i));
  for (const std::string& l : lines) Say(l);
  ASSERT_EQ(Sent(11).size(), 11u);
  ASSERT_EQ(Bar().HistoryCount, 10);
  const auto shown = [&] { return Bar().LineEditor.Text; };
  const auto cells = [&] { return Bar().LineEditor.Plot.CellCount; };
  // Back: the newest first, down to the oldest kept (line 2), then round to the newest.
  for (int i = 11; i >= 2; --i) {
    input_->Key(vkUp);
    EXPECT_EQ(shown(), Utf8ToCp874(lines[size_t(i - 1)]));
    const uint16_t expected =
        i % 2 ? uint16_t(lines[size_t(i - 1)].size()) : uint16_t(1 + (i >= 10 ? 2 : 1));
    EXPECT_EQ(cells(), expected) << "line " << i << " comes back with its own cells";
  }
  // Page Up does the same as the Up key, and Page Down below the same as Down.
  input_->Key(vkPrior);
  EXPECT_EQ(shown(), Utf8ToCp874(lines[10])) << "wrapped to the newest";
  // Forward steps first and then shows: the line Back just showed, then round to the oldest kept.
  input_->Key(vkDown);
  EXPECT_EQ(shown(), Utf8ToCp874(lines[10]));
  input_->Key(vkNext);
  EXPECT_EQ(shown(), Utf8ToCp874(lines[1])) << "wrapped to the oldest kept";
  EXPECT_EQ(cells(), 2) << "its Thai consonant with both marks is one cell";
  // A recalled line is sent again as it was.
  input_->Key(vkReturn);
  const std::vector<std::string> got = Sent(12);
  ASSERT_EQ(got.size(), 12u);
  EXPECT_EQ(got[11], ChatRequest(2, Utf8ToCp874(lines[1])));
}

// One press of the channel button: the channel it starts from, whether the player is in a group,
// the army's id with 0 for none, and the channel expected afterwards.
struct ChannelStepCase {
  const char* name;
  uint8_t from;
  bool group;
  int32_t army;
  uint8_t to;
};

void PrintTo(const ChannelStepCase& c, std::ostream* os) {
  *os << c.name;
}

class ChannelButtonCycle : public ChatBar, public testing::WithParamInterface<ChannelStepCase> {};

TEST_P(ChannelButtonCycle, TheChannelButtonStepsToTheNextOpenChannel) {
  const ChannelStepCase& c = GetParam();
  Player->TeamState = c.group ? 1 : 0;
  Player->OrganId = c.army;
  // The alliance is there in every case, yet army_to_two goes from 6 to 2: the button passes over
  // channel 7. It passes over 4 as well, going from 3 to 5.
  OrganManage->OwnArmyEntry.AllianceId = 1;
  // With a partner listed, channel 3 does not first ask for a name.
  Bar().AddPartner("Walker", true);
  Bar().SetChannel(c.from);
  // Makes sure the start was accepted, so that the end value really measures one step.
  ASSERT_EQ(Bar().Channel, c.from);
  // The timer's gate lets the mouse reach the widgets; the frame finds the button under it.
  Form1->DXTimer1->SetEnabled(true);
  // This point has to lie on the channel button, so it must follow if the bar's layout changes.
  // The order matters too: move, then a frame to find the widget, then the press.
  input_->Move(600, 580);
  Px_UIHandler->Frame();
  input_->Press();
  input_->Release();
  Form1->DXTimer1->SetEnabled(false);
  EXPECT_EQ(Bar().Channel, c.to);
}

INSTANTIATE_TEST_SUITE_P(
    Cycle, ChannelButtonCycle,
    testing::Values(ChannelStepCase{"two_to_three", 2, false, 0, 3},
                    ChannelStepCase{"three_to_group", 3, true, 9, 5},
                    ChannelStepCase{"three_to_army_without_group", 3, false, 9, 6},
                    ChannelStepCase{"three_to_two_alone", 3, false, 0, 2},
                    ChannelStepCase{"group_to_army", 5, true, 9, 6},
                    ChannelStepCase{"group_to_two_without_army", 5, true, 0, 2},
                    ChannelStepCase{"army_to_two", 6, true, 9, 2},
                    ChannelStepCase{"alliance_to_two", 7, true, 9, 2}),
    [](const testing::TestParamInfo<ChannelStepCase>& info) {
      return std::string(info.param.name);
    });

// Channel 4 is an entry in the list that cannot be selected: the bar stays on 2 and the list stays
// open. Choosing 150 as a partner has no effect on either, where Walker's id would have moved the
// bar to channel 3.
TEST_F(ChatBar, TheGameMasterChannelOnlyShowsItsMessage) {
  Player->OrganId = 9;
  Bar().ToggleChannelList();
  ASSERT_TRUE(Bar().ChannelListOpen);
  Bar().SetChannel(4);
  EXPECT_EQ(Bar().Channel, 2);
  EXPECT_TRUE(Bar().ChannelListOpen);
  EXPECT_EQ(Panel(), cp874("เชิญผู้เล่นส่งข้อความไปที่กล่องจดหมาย GM"));
  Bar().SetWhisperTarget(150);
  EXPECT_EQ(Bar().Channel, 2);
  EXPECT_TRUE(Bar().ChannelListOpen);
}

TEST_F(ChatBar, TheDropDownListGrowsUpwardsWithoutGaps) {
  Player->TeamState = 0;
  Player->OrganId = 9;
  OrganManage->OwnArmyEntry.AllianceId = 0;
  Bar().ToggleChannelList();
  // Channels 3, 4 and 6 are offered: 2 is current, 5 needs a group, 7 an alliance.
  std::vector<std::pair<int32_t, int32_t>> shown;
  for (const TPx_FixedButton& b : Bar().ChannelChoices)
    if (b.Visible) shown.emplace_back(b.Tag, b.Top);
  // Each offered channel sits 20 pixels above the one before. Channel 6 follows straight after 4,
  // with no space kept for the missing 5.
  EXPECT_EQ(shown, (std::vector<std::pair<int32_t, int32_t>>{{3, -11}, {4, -31}, {6, -51}}));
  Bar().ToggleChannelList();
  for (const TPx_FixedButton& b : Bar().ChannelChoices) EXPECT_FALSE(b.Visible);
}

// Thirteen names compete for ten places. Each new speaker goes in just before Walker, who stays
// last as the current partner, and the oldest names fall out at the front: P0, P1 and P2.
TEST_F(ChatBar, PrivateSpeakersFillThePartnerListBeforeTheCurrentPartnerAtMostTen) {
  constexpr int32_t First = 30000;
  for (int32_t i = 0; i < 12; ++i) Cache(10 + i, First + i, ("P" + std::to_string(i)).c_str());
  Bar().SetWhisperTarget(BarWalkerId);
  for (int32_t i = 0; i < 12; ++i) server_->Reply(TBodyBuilder(2, 3).I32(First + i).Text("hey"));
  // Messages are handled inside the wait because the twelve replies may arrive in several parts.
  ASSERT_TRUE(Until([] {
    Form1->Hx_DelRevQueue();
    // The last speaker's line is the last to come.
    return Px_InputBar->PartnerList.IndexOf("P11") >= 0 && RevQueue->Count() == 0;
  }));
  const std::vector<std::string> expected{"P3", "P4", "P5",  "P6",  "P7",
                                          "P8", "P9", "P10", "P11", "Walker"};
  EXPECT_EQ(Bar().PartnerList.Lines, expected);
  EXPECT_EQ(Bar().PartnerPanel.Height, 212);
  // Top is the height with a minus sign, so the panel's lower edge stays at 0 and it grows
  // upwards.
  EXPECT_EQ(Bar().PartnerPanel.Top, -212);
  // Whispering to a listed name moves it to the end.
  Bar().SetWhisperTarget(First + 3);
  EXPECT_EQ(Bar().PartnerList.Lines.back(), "P3");
  EXPECT_EQ(Bar().PartnerList.Lines.front(), "P4");
}

// The first key goes through the display to show the whole path. The others call HandleHotKey
// directly, because its result, whether the key was taken, cannot be seen from outside.
TEST_F(ChatBar, FightKeysNeedAltAloneAndOnlyTheirLetters) {
  Player->FightState = 1;
  input_->Key('E', ssAlt);
  const std::vector<std::string> got = Sent(1);
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0], MessageHead(11, 6)) << "Alt+E asks for help";
  EXPECT_TRUE(Bar().HandleHotKey('A', ssAlt | ssShift)) << "taken, and nothing happens";
  EXPECT_FALSE(Bar().HandleHotKey('H', ssAlt));
  EXPECT_FALSE(Bar().HandleHotKey('A', 0));
}

// At sea Alt+T is the ship row's group button: the status bar's group action, which puts the
// mouse into picking the player to join.
TEST_F(ChatBar, AtSeaAltTPicksAGroupAsTheStatusBarsGroupButtonDoes) {
  Own(Px_MainStatus);
  Own(MouseInfo);
  Player->MapMode = 2;
  MouseMode = 0;
  input_->Key('T', ssAlt);
  EXPECT_EQ(MouseMode, 2);
  EXPECT_EQ(MouseInfo->WorldCursor, 2);
  // MouseMode is a global the fixture does not own, so the picking mode would otherwise carry over
  // into later tests.
  MouseMode = 0;
}

// The offset is the distance of the first button from the right edge at 800. The first frame still
// shows 0, the steps then shrink from 58 to 15 pixels, and the eighth frame repeats the final 238
// while SlideStep returns to 0.
TEST_F(ChatBar, TheSlideBringsTheFightButtonsInInEightFrames) {
  Bar().SetBarSize(1);
  Bar().SetFightButtons(true);
  std::vector<int32_t> offsets;
  for (int i = 0; i < 8; ++i) {
    Px_UIHandler->Frame();
    offsets.push_back(800 - Bar().FightButtons[0].Left);
  }
  EXPECT_EQ(offsets, (std::vector<int32_t>{0, 58, 113, 161, 196, 223, 238, 238}));
  EXPECT_EQ(Bar().SlideStep, 0);
}

// With map mode 2 the request is dropped, not remembered: it has to be made again once the mode is
// 0. Extending then shows function button 5 and moves the channel button 30 pixels left, from 588
// to 558.
TEST_F(ChatBar, TheArmyButtonWaitsForTheEndOfTheLakeBattle) {
  Player->MapMode = 2;
  Bar().SetExtended(true);
  EXPECT_FALSE(Bar().Extended);
  EXPECT_EQ(Bar().ChannelButton.Left, 588);
  Player->MapMode = 0;
  Bar().SetExtended(true);
  EXPECT_TRUE(Bar().Extended);
  EXPECT_TRUE(Bar().FunctionButtons[5].Visible);
  EXPECT_EQ(Bar().ChannelButton.Left, 558);
}
}  // namespace
