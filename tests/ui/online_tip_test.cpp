// The online help over help files the test writes: a topic's text runs to the next topic's start
// line, the topic-list pages, the text and list views through clicks, and the window it was
// opened from shown again once when it closes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/ui/ui_fixture.h"
#include "ui/button.h"
#include "ui/memo.h"
#include "ui/online_tip.h"
#include "ui/task_view.h"

namespace ui_test {
namespace {
class OnLineTip : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    const auto plain = [](int32_t w, int32_t h) {
      return EncodeBmp(Filled(w, h, [](int32_t, int32_t) { return uint32_t(0x406080); }));
    };
    folder.Write("pic\\help.Bmg", EncodePack({{"form_module.bmp", plain(200, 180)},
                                              {"btn_module.bmp", plain(70, 25)},
                                              {"btn_Close_s.bmp", plain(17, 17)},
                                              {"Arrow_L2.bmp", plain(27, 19)},
                                              {"Arrow_R2.bmp", plain(27, 19)}}));
    PicDB->RegisterPack(AppPath + "pic\\help.Bmg");
  }
  // The help made over these two files (none missing unless given as null).
  Tgw_OnLineTip& Make(const char* topics, const char* texts) {
    if (topics) folder.Write("txt\\hotkeyt.txt", std::string(topics));
    if (texts) folder.Write("txt\\hotkeye.txt", std::string(texts));
    help_ = new Tgw_OnLineTip;
    Reg().Add(help_);
    help_->Hide();
    return *help_;
  }
  void ClickOn(const TPx_GrBasic& widget) {
    const TRect r = widget.GetScreenRect();
    ClickAt((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
  }
  static std::vector<std::string> Text(const Tgw_OnLineTip& help) { return help.TextMemo->Lines; }
  Tgw_OnLineTip* help_ = nullptr;
};

const char* const SixLines =
    "    one\r\n    two\r\n    three\r\n    four\r\n    five\r\n    six\r\n";

TEST_F(OnLineTip, ATopicRunsToTheLineBeforeTheNextTopicsStartAndTheLastToTheEnd) {
  Tgw_OnLineTip& help = Make("001 Moving\r\n004 Fighting\r\n", SixLines);
  EXPECT_EQ(help.TopicList->Lines, (std::vector<std::string>{"Moving", "Fighting"}));
  EXPECT_EQ(help.TopicNumbers, (std::vector<uint16_t>{1, 4}));
  EXPECT_EQ(Text(help), (std::vector<std::string>{"one"})) << "it starts with the first line";
  help.Open(nullptr, 0);
  EXPECT_EQ(Text(help), (std::vector<std::string>{"one", "two", "three"}));
  EXPECT_TRUE(help.TextMemo->Visible);
  EXPECT_TRUE(help.BackButton->Visible);
  EXPECT_FALSE(help.TopicList->Visible);
  EXPECT_FALSE(help.PageMemo->Visible);

  ClickOn(*help.BackButton);
  EXPECT_TRUE(help.TopicList->Visible);
  EXPECT_FALSE(help.TextMemo->Visible);
  FrameAt(799, 599);
  const TRect list = help.TopicList->GetScreenRect();
  ClickAt(list.Left + 20, list.Top + 20 + 10);
  EXPECT_EQ(Text(help), (std::vector<std::string>{"four", "five", "six"}));
  help.ShowPage(2);
  EXPECT_EQ(Text(help), (std::vector<std::string>{"four", "five", "six"})) << "no third topic";
}

TEST_F(OnLineTip, EqualStartLinesShortLinesAndMissingFiles) {
  Tgw_OnLineTip& none = Make(nullptr, nullptr);
  EXPECT_EQ(none.TopicList->GetCount(), 0);
  EXPECT_EQ(none.PageCount, 0);
  EXPECT_TRUE(none.HelpTexts.empty());
  none.ShowPage(0);
  EXPECT_FALSE(none.TextMemo->Visible) << "no topic to show";

  Tgw_OnLineTip& same = Make("002 A\r\n002 B\r\n", "    x\r\nab\r\n    y\r\n");
  same.ShowPage(0);
  EXPECT_TRUE(Text(same).empty()) << "the first of two topics on one line shows nothing";
  same.ShowPage(1);
  EXPECT_EQ(Text(same), (std::vector<std::string>{"", "y"})) << "a line of four or fewer";

  Tgw_OnLineTip& bad = Make("xyz Odd\r\n900 Far\r\n", "    x\r\n");
  bad.ShowPage(0);
  EXPECT_EQ(Text(bad), (std::vector<std::string>{"x"}))
      << "no number reads as line 0: the lines there are from the first";
  bad.ShowPage(1);
  EXPECT_TRUE(Text(bad).empty()) << "a start past the texts file shows nothing";
}

TEST_F(OnLineTip, ClosingShowsTheWindowItCameFromOnce) {
  Tgw_OnLineTip& help = Make("001 Moving\r\n004 Fighting\r\n", SixLines);
  auto* from = new TPx_Form;
  from->Setup("form_module", 500, 400, 100, 100, true, 0, 0, 200, 180);
  Reg().Add(from);
  from->Hide();
  help.Open(from, 1);
  EXPECT_TRUE(help.Visible);
  EXPECT_EQ(help.ReturnWindow, from);
  ClickOn(*help.CloseButton);
  EXPECT_FALSE(help.Visible);
  EXPECT_TRUE(from->Visible);
  EXPECT_EQ(help.ReturnWindow, nullptr);

  from->Hide();
  help.Show();
  EXPECT_EQ(Text(help), (std::vector<std::string>{"four", "five", "six"})) << "the view it had";
  ClickOn(*help.CloseTextButton);
  EXPECT_FALSE(help.Visible);
  EXPECT_FALSE(from->Visible) << "a second close shows nothing again";
}

TEST_F(OnLineTip, TheArrowsPageThroughTheTopics) {
  std::string topics;
  for (int i = 0; i < 25; ++i) topics += "001 t" + std::to_string(i) + "\r\n";
  Tgw_OnLineTip& help = Make(topics.c_str(), SixLines);
  help.Show();
  EXPECT_EQ(help.PageCount, 3);
  ASSERT_EQ(help.PageMemo->Lines.size(), 1u);
  EXPECT_EQ(help.PageMemo->Lines[0], "1/3");
  EXPECT_EQ(help.PageMemo->Width, 24);
  EXPECT_EQ(help.PageMemo->Left, 240 - 12);
  ClickOn(*help.NextPageButton);
  EXPECT_EQ(help.PageMemo->Lines[0], "2/3");
  EXPECT_EQ(help.CurrentPage, 2);
  ClickOn(*help.PrevPageButton);
  EXPECT_EQ(help.PageMemo->Lines[0], "1/3");
}
}  // namespace
}  // namespace ui_test
