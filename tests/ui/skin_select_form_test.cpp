/*
 * Drives the skin window from its list file to the pictures and text colour in force. LoadSkinList
 * turns the file into three parallel lists of names, colours and folders, and an index into them
 * is what ApplySkin and SelectSkin take. Both set the picture folder and the text colour, but only
 * SelectSkin, when given another skin, reads loaded pictures again. The tests write the list and
 * one-pixel bitmaps into a scratch folder and tell from a pixel's colour which folder a picture
 * came from.
 */
#include "ui/skin_select_form.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/ui/ui_fixture.h"
#include "ui/button.h"
#include "ui/form.h"
#include "ui/select_text.h"

namespace {

// One pixel is enough: its colour names the file it was read from.
std::vector<uint8_t> Dot(uint32_t rgb) {
  BmpPicture p;
  p.width = 1;
  p.height = 1;
  p.pixels = {rgb};
  return EncodeBmp(p);
}

constexpr uint32_t IconColour = 0x2080E0;
// The 5-6-5 values that the pure red, white and blue dots have once loaded.
constexpr uint16_t Red565 = 0xF800, White565 = 0xFFFF, Blue565 = 0x001F;

class SkinChoice : public ui_test::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    const auto plain = [](int32_t w, int32_t h, uint32_t colour) {
      BmpPicture p;
      p.width = w;
      p.height = h;
      p.pixels.assign(size_t(w * h), colour);
      return EncodeBmp(p);
    };
    folder.Write("pic\\skinform.Bmg", EncodePack({
                                          {"icon_Skin.bmp", plain(12, 12, IconColour)},
                                          {"form_module.bmp", plain(200, 180, 0x403020)},
                                          {"panel10.bmp", plain(50, 50, 0x203040)},
                                      }));
    // The pack has to be written before it is registered, and both come before a test builds the
    // window's layout.
    PicDB->RegisterPack(AppPath + "pic\\skinform.Bmg");
  }
  void TearDown() override {
    // The registry frees the window.
    Px_SkinSelectForm = nullptr;
    UiTest::TearDown();
  }
  // The global owns nothing: the registry takes the window, so a test calls this once and does not
  // delete the result.
  TPx_SkinSelectForm& Made() {
    Px_SkinSelectForm = new TPx_SkinSelectForm;
    Reg().Add(Px_SkinSelectForm);
    return *Px_SkinSelectForm;
  }
  void WriteList(const std::string& text) { folder.Write("menu\\skins\\Skins.Flst", text); }
  void Load(TPx_SkinSelectForm& form) { form.LoadSkinList(AppPath + "menu\\skins\\Skins.Flst"); }
  std::string Folder(const std::string& skin) { return AppPath + "menu\\skins\\" + skin + "\\"; }
  // Returns 0 when the picture cannot be found, which differs from each of the dot colours the
  // tests use.
  uint16_t PixelOf(const std::string& name) {
    const int32_t i = PicDB->GetIndex(name);
    return i < 0 ? 0 : PicDB->Bitmaps[size_t(i)].Pixels[0];
  }
};

// 65567 is 65536 + 31 and gives 31, 4294967297 is 2^32 + 1 and gives 1, and -1 wraps to 65535. A
// line without a leading number gives 65535 as well, while "0x10" stops at the x and gives 0.
TEST(SkinColourLine, TakesTheLowSixteenBitsOfTheLeadingNumber) {
  const struct {
    const char* line;
    uint16_t colour;
  } cases[] = {
      {"2047 blue", 2047}, {"65567", 31},     {"  12\t", 12}, {"4294967297", 1}, {"-1", 65535},
      {"+5", 5},           {"word 3", 65535}, {"", 65535},    {"-", 65535},      {"0x10", 0},
  };
  for (const auto& c : cases) EXPECT_EQ(SkinColourOfLine(c.line), c.colour) << c.line;
}

