/*
 * Feeds code 23 message bodies to the dispatcher and checks what each tested sub-code changes: the
 * message panel, another window, the chat lines, the channel switches or a field of the local
 * player. The fixture sets up the global windows and the item table, a case prepares some of that
 * state, calls Receive, and reads the same globals back. Parameterised suites cover sub-codes or
 * states that differ in a text, a window or a worn item, and single tests cover the others. A
 * derived fixture adds a sound helper for the sub-codes whose effect is a sound.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "core/body_reader.h"
#include "core/protocol.h"
#include "core/wire_transport.h"
#include "games/hole_game.h"
#include "games/roll_egg_ann_menu.h"
#include "hud/channel_form.h"
#include "items/item_table.h"
#include "items/sale_menu.h"
#include "items/ware_menu.h"
#include "media/sound.h"
#include "platform/backend.h"
#include "platform/clock.h"
#include "platform/codepage.h"
#include "platform/files.h"
#include "platform/sound_mixer.h"
#include "tests/kit/dispatch_fixture.h"
#include "tests/kit/dispatch_sound.h"
#include "tests/kit/message_text.h"
#include "tools/body_builder.h"
#include "tools/program_folder.h"
#include "tools/record_file_writer.h"
#include "tools/wav_writer.h"
#include "ui/char_msg.h"
#include "ui/talk_msg_form.h"
#include "ui/talk_msg_form_plus.h"
#include "world/player/player.h"

namespace {

// The item messages with the windows and tables their cases reach.
class ItemMessages : public DispatcherTest {
 protected:
  // The cases dereference these globals directly, so each must exist before a body runs. A case
  // that needs one absent deletes it and nulls the pointer itself.
  void SetUp() override {
    DispatcherTest::SetUp();
    Own(Px_MsgPanel);
    Own(TalkMsgForm);
    Own(Ym_ChannelForm);
    // Every channel off, so that a switch the message turns on shows.
    Ym_ChannelForm->Switches = {};
    Own(Hx_WareMenu);
    Own(Hx_SaleMenu);
    Own(Hx_HoleGame);
    Own(Hx_RollEggAnnMenu);
    Own(FItem);
  }

  // The row joins those added earlier and the whole file is read again, so two calls leave both
  // items in the bytes FItem gets. Callers pass the name already converted with cp874.
  void AddItem(uint16_t id, const std::string& name) {
    items_.Add(table_rows::Item(id).Name(name));
    FItem->ReadRecords(items_.Bytes());
  }
  TRecordFileWriter items_ = table_rows::ItemFile();

  // The order matters: WindowCase::window indexes this list, with the message panel at 0. The
  // globals are read on each call, so a window nulled by a case comes back as a null pointer,
  // which ExpectNothingShown would dereference.
  std::vector<TPx_panel*> Windows() const {
    return {Px_MsgPanel, Hx_WareMenu, Hx_SaleMenu, Hx_HoleGame, Hx_RollEggAnnMenu};
  }
  // Nothing a player would see has changed.
  void ExpectNothingShown() const {
    for (TPx_panel* w : Windows()) EXPECT_FALSE(w->Visible);
    EXPECT_TRUE(TalkMsgForm->List->Messages.empty());
    EXPECT_EQ(Ym_ChannelForm->Switches, (std::array<uint8_t, 6>{}));
    EXPECT_EQ(SedQueue->Count(), 0);
  }
};

class ItemPanelTexts : public ItemMessages, public ::testing::WithParamInterface<PanelCase> {};

// The empty chat list shows that the text goes to the panel and is not repeated as a chat line.
TEST_P(ItemPanelTexts, ShowTheirTextForTheirTime) {
  Receive(GetParam().body);
  ExpectPanel(GetParam());
  EXPECT_TRUE(TalkMsgForm->List->Messages.empty());
}

// The case name becomes part of the gtest name, so it may hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Items, ItemPanelTexts,
                         ::testing::Values(PanelCase{"not_takable", TBodyBuilder(23, 25),
                                                     "สิ่งของนี้ไม่สามารถเก็บขึ้นมาได้ชั่วคราว", 1200},
                                           PanelCase{"sale_cancelled", TBodyBuilder(23, 59),
                                                     "ยกเลิกซื้อขาย", 2000}),
                         [](const auto& info) { return std::string(info.param.name); });

struct WindowCase {
  const char* name;
  uint8_t sub;
  size_t window;  // index into Windows()
};
// gtest finds this overload by argument-dependent lookup and prints the name in failures instead
// of the struct's raw bytes.
void PrintTo(const WindowCase& c, std::ostream* os) {
  *os << c.name;
}
class ItemWindows : public ItemMessages, public ::testing::WithParamInterface<WindowCase> {};

TEST_P(ItemWindows, ShowTheirWindowAndNoOther) {
  const WindowCase& c = GetParam();
  Receive(TBodyBuilder(23, c.sub));
  const std::vector<TPx_panel*> windows = Windows();
  // Index 0 is compared too, so the message panel must stay hidden. For sub-code 64, window is 2
  // and only Hx_SaleMenu may be visible.
  for (size_t i = 0; i < windows.size(); ++i) EXPECT_EQ(windows[i]->Visible, i == c.window) << i;
}

INSTANTIATE_TEST_SUITE_P(Items, ItemWindows,
                         ::testing::Values(WindowCase{"warehouse", 46, 1},
                                           WindowCase{"sale", 64, 2},
                                           WindowCase{"hole_game", 80, 3},
                                           WindowCase{"egg_announcement", 107, 4}),
                         [](const auto& info) { return std::string(info.param.name); });

// The globals are nulled after the delete because a null pointer marks a missing window, while a
// dangling one could not be told from a live one.
TEST_F(ItemMessages, WindowsThatDoNotExistAreLeftAlone) {
  delete Hx_WareMenu;
  Hx_WareMenu = nullptr;
  delete Hx_HoleGame;
  Hx_HoleGame = nullptr;
  EXPECT_NO_THROW(Receive(TBodyBuilder(23, 46)));
  EXPECT_NO_THROW(Receive(TBodyBuilder(23, 80)));
  EXPECT_FALSE(Hx_SaleMenu->Visible);
}

// slot indexes Player->Equipment, and alliance says whether the Alliance switch is expected on
// afterwards.
struct WornCase {
  const char* name;
  size_t slot;
  uint16_t item;
  bool alliance;
};
void PrintTo(const WornCase& c, std::ostream* os) {
  *os << c.name;
}
class ItemPublicLine : public ItemMessages, public ::testing::WithParamInterface<WornCase> {};

// The All switch starts on, so comparing the whole array proves both that it survives and that no
// unexpected switch changes.
TEST_P(ItemPublicLine, OpensTheAllianceChannelOnlyWhenWornInTheLastSlot) {
  const WornCase& c = GetParam();
  Player->Equipment[c.slot].ItemId = c.item;
  Ym_ChannelForm->Switches[TYm_ChannelForm::All] = 1;
  Receive(TBodyBuilder(23, 17));
  std::array<uint8_t, 6> expected{};
  expected[TYm_ChannelForm::All] = 1;
  if (c.alliance) expected[TYm_ChannelForm::Alliance] = 1;
  EXPECT_EQ(Ym_ChannelForm->Switches, expected);
}

// Each refusal differs from the accepted case in one respect: a neighbouring id, no item, or the
// right item in slot 5 instead of 6.
INSTANTIATE_TEST_SUITE_P(Items, ItemPublicLine,
                         ::testing::Values(WornCase{"worn", 6, 46006, true},
                                           WornCase{"other_item", 6, 46005, false},
                                           WornCase{"nothing_worn", 6, 0, false},
                                           WornCase{"in_another_slot", 5, 46006, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// The item is worn in the accepted slot so that the missing window is the one thing that can stop
// the switch.
TEST_F(ItemMessages, PublicLineItemWithoutTheChannelsWindowChangesNothing) {
  Player->Equipment[6].ItemId = 46006;
  delete Ym_ChannelForm;
  Ym_ChannelForm = nullptr;
  EXPECT_NO_THROW(Receive(TBodyBuilder(23, 17)));
}

// Held carries over between the messages. The second 1 comes just before 255, so 255 must turn it
// off rather than merely leave it off.
TEST_F(ItemMessages, HeldFollowsTheFlagByteAndOnlyOneTurnsItOn) {
  const std::vector<std::pair<uint8_t, bool>> cases = {
      {1, true}, {0, false}, {2, false}, {1, true}, {255, false}};
  for (const auto& [byte, shown] : cases) {
    Receive(TBodyBuilder(23, 41).U8(byte));
    EXPECT_EQ(Player->Held != 0, shown) << int(byte);
  }
}

// Held starts at 1 because a missing byte reads as 0, and that has to clear it.
TEST_F(ItemMessages, HeldWithoutItsByteLetsThePlayerGo) {
  Player->Held = 1;
  Receive(TBodyBuilder(23, 41));
  EXPECT_EQ(Player->Held, 0);
}

// Neither the starting 3 nor the body's 1 equals the expected 0, so an untouched field or a copied
// byte would fail.
TEST_F(ItemMessages, SaleClosedClearsTheSaleOpenByte) {
  Player->SaleOpen = 3;
  Receive(TBodyBuilder(23, 65).U8(1));
  EXPECT_EQ(Player->SaleOpen, 0);
  ExpectNothingShown();
}

TEST_F(ItemMessages, LuckyEggAddsOneSystemLine) {
  Receive(TBodyBuilder(23, 109));
  ASSERT_EQ(TalkMsgForm->List->Messages.size(), 1u);
  EXPECT_EQ(TalkMsgForm->List->Messages[0].SpeakerId, 0);
  EXPECT_EQ(SaidPart(TalkMsgForm->List->Messages[0].Text), cp874("มอบไข่โชคเพิ่มให้อีก1ฟอง"));
  EXPECT_EQ(TalkMsgForm->List->Messages[0].Channel, 0);
}

// The trailing 7 in the second body shows that the count in the text stays 1 and is not taken from
// the bytes after the id.
TEST_F(ItemMessages, ItemReceivedNamesTheItemAndCountsOne) {
  AddItem(1234, cp874("ดาบ"));
  AddItem(0x3412, cp874("โล่"));
  Receive(TBodyBuilder(23, 114).U16(1234));
  Receive(TBodyBuilder(23, 114).U16(999).U8(7));
  ASSERT_EQ(TalkMsgForm->List->Messages.size(), 2u);
  EXPECT_EQ(SaidPart(TalkMsgForm->List->Messages[0].Text), cp874("ได้รับ ดาบ 1 ชิ้น"))
      << "the id is little-endian";
  EXPECT_EQ(SaidPart(TalkMsgForm->List->Messages[1].Text), cp874("ได้รับ  1 ชิ้น"))
      << "an item the table lacks has an empty name";
  for (const auto& line : TalkMsgForm->List->Messages) {
    EXPECT_EQ(line.SpeakerId, 0);
    EXPECT_EQ(line.Channel, 0);
  }
}

// The empty body gives id 0. The single byte 0x34 is the low byte, so with a zero high byte it
// finds item 0x34.
TEST_F(ItemMessages, ItemReceivedWithAShortIdReadsItsMissingBytesAsZero) {
  AddItem(0x34, cp874("ดาบ"));
  Receive(TBodyBuilder(23, 114).Bytes());
  Receive(TBodyBuilder(23, 114).U8(0x34).Bytes());
  ASSERT_EQ(TalkMsgForm->List->Messages.size(), 2u);
  EXPECT_EQ(SaidPart(TalkMsgForm->List->Messages[0].Text), cp874("ได้รับ  1 ชิ้น"))
      << "item 0 has no name";
  EXPECT_EQ(SaidPart(TalkMsgForm->List->Messages[1].Text), cp874("ได้รับ ดาบ 1 ชิ้น"));
}

// The extra bytes would matter to a handled sub-code: a leading 1 turns Held on under 41. SaleOpen
// starts at 1 so that clearing it would show.
TEST_F(ItemMessages, SubCodesWithoutAnEffectChangeNothing) {
  Player->SaleOpen = 1;
  for (int sub : {0, 1, 14, 20, 29, 55, 58, 83, 90, 99, 118, 200, 255})
    EXPECT_NO_THROW(Receive(TBodyBuilder(23, uint8_t(sub)).U8(1).U16(46006))) << sub;
  ExpectNothingShown();
  EXPECT_EQ(Player->SaleOpen, 1);
  EXPECT_EQ(Player->Held, 0);
}

// Two sub-codes only play the sound of a change made.
class ItemSounds : public ItemMessages {
 protected:
  // The optional delays building the helper until the base fixture is ready, and TearDown destroys
  // it before the base goes.
  void SetUp() override {
    ItemMessages::SetUp();
    sound_.emplace();
  }
  void TearDown() override {
    sound_.reset();
    ItemMessages::TearDown();
  }
  std::vector<std::string> PlayingEffects() const { return sound_->PlayingEffects(); }

  std::optional<DoneSound> sound_;
};

TEST_F(ItemSounds, DoneSoundPlaysOnceForEachAndNothingElseHappens) {
  for (uint8_t sub : {15, 36}) {
    Receive(TBodyBuilder(23, sub));
    EXPECT_EQ(PlayingEffects(), (std::vector<std::string>{AppPath + "sound\\WA0014.wav"}))
        << int(sub);
    // Time moves on so that the first sound is over before sub-code 36 is checked; the exact
    // one-element list would otherwise count both.
    sound_->Advance(2000);
  }
  ExpectNothingShown();
}

}  // namespace
