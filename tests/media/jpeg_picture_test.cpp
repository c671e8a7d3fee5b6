/*
 * Tests JPEG decoding to 16-bit RGB565 pixels at two levels. The JpegDecoderObject tests drive a
 * TIJL_JpgToBmp alone: load a stream or file, then decode a rectangle with an optional tint. The
 * JpegStore tests go through TPx_CachePicDB, which finds pictures by name, splits them into 64 x
 * 64 tiles, decodes tiles when they are drawn or requested, and counts them so that unseen ones
 * can be freed. Expected tile pixels come from the same loader called directly, so the store tests
 * check placement and caching, while the decoder tests check the colours.
 */
#include "media/jpeg_picture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "media/picture_store.h"
#include "platform/codepage.h"
#include "platform/dialogs.h"
#include "platform/display.h"
#include "platform/files.h"
#include "spriteblit/spriteblit.h"
#include "tools/jpeg_writer.h"
#include "tools/pack_writer.h"
#include "tools/program_folder.h"

namespace {

constexpr int32_t W = 800, H = 600;

// Gives the RGB565 pixel expected for one decoded colour. The tint is added per channel and capped
// at 255, but a pixel whose three channels are all below 4 stays as it is, which keeps black areas
// black under a tint. The top byte of tint is ignored.
uint16_t Rule(uint32_t rgb, uint32_t tint) {
  int r = int(rgb >> 16 & 0xFF), g = int(rgb >> 8 & 0xFF), b = int(rgb & 0xFF);
  if (r >= 4 || g >= 4 || b >= 4) {
    r = std::min(255, r + int(tint >> 16 & 0xFF));
    g = std::min(255, g + int(tint >> 8 & 0xFF));
    b = std::min(255, b + int(tint & 0xFF));
  }
  return uint16_t((r >> 3) << 11 | (g >> 2) << 5 | (b >> 3));
}

// Flat 8 x 8 blocks of colours that matter for the rule: black, almost
// black, bright ones that a tint saturates, the usual ones.
JpegPicture RulePicture() {
  const uint32_t colours[] = {0x000000, 0x020301, 0x040000, 0xFFFFFF, 0x0880FF,
                              0xF0F0F0, 0x102030, 0x808080, 0x00FF00, 0x030303};
  JpegPicture p;
  p.width = 80;
  p.height = 16;
  p.quality = 100;
  // The second row of blocks is shifted by one colour, so neighbours differ in both directions.
  // The 8 x 8 squares line up with the blocks that JPEG transforms.
  for (int32_t y = 0; y < 16; ++y)
    for (int32_t x = 0; x < 80; ++x) p.pixels.push_back(colours[(x / 8 + y / 8) % 10]);
  return p;
}

// Rows hold three bytes per pixel, rounded up to a multiple of four: 5 pixels take 15 bytes,
// padded to 16, while 64 take exactly 192.
TEST(JpegDecoderObject, RowBytesPadToFour) {
  const std::pair<int32_t, int32_t> cases[] = {{1, 4}, {4, 12}, {5, 16}, {63, 192}, {64, 192}};
  for (const auto& [w, bytes] : cases) EXPECT_EQ(TIJL_JpgToBmp::RowBytes(w), bytes) << w;
}

TEST(JpegDecoderObject, DecodeBeforeLoadDoesNothing) {
  TIJL_JpgToBmp jpeg;
  std::vector<uint16_t> dst(64, 0x7777);
  jpeg.DecodeRect(dst.data(), TRect{0, 0, 8, 8}, nullptr, 0);
  EXPECT_EQ(dst, std::vector<uint16_t>(64, 0x7777));
  EXPECT_FALSE(jpeg.Loaded());
}

TEST(JpegDecoderObject, TintSkipsNearBlackAndSaturates) {
  const std::vector<uint8_t> file = EncodeJpeg(RulePicture());
  int32_t w = 0, h = 0;
  const std::vector<uint32_t> reference = DecodeJpegWhole(file, w, h);
  // Compression may shift the colours, so this makes sure the untinted branch of Rule is really
  // exercised by something other than pure black.
  ASSERT_TRUE(std::any_of(reference.begin(), reference.end(), [](uint32_t v) {
    return (v >> 16 & 0xFF) < 4 && (v >> 8 & 0xFF) < 4 && (v & 0xFF) < 4 && v != 0;
  })) << "the picture has near-black pixels that are not black";
  TIJL_JpgToBmp jpeg;
  jpeg.LoadFromStream(file);
  ASSERT_TRUE(jpeg.Loaded());
  EXPECT_EQ(jpeg.Width, 80);
  EXPECT_EQ(jpeg.Height, 16);
  EXPECT_EQ(jpeg.Channels, 3);
  EXPECT_EQ(jpeg.FileName(), "");
  // The last tint has nothing in its low 24 bits and must give the same pixels as tint 0.
  for (uint32_t tint : {0u, 0x320000u, 0x202020u, 0xFFFFFFu, 0xFF000000u}) {
    // The edges lie off the 8-pixel grid, so decoding has to start and stop inside blocks. The
    // result is 74 x 13 pixels, packed in dst without row padding.
    const TRect rect{3, 2, 77, 15};
    std::vector<uint16_t> dst(74 * 13);
    std::vector<uint8_t> work(size_t(TIJL_JpgToBmp::RowBytes(74)) * 13);
    // One tint runs with a work buffer from the caller and the others with null; the pixels must
    // not depend on it.
    jpeg.DecodeRect(dst.data(), rect, tint == 0x202020u ? work.data() : nullptr, tint);
    for (int32_t y = 0; y < 13; ++y)
      for (int32_t x = 0; x < 74; ++x)
        ASSERT_EQ(dst[size_t(y) * 74 + size_t(x)],
                  Rule(reference[size_t(y + 2) * 80 + size_t(x + 3)], tint & 0xFFFFFF))
            << std::hex << tint << std::dec << " at " << x << "," << y;
  }
}

// The reference rule above against the documented conversions.
TEST(JpegDecoderObject, DocumentedConversions) {
  EXPECT_EQ(Rule(0x0880FF, 0), 0x0C1F) << "B, G, R = 255, 128, 8";
  EXPECT_EQ(Rule(0x010302, 0x320000), 0x0000) << "B, G, R = 2, 3, 1 stay untinted";
  EXPECT_EQ(Rule(0x040000, 0x320000), 0x3000) << "B, G, R = 0, 0, 4";
}

TEST(JpegDecoderObject, LoadingRefusesWhatItCannotDecode) {
  TIJL_JpgToBmp jpeg;
  // A file that cannot be opened throws, whereas bytes that cannot be decoded just leave the
  // decoder unloaded.
  EXPECT_THROW(jpeg.LoadFromFile("/nonexistent/folder/x.jpg"), EFileError);
  EXPECT_FALSE(jpeg.Loaded());

  jpeg.LoadFromStream({'n', 'o', 't', ' ', 'j', 'p', 'e', 'g'});
  EXPECT_FALSE(jpeg.Loaded());
  EXPECT_EQ(jpeg.Width, 0);

  JpegPicture cmyk = BlockPattern(16, 16);
  cmyk.components = 4;
  jpeg.LoadFromStream(EncodeJpeg(cmyk));
  EXPECT_FALSE(jpeg.Loaded()) << "four channels are refused";
  EXPECT_EQ(jpeg.Width, 0);

  JpegPicture grey = BlockPattern(16, 16);
  grey.components = 1;
  jpeg.LoadFromStream(EncodeJpeg(grey));
  ASSERT_TRUE(jpeg.Loaded());
  EXPECT_EQ(jpeg.Channels, 1);
  std::vector<uint16_t> dst(256);
  // The tint is equal in the three channels, so grey must stay grey.
  jpeg.DecodeRect(dst.data(), TRect{0, 0, 16, 16}, nullptr, 0x010101);
  for (uint16_t p : dst) {
    const int r = p >> 11, g = (p >> 5) & 63, b = p & 31;
    // Green has six bits and the others five, so its lowest bit is dropped before comparing: level
    // 200 gives 25, 50, 25.
    EXPECT_TRUE(r == b && (g >> 1) == r) << std::hex << p;
  }
  jpeg.LoadFromStream({1, 2, 3});
  EXPECT_FALSE(jpeg.Loaded()) << "a new load forgets the old picture";
  EXPECT_EQ(jpeg.Width, 0);
}

TEST(JpegDecoderObject, FailedDecodeShowsTheErrorAndCloses) {
  // The recorder is shared between tests, so dialogs left by an earlier one would spoil the count
  // below.
  DialogRecorder().Clear();
  TIJL_JpgToBmp jpeg;
  jpeg.LoadFromStream(EncodeJpeg(BlockPattern(32, 32)));
  ASSERT_TRUE(jpeg.Loaded());
  std::vector<uint16_t> dst(64 * 64, 0x7777);
  // The 64 x 64 rectangle reaches beyond the 32 x 32 picture, which is the bad region error, code
  // -7.
  jpeg.DecodeRect(dst.data(), TRect{0, 0, 64, 64}, nullptr, 0);
  EXPECT_FALSE(jpeg.Loaded());
  EXPECT_EQ(dst, std::vector<uint16_t>(64 * 64, 0x7777)) << "dst is not touched";
  const std::vector<TShownDialog> shown = DialogRecorder().Shown();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].Text, jpeg.ErrorText(ijlErrBadRegion));
  EXPECT_EQ(shown[0].Text, std::string(ijlErrorStr(ijlErrBadRegion)) + "(-7)");
  jpeg.DecodeRect(dst.data(), TRect{0, 0, 8, 8}, nullptr, 0);
  EXPECT_EQ(DialogRecorder().Shown().size(), 1u) << "a closed decoder does nothing";
  DialogRecorder().Clear();
}

