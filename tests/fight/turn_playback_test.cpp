// The server's turn through the dispatcher: 50/1 stores each action's results on its actor and
// starts the skill's effect; the hits the effects call apply them (parts of the damage, misses,
// knock-off, the look answers, deaths, statuses) and play their sounds; 53/1 starts statuses.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "core/main_window.h"
#include "core/mouse_records.h"
#include "core/wire_transport.h"
#include "fight/attack.h"
#include "fight/faint.h"
#include "fight/fight_field.h"
#include "fight/fight_hum.h"
#include "fight/fight_manage.h"
#include "fight/fight_number.h"
#include "fight/seal.h"
#include "fight/special_holder.h"
#include "fight/strong.h"
#include "fight/vary.h"
#include "hud/input_bar.h"
#include "hud/main_status.h"
#include "hud/option_form.h"
#include "media/light.h"
#include "media/sound.h"
#include "platform/backend.h"
#include "platform/clock.h"
#include "platform/codepage.h"
#include "platform/files.h"
#include "platform/random.h"
#include "platform/sound_mixer.h"
#include "tests/kit/dispatch_fixture.h"
#include "tools/body_builder.h"
#include "tools/fight_message_writer.h"
#include "tools/npc_writer.h"
#include "tools/program_folder.h"
#include "tools/turn_record_writer.h"
#include "tools/wav_writer.h"
#include "ui/char_msg.h"
#include "ui/talk_msg_form.h"
#include "ui/talk_msg_form_plus.h"
#include "world/characters/hum_manage.h"
#include "world/characters/w_hum_manage.h"
#include "world/map/map.h"
#include "world/npc_table.h"
#include "world/player/player.h"

namespace {
constexpr int32_t TurnOwnId = 5200;
constexpr uint16_t TurnWolf = 30101;
constexpr uint16_t TurnTiger = 30102;
constexpr uint16_t TurnBoar = 30103;
// The car and the boss need these ids: their normal attack 10000 is stored as 16001 and 16002,
// which the TurnActors cases check.
constexpr uint16_t TurnCar = 37008;
constexpr uint16_t TurnBoss = 42170;
constexpr uint16_t TurnArcher = 30104;
// Result kinds as a turn message carries them. In a result such as {HpKind, 30, 1} the second
// number is the amount and the third the loss flag: 1 takes the amount away, 0 adds it.
constexpr uint8_t HpKind = 25;
constexpr uint8_t SpKind = 26;
// The action a target is put into when a hit lands on it.
constexpr uint8_t TakeHit = 30;

// An entry for the monster table. The name given here is the one the chat line of a death must
// show.
NpcEntry TurnMonster(uint16_t id, const char* name, uint32_t hp = 80) {
  NpcEntry e;
  e.npcId = id;
  e.name = name;
  e.kind = 6;
  e.look = 301;
  e.level = 5;
  e.hp = hp;
  return e;
}

// One fighter of the fight-start message. The cell is given row first, then column, and an hp of 0
// puts the fighter in the fight already dead.
FightCombatant TurnRecord(uint8_t kind, int32_t id, uint8_t row, uint8_t column, uint16_t hp,
                          uint16_t maxHp) {
  FightCombatant c;
  c.mode = 1;
  c.kind = kind;
  c.id = id;
  c.row = row;
  c.column = column;
  c.maxHp = maxHp;
  c.hp = hp;
  c.maxSp = 50;
  c.sp = 40;
  c.level = 5;
  return c;
}

// One target cell of an action with its results. Outcome 0 is a miss; reaction 1 is a block and 2
// a dodge, as the sound cases use them.
TurnEntry Hit(uint8_t row, uint8_t column, std::vector<TurnResult> results, uint8_t outcome = 1,
              uint8_t reaction = 0) {
  return TurnHit(row, column, std::move(results), outcome, reaction);
}

// One acting cell with its skill and its targets. The actor is named by cell and not by id, so a
// test must give the cell where the fighter stands.
TurnAction Action(uint8_t row, uint8_t column, uint16_t skill, std::vector<TurnEntry> entries,
                  uint8_t variant = 0) {
  return TurnOf(row, column, skill, std::move(entries), variant);
}

// Fixture for a whole fight fed by messages. SetUp builds the globals the handlers use,
// StartTurnFight opens the field, and a test then receives a turn and calls ShowHit or ApplyHit
// itself in place of the running effect. That way it decides when each hit falls and can look at
// the fighters in between.
class TurnPlayback : public DispatcherTest {
 protected:
  void SetUp() override {
    DispatcherTest::SetUp();
    // FightField is a global, so a field left behind would let a test pass or fail on another
    // test's fighters.
    ASSERT_EQ(FightField, nullptr) << "a field an earlier test left open";
    clock_.emplace(100000);
    // The splitting of damage over several hits is random; a fixed seed makes each run repeat.
    SetRandSeed(21);
    SelectBackend(TBackendKind::Headless);
    // Lets InitSound come up ready on a machine with no sound device.
    SetHeadlessAudioDevice(true);
    Own(FightManage);
    Own(Px_MsgPanel);
    Own(Px_AskPanel);
    Own(Px_MainStatus);
    Own(Px_InputBar);
    Own(MouseInfo);
    Own(HumManage);
    Own(WHumManage);
    Own(TalkMsgForm);
    Own(Hx_OptionForm);
    // The value below is 458832: its low 16 bits keep the usual 80 HP while the third byte holds
    // 7. The monstersWeapon sound case relies on it.
    NpcEntry archer = TurnMonster(TurnArcher, "Archer");
    // The Npc.Dat byte 44 the hit reads as the monster's weapon sound.
    archer.hp = 7u << 16 | 80;
    // Has to be on disk before LoadFromFile further down reads it.
    folder_.Write("Data\\Npc.Dat",
                  NpcFile({TurnMonster(TurnWolf, "Wolf"), TurnMonster(TurnTiger, "Tiger", 300),
                           TurnMonster(TurnBoar, "Boar"), TurnMonster(TurnCar, "Car"),
                           TurnMonster(TurnBoss, "Boss"), archer}));
    Own(FNpc);
    FNpc->LoadFromFile(AppPath + "Data\\Npc.Dat");
    FCtrl->InWorld = 1;
    Player->Id = TurnOwnId;
    Player->Name = "Somchai";
    // An ordinary map. Map 10991 would silence the chat lines that the death test expects.
    Player->MapNo = 1;
  }
  void TearDown() override {
    // The field goes first, while the other globals are still there, and the pointer is set to
    // null for the check at the top of the next SetUp. Sound is freed before the fixture's
    // DXSound1 and MediaPlayer2 are destroyed, and the fake clock goes last so that the teardown
    // before it still runs on fake time.
    delete FightField;
    FightField = nullptr;
    FreeSound();
    SoundReady = 0;
    DispatcherTest::TearDown();
    clock_.reset();
  }

