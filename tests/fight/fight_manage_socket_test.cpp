// A fight as the server starts and ends it: its messages over the scripted server's socket into
// the real client window, whose frame loop plays the entry wipe and the exit transition.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/main_window.h"
#include "core/protocol.h"
#include "core/settings.h"
#include "core/wire_transport.h"
#include "fight/fight_field.h"
#include "fight/fight_hum.h"
#include "fight/fight_manage.h"
#include "platform/application.h"
#include "platform/codepage.h"
#include "tests/fight/fight_socket_fixture.h"
#include "tests/kit/message_text.h"
#include "tests/kit/pixel565.h"
#include "tools/bmp_writer.h"
#include "tools/body_builder.h"
#include "tools/character_message_writer.h"
#include "tools/fight_message_writer.h"
#include "tools/jma_writer.h"
#include "tools/npc_writer.h"
#include "tools/pack_writer.h"
#include "tools/scripted_server.h"
#include "ui/talk_msg_form_plus.h"
#include "world/characters/follow_npc.h"
#include "world/player/player.h"

namespace {
// The three NPC ids are the keys under which Prepare writes the table entries. The start records
// and the follower messages use the same constants, so table and messages stay in step when a
// number changes.
constexpr int32_t SocketOwnId = 6100;
constexpr uint16_t SocketWolf = 31001;
constexpr uint16_t SocketGeneral = 31002;
constexpr uint16_t SocketSecondGeneral = 31003;

FightCombatant SocketRecord(uint8_t mode, uint8_t kind, int32_t id, uint8_t row, uint8_t column) {
  return CellCombatant(mode, kind, id, row, column);
}

class FightOverTheSocket : public FightSocketTest {
 protected:
  FightOverTheSocket() : FightSocketTest(SocketOwnId) {}
  void Prepare() override {
    NpcEntry wolf;
    wolf.npcId = SocketWolf;
    wolf.name = "Wolf";
    wolf.kind = 6;
    wolf.look = 301;
    NpcEntry general;
    general.npcId = SocketGeneral;
    general.name = "Guan";
    general.kind = 4;
    general.look = 302;
    // The copy keeps kind 4 and look 302; id and name alone differ, which is enough to tell the
    // two followers apart in the result lines.
    NpcEntry second = general;
    second.npcId = SocketSecondGeneral;
    second.name = "Zhang";
    const std::vector<uint8_t> npcs = NpcFile({wolf, general, second});
    folder_.Write("Data/Npc.Dat", std::string(npcs.begin(), npcs.end()));
  }
  // Waits until the client holds count messages not yet dispatched.
  bool Queued(int32_t count) {
    // Waits for at least count messages, not for their effect. The start test needs this before it
    // plays the wipe: its check for exactly 3 queued messages runs from the first held frame on,
    // and a message still on its way would fail it.
    return Until([count] { return RevQueue->Count() >= count; });
  }
};

TEST_F(FightOverTheSocket, TheStartPlacesTheFightersAndHoldsWhatFollowsUntilTheWipeEnds) {
  server_->Reply(FightStartMessage(
      3, 0, {SocketRecord(1, 2, SocketOwnId, 2, 2), SocketRecord(1, 6, SocketWolf, 1, 2)}));
  ASSERT_TRUE(FramesUntil([] { return FightField != nullptr; }));
  EXPECT_EQ(FCtrl->DispatchHold, 2);
  // Behind the start: two fight types, the later of which holds, and a kill count.
  server_->Reply(TBodyBuilder(11, 10).U8(2));
  // Sent after type 2 so that the order shows: the field keeps the last type it was told, so 14 at
  // the end means 2 was dispatched first.
  server_->Reply(TBodyBuilder(11, 10).U8(14));
  server_->Reply(TBodyBuilder(53, 8).U16(7));
  ASSERT_TRUE(Queued(3));

  // Places follow the order of the records: the own record comes first and is place 0, the wolf is
  // place 1.
  const TFightHum& own = *FightField->Fighter(0);
  ASSERT_TRUE(own.InUse());
  EXPECT_EQ(own.Id, SocketOwnId);
  EXPECT_EQ(own.X, FightField->Cells[2][2].X);
  EXPECT_EQ(own.Y, FightField->Cells[2][2].Y);
  EXPECT_EQ(own.Pose, 16) << "the lower side faces the upper";
  const TFightHum& wolf = *FightField->Fighter(1);
  ASSERT_TRUE(wolf.InUse());
  EXPECT_EQ(wolf.Id, SocketWolf);
  EXPECT_EQ(wolf.X, FightField->Cells[1][2].X);
  EXPECT_EQ(wolf.Y, FightField->Cells[1][2].Y);
  EXPECT_EQ(wolf.Pose, 17);

  // The wipe plays frame by frame; nothing behind the start is dispatched while it does.
  int32_t heldFrames = 0;
  // The predicate both ends the wait and checks every held frame. The checks are EXPECTs because
  // an ASSERT returns without a value, which does not compile in a lambda returning bool. The
  // values must still be those the start left: type 0, no kills, three messages queued.
  ASSERT_TRUE(FramesUntil([&] {
    if (FCtrl->DispatchHold == 0) return true;
    ++heldFrames;
    EXPECT_EQ(RevQueue->Count(), 3);
    EXPECT_EQ(Player->EnemiesKilled, 0);
    EXPECT_EQ(FightField->FightType, 0);
    return false;
  }));
  // A lower bound, so that a few more frames of wipe do not fail it, while a hold released early
  // does.
  EXPECT_GE(heldFrames, 14) << "the hold lasts the whole wipe";
  EXPECT_EQ(Form1->ShowFrozen, 1);
  ASSERT_TRUE(FramesUntil([] { return RevQueue->Count() == 0; }));
  EXPECT_EQ(FightField->FightType, 14) << "dispatched in the order they came";
  EXPECT_EQ(FightField->CommandTime, 10);
  EXPECT_EQ(Player->EnemiesKilled, 7);
}

// Stat 36 goes from 5 to 9 for the player, from 3 to 1 for Guan and from 8 to 20 for Zhang; stat
// 64 of Guan goes from 50 to 46. The results must therefore tell +4, -2, +12 and -4. Slot 2 stays
// empty, so the list has to step over a gap between the followers.
TEST_F(FightOverTheSocket, AWatchersEndClosesTheFieldAndTellsTheResults) {
  // Two generals follow the player, in slots 1 and 3; the server then tells what the fight changed.
  server_->Reply(TBodyBuilder(15, 1).I32(SocketOwnId).U8(1).U32(SocketGeneral).U8(1));
  server_->Reply(TBodyBuilder(15, 1).I32(SocketOwnId).U8(3).U32(SocketSecondGeneral).U8(2));
  server_->Reply(TBodyBuilder(8, 1).U8(36).U8(0).I32(5).I32(0));
  server_->Reply(TBodyBuilder(8, 2).U8(4).U16(1).U8(36).U8(0).I32(3).I32(0));
  server_->Reply(TBodyBuilder(8, 2).U8(4).U16(1).U8(64).U8(0).I32(50).I32(0));
  server_->Reply(TBodyBuilder(8, 2).U8(4).U16(3).U8(36).U8(0).I32(8).I32(0));
  // Waits on the last value sent. Messages are dispatched in order, so once slot 3 holds 8 the
  // four before it are in as well. The null check comes first because the slot is empty until its
  // follower message is dispatched.
  ASSERT_TRUE(
      FramesUntil([] { return Player->Followers[3] && Player->Followers[3]->GetStat(36) == 8; }));
  // Hidden here so that the panel being visible at the end can come from the results and not from
  // an earlier message.
  Px_MsgPanel->Hide();

  server_->Reply(FightStartMessage(
      3, 0, {SocketRecord(4, 2, SocketOwnId, 255, 255), SocketRecord(1, 6, SocketWolf, 1, 2)}));
  // The field is asked for first: the hold can be 0 before the start has been dispatched, so it
  // means the end of the wipe only once a field exists.
  ASSERT_TRUE(FramesUntil([] { return FightField != nullptr && FCtrl->DispatchHold == 0; }));
  EXPECT_EQ(FightManage->InspectMode, 1);
  // The second set of values arrives while the fight is watched. The results are the difference to
  // the first set, so these lines must stay between the start and the end message.
  server_->Reply(TBodyBuilder(8, 1).U8(36).U8(0).I32(9).I32(0));
  server_->Reply(TBodyBuilder(8, 2).U8(4).U16(1).U8(36).U8(0).I32(1).I32(0));
  server_->Reply(TBodyBuilder(8, 2).U8(4).U16(1).U8(64).U8(0).I32(46).I32(0));
  server_->Reply(TBodyBuilder(8, 2).U8(4).U16(3).U8(36).U8(0).I32(20).I32(0));
  server_->Reply(TBodyBuilder(11, 0).I32(SocketOwnId).U16(0));
  ASSERT_TRUE(FramesUntil([] { return Form1->TransKind == 2; }));
  EXPECT_EQ(FCtrl->DispatchHold, 3);
  EXPECT_NE(FightField, nullptr) << "the field lives through the exit transition";

  ASSERT_TRUE(FramesUntil([] { return FightField == nullptr; }));
  EXPECT_EQ(FCtrl->DispatchHold, 0);
  EXPECT_EQ(Player->FightState, 0);
  ASSERT_TRUE(Px_MsgPanel->Visible);
  EXPECT_EQ(Px_MsgPanel->DisplayTime, 6000u);
  const std::string cr(1, char(13));
  // The order is the player, then the followers by slot. A gain is followed by the new level, here
  // equal to the new value of stat 36 (9 and 20); Guan's loss has no level line but one for the
  // drop of stat 64.
  EXPECT_EQ(ShownText(*Px_MsgPanel),
            "Me" + cp874(" ได้ประสบการณ์:") + "4" + cr + "Me" + cp874(" ระดับเพิ่มเป็น") + "9" +
                cp874("ระดับ") + cr + "Guan" + cp874(" เสียค่าประสบการณ์ ") + "2" + cr + "Guan" +
                cp874(" ระดับความซื่อสัตย์ ลดลง ") + "4" + cr + "Zhang" + cp874(" ได้ประสบการณ์:") + "12" +
                cr + "Zhang" + cp874(" ระดับเพิ่มเป็น") + "20" + cp874("ระดับ"));
  EXPECT_EQ(Player->Level, 9);
  // The player's text ends in "UP" and the follower's in "Up". The comparison is case-sensitive,
  // so the two spellings must not be made alike.
  EXPECT_EQ(Player->SpeechText, "LevelUP");
  EXPECT_EQ(Player->Followers[3]->SpeechText, "LevelUp");
}
// A watched fight shows the information box of the fighter under the mouse: after its status
// icons (53/15), the icons that are on stand in its box in their order, each in the status bar's
// picture of its kind; the one turned off again is gone.
class InfoBoxOverTheSocket : public FightSocketTest {
 protected:
  InfoBoxOverTheSocket() : FightSocketTest(SocketOwnId) {}
  void Prepare() override {
    NpcEntry wolf;
    wolf.npcId = SocketWolf;
    wolf.name = "Wolf";
    wolf.kind = 6;
    const std::vector<uint8_t> npcs = NpcFile({wolf});
    folder_.Write("Data/Npc.Dat", std::string(npcs.begin(), npcs.end()));
    std::vector<PackMember> buffs;
    // Picture k is a solid square of colour k under name k, so one pixel of the screen tells which
    // picture was drawn. The two arrays are paired by index and must keep the same order and
    // length.
    for (size_t k = 0; k < BuffRgb.size(); ++k)
      buffs.push_back({std::string(BuffNames[k]) + ".bmp", EncodeSolidBmp(16, 16, BuffRgb[k])});
    const std::vector<uint8_t> pack = EncodePack(buffs);
    folder_.Write("pic/images.Bmg", std::string(pack.begin(), pack.end()));
    const JmaFiles figures = EncodeJma({AnimatedJmaFigure(1000, 24, 48, FigureRgb, 4)});
    folder_.Write("jma/001.jma", std::string(figures.jma.begin(), figures.jma.end()));
    folder_.Write("jma/001.jxa", std::string(figures.jxa.begin(), figures.jxa.end()));
  }
  static constexpr std::array<const char*, 6> BuffNames{"Buff_Def", "Buff_Ack", "Buff_Int",
                                                        "Buff_Eff", "Buff_Imm", "Buff_Cur"};
  // The colours are told apart after their reduction to 16 bits, so a new one must still differ
  // there from the others and from the figure's grey.
  static constexpr std::array<uint32_t, 6> BuffRgb{0xC04000, 0x40C000, 0x4000C0,
                                                   0xC0C000, 0x00C0C0, 0x80F880};
  static constexpr uint32_t FigureRgb = 0x808080;
  // How many pixels of the shown screen have the colour, and the first of them.
  int32_t ShownPixels(uint32_t rgb, TPoint* first = nullptr) {
    const uint16_t want = Rgb565(rgb);
    int32_t n = 0;
    // The scan runs row by row, so the first hit is the topmost pixel and the leftmost of its row.
    // The count is raised before the pointer is tested; with the pointer tested first, a call
    // without one would count nothing.
    for (int32_t y = 0; y < 600; ++y)
      for (int32_t x = 0; x < 800; ++x)
        if (Shown().Pixel(x, y) == want && n++ == 0 && first) *first = {x, y};
    return n;
  }
};

TEST_F(InfoBoxOverTheSocket, TheBoxShowsTheIconsThatAreOnInTheirOrder) {
  server_->Reply(FightStartMessage(
      3, 0, {SocketRecord(4, 2, SocketOwnId, 255, 255), SocketRecord(1, 6, SocketWolf, 1, 2)}));
  ASSERT_TRUE(FramesUntil([] { return FightField != nullptr && FCtrl->DispatchHold == 0; }));
  ASSERT_EQ(FightManage->InspectMode, 1);
  // The code less 66 is the icon's index: 68, 66, 67 and 70 turn on icons 2, 0, 1 and 4, and the
  // last message turns 1 off again. They are sent out of order so that the box's order cannot be
  // that of arrival.
  for (const auto& [code, on] :
       {std::pair{68, 1}, std::pair{66, 1}, std::pair{67, 1}, std::pair{70, 1}, std::pair{67, 0}})
    server_->Reply(TBodyBuilder(53, 15).U8(1).U8(2).U8(uint8_t(code)).U8(uint8_t(on)).U16(5));
  const TFightHum& wolf = *FightField->Fighter(1);
  // Icon 1 is also off before any message, so its flag alone proves nothing. Icon 4 is turned on
  // after icon 1, so with 4 on, a cleared 1 means that the last message was handled.
  ASSERT_TRUE(
      FramesUntil([&] { return wolf.StatusIcons[1].Flag == 0 && wolf.StatusIcons[4].Flag; }));
  EXPECT_EQ(ShownPixels(BuffRgb[0]), 0) << "no box without a fighter under the mouse";
  // The mouse on the wolf's figure; the timer's gate lets the mouse reach the window.
  TPoint figure{};
  ASSERT_GT(ShownPixels(FigureRgb, &figure), 0) << "the wolf's figure is not drawn";
  Form1->DXTimer1->SetEnabled(true);
  // The first pixel found is on the figure's top edge; 2 right and 10 down moves the mouse inside
  // the 24 by 48 figure.
  Input().Move(figure.X + 2, figure.Y + 10);
  ASSERT_TRUE(FramesUntil([] { return FightManage->CursorFighter.Valid != 0; }));
  // One more frame, so that the screen examined below was drawn with the cursor fighter already
  // set.
  Frame();
  // The icons start 30 px right of and 5 px below the fighter's point and stand 20 px apart. The
  // probe is the middle of a 16 px picture: for slot 2 it is x + 48, y + 8. Kinds 0, 2 and 4 close
  // up into slots 0, 1 and 2, leaving no gap for the icon turned off.
  const int32_t x = wolf.ScreenX + 30, y = wolf.ScreenY + 5;
  for (const auto& [slot, kind] : {std::pair{0, 0}, std::pair{1, 2}, std::pair{2, 4}})
    EXPECT_EQ(Shown().Pixel(x + 20 * slot + 8, y + 8), Rgb565(BuffRgb[size_t(kind)]))
        << "slot " << slot;
  EXPECT_EQ(ShownPixels(BuffRgb[1]), 0) << "the icon turned off is not drawn";
  EXPECT_EQ(ShownPixels(BuffRgb[3]), 0);
}
}  // namespace
