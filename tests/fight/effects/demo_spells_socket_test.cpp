// The demo fight's spells as the demo server sends them: the replies of the demo script's block
// of spells, read from the script itself, arrive over the scripted server's socket on a fight
// seated as the demo's; the follower's fire ball volley, the Crow's falling stone, the healing,
// the fire amulet, the Crow's rain of arrows, the Boar's ice and the follower's ice play in turn;
// the amulet's flames stay on the player and the Crow stays under ice afterwards; then the
// blessing, whose glow stays on the own row, Red Hare's sword dash and the monsters' five answers;
// after the strikes, the last spells, the Brawler's juggle among them.
#include <gtest/gtest.h>

#include <cstdint>
#include <iterator>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "fight/attack.h"
#include "fight/fight_field.h"
#include "fight/fight_hum.h"
#include "fight/seal.h"
#include "fight/strong.h"
#include "fight/vary.h"
#include "media/light.h"
#include "tests/fight/fight_socket_fixture.h"
#include "tests/kit/demo_script.h"
#include "tools/body_builder.h"
#include "tools/fight_message_writer.h"
#include "tools/npc_writer.h"
#include "tools/turn_record_writer.h"

namespace {
constexpr int32_t DemoSpellsOwnId = 6400;

std::vector<std::string> DemoScriptReplies(const std::string& first, const std::string& last) {
  return DemoScriptBodies(first, last);
}

// The demo script's block of spells.
std::vector<std::string> DemoSpellReplies() {
  return DemoScriptReplies("# -- Spells of the demo fight",
                           "# -- End of the spells of the demo fight");
}

// A combatant of the demo's field: its kind, id, owner, cell and hit points of 600 at most.
FightCombatant DemoCombatant(uint8_t kind, int32_t id, int32_t owner, uint8_t row, uint8_t column,
                             uint16_t hp) {
  FightCombatant c = CellCombatant(1, kind, id, row, column, hp);
  c.owner = owner;
  c.maxHp = 600;
  return c;
}

class DemoSpells : public FightSocketTest {
 protected:
  DemoSpells() : FightSocketTest(DemoSpellsOwnId) {}
  void Prepare() override {
    std::vector<NpcEntry> npcs;
    for (const uint16_t id : {11, 12, 41, 42, 43}) {
      NpcEntry e;
      e.npcId = id;
      e.name = "n" + std::to_string(id);
      e.kind = id < 40 ? 4 : 6;
      npcs.push_back(e);
    }
    // The Brawler, of model 34, and the war elephant of the stampede.
    for (const auto& [id, kind] : {std::pair<uint16_t, uint8_t>{14, 34}, {31005, 9}}) {
      NpcEntry e;
      e.npcId = id;
      e.name = "n" + std::to_string(id);
      e.kind = kind;
      npcs.push_back(e);
    }
    const std::vector<uint8_t> file = NpcFile(npcs);
    folder_.Write("Data/Npc.Dat", std::string(file.begin(), file.end()));
  }
  // The demo's field: the player and its followers Wen and Red Hare, the Wolf fallen, the Boar
  // and the Crow; waits until the followers have run in onto their cells.
  // The places of the followers and the two monsters standing.
  struct TDemoPlaces {
    int32_t wen, redHare, boar, crow;
  };
  static TDemoPlaces DemoPlaces() {
    return {FightField->FighterAt(2, 1), FightField->FighterAt(2, 0), FightField->FighterAt(1, 1),
            FightField->FighterAt(1, 3)};
  }
  // A reply of the script arrives: the caster's runner takes the effect and plays it out.
  struct TDemoCast {
    int32_t caster;
    uint16_t number;
  };
  void PlaysOut(const std::string& reply, const TDemoCast& cast) {
    server_->Reply(reply);
    TAttack& runner = *FightField->Attacks[size_t(cast.caster)];
    ASSERT_TRUE(FramesUntil([&] { return runner.Number == cast.number; }));
    ASSERT_TRUE(FramesUntil([&] { return runner.Number == 0; }));
  }
  // The hit points of each place, 0 where no fighter stands.
  static std::vector<uint16_t> HitPoints() {
    std::vector<uint16_t> hp;
    for (int32_t p = 0; p < FighterPlaces; ++p)
      hp.push_back(FightField->Fighter(p) ? FightField->Fighter(p)->Hp : 0);
    return hp;
  }
  // Every fighter has the hit points it had and stands on its cell.
  static void ExpectOnTheirCellsWith(const std::vector<uint16_t>& hp) {
    for (int32_t p = 0; p < FighterPlaces; ++p) {
      const TFightHum* f = FightField->Fighter(p);
      if (!f || !f->InUse()) continue;
      EXPECT_EQ(f->Hp, hp[size_t(p)]) << "place " << p;
      const TPoint cell = f->GetCellPoint();
      EXPECT_EQ(f->X, cell.X) << "place " << p;
      EXPECT_EQ(f->Y, cell.Y) << "place " << p;
    }
  }
  // With the Brawler, it stands on (2, 3) as the demo's opening seats it.
  void OpenDemoField(bool brawler = false) {
    std::vector<FightCombatant> seated{DemoCombatant(2, DemoSpellsOwnId, 0, 2, 2, 500),
                                       DemoCombatant(4, 11, DemoSpellsOwnId, 2, 1, 300),
                                       DemoCombatant(4, 12, DemoSpellsOwnId, 2, 0, 300),
                                       DemoCombatant(6, 41, 0, 1, 2, 0),
                                       DemoCombatant(6, 42, 0, 1, 1, 400),
                                       DemoCombatant(6, 43, 0, 1, 3, 400)};
    if (brawler) seated.push_back(DemoCombatant(6, 14, 0, 2, 3, 300));
    server_->Reply(FightStartMessage(3, 0, seated));
    ASSERT_TRUE(FramesUntil([] { return FightField != nullptr && FCtrl->DispatchHold == 0; }));
    ASSERT_TRUE(FramesUntil([] {
      const int32_t p = FightField->FighterAt(2, 1);
      return p >= 0 && FightField->Attacks[size_t(p)]->Number == 0;
    }));
  }
  // The replies sent one by one, each once the one before has played: each starts its effect on
  // its caster's runner, which is idle again afterwards.
  void PlaysInTurn(const std::vector<std::string>& replies, std::span<const TDemoCast> played) {
    ASSERT_LE(played.size(), replies.size());
    for (size_t i = 0; i < played.size(); ++i) {
      SCOPED_TRACE(i);
      ASSERT_NO_FATAL_FAILURE(PlaysOut(replies[i], played[i]));
    }
  }
  // Each reply in turn plays its effect on its caster to the end; none of them changes a
  // fighter's hit points or leaves one off its cell.
  void PlayInTurnChangingNothing(const std::vector<std::string>& replies,
                                 const std::vector<TDemoCast>& played) {
    ASSERT_EQ(replies.size(), played.size());
    const std::vector<uint16_t> hp = HitPoints();
    ASSERT_NO_FATAL_FAILURE(PlaysInTurn(replies, played));
    ExpectOnTheirCellsWith(hp);
    EXPECT_EQ(FightField->ShakeScreen, 0);
  }
};

TEST_F(DemoSpells, TheVolleyTheStoneTheHealingTheAmuletTheArrowsAndTheIcePlayInTurn) {
  const std::vector<std::string> replies = DemoSpellReplies();
  ASSERT_EQ(replies.size(), 14u) << "the demo script's block of spells";
  OpenDemoField();
  if (HasFatalFailure()) return;
  const int32_t wen = FightField->FighterAt(2, 1);
  const int32_t crow = FightField->FighterAt(1, 3);
  const int32_t boar = FightField->FighterAt(1, 1);
  const int32_t own = FightField->FighterAt(2, 2);
  ASSERT_GE(wen, 0);
  ASSERT_GE(crow, 0);
  const TDemoCast spells[] = {{wen, 75},   {crow, 15},  {wen, 54}, {wen, 105},
                              {crow, 140}, {boar, 175}, {wen, 46}};
  ASSERT_NO_FATAL_FAILURE(PlaysInTurn(replies, spells));
  EXPECT_EQ(FightField->Fighter(boar)->Hp, 400 - 80);
  // The arrows took 20 and the ice 15 of each of the player's row.
  EXPECT_EQ(FightField->Fighter(own)->Hp, 500 - 40 + 60 - 20 - 15);
  EXPECT_EQ(FightField->Fighter(wen)->Hp, 300 - 20 - 15);
  EXPECT_EQ(FightField->Fighter(FightField->FighterAt(2, 0))->Hp, 300 - 20 - 15);
  // The amulet's status keeps its flames on the player, who sees its own side's.
  EXPECT_EQ(FightField->Fighter(own)->StateLook, 111);
  EXPECT_EQ(FightField->Varies[size_t(own)]->Lights[2]->Active, 10037);
  EXPECT_EQ(FightField->Varies[size_t(own)]->Lights[3]->Active, 10299);
  const TFightHum& frozen = *FightField->Fighter(crow);
  EXPECT_EQ(frozen.Hp, 400 - 30);
  EXPECT_EQ(frozen.SealByte, 1);
  EXPECT_EQ(frozen.Action, 30);
  EXPECT_EQ(FightField->Seals[size_t(crow)]->Lights[2]->Active, 10012);
}

TEST_F(DemoSpells, TheBlessingTheDashAndTheMonstersAnswersPlayInTurn) {
  const std::vector<std::string> replies = DemoSpellReplies();
  ASSERT_EQ(replies.size(), 14u) << "the demo script's block of spells";
  OpenDemoField();
  if (HasFatalFailure()) return;
  const int32_t wen = FightField->FighterAt(2, 1);
  const int32_t redHare = FightField->FighterAt(2, 0);
  const int32_t own = FightField->FighterAt(2, 2);
  const int32_t boar = FightField->FighterAt(1, 1);
  const int32_t crow = FightField->FighterAt(1, 3);
  ASSERT_GE(redHare, 0);
  const TDemoCast spells[] = {{wen, 75},   {crow, 15},  {wen, 54},   {wen, 105},     {crow, 140},
                              {boar, 175}, {wen, 46},   {wen, 228},  {redHare, 217}, {boar, 247},
                              {crow, 231}, {boar, 230}, {crow, 218}, {boar, 227}};
  ASSERT_NO_FATAL_FAILURE(PlaysInTurn(replies, spells));
  // The blessing stays on the own row.
  for (int32_t p : {redHare, wen, own}) {
    EXPECT_EQ(FightField->Fighter(p)->StrongLook, 58) << p;
    EXPECT_EQ(FightField->Strongs[size_t(p)]->Lights[2]->Active, 10773) << p;
  }
  EXPECT_EQ(FightField->Fighter(boar)->Hp, 400 - 80 - 30);
  // The arrows took 20 and the ice 15 of each of the own row before the later spells.
  EXPECT_EQ(FightField->Fighter(own)->Hp, 500 - 40 + 60 - 20 - 15 - 4 * 10);
  EXPECT_EQ(FightField->Fighter(wen)->Hp, 300 - 20 - 15 - 4 * 10);
  EXPECT_EQ(FightField->Fighter(redHare)->Hp, 300 - 20 - 15 - 3 * 10);
  EXPECT_EQ(FightField->DarkenOn, 0);
}

// After the spells the fight goes on: the next command phase opens on the player's turn, and the
// turn the server answers the player's command with plays, its number floating over the Boar
// and its loss of hit points applied.
TEST_F(DemoSpells, TheNextTurnPlaysAfterTheSpells) {
  const std::vector<std::string> replies = DemoSpellReplies();
  ASSERT_EQ(replies.size(), 14u) << "the demo script's block of spells";
  OpenDemoField();
  if (HasFatalFailure()) return;
  const int32_t own = FightField->FighterAt(2, 2);
  const int32_t boar = FightField->FighterAt(1, 1);
  ASSERT_GE(own, 0);
  ASSERT_GE(boar, 0);
  // The spells, each played out before the next arrives, as the demo server spaces them.
  for (const std::string& reply : replies) {
    server_->Reply(reply);
    ASSERT_TRUE(FramesUntil([&] {
      for (const auto& runner : FightField->Attacks)
        if (runner && runner->Number != 0) return true;
      return false;
    }));
    ASSERT_TRUE(FramesUntil([&] {
      for (const auto& runner : FightField->Attacks)
        if (runner && runner->Number != 0) return false;
      return true;
    }));
  }
  ASSERT_EQ(FightField->Fighter(boar)->Hp, 400 - 80 - 30);
  // The falling stone shook the screen; once still, the fighters are drawn on their cells again.
  EXPECT_EQ(FightField->ShakeScreen, 0);
  EXPECT_EQ(FightField->ShakeOffset.X, 0);
  EXPECT_EQ(FightField->ShakeOffset.Y, 0);
  server_->Reply(TBodyBuilder(52, 1));
  ASSERT_TRUE(FramesUntil([] { return FightField->InCommandPhase; }))
      << "no command phase after the spells";
  // The player's normal attack at the Boar for 200.
  TurnAction strike;
  strike.row = 2;
  strike.column = 2;
  TurnEntry hit;
  hit.row = 1;
  hit.column = 1;
  hit.results = {{25, 200, 1}};
  strike.entries = {hit};
  server_->Reply(TurnMessage({strike}));
  TAttack& runner = *FightField->Attacks[size_t(own)];
  ASSERT_TRUE(FramesUntil([&] { return runner.Number != 0; })) << "the turn did not start";
  ASSERT_TRUE(FramesUntil([&] { return !FightField->Fighter(boar)->Numbers.empty(); }))
      << "no number floated over the Boar";
  ASSERT_TRUE(FramesUntil([&] { return runner.Number == 0; })) << "the turn did not end";
  EXPECT_EQ(FightField->Fighter(boar)->Hp, 400 - 80 - 30 - 200);
}
// The strikes the followers and the monsters trade after the spells, as the demo server sends
// them: each plays on its caster in turn, and none of them changes a fighter's hit points or
// leaves one off its cell.
TEST_F(DemoSpells, TheStrikesTradedAfterTheSpellsPlayInTurnAndChangeNothing) {
  const std::vector<std::string> replies = DemoScriptReplies(
      "# -- Strikes of the demo fight", "# -- End of the strikes of the demo fight");
  ASSERT_EQ(replies.size(), 7u) << "the demo script's block of strikes";
  OpenDemoField();
  if (HasFatalFailure()) return;
  const auto [wen, redHare, boar, crow] = DemoPlaces();
  ASSERT_GE(redHare, 0);
  // Wen's tai chi lightning and fire god's wrath, Red Hare's spirit axe; the Boar's giant snake,
  // sea of fire and earth sword, the Crow's yellow-scarf anger.
  PlayInTurnChangingNothing(
      replies,
      {{wen, 183}, {wen, 98}, {redHare, 33}, {boar, 39}, {boar, 97}, {boar, 222}, {crow, 219}});
}

// The monsters' last answers after the strikes, as the demo server sends them: the Boar's knight
// charge and meteors and the Crow's dragon-king strike and flying swords play on their casters in
// turn, each at the player; none changes a fighter's hit points or leaves one off its cell, and
// the blessing the spells left on the own row stays.
TEST_F(DemoSpells, TheChargesAndSwordsAfterTheStrikesPlayInTurnAndChangeNothing) {
  const std::vector<std::string> spells = DemoSpellReplies();
  const std::vector<std::string> replies =
      DemoScriptReplies("# -- Charges and swords of the demo fight",
                        "# -- End of the charges and swords of the demo fight");
  ASSERT_EQ(replies.size(), 4u) << "the demo script's block of charges and swords";
  OpenDemoField();
  if (HasFatalFailure()) return;
  const int32_t boar = FightField->FighterAt(1, 1);
  const int32_t crow = FightField->FighterAt(1, 3);
  for (const std::string& spell : spells) {
    server_->Reply(spell);
    ASSERT_TRUE(FramesUntil([&] {
      for (int32_t p = 0; p < FighterPlaces; ++p)
        if (FightField->Attacks[size_t(p)]->Number != 0) return true;
      return false;
    }));
    ASSERT_TRUE(FramesUntil([&] {
      for (int32_t p = 0; p < FighterPlaces; ++p)
        if (FightField->Attacks[size_t(p)]->Number != 0) return false;
      return true;
    }));
  }
  PlayInTurnChangingNothing(replies, {{boar, 67}, {crow, 100}, {boar, 208}, {crow, 124}});
  if (HasFatalFailure()) return;
  for (const auto& [r, c] : {std::pair{2, 0}, std::pair{2, 1}, std::pair{2, 2}}) {
    const int32_t p = FightField->FighterAt(r, c);
    EXPECT_EQ(FightField->Fighter(p)->StrongLook, 58) << p;
    EXPECT_EQ(FightField->Strongs[size_t(p)]->Lights[2]->Active, 10773) << p;
  }
}

// After the strikes Red Hare raises its anger on itself and Wen throws the gold shield on the
// player: each plays in its turn, and each one's status stays on its fighter, the anger's flare
// on Red Hare and the shield over the player's cell.
TEST_F(DemoSpells, TheAngerAndTheGoldShieldPlayAndTheirStatusesStay) {
  const std::vector<std::string> replies = DemoScriptReplies(
      "# -- Anger and gold shield of the demo fight", "# -- End of the anger and gold shield");
  ASSERT_EQ(replies.size(), 2u) << "the demo script's block of the anger and the gold shield";
  OpenDemoField();
  if (HasFatalFailure()) return;
  const int32_t wen = FightField->FighterAt(2, 1);
  const int32_t redHare = FightField->FighterAt(2, 0);
  const int32_t own = FightField->FighterAt(2, 2);
  ASSERT_GE(wen, 0);
  ASSERT_GE(redHare, 0);
  ASSERT_GE(own, 0);
  const TDemoCast spells[] = {{redHare, 178}, {wen, 36}};
  ASSERT_NO_FATAL_FAILURE(PlaysInTurn(replies, spells));
  EXPECT_EQ(FightField->Strongs[size_t(redHare)]->Number, 178);
  EXPECT_EQ(FightField->Fighter(redHare)->StrongLook, 54);
  EXPECT_EQ(FightField->Strongs[size_t(redHare)]->Lights[2]->Active, 10436);
  EXPECT_EQ(FightField->Varies[size_t(own)]->Number, 36);
  EXPECT_EQ(FightField->Fighter(own)->StateLook, 115);
  EXPECT_EQ(FightField->Varies[size_t(own)]->Lights[6]->Active, 10501);
  EXPECT_EQ(FightField->ShakeScreen, 0);
}

// The last spells of the demo fight, as the demo server sends them after the strikes: each plays
// on its caster in turn (the Brawler's juggle through the close-combat strike of its model: it
// walks up to the Boar, which goes up in the air), and when they are over no fighter has lost a
// hit point or stands off its cell or out of its height, and the screen is still and undarkened.
TEST_F(DemoSpells, TheLastSpellsPlayInTurnAndLeaveTheFieldAsItWas) {
  const std::vector<std::string> replies = DemoScriptReplies(
      "# -- Last spells of the demo fight", "# -- End of the last spells of the demo fight");
  ASSERT_EQ(replies.size(), 8u) << "the demo script's block of last spells";
  OpenDemoField(true);
  if (HasFatalFailure()) return;
  const auto [wen, redHare, boar, crow] = DemoPlaces();
  const int32_t brawler = FightField->FighterAt(2, 3);
  ASSERT_GE(brawler, 0);
  const std::vector<uint16_t> hp = HitPoints();
  // Wen's god water and shooting stars, Red Hare's roasting fire; the Boar's toothed balls, the
  // Crow's cold adularia, the Boar's lightning, the Crow's war elephants.
  const TDemoCast spells[] = {{wen, 64},   {wen, 34},   {redHare, 207}, {boar, 35},
                              {crow, 203}, {boar, 122}, {crow, 37}};
  for (size_t i = 0; i < std::size(spells); ++i) {
    SCOPED_TRACE(i);
    PlaysOut(replies[i], spells[i]);
    if (HasFatalFailure()) return;
  }
  // Last the Brawler's juggle: it walks (action 40) up to the Boar and throws it at least 100 px
  // up.
  const TFightHum& b = *FightField->Fighter(boar);
  const TPoint boarCell = b.GetCellPoint();
  server_->Reply(replies.back());
  TAttack& runner = *FightField->Attacks[size_t(brawler)];
  ASSERT_TRUE(FramesUntil([&] { return runner.Number == 51; }));
  bool walked = false, lifted = false;
  ASSERT_TRUE(FramesUntil([&] {
    walked = walked || FightField->Fighter(brawler)->Action == 40;
    lifted = lifted || b.Y <= boarCell.Y - 100;
    return runner.Number == 0;
  }));
  EXPECT_TRUE(walked) << "the Brawler did not walk to the Boar";
  EXPECT_TRUE(lifted) << "the Boar was not juggled";
  ExpectOnTheirCellsWith(hp);
  for (int32_t p = 0; p < FighterPlaces; ++p)
    if (const TFightHum* f = FightField->Fighter(p); f && f->InUse())
      EXPECT_EQ(f->EffectB, 10) << "place " << p;
  EXPECT_EQ(FightField->ShakeScreen, 0);
  EXPECT_EQ(FightField->DarkenOn, 0);
}
}  // namespace
