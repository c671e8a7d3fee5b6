#include "media/picture_store.h"

#include <gtest/gtest.h>

#include <climits>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/codepage.h"
#include "platform/files.h"
#include "tools/bmp_writer.h"
#include "tools/pack_writer.h"
#include "tools/program_folder.h"

namespace {

BmpPicture Picture24(int32_t w, int32_t h, const std::vector<uint32_t>& pixels,
                     bool topDown = false) {
  BmpPicture p;
  p.width = w;
  p.height = h;
  p.topDown = topDown;
  p.pixels = pixels;
  return p;
}

std::vector<uint8_t> Dot(uint32_t rgb) {
  return EncodeBmp(Picture24(1, 1, {rgb}));
}

// Distinct colours for a w x h picture, none black or pure green.
std::vector<uint32_t> Gradient(int32_t w, int32_t h) {
  std::vector<uint32_t> v;
  for (int32_t y = 0; y < h; ++y)
    for (int32_t x = 0; x < w; ++x) v.push_back(uint32_t(0x204060 + x * 0x080000 + y * 0x000810));
  return v;
}

struct TRuleCase {
  uint8_t r, g, b;
  uint32_t tint;
  uint16_t expected;
};

// The colour rule, with and without tint.
const TRuleCase RuleCases[] = {
    {0, 0, 0, 0, 0x0001},
    {5, 3, 7, 0, 0x0001},
    {7, 7, 7, 0, 0x0021},
    {8, 0, 0, 0, 0x0800},
    {0, 8, 0, 0, 0x0040},
    {0, 0, 8, 0, 0x0001},
    {0, 255, 0, 0, 0x0000},
    {255, 255, 255, 0, 0xFFFF},
    {1, 255, 0, 0, 0x07E0},
    {0, 255, 1, 0, 0x07E0},
    {0, 0, 0, 0x100000, 0x1001},
    {0, 255, 0, 0x101010, 0x0000},
    {250, 250, 250, 0x202020, 0xFFFF},
    {0, 0, 0, 0x000001, 0x0001},
    {16, 32, 64, 0x080808, 0x1949},
};

TEST(PictureColourRule, Table) {
  for (const TRuleCase& c : RuleCases)
    EXPECT_EQ(BitmapColour(c.r, c.g, c.b, c.tint), c.expected)
        << int(c.r) << "," << int(c.g) << "," << int(c.b) << " tint " << std::hex << c.tint;
}

class Store : public ::testing::Test {
 protected:
  std::string Write(const std::string& relative, const std::vector<uint8_t>& bytes) {
    folder.Write(relative, bytes);
    return AppPath + relative;
  }
  const TPx_BitmapRecord* Picture(const std::string& name) {
    const int32_t i = store.GetIndex(name);
    return i < 0 ? nullptr : &store.Bitmaps[size_t(i)];
  }
  std::vector<uint16_t> PixelsOf(const TPx_BitmapRecord& p) {
    return std::vector<uint16_t>(p.Pixels.begin(), p.Pixels.begin() + p.Width * p.Height);
  }
  ProgramFolder folder;
  TPx_CachePicDB store;
};

TEST_F(Store, ColourRuleAppliesToBothDepthsWithTheTint) {
  std::vector<uint32_t> colours, indexes;
  for (const TRuleCase& c : RuleCases) {
    colours.push_back(uint32_t(c.r) << 16 | uint32_t(c.g) << 8 | c.b);
    indexes.push_back(uint32_t(indexes.size()));
  }
  const int32_t n = int32_t(colours.size());
  BmpPicture indexed = Picture24(n, 1, indexes);
  indexed.bitCount = 8;
  indexed.palette = colours;
  store.RegisterPack(
      Write("pic\\images.Bmg", EncodePack({{"rgb.bmp", EncodeBmp(Picture24(n, 1, colours))},
                                           {"pal.bmp", EncodeBmp(indexed)}})));
  for (uint32_t tint : {0u, 0x100000u, 0x101010u, 0x202020u, 0x080808u}) {
    TPx_CachePicDB tinted;
    tinted.RegisterPack(AppPath + "pic\\images.Bmg");
    tinted.FindInPacks("rgb", PackKindBitmap, tint);
    tinted.FindInPacks("pal", PackKindBitmap, tint);
    ASSERT_EQ(tinted.Bitmaps.size(), 2u);
    for (int32_t i = 0; i < n; ++i) {
      const TRuleCase& c = RuleCases[i];
      const uint16_t expected = BitmapColour(c.r, c.g, c.b, tint);
      EXPECT_EQ(tinted.Bitmaps[0].Pixels[size_t(i)], expected) << "24-bit case " << i;
      EXPECT_EQ(tinted.Bitmaps[1].Pixels[size_t(i)], expected) << "8-bit case " << i;
    }
  }
}

TEST_F(Store, RowOrdersAndPaddedWidthsGiveTheSamePixels) {
  for (int32_t w : {1, 2, 3, 4, 5, 7}) {
    const std::vector<uint32_t> colours = Gradient(w, 3);
    std::vector<uint32_t> indexes;
    std::vector<uint32_t> palette;
    for (uint32_t c : colours) {
      indexes.push_back(uint32_t(palette.size()));
      palette.push_back(c);
    }
    const std::string tag = std::to_string(w);
    BmpPicture up8 = Picture24(w, 3, indexes), down8 = Picture24(w, 3, indexes, true);
    up8.bitCount = down8.bitCount = 8;
    up8.palette = down8.palette = palette;
    store.RegisterPack(
        Write("pic\\p" + tag + ".Bmg",
              EncodePack({{"up" + tag + ".bmp", EncodeBmp(Picture24(w, 3, colours))},
                          {"down" + tag + ".bmp", EncodeBmp(Picture24(w, 3, colours, true))},
                          {"up8_" + tag + ".bmp", EncodeBmp(up8)},
                          {"down8_" + tag + ".bmp", EncodeBmp(down8)}})));
    std::vector<uint16_t> expected;
    for (uint32_t c : colours) expected.push_back(BitmapColour(c >> 16, c >> 8, c, 0));
    for (const std::string name : {"up", "down", "up8_", "down8_"}) {
      const TPx_BitmapRecord* p = Picture(name + tag);
      ASSERT_NE(p, nullptr) << name << tag;
      EXPECT_EQ(p->Width, w);
      EXPECT_EQ(p->Height, 3);
      EXPECT_EQ(p->LoadCount, 1);
      EXPECT_EQ(p->SlotIndex, -1);
      EXPECT_EQ(PixelsOf(*p), expected) << name << tag;
    }
  }
}

TEST_F(Store, ColourTableSizeFollowsTheUsedCount) {
  // Green at entry 1 is transparent; with a used count of 2 the entries
  // after it are not in the file and read as black.
  BmpPicture two = Picture24(4, 1, {0, 1, 2, 255});
  two.bitCount = 8;
  two.palette = {0xFF0000, 0x00FF00};
  BmpPicture all = two;
  all.palette.assign(256, 0x0000FF);
  all.palette[1] = 0x00FF00;
  all.usedColours = 0;
  store.RegisterPack(
      Write("pic\\t.Bmg", EncodePack({{"two.bmp", EncodeBmp(two)}, {"all.bmp", EncodeBmp(all)}})));
  const TPx_BitmapRecord* p = Picture("two");
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(PixelsOf(*p), (std::vector<uint16_t>{0xF800, 0x0000, 0x0001, 0x0001}));
  p = Picture("all");
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(PixelsOf(*p), (std::vector<uint16_t>{0x001F, 0x0000, 0x001F, 0x001F}));
}

TEST_F(Store, OtherDepthsKeepTheirSizeAndShowNothing) {
  std::vector<uint8_t> file = EncodeBmp(Picture24(4, 2, Gradient(4, 2)));
  PutBmpU16(file, BmpBitCountField, 16);
  store.RegisterPack(Write("pic\\d.Bmg", EncodePack({{"deep.bmp", file}})));
  const TPx_BitmapRecord* p = Picture("deep");
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->Width, 4);
  EXPECT_EQ(p->Height, 2);
  EXPECT_EQ(PixelsOf(*p), std::vector<uint16_t>(8, 0));
}

