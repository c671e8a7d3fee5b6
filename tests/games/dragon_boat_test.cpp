// The dragon-boat race over the scripted server's socket: strokes rowed with the arrow keys held
// on the display, the start countdown and the finish picture read back from the screen on the
// fake clock, the race maps where they show, the announcements in the chat and the question
// panel, the arena door's light on the lake map, and the standings board's pages.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/door_lights.h"
#include "core/frame_globals.h"
#include "core/wire_transport.h"
#include "games/dragon_boat.h"
#include "games/dragon_boat_standing.h"
#include "platform/clock.h"
#include "platform/codepage.h"
#include "platform/virtual_keys.h"
#include "tests/items/items_socket_fixture.h"
#include "tests/kit/pixel565.h"
#include "tests/kit/scoped_working_folder.h"
#include "tools/bmp_writer.h"
#include "tools/event_pack_writer.h"
#include "tools/pack_writer.h"
#include "tools/sty_writer.h"
#include "ui/char_msg.h"
#include "ui/talk_msg_form.h"
#include "world/events/movie.h"
#include "world/map/map.h"
#include "world/player/player.h"

namespace dragon_boat_test {
namespace {
// The player's own id, which the finish, move and winner bodies below name to mean this client.
constexpr int32_t BoatOwnId = 7931;
// BoatRaceMap is the first of the race maps 49911 to 49915. BoatOtherMap is neither a race map nor
// the lake map (12000), so a trip there and back makes the lake map load again.
constexpr uint16_t BoatRaceMap = 49911, BoatOtherMap = 12001;
// Each race picture has its own colour, so one pixel read back from the screen tells which of them
// lies on top there. The colours must stay distinct after Rgb565 has cut them to 16 bits.
constexpr uint32_t BoatStart = 0x20C040, BoatFinish = 0xC02040, BoatIcon = 0x2040C0,
                   BoatLarge = 0xE0E020, BoatSmall = 0x20E0E0, BoatLight = 0x606060;
// Where only the start picture (200 x 100) shows, where the finish picture (100 x 50) covers
// it, a pixel of the countdown's first digit and one of the win counter's.
constexpr int32_t StartOnlyX = 310, StartOnlyY = 300, FinishX = 400, FinishY = 300;
// The countdown and win counter points lie inside a digit. The digit sheets are one solid colour,
// so these points tell whether a number is drawn, not which number it is.
constexpr int32_t CountdownX = 410, CountdownY = 365, IconX = 610, IconY = 15, WinsX = 664,
                  WinsY = 18;

// The fixture writes its own small data files, moves the player by server messages and judges the
// result by screen pixels, chat lines, panel text and the requests the server received.
class DragonBoat : public ItemsSocketTest {
 protected:
  DragonBoat() : ItemsSocketTest(BoatOwnId) {}
  void Prepare() override {
    // The sheets with several cells, such as the digits and the six 40-pixel cells of the door
    // light, are one colour throughout, so a pixel check does not depend on the cell being drawn.
    const std::vector<uint8_t> pack = EncodePack({
        {"02_start.bmp", EncodeSolidBmp(200, 100, BoatStart)},
        {"L10788.bmp", EncodeSolidBmp(100, 50, BoatFinish)},
        {"Icon_WinNum.bmp", EncodeSolidBmp(40, 20, BoatIcon)},
        {"Number_LR.bmp", EncodeSolidBmp(260, 35, BoatLarge)},
        {"Number_MB2.bmp", EncodeSolidBmp(110, 12, BoatSmall)},
        {"SmallDoorLight.bmp", EncodeSolidBmp(40, 6 * 40, BoatLight)},
        {"form_modulePlus.bmp", EncodeSolidBmp(200, 205, 0x405060)},
        {"Arrow_L2.bmp", EncodeSolidBmp(27, 57, 0x606060)},
        {"Arrow_R2.bmp", EncodeSolidBmp(27, 57, 0x606060)},
        {"btn_close.bmp", EncodeSolidBmp(70, 75, 0x606060)},
    });
    folder_.Write("pic/images.Bmg", std::string(pack.begin(), pack.end()));
    // The lake map's arena door: event object 39, its light marker at (300, 200).
    EveBlob blob;
    blob.title = "Lake";
    // Doors 1 to 38 are fillers without a marker, so the arena door is the 39th entry as well as
    // number 39, whichever of the two it is found by.
    for (uint16_t k = 1; k <= TTq_DragonBoat::ArenaDoor; ++k) {
      TDoor d;
      d.Number = k;
      d.X = 3;
      d.Y = 4;
      d.Columns = 1;
      d.Rows = 1;
      if (k == TTq_DragonBoat::ArenaDoor) d.Marker = {1, 300, 200};
      blob.doors.push_back(d);
    }
    const std::vector<uint8_t> events = EventPack({{"12000.eve", EncodeEveBlob(blob)}});
    folder_.Write("Data/Eve.Emg", std::string(events.begin(), events.end()));
    // A race scene of ten frames, 100 ms each.
    StyScene race;
    // The loop pushes eleven entries, 0 to 10. The race scene test below expects the loaded movie
    // to report a FrameCount of 10.
    for (int32_t f = 0; f <= 10; ++f) race.frames.push_back({100});
    const std::vector<uint8_t> sty = EncodeSty(race);
    // The file's number is the one the server sends in 70/4: U16(31) plays sty/31.sty.
    folder_.Write("sty/31.sty", std::string(sty.begin(), sty.end()));
    // Entered last, once the files are written. The optional lets the fixture build this object
    // here instead of in its constructor, and keeps it for the rest of the test.
    working_.emplace(folder_.Path());
  }
  // The server moves the player to the map.
  void Scene(uint16_t map) {
    // The body holds the player's id, the map, the position (400, 300) and a closing zero.
    server_->Reply(TBodyBuilder(12).I32(BoatOwnId).U16(map).U16(400).U16(300).U16(0));
    // A failed ASSERT leaves only this helper, not the test that called it. That is why callers
    // check HasFatalFailure() after Scene.
    ASSERT_TRUE(Settled([map] { return Player->MapNo == map; }));
    Frame();
  }
  // The server's messages, then frames until it has nothing more to send.
  void Deliver(const std::vector<std::string>& bodies) {
    // The bodies are queued together and no frame is run between them here, so a test that needs
    // to see the state between two messages must call Deliver twice.
    for (const std::string& b : bodies) server_->Reply(b);
    server_->Reply(TBodyBuilder(11, 9));
    // Both conditions are needed: a body may have left the server and still be waiting in the
    // client's RevQueue. The extra frame afterwards draws what the last body changed.
    ASSERT_TRUE(FramesUntil([this] { return !server_->Owes() && RevQueue->Count() == 0; }));
    Frame();
  }
  // The result is a 16-bit 565 value, so it has to be compared with Rgb565(colour), not with the
  // 24-bit constants.
  uint16_t At(int32_t x, int32_t y) { return Shown().Pixel(x, y); }
  // From the client, 70/1 is a stroke; from the server, the same code is an announcement. Only
  // what the server received is counted here, so announcements sent by a test do not mix in.
  std::vector<std::string> Strokes() {
    return ReceivedUpToFence([](const std::string& b) {
      return b.size() >= 2 && uint8_t(b[0]) == 70 && uint8_t(b[1]) == 1;
    });
  }
  // The arrow held down for some frames, then let go.
  void Hold(uint16_t vk, int32_t frames) {
    // The frame after KeyUp lets the game see the key released before the next Hold begins.
    // Hold(vk, 1) is therefore one frame down and one frame up.
    Input().KeyDown(vk);
    for (int32_t i = 0; i < frames; ++i) Frame();
    Input().KeyUp(vk);
    Frame();
  }
  static std::string LastChat() {
    // back() on an empty list is undefined, so an empty chat gives an empty string and the
    // comparison fails in the normal way.
    const auto& lines = TalkMsgForm->List->Messages;
    return lines.empty() ? std::string() : lines.back().Text;
  }
  // Tests compare this count before and after a delivery, because the chat is not cleared between
  // the steps of a test.
  static size_t ChatCount() { return TalkMsgForm->List->Messages.size(); }
  // The panel's text without the indent its wrapped lines take.
  static std::string PanelText() {
    std::string text = ShownText(*Px_AskPanel);
    std::erase(text, '\r');
    // Groups of four spaces are removed wherever they stand, searching from the start again after
    // each removal. A phrase split by a wrapped line can then be found with find().
    for (size_t at; (at = text.find("    ")) != std::string::npos;) text.erase(at, 4);
    return text;
  }
  std::optional<ScopedWorkingFolder> working_;
};

struct StrokeCase {
  const char* name;
  // One entry is one Hold of a single frame. The order matters, since a stroke comes from a change
  // between left and right.
  std::vector<uint16_t> arrows;  // each tapped for one frame, one after another
  size_t strokes;
};
// GoogleTest finds this by argument lookup and prints the case's name in a failure instead of the
// struct's raw bytes.
void PrintTo(const StrokeCase& c, std::ostream* os) {
  *os << c.name;
}

// Each tap lasts exactly one tick of the frame timer: the test's frames are the only ticks.
class DragonBoatStrokes : public DragonBoat, public ::testing::WithParamInterface<StrokeCase> {
 protected:
  // The timer is reached only when the base set-up succeeded, because Form1 may not be usable
  // after a fatal failure.
  void SetUp() override {
    DragonBoat::SetUp();
    if (HasFatalFailure()) return;
    Form1->DXTimer1->SetEnabled(false);
  }
};

// Tapped for one frame each, a stroke uses up both its arrows. In left, right, left, right the
// first pair is one stroke and the second pair another, so 2 and not 3.
TEST_P(DragonBoatStrokes, EachChangeOfArrowAfterTheFirstIsOneStroke) {
  const StrokeCase& c = GetParam();
  Scene(BoatRaceMap);
  if (HasFatalFailure()) return;
  for (uint16_t vk : c.arrows) Hold(vk, 1);
  const std::vector<std::string> sent = Strokes();
  EXPECT_EQ(sent.size(), c.strokes);
  // 0x46 is 70. The comparison covers the whole body, so a stroke must be exactly these two bytes
  // with nothing after them.
  for (const std::string& s : sent) EXPECT_EQ(s, std::string("\x46\x01", 2));
}

// In left_left_right the repeated left changes nothing and the right completes the one stroke. Up
// and down are not part of rowing, so changing between them gives none.
INSTANTIATE_TEST_SUITE_P(
    Arrows, DragonBoatStrokes,
    ::testing::Values(StrokeCase{"left_left_right", {vkLeft, vkLeft, vkRight}, 1},
                      StrokeCase{"right_left", {vkRight, vkLeft}, 1},
                      StrokeCase{"left_right_left_right", {vkLeft, vkRight, vkLeft, vkRight}, 2},
                      StrokeCase{"one_arrow", {vkLeft}, 0},
                      StrokeCase{"other_keys", {vkUp, vkDown, vkUp}, 0}));

// The second Hold also shows that letting go and pressing the same arrow again is no change of
// arrow.
TEST_F(DragonBoat, HoldingOneArrowForManyFramesRowsNothing) {
  Scene(BoatRaceMap);
  if (HasFatalFailure()) return;
  Hold(vkRight, 60);
  Hold(vkRight, 60);
  EXPECT_TRUE(Strokes().empty());
}

TEST_F(DragonBoat, HeldArrowsRowAtEachChangeAfterTheFirst) {
  Scene(BoatRaceMap);
  if (HasFatalFailure()) return;
  // The arrow is passed on every frame it is held: after a stroke, the arrow still held is
  // the first half of the next one.
  for (uint16_t vk : {vkLeft, vkRight, vkLeft, vkRight}) Hold(vk, 5);
  // Four arrows held in turn make three changes: left to right, right to left and left to right.
  // One-frame taps of the same four give only two strokes.
  EXPECT_EQ(Strokes().size(), 3u);
}

// There is no call to Scene here: the player stays on the map the fixture starts on, and even a
// real change of arrow sends nothing.
TEST_F(DragonBoat, OffTheRaceMapsTheArrowsRowNothing) {
  Hold(vkLeft, 3);
  Hold(vkRight, 3);
  EXPECT_TRUE(Strokes().empty());
}

// The times traced: the finish comes at 0 s and the countdown at about 1.5 s. Its five steps end
// at about 6.5 s, and the finish picture goes at about 8.5 s instead of 2 s.
TEST_F(DragonBoat, ACountdownDuringTheFinishPictureRestampsIt) {
  Scene(BoatRaceMap);
  if (HasFatalFailure()) return;
  // Checked before the finish is sent, so that the match that follows is known to come from the
  // message and not from the map behind it.
  EXPECT_NE(At(FinishX, FinishY), Rgb565(BoatFinish));
  Deliver({TBodyBuilder(70, 5).U8(1).I32(BoatOwnId)});
  // Read after Deliver has run its frames, so it is a little later than the finish's real stamp.
  // Stopping at 1500 ms of the 2000 leaves room for that lag.
  const uint32_t finished = GetTickCount();
  EXPECT_EQ(At(FinishX, FinishY), Rgb565(BoatFinish));
  while (TickDiff(finished, GetTickCount()) < 1500) Frame();
  ASSERT_EQ(At(FinishX, FinishY), Rgb565(BoatFinish)) << "shown for two seconds";
  Deliver({TBodyBuilder(70, 7)});
  // The start picture shows beside the finish picture, which still covers its middle. This pixel
  // is how the loop below knows that the countdown is running.
  EXPECT_EQ(At(StartOnlyX, StartOnlyY), Rgb565(BoatStart));
  EXPECT_EQ(At(CountdownX, CountdownY), Rgb565(BoatLarge));
  // The countdown steps each second, and each step stamps the shared time again: the finish
  // picture outlives its own two seconds until two seconds after the last step.
  int32_t guard = 0;
  // The guard ends the loop after about 400 frames, so a picture that never goes away fails the
  // checks below instead of hanging the test.
  while (At(StartOnlyX, StartOnlyY) == Rgb565(BoatStart) && guard++ < 400) {
    EXPECT_EQ(At(FinishX, FinishY), Rgb565(BoatFinish))
        << TickDiff(finished, GetTickCount()) << " ms after the finish";
    Frame();
  }
  const uint32_t lastStep = GetTickCount();
  // 1500 ms passed before the countdown began and its five steps take 5000, so the last step
  // cannot come before 6500 ms.
  EXPECT_GE(TickDiff(finished, lastStep), 1500u + 5000u) << "five steps of a second";
  EXPECT_NE(At(CountdownX, CountdownY), Rgb565(BoatLarge)) << "the countdown ended at 0";
  EXPECT_EQ(At(FinishX, FinishY), Rgb565(BoatFinish));
  guard = 0;
  while (At(FinishX, FinishY) == Rgb565(BoatFinish) && guard++ < 400) Frame();
  EXPECT_GE(TickDiff(lastStep, GetTickCount()), 2000u);
  // The upper bound allows four frames of 30 ms for the frame in which the picture's end is
  // noticed.
  EXPECT_LE(TickDiff(lastStep, GetTickCount()), 2000u + 4 * 30u);
}

struct SceneCase {
  const char* name;
  uint16_t map;
  // Kept apart from wins because the two ranges differ: map 49916 shows the win counter but none
  // of the race pictures.
  bool race;  // the start, countdown and finish show
  bool wins;  // the win counter shows
};
void PrintTo(const SceneCase& c, std::ostream* os) {
  *os << c.name;
}

class DragonBoatScenes : public DragonBoat, public ::testing::WithParamInterface<SceneCase> {};

TEST_P(DragonBoatScenes, TheRacePicturesShowOnTheRaceMapsAndTheWinsOneMapFurther) {
  const SceneCase& c = GetParam();
  Scene(c.map);
  if (HasFatalFailure()) return;
  // The same three messages go out on every map, so only the map decides what shows. The 70/5 here
  // has a count of 0: it brings up the finish picture without naming a boat.
  Deliver({TBodyBuilder(70, 8).U8(3), TBodyBuilder(70, 5).U8(0), TBodyBuilder(70, 7)});
  // Comparing two bools tests both directions: the picture must be there where the case says so,
  // and must be absent where it does not.
  EXPECT_EQ(At(StartOnlyX, StartOnlyY) == Rgb565(BoatStart), c.race);
  EXPECT_EQ(At(FinishX, FinishY) == Rgb565(BoatFinish), c.race);
  EXPECT_EQ(At(CountdownX, CountdownY) == Rgb565(BoatLarge), c.race);
  EXPECT_EQ(At(IconX, IconY) == Rgb565(BoatIcon), c.wins);
  EXPECT_EQ(At(WinsX, WinsY) == Rgb565(BoatSmall), c.wins);
}

// The cases sit on both sides of each border: 49910 and 49911 at the start, 49915 and 49916 at the
// end.
INSTANTIATE_TEST_SUITE_P(Maps, DragonBoatScenes,
                         ::testing::Values(SceneCase{"before_the_race_maps", 49910, false, false},
                                           SceneCase{"first_race_map", 49911, true, true},
                                           SceneCase{"last_race_map", 49915, true, true},
                                           SceneCase{"the_map_past_them", 49916, false, true},
                                           SceneCase{"lake_map", 12000, false, false}));

// The texts of 70/1 kinds 1..6, where each goes, and the kinds that show nothing.
struct AnnounceCase {
  // Kinds 7 and 8 are not in this table. Kind 7 carries a player id and kind 8 has two pages, so
  // they have tests of their own below.
  uint8_t kind;
  const char* text;  // UTF-8; null for none
  bool panel;
};

TEST_F(DragonBoat, EachAnnouncementGoesToTheChatOrThePanelWithItsText) {
  const std::vector<AnnounceCase> cases = {
      {1,
       "การแข่งขันเรือมังกรครั้งแรกของ VE dovovu เริ่มต้นขึ้นที่ข้างสะพานผ่านแดนแล้ว!! "
       "รีบมาทดสอบฝีมือกันเร็ว!!",
       false},
      {2,
       "การแข่งขันเรือมังกรในวันนี้สิ้นสุดลงแล้ว อีกสักครู่จะดำเนินการแจกรางวัล "
       "ผู้เล่นทุกท่านโปรดพักผ่อนซักครู่,พรุ่งนี้เวลา 14:00 น. "
       "ค่อยมาแสดงฝีมือที่ลานแข่งขันเรือข้างสะพานผ่านแดนมังกรกันใหม่!!",
       false},
      {3,
       "การแข่งขันเรือมังกรครั้งแรกของ VE dovovu สิ้นสุดลงอย่างเป็นทางการแล้ว "
       "อีกซักครู่จะดำเนินการแจกรางวัล ขอบคุณผู้เล่นทุกท่นที่มาร่วมสนุก "
       "ขอให้ทุกท่านมีความสุขในเทศกาลตวนอู่",
       false},
      {4,
       "กิจกรรมการแข่งขันเรือมังกรปีนี้สิ้นสุดลงแล้ว อีกซักครู่จะดำเนินการแจกรางวัล "
       "ขอบคุณผู้เล่นทุกท่นที่มาร่วมสนุก ,ขอให้ทุกท่านมีความสุขในเทศกาลตวนอู่",
       true},
      {5,
       "กิจกรรมครั้งนี้จะจัดขึ้นในวันที่ 16, 17, 18, 19 มิถุนายน รวม 4 วัน "
       "โดยการแข่งขันจะมีขึ้นตอน 14:00 – 16:00 น. ของทุกวัน,ทุกท่านรีบฉวยโอกาสมาร่วมแสดงฝีมือกันนะ",
       true},
      {6, "เนื่องจากสละสิทธิ์กลางคัน โปรดรออีก 5 นาทีค่อยเข้าแข่งขันใหม่อีกครั้ง!", true},
      {0, nullptr, false},
      {9, nullptr, false},
      {255, nullptr, false},
  };
  for (const AnnounceCase& c : cases) {
    SCOPED_TRACE("kind " + std::to_string(c.kind));
    // A panel left open by the case before would otherwise satisfy the visibility check, or break
    // it for a kind that shows nothing.
    Px_AskPanel->Hide();
    const size_t before = ChatCount();
    Deliver({TBodyBuilder(70, 1).U8(c.kind)});
    if (!c.text) {
      EXPECT_EQ(ChatCount(), before);
      EXPECT_FALSE(Px_AskPanel->Visible);
      continue;
    }
    if (c.panel) {
      // Each kind goes to one place only, so a panel text must leave the chat as it was.
      EXPECT_EQ(ChatCount(), before);
      ASSERT_TRUE(Px_AskPanel->Visible);
      // Both sides are squeezed because the panel breaks and indents its lines, while the expected
      // text is one unbroken string.
      EXPECT_EQ(Squeezed(PanelText()), Squeezed(cp874(c.text)));
      for (int32_t i = 0; i < 100; ++i) Frame();
      EXPECT_TRUE(Px_AskPanel->Visible) << "it stays until the player closes it";
    } else {
      ASSERT_EQ(ChatCount(), before + 1);
      // Chat announcements carry the system prefix in front of the text; the panel shows the text
      // without it.
      EXPECT_EQ(LastChat(), cp874("(ระบบประกาศ):") + cp874(c.text));
    }
  }
}

TEST_F(DragonBoat, TheWinnerIsNamedOnlyWhenKnown) {
  const size_t before = ChatCount();
  Deliver({TBodyBuilder(70, 1).U8(7).I32(BoatOwnId)});
  ASSERT_EQ(ChatCount(), before + 1);
  EXPECT_EQ(LastChat(), cp874("(ระบบประกาศ):") + cp874("ขอแสดงความยินดี ") + "Me " + cp874("ผู้เล่น") +
                            "," + cp874("อาศัยมือทั้งสองข้าง! คว้าชัยชนะมาให้ได้!!!!"));
  // Two bodies that must add no line: one names an id no player has, the other ends before the id.
  Deliver({TBodyBuilder(70, 1).U8(7).I32(424242), TBodyBuilder(70, 1).U8(7)});
  EXPECT_EQ(ChatCount(), before + 1) << "a player nobody knows is not announced";
}

TEST_F(DragonBoat, TheReminderShowsItsSecondPageWhenTheFirstIsClosedAndEndsThere) {
  Deliver({TBodyBuilder(70, 1).U8(8)});
  ASSERT_TRUE(Px_AskPanel->Visible);
  const std::string first = PanelText();
  EXPECT_NE(first.find(cp874("วันนี้ท่านแพ้ถึง 5 ครั้งแล้วนะ!")), std::string::npos);
  // The panel is visible before it has finished opening, so the click waits for Opened.
  ASSERT_TRUE(FramesUntil([] { return Px_AskPanel->Opened; }));
  ClickOn(*Px_AskPanel, 20, 20);
  // Closing the first page brings the panel up again with the second, so the wait is for it to be
  // visible and fully open once more.
  ASSERT_TRUE(FramesUntil([] { return Px_AskPanel->Visible && Px_AskPanel->Opened; }));
  EXPECT_NE(PanelText().find(cp874("ยังจะมัวรีรออะไรอยู่อีก?")), std::string::npos);
  ClickOn(*Px_AskPanel, 20, 20);
  ASSERT_TRUE(FramesUntil([] { return !Px_AskPanel->Visible; }));
  // Some frames are run before the last check, so a page that came back late would be noticed.
  for (int32_t i = 0; i < 20; ++i) Frame();
  EXPECT_FALSE(Px_AskPanel->Visible) << "closing the second page ends the reminder";
}

// Each further reminder turns the page even if nobody closed the panel: the first message shows
// page one, the second page two, the third page one again.
TEST_F(DragonBoat, TheReminderTwiceWithoutClosingShowsTheSecondPageAtOnce) {
  Deliver({TBodyBuilder(70, 1).U8(8), TBodyBuilder(70, 1).U8(8)});
  ASSERT_TRUE(Px_AskPanel->Visible);
  EXPECT_NE(PanelText().find(cp874("ยังจะมัวรีรออะไรอยู่อีก?")), std::string::npos);
  EXPECT_EQ(PanelText().find(cp874("วันนี้ท่านแพ้ถึง 5 ครั้งแล้วนะ!")), std::string::npos);
  // A third starts over at the first page.
  Deliver({TBodyBuilder(70, 1).U8(8)});
  EXPECT_NE(PanelText().find(cp874("วันนี้ท่านแพ้ถึง 5 ครั้งแล้วนะ!")), std::string::npos);
}

class DragonBoatArena : public DragonBoat {
 protected:
  // A pixel inside the arena door's light, where the loader or the race puts it.
  uint16_t DoorPixel() {
    const int32_t x = 300 + Map->OffsetX - Map->ViewX;
    // Map coordinates become screen coordinates by adding the offset and taking away the view.
    // With the marker at y 200 the sum gives map row 190, which is inside the light.
    const int32_t y = 200 + Map->OffsetY - Map->ViewY - 40 + 10 + 20;
    Frame();
    return At(x, y);
  }
};

TEST_F(DragonBoatArena, TheDoorLightComesWithTheOpeningAndGoesWithTheClosing) {
  Scene(TTq_DragonBoat::LakeMap);
  if (HasFatalFailure()) return;
  // The unlit pixel is the reference for the whole test. Later pixels are compared with it and
  // with each other, not with BoatLight, so the way the light is blended in does not matter.
  const uint16_t dark = DoorPixel();
  const size_t before = ChatCount();
  Deliver({TBodyBuilder(70, 2)});
  EXPECT_NE(DoorPixel(), dark) << "the arena door lights up";
  ASSERT_EQ(ChatCount(), before + 1);
  EXPECT_EQ(LastChat(), cp874("(ระบบประกาศ):") + cp874("ลานประลองเรือมังกรเปิดตัวที่ข้างสะพานผ่านแดนแล้ว!! "
                                                       "เหล่าวีรบุรุษ VE dovovu ทั้งหลาย รีบมาดูกันเร็ว!!"));
  // Announcement kind 3 also closes the arena, besides showing its text in the chat.
  Deliver({TBodyBuilder(70, 1).U8(3)});
  EXPECT_EQ(DoorPixel(), dark) << "the closing announcement puts the light out";
  // Opened twice, once by the map's loading and once more by the server: one closing is enough.
  Deliver({TBodyBuilder(70, 2)});
  Scene(BoatOtherMap);
  if (HasFatalFailure()) return;
  Scene(TTq_DragonBoat::LakeMap);
  if (HasFatalFailure()) return;
  // This light was put there by the map's loading, as the arena was opened before the player left
  // and came back.
  const uint16_t lit = DoorPixel();
  EXPECT_NE(lit, dark);
  Deliver({TBodyBuilder(70, 2), TBodyBuilder(70, 2)});
  EXPECT_EQ(DoorPixel(), lit) << "one light, however often the arena opens";
  Deliver({TBodyBuilder(70, 1).U8(3)});
  EXPECT_EQ(DoorPixel(), dark);
}

// The open state belongs to the arena and not to the loaded map: it changes while the player is
// elsewhere and is applied when the lake map loads.
TEST_F(DragonBoatArena, TheLakeMapLoadsTheLightOnlyWhileTheArenaIsOpen) {
  Scene(TTq_DragonBoat::LakeMap);
  if (HasFatalFailure()) return;
  const uint16_t dark = DoorPixel();
  Scene(BoatOtherMap);
  if (HasFatalFailure()) return;
  Deliver({TBodyBuilder(70, 2)});
  Scene(TTq_DragonBoat::LakeMap);
  if (HasFatalFailure()) return;
  EXPECT_NE(DoorPixel(), dark) << "opened elsewhere, lit on arrival";
  Scene(BoatOtherMap);
  if (HasFatalFailure()) return;
  Deliver({TBodyBuilder(70, 1).U8(3)});
  Scene(TTq_DragonBoat::LakeMap);
  if (HasFatalFailure()) return;
  EXPECT_EQ(DoorPixel(), dark) << "closed elsewhere, dark on arrival";
}

TEST_F(DragonBoat, TheServerRowsTheBoatsAndTheFinishStopsThem) {
  Scene(BoatRaceMap);
  if (HasFatalFailure()) return;
  const int32_t x0 = Player->X;
  // Each boat takes nine bytes: id, x, y and one more byte. The first boat belongs to nobody here,
  // and its record must still be read in full or the second would start at the wrong byte.
  Deliver({TBodyBuilder(70, 3)
               .U8(2)
               .I32(424242)
               .U16(0)
               .U16(0)
               .U8(9)
               .I32(BoatOwnId)
               .U16(uint16_t(x0 + 300))
               .U16(uint16_t(Player->Y))
               .U8(250)});
  ASSERT_TRUE(FramesUntil([x0] { return Player->X > x0 + 20; })) << "the player's boat moves";
  Deliver({TBodyBuilder(70, 5).U8(1).I32(BoatOwnId)});
  // Taken after Deliver, when the finish has already been handled, so any later movement is a
  // failure.
  const int32_t stopped = Player->X;
  for (int32_t i = 0; i < 30; ++i) Frame();
  EXPECT_EQ(Player->X, stopped) << "the finish stops the boat where it is";
  // The boat is still short of its target, so it was the finish that stopped it and not its
  // arrival.
  EXPECT_LT(Player->X, x0 + 300);
}

TEST_F(DragonBoat, ARaceScenePlaysItsStyleInTheRaceMovieModeUntilItEnds) {
  Scene(BoatRaceMap);
  if (HasFatalFailure()) return;
  Deliver({TBodyBuilder(70, 4).U16(31)});
  // Mode 3 is the race's movie mode, and 0 means that no movie is running.
  EXPECT_EQ(FCtrl->MovieMode, 3);
  ASSERT_NE(CurrentMovie, nullptr);
  EXPECT_EQ(CurrentMovie->FrameCount, 10);
  ASSERT_TRUE(FramesUntil([] { return FCtrl->MovieMode == 0; })) << "the scene ends";
}

// A second race scene while the first plays: it plays at once in the race's mode and ends like
// the first, and the player rows on; nothing waits behind it.
TEST_F(DragonBoat, ARaceSceneThatComesWhileOnePlaysTakesItsPlace) {
  Scene(BoatRaceMap);
  if (HasFatalFailure()) return;
  Deliver({TBodyBuilder(70, 4).U16(31)});
  ASSERT_NE(CurrentMovie, nullptr);
  // The scene's ten frames last 100 ms each, one second in all, so after five frames of the test
  // the first scene should still be playing.
  for (int32_t i = 0; i < 5; ++i) Frame();
  Deliver({TBodyBuilder(70, 4).U16(31)});
  EXPECT_EQ(FCtrl->MovieMode, 3);
  ASSERT_TRUE(FramesUntil([] { return FCtrl->MovieMode == 0; })) << "the scene ends";
  // A scene kept in a queue would start during these frames and set the mode again.
  for (int32_t i = 0; i < 30; ++i) Frame();
  EXPECT_EQ(FCtrl->MovieMode, 0) << "no scene was left waiting";
  EXPECT_EQ(Form1->MovieStill, 0) << "the screen is not frozen";
}

class DragonBoatBoard : public DragonBoat {
 protected:
  TTq_DragonBoatStanding& W() { return *Tq_DragonBoatStanding; }
  // The announced count n and the records really written are separate, so a test can announce more
  // rows than the body holds. Record k is the name "Racer" plus k, with k wins.
  std::string Standings(uint8_t n, int32_t records) {
    TBodyBuilder b(70, 6);
    b.U8(n);
    for (int32_t k = 1; k <= records; ++k) {
      b.LText("Racer" + std::to_string(k)).U8(uint8_t(k));
    }
    return b;
  }
  // Body 36/24 opens the board. The standings can arrive before it, as in the tests below, because
  // they are kept while the window is closed.
  void Open() {
    Deliver({TBodyBuilder(36, 24)});
    ASSERT_TRUE(W().Visible);
  }
  // Whether row i (1..5) shows its wins in the large digits.
  bool RowShowsWins(int32_t i) {
    // Rows are counted from 1 in the tests and RowPanels from 0, hence i - 1.
    const TPoint p = W().RowPanels[size_t(i - 1)].GetScreenPos();
    Frame();
    return At(p.X + 150, p.Y + 20) == Rgb565(BoatLarge);
  }
  // Each row checked draws a frame of its own, so the five answers come from five frames in a row.
  std::vector<bool> Rows() {
    std::vector<bool> rows;
    for (int32_t i = 1; i <= 5; ++i) rows.push_back(RowShowsWins(i));
    return rows;
  }
  // Whether row i shows a name: light text where the name stands, right of the one-digit wins.
  std::vector<bool> Names() {
    // One frame serves all five rows, unlike Rows().
    Frame();
    std::vector<bool> rows;
    for (int32_t i = 1; i <= 5; ++i) {
      const TPoint p = W().RowPanels[size_t(i - 1)].GetScreenPos();
      int32_t light = 0;
      for (int32_t y = p.Y + 14; y < p.Y + 34; ++y)
        for (int32_t x = p.X + 195; x < p.X + 300; ++x) light += (At(x, y) & 0xF800) >= 0xC000;
      // More than ten light pixels in the area of 105 by 20 count as a name, so a few stray ones
      // do not. Light means a red part of at least 24 out of 31.
      rows.push_back(light > 10);
    }
    return rows;
  }
};

// Five rows fit on a page, so six boats fill the first page and leave one row for the second.
TEST_F(DragonBoatBoard, SixBoatsMakeTwoPagesTheSecondWithOneRow) {
  Deliver({Standings(6, 6)});
  Open();
  if (HasFatalFailure()) return;
  EXPECT_EQ(Rows(), (std::vector<bool>{true, true, true, true, true}));
  EXPECT_EQ(Names(), (std::vector<bool>{true, true, true, true, true}));
  ClickOn(W().NextButton);
  EXPECT_EQ(Rows(), (std::vector<bool>{true, false, false, false, false}));
  EXPECT_EQ(Names(), (std::vector<bool>{true, false, false, false, false}));
  // There is no third page, so this click must change nothing.
  ClickOn(W().NextButton);
  EXPECT_EQ(W().PageNo, 2) << "the last page";
  ClickOn(W().PrevButton);
  EXPECT_EQ(Rows(), (std::vector<bool>{true, true, true, true, true}));
  ClickOn(W().CloseButton, 35, 12);
  EXPECT_FALSE(W().Visible);
}

// The page count follows the announced number, while the table keeps ten entries. With 12
// announced there are three pages, and the third, for rows 11 to 15, is empty.
TEST_F(DragonBoatBoard, MoreThanTenRowsKeepTheFirstTenAndLyingCountsShowEmptyRows) {
  Deliver({Standings(12, 12)});
  Open();
  if (HasFatalFailure()) return;
  EXPECT_EQ(W().PageCount, 3);
  // Entries is counted from 1, so index 10 holds the tenth name.
  EXPECT_EQ(W().Entries[10].Name, "Racer10");
  ClickOn(W().NextButton);
  ClickOn(W().NextButton);
  EXPECT_EQ(W().PageNo, 3);
  EXPECT_EQ(Rows(), (std::vector<bool>(5, false))) << "past the tenth entry";
  // New standings go back to page 1. Of the 200 announced rows only three are in the body, so rows
  // 4 and 5 must be empty and not show old entries.
  Deliver({Standings(200, 3)});
  EXPECT_EQ(W().PageNo, 1);
  EXPECT_EQ(Rows(), (std::vector<bool>{true, true, true, false, false}));
  Deliver({Standings(0, 0)});
  EXPECT_EQ(Rows(), (std::vector<bool>(5, false))) << "an empty board keeps its page";
  // 200 rows at five a page make 40 pages, and the empty standings after them leave that number as
  // it was.
  EXPECT_EQ(W().PageCount, 40);
}

TEST_F(DragonBoatBoard, HostileBodiesCutAtEveryLengthStayInsideTheTables) {
  Scene(BoatRaceMap);
  if (HasFatalFailure()) return;
  TBodyBuilder moves(70, 3);
  // It announces 255 boats and holds three, so reading must stop at the end of the body and not at
  // the count.
  moves.U8(255);
  for (int32_t k = 0; k < 3; ++k) moves.I32(BoatOwnId).U16(uint16_t(400 + k)).U16(300).U8(0);
  TBodyBuilder ends(70, 5);
  // Two ids follow a count of 255: the player's own and one that belongs to nobody.
  ends.U8(255).I32(BoatOwnId).I32(9);
  const std::vector<std::string> fulls = {Standings(255, 14),
                                          std::string(moves),
                                          std::string(ends),
                                          std::string(TBodyBuilder(70, 1).U8(7).I32(BoatOwnId)),
                                          std::string(TBodyBuilder(70, 1).U8(200)),
                                          std::string(TBodyBuilder(70, 8).U8(1)),
                                          std::string(TBodyBuilder(70, 9).U8(1)),
                                          std::string(TBodyBuilder(70, 0).U8(1))};
  for (const std::string& full : fulls) {
    std::vector<std::string> cuts;
    // Cuts begin at two bytes, the code and the sub code, and grow to the full body. The complete
    // message therefore comes last and decides the state checked at the end.
    for (size_t cut = 2; cut <= full.size(); ++cut) cuts.push_back(full.substr(0, cut));
    Deliver(cuts);
    if (HasFatalFailure()) return;
  }
  // What the sanitizers watch: nothing written outside the ten entries.
  EXPECT_EQ(W().Entries[10].Name, "Racer10");
  // The announced 255 rows at five a page make 51 pages, although the body held 14 records and ten
  // were kept.
  EXPECT_EQ(W().PageCount, 51);
  EXPECT_EQ(Player->DragonBoatState, 1);
}
}  // namespace
}  // namespace dragon_boat_test
