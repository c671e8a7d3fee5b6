// The teleport table and the two teleport menus: Warp.Dat from its fixture writer read back
// field by field, a missing file told in its modal message, and the menus on the main window
// over the scripted server's socket, opened through the sky teleport item and the box, showing
// the destinations whose task marks the server gave, eight to a page.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "games/apparatus_menu.h"
#include "games/sky_warp_menu.h"
#include "games/warp_table.h"
#include "items/equip_form2.h"
#include "items/item_table.h"
#include "platform/clock.h"
#include "platform/codepage.h"
#include "tests/items/items_socket_fixture.h"
#include "tests/kit/main_window_fixture.h"
#include "tools/bmp_writer.h"
#include "tools/pack_writer.h"
#include "tools/record_file_writer.h"
#include "tools/warp_writer.h"
#include "ui/gr_basic.h"
#include "world/player/player.h"

namespace warp_menu_test {
namespace {
constexpr int32_t WarpOwnId = 7601;
constexpr uint16_t SkyWarpItem = 46200;
constexpr int32_t WarpDestinations = 12;
// Destination r: warp id 30 + r, unlocked by the task mark id 900 + r, whose flag is 40 + r.
uint16_t MarkNoOf(int32_t r) {
  return uint16_t(40 + r);
}

std::vector<WarpEntry> Destinations(int32_t n) {
  std::vector<WarpEntry> out;
  for (int32_t r = 1; r <= n; ++r)
    out.push_back({"Dest" + std::to_string(r), uint16_t(30 + r), uint16_t(900 + r),
                   uint32_t(70000 + r), uint32_t(0xFFFFFFF0u + uint32_t(r) % 15)});
  return out;
}

TEST(WarpTable, TheWritersFileReadsBackFieldByField) {
  std::vector<WarpEntry> entries = Destinations(3);
  entries.push_back({"TenLetters", 0xFFFF, 0, 0, 0xFFFFFFFFu});
  entries.push_back({"", 0, 0xFFFE, 1, 2});
  TFWarp t;
  t.ReadRecords(WarpFile(entries));
  ASSERT_EQ(t.Count(), entries.size());
  for (size_t r = 1; r <= entries.size(); ++r) {
    SCOPED_TRACE(r);
    const WarpEntry& e = entries[r - 1];
    EXPECT_EQ(t.Name(r), e.name);
    EXPECT_EQ(t.WarpId(r), e.warpId);
    EXPECT_EQ(t.MarkId(r), e.markId);
    EXPECT_EQ(t.Value1(r), e.value1);
    EXPECT_EQ(t.Value2(r), e.value2);
  }
  // The file holds its fields scrambled.
  const std::string bytes = WarpFile(entries);
  EXPECT_EQ(bytes.find("Dest1"), std::string::npos);
}

TEST(WarpTable, AtMostTheHeaderAnd255DestinationsAreRead) {
  TFWarp t;
  t.ReadRecords(WarpFile(Destinations(300)));
  EXPECT_EQ(t.Count(), 255);
  EXPECT_EQ(t.WarpId(255), 30 + 255);
  EXPECT_EQ(t.WarpId(256), 0) << "nothing past the room";
  t.ReadRecords("");
  EXPECT_EQ(t.Count(), 0);
  t.ReadRecords(std::string(TFWarp::RecordSize, '\0'));
  EXPECT_EQ(t.Count(), 0) << "the header alone";
  // A record cut short at the end is not read.
  const std::string two = WarpFile(Destinations(2));
  t.ReadRecords(two.substr(0, two.size() - 1));
  EXPECT_EQ(t.Count(), 1);
}

class NoWarpTable : public MainWindowTest {};

TEST_F(NoWarpTable, AMissingFileIsToldAndTheMenusOfferNothing) {
  const std::vector<std::string> shown = dialogs_.Texts();
  EXPECT_EQ(std::count(shown.begin(), shown.end(), "Warp.Dat檔不存在"), 2) << "one per menu";
  ASSERT_NE(Ub_SkyWarpMenu, nullptr);
  EXPECT_EQ(Ub_SkyWarpMenu->Table->Count(), 0);
}

class WarpMenus : public ItemsSocketTest {
 protected:
  WarpMenus() : ItemsSocketTest(WarpOwnId) {}
  void Prepare() override {
    using namespace table_rows;
    folder_.Write(
        "Data/Item.Dat",
        ItemFile().Add(Item(SkyWarpItem).Name("skywarp").Category(38).UseKind(6)).Bytes());
    TRecordFileWriter marks = MarkFile();
    for (int32_t r = 1; r <= WarpDestinations; ++r)
      marks.Add(Mark(uint16_t(900 + r), MarkNoOf(r), "task" + std::to_string(r)));
    folder_.Write("Data/Mark.Dat", marks.Bytes());
    std::vector<WarpEntry> entries = Destinations(WarpDestinations);
    // A record that is no destination and one whose mark the table lacks.
    entries.push_back({"NoMark", 99, 0, 0, 0});
    entries.push_back({"Unknown", 98, 999, 0, 0});
    folder_.Write("Data/Warp.Dat", WarpFile(entries));
    std::vector<PackMember> pictures{{"btn_UnKnown.bmp", EncodeSolidBmp(44, 25, 0x303030)},
                                     {"Arrow_L2.bmp", EncodeSolidBmp(27, 19, 0x505050)},
                                     {"Arrow_R2.bmp", EncodeSolidBmp(27, 19, 0x505050)},
                                     {"form_module.bmp", EncodeSolidBmp(200, 180, 0x405060)}};
    for (int32_t r = 1; r <= WarpDestinations; ++r)
      pictures.push_back({"btn_w" + std::to_string(30 + r) + ".bmp",
                          EncodeSolidBmp(44, 25, uint32_t(0x100000 * r + 0x80))});
    const std::vector<uint8_t> pack = EncodePack(pictures);
    folder_.Write("pic/images.Bmg", std::string(pack.begin(), pack.end()));
  }
  void TearDown() override {
    if (Tq_ApparatusMenu) Tq_ApparatusMenu->EndTime = 0;
    ItemsSocketTest::TearDown();
  }
  // The server gives the task marks of destinations 1..n.
  void Earn(int32_t n) {
    for (int32_t r = 1; r <= n; ++r) server_->Reply(TBodyBuilder(24, 5).U16(MarkNoOf(r)).U8(1));
    ASSERT_TRUE(Settled([n] { return n == 0 || Player->GetMark(MarkNoOf(n)) == 1; }));
  }
  // The sky teleport item comes into the bag and is used with a double click on its cell.
  void UseSkyItem() {
    server_->Reply(BagAdd(SkyWarpItem, 1));
    uint8_t slot = 0;
    ASSERT_TRUE(Settled([&] {
      for (size_t s = 1; s < Player->Bag.size(); ++s)
        if (Player->Bag[s].Id == SkyWarpItem) slot = uint8_t(s);
      return slot != 0;
    }));
    if (!Px_EquipForm2->Visible) {
      Input().Key('I', ssCtrl);
      Frame();
    }
    const TRect r = Px_EquipForm2->BagCells[slot]->GetScreenRect();
    DoubleClickOn(*Px_EquipForm2->BagCells[slot], (r.Right - r.Left) / 2, (r.Bottom - r.Top) / 2);
    ASSERT_TRUE(FramesUntil([] { return Ub_SkyWarpMenu->Visible; }));
    EXPECT_EQ(Ub_SkyWarpMenu->BagSlot, slot);
    skySlot_ = slot;
  }
  // The enabled buttons' warp pictures and the number of disabled ones showing "btn_UnKnown".
  static std::vector<std::string> Shown(const TUb_WarpMenu& w, int32_t& unknown) {
    std::vector<std::string> got;
    unknown = 0;
    for (const TPx_Button& b : w.DestButtons) {
      if (b.Enabled) {
        for (int32_t id = 31; id <= 31 + WarpDestinations; ++id)
          if (b.PictureIndex == PictureNamed("btn_w" + std::to_string(id)))
            got.push_back("btn_w" + std::to_string(id));
      } else if (b.PictureIndex == PictureNamed("btn_UnKnown")) {
        ++unknown;
      }
    }
    return got;
  }
  // The question without its blanks and line breaks, which the panel's wrapping moves.
  static std::string Question() {
    std::string text = ShownText(*Px_AskPanel);
    std::erase(text, '\r');
    std::erase(text, ' ');
    return text;
  }
  static std::string Unspaced(const char* utf8) {
    std::string text = cp874(utf8);
    std::erase(text, ' ');
    return text;
  }
  uint8_t skySlot_ = 0;
};

struct TPageCase {
  int32_t earned;
  uint8_t pages;
  std::vector<int32_t> perPage;  // enabled buttons of each page
};

TEST_F(WarpMenus, TheEarnedDestinationsFillPagesOfEightAndTheArrowsKeepTheEnds) {
  const std::vector<TPageCase> cases{{0, 1, {0}}, {8, 1, {8}}, {9, 2, {8, 1}}};
  ASSERT_EQ(Ub_SkyWarpMenu->Table->Count(), WarpDestinations + 2);
  for (const TPageCase& c : cases) {
    SCOPED_TRACE(c.earned);
    Earn(c.earned);
    if (HasFatalFailure()) return;
    UseSkyItem();
    if (HasFatalFailure()) return;
    TUb_SkyWarpMenu& w = *Ub_SkyWarpMenu;
    EXPECT_EQ(w.ListCount, c.earned);
    EXPECT_EQ(w.PageCount, c.pages);
    PressOn(w.PrevButton);
    EXPECT_EQ(w.Page, 1) << "the left arrow on the first page";
    for (uint8_t p = 1; p <= c.pages; ++p) {
      EXPECT_EQ(w.Page, p);
      int32_t unknown = 0;
      const std::vector<std::string> shown = Shown(w, unknown);
      EXPECT_EQ(int32_t(shown.size()), c.perPage[p - 1u]);
      EXPECT_EQ(unknown, 8 - c.perPage[p - 1u]);
      if (!shown.empty()) EXPECT_EQ(shown[0], "btn_w" + std::to_string(31 + 8 * (p - 1)));
      PressOn(w.NextButton);
    }
    EXPECT_EQ(w.Page, c.pages) << "the right arrow on the last page";
    w.Hide();
  }
}

TEST_F(WarpMenus, TheSkyChoiceIsAskedAndCancelShowsTheMenuRebuilt) {
  Earn(2);
  UseSkyItem();
  if (HasFatalFailure()) return;
  TUb_SkyWarpMenu& w = *Ub_SkyWarpMenu;
  PressOn(w.DestButtons[1]);
  ASSERT_TRUE(Px_AskPanel->Visible);
  EXPECT_EQ(Question(), Unspaced("ท่านยืนยันจะเคลื่อนย้ายไปที่ Dest2 หรือไม่?"));
  EXPECT_EQ(w.PendingRequest, (std::string{char(32), 0, char(2), char(skySlot_)}));
  // A third mark arrives while the question is open; Cancel shows the menu with it.
  server_->Reply(TBodyBuilder(24, 5).U16(MarkNoOf(3)).U8(1));
  ASSERT_TRUE(Settled([] { return Player->GetMark(MarkNoOf(3)) == 1; }));
  w.Hide();
  ASSERT_TRUE(FramesUntil([] { return Px_AskPanel->Opened; }));
  const TPoint at = Px_AskPanel->CancelButton->GetScreenPos();
  Input().Move(at.X + 8, at.Y + 8);
  Frame();
  Input().Press();
  Input().Release();
  Frame();
  EXPECT_TRUE(w.Visible);
  EXPECT_EQ(w.ListCount, 3);
  EXPECT_EQ(w.Page, 1);
}

TEST_F(WarpMenus, TheBoxMenuWantsRunningTimeAndNoFightOrClosedMap) {
  Earn(1);
  if (HasFatalFailure()) return;
  TUb_WarpMenu& w = *Ub_WarpMenu;
  w.Show();
  ASSERT_TRUE(w.Visible);
  ClearPanel();
  PressOn(w.DestButtons[0]);
  EXPECT_EQ(Panel(), cp874("กล่องกลไกจำเป็นต้องมีจำนวนเวลาจึงจะใช้ได้"));
  EXPECT_FALSE(Px_AskPanel->Visible);
  Tq_ApparatusMenu->EndTime = Now() + 1;
  PressOn(w.DestButtons[0]);
  EXPECT_EQ(Question(), Unspaced("ท่านยืนยันจะเคลื่อนย้ายไปที่ Dest1 หรือไม่?"));
  EXPECT_EQ(w.PendingRequest, (std::string{char(31), 0, char(1)})) << "no bag slot";
  Px_AskPanel->Hide();
  w.Hide();
  // In a fight the menu stays hidden.
  Player->FightState = 1;
  ClearPanel();
  w.Show();
  EXPECT_FALSE(w.Visible);
  EXPECT_EQ(Panel(), cp874("ในระหว่างการต่อสู้ ไม่สามารถใช้"));
  Player->FightState = 0;
}
}  // namespace
}  // namespace warp_menu_test