// Files that lie about what they hold are not found, each with one line.
TEST_F(Store, LyingBitmapsAreNotFound) {
  const std::vector<uint8_t> good = EncodeBmp(Picture24(5, 4, Gradient(5, 4)));
  BmpPicture indexedPicture = Picture24(2, 2, {0, 1, 1, 0});
  indexedPicture.bitCount = 8;
  indexedPicture.palette = {0x112233, 0x445566};
  const std::vector<uint8_t> indexed = EncodeBmp(indexedPicture);
  auto patched = [](std::vector<uint8_t> f, size_t at, uint32_t v) {
    PutBmpU32(f, at, v);
    return f;
  };
  struct Case {
    const char* name;
    std::vector<uint8_t> file;
  } cases[] = {
      {"empty", {}},
      {"signature", patched(good, 0, 0x4D42 << 8)},
      {"header_cut", std::vector<uint8_t>(good.begin(), good.begin() + 40)},
      {"last_row_cut", std::vector<uint8_t>(good.begin(), good.end() - 2)},
      {"wider", patched(good, BmpWidthField, 6)},
      {"higher", patched(good, BmpHeightField, 5)},
      {"huge_width", patched(good, BmpWidthField, uint32_t(BitmapMaxSide + 1))},
      {"negative_width", patched(good, BmpWidthField, uint32_t(-5))},
      {"min_height", patched(good, BmpHeightField, uint32_t(INT32_MIN))},
      {"huge_top_down", patched(good, BmpHeightField, uint32_t(-(BitmapMaxSide + 1)))},
      {"pixels_past_end", patched(good, BmpPixelOffsetField, 0xFFFFFFF0u)},
      {"info_size_small", patched(good, 14, 12)},
      {"info_size_huge", patched(indexed, 14, 0xFFFFFF00u)},
      {"odd_depth",
       [&] {
         std::vector<uint8_t> f = good;
         PutBmpU16(f, BmpBitCountField, 7);
         return f;
       }()},
      {"table_past_end", patched(std::vector<uint8_t>(indexed.begin(), indexed.begin() + 60),
                                 BmpUsedColoursField, 200)},
  };
  std::vector<PackMember> members;
  for (const Case& c : cases) members.push_back({std::string(c.name) + ".bmp", c.file});
  store.RegisterPack(Write("pic\\lies.Bmg", EncodePack(members)));
  int lines = 0;
  for (const Case& c : cases) {
    EXPECT_EQ(store.GetIndex(c.name), -1) << c.name;
    EXPECT_EQ(store.GetIndex(c.name), -1) << c.name;
    ++lines;
    ASSERT_EQ(store.Diagnostics.Count(), lines) << c.name;
    EXPECT_EQ(store.Diagnostics[lines - 1], c.name + cp950(" 不存在"));
  }
  EXPECT_TRUE(store.Bitmaps.empty());
  EXPECT_EQ(store.BitmapNames.Count(), 0);
}

