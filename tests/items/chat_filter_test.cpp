// A received chat line is shown only when the forbidden-word table finds no
// word in it: message 2 through the dispatcher, the table from its file.
#include <gtest/gtest.h>

#include <string>

#include "hud/channel_form.h"
#include "items/taboo_table.h"
#include "platform/codepage.h"
#include "tests/kit/dialog_recorder.h"
#include "tests/kit/dispatch_fixture.h"
#include "tools/program_folder.h"
#include "tools/record_file_writer.h"
#include "ui/char_msg.h"
#include "ui/talk_msg_form.h"

namespace {
// SetUp writes a two-word table, one Latin and one Thai, and loads it. The test then feeds message
// 2 to the dispatcher and looks at what reached the talk list.
class ChatFilter : public DispatcherTest {
 protected:
  void SetUp() override {
    DispatcherTest::SetUp();
    Own(TalkMsgForm);
    Own(Ym_ChannelForm);
    // The file has to exist before LoadFromFile below reads it.
    folder_.Write("Data\\QxoTw.Dat", TRecordFileWriter(TEp_Taboo::RecordSize)
                                         .Add(table_rows::Taboo("badword"))
                                         .Add(table_rows::Taboo(cp874("คำห้าม")))
                                         .Bytes());
    Own(Ep_Taboo);
    Ep_Taboo->LoadFromFile(1);
  }
  ProgramFolder folder_;
  ScopedDialogRecorder dialogs_;
};

// Matching ignores case and finds a word inside a longer run: "BadWord" hits "badword", and the
// Thai word is found with no spaces round it. A space within the word breaks the match, so "bad
// word" is shown.
TEST_F(ChatFilter, ALineWithAForbiddenWordIsNotShown) {
  Receive(TBodyBuilder(2, 0).I32(7).Text("what a BadWord"));
  Receive(TBodyBuilder(2, 0).I32(7).Text(cp874("มีคำห้ามอยู่")));
  EXPECT_TRUE(TalkMsgForm->List->Messages.empty());
  Receive(TBodyBuilder(2, 0).I32(7).Text("bad word, apart"));
  // Exactly one message also proves that the two refused lines were not added late.
  ASSERT_EQ(TalkMsgForm->List->Messages.size(), 1u);
  EXPECT_EQ(TalkMsgForm->List->Messages[0].Text, cp874("(ระบบประกาศ):") + "bad word, apart");
  EXPECT_TRUE(dialogs_.Shown().empty());
}
}  // namespace
