// The start-up loader, headless: the packs in their order, the windows in
// theirs, the animation sets with the extra files their pack level chooses,
// and the loading frames.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/anim_pack_level.h"
#include "core/big_npc_bmp.h"
#include "core/role_sets.h"
#include "core/select_server.h"
#include "games/gs_form.h"
#include "hud/day55_easy_form.h"
#include "hud/gm_form.h"
#include "hud/system_form.h"
#include "media/picture_store.h"
#include "media/role_show.h"
#include "social/read_mail_form.h"
#include "tests/kit/main_window_fixture.h"
#include "tools/bmp_writer.h"
#include "tools/jma_writer.h"
#include "tools/pack_writer.h"
#include "ui/select_text.h"
#include "ui/skin_select_form.h"
#include "ui/talk_msg_form_plus.h"
#include "ui/ui_handler.h"
#include "world/characters/team_manage.h"
#include "world/sky/cloud_manage.h"

namespace {

std::string Bytes(const std::vector<uint8_t>& v) {
  return std::string(v.begin(), v.end());
}

// The sides are widened before they are multiplied, so the pixel count is computed in size_t.
BmpPicture Solid(int32_t w, int32_t h, uint32_t rgb) {
  BmpPicture p;
  p.width = w;
  p.height = h;
  p.pixels.assign(size_t(w) * size_t(h), rgb);
  return p;
}

// The entry carries the .bmp extension, while the tests look the picture up by its bare name.
std::string PackOf(const std::string& picture, uint32_t rgb) {
  return Bytes(EncodePack({{picture + ".bmp", EncodeBmp(Solid(4, 4, rgb))}}));
}

constexpr uint32_t Red = 0xFF0000;
constexpr uint32_t Blue = 0x0000FF;
// Blue in 5-6-5 form, as the screen buffers hold it: the top five bits of 0xFF are 0x1F, and red
// and green are zero.
constexpr uint16_t Blue565 = 0x001F;

class LoaderPacks : public MainWindowTest {
 protected:
  void Prepare() override {
    // 24 is registered before 23, so 23 wins; the last of a row wins.
    folder_.Write("pic/images24.Bmg", PackOf("TwentyThree", Red));
    folder_.Write("pic/images23.Bmg", PackOf("TwentyThree", Blue));
    folder_.Write("pic/images.Bmg", PackOf("FirstLast", Red));
    folder_.Write("pic/images49.Bmg", PackOf("FirstLast", Blue));
    folder_.Write("pic/item21.Bmg", PackOf("Items", Red));
    folder_.Write("pic/item22.Bmg", PackOf("Items", Blue));
  }
  // Draws the named picture into the still buffer and returns a pixel from inside its 4 x 4 area.
  // The clearing matters because the test expects blue three times running: without it, a draw
  // that did nothing would pass on the blue left by the one before.
  uint16_t PixelOf(const std::string& name) {
    const int32_t index = PicDB->GetIndex(name);
    EXPECT_NE(index, -1) << name;
    ClearStill();
    PicDB->DrawColorKeyRect(index, 0, 0, TRect{0, 0, 4, 4});
    return Still(1, 1);
  }
  void ClearStill() { std::fill(StillBuf, StillBuf + size_t(ScreenWidth) * ScreenHeight, 0); }
};

TEST_F(LoaderPacks, ALaterPackWinsAndEveryMissingPackIsReported) {
  EXPECT_EQ(PixelOf("TwentyThree"), Blue565) << "images23.Bmg comes after images24.Bmg";
  EXPECT_EQ(PixelOf("FirstLast"), Blue565) << "images49.Bmg comes after images.Bmg";
  EXPECT_EQ(PixelOf("Items"), Blue565) << "item22.Bmg comes after item21.Bmg";
  int missing = 0;
  for (const std::string& line : Form1->Memo1->Lines.Strings)
    if (line.find(".Bmg") != std::string::npos || line.find(".Jmg") != std::string::npos) ++missing;
  // The loader asks for 102 packs and Prepare writes six of them, so 96 lines must name a missing
  // one. The count takes any memo line with a pack extension, so a new message naming a pack would
  // change it.
  EXPECT_EQ(missing, 102 - 6) << "loading goes on past the missing packs";
}

class LoaderSkin : public MainWindowTest {
 protected:
  // The list has three lines for each skin: its name, its text colour and its folder. The note
  // files are there to make the folders exist.
  void Prepare() override {
    folder_.Write("menu/skins/one/note.txt", "");
    folder_.Write("menu/skins/two/note.txt", "");
    folder_.Write("menu/skins/Skins.Flst",
                  "One\r\n100\r\nmenu\\skins\\one\\\r\nTwo\r\n2047\r\nmenu\\skins\\two\\\r\n");
  }
};

TEST_F(LoaderSkin, TheSecondSkinOfTheListIsInForceAtStart) {
  EXPECT_EQ(Px_SkinSelectForm->SkinList->GetCount(), 2);
  // The index counts from zero, so 1 is the second skin, whose colour 2047 is then expected as the
  // default text colour.
  EXPECT_EQ(Px_SkinSelectForm->CurrentSkin, 1);
  EXPECT_EQ(PicDB->SkinFolder, AppPath + "menu\\skins\\two\\");
  EXPECT_EQ(Px_UIHandler->DefaultTextColor, 2047);
  EXPECT_EQ(Px_SystemForm->TextColor, 2047) << "every window registered later takes it too";
  EXPECT_EQ(Px_SkinSelectForm->Left, 100);
  EXPECT_EQ(Px_SkinSelectForm->Top, 30);
}

// Gives the window's position in the registry, or -1 if it is not registered. As -1 is less than
// any real position, an order check with EXPECT_LT needs its left side proved registered as well.
int32_t Place(const TPx_Component* window) {
  const auto& forms = Px_UIHandler->Forms;
  const auto at = std::find(forms.begin(), forms.end(), window);
  return at == forms.end() ? -1 : int32_t(at - forms.begin());
}

TEST_F(MainWindowTest, WindowsRegisterInTheirOrderAndTheServerListShows) {
  const auto& forms = Px_UIHandler->Forms;
  EXPECT_EQ(forms.size(), 181u);
  // A set drops duplicates, so equal sizes mean that no window is registered twice.
  EXPECT_EQ(std::set<TPx_Component*>(forms.begin(), forms.end()).size(), forms.size());
  EXPECT_EQ(Place(Px_SkinSelectForm), 0);
  EXPECT_EQ(Place(Px_SystemForm), 1);
  EXPECT_EQ(Place(Ub_GSForm->Amount) + 1, Place(Ub_GSForm)) << "the shop registers its dialog";
  EXPECT_EQ(Place(Px_ReadMailForm) + 1, Place(Px_ArmyReadMailForm));
  EXPECT_EQ(Px_ReadMailForm->MailKind, 0);
  EXPECT_EQ(Px_ArmyReadMailForm->MailKind, 1);
  EXPECT_EQ(Place(Lv_Day55EasyForm) + 1, Place(Px_MsgPanel)) << "the second group follows";
  EXPECT_LT(Place(Px_MsgPanel), Place(Px_AskPanel));
  EXPECT_EQ(Px_MsgPanel->OpenLeft, 250);
  EXPECT_EQ(Px_MsgPanel->OpenTop, 120);
  EXPECT_EQ(Px_MsgPanel->OpenWidth, 300);
  EXPECT_EQ(Px_MsgPanel->OpenHeight, 145);
  EXPECT_LT(Place(Px_AskPanel), Place(Px_SelectServer));

  // Made but kept out of the registry.
  ASSERT_NE(Vu_GMForm, nullptr);
  EXPECT_EQ(Place(Vu_GMForm), -1);
  EXPECT_NE(TeamManage, nullptr);
  EXPECT_NE(Lv_BigNpcBmp, nullptr);
  EXPECT_NE(CloudManage, nullptr);

  EXPECT_TRUE(Px_SelectServer->Visible);
  for (const TPx_Component* window : forms) {
    if (window != Px_SelectServer) {
      EXPECT_FALSE(window->Visible) << window->Name;
    }
  }
}

TEST_F(MainWindowTest, TheAnimationSetsAreMadeWithTheirNumbers) {
  // The pointers are copied here, inside the test, because the sets exist only after the fixture
  // has run the loader.
  const std::vector<std::pair<Trole_show*, int32_t>> sets{{RoleShow001, 1},    {RoleShow001w, 3},
                                                          {RoleShow002bh, 29}, {RoleShowpdz4, 46},
                                                          {RoleShow009, 55},   {RoleShow003kh, 52}};
  for (const auto& [set, number] : sets) {
    ASSERT_NE(set, nullptr);
    EXPECT_EQ(set->SetNumber, number) << set->Name;
  }
  EXPECT_EQ(RoleShow003kh->Name, "003kh");
}

// jma\001.jma of an exact size, sparse: nothing of it is ever read.
struct PackLevelCase {
  const char* name;
  int64_t size;
  uint8_t level;
  // The indexes from 1 to 9 that are expected to be true in AnimPackParts, in rising order.
  std::vector<int> parts;
  uint32_t frames;  // loading frames among the extra files
  // Files merged into some sets, in their order.
  std::vector<std::pair<const char*, std::vector<std::string>>> merged;
};
void PrintTo(const PackLevelCase& c, std::ostream* os) {
  *os << c.name;
}

class PackLevel : public MainWindowTest, public ::testing::WithParamInterface<PackLevelCase> {
 protected:
  void Prepare() override {
    folder_.Write("jma/001.jma", "");
    // resize_file needs an existing file, hence the empty one written just before.
    std::filesystem::resize_file(folder_.Path() / "jma" / "001.jma", uint64_t(GetParam().size));
    // Each extra file holds one action of its own, so that a set shows which
    // files were merged into it; 001_012 is named only by the largest level.
    for (const std::string& file : ExtraFiles()) {
      const JmaFiles pair = EncodeJma({SolidJmaAction(ActionOf(file), 2, 2, 0xFF0000)});
      folder_.Write("jma/" + file + ".jma", std::string(pair.jma.begin(), pair.jma.end()));
      folder_.Write("jma/" + file + ".jxa", std::string(pair.jxa.begin(), pair.jxa.end()));
    }
  }
  // Lists the files to write, each once, with 001_012 first in every case. A file's place in this
  // list decides its action number, so the order must be the same at every call.
  std::vector<std::string> ExtraFiles() const {
    std::vector<std::string> files{"001_012"};
    for (const auto& [set, merged] : GetParam().merged)
      for (const std::string& file : merged)
        if (std::find(files.begin(), files.end(), file) == files.end()) files.push_back(file);
    return files;
  }
  // Numbers the files from 1000: 001_012 is always 1000, and in the case OneMore 002w_001 is 1001
  // and prdiz_05 is 1004. A name that is not in the list gets the number after the last one, which
  // no file holds.
  int32_t ActionOf(const std::string& file) const {
    const std::vector<std::string> files = ExtraFiles();
    return 1000 + int32_t(std::find(files.begin(), files.end(), file) - files.begin());
  }
};

// An upper bound belongs to the lower level: 80000000 bytes is still level 0 and one byte more is
// level 1; likewise 400000000 is level 8 and 400000001 is level 9.
TEST_P(PackLevel, TheSizeChoosesTheLevelAndItsExtraFiles) {
  const PackLevelCase& c = GetParam();
  EXPECT_EQ(AnimPackLevel, c.level);
  std::vector<int> parts;
  for (int part = 1; part <= 9; ++part)
    if (AnimPackParts[size_t(part)]) parts.push_back(part);
  EXPECT_EQ(parts, c.parts);
  // The fixed part comes to 143 frames, and the extra files add their own: 155 in all at level 0,
  // 161 at level 1 and 143 at levels 8 and 9.
  EXPECT_EQ(Form1->DXDraw1->FlipCount(), 1u + 100 + 1 + 7 + 1 + 33 + c.frames);
  for (const auto& [set, files] : c.merged) {
    ASSERT_NE(RoleSetByName(set), nullptr) << set;
    for (const std::string& file : files)
      EXPECT_EQ(RoleSetByName(set)->GetFrameCount(ActionOf(file), 0), 1) << set << " " << file;
  }
  const bool largest = c.level == 9;
  // The file is on the disk in every case, so a count of 0 means that the level left it out, not
  // that it could not be found.
  EXPECT_EQ(RoleSetByName("001")->GetFrameCount(ActionOf("001_012"), 0), largest ? 1 : 0)
      << "a file its level does not name stays out";
}

using Files = std::vector<std::string>;
INSTANTIATE_TEST_SUITE_P(
    Sizes, PackLevel,
    ::testing::Values(
        PackLevelCase{"Exactly80Million", 80000000, 0, {}, 12, {{"pdz3", Files{"002s_001"}}}},
        PackLevelCase{
            "OneMore",
            80000001,
            1,
            {1},
            18,
            {{"002w", Files{"002w_001", "002w_003"}}, {"003w", Files{"003w_001", "prdiz_05"}}}},
        PackLevelCase{
            "Level4", 160000001, 4, {1, 2, 3, 4}, 3, {{"001", Files{"001_002", "001_003"}}}},
        PackLevelCase{
            "Exactly400Million",
            400000000,
            8,
            {1, 2, 3, 4, 5, 6, 7, 8},
            0,
            {{"pdz2", Files{"002e_001", "002e_002"}}, {"pdz6", Files{"003e_001", "003e_002"}}}},
        PackLevelCase{
            "Largest",
            400000001,
            9,
            {1, 2, 3, 4, 5, 6, 7, 8, 9},
            0,
            {{"001", Files{"001_001", "001_002", "001_003", "001_004", "001_005", "001_006",
                           "001_007", "001_008", "001_009", "001_010", "prdiz_1", "001_012"}},
             {"002w", Files{"002w_001", "prdiz_03"}},
             {"003s", Files{"prdiz_04"}}}}),
    [](const auto& info) { return std::string(info.param.name); });

// The sets cannot be made without 001.jma, so a missing file is the level
// of a size that cannot be read.
TEST(AnimPackLevelTest, AMissingMainFileIsLevelZeroWithPartOne) {
  // A size of -1 stands for an unreadable file. The level alone does not tell it from a small
  // file: both are level 0, but 80000000 bytes switches on no part while -1 switches on part one.
  SetAnimPackLevel(-1);
  EXPECT_EQ(AnimPackLevel, 0);
  for (int part = 1; part <= 9; ++part) EXPECT_EQ(AnimPackParts[size_t(part)], part == 1) << part;
}

class LoadingFrames : public MainWindowTest {
 protected:
  // Four pictures of 10 x 40 pixels, one colour each (pure green would be
  // transparent).
  static constexpr std::array<uint32_t, 4> Rows{0xFF0000, 0x00FFFF, 0x0000FF, 0xFFFF00};
  void Prepare() override {
    BmpPicture p = Solid(10, 160, 0);
    // Row y takes the colour y / 40, so rows 80 to 119 are the third picture, blue.
    for (int y = 0; y < 160; ++y)
      for (int x = 0; x < 10; ++x) p.pixels[size_t(y) * 10 + size_t(x)] = Rows[size_t(y / 40)];
    folder_.Write("pic/Anim_load0.bmp", Bytes(EncodeBmp(p)));
  }
};

TEST_F(LoadingFrames, EachFrameShowsTheNextPictureAboveTheBottom) {
  ASSERT_NE(Form1->LoadAnimPic, -1);
  // The strip is 160 pixels high and holds four pictures, which makes 40 for each.
  EXPECT_EQ(Form1->LoadAnimHeight, 40);
  // The four colours of Rows in 5-6-5 form, in the same order.
  const std::array<uint16_t, 4> shown{0xF800, 0x07FF, 0x001F, 0xFFE0};
  // 155 frames were drawn while loading: the next one is the fourth picture.
  std::vector<uint16_t> seen;
  // The pictures repeat every four frames and 155 % 4 is 3, so the first frame drawn here shows
  // index 3. Five frames go once round and come back to it. A change in the number of loading
  // frames shifts this start.
  for (int i = 0; i < 5; ++i) {
    Form1->DrawLoadingFrame();
    // The picture covers rows 410 to 449, and row 430 is its middle. Row 455, checked next, lies
    // just below it and would be coloured if the whole strip were drawn instead of one picture.
    seen.push_back(Shown().Pixel(400, 600 - 40 - 150 + 20));
    EXPECT_EQ(Shown().Pixel(400, 600 - 150 + 5), 0) << "nothing below the picture";
  }
  EXPECT_EQ(seen, (std::vector<uint16_t>{shown[3], shown[0], shown[1], shown[2], shown[3]}));
}

}  // namespace
