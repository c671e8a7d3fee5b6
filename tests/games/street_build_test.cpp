// The city building windows over the scripted server's socket: the server's 36/21 opens the
// city building window when the player stands in a siege city, a building's button opens the
// building window on its kind; the city's level, posts and development values and the army's
// resources come as real 41/5, 41/52 and 39/21 bodies; the buttons the player sees are read back
// from the display, the refusals and questions from the panels, and 39/55 and 39/56 reach the
// server after OK.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "games/street_build_form.h"
#include "games/street_lv_up_form.h"
#include "platform/codepage.h"
#include "social/city_manage.h"
#include "tests/items/items_socket_fixture.h"
#include "tests/kit/pixel565.h"
#include "tools/bmp_writer.h"
#include "tools/body_builder.h"
#include "tools/pack_writer.h"
#include "world/player/player.h"

namespace street_build_test {
namespace {
// The player's own id: a case puts it among the four ids of a 41/5 body to make the player
// commander or deputy.
constexpr int32_t StreetOwnId = 8101;
constexpr uint32_t StreetSkin = 0x405060;
// Build, raise and demolish get one pure colour each, so a single display pixel tells which button
// is drawn there.
constexpr uint32_t StreetBuildColour = 0xC00000;
constexpr uint32_t StreetRaiseColour = 0x00C000;
constexpr uint32_t StreetDemolishColour = 0x0000C0;
// The city is both the index into CityTable, which gives the map to stand on, and the first value
// of the 41/5 and 41/52 bodies. The two must agree, or the window would show another city's
// values.
constexpr uint8_t StreetCity = 2;

// The picture of building kind k at level l, a colour of its own.
uint32_t StationColour(int32_t k, int32_t l) {
  // Kind 3 at level 1 gives 0x600000 + 0x4000 + 0x40 = 0x604040. For kinds 1 to 6 and levels 1 to
  // 3 the red and green parts stay within a byte, and their steps are wide enough to remain
  // distinct in 565 pixels.
  return uint32_t(0x200000 * k + 0x004000 * l + 0x40);
}

// The helpers feed server bodies in and read the result back from display pixels, panel texts and
// sent requests. Their ASSERTs leave only the helper, so a test runs on after one fails.
class StreetBuild : public ItemsSocketTest {
 protected:
  StreetBuild() : ItemsSocketTest(StreetOwnId) {}
  void Prepare() override {
    std::vector<PackMember> pictures{
        {"form_module.bmp", EncodeSolidBmp(200, 180, StreetSkin)},
        {"panel13.bmp", EncodeSolidBmp(50, 50, 0x303030)},
        {"btn_close.bmp", EncodeSolidBmp(70, 75, 0x606060)},
        {"btn_close_s.bmp", EncodeSolidBmp(17, 51, 0x606060)},
        {"Arrow_L2.bmp", EncodeSolidBmp(27, 57, 0x707070)},
        {"Arrow_R2.bmp", EncodeSolidBmp(27, 57, 0x707070)},
        {"Btn_Build.bmp", EncodeSolidBmp(70, 75, StreetBuildColour)},
        {"Btn_LvUP.bmp", EncodeSolidBmp(70, 75, StreetRaiseColour)},
        {"Btn_Demolish.bmp", EncodeSolidBmp(70, 75, StreetDemolishColour)},
    };
    for (int32_t k = 1; k <= 6; ++k) {
      pictures.push_back(
          {"Btn_Street0" + std::to_string(k) + ".bmp", EncodeSolidBmp(70, 75, 0x505050)});
      // Pictures exist for levels 1 to 3 only. Level 0 has none of its own, and the tests expect
      // the level 1 picture for it.
      for (int32_t l = 1; l <= 3; ++l)
        pictures.push_back({"Station" + std::to_string(k) + std::to_string(l) + ".bmp",
                            EncodeSolidBmp(60, 60, StationColour(k, l))});
    }
    const std::vector<uint8_t> pack = EncodePack(pictures);
    folder_.Write("pic/images.Bmg", std::string(pack.begin(), pack.end()));
  }
  void SetUp() override {
    ItemsSocketTest::SetUp();
    if (HasFatalFailure()) return;
    // A message panel still open from the start would be taken for a refusal, so the tests begin
    // once it is hidden.
    ASSERT_TRUE(Settled([] { return !Px_MsgPanel->Visible; }));
  }
  void TearDown() override {
    // Map 0 is outside any city, the state in which both windows hide themselves. Player may be
    // null here if the set-up failed.
    if (Player) Player->MapNo = 0;
    ItemsSocketTest::TearDown();
  }
  void Deliver(const std::string& body) {
    server_->Reply(body);
    // The 11/9 body follows the tested one, so once the server owes nothing more both have gone
    // out. The closing frame lets the display catch up before a pixel is read.
    server_->Reply(TBodyBuilder(11, 9));
    ASSERT_TRUE(FramesUntil([this] { return !server_->Owes(); }));
    Frame();
  }
  // 41/5: the city's level and its side A's commander and deputies.
  void Owners(uint8_t level, std::array<uint32_t, 4> sideA) {
    TBodyBuilder b(41, 5);
    b.U8(StreetCity).U8(level).U8(0).LText("Holders");
    // The order matters: the commander comes first, then three deputies. Four zero ids follow in
    // the same layout, so the player can hold a post only through sideA.
    for (uint32_t id : sideA) b.U32(id);
    for (int32_t k = 0; k < 4; ++k) b.U32(0);
    b.U32(55).LText("").U32(0);
    Deliver(b);
  }
  // Entry k - 1 is the level of building kind k, and 0 means not built.
  void Levels(std::array<uint8_t, 6> levels) {
    TBodyBuilder b(41, 52);
    b.U8(StreetCity);
    for (uint8_t l : levels) b.U8(l);
    Deliver(b);
  }
  void Stock(std::array<int32_t, 5> amounts) {
    // Each resource travels in a body of its own, with keys counted from 1: amounts[0] goes out as
    // key 1 and amounts[4] as key 5.
    for (uint8_t key = 1; key <= 5; ++key)
      Deliver(TBodyBuilder(39, 21).U8(key).I32(amounts[key - 1u]));
  }
  // The player walks into the city, the server opens the city building window and the player
  // clicks building `kind`.
  void OpenKind(uint8_t kind) {
    // The map is set before 36/21 because the window hides itself when the player is outside a
    // city. The kind must be 1 to 6, since kind - 1 indexes the buttons.
    Player->MapNo = CityTable[StreetCity].CityMap;
    Deliver(TBodyBuilder(36, 21));
    ASSERT_TRUE(Nz_StreetBuildForm->Visible);
    ClickOn(Nz_StreetBuildForm->BuildingButtons[kind - 1u]);
    ASSERT_TRUE(FramesUntil([] { return Nz_StreetLvUpForm->Visible; }));
    // When the window is already open from an earlier case, the wait above proves nothing about
    // the new kind; this frame draws it before pixels are read.
    Frame();
  }
  uint16_t PixelOn(const TPx_GrBasic& part, int32_t dx = 4, int32_t dy = 4) {
    const TPoint p = part.GetScreenPos();
    return Shown().Pixel(p.X + dx, p.Y + dy);
  }
  // The building picture of the shown window.
  uint16_t Station() {
    const TPoint p = Nz_StreetLvUpForm->GetScreenPos();
    // The offset is a point inside the 60 x 60 picture, counted from the window's corner.
    return Shown().Pixel(p.X + 115, p.Y + 105);
  }
  std::vector<std::string> Sent(uint8_t sub) {
    return ReceivedUpToFence([&](const std::string& b) {
      return b.size() >= 2 && uint8_t(b[0]) == 39 && uint8_t(b[1]) == sub;
    });
  }
  // The panel's wrapping moves blanks and line breaks, so both are dropped here and the expected
  // text goes through Unspaced. Code page 874 has one byte per character, so erasing bytes splits
  // no letter.
  static std::string Asked() {
    std::string text = ShownText(*Px_AskPanel);
    std::erase(text, '\r');
    std::erase(text, ' ');
    return text;
  }
  static std::string Unspaced(std::string text) {
    std::erase(text, ' ');
    return text;
  }
};

TEST_F(StreetBuild, TheServerOpensTheWindowInACityAndAButtonOpensItsBuilding) {
  Levels({0, 0, 1, 0, 0, 0});
  Player->MapNo = 0;
  Deliver(TBodyBuilder(36, 21));
  EXPECT_FALSE(Nz_StreetBuildForm->Visible) << "outside a city the window hides itself";
  OpenKind(3);
  EXPECT_EQ(Station(), Rgb565(StationColour(3, 1)));
  EXPECT_EQ(Shown().Pixel(Nz_StreetBuildForm->GetScreenPos().X + 60,
                          Nz_StreetBuildForm->GetScreenPos().Y + 35 * 2 + 60),
            Rgb565(0x505050))
      << "the building buttons are drawn";
  // Button 1 is kind 2, whose level was sent as 0.
  ClickOn(Nz_StreetBuildForm->BuildingButtons[1]);
  Frame();
  EXPECT_EQ(Station(), Rgb565(StationColour(2, 1))) << "a building not built shows its level 1";
}

TEST_F(StreetBuild, PreviousFromTheFirstKindGoesToTheSixthAndNextComesBack) {
  // Only kind 6 is at level 2, so its picture proves that the level shown belongs to the kind
  // reached, not to the one left.
  Levels({1, 1, 1, 1, 1, 2});
  OpenKind(1);
  ClickOn(Nz_StreetLvUpForm->PrevButton);
  Frame();
  EXPECT_EQ(Station(), Rgb565(StationColour(6, 2)));
  ClickOn(Nz_StreetLvUpForm->NextButton);
  Frame();
  EXPECT_EQ(Station(), Rgb565(StationColour(1, 1)));
}

struct TStreetPostCase {
  const char* name;
  std::array<uint32_t, 4> sideA;
  bool builds;
};

TEST_F(StreetBuild, OnlyTheCitysCommanderAndDeputiesSeeTheButtons) {
  // Kind 1 stands at level 1, so a post holder is offered the raise button, not the build button,
  // and has something to demolish.
  Levels({1, 0, 0, 0, 0, 0});
  const std::vector<TStreetPostCase> cases{
      {"the commander", {StreetOwnId, 0, 0, 0}, true},
      {"the last deputy", {11, 12, 13, StreetOwnId}, true},
      {"nobody of the posts", {11, 12, 13, 14}, false},
      {"no posts at all", {0, 0, 0, 0}, false},
  };
  for (const TStreetPostCase& c : cases) {
    SCOPED_TRACE(c.name);
    Owners(1, c.sideA);
    OpenKind(1);
    TNz_StreetLvUpForm& w = *Nz_StreetLvUpForm;
    const TPoint at = w.GetScreenPos();
    // These points come from the window's size, not from a button, because the middle place is
    // shared: the demolish button takes it for a post holder, the close button for anyone else.
    const uint16_t build = Shown().Pixel(at.X + w.Width / 2 - 130 + 20, at.Y + w.Height - 30);
    const uint16_t middle = Shown().Pixel(at.X + w.Width / 2 - 30 + 20, at.Y + w.Height - 30);
    EXPECT_EQ(build == Rgb565(StreetRaiseColour), c.builds);
    EXPECT_EQ(middle == Rgb565(StreetDemolishColour), c.builds);
    EXPECT_EQ(middle == Rgb565(0x606060), !c.builds) << "the close button keeps the middle";
  }
}

// Exactly one of refusal and question is filled in. The test branches on an empty refusal, so a
// case with both texts would never have its question checked.
struct TStreetBuildCase {
  const char* name;
  std::array<uint8_t, 6> levels;
  std::array<int32_t, 5> stock;
  uint8_t kind;
  std::string refusal;   // the message panel's text, empty for the question
  std::string question;  // the question's text
};

TEST_F(StreetBuild, TheLimitTheCostsAndTheQuestions) {
  Owners(1, {StreetOwnId, 0, 0, 0});
  constexpr int32_t M = 1000000;
  const std::string raise = cp874("LV เพิ่ม");
  const std::string build = cp874("สร้าง");
  // The verb stands twice in the question, before the price and again in the closing "do you want
  // to" part.
  const auto asked = [](const std::string& verb, const std::string& price) {
    return verb + cp874("ต้องการ") + price + cp874("ยืนยันต้องการ") + verb + cp874("หรือไม่?");
  };
  // The price is the level to be reached times 1,000,000: 1,000,000 for a new building, 2,000,000
  // from level 1, 3,000,000 from level 2, so 2,999,999 is refused. Kinds 1 to 3 are paid from the
  // resource whose key equals the kind; kind 6 takes 1,000,000 of all five. A level-1 city holds
  // three buildings, so a fourth is refused even with 9,000,000 of each, while a raise adds none
  // and passes.
  const std::vector<TStreetBuildCase> cases{
      {"a fourth building in a level-1 city",
       {1, 1, 1, 0, 0, 0},
       {9 * M, 9 * M, 9 * M, 9 * M, 9 * M},
       4,
       cp874("ขนาดปัจจุบันถึงขีดจำกัดบนแล้ว"),
       ""},
      {"raising one of its three is offered",
       {1, 1, 1, 0, 0, 0},
       {9 * M, 9 * M, 9 * M, 9 * M, 9 * M},
       1,
       "",
       asked(raise, "2000000" + cp874("กองทัพ") + "(" + cp874("ทอง") + ")")},
      {"a level-2 building short of 3,000,000",
       {0, 2, 0, 0, 0, 0},
       {9 * M, 3 * M - 1, 0, 0, 0},
       2,
       cp874("ทรัพยากรไม่พอ ไม่สามารถสร้าง"),
       ""},
      {"a level-2 building with 3,000,000",
       {0, 2, 0, 0, 0, 0},
       {0, 3 * M, 0, 0, 0},
       2,
       "",
       asked(raise, "3000000" + cp874("กองทัพ") + "(" + cp874("เสบียง") + ")")},
      {"kind 6 short of one resource",
       {0, 0, 0, 0, 0, 0},
       {M, M, M, M - 1, M},
       6,
       cp874("ทรัพยากรไม่พอ ไม่สามารถสร้าง"),
       ""},
      {"kind 6 with a million of each",
       {0, 0, 0, 0, 0, 0},
       {M, M, M, M, M},
       6,
       "",
       asked(build, cp874("ทรัพยากรกองทัพทองกBเสบียงกBแร่กBแร่กBผ้าต่าง") + "1000000")},
      {"a new building of ore",
       {0, 0, 0, 0, 0, 0},
       {0, 0, M, 0, 0},
       3,
       "",
       asked(build, "1000000" + cp874("กองทัพ") + "(" + cp874("แร่") + ")")},
  };
  for (const TStreetBuildCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Both panels are cleared first, or the answer to the previous case could pass for this one's.
    Px_AskPanel->Hide();
    ClearPanel();
    Levels(c.levels);
    Stock(c.stock);
    OpenKind(c.kind);
    ClickOn(Nz_StreetLvUpForm->BuildButton, 20, 10);
    Frame();
    if (!c.refusal.empty()) {
      EXPECT_FALSE(Px_AskPanel->Visible);
      ASSERT_TRUE(Px_MsgPanel->Visible);
      EXPECT_EQ(Panel(), c.refusal);
    } else {
      ASSERT_TRUE(Px_AskPanel->Visible);
      EXPECT_EQ(Asked(), Unspaced(c.question));
    }
  }
  Px_AskPanel->Hide();
  // Several questions were shown but none got an OK, so no build request may have gone out.
  EXPECT_TRUE(Sent(55).empty());
}

TEST_F(StreetBuild, OkSendsTheBuildingAndItsDemolitionAndCancelSendsNothing) {
  Owners(2, {StreetOwnId, 0, 0, 0});
  // Kind 5 is paid in the fifth resource. Raising it from level 1 costs 2,000,000, so 5,000,000
  // brings the question and not a refusal.
  Stock({0, 0, 0, 0, 5000000});
  Levels({0, 0, 0, 0, 1, 0});
  OpenKind(5);
  TNz_StreetLvUpForm& w = *Nz_StreetLvUpForm;
  for (TPx_FixedButton* button : {&w.BuildButton, &w.DemolishButton}) {
    ClickOn(*button, 20, 10);
    // The test waits for Opened as well as Visible before it clicks a button of the panel.
    ASSERT_TRUE(FramesUntil([] { return Px_AskPanel->Visible && Px_AskPanel->Opened; }));
    ClickOn(*Px_AskPanel->CancelButton);
    ASSERT_TRUE(FramesUntil([] { return !Px_AskPanel->Visible; }));
  }
  EXPECT_TRUE(Sent(55).empty());
  EXPECT_TRUE(Sent(56).empty());
  ClickOn(w.DemolishButton, 20, 10);
  ASSERT_TRUE(FramesUntil([] { return Px_AskPanel->Visible && Px_AskPanel->Opened; }));
  EXPECT_EQ(Asked(), Unspaced(cp874("รื้อถอนแล้วการก่อสร้างนี้จะไม่มีผล ยืนยันต้องการรื้อถอนหรือไม่?")));
  ClickOn(*Px_AskPanel->OkButton);
  EXPECT_EQ(Sent(56), (std::vector<std::string>{TBodyBuilder(39, 56).U8(5)}));
  // Without this wait the demolition question, still visible, could satisfy the next wait and
  // receive the OK meant for the raise.
  ASSERT_TRUE(FramesUntil([] { return !Px_AskPanel->Visible; }));
  ClickOn(w.BuildButton, 20, 10);
  ASSERT_TRUE(FramesUntil([] { return Px_AskPanel->Visible && Px_AskPanel->Opened; }));
  ClickOn(*Px_AskPanel->OkButton);
  // The server sent no new 41/52 after the demolition request, so the building still counts as
  // level 1 and can be raised.
  EXPECT_EQ(Sent(55), (std::vector<std::string>{TBodyBuilder(39, 55).U8(5)}));
}

TEST_F(StreetBuild, TheCitysNewValuesRefreshTheOpenWindowAndLeavingTheCityHidesBoth) {
  Owners(1, {StreetOwnId, 0, 0, 0});
  Levels({0, 0, 0, 0, 0, 0});
  OpenKind(4);
  TNz_StreetLvUpForm& w = *Nz_StreetLvUpForm;
  EXPECT_EQ(PixelOn(w.BuildButton, 20, 10), Rgb565(StreetBuildColour));
  EXPECT_NE(PixelOn(w.DemolishButton, 20, 10), Rgb565(StreetDemolishColour));
  // The window is not reopened: the 41/52 body alone must turn build into raise, bring the
  // demolish button and change the picture.
  Levels({0, 0, 0, 2, 0, 0});
  EXPECT_EQ(PixelOn(w.BuildButton, 20, 10), Rgb565(StreetRaiseColour));
  EXPECT_EQ(PixelOn(w.DemolishButton, 20, 10), Rgb565(StreetDemolishColour));
  EXPECT_EQ(Station(), Rgb565(StationColour(4, 2)));
  Levels({0, 0, 0, 3, 0, 0});
  const TPoint at = w.GetScreenPos();
  // At level 3 the place of the build button is read from the window's size, and it must show
  // neither of that button's two pictures.
  const uint16_t build = Shown().Pixel(at.X + w.Width / 2 - 130 + 20, at.Y + w.Height - 30);
  EXPECT_NE(build, Rgb565(StreetRaiseColour)) << "a level-3 building is raised no further";
  EXPECT_NE(build, Rgb565(StreetBuildColour));
  EXPECT_EQ(PixelOn(w.DemolishButton, 20, 10), Rgb565(StreetDemolishColour));
  // No server body is sent here; the windows notice the changed map by themselves within the two
  // frames.
  Player->MapNo = 0;
  Frame();
  Frame();
  EXPECT_FALSE(w.Visible);
  EXPECT_FALSE(Nz_StreetBuildForm->Visible);
}

TEST_F(StreetBuild, CutDevelopmentBodiesReadTheirMissingLevelsAsNotBuilt) {
  Owners(1, {StreetOwnId, 0, 0, 0});
  OpenKind(6);
  // The whole body is 9 bytes: two for 41/52, one for the city and six levels, the last being kind
  // 6 at level 3.
  const std::string whole = TBodyBuilder(41, 52).U8(StreetCity).U8(1).U8(1).U8(1).U8(1).U8(1).U8(3);
  for (size_t n = whole.size(); n >= 2; --n) {
    SCOPED_TRACE(n);
    // Kind 6 is put back to level 2 before each cut, so an untouched value differs from both the 3
    // of the whole body and the 1 of a missing level.
    Levels({1, 1, 1, 1, 1, 2});
    Deliver(whole.substr(0, n));
    ASSERT_TRUE(Nz_StreetLvUpForm->Visible);
    // With 9 bytes level 3 arrives. With 3 to 8 the city is named but the sixth level is missing,
    // reads as 0 and shows the level 1 picture. With 2 the city is missing too, so city 2 keeps
    // its level 2.
    const int32_t shown = n == whole.size() ? 3 : n >= 3 ? 1 : 2;
    EXPECT_EQ(Station(), Rgb565(StationColour(6, shown)));
  }
}

struct TStreetLinesCase {
  uint8_t kind;
  std::vector<std::string> lines;
};

TEST_F(StreetBuild, TheBuildingsEffects) {
  const std::string cloth = cp874("ผ้า");
  // Builds the line for one level of the cloth shop: one cloth donated brings the army `gain`
  // cloth, 1.2, 1.5 or 2 for levels 1 to 3.
  const auto level = [&](int32_t i, const char* gain) {
    return "LV" + std::to_string(i) + cp874(":สามัคคีบริจาค1") + cloth + "," + cp874("กองทัพ") + cloth +
           cp874("เพิ่มขึ้น") + gain + cp874("กC");
  };
  const std::vector<TStreetLinesCase> cases{
      {5,
       {cp874("ร้านผ้าก่อสร้างแล้ว ทำให้สามัคคีบริจาคผ้าเพิ่มส่วน"), level(1, "1.2"), level(2, "1.5"),
        level(3, "2"), cp874("มี2เมืองขึ้นไปร้านผ้านั้น,จะคิดตามLVสูงสุด แต่LVไม่ถึงLV3 จะมีส่วนเพิ่มให้พิเศษ")}},
      {6,
       {cp874("ห้องช่างฝีมือก่อสร้างแล้ว เพิ่มความเร็วของสกิลทำงาน"),
        cp874("LV1:เพิ่มความเร็วการก่อสร้างและการเพาะปลูก"),
        cp874("LV2:แล้วเพิ่มความเร็วบุกเบิกผืนดิน,ตัดไม้และเลี้ยงสัตว์อีก"),
        cp874("LV3:แล้วเพิ่มความเร็วรับสมัครทหารเพิ่มอีก"), cp874("จะมีประสิทธิภาพเฉพาะในเมืองนั้น")}},
  };
  for (const TStreetLinesCase& c : cases) {
    SCOPED_TRACE(int32_t(c.kind));
    OpenKind(c.kind);
    // The lines are compared as the window holds them, not as drawn, so their number, order,
    // blanks and code page 874 bytes must all match.
    EXPECT_EQ(Nz_StreetLvUpForm->InfoLines, c.lines);
  }
}
}  // namespace
}  // namespace street_build_test
