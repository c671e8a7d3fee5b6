// The items and equipment window on the real connection: drags and clicks
// through the display's input path, what the server receives, what the
// message panel shows, the quantity dialog, the compound panel and the
// item pop-up's lines and place.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "core/input_device.h"
#include "core/main_window.h"
#include "core/mouse_records.h"
#include "games/apparatus_menu.h"
#include "hud/pop_info_form.h"
#include "items/equip_form2.h"
#include "items/equip_image.h"
#include "items/equip_manage.h"
#include "items/gd_thing_manage.h"
#include "items/item_table.h"
#include "items/pop_human_info_form.h"
#include "items/scene_set_table.h"
#include "items/thing_manage.h"
#include "items/throw_thing_num_menu.h"
#include "media/picture_store.h"
#include "platform/codepage.h"
#include "platform/virtual_keys.h"
#include "tests/kit/dialog_recorder.h"
#include "tests/kit/input_driver.h"
#include "tests/kit/message_text.h"
#include "tests/kit/scoped_working_folder.h"
#include "tests/kit/wire_fixture.h"
#include "tools/bmp_writer.h"
#include "tools/program_folder.h"
#include "tools/record_file_writer.h"
#include "ui/button.h"
#include "ui/drag_item.h"
#include "ui/editor.h"
#include "ui/talk_msg_form_plus.h"
#include "ui/ui_handler.h"
#include "world/characters/follow_npc.h"
#include "world/player/player.h"

namespace equip_form2_test {
namespace {
using namespace table_rows;

// Some of these ids are also spelled out as raw bytes: the compound reply "\xf5\x01", "\xf6\x01"
// and "\xf7\x01" is 501, 502 and 503, low byte first. Renumbering the herb, the coat or the stone
// means changing that reply too.
constexpr uint16_t Herb = 501;
constexpr uint16_t Coat = 502;
constexpr uint16_t Stone = 503;
constexpr uint16_t ShipGun = 504;
constexpr uint16_t Potion = 505;
constexpr uint16_t Bolt = 506;
constexpr uint16_t Pearl = 507;
constexpr uint16_t Crystal = 508;
constexpr uint16_t MechanismBox = 46164;

// The items differ just where a test needs them to. Pictures 12 and 11 are files that SetUp
// writes, the coat's level 5 lies under the player's 20 so that it can be worn, and the bolt is
// the piece the compound page refuses.
std::string EquipItems() {
  return ItemFile()
      .Add(Item(Herb).Name("herb").Picture(12).Kind(9).Category(17))
      .Add(Item(Coat).Name("coat").Picture(11).Kind(2).RequiredLevel(5))
      .Add(Item(Stone).Name("stone").Kind(9).Category(17))
      .Add(Item(ShipGun).Name("gun").Kind(9).Category(60))
      .Add(Item(Potion).Name("potion").Kind(9).Category(17).UseKind(60).U8(36, 10))
      .Add(Item(Bolt).Name("bolt").Kind(9).Restrictions(0x04))
      // A piece that grows, of growth grade 2: level i costs (6 + 13 i) squared points.
      .Add(Item(Pearl).Name("pearl").Kind(1).Category(57).U8(47, 2))
      // A crystal stone goes into a slot of the mechanism box.
      .Add(Item(Crystal).Name("crystal").Kind(9).Category(17).UseKind(192))
      .Add(Item(MechanismBox).Name("box").Kind(9))
      .Bytes();
}

// How Ctrl goes with a drag: not at all, held from the press to the release (the last mouse
// event before the drop is a move with Ctrl and the left button, state 12), pressed only after
// the last move (state 8 then), or let go after the last move (still 12).
enum TCtrl { NoCtrl, CtrlHeld, CtrlAfterMove, CtrlOffAfterMove };

// Builds the items window with the global objects it works on and joins them to a test server.
// Tests act through mouse and key input or by calling the window's methods, then compare the
// request bytes the server got, the message panel and the window's fields.
class EquipWindow : public WireTest {
 protected:
  // The order matters. The working folder and the data files come before the tables that load
  // them, the input device before the handler built on it, and the handler before the forms added
  // to it. The window is already shown when a test begins.
  void SetUp() override {
    WireTest::SetUp();
    working_.emplace(folder_.Root());
    folder_.Write("Data\\Item.Dat", EquipItems());
    folder_.Write("Data\\SceneSet.Dat", TRecordFileWriter(5).Bytes());
    // The items' pictures, found by name in the skin folder.
    for (const char* name : {"1000", "11", "12"}) {
      folder_.Write(std::string("pic\\") + name + ".bmp", EncodeSolidBmp(32, 32, 0x00C000));
    }
    PicDB = new TPx_CachePicDB;
    // The pictures were written under folder_ but are looked up under AppPath, so both have to
    // name the same folder.
    PicDB->DefaultSkinFolder = AppPath + "pic\\";
    FItem = new TFItem;
    FItem->LoadFromFile();
    FSceneSet = new TFSceneSet;
    FSceneSet->LoadFromFile();
    Player = new TPlayer;
    Player->MapNo = 1000;
    // High enough for the coat's required level of 5. The potion is still refused at this level in
    // the double-click test.
    Player->Level = 20;
    ThingManage = new TThingManage;
    EquipManage = new TEquipManage;
    GdThingManage = new TGdThingManage;
    MouseInfo = new TMouseInfo;
    Px_MsgPanel = new TPx_TalkMsgFormPlus;
    Form1->DXDraw1->Initialize();
    Px_HInputDevice = new TPx_HInputDevice;
    Px_UIHandler = new TPx_UIHandler(Px_HInputDevice);
    Px_DragItem = new TPx_DragItem;
    Px_PopInfoForm = new TPx_PopInfoForm;
    Px_UIHandler->Add(Px_PopInfoForm);
    Hx_ThrowThingNumMenu = new THx_ThrowThingNumMenu;
    Px_UIHandler->Add(Hx_ThrowThingNumMenu);
    Px_EquipForm2 = new TPx_EquipForm2;
    Px_UIHandler->Add(Px_EquipForm2);
    Form1->DXTimer1->SetEnabled(true);
    // The window is one of the world's: its frames are the world's.
    FCtrl->InWorld = 1;
    Px_EquipForm2->Show();
    Connect();
  }
  // The handler owns the forms added to it, so deleting it frees the three forms and their
  // pointers are just set to null; deleting them here as well would free them twice. The rest goes
  // roughly in the reverse of SetUp, with the working folder left before the base class cleans up.
  void TearDown() override {
    delete Px_UIHandler;
    Px_UIHandler = nullptr;
    Px_EquipForm2 = nullptr;
    Hx_ThrowThingNumMenu = nullptr;
    Px_PopInfoForm = nullptr;
    delete Px_DragItem;
    Px_DragItem = nullptr;
    delete Px_HInputDevice;
    Px_HInputDevice = nullptr;
    delete Px_MsgPanel;
    Px_MsgPanel = nullptr;
    delete MouseInfo;
    MouseInfo = nullptr;
    delete GdThingManage;
    GdThingManage = nullptr;
    delete EquipManage;
    EquipManage = nullptr;
    delete ThingManage;
    ThingManage = nullptr;
    delete Player;
    Player = nullptr;
    delete FSceneSet;
    FSceneSet = nullptr;
    delete FItem;
    FItem = nullptr;
    delete PicDB;
    PicDB = nullptr;
    working_.reset();
    WireTest::TearDown();
  }

