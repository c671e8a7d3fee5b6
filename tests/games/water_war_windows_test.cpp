// The water-war service windows over the scripted server's socket: the server opens the dock,
// the bank, the fusion window and the restore question with its own replies and fills the
// ships, the water-war bank and the bag with real bodies; clicks and double clicks go through
// the display, and what the windows send arrives at the server as bytes.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "games/water_war_bank_form.h"
#include "games/water_war_inn_ask_form.h"
#include "games/water_war_inn_form.h"
#include "games/water_war_items.h"
#include "games/water_war_mix_form.h"
#include "platform/codepage.h"
#include "tests/items/items_socket_fixture.h"
#include "tests/kit/pixel565.h"
#include "tools/bmp_writer.h"
#include "tools/pack_writer.h"
#include "tools/record_file_writer.h"
#include "ui/button.h"
#include "ui/drag_item.h"
#include "world/player/player.h"

namespace water_war_windows_test {
namespace {
constexpr int32_t WaterOwnId = 7701;
// Ships: the fighting one needs mask bits 0x05; a second one; a third under repair.
constexpr uint16_t WwGalley = 47001, WwJunk = 47002, WwWreck = 47003;
// Fittings for the galley: one lacking bit 0x04, one with every bit and more.
constexpr uint16_t WwShortCannon = 47101, WwFullCannon = 47102;
// Fusion goods: a water-war ingredient, a water-war item of category 61, a plain herb.
constexpr uint16_t WwPlank = 47201, WwFlag = 47202, WwHerb = 47203, WwRope = 47204,
                   WwFiller = 47300;

TRecordBuilder WwWaterItem(uint16_t id, const char* name, uint8_t category, uint8_t kind,
                           uint8_t mask) {
  TRecordBuilder row = table_rows::Item(id).Name(name).Picture(12).Category(category).Kind(kind);
  row.U8(WaterFittingMaskAt, mask);
  return row;
}

class WaterWarWindows : public ItemsSocketTest {
 protected:
  WaterWarWindows() : ItemsSocketTest(WaterOwnId) {}
  void Prepare() override {
    TRecordFileWriter items = table_rows::ItemFile();
    items.Add(WwWaterItem(WwGalley, "galley", 60, 6, 0x05));
    items.Add(WwWaterItem(WwJunk, "junk", 60, 6, 0x01));
    items.Add(WwWaterItem(WwWreck, "wreck", 60, 6, 0x01));
    items.Add(WwWaterItem(WwShortCannon, "short", 61, 2, 0x01));
    items.Add(WwWaterItem(WwFullCannon, "full", 61, 2, 0x0F));
    items.Add(WwWaterItem(WwPlank, "plank", 60, 0, 0));
    items.Add(WwWaterItem(WwFlag, "flag", 61, 0, 0));
    items.Add(WwWaterItem(WwHerb, "herb", 0, 0, 0));
    items.Add(WwWaterItem(WwRope, "rope", 60, 0, 0));
    for (uint16_t n = 0; n < 25; ++n)
      items.Add(WwWaterItem(uint16_t(WwFiller + n), "filler", 0, 0, 0));
    folder_.Write("Data/Item.Dat", items.Bytes());
    // Every item's picture, 12, in a colour of its own, so that a carried stack is seen.
    const std::vector<uint8_t> pictures =
        EncodePack({{"12.bmp", EncodeSolidBmp(32, 32, WwItemPictureRgb)}});
    folder_.Write("pic/images7.Bmg", std::string(pictures.begin(), pictures.end()));
  }
  static constexpr uint32_t WwItemPictureRgb = 0xC08040;
  // A press in the middle of a cell, a move to a point and the release there, each in a frame of
  // its own; whether the item's picture was under the pointer before the release.
  bool DragCellTo(const TPx_GrBasic& cell, TPoint to) {
    const TPoint at = cell.GetScreenPos();
    Input().Move(at.X + 16, at.Y + 16);
    Frame();
    Input().Press();
    Frame();
    Input().Move(to.X, to.Y);
    Frame();
    const bool carried = Shown().Pixel(to.X, to.Y) == Rgb565(WwItemPictureRgb);
    Input().Release();
    Frame();
    return carried;
  }
  static TPoint Middle(const TPx_GrBasic& cell) {
    const TPoint at = cell.GetScreenPos();
    return {at.X + 16, at.Y + 16};
  }
  // Every item, bank and ship request the server has received.
  std::vector<std::string> StackRequests() {
    return ReceivedUpToFence([](const std::string& b) {
      return !b.empty() && (uint8_t(b[0]) == 23 || uint8_t(b[0]) == 30 || uint8_t(b[0]) == 31);
    });
  }
  // 31/14 kind 2: the fighting slot and the ships of slots 1..3 (ship 3 under repair, the
  // galley with a fitting in slot 2).
  void GiveShips(uint8_t fighting) {
    TBodyBuilder list(31, 14);
    list.U8(2).U8(fighting);
    const uint16_t ids[] = {WwGalley, WwJunk, WwWreck};
    for (uint8_t s = 1; s <= 3; ++s) {
      list.U8(s).U16(ids[s - 1]).U16(0).U16(s == 1 ? WwShortCannon : 0).U16(0).U16(0);
      list.U8(s == 3 ? 1 : 0);
    }
    server_->Reply(list);
    ASSERT_TRUE(Settled([] { return Player->Ships[3].ItemId == WwWreck; }));
  }
  // 30/12: a stack in a water-war bank slot.
  void Bank(uint8_t slot, uint16_t id) {
    server_->Reply(TBodyBuilder(30, 12).U8(slot).U16(id).U8(1).U32(0).U32(0));
    ASSERT_TRUE(Settled([=] { return Player->WaterWarBank[slot].Id == id; }));
  }
  // 23/6 fills the bag's first free slot.
  void Fill(uint16_t id, uint16_t count = 1) {
    const size_t before = CountFilled();
    server_->Reply(BagAdd(id, count));
    ASSERT_TRUE(Settled([=] { return CountFilled() > before; }));
  }
  static size_t CountFilled() {
    size_t n = 0;
    for (size_t s = 1; s <= 25; ++s) n += Player->Bag[s].Id != 0 ? 1 : 0;
    return n;
  }
  template <typename Form>
  void Open(uint8_t sub, Form* const& form) {
    server_->Reply(TBodyBuilder(36, sub));
    ASSERT_TRUE(Settled([&] { return form && form->Visible; }));
  }
  void DoubleClickCell(const TPx_GrBasic& cell) { DoubleClickOn(cell, 16, 16); }
  std::vector<std::string> Requests(uint8_t code, uint8_t sub) {
    return ReceivedUpToFence([&](const std::string& b) {
      return b.size() >= 2 && uint8_t(b[0]) == code && uint8_t(b[1]) == sub;
    });
  }
  void ExpectPanel(const char* utf8) {
    EXPECT_TRUE(FramesUntil([] { return Px_MsgPanel->Visible; }));
    // The panel breaks long texts at their spaces.
    std::string shown = Panel(), want = cp874(utf8);
    std::erase(shown, '\n');
    std::erase(shown, ' ');
    std::erase(want, ' ');
    EXPECT_EQ(shown, want);
    ClearPanel();
  }
  static std::string Bytes(std::initializer_list<uint8_t> b) {
    return std::string(b.begin(), b.end());
  }
};

TEST_F(WaterWarWindows, TheDocksRefusalsSendNothing) {
  struct DockCase {
    const char* name;
    std::function<void()> act;
    const char* text;
  };
  const std::vector<DockCase> cases = {
      {"the fighting ship chosen again", [this] { ClickOn(WaterWarInnForm->AssignFightButton); },
       "เรือนี้ออกรบแล้ว"},
      {"a ship under repair",
       [this] {
         ClickOn(WaterWarInnForm->BoatCells[3]);
         ClickOn(WaterWarInnForm->AssignFightButton);
       },
       "เรือนี้อยู่ในสภาพการซ่อมบำรุง ไม่สามารถออกรบ"},
      {"a fitting taken off another ship",
       [this] {
         ClickOn(WaterWarInnForm->BoatCells[2]);
         DoubleClickCell(WaterWarInnForm->FittingCells[2]);
       },
       "ยกเลิกการติดตั้งได้เฉพาะเรือออกรบ"},
      {"a fitting put on another ship",
       [this] {
         ClickOn(WaterWarInnForm->BoatCells[2]);
         DoubleClickCell(WaterWarInnForm->BankCells[1]);
       },
       "ติดตั้งได้เพียงเรือออกรบ"},
      {"a fitting lacking one bit of the ship's mask",
       [this] { DoubleClickCell(WaterWarInnForm->BankCells[1]); }, "ไอเท็มนี้ไม่สามารถติดตั้งบนเรือนี้"},
  };
  ASSERT_NO_FATAL_FAILURE(GiveShips(1));
  ASSERT_NO_FATAL_FAILURE(Bank(1, WwShortCannon));
  for (const DockCase& c : cases) {
    ASSERT_NO_FATAL_FAILURE(Open(18, WaterWarInnForm));
    EXPECT_EQ(WaterWarInnForm->SelectedShip, 1) << c.name;
    c.act();
    ExpectPanel(c.text);
    EXPECT_FALSE(Px_AskPanel->Visible) << c.name;
    WaterWarInnForm->Hide();
  }
  for (uint8_t sub : {5, 6}) EXPECT_TRUE(Requests(31, sub).empty());
  for (uint8_t sub : {58, 59}) EXPECT_TRUE(Requests(23, sub).empty());
}

TEST_F(WaterWarWindows, AFittingWithEveryBitOfTheShipAndMoreGoesOn) {
  ASSERT_NO_FATAL_FAILURE(GiveShips(1));
  ASSERT_NO_FATAL_FAILURE(Bank(4, WwFullCannon));
  ASSERT_NO_FATAL_FAILURE(Open(18, WaterWarInnForm));
  DoubleClickCell(WaterWarInnForm->BankCells[4]);
  EXPECT_EQ(Requests(23, 58), std::vector<std::string>{Bytes({23, 58, 4})});
  DoubleClickCell(WaterWarInnForm->FittingCells[2]);
  EXPECT_EQ(Requests(23, 59), std::vector<std::string>{Bytes({23, 59, 2})});
  ClickOn(WaterWarInnForm->AssignLeaveButton);
  EXPECT_EQ(Requests(31, 5), std::vector<std::string>{Bytes({31, 5, 1})});
}

TEST_F(WaterWarWindows, AnotherShipAsksFirstAndOkSendsIt) {
  ASSERT_NO_FATAL_FAILURE(GiveShips(1));
  ASSERT_NO_FATAL_FAILURE(Open(18, WaterWarInnForm));
  ClickOn(WaterWarInnForm->BoatCells[2]);
  EXPECT_EQ(WaterWarInnForm->SelectedShip, 2);
  ClickOn(WaterWarInnForm->AssignFightButton);
  ASSERT_TRUE(Px_AskPanel->Visible);
  ASSERT_TRUE(FramesUntil([] { return Px_AskPanel->Opened; }));
  ClickOn(*Px_AskPanel->OkButton);
  EXPECT_EQ(Requests(31, 6), std::vector<std::string>{Bytes({31, 6, 2})});
  EXPECT_EQ(WaterWarInnForm->AssignedShip, 2);
  // The same boat clicked again lets the selection go.
  ClickOn(WaterWarInnForm->BoatCells[2]);
  EXPECT_EQ(WaterWarInnForm->SelectedShip, 0);
  // A ship that goes (31/14 kind 3) leaves the dock with no selection: the fight button then
  // asks nothing.
  ClickOn(WaterWarInnForm->BoatCells[3]);
  ASSERT_EQ(WaterWarInnForm->SelectedShip, 3);
  server_->Reply(TBodyBuilder(31, 14).U8(3).U8(3));
  ASSERT_TRUE(Settled([] { return Player->Ships[3].ItemId == 0; }));
  EXPECT_EQ(WaterWarInnForm->SelectedShip, 0);
  ClickOn(WaterWarInnForm->AssignFightButton);
  EXPECT_FALSE(Px_AskPanel->Visible);
}

TEST_F(WaterWarWindows, TheShipKeysStopWhileTheDockIsOpen) {
  ASSERT_NO_FATAL_FAILURE(GiveShips(1));
  ASSERT_NO_FATAL_FAILURE(Open(18, WaterWarInnForm));
  // On a sea map Alt+S is the ship row's key that asks the server (64/2).
  Player->MapMode = 2;
  Input().Key('S', ssAlt);
  Frame();
  EXPECT_TRUE(Requests(64, 2).empty()) << "the dock holds the keys";
  ClickOn(WaterWarInnForm->SmallCloseButton, 4, 4);
  ASSERT_FALSE(WaterWarInnForm->Visible);
  Input().Key('S', ssAlt);
  Frame();
  EXPECT_EQ(Requests(64, 2).size(), 1u) << "closed, the key works again";
  Player->MapMode = 0;
}

TEST_F(WaterWarWindows, TheBankSendsTheSelectedSlotsAscending) {
  for (int32_t n = 1; n <= 19; ++n) {
    const uint16_t id = n == 2    ? WwPlank
                        : n == 7  ? WwFlag
                        : n == 19 ? WwRope
                                  : uint16_t(WwFiller + n);
    ASSERT_NO_FATAL_FAILURE(Fill(id));
  }
  ASSERT_NO_FATAL_FAILURE(Open(17, WaterWarBankForm));
  // The other goods of the bag are not water-war items: the bank does not show them.
  EXPECT_TRUE(FramesUntil([] { return WaterWarBankForm->BagCells[7].ItemId == WwFlag; }));
  EXPECT_EQ(WaterWarBankForm->BagCells[1].ItemId, 0u);
  ClickOn(WaterWarBankForm->DepositButton);
  ExpectPanel("โปรดเลือกสิ่งของที่ต้องการฝากเข้าจากด้านขวา");
  for (int32_t slot : {7, 2, 19}) PressOn(WaterWarBankForm->BagCells[size_t(slot)]);
  ClickOn(WaterWarBankForm->DepositButton);
  EXPECT_EQ(Requests(30, 6), std::vector<std::string>{Bytes({30, 6, 2, 7, 19})});
  ClickOn(WaterWarBankForm->WithdrawButton);
  ExpectPanel("โปรดเลือกสิ่งของที่ต้องการรับไปจากด้านซ้าย");
  EXPECT_TRUE(Requests(30, 7).empty());
}

TEST_F(WaterWarWindows, TheFusionRefusesInOrderAndASecondClickTakesOut) {
  ASSERT_NO_FATAL_FAILURE(Fill(WwFlag));
  ASSERT_NO_FATAL_FAILURE(Fill(WwPlank));
  ASSERT_NO_FATAL_FAILURE(Open(16, WaterWarMixForm));
  ClickOn(WaterWarMixForm->BagCells[1]);
  EXPECT_EQ(WaterWarMixForm->FusionCells[1].ItemId, WwFlag);
  Player->MapNo = 10701;
  ClickOn(WaterWarMixForm->OkButton);
  ExpectPanel("สถานที่นี้ไม่สามารถใช้ความสามารถนี้ชั่วคราว");
  Player->MapNo = 1;
  ClickOn(WaterWarMixForm->OkButton);
  ExpectPanel("ไม่ใช่ไอเท็มรบทางน้ำไม่สามารถหลอมรวม");
  EXPECT_EQ(WaterWarMixForm->FusionCells[1].ItemId, WwFlag) << "a refusal keeps the cells";
  ClickOn(WaterWarMixForm->BagCells[1]);
  EXPECT_EQ(WaterWarMixForm->FusionCells[1].ItemId, 0u) << "the second click takes it out";
  ClickOn(WaterWarMixForm->BagCells[2]);
  EXPECT_EQ(WaterWarMixForm->FusionCells[1].ItemId, WwPlank);
  ClickOn(WaterWarMixForm->OkButton);
  EXPECT_EQ(Requests(23, 57).size(), 1u);
  EXPECT_EQ(WaterWarMixForm->FusionCells[1].ItemId, 0u);
}

// A fitting or a bank stack of the dock is carried under the pointer, but the equipment window's
// drop rules take only bag and worn stacks: wherever it is let go, it stays and nothing is sent.
TEST_F(WaterWarWindows, ADockStackIsCarriedButNoDropTakesIt) {
  ASSERT_NO_FATAL_FAILURE(GiveShips(1));
  ASSERT_NO_FATAL_FAILURE(Bank(1, WwFullCannon));
  ASSERT_NO_FATAL_FAILURE(Open(18, WaterWarInnForm));
  const TPoint outside{680, 300};
  const struct {
    const char* name;
    const TPx_GrBasic* from;
    TPoint to;
  } cases[] = {
      {"a bank stack outside every window", &WaterWarInnForm->BankCells[1], outside},
      {"a bank stack onto another bank cell", &WaterWarInnForm->BankCells[1],
       Middle(WaterWarInnForm->BankCells[5])},
      {"a fitting outside every window", &WaterWarInnForm->FittingCells[2], outside},
      {"a fitting onto a bank cell", &WaterWarInnForm->FittingCells[2],
       Middle(WaterWarInnForm->BankCells[3])},
  };
  const size_t before = StackRequests().size();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_TRUE(DragCellTo(*c.from, c.to)) << "the stack follows the pointer";
    EXPECT_EQ(Px_DragItem->Source, nullptr) << "the drag forgets its source";
    const TPoint back = Middle(*c.from);
    EXPECT_EQ(Shown().Pixel(back.X, back.Y), Rgb565(WwItemPictureRgb)) << "the cell shows it";
  }
  EXPECT_EQ(Player->WaterWarBank[1].Id, WwFullCannon);
  EXPECT_EQ(Player->Ships[1].Cargo[1], WwShortCannon);
  EXPECT_EQ(StackRequests().size(), before) << "nothing is asked of the server";
}

// The fusion window's bag cells are bag cells of the equipment window's drop rules: carried onto
// an empty bag cell the stack moves (23/10), let go outside every window one piece is thrown
// away (23/3).
TEST_F(WaterWarWindows, AFusionBagStackMovesOrIsThrownByTheDropRules) {
  ASSERT_NO_FATAL_FAILURE(Fill(WwPlank, 3));
  ASSERT_NO_FATAL_FAILURE(Open(16, WaterWarMixForm));
  ASSERT_TRUE(FramesUntil([] { return WaterWarMixForm->BagCells[1].ItemId == WwPlank; }));
  EXPECT_TRUE(DragCellTo(WaterWarMixForm->BagCells[1], Middle(WaterWarMixForm->BagCells[4])));
  EXPECT_EQ(Requests(23, 10), std::vector<std::string>{Bytes({23, 10, 1, 1, 4})});
  EXPECT_EQ(WaterWarMixForm->FusionCells[1].ItemId, 0u) << "an empty cell let go on adds nothing";
  EXPECT_TRUE(DragCellTo(WaterWarMixForm->BagCells[1], TPoint{680, 300}));
  EXPECT_EQ(Requests(23, 3), std::vector<std::string>{Bytes({23, 3, 1, 1})});
  EXPECT_EQ(Px_DragItem->Source, nullptr);
}

TEST_F(WaterWarWindows, TheRestoreQuestionNamesTheCostAndYesSendsItsKind) {
  struct AskCase {
    uint8_t kind;
    const char* text;
    uint8_t sub;
  };
  for (const AskCase& c : {AskCase{1, "ท่านฟื้นฟูค่าทหารน้ำต้องการ   350ทรัพย์สิน", 7},
                           AskCase{2, "ท่านฟื้นฟูค่าดินปืนต้องการ   350ทรัพย์สิน", 8}}) {
    server_->Reply(TBodyBuilder(36, 19).U8(c.kind).I32(350));
    ASSERT_TRUE(Settled([] { return WaterWarInnAskForm->Visible; }));
    EXPECT_EQ(WaterWarInnAskForm->Memo.Text, cp874(c.text) + "\r");
    ClickOn(WaterWarInnAskForm->YesButton);
    EXPECT_FALSE(WaterWarInnAskForm->Visible);
    EXPECT_EQ(Requests(31, c.sub), std::vector<std::string>{Bytes({31, c.sub})});
  }
}
// Hostile bodies: an unknown question kind, bank and ship slots past the tables, each cut at
// every length; the client reads missing bytes as 0 and writes nothing outside its tables.
TEST_F(WaterWarWindows, HostileBodiesStayInsideTheTables) {
  TBodyBuilder bankList(31, 14);
  bankList.U8(4);
  for (uint8_t slot : {26, 255, 0}) bankList.U8(slot).U16(WwPlank).U8(1).U32(0).U32(0);
  TBodyBuilder shipList(31, 14);
  shipList.U8(2).U8(9);
  for (uint8_t slot : {6, 255}) shipList.U8(slot).U16(WwGalley).U16(1).U16(2).U16(3).U16(4).U8(1);
  const std::vector<std::string> bodies = {
      TBodyBuilder(36, 19).U8(3).I32(-1),
      TBodyBuilder(36, 19).U8(255).I32(0x7FFFFFFF),
      TBodyBuilder(30, 12).U8(26).U16(WwPlank).U8(1).U32(0).U32(0),
      TBodyBuilder(30, 12).U8(255).U16(WwPlank).U8(1).U32(0).U32(0),
      TBodyBuilder(30, 13).U8(200).U8(5),
      bankList,
      shipList,
      TBodyBuilder(31, 14).U8(3).U8(77),
      TBodyBuilder(36, 16),
      TBodyBuilder(36, 17),
      TBodyBuilder(36, 18)};
  for (const std::string& body : bodies)
    for (size_t cut = 2; cut <= body.size(); ++cut) server_->Reply(body.substr(0, cut));
  const std::vector<std::string> fence = Requests(11, 9);
  ASSERT_FALSE(fence.empty());
  ASSERT_TRUE(Settled([] { return WaterWarInnForm->Visible; }));
  for (size_t s = 1; s <= 25; ++s) EXPECT_EQ(Player->WaterWarBank[s].Id, 0u) << s;
  for (size_t s = 1; s <= 5; ++s) EXPECT_EQ(Player->Ships[s].ItemId, 0u) << s;
  EXPECT_TRUE(WaterWarInnAskForm->Memo.Text.empty()) << "an unknown kind asks nothing";
  EXPECT_TRUE(WaterWarInnAskForm->Visible);
  // The dock shows the fighting slot the server named, past the ships, as no ship to pick.
  ClickOn(WaterWarInnForm->AssignFightButton);
  EXPECT_TRUE(Requests(31, 6).empty());
}
}  // namespace
}  // namespace water_war_windows_test
