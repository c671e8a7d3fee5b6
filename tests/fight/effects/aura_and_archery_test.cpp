// The aura and mirror skills, the archery, the third-grade status attacks and the aura and arrow
// statuses on the effect bench: the cast pose by the caster's animation set, the pictures only
// the holder's side sees, each status's marker and pictures and what its end puts back, the
// circling and bobbing pictures, the held hurt pose, the waits on the last light, the owned lights
// freed, the volleys and their shares, the darkened screen, the held bow, the row of three, the
// boss's hidden parts and the gale's lift.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/protocol.h"
#include "fight/attack.h"
#include "fight/effects/arrow_over_sky.h"
#include "fight/effects/clump3.h"
#include "fight/effects/effect_steps.h"
#include "fight/effects/gale3.h"
#include "fight/effects/ice_bound3.h"
#include "fight/faint.h"
#include "fight/fight_field.h"
#include "fight/fight_hum.h"
#include "fight/seal.h"
#include "fight/special_holder.h"
#include "fight/strong.h"
#include "fight/vary.h"
#include "media/light.h"
#include "tests/fight/effect_bench_fixture.h"
#include "tools/turn_record_writer.h"
#include "tools/wav_writer.h"
#include "world/player/player.h"

namespace {
// The status list's holder bytes.
constexpr uint8_t AuraSealHolder = 1;
constexpr uint8_t AuraVaryHolder = 2;
constexpr uint8_t AuraFaintHolder = 3;
constexpr uint8_t AuraStrongHolder = 5;
// The game skill that clears every holder.
constexpr uint16_t AuraClearingSkill = 0;

class AuraAndArchery : public EffectBench {
 protected:
  // Beside the bench's own figure 1000 (every pose): figure 1001 of the same set, and figure
  // 2000 of the monster set, without the high cast's pose; figure 3000 of the NPC set with it.
  // The hit sounds are there to be played.
  void Prepare() override {
    EffectBench::Prepare();
    auto lowCast = [](int32_t id) {
      JmaAction a = AnimatedJmaFigure(id, 8, 8, 0x808080, FigureFrames);
      a.framesPerPose.resize(44);
      a.frames.resize(size_t(44) * FigureFrames);
      return a;
    };
    const JmaFiles set001 =
        EncodeJma({AnimatedJmaFigure(1000, 8, 8, 0x808080, FigureFrames), lowCast(1001)});
    folder_.Write("jma/001.jma", std::string(set001.jma.begin(), set001.jma.end()));
    folder_.Write("jma/001.jxa", std::string(set001.jxa.begin(), set001.jxa.end()));
    const JmaFiles set002 = EncodeJma({lowCast(2000)});
    folder_.Write("jma/002.jma", std::string(set002.jma.begin(), set002.jma.end()));
    folder_.Write("jma/002.jxa", std::string(set002.jxa.begin(), set002.jxa.end()));
    const JmaFiles set003 = EncodeJma({AnimatedJmaFigure(3000, 8, 8, 0x808080, FigureFrames)});
    folder_.Write("jma/003.jma", std::string(set003.jma.begin(), set003.jma.end()));
    folder_.Write("jma/003.jxa", std::string(set003.jxa.begin(), set003.jxa.end()));
    for (const char* n : {"WB0011.wav", "WB0014.wav", "WB0016.wav", "WB0019.wav"}) {
      const std::vector<uint8_t> wav = MakeWav(WavShape{});
      folder_.Write(std::string("sound/") + n, std::string(wav.begin(), wav.end()));
    }
  }
  void SetUp() override {
    EffectBench::SetUp();
    ASSERT_NO_FATAL_FAILURE(Stand());
  }