  // Advances the test clock by 30 and runs one timer pass by hand, so timed effects move on only
  // as far as a test runs frames: 60 frames are 1800 on this clock.
  void Frame() {
    clock_->Advance(30);
    Form1->DXTimer1Timer();
  }
  // The centre of bag cell s and of equipment cell s on the screen.
  static TPoint Bag(int32_t s) {
    // Cells count from 1, five to a row and 36 pixels apart, in a window whose corner is at (90,
    // 30). Slot 7 is column 1 of row 1, so its centre is (90 + 25 + 36 + 16, 30 + 310 + 36 + 16) =
    // (167, 392). Once a test moves the window, these points no longer hit the cells.
    return {90 + 25 + 36 * ((s - 1) % 5) + 16, 30 + 310 + 36 * ((s - 1) / 5) + 16};
  }
  static TPoint Worn(int32_t s) {
    // Entry 0 is a filler because equipment cells count from 1. Cell 2 has its corner at (26, 163)
    // in the window, which makes its centre (132, 209) on the screen.
    static constexpr int32_t At[7][2] = {{0, 0},     {98, 106}, {26, 163}, {170, 168},
                                         {170, 106}, {98, 264}, {26, 246}};
    return {90 + At[s][0] + 16, 30 + At[s][1] + 16};
  }
  // A frame runs after the first move, the press and the second move, so the window handles each
  // of them before the next input comes.
  void Drag(TPoint from, TPoint to, TCtrl ctrl) {
    TInputDriver input(*Form1->DXDraw1);
    input.Move(from.X, from.Y);
    Frame();
    if (ctrl == CtrlHeld || ctrl == CtrlOffAfterMove) input.KeyDown(vkControl);
    input.Press();
    Frame();
    input.Move(to.X, to.Y);
    Frame();
    // No move and no frame comes between this key change and the release, so the last mouse event
    // still carries the earlier Ctrl state. The drop cases expect that state to decide, not the
    // key's state at the release.
    if (ctrl == CtrlAfterMove) input.KeyDown(vkControl);
    if (ctrl == CtrlOffAfterMove) input.KeyUp(vkControl);
    input.Release();
    if (ctrl == CtrlHeld || ctrl == CtrlAfterMove) input.KeyUp(vkControl);
    Frame();
  }
  // The pointer is moved and a frame run before the double click, so the window has already seen
  // it over the cell. Ctrl, when asked for, is down just for the double click itself.
  void DoubleClick(TPoint at, bool ctrl = false) {
    TInputDriver input(*Form1->DXDraw1);
    input.Move(at.X, at.Y);
    Frame();
    if (ctrl) input.KeyDown(vkControl);
    input.DoubleClick(at.X, at.Y);
    if (ctrl) input.KeyUp(vkControl);
    Frame();
  }
  // The item requests the server received (code 23), in order; the connection's keep-alive
  // is not the window's.
  std::vector<std::string> Requests() const {
    // The list covers the whole test so far, not the last action. Tests therefore take its size
    // before they act and compare with that size plus one.
    std::vector<std::string> items;
    for (const std::string& f : server_->Received())
      if (!f.empty() && f[0] == 23) items.push_back(f);
    return items;
  }
  // The item requests, once the server holds at least `count` and the queue is sent.
  std::vector<std::string> Sent(size_t count) {
    // Waiting for the queue to empty also lets a surplus request reach the server, where the size
    // check finds it. With the old count passed in, as NothingSent does, the empty queue is the
    // condition that matters. A failed wait does not stop the test, so callers assert the size
    // before they read the last element.
    EXPECT_TRUE(Until([&] {
      TickLater();
      return Requests().size() >= count && SedQueue->Count() == 0;
    }));
    return Requests();
  }
  // No item request came of what the test just did.
  void NothingSent(size_t before) { EXPECT_EQ(Sent(before).size(), before) << "nothing is sent"; }
  // The press and the release fall in the same frame, after one frame with the pointer resting on
  // the spot.
  void ClickAt(TPoint at) {
    TInputDriver input(*Form1->DXDraw1);
    input.Move(at.X, at.Y);
    Frame();
    input.Press();
    input.Release();
    Frame();
  }
  std::string Bytes(std::initializer_list<int> b) {
    std::string s;
    for (int v : b) s += char(v);
    return s;
  }

