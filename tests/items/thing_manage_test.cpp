// The bag manager: the container look-ups, the throw rules with their
// refusals and question, and the throw and move requests as the server
// receives them.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/input_device.h"
#include "core/main_window.h"
#include "items/equip_manage.h"
#include "items/gd_thing_manage.h"
#include "items/item_table.h"
#include "items/scene_set_table.h"
#include "items/thing_manage.h"
#include "platform/codepage.h"
#include "tests/items/items_fixture.h"
#include "tests/kit/input_driver.h"
#include "tests/kit/message_text.h"
#include "tests/kit/scoped_working_folder.h"
#include "tests/kit/wire_fixture.h"
#include "tools/program_folder.h"
#include "tools/record_file_writer.h"
#include "ui/button.h"
#include "ui/talk_msg_form_plus.h"
#include "ui/ui_handler.h"
#include "world/characters/follow_npc.h"

namespace items_test {
namespace {
using namespace table_rows;

class Lookups : public ItemsTest {
 protected:
  void Fill(std::array<TThing, 26>& bag, size_t slot, uint16_t id, uint16_t count) {
    bag[slot].Put(id, count, 0, 0, 0, 0, 0, 0);
  }
  TThingManage manage;
};

TEST_F(Lookups, FindSkipsFullStacksOnlyWhenRoomIsNeeded) {
  Fill(Player->Bag, 2, Arrow, 50);
  Fill(Player->Bag, 5, Arrow, 10);
  Fill(Player->Bag, 1, Sword, 1);
  EXPECT_EQ(manage.FindBagItem(Arrow, true), 5);
  EXPECT_EQ(manage.FindBagItem(Arrow, false), 2);
  EXPECT_EQ(manage.FindBagItem(LostStone, false), 0);
  EXPECT_EQ(manage.FirstFreeBagSlot(), 3);
  EXPECT_EQ(manage.CountFreeBagSlots(), 22);
  EXPECT_TRUE(manage.IsTransformDollSlot(3) == false);
  Fill(Player->Bag, 3, Doll, 1);
  EXPECT_TRUE(manage.IsTransformDollSlot(3));
  EXPECT_FALSE(manage.IsTransformDollSlot(200)) << "a slot past the bag";

  for (size_t s = 1; s <= 25; ++s)
    if (Player->Bag[s].Count == 0) Fill(Player->Bag, s, Sword, 1);
  EXPECT_EQ(manage.FirstFreeBagSlot(), 0);
  EXPECT_EQ(manage.CountFreeBagSlots(), 0);
}

TEST_F(Lookups, EachContainerHasItsOwnRange) {
  for (size_t s = 1; s <= 10; ++s) {
    Player->SecondPack[s].Put(Arrow, 50, 0, 0, 0, 0, 0, 0);
    Player->WebSaleItems[s].Put(Arrow, 50, 0, 0, 0, 0, 0, 0);
  }
  Player->Warehouse[25].Put(Arrow, 3, 0, 0, 0, 0, 0, 0);
  Player->Backpack[1].Put(Sword, 1, 0, 0, 0, 0, 0, 0);
  EXPECT_EQ(manage.FirstFreeBackpack2Slot(), 0) << "slot 10 is its last";
  EXPECT_EQ(manage.FirstFreeSaleBoxSlot(), 0);
  EXPECT_EQ(manage.FindBackpack2Item(Arrow, true), 0);
  EXPECT_EQ(manage.FindSaleBoxItem(Arrow, false), 1);
  EXPECT_EQ(manage.FindWarehouseItem(Arrow, true), 25);
  EXPECT_EQ(manage.FirstFreeWarehouseSlot(), 1);
  EXPECT_EQ(manage.FirstFreeBackpackSlot(), 2);
  EXPECT_EQ(manage.FindBackpackItem(Sword, true), 1);
}

TEST(ThingTexts, ResistanceNamesAndSpentItems) {
  std::string text;
  TThingManage::ResistanceName(0, text);
  EXPECT_EQ(text, cp874("ไม่มี"));
  TThingManage::ResistanceName(173, text);
  EXPECT_EQ(text, cp874("สับสนวุ่นวาย"));
  TThingManage::ResistanceName(4, text);
  EXPECT_EQ(text, "4");
  EXPECT_TRUE(TThingManage::IsSpentAtHundred(23086));
  EXPECT_TRUE(TThingManage::IsSpentAtHundred(23138));
  EXPECT_FALSE(TThingManage::IsSpentAtHundred(23090));
  EXPECT_TRUE(TThingManage::IsSpentOnceUsed(23206));
  EXPECT_FALSE(TThingManage::IsSpentOnceUsed(23024));
}

// The throw rules on the real connection: what the panel shows, and what
// the server receives. The question panel stands in the window registry as
// the start-up loader puts it there, and the player answers it with the
// mouse on the game surface.
class Throwing : public WireTest {
 protected:
  void SetUp() override {
    WireTest::SetUp();
    working_.emplace(folder_.Root());
    folder_.Write("Data\\Item.Dat", SampleItems());
    folder_.Write("Data\\SceneSet.Dat",
                  TRecordFileWriter(5).Add(SceneSet(1300, TFSceneSet::NoThrowing, 0, 0)).Bytes());
    FItem = new TFItem;
    FItem->LoadFromFile();
    FSceneSet = new TFSceneSet;
    FSceneSet->LoadFromFile();
    Player = new TPlayer;
    ThingManage = new TThingManage;
    GdThingManage = new TGdThingManage;
    Px_MsgPanel = new TPx_TalkMsgFormPlus;
    Form1->DXDraw1->Initialize();
    Px_HInputDevice = new TPx_HInputDevice;
    Px_UIHandler = new TPx_UIHandler(Px_HInputDevice);
    Px_AskPanel = new TPx_TalkMsgFormPlus;
    Px_UIHandler->Add(Px_AskPanel);
    // The loader's last act: from now on the surface's input reaches the windows.
    Form1->DXTimer1->SetEnabled(true);
    Player->MapNo = 1000;
  }
  void TearDown() override {
    delete Px_UIHandler;  // frees the question panel
    Px_UIHandler = nullptr;
    EXPECT_EQ(Px_AskPanel, nullptr);
    delete Px_HInputDevice;
    Px_HInputDevice = nullptr;
    delete Px_MsgPanel;
    Px_MsgPanel = nullptr;
    delete GdThingManage;
    GdThingManage = nullptr;
    delete ThingManage;
    ThingManage = nullptr;
    delete Player;
    Player = nullptr;
    delete FSceneSet;
    FSceneSet = nullptr;
    delete FItem;
    FItem = nullptr;
    working_.reset();
    WireTest::TearDown();
  }