  void Status(int32_t place, uint8_t holder, uint16_t skill) { SendStatus(place, holder, skill); }
  TSkill& Holder(uint8_t holder, int32_t place) { return HolderOf(holder, place); }
  static uint8_t MarkerOn(const TFightHum& f, uint8_t holder) {
    switch (holder) {
      case AuraSealHolder:
        return f.SealByte;
      case AuraVaryHolder:
        return f.StateLook;
      case AuraFaintHolder:
        return f.FaintLook;
      default:
        return f.StrongLook;
    }
  }
  // The bench's rules, and what a status leaves of its own: its marker, its holder's lights and
  // the see-through drawing.
  std::vector<std::string> Left(int32_t place, uint8_t holder) {
    std::vector<std::string> out = Violations();
    const TFightHum* f = FightField->Fighter(place);
    if (MarkerOn(*f, holder) != 0) out.push_back("the marker is set");
    if (f->DrawOption != 1) out.push_back("the figure is not drawn normally");
    HolderLightsOn(holder, place, out);
    return out;
  }
  bool Played(const std::string& file) const {
    for (const std::string& s : sounds_)
      if (s.size() >= file.size() && s.compare(s.size() - file.size(), file.size(), file) == 0)
        return true;
    return false;
  }
  // A fighter of this id seated anew on a cell.
  int32_t Reseat(int32_t row, int32_t column, int32_t id) {
    SeatAt(row, column, id);
    Tick();
    return PlaceAt(row, column);
  }
};

// ---- What the later effects share ----

TEST_F(AuraAndArchery, TheShotIsAimedInTheHighCastWhereTheCastersSetHasItsFrames) {
  struct Case {
    uint8_t figureKind;
    uint16_t look;
    uint8_t pose;
  };
  // Kind 0 and any kind but 1 and 2 draw from the set of their look + 1000; kind 1 from figure
  // 2000 (no high cast), kind 2 from figure 3000 (with it).
  const Case cases[] = {{0, 0, 44}, {0, 1, 42}, {1, 0, 42}, {2, 0, 44}, {7, 0, 44}, {7, 1, 42}};
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.figureKind) * 10 + c.look);
    ASSERT_NO_FATAL_FAILURE(Stand());
    const int32_t caster = PlaceAt(2, 2);
    TFightHum& f = *FightField->Fighter(caster);
    f.BodyType = c.figureKind;
    f.LookNo = c.look;
    RunnerOf(caster).StartSkill(138, PlaceAt(1, 2), 0);
    // Out at its cast point, it draws the bow.
    ASSERT_TRUE(TickUntil([&] { return f.HeldFrame == 1; }));
    EXPECT_EQ(f.Action, c.pose);
    ASSERT_TRUE(TickUntil([&] { return RunnerOf(caster).Number == 0; }));
    f.BodyType = 0;
    f.LookNo = 0;
  }
}

// The mirror, the amulet and the turned attack show on a fighter only to its own side: the local
// player's fighter must be on the field on the holder's side. The marker is set either way.
TEST_F(AuraAndArchery, AllyStatusesShowOnlyToTheHoldersOwnSide) {
  struct AllyStatus {
    const char* name;
    uint16_t skill;
    uint8_t marker;
  };
  const AllyStatus statuses[] = {
      {"soul mirror", 10026, 110}, {"fire amulet", 12024, 111}, {"turned attack", 13021, 112}};
  struct Where {
    const char* name;
    int row;
    int column;
    bool localAway;
    bool shown;
  };
  const Where places[] = {{"own side", 2, 1, false, true},
                          {"other side", 1, 2, false, false},
                          {"no local fighter", 2, 1, true, false}};
  for (const AllyStatus& s : statuses)
    for (const Where& w : places) {
      SCOPED_TRACE(std::string(s.name) + ", " + w.name);
      ASSERT_NO_FATAL_FAILURE(Stand());
      if (w.localAway) Player->Id = 77;
      const int32_t place = PlaceAt(w.row, w.column);
      Status(place, AuraVaryHolder, s.skill);
      Frames(3);
      EXPECT_EQ(FightField->Fighter(place)->StateLook, s.marker);
      bool lit = false;
      for (size_t slot = 1; slot < LightSlots; ++slot)
        lit = lit || Holder(AuraVaryHolder, place).Lights[slot]->Active != 0;
      EXPECT_EQ(lit, w.shown);
      Status(place, AuraVaryHolder, AuraClearingSkill);
      Tick();
      EXPECT_EQ(Left(place, AuraVaryHolder), std::vector<std::string>{});
      Player->Id = 5001;
    }
}

// ---- The aura and arrow statuses ----

struct AuraStatusCase {
  const char* name;
  uint8_t holder;
  uint16_t skill;
  uint8_t marker;
  size_t slot;
  int32_t light;
  // The status that replaces it on the same holder.
  uint16_t replacement;
};
const AuraStatusCase AuraStatusCases[] = {
    {"wind faster 129", AuraStrongHolder, 13020, 51, 2, 10282, 11024},
    {"soul mirror 45", AuraVaryHolder, 10026, 110, 1, 10284, 12024},
    {"landslip 44", AuraFaintHolder, 10025, 177, 1, 10259, 13011},
    {"fire amulet 105", AuraVaryHolder, 12024, 111, 2, 10037, 13021},
    {"bright mirror 72", AuraStrongHolder, 11024, 53, 7, 10095, 12025},
    {"fighting soul 106", AuraStrongHolder, 12025, 52, 1, 10290, 13020},
    {"turned attack 130", AuraVaryHolder, 13021, 112, 1, 10266, 13025},
    {"unseen 134", AuraVaryHolder, 13025, 113, 2, 10298, 10026},
    {"arrows stuck 137", AuraSealHolder, 14033, 7, 6, 10309, 11028},
    {"frozen 62", AuraSealHolder, 11028, 1, 2, 10395, 14033},
};