// Gives each test a store that draws into a plain 800 x 600 pixel array, so results can be read
// without a real screen.
class JpegStore : public ::testing::Test {
 protected:
  void SetUp() override {
    fv_Init(0);
    fv_CheckMMX_Bit16(1);
    draw.Initialize();
    // The array must have its full size before its address goes to the store, since a later
    // reallocation would leave the store with a stale pointer.
    buffer.assign(size_t(W) * H, 0x2222);
    store.SetDXDraw(&draw);
    store.SetTargetBuffer(buffer.data());
    DialogRecorder().Clear();
  }
  void TearDown() override { DialogRecorder().Clear(); }
  std::string Write(const std::string& relative, const std::vector<uint8_t>& bytes) {
    folder.Write(relative, bytes);
    return AppPath + relative;
  }
  // A JPEG picture of columns x rows whole tiles in a pack, loaded.
  int32_t LoadTiles(int32_t columns, int32_t rows, const std::string& name = "ground") {
    // Registering the pack makes its members findable; FindInPacks then loads the picture, and
    // only after that does GetJpegIndex know the name.
    store.RegisterPack(
        Write("pic\\" + name + ".Jmg",
              EncodePack({{name + ".jpg", EncodeJpeg(BlockPattern(columns * 64, rows * 64))}})));
    store.FindInPacks(name, PackKindJpeg, 0);
    return store.GetJpegIndex(name);
  }
  // Decodes one tile straight from the loader, past the tile cache, so the store's decoded flags
  // and counts stay as they are. The loader must still be loaded: a closed one would leave the
  // pixels at zero.
  std::vector<uint16_t> Reference(int32_t index, int32_t c, int32_t r, uint32_t tint) {
    std::vector<uint16_t> pixels(64 * 64);
    store.JpegLoaders[size_t(index)].Loader->DecodeRect(
        pixels.data(), TRect{c * 64, r * 64, c * 64 + 64, r * 64 + 64}, nullptr, tint);
    return pixels;
  }
  // Reads the flag directly, column first, because asking through GetJpegTile with decoding on
  // would change what is being checked.
  bool Decoded(int32_t index, int32_t c, int32_t r) const {
    return store.Jpegs[size_t(index)].Tiles[size_t(c)][size_t(r)].Decoded;
  }
  uint16_t At(int32_t x, int32_t y) const { return buffer[size_t(y) * W + size_t(x)]; }

