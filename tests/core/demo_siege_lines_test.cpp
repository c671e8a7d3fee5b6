// The demo's siege war and arena notices as a newcomer meets them: the chat lines typed into the
// chat bar go to the scripted server playing the demo's own block, and what it answers shows in
// the chat window and the message panel for its time.
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "core/protocol.h"
#include "platform/codepage.h"
#include "platform/virtual_keys.h"
#include "social/city_manage.h"
#include "tests/fight/fight_socket_fixture.h"
#include "tests/kit/demo_script.h"
#include "tests/kit/message_text.h"
#include "tools/server_script.h"
#include "ui/char_msg.h"
#include "ui/talk_msg_form.h"
#include "ui/talk_msg_form_plus.h"
#include "world/player/player.h"

namespace demo_siege_lines_test {
namespace {

class DemoSiegeLines : public FightSocketTest {
 protected:
  DemoSiegeLines() : FightSocketTest(7801) {}
  void SetUp() override {
    FightSocketTest::SetUp();
    if (HasFatalFailure()) return;
    // The server was chosen: requests go out, and the frame timer takes the player's keys.
    ConnectionOpen = 1;
    Form1->DXTimer1->SetEnabled(true);
    std::istringstream block(DemoScriptBlock("# ---- The siege war and the arena notices (begin)",
                                             "# ---- The siege war and the arena notices (end)"));
    std::vector<TScriptLine> lines;
    std::string error;
    ASSERT_TRUE(ReadServerScript(block, "siege war", lines, error)) << error;
    ASSERT_EQ(lines.size(), 6u);
    for (const TScriptLine& line : lines) ASSERT_TRUE(AddScriptStep(*server_, line));
  }
  void TearDown() override {
    ConnectionOpen = 0;
    FightSocketTest::TearDown();
  }
  // The chat bar opened, the line typed and sent, as the player does it.
  void Say(const std::string& text) {
    Input().Key(vkReturn);
    Input().Text(text);
    Input().Key(vkReturn);
  }
  static std::string Panel() { return Px_MsgPanel->Visible ? ShownText(*Px_MsgPanel) : ""; }
  static size_t ChatCount() { return TalkMsgForm->List->Messages.size(); }
  static std::string ChatDump(size_t from) {
    std::string all;
    const auto& m = TalkMsgForm->List->Messages;
    for (size_t k = from; k < m.size(); ++k) all += "[" + m[k].Text + "]";
    return all;
  }
  // Whether a chat line from `from` on ends with the text.
  static bool ChatEndsWith(size_t from, const std::string& text) {
    const auto& m = TalkMsgForm->List->Messages;
    for (size_t k = from; k < m.size(); ++k)
      if (m[k].Text.size() >= text.size() &&
          m[k].Text.compare(m[k].Text.size() - text.size(), text.size(), text) == 0)
        return true;
    return false;
  }
};

struct DemoLineCase {
  const char* name;
  const char* line;
  const char* panel;  // UTF-8; null: the panel stays shut
  uint32_t ms;
  std::vector<std::string> chat;  // code-page endings of new chat lines
};
void PrintTo(const DemoLineCase& c, std::ostream* os) {
  *os << c.name;
}

class DemoSiegeLineCases : public DemoSiegeLines,
                           public ::testing::WithParamInterface<DemoLineCase> {};

TEST_P(DemoSiegeLineCases, ShowWhatTheServerAnswers) {
  const DemoLineCase& c = GetParam();
  Px_MsgPanel->Hide();
  const size_t before = ChatCount();
  Say(c.line);
  std::vector<std::string> chat = c.chat;
  // The watch tower's announcement names the first city of the built-in table.
  for (std::string& text : chat)
    if (text == "tower") text = CityTable[1].Name + cp874("หอระวังภัยเมืองถูกโจมตีแล้ว!");
  // The panel's text comes at once; the chat window takes its lines in at its own pace.
  if (c.panel) {
    // The panel cuts a long notice into lines where the word breaker finds a place.
    ASSERT_TRUE(FramesUntil([&] { return Squeezed(Panel()) == Squeezed(cp874(c.panel)); }))
        << Panel();
    EXPECT_EQ(Px_MsgPanel->DisplayTime, c.ms);
  }
  ASSERT_TRUE(FramesUntil([&] {
    for (const std::string& text : chat)
      if (!ChatEndsWith(before, text)) return false;
    return true;
  })) << ChatDump(before);
  if (!c.panel) EXPECT_EQ(Panel(), "");
}

INSTANTIATE_TEST_SUITE_P(
    Demo, DemoSiegeLineCases,
    ::testing::Values(
        DemoLineCase{"siege",
                     "siege",
                     "ทำลายรถศึกฝ่ายโจมตี,แม่ทัพได้รับ1500ทอง",
                     2000,
                     {cp874("ผู้เล่นที่รักทุกท่าน,เวลาของสงครามโจมตีเมืองมาถึงแล้ว,ขอเชิญทุกท่านเดินทาง"
                            "สู่สมรภูมิเข้าร่วมต่อสู้ได้แล้ว!"),
                      "tower"}},
        DemoLineCase{"refused", "refused", "ฝ่ายตรงข้ามยังไม่เปิดสวิทช์  PK", 2000, {}},
        DemoLineCase{"gate", "gate", "ท่านไม่สามารถเข้าเมืองนี้", 1200, {}},
        DemoLineCase{"ranks",
                     "ranks",
                     nullptr,
                     0,
                     {cp874("ผู้เล่นที่รักทุกท่าน,เวลาประลองมาถึงแล้ว,เชิญทุกท่านเข้าสู่เวทีประลองร่วม"
                            "ต่อสู้ได้ ณ บัดนี้!"),
                      cp874("ลำดับที่1ที่:  ลำดับที่7กลุ่ม "), cp874("ลำดับที่3ที่:  ลำดับที่8กลุ่ม ลำดับที่9กลุ่ม ")}},
        DemoLineCase{"cultivate", "cultivate", "ค่าบำเพ็ญพรตเพิ่มขึ้น120", 2000, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DemoSiegeLines, TheCountdownLineStartsTheBigCountdownFromTen) {
  Say("countdown");
  ASSERT_TRUE(FramesUntil([] { return Player->CountdownTick != 0; }));
  EXPECT_EQ(Player->CountdownSeconds, 10);
}

}  // namespace
}  // namespace demo_siege_lines_test