TEST_F(AuraAndArchery, EachStatusSetsItsMarkerAndPictureAndLeavesNothingWhenItEnds) {
  // 0 cleared, 1 replaced by another status of its holder, 2 the field going.
  for (int end = 0; end < 3; ++end)
    for (const AuraStatusCase& c : AuraStatusCases) {
      SCOPED_TRACE(std::string(c.name) + " end " + std::to_string(end));
      ASSERT_NO_FATAL_FAILURE(Stand());
      const int32_t lightsBefore = LiveLights();
      // A monster of the own player's side, so that the pictures only allies see show.
      const int32_t place = PlaceAt(2, 1);
      Status(place, c.holder, c.skill);
      Frames(3);
      const TFightHum* f = FightField->Fighter(place);
      EXPECT_EQ(MarkerOn(*f, c.holder), c.marker);
      EXPECT_EQ(Holder(c.holder, place).Lights[c.slot]->Active, c.light);
      if (c.holder == AuraSealHolder) EXPECT_EQ(f->Action, TakeHitPose);
      Frames(20);
      if (end == 0) {
        Status(place, c.holder, AuraClearingSkill);
        Tick();
        EXPECT_EQ(Left(place, c.holder), std::vector<std::string>{});
      } else if (end == 1) {
        Status(place, c.holder, c.replacement);
        // The one before is gone before the new one shows anything.
        EXPECT_EQ(MarkerOn(*f, c.holder), 0);
        EXPECT_EQ(Holder(c.holder, place).Lights[c.slot]->Active, 0);
        EXPECT_EQ(f->DrawOption, 1);
        Status(place, c.holder, AuraClearingSkill);
        Tick();
        EXPECT_EQ(Left(place, c.holder), std::vector<std::string>{});
      } else {
        delete FightField;
        FightField = nullptr;
        Tick();
        continue;
      }
      EXPECT_EQ(LiveLights(), lightsBefore);
    }
}

