/*
 * Checks a fight field from its creation to the exit transition: where its cells lie, its
 * background, its music, the drawing order of its fighters, darkening, removal, the entry and exit
 * wipes and the release of held messages. The fixture writes synthetic pictures and sounds, and
 * Open puts a new TFightField into the global FightField and sets the dispatch hold. The tests
 * then drive the main window's timer handler one frame at a time and compare the shown pixels with
 * the field's stored background. Most tests call EndEntry first, because the field is drawn over
 * the frozen world only once the entry wipe has run out. The wipe tests stop at a chosen step
 * instead, after seeding the random generator so that creation draws the style they need.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/main_window.h"
#include "core/wire_transport.h"
#include "fight/attack.h"
#include "fight/fight_field.h"
#include "fight/fight_hum.h"
#include "fight/fight_manage.h"
#include "media/picture_store.h"
#include "media/sound.h"
#include "platform/random.h"
#include "platform/sound_mixer.h"
#include "tests/kit/main_window_fixture.h"
#include "tools/bmp_writer.h"
#include "tools/jpeg_writer.h"
#include "tools/wav_writer.h"
#include "world/events/event_manage.h"
#include "world/player/player.h"

namespace {

// The field's background: every 40 x 40 tile of the screen in a colour of its own, none black.
uint32_t FieldTileColour(int32_t x, int32_t y) {
  // The 832 x 640 picture gives c up to 20 and r up to 15, so red ends at 232 and green at 242 and
  // neither overflows its byte. Steps of 10 and 14 also survive the cut to 16-bit pixels, which
  // keeps neighbouring tiles distinct.
  const uint32_t c = uint32_t(x / 40), r = uint32_t(y / 40);
  return (0x20 + c * 10) << 16 | (0x20 + r * 14) << 8 | 0x90;
}

std::string Bytes(const std::vector<uint8_t>& v) {
  return std::string(v.begin(), v.end());
}

class FightFieldTest : public MainWindowTest {
 protected:
  void Prepare() override {
    BmpPicture bmp;
    bmp.width = 832;
    bmp.height = 640;
    for (int32_t y = 0; y < bmp.height; ++y)
      for (int32_t x = 0; x < bmp.width; ++x) bmp.pixels.push_back(FieldTileColour(x, y));
    folder_.Write("menu/skins/default/FField3.bmp", Bytes(EncodeBmp(bmp)));
    JpegPicture jpeg;
    jpeg.width = 832;
    jpeg.height = 640;
    // JPEG is lossy, so the picture is one pale grey and its test asks only for a pixel that is
    // not black, never for an exact colour.
    jpeg.pixels.assign(size_t(832) * 640, 0xF0F0F0u);
    folder_.Write("pic/FField111.jpg", Bytes(EncodeJpeg(jpeg)));
    for (const char* name : {"Sound/WC0007.wav", "Sound/WC0008.wav", "Sound/WC0010.wav"})
      folder_.Write(name, Bytes(MakeWav(WavShape{})));
  }

  // The base fixture must come first, since it sets up the window that FCtrl and Player belong to;
  // the field is left to each test, which picks its type and seed before creating it.
  void SetUp() override {
    MainWindowTest::SetUp();
    FCtrl->SetInWorld(1);
    Player->FightState = 1;
  }
  void TearDown() override {
    // The field is a global that these tests own, so it goes before the base fixture takes down
    // what the field draws with.
    Close();
    MainWindowTest::TearDown();
  }

  // The field as the fight start makes it: the own player's placement holds the queue.
  void Open(uint8_t type, uint16_t kind = 0) {
    // A test may open several fields in turn; the old one is deleted here, and Close leaves a null
    // pointer, so calling it again does no harm.
    Close();
    FightField = new TFightField(type, kind);
    FCtrl->DispatchHold = 2;
  }
  void Close() {
    delete FightField;
    FightField = nullptr;
  }
  // A seed under which the field's creation draws the wipe style.
  static void SeedForStyle(uint8_t style) {
    // The seed is set again after the trial draw, so the creation of the field repeats that same
    // first draw. Random(4) * 2 yields only 0, 2, 4 or 6; with any other style the search would
    // never end.
    for (uint32_t seed = 1;; ++seed) {
      SetRandSeed(seed);
      if (Random(4) * 2 == style) {
        SetRandSeed(seed);
        return;
      }
    }
  }
  void Tick() { Form1->DXTimer1Timer(); }
  // Frames until the entry wipe has ended and the field is drawn over the frozen world.
  void EndEntry() {
    // Twenty frames are a bound, so an entry that never ends fails the assertion instead of
    // hanging. The assertion returns only from this helper, and the calling test runs on.
    for (int i = 0; i < 20 && Form1->ShowFrozen == 0; ++i) Tick();
    ASSERT_EQ(Form1->ShowFrozen, 1);
  }
  uint16_t BackgroundAt(int32_t x, int32_t y) {
    const TPx_BitmapRecord& bg = PicDB->Bitmaps[size_t(FightField->Background)];
    // Rows are stepped by the picture's own width, as the background need not be as wide as the
    // 800 px screen.
    return bg.Pixels[size_t(y) * size_t(bg.Width) + size_t(x)];
  }
  uint16_t ShownAt(int32_t x, int32_t y) { return Shown().Pixel(x, y); }
  // A combatant of the fight start placed on its cell; its place.
  int32_t Seat(int32_t id, uint8_t row, uint8_t column, uint8_t kind = 6) {
    THuman h(-1);
    h.Id = id;
    h.Kind = kind;
    uint8_t mode = 1;
    FightField->PlaceHuman(h, row, column, 0, false, TFightValues{100, 50, 100, 50, 10, 1}, mode);
    const int32_t place = FightField->FighterAt(row, column);
    EXPECT_GE(place, 0) << "placed " << id;
    return place;
  }
};

// The type 3 figures follow x = 340 + 67 * row - 67 * column and y = 180 + 35 * row + 33 * column,
// with (200, 104) added in rows 2 and 3 for the gap between the two sides. Cell (2, 1) gives 340 +
// 134 - 67 + 200 = 607 and 180 + 70 + 33 + 104 = 387. The type 111 figures keep no such step, so
// each of them has to be listed.
TEST_F(FightFieldTest, CellsLieOnTheComputedGridOrOnTheFixedOneOfField111) {
  struct Row {
    uint8_t type;
    int32_t row, column, x, y;
  };
  const Row rows[] = {
      {3, 0, 0, 340, 180},   {3, 0, 1, 273, 213},   {3, 0, 2, 206, 246},   {3, 0, 3, 139, 279},
      {3, 0, 4, 72, 312},    {3, 1, 0, 407, 215},   {3, 1, 1, 340, 248},   {3, 1, 2, 273, 281},
      {3, 1, 3, 206, 314},   {3, 1, 4, 139, 347},   {3, 2, 0, 674, 354},   {3, 2, 1, 607, 387},
      {3, 2, 2, 540, 420},   {3, 2, 3, 473, 453},   {3, 2, 4, 406, 486},   {3, 3, 0, 741, 389},
      {3, 3, 1, 674, 422},   {3, 3, 2, 607, 455},   {3, 3, 3, 540, 488},   {3, 3, 4, 473, 521},
      {111, 0, 0, 530, 78},  {111, 0, 1, 410, 117}, {111, 0, 2, 357, 142}, {111, 0, 3, 304, 170},
      {111, 0, 4, 134, 270}, {111, 1, 0, 614, 229}, {111, 1, 1, 508, 298}, {111, 1, 2, 393, 357},
      {111, 1, 3, 232, 419}, {111, 1, 4, 144, 461}, {111, 2, 0, 662, 372}, {111, 2, 1, 627, 397},
      {111, 2, 2, 582, 423}, {111, 2, 3, 542, 451}, {111, 2, 4, 502, 480}, {111, 3, 0, 749, 429},
      {111, 3, 1, 714, 451}, {111, 3, 2, 676, 480}, {111, 3, 3, 633, 508}, {111, 3, 4, 590, 539},
  };
  for (uint8_t type : {uint8_t(3), uint8_t(111)}) {
    Open(type);
    for (const Row& r : rows) {
      if (r.type != type) continue;
      const TFightCell& cell = FightField->Cells[size_t(r.row)][size_t(r.column)];
      EXPECT_EQ(cell.X, r.x) << int(type) << " cell " << r.row << "," << r.column;
      EXPECT_EQ(cell.Y, r.y) << int(type) << " cell " << r.row << "," << r.column;
    }
  }
}

TEST_F(FightFieldTest, Field111DrawsItsJpegEveryFrameOtherFieldsKeepTheCopiedBackground) {
  Open(111);
  EXPECT_EQ(FightField->BitmapBackground, 0);
  EndEntry();
  // With the buffer blackened first, whatever Draw leaves there is its own work. The same step
  // below shows the opposite for field 3, whose pixel stays black.
  std::fill(StillBuf, StillBuf + 800 * 600, 0);
  FightField->Draw();
  EXPECT_NE(Still(400, 300), 0) << "the JPEG is drawn by the frame";

  Open(3);
  EXPECT_EQ(FightField->BitmapBackground, 1);
  EndEntry();
  Tick();
  EXPECT_EQ(ShownAt(400, 300), BackgroundAt(400, 300)) << "copied once, kept in the frozen frame";
  std::fill(StillBuf, StillBuf + 800 * 600, 0);
  FightField->Draw();
  EXPECT_EQ(Still(400, 300), 0) << "an ordinary field draws no background of its own";
}

TEST_F(FightFieldTest, FightMusicFollowsTheKindTheEventRecordAndTheMap) {
  struct Row {
    uint16_t map;
    uint16_t kind;
    int music;  // the event record's music byte, -1: no record
    const char* played;
  };
  // Music bytes 1, 2 and 3 select WC0007, WC0008 and WC0010. Byte 0 or a missing record leaves the
  // choice to kind and map: map 49909 plays WC0010 with kind 0 but WC0007 with kind 7, while map
  // 54902 keeps WC0010 even with kind 7.
  const Row rows[] = {
      {49909, 0, -1, "Sound\\WC0010.wav"}, {10991, 0, -1, "Sound\\WC0010.wav"},
      {12001, 0, -1, "Sound\\WC0007.wav"}, {54901, 0, -1, "Sound\\WC0010.wav"},
      {49909, 7, 0, "Sound\\WC0007.wav"},  {54902, 7, 0, "Sound\\WC0010.wav"},
      {49909, 7, -1, "Sound\\WC0007.wav"}, {12001, 7, 1, "Sound\\WC0007.wav"},
      {12001, 7, 2, "Sound\\WC0008.wav"},  {49909, 7, 3, "Sound\\WC0010.wav"},
  };
  for (const Row& r : rows) {
    Close();
    Player->MapNo = r.map;
    // The flag and the record are cleared for each row, or the row before would decide this one.
    // Both must be in place before Open, because the music is chosen while the field is created.
    Player->FightMusicFlag = 0;
    EventManage->Fights[40].reset();
    if (r.music >= 0) {
      EventManage->Fights[40] = std::make_unique<TFight>();
      EventManage->Fights[40]->Number = r.kind;
      EventManage->Fights[40]->B2 = uint8_t(r.music);
    }
    Open(3, r.kind);
    const std::string played = AppPath + r.played;
    EXPECT_EQ(CurrentMusic, played) << r.map << " kind " << r.kind << " music " << r.music;
    ASSERT_EQ(SoundReady, 1);
    // The music goes either to a mixer channel or to the music player, and the file name is read
    // from whichever is in use.
    const std::string asked =
        MusicOnStream() ? Sound->Channels[MusicChannel]->FileName() : Sound->MusicPlayer().FileName;
    EXPECT_EQ(asked, ResolveMusicFile(played)) << "what the mixer was given to play";
    // The flag takes over a music byte of 1 or more and otherwise stays at the 0 set above.
    EXPECT_EQ(Player->FightMusicFlag, r.music >= 1 ? r.music : 0);
  }
  EventManage->Fights[40].reset();
}

TEST_F(FightFieldTest, FightersAreDrawnByTheirIdsThenYThenXThenPlace) {
  // Field 111, whose cells (2, 3) and (3, 1) share their y.
  Open(111);
  Seat(35030, 0, 0);  // over all, though highest on the screen
  Seat(42107, 3, 4);  // under all, though lowest
  Seat(20001, 3, 1);  // (714, 451)
  Seat(20002, 2, 3);  // (542, 451): same y, further left
  const int32_t first = Seat(20003, 1, 2);
  Seat(20004, 1, 2);  // the same point, a later place
  Seat(20005, 0, 4);  // (134, 270)
  // The first on the shared cell leaves and comes back on its place, last in the list.
  FightField->ResetFighter(first);
  // Returning to its old place but to the end of the list sets place against list order: 20003
  // must still come before 20004, which shares its cell and so its point.
  EXPECT_EQ(Seat(20003, 1, 2), first);
  ASSERT_EQ(FightField->FighterList.back(), FightField->Fighters[size_t(first)].get());
  // The frames of the entry sort the list, so the order is read only after them.
  EndEntry();
  std::vector<int32_t> ids;
  for (const TFightHum* f : FightField->FighterList)
    if (f->InUse()) ids.push_back(f->Id);
  // The two special ids take the ends whatever their y. Between them y rises 270, 357, 357, 451,
  // 451; place settles the first tie, and x the second, with 542 before 714.
  EXPECT_EQ(ids, (std::vector<int32_t>{42107, 20005, 20003, 20004, 20002, 20001, 35030}));
}

TEST_F(FightFieldTest, DarkeningRisesToItsTargetInTenFramesAndHolds) {
  Open(3);
  EndEntry();
  Tick();
  const uint16_t before = ShownAt(100, 100);
  // Start 0, target 200 and step 20 take ten frames, and the first frame after the call already
  // shows 20. Two frames more prove that the value stops at the target and the darkening stays on.
  FightField->StartDarken(0, 200, 20);
  std::vector<int> alphas;
  for (int frame = 1; frame <= 12; ++frame) {
    Tick();
    alphas.push_back(FightField->DarkenAlpha);
  }
  EXPECT_EQ(alphas, (std::vector<int>{20, 40, 60, 80, 100, 120, 140, 160, 180, 200, 200, 200}));
  EXPECT_NE(ShownAt(100, 100), before) << "the field is darkened";
  EXPECT_EQ(FightField->DarkenOn, 1);
}

TEST_F(FightFieldTest, RemovingAFighterKeepsASharedCellsOccupant) {
  Open(3);
  const TFightCell& cell = FightField->Cells[2][1];
  const int32_t first = Seat(104, 2, 1);
  const int32_t second = Seat(105, 2, 1);
  ASSERT_EQ(cell.Shared, 1);
  ASSERT_EQ(FightField->PlacedCount, 2);
  TFightHum* removed = FightField->Fighters[size_t(second)].get();
  FightField->ResetFighter(second);
  EXPECT_EQ(cell.OccupantId, 105) << "the cell still names a fighter that stands there";
  EXPECT_EQ(cell.Shared, 0);
  EXPECT_EQ(FightField->PlacedCount, 1);
  // Removal puts a fresh, unused TFightHum on the place and moves it to the back of FighterList,
  // whose length stays the same. A pointer to the fighter taken earlier must not be used after
  // ResetFighter.
  EXPECT_NE(FightField->Fighters[size_t(second)].get(), removed);
  EXPECT_FALSE(FightField->Fighters[size_t(second)]->InUse());
  EXPECT_EQ(FightField->FighterList.size(), size_t(FighterPlaces));
  EXPECT_EQ(FightField->FighterList.back(), FightField->Fighters[size_t(second)].get());
  FightField->ResetFighter(first);
  EXPECT_EQ(cell.OccupantId, 0) << "the last one leaves the cell empty";
  EXPECT_EQ(FightField->PlacedCount, 0);
}

// The background where a tile's part is shown, black elsewhere.
class FightWipeTest : public FightFieldTest {
 protected:
  void OpenWithStyle(uint8_t style) {
    // The seed has to be set before Open, since the style is drawn during creation.
    SeedForStyle(style);
    Open(3);
    ASSERT_EQ(FightField->WipeStyle, style);
  }
  // Runs the frames of the entry up to the one that draws the step.
  void RunToStep(int32_t step) {
    while (Form1->TransStep <= step && Form1->TransKind == 1) Tick();
  }
  // A tile has a single colour, so a match tells which tile is shown at the point, not which pixel
  // of it. No tile is black, so Black means that nothing has been drawn there yet.
  bool Shows(int32_t x, int32_t y) { return ShownAt(x, y) == BackgroundAt(x, y); }
  bool Black(int32_t x, int32_t y) { return ShownAt(x, y) == 0; }
};

TEST_F(FightWipeTest, Style0SlidesTheBandsInFromBothSidesFromTheBottom) {
  OpenWithStyle(0);
  RunToStep(12);
  // Bands 13 and 14 are in whole; band 1 has not begun.
  EXPECT_TRUE(Shows(10, 14 * 40 + 5) && Shows(790, 14 * 40 + 5));
  EXPECT_TRUE(Black(400, 40 + 5)) << "band 1 has not begun";
  // A band's k is step + band - 14, so the lower bands run ahead: at step 13 band 1 has 0, band 2
  // has 1 and band 3 has 2.
  RunToStep(13);
  // Band 2 (even): k = 1, w = Trunc(sin(12 x 2 pi / 256) x 800) = 232, its right end slid in from
  // the left; band 3 (odd): k = 2, w = 460, its left end slid in from the right.
  const int32_t y2 = 2 * 40 + 5, y3 = 3 * 40 + 5;
  // The 232 px on the left show the background's columns 568 to 799, so the picture moves in with
  // its right end leading. Band 3 mirrors this: its 460 px begin at screen column 340 and show
  // columns 0 to 459.
  EXPECT_EQ(ShownAt(0, y2), BackgroundAt(800 - 232, y2));
  EXPECT_EQ(ShownAt(231, y2), BackgroundAt(799, y2));
  EXPECT_TRUE(Black(232, y2));
  EXPECT_EQ(ShownAt(800 - 460, y3), BackgroundAt(0, y3));
  EXPECT_EQ(ShownAt(799, y3), BackgroundAt(459, y3));
  EXPECT_TRUE(Black(800 - 461, y3));
  EXPECT_TRUE(Black(400, 40 + 5)) << "band 1 has k = 0";
}

TEST_F(FightWipeTest, Style2GrowsASquareInEveryTileAfterItsDelay) {
  OpenWithStyle(2);
  RunToStep(1);
  for (int32_t c = 0; c < WipeColumns; ++c)
    for (int32_t r = 0; r < WipeRows; ++r) {
      const int32_t x = c * 40, y = r * 40;
      // Only tiles with no delay have begun at step 1. Their square grows from (20, 20), and (15,
      // 15) lies 5 px off the centre, just outside a half-size of 4.
      const bool started = FightField->WipeDelays[size_t(c)][size_t(r)] == 0;
      EXPECT_EQ(Shows(x + 20, y + 20), started) << c << "," << r;
      EXPECT_TRUE(Black(x + 15, y + 15)) << "a square of half-size 4 at most";
    }
  // The corner is the last part of a tile that a square growing from its centre reaches, so a
  // shown corner means a whole tile.
  RunToStep(14);
  for (int32_t c = 0; c < WipeColumns; ++c)
    for (int32_t r = 0; r < WipeRows; ++r) EXPECT_TRUE(Shows(c * 40, r * 40)) << c << "," << r;
}

TEST_F(FightWipeTest, Style4OpensEveryTileLikeAShutter) {
  OpenWithStyle(4);
  RunToStep(1);
  EXPECT_TRUE(Black(20, 20) && Black(420, 300)) << "nothing open at the first step";
  RunToStep(10);
  // g = 5: a vertical opening shows rows 10..29 of its tile, a horizontal one columns 10..29.
  for (int32_t c = 0; c < WipeColumns; ++c)
    for (int32_t r = 0; r < WipeRows; ++r) {
      const int32_t x = c * 40, y = r * 40;
      // In this style WipeDone tells which way a tile opens, non-zero meaning vertical. The points
      // at 10 and 9 lie on either side of the opening's edge, and the 2 on the other axis shows
      // that it spans the tile.
      const bool vertical = FightField->WipeDone[size_t(c)][size_t(r)] != 0;
      EXPECT_TRUE(Shows(x + 20, y + 20));
      EXPECT_TRUE(Shows(x + (vertical ? 2 : 10), y + (vertical ? 10 : 2))) << c << "," << r;
      EXPECT_TRUE(Black(x + (vertical ? 2 : 9), y + (vertical ? 9 : 2))) << c << "," << r;
    }
}

TEST_F(FightWipeTest, Style6DropsTheTilesAndLeavesStyle7ForTheExit) {
  OpenWithStyle(6);
  RunToStep(8);
  // The bottom row falls 80 to 90 px a step and has landed by step 8; the top row, 10 to 20 px.
  for (int32_t c = 0; c < WipeColumns; ++c) {
    EXPECT_TRUE(Shows(c * 40 + 20, 14 * 40 + 20)) << c;
    EXPECT_FALSE(Shows(c * 40 + 20, 20)) << c << ": the top row is still far above";
  }
  RunToStep(14);
  // Creation draws even styles only, so 7 can come only from the end of a style 6 entry; the exit
  // transition then uses it.
  EXPECT_EQ(FightField->WipeStyle, 7);
}

TEST_F(FightWipeTest, ExitAfterFallingTilesLetsTheRowsLeaveFromTheBottomUp) {
  OpenWithStyle(6);
  EndEntry();
  // The exit is started by hand here, with the fight state cleared first. Its steps count down
  // from 14, whereas those of the entry count up.
  Player->FightState = 0;
  Form1->StartTransition(2);
  Tick();  // step 14: every row stays but the last
  EXPECT_TRUE(Shows(20, 20));
  EXPECT_TRUE(Shows(780, 13 * 40 + 20));
  EXPECT_FALSE(Shows(20, 14 * 40 + 20)) << "the last row has begun to fall";
  while (Form1->TransStep > 10 && Form1->TransKind == 2) Tick();  // down to step 10
  // Row r starts to leave at step r, so at step 10 row 10 is on its way while row 9 still lies in
  // place.
  for (int32_t c = 0; c < WipeColumns; ++c) {
    EXPECT_TRUE(Shows(c * 40 + 20, 9 * 40 + 20)) << c;
    EXPECT_FALSE(Shows(c * 40 + 20, 10 * 40 + 20)) << c;
  }
}

TEST_F(FightFieldTest, MessagesHeldByTheFightStartFlowInOrderOnceTheWipeHasEnded) {
  Open(3);
  const int32_t place = Seat(7001, 2, 2, 2);
  // The length is passed because the message holds zero bytes, which would otherwise end the
  // string early. Bytes 59 1B 00 00 are the id 0x1B59 = 7001, low byte first, and the last byte is
  // the emotion, 3 here and 5 in the next message.
  RevQueue->Add(std::string("\x20\x01\x59\x1B\x00\x00\x03", 7));
  RevQueue->Add(std::string("\x20\x01\x59\x1B\x00\x00\x05", 7));
  for (int i = 0; i < 14; ++i) {
    Tick();
    ASSERT_EQ(RevQueue->Count(), 2) << "held during the wipe, frame " << i + 1;
  }
  // The fifteenth frame ends the wipe and lifts the hold that Open set. After one more frame both
  // messages are gone from the queue, and the emotion left is 5, which it would not be had they
  // run in reverse.
  Tick();
  EXPECT_EQ(FCtrl->DispatchHold, 0) << "released where the wipe ends";
  Tick();
  EXPECT_EQ(RevQueue->Count(), 0);
  EXPECT_EQ(FightField->Fighters[size_t(place)]->EmotionNo, 5) << "the second emotion came last";
}

}  // namespace