TEST_F(Store, EmptyPictureIsFoundWithSizeZero) {
  store.RegisterPack(
      Write("pic\\z.Bmg", EncodePack({{"none.bmp", EncodeBmp(Picture24(0, 0, {}))}})));
  const int32_t i = store.GetIndex("none");
  ASSERT_GE(i, 0);
  EXPECT_EQ(store.GetWidth(i), 0);
  EXPECT_EQ(store.GetRect(i), (TRect{0, 0, 0, 0}));
}

TEST_F(Store, MissingNameIsTriedOnceWithOneLine) {
  EXPECT_EQ(store.GetIndex("nowhere"), -1);
  EXPECT_EQ(store.GetIndex("nowhere"), -1);
  EXPECT_EQ(store.GetIndex("NOWHERE"), -1) << "the tried names ignore letter case";
  ASSERT_EQ(store.Diagnostics.Count(), 1);
  EXPECT_EQ(store.Diagnostics[0], "nowhere" + cp950(" 不存在"));
  // A pack registered later does not make a tried name come back.
  store.RegisterPack(Write("pic\\late.Bmg", EncodePack({{"nowhere.bmp", Dot(0xFFFFFF)}})));
  EXPECT_EQ(store.GetIndex("nowhere"), -1);
  EXPECT_EQ(store.TriedNames.size(), 1u);
}

