/*
 * Pins the effect and status tables to written-out expectations: class names, kinds, routines and
 * the objects their rows make. An effect number leads through EffectRow to its row and through
 * EffectOps to its routines; Make then puts the object into a TAttack, either in Current or in a
 * reference kept for the class, and the tests look for it there. A status is found by holder and
 * number together, and its Make returns an untyped pointer that goes back to the same row's Free.
 * Objects are made directly, with no frames played. The expected values are literals, so a change
 * to either table must be matched here.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <span>
#include <string>
#include <tuple>
#include <utility>

#include "fight/attack.h"
#include "fight/effect_table.h"
#include "fight/effects/back_thrust.h"
#include "fight/effects/bene_achillean.h"
#include "fight/effects/big_bow.h"
#include "fight/effects/big_throw_car.h"
#include "fight/effects/boundary_me.h"
#include "fight/effects/boxing_of_sun.h"
#include "fight/effects/cold_gorgeous.h"
#include "fight/effects/dark_incantation.h"
#include "fight/effects/flashing_stiff_wind.h"
#include "fight/effects/gold_shield.h"
#include "fight/effects/gold_shield_me.h"
#include "fight/effects/heaven_dead_yellow_supersed.h"
#include "fight/effects/knight_strike.h"
#include "fight/effects/kurning_sword.h"
#include "fight/effects/magic_protect.h"
#include "fight/effects/magic_protect_me.h"
#include "fight/effects/meteor.h"
#include "fight/effects/out_enemy.h"
#include "fight/effects/peach_just.h"
#include "fight/effects/phoenix_rabid.h"
#include "fight/effects/pity_soldier.h"
#include "fight/effects/pity_soldier_me.h"
#include "fight/effects/snake_eight.h"
#include "fight/effects/sword_breath.h"
#include "fight/effects/sword_hell.h"
#include "fight/effects/tiger_cast.h"
#include "fight/effects/wind_move.h"
#include "fight/status_table.h"

namespace {
using R = TEffectRoutine;

// Walks the whole table once. Position n must hold the row numbered n, as the table is read by
// index here. Numbers with a special kind are listed as cases; a number that falls to the default
// must name a class.
TEST(EffectTable, EveryNumberHasItsRowAndTheSpecialNumbersTheirKinds) {
  const auto& table = EffectTable();
  for (uint16_t n = 0; n < EffectNumbers; ++n) {
    const TEffectRow& row = table[n];
    EXPECT_EQ(row.Number, n);
    switch (n) {
      case 0:
      case 11:
      case 121:
      case 137:
      case 238:
      case 255:
        EXPECT_EQ(row.Kind, TEffectKind::Nothing) << n;
        break;
      case 248:
      case 249:
      case 251:
      case 252:
      case 253:
        EXPECT_EQ(row.Kind, TEffectKind::Lights) << n;
        break;
      case 250:
        EXPECT_EQ(row.Kind, TEffectKind::ElementCycle);
        break;
      default:
        // An assertion that ends the test, so the first row without a name stops the walk. Tests
        // further down build a std::string from the class name, which a null pointer cannot give.
        ASSERT_NE(row.ClassName, nullptr) << n;
        // The comparison binds both ways: a Current row needs a base name, and a row with a base
        // name must be Current.
        EXPECT_EQ(row.Kind == TEffectKind::Current, row.BaseName != nullptr) << n;
        // A Typed row needs both functions, because the reference test below calls them without a
        // null check. A row of another kind passes as long as at least one of the two is missing.
        EXPECT_EQ(row.Kind == TEffectKind::Typed, row.Reference && row.Holds) << n;
    }
  }
  // Numbers past the last row must still get an answer, a row of kind Nothing, and not a read
  // beyond the table. 65535 is the largest value the parameter type can carry.
  for (uint16_t n : {258, 1000, 65535}) EXPECT_EQ(EffectRow(n).Kind, TEffectKind::Nothing) << n;
}

// One expected row, filled by position in the cases below. The field order therefore matters: run,
// over and under share a type, so two swapped entries would still compile.
struct SampleRow {
  uint16_t number;
  const char* className;
  TEffectKind kind;
  TEffectArgs args;
  TEffectExtra extra;
  // Zero in the cases whose extra is not a constant. Zero can also be a real constant, as for
  // number 2, so extra has to be compared as well.
  uint8_t constant;
  R run, over, under;
  TFinishedTest finished;
};

// The samples cover rows that share a class and rows with unusual routines. Numbers 2 and 3 are
// both TCatch with constants 0 and 1, while 185 and 186 are both TRocky2 with 2 and 1, so the
// constant does not follow the order of the numbers. A typed row need not run by Slot0 either: 64
// runs by Slot1, draws over by Slot2 and has nothing to draw under.
TEST(EffectTable, RowsNameTheirClassArgumentsAndRoutines) {
  constexpr auto C = TEffectKind::Current;
  constexpr auto T = TEffectKind::Typed;
  constexpr auto CT = TEffectArgs::CasterTarget;
  constexpr auto none = TEffectExtra::None;
  // Spelled with a k because const is a keyword.
  constexpr auto konst = TEffectExtra::Constant;
  constexpr auto kind = TEffectExtra::KindArgument;
  constexpr auto flag = TFinishedTest::FinishedFlag;
  constexpr auto own = TFinishedTest::Own;
  const SampleRow cases[] = {
      {2, "TCatch", C, CT, konst, 0, R::Slot0, R::Slot1, R::Slot2, flag},
      {3, "TCatch", C, CT, konst, 1, R::Slot0, R::Slot1, R::Slot2, flag},
      {5, "TEnterFight", T, TEffectArgs::Caster, none, 0, R::Own, R::None, R::None, own},
      {6, "TExitFight", T, TEffectArgs::Caster, none, 0, R::Own, R::None, R::None, own},
      {31, "TMirrorAtk", T, TEffectArgs::Target, none, 0, R::Own, R::None, R::None, flag},
      {54, "THeal", C, CT, none, 0, R::Slot0, R::Slot1, R::Slot2, flag},
      {57, "TAllHeal", C, CT, kind, 0, R::Slot0, R::Slot1, R::Slot2, flag},
      {64, "TGodWater", T, CT, kind, 0, R::Slot1, R::Slot2, R::None, flag},
      {106, "TWildFightSoul", T, CT, none, 0, R::Own, R::Own, R::Own, flag},
      {112, "TRandomHit", T, CT, none, 0, R::Slot0, R::None, R::None, own},
      {185, "TRocky2", T, CT, konst, 2, R::Own, R::None, R::None, flag},
      {186, "TRocky2", T, CT, konst, 1, R::Own, R::None, R::None, flag},
      {227, "TSnakeEight", C, CT, konst, 2, R::Slot0, R::Slot1, R::Slot2, flag},
      {244, "TTurtleRHand", T, CT, none, 0, R::Own, R::Own, R::Own, flag},
      {257, "TTest2", T, CT, none, 0, R::Own, R::None, R::None, flag},
  };
  for (const SampleRow& c : cases) {
    const TEffectRow& row = EffectRow(c.number);
    SCOPED_TRACE(c.number);
    // Compares the characters, since two equal literals need not share an address.
    EXPECT_STREQ(row.ClassName, c.className);
    EXPECT_EQ(row.Kind, c.kind);
    EXPECT_EQ(row.Args, c.args);
    EXPECT_EQ(row.Extra, c.extra);
    EXPECT_EQ(row.Constant, c.constant);
    EXPECT_EQ(row.Run, c.run);
    EXPECT_EQ(row.DrawOver, c.over);
    EXPECT_EQ(row.DrawUnder, c.under);
    EXPECT_EQ(row.Finished, c.finished);
  }
  // Only two classes draw under the fighters by their own routine.
  std::set<uint16_t> ownUnder;
  // Searches the whole table and not just the samples, so another typed row that begins to draw
  // under by its own routine fails here even if it is not listed above.
  for (const TEffectRow& row : EffectTable())
    if (row.Kind == TEffectKind::Typed && row.DrawUnder == R::Own) ownUnder.insert(row.Number);
  EXPECT_EQ(ownUnder, (std::set<uint16_t>{106, 244}));
}

// The strikes, the drawer and its kin, the snakes, the throws, the ice and fire seas, the magic
// swords and the scarf waves make their own classes, no stand-in.
TEST(EffectTable, TheStrikesSwordsAndWavesMakeTheirClasses) {
  // Checks names and the presence of routines without making anything. A number with routines from
  // EffectOps is also one that BuiltNumbers gives to the bench to play.
  const std::map<uint16_t, std::string> classes = {{33, "TSpiritAxe"},
                                                   {38, "TGravelSeize"},
                                                   {39, "TGiantSnake"},
                                                   {61, "TSkyFreezeStrike"},
                                                   {66, "TDarkMind"},
                                                   {68, "TSkyIceStrike"},
                                                   {97, "TSeaOfFire"},
                                                   {98, "TFireGodWrath"},
                                                   {99, "TDargonStrike"},
                                                   {125, "TMountainThrow"},
                                                   {126, "THealthDrawer"},
                                                   {181, "TWarStep"},
                                                   {182, "TMagicalShield"},
                                                   {183, "TTaiChiLightning"},
                                                   {212, "TFireSickle"},
                                                   {213, "TLionSnap"},
                                                   {214, "TBravelyTwoGradation"},
                                                   {219, "TYellowScarfAnger"},
                                                   {220, "TYellowScarfViolentWave"},
                                                   {222, "TMagicSwordEarth"},
                                                   {223, "TMagicSwordWater"},
                                                   {224, "TMagicSwordFire"},
                                                   {225, "TMagicSwordWind"}};
  for (const auto& [n, name] : classes) {
    SCOPED_TRACE(n);
    EXPECT_STREQ(EffectRow(n).ClassName, name.c_str());
    EXPECT_NE(EffectOps(n), nullptr);
  }
}

// A class's rows share one reference of the runner and no two classes share one: a row that
// names the wrong reference would leave its object unseen by the runner's passes.
// The strikes, volleys, punches, god water and the elephants are built: each number names its
// class and the runner makes it, no stand-in.
TEST(EffectTable, TheStrikesVolleysPunchesGodWaterAndTheElephantsAreBuilt) {
  const std::pair<uint16_t, const char*> built[] = {{32, "TWeightlessWave"},
                                                    {34, "TShootingStarShell"},
                                                    {35, "TToothedBall"},
                                                    {37, "TWarElephant"},
                                                    {62, "TFreezePunch"},
                                                    {63, "TSuperRefillMana"},
                                                    {64, "TGodWater"},
                                                    {93, "TBombPunch"},
                                                    {94, "TMagmaBomb"},
                                                    {95, "TFireTwister"},
                                                    {96, "TThunderFire"},
                                                    {122, "TLightningDestroy"},
                                                    {123, "TStormFlashingBall"},
                                                    {169, "TCityWall"},
                                                    {200, "TRedlotusFire"},
                                                    {201, "TRuptureSky"},
                                                    {202, "TShakeMallet"},
                                                    {203, "TColdAdularia"},
                                                    {204, "TThreeSidesIceSwords"},
                                                    {205, "TViolentCattle"},
                                                    {206, "TBiteSpiritPoisonous"},
                                                    {207, "TRoastFlame"}};
  for (const auto& [n, name] : built) {
    SCOPED_TRACE(n);
    EXPECT_STREQ(EffectRow(n).ClassName, name);
    EXPECT_NE(EffectOps(n), nullptr);
  }
}

// Collects the reference of each typed row from one runner and compares addresses in both
// directions: class to address for rows that share a class, address to class for rows that must
// not share.
TEST(EffectTable, EachTypedClassHasOneReferenceOfItsOwn) {
  // The addresses lie inside this object, so one runner has to serve the whole loop; references
  // taken from two runners could not be compared.
  TAttack attack(0);
  std::map<std::string, const void*> byClass;
  std::map<const void*, std::string> byAddress;
  for (const TEffectRow& row : EffectTable()) {
    if (row.Kind != TEffectKind::Typed) continue;
    const void* address = row.Reference(attack);
    // A fresh runner holds no effect, so each typed reference must report itself empty before
    // anything is made.
    EXPECT_FALSE(row.Holds(attack)) << row.Number;
    // When the class is already known, emplace changes nothing and returns the earlier entry. For
    // 186 that is the address stored by 185, and the next check then compares the two rows of
    // TRocky2.
    auto [c, newClass] = byClass.emplace(row.ClassName, address);
    EXPECT_EQ(c->second, address) << row.ClassName;
    // Only the first row of a class enters its address. Without this condition the second row of a
    // shared class would find its own address taken and be reported as a clash.
    if (newClass) {
      auto [a, newAddress] = byAddress.emplace(address, row.ClassName);
      EXPECT_TRUE(newAddress) << row.ClassName << " and " << a->second;
    }
  }
  // The count of distinct typed classes, not of rows: 185 and 186 add one between them. It has to
  // change when a typed class is added or removed.
  EXPECT_EQ(byClass.size(), 119u);
  // The references must lie in the runner from ThrowStone to Test2, both included, so the check
  // depends on the order in which TAttack declares them. A typed reference declared before the
  // first or after the last fails, and these two bounds must then move with it.
  const auto* first = reinterpret_cast<const char*>(&attack.ThrowStone);
  const auto* last = reinterpret_cast<const char*>(&attack.Test2);
  for (const auto& [address, name] : byAddress) {
    const auto* p = static_cast<const char*>(address);
    EXPECT_TRUE(p >= first && p <= last) << name;
  }
}

// Holder and number are looked up as a pair, so the same number can have a row with one holder and
// none with another: 46 is TIceBoundMe for Seal and nothing for Strong. Status numbers are also
// apart from effect kinds: effect 137 is Nothing, yet Seal has a class for status 137.
TEST(StatusTable, HoldersCreateTheirOwnClassesOnly) {
  struct Case {
    THolderKind holder;
    uint16_t status;
    const char* className;  // null: the holder keeps the number without an object
    R run;
    // Set only where the object is handled as a class other than the one the row names; null means
    // that the row must have no such entry.
    const char* madeAs;
  };
  const Case cases[] = {
      {THolderKind::Seal, 46, "TIceBoundMe", R::Own, nullptr},
      {THolderKind::Seal, 137, "TShakeTake", R::Own, nullptr},
      {THolderKind::Vary, 16, "TBoundaryMe", R::Slot0, nullptr},
      {THolderKind::Vary, 36, "TGoldShieldMe", R::Slot0, "TBoundaryMe"},
      {THolderKind::Faint, 255, "TTardyMe", R::Own, nullptr},
      {THolderKind::Special, 14, "TSpellMe", R::Own, nullptr},
      {THolderKind::Strong, 228, "TPitySoldierMe", R::Own, nullptr},
      {THolderKind::Seal, 13, nullptr, R::None, nullptr},
      {THolderKind::Vary, 11, nullptr, R::None, nullptr},
      {THolderKind::Strong, 46, nullptr, R::None, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.status);
    const TStatusRow* row = StatusRow(c.holder, c.status);
    if (!c.className) {
      // For these pairs the lookup must return null itself, not a row with empty fields, so there
      // is nothing further to compare.
      EXPECT_EQ(row, nullptr);
      continue;
    }
    ASSERT_NE(row, nullptr);
    EXPECT_STREQ(row->ClassName, c.className);
    EXPECT_EQ(row->Run, c.run);
    if (c.madeAs) {
      EXPECT_STREQ(row->MadeAs, c.madeAs);
    } else {
      EXPECT_EQ(row->MadeAs, nullptr);
    }
  }
  // Totals per holder catch rows added or lost outside the cases above. Indexing starts a new
  // holder at zero, and a row under a holder not listed here adds a key that makes the maps
  // differ.
  std::map<THolderKind, int> perHolder;
  for (const TStatusRow& row : StatusTable()) ++perHolder[row.Holder];
  EXPECT_EQ(perHolder, (std::map<THolderKind, int>{{THolderKind::Seal, 8},
                                                   {THolderKind::Vary, 14},
                                                   {THolderKind::Faint, 11},
                                                   {THolderKind::Special, 3},
                                                   {THolderKind::Strong, 9}}));
}

// The bolt rain, the tiger, the peach, the blessings, the siege stone and the sword dashes: each
// number makes an object of the class its row names, and each status of theirs its own class.
template <class C>
bool MadeAs(const TBaseSkill* made) {
  // A null pointer gives false, so a Make that leaves Current empty fails too. An object of a
  // class derived from C also passes, so this shows that the object is a C, not that it is exactly
  // C.
  return dynamic_cast<const C*>(made) != nullptr;
}

TEST(EffectTable, TheRainTigerPeachBlessingSiegeAndDashNumbersMakeTheirClasses) {
  struct Case {
    uint16_t number;
    const char* className;
    // The class to test for is a template argument, so each case carries a pointer to the MadeAs
    // instance for its own class.
    bool (*made)(const TBaseSkill*);
  };
  const Case cases[] = {
      {152, "TMagicProtect", &MadeAs<TMagicProtect>},
      {170, "TBigThrowCar", &MadeAs<TBigThrowCar>},
      {172, "TSwordBreath", &MadeAs<TSwordBreath>},
      {173, "TOutEnemy", &MadeAs<TOutEnemy>},
      {215, "TWindMove", &MadeAs<TWindMove>},
      {216, "TSwordHell", &MadeAs<TSwordHell>},
      {217, "TKurningSword", &MadeAs<TKurningSword>},
      {218, "TBigBow", &MadeAs<TBigBow>},
      {221, "TDarkIncantation", &MadeAs<TDarkIncantation>},
      {226, "TColdGorgeous", &MadeAs<TColdGorgeous>},
      {227, "TSnakeEight", &MadeAs<TSnakeEight>},
      {228, "TPitySoldier", &MadeAs<TPitySoldier>},
      {229, "TBeneAchillean", &MadeAs<TBeneAchillean>},
      {230, "TPeachJust", &MadeAs<TPeachJust>},
      {231, "THeavenDeadYellowSupersed", &MadeAs<THeavenDeadYellowSupersed>},
      {247, "TTigerCast", &MadeAs<TTigerCast>},
  };
  TAttack attack(0);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.number);
    const TEffectRow& row = EffectRow(c.number);
    EXPECT_STREQ(row.ClassName, c.className);
    const TEffectOps* ops = EffectOps(c.number);
    ASSERT_NE(ops, nullptr);
    // The row's own constant is passed on, as classes may be made with different ones: 227 hands
    // over 2.
    ops->Make(attack, TEffectStart{0, 1, row.Constant});
    EXPECT_TRUE(c.made(attack.Current.get()));
    // Destroys the object before the next case, so that a Make that stores nothing cannot pass on
    // what the previous number left behind.
    attack.Current.reset();
  }
  for (auto [holder, status, className] :
       {std::tuple{THolderKind::Special, uint16_t(152), "TMagicProtectMe"},
        std::tuple{THolderKind::Strong, uint16_t(228), "TPitySoldierMe"}}) {
    const TStatusRow* row = StatusRow(holder, status);
    ASSERT_NE(row, nullptr);
    EXPECT_STREQ(row->ClassName, className);
    const TStatusOps* ops = StatusOps(*row);
    ASSERT_NE(ops, nullptr);
    // The pointer comes back as void*, which cannot be deleted as it is; the row's own Free knows
    // the type and has to take it back.
    void* made = ops->Make(0, status);
    ASSERT_NE(made, nullptr);
    ops->Free(made);
  }
}
}  // namespace

namespace {
// A status row built: it names its class and makes and frees its object by its own routines.
struct TBuiltStatus {
  THolderKind holder;
  uint16_t status;
  const char* className;
};
// Takes each status through lookup, name, routines, making and freeing. A failed assertion here
// ends only this helper: the remaining statuses are skipped, while the calling test goes on.
void ExpectStatusesBuilt(std::span<const TBuiltStatus> statuses) {
  for (const TBuiltStatus& s : statuses) {
    SCOPED_TRACE(s.status);
    const TStatusRow* row = StatusRow(s.holder, s.status);
    ASSERT_NE(row, nullptr);
    EXPECT_STREQ(row->ClassName, s.className);
    ASSERT_NE(row->Ops, nullptr);
    // The lookup must hand out the row's own routines, so that the pair used below is the one the
    // status gets through StatusOps.
    EXPECT_EQ(StatusOps(*row), row->Ops);
    void* made = row->Ops->Make(0, s.status);
    ASSERT_NE(made, nullptr);
    row->Ops->Free(made);
  }
}
}  // namespace

// The aura and mirror skills, the archery and the third-grade status attacks, and the statuses
// that follow them, are built: their rows make their own classes, not the stand-in.
TEST(EffectTable, TheAuraArcheryAndThirdGradeNumbersMakeTheirClasses) {
  const std::map<uint16_t, std::string> effects{
      {45, "TSoulMirror"},    {72, "TBrightMirror"},   {73, "TStatusRelease"},
      {105, "TFireAmulet"},   {106, "TWildFightSoul"}, {130, "TTransferAttack"},
      {134, "TInvisible"},    {138, "TExactShoot"},    {139, "TCrossingBlinkArrow"},
      {140, "TArrowOverSky"}, {174, "TClump3"},        {175, "TIceBound3"},
      {176, "TWhirlWind3"},   {177, "TGale3"}};
  for (const auto& [n, name] : effects) {
    SCOPED_TRACE(n);
    // One side is a std::string, so this compares the text and not the pointers.
    EXPECT_EQ(EffectRow(n).ClassName, name);
    ASSERT_NE(EffectRow(n).Ops, nullptr);
    // Both ways to the routines must give the same object, which shows that nothing is standing in
    // for this number.
    EXPECT_EQ(EffectOps(n), EffectRow(n).Ops);
    EXPECT_NE(EffectRow(n).Ops->Make, nullptr);
  }
  // The list does not mirror the effects above: 45, 72, 105, 106, 130 and 134 appear in both,
  // while 44, 62, 129 and 137 are checked only as statuses.
  const TBuiltStatus statuses[] = {
      {THolderKind::Faint, 44, "TLandslipME"},     {THolderKind::Vary, 45, "TSoulMirrorME"},
      {THolderKind::Seal, 62, "TFreezePunchMe"},   {THolderKind::Strong, 72, "TBrightMirrorME"},
      {THolderKind::Vary, 105, "TFireAmuletME"},   {THolderKind::Strong, 106, "TWildFightSoulME"},
      {THolderKind::Strong, 129, "TWindFasterMe"}, {THolderKind::Vary, 130, "TTransferAttackME"},
      {THolderKind::Vary, 134, "TInvisibleME"},    {THolderKind::Seal, 137, "TShakeTake"}};
  ExpectStatusesBuilt(statuses);
}

// The anger effects, the effects derived from earlier classes and the statuses of the anger and
// of the second group's companions are built: each number makes its own class, not the stand-in.
TEST(EffectTable, TheAngerAndDerivedNumbersAndTheCompanionStatusesMakeTheirClasses) {
  const std::map<uint16_t, std::string> effects{
      {36, "TGoldShield"}, {65, "TSuperDissolve"}, {128, "TQuakeLightning"}, {178, "TAngryMind"},
      {179, "TCrazySoul"}, {180, "TAngerShield"},  {209, "TBoxingOfSun"}};
  TAttack attack(0);
  for (const auto& [n, name] : effects) {
    SCOPED_TRACE(n);
    EXPECT_EQ(EffectRow(n).ClassName, name);
    const TEffectOps* ops = EffectOps(n);
    ASSERT_NE(ops, nullptr);
    ASSERT_NE(ops->Make, nullptr);
  }
  // Of the effects above only 36 and 209 are actually made; for the others the test stops at a
  // Make that is set. Each object is released before the next is made, so the second cast cannot
  // see the first object.
  EffectOps(36)->Make(attack, TEffectStart{0, 1, 0});
  EXPECT_NE(dynamic_cast<const TGoldShield*>(attack.Current.get()), nullptr);
  attack.Current.reset();
  EffectOps(209)->Make(attack, TEffectStart{0, 1, 0});
  EXPECT_NE(dynamic_cast<const TBoxingOfSun*>(attack.Current.get()), nullptr);
  attack.Current.reset();
  const TBuiltStatus statuses[] = {
      {THolderKind::Vary, 36, "TGoldShieldMe"},       {THolderKind::Seal, 38, "TGravelSeizeMe"},
      {THolderKind::Strong, 66, "TDarkMindME"},       {THolderKind::Faint, 96, "TThunderFireMe"},
      {THolderKind::Faint, 126, "THealthDrawerMe"},   {THolderKind::Strong, 178, "TAngryMindMe"},
      {THolderKind::Strong, 179, "TCrazySoulMe"},     {THolderKind::Strong, 180, "TAngerShieldMe"},
      {THolderKind::Strong, 182, "TMagicalShieldMe"}, {THolderKind::Faint, 212, "TFireSickleMe"}};
  ExpectStatusesBuilt(statuses);
  const TStatusRow* gold = StatusRow(THolderKind::Vary, 36);
  void* made = gold->Ops->Make(0, 36);
  // The status table gives this row as made as TBoundaryMe, so the untyped pointer must first
  // return to that type. Only then can dynamic_cast, which does not accept void*, tell whether the
  // object is really a TGoldShieldMe.
  EXPECT_NE(dynamic_cast<TGoldShieldMe*>(static_cast<TBoundaryMe*>(made)), nullptr);
  gold->Ops->Free(made);
}

// The mounted charges, the dragon-king strike, the meteors, the gusts, the phoenix and the flying
// swords are built: each number makes its own class, no stand-in.
TEST(EffectTable, TheChargesDragonKingMeteorsGustsPhoenixAndSwordsMakeTheirClasses) {
  struct Case {
    uint16_t number;
    const char* className;
    // Null for a class that is kept in its own reference of the runner and not in Current; such a
    // case is checked through the row's Holds instead.
    bool (*made)(const TBaseSkill*);
  };
  const Case cases[] = {
      {67, "TKnightStrike", &MadeAs<TKnightStrike>},
      {211, "TBackThrust", &MadeAs<TBackThrust>},
      {127, "TFlashingStiffWind", &MadeAs<TFlashingStiffWind>},
      {208, "TMeteor", &MadeAs<TMeteor>},
      {210, "TPhoenixRabid", &MadeAs<TPhoenixRabid>},
      {100, "TDargonKingStrike", nullptr},
      {124, "TFlyingSword", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.number);
    // A new runner for each case, so neither Current nor a typed reference can be filled from an
    // earlier number.
    TAttack attack(0);
    const TEffectRow& row = EffectRow(c.number);
    EXPECT_STREQ(row.ClassName, c.className);
    ASSERT_NE(row.Ops, nullptr);
    EXPECT_EQ(EffectOps(c.number), row.Ops);
    row.Ops->Make(attack, TEffectStart{0, 1, row.Constant});
    if (c.made) {
      EXPECT_TRUE(c.made(attack.Current.get()));
      attack.Current.reset();
    } else {
      // A typed object is followed through its whole life: Make fills the reference, Free empties
      // it, and Holds must report both changes. Resetting Current would not release it.
      EXPECT_TRUE(row.Holds(attack));
      row.Ops->Free(attack);
      EXPECT_FALSE(row.Holds(attack));
    }
  }
}