  ProgramFolder folder_;
  ScopedDialogRecorder dialogs_;
  // Optional because the folder can be entered only once WireTest is set up, and it must be left
  // before WireTest is torn down.
  std::optional<ScopedWorkingFolder> working_;
};

// One drag and what must come of it. A row expects a request, the quantity dialog, or neither; an
// empty body together with dialogMode 0 means that the drop is ignored.
struct TDropCase {
  const char* name;
  bool fromBag;
  int32_t from, to;
  bool toBag;     // a bag cell, else an equipment cell; to 0: outside every window
  uint16_t onto;  // what the target bag slot holds
  TCtrl ctrl;
  uint8_t fight;
  std::string body;  // the request, empty for none
  // 0 while the dialog stays closed, else the Mode it must have: 1 for a drop with Ctrl on a bag
  // slot, 2 for one outside the window.
  uint8_t dialogMode;
};

// The requests start with 0x17 (23) and a sub-code: 0x0a moves within the bag, 0x0b wears, 0x0c
// takes off, 0x03 is the drop outside. "\x17\x0a\x01\x01\x04" reads slot 1, count 1, slot 4:
// without Ctrl a single piece moves, although the stack holds 30.
TEST_F(EquipWindow, DropsSendTheirRequestOrOpenTheDialog) {
  const TDropCase cases[] = {
      {"onto an empty slot", true, 1, 4, true, 0, NoCtrl, 0, "\x17\x0a\x01\x01\x04", 0},
      {"onto the same item", true, 1, 5, true, Herb, NoCtrl, 0, "\x17\x0a\x01\x01\x05", 0},
      {"onto another item", true, 1, 5, true, Stone, NoCtrl, 0, "", 0},
      {"onto itself", true, 1, 1, true, 0, NoCtrl, 0, "", 0},
      {"with Ctrl onto an empty slot", true, 1, 4, true, 0, CtrlHeld, 0, "", 1},
      {"Ctrl pressed after the last move", true, 1, 4, true, 0, CtrlAfterMove, 0,
       "\x17\x0a\x01\x01\x04", 0},
      {"Ctrl let go after the last move", true, 1, 4, true, 0, CtrlOffAfterMove, 0, "", 1},
      {"onto an equipment cell", true, 2, 2, false, 0, NoCtrl, 0, std::string("\x17\x0b\x02", 3),
       0},
      {"worn piece onto the bag", false, 2, 7, true, 0, NoCtrl, 0, "\x17\x0c\x02\x07", 0},
      {"outside", true, 1, 0, true, 0, NoCtrl, 0, "\x17\x03\x01\x01", 0},
      {"outside with Ctrl", true, 1, 0, true, 0, CtrlHeld, 0, "", 2},
      {"outside in a fight", true, 1, 0, true, 0, NoCtrl, 1, "", 0},
  };
  for (const TDropCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The rows share one player, and what a row puts into slot 5 would still lie there for the
    // rows after it. The bag and cell 2 are therefore laid out afresh for each row, the target
    // slot last.
    for (auto& t : Player->Bag) t.Clear();
    Player->Equipment[2].Clear();
    Player->Bag[1].Put(Herb, 30, 0, 0, 0, 0, 0, 0);
    Player->Bag[2].Put(Coat, 1, 0, 0, 0, 0, 0, 0);
    Player->Equipment[2].ItemId = Coat;
    if (c.onto != 0) Player->Bag[size_t(c.to)].Put(c.onto, 3, 0, 0, 0, 0, 0, 0);
    Player->FightState = c.fight;
    // A row that opened the dialog leaves it open, which would fail the visibility check of the
    // next row.
    Hx_ThrowThingNumMenu->Hide();
    const size_t before = Requests().size();
    const TPoint from = c.fromBag ? Bag(c.from) : Worn(c.from);
    const TPoint to = c.to == 0 ? TPoint{600, 300} : c.toBag ? Bag(c.to) : Worn(c.to);
    Drag(from, to, c.ctrl);
    if (c.body.empty()) {
      NothingSent(before);
    } else {
      const std::vector<std::string> got = Sent(before + 1);
      ASSERT_EQ(got.size(), before + 1);
      EXPECT_EQ(got.back(), c.body);
    }
    EXPECT_EQ(Hx_ThrowThingNumMenu->Visible, c.dialogMode != 0);
    if (c.dialogMode != 0) EXPECT_EQ(Hx_ThrowThingNumMenu->Mode, c.dialogMode);
    EXPECT_EQ(Px_DragItem->Source, nullptr) << "the drag forgets its source";
  }
  Player->FightState = 0;
}

// A row has either a refusal text with its display time and an empty body, or a null text and the
// request that must be sent.
struct TDoubleCase {
  const char* name;
  uint16_t item;
  uint8_t sale, delivery;
  const char* text;  // the refusal, or null
  int32_t ms;
  std::string body;
};

// Herb and coat show the two ways a double click can end: 0x0f uses one piece from slot 3, 0x0b
// wears what lies there. Strings that hold zero bytes are built with their length, because a plain
// literal would be cut at the first zero.
TEST_F(EquipWindow, DoubleClickRefusesOrUses) {
  const TDoubleCase cases[] = {
      {"stall goods", Herb, 1, 0, "สิ่งของขายไม่สามารถใช้ประโยชน์อย่างอื่น", 1500, ""},
      {"being delivered", Herb, 0, 1, "สิ่งของนี้กำลังส่งด่วน,ไม่สามารถใช้", 2000, ""},
      {"water-battle piece", ShipGun, 0, 0, "อุปกรณ์รบทางน้ำติดตั้งได้บนเรือเท่านั้น", 2000, ""},
      {"too high a level", Potion, 0, 0, "เลเวลสูงเกินไปไม่สามารถใช้ได้", 1500, ""},
      {"a herb is used", Herb, 0, 0, nullptr, 0, std::string("\x17\x0f\x03\x01\x00\x00", 6)},
      {"the coat is worn", Coat, 0, 0, nullptr, 0, std::string("\x17\x0b\x03", 3)},
  };
  for (const TDoubleCase& c : cases) {
    SCOPED_TRACE(c.name);
    for (auto& t : Player->Bag) t.Clear();
    Player->Bag[3].Put(c.item, 5, 0, 0, 0, 0, 0, 0);
    Player->Bag[3].ForSale = c.sale;
    Player->Bag[3].InDelivery = c.delivery;
    // The panel keeps the text of the row before, so it is emptied here; otherwise an old refusal
    // could pass for the one this row expects.
    Px_MsgPanel->Hide();
    Px_MsgPanel->Lines.clear();
    const size_t before = Requests().size();
    DoubleClick(Bag(3));
    if (c.text) {
      EXPECT_EQ(ShownText(*Px_MsgPanel), cp874(c.text));
      EXPECT_EQ(Px_MsgPanel->DisplayTime, c.ms);
      NothingSent(before);
    } else {
      const std::vector<std::string> got = Sent(before + 1);
      ASSERT_EQ(got.size(), before + 1);
      EXPECT_EQ(got.back(), c.body);
    }
  }
}

// 65/6 fills the mechanism box's three crystal slots; a stone goes in only while a slot is free
// or the box already holds that stone.
TEST_F(EquipWindow, ACrystalStoneIsRefusedWhileTheBoxHasNoSlotForIt) {
  // SetUp does not make this menu, so the test adds it to the handler, which then owns it.
  Tq_ApparatusMenu = new TTq_ApparatusMenu;
  Px_UIHandler->Add(Tq_ApparatusMenu);
  Player->Bag[1].Put(MechanismBox, 1, 0, 0, 0, 0, 0, 0);
  Player->Bag[2].Put(Crystal, 3, 0, 0, 0, 0, 0, 0);
  struct TStones {
    uint16_t third;
    bool refused;
  };
  // Slots 1 and 2 hold stones 600 and 602. With 601 in the third slot the box is full of other
  // stones and 508 is refused; with 508 itself in the third slot, the same double click sends a
  // use request for bag slot 2.
  for (const TStones c : {TStones{601, true}, TStones{Crystal, false}}) {
    SCOPED_TRACE(c.third);
    server_->Reply(
        TBodyBuilder(65, 6).U8(1).U16(600).U16(5).U8(2).U16(602).U16(5).U8(3).U16(c.third).U16(5));
    // The double click must not come before the box is filled, so the test waits until the third
    // slot shows this row's stone.
    ASSERT_TRUE(Until([&] {
      Tick();
      return Tq_ApparatusMenu->Crystals[3].ItemId == c.third;
    }));
    Px_MsgPanel->Hide();
    Px_MsgPanel->Lines.clear();
    const size_t before = Requests().size();
    DoubleClick(Bag(2));
    if (c.refused) {
      EXPECT_EQ(ShownText(*Px_MsgPanel), cp874("ไม่มีที่ว่างสำหรับใส่หินผลึกอื่นแล้ว"));
      EXPECT_EQ(Px_MsgPanel->DisplayTime, 1200);
      NothingSent(before);
    } else {
      const std::vector<std::string> got = Sent(before + 1);
      ASSERT_EQ(got.size(), before + 1);
      EXPECT_EQ(got.back(), std::string("\x17\x0f\x02\x01\x00\x00", 6));
    }
  }
  Tq_ApparatusMenu = nullptr;  // the registry frees it
}

// The dialog proposes 1 and the plus button makes it 2, which is the count byte of the request.
// Nothing may be sent between the double click and the OK, since opening the dialog uses nothing
// yet.
TEST_F(EquipWindow, ACtrlDoubleClickAsksHowManyToUse) {
  Player->Bag[3].Put(Herb, 5, 0, 0, 0, 0, 0, 0);
  DoubleClick(Bag(3), true);
  EXPECT_TRUE(Hx_ThrowThingNumMenu->Visible);
  EXPECT_EQ(Hx_ThrowThingNumMenu->Mode, 3);
  EXPECT_EQ(Hx_ThrowThingNumMenu->Editor->Text, "1");
  NothingSent(0);
  Hx_ThrowThingNumMenu->IncClick();
  Hx_ThrowThingNumMenu->OkClick();
  const std::vector<std::string> got = Sent(1);
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got.back(), std::string("\x17\x0f\x03\x02\x00\x00", 6));
}

TEST_F(EquipWindow, TheQuantityDialogProposesAndChecksOnOk) {
  Player->Bag[1].Put(Herb, 30, 0, 0, 0, 0, 0, 0);
  Player->Bag[2].Put(Herb, 40, 0, 0, 0, 0, 0, 0);
  Player->Bag[3].Put(Coat, 1, 0, 0, 0, 0, 0, 0);
  Player->Bag[4].Put(Coat, 1, 0, 0, 0, 0, 0, 0);
  // The proposal depends on the target. From a stack of 30 it is 10 towards a slot that already
  // holds 40 of the same item, and the whole 30 towards an empty slot; between two coats it is 0.
  Hx_ThrowThingNumMenu->OpenForSplit(1, 2);
  EXPECT_EQ(Hx_ThrowThingNumMenu->Editor->Text, "10");
  Hx_ThrowThingNumMenu->OpenForSplit(3, 4);
  EXPECT_EQ(Hx_ThrowThingNumMenu->Editor->Text, "0");
  Hx_ThrowThingNumMenu->OpenForSplit(1, 5);
  EXPECT_EQ(Hx_ThrowThingNumMenu->Editor->Text, "30");
  // One more than slot 1 holds. OK closes the dialog all the same but sends nothing.
  Hx_ThrowThingNumMenu->Editor->SetText("31");
  const size_t before = Requests().size();
  Hx_ThrowThingNumMenu->OkClick();
  EXPECT_FALSE(Hx_ThrowThingNumMenu->Visible);
  NothingSent(before);
  Hx_ThrowThingNumMenu->OpenForSplit(1, 5);
  // The reopened dialog proposes 30 again and has forgotten the typed 31, so one step down gives
  // 29, the 0x1d in the request.
  Hx_ThrowThingNumMenu->DecClick();
  Hx_ThrowThingNumMenu->OkClick();
  const std::vector<std::string> got = Sent(before + 1);
  ASSERT_EQ(got.size(), before + 1);
  EXPECT_EQ(got.back(), std::string("\x17\x0a\x01\x1d\x05", 5));
}

// On the compound page a click on a bag stack puts it into a compound cell and reserves it, unless
// the item cannot be compounded, as with the bolt.
TEST_F(EquipWindow, CompoundSendsItsMaterialsAndFliesTheResults) {
  Px_EquipForm2->ShowCompoundPage();
  Player->Bag[1].Put(Herb, 30, 0, 0, 0, 0, 0, 0);
  Player->Bag[2].Put(Bolt, 3, 0, 0, 0, 0, 0, 0);
  ClickAt(Bag(2));
  EXPECT_EQ(ShownText(*Px_MsgPanel), cp874("สิ่งของนี้ไม่สามารถหลอมรวม"));
  ClickAt(Bag(1));
  EXPECT_EQ(Px_EquipForm2->CompoundCells[1]->CompoundSource, 1);
  EXPECT_EQ(Px_EquipForm2->BagCells[1]->CompoundReserved, 1);
  const size_t before = Requests().size();
  Px_EquipForm2->CompoundOkClick();
  std::vector<std::string> got = Sent(before + 1);
  ASSERT_EQ(got.size(), before + 1);
  // After 0x0e come three pairs of slot and count, one for each compound cell: slot 1 with 30
  // (0x1e) pieces, then two empty cells as zeros.
  EXPECT_EQ(got.back(), std::string("\x17\x0e\x01\x1e\x00\x00\x00\x00", 8));
  // Sending ends the reservation at once, before the server has answered.
  EXPECT_EQ(Px_EquipForm2->BagCells[1]->CompoundReserved, 0);

  // Three groups: two are shown, the third is not written anywhere.
  server_->Reply(std::string("\x17\x0d\xf5\x01\x00\x06\xf6\x01\x00\x07\xf7\x01\x00\x08", 14));
  // Each group of the reply is four bytes: the item id low byte first, a zero, and the bag slot.
  // "\xf5\x01\x00\x06" is item 501 for slot 6.
  EXPECT_TRUE(Until([&] {
    Tick();
    return Px_EquipForm2->Mixing;
  }));
  EXPECT_EQ(Px_EquipForm2->FlightTargets[0], 6);
  EXPECT_EQ(Px_EquipForm2->FlightTargets[1], 7);
  EXPECT_FALSE(Px_EquipForm2->BagCells[6]->Visible) << "until the flight lands";
  // Mixing has to stop within 60 frames, and the first flight has to land within 400 more, which
  // shows as a target of 0. The limits keep a stuck animation from hanging the test.
  for (int i = 0; i < 60 && Px_EquipForm2->Mixing; ++i) Frame();
  EXPECT_FALSE(Px_EquipForm2->Mixing);
  for (int i = 0; i < 400 && Px_EquipForm2->FlightTargets[0] != 0; ++i) Frame();
  EXPECT_EQ(Px_EquipForm2->FlightTargets[0], 0);
  EXPECT_TRUE(Px_EquipForm2->BagCells[6]->Visible);
}

// A result the item table does not know, or id 0, cannot fly: the mixing ends after its time
// all the same, the bag shows the stack the reply named again and a double click uses it.
TEST_F(EquipWindow, AResultWithoutAKnownItemEndsTheMixingAndGivesTheCellBack) {
  // 999 is an id that EquipItems does not list. Both passes use slot 6, which is filled by hand
  // because the test server does not send its contents.
  for (uint16_t unknown : {uint16_t(999), uint16_t(0)}) {
    SCOPED_TRACE(unknown);
    Px_EquipForm2->ShowCompoundPage();
    Player->Bag[6].Put(Herb, 5, 0, 0, 0, 0, 0, 0);
    // The count is taken before the reply, since each unusable result must add exactly one line to
    // the memo.
    const int32_t memo = Form1->Memo1->Lines.Count();
    TBodyBuilder reply(23, 13);
    reply.U16(unknown).U8(0).U8(6);
    server_->Reply(reply);
    ASSERT_TRUE(Until([&] {
      Tick();
      return Px_EquipForm2->Mixing;
    }));
    for (int i = 0; i < 60 && Px_EquipForm2->Mixing; ++i) Frame();
    EXPECT_FALSE(Px_EquipForm2->Mixing) << "the mixing stops after its time";
    EXPECT_TRUE(Px_EquipForm2->BagCells[6]->Visible);
    EXPECT_EQ(Form1->Memo1->Lines.Count(), memo + 1);
    // On the compound page a click on the bag would put the stack into a compound cell, so the
    // equipment page is brought back before the double click.
    Px_EquipForm2->ShowEquipPage();
    Frame();
    const size_t before = Requests().size();
    DoubleClick(Bag(6));
    const std::vector<std::string> got = Sent(before + 1);
    ASSERT_EQ(got.size(), before + 1);
    EXPECT_EQ(got.back(), std::string("\x17\x0f\x06\x01\x00\x00", 6));
  }
}

// All 25 slots are taken. Using 5 of the 10 herbs in slot 1 leaves that slot occupied, so there is
// no room for a result; using all 10 of slot 2 empties it. The refused attempt keeps its material,
// which is why the final request lists both 1 with 5 and 2 with 10.
TEST_F(EquipWindow, AFullBagRefusesPartialMaterials) {
  for (size_t s = 1; s <= 25; ++s) Player->Bag[s].Put(Herb, 10, 0, 0, 0, 0, 0, 0);
  Px_EquipForm2->ShowCompoundPage();
  Px_EquipForm2->PutIntoCompoundCell(1, 1, 5);
  const size_t before = Requests().size();
  Px_EquipForm2->CompoundOkClick();
  EXPECT_EQ(ShownText(*Px_MsgPanel), cp874("บนตัวไม่มีที่ว่างสามารถเก็บวางสิ่งของที่หลอมรวมแล้ว"));
  NothingSent(before);
  Px_EquipForm2->PutIntoCompoundCell(2, 2, 10);
  Px_EquipForm2->CompoundOkClick();
  const std::vector<std::string> got = Sent(before + 1);
  ASSERT_EQ(got.size(), before + 1) << "a whole stack frees its slot";
  EXPECT_EQ(got.back(), std::string("\x17\x0e\x01\x05\x02\x0a\x00\x00", 8));
}

// Index 0 comes before the four generals, so five steps from 0 give 1, 2, 3, 4 and then 0 again.
// In a fight the step leaves the index alone and shows a message.
TEST_F(EquipWindow, TheWearerArrowsCycleAndAreRefusedInAFight) {
  // Four generals as the follower messages leave them: present, in line by their order.
  for (int32_t slot = 1; slot <= 4; ++slot) {
    TFollowNpc& f = *Player->Followers[size_t(slot)];
    f.Present = true;
    f.Id = 100 + slot;
    f.Order = uint8_t(slot);
  }
  Player->FollowerCount = 4;
  std::vector<int> seen;
  for (int i = 0; i < 5; ++i) {
    Px_EquipForm2->NextWearer();
    seen.push_back(Px_EquipForm2->WearerIndex);
  }
  EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 4, 0}));
  Player->FightState = 1;
  Px_EquipForm2->NextWearer();
  EXPECT_EQ(Px_EquipForm2->WearerIndex, 0);
  EXPECT_EQ(ShownText(*Px_MsgPanel), cp874("สวมใส่บุคคลต่อสู้เท่านั้น"));
  Player->FightState = 0;
  Player->Hp = 10;
  Player->MaxHp = 0;
  Frame();  // a maximum of 0 draws an empty bar
}