  ProgramFolder folder;
  TDXDraw draw;
  TPx_CachePicDB store;
  std::vector<uint16_t> buffer;
};

TEST_F(JpegStore, LooseFileKeepsWholeTilesOnly) {
  Write("pic\\big.jpg", EncodeJpeg(BlockPattern(800, 600)));
  store.LoadJpeg(AppPath + "pic\\", "big");
  // The name was loaded in lower case, so this also shows that lookup ignores case.
  const int32_t i = store.GetJpegIndex("BIG");
  ASSERT_EQ(i, 0);
  // Partial tiles at the right and bottom are dropped: 800 / 64 gives 12 columns, or 768 pixels,
  // and 600 / 64 gives 9 rows, or 576.
  EXPECT_EQ(store.GetJpegColumns(i), 12);
  EXPECT_EQ(store.GetJpegRows(i), 9);
  EXPECT_EQ(store.GetJpegWidth(i), 768);
  EXPECT_EQ(store.GetJpegHeight(i), 576);
  EXPECT_EQ(store.JpegLoaders[0].Loader->FileName(), AppPath + "pic\\big.jpg");
  ASSERT_EQ(store.Diagnostics.Count(), 1);
  const std::string line = store.Diagnostics[0];
  EXPECT_EQ(line.rfind("loading time", 0), 0u) << line;
  EXPECT_EQ(line.substr(line.size() - 3), " ms");
  // With one picture loaded, -1 and 1 are the indexes just outside the range; both answer 0.
  for (int32_t q : {-1, 1}) {
    EXPECT_EQ(store.GetJpegColumns(q), 0);
    EXPECT_EQ(store.GetJpegRows(q), 0);
    EXPECT_EQ(store.GetJpegWidth(q), 0);
    EXPECT_EQ(store.GetJpegHeight(q), 0);
  }
}