  // The own player on (2, 2), a wolf on (1, 2), a tiger of 300 HP on (1, 3), a dead boar on
  // (0, 1): places 0 to 3; then the siege car (0, 3), the boss (0, 4) and the archer (0, 0).
  void StartTurnFight() {
    // Fighters take their places in the order of this list. The tests address them by place, so a
    // new fighter belongs at the end.
    Receive(FightStartMessage(
        3, 0,
        {TurnRecord(2, TurnOwnId, 2, 2, 100, 100), TurnRecord(6, TurnWolf, 1, 2, 80, 80),
         TurnRecord(6, TurnTiger, 1, 3, 300, 300), TurnRecord(6, TurnBoar, 0, 1, 0, 80),
         TurnRecord(6, TurnCar, 0, 3, 80, 80), TurnRecord(6, TurnBoss, 0, 4, 80, 80),
         TurnRecord(6, TurnArcher, 0, 0, 80, 80)}));
    ASSERT_NE(FightField, nullptr);
    FCtrl->DispatchHold = 0;
    // Checks the numbering that the tests count on, so that a change in how places are given out
    // shows up here and not as a puzzling failure later.
    ASSERT_EQ(At(0).Id, TurnOwnId);
    ASSERT_EQ(At(1).Id, TurnWolf);
    ASSERT_EQ(At(2).Id, TurnTiger);
    ASSERT_EQ(At(3).Id, TurnBoar);
    ASSERT_EQ(At(4).Id, TurnCar);
    ASSERT_EQ(At(5).Id, TurnBoss);
    ASSERT_EQ(At(6).Id, TurnArcher);
  }
  // Dereferences without a null check, so the place must be below FighterPlaces. Places where
  // nobody stands answer too, which the empty-cell test uses when it walks over all of them.
  static TFightHum& At(int32_t place) { return *FightField->Fighter(place); }
  // The texts in the order the numbers were added, so the parts of a split hit can be read back
  // one by one.
  static std::vector<std::string> NumberTexts(const TFightHum& f) {
    std::vector<std::string> out;
    for (const auto& n : f.Numbers) out.push_back(n->Text);
    return out;
  }
  // Each line is closed with a bar. Two lines can then not pass for one, and an empty string means
  // that nothing was told.
  static std::string ChatLines() {
    std::string all;
    for (const auto& m : TalkMsgForm->List->Messages) all += m.Text + "|";
    return all;
  }

  // The mixer with a wave file for each name the hits may ask for.
  void StartSound(const std::vector<std::string>& names) {
    // Only the names listed get a file, so a test must list the waves it expects to hear.
    for (const std::string& n : names) folder_.Write("sound\\" + n, MakeWav(WavShape{}));
    InitSound(DXSound1, MediaPlayer2);
    ASSERT_EQ(SoundReady, 1);
  }
  // The files the effect channels play, in the order they were taken.
  static std::vector<std::string> Playing() {
    // Walks channels 8 to 15 and leaves out those that are silent. The program folder is cut off
    // the front, giving for example sound\WB0011.wav. The name keeps the letter case in which it
    // was asked for, so expected names must match in case too.
    std::vector<std::string> out;
    for (int c = 8; c <= 15; ++c) {
      const TStreamWavePlayer& ch = *Sound->Channels[size_t(c)];
      if (ch.Playing()) out.push_back(ch.FileName().substr(AppPath.size()));
    }
    return out;
  }