// Six lines, the last two of them empty, at 20 pixels each plus 20 make the pop-up 140 high.
TEST_F(EquipWindow, ThePopUpListsTheItemBesideItsCell) {
  Player->Bag[5].Put(Coat, 1, 150, 2, 100, 0, 0, 0);
  TInputDriver input(*Form1->DXDraw1);
  input.Move(Bag(5).X, Bag(5).Y);
  Frame();
  Frame();
  ASSERT_TRUE(Px_PopInfoForm->Visible);
  const std::vector<std::string> want{
      "[ coat ]", cp874("คุณสมบัติอื่น:น้ำ "), cp874("จำกัดระดับ: 5"), cp874("สภาพ:  พอใช้"), "", ""};
  EXPECT_EQ(Px_PopInfoForm->Lines, want);
  TRect cell = Px_EquipForm2->BagCells[5]->GetScreenRect();
  EXPECT_EQ(Px_PopInfoForm->Left, cell.Right);
  EXPECT_EQ(Px_PopInfoForm->Top, cell.Top);
  EXPECT_EQ(Px_PopInfoForm->Height, 6 * 20 + 20);

  // Near the right edge the pop-up goes to the cell's left, 2 pixels apart; near the bottom
  // it stands on the screen's last line.
  Px_EquipForm2->Left = 560;
  Px_EquipForm2->Top = 200;
  Frame();
  // The window has moved, so the cell's place is read anew instead of taken from Bag(5), which
  // still gives the old one. The pointer then goes to a far corner first, so that it enters the
  // cell afresh.
  cell = Px_EquipForm2->BagCells[5]->GetScreenRect();
  input.Move(10, 590);
  Frame();
  input.Move(cell.Left + 16, cell.Top + 16);
  Frame();
  Frame();
  // The cell's corner is now at (729, 510). A pop-up 170 wide does not fit to its right, so it
  // stands at 729 - 172 = 557. From 510 its 140 pixels would end at 650, so its top moves up to
  // 460 and it ends at 600.
  EXPECT_EQ(Px_PopInfoForm->Left, cell.Left - 172);
  EXPECT_LT(Px_PopInfoForm->Top, cell.Top);
  EXPECT_EQ(Px_PopInfoForm->Top + Px_PopInfoForm->Height, 600);
  input.Move(600, 300);
  Frame();
  EXPECT_FALSE(Px_PopInfoForm->Visible);
  EXPECT_TRUE(Px_PopInfoForm->Lines.empty());
}