TEST_F(JpegStore, MissingLooseFileGivesItsLine) {
  store.LoadJpeg(AppPath + "pic\\", "absent");
  EXPECT_EQ(store.GetJpegIndex("absent"), -1);
  ASSERT_EQ(store.Diagnostics.Count(), 1);
  EXPECT_EQ(store.Diagnostics[0], AppPath + "pic\\absent.jpg" + cp950("檔案 不存在"));
}

TEST_F(JpegStore, PackMemberLoadedTwiceIsOnePicture) {
  const int32_t i = LoadTiles(2, 1);
  ASSERT_EQ(i, 0);
  // LoadCount counts repeated requests, not the first load, so it starts at 0 and becomes 1 when
  // the name is asked for again.
  EXPECT_EQ(store.JpegLoaders[0].LoadCount, 0);
  store.FindInPacks("Ground", PackKindJpeg, 0);
  EXPECT_EQ(store.Jpegs.size(), 1u);
  EXPECT_EQ(store.JpegLoaders[0].LoadCount, 1);
  // These bytes are no picture, so reading them would show; the name is already known, and neither
  // a second entry nor another diagnostic line appears.
  store.LoadJpegFromStream({1, 2, 3}, "ground");
  EXPECT_EQ(store.Jpegs.size(), 1u) << "a loaded name is not read again";
  ASSERT_EQ(store.Diagnostics.Count(), 1);
  EXPECT_EQ(store.Diagnostics[0].rfind("loading jpg:", 0), 0u);
  store.FindInPacks("nothing", PackKindJpeg, 0);
  EXPECT_EQ(store.Diagnostics[1], "nothing" + cp950(" 不存在"));
}

