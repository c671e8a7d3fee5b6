// The mini-map: exploring the tiles that touch the screen into the shrunk
// image, the explored-cells file (round trip, another layout ignored), the
// frame's pixels on the headless display, following and the arrows, and the
// ping of message 64/2 through the dispatcher.
#include "world/map/small_map.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/files.h"
#include "tests/kit/dispatch_fixture.h"
#include "tests/ui/ui_fixture.h"
#include "tools/bmp_writer.h"
#include "tools/body_builder.h"
#include "tools/jpeg_writer.h"
#include "tools/map_data_writer.h"
#include "ui/button.h"
#include "world/characters/hum_manage.h"
#include "world/characters/players.h"
#include "world/map/ground_obj.h"
#include "world/map/map.h"
#include "world/map/map_frame.h"
#include "world/player/player.h"

namespace small_map_test {

constexpr uint16_t Unexplored = 0;

// Keeps the top 5, 6 and 5 bits of red, green and blue: 0x804020 gives 16, 16 and 4, packed as
// 0x8204.
uint16_t Rgb565(uint32_t rgb) {
  return uint16_t((rgb >> 16 & 0xFF) >> 3 << 11 | (rgb >> 8 & 0xFF) >> 2 << 5 | (rgb & 0xFF) >> 3);
}

// A map of 3200 x 2400 pixels (an image of 200 x 150, larger than the frame)
// whose pieces are flat JPEG pictures of whole 64 x 64 tiles in the store.
class SmallMapTest : public ui_test::UiTest {
 protected:
  // Position and size are in map pixels, with w and h multiples of 64 so that tiles are whole. The
  // number doubles as the picture's name in the store.
  struct Piece {
    int32_t number, x, y, w, h;
    uint32_t rgb;
  };
  void SetUp() override {
    UiTest::SetUp();
    clock_.emplace();
    Player = new TPlayer;
    Player->MapNo = 1501;  // of scene mode 2, which the mini-map explores
    Player->SetSceneMode();
    map_ = std::make_unique<TMap>(nullptr, AppPath);
    Map = map_.get();
  }
  // The map and the player go before the base tear-down. px_MapFrame is cleared after it, so that
  // Frame() in the next test makes a new one instead of using a freed pointer.
  void TearDown() override {
    Map = nullptr;
    map_.reset();
    delete Player;
    Player = nullptr;
    UiTest::TearDown();
    px_MapFrame = nullptr;  // the registry freed it
  }
  // The pieces of the map, whose pictures the store gets under their numbers.
  void MakeMap(const std::vector<Piece>& pieces, int32_t w = 3200, int32_t h = 2400) {
    map_->Clear();
    map_->Width = w;
    map_->Height = h;
    for (const Piece& p : pieces) {
      const std::string name = std::to_string(p.number);
      // A picture is stored once per number, so within a test a number must keep its size and
      // colour. A piece of another size needs a number of its own, as 14 has in the layout test.
      if (PicDB->GetJpegIndex(name) == -1) {
        JpegPicture jpeg;
        jpeg.width = p.w;
        jpeg.height = p.h;
        jpeg.quality = 100;
        jpeg.pixels.assign(size_t(p.w) * size_t(p.h), p.rgb);
        const std::vector<uint8_t> bytes = EncodeJpeg(jpeg);
        int32_t dw = 0, dh = 0;
        // JPEG is lossy, so the expected colour is read from the decoded picture and not taken
        // from rgb. One pixel is enough because the picture is flat.
        decoded_[p.number] = Rgb565(DecodeJpegWhole(bytes, dw, dh)[0]);
        PicDB->LoadJpegFromStream(bytes, name);
      }
      map_->AddPiece(p.x, p.y, p.number);
      // The piece just added is at PieceCount, as the map counts its pieces from 1.
      // TPx_SmallMap::Pieces counts from 0, so the first piece here is Pieces[0] there.
      map_->PieceIndex[size_t(map_->PieceCount)] = PicDB->GetJpegIndex(name);
    }
  }
  // The frame as the loader makes and registers it, showing the map.
  Tpx_MapFrame& Frame() {
    if (!px_MapFrame) {
      px_MapFrame = new Tpx_MapFrame;
      Reg().Add(px_MapFrame);
      px_MapFrame->Show();
    }
    return *px_MapFrame;
  }
  TPx_SmallMap& Mini() { return Frame().SmallMap; }
  // One frame of the world: the view, the exploring pass and the windows.
  void WorldFrame(int32_t viewX, int32_t viewY) {
    map_->SetViewOrigin(viewX, viewY);
    clock_->Advance(30);
    Frame().DrawSmallMap();
    FrameAt(0, 599);
  }
  // The explored tiles of a piece, as "c,r" texts.
  static std::vector<std::string> ExploredTiles(const TSmallMapPiece& piece) {
    std::vector<std::string> out;
    for (int32_t c = 0; c < piece.Columns; ++c)
      for (int32_t r = 0; r < piece.Rows; ++r)
        if (piece.TileExplored(c, r)) out.push_back(std::to_string(c) + "," + std::to_string(r));
    return out;
  }
  // Lists columns c0 to c1 and rows r0 to r1, both ends included, in the same column-first order
  // as ExploredTiles, so the two lists can be compared directly.
  static std::vector<std::string> Tiles(int32_t c0, int32_t c1, int32_t r0, int32_t r1) {
    std::vector<std::string> out;
    for (int32_t c = c0; c <= c1; ++c)
      for (int32_t r = r0; r <= r1; ++r) out.push_back(std::to_string(c) + "," + std::to_string(r));
    return out;
  }
  // Rows of the image lie BufferWidth pixels apart, which need not be ImageWidth.
  uint16_t ImagePixel(int32_t x, int32_t y) {
    return Mini().Image[size_t(y) * size_t(Mini().BufferWidth) + size_t(x)];
  }
  // The name holds the map number that SetUp gives the player; the two must change together.
  std::string FilePath() const { return AppPath + "user\\Map\\1501.MapData"; }

