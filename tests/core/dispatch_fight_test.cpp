/*
 * Feeds hand-built bodies of messages 11, 20, 22 and 52 through the dispatcher and checks what
 * they leave in the global owners: the player, the event engine, the fight, the map NPCs, the chat
 * list and the message panel. A test sets that state first, often to a value the message must
 * change or must leave alone, then calls Receive and compares. The fixture builds the owners
 * before each test and clears the NPC slots and the fight after it, because both are globals that
 * would leak into the next test. Parameterised suites cover messages whose outcome depends on one
 * byte or on a few fields. Bodies cut short, numbers without an NPC and missing owners are tested
 * as well.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include "core/big_npc_bmp.h"
#include "core/body_reader.h"
#include "core/main_window.h"
#include "core/protocol.h"
#include "core/wire_transport.h"
#include "fight/fight_field.h"
#include "fight/fight_hum.h"
#include "games/water_manage.h"
#include "hud/input_bar.h"
#include "items/inter_form.h"
#include "platform/clock.h"
#include "platform/codepage.h"
#include "tests/kit/dispatch_fixture.h"
#include "tests/kit/message_text.h"
#include "tools/body_builder.h"
#include "ui/char_msg.h"
#include "ui/talk_msg_form.h"
#include "ui/talk_msg_form_plus.h"
#include "world/characters/hum_manage.h"
#include "world/events/event_manage.h"
#include "world/events/map_npc.h"
#include "world/player/player.h"

namespace {
// Chat lines made by event texts carry this id as their speaker, and 20/26 compares it with the
// finder's id to decide whether the player is congratulated.
constexpr int32_t FightOwnId = 4711;

// The owners that the fight, event and event-NPC messages reach.
class DispatchFightTest : public DispatcherTest {
 protected:
  // The base set-up runs first. The fake clock gives a known time, so stamps such as TalkTime and
  // VanishStart can be compared exactly. No FightField is made here: tests that need a running
  // fight create one themselves, and the others rely on it being null.
  void SetUp() override {
    DispatcherTest::SetUp();
    clock_ = std::make_unique<TFakeClock>(1000, 46100.25);
    Player->Id = FightOwnId;
    Own(Px_MsgPanel);
    Own(TalkMsgForm);
    Own(Px_InputBar);
    Own(InterForm);
    Own(EventManage);
    Own(HumManage);
    Own(WaterManage);
    Own(Lv_BigNpcBmp);
  }
  // NPCs and the fight are created by the tests with plain new, so they are deleted here. Setting
  // the pointers to null matters as much as the delete, since the next test expects empty slots
  // and no fight. Deleting a null pointer does nothing, so tests that made neither need no special
  // case.
  void TearDown() override {
    for (TMapNpc*& npc : MapNpcs) {
      delete npc;
      npc = nullptr;
    }
    delete FightField;
    FightField = nullptr;
    clock_.reset();
    DispatcherTest::TearDown();
  }

  // The slot takes ownership and TearDown deletes the NPC. An earlier occupant is not deleted, so
  // use a slot that is still empty, and a number that is a valid index of MapNpcs.
  static TMapNpc* PlaceNpc(size_t number, int32_t id, int32_t x = 0, int32_t y = 0) {
    auto* npc = new TMapNpc;
    npc->Id = id;
    npc->X = x;
    npc->Y = y;
    MapNpcs[number] = npc;
    return npc;
  }
  // A hidden panel reads as empty whatever text it still holds, so comparing with "" means that
  // nothing is on show.
  static std::string PanelText() { return Px_MsgPanel->Visible ? ShownText(*Px_MsgPanel) : ""; }

  std::unique_ptr<TFakeClock> clock_;
};

// The first message is sent with no fight and the second with one. The command byte replaces the
// old value (12 becomes 2), while the fight count accumulates: 5 + 9 = 14.
TEST_F(DispatchFightTest, AutoPillSetsThePlayersPillAndInAFightTheAutomaticCommands) {
  // A non-zero start value makes both outcomes visible: it stays 3 outside a fight and is reset to
  // 0 inside one.
  Px_InputBar->FightCommand = 3;
  Receive(TBodyBuilder(11, 7).U8(12).U8(5));
  EXPECT_EQ(Player->AutoPillCommand, 12);
  EXPECT_EQ(Player->AutoPillFights, 5);
  EXPECT_EQ(Px_InputBar->FightCommand, 3) << "outside a fight the bar keeps its command";
  EXPECT_FALSE(Px_InputBar->FightButtonsShown);

  FightField = new TFightField;
  Receive(TBodyBuilder(11, 7).U8(2).U8(9));
  EXPECT_EQ(FightField->AutoPlay, 1);
  EXPECT_EQ(Player->AutoPillCommand, 2);
  EXPECT_EQ(Player->AutoPillFights, 14) << "the fights are added to those left";
  EXPECT_EQ(Px_InputBar->FightCommand, 0);
  EXPECT_TRUE(Px_InputBar->FightButtonsShown);
}

// The missing count reads as 0. Starting from 7 tells adding nothing apart from overwriting with
// 0.
TEST_F(DispatchFightTest, AutoPillWithoutItsCountSetsTheKindAndAddsNoFights) {
  FightField = new TFightField;
  Player->AutoPillFights = 7;
  Receive(TBodyBuilder(11, 7).U8(12));
  EXPECT_EQ(FightField->AutoPlay, 1);
  EXPECT_EQ(Player->AutoPillCommand, 12);
  EXPECT_EQ(Player->AutoPillFights, 7);
}

// One 11/9 message: count and notice are its two bytes after the sub-code, and panel is the text
// expected afterwards.
struct HpPillCase {
  const char* name;
  uint8_t count, notice;
  const char* panel;  // UTF-8; empty: nothing shown
};
void PrintTo(const HpPillCase& c, std::ostream* os) {
  *os << c.name;
}
class DispatchFightHpPill : public DispatchFightTest,
                            public ::testing::WithParamInterface<HpPillCase> {};

// The count is stored in every case, but the panel speaks only for notice 1; 0 and 2 are both
// silent. The display time is checked only when a text is expected, as a silent message has no
// reason to set it.
TEST_P(DispatchFightHpPill, StoresTheCountAndTellsItOnlyWhenAsked) {
  const HpPillCase& c = GetParam();
  Receive(TBodyBuilder(11, 9).U8(c.count).U8(c.notice));
  EXPECT_EQ(Player->AutoHpPillCount, c.count);
  EXPECT_EQ(PanelText(), cp874(c.panel));
  if (*c.panel) {
    EXPECT_EQ(Px_MsgPanel->DisplayTime, 2000u);
  }
}

// The count 255 must be shown as 255, which a signed byte would turn into -1. The case names
// become part of the test names, so they must be unique and hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(
    DispatchFight, DispatchFightHpPill,
    ::testing::Values(HpPillCase{"told", 25, 1, "ใช้ยาเม็ดบำรุงเลือดอัตโนมัติ25ครั้ง"},
                      HpPillCase{"told_as_255", 255, 1, "ใช้ยาเม็ดบำรุงเลือดอัตโนมัติ255ครั้ง"},
                      HpPillCase{"silent", 7, 0, ""}, HpPillCase{"other_notice", 7, 2, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DispatchFightTest, HpPillWithoutItsNoticeByteStoresTheCountSilently) {
  Player->AutoHpPillCount = 4;
  Receive(TBodyBuilder(11, 9).U8(9));
  EXPECT_EQ(Player->AutoHpPillCount, 9);
  EXPECT_EQ(PanelText(), "");
}

// Without a fight 52/1 must be harmless. In the fight 52/2 goes first, while the phase is still
// closed; after 52/1 the flag would already be set and the check would prove nothing.
TEST_F(DispatchFightTest, CommandPhaseStartsOnlyInARunningFight) {
  EXPECT_NO_THROW(Receive(TBodyBuilder(52, 1)));
  FightField = new TFightField;
  // A living own character takes the turn, so the phase stays open.
  FightField->Fighter(0)->Hp = 90;
  Receive(TBodyBuilder(52, 2));
  EXPECT_FALSE(FightField->InCommandPhase);
  Receive(TBodyBuilder(52, 1));
  EXPECT_TRUE(FightField->InCommandPhase);
}

// The values are picked to expose wrong widths and signs: 0xBEEF and 0xFFFE would turn negative as
// signed 16-bit numbers, and -123456 needs all four bytes read as signed. Sub-codes 1 to 6 must
// all behave alike.
TEST_F(DispatchFightTest, EventResultIsCopiedWholeAndShowsThePortrait) {
  for (uint8_t sub = 1; sub <= 6; ++sub) {
    // Both are reset in each round, because the round before left them at the expected values and
    // a sub-code that did nothing would then pass.
    EventManage->AwaitingReply = true;
    Lv_BigNpcBmp->State = 0;
    Receive(TBodyBuilder(20, sub)
                .U8(sub)
                .U16(0x1234)
                .U8(3)
                .U8(4)
                .U8(5)
                .U16(0xBEEF)
                .U8(8)
                .I32(-123456)
                .U16(0xFFFE));
    const TEventResult& r = EventManage->Result;
    EXPECT_EQ(r.Source, sub);
    EXPECT_EQ(r.ResultId, 0x1234);
    EXPECT_EQ(r.Param, 3);
    EXPECT_EQ(r.Kind, 4);
    EXPECT_EQ(r.Sub, 5);
    EXPECT_EQ(r.Target, 0xBEEF);
    EXPECT_EQ(r.Op, 8);
    EXPECT_EQ(r.Value, -123456);
    EXPECT_EQ(r.Ref, 0xFFFE);
    EXPECT_FALSE(EventManage->AwaitingReply) << int(sub);
    EXPECT_EQ(Lv_BigNpcBmp->State, 20) << int(sub);
  }
}

// A cut inside a number keeps the bytes that did arrive. The reply still counts as received: the
// wait ends and the portrait shows.
TEST_F(DispatchFightTest, EventResultShortOfItsLastFieldsReadsThemAsZero) {
  EventManage->AwaitingReply = true;
  const std::string full = TBodyBuilder(20, 1)
                               .U8(1)
                               .U16(2)
                               .U8(3)
                               .U8(4)
                               .U8(5)
                               .U16(6)
                               .U8(8)
                               .I32(0x01020304)
                               .U16(0x0D0E)
                               .Bytes();
  // The full body is 17 bytes. Starting at 1 drops the code byte, which is passed separately, and
  // the length of 13 drops the last three. The amount 0x01020304 travels as 04 03 02 01, so losing
  // the 01 leaves 0x020304, and both bytes of Ref are gone.
  FConnect->Receive(20, full.substr(1, full.size() - 4));  // the amount's top byte and on
  EXPECT_EQ(EventManage->Result.Source, 1);
  EXPECT_EQ(EventManage->Result.Target, 6);
  EXPECT_EQ(EventManage->Result.Value, 0x020304);
  EXPECT_EQ(EventManage->Result.Ref, 0);
  EXPECT_FALSE(EventManage->AwaitingReply);
  EXPECT_EQ(Lv_BigNpcBmp->State, 20);
}

// Expected engine flags after a 20/x message that has no fields behind its sub-code.
struct FlagCase {
  uint8_t sub;
  // Afterwards; before, only AwaitingReply is set (and not for 20/12).
  bool running, awaiting, report, shown;
};
void PrintTo(const FlagCase& c, std::ostream* os) {
  *os << "20/" << int(c.sub);
}
class DispatchFightEventFlags : public DispatchFightTest,
                                public ::testing::WithParamInterface<FlagCase> {};

TEST_P(DispatchFightEventFlags, RepliesSetTheEngineFlags) {
  const FlagCase& c = GetParam();
  // The start value is the opposite of the expected one wherever the message changes the flag: 12
  // must set it, 7 must clear it. For 18 and 57 it starts true and must stay true, so these show
  // that the wait is left alone.
  EventManage->AwaitingReply = c.sub != 12;
  Receive(TBodyBuilder(20, c.sub));
  EXPECT_EQ(EventManage->EventRunning, c.running);
  EXPECT_EQ(EventManage->AwaitingReply, c.awaiting);
  EXPECT_EQ(EventManage->ReportPending, c.report);
  EXPECT_EQ(EventManage->EventShown, c.shown);
}

// Only 7 marks the event as shown and only 12 marks it as running. 9 differs from 10, 11, 13 and
// 17 in that it leaves no report pending.
INSTANTIATE_TEST_SUITE_P(DispatchFight, DispatchFightEventFlags,
                         ::testing::Values(FlagCase{7, false, false, true, true},
                                           FlagCase{9, false, false, false, false},
                                           FlagCase{10, false, false, true, false},
                                           FlagCase{11, false, false, true, false},
                                           FlagCase{12, true, true, false, false},
                                           FlagCase{13, false, false, true, false},
                                           FlagCase{17, false, false, true, false},
                                           FlagCase{18, false, true, false, false},
                                           FlagCase{57, false, true, false, false}),
                         [](const auto& info) { return "sub" + std::to_string(info.param.sub); });

// The release does not depend on the sub-code, so 0 and 255 are tried beside ordinary ones. It
// does depend on MovieMode: 2 is a scene that has ended, 1 one that has not.
TEST_F(DispatchFightTest, EveryEventMessageReleasesTheHeldEndOfAStoryScene) {
  for (const uint8_t sub : {uint8_t(0), uint8_t(9), uint8_t(57), uint8_t(255)}) {
    Form1->MovieStill = 1;
    FCtrl->MovieMode = 2;
    Receive(TBodyBuilder(20, sub));
    EXPECT_EQ(Form1->MovieStill, 0) << int(sub);
  }
  Form1->MovieStill = 1;
  // An empty body has no sub-code to read and throws. The hold must be gone even so, which fixes
  // the order: release first, then read.
  EXPECT_THROW(FConnect->Receive(20, ""), EReaderError);
  EXPECT_EQ(Form1->MovieStill, 0) << "released before the sub-code is read";

  Form1->MovieStill = 1;
  FCtrl->MovieMode = 1;
  Receive(TBodyBuilder(20, 9));
  EXPECT_EQ(Form1->MovieStill, 1) << "a scene that has not ended stays";
}

// 20/7 is itself an event message and so releases the hold, yet it must leave MovieStill at 1. The
// hold therefore has to be set after the release, and only when MovieMode is 2.
TEST_F(DispatchFightTest, EventShownHoldsTheEndOfAnEndedStoryScene) {
  FCtrl->MovieMode = 2;
  Receive(TBodyBuilder(20, 7));
  EXPECT_EQ(Form1->MovieStill, 1);
  Form1->MovieStill = 0;
  FCtrl->MovieMode = 1;
  Receive(TBodyBuilder(20, 7));
  EXPECT_EQ(Form1->MovieStill, 0);
}

// Every flag, text and lock is put in its busy state first, so each check below sees a real
// change. The NPC in slot 6 is both the talking one and the current one, and its id 38010 is the
// one whose TalkMark is cleared.
TEST_F(DispatchFightTest, EventEndReturnsEngineAndWindowToTheWorld) {
  TMapNpc* npc = PlaceNpc(6, 38010);
  npc->TalkMark = true;
  EventManage->TalkNpc = 6;
  EventManage->NpcState = 2;
  EventManage->CurrentNpc = 6;
  EventManage->DialogOpen = EventManage->EventRunning = EventManage->EventShown = true;
  EventManage->ReportPending = EventManage->AwaitingReply = true;
  EventManage->SpeechA = "a";
  EventManage->SpeechB = "b";
  InterForm->Show();
  Player->MoveLocked = 1;
  // With MovieMode 1 other event messages keep the hold, as the 20/9 case shows. The event's end
  // drops it all the same and sets the mode back to 0.
  Form1->MovieStill = 1;
  FCtrl->MovieMode = 1;

  Receive(TBodyBuilder(20, 8));
  EXPECT_FALSE(EventManage->DialogOpen);
  EXPECT_FALSE(InterForm->Visible);
  EXPECT_FALSE(EventManage->EventRunning);
  EXPECT_FALSE(EventManage->EventShown);
  EXPECT_FALSE(EventManage->ReportPending);
  EXPECT_FALSE(EventManage->AwaitingReply);
  EXPECT_EQ(Player->MoveLocked, 0);
  EXPECT_EQ(npc->TalkTime, clock_->NowValue());
  EXPECT_EQ(EventManage->NpcState, 1);
  EXPECT_EQ(EventManage->SpeechA, "");
  EXPECT_EQ(EventManage->SpeechB, "");
  EXPECT_EQ(Form1->MovieStill, 0);
  EXPECT_EQ(FCtrl->MovieMode, 0);
  EXPECT_EQ(EventManage->CurrentNpc, 0);
  EXPECT_FALSE(npc->TalkMark);
}

// Leaving talk state 2 needs an NPC in the TalkNpc slot. None of these four numbers has one, and
// -1 cannot be an index at all, so the number must be checked before MapNpcs is read.
TEST_F(DispatchFightTest, EventEndLeavesTheTalkStateWithoutTheTalkingNpc) {
  EventManage->NpcState = 2;
  for (const int32_t talkNpc : {3, -1, 101, 70000}) {
    EventManage->TalkNpc = talkNpc;
    Receive(TBodyBuilder(20, 8));
    EXPECT_EQ(EventManage->NpcState, 2) << talkNpc;
  }
  TMapNpc* other = PlaceNpc(3, 15000);
  other->TalkMark = true;
  EventManage->TalkNpc = 3;
  // The slot is now filled but the state is not 2, which leaves the state as the only reason for
  // the missing time stamp.
  EventManage->NpcState = 1;
  Receive(TBodyBuilder(20, 8));
  EXPECT_EQ(other->TalkTime, 0.0) << "only a talking NPC is stamped";
  EXPECT_TRUE(other->TalkMark) << "only the NPC 38010 loses its mark";
}

// One announcement of message 20. An absent value sends a body that ends after the sub-code, which
// is different from sending a zero byte.
struct FightTextCase {
  const char* name;
  uint8_t sub;
  std::optional<uint8_t> value;  // the byte at offset 2
  bool chat;                     // else the panel
  const char* text;              // UTF-8; empty: nothing shown
};
void PrintTo(const FightTextCase& c, std::ostream* os) {
  *os << c.name;
}
class DispatchFightEventTexts : public DispatchFightTest,
                                public ::testing::WithParamInterface<FightTextCase> {};

// An announcement goes to the chat or to the panel, never to both, so each branch also checks that
// the other place stayed empty. A case without text takes the second branch, where both must be
// empty.
TEST_P(DispatchFightEventTexts, ShowTheAnnouncementWhereItBelongs) {
  const FightTextCase& c = GetParam();
  TBodyBuilder body(20, c.sub);
  if (c.value) body.U8(*c.value);
  Receive(body);
  if (c.chat && *c.text) {
    ASSERT_EQ(TalkMsgForm->List->Messages.size(), 1u);
    EXPECT_EQ(TalkMsgForm->List->Messages[0].SpeakerId, FightOwnId);
    EXPECT_EQ(SaidPart(TalkMsgForm->List->Messages[0].Text), cp874(c.text));
    EXPECT_EQ(TalkMsgForm->List->Messages[0].Channel, 0);
    EXPECT_EQ(PanelText(), "");
  } else {
    EXPECT_TRUE(TalkMsgForm->List->Messages.empty());
    EXPECT_EQ(PanelText(), cp874(c.text));
    if (*c.text) {
      EXPECT_EQ(Px_MsgPanel->DisplayTime, 2000u);
    }
  }
}

// The place depends on the value as well as on the sub-code: 41 with 1 goes to the panel, 41 with
// 3 to the chat. Blanks at the start of a text are part of it and must survive.
INSTANTIATE_TEST_SUITE_P(
    DispatchFight, DispatchFightEventTexts,
    ::testing::Values(
        FightTextCase{"no_questions",
                      18,
                      {},
                      false,
                      "เฉพาะหน้านี้ข้านึกคำถามที่จะมาถามท่านไม่ออกแล้ว อีก 2 ชั่วโมงค่อยมาหาข้าใหม่เถอะ!"},
        FightTextCase{"sunday_arena", 21, {}, false, "ทุกคืนวันอาทิตย์ 7:00 ถึง 9:00 แข่งขันเวทีประลองนะ!"},
        FightTextCase{"hunt_over", 28, {}, true, "ผู้เล่นที่รักทุกท่าน กิจกรรมตามหาปาโต้เยาอสูรยุติแล้ว!"},
        FightTextCase{"hunt_begins", 29, {}, true, "ผู้เล่นที่รักทุกท่าน กิจกรรมตามหาปาโต้เยาอสูรเริ่มต้นขึ้นแล้ว!"},
        FightTextCase{"leading_blank", 45, {}, false, " วันนี้ไม่ใช่วันที่7 เดือน 7 นะ"},
        FightTextCase{
            "xian_arena", 55, {}, false, "ทุกคืนวันพุธเวลา7:00ถึง9:00มีการแข่งขันเวทีประลองเซียนนะ"},
        FightTextCase{"festival_ends", 36, 2, true,
                      "ผู้เล่นที่รักทุกท่าน,กิจกรรมเทศกาลขนมอี๋ที่จัดปีละครั้งได้ยุติลงแล้ว,"
                      "ปีหน้าพวกเรานัดมาเจอกันใหม่นะ!"},
        FightTextCase{"festival_other", 36, 3, false, ""},
        FightTextCase{"valentine_starts", 38, 1, true,
                      "ผู้เล่นที่รักทุกท่าน,กิจกรรมวันวาเลนไทน์ได้เริ่มต้นขึ้นแล้ว,กิจกรรมจัดที่ "
                      "ลานกว้างจัวจวิ้นและประตูเยี่ยเฉิง,ผู้เล่นทุกท่านโปรดดูเวลาให้ดี,"
                      "เอ่ยปากบอกแม่ถึงความรักในใจที่มีต่อแม่ด้วยนะ!"},
        FightTextCase{"not_valentine", 38, 3, false, " วันนี้ไม่ใช่วันวาเลนไทน์นะ"},
        FightTextCase{"arena_ends", 40, 2, true, "แข่งขันเวทีประลองยุติแล้ว!"},
        FightTextCase{"test_over", 41, 1, false, "การทดสอบของวันนี้ยุติแล้ว!"},
        FightTextCase{"rescue_ends", 41, 3, true,
                      "กิจกรรมช่วยสองสาวงามแห่งเจียงตงยุติแล้ว ยินดีต้อนรับครั้งหน้ามาท้าทายใหม่อีก"},
        FightTextCase{"moon_festival", 46, 1, true,
                      "กิจกรรมจับกระต่ายหยกวันไหว้พระจันทร์จะเริ่มต้นวันที่ 28เดือน กันยายน เวลา 0:00 น. "
                      "สิ้นสุดวันที่ 29เดือน กันยายน เวลา 0:00 น. "
                      "เชิญผู้เล่นไปรับภารกิจกับทารกบุปผาที่ลานกว้างมือใหม่จัวจวิ้น"},
        FightTextCase{"quiz_not_now", 47, 4, false, "ตอนนี้ไม่ใช่ช่วงเวลากิจกรรม"},
        FightTextCase{"quiz_zero", 47, 0, false, ""},
        FightTextCase{"no_scroll", 48, 2, false, "ท่านไม่มีคัมภีร์ลับ4ระบบที่จำเป็นสำหรับเรียนทักษะพิเศษ"}),
    [](const auto& info) { return std::string(info.param.name); });

// All seven sub-codes choose their text by the byte at offset 2. When it is missing it reads as 0,
// and 0 must not fall through to a neighbouring text.
TEST_F(DispatchFightTest, TextsChosenByAMissingByteChooseValueZeroWhichHasNone) {
  for (const uint8_t sub : {36, 38, 40, 41, 46, 47, 48}) Receive(TBodyBuilder(20, sub));
  EXPECT_TRUE(TalkMsgForm->List->Messages.empty());
  EXPECT_EQ(PanelText(), "");
}

// The value is a std::string because its bytes may be zero: U16(3) has an empty high byte, and a
// plain C string would end there.
struct NumberCase {
  uint8_t sub;
  std::string value;  // the field's bytes
  std::string panel;  // code-page bytes
};
void PrintTo(const NumberCase& c, std::ostream* os) {
  *os << "20/" << int(c.sub);
}
class DispatchFightEventNumbers : public DispatchFightTest,
                                  public ::testing::WithParamInterface<NumberCase> {};

// Text appends the prepared bytes as they are, so one test body serves both the two-byte field of
// 20/19 and the one-byte fields of 20/22 and 20/23.
TEST_P(DispatchFightEventNumbers, ShowTheNumberInDecimal) {
  const NumberCase& c = GetParam();
  Receive(TBodyBuilder(20, c.sub).Text(c.value));
  EXPECT_EQ(PanelText(), c.panel);
}

// The expected texts are already code-page bytes, which allows \xC2\x49 to be written raw beside
// the converted parts. 65535 and 200 would come out negative if their fields were read as signed.
INSTANTIATE_TEST_SUITE_P(
    DispatchFight, DispatchFightEventNumbers,
    ::testing::Values(
        NumberCase{19, TBodyBuilder().U16(3).Bytes(), "3\xC2\x49" + cp874("บันทึกค่าสำเร็จ")},
        NumberCase{19, TBodyBuilder().U16(65535).Bytes(), "65535\xC2\x49" + cp874("บันทึกค่าสำเร็จ")},
        NumberCase{22, TBodyBuilder().U8(200).Bytes(),
                   cp874("ได้รับคะแนนความสามารถ") + "200" + cp874("คะแนน")},
        NumberCase{23, TBodyBuilder().U8(0).Bytes(),
                   cp874("ได้รับคะแนน skill") + "0" + cp874("คะแนน")}),
    [](const auto& info) {
      // Sub-code 19 occurs twice and test names must differ, so the index is added: sub19_0 and
      // sub19_1.
      return "sub" + std::to_string(info.param.sub) + "_" + std::to_string(info.index);
    });

// Three sources can choose the text of 20/20: the id of the NPC at CurrentNpc, then the number
// CurrentNpc itself, then EventKind.
struct ArenaCase {
  const char* name;
  int32_t npcAtCurrent;  // id of the NPC at CurrentNpc, 0: none
  uint16_t current;
  uint16_t eventKind;
  const char* text;  // UTF-8; empty: nothing
};
void PrintTo(const ArenaCase& c, std::ostream* os) {
  *os << c.name;
}
class DispatchFightArenaSchedule : public DispatchFightTest,
                                   public ::testing::WithParamInterface<ArenaCase> {};

TEST_P(DispatchFightArenaSchedule, FollowsTheNpcThePlayerDealtWith) {
  const ArenaCase& c = GetParam();
  // An id of 0 places nobody. This is needed for number 5000, which must never be used to index
  // MapNpcs, neither here nor in the handler.
  if (c.npcAtCurrent) PlaceNpc(c.current, c.npcAtCurrent);
  EventManage->CurrentNpc = c.current;
  EventManage->EventKind = c.eventKind;
  Receive(TBodyBuilder(20, 20));
  EXPECT_EQ(PanelText(), cp874(c.text));
}

// Both NPC 15162 and event kind 8 lead to this text, so it is shared by several cases below.
constexpr const char* ThursdayFriday = "ทุกวันพฤหัสบดี/วันศุกร์เวลา19:00ถึง21:00จัดแข่งขันเวทีประลอง!";
// The order shows where two sources compete. Slot 4 with NPC 15162 gives the NPC's text, not the
// one for number 4; number 4 with event kind 8 gives the text for 4, not the one for the kind.
// With 5000 the NPC lookup finds nothing and the kind decides.
INSTANTIATE_TEST_SUITE_P(
    DispatchFight, DispatchFightArenaSchedule,
    ::testing::Values(
        ArenaCase{"npc_15162_first", 15162, 4, 0, ThursdayFriday},
        ArenaCase{"index_4", 15000, 4, 8, "ทุกคืนวันอาทิตย์ 7:00 ถึง 9:00 แข่งขันเวทีประลองนะ!"},
        ArenaCase{"index_3", 0, 3, 0, "ทุกวันพุธเวลา19:00ถึง21:00ดำเนินการแข่งขันประลองกลางเวหา!"},
        ArenaCase{"index_5", 0, 5, 0, "ทุกวันศุกร์เวลา19:00ถึง21:00 จัดแข่งขันเวทีประลองท้าทาย!"},
        ArenaCase{"index_14", 0, 14, 0, "วันศุกร์หลังจากเวทีประลองท้าทายยุติแล้วจึงสามารถไปแลกของรางวัล!!"},
        ArenaCase{"event_kind_8", 0, 7, 8, ThursdayFriday},
        ArenaCase{"past_the_table", 0, 5000, 8, ThursdayFriday}, ArenaCase{"none", 0, 7, 0, ""}),
    [](const auto& info) { return std::string(info.param.name); });

// The body is rank, finder's id and a name with its length in front. Id 99 is someone else, so
// only the chat reports it; the player's own id adds the panel text. The bytes "tail" behind the
// second name must not be shown, as the length ends it.
TEST_F(DispatchFightTest, FinderRankIsAnnouncedAndTheFinderIsCongratulated) {
  Receive(TBodyBuilder(20, 26).U8(2).I32(99).LText("Kai"));
  ASSERT_EQ(TalkMsgForm->List->Messages.size(), 1u);
  EXPECT_EQ(SaidPart(TalkMsgForm->List->Messages[0].Text),
            cp874("ขอแสดงความยินดี กิจกรรมตามหาปาโต้เยาอสูร:ลำดับที่") + "2" + cp874("ที่") + "Kai");
  EXPECT_EQ(PanelText(), "") << "another finder gets only the chat line";

  Receive(TBodyBuilder(20, 26).U8(1).I32(FightOwnId).LText("Me").Text("tail"));
  ASSERT_EQ(TalkMsgForm->List->Messages.size(), 2u);
  EXPECT_EQ(SaidPart(TalkMsgForm->List->Messages[1].Text),
            cp874("ขอแสดงความยินดี กิจกรรมตามหาปาโต้เยาอสูร:ลำดับที่") + "1" + cp874("ที่") + "Me");
  EXPECT_EQ(PanelText(), cp874("ขอแสดงความยินดีท่านได้รับลำดับที่") + "1" + cp874("ที่"));
}

// The length byte promises five characters but only three follow. The name becomes "abc", and the
// announcement and the congratulation are both still made.
TEST_F(DispatchFightTest, FinderRankWithAShortNameShowsWhatThereIs) {
  Receive(TBodyBuilder(20, 26).U8(1).I32(FightOwnId).U8(5).Text("abc"));
  ASSERT_EQ(TalkMsgForm->List->Messages.size(), 1u);
  EXPECT_EQ(SaidPart(TalkMsgForm->List->Messages[0].Text),
            cp874("ขอแสดงความยินดี กิจกรรมตามหาปาโต้เยาอสูร:ลำดับที่1ที่") + "abc");
  EXPECT_EQ(PanelText(), cp874("ขอแสดงความยินดีท่านได้รับลำดับที่1ที่"));
}

// The byte is the number of places. 0 gives just the heading and the closing words; 2 puts places
// 1 and 2 between them, each followed by a blank. The chat list grows, so the second message is
// found at index 1.
TEST_F(DispatchFightTest, FinderResultsListEveryPlace) {
  Receive(TBodyBuilder(20, 31).U8(0));
  Receive(TBodyBuilder(20, 31).U8(2));
  ASSERT_EQ(TalkMsgForm->List->Messages.size(), 2u);
  EXPECT_EQ(SaidPart(TalkMsgForm->List->Messages[0].Text),
            cp874("กิจกรรมตามหาปาโต้เยาอสูร:") + cp874("ผลลัพธ์ออกมาแล้ว!"));
  EXPECT_EQ(SaidPart(TalkMsgForm->List->Messages[1].Text),
            cp874("กิจกรรมตามหาปาโต้เยาอสูร:") + cp874("ลำดับที่") + "1" + cp874("ที่") + " " +
                cp874("ลำดับที่") + "2" + cp874("ที่") + " " + cp874("ผลลัพธ์ออกมาแล้ว!"));
}

// 20/33 turns the flag on with 1 and off with 2, so the byte is not stored as it is. 20/34 carries
// two unsigned words: 65000 must not turn negative, and a second word cut to its low byte 2 reads
// as 2.
TEST_F(DispatchFightTest, FestivalFieldsAndTheFilterByteAreStored) {
  Receive(TBodyBuilder(20, 33).U8(1));
  EXPECT_EQ(Player->EventSceneFlag, 1);
  Receive(TBodyBuilder(20, 33).U8(2));
  EXPECT_EQ(Player->EventSceneFlag, 0);
  Receive(TBodyBuilder(20, 34).U16(300).U16(65000));
  EXPECT_EQ(Player->EventWordA, 300);
  EXPECT_EQ(Player->EventWordB, 65000);
  Receive(TBodyBuilder(20, 34).U16(1).U8(2));
  EXPECT_EQ(Player->EventWordA, 1);
  EXPECT_EQ(Player->EventWordB, 2) << "the missing high byte reads as 0";
  Receive(TBodyBuilder(20, 52).U8(3));
  EXPECT_EQ(EventManage->Byte52, 3);
}

// 22/2 only lays out a path: the target lands in Waypoints[2] and X is still 5. 22/5 moves the NPC
// at once, and its coordinates are unsigned, so 65535 stays 65535. 22/6 stores its byte as the
// vanish state.
TEST_F(DispatchFightTest, EventNpcsWalkJumpAndTakeTheirState) {
  TMapNpc* npc = PlaceNpc(100, 20001, 5, 6);
  Receive(TBodyBuilder(22, 2).U16(100).U16(400).U16(300));
  EXPECT_EQ(npc->WaypointCount, 2) << "a straight walk to the point";
  EXPECT_EQ(npc->WaypointIndex, 0);
  EXPECT_EQ(npc->Waypoints[2].X, 400);
  EXPECT_EQ(npc->Waypoints[2].Y, 300);
  EXPECT_EQ(npc->X, 5);
  Receive(TBodyBuilder(22, 5).U16(100).U16(65535).U16(12));
  EXPECT_EQ(npc->X, 65535);
  EXPECT_EQ(npc->Y, 12);
  Receive(TBodyBuilder(22, 6).U16(100).U8(2));
  EXPECT_EQ(npc->VanishState, 2);
}

// No NPC is placed, so even numbers that could name a slot find nothing. Each message must check
// the slot before using it and must start no effect on the way.
TEST_F(DispatchFightTest, EventNpcNumbersWithoutAnNpcAreIgnored) {
  for (const uint16_t number : {uint16_t(0), uint16_t(7), uint16_t(101), uint16_t(65535)}) {
    EXPECT_NO_THROW(Receive(TBodyBuilder(22, 2).U16(number).U16(1).U16(1)));
    EXPECT_NO_THROW(Receive(TBodyBuilder(22, 3).U16(number).U16(1)));
    EXPECT_NO_THROW(Receive(TBodyBuilder(22, 5).U16(number).U16(1).U16(1)));
    EXPECT_NO_THROW(Receive(TBodyBuilder(22, 6).U16(number).U8(1)));
  }
  EXPECT_EQ(HumManage->VanishFxOn, 0);
  EXPECT_EQ(WaterManage->WreckCount(), 0);
}

// The time on the wire is multiplied by 1000: 3 becomes 3000, and 65535 becomes 65535000, which
// needs a 32-bit field. The plain NPC goes first, while the light is still off; after the marked
// one its check could not succeed.
TEST_F(DispatchFightTest, VanishingNpcShowsItsLightOnlyFor38010) {
  TMapNpc* plain = PlaceNpc(1, 38011, 10, 20);
  TMapNpc* marked = PlaceNpc(2, 38010, 640, 480);
  Receive(TBodyBuilder(22, 3).U16(1).U16(3));
  EXPECT_EQ(plain->VanishState, 4);
  EXPECT_EQ(plain->VanishDuration, 3000);
  EXPECT_EQ(plain->VanishStart, clock_->NowValue());
  EXPECT_EQ(HumManage->VanishFxOn, 0);
  Receive(TBodyBuilder(22, 3).U16(2).U16(65535));
  EXPECT_EQ(marked->VanishDuration, 65535000);
  EXPECT_EQ(HumManage->VanishFxOn, 1);
  EXPECT_EQ(HumManage->VanishFxX, 640);
  EXPECT_EQ(HumManage->VanishFxY, 480);
  EXPECT_EQ(WaterManage->WreckCount(), 0) << "outside the lake battle";
}

// MapMode 2 is the lake battle, where a vanishing ship may leave a wreck. An empty slot and an NPC
// without a ship kind both leave none, but the second still gets its vanish state.
TEST_F(DispatchFightTest, VanishInTheLakeBattleLeavesNoWreckWithoutAShip) {
  Player->MapMode = 2;
  Receive(TBodyBuilder(22, 3).U16(42).U16(1));
  EXPECT_EQ(WaterManage->WreckCount(), 0) << "no NPC in the slot";
  PlaceNpc(9, 1);
  Receive(TBodyBuilder(22, 3).U16(9).U16(1));
  EXPECT_EQ(WaterManage->WreckCount(), 0) << "an NPC the table gives no ship kind";
  EXPECT_EQ(MapNpcs[9]->VanishState, 4);
}

// Each pointer is set to null after its delete, since null is how a handler can tell that an owner
// is missing; a stale pointer would look usable.
TEST_F(DispatchFightTest, MessagesReachNoOwnerThatIsMissing) {
  delete EventManage;
  EventManage = nullptr;
  delete Px_MsgPanel;
  Px_MsgPanel = nullptr;
  delete TalkMsgForm;
  TalkMsgForm = nullptr;
  delete Px_InputBar;
  Px_InputBar = nullptr;
  delete InterForm;
  InterForm = nullptr;
  delete Lv_BigNpcBmp;
  Lv_BigNpcBmp = nullptr;
  delete WaterManage;
  WaterManage = nullptr;
  delete HumManage;
  HumManage = nullptr;
  // These three open the paths that lead to the missing owners: the fight leads to the input bar,
  // NPC 38010 to the vanish light, and MapMode 2 to the wrecks.
  FightField = new TFightField;
  PlaceNpc(2, 38010);
  Player->MapMode = 2;
  // Twenty bytes of 1 give the fields real content instead of the zeros of a short body, so texts
  // chosen by value 1 are reached too. The range runs past 57, the highest sub-code with an effect
  // tested here.
  for (int sub = 0; sub <= 60; ++sub)
    EXPECT_NO_THROW(Receive(TBodyBuilder(20, uint8_t(sub)).Text(std::string(20, '\x01')))) << sub;
  EXPECT_NO_THROW(Receive(TBodyBuilder(11, 7).U8(1).U8(1)));
  EXPECT_NO_THROW(Receive(TBodyBuilder(11, 9).U8(1).U8(1)));
  EXPECT_NO_THROW(Receive(TBodyBuilder(22, 3).U16(2).U16(1)));
  // The player still exists, so the count must be stored even though there is no panel to tell it.
  EXPECT_EQ(Player->AutoHpPillCount, 1);
}
}  // namespace