  // Sends what is queued; the server's frames so far.
  std::vector<std::string> Delivered(size_t frames) {
    if (!Form1->ClientSocket1->Connected()) Connect();
    EXPECT_TRUE(Until([&] {
      TickLater();
      return server_->Received().size() >= frames && SedQueue->Count() == 0;
    }));
    return server_->Received();
  }

  // One tick of the main window's frame timer, a frame after the last.
  void Frame() {
    clock_->Advance(30);
    Form1->DXTimer1Timer();
  }
  // Lets the question roll open, presses and releases the mouse on one of
  // its buttons, notes what the click queued for the server, and lets the
  // panel roll shut.
  void Answer(TPx_FixedButton* TPx_TalkMsgFormPlus::*button) {
    for (int32_t i = 0; i < 20 && !Px_AskPanel->Opened; ++i) Frame();
    const TPx_FixedButton& chosen = *(Px_AskPanel->*button);
    ASSERT_TRUE(chosen.Visible) << "the button shows once the question is open";
    const TRect r = chosen.GetScreenRect();
    TInputDriver input(*Form1->DXDraw1);
    input.Move((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
    Frame();
    input.Press();
    Frame();
    input.Release();
    queuedByClick_ = SedQueue->Count();
    for (int32_t i = 0; i < 20 && Px_AskPanel->Visible; ++i) Frame();
    EXPECT_FALSE(Px_AskPanel->Visible) << "the answered question closes";
  }

  int queuedByClick_ = -1;
  ProgramFolder folder_;
  ScopedDialogRecorder dialogs_;
  std::optional<ScopedWorkingFolder> working_;
};

struct TThrowCase {
  const char* name;
  uint16_t map;
  int32_t ground;  // items lying on the map
  uint16_t item;
  uint8_t count;
  uint8_t siege;
  uint8_t groundKind;
  int32_t x, y;      // the player's place
  const char* text;  // the refusal, null when the throw goes out
};

const char* const GroundFull = "สิ่งของบนพื้นถึงขีดจำกัด,อีกสักครู่ค่อยทิ้ง";
const char* const NoThrow = "สถานที่นี้ห้ามทิ้งสิ่งของ";

TEST_F(Throwing, TheRulesInOrder) {
  const TThrowCase cases[] = {
      {"five more onto 250", 1000, 250, Arrow, 5, 0, 0, 0, 0, nullptr},
      {"ten more onto 250", 1000, 250, Arrow, 10, 0, 0, 0, 0, GroundFull},
      {"a forbidden map", 12418, 0, Arrow, 1, 0, 0, 0, 0, NoThrow},
      {"the crowded map at 100", 13431, 100, Arrow, 1, 0, 0, 0, 0, GroundFull},
      {"the crowded map at 99", 13431, 99, Arrow, 40, 0, 0, 0, 0, nullptr},
      {"the scene rules", 1300, 0, Arrow, 1, 0, 0, 0, 0, NoThrow},
      {"the ground limit before the map", 12418, 255, Arrow, 1, 0, 0, 0, 0, GroundFull},
      {"use kind 108 anywhere", 12418, 255, Anywhere, 1, 0, 0, 0, 0, nullptr},
      {"a chariot outside a siege", 1000, 0, LineChariot, 1, 0, 2, 0, 0, nullptr},
      {"a line chariot on the near side", 1000, 0, LineChariot, 1, 1, 0, 2000, 0,
       "รถศึกนี้ไม่สามารถตั้งวางไว้ที่นี้"},
      {"a line chariot beyond the line", 1000, 0, LineChariot, 1, 1, 0, 0, 2000, nullptr},
      {"a chariot on a river", 1000, 0, Chariot, 1, 1, 2, 0, 0, "ไม่สามารถวางรถศึกบนแม่น้ำ"},
      {"a chariot on land", 1000, 0, Chariot, 1, 1, 0, 0, 0, nullptr},
  };
  size_t sent = 0;
  for (const TThrowCase& c : cases) {
    SCOPED_TRACE(c.name);
    Player->MapNo = c.map;
    Player->SiegeFlag = c.siege;
    Player->GroundKind = c.groundKind;
    // The line chariots are set against the line of the camp war's city 1;
    // the other throws stand outside any camp war, where the sides' zones
    // do not hold.
    Player->CampWarCity = c.item == LineChariot ? 1 : 0;
    Player->X = c.x;
    Player->Y = c.y;
    GdThingManage->ItemCount = c.ground;
    Player->Bag[4].Clear();
    Player->Bag[4].Put(c.item, 50, 0, 0, 0, 0, 0, 0);
    Px_MsgPanel->Hide();
    Px_MsgPanel->Lines.clear();
    ThingManage->ThrowItem(4, c.count);
    if (c.text) {
      EXPECT_EQ(ShownText(*Px_MsgPanel), cp874(c.text));
      EXPECT_EQ(Px_MsgPanel->DisplayTime, 1500);
      EXPECT_EQ(SedQueue->Count(), 0) << "nothing is sent";
      continue;
    }
    EXPECT_EQ(ShownText(*Px_MsgPanel), "");
    const std::vector<std::string> got = Delivered(++sent);
    ASSERT_EQ(got.size(), sent);
    EXPECT_EQ(got.back(), std::string("\x17\x03\x04", 3) + char(c.count));
  }
}

TEST_F(Throwing, ALostItemAsksFirstAndTheLatestThrowIsSent) {
  Connect();
  Player->Bag[2].Put(LostStone, 9, 0, 0, 0, 0, 0, 0);
  Player->Bag[3].Put(LostStone, 9, 0, 0, 0, 0, 0, 0);
  ThingManage->ThrowItem(2, 5);
  EXPECT_EQ(SedQueue->Count(), 0) << "the question waits";
  EXPECT_EQ(ShownText(*Px_AskPanel), cp874("สิ่งของนี้เมื่อทิ้งแล้วจะสูญหายไป ยืนยันจะทิ้งหรือไม่?"));
  ThingManage->ThrowItem(3, 1);
  ASSERT_NO_FATAL_FAILURE(Answer(&TPx_TalkMsgFormPlus::OkButton));
  EXPECT_EQ(queuedByClick_, 1) << "one click, one throw";
  const std::string thrown("\x17\x03\x03\x01", 4);
  EXPECT_EQ(Delivered(1), std::vector<std::string>{thrown});

  ThingManage->ThrowItem(2, 5);
  ASSERT_NO_FATAL_FAILURE(Answer(&TPx_TalkMsgFormPlus::CancelButton));
  EXPECT_EQ(queuedByClick_, 0);
  EXPECT_EQ(SedQueue->Count(), 0) << "Cancel sends nothing";
  // The next request the server receives is the one sent after the answers.
  ThingManage->SendMoveItem(7, 12, 9);
  EXPECT_EQ(Delivered(2),
            (std::vector<std::string>{thrown, std::string("\x17\x0A\x07\x0C\x09", 5)}));
}

// Throwing a worn item away: the player's (23/13) or a general's by its order (23/19).
TEST_F(Throwing, WornItemsGoOutByTheirBytesAndALostOneAsksFirst) {
  EquipManage = new TEquipManage;
  Player->Stat210 = 40;
  Player->Stat212 = 12;
  Player->Equipment[1].ItemId = Sword;
  Player->Equipment[2].ItemId = LostHelm;
  auto& general = Player->Followers[3];
  general = std::make_unique<TFollowNpc>(-1, Player);
  general->Present = true;
  general->Order = 2;
  general->Stat210 = 7;
  general->Equipment[1].ItemId = Sword;

  Player->ThrowWornItem(1, 0);
  EXPECT_EQ(AttrSnapshot, (std::array<int32_t, 6>{12, 40, 0, 0, 0, 0}));
  Player->ThrowWornItem(1, 2);
  EXPECT_EQ(AttrSnapshot, (std::array<int32_t, 6>{0, 7, 0, 0, 0, 0})) << "the general's values";
  EXPECT_EQ(Delivered(2), (std::vector<std::string>{std::string("\x17\x0D\x01", 3),
                                                    std::string("\x17\x13\x03\x01", 4)}));

  Player->ThrowWornItem(2, 0);
  EXPECT_EQ(SedQueue->Count(), 0) << "the question waits";
  EXPECT_EQ(ShownText(*Px_AskPanel), cp874("สิ่งของนี้เมื่อทิ้งแล้วจะสูญหายไป ยืนยันจะทิ้งหรือไม่?"));
  ASSERT_NO_FATAL_FAILURE(Answer(&TPx_TalkMsgFormPlus::OkButton));
  EXPECT_EQ(queuedByClick_, 1);

  // Refused: a full ground (with its text), a fight, a watched fight, a wearer of no general.
  GdThingManage->ItemCount = 255;
  Player->ThrowWornItem(1, 0);
  EXPECT_EQ(ShownText(*Px_MsgPanel), cp874(GroundFull));
  GdThingManage->ItemCount = 254;
  Player->FightState = 4;
  Player->ThrowWornItem(1, 0);
  Player->FightState = 0;
  Player->ThrowWornItem(1, 1);
  Player->ThrowWornItem(1, 5);
  Player->ThrowWornItem(7, 0);
  EXPECT_EQ(Delivered(3).back(), std::string("\x17\x0D\x02", 3));
  EXPECT_EQ(SedQueue->Count(), 0);
  delete EquipManage;
  EquipManage = nullptr;
}

TEST_F(Throwing, MovesAndThrowsOfOneGoOutByTheirBytes) {
  ThingManage->SendMoveItem(7, 12, 9);
  Player->Bag[5].Put(Arrow, 3, 0, 0, 0, 0, 0, 0);
  Player->Bag[5].ThrowOne();
  EXPECT_EQ(Delivered(2), (std::vector<std::string>{std::string("\x17\x0A\x07\x0C\x09", 5),
                                                    std::string("\x17\x03\x05\x01", 4)}));
}
}  // namespace
}  // namespace items_test
