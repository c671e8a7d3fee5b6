// The chat window as the player meets it: lines of every channel with their
// prefix and colour, the ticker along the bottom, the view modes, the
// whisper by a double click on a name and resizing by the corner button.
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "core/main_window.h"
#include "hud/block_msg_list.h"
#include "hud/input_bar.h"
#include "media/emblems.h"
#include "media/text_system.h"
#include "platform/clock.h"
#include "platform/codepage.h"
#include "platform/thai_break.h"
#include "tests/kit/input_driver.h"
#include "tests/ui/ui_fixture.h"
#include "ui/char_msg.h"
#include "ui/scroll_button.h"
#include "ui/size_btn.h"
#include "ui/talk_msg_form.h"
#include "world/characters/w_hum_manage.h"
#include "world/characters/world_player.h"
#include "world/player/player.h"

namespace ui_test {
namespace {

// The ids matter to the expected texts: the cases below treat 101, 250, 300 and 400 as staff,
// while 9 and 500 are an ordinary speaker and the player. Changing either constant to a staff id
// would change prefixes and colours.
constexpr int32_t OwnId = 500;
constexpr int32_t Other = 9;
constexpr uint32_t PanelColour = 0x305070;

// Turns a text colour into the very value that lands on the screen, so that drawn text can be
// counted by exact comparison of pixels.
uint16_t TextPixelOf(uint16_t colourValue) {
  return TextPixel(MapTextColor(colourValue), false);
}

// The window as the start-up loader makes it, with its pictures, the text
// renderer and the word breaker of a main window, on a fake clock.
class ChatWindow : public UiTest {
 protected:
  // The order counts: the pictures are registered, the display initialized and the text system
  // started before the chat window is made and shown. The player, the name cache, the chat bar and
  // the block list are also in place by then, since adding a line works with them.
  void SetUp() override {
    UiTest::SetUp();
    auto solid = [](int32_t w, int32_t h, uint32_t colour) {
      BmpPicture p;
      p.width = w;
      p.height = h;
      p.pixels.assign(size_t(w * h), colour);
      return EncodeBmp(p);
    };
    folder.Write("pic\\chat.Bmg", EncodePack({
                                      {"panel4.bmp", solid(50, 50, PanelColour)},
                                      {"panel12.bmp", solid(50, 50, 0x203040)},
                                      {"panel10.bmp", solid(50, 50, 0x102030)},
                                      {"btn_size.bmp", solid(13, 39, 0xE0E000)},
                                      {"btn_046.bmp", solid(13, 39, 0x00E0E0)},
                                      {"Btn_scrollUp_S.bmp", solid(16, 39, 0xE000E0)},
                                      {"Btn_scrollDn_S.bmp", solid(16, 39, 0xE00000)},
                                      {"bar_H4.bmp", solid(9, 100, 0x00E000)},
                                      {"rail_H4.bmp", solid(13, 152, 0x0000E0)},
                                  }));
    PicDB->RegisterPack(AppPath + "pic\\chat.Bmg");
    Form1 = &form;
    form.DXDraw1->Initialize();
    form.BreakHandle = InitTEBreak();
    PicDB->SetDXDraw(form.DXDraw1.get());
    RouteToInputDevice(*form.DXDraw1);
    InitTextSystem(*form.DXDraw1);
    InitTextColors();
    Player = new TPlayer;
    Player->Id = OwnId;
    Player->Name = "Me";
    TWorldPlayer& cached = *TWHumManage::MakeEntry(3);
    cached.Id = Other;
    cached.Name = "Som";
    WHumManage = new TWHumManage;
    Px_InputBar = new TPx_InputBar;
    Px_BlockMsgList = new TPx_BlockMsgList;
    TalkMsgForm = new TTalkMsgForm;
    Reg().Add(TalkMsgForm);
    TalkMsgForm->Show();
  }
  // The globals go first, then the base class lets the registry free the window. TalkMsgForm is
  // not reset here, so the check for nullptr proves that the window clears the global itself. The
  // text system and the word breaker are released after the window that uses them.
  void TearDown() override {
    delete Px_BlockMsgList;
    Px_BlockMsgList = nullptr;
    delete Px_InputBar;
    Px_InputBar = nullptr;
    delete WHumManage;
    WHumManage = nullptr;
    TWHumManage::FreeCache();
    delete Player;
    Player = nullptr;
    UiTest::TearDown();  // the registry frees the window
    EXPECT_EQ(TalkMsgForm, nullptr);
    FreeTextSystem();
    CloseTEBreak(form.BreakHandle);
    form.BreakHandle = nullptr;
    Form1 = nullptr;
  }

