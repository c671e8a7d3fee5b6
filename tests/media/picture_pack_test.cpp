#include "media/picture_pack.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "core/body_reader.h"
#include "media/picture_store.h"
#include "platform/codepage.h"
#include "platform/files.h"
#include "tools/bmp_writer.h"
#include "tools/pack_writer.h"
#include "tools/program_folder.h"

namespace {

std::vector<uint8_t> Bytes(const std::string& s) {
  return std::vector<uint8_t>(s.begin(), s.end());
}

// A 1 x 1 24-bit picture of one colour, to tell which pack a member came from.
std::vector<uint8_t> Dot(uint32_t rgb) {
  BmpPicture p;
  p.width = 1;
  p.height = 1;
  p.pixels = {rgb};
  return EncodeBmp(p);
}

class Packs : public ::testing::Test {
 protected:
  std::string Write(const std::string& relative, const std::vector<uint8_t>& bytes) {
    folder.Write(relative, bytes);
    return AppPath + relative;
  }
  ProgramFolder folder;
};

TEST_F(Packs, EmptyDirectoryAnswersNoToEveryName) {
  TPx_MrgData pack(Write("pic\\empty.Bmg", EncodePack({})));
  EXPECT_EQ(pack.Entries.size(), 0u);
  EXPECT_EQ(pack.Names.Count(), 0);
  std::vector<uint8_t> target = {9};
  EXPECT_FALSE(pack.Read("anything", target));
  EXPECT_EQ(target, std::vector<uint8_t>{9}) << "the target is left as it was";
}

TEST_F(Packs, NamesMatchWithoutLetterCaseAndTheFirstEntryWins) {
  TPx_MrgData pack(Write("pic\\a.Bmg", EncodePack({{"BTN_CLOSE.BMP", Bytes("first")},
                                                   {"btn_close.bmp", Bytes("second")},
                                                   {"other.bmp", Bytes("o")}})));
  ASSERT_EQ(pack.Names.Count(), 3);
  EXPECT_EQ(pack.Names[0], "BTN_CLOSE.BMP");
  std::vector<uint8_t> target;
  ASSERT_TRUE(pack.Read("btn_Close", target));
  EXPECT_EQ(target, Bytes("first"));
  EXPECT_FALSE(pack.Read("btn_Close.bmp", target)) << "the extension is added by the pack";
}

TEST_F(Packs, KindFollowsTheExtensionInAnyCase) {
  struct Case {
    const char* file;
    uint8_t kind;
    const char* member;
  } cases[] = {
      {"pic\\k1.bMg", PackKindBitmap, "p.bmp"}, {"pic\\k2.jmg", PackKindJpeg, "p.jpg"},
      {"pic\\k3.JMG", PackKindJpeg, "p.jpg"},   {"pic\\k4.TMg", PackKindTga, "p.tga"},
      {"pic\\k5.dat", PackKindBitmap, "p.bmp"},
  };
  for (const Case& c : cases) {
    TPx_MrgData pack(Write(c.file, EncodePack({{c.member, Bytes("x")}})));
    EXPECT_EQ(pack.Kind, c.kind) << c.file;
    std::vector<uint8_t> target;
    EXPECT_TRUE(pack.Read("p", target)) << c.file << " reads members of its own kind";
  }
}

TEST_F(Packs, NameLengthIsBoundedByTheEntry) {
  const std::string longest = "abcdefghijklmnopqrs.bmp";  // 23 characters
  ASSERT_EQ(longest.size(), 23u);
  TPx_MrgData fits(Write("pic\\n.Bmg", EncodePack({{longest, Bytes("y")}})));
  std::vector<uint8_t> target;
  EXPECT_TRUE(fits.Read("abcdefghijklmnopqrs", target));

  // A length byte beyond 23 takes the 23 name bytes only, never the offset.
  const std::vector<uint8_t> data = Bytes("zz");
  TPx_MrgData lying(
      Write("pic\\l.Bmg", EncodeRawPack(1, {{"abcdefghijklmnopqrstuvw", 34, 2, 200}}, data)));
  ASSERT_EQ(lying.Names.Count(), 1);
  EXPECT_EQ(lying.Names[0], "abcdefghijklmnopqrstuvw");
  EXPECT_EQ(lying.Entries[0].Offset, 34u);
}

TEST_F(Packs, DamagedDirectoriesAndEntriesThrowReaderErrors) {
  EXPECT_THROW(TPx_MrgData(Write("pic\\short.Bmg", EncodeRawPack(3, {{"a.bmp", 0, 0}}, {}))),
               EReaderError)
      << "a count past the end of the file";
  EXPECT_THROW(TPx_MrgData(Write("pic\\one.Bmg", {7})), EReaderError) << "half a count";
  EXPECT_THROW(TPx_MrgData(Write("pic\\none.Bmg", {})), EReaderError) << "an empty file";

  TPx_MrgData pack(Write(
      "pic\\bad.Bmg",
      EncodeRawPack(3, {{"past.bmp", 95, 10}, {"huge.bmp", 50, 0xFFFFFFF0u}, {"edge.bmp", 98, 4}},
                    Bytes("0123"))));
  std::vector<uint8_t> target;
  EXPECT_THROW(pack.Read("past", target), EReaderError);
  EXPECT_THROW(pack.Read("huge", target), EReaderError);
  ASSERT_TRUE(pack.Read("edge", target)) << "a member that ends at the end of the file";
  EXPECT_EQ(target, Bytes("0123"));
}

TEST_F(Packs, MissingFileThrowsFileError) {
  EXPECT_THROW(TPx_MrgData(AppPath + "pic\\absent.Bmg"), EFileError);
}

TEST_F(Packs, ListSearchesFromTheLastPackAndOwnsThem) {
  TMrgDataList list;
  EXPECT_THROW(list.GetPack(0), std::out_of_range);
  std::vector<uint8_t> target;
  EXPECT_FALSE(list.Search("a", target)) << "an empty list finds nothing";
  list.AddPack(
      Write("pic\\A.Bmg", EncodePack({{"a.bmp", Bytes("A")}, {"only_a.bmp", Bytes("1")}})));
  list.AddPack(Write("pic\\B.Bmg", EncodePack({{"a.bmp", Bytes("B")}})));
  ASSERT_EQ(list.Count(), 2);
  EXPECT_EQ(list.GetPack(1).Names[0], "a.bmp");
  EXPECT_THROW(list.GetPack(2), std::out_of_range);
  EXPECT_THROW(list.GetPack(-1), std::out_of_range);
  ASSERT_TRUE(list.Search("a", target));
  EXPECT_EQ(target, Bytes("B"));
  ASSERT_TRUE(list.Search("only_a", target));
  EXPECT_EQ(target, Bytes("1"));
  list.Clear();
  EXPECT_EQ(list.Count(), 0);
}

// The store: registration by extension, and a later pack over an earlier one.
class StorePacks : public Packs {
 protected:
  TPx_CachePicDB store;
  uint16_t PixelOf(const std::string& name) {
    const int32_t i = store.GetIndex(name);
    return i < 0 ? 0xDEAD : store.Bitmaps[size_t(i)].Pixels[0];
  }
};

TEST_F(StorePacks, RegisterSortsPacksByExtension) {
  struct Case {
    const char* file;
    int bitmaps, jpegs, tgas;
  } cases[] = {{"pic\\images.Bmg", 1, 0, 0},
               {"pic\\map.jmg", 1, 1, 0},
               {"pic\\anim.TMG", 1, 1, 1},
               {"pic\\images2.BMG", 2, 1, 1}};
  for (const Case& c : cases) {
    store.RegisterPack(Write(c.file, EncodePack({})));
    EXPECT_EQ(store.BitmapPacks.Count(), c.bitmaps) << c.file;
    EXPECT_EQ(store.JpegPacks.Count(), c.jpegs) << c.file;
    EXPECT_EQ(store.TgaPacks.Count(), c.tgas) << c.file;
  }
  EXPECT_EQ(store.Diagnostics.Count(), 0);
}

TEST_F(StorePacks, RegisterReportsMissingUnknownAndDamagedPacks) {
  const std::string missing = AppPath + "pic\\absent.Bmg";
  store.RegisterPack(missing);
  const std::string unknown = Write("pic\\notes.txt", EncodePack({}));
  store.RegisterPack(unknown);
  const std::string noExtension = Write("pic.d\\images", EncodePack({}));
  store.RegisterPack(noExtension);
  const std::string damaged = Write("pic\\cut.Bmg", EncodeRawPack(40, {}, {}));
  store.RegisterPack(damaged);
  EXPECT_EQ(store.BitmapPacks.Count() + store.JpegPacks.Count() + store.TgaPacks.Count(), 0);
  ASSERT_EQ(store.Diagnostics.Count(), 4);
  EXPECT_EQ(store.Diagnostics[0], cp950("找不到檔案:") + missing);
  EXPECT_EQ(store.Diagnostics[1], unknown + cp950("之副檔名不是可判別檔案用途的"));
  EXPECT_EQ(store.Diagnostics[2], noExtension + cp950("之副檔名不是可判別檔案用途的"));
  EXPECT_EQ(store.Diagnostics[3], damaged + cp950(" 檔案格式錯誤"));
}

TEST_F(StorePacks, LaterPackWinsAndTheEarlierAnswersWithoutIt) {
  struct Case {
    const char* what;
    std::vector<PackMember> a, b;
    uint16_t expected;
  } cases[] = {
      {"in both", {{"pic1.bmp", Dot(0xFF0000)}}, {{"PIC1.bmp", Dot(0x0000FF)}}, 0x001F},
      {"only in A", {{"pic1.bmp", Dot(0xFF0000)}}, {{"other.bmp", Dot(0x0000FF)}}, 0xF800},
      {"only in B", {{"x.bmp", Dot(0xFF0000)}}, {{"pic1.bmp", Dot(0x0000FF)}}, 0x001F},
      {"in neither", {{"x.bmp", Dot(0xFF0000)}}, {{"y.bmp", Dot(0x0000FF)}}, 0xDEAD},
  };
  int n = 0;
  for (const Case& c : cases) {
    TPx_CachePicDB fresh;
    const std::string tag = std::to_string(n++);
    fresh.RegisterPack(Write("pic\\A" + tag + ".Bmg", EncodePack(c.a)));
    fresh.RegisterPack(Write("pic\\B" + tag + ".Bmg", EncodePack(c.b)));
    const int32_t i = fresh.GetIndex("pic1");
    EXPECT_EQ(i < 0 ? 0xDEAD : fresh.Bitmaps[size_t(i)].Pixels[0], c.expected) << c.what;
  }
}

TEST_F(StorePacks, DamagedMemberIsNotFoundWithOneLine) {
  store.RegisterPack(Write("pic\\A.Bmg", EncodePack({{"pic1.bmp", Dot(0xFF0000)}})));
  store.RegisterPack(Write("pic\\B.Bmg", EncodeRawPack(1, {{"pic1.bmp", 1000, 50}}, {})));
  EXPECT_EQ(store.GetIndex("pic1"), -1) << "the last pack that names it answers for it";
  EXPECT_EQ(store.GetIndex("pic1"), -1);
  ASSERT_EQ(store.Diagnostics.Count(), 1);
  EXPECT_EQ(store.Diagnostics[0], "pic1" + cp950(" 不存在"));
}

TEST_F(StorePacks, JpegAndTgaNamesAreNeverSearchedInBitmapPacks) {
  store.RegisterPack(Write("pic\\images.Bmg", EncodePack({{"shared.bmp", Dot(0xFFFFFF)},
                                                          {"shared.jpg", Bytes("not a jpeg")},
                                                          {"shared.tga", Bytes("t")}})));
  store.FindInPacks("shared", PackKindJpeg, 0);
  store.FindInPacks("shared", PackKindTga, 0);
  EXPECT_EQ(store.GetJpegIndex("shared"), -1);
  EXPECT_TRUE(store.Tgas.empty());
  ASSERT_EQ(store.Diagnostics.Count(), 2);
  EXPECT_EQ(PixelOf("shared"), 0xFFFF);
}

TEST_F(StorePacks, TgaMembersAreReadAndDropped) {
  store.RegisterPack(Write("pic\\anim.TMg", EncodePack({{"fire.tga", Bytes("tga bytes")}})));
  store.FindInPacks("fire", PackKindTga, 0);
  EXPECT_TRUE(store.Tgas.empty());
  EXPECT_EQ(store.TgaNames.Count(), 0);
  EXPECT_EQ(store.Diagnostics.Count(), 0) << "found, so nothing is missing";
}

}  // namespace