// Records whose folder is missing, outside the program folder or that
// cannot be listed take no index; the others keep their order.
TEST_F(SkinChoice, OnlyRecordsWithAFolderOfTheProgramFolderAreListed) {
  // One folder is made in capitals while its record says "blue", so finding it must not depend on
  // case.
  for (const char* skin : {"classic", "BLUE", "red"})
    folder.MakeFolder(std::string("menu\\skins\\") + skin);
  // The scratch folder's own name lets the "Climbing" record step out and back in. Its path ends
  // at a folder that exists, so only the rule against leaving the program folder can drop it.
  const std::string top = ExtractFileName(folder.Root());
  // A record is three lines: name, colour, folder. The list also holds a record with an empty name
  // and one cut off before its folder, both dropped, and "Plain", which is kept although its lines
  // end in a bare line feed and its colour is no number.
  WriteList(
      "Classic\r\n0\r\nmenu\\skins\\classic\\\r\n"
      "Gone\r\n100\r\nmenu\\skins\\gone\\\r\n"
      "Blue\r\n2047 blue text\r\nmenu\\skins\\blue\\\r\n"
      "Climbing\r\n5\r\n..\\" +
      top +
      "\\menu\\skins\\classic\\\r\n"
      "Absolute\r\n6\r\n" +
      folder.Root() +
      "/menu/skins/classic/\r\n"
      "Red\r\n65567\r\nmenu\\skins\\red\\\r\n"
      "\r\n7\r\nmenu\\skins\\red\\\r\n"
      "Plain\nwhite\nmenu\\skins\\red\\\n"
      "Cut\r\n9\r\n");
  TPx_SkinSelectForm& form = Made();
  Load(form);
  EXPECT_EQ(form.SkinList->Lines, (std::vector<std::string>{"Classic", "Blue", "Red", "Plain"}));
  EXPECT_EQ(form.SkinColours, (std::vector<uint16_t>{0, 2047, 31, 65535}));
  // Two skins may share a folder: "Red" and "Plain" both keep their entry, so the three lists stay
  // equally long.
  EXPECT_EQ(form.SkinFolders, (std::vector<std::string>{Folder("classic"), Folder("blue"),
                                                        Folder("red"), Folder("red")}));
}

TEST_F(SkinChoice, WithoutAListNoSkinIsListedAndTheDefaultStays) {
  TPx_SkinSelectForm& form = Made();
  Load(form);
  // With an empty list every index is out of range, so neither call may change anything, not even
  // index 0, which is already the current one.
  form.ApplySkin(1);
  form.SelectSkin(0);
  EXPECT_EQ(form.SkinList->GetCount(), 0);
  EXPECT_EQ(form.CurrentSkin, 0);
  EXPECT_EQ(PicDB->SkinFolder, "");
  EXPECT_EQ(Reg().DefaultTextColor, 65535);
}

TEST_F(SkinChoice, OnlyAnotherSkinReloadsThePicturesItsFolderHolds) {
  folder.Write("pic\\a.bmp", Dot(0xFF0000));
  folder.Write("menu\\skins\\classic\\a.bmp", Dot(0xFFFFFF));
  folder.Write("menu\\skins\\blue\\a.bmp", Dot(0x0000FF));
  folder.Write("menu\\skins\\blue\\b.bmp", Dot(0x0000FF));
  WriteList("Classic\r\n0\r\nmenu\\skins\\classic\\\r\nBlue\r\n2047\r\nmenu\\skins\\blue\\\r\n");
  // Loaded before a skin is in force, so "a" starts out red, from the pic folder.
  PicDB->LoadBitmap(AppPath + "pic\\", "a", 0);
  auto* other = new TPx_Form;
  Reg().Add(other);
  TPx_SkinSelectForm& form = Made();
  Load(form);

  form.ApplySkin(1);
  EXPECT_EQ(form.CurrentSkin, 1);
  EXPECT_EQ(PicDB->SkinFolder, Folder("blue"));
  EXPECT_EQ(Reg().DefaultTextColor, 2047);
  EXPECT_EQ(other->TextColor, 2047);
  EXPECT_EQ(PixelOf("a"), Red565) << "the start-up skin reads no picture again";
  EXPECT_EQ(PixelOf("b"), Blue565) << "a picture loaded later comes from the skin";

  // Spoils the colour on purpose: selecting the current skin must set it again without touching
  // the pictures.
  Reg().SetTextColor(1);
  form.SelectSkin(1);
  EXPECT_EQ(other->TextColor, 2047) << "the colour is set again";
  EXPECT_EQ(PixelOf("a"), Red565) << "the skin in force is not read again";

  // Changing the skin reads "a" again from the classic folder. "b" has no file there and keeps the
  // pixel it already had.
  form.SelectSkin(0);
  EXPECT_EQ(form.CurrentSkin, 0);
  EXPECT_EQ(PicDB->SkinFolder, Folder("classic"));
  EXPECT_EQ(other->TextColor, 0);
  EXPECT_EQ(PixelOf("a"), White565);
  EXPECT_EQ(PixelOf("b"), Blue565) << "classic has no b";

  // The list has two entries, so valid indexes are 0 and 1. The values just outside, -1 and 2,
  // must leave folder, colour and current skin alone.
  for (int32_t outside : {-1, 2, 100}) {
    form.SelectSkin(outside);
    form.ApplySkin(outside);
  }
  EXPECT_EQ(form.CurrentSkin, 0);
  EXPECT_EQ(PicDB->SkinFolder, Folder("classic"));
  EXPECT_EQ(Reg().DefaultTextColor, 0);
}