  // Optional, so that the clock can be put in place during SetUp and taken away at the very end of
  // TearDown, rather than living as long as the fixture.
  std::optional<TFakeClock> clock_;
  ProgramFolder folder_;
  // Handed to InitSound, so they must outlive the sound system; TearDown frees it while they still
  // exist.
  TDXSound DXSound1;
  TMediaPlayer MediaPlayer2;
};

TEST_F(TurnPlayback, TwoRecordsAreStoredOnTheirActorsAndStartTheirEffects) {
  StartTurnFight();
  // Values that differ from what is expected after the turn, so the checks below prove that the
  // message stopped the countdowns and cleared the marks.
  FightField->Countdown = 12;
  FightField->HurryCountdown = 3;
  FightField->HurryMarks = 1;
  Receive(TurnMessage({
      Action(2, 2, 10004,
             {Hit(1, 2, {{HpKind, 30, 1}, {221, 0, 0}}), Hit(1, 3, {}, 0),
              Hit(1, 3, {{SpKind, 5, 0}, {HpKind, 9, 1}})}),
      Action(1, 2, 11009, {Hit(2, 2, {{HpKind, 12, 1}})}, 3),
  }));
  EXPECT_EQ(FightField->Countdown, -1);
  EXPECT_EQ(FightField->HurryCountdown, -1);
  EXPECT_EQ(FightField->HurryMarks, 0);

  const std::vector<TEffectRecord>& own = At(0).Effects;
  // One record per target entry: the miss without results gets its own, and the cell (1, 3)
  // therefore has two.
  ASSERT_EQ(own.size(), 3u);
  EXPECT_EQ(own[0].Skill, 10004);
  EXPECT_EQ(own[0].Row, 1);
  EXPECT_EQ(own[0].Column, 2);
  EXPECT_EQ(own[0].Outcome, 1);
  EXPECT_EQ(own[0].Count, 2);
  EXPECT_EQ(own[0].Kinds[0], HpKind);
  EXPECT_EQ(own[0].Values[0], 30);
  // Starts equal to the value. Later hits take their parts out of it until the record is used up.
  EXPECT_EQ(own[0].Remaining[0], 30);
  EXPECT_EQ(own[0].LossFlags[0], 1);
  EXPECT_EQ(own[0].Kinds[1], 221);
  EXPECT_EQ(own[1].Outcome, 0);
  EXPECT_EQ(own[1].Count, 0);
  EXPECT_EQ(own[2].Column, 3);
  EXPECT_EQ(own[2].Count, 2);
  EXPECT_EQ(own[2].Kinds[0], SpKind);
  EXPECT_EQ(own[2].Values[1], 9);
  EXPECT_EQ(own[2].HitsDone, 0);
  ASSERT_EQ(At(1).Effects.size(), 1u);
  EXPECT_EQ(At(1).Effects[0].Skill, 11009);
  EXPECT_EQ(At(1).Effects[0].Row, 2);

  // Runners are indexed by the place of the actor, so both effects play side by side.
  EXPECT_EQ(FightField->Attacks[0]->Number, 21) << "10004 plays effect 21";
  EXPECT_EQ(FightField->Attacks[1]->Number, 56) << "11009 plays effect 56";
  TEffectRecord found;
  // The first record of (1, 3) is the miss with no results and the second holds two, so the count
  // tells which one was found.
  ASSERT_TRUE(At(0).FindEffect(1, 3, found));
  EXPECT_EQ(found.Count, 2) << "the newest record of the cell";
  EXPECT_FALSE(At(0).FindEffect(3, 3, found));
}

// One actor and skill, with the skill number its record must hold and the effect its runner must
// play; effect 0 means that nothing plays.
struct ActorCase {
  const char* name;
  int32_t place;
  uint16_t skill;
  int32_t storedSkill;
  uint16_t effect;
};
// GoogleTest finds this by argument lookup and prints the case's name in a failure instead of its
// raw bytes. The other case types below do the same.
void PrintTo(const ActorCase& c, std::ostream* os) {
  *os << c.name;
}
class TurnActors : public TurnPlayback, public ::testing::WithParamInterface<ActorCase> {};

TEST_P(TurnActors, TheNormalAttackIsTheActorsOwnAndADeadActorPlaysNothing) {
  const ActorCase& c = GetParam();
  StartTurnFight();
  const TFightHum& actor = At(c.place);
  // The target is the own player in each case, so only the actor and the skill vary.
  Receive(TurnMessage({Action(actor.Row, actor.Column, c.skill, {Hit(2, 2, {{HpKind, 4, 1}})})}));
  ASSERT_EQ(actor.Effects.size(), 1u) << "the records are stored whatever plays";
  EXPECT_EQ(actor.Effects[0].Skill, c.storedSkill);
  EXPECT_EQ(FightField->Attacks[size_t(c.place)]->Number, c.effect);
}

// The boar is dead and 10020 has no effect: both keep their record and play nothing. For the car
// and the boss the stored skill differs from the one sent, as the swap is made before storing.
INSTANTIATE_TEST_SUITE_P(Cases, TurnActors,
                         ::testing::Values(ActorCase{"wolf", 1, 10000, 10000, 1},
                                           ActorCase{"car", 4, 10000, 16001, 158},
                                           ActorCase{"boss", 5, 10000, 16002, 169},
                                           ActorCase{"deadBoar", 3, 10000, 10000, 0},
                                           ActorCase{"unknownSkill", 1, 10020, 10020, 0},
                                           ActorCase{"catch", 0, 15002, 15002, 3},
                                           ActorCase{"lightOfTheRunner", 1, 50003, 50003, 252}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TurnPlayback, AnEmptyActingCellIsSkippedAndTheNextRecordStillPlays) {
  StartTurnFight();
  // Nobody stands on (3, 4). The reader still has to step over that record by the right length, or
  // the wolf's record after it would not be found.
  Receive(TurnMessage({Action(3, 4, 10000, {Hit(1, 2, {{HpKind, 4, 1}})}),
                       Action(1, 2, 10000, {Hit(2, 2, {{HpKind, 4, 1}})})}));
  EXPECT_EQ(FightField->Attacks[1]->Number, 1);
  for (int32_t p = 0; p < FighterPlaces; ++p)
    if (p != 1) EXPECT_TRUE(At(p).Effects.empty()) << p;
}

TEST_F(TurnPlayback, ThreeHitsSplitAHundredIntoTwoPartsAndTheRest) {
  StartTurnFight();
  // The parts are random, so several seeds are tried and the checks are on ranges and sums, not on
  // fixed parts.
  for (const uint32_t seed : {1u, 2u, 3u, 77u, 1234u}) {
    SetRandSeed(seed);
    // Each round must start from the same HP and with no numbers left, as the checks read both
    // from the beginning.
    At(2).Hp = 300;
    At(2).Numbers.clear();
    Receive(TurnMessage({Action(2, 2, 10000, {Hit(1, 3, {{HpKind, 100, 1}})})}));
    std::vector<int32_t> hpAfter;
    for (int hit = 0; hit < 3; ++hit) {
      // The last argument is how many hits the effect makes in all. The same call three times uses
      // up one record.
      At(0).ApplyHit(1, 3, TakeHit, 3);
      hpAfter.push_back(At(2).Hp);
    }
    const std::vector<std::string> shown = NumberTexts(At(2));
    ASSERT_EQ(shown.size(), 3u) << seed;
    const int32_t first = std::stoi(shown[0]);
    const int32_t second = std::stoi(shown[1]);
    EXPECT_GE(first, 26) << seed;
    EXPECT_LE(first, 38) << seed;
    EXPECT_GE(second, 26) << seed;
    EXPECT_LE(second, 38) << seed;
    // The last hit takes whatever remains instead of drawing a part. If the first two are 26 each
    // it gets 48, if they are 38 each it gets 24, so the sum is 100 whatever the seed.
    EXPECT_EQ(first + second + std::stoi(shown[2]), 100) << seed;
    EXPECT_EQ(hpAfter, (std::vector<int32_t>{300 - first, 300 - first - second, 200})) << seed;
    EXPECT_TRUE(At(0).Effects.empty()) << "the third hit used the record up";
    EXPECT_EQ(At(2).Action, TakeHit);
  }
}

TEST_F(TurnPlayback, OneHitAppliesTheWholeValueAndAGainRises) {
  StartTurnFight();
  // Far enough below the maximum of 300 that the gain of 55 is not cut short.
  At(2).Hp = 100;
  // HP comes with flag 0 and rises from 100 to 155; SP comes with flag 1 and falls from 40 to 33.
  // With a hit count of 1 both are applied whole.
  Receive(TurnMessage({Action(2, 2, 11001, {Hit(1, 3, {{HpKind, 55, 0}, {SpKind, 7, 1}})})}));
  At(2).Sp = 40;
  At(0).ApplyHit(1, 3, TakeHit, 1);
  EXPECT_EQ(At(2).Hp, 155);
  EXPECT_EQ(At(2).Sp, 33);
  ASSERT_EQ(At(2).Numbers.size(), 2u);
  const TNumber& gain = *At(2).Numbers[0];
  EXPECT_EQ(gain.Text, "55");
  EXPECT_EQ(gain.Kind, 3);
  EXPECT_EQ(gain.Colour, 4);
  EXPECT_EQ(gain.X, At(2).X);
  // A gain starts at the top of the figure and rises to 200 above the fighter's Y.
  EXPECT_EQ(gain.Y, At(2).Y - At(2).FigureHeight);
  EXPECT_EQ(gain.EndY, At(2).Y - 200);
  const TNumber& loss = *At(2).Numbers[1];
  EXPECT_EQ(loss.Text, "7");
  EXPECT_EQ(loss.Kind, 4) << "a loss flies on an arc";
  EXPECT_EQ(loss.Colour, 3) << "SP has its own strip";
  EXPECT_EQ(loss.Delay, 70) << "numbers of one hit follow each other";
}

// A skill and the word shown when it misses, which is different for an attack and for an item.
struct MissCase {
  const char* name;
  uint16_t skill;
  const char* text;
};
void PrintTo(const MissCase& c, std::ostream* os) {
  *os << c.name;
}
class TurnMisses : public TurnPlayback, public ::testing::WithParamInterface<MissCase> {};

TEST_P(TurnMisses, AMissRisesFromTheTargetAndChangesNothing) {
  StartTurnFight();
  // The entry carries a loss of 50 although its outcome is 0. The outcome decides, so the wolf
  // keeps its 80 HP.
  Receive(TurnMessage({Action(2, 2, GetParam().skill, {Hit(1, 2, {{HpKind, 50, 1}}, 0)})}));
  At(0).ApplyHit(1, 2, TakeHit, 1);
  EXPECT_EQ(At(1).Hp, 80);
  EXPECT_TRUE(At(1).Numbers.empty());
  // The number belongs to the actor's list but is placed at the target, as the position checks
  // below show. Its start is the target's Y itself, not the top of the figure as with a gain.
  ASSERT_EQ(At(0).Numbers.size(), 1u) << "the actor shows it";
  const TNumber& n = *At(0).Numbers[0];
  EXPECT_EQ(n.Text, GetParam().text);
  EXPECT_EQ(n.Kind, 3);
  EXPECT_EQ(n.Colour, 4);
  EXPECT_EQ(n.X, At(1).X);
  EXPECT_EQ(n.Y, At(1).Y);
  EXPECT_EQ(n.EndY, At(1).Y - 200);
  EXPECT_DOUBLE_EQ(n.Speed, 0.24);
}

INSTANTIATE_TEST_SUITE_P(Cases, TurnMisses,
                         ::testing::Values(MissCase{"attack", 10000, "Miss"},
                                           MissCase{"item", 18002, "Fail"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TurnPlayback, AKnockedOffTargetRunsOffUnhurtAndKeepsItsRecord) {
  StartTurnFight();
  // Message 53/12 names the cell (1, 2) and marks the wolf as knocked off; the mark has to be
  // there before the hit falls.
  Receive(TBodyBuilder(53, 12).U8(1).U8(2));
  ASSERT_EQ(At(1).KnockOff, 1);
  Receive(TurnMessage({Action(2, 2, 10000, {Hit(1, 2, {{HpKind, 50, 1}})})}));
  At(0).ApplyHit(1, 2, TakeHit, 1);
  EXPECT_EQ(At(1).Hp, 80);
  EXPECT_EQ(At(1).EffectState, 10) << "the long trail of a fighter knocked off";
  EXPECT_EQ(At(1).TargetY, At(1).Y - 350);
  ASSERT_EQ(At(0).Effects.size(), 1u);
  // The hit was not counted either, so the record stays as it was stored.
  EXPECT_EQ(At(0).Effects[0].HitsDone, 0);
}

// A look set on the target, the light slots it must switch on, their layer, and the effect state
// left on the target. The layer means nothing in a case that lights no slot.
struct LookCase {
  const char* name;
  uint8_t look;
  int32_t place;
  std::vector<size_t> slots;
  uint8_t layer;
  uint8_t state;
};
void PrintTo(const LookCase& c, std::ostream* os) {
  *os << c.name;
}
class TurnLooks : public TurnPlayback, public ::testing::WithParamInterface<LookCase> {};

TEST_P(TurnLooks, TheHitFightersLookAnswersOnItsOwnRunner) {
  const LookCase& c = GetParam();
  StartTurnFight();
  TFightHum& t = At(c.place);
  t.StateLook = c.look;
  // The actor has to be someone other than the target: the wolf when the own player is hit, else
  // the own player.
  const int32_t actor = c.place == 0 ? 1 : 0;
  Receive(TurnMessage(
      {Action(At(actor).Row, At(actor).Column, 10000, {Hit(t.Row, t.Column, {{HpKind, 1, 1}})})}));
  At(actor).ApplyHit(t.Row, t.Column, TakeHit, 1);
  // The runner of the target's place, not of the actor's.
  const TAttack& runner = *FightField->Attacks[size_t(c.place)];
  // Goes over all slots rather than the wanted ones, so that a light too many fails as well. A
  // slot may hold no light object, hence the null check first.
  for (size_t s = 0; s < LightSlots; ++s) {
    const bool lit = runner.Lights[s] && runner.Lights[s]->Active != 0;
    const bool wanted = std::find(c.slots.begin(), c.slots.end(), s) != c.slots.end();
    EXPECT_EQ(lit, wanted) << "slot " << s;
    if (wanted) EXPECT_EQ(runner.Layers[s], c.layer) << "slot " << s;
  }
  EXPECT_EQ(t.EffectState, c.state);
}

// The two mirror cases differ in the place hit: the wolf stands in row 1 and gets layer 3, the own
// player in row 2 and gets layer 1. Look 101 lights nothing and leaves the state alone; its mark
// is the sound it gives to a block.
INSTANTIATE_TEST_SUITE_P(Cases, TurnLooks,
                         ::testing::Values(LookCase{"avoid", 102, 1, {}, 0, 6},
                                           LookCase{"mirrorUpperSide", 103, 1, {2}, 3, 0},
                                           LookCase{"mirrorLowerSide", 103, 0, {2}, 1, 0},
                                           LookCase{"soulMirror", 110, 1, {2}, 3, 0},
                                           LookCase{"fireAmulet", 111, 1, {2, 3}, 3, 0},
                                           LookCase{"transfer", 112, 1, {1}, 3, 0},
                                           LookCase{"plain", 0, 1, {}, 0, 0},
                                           LookCase{"boundary", 101, 1, {}, 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TurnPlayback, ADeathIsToldOnceAndTheFighterFalls) {
  StartTurnFight();
  // Both records are stored before either hit falls, so the tiger still has a blow of 20 to
  // deliver once the wolf has killed the own player.
  Receive(TurnMessage({Action(1, 2, 10000, {Hit(2, 2, {{HpKind, 100, 1}})}),
                       Action(1, 3, 10000, {Hit(2, 2, {{HpKind, 20, 1}})})}));
  At(1).ApplyHit(2, 2, TakeHit, 1);
  EXPECT_EQ(At(0).Hp, 0);
  EXPECT_EQ(At(0).EffectState, 8);
  // Chat text is held in code page 874, so the Thai parts are converted before comparing. The name
  // between them is plain ASCII and needs no conversion.
  const std::string line = cp874("ท่านถูก") + "Wolf" + cp874("ตีตายแล้ว") + "|";
  EXPECT_EQ(ChatLines(), line);
  At(2).ApplyHit(2, 2, TakeHit, 1);
  EXPECT_EQ(ChatLines(), line) << "a fighter already dead is not told dead again";
  EXPECT_EQ(At(0).EffectState, 8);
}

TEST_F(TurnPlayback, AMonstersDeathGoesUntoldAndTheCrossServerKeepsDeathsQuiet) {
  StartTurnFight();
  // 90 is more than the 80 HP of the wolf, so the death also covers damage beyond what is left.
  Receive(TurnMessage({Action(2, 2, 10000, {Hit(1, 2, {{HpKind, 90, 1}})})}));
  At(0).ApplyHit(1, 2, TakeHit, 1);
  EXPECT_EQ(At(1).EffectState, 8);
  EXPECT_EQ(ChatLines(), "");
  // The same death of the own player that the test before expects to be told; only the map
  // differs.
  Player->MapNo = 10991;
  Receive(TurnMessage({Action(1, 3, 10000, {Hit(2, 2, {{HpKind, 100, 1}})})}));
  At(2).ApplyHit(2, 2, TakeHit, 1);
  EXPECT_EQ(At(0).Hp, 0);
  EXPECT_EQ(ChatLines(), "") << "map 10991 tells no deaths";
}

TEST_F(TurnPlayback, FlushingAppliesWhatEveryRecordStillHolds) {
  StartTurnFight();
  At(2).Hp = 300;
  // Three records in different conditions: one that will be partly used, one untouched, and one
  // aimed at (3, 4), where nobody stands.
  Receive(TurnMessage({Action(2, 2, 11001,
                              {Hit(1, 3, {{HpKind, 100, 1}}), Hit(1, 2, {{HpKind, 10, 1}}),
                               Hit(3, 4, {{HpKind, 10, 1}})})}));
  // The first of four hits, so only a part of the hundred is taken.
  At(0).ApplyHit(1, 3, TakeHit, 4);
  const int32_t afterOne = At(2).Hp;
  EXPECT_LT(afterOne, 300);
  // Plays the hits still owed, with the same total of four. The tiger loses the remainder and ends
  // at 300 - 100 = 200; the wolf's ten is split over four hits, giving four numbers and 70 HP; the
  // record for the empty cell goes without effect.
  At(0).FlushEffects(4);
  EXPECT_TRUE(At(0).Effects.empty());
  EXPECT_EQ(At(2).Hp, 200) << "the rest of the hundred";
  EXPECT_EQ(At(1).Hp, 70) << "a record no hit reached";
  EXPECT_EQ(NumberTexts(At(1)).size(), 4u) << "four hits of it";
}

TEST_F(TurnPlayback, AHitOnACellThatEmptiedDropsItsRecord) {
  StartTurnFight();
  Receive(TurnMessage({Action(2, 2, 10000, {Hit(1, 2, {{HpKind, 10, 1}})})}));
  FightField->ResetFighter(1);
  // With three hits in all, the first would normally leave the record in place; it goes at once
  // because the target is gone.
  At(0).ApplyHit(1, 2, TakeHit, 3);
  EXPECT_TRUE(At(0).Effects.empty());
}

// A holder, a skill and the status number the pair leads to; 0 when the skill starts nothing in
// that holder.
struct StatusCase {
  const char* name;
  uint8_t holder;  // 1..5 as 53/1 names them
  uint16_t skill;
  uint16_t status;
};
void PrintTo(const StatusCase& c, std::ostream* os) {
  *os << c.name;
}
// Reads the status number from the holder that the message's number stands for. Anything but 1 to
// 4 falls to the strong holder, so callers must pass 1 to 5.
uint16_t HolderNumber(uint8_t holder, size_t place) {
  switch (holder) {
    case 1:
      return FightField->Seals[place]->Number;
    case 2:
      return FightField->Varies[place]->Number;
    case 3:
      return FightField->Faints[place]->Number;
    case 4:
      return FightField->Specs[place]->Number;
    default:
      return FightField->Strongs[place]->Number;
  }
}
class TurnStatuses : public TurnPlayback, public ::testing::WithParamInterface<StatusCase> {};

TEST_P(TurnStatuses, TheStatusListStartsTheTabledStatus) {
  const StatusCase& c = GetParam();
  StartTurnFight();
  // An entry of the list is row, column, holder, skill.
  Receive(StatusListMessage({{1, 2, c.holder, c.skill}}));
  EXPECT_EQ(HolderNumber(c.holder, 1), c.status);
}

TEST_P(TurnStatuses, AHitOfTheResultKindStartsTheSameStatus) {
  const StatusCase& c = GetParam();
  StartTurnFight();
  // Kinds 221 to 225 are the holders 1 to 5 shifted by 220, so holder 3 is sent as 223. The HP
  // loss comes after it to show that a status does not end the reading of the results.
  Receive(TurnMessage(
      {Action(2, 2, c.skill, {Hit(1, 2, {{uint8_t(220 + c.holder), 0, 0}, {HpKind, 1, 1}})})}));
  At(0).ApplyHit(1, 2, TakeHit, 1);
  EXPECT_EQ(HolderNumber(c.holder, 1), c.status);
  EXPECT_EQ(At(1).Hp, 79) << "the other results still apply";
}

// Different skills may lead to one status: 10004 and 20025 both seal with 21. The holder is part
// of the lookup too: 14056 gives 152 in holder 4, while the test below sees it clear holder 1.
INSTANTIATE_TEST_SUITE_P(
    Cases, TurnStatuses,
    ::testing::Values(
        StatusCase{"sealFrozen", 1, 10004, 21}, StatusCase{"sealRange", 1, 13017, 108},
        StatusCase{"sealSecond", 1, 20025, 21}, StatusCase{"sealLast", 1, 14042, 137},
        StatusCase{"varyShield", 2, 12024, 105}, StatusCase{"varyLast", 2, 14013, 143},
        StatusCase{"faintRange", 3, 12031, 96}, StatusCase{"faintSleep", 3, 21028, 255},
        StatusCase{"faintStool", 3, 14029, 232}, StatusCase{"specSame", 4, 14056, 152},
        StatusCase{"specOther", 4, 20008, 14}, StatusCase{"strongWind", 5, 13020, 129},
        StatusCase{"strongLast", 5, 21026, 228}, StatusCase{"notInTheTable", 1, 10005, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TurnPlayback, TheStatusListStopsTheEffectsClearsWithZeroAndSkipsBadEntries) {
  StartTurnFight();
  // A hit without results is enough here, as it is only needed to get an effect running.
  Receive(TurnMessage({Action(2, 2, 10000, {Hit(1, 2, {})})}));
  ASSERT_EQ(FightField->Attacks[0]->Number, 1);
  Receive(StatusListMessage({{1, 2, 4, 14056}, {1, 2, 3, 13011}, {1, 3, 1, 10004}}));
  EXPECT_EQ(FightField->Attacks[0]->Number, 0) << "the running effects stop first";
  EXPECT_EQ(FightField->Specs[1]->Number, 152);
  EXPECT_EQ(FightField->Faints[1]->Number, 109);
  // Bad entries are mixed with good ones, so skipping one must not end the list. Holders 6 and 0
  // do not exist, (3, 4) is empty and (9, 9) is off the grid; between them stands the skill 0 that
  // clears holder 4.
  Receive(StatusListMessage({{1, 2, 6, 0},
                             {1, 2, 0, 0},
                             {3, 4, 1, 10004},
                             {1, 2, 4, 0},
                             {1, 3, 3, 14056},
                             {9, 9, 1, 10004}}));
  EXPECT_EQ(FightField->Specs[1]->Number, 0) << "skill 0 clears the holder";
  EXPECT_EQ(FightField->Faints[1]->Number, 109) << "holders 6 and 0 are skipped";
  // Still the seal that the first list put on the tiger; nothing in the second list touches that
  // holder of (1, 3).
  EXPECT_EQ(FightField->Seals[2]->Number, 21);
  Receive(StatusListMessage({{1, 3, 1, 14056}}));
  EXPECT_EQ(FightField->Seals[2]->Number, 0) << "14056 clears the seal";
}

// One blow on the wolf. Phase and step are what the effect passes to ShowHit, look is set on the
// wolf, and played lists the waves in channel order.
struct SoundCase {
  const char* name;
  uint16_t skill;
  uint8_t outcome;
  uint8_t reaction;
  uint8_t phase;
  uint8_t step;
  int32_t actor;
  uint8_t look;
  uint16_t damage;
  std::vector<std::string> played;
};
void PrintTo(const SoundCase& c, std::ostream* os) {
  *os << c.name;
}
class TurnSounds : public TurnPlayback, public ::testing::WithParamInterface<SoundCase> {};

TEST_P(TurnSounds, TheHitPlaysItsRowsSounds) {
  const SoundCase& c = GetParam();
  StartTurnFight();
  // One name is listed with both endings, .wav and .WAV, because the table asks for it in either
  // spelling.
  StartSound({"WB0002.wav", "WB0003.wav", "WB0005.wav", "WB0005.WAV", "WB0007.wav", "WB0009.wav",
              "WB0010.wav", "WB0011.wav", "WB0014.wav", "WB0015.wav", "WB0016.wav", "WB0017.wav",
              "WB0018.wav", "WB0019.wav", "WB0020.wav", "WA0061.wav", "WA0066.wav", "WA0069.wav",
              "WA0077.wav", "WA0080.wav", "WA0086.wav", "WA0079.wav"});
  TFightHum& actor = At(c.actor);
  At(1).StateLook = c.look;
  Receive(TurnMessage({Action(actor.Row, actor.Column, c.skill,
                              {Hit(1, 2, {{HpKind, c.damage, 1}}, c.outcome, c.reaction)})}));
  // Only the showing of the hit is under test, so ApplyHit is never called and the wolf has its
  // full 80 HP when the sound is chosen.
  actor.ShowHit(1, 2, c.phase, c.step);
  std::vector<std::string> wanted;
  for (const std::string& f : c.played) wanted.push_back("sound\\" + f);
  EXPECT_EQ(Playing(), wanted);
}

// The blows of skill 10000 are measured against the wolf's 80 HP: 40 is still light, 41 is heavy
// and 80 kills. A skill with a sound of its own, such as 10016, keeps it against the amulet look
// 111 and a dodge, while 11001 changes its sound with the look and the reaction. Phase 3 of 21027
// falls back to the phase 1 sounds, but 21021 stays silent there.
INSTANTIATE_TEST_SUITE_P(
    Cases, TurnSounds,
    ::testing::Values(
        SoundCase{
            "threeInARow", 21027, 1, 0, 1, 1, 0, 0, 5, {"Wb0017.wav", "Wb0018.wav", "Wb0019.wav"}},
        SoundCase{"stepWithoutSound", 21027, 1, 0, 1, 9, 0, 0, 5, {}},
        SoundCase{"otherPhaseTakesPhaseOne", 21027, 1, 0, 3, 7, 0, 0, 5, {"WA0080.wav"}},
        SoundCase{"twoPhaseOnly", 21021, 1, 0, 3, 1, 0, 0, 5, {}},
        SoundCase{"silentPhaseOne", 21024, 1, 0, 1, 1, 0, 0, 5, {}},
        SoundCase{"loudPhaseTwo", 21024, 1, 0, 2, 1, 0, 0, 5, {"WB0005.WAV"}},
        SoundCase{"defaultPhaseOne", 10005, 1, 0, 1, 1, 0, 0, 5, {"WB0011.wav"}},
        SoundCase{"ownPhaseTwo", 10005, 1, 0, 2, 1, 0, 0, 5, {"WB0018.wav"}},
        SoundCase{"missedPhaseOne", 10013, 0, 0, 1, 1, 0, 0, 5, {"WB0019.wav"}},
        SoundCase{"missedPhaseTwo", 10013, 0, 0, 2, 1, 0, 0, 5, {"WA0061.wav"}},
        SoundCase{"amulet", 11001, 1, 0, 1, 1, 0, 111, 5, {"WB0016.wav"}},
        SoundCase{"ownSoundBeforeTheAmulet", 10016, 1, 0, 1, 1, 0, 111, 5, {"WA0066.wav"}},
        SoundCase{"blockedByBoundary", 11001, 1, 1, 1, 1, 0, 101, 5, {"WB0014.wav"}},
        SoundCase{"blocked", 11001, 1, 1, 1, 1, 0, 0, 5, {"WB0016.wav"}},
        SoundCase{"dodged", 11001, 1, 2, 1, 1, 0, 0, 5, {"WB0019.wav"}},
        SoundCase{"dodgedOwnSound", 10016, 1, 2, 1, 1, 0, 0, 5, {"WA0066.wav"}},
        SoundCase{"lightBlow", 10000, 1, 0, 1, 1, 0, 0, 40, {"WB0011.wav"}},
        SoundCase{"heavyBlow", 10000, 1, 0, 1, 1, 0, 0, 41, {"WB0009.wav"}},
        SoundCase{"killingBlow", 10000, 1, 0, 1, 1, 0, 0, 80, {"WB0010.wav"}},
        SoundCase{"monstersWeapon", 10000, 1, 0, 1, 1, 6, 0, 5, {"WA0077.wav"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TurnPlayback, AHitWithoutACellPlaysThePlainSoundAndAnUnknownCellNothing) {
  StartTurnFight();
  StartSound({"WB0011.wav", "WB0019.wav"});
  // The cell 255, 255 stands for no target, so the plain sound plays although no turn was received
  // and no record exists.
  At(0).ShowHit(255, 255, 1, 1);
  EXPECT_EQ(Playing(), (std::vector<std::string>{"sound\\WB0011.wav"}));
  // Lets the first wave run out. Otherwise it would still be listed and the check after the second
  // call could not tell the two apart.
  clock_->Advance(2000);
  ASSERT_TRUE(Playing().empty());
  At(0).ShowHit(1, 2, 1, 1);
  EXPECT_TRUE(Playing().empty()) << "no record for the cell";
}
}  // namespace

namespace {
// Every hit a record could get, then the flush, on every fighter: nothing may read outside what
// the messages gave.
void HitEverything() {
  for (int32_t p = 0; p < FighterPlaces; ++p) {
    TFightHum* f = FightField->Fighter(p);
    if (!f) continue;
    // Loops over a copy, because ApplyHit removes used records from the fighter's own list and
    // would invalidate the iteration.
    for (const TEffectRecord& r : std::vector<TEffectRecord>(f->Effects)) {
      f->ShowHit(r.Row, r.Column, 1, 1);
      // Called once out of two hits, so that some records are left half used for the flush below.
      f->ApplyHit(r.Row, r.Column, TakeHit, 2);
    }
    f->FlushEffects(3);
    EXPECT_TRUE(f->Effects.empty());
  }
}

TEST_F(TurnPlayback, TurnsCutAtEveryLengthAreReadAsFarAsTheyGo) {
  StartTurnFight();
  StartSound({"WB0011.wav"});
  // Holds what a reader can be cut in: two actions, an entry with no results, result kinds for HP,
  // SP and status, and a variant.
  const std::string whole = TurnMessage(
      {Action(2, 2, 10000, {Hit(1, 2, {{HpKind, 30, 1}, {221, 0, 0}}), Hit(1, 3, {}, 0)}),
       Action(1, 2, 12003, {Hit(2, 2, {{HpKind, 12, 1}, {SpKind, 3, 1}, {222, 0, 0}})}, 2)});
  // From the code and sub-code on: a message of its code byte alone names no handler.
  for (size_t length = 2; length <= whole.size(); ++length) {
    SCOPED_TRACE(length);
    // Exactly the bytes of the cut, so that a read past them is caught.
    const std::string cut = whole.substr(0, length);
    Receive(cut);
    // Also empties the lists, so records read from one cut do not pile up into the next.
    HitEverything();
  }
  const std::string statuses = StatusListMessage({{1, 2, 1, 10004}, {2, 2, 5, 13020}});
  // The last round is the uncut list. Its second entry names (2, 2), holder 5 and skill 13020,
  // which is where the 129 on the own player comes from.
  for (size_t length = 2; length <= statuses.size(); ++length) Receive(statuses.substr(0, length));
  EXPECT_EQ(FightField->Strongs[0]->Number, 129);
}

TEST_F(TurnPlayback, LyingLengthsAndCountsAndCellsOffTheGridReadNothingOutside) {
  StartTurnFight();
  StartSound({"WB0011.wav"});
  // The writer lets the length and the counts be set by hand, apart from what is really written.
  // Each action here lies in one way only.
  TurnAction longer = Action(2, 2, 10000, {Hit(1, 2, {{HpKind, 30, 1}})});
  longer.length = 65535;
  TurnAction shorter = Action(2, 2, 10000, {Hit(1, 2, {{HpKind, 30, 1}})});
  shorter.length = 2;
  TurnAction none = Action(2, 2, 10000, {Hit(1, 2, {{HpKind, 30, 1}})});
  // A length of 0 gives the reader nothing to advance by, which is why it is sent twice in a row
  // below: the reading must still come to an end.
  none.length = 0;
  TurnAction manyEntries = Action(2, 2, 10000, {Hit(1, 2, {{HpKind, 30, 1}})});
  manyEntries.entryCount = 255;
  TurnEntry manyResults = Hit(1, 2, {{HpKind, 3, 1}, {SpKind, 2, 1}});
  manyResults.count = 255;
  // Six losses of 1 and then one of 50, sized so that the seventh would be plain to see in the HP.
  TurnEntry sevenResults = Hit(1, 3,
                               {{HpKind, 1, 1},
                                {HpKind, 1, 1},
                                {HpKind, 1, 1},
                                {HpKind, 1, 1},
                                {HpKind, 1, 1},
                                {HpKind, 1, 1},
                                {HpKind, 50, 1}});
  // Here the acting cell is off the grid as well as the target; in the next one only the target
  // is.
  const TurnAction offGrid = Action(9, 200, 10000, {Hit(255, 255, {{HpKind, 30, 1}})});
  const TurnAction targetOffGrid = Action(2, 2, 10000, {Hit(4, 5, {{HpKind, 30, 1}})});
  const std::vector<TurnAction> lies[] = {
      {longer},
      {shorter, Action(1, 2, 10000, {})},
      {none, none},
      {manyEntries},
      {Action(2, 2, 10000, {manyResults})},
      {Action(2, 2, 10000, {sevenResults})},
      {offGrid, targetOffGrid},
  };
  // There is no expected value in this loop beyond the emptied lists: the point is that each
  // message can be read and its records played without going outside them.
  for (const auto& actions : lies) {
    Receive(TurnMessage(actions));
    HitEverything();
  }
  // Seven results: the record keeps six and the seventh is not applied.
  Receive(TurnMessage({Action(2, 2, 10000, {sevenResults})}));
  // The rounds above have hurt the tiger, so its HP is set anew. 300 - 6 = 294; with the seventh
  // result it would be 244.
  At(2).Hp = 300;
  At(0).ApplyHit(1, 3, TakeHit, 1);
  EXPECT_EQ(At(2).Hp, 294);
  // A 50/2 body that stops after one byte of 200, where a reader might expect much more to follow.
  Receive(TBodyBuilder(50, 2).U8(1).U8(2).U16(10000).U8(200));
  // The bytes are 53, 1, then row 1, column 2 and holder 1: a status entry that ends before its
  // skill.
  Receive(std::string("\x35\x01\x01\x02\x01", 5));
}

// StartTurnFight is not called, so FightField is null when the messages arrive.
TEST_F(TurnPlayback, TurnsWithoutAFieldAreToldInTheMemo) {
  Form1->Memo1->Clear();
  Receive(TurnMessage({Action(2, 2, 10000, {Hit(1, 2, {{HpKind, 30, 1}})})}));
  Receive(TBodyBuilder(50, 2));
  Receive(StatusListMessage({{1, 2, 1, 10004}}));
  // Three messages are received but a single line is expected, so the other two must pass without
  // a word. The memo is cleared first, as the count would include older lines.
  ASSERT_EQ(Form1->Memo1->Lines.Count(), 1);
  EXPECT_EQ(Form1->Memo1->Lines[0], "Error: FightManage.RevAttackSkill");
}
}  // namespace