  std::optional<TFakeClock> clock_;
  std::unique_ptr<TMap> map_;
  std::map<int32_t, uint16_t> decoded_;
  // Two pieces side by side at the top left, and a third lower down.
  const std::vector<Piece> layout_ = {{11, 0, 0, 640, 640, 0x804020},
                                      {12, 640, 0, 640, 640, 0x2060A0},
                                      {13, 0, 1280, 320, 192, 0xC0C040}};
};

TEST_F(SmallMapTest, AMapOf1600By1200GivesAnImageOf100By75) {
  MakeMap({{11, 0, 0, 640, 640, 0x804020}}, 1600, 1200);
  Frame().SetMap(Map);
  EXPECT_EQ(Mini().ImageWidth, 100);
  EXPECT_EQ(Mini().ImageHeight, 75);
  // A tile of 64 map pixels shrinks by 16 to 4 image pixels.
  EXPECT_EQ(Mini().TileSide(), 4);
  EXPECT_TRUE(Mini().Centred) << "smaller than the frame's inner area";
  EXPECT_EQ(Mini().OffsetX, (MapFrameInnerWidth - 100) / 2);
  EXPECT_EQ(Mini().OffsetY, (MapFrameInnerHeight - 75) / 2);
}

TEST_F(SmallMapTest, StandingStillExploresExactlyTheTilesTouchingTheScreen) {
  MakeMap(layout_);
  Frame().SetMap(Map);
  ASSERT_EQ(Mini().Pieces.size(), 3u);
  EXPECT_EQ(Mini().Pieces[0].Columns, 10);
  WorldFrame(0, 0);
  // 800 x 600 from the corner: columns 0..12 (768 < 800), rows 0..9 (576 < 600).
  EXPECT_TRUE(Mini().Pieces[0].AllExplored);
  // The second piece starts at x 640, so its columns 0, 1 and 2 start at 640, 704 and 768, and
  // column 3 at 832 is off the screen.
  EXPECT_EQ(ExploredTiles(Mini().Pieces[1]), Tiles(0, 2, 0, 9));
  EXPECT_TRUE(ExploredTiles(Mini().Pieces[2]).empty());
  // Only wholly explored pieces are listed, as the piece's index from 0 and its picture number;
  // the second piece is still partial and has no entry.
  ASSERT_EQ(Mini().ExploredNames.Count(), 1);
  EXPECT_EQ(Mini().ExploredNames[0], "0=11");
  EXPECT_EQ(ImagePixel(0, 0), decoded_[11]);
  EXPECT_EQ(ImagePixel(39, 39), decoded_[11]);
  EXPECT_EQ(ImagePixel(40, 0), decoded_[12]);
  EXPECT_EQ(ImagePixel(51, 39), decoded_[12]);
  // Three explored columns of 4 pixels from x 40 end at 51, so 52 is the first blank one.
  EXPECT_EQ(ImagePixel(52, 0), Unexplored);

  // Further on, the view's new tiles join and nothing is lost.
  WorldFrame(700, 0);
  EXPECT_TRUE(Mini().Pieces[1].AllExplored);
  EXPECT_EQ(Mini().ExploredNames.Count(), 2);
  WorldFrame(0, 800);
  // The screen covers y 800 to 1399. Rows of this piece start at 1280, 1344 and 1408, so the third
  // is left out.
  EXPECT_EQ(ExploredTiles(Mini().Pieces[2]), Tiles(0, 4, 0, 1)) << "rows starting above y 1400";
  EXPECT_TRUE(Mini().Pieces[0].AllExplored);
}

TEST_F(SmallMapTest, TheFileRoundTripsAndAWhollyExploredPieceIsOneByte) {
  MakeMap(layout_);
  Frame().SetMap(Map);
  WorldFrame(0, 0);
  Frame().SaveAndClear();
  std::vector<uint8_t> bytes;
  ASSERT_TRUE(ReadWholeFile(FilePath(), bytes));
  // Piece 1: one byte; piece 2: a byte and 100 flags; piece 3: a byte and
  // 15 flags; then 16 pixels of two bytes for each of the 130 explored tiles.
  ASSERT_EQ(bytes.size(), 1u + 101u + 16u + 130u * 32u);
  EXPECT_EQ(bytes[0], 1);
  EXPECT_EQ(bytes[1], 0);
  EXPECT_EQ(bytes[2], 1) << "piece 2, column 0, row 0";
  // Flags run down each column in turn and start at byte 2, so column 3, row 0 of a piece 10 rows
  // high is flag 3 * 10 + 0 = 30.
  EXPECT_EQ(bytes[2 + 30], 0) << "piece 2, column 3, row 0";

  Frame().SetMap(Map);
  EXPECT_TRUE(Mini().Pieces[0].AllExplored);
  EXPECT_EQ(Mini().ExploredNames.Count(), 1);
  EXPECT_EQ(ExploredTiles(Mini().Pieces[1]), Tiles(0, 2, 0, 9));
  EXPECT_EQ(ImagePixel(39, 39), decoded_[11]);
  EXPECT_EQ(ImagePixel(51, 39), decoded_[12]);
  EXPECT_EQ(ImagePixel(52, 0), Unexplored);
  // Encoding the loaded state again must give the same bytes, which covers the flags and every
  // stored pixel at once.
  EXPECT_EQ(Mini().ExploredBytes(), bytes);
}

TEST_F(SmallMapTest, AWrittenFileMarksItsTilesAndCopiesTheirPixels) {
  MakeMap(layout_);
  std::vector<uint8_t> second(100, 0);
  second[1 * 10 + 2] = 1;  // column 1, row 2
  // 0x1234 is the colour of all stored tiles. It differs from the pieces' own colours, so a tile
  // decoded from its picture would show.
  const std::vector<uint8_t> file =
      EncodeMapData({{10, 10, true, {}}, {10, 10, false, second}, {5, 3, false, {}}}, 0x1234);
  ForceDirectories(AppPath + "user\\Map");
  ASSERT_TRUE(WriteWholeFile(FilePath(), file.data(), file.size()));
  Frame().SetMap(Map);
  EXPECT_TRUE(Mini().Pieces[0].AllExplored);
  EXPECT_EQ(ExploredTiles(Mini().Pieces[1]), std::vector<std::string>{"1,2"});
  EXPECT_EQ(ImagePixel(39, 39), 0x1234);
  // Column 1, row 2 of the piece at image x 40 begins at (40 + 4, 8); one pixel to the left
  // belongs to column 0, which has no flag.
  EXPECT_EQ(ImagePixel(40 + 4, 8), 0x1234);
  EXPECT_EQ(ImagePixel(40 + 3, 8), Unexplored);
  // Loaded tiles are never decoded again.
  WorldFrame(0, 0);
  EXPECT_EQ(ImagePixel(39, 39), 0x1234);
  EXPECT_EQ(ImagePixel(40 + 4, 8), 0x1234);
  EXPECT_EQ(ImagePixel(40 + 3, 8), decoded_[12]) << "its neighbour is explored now";
}

TEST_F(SmallMapTest, AFileOfAnotherPieceLayoutIsIgnored) {
  MakeMap(layout_);
  Frame().SetMap(Map);
  WorldFrame(0, 0);
  Frame().SaveAndClear();
  std::vector<uint8_t> saved;
  ASSERT_TRUE(ReadWholeFile(FilePath(), saved));

  struct Case {
    const char* name;
    std::vector<Piece> pieces;
  };
  for (const Case& c : {Case{"one piece fewer", {layout_[0], layout_[1]}},
                        Case{"a smaller second piece",
                             {layout_[0], {14, 640, 0, 320, 640, 0x406080}, layout_[2]}}}) {
    SCOPED_TRACE(c.name);
    // The saved file is written anew for each case, because SaveAndClear at the end of a case
    // saves to the same path.
    ASSERT_TRUE(WriteWholeFile(FilePath(), saved.data(), saved.size()));
    MakeMap(c.pieces);
    Frame().SetMap(Map);
    // A file that does not fit must leave no trace: neither flags, nor names, nor pixels, even for
    // the first piece, which is the same in both layouts.
    for (const TSmallMapPiece& piece : Mini().Pieces) EXPECT_TRUE(ExploredTiles(piece).empty());
    EXPECT_EQ(Mini().ExploredNames.Count(), 0);
    EXPECT_EQ(ImagePixel(0, 0), Unexplored);
    Frame().SaveAndClear();
  }
  // Cut short, or with bytes to spare, the file is not applied either.
  MakeMap(layout_);
  // The sizes are an empty file, one that ends inside the second piece's flags, one a byte short
  // of its last pixel, and one with two bytes left over. Added bytes have the value 7.
  for (const size_t size : {size_t(0), size_t(5), saved.size() - 1, saved.size() + 2}) {
    std::vector<uint8_t> bytes = saved;
    bytes.resize(size, 7);
    ASSERT_TRUE(WriteWholeFile(FilePath(), bytes.data(), bytes.size()));
    Frame().SetMap(Map);
    EXPECT_FALSE(Mini().Pieces[0].AllExplored) << size;
    Frame().SmallMap.Image.clear();  // leave without saving
    Frame().SaveAndClear();
  }
}

TEST_F(SmallMapTest, TheFrameShowsTheExploredPartTheScreenAndThePlayer) {
  MakeMap(layout_);
  Player->X = 400;
  Player->Y = 300;
  Frame().SetMap(Map);
  WorldFrame(0, 0);
  const int32_t x0 = MapFrameLeft + MapFrameBorder, y0 = MapFrameTop + MapFrameBorder;
  ASSERT_EQ(Mini().ScrollX, 0) << "following the player near the corner";
  // The screen area's rectangle, 50 x 37 image pixels, in red.
  EXPECT_EQ(Px(x0, y0 + 20), 0xF800);
  EXPECT_EQ(Px(x0 + 49, y0 + 5), 0xF800);
  EXPECT_EQ(Px(x0 + 30, y0 + 36), 0xF800);
  EXPECT_EQ(Px(x0 + 1, y0 + 1), decoded_[11]);
  // One pixel right of the rectangle lies the rest of the second piece's explored part, which runs
  // to x 51.
  EXPECT_EQ(Px(x0 + 50, y0 + 5), decoded_[12]);
  EXPECT_EQ(Px(x0 + 60, y0 + 5), Unexplored);
  EXPECT_EQ(Px(x0 + 20, y0 + 60), Unexplored);
}

TEST_F(SmallMapTest, ThePartyIsMarkedInBlueAndThePlayerInRedOrWithTheThrowDownSign) {
  constexpr uint32_t Red = 0xE02020, Blue = 0x2040E0, Sign = 0x20E040;
  // Icons of a single flat colour let one pixel tell which icon was drawn.
  const auto solid = [](int32_t w, int32_t h, uint32_t rgb) {
    BmpPicture p;
    p.width = w;
    p.height = h;
    p.pixels.assign(size_t(w) * size_t(h), rgb);
    return EncodeBmp(p);
  };
  folder.Write("pic\\images2.Bmg", EncodePack({{"Icon_PointRed.bmp", solid(9, 10, Red)},
                                               {"Icon_PointBlue.bmp", solid(9, 10, Blue)},
                                               {"Icon_ThrowDown.bmp", solid(9, 30, Sign)}}));
  PicDB->RegisterPack(AppPath + "pic\\images2.Bmg");
  HumManage = new THumManage;
  TPlayers& member = *THumManage::MakePlayer(1);
  member.Id = 555;
  member.Present = true;
  member.PlaceAt(1000, 600);
  // The member is put in its slot by hand, so the highest slot in use is brought up to date
  // afterwards.
  HumManage->UpdateHighestSlot();
  Player->X = 400;
  Player->Y = 300;
  Player->TeamState = 1;
  Player->MemberCount = 1;
  // The party list holds ids; 555 ties this entry to the character made in slot 1.
  Player->Members[1].Id = 555;

  MakeMap(layout_);
  Frame().SetMap(Map);
  WorldFrame(0, 0);
  const int32_t x0 = MapFrameLeft + MapFrameBorder, y0 = MapFrameTop + MapFrameBorder;
  // A point's tip stands at the position div 16: the icon 4 to its left, 10 above.
  EXPECT_EQ(Px(x0 + 25 - 4, y0 + 18 - 10), ui_test::P(Red));
  EXPECT_EQ(Px(x0 + 25 + 4, y0 + 18 - 1), ui_test::P(Red));
  EXPECT_EQ(Px(x0 + 62 - 4, y0 + 37 - 10), ui_test::P(Blue));
  // The member stands past the explored columns, so the pixel beside its icon is blank.
  EXPECT_EQ(Px(x0 + 62 - 5, y0 + 37 - 10), Unexplored);

  // Without the mini-map mode the player has the sign, and the party no points.
  Player->MapNo = 1201;
  Player->SetSceneMode();
  FrameAt(0, 599);
  EXPECT_EQ(Px(x0 + 25 - 4, y0 + 18 - 10), ui_test::P(Sign));
  EXPECT_EQ(Px(x0 + 62 - 4, y0 + 37 - 10), Unexplored);

  // The player table is freed while HumManage still exists, and the pointer is cleared so that
  // later tests do not find a deleted object.
  THumManage::FreePlayerTable();
  delete HumManage;
  HumManage = nullptr;
}

TEST_F(SmallMapTest, GroundObjectsAreShrunkIntoTheImageOncePerMap) {
  MakeMap(layout_);
  TGroundObj& object = *map_->GroundObjects[1];
  map_->GroundCount = 1;
  object.Loaded = object.HasPixels = true;
  object.FrameCount = 2;
  object.PixelWidth = 32;
  object.PixelHeight = 64;  // two frames of 32 x 32
  object.Pixels.assign(32 * 64, 0x07E0);
  // Zero is the key colour. These 16 rows are the top half of the first frame; its lower half
  // stays green.
  std::fill(object.Pixels.begin(), object.Pixels.begin() + 32 * 16, 0);  // a keyed top half
  object.Left = 160;
  object.Top = 800;
  Frame().SetMap(Map);
  WorldFrame(0, 0);
  // The first frame, 32 x 32 pixels, as 2 x 2 at (10, 50); its keyed half leaves the image.
  EXPECT_EQ(ImagePixel(10, 51), 0x07E0);
  EXPECT_EQ(ImagePixel(11, 51), 0x07E0);
  EXPECT_EQ(ImagePixel(10, 50), Unexplored);
  EXPECT_EQ(ImagePixel(12, 51), Unexplored);
  EXPECT_EQ(ImagePixel(10, 52), Unexplored);
  EXPECT_TRUE(Mini().GroundDrawn);
  // A new colour in the object would reach the image if it were drawn a second time.
  object.Pixels.assign(32 * 64, 0x001F);
  WorldFrame(0, 0);
  EXPECT_EQ(ImagePixel(10, 51), 0x07E0) << "drawn once per map";
}

TEST_F(SmallMapTest, FollowingKeepsThePlayerInTheMiddleWithinTheImage) {
  MakeMap(layout_);
  Frame().SetMap(Map);
  struct Case {
    int32_t x, y, scrollX, scrollY;
  };
  // The middle of the map is image point (100, 75), less half the frame's inner size. At the
  // corners the scroll stops at 0 and at the image size less the inner size, so no space beyond
  // the image shows. The view stays at (0, 0), so the scroll must come from the player.
  for (const Case& c :
       {Case{1600, 1200, 100 - MapFrameInnerWidth / 2, 75 - MapFrameInnerHeight / 2},
        Case{0, 0, 0, 0}, Case{3199, 2399, 200 - MapFrameInnerWidth, 150 - MapFrameInnerHeight}}) {
    Player->X = c.x;
    Player->Y = c.y;
    WorldFrame(0, 0);
    EXPECT_EQ(Mini().ScrollX, c.scrollX) << c.x;
    EXPECT_EQ(Mini().ScrollY, c.scrollY) << c.y;
  }
}

TEST_F(SmallMapTest, TheToggleShowsTheArrowsAndAHeldArrowScrolls) {
  MakeMap(layout_);
  // From the middle of the map there is room to scroll towards the south-east.
  Player->X = 1600;
  Player->Y = 1200;
  Frame().SetMap(Map);
  WorldFrame(0, 0);
  const int32_t followX = Mini().ScrollX, followY = Mini().ScrollY;
  const TRect toggle = Frame().FollowButton->GetScreenRect();
  ClickAt(toggle.Left + 2, toggle.Top + 2);
  EXPECT_FALSE(Frame().Follow);
  TPx_FixedButton& southEast = *Frame().Arrows[7];
  ASSERT_TRUE(southEast.Visible);
  const TRect arrow = southEast.GetScreenRect();
  Press(arrow.Left + 2, arrow.Top + 2);
  // The mouse stays over the arrow while the button is down; these passes give the held arrow its
  // time to scroll.
  for (int i = 0; i < 3; ++i) MoveTo(arrow.Left + 2, arrow.Top + 2);
  Release(arrow.Left + 2, arrow.Top + 2);
  EXPECT_GT(Mini().ScrollX, followX);
  EXPECT_GT(Mini().ScrollY, followY);
  // The number of steps is left open, but each must be a whole MapFrameScrollSpeed.
  EXPECT_EQ((Mini().ScrollX - followX) % MapFrameScrollSpeed, 0);
  const int32_t held = Mini().ScrollX;
  // With following still on, this frame would bring the scroll back to the player.
  WorldFrame(0, 0);
  EXPECT_EQ(Mini().ScrollX, held) << "released, it stays";
}

// The ping through the dispatcher, pulsing over a player not on the map.
class SmallMapPing : public DispatcherTest {
 protected:
  void SetUp() override {
    DispatcherTest::SetUp();
    clock_.emplace();
    Player->Id = 77;
    Player->X = 800;
    Player->Y = 480;
    Player->MapNo = 1501;
    Player->SetSceneMode();
    Own(px_MapFrame);
    Own(HumManage);
    map_ = std::make_unique<TMap>(nullptr, AppPath);
    map_->Width = 3200;
    map_->Height = 2400;
  }
  void TearDown() override {
    // This must come before the base tear-down, while px_MapFrame can still be used.
    px_MapFrame->SmallMap.Image.clear();  // no file to keep
    DispatcherTest::TearDown();
  }
  std::optional<TFakeClock> clock_;
  std::unique_ptr<TMap> map_;
};

TEST_F(SmallMapPing, APingForSomeoneNotOnTheMapPulsesOverThePlayerThreeTimes) {
  px_MapFrame->SetMap(map_.get());
  // No character has the id 123456, and the player's own is 77, so the ping falls back to the
  // player's position.
  Receive(TBodyBuilder(64, 2).U32(123456));
  TPx_SmallMap& m = px_MapFrame->SmallMap;
  EXPECT_EQ(m.PingId, 123456u);
  int32_t starts = 0;
  int32_t wasActive = 0;
  // The limit of 40 frames, 4 seconds of the fake clock, ends the loop even if the ping never
  // does; the checks below then fail.
  for (int frame = 0; frame < 40 && m.PingId != 0; ++frame) {
    px_MapFrame->Update();
    px_MapFrame->DrawSmallMap();
    // A pulse is counted on the frame where Active leaves zero. wasActive is taken at the end of
    // each frame, so a pulse lasting several frames counts once.
    if (m.Ping.Active != 0 && wasActive == 0) {
      ++starts;
      EXPECT_EQ(m.Ping.Active, 10040);
      EXPECT_EQ(m.Ping.FrameInterval, 150u);
    }
    px_MapFrame->Draw();
    if (m.Ping.Active != 0) {
      // The player at (800, 480) is at image point (50, 30), moved by the frame's corner and the
      // scroll.
      EXPECT_EQ(m.Ping.X, MapFrameLeft + MapFrameBorder + 800 / 16 - m.ScrollX);
      EXPECT_EQ(m.Ping.Y, MapFrameTop + MapFrameBorder + 480 / 16 - m.ScrollY);
    }
    wasActive = m.Ping.Active;
    clock_->Advance(100);
  }
  EXPECT_EQ(starts, 3);
  EXPECT_EQ(m.PingCount, 3);
  EXPECT_EQ(m.PingId, 0u);
}

TEST_F(SmallMapPing, AShortPingMessageReadsIdZeroAndPulsesNothing) {
  px_MapFrame->SetMap(map_.get());
  Receive(TBodyBuilder(64, 2).U8(5));
  // One byte becomes the lowest of the four and the absent ones read as zero, giving 5. Nothing is
  // drawn before the empty message arrives, so the last check concerns that message alone.
  EXPECT_EQ(px_MapFrame->SmallMap.PingId, 5u);
  Receive(TBodyBuilder(64, 2));
  px_MapFrame->DrawSmallMap();
  EXPECT_EQ(px_MapFrame->SmallMap.Ping.Active, 0);
}

}  // namespace small_map_test
