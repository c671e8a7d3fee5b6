// The win and lose conditions the player asks for with Alt+W during a fight: the two of every
// fight, and those of the map's fight event that the fight's kind names, shown in their panel
// for five seconds; the fights start and end over the scripted server's socket.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/main_window.h"
#include "core/protocol.h"
#include "fight/fight_field.h"
#include "fight/lv_talk_msg_form_plus.h"
#include "media/bmp_decoder.h"
#include "platform/clock.h"
#include "platform/codepage.h"
#include "platform/display.h"
#include "platform/text_output.h"
#include "tests/fight/fight_socket_fixture.h"
#include "tests/kit/message_text.h"
#include "tests/kit/scoped_working_folder.h"
#include "tools/bmp_writer.h"
#include "tools/event_pack_writer.h"
#include "tools/fight_message_writer.h"
#include "tools/npc_writer.h"
#include "ui/ui_handler.h"

namespace {
constexpr int32_t WinOwnId = 6200;
constexpr uint16_t Wolf = 31001, Guan = 31002;
constexpr uint8_t EventFight = 7, EmptyEventFight = 9;
constexpr uint16_t TextYellow = 65504;
constexpr uint32_t SkinRgb = 0x304050;

TWinCondition Condition(uint8_t kind, int32_t value, uint16_t npc = 0) {
  TWinCondition c;
  c.B1 = kind;
  c.W1 = npc;
  c.L1 = value;
  return c;
}

FightCombatant Fighter(uint8_t kind, int32_t id, uint8_t row) {
  return CellCombatant(1, kind, id, row, 2);
}

const std::string CR(1, '\r');
const std::string Fixed = cp874("เงื่อนไขชนะ:") + std::string(21, ' ') + CR +
                          cp874("ฝ่ายศัตรูตายหมดแล้ว") + CR + CR + cp874("เงื่อนไขแพ้:") + CR +
                          cp874("ฝ่ายเราตายหมดแล้ว");

class WinConditions : public FightSocketTest {
 protected:
  WinConditions() : FightSocketTest(WinOwnId) {}
  void Prepare() override {
    NpcEntry wolf;
    wolf.npcId = Wolf;
    wolf.name = "Wolf";
    wolf.kind = 6;
    NpcEntry guan;
    guan.npcId = Guan;
    guan.name = "Guan";
    guan.kind = 4;
    const std::vector<uint8_t> npcs = NpcFile({wolf, guan});
    folder_.Write("Data/Npc.Dat", std::string(npcs.begin(), npcs.end()));
    // The map's fight events, read from the working folder when the player enters map 1. The
    // rounds are the low byte of the value. Kinds without a line in their list, and a general
    // the NPC table lacks, add nothing.
    EveFight fight;
    fight.number = EventFight;
    fight.fightEvents = {
        {1, "win", {Condition(3, 0x105), Condition(4, 9), Condition(8, 0, Guan), Condition(3, 12)}},
        {2,
         "lose",
         {Condition(8, 0, Guan), Condition(3, 2), Condition(8, 0, 9999), Condition(4, 30)}}};
    EveFight empty;
    empty.number = EmptyEventFight;
    EveBlob blob;
    blob.fights = {fight, empty};
    const std::vector<uint8_t> pack = EventPack({{"1.eve", EncodeEveBlob(blob)}});
    folder_.Write("Data/Eve.Emg", std::string(pack.begin(), pack.end()));
    working_.emplace(folder_.Path());
    const std::vector<uint8_t> skin = EncodeSolidBmp(50, 50, SkinRgb);
    folder_.Write("menu/skins/default/panel13.bmp", std::string(skin.begin(), skin.end()));
  }
  void TearDown() override {
    FightSocketTest::TearDown();
    working_.reset();
  }

