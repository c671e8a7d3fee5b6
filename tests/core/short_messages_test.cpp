// Short server messages: the server may send a body that stops before its
// last fields and rely on the missing bytes reading as zeros. Only a message
// with nothing after its code byte is dropped, with one diagnostic line.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "core/main_window.h"
#include "core/protocol.h"
#include "core/wire_transport.h"
#include "hud/will_close_form.h"
#include "platform/codepage.h"
#include "tests/kit/dispatch_fixture.h"
#include "tests/kit/message_text.h"
#include "tests/kit/swallowed_check.h"
#include "tests/kit/wire_fixture.h"
#include "tools/body_builder.h"
#include "ui/char_msg.h"
#include "ui/talk_msg_form.h"
#include "ui/talk_msg_form_plus.h"
#include "world/characters/follow_npc.h"
#include "world/characters/hum_manage.h"
#include "world/characters/players.h"
#include "world/events/map_npc.h"
#include "world/player/player.h"

namespace {
constexpr int32_t ShortOwnId = 0x0A0B0C0D;
// Another player on the map.
constexpr int32_t OtherId = 0x05112233;

// A real message, and what the client shows of it when the body is kept to
// each length from the sub-code on (index 0: code and sub-code only).
struct CutCase {
  const char* name;
  std::string body;
  std::function<std::string()> shown;
  std::vector<std::string> byLength;
};
void PrintTo(const CutCase& c, std::ostream* os) {
  *os << c.name;
}

std::string Chat() {
  if (TalkMsgForm->List->Messages.empty()) return "-";
  const auto& line = TalkMsgForm->List->Messages.back();
  return std::to_string(line.SpeakerId) + ":" + SaidPart(line.Text);
}
std::string Panel() {
  return Px_MsgPanel->Visible ? ShownText(*Px_MsgPanel) : "-";
}

const std::string Finder = cp874("ขอแสดงความยินดี กิจกรรมตามหาปาโต้เยาอสูร:ลำดับที่");
const std::string Place = cp874("ที่");
const std::string Own = std::to_string(ShortOwnId) + ":";
const std::string Pill = cp874("ใช้ยาเม็ดบำรุงเลือดอัตโนมัติ");

TPlayers& OtherPlayer() {
  return *Players[size_t(HumManage->IndexOfId(OtherId))];
}
std::string OtherEmotion() {
  return std::to_string(OtherPlayer().EmotionNo);
}

// The event NPC of index 1.
TMapNpc& CutNpc() {
  static TMapNpc npc(801);
  return npc;
}
std::string NpcHp() {
  return std::to_string(CutNpc().Hp);
}

std::vector<CutCase> Cases() {
  return {
      // An integer: the lock time 20,000,000 ms is 00 2D 31 01.
      {"integer",
       TBodyBuilder(1, 8).I32(20000000),
       [] { return Ko_WillCloseForm1->TextEditor.Text; },
       {cp874("Accountนี้ถูกล๊อค0นาที"), cp874("Accountนี้ถูกล๊อค0นาที"), cp874("Accountนี้ถูกล๊อค1นาที"),
        cp874("Accountนี้ถูกล๊อค54นาที"), cp874("Accountนี้ถูกล๊อค334นาที")}},
      // Two bytes: the pill's uses, then whether to tell them.
      {"bytes",
       TBodyBuilder(11, 9).U8(25).U8(1),
       [] { return std::to_string(Player->AutoHpPillCount) + " " + Panel(); },
       {"0 -", "25 -", "25 " + Pill + "25" + cp874("ครั้ง")}},
      // An integer and a text to the end: a chat line of channel 0.
      {"text",
       TBodyBuilder(2, 0).I32(0x01020304).Text("hey"),
       Chat,
       {"0:", "4:", "772:", "131844:", "16909060:", "16909060:h", "16909060:he", "16909060:hey"}},
      // The game master's channel, always shown, and the system line without a speaker.
      {"gm_text",
       TBodyBuilder(2, 4).I32(7).Text("ok"),
       Chat,
       {"0:", "7:", "7:", "7:", "7:", "7:o", "7:ok"}},
      {"system_text", TBodyBuilder(2, 12).Text("ab"), Chat, {"0:", "0:a", "0:ab"}},
      // A byte, an integer and a text with its length byte; the line is the
      // local player's own.
      {"ltext",
       TBodyBuilder(20, 26).U8(7).I32(ShortOwnId).LText("abc"),
       [] { return Chat() + " " + Panel(); },
       {Own + Finder + "0" + Place + " -", Own + Finder + "7" + Place + " -",
        Own + Finder + "7" + Place + " -", Own + Finder + "7" + Place + " -",
        Own + Finder + "7" + Place + " -",
        Own + Finder + "7" + Place + " " + cp874("ขอแสดงความยินดีท่านได้รับลำดับที่7ที่"),
        Own + Finder + "7" + Place + " " + cp874("ขอแสดงความยินดีท่านได้รับลำดับที่7ที่"),
        Own + Finder + "7" + Place + "a " + cp874("ขอแสดงความยินดีท่านได้รับลำดับที่7ที่"),
        Own + Finder + "7" + Place + "ab " + cp874("ขอแสดงความยินดีท่านได้รับลำดับที่7ที่"),
        Own + Finder + "7" + Place + "abc " + cp874("ขอแสดงความยินดีท่านได้รับลำดับที่7ที่")}},
      // A statistic of the local player: code, sign (2 negates), value, extra value.
      {"own_statistic",
       TBodyBuilder(8, 1).U8(36).U8(2).I32(300).I32(0),
       [] { return std::to_string(Player->GetStat(36)); },
       {"0", "0", "0", "-44", "-300", "-300", "-300", "-300", "-300", "-300", "-300"}},
      // The same for the follower of slot 2, after the marker 4; slot 0 is none.
      {"follower_statistic",
       TBodyBuilder(8, 2).U8(4).U16(2).U8(36).U8(2).I32(300).I32(0),
       [] { return std::to_string(Player->Followers[2]->GetStat(36)); },
       {"0", "0", "0", "0", "0", "0", "-44", "-300", "-300", "-300", "-300", "-300", "-300",
        "-300"}},
      // The other player's emotion: its id, then the number.
      {"emotion",
       TBodyBuilder(32, 1).I32(OtherId).U8(104),
       OtherEmotion,
       {"0", "0", "0", "0", "0", "104"}},
      // Entries of an id and a pose code, begun before the body's last byte.
      {"action",
       TBodyBuilder(32, 2).I32(OtherId).U8(27),
       [] {
         return std::to_string(OtherPlayer().Pose) + " " + std::to_string(OtherPlayer().OneShot);
       },
       {"0 0", "0 0", "0 0", "0 0", "0 1", "27 1"}},
      // A call for help: the caller's id.
      {"help", TBodyBuilder(11, 6).I32(OtherId), OtherEmotion, {"0", "0", "0", "0", "118"}},
      // The hold flag, and the countdown's seconds.
      {"held", TBodyBuilder(23, 41).U8(1), [] { return std::to_string(Player->Held); }, {"0", "1"}},
      {"countdown",
       TBodyBuilder(41, 50).U8(7),
       [] { return std::to_string(Player->CountdownSeconds); },
       {"0", "7"}},
      // An event NPC's index and hit points, alone and as records of three bytes.
      {"npc_hp", TBodyBuilder(63, 7).U8(1).U16(0x0102), NpcHp, {"0", "0", "2", "258"}},
      {"npc_hps",
       TBodyBuilder(64, 3).U8(1).U16(0x0102).U8(1).U16(5),
       NpcHp,
       {"0", "0", "0", "258", "258", "258", "5"}},
  };
}

class ShortMessages : public DispatcherTest, public ::testing::WithParamInterface<CutCase> {
 protected:
  void SetUp() override {
    DispatcherTest::SetUp();
    Own(TalkMsgForm);
    Own(Px_MsgPanel);
    Own(HumManage);
    HumManage->EnterPlayer(OtherId);
    Player->Id = ShortOwnId;
    CutNpc().Hp = 0;
    MapNpcs[1] = &CutNpc();
  }
  void TearDown() override {
    MapNpcs[1] = nullptr;
    DispatcherTest::TearDown();
  }
};

TEST_P(ShortMessages, MissingBytesReadAsZeroAtEveryCut) {
  const CutCase& c = GetParam();
  ASSERT_EQ(c.byLength.size(), c.body.size() - 1) << "one expectation per kept length";
  for (size_t keep = 2; keep <= c.body.size(); ++keep) {
    TalkMsgForm->ClearLines();
    Px_MsgPanel->Hide();
    Receive(c.body.substr(0, keep));
    EXPECT_EQ(c.shown(), c.byLength[keep - 2]) << "kept " << keep << " bytes";
  }
}

INSTANTIATE_TEST_SUITE_P(Fields, ShortMessages, ::testing::ValuesIn(Cases()),
                         [](const auto& info) { return std::string(info.param.name); });

// Codes the server never sends with meaning: the client has no case for them.
bool HasNoCase(int code) {
  static const std::vector<int> none = {10, 17, 18, 21, 28, 34, 47, 48, 49, 68};
  return (code >= 73 && code <= 198) || std::find(none.begin(), none.end(), code) != none.end();
}

TEST_F(DispatcherTest, AMessageOfItsCodeByteAloneCostsOneDiagnosticLine) {
  for (int code = 0; code < 200; ++code) {
    ExpectSwallowed dropped("TForm1::Hx_DelRevQueue", HasNoCase(code) ? 0 : 1);
    Form1->Memo1->Clear();
    RevQueue->Add(std::string(1, char(code)));
    Form1->Hx_DelRevQueue();
    EXPECT_EQ(RevQueue->Count(), 0) << code;
    ASSERT_EQ(Form1->Memo1->Lines.Count(), HasNoCase(code) ? 0 : 1) << "code " << code;
    if (!HasNoCase(code)) {
      EXPECT_EQ(Form1->Memo1->Lines[0],
                "error: " + std::to_string(code) + "," + char(code) + " at offset 1");
    }
  }
}

// The same over the real connection: a cut lock message is shown with its
// missing bytes as zeros, and only the bare code byte costs a line.
class ShortMessagesOverTheWire : public WireTest {};

TEST_F(ShortMessagesOverTheWire, ACutMessageIsShownAndABareCodeIsDropped) {
  ExpectSwallowed dropped("TForm1::Hx_DelRevQueue", 1);
  Ko_WillCloseForm1 = new TKo_WillCloseForm1;
  Connect();
  const std::string lock = TBodyBuilder(1, 8).I32(20000000);
  server_->Raw(WireFrame(lock.substr(0, 5)) + WireFrame(std::string(1, '\x01')));
  ASSERT_TRUE(Until([] { return RevQueue->Count() == 2; }));
  Form1->Memo1->Clear();
  Tick();
  EXPECT_EQ(Ko_WillCloseForm1->TextEditor.Text, cp874("Accountนี้ถูกล๊อค54นาที"));
  EXPECT_TRUE(Ko_WillCloseForm1->Visible);
  ASSERT_EQ(Form1->Memo1->Lines.Count(), 1);
  EXPECT_EQ(Form1->Memo1->Lines[0], "error: 1,\x01 at offset 1");
  delete Ko_WillCloseForm1;
  Ko_WillCloseForm1 = nullptr;
}
}  // namespace
