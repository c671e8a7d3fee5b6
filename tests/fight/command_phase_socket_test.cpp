// The command phase as the player plays it: the server opens the turn (52/1) over the scripted
// server's socket, the countdown runs on the fake clock, clicks on fighters go through the main
// window's mouse events, and the commands arrive at the server as their bytes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "core/cross_server.h"
#include "core/main_window.h"
#include "core/mouse_records.h"
#include "core/protocol.h"
#include "core/wire_transport.h"
#include "fight/fight_field.h"
#include "fight/fight_form.h"
#include "fight/fight_hum.h"
#include "fight/fight_manage.h"
#include "games/apparatus_menu.h"
#include "games/cart_manage.h"
#include "hud/status_info_form.h"
#include "items/equip_form2.h"
#include "items/equip_image.h"
#include "items/inn_manage.h"
#include "items/thing_manage.h"
#include "media/sound.h"
#include "platform/codepage.h"
#include "platform/sound_mixer.h"
#include "tests/fight/fight_socket_fixture.h"
#include "tests/kit/message_text.h"
#include "tools/bmp_writer.h"
#include "tools/body_builder.h"
#include "tools/character_message_writer.h"
#include "tools/fight_message_writer.h"
#include "tools/npc_writer.h"
#include "tools/pack_writer.h"
#include "tools/record_file_writer.h"
#include "tools/scripted_server.h"
#include "tools/skill_writer.h"
#include "tools/wav_writer.h"
#include "ui/button.h"
#include "ui/talk_msg_form_plus.h"
#include "world/characters/follow_npc.h"
#include "world/player/player.h"

namespace {
constexpr int32_t PhaseOwnId = 6200;
constexpr uint16_t PhaseWolf = 31101;
constexpr uint16_t PhaseBear = 31102;
constexpr uint16_t PhaseUncatchable = 35030;
constexpr uint16_t PhaseGeneral = 31103;
// Items of the fixture: a potion for the own side, a poison for the enemy, an auto-fight item
// and an item that cannot be used in fights.
constexpr uint16_t OwnSidePotion = 21001;
constexpr uint16_t AutoFightItem = 21002;
constexpr uint16_t NoFightItem = 21003;
constexpr uint16_t HighLevelCharm = 21004;
constexpr uint16_t EnemyPoison = 21005;
constexpr uint16_t Charm = 21006;
constexpr uint16_t TownScroll = 21007;
constexpr uint16_t OwnSideSupport = 21008;
// Charms that ask for one and for two rebirths.
constexpr uint16_t FirstRebirthCharm = 21009;
constexpr uint16_t SecondRebirthCharm = 21010;
// The skills of the fixture's table: TargetKindSkill + k has the target kind k.
constexpr uint16_t TargetKindSkill = 11000;
// The general's record skills, the extra one, and one of neither.
constexpr uint16_t RecordSkill1 = 11001, RecordSkill2 = 11002, RecordSkill3 = 11003;
constexpr uint16_t ExtraSkill = 11004, UnrecordedSkill = 11005;

FightCombatant PhaseRecord(uint8_t kind, int32_t id, uint8_t row, uint8_t column, uint16_t hp) {
  return CellCombatant(1, kind, id, row, column, hp);
}

class CommandPhase : public FightSocketTest {
 protected:
  CommandPhase() : FightSocketTest(PhaseOwnId) {}
  void SetUp() override {
    FightSocketTest::SetUp();
    // The server was chosen: requests go out.
    ConnectionOpen = 1;
    // The frame timer runs, as in the game: the window takes the mouse.
    Form1->DXTimer1->SetEnabled(true);
  }
  void TearDown() override {
    ServerNo = 0;
    FightSocketTest::TearDown();
  }
  void Prepare() override {
    std::vector<NpcEntry> npcs;
    for (const uint16_t id : {PhaseWolf, PhaseBear, PhaseUncatchable, PhaseGeneral}) {
      NpcEntry e;
      e.npcId = id;
      e.name = "n" + std::to_string(id);
      e.kind = id == PhaseGeneral ? 4 : 6;
      e.look = 301;
      // The bear's record is of a level too high to catch; its fight record says 3.
      e.level = id == PhaseBear ? 41 : 40;
      // The general's record names three skills and an extra one it may learn.
      if (id == PhaseGeneral)
        for (const auto& [at, skill] : {std::pair{66, RecordSkill1}, std::pair{68, RecordSkill2},
                                        std::pair{70, RecordSkill3}, std::pair{85, ExtraSkill}}) {
          e.raw.push_back({size_t(at), uint8_t(skill & 0xFF)});
          e.raw.push_back({size_t(at + 1), uint8_t(skill >> 8)});
        }
      npcs.push_back(e);
    }
    const std::vector<uint8_t> file = NpcFile(npcs);
    folder_.Write("Data/Npc.Dat", std::string(file.begin(), file.end()));
    using namespace table_rows;
    TRecordFileWriter items = ItemFile();
    // Offset 21 the use kind, 49 the type, 83 the level, 111 the flags.
    items.Add(Item(OwnSidePotion).Name("potion").U8(21, 64).U8(49, 66));
    items.Add(Item(AutoFightItem).Name("auto").U8(49, 13));
    items.Add(Item(NoFightItem).Name("nofight").U8(111, 4));
    items.Add(Item(HighLevelCharm).Name("charm").U8(21, 16).U8(83, 50));
    items.Add(Item(EnemyPoison).Name("poison").U8(21, 64).U8(49, 71));
    items.Add(Item(Charm).Name("charm2").U8(21, 16));
    items.Add(Item(TownScroll).Name("scroll").U8(49, 25));
    items.Add(Item(OwnSideSupport).Name("support").U8(21, 17));
    items.Add(Item(FirstRebirthCharm).Name("reborn1").RebirthNeeded(1).U8(21, 16));
    items.Add(Item(SecondRebirthCharm).Name("reborn2").RebirthNeeded(2).U8(21, 16));
    items.Add(Item(25053).Name("self"));
    items.Add(Item(25085).Name("net"));
    items.Add(Item(46301).Name("victory"));
    folder_.Write("Data/Item.Dat", items.Bytes());
    // One skill of each target kind, named by it: skill TargetKindSkill + kind, costing nothing.
    TRecordFileWriter skills = SkillFile();
    for (uint8_t kind = 0; kind <= 15; ++kind)
      skills.Add(Skill(uint16_t(TargetKindSkill + kind))
                     .Name("k" + std::to_string(kind))
                     .TargetKind(kind));
    folder_.Write("Data/Skill.Dat", skills.Bytes());
    // The skinned window takes the mouse only where its pictures have pixels.
    const std::vector<uint8_t> pack =
        EncodePack({{"form_module.bmp", EncodeSolidBmp(200, 180, 0x406080)},
                    {"btn_ok.bmp", EncodeSolidBmp(70, 25, 0x804060)},
                    {"btn_cancel.bmp", EncodeSolidBmp(70, 25, 0x608040)}});
    folder_.Write("pic/images.Bmg", std::string(pack.begin(), pack.end()));
    // The countdown's tick, shorter than the second between two ticks.
    WavShape tick;
    tick.LengthMs = 100;
    const std::vector<uint8_t> wav = MakeWav(tick);
    folder_.Write("sound/WA0008.wav", std::string(wav.begin(), wav.end()));
  }