TEST_F(JpegStore, UnreadableMemberIsRegisteredButEmpty) {
  store.RegisterPack(Write("pic\\map.Jmg", EncodePack({{"bad.jpg", {0xFF, 0xD8, 0xFF}}})));
  store.FindInPacks("bad", PackKindJpeg, 0);
  // Unlike a missing loose file, a damaged member gets an index, but with an empty grid, so
  // callers cannot take a valid index to mean there is something to draw.
  const int32_t i = store.GetJpegIndex("bad");
  ASSERT_EQ(i, 0);
  EXPECT_EQ(store.GetJpegColumns(i), 0);
  EXPECT_EQ(store.GetJpegRows(i), 0);
  store.DrawJpeg(i, 0, 0, 0);
  EXPECT_EQ(buffer, std::vector<uint16_t>(size_t(W) * H, 0x2222));
  EXPECT_EQ(store.GetJpegTile(i, 0, 0, true, 0), nullptr);
}

TEST_F(JpegStore, TilesDecodeOnRequestAndTakeTheNewTint) {
  const int32_t i = LoadTiles(3, 2);
  // The fourth argument says whether a missing tile may be decoded; with false, a tile not yet
  // decoded gives null.
  EXPECT_EQ(store.GetJpegTile(i, 1, 1, false, 0), nullptr) << "never drawn";
  EXPECT_EQ(store.GetJpegTile(i, 3, 0, true, 0), nullptr) << "outside the grid";
  EXPECT_EQ(store.GetJpegTile(-1, 0, 0, true, 0), nullptr);
  const uint16_t* tile = store.GetJpegTile(i, 1, 1, true, 0);
  ASSERT_NE(tile, nullptr);
  EXPECT_EQ(std::vector<uint16_t>(tile, tile + 64 * 64), Reference(i, 1, 1, 0));
  EXPECT_EQ(store.DecodedTiles, 1);
  EXPECT_EQ(store.Jpegs[0].DecodedCount, 1);
  // The same pointer comes back, so the tile was kept and not decoded anew.
  EXPECT_EQ(store.GetJpegTile(i, 1, 1, false, 0), tile);

  store.FreeTile(i, 1, 1);
  // Freeing a tile twice must not lower the count twice, or it would end at -1.
  store.FreeTile(i, 1, 1);
  EXPECT_EQ(store.DecodedTiles, 0);
  EXPECT_EQ(store.GetJpegTile(i, 1, 1, false, 0), nullptr);
  // A tint is fixed into the pixels when a tile is decoded, so the tile is freed first to take the
  // new one.
  tile = store.GetJpegTile(i, 1, 1, true, 0x300000);
  ASSERT_NE(tile, nullptr);
  EXPECT_EQ(std::vector<uint16_t>(tile, tile + 64 * 64), Reference(i, 1, 1, 0x300000));
  // Without this, a tint that changes nothing would pass the check above.
  EXPECT_NE(Reference(i, 1, 1, 0x300000), Reference(i, 1, 1, 0));
}

TEST_F(JpegStore, FreeingTilesAndPictures) {
  const int32_t i = LoadTiles(2, 2);
  store.GetJpegTile(i, 0, 0, true, 0);
  store.GetJpegTile(i, 1, 1, true, 0);
  // Drops the pixels but keeps names and loaders, so tiles can be decoded again; FreeJpegPictures
  // below drops those too.
  store.FreeJpegTiles();
  EXPECT_EQ(store.DecodedTiles, 0);
  EXPECT_EQ(store.Jpegs[0].DecodedCount, 0);
  EXPECT_EQ(store.GetJpegIndex("ground"), 0) << "the pictures stay";
  store.GetJpegTile(i, 0, 1, true, 0);
  store.FreeJpegPictures();
  EXPECT_EQ(store.GetJpegIndex("ground"), -1);
  EXPECT_EQ(store.DecodedTiles, 0);
  EXPECT_TRUE(store.JpegLoaders.empty());
  EXPECT_EQ(store.JpegNames.Count(), 0);
}