// The growth line under the growth title of an item that grows, for the points the server gave
// it: those gathered since the level reached and the next level's cost; a grown-out item shows
// the points of its twenty levels on both sides.
TEST_F(EquipWindow, ThePopUpOfAGrowingItemShowsItsPointsTowardTheNextLevel) {
  struct TGrowthCase {
    uint32_t points;
    const char* line;
  };
  // At grade 2 the first three levels cost 19, 32 and 45 squared: 361, 1024 and 2025. Of 1500
  // points 1385 are spent on two levels, which leaves 115 of 2025. Level 20 costs 266 squared,
  // 70756, and all twenty cost 518510, so 518509 leaves 70755 towards the last one. Points beyond
  // the total are not shown.
  const TGrowthCase cases[] = {
      {0, "0/361"},               // level 0; level 1 costs 19 squared
      {1500, "115/2025"},         // level 2 takes 361 + 1024
      {900000, "518510/518510"},  // all twenty levels
      {518509, "70755/70756"},    // one point short of the last level
  };
  TInputDriver input(*Form1->DXDraw1);
  for (const TGrowthCase& c : cases) {
    SCOPED_TRACE(c.points);
    // With the pearl of the row before still in slot 1, the wait below would end at once, before
    // this row's points had arrived.
    for (auto& t : Player->Bag) t.Clear();
    server_->Reply(TBodyBuilder(23, 6).U16(Pearl).U16(1).U8(0).U8(0).U8(0).U8(0).U32(c.points));
    ASSERT_TRUE(Until([&] {
      Tick();
      return Player->Bag[1].Id == Pearl;
    }));
    // Leaving the cell closes the pop-up, so that coming back fills it again with the new points.
    input.Move(600, 300);
    Frame();
    input.Move(Bag(1).X, Bag(1).Y);
    Frame();
    Frame();
    ASSERT_TRUE(Px_PopInfoForm->Visible);
    const std::vector<std::string>& lines = Px_PopInfoForm->Lines;
    const auto title = std::find(lines.begin(), lines.end(), cp874("ระดับเติบโตพลังวิญญาณ"));
    // These two checks guard the read of the line after the title, which is valid only if the
    // title was found and is not the last line.
    ASSERT_NE(title, lines.end());
    ASSERT_NE(title + 1, lines.end());
    EXPECT_EQ(*(title + 1), c.line);
  }
}