  TTalkMsgForm& Chat() { return *TalkMsgForm; }
  TPx_CharMsg& List() { return *TalkMsgForm->List; }
  TDirectDrawSurface& Back() { return *form.DXDraw1->Surface(); }
  uint16_t Pixel(int32_t x, int32_t y) { return Back().Pixel(x, y); }
  // One frame with the mouse where the driver left it.
  void Frame() {
    // The surface is wiped so that pixel counts see this frame alone. The stop object is cleared
    // before the update for the same reason: afterwards it tells which object takes the mouse now,
    // not in the frame before.
    Dev().SetMousePos(mouseX_, mouseY_);
    Back().Fill(0);
    Dev().ClearStopObject();
    Reg().UpdateAll();
    Reg().Frame();
  }
  void Move(int32_t x, int32_t y) {
    mouseX_ = x;
    mouseY_ = y;
    mouse.Move(x, y);
    Frame();
  }
  // A frame runs after the move, the press and the release, so the windows get an update in each
  // of the three states.
  void Click(int32_t x, int32_t y) {
    Move(x, y);
    mouse.Press();
    Frame();
    mouse.Release();
    Frame();
  }
  // However large the step, one frame runs. Code that advances once per frame, like the ticker,
  // therefore moves at most one step per call.
  void Later(uint32_t ms) {
    clock.Advance(ms);
    Frame();
  }
  // Right and Bottom are exclusive: a rectangle from 0 to 1 in x is one pixel column wide.
  int32_t CountIn(uint16_t value, const TRect& r) {
    int32_t n = 0;
    for (int32_t y = r.Top; y < r.Bottom; ++y)
      for (int32_t x = r.Left; x < r.Right; ++x) n += Pixel(x, y) == value;
    return n;
  }
  // The list's bottom row on the screen, where a single line stands.
  TRect BottomRow() {
    const TPoint at = List().GetScreenPos();
    const int32_t bottom = at.Y + List().Height;
    return TRect{at.X, bottom - 20, at.X + List().Width, bottom};
  }