// Which tiles a draw at (X, Y) decodes, on the 800 x 600 screen, for a
// picture of 16 x 12 tiles.
TEST_F(JpegStore, TileWindowAtTheScreenEdges) {
  // A tile counts when at least one of its pixels is on screen. At x = -64 column 0 ends just left
  // of the screen and is skipped; at -63 its last pixel column shows. At (-1000, -600) the grid
  // ends first, so column 15 and row 11 are the last.
  struct Case {
    int32_t x, y;
    int32_t firstColumn, lastColumn, firstRow, lastRow;  // -1: none
  } cases[] = {
      {0, 0, 0, 12, 0, 9},       {-64, 0, 1, 13, 0, 9},    {-63, 0, 0, 13, 0, 9},
      {-100, -70, 1, 14, 1, 10}, {100, 50, 0, 10, 0, 8},   {-1000, -600, 15, 15, 9, 11},
      {0, -64, 0, 12, 1, 10},    {800, 0, -1, -1, -1, -1}, {-1088, 0, -1, -1, -1, -1},
  };
  const std::vector<uint8_t> file = EncodeJpeg(BlockPattern(16 * 64, 12 * 64));
  Write("pic\\wide.Jmg", EncodePack({{"wide.jpg", file}}));
  for (const Case& c : cases) {
    // A new store for each case starts with no decoded tiles, so the flags reflect this one draw.
    TPx_CachePicDB fresh;
    fresh.SetDXDraw(&draw);
    fresh.SetTargetBuffer(buffer.data());
    fresh.RegisterPack(AppPath + "pic\\wide.Jmg");
    fresh.FindInPacks("wide", PackKindJpeg, 0);
    fresh.DrawJpeg(0, c.x, c.y, 0);
    int decoded = 0;
    for (int32_t col = 0; col < 16; ++col)
      for (int32_t row = 0; row < 12; ++row) {
        const bool expected =
            col >= c.firstColumn && col <= c.lastColumn && row >= c.firstRow && row <= c.lastRow;
        const TPx_JpegTile& tile = fresh.Jpegs[0].Tiles[size_t(col)][size_t(row)];
        ASSERT_EQ(tile.Decoded, expected)
            << "draw at " << c.x << "," << c.y << " tile " << col << "," << row;
        if (expected) {
          EXPECT_EQ(tile.Usage, 1);
        }
        decoded += expected;
      }
    EXPECT_EQ(fresh.DecodedTiles, decoded);
  }
}

TEST_F(JpegStore, DrawnTilesLandWhereTheyBelong) {
  const int32_t i = LoadTiles(16, 12);
  store.DrawJpeg(i, -63, -10, 0);
  const std::vector<uint16_t> t00 = Reference(i, 0, 0, 0), t10 = Reference(i, 1, 0, 0),
                              t139 = Reference(i, 13, 9, 0);
  // Drawing at (-63, -10) puts picture pixel (63, 10) in the screen corner; one pixel to the right
  // begins column 1.
  EXPECT_EQ(At(0, 0), t00[size_t(10) * 64 + 63]) << "column 0 drawn clipped";
  EXPECT_EQ(At(1, 0), t10[size_t(10) * 64 + 0]);
  // Screen (799, 599) is picture (862, 609): tile (13, 9) at (30, 33).
  EXPECT_EQ(At(799, 599), t139[size_t(33) * 64 + 30]);
}

TEST_F(JpegStore, PlainAndClippedCopiesMeetAtTheScreenCorner) {
  const int32_t i = LoadTiles(2, 2);
  const std::vector<uint16_t> t11 = Reference(i, 1, 1, 0);
  struct Case {
    int32_t x, y;
  } cases[] = {{671, 471}, {672, 472}, {673, 473}, {735, 535}};
  // Tile (1, 1) starts 64 further right and down. From (672, 472) it covers 736..799 and 536..599
  // and just fits; one less leaves a gap of one pixel, one more overhangs by one, and (735, 535)
  // leaves a single pixel visible.
  for (const Case& c : cases) {
    // The size is unchanged, so the vector keeps its storage and the pointer given to the store in
    // SetUp stays valid.
    buffer.assign(size_t(W) * H, 0x2222);
    store.DrawJpeg(i, c.x, c.y, 0);
    const int32_t ox = c.x + 64, oy = c.y + 64;  // tile (1, 1)
    for (int32_t y = 0; y < 64; ++y)
      for (int32_t x = 0; x < 64; ++x) {
        if (ox + x >= W || oy + y >= H) continue;
        ASSERT_EQ(At(ox + x, oy + y), t11[size_t(y) * 64 + size_t(x)])
            << "draw at " << c.x << "," << c.y << " pixel " << x << "," << y;
      }
  }
}