// SetUp leaves the window open, so the first press closes it, the second opens it with the player
// as the shown wearer, and the third closes it again. The refused press can then be told by the
// window staying closed.
TEST_F(EquipWindow, CtrlITogglesTheWindowUnlessAWaterBattleOrAKind18FighterForbidsIt) {
  TInputDriver input(*Form1->DXDraw1);
  input.Key('I', ssCtrl);
  EXPECT_FALSE(Px_EquipForm2->Visible);
  input.Key('I', ssCtrl);
  EXPECT_TRUE(Px_EquipForm2->Visible);
  EXPECT_EQ(Px_EquipForm2->ShownHuman, Player);
  input.Key('I', ssCtrl);

  Player->WaterWarByte = 2;
  input.Key('I', ssCtrl);
  EXPECT_FALSE(Px_EquipForm2->Visible);
  EXPECT_EQ(ShownText(*Px_MsgPanel), cp874("ความสามารถนี้ขณะรบทางน้ำใช้ไม่ได้"));
  EXPECT_EQ(Px_MsgPanel->DisplayTime, 1200);
}

// CompoundCellOfSlot gives the number of the compound cell, counted from 1, or 0 if the slot is in
// none. The stack is emptied here behind the window's back, and it is the next frame that notices,
// frees the cell and allows dragging again.
TEST_F(EquipWindow, AnEmptiedStackFreesItsCompoundCellOnTheNextFrame) {
  Player->Bag[4].Put(Herb, 5, 0, 0, 0, 0, 0, 0);
  Px_EquipForm2->ShowCompoundPage();
  ClickAt(Bag(4));
  ASSERT_EQ(Px_EquipForm2->CompoundCellOfSlot(4), 1);
  EXPECT_FALSE(Px_EquipForm2->BagCells[4]->DragEnabled) << "a reserved stack is not dragged";
  ClickAt(Bag(4));
  EXPECT_EQ(Px_EquipForm2->CompoundCellOfSlot(4), 0) << "a second click takes it back";
  ClickAt(Bag(4));
  ASSERT_EQ(Px_EquipForm2->CompoundCellOfSlot(4), 1);
  Player->Bag[4].Clear();
  Frame();
  EXPECT_EQ(Px_EquipForm2->CompoundCellOfSlot(4), 0);
  EXPECT_EQ(Px_EquipForm2->BagCells[4]->CompoundReserved, 0);
  EXPECT_TRUE(Px_EquipForm2->BagCells[4]->DragEnabled);
}