  // The own character at (2, 2), the wolf at (1, 2), the bear at (0, 3) and the fighter that
  // cannot be caught at (1, 4); the entry wipe has ended.
  void StartFight() {
    server_->Reply(FightStartMessage(
        3, 0,
        {PhaseRecord(2, PhaseOwnId, 2, 2, 90), PhaseRecord(6, PhaseWolf, 1, 2, 90),
         PhaseRecord(6, PhaseBear, 0, 3, 90), PhaseRecord(6, PhaseUncatchable, 1, 4, 90)}));
    ASSERT_TRUE(FramesUntil([] { return FightField != nullptr && FCtrl->DispatchHold == 0; }));
    // The fixture's skill table does not hold the normal attack, which costs the most there is,
    // 65535: this SP covers it.
    Player->Sp = 65535;
  }
  // The own character at (2, 2), its general at (3, 2), the wolf at (1, 2).
  void StartWithGeneral() {
    FightCombatant general = PhaseRecord(4, PhaseGeneral, 3, 2, 90);
    general.owner = PhaseOwnId;
    server_->Reply(FightStartMessage(
        3, 0,
        {PhaseRecord(2, PhaseOwnId, 2, 2, 90), general, PhaseRecord(6, PhaseWolf, 1, 2, 90)}));
    ASSERT_TRUE(FramesUntil([] { return FightField != nullptr && FCtrl->DispatchHold == 0; }));
    Player->Sp = 65535;
  }
  void OpenPhase() {
    server_->Reply(TBodyBuilder(52, 1));
    // Open, or already over when automatic play gave the last command at once.
    ASSERT_TRUE(FramesUntil(
        [] { return FightField->InCommandPhase || FightField->Fighter(0)->TurnDone != 0; }));
  }
  // A click on the fighter of a place through the main window, with that fighter under the mouse.
  // A frame passes between the move and the press, as a hand gives it, so that the windows'
  // pass knows no window lies under the mouse (the status bar stands where the mouse was).
  void ClickFighter(int32_t place, TMouseButton button = mbLeft) {
    const TFightHum& f = *FightField->Fighter(place);
    Input().Move(f.ScreenX, f.ScreenY - 20);
    Frame();
    FightManage->SetCursorFighter(place);
    Input().Press(button);
    Input().Release(button);
  }
  // What the server received of the fight commands up to a bare 11/9 sent after them.
  std::vector<std::string> Commands() {
    return ReceivedUpToFence(
        [](const std::string& body) { return !body.empty() && (body[0] == 50 || body[0] == 23); });
  }
  // The instant-victory window's OK button, clicked on the screen.
  void ClickVictoryOk() {
    // The frames between find the button under the mouse, as the player's hand gives them time to.
    Input().Move(Tq_FightForm->Left + Tq_FightForm->OkButton->Left + 35,
                 Tq_FightForm->Top + Tq_FightForm->OkButton->Top + 12);
    Frame();
    Input().Press();
    Frame();
    Input().Release();
    Frame();
  }
  // Whether an effect channel plays the countdown's tick.
  static bool TickPlays() {
    for (int c = FirstEffectChannel; c <= LastEffectChannel; ++c) {
      const auto& channel = *Sound->Channels[size_t(c)];
      if (channel.Playing() && channel.FileName().ends_with("WA0008.wav")) return true;
    }
    return false;
  }
  static std::string Shown() { return Squeezed(ShownText(*Px_MsgPanel)); }
  static std::string Head(const std::string& body) { return body.substr(0, 8); }
  static std::string Bytes(std::initializer_list<int> bytes) {
    std::string s;
    for (const int b : bytes) s += char(b);
    return s;
  }
};

TEST_F(CommandPhase, TheCountdownTicksWithItsSoundAndEndsThePhase) {
  StartFight();
  OpenPhase();
  EXPECT_EQ(FightField->CommandedFighter, 0);
  EXPECT_EQ(FightField->Countdown, 20);
  EXPECT_EQ(MouseInfo->WorldCursor, 6) << "the normal attack's cursor";
  ASSERT_EQ(SoundReady, 1);
  std::vector<int> seen, ticked;
  for (int second = 0; second < 22 && FightField->InCommandPhase; ++second) {
    clock_->Advance(1000);
    Frame();
    seen.push_back(FightField->Countdown);
    if (TickPlays()) ticked.push_back(FightField->Countdown);
    if (FightField->Countdown == 10) {
      EXPECT_EQ(FightField->HurryMarks, 1) << "the waiting marks appear at ten";
    }
  }
  std::vector<int> expected;
  for (int v = 19; v >= -1; --v) expected.push_back(v);
  EXPECT_EQ(seen, expected);
  EXPECT_EQ(ticked, std::vector<int>({9, 8, 7, 6, 5, 4, 3, 2, 1, 0}))
      << "the last ten seconds tick";
  EXPECT_FALSE(FightField->InCommandPhase);
  EXPECT_EQ(FightField->CommandedFighter, TFightField::NoCommandedFighter);
  EXPECT_EQ(FightField->HurryMarks, 0) << "the marks go at -1";
  EXPECT_EQ(MouseInfo->WorldCursor, 0);
  // A click after the phase gives no command.
  ClickFighter(1);
  EXPECT_TRUE(Commands().empty());
}

TEST_F(CommandPhase, AClickOnAnEnemySendsTheNormalAttackAndEndsTheLastTurn) {
  StartFight();
  OpenPhase();
  ClickFighter(1);
  const std::vector<std::string> sent = Commands();
  ASSERT_EQ(sent.size(), 1u);
  ASSERT_EQ(sent[0].size(), 10u);
  EXPECT_EQ(TScriptedServer::Hex(Head(sent[0])),
            TScriptedServer::Hex(Bytes({50, 1, 2, 2, 1, 2, 0x10, 0x27})));
  EXPECT_EQ(FightField->TargetPlace, 1);
  EXPECT_EQ(FightField->Fighter(0)->TurnDone, 1);
  EXPECT_FALSE(FightField->InCommandPhase) << "no other own fighter is left";
  // A second click on the same fighter sends nothing more.
  ClickFighter(1);
  EXPECT_EQ(Commands().size(), 1u);
}

TEST_F(CommandPhase, TheOwnCharacterThenItsGeneralTakeTheirTurns) {
  server_->Reply(TBodyBuilder(15, 1).I32(PhaseOwnId).U8(1).U32(PhaseGeneral).U8(1));
  ASSERT_TRUE(FramesUntil([] { return Player->Followers[1] && Player->Followers[1]->Present; }));
  // The fixture's skill table lists no costs; the general's SP covers the most there is.
  Player->Followers[1]->Sp = 65535;
  StartWithGeneral();
  OpenPhase();
  const int32_t general = FightField->FindFighter(PhaseGeneral, 4, 0);
  ASSERT_GT(general, 0);
  EXPECT_EQ(FightField->NextOwnFighter(0), general);
  const int32_t wolf = FightField->FindFighter(PhaseWolf, 6, 0);
  ClickFighter(wolf);
  ASSERT_EQ(FightField->CommandedFighter, general) << "the general has the turn now";
  // The status window shows the general the fighter stands for.
  EXPECT_EQ(Px_StatusInfoForm->ShownHuman, Player->Followers[1].get());
  EXPECT_EQ(FightField->Fighter(general)->SkillId, 10000);
  ClickFighter(wolf);
  const std::vector<std::string> sent = Commands();
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(Head(sent[0]), Bytes({50, 1, 2, 2, 1, 2, 0x10, 0x27}));
  EXPECT_EQ(Head(sent[1]), Bytes({50, 1, 3, 2, 1, 2, 0x10, 0x27}));
  EXPECT_FALSE(FightField->InCommandPhase);
}

TEST_F(CommandPhase, AGeneralNotInTheFollowerSlotsGivesNoCommandAndNoText) {
  StartWithGeneral();
  OpenPhase();
  const int32_t general = FightField->FindFighter(PhaseGeneral, 4, 0);
  const int32_t wolf = FightField->FindFighter(PhaseWolf, 6, 0);
  ClickFighter(wolf);
  ASSERT_EQ(FightField->CommandedFighter, general);
  Px_MsgPanel->Hide();
  ClickFighter(wolf);
  EXPECT_FALSE(Px_MsgPanel->Visible);
  EXPECT_EQ(Commands().size(), 1u) << "only the own character's";
  EXPECT_EQ(FightField->CommandedFighter, general);
}

TEST_F(CommandPhase, AnItemAtAFighterSendsTheItemCommand) {
  StartFight();
  OpenPhase();
  FightField->SelectItem(OwnSidePotion);
  EXPECT_EQ(MouseInfo->WorldCursor, 7);
  ClickFighter(0);
  const std::vector<std::string> sent = Commands();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(
      TScriptedServer::Hex(Head(sent[0])),
      TScriptedServer::Hex(Bytes({50, 2, 2, 2, 2, 2, OwnSidePotion & 0xFF, OwnSidePotion >> 8})));
  EXPECT_EQ(FightField->Fighter(0)->SkillId, 10000) << "back to the normal attack";
  EXPECT_EQ(FightField->Fighter(0)->ItemId, 0);
}

TEST_F(CommandPhase, AnAutoFightItemIsUsedFromTheBagAndKeepsTheTurn) {
  StartFight();
  Player->Bag[4].Put(AutoFightItem, 1, 0, 0, 0, 0, 0, 0);
  OpenPhase();
  ThingManage->UseFlag = 9;
  FightField->SelectItem(AutoFightItem);
  ClickFighter(1);
  const std::vector<std::string> sent = Commands();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(TScriptedServer::Hex(sent[0]), TScriptedServer::Hex(Bytes({23, 15, 4, 1, 0, 9})));
  EXPECT_EQ(FightField->CommandedFighter, 0) << "the turn stays with the fighter";
  EXPECT_EQ(FightField->Fighter(0)->ItemId, 0);
}

// The items window during the command phase: the server put a support item into bag slot 3, and
// Ctrl+I opens the window over the field. A double click on the item gives it to the commanded
// fighter at once, on that fighter itself; a single click only chooses it, and the click on a
// fighter gives it there. Neither uses it through the bag's use request.
class FightItemChoice : public CommandPhase {
 protected:
  void OpenBagWithSupport() {
    StartFight();
    if (HasFatalFailure()) return;
    server_->Reply(TBodyBuilder(23, 6).U16(OwnSideSupport).U16(2).U8(0).U8(0).U8(0).U8(0).U32(0));
    ASSERT_TRUE(FramesUntil([] { return Player->Bag[1].Id == OwnSideSupport; }));
    OpenPhase();
    if (HasFatalFailure()) return;
    Input().Key('I', ssCtrl);
    Frame();
    ASSERT_TRUE(Px_EquipForm2->Visible) << "Ctrl+I opens the items window in the fight";
  }
  // The middle of bag cell s on the screen, a frame after the pointer came there.
  TPoint BagCell(int32_t s) {
    const TRect r = Px_EquipForm2->BagCells[size_t(s)]->GetScreenRect();
    const TPoint at{(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
    Input().Move(at.X, at.Y);
    Frame();
    return at;
  }
  std::string SupportAtOwnCell() const {
    return Bytes({50, 2, 2, 2, 2, 2, OwnSideSupport & 0xFF, OwnSideSupport >> 8});
  }
};

TEST_F(FightItemChoice, ADoubleClickGivesTheItemToTheCommandedFighterOnItself) {
  OpenBagWithSupport();
  if (HasFatalFailure()) return;
  const TPoint at = BagCell(1);
  Input().DoubleClick(at.X, at.Y);
  Frame();
  const std::vector<std::string> sent = Commands();
  ASSERT_EQ(sent.size(), 1u) << "one fight command, no use request (23/15)";
  EXPECT_EQ(TScriptedServer::Hex(Head(sent[0])), TScriptedServer::Hex(SupportAtOwnCell()));
  EXPECT_EQ(FightField->Fighter(0)->TurnDone, 1);
}

TEST_F(FightItemChoice, AClickChoosesTheItemAndTheClickOnAFighterGivesIt) {
  OpenBagWithSupport();
  if (HasFatalFailure()) return;
  BagCell(1);
  Input().Press();
  Input().Release();
  Frame();
  EXPECT_EQ(FightField->Fighter(0)->ItemId, OwnSideSupport);
  EXPECT_EQ(MouseInfo->WorldCursor, 7) << "the item's cursor";
  EXPECT_TRUE(Commands().empty()) << "nothing is given before a fighter is clicked";
  Input().Key('I', ssCtrl);
  Frame();
  ASSERT_FALSE(Px_EquipForm2->Visible);
  ClickFighter(0);
  const std::vector<std::string> sent = Commands();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(TScriptedServer::Hex(Head(sent[0])), TScriptedServer::Hex(SupportAtOwnCell()));
}

// The victory technique in the bag asks first: its double click only opens the confirmation.
TEST_F(FightItemChoice, ADoubleClickOnTheVictoryTechniqueOnlyAsks) {
  StartFight();
  if (HasFatalFailure()) return;
  server_->Reply(TBodyBuilder(23, 6).U16(46301).U16(1).U8(0).U8(0).U8(0).U8(0).U32(0));
  ASSERT_TRUE(FramesUntil([] { return Player->Bag[1].Id == 46301; }));
  server_->Reply(TBodyBuilder(11, 10).U8(1));
  ASSERT_TRUE(FramesUntil([] { return FightField->FightType == 1; }));
  OpenPhase();
  if (HasFatalFailure()) return;
  Input().Key('I', ssCtrl);
  Frame();
  ASSERT_TRUE(Px_EquipForm2->Visible);
  const TPoint at = BagCell(1);
  Input().DoubleClick(at.X, at.Y);
  Frame();
  EXPECT_TRUE(Tq_FightForm->Visible) << "the confirmation asks";
  EXPECT_TRUE(Commands().empty()) << "nothing is given before OK";
  EXPECT_EQ(FightField->Fighter(0)->TurnDone, 0);
}

TEST_F(FightItemChoice, WithoutACommandedFighterADoubleClickUsesNothing) {
  OpenBagWithSupport();
  if (HasFatalFailure()) return;
  // The own fighter's click on the enemy ends the last turn: no fighter is commanded.
  Input().Key('I', ssCtrl);
  Frame();
  ASSERT_FALSE(Px_EquipForm2->Visible);
  ClickFighter(1);
  ASSERT_EQ(FightField->CommandedFighter, TFightField::NoCommandedFighter);
  const size_t before = Commands().size();
  Input().Key('I', ssCtrl);
  Frame();
  const TPoint at = BagCell(1);
  Input().DoubleClick(at.X, at.Y);
  Frame();
  EXPECT_EQ(Commands().size(), before) << "no fight command and no use request";
}

TEST_F(CommandPhase, ARightClickGoesBackToTheNormalAttack) {
  StartFight();
  OpenPhase();
  FightField->SelectSkill(15002);
  EXPECT_EQ(MouseInfo->WorldCursor, 8);
  Input().Move(400, 300);
  Frame();
  Input().Press(mbRight);
  Input().Release(mbRight);
  EXPECT_EQ(FightField->Fighter(0)->SkillId, 10000);
  EXPECT_EQ(MouseInfo->WorldCursor, 6);
}

struct RefusalCase {
  const char* name;
  std::function<void()> choose;  // the choice (and the state) before the click
  int32_t target;
  const char* text;  // UTF-8
  uint32_t ms;
};
void PrintTo(const RefusalCase& c, std::ostream* os) {
  *os << c.name;
}
class CommandRefusal : public CommandPhase, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(CommandRefusal, ShowsItsTextAndSendsNothing) {
  const RefusalCase& c = GetParam();
  StartFight();
  OpenPhase();
  Px_MsgPanel->Hide();
  c.choose();
  ClickFighter(c.target);
  ASSERT_TRUE(Px_MsgPanel->Visible);
  EXPECT_EQ(Shown(), Squeezed(cp874(c.text)));
  EXPECT_EQ(Px_MsgPanel->DisplayTime, c.ms);
  EXPECT_TRUE(Commands().empty());
  EXPECT_EQ(FightField->CommandedFighter, 0) << "the turn stays";
  EXPECT_EQ(FightField->Fighter(0)->TurnDone, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Fight, CommandRefusal,
    ::testing::Values(
        RefusalCase{"waiting_target", [] { FightField->Fighter(1)->Waiting = 1; }, 1,
                    "บุคคลนี้ยังไม่พร้อม,ไม่สามารถคลิกเลือก", 2000},
        RefusalCase{"sp_short", [] { Player->Sp = 100; }, 1, "SP ไม่พอ", 1200},
        RefusalCase{"self_only_skill", [] { FightField->SelectSkill(13008); }, 1,
                    "ใช้ได้ต่อตนเองเท่านั้น", 1200},
        RefusalCase{"uncatchable", [] { FightField->SelectSkill(15002); }, 3, "ไม่สามารถจับ", 1200},
        RefusalCase{"own_side_item_on_enemy", [] { FightField->SelectItem(OwnSidePotion); }, 1,
                    "ไม่สามารถใช้ต่อศัตรู", 1200},
        RefusalCase{"enemy_item_on_own_side", [] { FightField->SelectItem(EnemyPoison); }, 0,
                    "ไม่สามารถโจมตีฝ่ายเรา", 1200},
        RefusalCase{"self_only_item", [] { FightField->SelectItem(25053); }, 1, "ใช้ได้ต่อตนเองเท่านั้น",
                    1200},
        RefusalCase{"catching_a_player", [] { FightField->SelectItem(25085); }, 0, "ไม่สามารถจับ",
                    1200},
        RefusalCase{"catching_above_the_npc_level", [] { FightField->SelectItem(25085); }, 2,
                    "ระดับผู้เล่นไม่พอไม่สามารถจับ", 1200},
        RefusalCase{"charm_on_the_arena",
                    [] {
                      Player->MapNo = 10991;
                      FightField->SelectItem(Charm);
                    },
                    1, "เวทีประลองห้ามใช้ยันต์", 1200},
        RefusalCase{"charm_on_a_cross_server",
                    [] {
                      ServerNo = 95;
                      FightField->SelectItem(Charm);
                    },
                    1, "เวทีประลองห้ามใช้ยันต์", 1200},
        RefusalCase{"scroll_on_a_cross_server",
                    [] {
                      ServerNo = 95;
                      FightField->SelectItem(TownScroll);
                    },
                    0, "สิ่งของนี้ห้ามใช้ที่นี่", 1200},
        RefusalCase{"own_side_support_on_an_enemy", [] { FightField->SelectItem(OwnSideSupport); },
                    1, "ไม่สามารถใช้ต่อศัตรู", 1200},
        RefusalCase{"no_fight_item", [] { FightField->SelectItem(NoFightItem); }, 1,
                    "ในระหว่างการต่อสู้ ไม่สามารถใช้", 2000},
        RefusalCase{"auto_item_on_arena",
                    [] {
                      Player->MapNo = 49909;
                      FightField->SelectItem(AutoFightItem);
                    },
                    1, "สิ่งของนี้ห้ามใช้ที่นี่", 1200}),
    [](const auto& info) { return std::string(info.param.name); });

// A skill's target kind against the side of the fighter clicked: the own character itself or the
// wolf on the other side.
struct TargetKindCase {
  const char* name;
  uint8_t kind;
  int32_t target;
  const char* text;  // UTF-8; null: the command is sent
};
void PrintTo(const TargetKindCase& c, std::ostream* os) {
  *os << c.name;
}
class TargetKindRule : public CommandPhase, public ::testing::WithParamInterface<TargetKindCase> {};

TEST_P(TargetKindRule, RefusesTheSideTheSkillDoesNotGoAt) {
  const TargetKindCase& c = GetParam();
  StartFight();
  OpenPhase();
  Px_MsgPanel->Hide();
  const uint16_t skill = uint16_t(TargetKindSkill + c.kind);
  FightField->SelectSkill(skill);
  ASSERT_EQ(FightField->Fighter(0)->SkillId, skill);
  ClickFighter(c.target);
  const std::vector<std::string> sent = Commands();
  if (!c.text) {
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(TScriptedServer::Hex(Head(sent[0])),
              TScriptedServer::Hex(
                  Bytes({50, 1, 2, 2, c.target == 0 ? 2 : 1, 2, skill & 0xFF, skill >> 8})));
    EXPECT_FALSE(Px_MsgPanel->Visible);
    return;
  }
  ASSERT_TRUE(Px_MsgPanel->Visible);
  EXPECT_EQ(Shown(), Squeezed(cp874(c.text)));
  EXPECT_EQ(Px_MsgPanel->DisplayTime, 1200u);
  EXPECT_TRUE(sent.empty());
  EXPECT_EQ(FightField->CommandedFighter, 0) << "the turn stays";
  EXPECT_EQ(FightField->Fighter(0)->SkillId, skill) << "the choice stays";
}

constexpr const char* AtOwnSide = "ไม่สามารถโจมตีฝ่ายเรา";
constexpr const char* AtEnemy = "ไม่สามารถออกกระบวนท่าใส่ศัตรูได้";
INSTANTIATE_TEST_SUITE_P(Fight, TargetKindRule,
                         ::testing::Values(TargetKindCase{"kind1_at_own_side", 1, 0, AtOwnSide},
                                           TargetKindCase{"kind2_at_own_side", 2, 0, AtOwnSide},
                                           TargetKindCase{"kind3_at_own_side", 3, 0, AtOwnSide},
                                           TargetKindCase{"kind11_at_own_side", 11, 0, AtOwnSide},
                                           TargetKindCase{"kind15_at_own_side", 15, 0, AtOwnSide},
                                           TargetKindCase{"kind6_at_enemy", 6, 1, AtEnemy},
                                           TargetKindCase{"kind7_at_enemy", 7, 1, AtEnemy},
                                           TargetKindCase{"kind8_at_enemy", 8, 1, AtEnemy},
                                           TargetKindCase{"kind14_at_enemy", 14, 1, AtEnemy},
                                           TargetKindCase{"kind1_at_enemy", 1, 1, nullptr},
                                           TargetKindCase{"kind6_at_own_side", 6, 0, nullptr},
                                           TargetKindCase{"kind0_at_own_side", 0, 0, nullptr},
                                           TargetKindCase{"kind12_at_enemy", 12, 1, nullptr}),
                         [](const auto& info) { return std::string(info.param.name); });

// A technique of target kind 12 is refused in fight type 11, which the server sets (11/10), and
// given in the other types.
TEST_F(CommandPhase, AFieldOnlyTechniqueIsRefusedInFightTypeEleven) {
  StartFight();
  server_->Reply(TBodyBuilder(11, 10).U8(11));
  ASSERT_TRUE(FramesUntil([] { return FightField->FightType == 11; }));
  OpenPhase();
  Px_MsgPanel->Hide();
  const uint16_t skill = TargetKindSkill + 12;
  FightField->SelectSkill(skill);
  ClickFighter(1);
  ASSERT_TRUE(Px_MsgPanel->Visible);
  EXPECT_EQ(Shown(), Squeezed(cp874("เทคนิคนี้ใช้ในระหว่างการต่อสู้เท่านั้น")));
  EXPECT_EQ(Px_MsgPanel->DisplayTime, 1200u);
  EXPECT_TRUE(Commands().empty());
  EXPECT_EQ(FightField->CommandedFighter, 0) << "the turn stays";
  // Another skill of the same turn goes.
  FightField->SelectSkill(TargetKindSkill + 1);
  ClickFighter(1);
  EXPECT_EQ(Commands().size(), 1u);
}

struct SelectRefusalCase {
  const char* name;
  std::function<void()> choose;
  const char* text;
  uint32_t ms;
  uint16_t skillAfter;
};
void PrintTo(const SelectRefusalCase& c, std::ostream* os) {
  *os << c.name;
}
class ChoiceRefusal : public CommandPhase,
                      public ::testing::WithParamInterface<SelectRefusalCase> {};

TEST_P(ChoiceRefusal, ShowsItsTextAndKeepsTheChoice) {
  const SelectRefusalCase& c = GetParam();
  StartFight();
  OpenPhase();
  Px_MsgPanel->Hide();
  c.choose();
  ASSERT_TRUE(Px_MsgPanel->Visible);
  EXPECT_EQ(Shown(), Squeezed(cp874(c.text)));
  EXPECT_EQ(Px_MsgPanel->DisplayTime, c.ms);
  EXPECT_EQ(FightField->Fighter(0)->SkillId, c.skillAfter);
}

INSTANTIATE_TEST_SUITE_P(
    Fight, ChoiceRefusal,
    ::testing::Values(SelectRefusalCase{"not_in_fights", [] { FightField->SelectSkill(14026); },
                                        "สกิลนี้ไม่สามารถใช้ในการต่อสู้", 1200, 10000},
                      SelectRefusalCase{"bow_skill_without_bow",
                                        [] { FightField->SelectSkill(14036); },
                                        "ยังไม่สวมใส่อาวุธประเภทธนูไม่สามารถใช้skillนี้!", 1200, 10000},
                      SelectRefusalCase{"inspect_on_survival_field",
                                        [] {
                                          Player->MapNo = 54541;
                                          Player->SetMapRoles();
                                          FightField->SelectSkill(14001);
                                        },
                                        "สนามรบเพื่อความอยู่รอดไม่สามารถใช้", 1200, 10000},
                      SelectRefusalCase{"item_level",
                                        [] { FightField->SelectItem(HighLevelCharm); },
                                        "ระดับไม่พอ,ไม่สามารถใช้charm", 1200, 10000}),
    [](const auto& info) { return std::string(info.param.name); });

// An item that asks for more rebirths than the fighter has is refused and the turn's choice stays
// the normal attack; the stage is the one the server gave the own character (23/69) before the
// fight.
struct RebirthCase {
  const char* name;
  uint8_t stage;
  uint16_t item;
  bool refused;
};
void PrintTo(const RebirthCase& c, std::ostream* os) {
  *os << c.name;
}
class RebirthItemRule : public CommandPhase, public ::testing::WithParamInterface<RebirthCase> {};

TEST_P(RebirthItemRule, RefusesAnItemAboveTheFightersStage) {
  const RebirthCase& c = GetParam();
  server_->Reply(
      TBodyBuilder(23, 69).I32(PhaseOwnId).U8(0).I32(0).I32(0).U8(c.stage).U8(c.stage == 2));
  StartFight();
  ASSERT_EQ(Player->RebirthStage(), c.stage);
  OpenPhase();
  Px_MsgPanel->Hide();
  FightField->SelectItem(c.item);
  ClickFighter(1);
  const std::vector<std::string> sent = Commands();
  ASSERT_EQ(sent.size(), 1u);
  if (c.refused) {
    ASSERT_TRUE(Px_MsgPanel->Visible);
    EXPECT_EQ(Shown(), Squeezed(cp874("ไม่สามารถใช้ไอเท็มนี้")));
    EXPECT_EQ(Px_MsgPanel->DisplayTime, 1200u);
    // The choice stayed the normal attack, which the click gives.
    EXPECT_EQ(TScriptedServer::Hex(Head(sent[0])),
              TScriptedServer::Hex(Bytes({50, 1, 2, 2, 1, 2, 10000 & 0xFF, 10000 >> 8})));
    return;
  }
  EXPECT_FALSE(Px_MsgPanel->Visible);
  EXPECT_EQ(TScriptedServer::Hex(Head(sent[0])),
            TScriptedServer::Hex(Bytes({50, 2, 2, 2, 1, 2, c.item & 0xFF, c.item >> 8})));
}

INSTANTIATE_TEST_SUITE_P(
    Fight, RebirthItemRule,
    ::testing::Values(RebirthCase{"never_reborn_first_charm", 0, FirstRebirthCharm, true},
                      RebirthCase{"first_stage_first_charm", 1, FirstRebirthCharm, false},
                      RebirthCase{"first_stage_second_charm", 1, SecondRebirthCharm, true},
                      RebirthCase{"second_stage_first_charm", 2, FirstRebirthCharm, false},
                      RebirthCase{"second_stage_second_charm", 2, SecondRebirthCharm, false}),
    [](const auto& info) { return std::string(info.param.name); });

struct AutoCase {
  const char* name;
  uint8_t mode;
  std::vector<int> targetRow;  // the cell the command goes at; empty: none sent
  uint16_t skill;
};
void PrintTo(const AutoCase& c, std::ostream* os) {
  *os << c.name;
}
class AutoPlay : public CommandPhase, public ::testing::WithParamInterface<AutoCase> {};

TEST_P(AutoPlay, GivesTheCommandOfItsMode) {
  const AutoCase& c = GetParam();
  StartFight();
  FightField->AutoPlay = 1;
  Player->AutoPillFights = 3;
  Player->AutoPillCommand = c.mode;
  OpenPhase();
  const std::vector<std::string> sent = Commands();
  if (c.targetRow.empty()) {
    EXPECT_TRUE(sent.empty());
    return;
  }
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(TScriptedServer::Hex(Head(sent[0])),
            TScriptedServer::Hex(Bytes(
                {50, 1, 2, 2, c.targetRow[0], c.targetRow[1], c.skill & 0xFF, c.skill >> 8})));
  EXPECT_EQ(Player->AutoPillCommand, c.mode) << "the mode is kept";
}

// The enemy rows are searched 0 then 1, columns 0..4: the bear (0, 3) first, then the wolf
// (1, 2) and the uncatchable fighter (1, 4).
INSTANTIATE_TEST_SUITE_P(Fight, AutoPlay,
                         ::testing::Values(AutoCase{"first_enemy", 1, {0, 3}, 10000},
                                           AutoCase{"second_enemy", 2, {1, 2}, 10000},
                                           AutoCase{"second_enemy_plain", 3, {1, 2}, 10000},
                                           AutoCase{"second_enemy_shortcut", 4, {1, 2}, 10000},
                                           AutoCase{"defend", 5, {2, 2}, 17001},
                                           AutoCase{"no_mode", 6, {}, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CommandPhase, WithOneLivingEnemyEveryAutoModeTargetsIt) {
  server_->Reply(
      FightStartMessage(3, 0,
                        {PhaseRecord(2, PhaseOwnId, 2, 2, 90), PhaseRecord(6, PhaseWolf, 1, 2, 90),
                         PhaseRecord(6, PhaseBear, 0, 3, 0)}));
  ASSERT_TRUE(FramesUntil([] { return FightField != nullptr && FCtrl->DispatchHold == 0; }));
  EXPECT_EQ(FightField->ChooseAutoTarget(2, 1), 1);
  EXPECT_EQ(FightField->ChooseAutoTarget(2, 2), 1) << "fewer than asked: the last found";
  EXPECT_EQ(FightField->ChooseAutoTarget(1, 1), 0) << "the own rows hold only the own place 0";
}

TEST_F(CommandPhase, FightTypesTheServerPlaysAloneGiveNoCommand) {
  StartFight();
  server_->Reply(TBodyBuilder(11, 10).U8(7));
  ASSERT_TRUE(FramesUntil([] { return FightField->FightType == 7; }));
  FightField->AutoPlay = 1;
  Player->AutoPillFights = 3;
  Player->AutoPillCommand = 1;
  OpenPhase();
  EXPECT_EQ(FightField->CommandedFighter, TFightField::NoCommandedFighter);
  ClickFighter(1);
  EXPECT_TRUE(Commands().empty());
}

TEST_F(CommandPhase, ACommandPhaseMessageWithMoreBytesOpensThePhaseAsTheShortOne) {
  StartFight();
  server_->Reply(TBodyBuilder(52, 1).U8(7).U8(8));
  ASSERT_TRUE(FramesUntil([] { return FightField->InCommandPhase; }));
  EXPECT_EQ(FightField->Countdown, 20);
  EXPECT_TRUE(Commands().empty());
}

TEST_F(CommandPhase, TheInstantVictoryAsksFirstAndSendsItsItemAtTheFighterItself) {
  StartFight();
  Px_MsgPanel->Hide();
  Tq_FightForm->Show();
  EXPECT_FALSE(Tq_FightForm->Visible) << "no command turn runs";
  EXPECT_EQ(Shown(), Squeezed(cp874("สภาพในตอนนี้ไม่เหมาะที่จะใช้เคล็ดวิชาพิชิตชัย")));
  server_->Reply(TBodyBuilder(11, 10).U8(1));
  ASSERT_TRUE(FramesUntil([] { return FightField->FightType == 1; }));
  OpenPhase();
  Tq_FightForm->Show();
  ASSERT_TRUE(Tq_FightForm->Visible);
  EXPECT_TRUE(Commands().empty()) << "showing sends nothing";
  EXPECT_EQ(Tq_FightForm->OkButton->Left, 38);
  EXPECT_EQ(Tq_FightForm->OkButton->Top, 96);
  ClickVictoryOk();
  const std::vector<std::string> sent = Commands();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(TScriptedServer::Hex(Head(sent[0])),
            TScriptedServer::Hex(Bytes({50, 2, 2, 2, 2, 2, 46301 & 0xFF, 46301 >> 8})));
  EXPECT_FALSE(Tq_FightForm->Visible);
  EXPECT_EQ(FightField->Fighter(0)->SkillId, 10000);
  EXPECT_EQ(FightField->Fighter(0)->ItemId, 0);
}

struct VictoryCase {
  const char* name;
  uint8_t fightMode, fightType;
  bool sends;
};
void PrintTo(const VictoryCase& c, std::ostream* os) {
  *os << c.name;
}
class InstantVictory : public CommandPhase, public ::testing::WithParamInterface<VictoryCase> {};

TEST_P(InstantVictory, OkSendsOnlyInTheFightsThatAllowIt) {
  const VictoryCase& c = GetParam();
  StartFight();
  OpenPhase();
  Tq_FightForm->Show();
  ASSERT_TRUE(Tq_FightForm->Visible);
  Player->FightState = c.fightMode;
  FightField->FightType = c.fightType;
  Px_MsgPanel->Hide();
  ClickVictoryOk();
  EXPECT_EQ(Commands().size(), c.sends ? 1u : 0u);
  EXPECT_FALSE(Tq_FightForm->Visible);
  EXPECT_EQ(Px_MsgPanel->Visible, !c.sends);
}

INSTANTIATE_TEST_SUITE_P(
    Fight, InstantVictory,
    ::testing::Values(VictoryCase{"mode1_type1", 1, 1, true},
                      VictoryCase{"mode3_type10", 3, 10, true},
                      VictoryCase{"mode16_type12", 16, 12, true},
                      VictoryCase{"mode22_type15", 22, 15, true},
                      VictoryCase{"watching", 4, 1, false}, VictoryCase{"mode2", 2, 1, false},
                      VictoryCase{"mode7", 7, 1, false}, VictoryCase{"mode21", 21, 1, false},
                      VictoryCase{"type0", 1, 0, false}, VictoryCase{"type11", 1, 11, false},
                      VictoryCase{"type14", 1, 14, false}),
    [](const auto& info) { return std::string(info.param.name); });
// The survival battlefield, the arenas of nameless fighters the map entry names: the inspect
// skill is refused there, and the inspect box never opens.
TEST_F(CommandPhase, OnTheSurvivalBattlefieldInspectIsRefused) {
  TEnterMessage entry;
  entry.Id = PhaseOwnId;
  entry.MapNo = 54541;
  entry.X = 400;
  entry.Y = 300;
  entry.Name = "Me";
  server_->Reply(LocalEnterMessage(entry));
  ASSERT_TRUE(FramesUntil([] { return Player->MapNo == 54541; }));
  StartFight();
  OpenPhase();
  Px_MsgPanel->Hide();
  FightField->SelectSkill(14001);
  ASSERT_TRUE(Px_MsgPanel->Visible);
  EXPECT_EQ(Shown(), Squeezed(cp874("สนามรบเพื่อความอยู่รอดไม่สามารถใช้")));
  EXPECT_EQ(Px_MsgPanel->DisplayTime, 1200u);
  EXPECT_EQ(FightManage->InspectMode, 0);
  EXPECT_EQ(MouseInfo->WorldCursor, 6) << "the normal attack's cursor stays";
}

// A general whose record the NPC table lacks stands on its cell all the same: the own side's
// item reaches it, and it takes its turn after the own character.
TEST_F(CommandPhase, AGeneralWhoseRecordTheTableLacksStandsOnItsCell) {
  constexpr uint16_t Unrecorded = 31199;
  FightCombatant general = PhaseRecord(4, Unrecorded, 3, 2, 90);
  general.owner = PhaseOwnId;
  server_->Reply(FightStartMessage(
      3, 0, {PhaseRecord(2, PhaseOwnId, 2, 2, 90), general, PhaseRecord(6, PhaseWolf, 1, 2, 90)}));
  ASSERT_TRUE(FramesUntil([] { return FightField != nullptr && FCtrl->DispatchHold == 0; }));
  const int32_t placed = FightField->FighterAt(3, 2);
  ASSERT_GT(placed, 0) << "its cell holds it";
  EXPECT_EQ(FightField->Fighter(placed)->Id, Unrecorded);
  OpenPhase();
  FightField->SelectItem(OwnSidePotion);
  ClickFighter(placed);
  const std::vector<std::string> sent = Commands();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(
      TScriptedServer::Hex(Head(sent[0])),
      TScriptedServer::Hex(Bytes({50, 2, 2, 2, 3, 2, OwnSidePotion & 0xFF, OwnSidePotion >> 8})));
  EXPECT_EQ(FightField->CommandedFighter, placed) << "the general has the turn now";
}

// A general's skills: those of its NPC record (1..3, and the extra one once the server says it
// was learned), or, once the server gives it skills of its own, those alone.
struct GeneralSkillCase {
  const char* name;
  bool extraLearned;
  bool ownSkills;
  uint16_t skill;
  bool known;
};
void PrintTo(const GeneralSkillCase& c, std::ostream* os) {
  *os << c.name;
}
class GeneralSkills : public CommandPhase,
                      public ::testing::WithParamInterface<GeneralSkillCase> {};

TEST_P(GeneralSkills, AreKnownFromTheSourceTheGeneralKeeps) {
  const GeneralSkillCase& c = GetParam();
  server_->Reply(TBodyBuilder(15, 1).I32(PhaseOwnId).U8(1).U32(PhaseGeneral).U8(1));
  ASSERT_TRUE(FramesUntil([] { return Player->Followers[1] && Player->Followers[1]->Present; }));
  if (c.extraLearned) {
    server_->Reply(TBodyBuilder(20, 49).U8(1));
    ASSERT_TRUE(FramesUntil([] { return Px_MsgPanel->Visible; }));
  }
  if (c.ownSkills) {
    // The general's record of 69/9: its source byte 4, and its first own skill at offset 7.
    std::string record(TPlayer::DetailSize, '\0');
    record[0] = 4;
    record[7] = char(UnrecordedSkill & 0xFF);
    record[8] = char(UnrecordedSkill >> 8);
    record[9] = 1;
    server_->Reply(TBodyBuilder(69, 9).U8(1).U16(TPlayer::DetailSize).Text(record));
    ASSERT_TRUE(FramesUntil([] { return Player->FollowerDetail[0] == 4; }));
  }
  Player->Followers[1]->Sp = 65535;
  StartWithGeneral();
  OpenPhase();
  const int32_t general = FightField->FindFighter(PhaseGeneral, 4, 0);
  const int32_t wolf = FightField->FindFighter(PhaseWolf, 6, 0);
  ClickFighter(wolf);
  ASSERT_EQ(FightField->CommandedFighter, general);
  Px_MsgPanel->Hide();
  FightField->SelectSkill(c.skill);
  if (!c.known) {
    ASSERT_TRUE(Px_MsgPanel->Visible);
    EXPECT_EQ(Shown(), Squeezed(cp874("ไม่ได้เรียน skill นี้")));
    EXPECT_EQ(FightField->Fighter(general)->SkillId, 10000);
    EXPECT_EQ(MouseInfo->WorldCursor, 6);
    return;
  }
  EXPECT_FALSE(Px_MsgPanel->Visible);
  EXPECT_EQ(MouseInfo->WorldCursor, 7);
  ClickFighter(wolf);
  const std::vector<std::string> sent = Commands();
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(TScriptedServer::Hex(Head(sent[1])),
            TScriptedServer::Hex(Bytes({50, 1, 3, 2, 1, 2, c.skill & 0xFF, c.skill >> 8})));
}

INSTANTIATE_TEST_SUITE_P(
    Fight, GeneralSkills,
    ::testing::Values(GeneralSkillCase{"record_skill_1", false, false, RecordSkill1, true},
                      GeneralSkillCase{"record_skill_2", false, false, RecordSkill2, true},
                      GeneralSkillCase{"record_skill_3", false, false, RecordSkill3, true},
                      GeneralSkillCase{"extra_skill_not_learned", false, false, ExtraSkill, false},
                      GeneralSkillCase{"extra_skill_learned", true, false, ExtraSkill, true},
                      GeneralSkillCase{"no_record_skill", true, false, UnrecordedSkill, false},
                      GeneralSkillCase{"own_skill", false, true, UnrecordedSkill, true},
                      GeneralSkillCase{"own_skills_leave_the_record", true, true, RecordSkill1,
                                       false}),
    [](const auto& info) { return std::string(info.param.name); });

// The same general kept in the inn or riding in a cart is not caught again.
struct KeptGeneralCase {
  const char* name;
  bool cart;
  const char* text;  // UTF-8
};
void PrintTo(const KeptGeneralCase& c, std::ostream* os) {
  *os << c.name;
}
class KeptGeneralCatch : public CommandPhase,
                         public ::testing::WithParamInterface<KeptGeneralCase> {};

TEST_P(KeptGeneralCatch, IsRefusedWithItsTextAndSendsNothing) {
  const KeptGeneralCase& c = GetParam();
  if (c.cart) {
    server_->Reply(TBodyBuilder(15, 10).U8(1).U16(PhaseWolf).U8(30).U16(200).LText("w"));
    ASSERT_TRUE(FramesUntil([] { return Lv_CartManage->IndexOfCart(PhaseWolf) != 0; }));
  } else {
    server_->Reply(TBodyBuilder(31, 6).U8(1).U16(PhaseWolf).U8(30).U16(200).LText("w"));
    ASSERT_TRUE(FramesUntil([] { return InnManage->IndexOfGeneral(PhaseWolf) != 0; }));
  }
  StartFight();
  OpenPhase();
  Px_MsgPanel->Hide();
  FightField->SelectItem(25085);
  ClickFighter(1);
  ASSERT_TRUE(Px_MsgPanel->Visible);
  EXPECT_EQ(Shown(), Squeezed(cp874(c.text)));
  EXPECT_EQ(Px_MsgPanel->DisplayTime, 1200u);
  EXPECT_TRUE(Commands().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Fight, KeptGeneralCatch,
    ::testing::Values(KeptGeneralCase{"in_the_inn", false, " ในโรงเตี๊ยมของท่านมีขุนพลที่เหมือนกันอยู่แล้ว"},
                      KeptGeneralCase{"in_a_cart", true, "ในรถม้าของท่านมีขุนพลที่เหมือนกันอยู่แล้ว"}),
    [](const auto& info) { return std::string(info.param.name); });
}  // namespace