TEST_F(JpegStore, UsageStopsAtItsLimit) {
  const int32_t i = LoadTiles(1, 1);
  store.DrawJpeg(i, 0, 0, 0);
  // One draw reaches the limit and the next two must leave it there.
  store.Jpegs[0].Tiles[0][0].Usage = JpegTileUsageLimit - 1;
  for (int n = 0; n < 3; ++n) store.DrawJpeg(i, 0, 0, 0);
  EXPECT_EQ(store.Jpegs[0].Tiles[0][0].Usage, JpegTileUsageLimit);
}

TEST_F(JpegStore, OffScreenTilesAreFreedOnlyUnderMemoryPressure) {
  const int32_t i = LoadTiles(13, 11);
  store.DrawJpeg(i, 0, -64, 0);  // rows 1 to 10 on screen
  ASSERT_TRUE(Decoded(i, 0, 10));
  store.DrawJpeg(i, 0, 0, 0);  // row 10 now off screen, inside the window
  // Usage was 1 after the first draw and drops by one with each draw that leaves the tile off
  // screen: 1, 0, -1.
  EXPECT_EQ(store.Jpegs[0].Tiles[0][10].Usage, 0);
  store.DrawJpeg(i, 0, 0, 0);
  EXPECT_EQ(store.Jpegs[0].Tiles[0][10].Usage, -1);
  EXPECT_TRUE(Decoded(i, 0, 10)) << "decoded tiles fit the memory";

  // Tiles of other pictures push the total past 4 MiB.
  const int32_t others = JpegTileMemoryLimit / (64 * 64 * 2);
  // A tile takes 64 * 64 * 2 = 8192 bytes, and the 143 decoded here stay well below the limit.
  // Raising the counter imitates a full cache without decoding more pictures.
  store.DecodedTiles += others;
  const int32_t before = store.DecodedTiles;
  store.DrawJpeg(i, 0, 0, 0);
  EXPECT_FALSE(Decoded(i, 0, 10));
  EXPECT_EQ(store.DecodedTiles, before - 13) << "row 10 of all 13 columns";
  // Row 9 starts at y = 576, still on the 600-line screen, so it is kept even under pressure.
  EXPECT_TRUE(Decoded(i, 0, 9));
  store.DrawJpeg(i, 0, -64, 0);
  EXPECT_TRUE(Decoded(i, 0, 10)) << "decoded again when it comes back";
}

TEST_F(JpegStore, TruncatedPictureDecodesWhatItHolds) {
  std::vector<uint8_t> file = EncodeJpeg(BlockPattern(64, 640));
  // The cut keeps the header, so the size still reads as ten rows, but the data for the lower
  // tiles is gone.
  file.resize(file.size() / 3);
  store.RegisterPack(Write("pic\\cut.Jmg", EncodePack({{"cut.jpg", file}})));
  store.FindInPacks("cut", PackKindJpeg, 0);
  const int32_t i = store.GetJpegIndex("cut");
  ASSERT_EQ(store.GetJpegRows(i), 10);
  // The top tile has to be requested first, because the failure on row 9 closes the loader and
  // nothing can be decoded after it.
  ASSERT_NE(store.GetJpegTile(i, 0, 0, true, 0), nullptr);
  const uint16_t* last = store.GetJpegTile(i, 0, 9, true, 0);
  // Counting the failed tile as decoded gives the caller a black tile instead of null.
  ASSERT_NE(last, nullptr) << "the tile counts as decoded";
  EXPECT_EQ(std::vector<uint16_t>(last, last + 64 * 64), std::vector<uint16_t>(64 * 64, 0))
      << "and shows nothing";
  EXPECT_EQ(DialogRecorder().Shown().size(), 1u);
  EXPECT_FALSE(store.JpegLoaders[0].Loader->Loaded());
}

}  // namespace