TEST_F(SkinChoice, AClickOnANamePutsItsSkinIntoForce) {
  folder.MakeFolder("menu\\skins\\one");
  folder.MakeFolder("menu\\skins\\two");
  WriteList("One\r\n100\r\nmenu\\skins\\one\\\r\nTwo\r\n200\r\nmenu\\skins\\two\\\r\n");
  TPx_SkinSelectForm& form = Made();
  Load(form);
  // Starts from the first skin, so that the click on the second is a real change.
  form.ApplySkin(0);
  form.BuildLayout();
  form.Show();
  // The second line: window (100, 30), list panel (20, 42), list (5, 6),
  // rows of 20 pixels.
  Press(150, 30 + 42 + 6 + 25);
  // The point is 25 pixels into the list, and 25 / 20 gives row 1, the second skin.
  Release(150, 30 + 42 + 6 + 25);
  EXPECT_EQ(form.CurrentSkin, 1);
  EXPECT_EQ(PicDB->SkinFolder, Folder("two"));
  EXPECT_EQ(Reg().DefaultTextColor, 200);
}

TEST_F(SkinChoice, TheLayoutPutsTheWindowBackAndItsButtonsHideIt) {
  TPx_SkinSelectForm& form = Made();
  form.BuildLayout();
  // Moved away so that the second BuildLayout has something to undo. The checks below therefore
  // also cover laying out the same window twice.
  form.SetPosition(300, 200);
  form.BuildLayout();
  EXPECT_EQ(form.Left, 100);
  EXPECT_EQ(form.Top, 30);
  EXPECT_EQ(form.Width, 228);
  EXPECT_EQ(form.Height, 250);
  EXPECT_EQ(form.CloseSmallButton->Left, 205);
  EXPECT_EQ(form.CloseSmallButton->Top, 5);
  EXPECT_EQ(form.CloseButton->Left, 79);
  EXPECT_EQ(form.CloseButton->Top, 208);
  EXPECT_EQ(form.CloseButton->Hint, "[ESC]");
  // The screen position adds up the nested offsets: 100 + 20 + 5 = 125 across and 30 + 42 + 6 = 78
  // down.
  EXPECT_EQ(form.SkinList->GetScreenPos().X, 125);
  EXPECT_EQ(form.SkinList->GetScreenPos().Y, 78);
  EXPECT_EQ(form.SkinList->Width, 178);
  EXPECT_EQ(form.SkinList->Height, 146);

  for (TPx_FixedButton* close : {form.CloseSmallButton, form.CloseButton}) {
    // Shown anew for each button, since the one before has hidden the window.
    form.Show();
    ASSERT_TRUE(form.Visible);
    close->OnLeftUp();
    EXPECT_FALSE(form.Visible);
  }
}

TEST_F(SkinChoice, TheIconStandsAtTheWindowsCorner) {
  TPx_SkinSelectForm& form = Made();
  form.BuildLayout();
  form.Show();
  FrameAt(0, 0);
  // The icon is 12 x 12 and stands 10 right of and 7 below the window's corner at (100, 30). The
  // two points are its first and last pixel: 110 + 11 = 121 and 37 + 11 = 48.
  EXPECT_EQ(Px(110, 37), ui_test::P(IconColour));
  EXPECT_EQ(Px(121, 48), ui_test::P(IconColour));
}

}  // namespace