  // Members are built in this order, and the mouse driver binds to the display of the form, so the
  // form must stay above it. The mouse starts in the bottom right corner, away from the chat
  // window's strip and buttons.
  TFakeClock clock{1000000};
  TForm1 form;
  TInputDriver mouse{*form.DXDraw1};
  int32_t mouseX_ = 799;
  int32_t mouseY_ = 599;
};

struct LineCase {
  const char* name;
  uint8_t channel;
  int32_t speaker;
  uint16_t mapNo;
  const char* shown;  // UTF-8; nullptr: nothing is shown
  int colourNumber;
};
// GoogleTest finds this by argument-dependent lookup and prints the case name instead of raw
// bytes. It has to stay in the namespace of LineCase.
void PrintTo(const LineCase& c, std::ostream* os) {
  *os << c.name;
}

class ChatLines : public ChatWindow, public ::testing::WithParamInterface<LineCase> {};

TEST_P(ChatLines, ShowThePrefixNameAndColourOfTheirChannel) {
  const LineCase& c = GetParam();
  // The map is set before the line is added, because the prefix is chosen then: the player's own
  // whisper on map 23100 reads like a line to all.
  Player->MapNo = c.mapNo;
  Chat().AddTalk(c.speaker, "hi", c.channel);
  if (!c.shown) {
    EXPECT_EQ(List().GetCount(), 0);
    return;
  }
  ASSERT_EQ(List().GetCount(), 1);
  EXPECT_EQ(List().GetLine(0), cp874(c.shown));
  EXPECT_EQ(List().SpeakerIds[0], c.speaker);
  const uint16_t colour = TextColors[size_t(c.colourNumber)];
  // The colour is looked up through the channel stored with the line, which need not be the one
  // passed in. Staff news sent on channel 0, for example, is stored under channel 4.
  EXPECT_EQ(List().ChannelColors[List().Channels[0]], colour);
  Frame();
  EXPECT_GT(CountIn(TextPixelOf(colour), BottomRow()), 10) << "drawn in its colour at the bottom";
}

// The same channel gives different results by speaker. On channel 3, id 9 gets the private prefix,
// id 100 reads as the system and id 300 as staff. On channel 5 a staff id keeps the group prefix
// but loses its name and takes colour 10. Channels 8 and 12 show nothing at all.
INSTANTIATE_TEST_SUITE_P(
    EveryChannel, ChatLines,
    ::testing::Values(LineCase{"system", 0, 0, 0, "(ระบบประกาศ):hi", 7},
                      LineCase{"all_own", 1, OwnId, 0, "(ทั้งหมด)Me:hi", 1},
                      LineCase{"all_unknown_speaker", 1, 77, 0, "(ทั้งหมด):hi", 1},
                      LineCase{"all_gm", 1, 250, 0, "(เทพ)เทพสวรรค์250พูดว่า:hi", 10},
                      LineCase{"whisper", 2, Other, 0, "(กระซิบ)Som:hi", 9},
                      LineCase{"whisper_own_on_map_23100", 2, OwnId, 23100, "(ทั้งหมด)Me:hi", 1},
                      LineCase{"whisper_other_on_map_23100", 2, Other, 23100, "(กระซิบ)Som:hi", 9},
                      LineCase{"whisper_gm", 2, 400, 0, "(กระซิบ)เทพสวรรค์400กระซิบ:hi", 10},
                      LineCase{"private", 3, Other, 0, "(ส่วนตัว)Som:hi", 0},
                      LineCase{"private_system", 3, 100, 0, "ระบบ:hi", 10},
                      LineCase{"private_gm", 3, 300, 0, "(GM)เทพสวรรค์300 พูดเบาๆ:hi", 10},
                      LineCase{"gm_channel", 4, Other, 0, "(GM)Som:hi", 10},
                      LineCase{"group", 5, Other, 0, "(กลุ่ม)Som:hi", 6},
                      LineCase{"group_of_a_gm_id", 5, 250, 0, "(กลุ่ม):hi", 10},
                      LineCase{"army", 6, Other, 0, "(กองทัพ)Som:hi", 4},
                      LineCase{"alliance", 7, Other, 0, "(พันธมิตร)Som:hi", 5},
                      LineCase{"notice", 10, OwnId, 0, "hi", 7},
                      LineCase{"announcement_part", 11, 0, 0, "(ระบบประกาศ):hi", 7},
                      LineCase{"unused_channel_8", 8, Other, 0, nullptr, 0},
                      LineCase{"channel_12", 12, Other, 0, nullptr, 0}));

TEST_F(ChatWindow, SpeakersTellTheChatBarWhatItNeeds) {
  Chat().AddTalk(Other, "psst", 3);
  // The player's own private line must not enter the player as a partner, so the list still holds
  // just the other speaker's name.
  Chat().AddTalk(OwnId, "back", 3);
  EXPECT_EQ(Px_InputBar->PartnerList.Lines, std::vector<std::string>{"Som"});
  EXPECT_FALSE(Px_InputBar->GmNotice);
  Chat().AddTalk(101, "hear me", 1);
  EXPECT_TRUE(Px_InputBar->GmNotice);
}

TEST_F(ChatWindow, BlockedSpeakersAndStaffNeverReachTheTicker) {
  Px_BlockMsgList->BlockedIds = {Other};
  Chat().AddTalk(Other, "hello", 1);
  // Blocking covers channel 0 as well, so a blocked speaker cannot get into the ticker by way of
  // news.
  Chat().AddTalk(Other, "news", 0);
  EXPECT_EQ(List().GetCount(), 0);
  // Staff news does appear in the list, moved to channel 4, yet is not queued. The line from id 0
  // that follows is queued, which shows that the speaker makes the difference and not the channel.
  Chat().AddTalk(250, "staff news", 0);
  EXPECT_EQ(List().Channels, std::vector<uint8_t>{4});
  EXPECT_TRUE(Chat().AnnounceQueue.empty());
  Chat().AddTalk(0, "news", 0);
  EXPECT_EQ(Chat().AnnounceQueue.size(), 1u);
}

TEST_F(ChatWindow, MultiPartAnnouncementIsQueuedOnceAtItsEnd) {
  Chat().AddTalk(0, "Castle ", 11);
  EXPECT_TRUE(Chat().AnnounceQueue.empty());
  // The part with the end mark completes the announcement: what follows "#end" is dropped, and the
  // parts are joined into one entry. The list shows each part as its own line, without the mark.
  Chat().AddTalk(0, "opens#end tail", 11);
  ASSERT_EQ(Chat().AnnounceQueue.size(), 1u);
  EXPECT_EQ(Chat().AnnounceQueue[0], cp874("(ระบบประกาศ):") + "Castle opens");
  EXPECT_EQ(List().Lines, (std::vector<std::string>{cp874("(ระบบประกาศ):") + "Castle ", "opens"}));
  // This part carries the end mark itself, so it is queued alone and without a prefix. It also
  // shows that the text collected for the castle announcement is gone.
  Chat().AddTalk(0, "later#end", 11);
  EXPECT_EQ(Chat().AnnounceQueue.back(), "later") << "only the first part is prefixed";
}

// The field is 60 bytes wide and moves one byte when more than 100 ms have passed. "ab" starts as
// 59 blanks and "a". One step brings in "b", 58 more use up the blanks and two more push out both
// letters, 61 steps in all. The second run is counted with the same 61.
TEST_F(ChatWindow, TickerScrollsEachAnnouncementTwiceByteByByte) {
  const TRect tickerBand{0, 545, 800, 570};
  const uint16_t red = TextPixelOf(63488);
  Frame();
  EXPECT_EQ(CountIn(red, tickerBand), 0) << "nothing while the queue is empty";
  Chat().AnnounceQueue.push_back("ab");
  Frame();
  EXPECT_EQ(Chat().TickerText, std::string(59, ' ') + "a");
  Later(100);
  EXPECT_EQ(Chat().TickerText, std::string(59, ' ') + "a") << "not before 100 ms have passed";
  Later(1);
  EXPECT_EQ(Chat().TickerText, std::string(58, ' ') + "ab");
  for (int i = 0; i < 58; ++i) Later(101);
  EXPECT_EQ(Chat().TickerText, "ab");
  EXPECT_GT(CountIn(red, tickerBand), 10);
  Later(101);
  Later(101);
  EXPECT_TRUE(Chat().TickerText.empty()) << "the first run scrolled out";
  Later(101);
  EXPECT_EQ(Chat().TickerText, std::string(59, ' ') + "a") << "the second run starts";
  // The entry has already left the queue when the repeat begins, so the ticker must hold the text
  // itself between the two runs.
  EXPECT_TRUE(Chat().AnnounceQueue.empty());
  for (int i = 0; i < 61; ++i) Later(101);
  EXPECT_TRUE(Chat().TickerText.empty()) << "the second run scrolled out whole";
  Later(101);
  EXPECT_EQ(CountIn(red, tickerBand), 0);
}

TEST_F(ChatWindow, TwoByteCharactersTakeTwiceTheTime) {
  // Two bytes that form one character in the text's code page. Cutting between them would show a
  // wrong character, so they have to enter and leave as one.
  const std::string wide = "\xA4\xA1";
  Chat().AnnounceQueue.push_back(wide + "xy");
  Frame();
  EXPECT_EQ(Chat().TickerText, std::string(59, ' ') + wide) << "the pair enters together";
  // The first frame has 59 blanks before the pair, and each step takes one away, so 58 steps leave
  // a single blank. By then "xy" has come in on the right.
  for (int i = 0; i < 58; ++i) Later(101);
  EXPECT_EQ(Chat().TickerText, " " + wide + "xy");
  Later(101);
  EXPECT_EQ(Chat().TickerText, wide + "xy");
  Later(101);
  EXPECT_EQ(Chat().TickerText, "xy") << "the pair leaves together";
  // Removing two bytes costs two intervals: 150 ms is too short, and 150 + 51 = 201 ms passes the
  // 200.
  Later(150);
  EXPECT_EQ(Chat().TickerText, "xy") << "and holds the field for 200 ms";
  Later(51);
  EXPECT_EQ(Chat().TickerText, "y");
}

TEST_F(ChatWindow, TheHundredAndFirstMessageKeepsTheFiftyNewest) {
  // The loop adds 101 messages, m0 to m100. The last one goes over the limit of 100 and cuts the
  // store to 50, so m51 is the oldest kept. Shown lines are counted apart from the messages and
  // are not cut.
  for (int i = 0; i <= 100; ++i) Chat().AddTalk(0, "m" + std::to_string(i), 10);
  ASSERT_EQ(List().Messages.size(), 50u);
  EXPECT_EQ(List().Messages.front().Text, "m51");
  EXPECT_EQ(List().Messages.back().Text, "m100");
  EXPECT_EQ(List().GetCount(), 101) << "the lines already shown stay";
  Chat().ClearLines();
  EXPECT_EQ(List().GetCount(), 0);
  EXPECT_TRUE(List().Messages.empty());
}

TEST_F(ChatWindow, FloatingLinesLetClicksThroughAndFramedNamesWhisper) {
  Chat().AddTalk(Other, "hello", 1);
  Chat().AddTalk(OwnId, "me too", 1);
  // Rows are 20 pixels high and the newest line is at the bottom, so the other speaker's line is
  // one row above the player's own. These positions are used again after the view mode changes,
  // which relies on the list keeping its place.
  const TRect row = BottomRow();
  const int32_t ownY = row.Top + 8;
  const int32_t otherY = ownY - 20;
  Move(row.Left + 20, otherY);
  EXPECT_EQ(Dev().FStopObject, nullptr) << "view mode 1: the scene gets the mouse";

  // One position serves both clicks, so the mode button must not move when the mode goes from 1 to
  // 2, where the list is hidden, and on to 0, the framed view.
  const TPoint mode = Chat().ModeButton->GetScreenPos();
  Click(mode.X + 6, mode.Y + 6);
  ASSERT_EQ(Chat().ViewMode, 2);
  EXPECT_FALSE(List().Visible);
  Click(mode.X + 6, mode.Y + 6);
  ASSERT_EQ(Chat().ViewMode, 0);
  EXPECT_TRUE(Chat().SizeButton->Visible);
  EXPECT_EQ(Pixel(200, 330), P(PanelColour)) << "framed by its background";

  Move(row.Left + 100, otherY);
  EXPECT_EQ(Dev().FStopObject, TalkMsgForm) << "right of the names the window takes it";
  Move(row.Left + 20, otherY);
  ASSERT_EQ(Dev().FStopObject, &List());
  mouse.DoubleClick(row.Left + 20, otherY);
  EXPECT_EQ(Chat().WhisperId, Other);
  EXPECT_EQ(Px_InputBar->PartnerId, Other);
  // The chat bar names its new partner in a line of its own, which takes the bottom row: the
  // player's own line is one row up now.
  ASSERT_EQ(List().Messages.back().Channel, 10);
  const int32_t ownNowY = ownY - 20;
  Move(row.Left + 20, ownNowY);
  mouse.DoubleClick(row.Left + 20, ownNowY);
  // A double click on the player's own name resets the window's whisper target, while the chat bar
  // keeps the partner it had.
  EXPECT_EQ(Chat().WhisperId, 0) << "one's own line whispers to nobody";
  EXPECT_EQ(Px_InputBar->PartnerId, Other);
}

TEST_F(ChatWindow, TheScrollStripShowsTheBarOnlyUnderTheMouse) {
  Frame();
  EXPECT_FALSE(Chat().ScrollBar->Visible);
  Move(5, 400);
  EXPECT_TRUE(Chat().MouseOnStrip);
  // The strip flag is set in the frame in which the mouse arrives; the bar and its buttons are
  // checked after one more frame.
  Frame();
  EXPECT_TRUE(Chat().ScrollBar->Visible);
  EXPECT_TRUE(Chat().ScrollUpButton->Visible);
  // Thirty lines overfill the list, so there is something to scroll. The top index is read after
  // adding them, since new lines move it.
  for (int i = 0; i < 30; ++i) Chat().AddTalk(0, "line " + std::to_string(i), 10);
  const int32_t top = List().TopIndex;
  const TPoint up = Chat().ScrollUpButton->GetScreenPos();
  Click(up.X + 5, up.Y + 5);
  EXPECT_EQ(List().TopIndex, top - 1);
  Move(300, 100);
  EXPECT_FALSE(Chat().ScrollBar->Visible);
}

struct ResizeCase {
  const char* name;
  int32_t dragX, dragY;  // where the button's corner is dropped
  int32_t width, height, top;
};
// Found by argument-dependent lookup, as for LineCase, so a failing case is reported by its name.
void PrintTo(const ResizeCase& c, std::ostream* os) {
  *os << c.name;
}

class Resizing : public ChatWindow, public ::testing::WithParamInterface<ResizeCase> {};

TEST_P(Resizing, KeepsTheBottomUnlessItWouldPass566) {
  const ResizeCase& c = GetParam();
  const TPoint mode = Chat().ModeButton->GetScreenPos();
  Click(mode.X + 6, mode.Y + 6);
  Click(mode.X + 6, mode.Y + 6);
  ASSERT_EQ(Chat().ViewMode, 0);
  Chat().AddTalk(0, "a line long enough to need wrapping once the window is narrow", 10);
  const TPoint b = Chat().SizeButton->GetScreenPos();
  Move(b.X + 2, b.Y + 2);
  mouse.Press();
  Frame();
  // The grab point was 2 pixels inside the button, and the drop adds the same 2, so the button's
  // corner ends exactly at dragX, dragY.
  Move(c.dragX + 2, c.dragY + 2);
  EXPECT_TRUE(Chat().SizeButton->Dragging);
  // The count needs more than 20 pixels in a column that ends before row 321. A drop at 500 leaves
  // no rows there and one at 300 just 21, so the outline is checked for the higher drop alone.
  if (c.dragY < 300) {
    EXPECT_GT(CountIn(TextPixel(0xFF0000, false), TRect{0, c.dragY, 1, 321}), 20)
        << "the outline of the size to come, above the window";
  }
  mouse.Release();
  // The window has its new size right after the release, without another frame. The widgets inside
  // are checked after one.
  EXPECT_EQ(Chat().Width, c.width);
  EXPECT_EQ(Chat().Height, c.height);
  EXPECT_EQ(Chat().Top, c.top);
  Frame();
  EXPECT_EQ(Chat().SizeButton->Left, c.width - 13);
  EXPECT_EQ(List().Width, c.width - 26);
  // Lines wrap at one character per 8 pixels, rounded down: a width of 500 leaves a list of 474
  // and 59 characters per line.
  EXPECT_EQ(List().WrapChars, (c.width - 26) / 8);
  EXPECT_EQ(Chat().ModeButton->Top, c.height - 13);
}

// The width is dragX plus the button's 13, at least 200: 487 gives 500, while 137 gives 150 and is
// raised. The bottom starts at 550, so a drop at 200 makes 350. A drop at 500 would leave 50,
// which is raised to 100; its bottom would be at 600, past 566, so the top becomes 466.
INSTANTIATE_TEST_SUITE_P(
    ChatWindow, Resizing,
    ::testing::Values(ResizeCase{"taller_and_wider", 487, 200, 500, 350, 200},
                      ResizeCase{"too_narrow_takes_200", 137, 300, 200, 250, 300},
                      ResizeCase{"too_low_takes_100_above_566", 387, 500, 400, 100, 466}));

}  // namespace
}  // namespace ui_test