TEST_F(Store, LooseFilesOverPacksDefaultSkinFirst) {
  store.DefaultSkinFolder = AppPath + "menu\\skins\\default\\";
  store.SkinFolder = AppPath + "menu\\skins\\blue\\";
  struct Case {
    const char* name;
    bool inDefault, inSkin, inPack;
    uint16_t expected;
  } cases[] = {
      {"all3", true, true, true, 0xF800},        {"skin_pack", false, true, true, 0x07E0},
      {"pack_only", false, false, true, 0x001F}, {"def_pack", true, false, true, 0xF800},
      {"def_skin", true, true, false, 0xF800},   {"skin_only", false, true, false, 0x07E0},
  };
  std::vector<PackMember> members;
  for (const Case& c : cases) {
    if (c.inDefault) Write("menu\\skins\\default\\" + std::string(c.name) + ".bmp", Dot(0xFF0000));
    if (c.inSkin) Write("menu\\skins\\blue\\" + std::string(c.name) + ".bmp", Dot(0x00FC00));
    if (c.inPack) members.push_back({std::string(c.name) + ".bmp", Dot(0x0000FF)});
  }
  store.RegisterPack(Write("pic\\images.Bmg", EncodePack(members)));
  for (const Case& c : cases) {
    const TPx_BitmapRecord* p = Picture(c.name);
    ASSERT_NE(p, nullptr) << c.name;
    EXPECT_EQ(p->Pixels[0], c.expected) << c.name;
  }
  EXPECT_EQ(store.Diagnostics.Count(), 0);
}

TEST_F(Store, LoadCountsAndReleases) {
  store.RegisterPack(Write("pic\\images.Bmg", EncodePack({{"first.bmp", Dot(0x808080)},
                                                          {"second.bmp", Dot(0x808080)},
                                                          {"third.bmp", Dot(0x808080)}})));
  for (const char* name : {"first", "second", "third"}) store.GetIndex(name);
  store.FindInPacks("second", PackKindBitmap, 0);
  ASSERT_EQ(store.GetIndex("third"), 2);
  EXPECT_EQ(store.Bitmaps[1].LoadCount, 2);

  store.ReleaseBitmap(1);
  EXPECT_EQ(store.GetIndex("second"), 1) << "one load is still held";
  store.ReleaseBitmap(1);
  EXPECT_EQ(store.GetIndex("third"), 1) << "later pictures move down";
  EXPECT_EQ(store.GetName(1), "third");
  EXPECT_EQ(store.BitmapNames.Count(), 2);
  EXPECT_EQ(store.GetIndex("second"), -1) << "a released name is not loaded again by name";
  EXPECT_EQ(store.Diagnostics.Count(), 0);

  store.ReleaseBitmap(-1);
  store.ReleaseBitmap(2);
  EXPECT_EQ(store.Bitmaps.size(), 2u);
  store.FindInPacks("second", PackKindBitmap, 0);
  EXPECT_EQ(store.GetIndex("second"), 2) << "an explicit load brings it back";
}

TEST_F(Store, LoadCountStopsAtItsTop) {
  Write("pic\\many.bmp", Dot(0x808080));
  for (int i = 0; i < 300; ++i) store.LoadBitmap(AppPath + "pic\\", "many", 0);
  EXPECT_EQ(store.Bitmaps[0].LoadCount, 255);
}

TEST_F(Store, MissingLooseFileGivesItsLine) {
  const std::string pic = AppPath + "pic\\";
  store.LoadBitmap(pic, "absent", 0);
  Write("pic\\broken.bmp", {'B', 'M', 0});
  store.LoadBitmap(pic, "broken", 0);
  EXPECT_TRUE(store.Bitmaps.empty());
  ASSERT_EQ(store.Diagnostics.Count(), 2);
  EXPECT_EQ(store.Diagnostics[0], pic + "absent" + cp950(".bmp 不存在"));
  EXPECT_EQ(store.Diagnostics[1], pic + "broken" + cp950(".bmp 不存在"));
}

TEST_F(Store, PackSearchOfALoadedNameRaisesItsCount) {
  store.RegisterPack(Write("pic\\images.Bmg", EncodePack({{"p.bmp", Dot(0x0000FF)}})));
  ASSERT_EQ(store.GetIndex("p"), 0);
  store.FindInPacks("P", PackKindBitmap, 0x100000);
  EXPECT_EQ(store.Bitmaps[0].LoadCount, 2);
  EXPECT_EQ(store.Bitmaps[0].Pixels[0], 0x001F) << "the tint of a repeated load is not applied";
}