  void StartFight(uint8_t kind) {
    server_->Reply(FightStartMessage(3, kind, {Fighter(2, WinOwnId, 2), Fighter(6, Wolf, 1)}));
    ASSERT_TRUE(FramesUntil([] { return FightField && FCtrl->DispatchHold == 0; }));
  }
  // Alt+W, then the frames until the panel has rolled open.
  std::string AskConditions() {
    Input().Key('W', ssAlt);
    EXPECT_TRUE(FramesUntil([] { return Lv_TalkMsgFormPlus->Opened; }));
    return ShownText(*Lv_TalkMsgFormPlus);
  }
  void WaitClosed() {
    ASSERT_TRUE(FramesUntil([] { return !Lv_TalkMsgFormPlus->Visible; }));
  }
  // The rightmost yellow text pixel of the panel's line `i` on the shown page, past its left
  // edge.
  int32_t RightmostYellow(size_t i) {
    const TPx_ShortMsgPanel& p = *Lv_TalkMsgFormPlus;
    const int32_t top = p.Top + p.MarginTop + 13 + int32_t(i) * p.LineHeight;
    int32_t right = 0;
    for (int32_t y = top + 6; y < top + 14; ++y)
      for (int32_t x = p.Left; x < p.Left + p.Width; ++x)
        if (Shown().Pixel(x, y) == TextYellow) right = std::max(right, x - p.Left);
    return right;
  }
  // The yellow text pixels of the panel's line `i` on the shown page.
  int32_t YellowInLine(size_t i) {
    const TPx_ShortMsgPanel& p = *Lv_TalkMsgFormPlus;
    // The middle of the line: marks above and below a Thai line reach into its neighbours.
    const int32_t top = p.Top + p.MarginTop + 13 + int32_t(i) * p.LineHeight;
    int32_t n = 0;
    for (int32_t y = top + 6; y < top + 14; ++y)
      for (int32_t x = p.Left; x < p.Left + p.Width; ++x)
        if (Shown().Pixel(x, y) == TextYellow) ++n;
    return n;
  }
  std::optional<ScopedWorkingFolder> working_;
};

TEST_F(WinConditions, AnEventFightShowsItsConditionsInListOrderForFiveSeconds) {
  ASSERT_NO_FATAL_FAILURE(StartFight(EventFight));
  const uint32_t asked = GetTickCount();
  const std::string shown = AskConditions();
  EXPECT_EQ(shown, Fixed.substr(0, Fixed.find(CR + CR)) + CR + cp874("การต่อสู้ต่อเนื่อง") + "5 " +
                       cp874("รอบ") + CR + cp874("การต่อสู้ต่อเนื่อง") + "12 " + cp874("รอบ") + CR + CR +
                       cp874("เงื่อนไขแพ้:") + CR + cp874("ฝ่ายเราตายหมดแล้ว") + CR +
                       cp874("ขุนพลหัวหน้ากลุ่ม") + " Guan " + cp874("ตายหรือออกไปจากการต่อสู้") + CR +
                       cp874("การต่อสู้เกิน") + "30 " + cp874("รอบ"));
  EXPECT_EQ(Px_UIHandler->ModalForm, Lv_TalkMsgFormPlus) << "the panel is the modal window";
  EXPECT_EQ(Lv_TalkMsgFormPlus->Top, 210);
  EXPECT_EQ(Shown().Pixel(Lv_TalkMsgFormPlus->Left + 20, 215), BitmapColour(0x30, 0x40, 0x50, 0))
      << "on its skin";
  // Every line is drawn but the empty one between the lists.
  ASSERT_EQ(Lv_TalkMsgFormPlus->Lines.size(), 9u);
  for (size_t i = 0; i < 9; ++i) {
    if (i == 4)
      EXPECT_EQ(YellowInLine(i), 0) << "line " << i;
    else
      EXPECT_GT(YellowInLine(i), 20) << "line " << i;
  }
  // The longest line is drawn whole on its own row, not broken over the next.
  const TPx_ShortMsgPanel& p = *Lv_TalkMsgFormPlus;
  const int32_t whole = p.MarginLeft + 10 + MeasureText(p.Lines[7], TTextFont{10, true}).Width;
  EXPECT_GT(RightmostYellow(7), whole - 8);
  EXPECT_LT(RightmostYellow(8), RightmostYellow(7) - 40);
  ASSERT_NO_FATAL_FAILURE(WaitClosed());
  EXPECT_GE(GetTickCount() - asked, 5000u) << "shown for five seconds";
  EXPECT_NE(Px_UIHandler->ModalForm, Lv_TalkMsgFormPlus);
  // The text is taken before the check: the compiler may work out a check's two sides in
  // either order.
  const std::string again = AskConditions();
  EXPECT_EQ(again, shown) << "asked again, shown again";
}

// An ordinary fight, a fight whose event has no conditions and a fight kind that names no event
// of the map show the two conditions of every fight.
class FixedConditions : public WinConditions, public ::testing::WithParamInterface<uint8_t> {};

TEST_P(FixedConditions, OnlyTheTwoOfEveryFightAreShown) {
  ASSERT_NO_FATAL_FAILURE(StartFight(GetParam()));
  EXPECT_EQ(AskConditions(), Fixed);
}

INSTANTIATE_TEST_SUITE_P(Kinds, FixedConditions,
                         ::testing::Values(uint8_t(0), EmptyEventFight, uint8_t(50)));

TEST_F(WinConditions, OutsideAFightAltWShowsNothing) {
  Input().Key('W', ssAlt);
  for (int32_t i = 0; i < 10; ++i) Frame();
  EXPECT_FALSE(Lv_TalkMsgFormPlus->Visible);
}
}  // namespace
