// The chat block list on the entered map: names typed into its editor and
// blocked with its button, the refusals, unblocking beside a line, the file
// kept per server and character across leaving and entering the world, and
// a damaged or cut file.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "core/cross_server.h"
#include "core/reset_game_state.h"
#include "hud/block_msg_list.h"
#include "platform/codepage.h"
#include "platform/files.h"
#include "platform/virtual_keys.h"
#include "tests/hud/hud_world_fixture.h"
#include "ui/char_msg.h"
#include "ui/talk_msg_form.h"
#include "world/characters/w_hum_manage.h"

namespace {

// Keeper is announced with the same map and place as the other three, so its refusal as staff can
// only follow from its id or its name.
constexpr int32_t WalkerId = 7001, SamId = 7002, AnnId = 7003, StaffId = 120;

class BlockList : public HudWorldTest {
 protected:
  void SetUp() override {
    HudWorldTest::SetUp();
    // A fatal failure in the base SetUp returns from that function only, so it has to be checked
    // here before the server and the windows are used.
    if (HasFatalFailure()) return;
    for (auto [id, name] : {std::pair{WalkerId, "Walker"}, std::pair{SamId, "Sam"},
                            std::pair{AnnId, "Ann"}, std::pair{StaffId, "Keeper"}}) {
      TLookMessage other;
      other.Id = id;
      other.MapNo = 1;
      other.X = 500;
      other.Y = 300;
      other.Name = name;
      server_->Reply(OtherEnterMessage(other));
    }
    // Keeper is announced last, so once its name has an index the three sent before it are taken
    // to be in as well. Block finds people by name, and one who has not arrived would be refused
    // as unknown.
    ASSERT_TRUE(FramesUntil([] { return WHumManage->IndexOfName("Keeper") != 0; }));
    Px_BlockMsgList->Show();
    Frame();
  }
  // Empties the editor as a player does, types the name and clicks the block button.
  void Block(const std::string& name) {
    ClickAt(EditorX, EditorY);
    while (!Px_BlockMsgList->NameEditor.Text.empty()) {
      const size_t before = Px_BlockMsgList->NameEditor.Text.size();
      Input().Key(vkBack);
      Frame();
      // Every key press must shorten the text. Without this check an editor that lost the focus
      // would keep the loop running for ever.
      ASSERT_LT(Px_BlockMsgList->NameEditor.Text.size(), before);
    }
    Input().Text(name);
    Frame();
    ClickAt(BlockX, EditorY);
  }
  std::vector<std::string> Names() const { return Px_BlockMsgList->NameList.Lines; }
  static constexpr int32_t EditorX = 510 + 16 + 70, EditorY = 254 + 11, BlockX = 510 + 161 + 22;
  static int32_t UnblockY(int32_t i) { return 63 + 6 + 20 * i - 2 + 10; }
  static constexpr int32_t UnblockX = 510 + 16 + 4 + 200 + 22;
};

struct RefusalCase {
  const char* name;
  const char* typed;
  const char* refusal;  // null: no message
  // Whether the typed name is still in the editor after the click.
  bool editorKept;
};
// GoogleTest finds this by the argument's type and prints the case's name instead of the struct's
// raw bytes.
void PrintTo(const RefusalCase& c, std::ostream* os) {
  *os << c.name;
}
class BlockRefusals : public BlockList, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(BlockRefusals, LeaveTheListAsItWas) {
  const RefusalCase& c = GetParam();
  Block("Walker");
  ASSERT_EQ(Names(), std::vector<std::string>{"Walker"});
  // Hidden first, so that a panel seen after the second Block can only come from that attempt.
  Px_MsgPanel->Visible = false;
  Block(c.typed);
  EXPECT_EQ(Names(), std::vector<std::string>{"Walker"});
  EXPECT_EQ(Px_BlockMsgList->BlockedIds, std::vector<int32_t>{WalkerId});
  EXPECT_EQ(Px_MsgPanel->Visible, c.refusal != nullptr);
  if (c.refusal) {
    EXPECT_EQ(PanelText(), cp874(c.refusal));
    EXPECT_EQ(Px_MsgPanel->DisplayTime, 2000u);
  }
  EXPECT_EQ(Px_BlockMsgList->NameEditor.Text, c.editorKept ? std::string(c.typed) : "");
}

// The refusals say, in order, that the person is already listed, that nobody of that name was
// found or is online, and that a deity cannot be refused. Oneself expects no panel at all and
// leaves "Me" in the editor. The last argument names each test after its case, so the names must
// be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Table, BlockRefusals,
    ::testing::Values(RefusalCase{"Twice", "Walker", "คนผู้นี้อยู่ในรายชื่อแล้ว", false},
                      RefusalCase{"Unknown", "Nobody", "ตรวจสอบแล้วไม่พบคนผู้นี้หรือไม่ได้ออนไลน์", false},
                      RefusalCase{"Staff", "Keeper", "ไม่อาจปฏิเสธไม่ฟังเทพสวรรค์", false},
                      RefusalCase{"Oneself", "Me", nullptr, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BlockList, ABlockedSpeakersLinesAreDroppedAndUnblockKeepsTheOthersInOrder) {
  Block("Walker");
  Block("Sam");
  Block("Ann");
  EXPECT_EQ(Names(), (std::vector<std::string>{"Walker", "Sam", "Ann"}));
  EXPECT_EQ(Px_BlockMsgList->BlockedIds, (std::vector<int32_t>{WalkerId, SamId, AnnId}));
  EXPECT_TRUE(IsBlockedSender(SamId));
  EXPECT_FALSE(IsBlockedSender(0)) << "the system's lines are never blocked";
  const size_t lines = TalkMsgForm->List->Messages.size();
  TalkMsgForm->AddTalk(SamId, "hello", 3);
  EXPECT_EQ(TalkMsgForm->List->Messages.size(), lines);
  // The unblock buttons stand beside the three lines only.
  for (int32_t i = 0; i < 10; ++i)
    EXPECT_EQ(Px_BlockMsgList->UnblockButtons[size_t(i)].Visible, i < 3) << i;
  // Sam is at index 1, the middle line. Name and id must go from the same index, or Ann's name
  // would end up beside another's id. Ann moves up to index 1 and the third button disappears.
  ClickAt(UnblockX, UnblockY(1));
  EXPECT_EQ(Names(), (std::vector<std::string>{"Walker", "Ann"}));
  EXPECT_EQ(Px_BlockMsgList->BlockedIds, (std::vector<int32_t>{WalkerId, AnnId}));
  EXPECT_FALSE(IsBlockedSender(SamId));
  EXPECT_FALSE(Px_BlockMsgList->UnblockButtons[2].Visible);
  // The same call that was dropped above now adds exactly one line, which shows that the block had
  // stopped it and not the message itself.
  TalkMsgForm->AddTalk(SamId, "hello", 3);
  EXPECT_EQ(TalkMsgForm->List->Messages.size(), lines + 1);
}

TEST_F(BlockList, TheListOutlivesLeavingTheWorldPerServerAndCharacter) {
  ServerNo = 3;
  Block("Walker");
  Block("Ann");
  // FilePath takes no arguments and so depends on the current state; it is asked while the
  // character is still in the world and ServerNo is 3.
  const std::string path = TPx_BlockMsgList::FilePath();
  ResetGameState();
  EXPECT_TRUE(Names().empty());
  EXPECT_TRUE(Px_BlockMsgList->BlockedIds.empty());
  std::string text;
  ASSERT_TRUE(ReadWholeFile(path, text));
  EXPECT_EQ(text.find("Walker"), std::string::npos) << "the names are not written plainly";
  // One line for each blocked name.
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 2);
  ASSERT_NO_FATAL_FAILURE(EnterAgain());
  EXPECT_EQ(Names(), (std::vector<std::string>{"Walker", "Ann"}));
  EXPECT_EQ(Px_BlockMsgList->BlockedIds, (std::vector<int32_t>{WalkerId, AnnId}));
  // Another server keeps its own list.
  ResetGameState();
  ServerNo = 4;
  ASSERT_NO_FATAL_FAILURE(EnterAgain());
  EXPECT_TRUE(Names().empty());
  // ServerNo is a global that outlives the fixture, so it is put back for the tests that follow.
  ServerNo = 0;
}

TEST_F(BlockList, ADamagedCutOrOversizedFileReadsAsAnEmptyListWithOneMemoLine) {
  ServerNo = 3;
  Block("Walker");
  Block("Ann");
  const std::string path = TPx_BlockMsgList::FilePath();
  ResetGameState();
  std::string whole;
  ASSERT_TRUE(ReadWholeFile(path, whole));
  // Good lines, more than a real list ever holds.
  std::string oversized;
  while (oversized.size() <= 64 * 1024) oversized += whole;
  // The first file loses its last three bytes and the third gains a bad line after two good ones.
  // Both still hold a good line for Walker, yet the list must come out empty: a file is taken
  // whole or not at all.
  for (const std::string& damaged : {whole.substr(0, whole.size() - 3), std::string("\x01\x02\r\n"),
                                     whole + "no equals sign\r\n", oversized}) {
    // Written while out of the world, so that EnterAgain is what reads it.
    ASSERT_TRUE(WriteWholeFile(path, damaged));
    // Emptied each round, so that the count below covers this file's note alone.
    Form1->Memo1->Clear();
    ASSERT_NO_FATAL_FAILURE(EnterAgain());
    EXPECT_TRUE(Names().empty());
    EXPECT_TRUE(Px_BlockMsgList->BlockedIds.empty());
    int notes = 0;
    for (int32_t i = 0; i < Form1->Memo1->Lines.Count(); ++i)
      if (Form1->Memo1->Lines[i].find("Block list") != std::string::npos) ++notes;
    EXPECT_EQ(notes, 1);
    ResetGameState();
  }
  ServerNo = 0;
}

}  // namespace