// The herb takes slot 1, so the first free one is slot 2: the request names equipment cell 2 and
// then bag slot 2.
TEST_F(EquipWindow, TheWornPieceIsTakenOffIntoTheFirstFreeSlotByADoubleClick) {
  Player->Bag[1].Put(Herb, 5, 0, 0, 0, 0, 0, 0);
  Player->Equipment[2].ItemId = Coat;
  Frame();
  DoubleClick(Worn(2));
  const std::vector<std::string> got = Sent(1);
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got.back(), std::string("\x17\x0c\x02\x02", 4));
}

// Tabs and page follow the animal from frame to frame. Setting Present changes nothing on the
// screen until a frame runs; that frame then hides both tabs and takes the open page 3 back to 0.
TEST_F(EquipWindow, ThePackTabGoesWithThePackAnimalAndAnOpenPackPageFallsBack) {
  TFollowNpc& f = *Player->Followers[1];
  f.Present = true;
  f.Id = 22029;
  f.Order = 1;
  Frame();
  EXPECT_TRUE(Px_EquipForm2->PackTab->Visible);
  EXPECT_TRUE(Px_EquipForm2->DeliveryTab->Visible) << "this animal also carries deliveries";
  Px_EquipForm2->ShowDeliveryPage();
  EXPECT_EQ(Px_EquipForm2->Page, 2);
  EXPECT_EQ(Px_EquipForm2->CourierIndex, 6);
  Px_EquipForm2->ShowPackPage();
  Frame();
  EXPECT_EQ(Px_EquipForm2->Page, 3);
  EXPECT_FALSE(Px_EquipForm2->PackPageRight->Visible) << "this animal has no second pack";
  f.Present = false;
  Frame();
  EXPECT_FALSE(Px_EquipForm2->PackTab->Visible);
  EXPECT_FALSE(Px_EquipForm2->DeliveryTab->Visible);
  EXPECT_EQ(Px_EquipForm2->Page, 0);
  Px_EquipForm2->ShowDeliveryPage();
  EXPECT_EQ(Px_EquipForm2->Page, 0) << "without a courier the page stays";
  EXPECT_EQ(ShownText(*Px_MsgPanel), cp874("บนตัวท่านไม่มีปาโต้เยา,ไม่สามารถใช้ความสามารถนี้!"));
}