TEST_F(Store, FolderReloadReplacesOnlyLoadedPictures) {
  const std::string pic = AppPath + "pic\\";
  Write("pic\\a.bmp", Dot(0xFF0000));
  Write("pic\\b.bmp", Dot(0xFF0000));
  store.LoadBitmap(pic, "a", 0);
  store.LoadBitmap(pic, "a", 0);
  store.LoadBitmap(pic, "b", 0);
  const std::string skin = AppPath + "menu\\skins\\red\\";
  Write("menu\\skins\\red\\a.bmp", EncodeBmp(Picture24(2, 3, Gradient(2, 3))));
  Write("menu\\skins\\red\\c.bmp", Dot(0x0000FF));
  store.LoadBitmapFolder(skin, 0x000010);
  ASSERT_EQ(store.Bitmaps.size(), 2u) << "c is not loaded, so it is not read";
  EXPECT_EQ(store.GetWidth(0), 2);
  EXPECT_EQ(store.GetHeight(0), 3);
  EXPECT_EQ(store.Bitmaps[0].LoadCount, 1);
  EXPECT_EQ(store.Bitmaps[0].Pixels[0], BitmapColour(0x20, 0x40, 0x60, 0x000010));
  EXPECT_EQ(store.Bitmaps[1].Pixels[0], 0xF800) << "b has no file in the skin";
  EXPECT_EQ(store.GetIndex("a"), 0) << "same index";
}

TEST_F(Store, FolderWithTwoFilesForOneNameThrowsBeforeReloading) {
  const std::string pic = AppPath + "pic\\";
  Write("pic\\a.bmp", Dot(0xFF0000));
  store.LoadBitmap(pic, "a", 0);
  Write("menu\\skins\\x\\a.bmp", Dot(0x0000FF));
  Write("menu\\skins\\x\\a.old.bmp", Dot(0x0000FF));
  EXPECT_THROW(store.LoadBitmapFolder(AppPath + "menu\\skins\\x\\", 0), std::runtime_error);
  EXPECT_EQ(store.Bitmaps[0].Pixels[0], 0xF800);
}

TEST_F(Store, DamagedReloadKeepsThePicture) {
  const std::string pic = AppPath + "pic\\";
  Write("pic\\a.bmp", Dot(0xFF0000));
  store.LoadBitmap(pic, "a", 0);
  Write("menu\\skins\\y\\a.bmp", {'B', 'M'});
  store.ReloadBitmap(AppPath + "menu\\skins\\y\\", "a", 0);
  EXPECT_EQ(store.Bitmaps[0].Pixels[0], 0xF800);
  EXPECT_EQ(store.Diagnostics.Count(), 1);
  store.ReloadBitmap(pic, "unloaded", 0);
  EXPECT_EQ(store.Bitmaps.size(), 1u);
}

TEST_F(Store, FreeingEmptiesTheListsButKeepsTriedNames) {
  Write("pic\\a.bmp", Dot(0xFF0000));
  store.LoadBitmap(AppPath + "pic\\", "a", 0);
  store.GetIndex("missing");
  store.FreeBitmaps();
  store.FreeTgaPictures();
  EXPECT_TRUE(store.Bitmaps.empty());
  EXPECT_EQ(store.BitmapNames.Count(), 0);
  EXPECT_EQ(store.GetIndex("missing"), -1);
  EXPECT_EQ(store.Diagnostics.Count(), 1);
}

TEST_F(Store, QueriesOfNoPicture) {
  for (int32_t i : {-1, 0, 5, INT32_MIN}) {
    EXPECT_EQ(store.GetWidth(i), 0);
    EXPECT_EQ(store.GetHeight(i), 0);
    EXPECT_EQ(store.GetRect(i), (TRect{0, 0, 0, 0}));
    EXPECT_EQ(store.GetName(i), "");
    EXPECT_FALSE(store.IsPixelNot(i, 0, 0, 0));
  }
}

TEST_F(Store, PixelTestsOfAPicture) {
  // Left pixel pure green (the key), right pixel red.
  store.RegisterPack(Write(
      "pic\\h.Bmg", EncodePack({{"hit.bmp", EncodeBmp(Picture24(2, 1, {0x00FF00, 0xFF0000}))}})));
  const int32_t i = store.GetIndex("hit");
  ASSERT_GE(i, 0);
  struct Case {
    int32_t x, y;
    uint32_t colour;
    bool expected;
  } cases[] = {{0, 0, 0, false},  {1, 0, 0, true},  {1, 0, 0xF800, false}, {2, 0, 0, false},
               {-1, 0, 0, false}, {0, 1, 0, false}, {0, -1, 0, false},     {0, 0, 0x10000, true}};
  for (const Case& c : cases)
    EXPECT_EQ(store.IsPixelNot(i, c.x, c.y, c.colour), c.expected) << c.x << "," << c.y;
}

}  // namespace