TEST_F(AuraAndArchery, APlainHitOnTheAmuletOrTheTurnedAttackSoundsTheDeflection) {
  struct Case {
    const char* name;
    uint16_t skill;  // 0: no status
    bool deflected;
  };
  const Case cases[] = {{"no status", 0, false},
                        {"fire amulet", 12024, true},
                        {"turned attack", 13021, true},
                        {"soul mirror", 10026, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_NO_FATAL_FAILURE(Stand());
    const int32_t caster = PlaceAt(2, 2);
    const int32_t target = PlaceAt(1, 2);
    if (c.skill != 0) Status(target, AuraVaryHolder, c.skill);
    Tick();
    sounds_.clear();
    Queue(caster, {target}, 10);
    ASSERT_TRUE(Play(138, caster, target));
    EXPECT_EQ(Played("sound\\WB0016.wav"), c.deflected);
  }
}

TEST_F(AuraAndArchery, TheUnseenFightersThreeLightsCircleItsCellAndComeRoundIn12Turns) {
  const int32_t place = PlaceAt(2, 1);
  Status(place, AuraVaryHolder, 13025);
  Tick();
  const TFightHum& f = *FightField->Fighter(place);
  EXPECT_EQ(f.DrawOption, 3);
  TSkill& vary = Holder(AuraVaryHolder, place);
  const TPoint cell = f.GetCellPoint();
  int32_t start[3];
  for (size_t i = 0; i < 3; ++i) {
    const TLight& l = *vary.Lights[i + 2];
    EXPECT_EQ(l.Active, 10298);
    EXPECT_EQ(l.OrbitRadius, 40);
    EXPECT_EQ(l.X, cell.X);
    EXPECT_EQ(l.Y, cell.Y);
    start[i] = l.OrbitAngle;
  }
  EXPECT_EQ(start[0] % 360, 0);
  EXPECT_EQ(start[1] % 360, 120);
  EXPECT_EQ(start[2] % 360, 240);
  // Count the turns of the first light, each 30 degrees, and keep the three 120 degrees apart.
  int turns = 0;
  int32_t last = start[0];
  for (uint32_t ms = 0; ms < 3000 && turns < 12; ms += FrameMs) {
    Tick();
    const int32_t a = vary.Lights[2]->OrbitAngle;
    if (a != last) {
      EXPECT_EQ(((a - last) % 360 + 360) % 360, 30);
      ++turns;
      last = a;
    }
    for (size_t i = 1; i < 3; ++i)
      EXPECT_EQ(((vary.Lights[i + 2]->OrbitAngle - a) % 360 + 360) % 360, int32_t(120 * i));
  }
  EXPECT_EQ(turns, 12);
  for (size_t i = 0; i < 3; ++i)
    EXPECT_EQ((vary.Lights[i + 2]->OrbitAngle - start[i]) % 360, 0) << i;
  Status(place, AuraVaryHolder, AuraClearingSkill);
  Tick();
  EXPECT_EQ(f.DrawOption, 1);
}

TEST_F(AuraAndArchery, TheFrozenFightersIceBobsSixPixelsEvery100Ms) {
  const int32_t place = PlaceAt(2, 1);
  Status(place, AuraSealHolder, 11028);
  Tick();
  const int32_t gy = FightField->Fighter(place)->GetCellPoint().Y;
  const TLight& ice = *Holder(AuraSealHolder, place).Lights[3];
  ASSERT_EQ(ice.Active, 10289);
  int32_t low = ice.Y, high = ice.Y, last = ice.Y;
  uint32_t lastMove = 0;
  for (uint32_t ms = 0; ms < 9000; ms += FrameMs) {
    Tick();
    if (ice.Y == last) continue;
    EXPECT_EQ(std::abs(ice.Y - last), 6);
    EXPECT_GE(ms - lastMove, 90u);
    lastMove = ms;
    last = ice.Y;
    low = std::min(low, ice.Y);
    high = std::max(high, ice.Y);
  }
  EXPECT_EQ(low, gy - 6);
  EXPECT_EQ(high, gy + 102);
}

// While the arrows or the ice hold a fighter, every other effect puts it back in the hurt pose;
// the status's own end puts it back in its own look, applying none of its outstanding results.
TEST_F(AuraAndArchery, TheArrowsAndTheIceHoldTheHurtPoseThroughOtherEffects) {
  for (uint16_t skill : {uint16_t(14033), uint16_t(11028)}) {
    SCOPED_TRACE(skill);
    ASSERT_NO_FATAL_FAILURE(Stand());
    const int32_t caster = PlaceAt(2, 2);
    const int32_t held = PlaceAt(1, 2);
    const uint8_t ownAction = FightField->Fighter(held)->Action;
    Status(held, AuraSealHolder, skill);
    Frames(2);
    Queue(caster, {held}, 10);
    ASSERT_TRUE(Play(138, caster, held));
    Tick();
    EXPECT_EQ(FightField->Fighter(held)->Action, TakeHitPose);
    // A result of the held fighter's own action waits on it when the status ends.
    const int32_t victim = PlaceAt(2, 3);
    const uint16_t victimHp = FightField->Fighter(victim)->Hp;
    Queue(held, {victim}, 10);
    Status(held, AuraSealHolder, AuraClearingSkill);
    Tick();
    const TFightHum& f = *FightField->Fighter(held);
    EXPECT_EQ(f.SealByte, 0);
    EXPECT_EQ(f.Action, ownAction);
    EXPECT_EQ(FightField->Fighter(victim)->Hp, victimHp);
    EXPECT_FALSE(f.Effects.empty());
    FightField->Fighter(held)->Effects.clear();
  }
}

// ---- The aura and mirror skills ----

// The cleansing waits for the light of the last one listed, or for its cast light alone.
TEST_F(AuraAndArchery, TheStatusReleaseEndsWithTheLightOfTheLastOneListed) {
  struct Case {
    const char* name;
    int emptied;  // 0 none, 1 the neighbours of the target, 2 the target named off the field
    size_t lastSlot;
  };
  const Case cases[] = {{"three", 0, 4}, {"one", 1, 2}, {"none", 2, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_NO_FATAL_FAILURE(Stand());
    const int32_t caster = PlaceAt(2, 2);
    int32_t target = PlaceAt(1, 2);
    if (c.emptied == 1)
      for (int column : {1, 3}) FightField->ResetFighter(PlaceAt(1, column));
    if (c.emptied == 2) target = 200;
    TAttack& runner = RunnerOf(caster);
    runner.StartSkill(73, target, 0);
    ASSERT_TRUE(TickUntil([&] { return runner.Lights[c.lastSlot]->Active != 0; }));
    for (size_t s = c.lastSlot + 1; s < LightSlots; ++s) EXPECT_EQ(runner.Lights[s]->Active, 0);
    // Running while that light plays, over within three frames of its end.
    while (runner.Lights[c.lastSlot]->Active != 0) {
      ASSERT_NE(runner.Number, 0);
      Tick();
    }
    Frames(3);
    EXPECT_EQ(runner.Number, 0);
  }
}

TEST_F(AuraAndArchery, TheFightingSoulOnASideOfTenOwnsTwentyLightsAndFreesThem) {
  const int32_t caster = PlaceAt(0, 1);
  const int32_t before = LiveLights();
  TAttack& runner = RunnerOf(caster);
  runner.StartSkill(106, PlaceAt(2, 1), 0);
  // Both waves are there from the second wave on.
  Frames(30);
  EXPECT_EQ(LiveLights(), before + 20);
  ASSERT_TRUE(TickUntil([&] { return runner.Number == 0; }));
  EXPECT_EQ(LiveLights(), before);
  EXPECT_EQ(Violations(), std::vector<std::string>{});
}

TEST_F(AuraAndArchery, TheSoulMirrorStandsUnderTheFightersBeforeSideOneAndOverThemElsewhere) {
  struct Case {
    int row;
    uint8_t layer;
  };
  for (const Case c : {Case{2, 1}, Case{1, 3}}) {
    SCOPED_TRACE(c.row);
    ASSERT_NO_FATAL_FAILURE(Stand());
    const int32_t caster = c.row == 2 ? PlaceAt(0, 1) : PlaceAt(2, 2);
    TAttack& runner = RunnerOf(caster);
    runner.StartSkill(45, PlaceAt(c.row, 1), 0);
    ASSERT_TRUE(TickUntil([&] { return runner.Lights[2]->Active != 0; }));
    EXPECT_EQ(runner.Layers[2], c.layer);
    EXPECT_EQ(runner.LightMode, 2);
    ASSERT_TRUE(TickUntil([&] { return runner.Number == 0; }));
  }
}

TEST_F(AuraAndArchery, TheTargetIsSeeThroughOnlyWhileTheUnseenCastRuns) {
  for (int cutAfter : {-1, 40}) {
    SCOPED_TRACE(cutAfter);
    ASSERT_NO_FATAL_FAILURE(Stand());
    const int32_t caster = PlaceAt(2, 2);
    const TFightHum& target = *FightField->Fighter(PlaceAt(2, 1));
    TAttack& runner = RunnerOf(caster);
    runner.StartSkill(134, PlaceAt(2, 1), 0);
    ASSERT_TRUE(TickUntil([&] { return target.DrawOption == 3; }));
    if (cutAfter < 0) {
      ASSERT_TRUE(TickUntil([&] { return runner.Number == 0; }));
    } else {
      Frames(cutAfter);
      ASSERT_NE(runner.Number, 0);
      runner.FreeCurrent();
    }
    EXPECT_EQ(target.DrawOption, 1);
  }
}

// ---- The archery ----

TEST_F(AuraAndArchery, TheArrowRainStrikesOnlyWhoTakesPartAndSharesTheSecondVolley) {
  const int32_t caster = PlaceAt(2, 2);
  // Around (1, 1): (1, 0) is sealed and takes no part; (0, 2) falls to the first share.
  const int32_t target = PlaceAt(1, 1);
  const int32_t falls = PlaceAt(0, 2);
  FightField->Fighter(falls)->Hp = 1;
  Resnapshot();
  std::vector<int32_t> listed;
  for (int r : {0, 1})
    for (int col : {0, 1, 2}) listed.push_back(PlaceAt(r, col));
  std::vector<int32_t> struck = listed;
  struck.push_back(caster);
  Queue(caster, struck, 10);
  TAttack& runner = RunnerOf(caster);
  runner.StartSkill(140, target, 0);
  Tick();
  const TArrowOverSky* e = runner.ArrowOverSky;
  ASSERT_NE(e, nullptr);
  ASSERT_EQ(e->TargetCount, 6);
  const TFightHum& c = *FightField->Fighter(caster);
  EXPECT_EQ(c.ShowShadow, 0);
  // Per step, the listed fighters with arrows; per volley, the shares each cell took.
  std::map<int, std::set<int32_t>> armed;
  std::set<int32_t> sparked;
  std::map<int, std::map<std::pair<int, int>, int>> shares;
  std::map<int, std::set<std::pair<int, int>>> sounded;
  size_t seen = 0;
  while (runner.Number != 0 && runner.ArrowOverSky) {
    const int step = runner.ArrowOverSky->Step;
    for (size_t i = 0; i < e->TargetCount; ++i)
      if (e->ArrowA[i] && e->ArrowA[i]->Active != 0) armed[step].insert(e->Targets[i]);
    for (size_t i = 0; i < e->TargetCount; ++i)
      if (e->SparkC[i]) sparked.insert(e->Targets[i]);
    for (; seen < hits_.size(); ++seen) {
      const THitCall& h = hits_[seen];
      if (h.Applied)
        ++shares[step][{h.Row, h.Column}];
      else
        sounded[step].insert({h.Row, h.Column});
      if (h.Applied) EXPECT_EQ(h.Second, 4);
    }
    Tick();
    ASSERT_LT(armed.size() + shares.size(), 100u);
  }
  std::set<int32_t> takingPart(listed.begin(), listed.end());
  takingPart.erase(PlaceAt(1, 0));
  // The volleys are made at steps 2 and 3, and seen from the steps after them.
  EXPECT_EQ(armed[3], takingPart);
  EXPECT_TRUE(shares[3].empty());
  ASSERT_EQ(shares[4].size(), 5u);
  for (const auto& [cell, n] : shares[4]) {
    EXPECT_GE(n, 2) << cell.first << "," << cell.second;
    EXPECT_LE(n, 4) << cell.first << "," << cell.second;
  }
  // The fallen one gets no arrows and no sound after the second volley.
  std::set<int32_t> standing = takingPart;
  standing.erase(falls);
  EXPECT_EQ(sparked, standing);
  std::set<std::pair<int, int>> cells;
  for (int32_t p : standing)
    cells.insert({FightField->Fighter(p)->Row, FightField->Fighter(p)->Column});
  EXPECT_EQ(sounded[5], cells);
  Tick();
  // Home again, its own results applied, its ground shadow still off.
  EXPECT_EQ(c.ShowShadow, 0);
  EXPECT_TRUE(c.Effects.empty());
  FightField->Fighter(caster)->ShowShadow = 1;
  // The one that fell lies down.
  std::vector<std::string> left;
  for (const std::string& v : Violations())
    if (v.rfind("place " + std::to_string(falls) + " ", 0) != 0) left.push_back(v);
  EXPECT_EQ(left, std::vector<std::string>{});
  EXPECT_EQ(FightField->Fighter(falls)->Action, 26);
}

// With nobody around the target standing free, the rain is the archer's leap alone: no arrows
// and no shares; the archer's own results come down in four parts when it is put back.
TEST_F(AuraAndArchery, TheArrowRainWithNobodyTakingPartIsTheLeapAlone) {
  const int32_t caster = PlaceAt(2, 2);
  for (auto [r, c] : {std::pair{0, 3}, std::pair{1, 3}, std::pair{1, 4}})
    FightField->Fighter(PlaceAt(r, c))->Hp = 0;
  Frames(3);
  Resnapshot();
  const uint16_t hp = FightField->Fighter(caster)->Hp;
  Queue(caster, {caster}, 10);
  TAttack& runner = RunnerOf(caster);
  runner.StartSkill(140, PlaceAt(0, 4), 0);
  bool armed = false;
  while (runner.Number != 0) {
    if (const TArrowOverSky* e = runner.ArrowOverSky)
      for (size_t i = 0; i < e->TargetCount; ++i) armed = armed || e->ArrowA[i] || e->SparkC[i];
    Tick();
  }
  EXPECT_FALSE(armed);
  EXPECT_TRUE(AppliedHits().empty());
  EXPECT_TRUE(FightField->Fighter(caster)->Effects.empty());
  EXPECT_EQ(FightField->Fighter(caster)->Hp, hp - 10);
}

TEST_F(AuraAndArchery, TheBlinkArrowKeepsTheScreenDarkUntilItGoes) {
  const int32_t caster = PlaceAt(2, 2);
  TAttack& runner = RunnerOf(caster);
  Queue(caster, {PlaceAt(1, 2)}, 10);
  runner.StartSkill(139, PlaceAt(1, 2), 0);
  Tick();
  EXPECT_EQ(FightField->DarkenOn, 1);
  uint8_t deepest = 0;
  while (runner.Number != 0) {
    EXPECT_EQ(FightField->DarkenOn, 1);
    deepest = std::max(deepest, FightField->DarkenAlpha);
    Tick();
  }
  EXPECT_EQ(deepest, 200);
  EXPECT_EQ(FightField->DarkenOn, 0);
}

TEST_F(AuraAndArchery, TheBowIsLoosedAfterEveryShotAlsoWhenItIsCutShort) {
  for (uint16_t n : {uint16_t(138), uint16_t(139), uint16_t(140)})
    for (int frames : {-1, 10, 30, 50, 70}) {
      SCOPED_TRACE(std::to_string(n) + " after " + std::to_string(frames));
      ASSERT_NO_FATAL_FAILURE(Stand());
      const int32_t caster = PlaceAt(2, 2);
      Queue(caster, {PlaceAt(1, 2)}, 10);
      if (frames < 0) {
        ASSERT_TRUE(Play(n, caster, PlaceAt(1, 2)));
      } else {
        RunnerOf(caster).StartSkill(n, PlaceAt(1, 2), 0);
        Frames(frames);
        RunnerOf(caster).FreeCurrent();
      }
      EXPECT_EQ(FightField->Fighter(caster)->HeldFrame, 255);
      EXPECT_EQ(FightField->DarkenOn, 0);
    }
}

// ---- The third-grade status attacks ----

TEST_F(AuraAndArchery, AnEdgeColumnListsTwoForTheThirdGrade) {
  for (uint16_t n : {uint16_t(174), uint16_t(175), uint16_t(176), uint16_t(177)})
    for (int column : {0, 4}) {
      SCOPED_TRACE(std::to_string(n) + " column " + std::to_string(column));
      ASSERT_NO_FATAL_FAILURE(Stand());
      const int32_t caster = PlaceAt(2, 2);
      std::vector<int32_t> row;
      for (int c = 0; c < FieldColumns; ++c) row.push_back(PlaceAt(1, c));
      Queue(caster, row, 10);
      lights_.clear();
      hits_.clear();
      ASSERT_TRUE(Play(n, caster, PlaceAt(1, column)));
      std::set<int> struck;
      for (const THitCall& h : AppliedHits())
        if (h.Row == 1) struck.insert(h.Column);
      // The whirlwind strikes nobody: its winds fly in on slots 6 on, one per listed fighter.
      if (n == 176) {
        EXPECT_TRUE(struck.empty());
        EXPECT_TRUE(lights_.count({caster, 7}));
        EXPECT_FALSE(lights_.count({caster, 8}));
        continue;
      }
      EXPECT_EQ(struck, (column == 0 ? std::set<int>{0, 1} : std::set<int>{3, 4}));
      FightField->Fighter(caster)->Effects.clear();
    }
}

// The clump and the ice are over once the first one listed has its frost or dust on its last
// frame; with nobody listed, once they have cast.
TEST_F(AuraAndArchery, TheClumpAndTheIceEndWhenTheFirstListedFightersSecondLightHolds) {
  for (uint16_t n : {uint16_t(174), uint16_t(175)})
    for (bool listed : {true, false}) {
      SCOPED_TRACE(std::to_string(n) + (listed ? " listed" : " nobody"));
      ASSERT_NO_FATAL_FAILURE(Stand());
      const int32_t caster = PlaceAt(2, 2);
      TAttack& runner = RunnerOf(caster);
      runner.StartSkill(n, listed ? PlaceAt(1, 2) : 200, 0);
      uint8_t lastStep = 0;
      uint8_t lastFrame = 0;
      uint32_t ms = 0;
      for (; runner.Number != 0 && ms < EffectLimitMs; ms += FrameMs) {
        const TLight* second = nullptr;
        if (n == 174 && runner.Clump3) {
          lastStep = runner.Clump3->Step;
          second = runner.Clump3->SecondWave[0].get();
        } else if (n == 175 && runner.IceBound3) {
          lastStep = runner.IceBound3->Step;
          second = runner.IceBound3->SecondWave[0].get();
        }
        if (second) {
          // It ends on the frame after its light has come to its last frame.
          EXPECT_LT(lastFrame, 14);
          lastFrame = second->FrameIndex;
        }
        Tick();
      }
      EXPECT_EQ(runner.Number, 0);
      EXPECT_EQ(lastStep, 4);
      if (listed) EXPECT_EQ(lastFrame, 14);
      // With nobody listed it ends right after the cast's wait.
      if (!listed) EXPECT_LT(ms, n == 174 ? 1000u : 1400u);
      EXPECT_EQ(Violations(), std::vector<std::string>{});
    }
}

TEST_F(AuraAndArchery, TheBossCastsTheIceWhereItStandsWithItsOtherPartsHidden) {
  struct Case {
    int32_t id;
    TFieldCell at;
    std::vector<TFieldCell> hidden;
  };
  const Case cases[] = {{35054, {0, 2}, {{0, 2}}},
                        {35055, {1, 3}, {{1, 1}, {0, 2}}},
                        {35056, {1, 1}, {{1, 3}, {0, 2}}}};
  for (const Case& c : cases) {
    for (bool cutShort : {false, true}) {
      SCOPED_TRACE(std::to_string(c.id) + (cutShort ? " cut short" : ""));
      ASSERT_NO_FATAL_FAILURE(Stand());
      for (auto [id, cell] :
           {std::pair{35054, TFieldCell{0, 2}}, std::pair{35055, TFieldCell{1, 3}},
            std::pair{35056, TFieldCell{1, 1}}})
        Reseat(cell.Row, cell.Column, id);
      Resnapshot();
      const int32_t caster = PlaceAt(c.at.Row, c.at.Column);
      const TFightHum& boss = *FightField->Fighter(caster);
      const TPoint stands{boss.X, boss.Y};
      TAttack& runner = RunnerOf(caster);
      runner.StartSkill(175, PlaceAt(2, 2), 0);
      Tick();
      EXPECT_EQ(boss.Action, 38);
      EXPECT_EQ(boss.X, stands.X);
      EXPECT_EQ(boss.Y, stands.Y);
      auto shown = [&](TFieldCell cell) {
        return FightField->Fighter(PlaceAt(cell.Row, cell.Column))->Visible;
      };
      for (int i = 0; i < 40 && runner.Number != 0; ++i) {
        for (TFieldCell cell : {TFieldCell{0, 2}, TFieldCell{1, 1}, TFieldCell{1, 3}}) {
          const bool hidden = std::any_of(c.hidden.begin(), c.hidden.end(), [&](TFieldCell h) {
            return h.Row == cell.Row && h.Column == cell.Column;
          });
          EXPECT_EQ(shown(cell), hidden ? 0 : 1) << cell.Row << "," << cell.Column;
        }
        Tick();
      }
      if (cutShort)
        runner.FreeCurrent();
      else
        ASSERT_TRUE(TickUntil([&] { return runner.Number == 0; }));
      for (TFieldCell cell : {TFieldCell{0, 2}, TFieldCell{1, 1}, TFieldCell{1, 3}})
        EXPECT_EQ(shown(cell), 1) << cell.Row << "," << cell.Column;
    }
  }
}

TEST_F(AuraAndArchery, TheGaleLiftsEachFighter150PixelsOverAShadowLeftOnTheGround) {
  const int32_t caster = PlaceAt(0, 2);
  TAttack& runner = RunnerOf(caster);
  std::vector<int32_t> row{PlaceAt(2, 0), PlaceAt(2, 1), PlaceAt(2, 2)};
  Queue(caster, row, 10);
  runner.StartSkill(177, PlaceAt(2, 1), 0);
  std::map<int32_t, int32_t> highest;
  std::map<int32_t, double> fastest;
  std::map<int32_t, int32_t> lastY;
  bool shadowLeft = false;
  while (runner.Number != 0) {
    Tick();
    for (size_t i = 0; i < row.size(); ++i) {
      const TFightHum& f = *FightField->Fighter(row[i]);
      const int32_t cellY = f.GetCellPoint().Y;
      if (f.Y < cellY && runner.Gale3 && runner.Gale3->Step == 4) {
        EXPECT_EQ(f.ShowShadow, 0);
        const TLight& shadow = *runner.Lights[i + 5];
        EXPECT_EQ(shadow.PictureName, "Shadow2");
        EXPECT_EQ(shadow.Y, cellY);
        shadowLeft = true;
      }
      highest[row[i]] = std::max(highest[row[i]], cellY - f.Y);
      if (lastY.count(row[i]))
        fastest[row[i]] = std::max(fastest[row[i]], double(lastY[row[i]] - f.Y) / FrameMs);
      lastY[row[i]] = f.Y;
    }
  }
  EXPECT_TRUE(shadowLeft);
  for (int32_t p : row) {
    EXPECT_EQ(highest[p], 150) << p;
    EXPECT_NEAR(fastest[p], 0.36, 0.08) << p;
  }
  Tick();
  EXPECT_EQ(Violations(), std::vector<std::string>{});
}

// ---- What a hostile server may send ----

// The turn naming each skill of these effects, with an entry off the grid, an entry count and a
// record length that lie, cut at every length: nothing reads outside the body, and every runner
// is idle again within the limit.
TEST_F(AuraAndArchery, TurnsOfTheseSkillsCutAndLyingLeaveEveryRunnerIdle) {
  const uint16_t skills[] = {10026, 11024, 11025, 12024, 12025, 13021, 13025,
                             14033, 14036, 14037, 20025, 20026, 20027, 20028};
  for (const uint16_t skill : skills) {
    SCOPED_TRACE(skill);
    ASSERT_NO_FATAL_FAILURE(Stand());
    TurnAction a;
    a.row = 2;
    a.column = 2;
    a.skill = skill;
    TurnEntry struck;
    struck.row = 1;
    struck.column = 2;
    struck.results = {{25, 20, 1}, {222, 0, 0}};
    TurnEntry offGrid = struck;
    offGrid.row = 7;
    offGrid.column = 9;
    offGrid.count = 40;
    a.entries = {struck, offGrid};
    a.entryCount = 9;
    a.length = 200;
    const std::string message = TurnMessage({a});
    for (size_t cut = 2; cut <= message.size(); ++cut) {
      FConnect->Receive(uint8_t(message[0]), message.substr(1, cut - 1));
      Frames(3);
    }
    EXPECT_TRUE(TickUntil([&] {
      for (int32_t p = 0; p < FighterPlaces; ++p)
        if (RunnerOf(p).Number != 0) return false;
      return true;
    })) << "a runner is still busy";
  }
}
}  // namespace