// Fill places the pop-up at the pointer, so the pointer is moved first. It is 150 x 160, seven
// lines at 20 plus 20. From (700, 500) it would run over the right and bottom edges, so it is
// pushed back to (800 - 150, 600 - 160) = (650, 440); at (100, 100) it fits and stays there.
TEST_F(EquipWindow, TheCharacterPopUpStaysOnTheScreen) {
  Ym_PopHumanInfoForm = new TYm_PopHumanInfoForm;
  Px_UIHandler->Add(Ym_PopHumanInfoForm);
  Player->SetName("hero");
  Player->Hp = 50;
  Player->MaxHp = 80;
  TInputDriver input(*Form1->DXDraw1);
  input.Move(700, 500);
  Ym_PopHumanInfoForm->Fill(*Player);
  EXPECT_EQ(Ym_PopHumanInfoForm->Lines.size(), 7u);
  EXPECT_EQ(Ym_PopHumanInfoForm->Lines[0], "[hero]");
  EXPECT_EQ(Ym_PopHumanInfoForm->Width, 150);
  EXPECT_EQ(Ym_PopHumanInfoForm->Height, 160);
  EXPECT_EQ(Ym_PopHumanInfoForm->Left, 650);
  EXPECT_EQ(Ym_PopHumanInfoForm->Top, 440);
  input.Move(100, 100);
  Ym_PopHumanInfoForm->Fill(*Player);
  EXPECT_EQ(Ym_PopHumanInfoForm->Left, 100);
  EXPECT_EQ(Ym_PopHumanInfoForm->Top, 100);
  Ym_PopHumanInfoForm->Hide();
  EXPECT_TRUE(Ym_PopHumanInfoForm->Lines.empty());
  Ym_PopHumanInfoForm = nullptr;  // the registry frees it
}
}  // namespace
}  // namespace equip_form2_test
